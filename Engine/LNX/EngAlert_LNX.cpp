// Native alerts. For now written to standard error; they count as not confirmed.
#include "Engine/LNX/EngAlert_LNX.h"

#include <stdio.h>

static EngMiscNativeAlertHandler_LNX eng_alert_handler = nullptr;

void EngMisc_SetNativeAlertHandler_LNX(EngMiscNativeAlertHandler_LNX handler)
{
  eng_alert_handler = handler;
}

static void EngAlertToStandardError(_EngMiscPopupType type, const char *title, const char *message)
{
  const char *style = type == ENG_MISC_POPUP_ERROR ? "CRITICAL" : type == ENG_MISC_POPUP_WARNING ? "WARNING" : "INFO";
  fprintf(stderr, "[%s] %s\n%s\n", style, title ? title : "", message ? message : "");
}

char EngMisc_NativeAlertToStandardError_LNX(_EngMiscPopupType type, const char *title, const char *message,
                                            const char *, const char *)
{
  EngAlertToStandardError(type, title, message);
  return 0;
}

// Until the dialogs are switched on, an alert is written to standard error.
static char EngAlertRun(_EngMiscPopupType type, const char *title, const char *message, const char *ok_text,
                        const char *cancel_text)
{
  if (eng_alert_handler)
    return eng_alert_handler(type, title, message, ok_text, cancel_text);
  EngAlertToStandardError(type, title, message);
  return 0;
}

void EngMisc_ShowNativePopup_LNX(_EngMiscPopupType type, const char *title, const char *message)
{
  EngAlertRun(type, title, message, nullptr, nullptr);
}

char EngMisc_ShowNativeOkCancelPopup_LNX(_EngMiscPopupType type, const char *title, const char *message,
                                         const char *ok_text, const char *cancel_text)
{
  return EngAlertRun(type, title ? title : "", message, ok_text ? ok_text : "Ok", cancel_text ? cancel_text : "Cancel");
}

void EngMiscShowPopupMessage_LNX(_EngMiscPopupType type, const char *title, const char *message)
{
  EngMisc_ShowNativePopup_LNX(type, title, message);
}

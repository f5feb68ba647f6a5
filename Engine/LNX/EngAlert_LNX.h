// Native modal alerts: GTK 3 message dialogs. Without a desktop to show them on (no display, or
// an X server without a window manager) they go to standard error.
#ifndef ENG_ALERT_LNX_H
#define ENG_ALERT_LNX_H

#include "Engine/ALL/EngTypes.h"

// One "Ok" button; waits until it is closed. Critical style for ERROR, warning for WARNING,
// informational otherwise.
void EngMisc_ShowNativePopup_LNX(_EngMiscPopupType type, const char *title, const char *message);
// Two buttons (ok_text or "Ok", cancel_text or "Cancel"); 1 when the first was chosen, else 0
// (also when no alert can be shown).
char EngMisc_ShowNativeOkCancelPopup_LNX(_EngMiscPopupType type, const char *title, const char *message,
                                         const char *ok_text, const char *cancel_text);
// The one-button alert attached to a GTK window (a GtkWindow*) of a running GTK dialog; returns
// at once, and nothing happens when it is closed. Without a desktop: standard error.
void EngMisc_ShowNativePopupAsSheet_LNX(void *gtk_window, _EngMiscPopupType type, const char *title,
                                        const char *message);
void EngMiscShowPopupMessage_LNX(_EngMiscPopupType type, const char *title, const char *message);

// Tests replace the dialog with a handler that answers at once (null restores the dialog).
typedef char (*EngMiscNativeAlertHandler_LNX)(_EngMiscPopupType type, const char *title, const char *message,
                                              const char *ok_text, const char *cancel_text);
void EngMisc_SetNativeAlertHandler_LNX(EngMiscNativeAlertHandler_LNX handler);
// The GTK dialog itself, whatever the desktop (tests of the dialog install it as the handler).
char EngMisc_NativeAlertDialog_LNX(_EngMiscPopupType type, const char *title, const char *message,
                                   const char *ok_text, const char *cancel_text);
// A handler that writes the alert to standard error and answers 0 (not confirmed): for test
// programs, which must never wait for a dialog.
char EngMisc_NativeAlertToStandardError_LNX(_EngMiscPopupType type, const char *title, const char *message,
                                            const char *ok_text, const char *cancel_text);

#endif

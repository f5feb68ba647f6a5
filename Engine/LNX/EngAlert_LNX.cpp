// The native alert. Until the desktop dialog is wired in, the alert is written to standard
// error and returns at once.
#include "Engine/LNX/EngAlert_LNX.h"

#include <stdio.h>

void EngMisc_ShowNativePopup_LNX(_EngMiscPopupType type, const char *title, const char *message)
{
	const char *style = type == ENG_MISC_POPUP_ERROR ? "CRITICAL" : type == ENG_MISC_POPUP_WARNING ? "WARNING" : "INFO";
	fprintf(stderr, "[%s] %s\n%s\n", style, title ? title : "", message ? message : "");
}

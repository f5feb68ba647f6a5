// The native modal alert with one "Ok" button.
#ifndef ENG_ALERT_LNX_H
#define ENG_ALERT_LNX_H

#include "Engine/ALL/EngTypes.h"

void EngMisc_ShowNativePopup_LNX(_EngMiscPopupType type, const char *title, const char *message);

#endif

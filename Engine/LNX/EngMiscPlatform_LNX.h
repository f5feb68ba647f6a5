// System queries of the Linux platform layer: desktop size, user name, system version, pointer
// acceleration and a periodic CPU and frame-rate log line.
#ifndef ENG_MISC_PLATFORM_LNX_H
#define ENG_MISC_PLATFORM_LNX_H

#include "Engine/ALL/EngTypes.h"

char EngMiscGetDesktopDimensions_LNX(int* x, int* y, int* width, int* height, char usable, char window_screen);
char EngMiscGetDefaultUsersName_LNX(char* buffer, int size);
// The kernel version as hexadecimal digits that read as its parts (0x0610 for 6.1.0).
long EngMiscGetOsxVersion_LNX_Limited();
long EngUtilsGetOsxVersion_LNX();
char EngMiscGetCursorSpeed_LNX(_EngMiscCursorSpeed* speed);
char EngMiscSetCursorSpeed_LNX(_EngMiscCursorSpeed speed);
char EngMiscChangeCursorSpeed_LNX(_EngMiscCursorSpeed* speed, int steps);
void EngMiscShowFrameRatePeriodically_LNX(const char* process_name);

// A login name made presentable: capitalised when it has no capital letter; 0 when it is not
// plain ASCII or does not fit.
char EngMiscFormatUsersName_LNX(const char* login, char* buffer, int size);

#endif

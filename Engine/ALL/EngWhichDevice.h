// Whether the program runs as a desktop program or emulates a tablet.
#ifndef ENG_WHICH_DEVICE_H
#define ENG_WHICH_DEVICE_H

#include "Engine/ALL/EngTypes.h"

class MWin;

char IS_DESKTOP();
char IS_MOBILE();
char IS_TABLET();
char IS_HD_TABLET();
char IS_HANDHELD();

void EngWhichDeviceSetDesktopMode(MWin* mwin);
void EngWhichDeviceSetTabletMode(char hd, MWin* mwin);
int EngWhichDeviceGetDeviceOrientation();
const char* EngWhichDeviceGetDeviceName(char detailed);

#endif

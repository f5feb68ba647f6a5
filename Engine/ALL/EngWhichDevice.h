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

// What the device-kind switches ask of the toolkit; the toolkit installs it (the engine does not
// link the toolkit). Without it the switches only change the engine's own state.
struct _EngWhichDeviceToolkitLink
{
  void (*set_screen_layout)(MWin* mwin, EngInt32 layout);  // MWin::SetScreenLayout
  void (*update_orientation)(MWin* mwin);                   // MWin::UpdateOrientation
};
void EngWhichDeviceSetToolkitLink(const _EngWhichDeviceToolkitLink* link);

void EngWhichDeviceSetDesktopMode(MWin* mwin);
void EngWhichDeviceSetTabletMode(char hd, MWin* mwin);
int EngWhichDeviceGetDeviceOrientation();
const char* EngWhichDeviceGetDeviceName(char detailed);

#endif

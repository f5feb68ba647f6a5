// Switching between the desktop and the emulated tablet, which also tells the toolkit.
#include "Engine/ALL/EngLayouts.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/ALL/EngWindow.h"

#if __has_include("Engine/MWin/MWin.h")
#include "Engine/MWin/MWin.h"
#define ENG_HAVE_MWIN 1
#endif

void EngWhichDeviceSetModeVars(char emulate_mobile, EngInt8 tablet_mode);

void EngWhichDeviceSetDesktopMode(MWin* mwin)
{
  EngWhichDeviceSetModeVars(0, 0);
  if (eng_main_window)
    eng_main_window->UpdateWindowVariables();
#ifdef ENG_HAVE_MWIN
  if (mwin)
    mwin->SetScreenLayout(ENG_LAYOUT_DESKTOP);
#else
  (void)mwin;
#endif
}

void EngWhichDeviceSetTabletMode(char hd, MWin* mwin)
{
  EngWhichDeviceSetModeVars(1, (EngInt8)(hd + 1));
  if (eng_main_window)
    eng_main_window->UpdateWindowVariables();
#ifdef ENG_HAVE_MWIN
  if (mwin)
    mwin->UpdateOrientation();
#else
  (void)mwin;
#endif
}

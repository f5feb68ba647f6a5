// Switching between the desktop and the emulated tablet, which also tells the toolkit.
#include "Engine/ALL/EngLayouts.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/ALL/EngWindow.h"

// The definition sits beside the device-kind state but is not in the header, so it is declared
// here.
void EngWhichDeviceSetModeVars(char emulate_mobile, EngInt8 tablet_mode);

static _EngWhichDeviceToolkitLink eng_which_device_toolkit = {nullptr, nullptr};

void EngWhichDeviceSetToolkitLink(const _EngWhichDeviceToolkitLink* link)
{
  // A null link clears both hooks; otherwise the table is copied, so the caller's struct need not
  // outlive the call.
  eng_which_device_toolkit = link ? *link : _EngWhichDeviceToolkitLink{nullptr, nullptr};
}

void EngWhichDeviceSetDesktopMode(MWin* mwin)
{
  // The mode variables are set before the window update because UpdateWindowVariables reads
  // IS_MOBILE.
  EngWhichDeviceSetModeVars(0, 0);
  if (eng_main_window)
    eng_main_window->UpdateWindowVariables();
  if (mwin && eng_which_device_toolkit.set_screen_layout)
    eng_which_device_toolkit.set_screen_layout(mwin, ENG_LAYOUT_DESKTOP);
}

void EngWhichDeviceSetTabletMode(char hd, MWin* mwin)
{
  // hd 0 gives tablet mode 1 and hd 1 gives 2.
  EngWhichDeviceSetModeVars(1, (EngInt8)(hd + 1));
  if (eng_main_window)
    eng_main_window->UpdateWindowVariables();
  if (mwin && eng_which_device_toolkit.update_orientation)
    eng_which_device_toolkit.update_orientation(mwin);
}

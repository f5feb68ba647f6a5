/*
 * Keeps the device-kind state in two file-level variables that EngWhichDeviceSetModeVars sets
 * together, and answers the IS_ queries, the orientation and the device name from them. The tablet
 * mode is 0 for none, 1 for a tablet and 2 for an HD tablet.
 */
#include "Engine/ALL/EngWhichDevice.h"

#include <stdio.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/LNX/EngMiscPlatform_LNX.h"

static char eng_which_device_emulate_mobile = 0;
static EngInt8 eng_which_device_tablet_mode = 0;  // 0 none, 1 tablet, 2 HD tablet

char IS_DESKTOP()
{
  return !eng_which_device_emulate_mobile;
}

char IS_MOBILE()
{
  return eng_which_device_tablet_mode;
}

char IS_TABLET()
{
  return eng_which_device_tablet_mode;
}

char IS_HD_TABLET()
{
  return eng_which_device_tablet_mode == 2;
}

char IS_HANDHELD()
{
  return 0;
}

void EngWhichDeviceSetModeVars(char emulate_mobile, EngInt8 tablet_mode)
{
  eng_which_device_emulate_mobile = emulate_mobile;
  eng_which_device_tablet_mode = tablet_mode;
}

int EngWhichDeviceGetDeviceOrientation()
{
  if (!eng_which_device_emulate_mobile)
    return 0;
  if (eng_which_device_tablet_mode == 0)
  {
    DebugErrorAlt(ENG_FUNC, "Unknown");
    return 0;
  }
  // An emulated tablet reports 3 when the orientation is portrait either way up and 4 otherwise;
  // the desktop reports 0.
  return EngMainIsOrientationPortraitOrPortraitUpsideDown() ? 3 : 4;
}

const char* EngWhichDeviceGetDeviceName(char detailed)
{
  if (!detailed)
    return "Linux";
  // The one static buffer is rewritten by each detailed call, so every caller shares the same
  // text.
  static char name[64];
  snprintf(name, sizeof(name), "Linux 0x%lx (Lim)%s", EngMiscGetOsxVersion_LNX_Limited(), "");
  return name;
}

/*
 * The in-window menu calls are given empty bodies here, except cropping. The two crop calls pass
 * through to the main device when one exists. Every other call ignores whatever it is given, so
 * callers see a menu with no columns, no rows and no bar.
 */
#include "Engine/ALL/EngMenuFiller.h"
#include "Engine/ALL/EngDevice.h"

void EngMenuCropToAreaRatioed(const _Dimension* area)
{
  // With no device or a null area, nothing happens.
  if (eng_main_device && area)
    eng_main_device->CropToAreaRatioed(area);
}

void EngMenuCropToAreaRatioed(float x, float y, float width, float height)
{
  // Only the device is checked; the four numbers pass through unchanged.
  if (eng_main_device)
    eng_main_device->CropToAreaRatioed(x, y, width, height);
}

// Inert: no menu is ever shown, takes the mouse or has a height.
char EngMenuDisable()
{
  return 0;
}

char EngMenuIsEnabled()
{
  return 0;
}

char EngMenuEnable()
{
  return 0;
}

// The (...) list accepts any arguments from callers, but none are read.
char EngMenuAddCol(...)
{
  return 0;
}

char EngMenuAddRowToCol(...)
{
  return 0;
}

char EngMenuAddSubMenuToCol(...)
{
  return 0;
}

char EngMenuAddRowToSubMenu(...)
{
  return 0;
}

char EngMenuGetNumCols(...)
{
  return 0;
}

char EngMenuGetNumRowsInCol(...)
{
  return 0;
}

char EngMenuGetNumSubsInRow(...)
{
  return 0;
}

char EngMenuMouseMove(...)
{
  return 0;
}

char EngMenuMousePress(...)
{
  return 0;
}

char EngMenuIsOn()
{
  return 0;
}

char EngMenuIsShown()
{
  return 0;
}

char EngMenuIsHidden()
{
  return 0;
}

char EngMenuGetMenuBarHeight()
{
  // The bar height is 0, so no space is taken up by a bar.
  return 0;
}

char EngMenuGetMenuBarScreenHeight()
{
  return 0;
}

void EngMenuNew(...)
{
}

void EngMenuSetupTextures(...)
{
}

void EngMenuSetSizes(...)
{
}

void EngMenuSetTextColours(...)
{
}

void EngMenuAutoHide(...)
{
}

void EngMenuHide(...)
{
}

void EngMenuTurnOn()
{
}

void EngMenuTurnOff()
{
}

void EngMenuHideNow()
{
}

void EngMenuUnhideNow()
{
}

// Nothing was allocated, so freeing, exiting or calling in any order is harmless.
void EngMenuFree()
{
}

void EngMenuCheckRow(...)
{
}

void EngMenuCheckRowUsingUserData(...)
{
}

void EngMenuCheckSubRow(...)
{
}

void EngMenuCheckSubRowUsingUserData(...)
{
}

void EngMenuEnableRow(...)
{
}

void EngMenuEnableSubRow(...)
{
}

void EngMenuUpdateBoxPositions()
{
}

void EngMenuSetFullViewport()
{
}

void EngMenuSetMainScreenViewport()
{
}

void EngMenuSetExtraMenuText(...)
{
}

void EngMenuRender()
{
}

void EngMenuExit()
{
}

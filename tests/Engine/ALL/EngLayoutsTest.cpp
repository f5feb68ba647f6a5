// Screen layouts, the device kind and the inert in-window menu.
#include <gtest/gtest.h>

#include "Engine/ALL/EngLayouts.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMenuFiller.h"
#include "Engine/ALL/EngWhichDevice.h"

// The desktop figures are pinned exactly. The unset layout resolves to desktop only while the
// device is in desktop mode, and the later tests switch back to desktop mode before they end.
TEST(EngLayoutsTest, TheDesktopLayout)
{
  EXPECT_EQ(EngLayoutsGetLayout(ENG_LAYOUT_UNSET), ENG_LAYOUT_DESKTOP);
  EXPECT_EQ(EngLayoutsIsPortrait(ENG_LAYOUT_DESKTOP), 1);
  EXPECT_EQ(EngLayoutsIsLandscape(ENG_LAYOUT_DESKTOP), 0);
  EXPECT_EQ(EngLayoutsIsMobile(ENG_LAYOUT_DESKTOP), 0);
  _Vector2d text = EngLayoutsGetButtonTextSize(ENG_LAYOUT_DESKTOP);
  EXPECT_FLOAT_EQ(text.x, 0.9f);
  EXPECT_FLOAT_EQ(text.y, 0.99f);
  EXPECT_FLOAT_EQ(EngLayoutsGetTextSizeRatio(ENG_LAYOUT_DESKTOP), 1.1f);
  EXPECT_EQ(EngLayoutsGetWidth(ENG_LAYOUT_DESKTOP), 640);  // "Not mobile."
  EXPECT_EQ(EngLayoutsGetHeight(ENG_LAYOUT_DESKTOP), 480);
  EXPECT_STREQ(EngLayoutsGetLayoutName(ENG_LAYOUT_DESKTOP), "Desktop");
  // A cast enum value that the name lookup does not recognise gets "?" and not a null pointer.
  EXPECT_STREQ(EngLayoutsGetLayoutName((_EngLayout)5), "?");
  _Vector2d button = EngLayoutsGetButtonSize(ENG_LAYOUT_DESKTOP);
  EXPECT_FLOAT_EQ(button.x, 60.0f);
  EXPECT_FLOAT_EQ(button.y, 20.0f);
}

TEST(EngLayoutsTest, TheMobileLayoutsTable)
{
  struct Case
  {
    _EngLayout layout;
    const char* name;
    int w, h;
    bool handheld, tablet, portrait;
  };
  const Case cases[] = {
      {ENG_LAYOUT_HANDHELD_PORTRAIT, "Handheld Portrait", 320, 480, true, false, true},
      {ENG_LAYOUT_HANDHELD_LANDSCAPE, "Handheld Landscape", 480, 320, true, false, false},
      {ENG_LAYOUT_TABLET_PORTRAIT, "Tablet Portrait", 768, 1024, false, true, true},
      {ENG_LAYOUT_TABLET_LANDSCAPE, "Tablet Landscape", 1024, 768, false, true, false},
  };
  for (const Case& c : cases)
  {
    EXPECT_STREQ(EngLayoutsGetLayoutName(c.layout), c.name);
    EXPECT_EQ(EngLayoutsGetWidth(c.layout), c.w);
    EXPECT_EQ(EngLayoutsGetHeight(c.layout), c.h);
    // The ratio is width over height, so handheld portrait gives 320/480 ≈ 0.667 and tablet
    // landscape gives 1024/768 ≈ 1.333.
    EXPECT_FLOAT_EQ(EngLayoutsGetRatio(c.layout), (float)c.w / c.h);
    EXPECT_EQ(EngLayoutsIsHandheld(c.layout) != 0, c.handheld);
    EXPECT_EQ(EngLayoutsIsTablet(c.layout) != 0, c.tablet);
    EXPECT_EQ(EngLayoutsIsPortrait(c.layout) != 0, c.portrait);
    EXPECT_EQ(EngLayoutsIsMobile(c.layout), 1);
  }
  // The handheld portrait text height is 0.55 times its width factor of 2.6, about 1.43.
  _Vector2d text = EngLayoutsGetButtonTextSize(ENG_LAYOUT_HANDHELD_PORTRAIT);
  EXPECT_FLOAT_EQ(text.x, 2.6f);
  EXPECT_FLOAT_EQ(text.y, 0.55f * 2.6f);
}

TEST(EngLayoutsTest, TabletEmulation)
{
  // The test starts from the desktop device with orientation 0. It changes global device state, so
  // it must end in desktop mode for the tests after it.
  EXPECT_EQ(IS_DESKTOP(), 1);
  EXPECT_EQ(EngWhichDeviceGetDeviceOrientation(), 0);
  EngWhichDeviceSetTabletMode(1, nullptr);
  EXPECT_EQ(IS_HD_TABLET(), 1);
  EXPECT_EQ(IS_DESKTOP(), 0);
  EXPECT_NE(IS_TABLET(), 0);
  // In tablet mode, landscape-left makes the unset layout resolve to tablet landscape, and the
  // device orientation then reads back as 4.
  EngMainSetOrientation(ENG_ORIENTATION_LANDSCAPE_LEFT);
  EXPECT_EQ(EngLayoutsGetLayout(ENG_LAYOUT_UNSET), ENG_LAYOUT_TABLET_LANDSCAPE);
  EXPECT_EQ(EngWhichDeviceGetDeviceOrientation(), 4);
  // A null toolkit switches the mode without notifying any toolkit.
  EngWhichDeviceSetDesktopMode(nullptr);
  EXPECT_EQ(IS_DESKTOP(), 1);
  EXPECT_EQ(IS_TABLET(), 0);
  EXPECT_EQ(IS_HANDHELD(), 0);
  EXPECT_STREQ(EngWhichDeviceGetDeviceName(0), "Linux");
}

TEST(EngLayoutsTest, TheSwitchesTellTheToolkit)
{
  // These are static locals, so the captureless lambdas can reach them without capturing.
  static int layouts = 0, orientations = 0;
  _EngWhichDeviceToolkitLink link = {[](MWin*, EngInt32 layout) { layouts += 1 + layout; },
                                     [](MWin*) { orientations++; }};
  EngWhichDeviceSetToolkitLink(&link);
  MWin* toolkit = reinterpret_cast<MWin*>(&link);  // any non-null toolkit object
  // Tablet mode with a toolkit fires only the orientation callback. If it also fired the layout
  // callback, layouts would be above 1 after the desktop switch below.
  EngWhichDeviceSetTabletMode(0, toolkit);
  EXPECT_EQ(orientations, 1);
  EXPECT_EQ(IS_HD_TABLET(), 0);
  EngWhichDeviceSetDesktopMode(toolkit);
  // The layout callback adds 1 + layout, so a count of 1 means it ran once, with layout 0.
  EXPECT_EQ(layouts, 1);  // the desktop layout, 0
  // With a null toolkit the desktop switch sends no callback, so the count stays at 1.
  EngWhichDeviceSetDesktopMode(nullptr);
  EXPECT_EQ(layouts, 1);
  // Unhooking the link keeps later tests from calling through the stack object that goes out of
  // scope here.
  EngWhichDeviceSetToolkitLink(nullptr);
}

TEST(EngLayoutsTest, TheInWindowMenuIsInert)
{
  // Every query reports off or zero, and the calls with null or no device return without effect.
  EXPECT_EQ(EngMenuIsOn(), 0);
  EXPECT_EQ(EngMenuIsShown(), 0);
  EXPECT_EQ(EngMenuMousePress(1, 2), 0);
  EXPECT_EQ(EngMenuGetMenuBarHeight(), 0);
  EngMenuCropToAreaRatioed(nullptr);  // no device: nothing
  EngMenuRender();
}

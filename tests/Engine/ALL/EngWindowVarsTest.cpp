// The window globals and the orientation conversions, without a native window.
#include <gtest/gtest.h>

#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindow.h"

namespace
{
// Every test shares the eng_main_* globals, so TearDown puts back a 640 x 480 windowed setup and
// the portrait alternate orientation. Without it, one test's sizes and orientation would leak into
// the next test's expectations.
class EngWindowVarsTest : public ::testing::Test
{
protected:
  // Built with no native window, yet construction still runs, and the
  // ConstructionClearsTheKeyStates test relies on that.
  EngWindow window{nullptr, "Tarvo Tarvo !!!"};
  void TearDown() override
  {
    window.UpdateWindowVariables(1, 640, 480, -1, -1);
    eng_main_orientation_alt = ENG_ORIENTATION_PORTRAIT;
  }
};
}  // namespace

TEST_F(EngWindowVarsTest, RatiosWidescreenNarrowscreenAndOrientation)
{
  // Against the 640 x 480 space, 1280 / 640 = 2.0 and 720 / 480 = 1.5, and the expected widescreen
  // ratio 0.75 equals 1.5 / 2.0. A size wider than tall sets landscape left, and the alternate
  // orientation stays as it was.
  window.UpdateWindowVariables(1, 1280, 720, -1, -1);
  EXPECT_FLOAT_EQ(eng_main_window_x_ratio, 2.0f);
  EXPECT_FLOAT_EQ(eng_main_window_y_ratio, 1.5f);
  EXPECT_FLOAT_EQ(eng_main_window_x_ratio_inv, 0.5f);
  EXPECT_FLOAT_EQ(eng_main_window_x_widescreen_ratio, 0.75f);
  EXPECT_FLOAT_EQ(eng_main_window_y_narrowscreen_ratio, 1.0f);
  EXPECT_EQ(eng_main_orientation, ENG_ORIENTATION_LANDSCAPE_LEFT);
  EXPECT_EQ(eng_main_orientation_alt, ENG_ORIENTATION_PORTRAIT);

  // A size taller than wide flips the orientation to portrait. Now the widescreen ratio stays at
  // 1.0 and the narrowscreen ratio drops below it instead.
  window.UpdateWindowVariables(1, 600, 800, -1, -1);
  EXPECT_FLOAT_EQ(eng_main_window_x_widescreen_ratio, 1.0f);
  EXPECT_FLOAT_EQ(eng_main_window_y_narrowscreen_ratio, 0.75f);
  EXPECT_EQ(eng_main_orientation, ENG_ORIENTATION_PORTRAIT);

  // After both calculations are disabled, the narrowscreen ratio is back to 1.0 at once, and a
  // later wide size no longer moves the widescreen ratio off 1.0.
  window.DisableWidescreenOrNarrowscreenCalculations(1, 1);
  EXPECT_FLOAT_EQ(eng_main_window_y_narrowscreen_ratio, 1.0f);
  window.UpdateWindowVariables(1, 1280, 720, -1, -1);
  EXPECT_FLOAT_EQ(eng_main_window_x_widescreen_ratio, 1.0f);
}

TEST_F(EngWindowVarsTest, ZeroSizesKeepTheStoredOnes)
{
  // The second call passes zero sizes and a windowed flag of -1, and every stored value, including
  // windowed 0, must survive it.
  window.UpdateWindowVariables(0, 800, 600, 32, 75);
  window.UpdateWindowVariables(-1, 0, 0, 0, 0);
  EXPECT_EQ(eng_main_window_width, 800);
  EXPECT_EQ(eng_main_window_height, 600);
  EXPECT_EQ(eng_main_window_bitdepth, 32);
  EXPECT_EQ(eng_main_window_frequency, 75);
  EXPECT_EQ(eng_main_window_windowed, 0);
}

TEST_F(EngWindowVarsTest, ConstructionClearsTheKeyStates)
{
  // Slot 65 is given a non-zero state. Constructing a second window clears it, and a null title
  // reads back as an empty string.
  eng_key_down[65] = 2;
  EngWindow another(nullptr, nullptr);
  EXPECT_EQ(eng_key_down[65], 0);
  EXPECT_STREQ(another.GetTitle(), "");
  another.SetTitle("A title");
  EXPECT_STREQ(another.GetTitle(), "A title");
}

TEST_F(EngWindowVarsTest, MousePositionsThroughEachOrientation)
{
  // 1280 x 960 makes both ratios 2.0, so the ratioed point is the window point halved, (160, 120),
  // before rotation. Upside down mirrors both axes to (640 - 160, 480 - 120), landscape left
  // mirrors y only and landscape right mirrors x only. The screen column does the same in window
  // pixels, for example 1280 - 320 = 960.
  window.UpdateWindowVariables(1, 1280, 960, -1, -1);
  struct Case
  {
    _EngOrientation alt;
    float rx, ry;  // window pixels (320, 240) to the 640 x 480 space
    float sx, sy;  // the same rotated in window pixels
  };
  const Case cases[] = {
      {ENG_ORIENTATION_PORTRAIT, 160.0f, 120.0f, 320.0f, 240.0f},
      {ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN, 480.0f, 360.0f, 960.0f, 720.0f},
      {ENG_ORIENTATION_LANDSCAPE_LEFT, 160.0f, 360.0f, 320.0f, 720.0f},
      {ENG_ORIENTATION_LANDSCAPE_RIGHT, 480.0f, 120.0f, 960.0f, 240.0f},
  };
  for (const Case& c : cases)
  {
    eng_main_orientation_alt = c.alt;
    float x = 0, y = 0;
    // Both converters return 1 for each known orientation, and the streamed c.alt names the
    // failing case in the report.
    ASSERT_EQ(EngMainChangeMousePosRatioedForOrientation(320.0f, 240.0f, &x, &y), 1);
    EXPECT_FLOAT_EQ(x, c.rx) << c.alt;
    EXPECT_FLOAT_EQ(y, c.ry) << c.alt;
    ASSERT_EQ(EngMainChangeMousePosScreenForOrientation(320.0f, 240.0f, &x, &y), 1);
    EXPECT_FLOAT_EQ(x, c.sx) << c.alt;
    EXPECT_FLOAT_EQ(y, c.sy) << c.alt;
  }
  eng_main_orientation_alt = ENG_ORIENTATION_PORTRAIT;
  int ix = 0, iy = 0;
  // The int overload is given 321 / 2 = 160.5 and 241 / 2 = 120.5, and these come back as 160 and
  // 120.
  EngMainChangeMousePosRatioedForOrientation(321, 241, &ix, &iy);
  EXPECT_EQ(ix, 160);
  EXPECT_EQ(iy, 120);
  float px = 640.0f;
  // The pointer overload with a null y converts x alone, so 640 / 2 = 320.
  EngMainChangeMousePosRatioedForOrientation(&px, nullptr);
  EXPECT_FLOAT_EQ(px, 320.0f);
  float rx = 0, ry = 0;
  eng_main_orientation_alt = ENG_ORIENTATION_LANDSCAPE_LEFT;
  // In landscape left a ratioed point swaps axes between the 640 and 480 spans. x = 200 * 640 /
  // 480, about 266.67, and y = 480 - 100 * 480 / 640 = 405.
  EngMainChangeRatioedPosForOrientation(100.0f, 200.0f, &rx, &ry);
  EXPECT_FLOAT_EQ(rx, 200.0f * 640.0f / 480.0f);
  EXPECT_FLOAT_EQ(ry, 480.0f - 100.0f * 480.0f / 640.0f);
  // A value outside the enum still returns 1 but leaves the outputs as they were.
  eng_main_orientation_alt = (_EngOrientation)7;
  rx = -1;
  EXPECT_EQ(EngMainChangeRatioedPosForOrientation(1.0f, 2.0f, &rx, &ry), 1);
  EXPECT_EQ(rx, -1.0f);  // unknown: nothing written
}

TEST_F(EngWindowVarsTest, OrientationQueriesAndStartupOrientation)
{
  // An unset orientation counts as portrait. A portrait start keeps an upside-down portrait, and a
  // landscape start turns portrait into landscape left but keeps landscape right. An any start
  // changes nothing.
  EngMainSetOrientation(ENG_ORIENTATION_UNSET);
  EXPECT_EQ(EngMainIsOrientationPortraitOrPortraitUpsideDown(), 1);
  EngMainSetOrientationFromStartupOrientation(ENG_STARTUP_ORIENTATION_PORTRAIT);
  EXPECT_EQ(EngMainGetOrientation(), ENG_ORIENTATION_PORTRAIT);
  EngMainSetOrientation(ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN);
  EngMainSetOrientationFromStartupOrientation(ENG_STARTUP_ORIENTATION_PORTRAIT);
  EXPECT_EQ(EngMainGetOrientation(), ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN);
  EngMainSetOrientationFromStartupOrientation(ENG_STARTUP_ORIENTATION_LANDSCAPE);
  EXPECT_EQ(EngMainGetOrientation(), ENG_ORIENTATION_LANDSCAPE_LEFT);
  EngMainSetOrientation(ENG_ORIENTATION_LANDSCAPE_RIGHT);
  EngMainSetOrientationFromStartupOrientation(ENG_STARTUP_ORIENTATION_LANDSCAPE);
  EXPECT_EQ(EngMainGetOrientation(), ENG_ORIENTATION_LANDSCAPE_RIGHT);
  EngMainSetOrientationFromStartupOrientation(ENG_STARTUP_ORIENTATION_ANY);
  EXPECT_EQ(EngMainGetOrientation(), ENG_ORIENTATION_LANDSCAPE_RIGHT);
  EXPECT_EQ(EngMainIsOrientationLandscapeLeftOrLandscapeRight(), 1);
  // This build reports the GL device type and not the DX9 one.
  EXPECT_EQ(EngMainIsCurrentDeviceTypeGL(), 1);
  EXPECT_EQ(EngMainIsCurrentDeviceTypeDX9(), 0);
}

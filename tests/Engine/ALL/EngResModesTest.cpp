// Display modes: merging, sorting and matching on a given platform list, and the real list of an
// X server to which the test adds modes through RandR.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngResModes.h"
#include "Engine/ALL/EngWindow.h"

namespace
{
// Scans every message in the debug log for the substring. SetUp clears the log, so only messages
// from the running test are seen.
bool LogHas(const std::string& text)
{
  for (int i = 0; i < DebugGetNumMessages(); i++)
    if (std::string(DebugGetMessage(i)->text).find(text) != std::string::npos)
      return true;
  return false;
}

// Modes added to the X server's output; they live as long as this connection.
Display* xrandr_display = nullptr;

void AddXMode(int width, int height, double dot_clock_mhz, int htotal, int vtotal)
{
  Window root = DefaultRootWindow(xrandr_display);
  XRRScreenResources* res = XRRGetScreenResources(xrandr_display, root);
  ASSERT_NE(res, nullptr);
  ASSERT_GT(res->noutput, 0);
  char name[64];
  // The name holds the size, the clock in kHz and the process id, so modes made by separate test
  // processes get distinct names.
  snprintf(name, sizeof(name), "tarvo_%dx%d_%d_%d", width, height, (int)(dot_clock_mhz * 1000), (int)getpid());
  XRRModeInfo mode;
  memset(&mode, 0, sizeof(mode));
  mode.width = (unsigned)width;
  mode.height = (unsigned)height;
  // RandR takes the dot clock in Hz, so 40.0 MHz becomes 40000000.
  mode.dotClock = (unsigned long)(dot_clock_mhz * 1e6);
  // Puts the sync pulses just past the visible width and height, inside the totals.
  mode.hSyncStart = (unsigned)width + 8;
  mode.hSyncEnd = (unsigned)width + 16;
  mode.hTotal = (unsigned)htotal;
  mode.vSyncStart = (unsigned)height + 1;
  mode.vSyncEnd = (unsigned)height + 2;
  mode.vTotal = (unsigned)vtotal;
  mode.name = name;
  mode.nameLength = (unsigned)strlen(name);
  RRMode id = XRRCreateMode(xrandr_display, root, &mode);
  XRRAddOutputMode(xrandr_display, res->outputs[0], id);
  // Waits until the server has taken the new mode, before anything reads the mode list.
  XSync(xrandr_display, False);
  // Only the resource snapshot is freed. The modes stay on the server while xrandr_display stays
  // open.
  XRRFreeScreenResources(res);
}

class EngResModesTest : public ::testing::Test
{
protected:
  // Runs once, before the suite's first test builds an EngResModes.
  static void SetUpTestSuite()
  {
    // Before SDL first asks for the modes: it keeps the list it reads.
    xrandr_display = XOpenDisplay(nullptr);
    ASSERT_NE(xrandr_display, nullptr);
    AddXMode(800, 600, 40.0, 1000, 666);    // about 60 Hz
    AddXMode(800, 600, 50.0, 1000, 666);    // about 75 Hz
    AddXMode(1024, 768, 63.0, 1300, 808);   // about 60 Hz
  }
  void SetUp() override
  {
    // EngResModes needs a device type to set itself up (see the last test), so every test starts
    // with GL and an empty log.
    eng_main_device_type = ENG_DEVICE_TYPE_GL;
    DebugClearLog(0);
  }
};

// Linear search for an exact width, height and depth. Returns the index, or -1 when there is no
// match.
int FindMode(EngResModes& modes, int width, int height, int bits)
{
  for (int i = 0; i < modes.GetNumModes(); i++)
  {
    _EngResMode* m = modes.GetMode(i);
    if (m->width == width && m->height == height && m->bitdepth == bits)
      return i;
  }
  return -1;
}

TEST_F(EngResModesTest, ListsTheServersModesWithTheirRates)
{
  EngResModes modes;
  ASSERT_TRUE(modes.IsSetup());
  int m800 = FindMode(modes, 800, 600, 32);
  ASSERT_GE(m800, 0);
  _EngResMode* mode = modes.GetMode(m800);
  // Two X modes of one size become one entry (tests running beside this one may add their own).
  ASSERT_GE(mode->num_freqs, 2);
  EXPECT_NEAR(mode->freqs[0], 60, 1);
  EXPECT_NEAR(mode->freqs[mode->num_freqs - 1], 75, 1);
  EXPECT_GE(FindMode(modes, 1024, 768, 32), 0);
  // 1280 x 1024 is listed without being added through AddXMode. It is the desktop size checked
  // below.
  EXPECT_GE(FindMode(modes, 1280, 1024, 32), 0);
  EXPECT_STREQ(modes.GetFullScreenResModeEntryAsString(m800), "800 x 600 x 32");
  // Sorted by depth, width, height.
  for (int i = 1; i < modes.GetNumModes(); i++)
    EXPECT_LE(EngResModes_SortCallback_GL(modes.GetMode(i - 1), modes.GetMode(i)), 0);

  // The windowed mode is the desktop's.
  _EngResMode* windowed = modes.GetWindowedMode();
  EXPECT_EQ(windowed->width, 1280);
  EXPECT_EQ(windowed->height, 1024);
  EXPECT_EQ(windowed->bitdepth, 32);
  EXPECT_EQ(windowed->num_freqs, 1);

  // The platform's best full-screen mode for a wish is one of the listed modes.
  int w = 790, h = 590, d = 32, f = 75;
  // The wish 790 x 590 at 75 Hz lands on the added 800 x 600 entry, with the rate nearest 75.
  ASSERT_EQ(modes.GetClosestFullScreenModeToMode(&w, &h, &d, &f), 1);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(d, 32);
  EXPECT_NEAR(f, 75, 1);
  // A size larger than every mode still succeeds, and the answer is one of the listed entries. The
  // frequency pointer may be null.
  w = 5000, h = 4000, d = 32;
  ASSERT_EQ(modes.GetClosestFullScreenModeToMode(&w, &h, &d, nullptr), 1);
  EXPECT_GE(FindMode(modes, w, h, d), 0);
}

TEST_F(EngResModesTest, MergesSortsAndDropsModes)
{
  EngResModes modes;
  ASSERT_TRUE(modes.IsSetup());
  // Trace: the 8-bit 1024 x 768 entry is dropped. The 16-bit 640 x 480 and 800 x 600 entries come
  // first. 800 x 600 x 32 appears twice at 60 Hz and merges into one entry with two rates. 1024 x
  // 768 x 32 gets its rates 75 and 60 sorted to 60, 75. 1280 x 1024 x 32 gets 21 rates, 50 to 70,
  // and keeps the first 19.
  std::vector<_EngResPlatformMode> list = {
      {1024, 768, 32, 75.0f}, {800, 600, 32, 60.0f}, {1024, 768, 32, 60.0f}, {1024, 768, 8, 60.0f},
      {800, 600, 16, 60.0f},  {800, 600, 32, 60.0f}, {640, 480, 16, 59.6f}};
  for (int i = 0; i < 21; i++)
    list.push_back({1280, 1024, 32, (float)(50 + i)});
  ASSERT_EQ(modes.FillModesFromPlatformList_GL(list.data(), (int)list.size()), 1);
  // Five entries: two at 16 bits and three at 32 bits.
  ASSERT_EQ(modes.GetNumModes(), 5);
  // 16-bit entries first; 8-bit ones never listed.
  EXPECT_STREQ(modes.GetFullScreenResModeEntryAsString(0), "640 x 480 x 16");
  EXPECT_EQ(modes.GetMode(0)->freqs[0], 60);  // rounded
  EXPECT_STREQ(modes.GetFullScreenResModeEntryAsString(1), "800 x 600 x 16");
  EXPECT_STREQ(modes.GetFullScreenResModeEntryAsString(2), "800 x 600 x 32");
  EXPECT_EQ(modes.GetMode(2)->num_freqs, 2);  // the same rate twice is kept twice
  EXPECT_STREQ(modes.GetFullScreenResModeEntryAsString(3), "1024 x 768 x 32");
  EXPECT_EQ(modes.GetMode(3)->freqs[0], 60);
  EXPECT_EQ(modes.GetMode(3)->freqs[1], 75);
  EXPECT_EQ(modes.GetMode(4)->num_freqs, 19);  // the twentieth rate is dropped
  // freqs[18] = 50 + 18 = 68, the last rate kept of 50..70.
  EXPECT_EQ(modes.GetMode(4)->freqs[18], 68);

  // Nearest by |dw| + |dh| + 10 |dd|.
  EXPECT_EQ(modes.GetFullscreenModeNumberFromSettings(1000, 700, 32), 3);
  // The 800 x 600 entries at 16 and 32 bits both differ by 8 in depth, so each costs 10 x 8 = 80.
  EXPECT_EQ(modes.GetFullscreenModeNumberFromSettings(800, 600, 24), 1);  // 80 and 80: the earlier entry
  // Entry 1 costs 100 in width only. Entry 2 costs the same 100 plus 10 x 16 for depth.
  EXPECT_EQ(modes.GetFullscreenModeNumberFromSettings(900, 600, 16), 1);   // 100 beats 160
}

TEST_F(EngResModesTest, WindowedLimitsAndFrequencies)
{
  EngResModes modes;
  ASSERT_TRUE(modes.IsSetup());
  _EngResMode* windowed = modes.GetWindowedMode();
  // The oversized width is clamped to the windowed width. The depth and rate are forced to the
  // windowed mode's depth and its first rate.
  int w = 5000, h = 0, d = 16, f = 1000;
  ASSERT_EQ(modes.EnsureWindowedModeOk(&w, &h, &d, &f), 1);
  EXPECT_EQ(w, windowed->width);
  EXPECT_EQ(h, 0);  // a wish of 0 stays 0
  EXPECT_EQ(d, windowed->bitdepth);
  EXPECT_EQ(f, windowed->freqs[0]);
  // After this call, the windowed rate chosen is the last, highest one, even for a wish of 1 Hz.
  modes.UseHighestFreqenciesForCalcs_GL(1);
  f = 1;
  ASSERT_EQ(modes.EnsureWindowedModeOk(&w, &h, &d, &f), 1);
  EXPECT_EQ(f, windowed->freqs[windowed->num_freqs - 1]);

  // df starts at -1 so the check below shows that it was written.
  int dw = 0, dh = 0, dd = 0, df = -1;
  ASSERT_EQ(modes.GetWindowedModeDetails(&dw, &dh, &dd, &df), 1);
  EXPECT_GT(dw, 0);
  EXPECT_LE(dh, windowed->height);
  EXPECT_EQ(dd, 32);
  EXPECT_EQ(df, windowed->freqs[0]);
}

TEST_F(EngResModesTest, AntiAliasingNamesAndBadArguments)
{
  EngResModes modes;
  ASSERT_TRUE(modes.IsSetup());
  const char* names[] = {"Off", "Low [2x2]", "Medium [4x4]", "High [8x8]"};
  for (int i = 0; i < 4; i++)
  {
    EXPECT_STREQ(modes.GetAAEntryForWindowedModeAsString(i), names[i]);
    EXPECT_STREQ(modes.GetAAEntryForFullscreenModeAsString(0, i), names[i]);
  }
  EXPECT_STREQ(modes.GetAAEntryForWindowedModeAsString(4), "???");
  EXPECT_STREQ(modes.GetAAEntryForWindowedModeAsString(-1), "???");
  EXPECT_EQ(modes.GetNumAAEntriesForWindowedMode(), 4);
  EXPECT_EQ(modes.GetNumAAEntriesForMode(modes.GetWindowedMode()), 4);
  EXPECT_EQ(modes.GetNumAAEntriesForMode(modes.GetMode(0)), 4);
  // A mode that is not in this object's list has no levels, and the call logs it.
  _EngResMode foreign;
  EXPECT_EQ(modes.GetNumAAEntriesForMode(&foreign), 0);
  EXPECT_TRUE(LogHas("Unknown mode"));
  EXPECT_STREQ(modes.GetAAEntryForModeAsString(modes.GetMode(0), 4), "");
  EXPECT_TRUE(LogHas("Bad aa num"));
  // GetNumModes is one past the last valid index.
  EXPECT_EQ(modes.GetMode(modes.GetNumModes()), nullptr);
  EXPECT_TRUE(LogHas("Bad mode num"));
  EXPECT_STREQ(modes.GetFullScreenResModeEntryAsString(-1), "");
  EXPECT_EQ(modes.SetCurrentSettingsToFullscreenModeEntry(-1), 0);
  EXPECT_TRUE(LogHas("Invalid mode number -1"));
  // Applying an entry copies its size into the main window globals.
  ASSERT_EQ(modes.SetCurrentSettingsToFullscreenModeEntry(0), 1);
  EXPECT_EQ(eng_main_window_width, modes.GetMode(0)->width);
}

TEST_F(EngResModesTest, ModesOfTheCurrentWindow)
{
  EngResModes modes;
  ASSERT_TRUE(modes.IsSetup());
  // The main window globals describe a windowed 790 x 590 x 32 window at 60 Hz.
  eng_main_window_windowed = 1;
  eng_main_window_width = 790;
  eng_main_window_height = 590;
  eng_main_window_bitdepth = 32;
  eng_main_window_frequency = 60;
  EXPECT_EQ(modes.GetCurrentFullscreenOrWindowedModeP(), modes.GetWindowedMode());
  // Asking for the full-screen entry while windowed returns 0 and logs. So does the reverse
  // question below while full screen.
  EXPECT_EQ(modes.GetFullScreenModeNumberForCurrentFullscreenMode(), 0);
  EXPECT_TRUE(LogHas("Not fullscreen"));
  // The nearest full-screen entry to 790 x 590 x 32 is 800 x 600 x 32.
  int index = modes.GetClosestFullScreenModeNumberToCurrentWindowedMode();
  EXPECT_STREQ(modes.GetFullScreenResModeEntryAsString(index), "800 x 600 x 32");

  eng_main_window_windowed = 0;
  eng_main_window_width = 1280;
  eng_main_window_height = 1024;
  int full = modes.GetFullScreenModeNumberForCurrentFullscreenMode();
  EXPECT_STREQ(modes.GetFullScreenResModeEntryAsString(full), "1280 x 1024 x 32");
  EXPECT_EQ(modes.GetCurrentFullscreenOrWindowedModeP(), modes.GetMode(full));
  EXPECT_EQ(modes.GetClosestFullScreenModeNumberToCurrentWindowedMode(), 0);
  EXPECT_TRUE(LogHas("Not windowed"));
}

TEST_F(EngResModesTest, NoDeviceTypeLeavesItNotSetUp)
{
  // Without a device type, the constructor logs and leaves the object unset. Its queries then
  // return 0 or null and log "Not setup.".
  eng_main_device_type = ENG_DEVICE_TYPE_NONE;
  EngResModes modes;
  EXPECT_FALSE(modes.IsSetup());
  EXPECT_TRUE(LogHas("Device type not set"));
  EXPECT_EQ(modes.GetNumModes(), 0);
  EXPECT_EQ(modes.GetMode(0), nullptr);
  EXPECT_TRUE(LogHas("Not setup."));
}
}  // namespace

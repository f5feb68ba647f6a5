// "Resolution.dat": its exact bytes with the defaults, what makes a file acceptable, applying the
// record to the window globals and parameters, saving, and the weekly version check.
#include <gtest/gtest.h>

#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngMainHooks.h"
#include "Engine/ALL/EngMiscDate.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngWindow.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

namespace
{
// Substring search over every message in the engine's debug log. The log is cleared in SetUp and
// before each loaded case.
bool LogHas(const std::string& text)
{
  for (int i = 0; i < DebugGetNumMessages(); i++)
    if (std::string(DebugGetMessage(i)->text).find(text) != std::string::npos)
      return true;
  return false;
}

// Sets the module up with 1.5 for both versions. DefaultBytes and the weekly check both expect
// 1.5. A program argument of 0 counts as not set up.
void SetupTarvoModule(_UpdaterProgramName program = UPDATER_PROGRAM_TARVO)
{
  ResolutionSetupModule(program, UPDATER_PROGRAM_TYPE_FULL, 1.5f, 1.5f, nullptr, 0, 1, 1, 0, 0, "Resolution",
                        "License", "License.txt", "Resolution", "Title.jpg");
}

// Writes a 32-bit value at a byte offset in host byte order, the same order the record uses in the
// file.
void Put32(std::vector<unsigned char>& bytes, size_t at, EngInt32 value)
{
  memcpy(&bytes[at], &value, 4);
}

class ResolutionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Points XDG_DATA_HOME at a fresh temporary folder, so every test gets a new preference folder
    // and no Resolution.dat from another test.
    data_home = MakeTempFolder();
    setenv("XDG_DATA_HOME", data_home.c_str(), 1);
    folder = PrefFolderSetup("Tarvo Tarvo", 0, "LogFile.txt", 1);
    // The record is zeroed, the log cleared and native alerts sent to the recorder before any call
    // can save or alert.
    memset(&resolution, 0, sizeof(resolution));
    SetupTarvoModule();
    DebugClearLog(0);
    LastAlert() = RecordedAlert();
    EngMisc_SetNativeAlertHandler_LNX(RecordAlert);
    // The desktop size is read because the default record stores it at offsets 44 and 48.
    ASSERT_TRUE(EngMiscGetDesktopDimensions(&desk_x, &desk_y, &desk_w, &desk_h, 0, 1));
  }
  // Removes any updater that the weekly check installed, so it does not carry into other tests.
  void TearDown() override { UpdaterLinkInstall(nullptr, nullptr); }

  std::string Path() const { return folder + "/Resolution.dat"; }
  void WriteFile(const void* data, size_t size)
  {
    FILE* f = fopen(Path().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(data, 1, size, f);
    fclose(f);
  }
  // The 412-byte record the defaults must produce. It holds 1.5 floats at 0 and 4, a flag at 8, a
  // window position of -1,-1 at 24, windowed 1024 by 768 at 32, the desktop size at 44, "English"
  // at 70, and single flag bytes further on. The last-check date at 12 and all other bytes stay 0.
  std::vector<unsigned char> DefaultBytes() const
  {
    std::vector<unsigned char> b(RESOLUTION_FILE_SIZE, 0);
    float v = 1.5f;
    memcpy(&b[0], &v, 4);
    memcpy(&b[4], &v, 4);
    b[8] = 1;
    Put32(b, 24, -1);
    Put32(b, 28, -1);
    Put32(b, 32, 1024);
    Put32(b, 36, 768);
    Put32(b, 40, 32);
    Put32(b, 44, desk_w);
    Put32(b, 48, desk_h);
    Put32(b, 52, 32);
    Put32(b, 56, 60);
    b[68] = 1;
    b[69] = 1;
    memcpy(&b[70], "English", 7);
    for (size_t at : {134, 141, 142, 143, 305, 345})
      b[at] = 1;
    return b;
  }

  std::string data_home, folder;
  int desk_x = 0, desk_y = 0, desk_w = 0, desk_h = 0;
};

TEST_F(ResolutionTest, DefaultsAreWrittenByteForByte)
{
  EXPECT_EQ(ResolutionLoadSettings(), 0);  // no file yet
  ResolutionSaveSettings();
  std::string written = ReadWholeFile(Path());
  ASSERT_EQ(written.size(), 412u);
  std::vector<unsigned char> expected = DefaultBytes();
  for (size_t i = 0; i < expected.size(); i++)
    EXPECT_EQ((unsigned char)written[i], expected[i]) << "byte " << i;
  // A saved default record is accepted at the next start.
  EXPECT_EQ(ResolutionLoadSettings(), 1);
}

// Memory full of leftovers, a date taken into it: every byte that no field names is written as 0.
TEST_F(ResolutionTest, BytesThatNoFieldNamesAreWrittenAsZero)
{
  // Memory is filled with 0xA5 first, so any byte the save copies without a field behind it would
  // appear as 0xA5 in the file.
  memset(&resolution, 0xA5, sizeof(resolution));
  ResolutionSetDefaultResolution();
  EngMiscGetTodaysDate(&resolution.last_version_check);
  // Taking today's date clears the date's padding.
  EXPECT_EQ(resolution.last_version_check.pad[0], 0);
  EXPECT_EQ(resolution.last_version_check.pad[1], 0);
  // The padding is dirtied again, so a zero in the file must come from the save itself.
  memset(resolution.last_version_check.pad, 0xA5, sizeof(resolution.last_version_check.pad));
  ResolutionSaveSettings();
  std::string written = ReadWholeFile(Path());
  ASSERT_EQ(written.size(), 412u);
  // The ranges are inclusive. 18-19 and 21-23 lie inside the date that starts at offset 12, and
  // the rest are gaps between fields.
  const int unnamed[][2] = {{9, 11}, {18, 19}, {21, 23}, {135, 140}, {145, 224}, {226, 304}, {307, 339}, {347, 411}};
  for (const auto& range : unnamed)
    for (int at = range[0]; at <= range[1]; at++)
      EXPECT_EQ(written[at], 0) << "byte " << at;
  EXPECT_NE(written[16], 0);  // the date itself is kept
}

TEST_F(ResolutionTest, FilesOfTheWrongSizeOrVersionGiveTheDefaults)
{
  std::vector<unsigned char> good = DefaultBytes();
  Put32(good, 32, 800);  // a windowed width that differs from the default
  struct Case
  {
    size_t size;
    float version;
    char accepted;
  } cases[] = {{411, 1.5f, 0}, {413, 1.5f, 0}, {412, 1.4f, 0}, {412, 1.5f, 1}};
  for (const Case& c : cases)
  {
    std::vector<unsigned char> bytes = good;
    bytes.resize(c.size, 0);
    memcpy(&bytes[0], &c.version, 4);
    WriteFile(bytes.data(), bytes.size());
    // The record is zeroed between cases to show that a rejected file really fills in the defaults
    // instead of leaving the previous case's values.
    memset(&resolution, 0, sizeof(resolution));
    DebugClearLog(0);
    EXPECT_EQ(ResolutionLoadSettings(), c.accepted) << c.size << " bytes, version " << c.version;
    EXPECT_EQ(LogHas("Damaged display settings file <" + Path() + ">: using the defaults"), !c.accepted);
    EXPECT_EQ(resolution.windowed_width, c.accepted ? 800 : 1024);
    EXPECT_EQ(resolution.settings_version, 1.5f);
    EXPECT_STREQ(resolution.language_name, "English");
  }
}

TEST_F(ResolutionTest, AMissingFileIsAFirstStartAndNotLogged)
{
  // A missing file returns 0 like a damaged one, but is not logged.
  EXPECT_EQ(ResolutionLoadSettings(), 0);
  EXPECT_FALSE(LogHas("Damaged"));
}

TEST_F(ResolutionTest, ALanguageNameWithoutItsEndIsCutInsideItsField)
{
  std::vector<unsigned char> bytes = DefaultBytes();
  // The 64-byte name field has no terminator in it or after it. Loading cuts it to 63 characters,
  // so the field's last byte holds the end.
  memset(&bytes[70], 'A', 64);  // no terminating zero in the field
  for (size_t at = 134; at < 412; at++)
    bytes[at] = 'B';  // nor anywhere after it
  WriteFile(bytes.data(), bytes.size());
  EXPECT_EQ(ResolutionLoadSettings(), 1);
  EXPECT_EQ(strnlen(resolution.language_name, sizeof(resolution.language_name)), 63u);
  EXPECT_EQ(std::string(resolution.language_name), std::string(63, 'A'));
}

TEST_F(ResolutionTest, BadValuesAreNotAppliedAndGiveTheDefaults)
{
  std::vector<unsigned char> bytes = DefaultBytes();
  // A full-screen depth of 0 fails the value check. The load returns 0 and the defaults replace
  // the record.
  Put32(bytes, 52, 0);  // full-screen depth 0
  WriteFile(bytes.data(), bytes.size());
  eng_main_window_width = 321;
  eng_main_window_windowed = 1;
  EXPECT_EQ(ResolutionLoadSettings(), 0);
  EXPECT_TRUE(LogHas("Bad resolution values"));
  EXPECT_EQ(resolution.fullscreen_bitdepth, 32);
  EXPECT_EQ(eng_main_window_width, 321);  // the globals are untouched after a failed load
  EXPECT_EQ(eng_main_window_windowed, 1);
}

TEST_F(ResolutionTest, ApplyingSetsTheGlobalsAndTheWindowParameters)
{
  ResolutionSetDefaultResolution();
  _EngCreateWindowParms* parms = MainGetCreateWindowParms();
  parms->x = 7;
  parms->y = 9;
  resolution.windowed = 0;
  resolution.fullscreen_width = 800;
  resolution.fullscreen_height = 600;
  resolution.fullscreen_frequency = 75;
  resolution.fullscreen_aa = 4;
  // Depending on windowed, either the full-screen or the windowed group is copied into the
  // eng_main_window globals and the create-window parameters.
  ASSERT_EQ(ResolutionSetSettings(), 1);
  EXPECT_EQ(eng_main_window_windowed, 0);
  EXPECT_EQ(eng_main_window_width, 800);
  EXPECT_EQ(eng_main_window_frequency, 75);
  EXPECT_EQ(eng_main_window_aa, 4);
  EXPECT_EQ(parms->windowed, 0);
  EXPECT_EQ(parms->width, 800);
  EXPECT_EQ(parms->refresh_rate, 75);
  EXPECT_EQ(parms->anti_aliasing, 4);
  EXPECT_EQ(parms->x, 7);  // full screen leaves the position alone
  EXPECT_EQ(parms->y, 9);

  resolution.windowed = 1;
  resolution.window_x = 30;
  resolution.window_y = 40;
  resolution.windowed_width = 640;
  resolution.windowed_height = 480;
  resolution.windowed_aa = 2;
  ASSERT_EQ(ResolutionSetSettings(), 1);
  EXPECT_EQ(eng_main_window_windowed, 1);
  EXPECT_EQ(eng_main_window_width, 640);
  // Windowed mode sets the frequency to 0.
  EXPECT_EQ(eng_main_window_frequency, 0);
  EXPECT_EQ(parms->x, 30);
  EXPECT_EQ(parms->y, 40);
  EXPECT_EQ(parms->anti_aliasing, 2);

  // A window larger than the screen is clamped to the screen's usable area.
  resolution.windowed_width = desk_w + 500;
  ASSERT_EQ(ResolutionSetSettings(), 1);
  // Only the width is checked, and only against the desktop width, since the usable area can be
  // smaller than the desktop.
  EXPECT_LE(eng_main_window_width, desk_w);
}

TEST_F(ResolutionTest, UpdatingFromTheCurrentStateKeepsTheOtherMode)
{
  ResolutionSetDefaultResolution();
  eng_main_window_windowed = 0;
  eng_main_window_width = 800;
  eng_main_window_height = 600;
  eng_main_window_bitdepth = 16;
  eng_main_window_frequency = 72;
  eng_main_window_aa = 8;
  // Only the group for the current mode is filled in. The other mode keeps its earlier values: the
  // default windowed width 1024 and position -1 here, then the full-screen 800 from this first
  // pass.
  ResolutionUpdateSettingsFromCurrent();
  EXPECT_EQ(resolution.windowed, 0);
  EXPECT_EQ(resolution.fullscreen_width, 800);
  EXPECT_EQ(resolution.fullscreen_bitdepth, 16);
  EXPECT_EQ(resolution.fullscreen_frequency, 72);
  EXPECT_EQ(resolution.fullscreen_aa, 8);
  EXPECT_EQ(resolution.windowed_width, 1024);
  EXPECT_EQ(resolution.window_x, -1);

  eng_main_window_windowed = 1;
  eng_main_window_width = 500;
  eng_main_window_height = 400;
  eng_main_window_aa = 2;
  ResolutionUpdateSettingsFromCurrent();
  EXPECT_EQ(resolution.windowed, 1);
  EXPECT_EQ(resolution.windowed_width, 500);
  EXPECT_EQ(resolution.windowed_aa, 2);
  EXPECT_EQ(resolution.fullscreen_width, 800);
}

TEST_F(ResolutionTest, SavingStampsTheProgramVersion)
{
  ResolutionSetDefaultResolution();
  resolution.program_version = 1.4f;
  // Saving stamps the module's program version, 1.5, into the record. Loading keeps whatever
  // program version the file holds.
  ResolutionSaveSettings();
  EXPECT_EQ(resolution.program_version, 1.5f);
  // A record written by another program version is still accepted: the settings version decides.
  std::vector<unsigned char> bytes = DefaultBytes();
  float old_version = 1.4f;
  memcpy(&bytes[4], &old_version, 4);
  WriteFile(bytes.data(), bytes.size());
  EXPECT_EQ(ResolutionLoadSettings(), 1);
  EXPECT_EQ(resolution.program_version, 1.4f);
}

TEST_F(ResolutionTest, AFileThatCannotBeCreatedShowsTheCriticalAlert)
{
  // A folder at the file's path makes the create fail, and the error popup appears with this exact
  // title and message.
  ASSERT_EQ(mkdir(Path().c_str(), 0755), 0);  // a folder where the file should be
  ResolutionSetDefaultResolution();
  ResolutionSaveSettings();
  EXPECT_EQ(LastAlert().count, 1);
  EXPECT_EQ(LastAlert().type, ENG_MISC_POPUP_ERROR);
  EXPECT_EQ(LastAlert().title, "Problem Creating to Resolution File");
  EXPECT_EQ(LastAlert().message, "Could not create file  " + Path() +
                                     "  . \n\n Ensure the disk is not full and has writing permission.");
}

TEST_F(ResolutionTest, AWriteThatFailsPartWayKeepsTheOldFileAndShowsTheWriteAlert)
{
  ResolutionSetDefaultResolution();
  ResolutionSaveSettings();
  std::string before = ReadWholeFile(Path());
  resolution.windowed_width = 800;
  // The write stops after 200 of 412 bytes. The save goes through a ".tmp" file, so the old file
  // is left whole and the temporary one is removed. The limit goes back to -1 at once so that
  // later saves write fully.
  EngFileSaveSetWriteLimitForTests(200);
  ResolutionSaveSettings();
  EngFileSaveSetWriteLimitForTests(-1);
  EXPECT_EQ(ReadWholeFile(Path()), before);
  EXPECT_FALSE(EngFileExists((Path() + ".tmp").c_str(), 0));
  EXPECT_TRUE(LogHas("Could not save <" + Path() + ">"));
  EXPECT_EQ(LastAlert().count, 1);
  EXPECT_EQ(LastAlert().title, "Problem Writing to Resolution File");
  EXPECT_EQ(LastAlert().message, "Could not write to file  " + Path() + "  .");
}

TEST_F(ResolutionTest, AFolderThatRefusesTheFileIsShownOnceAndThenLogged)
{
  ASSERT_EQ(mkdir(Path().c_str(), 0755), 0);
  ResolutionSetDefaultResolution();
  for (int i = 0; i < 4; i++)
    ResolutionSaveSettings();
  // Four failing saves show the popup once and log the rest.
  EXPECT_EQ(LastAlert().count, 1);
  EXPECT_TRUE(LogHas("Problem Creating to Resolution File: Could not create file  " + Path()));
  // Once a save works again, a new failure is shown again.
  ASSERT_EQ(rmdir(Path().c_str()), 0);
  // This save succeeds, which makes the next failure show a popup again.
  ResolutionSaveSettings();
  ASSERT_EQ(mkdir((Path() + ".new").c_str(), 0755), 0);
  ASSERT_EQ(remove(Path().c_str()), 0);
  // The saved file is swapped for a folder by rename, so the next create fails again and becomes
  // alert 2.
  ASSERT_EQ(rename((Path() + ".new").c_str(), Path().c_str()), 0);
  ResolutionSaveSettings();
  EXPECT_EQ(LastAlert().count, 2);
  ASSERT_EQ(rmdir(Path().c_str()), 0);
  ResolutionSaveSettings();
}

TEST_F(ResolutionTest, ADataFolderThatCannotBeMadeIsNamedInTheAlert)
{
  // The data home is a file, so no folder can be made under it.
  std::string blocked = data_home + "/blocked";
  FILE* f = fopen(blocked.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fclose(f);
  setenv("XDG_DATA_HOME", blocked.c_str(), 1);
  // The save then falls back to the working folder, which refuses it too.
  char previous[1024];
  ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
  ASSERT_EQ(chdir(data_home.c_str()), 0);
  // A folder called Resolution.dat in the working folder also blocks the fallback save.
  ASSERT_EQ(mkdir("Resolution.dat", 0755), 0);
  ResolutionSetDefaultResolution();
  ResolutionSaveSettings();
  ResolutionSaveSettings();
  rmdir("Resolution.dat");
  ASSERT_EQ(chdir(previous), 0);
  setenv("XDG_DATA_HOME", data_home.c_str(), 1);
  // Two failing saves give one alert, and it names the path under the blocked data home, not the
  // working-folder fallback.
  EXPECT_EQ(LastAlert().count, 1);
  EXPECT_EQ(LastAlert().message, "Could not create file  " + blocked + "/Brindlecot/Tarvo Tarvo/Resolution.dat" +
                                     "  . \n\n Ensure the disk is not full and has writing permission.");
  ResolutionSaveSettings();
}

TEST_F(ResolutionTest, NothingRunsBeforeTheModuleIsSetUp)
{
  // Program 0 counts as not set up. Load, dialog and weekly check all return 0 and log it, and no
  // file is written.
  SetupTarvoModule(0);
  EXPECT_EQ(ResolutionLoadSettings(), 0);
  EXPECT_EQ(ResolutionDoDialog(), 0);
  EXPECT_EQ(ResolutionDoWeeklyVersionCheck(), 0);
  EXPECT_TRUE(LogHas("Module not setup"));
  EXPECT_FALSE(EngFileExists(Path().c_str(), 0));
}

// A stand-in for the online version check.
_EngMiscDate weekly_date_seen;
int weekly_calls = 0;
// Counts calls and keeps the date it was given. It checks the program, version and type passed
// down from the module setup. It then moves the date to today and returns 1.
char WeeklyCheck(_EngMiscDate* date, _UpdaterProgramName program, float version, _UpdaterProgramType type)
{
  weekly_calls++;
  weekly_date_seen = *date;
  EXPECT_EQ(program, UPDATER_PROGRAM_TARVO);
  EXPECT_EQ(version, 1.5f);
  EXPECT_EQ(type, UPDATER_PROGRAM_TYPE_FULL);
  EngMiscGetTodaysDate(date);
  return 1;
}
// Second updater hook, which always returns 0.
char NoUpdater(_UpdaterProgramName, float, _UpdaterProgramType)
{
  return 0;
}

TEST_F(ResolutionTest, WeeklyVersionCheck)
{
  // Without an updater the check is not run and the file is still saved.
  EXPECT_EQ(ResolutionDoWeeklyVersionCheck(), 0);
  EXPECT_TRUE(LogHas("Version not checked"));
  EXPECT_EQ(ReadWholeFile(Path()).size(), 412u);
  EXPECT_EQ(resolution.last_version_check.year, 0u);

  UpdaterLinkInstall(WeeklyCheck, NoUpdater);
  weekly_calls = 0;
  // The zero date of a fresh record counts as due. After the check, the date written at offset 12
  // is today's.
  EXPECT_EQ(ResolutionDoWeeklyVersionCheck(), 1);
  EXPECT_EQ(weekly_calls, 1);
  EXPECT_EQ(weekly_date_seen.year, 0u);  // the fresh record's date: the check is due
  std::string written = ReadWholeFile(Path());
  ASSERT_EQ(written.size(), 412u);
  _EngMiscDate today;
  EngMiscGetTodaysDate(&today);
  _EngMiscDate saved;
  memcpy(&saved, &written[12], sizeof(saved));
  EXPECT_EQ(saved.year, today.year);
  EXPECT_EQ(saved.month, today.month);
  EXPECT_EQ(saved.day, today.day);

  // Program code 18 never checks.
  SetupTarvoModule(18);
  weekly_calls = 0;
  EXPECT_EQ(ResolutionDoWeeklyVersionCheck(), 0);
  EXPECT_EQ(weekly_calls, 0);
}
}  // namespace

// "Settings.dat": its layout, loading and saving, refused files, the best-times tables, and the
// game loading it at start and saving it at exit, in the game's real window.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMiscDate.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Platform/Platform.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/UsersClass.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/support/GLTestWindow.h"

namespace
{
// Reads the whole file as bytes. A missing file opens no stream, so the result is empty; the exit
// check in TearDownTestSuite relies on this to fail on size rather than crash.
std::vector<unsigned char> ReadFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Truncates before writing, so a shorter vector really shortens the file. The damaged-file cases
// depend on this.
void WriteFile(const std::string& path, const std::vector<unsigned char>& data)
{
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out.write((const char*)data.data(), (std::streamsize)data.size());
}

// Searches every message in the engine's debug log for the text. Callers clear the log first, so
// that messages from earlier steps cannot match.
bool LogHas(const std::string& text)
{
	for (int i = 0; i < DebugGetNumMessages(); i++)
		if (std::string(DebugGetMessage(i)->text).find(text) != std::string::npos) return true;
	return false;
}

// Copies sizeof(T) bytes from the offset with memcpy, so fields at any alignment can be read. The
// offset plus the size must lie inside data, which is why callers check the file size first.
template <typename T> T At(const std::vector<unsigned char>& data, size_t offset)
{
	T value;
	memcpy(&value, &data[offset], sizeof(T));
	return value;
}

// Gives the byte offset of one best-times table. There are 16 header bytes, then 3,204 bytes per
// lap choice, five lap choices per track (16,020), and six tracks per formula (96,120). For
// example, formula 3, track 5, laps 4 gives 16 + 288,360 + 80,100 + 12,816 = 381,292. That is
// 3,204 short of the 384,496-byte file, so the last table ends the file.
size_t TableOffset(int formula, int track, int lap_choice)
{
	return 16 + (size_t)formula * 96120 + (size_t)track * 16020 + (size_t)lap_choice * 3204;
}

// Zeroes the whole record first, so unused name and country bytes are zero and records compare
// equal byte for byte.
UserRecord Driver(const char* name, int id, const char* country)
{
	UserRecord r;
	memset(&r, 0, sizeof(r));
	snprintf(r.name, sizeof(r.name), "%s", name);
	r.id = id;
	snprintf(r.country, sizeof(r.country), "%s", country);
	return r;
}

// Shares one Program and window across the whole suite. Each test gets a fresh SettingsClass that
// saves to the same settings_file.
class SettingsClassTest : public ::testing::Test
{
protected:
	static Program* program;
	static Game* game;
	static std::string data_folder;
	static std::string settings_file;

	// The data folder is prepared before the Program is made. settings_file is the path every test
	// reads back after a Save.
	static void SetUpTestSuite()
	{
		data_folder = GameTestPrepareDataFolder("settings");
		ASSERT_FALSE(data_folder.empty());
		settings_file = std::string(PrefFolderGetMainFolder()) + "/Settings.dat";
		program = new Program();
		main_program = program;
		ASSERT_TRUE(GLTestWindow::Open(640, 480, program));
		game = program->game;
		ASSERT_NE(game, nullptr);
	}

	// Removes the file before closing the window. After that, the file read back can only come
	// from the game's own save at exit.
	static void TearDownTestSuite()
	{
		// The game saves the file at exit, naming the driver being played.
		std::string name = game ? game->current_driver->name : "";
		// Gives the game's own settings a time (formula 2, track 3, lap choice 1, 61,000 ms). The
		// exit file must then show one row in that table.
		if (game) game->settings->InsertTrialTime(2, 3, 1, game->current_driver, 61000);
		std::filesystem::remove(settings_file);
		GLTestWindow::Close();
		std::vector<unsigned char> data = ReadFile(settings_file);
		EXPECT_EQ(data.size(), (size_t)SETTINGS_FILE_SIZE);
		if (data.size() == SETTINGS_FILE_SIZE)
		{
			// The last driver's name follows the four-byte version float at the start of the file.
			EXPECT_STREQ((const char*)&data[4], name.c_str());
			// The table's row count sits at +3200, after its 100 records of 32 bytes each.
			EXPECT_EQ(At<EngInt32>(data, TableOffset(2, 3, 1) + 3200), 1);
			EXPECT_EQ(At<EngUInt32>(data, TableOffset(2, 3, 1) + 20), 61000u);
		}
		// main_program is cleared before the Program it points to is deleted.
		main_program = nullptr;
		delete program;
		program = nullptr;
		game = nullptr;
		// The error_code overload does not throw, so a failed removal cannot abort teardown.
		std::error_code ignored;
		std::filesystem::remove_all(data_folder, ignored);
	}

	std::unique_ptr<SettingsClass> settings;

	// Pre3dInit is needed before use; it sets the path, as the first test checks.
	void SetUp() override
	{
		settings.reset(new SettingsClass(game));
		settings->Pre3dInit();
	}
};

Program* SettingsClassTest::program = nullptr;
Game* SettingsClassTest::game = nullptr;
std::string SettingsClassTest::data_folder;
std::string SettingsClassTest::settings_file;

TEST_F(SettingsClassTest, TheGameMadeItsSettingsInTheDataFolder)
{
	ASSERT_NE(game->settings, nullptr);
	EXPECT_EQ(std::string(game->settings->path), settings_file);
	EXPECT_EQ(std::string(settings->path), settings_file);
	EXPECT_EQ(settings->file.version, 1.4f);
}

TEST_F(SettingsClassTest, TheFileHasItsFixedLayoutAndRoundTrips)
{
	UserRecord kept = *game->current_driver;
	snprintf(game->current_driver->name, USER_NAME_SIZE, "%s", "LASTONE");
	UserRecord driver = Driver("ZED", 4242, "FI");
	// Row 0 is expected, because the table starts empty.
	ASSERT_EQ(settings->InsertTrialTime(3, 5, 4, &driver, 123456), 0);
	// Save writes the current driver's name as the last driver, so renaming it first gives a known
	// name at byte 4.
	ASSERT_TRUE(settings->Save());

	std::vector<unsigned char> data = ReadFile(settings_file);
	ASSERT_EQ(data.size(), (size_t)384496);
	EXPECT_EQ(At<float>(data, 0), 1.4f);
	EXPECT_STREQ((const char*)&data[4], "LASTONE");
	// Record layout: name at +0, id at +12, country at +16, platform character at +19, time in ms
	// at +20, then the year at +24, month at +28 and day at +29 of the insertion date.
	size_t table = TableOffset(3, 5, 4);
	EXPECT_EQ(table + 3204, data.size());
	EXPECT_EQ(At<EngInt32>(data, table + 3200), 1);
	EXPECT_STREQ((const char*)&data[table], "ZED");
	EXPECT_EQ(At<EngUInt32>(data, table + 12), 4242u);
	EXPECT_STREQ((const char*)&data[table + 16], "FI");
	EXPECT_EQ((char)data[table + 19], PlatformGetCurrentPlatform(0));
	EXPECT_EQ(At<EngUInt32>(data, table + 20), 123456u);
	_EngMiscDate today;
	EngMiscGetTodaysDate(&today);
	EXPECT_EQ(At<EngInt32>(data, table + 24), (EngInt32)today.year);
	EXPECT_EQ(data[table + 28], (unsigned char)today.month);
	EXPECT_EQ(data[table + 29], today.day);

	// Loading gives the same block and names the last driver as the current one.
	snprintf(game->current_driver->name, USER_NAME_SIZE, "%s", "OTHER");
	// A second object loading the same file must restore the whole block and set the current
	// driver's name back from "OTHER" to "LASTONE".
	SettingsClass loaded(game);
	loaded.Pre3dInit();
	ASSERT_TRUE(loaded.Load());
	// The in-memory file struct is compared directly with the disk bytes, so its layout must match
	// the file's exactly.
	EXPECT_EQ(memcmp(&loaded.file, data.data(), data.size()), 0);
	EXPECT_STREQ(game->current_driver->name, "LASTONE");
	*game->current_driver = kept;
}

// Makes three damaged copies of a good file: a different version, one byte short, and one byte
// long. Each must fail Load, log the message, fall back to empty tables with version 1.4, and
// leave the current driver's name alone.
TEST_F(SettingsClassTest, AWrongVersionOrSizeGivesTheDefaults)
{
	UserRecord kept = *game->current_driver;
	UserRecord driver = Driver("ZED", 1, "FI");
	settings->InsertTrialTime(0, 0, 0, &driver, 1000);
	ASSERT_TRUE(settings->Save());
	std::vector<unsigned char> good = ReadFile(settings_file);
	ASSERT_EQ(good.size(), (size_t)SETTINGS_FILE_SIZE);

	std::vector<unsigned char> version_13 = good;
	float v = 1.3f;
	memcpy(&version_13[0], &v, sizeof(v));
	std::vector<unsigned char> shorter(good.begin(), good.end() - 1);
	std::vector<unsigned char> longer = good;
	longer.push_back(0);
	const struct
	{
		const char* what;
		const std::vector<unsigned char>* data;
	} cases[] = { { "version 1.3", &version_13 }, { "384,495 bytes", &shorter }, { "384,497 bytes", &longer } };
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		WriteFile(settings_file, *c.data);
		snprintf(game->current_driver->name, USER_NAME_SIZE, "%s", "UNCHANGED");
		SettingsClass loaded(game);
		loaded.Pre3dInit();
		DebugClearLog(0);
		EXPECT_FALSE(loaded.Load());
		EXPECT_TRUE(LogHas("Damaged settings file <" + settings_file + ">: using the defaults"));
		EXPECT_EQ(loaded.GetNumTimes(0, 0, 0), 0);
		EXPECT_EQ(loaded.file.version, 1.4f);
		EXPECT_STREQ(game->current_driver->name, "UNCHANGED");
	}
	// A missing file is a first start, not a damaged one.
	std::filesystem::remove(settings_file);
	DebugClearLog(0);
	// With no file, Load still returns false but logs nothing about damage.
	EXPECT_FALSE(settings->Load());
	EXPECT_FALSE(LogHas("Damaged"));
	*game->current_driver = kept;
}

// Sets times of 1,000 to 100,000 ms in rows 0 to 99, then writes counts outside 0..100.
TEST_F(SettingsClassTest, DamagedCountsNeverReachPastTheTable)
{
	LocalTimesTable* table = settings->GetTable(1, 2, 3);
	ASSERT_NE(table, nullptr);
	for (int i = 0; i < SETTINGS_MAX_TIMES; i++) table->times[i].time_in_ms = 1000u * (EngUInt32)(i + 1);
	UserRecord driver = Driver("ZED", 1, "FI");

	// A count of 5,000 is read as 100. Inserting 500 ms puts it at row 0 and pushes the 100,000 ms
	// row out, so row 99 now holds the old row 98 (99,000). The count is clamped back to 100.
	table->num_times = 5000;
	EXPECT_EQ(settings->GetNumTimes(1, 2, 3), 100);
	settings->GetTrialFastestTimesForRange(1, 2, 3, SCORES_RANGE_ALL_TIME);
	EXPECT_EQ(settings->num_trial_times, 100);
	EXPECT_EQ(settings->InsertTrialTime(1, 2, 3, &driver, 500), 0);
	EXPECT_EQ(table->num_times, 100);
	EXPECT_EQ(table->times[99].time_in_ms, 99000u);

	// A negative count is read as an empty table, so 99,999 ms goes to row 0 and the count becomes
	// 1.
	table->num_times = -7;
	EXPECT_EQ(settings->GetNumTimes(1, 2, 3), 0);
	EXPECT_EQ(settings->InsertTrialTime(1, 2, 3, &driver, 99999), 0);
	EXPECT_EQ(table->num_times, 1);

	// Valid indices are formula 0..3, track 0..5 and lap choice 0..4. InsertTrialTime returns -1
	// for a table that does not exist.
	EXPECT_EQ(settings->GetTable(4, 0, 0), nullptr);
	EXPECT_EQ(settings->GetTable(0, 6, 0), nullptr);
	EXPECT_EQ(settings->GetTable(0, 0, 5), nullptr);
	EXPECT_EQ(settings->GetTable(-1, 0, 0), nullptr);
	EXPECT_EQ(settings->InsertTrialTime(0, 0, 5, &driver, 1), -1);
}

// Each case starts from a zeroed table holding a given number of rows at 10 ms steps. It checks
// the returned row, the new count, ascending order and the driver's name in the row.
TEST_F(SettingsClassTest, TimesGoInOrderAndAFullTableDropsTheSlowest)
{
	UserRecord driver = Driver("ZED", 1, "FI");
	LocalTimesTable* table = settings->GetTable(0, 1, 2);
	const struct
	{
		int rows_before; // rows of 10, 20, 30 ... ms
		EngUInt32 time;
		int row;         // expected row, -1 not kept
		int rows_after;
	} cases[] = {
		{ 0, 50, 0, 1 },         // empty table
		{ 3, 5, 0, 4 },          // fastest
		{ 3, 15, 1, 4 },         // between
		{ 3, 20, 2, 4 },         // an equal time goes behind
		{ 3, 99, 3, 4 },         // slowest
		{ 100, 5, 0, 100 },      // full: the last drops
		{ 100, 995, 99, 100 },   // full: replaces the slowest
		{ 100, 1000, -1, 100 },  // full: equal to the slowest is not kept
		{ 100, 5000, -1, 100 },  // full: slower than all
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.rows_before << " rows, time " << c.time);
		memset(table, 0, sizeof(*table));
		for (int i = 0; i < c.rows_before; i++) table->times[i].time_in_ms = 10u * (EngUInt32)(i + 1);
		table->num_times = c.rows_before;
		EXPECT_EQ(settings->InsertTrialTime(0, 1, 2, &driver, c.time), c.row);
		EXPECT_EQ(table->num_times, c.rows_after);
		for (int i = 1; i < table->num_times; i++)
			EXPECT_LE(table->times[i - 1].time_in_ms, table->times[i].time_in_ms) << "row " << i;
		if (c.row >= 0)
		{
			EXPECT_STREQ(table->times[c.row].name, "ZED");
		}
	}
}

// Inserted times carry today's date. Moving row 1 back a year drops it from the week range, while
// the other rows keep their order.
TEST_F(SettingsClassTest, TheRangeFilterKeepsTheOrder)
{
	_EngMiscDate today;
	EngMiscGetTodaysDate(&today);
	_EngMiscDate last_year = today;
	last_year.year -= 1;
	UserRecord driver = Driver("ZED", 1, "FI");
	for (EngUInt32 t = 1; t <= 4; t++) settings->InsertTrialTime(2, 0, 0, &driver, t * 1000);
	LocalTimesTable* table = settings->GetTable(2, 0, 0);
	table->times[1].date = last_year;

	settings->GetTrialFastestTimesForRange(2, 0, 0, SCORES_RANGE_ALL_TIME);
	ASSERT_EQ(settings->num_trial_times, 4);
	// The all-time range copies the table's records unchanged.
	EXPECT_EQ(memcmp(settings->trial_times, table->times, 4 * sizeof(LocalTimeRecord)), 0);

	settings->GetTrialFastestTimesForRange(2, 0, 0, SCORES_RANGE_WEEK);
	ASSERT_EQ(settings->num_trial_times, 3);
	EXPECT_EQ(settings->trial_times[0].time_in_ms, 1000u);
	EXPECT_EQ(settings->trial_times[1].time_in_ms, 3000u);
	EXPECT_EQ(settings->trial_times[2].time_in_ms, 4000u);
}

// Writes a raw driver record to the path the users object gives for the name, then names it as the
// last driver.
TEST_F(SettingsClassTest, TheGameTakesTheLastDriverNamedInTheFile)
{
	UserRecord kept = *game->current_driver;
	UserRecord named;
	memset(&named, 0, sizeof(named));
	named.version = 1.4f;
	snprintf(named.name, sizeof(named.name), "%s", "NAMEDLAST");
	named.formulas[0].have_license[0] = 1;
	named.id = 55;
	named.car_colour = 5;
	const char* path = game->users->GetFilename("NAMEDLAST", nullptr, 1);
	ASSERT_NE(path, nullptr);
	std::string driver_file = path;
	std::vector<unsigned char> record((unsigned char*)&named, (unsigned char*)&named + sizeof(named));
	WriteFile(driver_file, record);

	snprintf(game->settings->file.last_driver, USER_NAME_SIZE, "%s", "NAMEDLAST");
	ASSERT_TRUE(game->LoadLastDriver());
	EXPECT_STREQ(game->current_driver->name, "NAMEDLAST");
	EXPECT_EQ(game->current_driver->car_colour, 5);

	// A name without a loadable file falls back to the newest driver file.
	snprintf(game->settings->file.last_driver, USER_NAME_SIZE, "%s", "NOSUCH");
	ASSERT_TRUE(game->LoadLastDriver());
	EXPECT_STRNE(game->current_driver->name, "NOSUCH");
	std::filesystem::remove(driver_file);
	*game->current_driver = kept;
}
} // namespace

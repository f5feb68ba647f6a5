// Driver records and driver files, controller mappings and their files, and the player's car
// driven through the input part by the keyboard and by a virtual SDL game pad, in the game's
// real window.
#include <gtest/gtest.h>

#include <limits.h>

#include <SDL2/SDL.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngInput.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "Engine/MWin/MWin.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Controls.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Input.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/Sound.h"
#include "ALL/Source/Main/StateClass.h"
#include "ALL/Source/Main/UsersClass.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/ALL/Source/Main/GameTestPad.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/support/GLTestWindow.h"

namespace
{
// Searches every message in the debug log for the text. SetUp clears the log, so only messages
// since the test began, or since the last DebugClearLog, count.
bool LogHas(const std::string& text)
{
	for (int i = 0; i < DebugGetNumMessages(); i++)
		if (std::string(DebugGetMessage(i)->text).find(text) != std::string::npos) return true;
	return false;
}

// A missing file cannot be opened and gives an empty vector.
std::vector<unsigned char> ReadFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Truncates and writes exactly size bytes, so a record can be written short on purpose to make an
// older or damaged file.
void WriteFile(const std::string& path, const void* data, size_t size)
{
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out.write((const char*)data, (std::streamsize)size);
}

// One Program, window and game serve every test. Tests that borrow users[0] or users[1] keep a
// copy and put it back at the end.
class GameDriversTest : public ::testing::Test
{
protected:
	static Program* program;
	static Game* game;
	static std::string data_folder;
	static std::string drivers_folder;

	static void SetUpTestSuite()
	{
		data_folder = GameTestPrepareDataFolder("drivers");
		ASSERT_FALSE(data_folder.empty());
		// The drivers folder is looked up after the data folder is prepared, so it lies inside the
		// test's own data folder.
		drivers_folder = PrefFolderGetSubFolder("Drivers", 1);
		program = new Program();
		main_program = program;
		ASSERT_TRUE(GLTestWindow::Open(640, 480, program));
		game = program->game;
		ASSERT_NE(game, nullptr);
		// The game starts on the driver screen; these tests take the driver the way the game
		// did before it had one: the one played last, or a new one named after the login.
		ASSERT_TRUE(GamePassSplash(program));
		ASSERT_TRUE(game->LoadLastDriver());
		// The quick race's seven opponents, as its set-up screen would choose them.
		game->levels->SetupRaceOpponents(CAR_MAX_CARS - 1, 0, 1, 2, 3, 4, 5, 6);
		eng_main_frames_per_second = 1.0f / 60.0f;
	}

	static void TearDownTestSuite()
	{
		// The driver is saved at exit.
		std::string name = game ? game->current_driver->name : "";
		// The name is taken before Close. car_colour is set to 6 so that the save done at exit can
		// be seen at byte 112, the colour's offset in the file.
		if (game) game->current_driver->car_colour = 6;
		GLTestWindow::Close();
		std::vector<unsigned char> file = ReadFile(drivers_folder + "/" + name + ".drv");
		EXPECT_EQ(file.size(), (size_t)USER_RECORD_SIZE);
		if (file.size() == USER_RECORD_SIZE)
		{
			EXPECT_EQ(file[112], 6);
		}
		main_program = nullptr;
		delete program;
		program = nullptr;
		game = nullptr;
		std::error_code ignored;
		std::filesystem::remove_all(data_folder, ignored);
	}

	void SetUp() override
	{
		DebugClearLog(0);
		// Clearing m_exiting keeps a pause or quit from one test from affecting the next.
		program->m_exiting = 0;
	}

	static std::string DriverFile(const std::string& name) { return drivers_folder + "/" + name + ".drv"; }

	// A valid record of a driver, as the screens would leave it.
	static UserRecord ValidRecord(const char* name)
	{
		// The record starts zeroed. Version 1.4 is what a save stamps, and the id is nonzero
		// because a driver without an id is refused on save.
		UserRecord r;
		memset(&r, 0, sizeof(r));
		r.version = 1.4f;
		snprintf(r.name, sizeof(r.name), "%s", name);
		r.formulas[0].have_license[0] = 1;
		r.quick_race_laps = 5;
		r.time_trials_laps = 1;
		r.id = 77;
		return r;
	}

	// Starts a quick race and lets it run: the devices are taken over.
	static void StartRacing()
	{
		// The clock is set to a fixed time before the race starts.
		program_time_in_ms = 900000;
		ASSERT_TRUE(game->StartQuickRace());
		game->state->StartRace();
	}

	static void StopRacing()
	{
		// Used after each race so that the devices are free and no engine sound runs into the next
		// test.
		game->input->ReleaseDevices();
		game->sound->StopCarEngines();
		program->m_exiting = 0;
	}
};

Program* GameDriversTest::program = nullptr;
Game* GameDriversTest::game = nullptr;
std::string GameDriversTest::data_folder;
std::string GameDriversTest::drivers_folder;

TEST_F(GameDriversTest, TheRecordHasTheDriverFilesLayout)
{
	// These sizes and offsets are the layout of the files on disk, so a change to any field moves
	// the bytes of existing driver files. The name runs from 4 to 16, which is 12 bytes including
	// its zero.
	EXPECT_EQ(sizeof(UserRecord), 1168u);
	struct Field
	{
		size_t offset, expected;
		const char* what;
	};
	const Field fields[] = {
		{ offsetof(UserRecord, version), 0, "version" },
		{ offsetof(UserRecord, name), 4, "name" },
		{ offsetof(UserRecord, formulas[0].have_license), 16, "licences 0" },
		{ offsetof(UserRecord, formulas[3].have_license), 64, "licences 3" },
		{ offsetof(UserRecord, formulas[1].level_zzz), 40, "level 1" },
		{ offsetof(UserRecord, formulas[2].award), 60, "award 2" },
		{ offsetof(UserRecord, formula_zzz), 80, "formula" },
		{ offsetof(UserRecord, licence_news), 84, "licence news" },
		{ offsetof(UserRecord, time_trials_track), 88, "time-trial track" },
		{ offsetof(UserRecord, time_trials_ghost), 92, "ghost" },
		{ offsetof(UserRecord, quick_race_track), 96, "quick-race track" },
		{ offsetof(UserRecord, quick_race_opponents), 100, "opponents" },
		{ offsetof(UserRecord, quick_race_laps), 108, "laps" },
		{ offsetof(UserRecord, car_colour), 112, "colour" },
		{ offsetof(UserRecord, steering), 116, "steering" },
		{ offsetof(UserRecord, acceleration), 120, "acceleration" },
		{ offsetof(UserRecord, brakes), 124, "brakes" },
		{ offsetof(UserRecord, race_texts), 128, "race texts" },
		{ offsetof(UserRecord, music_volume_step), 132, "music volume" },
		{ offsetof(UserRecord, music_song_number), 136, "song" },
		{ offsetof(UserRecord, music_song_position), 140, "song position" },
		{ offsetof(UserRecord, driving_test), 144, "driving test" },
		{ offsetof(UserRecord, time_trials_times_shown), 148, "times shown" },
		{ offsetof(UserRecord, time_trials_times_range), 152, "times range" },
		{ offsetof(UserRecord, id), 156, "id" },
		{ offsetof(UserRecord, country), 160, "country" },
		{ offsetof(UserRecord, time_trials_laps), 164, "time-trial laps" },
		{ offsetof(UserRecord, reserved), 168, "reserved" },
		{ offsetof(UserRecord, game_ads_row), 1156, "cross-promotion row" },
		{ offsetof(UserRecord, reserved2), 1160, "reserved byte" },
		{ offsetof(UserRecord, times_loaded), 1164, "times loaded" },
	};
	for (const Field& f : fields) EXPECT_EQ(f.offset, f.expected) << f.what;
	EXPECT_EQ(sizeof(_InputSavedSetting), 332u);
	EXPECT_EQ(sizeof(_InputSavedSettings), 8444u);
	// 8304 equals 4 + 25 × 332, the 25 entries the mapping tests fill.
	EXPECT_EQ(offsetof(_InputSavedSettings, num_entries), 8304u);
	EXPECT_EQ(offsetof(_InputSavedSettings, primary_device_id), 8308u);
	EXPECT_EQ(offsetof(_InputSavedSetting, element_names), 140u);
}

TEST_F(GameDriversTest, TheFirstDriverIsANewOneNamedAfterTheLogin)
{
	UsersClass* users = game->users;
	EXPECT_EQ(game->current_driver, &users->users[0]);
	const UserRecord& d = *game->current_driver;
	char login[256];
	std::string expected;
	// The expected name keeps up to 11 letters and digits of the login, uppercased. An empty
	// result becomes PLAYER.
	if (EngMiscGetDefaultUsersName(login, sizeof(login)))
		for (const char* c = login; *c && expected.size() < 11; c++)
			if (isalnum((unsigned char)*c)) expected += (char)toupper((unsigned char)*c);
	if (expected.empty()) expected = "PLAYER";
	EXPECT_EQ(std::string(d.name), expected);
	EXPECT_GE(d.id, 1);
	EXPECT_LE(d.id, 30000);
	EXPECT_EQ(d.times_loaded, 1);
	// A new driver's values.
	EXPECT_EQ(d.formulas[0].have_license[0], 1);
	EXPECT_EQ(d.formulas[0].have_license[1], 0);
	EXPECT_EQ(d.formula_zzz, 0);
	EXPECT_EQ(d.time_trials_ghost, 1);
	for (int i = 0; i < 7; i++) EXPECT_EQ(d.quick_race_opponents[i], 1) << i;
	EXPECT_EQ(d.quick_race_laps, 5);
	EXPECT_EQ(d.steering, 9);
	EXPECT_EQ(d.acceleration, 9);
	EXPECT_EQ(d.brakes, 9);
	for (int i = 0; i < 4; i++) EXPECT_EQ(d.race_texts[i], 1) << i;
	EXPECT_EQ(d.music_volume_step, 7);
	EXPECT_EQ(d.driving_test, 0);
	EXPECT_EQ(d.time_trials_laps, 1);
	EXPECT_EQ(d.country[0], 0);
	// Its files: the driver and its controller mapping.
	EXPECT_EQ(ReadFile(DriverFile(expected)).size(), 1168u);
	EXPECT_EQ(ReadFile(drivers_folder + "/" + expected + "_Controllers.csc").size(), 8444u);
	EXPECT_EQ(game->GetDriverFormula(), 0);
}

TEST_F(GameDriversTest, ASavedDriverLoadsBackWithEveryField)
{
	UsersClass* users = game->users;
	UserRecord keep = users->users[1];
	UserRecord r = ValidRecord("ROUNDTRIP");
	r.formulas[2].have_license[3] = 1;
	r.formulas[2].level_zzz = 3;
	r.formulas[3].award = 2;
	r.formula_zzz = 2;
	r.time_trials_track = 5;
	r.quick_race_opponents[4] = 0;
	r.steering = 4;
	r.music_song_position = 55;
	r.driving_test = 1;
	r.id = 12345;
	memcpy(r.country, "FI", 3);
	r.time_trials_laps = 3;
	r.game_ads_row = 9;
	r.times_loaded = 41;
	// Slot 1 is used so that the current driver in slot 0 is left alone; slot 1 is restored at the
	// end.
	users->users[1] = r;
	ASSERT_TRUE(users->SaveUser(1));
	std::vector<unsigned char> file = ReadFile(DriverFile("ROUNDTRIP"));
	ASSERT_EQ(file.size(), 1168u);
	float version;
	memcpy(&version, file.data(), 4);
	EXPECT_FLOAT_EQ(version, 1.4f);
	// The low two bytes of the id, little-endian: 12345.
	EXPECT_EQ(file[156] | (file[157] << 8), 12345);
	EXPECT_EQ(memcmp(file.data() + 160, "FI", 3), 0);

	// The slot is zeroed except for its name, so equality after the load shows that every byte,
	// reserved ones included, came back from the file.
	memset(&users->users[1], 0, sizeof(UserRecord));
	snprintf(users->users[1].name, USER_NAME_SIZE, "ROUNDTRIP");
	ASSERT_TRUE(users->LoadUser(1));
	EXPECT_EQ(memcmp(&users->users[1], &r, sizeof(r)), 0);
	// The id was nonzero, so the load had no reason to set a new one.
	EXPECT_FALSE(LogHas("Setting user id"));
	EXPECT_TRUE(users->CheckIfUserFileOk("ROUNDTRIP"));
	users->users[1] = keep;

	// A driver without an id is not saved.
	UserRecord anonymous = ValidRecord("NOID");
	anonymous.id = 0;
	users->users[1] = anonymous;
	// With an id of 0 the save is refused, logged, and writes no file.
	EXPECT_FALSE(users->SaveUser(1));
	EXPECT_TRUE(LogHas("Not saving as user 1 id not set"));
	EXPECT_FALSE(std::filesystem::exists(DriverFile("NOID")));
	users->users[1] = keep;
	// Calls on slots 2 and -1 are expected to fail.
	EXPECT_FALSE(users->SaveUser(2));
	EXPECT_FALSE(users->LoadUser(-1));
}

TEST_F(GameDriversTest, AnOlderShorterFileIsConvertedAndRewrittenWhole)
{
	UsersClass* users = game->users;
	UserRecord keep = users->users[1];
	UserRecord r = ValidRecord("OLDER");
	r.version = 1.3f;
	r.id = 0;
	r.quick_race_laps = 7;
	// reserved starts at byte 168, so these 88 bytes cover 1068 to 1155, all past the 1000 bytes
	// written.
	memset(r.reserved + 900, 0x55, 88);   // past byte 1,000: must not be read
	r.times_loaded = 99;
	WriteFile(DriverFile("OLDER"), &r, 1000);
	// Filling the slot with 0xAA first shows that the load zeroes everything from byte 1000 up,
	// not just leaves it untouched.
	memset(&users->users[1], 0xAA, sizeof(UserRecord));
	snprintf(users->users[1].name, USER_NAME_SIZE, "OLDER");
	ASSERT_TRUE(users->LoadUser(1));
	EXPECT_TRUE(LogHas("Converting from old user version"));
	EXPECT_TRUE(LogHas("Setting user id for user."));
	const UserRecord& u = users->users[1];
	// In memory the old version stays as 1.3 and a new id in 1 to 30000 is set. The save then
	// stamps 1.4 and writes the full 1168 bytes.
	EXPECT_FLOAT_EQ(u.version, 1.3f);
	EXPECT_EQ(u.quick_race_laps, 7);
	EXPECT_GE(u.id, 1);
	EXPECT_LE(u.id, 30000);
	const unsigned char* bytes = (const unsigned char*)&u;
	int nonzero = 0;
	for (size_t i = 1000; i < sizeof(UserRecord); i++) nonzero += bytes[i] != 0;
	EXPECT_EQ(nonzero, 0);
	ASSERT_TRUE(users->SaveUser(1));
	std::vector<unsigned char> file = ReadFile(DriverFile("OLDER"));
	ASSERT_EQ(file.size(), 1168u);
	float version;
	memcpy(&version, file.data(), 4);
	EXPECT_FLOAT_EQ(version, 1.4f);
	users->users[1] = keep;
}

TEST_F(GameDriversTest, DamagedOrForeignDriverFilesAreRefused)
{
	UsersClass* users = game->users;
	struct Case
	{
		const char* what;
		size_t size;
		void (*change)(UserRecord*);
		const char* logged;
	};
	const Case cases[] = {
		{ "a byte too long", 1169, [](UserRecord*) {}, "" },
		{ "version 1.1", 1168, [](UserRecord* r) { r->version = 1.1f; }, "" },
		{ "version 1.5", 1168, [](UserRecord* r) { r->version = 1.5f; }, "" },
		{ "no version", 2, [](UserRecord*) {}, "" },
		{ "name without end", 1168, [](UserRecord* r) { memset(r->name, 'N', 12); }, "Invalid name" },
		{ "empty name", 1168, [](UserRecord* r) { r->name[0] = 0; }, "Invalid name" },
		{ "formula 4", 1168, [](UserRecord* r) { r->formula_zzz = 4; }, "Invalid formula_zzz 4" },
		{ "formula -1", 1168, [](UserRecord* r) { r->formula_zzz = -1; }, "Invalid formula_zzz -1" },
		{ "level 5", 1168, [](UserRecord* r) { r->formulas[1].level_zzz = 5; }, "Invalid level_zzz 5" },
		{ "licence 2", 1168, [](UserRecord* r) { r->formulas[2].have_license[4] = 2; }, "Invalid have_license [2:4:2]" },
		{ "time-trial track 6", 1168, [](UserRecord* r) { r->time_trials_track = 6; }, "Invalid time_trials_track [6]" },
	};
	UserRecord keep = users->users[1];
	for (const Case& c : cases)
	{
		DebugClearLog(0);
		// The image is at least a whole record. The 1169 case adds one zero byte, and the 2-byte
		// case keeps only half the version.
		std::vector<unsigned char> image(c.size > 1168 ? c.size : 1168, 0);
		UserRecord r = ValidRecord("DAMAGED");
		c.change(&r);
		memcpy(image.data(), &r, sizeof(r));
		WriteFile(DriverFile("DAMAGED"), image.data(), c.size);
		UserRecord before = ValidRecord("DAMAGED");
		users->users[1] = before;
		// The slot holds a valid record before each load, so any change to it after a refusal
		// would be seen.
		EXPECT_FALSE(users->LoadUser(1)) << c.what;
		// The slot keeps what it held: a refused record can never be saved over the file.
		EXPECT_EQ(memcmp(&users->users[1], &before, sizeof(before)), 0) << c.what;
		// Cases with an empty text check only the refusal, not the log.
		if (c.logged[0])
		{
			EXPECT_TRUE(LogHas(c.logged)) << c.what;
		}
	}
	std::filesystem::remove(DriverFile("DAMAGED"));
	snprintf(users->users[1].name, USER_NAME_SIZE, "DAMAGED");
	// Once the file is removed, the same name fails with its own log message.
	EXPECT_FALSE(users->LoadUser(1));
	EXPECT_TRUE(LogHas("File does not exist <"));
	users->users[1] = keep;
}

// The driver screens load a driver by name over the current one: one that does not load leaves
// the current driver whole (name included), so that a later save cannot write it over the file
// it could not load.
TEST_F(GameDriversTest, ADriverThatDoesNotLoadLeavesTheCurrentDriverAsItWas)
{
	UsersClass* users = game->users;
	UserRecord current = users->users[0];
	struct Case
	{
		const char* name;
		size_t size;
		void (*change)(UserRecord*);
	};
	const Case cases[] = {
		{ "LONGER", 1169, [](UserRecord*) {} },
		{ "NEWER", 1168, [](UserRecord* r) { r->version = 1.5f; } },
		{ "TRACK", 1168, [](UserRecord* r) { r->time_trials_track = 6; } },
		{ "MISSING", 0, nullptr },
	};
	for (const Case& c : cases)
	{
		std::vector<unsigned char> image(c.size, 0);
		if (c.change)
		{
			UserRecord r = ValidRecord(c.name);
			c.change(&r);
			memcpy(image.data(), &r, sizeof(r));
			WriteFile(DriverFile(c.name), image.data(), image.size());
		}
		// Each failed load by name must leave users[0] byte for byte as it was.
		EXPECT_FALSE(users->LoadMainUserNamed(c.name)) << c.name;
		EXPECT_EQ(memcmp(&users->users[0], &current, sizeof(current)), 0) << c.name;
		// Saving the current driver afterwards writes only its own file. The named file must keep
		// its exact bytes, or still not exist for MISSING, which has size 0 and no change function
		// and so is never written.
		ASSERT_TRUE(users->SaveMainUser());
		if (c.change)
		{
			EXPECT_EQ(ReadFile(DriverFile(c.name)), image) << c.name;
		}
		else
		{
			EXPECT_FALSE(std::filesystem::exists(DriverFile(c.name)));
		}
		std::filesystem::remove(DriverFile(c.name));
		// The save stamps the version into users[0], so the copy is updated to keep the next
		// comparison exact.
		current.version = users->users[0].version;   // the save stamps it
	}
}

// Values the checks above do not look at but the game uses as indexes and counts: the driver
// loads with the new driver's values in their place and a race can be set up.
TEST_F(GameDriversTest, OutOfRangeValuesAreRepairedAndTheQuickRaceStarts)
{
	UsersClass* users = game->users;
	UserRecord keep = users->users[0];
	UserRecord r = ValidRecord("WILD");
	r.quick_race_track = INT_MAX;
	r.quick_race_laps = INT_MIN;
	r.car_colour = 8;
	r.steering = -1;
	r.acceleration = 10;
	r.brakes = 1000;
	r.music_volume_step = 1 << 30;
	r.music_song_number = 3;
	r.music_song_position = -5;
	r.time_trials_times_shown = 2;
	r.time_trials_times_range = 4;
	r.time_trials_laps = 0;
	r.game_ads_row = -1;
	r.times_loaded = INT_MAX;
	r.driving_test = 3;
	r.formulas[3].award = 4;
	WriteFile(DriverFile("WILD"), &r, sizeof(r));
	// users[0] is renamed to WILD so that LoadMainUser reads that file into the current driver;
	// the original is restored at the end.
	snprintf(users->users[0].name, USER_NAME_SIZE, "WILD");
	DebugClearLog(0);
	// The load succeeds and puts the new driver's value in place of each one out of range, logging
	// the field, the read value and the value used.
	ASSERT_TRUE(users->LoadMainUser());
	const UserRecord& u = users->users[0];
	EXPECT_EQ(u.quick_race_track, 0);
	EXPECT_EQ(u.quick_race_laps, 5);
	EXPECT_EQ(u.car_colour, 0);
	EXPECT_EQ(u.steering, 9);
	EXPECT_EQ(u.acceleration, 9);
	EXPECT_EQ(u.brakes, 9);
	EXPECT_EQ(u.music_volume_step, 7);
	EXPECT_EQ(u.music_song_number, 0);
	EXPECT_EQ(u.music_song_position, 0);
	EXPECT_EQ(u.time_trials_times_shown, 0);
	EXPECT_EQ(u.time_trials_times_range, 0);
	EXPECT_EQ(u.time_trials_laps, 1);
	EXPECT_EQ(u.game_ads_row, 0);
	EXPECT_EQ(u.times_loaded, 0);
	EXPECT_EQ(u.driving_test, 0);
	EXPECT_EQ(u.formulas[3].award, 0);
	EXPECT_TRUE(LogHas("Driver value quick_race_track out of range [2147483647]: using 0"));
	EXPECT_TRUE(LogHas("Driver value quick_race_laps out of range [-2147483648]: using 5"));

	// Values inside their ranges stay as they are.
	r = ValidRecord("WILD");
	r.quick_race_track = 5;
	r.quick_race_laps = 200;
	r.car_colour = 7;
	r.steering = 0;
	r.music_volume_step = 9;
	r.time_trials_laps = 20;
	r.time_trials_times_range = 3;
	WriteFile(DriverFile("WILD"), &r, sizeof(r));
	DebugClearLog(0);
	ASSERT_TRUE(users->LoadMainUser());
	EXPECT_EQ(u.quick_race_track, 5);
	EXPECT_EQ(u.quick_race_laps, 200);
	EXPECT_EQ(u.car_colour, 7);
	EXPECT_EQ(u.steering, 0);
	EXPECT_EQ(u.music_volume_step, 9);
	EXPECT_EQ(u.time_trials_laps, 20);
	EXPECT_EQ(u.time_trials_times_range, 3);
	EXPECT_FALSE(LogHas("Driver value"));

	// The race the game starts with is set up from the repaired driver.
	r.quick_race_track = -7;
	r.quick_race_laps = 0;
	WriteFile(DriverFile("WILD"), &r, sizeof(r));
	ASSERT_TRUE(users->LoadMainUser());
	EXPECT_TRUE(game->StartQuickRace());
	EXPECT_EQ(game->track, 0);
	EXPECT_EQ(game->car->laps, 5);
	StopRacing();
	users->users[0] = keep;
	std::filesystem::remove(DriverFile("WILD"));
}

TEST_F(GameDriversTest, NamesThatWouldLeaveTheFolderAreRefused)
{
	UsersClass* users = game->users;
	// Refused are names with a slash or a leading dot, the empty name, and a twelve-character
	// name, which leaves no room for the zero in the 12-byte field.
	const char* bad[] = { "../EVIL", "A/B", ".HIDDEN", "..", "", "TWELVECHARSX" };
	for (const char* name : bad)
	{
		EXPECT_EQ(users->GetFilename(name, nullptr, 0), nullptr) << name;
		EXPECT_FALSE(users->CheckIfUserFileOk(name)) << name;
	}
	EXPECT_EQ(users->GetFilename(nullptr, nullptr, 0), nullptr);
	// An extra part that leads out of the folder is refused as well. A plain one gives the ghost
	// path name_part.gho in the Ghosts folder.
	EXPECT_EQ(users->GetFilename("GOOD", "../x", 0), nullptr);
	const char* ghost = users->GetFilename("GOOD", "3_1_2", 0);
	ASSERT_NE(ghost, nullptr);
	EXPECT_EQ(std::string(ghost), std::string(PrefFolderGetSubFolder("Ghosts", 0)) + "/GOOD_3_1_2.gho");

	// A driver whose name would lead out of the folder is neither saved nor its mapping.
	UserRecord keep = users->users[1];
	users->users[1] = ValidRecord("X");
	// Eleven bytes: the ten characters and their zero. Neither the record nor the controller file
	// gets a name, and nothing is written above the drivers folder.
	memcpy(users->users[1].name, "../../EVIL", 11);
	EXPECT_FALSE(users->SaveUser(1));
	EXPECT_STREQ(game->input->GetConfigFilename(1, 0), "");
	EXPECT_FALSE(std::filesystem::exists(drivers_folder + "/../../EVIL.drv"));
	EXPECT_FALSE(std::filesystem::exists(drivers_folder + "/../EVIL.drv"));
	users->users[1] = keep;
}

TEST_F(GameDriversTest, OnlyDriverFilesAreListed)
{
	UsersClass* users = game->users;
	std::string current = game->current_driver->name;
	std::set<std::string> before;
	for (int i = 0; i < users->GetNumUserFiles(1); i++) before.insert(users->user_files[i]);
	ASSERT_TRUE(before.count(current));
	// Of these files only AB.drv joins the list. The uppercase extension, the twelve-character
	// name, the trailing .bak and the two names that begin with a dot are all left out.
	const char* files[] = { "AB.drv", "X.DRV", "ABCDEFGHIJKL.drv", "A.drv.bak", "...drv", ".drv" };
	for (const char* f : files) WriteFile(drivers_folder + "/" + f, "x", 1);
	int count = users->GetNumUserFiles(1);
	std::set<std::string> listed;
	for (int i = 0; i < count; i++) listed.insert(users->user_files[i]);
	before.insert("AB");
	EXPECT_EQ(listed, before);
	// With 0 as its argument, the call returns the same count.
	EXPECT_EQ(users->GetNumUserFiles(0), count);
	for (const char* f : files) std::filesystem::remove(drivers_folder + "/" + f);
}

TEST_F(GameDriversTest, TheGameTakesTheDriverPlayedLast)
{
	UserRecord older = ValidRecord("EARLIER");
	UserRecord newer = ValidRecord("LATER");
	newer.times_loaded = 4;
	newer.car_colour = 3;
	WriteFile(DriverFile("EARLIER"), &older, sizeof(older));
	WriteFile(DriverFile("LATER"), &newer, sizeof(newer));
	// Modification times make LATER the newest file, then the current driver's, then EARLIER.
	auto now = std::filesystem::file_time_type::clock::now();
	std::filesystem::last_write_time(DriverFile("EARLIER"), now - std::chrono::hours(2));
	std::filesystem::last_write_time(DriverFile(game->current_driver->name), now - std::chrono::hours(1));
	std::filesystem::last_write_time(DriverFile("LATER"), now);
	ASSERT_TRUE(game->LoadOrCreateDriver());
	EXPECT_STREQ(game->current_driver->name, "LATER");
	// The chosen driver's times_loaded goes from 4 to 5, and its own car colour is used.
	EXPECT_EQ(game->current_driver->times_loaded, 5);
	EXPECT_EQ(game->GetDriverCarColour(), 3);

	// A damaged newest file is passed over.
	memset(newer.name, 'N', 12);
	WriteFile(DriverFile("LATER"), &newer, sizeof(newer));
	std::filesystem::last_write_time(DriverFile("LATER"), now);
	// With LATER damaged, the next newest valid file is chosen, which is the current driver's (one
	// hour old) rather than EARLIER.
	ASSERT_TRUE(game->LoadOrCreateDriver());
	EXPECT_STRNE(game->current_driver->name, "LATER");
	EXPECT_STRNE(game->current_driver->name, "EARLIER");
	std::filesystem::remove(DriverFile("LATER"));
	std::filesystem::remove(DriverFile("EARLIER"));
}

TEST_F(GameDriversTest, ANewMappingSelectsTheKeyboardWithItsDefaultKeys)
{
	Input* input = game->input;
	ASSERT_GE(EngInputGetNumDevices(), 1);
	ASSERT_EQ(EngInputGetDeviceType(0), ENG_INPUT_DEVICE_KEYBOARD);
	input->SetDefaultConfig(1);
	// User 1 gets one entry per device. Entry 0 is the keyboard, selected, with its id copied from
	// the first 136 bytes of device 0.
	const _InputSavedSettings& s = input->saved[1];
	EXPECT_FLOAT_EQ(s.version, 1.0f);
	EXPECT_EQ(s.num_entries, EngInputGetNumDevices());
	EXPECT_EQ(s.entries[0].selected, 1);
	EXPECT_EQ(memcmp(s.entries[0].device_id, &eng_input_devices[0], 136), 0);
	const char* keys[8] = { "", "", "", "Left Arrow", "Right Arrow", "", "A", "Escape" };
	for (int a = 0; a < 8; a++) EXPECT_STREQ(s.entries[0].element_names[a], keys[a]) << a;

	// Applied: the keyboard's elements are its key codes.
	input->ApplyConfig(1);
	EXPECT_EQ(input->applied[1].primary_device, 0);
	// Applying turns key names into codes: "A" is 65, Escape 27, the arrows 244 and 245, and an
	// empty name is -1.
	const int codes[8] = { -1, -1, -1, 244, 245, -1, 65, 27 };
	for (int a = 0; a < 8; a++) EXPECT_EQ(input->applied[1].devices[0].elements[a], codes[a]) << a;
}

TEST_F(GameDriversTest, TheControllerFileRoundTripsAndABadOneGivesTheDefaults)
{
	Input* input = game->input;
	UsersClass* users = game->users;
	UserRecord keep = users->users[1];
	users->users[1] = ValidRecord("PADS");
	std::string file = drivers_folder + "/PADS_Controllers.csc";
	EXPECT_EQ(std::string(input->GetConfigFilename(1, 0)), file);

	input->SetDefaultConfig(1);
	// The name "Space" is applied as code 32 after the file is loaded back.
	snprintf(input->saved[1].entries[0].element_names[INPUT_ACTION_ACCELERATE], 24, "Space");
	input->saved[1].entries[0].selected = 1;
	_InputSavedSettings written = input->saved[1];
	ASSERT_TRUE(input->SaveConfigFile(1));
	EXPECT_EQ(ReadFile(file).size(), 8444u);
	memset(&input->saved[1], 0, sizeof(_InputSavedSettings));
	ASSERT_TRUE(input->LoadConfigFile(1));
	EXPECT_EQ(memcmp(&input->saved[1], &written, sizeof(written)), 0);
	input->LoadSettings(1);
	EXPECT_EQ(input->applied[1].devices[0].elements[INPUT_ACTION_ACCELERATE], 32);

	// Another version, a short file or a damaged count: the defaults are set and saved.
	struct Case
	{
		const char* what;
		float version;
		size_t size;
		EngInt32 count;
	};
	const Case cases[] = {
		{ "version 2", 2.0f, 8444, 1 },
		{ "short", 1.0f, 8000, 1 },
		{ "count 26", 1.0f, 8444, 26 },
	};
	// A version other than 1.0, a file shorter than 8444 bytes or a count above 25 each bring back
	// the defaults (ACCELERATE back to "A", code 65). The defaults are also written back as a
	// whole 1.0 file.
	for (const Case& c : cases)
	{
		_InputSavedSettings image = written;
		image.version = c.version;
		image.num_entries = c.count;
		WriteFile(file, &image, c.size);
		input->LoadSettings(1);
		EXPECT_STREQ(input->saved[1].entries[0].element_names[INPUT_ACTION_ACCELERATE], "A") << c.what;
		EXPECT_EQ(input->applied[1].devices[0].elements[INPUT_ACTION_ACCELERATE], 65) << c.what;
		std::vector<unsigned char> saved = ReadFile(file);
		ASSERT_EQ(saved.size(), 8444u) << c.what;
		float version;
		memcpy(&version, saved.data(), 4);
		EXPECT_FLOAT_EQ(version, 1.0f) << c.what;
	}
	users->users[1] = keep;
	// The keyboard defaults are put back for user 1 for the later tests.
	input->SetDefaultConfig(1);
}

TEST_F(GameDriversTest, WithEveryEntryUsedAnAbsentDevicesEntryMakesRoom)
{
	Input* input = game->input;
	_InputSavedSettings& s = input->saved[1];
	memset(&s, 0, sizeof(s));
	s.num_entries = 25;
	// All 25 entries are taken by devices that are not present, with their names at byte 8 of the
	// device id.
	for (int e = 0; e < 25; e++) snprintf((char*)s.entries[e].device_id + 8, 128, "Gone %d", e);
	input->ApplyConfig(1);
	input->applied[1].devices[0].selected = 1;
	// Saving the selected keyboard must reuse an entry, since there is no free one. It takes entry
	// 0, keeps the count at 25, leaves entry 1 as it was and records the keyboard as the primary
	// device.
	input->SetSavedSettingsFromCurrentSettings(1);
	EXPECT_EQ(s.num_entries, 25);
	EXPECT_EQ(memcmp(s.entries[0].device_id, &eng_input_devices[0], 136), 0);
	EXPECT_EQ(s.entries[0].selected, 1);
	EXPECT_STREQ(s.entries[0].element_names[INPUT_ACTION_LEFT], "Left Arrow");
	EXPECT_STREQ((char*)s.entries[1].device_id + 8, "Gone 1");
	EXPECT_EQ(memcmp(s.primary_device_id, &eng_input_devices[0], 136), 0);
	input->SetDefaultConfig(1);
}

TEST_F(GameDriversTest, PlayerCountsAndTheDevicesCallbacks)
{
	Input* input = game->input;
	EXPECT_EQ(input->num_users, 1);
	// Counts of 0 and 3 are refused and logged, and the count stays at 1.
	input->NewUsers(0);
	EXPECT_TRUE(LogHas("Invalid num users 0"));
	input->NewUsers(3);
	EXPECT_TRUE(LogHas("Invalid num users 3"));
	EXPECT_EQ(input->num_users, 1);

	// Two players on the keyboard: both hear it; the higher action wins a shared element.
	input->NewUsers(2);
	EXPECT_EQ(input->num_users, 2);
	input->applied[0].devices[0].selected = 1;
	input->applied[1].devices[0].selected = 1;
	// User 1's LEFT is moved to 65, the key both users accelerate with. Accelerate keeps the
	// element, and 244, user 1's old left arrow, no longer does anything for user 1.
	input->applied[1].devices[0].elements[INPUT_ACTION_LEFT] = 65;
	input->SetupDataCallbacks();
	EXPECT_EQ(eng_input_devices[0].callback, &Input::BothUsersDeviceDataCB_Static);
	EXPECT_EQ(eng_input_devices[0].user, input);
	EXPECT_EQ(input->element_actions[0][0][65], INPUT_ACTION_ACCELERATE);
	EXPECT_EQ(input->element_actions[1][0][65], INPUT_ACTION_ACCELERATE);
	EXPECT_EQ(input->element_actions[1][0][244], INPUT_NO_ACTION);
	// Which users have the keyboard selected decides its callback: both, user 1 only, user 2 only,
	// or none (nullptr).
	input->applied[1].devices[0].selected = 0;
	input->SetupDataCallbacks();
	EXPECT_EQ(eng_input_devices[0].callback, &Input::User1DeviceDataCB_Static);
	input->applied[0].devices[0].selected = 0;
	input->applied[1].devices[0].selected = 1;
	input->SetupDataCallbacks();
	EXPECT_EQ(eng_input_devices[0].callback, &Input::User2DeviceDataCB_Static);
	input->applied[1].devices[0].selected = 0;
	input->SetupDataCallbacks();
	EXPECT_EQ(eng_input_devices[0].callback, nullptr);

	// 255 keeps the last count.
	input->NewUsers((char)255);
	EXPECT_EQ(input->num_users, 2);
	input->NewUsers(1);
	EXPECT_EQ(input->num_users, 1);
	// Going back to one player leaves user 0's keyboard selected.
	EXPECT_EQ(input->applied[0].devices[0].selected, 1);
}

TEST_F(GameDriversTest, ActionsReachTheControlsAndTheEscapeState)
{
	Input* input = game->input;
	Controls* controls = game->controls;
	// A table of one device's elements, set by hand: 10 to 17 perform actions 0 to 7.
	for (int e = 0; e < ENG_INPUT_MAX_ELEMENTS; e++) input->element_actions[0][3][e] = INPUT_NO_ACTION;
	for (int a = 0; a < 8; a++) input->element_actions[0][3][10 + a] = a;
	input->element_actions[0][3][20] = 42;
	controls->Reset();
	input->UserDeviceDataCB(0, 3, 13, 255, 1);
	EXPECT_EQ(controls->steer_left[0], 1);
	input->UserDeviceDataCB(0, 3, 13, 0, 0);
	EXPECT_EQ(controls->steer_left[0], 0);
	input->UserDeviceDataCB(0, 3, 14, 255, 1);
	EXPECT_EQ(controls->steer_right[0], 1);
	// A hat value to the left sets steer_left and clears steer_right.
	input->UserDeviceDataCB(0, 3, 12, ENG_INPUT_POV_LEFT, 1);
	EXPECT_EQ(controls->steer_left[0], 1);
	EXPECT_EQ(controls->steer_right[0], 0);
	input->UserDeviceDataCB(0, 3, 12, ENG_INPUT_POV_RIGHT, 1);
	EXPECT_EQ(controls->steer_right[0], 1);
	input->UserDeviceDataCB(0, 3, 12, ENG_INPUT_POV_CENTRED, 0);   // a hat at 9 centres like 0
	EXPECT_EQ(controls->steer_left[0] + controls->steer_right[0], 0);
	input->UserDeviceDataCB(0, 3, 16, 255, 1);
	EXPECT_EQ(controls->accelerate[0], 1);
	input->UserDeviceDataCB(0, 3, 15, 3025, 0);   // the speed axis at its end never accelerates
	EXPECT_EQ(controls->accelerate[0], 0);
	input->UserDeviceDataCB(0, 3, 17, 255, 1);
	EXPECT_EQ(eng_key_down[ENG_KEY_ESCAPE], 2);
	input->UserDeviceDataCB(0, 3, 17, 0, 0);
	EXPECT_EQ(eng_key_down[ENG_KEY_ESCAPE], 0);
	input->UserDeviceDataCB(0, 3, 20, 1, 1);
	EXPECT_TRUE(LogHas("Undefined element / action : 20 / 42"));
	// An element beyond the table is ignored. The table and the controls are then reset so that
	// later tests do not inherit them.
	input->UserDeviceDataCB(0, 3, 5000, 1, 1);   // out of the table: nothing
	controls->Reset();
	for (int e = 0; e < ENG_INPUT_MAX_ELEMENTS; e++) input->element_actions[0][3][e] = INPUT_NO_ACTION;
}

TEST_F(GameDriversTest, TheKeyboardDrivesThePlayersCarThroughTheInputPart)
{
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, 0, 8, 0, 1, 0));
	program_time_in_ms = 300000;
	// Starting the race takes over the keyboard (device 0).
	game->StartRace(1);
	EXPECT_TRUE(EngInputIsDeviceAcquired(0, 0));
	auto key = [](SDL_Scancode scancode, SDL_Keycode keycode, char pressed) {
		eng_main_window->HandleKeyEvent_LNX(scancode, keycode, 0, pressed);
		game->Tick();
	};
	// Held through the wait with its repeats, a key is read and its release is not lost.
	for (int i = 0; i < 3 * ENG_INPUT_MAX_KEY_EVENTS; i++) key(SDL_SCANCODE_LEFT, SDLK_LEFT, 1);
	EXPECT_EQ(game->state->state, STATE_WAITING);
	EXPECT_EQ(game->controls->steer_left[0], 1);
	key(SDL_SCANCODE_LEFT, SDLK_LEFT, 0);
	EXPECT_EQ(game->controls->steer_left[0], 0);
	EXPECT_FALSE(LogHas("Buffer overflow"));
	game->state->StartRace();

	struct Case
	{
		SDL_Scancode scancode;
		SDL_Keycode keycode;
		char* flag;
	};
	const Case cases[] = {
		{ SDL_SCANCODE_LEFT, SDLK_LEFT, &game->controls->steer_left[0] },
		{ SDL_SCANCODE_RIGHT, SDLK_RIGHT, &game->controls->steer_right[0] },
		{ SDL_SCANCODE_A, SDLK_a, &game->controls->accelerate[0] },
	};
	for (const Case& c : cases)
	{
		key(c.scancode, c.keycode, 1);
		EXPECT_EQ(*c.flag, 1) << c.keycode;
		key(c.scancode, c.keycode, 0);
		EXPECT_EQ(*c.flag, 0) << c.keycode;
	}
	// Pressing A marks the speed input as used.
	EXPECT_EQ(game->controls->speed_input_used, 1);

	// Escape pauses: the menus come back and the devices are let go.
	key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1);
	EXPECT_TRUE(game->mwin->IsOn());
	EXPECT_EQ(eng_key_down[ENG_KEY_ESCAPE], 0);
	EXPECT_FALSE(EngInputIsAnyDeviceAcquired(1));
	key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0);
	StopRacing();

	// A tap of Escape shorter than a frame still pauses.
	game->StartRace(0);
	game->Tick();
	EXPECT_FALSE(game->mwin->IsOn());
	// Press and release arrive before a single Tick, yet the pause still happens.
	eng_main_window->HandleKeyEvent_LNX(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 1);
	eng_main_window->HandleKeyEvent_LNX(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0);
	game->Tick();
	EXPECT_TRUE(game->mwin->IsOn());
	StopRacing();
	game->Tick();   // the release read after the pause changes nothing
	EXPECT_EQ(eng_key_down[ENG_KEY_ESCAPE], 0);
}

TEST_F(GameDriversTest, KeysLetGoWhileTheKeyQueueIsFullStopTheCar)
{
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, 0, 8, 0, 1, 0));
	program_time_in_ms = 300000;
	game->StartRace(1);
	game->state->StartRace();
	auto event = [](SDL_Scancode scancode, SDL_Keycode keycode, char pressed) {
		eng_main_window->HandleKeyEvent_LNX(scancode, keycode, 0, pressed);
	};
	// Both keys are pressed and read by one Tick before the flood of events.
	event(SDL_SCANCODE_LEFT, SDLK_LEFT, 1);
	event(SDL_SCANCODE_A, SDLK_a, 1);
	game->Tick();
	EXPECT_EQ(game->controls->steer_left[0], 1);
	EXPECT_EQ(game->controls->accelerate[0], 1);
	// One long frame takes more events than the queue holds: both keys' repeats, then their
	// releases, which find the queue full.
	for (int i = 0; i < ENG_INPUT_MAX_KEY_EVENTS; i++)
	{
		event(SDL_SCANCODE_LEFT, SDLK_LEFT, 1);
		event(SDL_SCANCODE_A, SDLK_a, 1);
	}
	event(SDL_SCANCODE_LEFT, SDLK_LEFT, 0);
	event(SDL_SCANCODE_A, SDLK_a, 0);
	for (int i = 0; i < 3; i++) game->Tick();
	EXPECT_TRUE(LogHas("Buffer overflow: 34 key events dropped"));
	// Even with the releases dropped, both controls are clear after three Ticks.
	EXPECT_EQ(game->controls->steer_left[0], 0);
	EXPECT_EQ(game->controls->accelerate[0], 0);
	StopRacing();
}

TEST_F(GameDriversTest, AGamePadDrivesThePlayersCarWithItsDefaultMappingOnceChosen)
{
	int index = GameTestAttachPad("Tarvo Race Pad", 0x9abc);
	ASSERT_GE(index, 0) << SDL_GetError();
	SDL_Joystick* pad = SDL_JoystickOpen(index);
	ASSERT_NE(pad, nullptr);
	// Loop adds the pad as a device but leaves it unselected, so the keyboard stays selected.
	game->input->Loop();   // the pad joins the devices, not chosen: the keyboard still drives
	int dev = -1;
	for (int d = 0; d < EngInputGetNumDevices(); d++)
		if (std::string(EngInputGetDeviceName(d)).rfind("Tarvo Race Pad", 0) == 0) dev = d;
	ASSERT_GE(dev, 1);
	EXPECT_EQ(game->input->applied[0].devices[dev].selected, 0);
	EXPECT_EQ(game->input->applied[0].devices[0].selected, 1);

	// Chosen as the mapping screen chooses it, the pad alone drives.
	game->input->applied[0].devices[0].selected = 0;
	game->input->applied[0].devices[dev].selected = 1;
	game->input->applied[0].primary_device = dev;
	// The selection is copied into the saved settings before the race starts, so the race uses the
	// pad, and only the pad is taken over.
	game->input->SetSavedSettingsFromCurrentSettings(0);
	StartRacing();
	Car* car = game->car;
	float heading = car->motion[0].heading;
	game->Tick();
	EXPECT_TRUE(EngInputIsDeviceAcquired(dev, 0));
	EXPECT_FALSE(EngInputIsDeviceAcquired(0, 0));
	EXPECT_EQ(game->input->applied[0].devices[dev].elements[INPUT_ACTION_STEER_AXIS], 0);
	EXPECT_EQ(game->input->applied[0].devices[dev].elements[INPUT_ACTION_ACCELERATE], 3);
	EXPECT_EQ(game->input->applied[0].devices[dev].elements[INPUT_ACTION_PAUSE], 12);

	// Full right on the stick and the first button held: the car drives off turning right.
	SDL_JoystickSetVirtualAxis(pad, 0, 32767);
	SDL_JoystickSetVirtualButton(pad, 0, 1);
	for (int t = 0; t < 90; t++)
	{
		program_time_in_ms += 16;
		game->Tick();
	}
	EXPECT_EQ(game->controls->steer_axis_in_use, 1);
	EXPECT_EQ(game->controls->accelerate[0], 1);
	EXPECT_LT(car->motion[0].steering_angle, 0.0f);
	EXPECT_GT(car->motion[0].speed, 0.0f);
	EXPECT_NE(car->motion[0].heading, heading);

	// The hat steers like buttons; centred it lets go.
	SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_LEFT);
	game->Tick();
	EXPECT_EQ(game->controls->steer_left[0], 1);
	EXPECT_EQ(game->controls->steer_axis_in_use, 0);
	SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_CENTERED);
	game->Tick();
	EXPECT_EQ(game->controls->steer_left[0], 0);

	// Button 10 pauses.
	SDL_JoystickSetVirtualButton(pad, 9, 1);
	game->Tick();
	EXPECT_TRUE(game->mwin->IsOn());
	EXPECT_FALSE(EngInputIsAnyDeviceAcquired(1));
	SDL_JoystickSetVirtualButton(pad, 9, 0);
	SDL_JoystickSetVirtualButton(pad, 0, 0);
	StopRacing();

	// A new driver made while the pad is there races with the keyboard until it chooses the pad.
	std::filesystem::remove_all(drivers_folder);
	ASSERT_TRUE(game->LoadOrCreateDriver());
	EXPECT_EQ(game->input->applied[0].devices[dev].selected, 0);
	EXPECT_EQ(game->input->applied[0].devices[0].selected, 1);
	EXPECT_EQ(ReadFile(DriverFile(game->current_driver->name)).size(), 1168u);
	EXPECT_TRUE(LogHas("New driver"));

	// Pulled out, it leaves the devices at the next poll and the mapping follows.
	SDL_JoystickClose(pad);
	SDL_JoystickDetachVirtual(index);
	game->input->Loop();
	// The pad was the last device, so once it is detached the device count drops to its index.
	// Escape is cleared for whatever runs next.
	EXPECT_EQ(EngInputGetNumDevices(), dev);
	eng_key_down[ENG_KEY_ESCAPE] = 0;
}
}  // namespace

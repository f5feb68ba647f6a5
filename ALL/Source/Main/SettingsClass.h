// The settings file "Settings.dat" in the per-user data folder: the last driver played and the
// time trial's local best-times tables, one per formula, track and lap-count choice.
#ifndef SETTINGS_CLASS_H
#define SETTINGS_CLASS_H

#include <stddef.h>

#include "Engine/ALL/EngTypes.h"
#include "Multi_Engine/Scores/ScoresTypes.h"
#include "ALL/Source/Main/UserRecord.h"

class Game;

#define SETTINGS_VERSION 1.4f
#define SETTINGS_PATH_SIZE 1024
#define SETTINGS_NUM_FORMULAS 4
#define SETTINGS_NUM_TRACKS 6
#define SETTINGS_NUM_LAP_CHOICES 5
#define SETTINGS_MAX_TIMES 100

// One row of a local best-times table, 32 bytes.
struct LocalTimeRecord
{
	char name[USER_NAME_SIZE];
	EngUInt32 id;
	char country[3];
	char platform;
	EngUInt32 time_in_ms; // the whole run
	_EngMiscDate date;
};

static_assert(sizeof(LocalTimeRecord) == 32, "the time row is a file format");
static_assert(offsetof(LocalTimeRecord, id) == 12, "time row layout");
static_assert(offsetof(LocalTimeRecord, country) == 16, "time row layout");
static_assert(offsetof(LocalTimeRecord, platform) == 19, "time row layout");
static_assert(offsetof(LocalTimeRecord, time_in_ms) == 20, "time row layout");
static_assert(offsetof(LocalTimeRecord, date) == 24, "time row layout");

// Up to 100 times, fastest first.
struct LocalTimesTable
{
	LocalTimeRecord times[SETTINGS_MAX_TIMES];
	EngInt32 num_times; // 0 to 100 when sound
};

static_assert(sizeof(LocalTimesTable) == 3204, "the times table is a file format");

// The file, written whole, little-endian.
struct SettingsFile
{
	float version;
	char last_driver[USER_NAME_SIZE];
	LocalTimesTable tables[SETTINGS_NUM_FORMULAS][SETTINGS_NUM_TRACKS][SETTINGS_NUM_LAP_CHOICES];
};

#define SETTINGS_FILE_SIZE 384496
static_assert(sizeof(SettingsFile) == SETTINGS_FILE_SIZE, "the settings file is a fixed block");
static_assert(offsetof(SettingsFile, tables) == 16, "settings file layout");

class SettingsClass
{
public:
	Game* game;
	char path[SETTINGS_PATH_SIZE];
	SettingsFile file;
	LocalTimeRecord trial_times[SETTINGS_MAX_TIMES]; // the filtered list the time-trial screen shows
	int num_trial_times;

	explicit SettingsClass(Game* game);

	void Pre3dInit();
	void SetDefaults();
	char Load();
	char Save();

	// The table for a formula, track and lap-count choice; null (logged) outside the tables.
	LocalTimesTable* GetTable(int formula, int track, int lap_choice);
	// The rows in use; a damaged count is kept within 0 to 100.
	int GetNumTimes(int formula, int track, int lap_choice);
	// Fills the filtered list with the rows of the table dated within the range of today.
	void GetTrialFastestTimesForRange(int formula, int track, int lap_choice, _ScoresRange range);
	// Puts a run into its table in order, with the driver's name, id and country, this machine's
	// platform letter and today's date. The row it took, or -1 when it was not kept.
	int InsertTrialTime(int formula, int track, int lap_choice, const UserRecord* driver, EngUInt32 time_in_ms);
};

#endif

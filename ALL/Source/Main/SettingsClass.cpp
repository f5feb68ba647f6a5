// "Settings.dat": loading, saving, and the time trial's local best-times tables.
#include "ALL/Source/Main/SettingsClass.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFileRefused.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFileUnreadable.h"
#include "Engine/ALL/EngMiscDate.h"
#include "Engine/ALL/EngString.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Platform/Platform.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "ALL/Source/Main/Game.h"

// The path stays empty until Pre3dInit builds it, and while it is empty both Load and Save return
// 0 without touching the disk.
SettingsClass::SettingsClass(Game* game_in) : game(game_in), num_trial_times(0)
{
	DebugAssert(game != nullptr, ENG_FUNC, "No game.");
	path[0] = 0;
	memset(&file, 0, sizeof(file));
	memset(trial_times, 0, sizeof(trial_times));
}

void SettingsClass::Pre3dInit()
{
	const char* folder = PrefFolderGetMainFolder();
	// snprintf returns the length the full path would need, so a result of sizeof(path) or more
	// means it was cut short; the path is then cleared rather than left pointing at a truncated
	// name.
	if (snprintf(path, sizeof(path), "%s%sSettings.dat", folder ? folder : "", "/") >= (int)sizeof(path))
	{
		DebugErrorAlt(ENG_FUNC, "Settings path too long");
		path[0] = 0;
	}
	// The defaults are set before any Load, so a missing or refused file leaves zeroed tables
	// carrying the current version.
	SetDefaults();
}

void SettingsClass::SetDefaults()
{
	memset(&file, 0, sizeof(file));
	file.version = SETTINGS_VERSION;
	memset(trial_times, 0, sizeof(trial_times));
	num_trial_times = 0;
}

// A missing file is a first start; one that is there and refused is worth a line in the log, and
// what it held is kept aside when the defaults are saved over it.
static char SettingsRefused(const char* path)
{
	DebugErrorAlt(ENG_FUNC, "Damaged settings file <%s>: using the defaults", path);
	return EngFileNoteRefused(path);
}

char SettingsClass::Load()
{
	// There is nothing to load and nothing to log when there is no path, when the file is marked
	// to be left alone, or when there is no file (a first start); the caller keeps the defaults.
	if (!path[0] || EngFileLeaveAloneIfUnreadable(path) || !EngFileExists(path, 0)) return 0;
	EngFile f;
	if (!f.OpenForReading(path, 0, 0)) return SettingsRefused(path);
	// Only a file of exactly 384496 bytes is accepted, since the block is read straight into the
	// struct.
	if (EngFileGetFileSize(path, 0) != SETTINGS_FILE_SIZE)
	{
		f.Close();
		return SettingsRefused(path);
	}
	float version = 0.0f;
	// The version is compared exactly; this works because Save writes the same 1.4f constant.
	if (f.FRead(&version, sizeof(version)) != sizeof(version) || version != SETTINGS_VERSION)
	{
		f.Close();
		return SettingsRefused(path);
	}
	// Read into a spare block, so that a failed read leaves the tables as they were.
	SettingsFile* block = new SettingsFile;
	// The file is closed and reopened so that the single FRead fills the whole block, version
	// included, from offset 0.
	f.Close();
	char ok = f.OpenForReading(path, 0, 0) && f.FRead(block, SETTINGS_FILE_SIZE) == SETTINGS_FILE_SIZE;
	f.Close();
	if (ok)
	{
		file = *block;
		// The name comes from disk, so its last byte is forced to a terminator before it is copied
		// into the driver record.
		file.last_driver[USER_NAME_SIZE - 1] = 0;
		if (game && game->current_driver)
			EngSafeStrcpy(game->current_driver->name, file.last_driver, USER_NAME_SIZE);
	}
	delete block;
	return ok ? 1 : SettingsRefused(path);
}

char SettingsClass::Save()
{
	if (!path[0]) return 0;
	// The whole field is zeroed so that no bytes past the name's terminator reach the file.
	memset(file.last_driver, 0, sizeof(file.last_driver));
	if (game && game->current_driver) EngSafeStrcpy(file.last_driver, game->current_driver->name, USER_NAME_SIZE);
	file.version = SETTINGS_VERSION;
	if (EngFileSaveWhole(path, &file, SETTINGS_FILE_SIZE)) return 1;
	EngFileSaveTellPlayerAbout(path);
	return 0;
}

LocalTimesTable* SettingsClass::GetTable(int formula, int track, int lap_choice)
{
	// Each index is checked against its own size; for example, formula 4 is out of range because
	// only 0 to 3 exist.
	if (formula < 0 || formula >= SETTINGS_NUM_FORMULAS || track < 0 || track >= SETTINGS_NUM_TRACKS ||
	    lap_choice < 0 || lap_choice >= SETTINGS_NUM_LAP_CHOICES)
	{
		DebugErrorAlt(ENG_FUNC, "No times table for formula %d, track %d, laps %d", formula, track, lap_choice);
		return nullptr;
	}
	return &file.tables[formula][track][lap_choice];
}

int SettingsClass::GetNumTimes(int formula, int track, int lap_choice)
{
	LocalTimesTable* table = GetTable(formula, track, lap_choice);
	if (!table) return 0;
	// The count comes from the file: never let it reach past the rows.
	if (table->num_times < 0) return 0;
	if (table->num_times > SETTINGS_MAX_TIMES) return SETTINGS_MAX_TIMES;
	return table->num_times;
}

void SettingsClass::GetTrialFastestTimesForRange(int formula, int track, int lap_choice, _ScoresRange range)
{
	// The list is cleared first, so a bad table index leaves it empty.
	memset(trial_times, 0, sizeof(trial_times));
	num_trial_times = 0;
	LocalTimesTable* table = GetTable(formula, track, lap_choice);
	if (!table) return;
	int count = GetNumTimes(formula, track, lap_choice);
	_EngMiscDate today;
	EngMiscGetTodaysDate(&today);
	// The table's order is kept, so the filtered list is fastest first too, and since count is at
	// most 100 it always fits trial_times.
	for (int i = 0; i < count; i++)
		if (ScoresMainIsDateInRange(&today, &table->times[i].date, range)) trial_times[num_trial_times++] = table->times[i];
}

int SettingsClass::InsertTrialTime(int formula, int track, int lap_choice, const UserRecord* driver,
                                   EngUInt32 time_in_ms)
{
	LocalTimesTable* table = GetTable(formula, track, lap_choice);
	if (!table || !driver) return -1;
	int count = GetNumTimes(formula, track, lap_choice);
	int row = 0;
	while (row < count && table->times[row].time_in_ms <= time_in_ms) row++;
	// When all 100 rows are filled and every one is faster or equal, row is 100 and the run is not
	// kept.
	if (row >= SETTINGS_MAX_TIMES) return -1;
	// In a full table the slowest row drops off. With count 100 and row 10, rows 10 to 98 move
	// down to 11 to 99. With count 5 and row 2, rows 2 to 4 move to 3 to 5.
	int last = count < SETTINGS_MAX_TIMES ? count : SETTINGS_MAX_TIMES - 1;
	memmove(&table->times[row + 1], &table->times[row], (size_t)(last - row) * sizeof(LocalTimeRecord));
	LocalTimeRecord* r = &table->times[row];
	memset(r, 0, sizeof(*r));
	EngSafeStrcpy(r->name, driver->name, sizeof(r->name));
	r->id = (EngUInt32)driver->id;
	EngSafeStrcpy(r->country, driver->country, sizeof(r->country));
	r->platform = PlatformGetCurrentPlatform(0);
	r->time_in_ms = time_in_ms;
	EngMiscGetTodaysDate(&r->date);
	// The count grows by one until it reaches 100, then stays there.
	table->num_times = count < SETTINGS_MAX_TIMES ? count + 1 : SETTINGS_MAX_TIMES;
	return row;
}

// Values of a loaded driver file that the game uses as indexes, counts or settings: one out of its
// range (a damaged or hand-edited file) would stop a race from being set up at every start, so it
// is put back to the new driver's value and the driver plays on.
#include "ALL/Source/Main/UsersClass.h"

#include <limits.h>

#include "Engine/ALL/EngDebug.h"
#include "ALL/Source/Main/TrackInfo.h"

#define USERS_MAX_QUICK_RACE_LAPS 200
#define USERS_MAX_TIME_TRIAL_LAPS 20
#define USERS_NUM_CAR_COLOURS 8

static void Repair(EngInt32* value, EngInt32 low, EngInt32 high, EngInt32 fallback, const char* field)
{
	if (*value >= low && *value <= high) return;
	DebugErrorAlt(ENG_FUNC, "Driver value %s out of range [%d]: using %d", field, (int)*value, (int)fallback);
	*value = fallback;
}

void UsersClass::RepairValues(int slot)
{
	if (slot < 0 || slot >= USERS_NUM_SLOTS) return;
	UserRecord& u = users[slot];
	for (int f = 0; f < USER_NUM_FORMULAS; f++) Repair(&u.formulas[f].award, 0, 3, 0, "award");
	Repair(&u.quick_race_track, 0, TRACK_INFO_NUM_TRACKS - 1, 0, "quick_race_track");
	Repair(&u.quick_race_laps, 1, USERS_MAX_QUICK_RACE_LAPS, 5, "quick_race_laps");
	Repair(&u.car_colour, 0, USERS_NUM_CAR_COLOURS - 1, 0, "car_colour");
	Repair(&u.steering, 0, 9, 9, "steering");
	Repair(&u.acceleration, 0, 9, 9, "acceleration");
	Repair(&u.brakes, 0, 9, 9, "brakes");
	Repair(&u.music_volume_step, 0, 9, 7, "music_volume_step");
	Repair(&u.music_song_number, 0, 0, 0, "music_song_number");
	Repair(&u.music_song_position, 0, 100, 0, "music_song_position");
	Repair(&u.time_trials_times_shown, 0, 1, 0, "time_trials_times_shown");
	Repair(&u.time_trials_times_range, 0, 3, 0, "time_trials_times_range");
	Repair(&u.time_trials_laps, 1, USERS_MAX_TIME_TRIAL_LAPS, 1, "time_trials_laps");
	Repair(&u.game_ads_row, 0, INT_MAX, 0, "game_ads_row");
	// Counted up at every load.
	Repair(&u.times_loaded, 0, INT_MAX - 1, 0, "times_loaded");
	if (u.driving_test > 2)
	{
		DebugErrorAlt(ENG_FUNC, "Driver value %s out of range [%d]: using %d", "driving_test", (int)u.driving_test, 0);
		u.driving_test = 0;
	}
}

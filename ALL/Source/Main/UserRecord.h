// The driver record: one player profile, written whole as the driver file (1,168 bytes,
// little-endian). The screens bind their controls straight to its fields.
#ifndef USER_RECORD_H
#define USER_RECORD_H

#include <stddef.h>

#include "Engine/ALL/EngTypes.h"

#define USER_RECORD_SIZE 1168
#define USER_RECORD_VERSION 1.4f
#define USER_NAME_SIZE 12
#define USER_NUM_FORMULAS 4
#define USER_NUM_LEVELS 5
#define USER_NUM_OPPONENTS 7
#define USER_NUM_RACE_TEXTS 4
#define USER_MAX_ID 30000

// One formula class: the licences held per level, the level raced at and the Expert award.
struct UserFormulaRecord
{
	EngUInt8 have_license[USER_NUM_LEVELS];   // 0 or 1 per level, Rookie to Expert
	EngUInt8 pad[3];
	EngInt32 level_zzz;                       // level raced at, 0..4
	EngInt32 award;                           // at the Expert level: 0 none, 1 third, 2 second, 3 first
};

struct UserRecord
{
	float version;                            // 1.4 once saved, 0 in memory before
	char name[USER_NAME_SIZE];                // 1 to 11 characters, zero-terminated
	UserFormulaRecord formulas[USER_NUM_FORMULAS];
	EngInt32 formula_zzz;                     // current formula class, 0..3
	EngUInt8 licence_news;                    // a new licence or award not yet seen
	EngUInt8 pad1[3];
	EngInt32 time_trials_track;               // 0..5
	EngUInt8 time_trials_ghost;
	EngUInt8 pad2[3];
	EngInt32 quick_race_track;
	EngUInt8 quick_race_opponents[USER_NUM_OPPONENTS];
	EngUInt8 pad3;
	EngInt32 quick_race_laps;
	EngInt32 car_colour;
	EngInt32 steering;                        // car settings 0..9
	EngInt32 acceleration;
	EngInt32 brakes;
	EngUInt8 race_texts[USER_NUM_RACE_TEXTS]; // positions list, lap times, lap counter, race position
	EngInt32 music_volume_step;               // 0..9
	EngInt32 music_song_number;
	EngInt32 music_song_position;             // hundredths of the song
	EngUInt8 driving_test;                    // 0 not passed, 1 passed, 2 just passed
	EngUInt8 pad4[3];
	EngInt32 time_trials_times_shown;         // 0 local, 1 world
	EngInt32 time_trials_times_range;
	EngInt32 id;                              // 1..30000, 0 until given
	char country[3];                          // two letters and a zero
	EngUInt8 pad5;
	EngInt32 time_trials_laps;
	EngUInt8 reserved[988];
	EngInt32 game_ads_row;                    // the cross-promotion screen's last row
	EngUInt8 reserved2;
	EngUInt8 pad6[3];
	EngInt32 times_loaded;
};

static_assert(sizeof(UserFormulaRecord) == 16, "formula record layout");
static_assert(sizeof(UserRecord) == USER_RECORD_SIZE, "driver file layout");
static_assert(offsetof(UserRecord, name) == 4, "driver file layout");
static_assert(offsetof(UserRecord, formulas) == 16, "driver file layout");
static_assert(offsetof(UserRecord, formula_zzz) == 80, "driver file layout");
static_assert(offsetof(UserRecord, time_trials_track) == 88, "driver file layout");
static_assert(offsetof(UserRecord, quick_race_track) == 96, "driver file layout");
static_assert(offsetof(UserRecord, quick_race_laps) == 108, "driver file layout");
static_assert(offsetof(UserRecord, race_texts) == 128, "driver file layout");
static_assert(offsetof(UserRecord, driving_test) == 144, "driver file layout");
static_assert(offsetof(UserRecord, id) == 156, "driver file layout");
static_assert(offsetof(UserRecord, country) == 160, "driver file layout");
static_assert(offsetof(UserRecord, time_trials_laps) == 164, "driver file layout");
static_assert(offsetof(UserRecord, game_ads_row) == 1156, "driver file layout");
static_assert(offsetof(UserRecord, times_loaded) == 1164, "driver file layout");

#endif

// Opponents and difficulty: the formula class sets the race speed, the level the skill of the
// seven computer drivers; also the player's car parameters from the driver's car settings.
#ifndef LEVELS_H
#define LEVELS_H

#include "ALL/Source/Main/GameTrackLink.h"

#define LEVELS_NUM_FORMULAS       4
#define LEVELS_NUM_LEVELS         5
#define LEVELS_NUM_OPPONENTS      7
#define LEVELS_NUM_PERSONALITIES  7
#define LEVELS_MAX_CARS           8
#define LEVELS_NUM_TRACKS         6
#define LEVELS_NAME_LEN           12

// A computer driver's personality; the built-in table and the opponent slots share it.
struct _LevelsPersonality
{
	char name[LEVELS_NAME_LEN];
	int colour;                    // car colour 0..7
	int top_speed_skill;
	int steering_skill;
	int acceleration_skill;
	int braking_skill;
	float speed_field_mix;
	float look_ahead_factor;
	unsigned char angle_field;
	unsigned char personality_type;
	unsigned char set_up;          // 1 in an opponent slot that holds a personality
};

struct _LevelsLevel
{
	float speed;                   // race speed factor of the formula
	int skill;                     // 80..100 by level
};

extern const _LevelsPersonality levels_personalities[LEVELS_NUM_PERSONALITIES];
extern const float levels_level_cut[LEVELS_NUM_LEVELS];

class Levels
{
public:
	GameTrackLink* game;
	_LevelsLevel levels[LEVELS_NUM_FORMULAS][LEVELS_NUM_LEVELS];
	_LevelsPersonality opponents[LEVELS_NUM_OPPONENTS];   // slot i drives car i + 1
	float track_speed[LEVELS_NUM_TRACKS];
	int slot_type[LEVELS_MAX_CARS];                       // driver type of each grid slot
	float race_speed_factor;
	float level_speed;
	int car_type[LEVELS_MAX_CARS];                        // driver type of each car of the race

	explicit Levels(GameTrackLink* game);

	// n opponents (0..7) taken from the personality indices p0..p6.
	void SetupRaceOpponents(int n, int p0, int p1, int p2, int p3, int p4, int p5, int p6);
	void SetupRaceDriver(int slot, int p);
	char SetupComputerCars(int formula, int level, char type, char championship);
	void SetupUserCar();
	int GetCarColour(int car);
	const char* GetDriverName(int car);
	float GetTrackMaxSpeedForPlayerType(int track, int type, int, int);
};

#endif

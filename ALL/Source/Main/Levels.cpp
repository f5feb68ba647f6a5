// Opponents and difficulty levels.
#include "ALL/Source/Main/Levels.h"

#include <string.h>

#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "ALL/Source/Traverse/Traverse.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMiscValues.h"

// name, colour, top speed, steering, acceleration, braking, speed-field mix, look-ahead factor,
// angle field, personality type, set up.
const _LevelsPersonality levels_personalities[LEVELS_NUM_PERSONALITIES] = {
	{"NIFTY NELLY", 1, 9, 8, 10, 10, 0.0f, 1.0f, 0, 0, 0},
	{"SAM SPEED", 4, 12, 7, 8, 8, 0.0f, 1.0f, 0, 0, 0},
	{"RAPID ROBIN", 6, 8, 10, 9, 5, 0.0f, 1.0f, 0, 1, 0},
	{"SEAN SWIFT", 3, 10, 10, 10, 6, 0.0f, 1.0f, 0, 1, 0},
	{"BILLY WHIZZ", 7, 8, 10, 9, 4, 0.0f, 1.0f, 0, 1, 0},
	{"FRED FLYER", 5, 10, 10, 7, 5, 0.0f, 1.0f, 0, 2, 0},
	{"ZIGGY ZIP ", 2, 10, 10, 6, 6, 0.0f, 1.0f, 0, 2, 0},
};

// Top speed given up by the computer drivers at each level.
const float levels_level_cut[LEVELS_NUM_LEVELS] = {0.081f, 0.027f, 0.009f, 0.003f, 0.0f};

// Driver type of the car in each grid slot.
static const int levels_slot_types[LEVELS_MAX_CARS] = {0, 0, 1, 2, 1, 2, 1, 0};

// Fills the level table by formula and level. Speed is 0.65 + 0.13 × formula, so formula 0 gives
// 0.65 and formula 3 gives 1.04. Skill is 80 + 5 × level, so level 0 gives 80 and level 4 gives
// 100. Every track speed starts at 1.
Levels::Levels(GameTrackLink* game_link)
{
	DebugAssertAlt(game_link != NULL, ENG_FUNC, "No game.");
	game = game_link;
	for (int f = 0; f < LEVELS_NUM_FORMULAS; f++)
	{
		for (int l = 0; l < LEVELS_NUM_LEVELS; l++)
		{
			levels[f][l].speed = 0.65f + 0.13f * (float)f;
			levels[f][l].skill = 80 + 5 * l;
		}
	}
	memset(opponents, 0, sizeof(opponents));
	for (int t = 0; t < LEVELS_NUM_TRACKS; t++)
		track_speed[t] = 1.0f;
	for (int k = 0; k < LEVELS_MAX_CARS; k++)
	{
		slot_type[k] = levels_slot_types[k];
		car_type[k] = 0;
	}
	race_speed_factor = 1.0f;
	level_speed = 1.0f;
}

// Clears every slot first, so slots at and beyond n stay with set_up 0. n of 0 leaves no
// opponents. n of 8 or more is rejected, so at most seven indices (p0..p6) are read, and those
// past n are ignored.
void Levels::SetupRaceOpponents(int n, int p0, int p1, int p2, int p3, int p4, int p5, int p6)
{
	memset(opponents, 0, sizeof(opponents));
	if (n == 0)
		return;
	if (n >= LEVELS_MAX_CARS)
	{
		DebugErrorAlt(ENG_FUNC, "Too many opponents (%d)", n);
		return;
	}
	if (n < 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	const int p[LEVELS_NUM_OPPONENTS] = {p0, p1, p2, p3, p4, p5, p6};
	for (int i = 0; i < n; i++)
		SetupRaceDriver(i, p[i]);
}

// Copies the personality into the slot and marks it set up. A bad slot or index logs and leaves
// the slot as it was.
void Levels::SetupRaceDriver(int slot, int p)
{
	if (slot < 0 || slot >= LEVELS_NUM_OPPONENTS)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	if (p < 0 || p >= LEVELS_NUM_PERSONALITIES)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid race driver %d at pos %d", p, slot);
		return;
	}
	opponents[slot] = levels_personalities[p];
	opponents[slot].set_up = 1;
}

// The track as an index into the per-track tables.
static int LevelsGetTrack(GameTrackLink* game)
{
	// A bad track number is logged and mapped to track 0, so the per-track tables are always
	// indexed in range.
	int track = game->GetTrack();
	if (track < 0 || track >= LEVELS_NUM_TRACKS)
	{
		DebugErrorAlt(ENG_FUNC, "Bad track num %d.", track);
		return 0;
	}
	return track;
}

// Car 0 is the player, set through SetupUserCar. Car k uses opponent slot k − 1 and grid driver
// type slot_type[k]. At least cars − 1 opponents must be set up: an unset one returns 0 after the
// player's car is already set, and no computer car gets new parameters. The third argument is not
// used.
char Levels::SetupComputerCars(int formula, int level, char, char championship)
{
	if (formula < 0 || formula >= LEVELS_NUM_FORMULAS)
	{
		DebugErrorAlt(ENG_FUNC, "Bad formula_zzz %d", formula);
		return 0;
	}
	if (level < 0 || level >= LEVELS_NUM_LEVELS)
	{
		DebugErrorAlt(ENG_FUNC, "Bad level_zzz %d", level);
		return 0;
	}
	Traverse* traverse = game->GetTraverse();
	ChampClass* champ = championship ? game->GetChamp() : NULL;
	if (!traverse || (championship && !champ))
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	const int cars = game->GetNumberOfCars();
	if (cars < 1 || cars > LEVELS_MAX_CARS)
	{
		DebugErrorAlt(ENG_FUNC, "Bad number of cars %d", cars);
		return 0;
	}

	const int track = LevelsGetTrack(game);
	const _LevelsLevel e = levels[formula][level];
	race_speed_factor = track_speed[track] * e.speed;
	// The negated test also catches a NaN product, falling back to a factor of 1.
	if (!(race_speed_factor > 0.0f))
		race_speed_factor = 1.0f;
	level_speed = e.speed;

	// Called before any car's parameters are built and before the car scale is read.
	game->InitCarSize();

	_LevelsCarParms parms[LEVELS_MAX_CARS];
	memset(parms, 0, sizeof(parms));
	for (int k = 0; k < cars; k++)
	{
		if (k == 0)
		{
			SetupUserCar();
			continue;
		}
		const int o = k - 1;
		const int t = slot_type[k];
		const float cut = levels_level_cut[level];
		float q = (float)e.skill / 1000.0f;
		const _LevelsPersonality* op = &opponents[o];

		car_type[k] = t;
		if (!op->set_up)
		{
			DebugErrorAlt(ENG_FUNC, "Race opponent not setup (%d)", o);
			return 0;
		}
		_LevelsCarParms* p = &parms[k];
		// Example: top speed skill 12 gives 12 × 0.25 + 7.5 = 10.5. At level 0, q = 80/1000 = 0.08
		// and cut = 0.081, giving 10.5 × 0.08 × 0.919 ≈ 0.772 times the track's top speed for that
		// driver type. The random or championship factor on q comes after this line, so top speed
		// gets its own factor.
		p->top_speed = ((float)op->top_speed_skill * 0.25f + 7.5f) * q * (1.0f - cut) *
		               traverse->track_parms[track][t].top_speed;
		// The championship keeps each opponent's strength for all its races.
		q *= champ ? champ->speed_multiplier[k] : EngMiscRandRangeFloat(0.8f, 1.2f, 0);
		p->speed_field_mix = op->speed_field_mix;
		p->look_ahead_factor = op->look_ahead_factor;
		p->angle_field = op->angle_field;
		p->steering_rate = (float)op->steering_skill * q;
		// Example: acceleration skill 10 with q 0.08 gives 320 before q's random factor.
		p->acceleration = (float)op->acceleration_skill * q * 400.0f;
		p->braking = (float)op->braking_skill * q * 400.0f;
		p->top_speed *= champ ? champ->top_speed_multiplier[k] : EngMiscRandRangeFloat(0.95f, 1.05f, 0);
	}

	// Only computer cars are scaled here; SetupUserCar scales car 0 itself.
	if (cars >= 2)
	{
		const float scale = game->GetCarScale();
		for (int k = 1; k < cars; k++)
		{
			parms[k].steering_rate *= scale;
			parms[k].acceleration *= scale;
			parms[k].braking *= scale;
			parms[k].top_speed *= scale;
		}
	}
	// Parameters reach the game only once all are built, so an early return above changes no
	// computer car.
	for (int k = 1; k < cars; k++)
		game->SetCarParms(k, &parms[k]);
	return 1;
}

void Levels::SetupUserCar()
{
	Traverse* traverse = game->GetTraverse();
	if (!traverse)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return;
	}
	const int track = LevelsGetTrack(game);
	const TrackInfo* info = &track_infos[track];
	const int formula = game->GetDriverFormula();
	// Level 4 gives factor 0, so top speed is top + 1. Level 0 gives factor 1, so top speed is
	// lowest + 1. Levels in between move linearly from lowest toward top.
	const float level_factor = (float)(4 - game->GetDriverLevel(formula)) * 0.25f;
	const float top = info->player_speed_top_level, lowest = info->player_speed_low_level;

	_LevelsCarParms p;
	memset(&p, 0, sizeof(p));
	p.top_speed = ((lowest - top) * level_factor + top + 1.0f) * traverse->track_parms[track][0].top_speed;
	// Example: driver steering 10 gives 6. Acceleration 10 gives (1 + 0.1) × 400 = 440.
	p.steering_rate = (float)game->GetDriverSteering() * 0.5f + 1.0f;
	p.acceleration = ((float)game->GetDriverAcceleration() / 10.0f + 0.1f) * 400.0f;
	p.braking = ((float)game->GetDriverBrakes() / 10.0f + 0.1f) * 400.0f;

	const float scale = game->GetCarScale();
	p.steering_rate *= scale;
	p.acceleration *= scale;
	p.braking *= scale;
	p.top_speed *= scale;
	game->SetCarParms(0, &p);
}

// Cars 1..7 read opponent slot car − 1. A slot never set up was zeroed and gives colour 0.
int Levels::GetCarColour(int car)
{
	if (car == 0)
		return game->GetDriverCarColour();
	if (car < 1 || car > LEVELS_NUM_OPPONENTS)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	return opponents[car - 1].colour;
}

// An opponent slot never set up was zeroed, so its name is the empty string.
const char* Levels::GetDriverName(int car)
{
	if (car == 0)
		return game->GetDriverName();
	if (car < 1 || car > LEVELS_NUM_OPPONENTS)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return "";
	}
	return opponents[car - 1].name;
}

// The last two arguments are ignored.
float Levels::GetTrackMaxSpeedForPlayerType(int track, int type, int, int)
{
	Traverse* traverse = game->GetTraverse();
	if (!traverse || track < 0 || track >= TRAV_NUM_TRACKS || type < 0 || type >= TRAV_NUM_TYPES)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0.0f;
	}
	return traverse->track_parms[track][type].top_speed;
}

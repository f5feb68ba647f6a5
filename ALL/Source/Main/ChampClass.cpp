// The championship record: a new championship and the laps of its races.
#include "ALL/Source/Main/ChampClass.h"

#include <stddef.h>
#include <string.h>

#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMiscValues.h"
#include "Engine/ALL/EngMath.h"

// Race length multipliers by length option; the last one is never offered.
const float champ_length_multipliers[CHAMP_NUM_LENGTHS] = {0.3f, 0.5f, 1.0f, 1.7f, 2.6f, 17.0f};

static_assert(offsetof(ChampClass, top_speed_multiplier) + sizeof(float) * CHAMP_NUM_CARS -
                  offsetof(ChampClass, version) == CHAMP_SLOT_BYTES,
              "the championship slot image is a file format");

ChampClass::ChampClass(GameTrackLink* game_link)
{
	DebugAssertAlt(game_link != NULL, ENG_FUNC, "No game.");
	game = game_link;
	memset(GetSlotImage(), 0, CHAMP_SLOT_BYTES);
}

void ChampClass::New()
{
	memset(GetSlotImage(), 0, CHAMP_SLOT_BYTES);
	version = CHAMP_VERSION;
	formula = game->GetDriverFormula();
	level = game->GetDriverLevel(formula);
	stage = 0;
	length_option = CHAMP_NEW_LENGTH_OPTION;
	for (int k = 1; k < CHAMP_NUM_CARS; k++)
	{
		speed_multiplier[k] = EngMiscRandRangeFloat(0.8f, 1.2f, 0);
		top_speed_multiplier[k] = EngMiscRandRangeFloat(0.95f, 1.05f, 0);
	}
	CalcLaps();
}

int ChampClass::CalcLaps()
{
	// A damaged slot must not index past the track or length tables.
	if (stage < 0 || stage >= CHAMP_NUM_STAGES)
	{
		DebugErrorAlt(ENG_FUNC, "Bad championship stage %d", stage);
		laps = 0;
		return 0;
	}
	if (length_option < 0 || length_option >= CHAMP_NUM_LENGTHS)
	{
		DebugErrorAlt(ENG_FUNC, "Bad championship length option %d", length_option);
		laps = 0;
		return 0;
	}
	// A damaged formula or level would leave the race speed of an earlier race in place.
	if (formula < 0 || formula >= 4 || level < 0 || level >= 5)
	{
		DebugErrorAlt(ENG_FUNC, "Bad championship formula %d or level %d", formula, level);
		laps = 0;
		return 0;
	}
	Levels* levels = game->GetLevels();
	if (!levels)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		laps = 0;
		return 0;
	}
	levels->SetupComputerCars(formula, level, -1, 1);
	laps = EngMathRound(levels->race_speed_factor * 15.0f * 4.75f / track_infos[stage].lap_scale *
	                    champ_length_multipliers[(int)length_option]);
	return laps;
}

// Within a multiplier's range, with room for the rounding of the random draw; false for NaN.
static char ChampMultiplierInRange(float value, float low, float high)
{
	return (value >= low - 0.001f && value <= high + 0.001f) ? 1 : 0;
}

char ChampClass::IsRecordValid()
{
	if (!(version == CHAMP_VERSION && formula >= 0 && formula < 4 && level >= 0 && level < 5 &&
	      stage >= 0 && stage <= CHAMP_NUM_STAGES && length_option >= 0 &&
	      length_option <= CHAMP_MAX_LENGTH_OPTION))
		return 0;
	// Wild strengths from a damaged slot would send the computer cars off the track for good.
	for (int k = 1; k < CHAMP_NUM_CARS; k++)
	{
		if (!ChampMultiplierInRange(speed_multiplier[k], 0.8f, 1.2f) ||
		    !ChampMultiplierInRange(top_speed_multiplier[k], 0.95f, 1.05f))
			return 0;
	}
	// Totals past what the scored races can pay would overflow the standings' sums.
	for (int k = 0; k < CHAMP_NUM_CARS; k++)
		if (points[k] < 0 || points[k] > stage * CHAMP_WIN_POINTS) return 0;
	return 1;
}

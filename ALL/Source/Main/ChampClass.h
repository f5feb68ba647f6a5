// The championship in progress: one race per track in track order, points per car, and the
// computer cars' strengths fixed for the whole championship. The save slot is the record
// from the version field on (CHAMP_SLOT_BYTES bytes).
#ifndef CHAMPCLASS_H
#define CHAMPCLASS_H

#include "ALL/Source/Main/GameTrackLink.h"

#define CHAMP_VERSION          1.4f
#define CHAMP_NUM_CARS         8
#define CHAMP_NUM_STAGES       6
#define CHAMP_NUM_LENGTHS      6     // the last is never chosen
#define CHAMP_MAX_LENGTH_OPTION 4
#define CHAMP_NEW_LENGTH_OPTION 2
#define CHAMP_SLOT_BYTES       120
#define CHAMP_WIN_POINTS       10    // the most one race pays a car

extern const float champ_length_multipliers[CHAMP_NUM_LENGTHS];

class ChampClass
{
public:
	GameTrackLink* game;

	// The slot image.
	float version;
	int formula;
	int level;
	int stage;                     // races scored; the next race's track; 6 when finished
	signed char length_option;     // 0..4
	char pad[3];
	int laps;
	int points[CHAMP_NUM_CARS];
	float speed_multiplier[CHAMP_NUM_CARS];       // cars 1..7: 0.8..1.2
	float top_speed_multiplier[CHAMP_NUM_CARS];   // cars 1..7: 0.95..1.05

	explicit ChampClass(GameTrackLink* game);

	void New();
	// Sets up the computer cars and returns the laps; 0 for a record whose stage or length
	// option is out of range.
	int CalcLaps();

	// The slot image, for saving and loading.
	void* GetSlotImage() { return &version; }
	// 1 when a loaded slot image holds values the championship can use (version, formula,
	// level, stage, length option, the computer cars' multipliers in their ranges, and points
	// no more than the races scored so far could have paid).
	char IsRecordValid();
};

#endif

// The rows of a race's results: each car by its race position, and a car without one (it never
// crossed the start line) in the first free row rather than left out.
#include <gtest/gtest.h>
#include <string.h>

#include "ALL/MWin/Control/ResultsRows.h"
#include "ALL/Source/Main/Car.h"

namespace
{
TEST(ResultsRowsTest, EveryCarOfTheRaceHasARow)
{
	struct Case
	{
		const char* what;
		int cars;
		int positions[CAR_MAX_CARS];   // by car
		int rows[CAR_MAX_CARS];        // car shown by each row
	};
	const Case cases[] = {
		{ "all placed", 8, { 2, 0, 1, 3, 4, 5, 6, 7 }, { 1, 2, 0, 3, 4, 5, 6, 7 } },
		{ "player never crossed the line", 8, { -1, 0, 1, 2, 3, 4, 5, 6 }, { 1, 2, 3, 4, 5, 6, 7, 0 } },
		{ "player and one more unplaced", 8, { -1, 0, 1, 2, -1, 3, 4, 5 }, { 1, 2, 3, 5, 6, 7, 0, 4 } },
		{ "two claim one place: the later car keeps it", 3, { 0, 1, 1 }, { 0, 2, 1, -1, -1, -1, -1, -1 } },
		{ "three cars", 3, { 1, 2, 0 }, { 2, 0, 1, -1, -1, -1, -1, -1 } },
		{ "alone, unplaced", 1, { -1 }, { 0, -1, -1, -1, -1, -1, -1, -1 } },
		{ "a place beyond the race", 2, { 5, 0 }, { 1, 0, -1, -1, -1, -1, -1, -1 } },
	};
	for (const Case& c : cases)
	{
		_CarRace records[CAR_MAX_CARS];
		memset(records, 0, sizeof(records));
		for (int car = 0; car < CAR_MAX_CARS; car++) records[car].position = car < c.cars ? c.positions[car] : -1;
		int rows[CAR_MAX_CARS];
		ResultsRowsFill(records, c.cars, rows);
		for (int row = 0; row < CAR_MAX_CARS; row++) EXPECT_EQ(rows[row], c.rows[row]) << c.what << ", row " << row;
	}
}
}  // namespace

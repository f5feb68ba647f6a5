// An abandoned championship race: the player last, the cars behind up one place.
#include <gtest/gtest.h>
#include <string.h>

#include "ALL/MWin/Control/ChampAbandon.h"
#include "ALL/Source/Main/Car.h"

namespace
{
TEST(ChampAbandonTest, ThePlayerGoesLastAndTheCarsBehindMoveUp)
{
	struct Case
	{
		int cars;
		int positions[CAR_MAX_CARS];   // by car before
		int expected[CAR_MAX_CARS];    // by car after
	};
	const Case cases[] = {
		{ 8, { 2, 0, 1, 3, 4, 5, 6, 7 }, { 7, 0, 1, 2, 3, 4, 5, 6 } },
		{ 8, { 0, 7, 6, 5, 4, 3, 2, 1 }, { 7, 6, 5, 4, 3, 2, 1, 0 } },
		{ 8, { 7, 0, 1, 2, 3, 4, 5, 6 }, { 7, 0, 1, 2, 3, 4, 5, 6 } },   // last already
		{ 3, { 1, 2, 0 }, { 2, 1, 0 } },
		{ 1, { 0 }, { 0 } },
	};
	for (const Case& c : cases)
	{
		_CarRace records[CAR_MAX_CARS];
		memset(records, 0, sizeof(records));
		for (int car = 0; car < c.cars; car++)
		{
			records[car].position = c.positions[car];
			records[car].total = 1000 + (uint64_t)car;
			records[car].lap_time = 50;
		}
		ChampMovePlayerLast(records, c.cars);
		for (int car = 0; car < c.cars; car++) EXPECT_EQ(records[car].position, c.expected[car]) << c.cars << car;
		EXPECT_EQ(records[0].total, 0u);
		EXPECT_EQ(records[0].lap_time, 0u);
		if (c.cars > 1)
		{
			EXPECT_EQ(records[1].total, 1001u);   // the others keep their times
		}
	}
}
}  // namespace

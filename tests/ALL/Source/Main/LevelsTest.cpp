// Opponents and difficulty levels.
#include <gtest/gtest.h>

#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/Levels.h"
#include "tests/ALL/Source/Traverse/TraverseTestKit.h"

namespace {

// Joins the test class with TraverseFixture, which supplies the `link` and `trav` objects that the
// Levels calls write into.
class LevelsTest : public ::testing::Test, public TraverseFixture
{
protected:
	std::unique_ptr<Levels> levels;

	void SetUp() override
	{
		// Levels is given the fixture's link, and the link points back at it. InitTrackParms fills
		// the per-track parameters that the top-speed checks read. LogClear makes LogHas see only
		// this test's messages.
		levels.reset(new Levels(&link));
		link.levels = levels.get();
		trav->InitTrackParms();
		LogClear();
	}
};

TEST_F(LevelsTest, ConstructionFillsTheTables)
{
	// Each formula adds 0.13 to the speed. Skill is 80 + 5·level, so level 4 has skill 100.
	const float speeds[4] = {0.65f, 0.78f, 0.91f, 1.04f};
	for (int f = 0; f < 4; f++)
		for (int l = 0; l < 5; l++)
		{
			EXPECT_NEAR(speeds[f], levels->levels[f][l].speed, 1e-6);
			EXPECT_EQ(80 + 5 * l, levels->levels[f][l].skill);
		}
	const int types[8] = {0, 0, 1, 2, 1, 2, 1, 0};
	for (int k = 0; k < 8; k++)
		EXPECT_EQ(types[k], levels->slot_type[k]);
	for (int i = 0; i < 7; i++)
		EXPECT_EQ(0, levels->opponents[i].set_up);
	EXPECT_FLOAT_EQ(1.0f, levels->race_speed_factor);
	EXPECT_FLOAT_EQ(1.0f, levels->level_speed);
	// The stored name keeps its trailing space.
	EXPECT_STREQ("ZIGGY ZIP ", levels_personalities[6].name);
}

TEST_F(LevelsTest, FormulaSetsTheRaceSpeedForEveryLevel)
{
	for (int level = 0; level < 5; level++)
	{
		// Formula 2 sets the race speed to 0.91 whatever the level, and each call sizes the cars
		// once.
		ASSERT_TRUE(levels->SetupComputerCars(2, level, -1, 0));
		EXPECT_NEAR(0.91f, levels->race_speed_factor, 1e-6);
		EXPECT_NEAR(0.91f, levels->level_speed, 1e-6);
	}
	EXPECT_EQ(5, link.init_car_size_calls);
}

TEST_F(LevelsTest, BadFormulaOrLevelIsRefused)
{
	// Formula 4 and level -1 are out of range. The refused calls log the bad value and set no
	// car's parameters.
	EXPECT_FALSE(levels->SetupComputerCars(4, 0, -1, 0));
	EXPECT_TRUE(LogHas("Bad formula_zzz 4"));
	EXPECT_FALSE(levels->SetupComputerCars(0, -1, -1, 0));
	EXPECT_TRUE(LogHas("Bad level_zzz -1"));
	EXPECT_FALSE(link.parms_set[0]);
}

TEST_F(LevelsTest, QuickRaceOfThreeCarsUsesTheFirstTwoSlots)
{
	link.track = 1;
	link.cars = 3;
	// Asks for two opponents, drivers 3 and 5. With link.cars at 3, only parameter entries 0 to 2
	// are filled.
	levels->SetupRaceOpponents(2, 3, 5, 0, 0, 0, 0, 0);
	ASSERT_TRUE(levels->SetupComputerCars(1, 4, -1, 0));
	EXPECT_EQ(0, levels->car_type[1]);
	EXPECT_EQ(1, levels->car_type[2]);
	EXPECT_TRUE(link.parms_set[0]);
	EXPECT_TRUE(link.parms_set[1]);
	EXPECT_TRUE(link.parms_set[2]);
	EXPECT_FALSE(link.parms_set[3]);

	// Car 1 is SEAN SWIFT at the Expert level (skill 100, no cut), type 0 on track 1 (420).
	const float scale = 20.0f / 25.0f;
	const _LevelsCarParms& p = link.parms[1];
	// (10·0.25 + 7.5)·0.1·420·0.8 = 336. The top speed may vary by 5% either way.
	float top = (10 * 0.25f + 7.5f) * 0.1f * 420.0f * scale;
	EXPECT_GE(p.top_speed, top * 0.95f - 0.01f);
	EXPECT_LE(p.top_speed, top * 1.05f + 0.01f);
	float q = p.steering_rate / (10 * scale);   // the random skill multiplier times 0.1
	EXPECT_GE(q, 0.08f - 1e-5f);
	EXPECT_LE(q, 0.12f + 1e-5f);
	EXPECT_NEAR(10 * q * 400.0f * scale, p.acceleration, 0.01);
	EXPECT_NEAR(6 * q * 400.0f * scale, p.braking, 0.01);
	EXPECT_FLOAT_EQ(1.0f, p.look_ahead_factor);
	EXPECT_FLOAT_EQ(0.0f, p.speed_field_mix);
}

TEST_F(LevelsTest, ColoursAndNames)
{
	// Asks for three opponents, drivers 0, 1 and 2. The player's colour is taken from
	// link.car_colour.
	levels->SetupRaceOpponents(3, 0, 1, 2, 0, 0, 0, 0);
	link.car_colour = 6;
	EXPECT_EQ(6, levels->GetCarColour(0));
	EXPECT_EQ(6, levels->GetCarColour(3));   // slot 2: RAPID ROBIN
	EXPECT_EQ(4, levels->GetCarColour(2));
	EXPECT_STREQ("TESTER", levels->GetDriverName(0));
	EXPECT_STREQ("NIFTY NELLY", levels->GetDriverName(1));
	// Car 8 and car 9 are out of range, so they get colour 0 and an empty name.
	EXPECT_EQ(0, levels->GetCarColour(8));
	EXPECT_STREQ("", levels->GetDriverName(9));
}

TEST_F(LevelsTest, OpponentSlotsAreCheckedBeforeARace)
{
	// Eight opponents is over the limit, so no slot is set up.
	levels->SetupRaceOpponents(8, 0, 1, 2, 3, 4, 5, 6);
	EXPECT_TRUE(LogHas("Too many opponents (8)"));
	EXPECT_EQ(0, levels->opponents[0].set_up);

	LogClear();
	// Slot 0 takes driver 1. The invalid driver 7 leaves slot 1 unset.
	levels->SetupRaceOpponents(2, 1, 7, 0, 0, 0, 0, 0);
	EXPECT_TRUE(LogHas("Invalid race driver 7 at pos 1"));
	EXPECT_EQ(1, levels->opponents[0].set_up);
	EXPECT_EQ(0, levels->opponents[1].set_up);

	// No opponents: a race with computer cars fails at the first slot.
	levels->SetupRaceOpponents(0, 0, 0, 0, 0, 0, 0, 0);
	link.cars = 4;
	LogClear();
	EXPECT_FALSE(levels->SetupComputerCars(0, 0, -1, 0));
	EXPECT_TRUE(LogHas("Race opponent not setup (0)"));

	// Placing driver 6 in slot 4 sets that slot up directly, with colour 2.
	levels->SetupRaceDriver(4, 6);
	EXPECT_EQ(1, levels->opponents[4].set_up);
	EXPECT_EQ(2, levels->opponents[4].colour);
}

TEST_F(LevelsTest, PlayerTopSpeedDependsOnTrackAndLevel)
{
	struct Case { int track; int level; float factor; };
	// Each case gives the factor that the track and level apply to the track's type-0 top speed,
	// which is then scaled by the car size.
	const Case cases[] = {{5, 0, 1.16f}, {5, 4, 1.04f}, {3, 0, 0.90f}, {3, 4, 0.86f}, {0, 2, 0.975f}};
	for (const Case& c : cases)
	{
		link.track = c.track;
		link.formula = 1;
		link.driver_levels[1] = c.level;
		levels->SetupUserCar();
		float scale = track_infos[c.track].car_size / 25.0f;
		EXPECT_NEAR(c.factor * trav->track_parms[c.track][0].top_speed * scale, link.parms[0].top_speed, 0.01)
			<< c.track << " " << c.level;
	}
	// These player settings give steering 3, acceleration 40 and braking 400, each times the
	// car-size scale.
	link.steering = 4;
	link.acceleration = 0;
	link.brakes = 9;
	levels->SetupUserCar();
	float scale = track_infos[link.track].car_size / 25.0f;
	EXPECT_NEAR(3.0f * scale, link.parms[0].steering_rate, 1e-5);
	EXPECT_NEAR(40.0f * scale, link.parms[0].acceleration, 1e-3);
	EXPECT_NEAR(400.0f * scale, link.parms[0].braking, 1e-3);
	EXPECT_EQ(0, link.parms[0].angle_field);
	EXPECT_FLOAT_EQ(0.0f, link.parms[0].look_ahead_factor);
}

TEST_F(LevelsTest, TrackMaxSpeedForType)
{
	// Track 3 with type 1 gives 350. Track 6 gives 0.
	EXPECT_FLOAT_EQ(350.0f, levels->GetTrackMaxSpeedForPlayerType(3, 1, 0, 0));
	EXPECT_FLOAT_EQ(0.0f, levels->GetTrackMaxSpeedForPlayerType(6, 1, 0, 0));
}

} // namespace

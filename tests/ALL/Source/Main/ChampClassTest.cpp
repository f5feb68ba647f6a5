// The championship record: a new championship, its laps and its save-slot image.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/Levels.h"
#include "tests/ALL/Source/Traverse/TraverseTestKit.h"

namespace {

// Fixture for the championship record tests: each test gets a fresh Levels and ChampClass wired
// into the shared link with eight cars, track parameters set up and seven opponents chosen, so New
// and CalcLaps have a full field of car parameters in link to work on.
class ChampTest : public ::testing::Test, public TraverseFixture
{
protected:
	std::unique_ptr<Levels> levels;
	std::unique_ptr<ChampClass> champ;

	void SetUp() override
	{
		levels.reset(new Levels(&link));
		champ.reset(new ChampClass(&link));
		link.levels = levels.get();
		link.champ = champ.get();
		link.cars = 8;
		trav->InitTrackParms();
		levels->SetupRaceOpponents(7, 0, 1, 2, 3, 4, 5, 6);
		// The log is cleared last, so LogHas in a test sees only messages from that test's own
		// calls.
		LogClear();
	}
};

TEST_F(ChampTest, NewChampionshipStartsAtStageZero)
{
	link.formula = 2;
	link.driver_levels[2] = 3;
	// New takes its formula from link.formula and its level from link.driver_levels at that
	// formula, here 2 and 3.
	champ->New();
	EXPECT_FLOAT_EQ(1.4f, champ->version);
	uint32_t bits;
	// Comparing the raw bits checks the exact stored float, not just a value near 1.4.
	memcpy(&bits, &champ->version, 4);
	EXPECT_EQ(0x3FB33333u, bits);
	EXPECT_EQ(2, champ->formula);
	EXPECT_EQ(3, champ->level);
	EXPECT_EQ(0, champ->stage);
	EXPECT_EQ(2, champ->length_option);
	EXPECT_EQ(0, champ->pad[0] | champ->pad[1] | champ->pad[2]);
	for (int k = 0; k < 8; k++)
		EXPECT_EQ(0, champ->points[k]);
	// Slot 0 gets no multipliers, while opponents 1 to 7 each fall inside the checked ranges.
	EXPECT_FLOAT_EQ(0.0f, champ->speed_multiplier[0]);
	EXPECT_FLOAT_EQ(0.0f, champ->top_speed_multiplier[0]);
	for (int k = 1; k < 8; k++)
	{
		EXPECT_GE(champ->speed_multiplier[k], 0.8f);
		EXPECT_LE(champ->speed_multiplier[k], 1.2f);
		EXPECT_GE(champ->top_speed_multiplier[k], 0.95f);
		EXPECT_LE(champ->top_speed_multiplier[k], 1.05f);
	}
	EXPECT_EQ(13, champ->laps);   // formula 2 on track 0
}

TEST_F(ChampTest, LapsByTrackAndFormula)
{
	// Rows are stages and columns are formulas, all at length option 2, the value New gives.
	const int laps[6][4] = {{9, 11, 13, 14}, {13, 16, 19, 21}, {6, 7, 8, 9},
	                        {4, 5, 5, 6},    {5, 6, 7, 8},     {7, 8, 9, 11}};
	champ->New();
	for (int stage = 0; stage < 6; stage++)
		for (int f = 0; f < 4; f++)
		{
			champ->stage = stage;
			champ->formula = f;
			EXPECT_EQ(laps[stage][f], champ->CalcLaps()) << stage << " " << f;
			EXPECT_EQ(laps[stage][f], champ->laps);
		}
	champ->stage = 3;
	champ->formula = 0;
	champ->length_option = 0;
	// A shorter length option lowers the count: stage 3 at formula 0 falls from 4 laps to 1.
	EXPECT_EQ(1, champ->CalcLaps());
}

TEST_F(ChampTest, SavedSlotReproducesTheOpponentsStrengths)
{
	link.cars = 8;
	champ->New();
	_LevelsCarParms before[8];
	memcpy(before, link.parms, sizeof(before));

	unsigned char slot[CHAMP_SLOT_BYTES];
	// The slot image is the record's bytes, so copying CHAMP_SLOT_BYTES out and into another
	// ChampClass is a save and a load.
	memcpy(slot, champ->GetSlotImage(), CHAMP_SLOT_BYTES);
	ChampClass loaded(&link);
	memcpy(loaded.GetSlotImage(), slot, CHAMP_SLOT_BYTES);
	EXPECT_TRUE(loaded.IsRecordValid());
	link.champ = &loaded;
	// With link.parms zeroed, matching strengths can only have been written by the loaded record's
	// CalcLaps; car 0 is not compared.
	memset(link.parms, 0, sizeof(link.parms));
	EXPECT_EQ(champ->laps, loaded.CalcLaps());
	for (int k = 1; k < 8; k++)
	{
		EXPECT_FLOAT_EQ(before[k].top_speed, link.parms[k].top_speed) << k;
		EXPECT_FLOAT_EQ(before[k].steering_rate, link.parms[k].steering_rate) << k;
		EXPECT_FLOAT_EQ(before[k].acceleration, link.parms[k].acceleration) << k;
		EXPECT_FLOAT_EQ(before[k].braking, link.parms[k].braking) << k;
	}
}

TEST_F(ChampTest, DamagedSlotNeverIndexesPastTheTables)
{
	champ->New();
	struct Case { int stage; int option; const char* message; };
	const Case cases[] = {{6, 2, "Bad championship stage 6"},
	                      {-1, 2, "Bad championship stage -1"},
	                      {1000000, 2, "Bad championship stage 1000000"},
	                      {0, 6, "Bad championship length option 6"},
	                      {0, -128, "Bad championship length option -128"}};
	for (const Case& c : cases)
	{
		champ->stage = c.stage;
		// The option is held as a signed char, so -128 is the lowest value a damaged slot can
		// carry there.
		champ->length_option = (signed char)c.option;
		LogClear();
		// For each bad stage or option, CalcLaps returns 0, stores 0 in laps and logs the bad
		// value.
		EXPECT_EQ(0, champ->CalcLaps());
		EXPECT_EQ(0, champ->laps);
		EXPECT_TRUE(LogHas(c.message)) << c.message;
		// Stage 6 is a finished championship; the others cannot come from a good slot.
		EXPECT_EQ(c.stage == 6, champ->IsRecordValid()) << c.message;
	}

	// A bad formula or level gives no laps either, rather than an earlier race's speed.
	champ->stage = 0;
	champ->length_option = 2;
	champ->formula = 9;
	LogClear();
	EXPECT_EQ(0, champ->CalcLaps());
	EXPECT_TRUE(LogHas("Bad championship formula 9 or level"));
	EXPECT_FALSE(champ->IsRecordValid());
	champ->formula = 0;
	champ->level = 5;
	// Level 5 is rejected here, while level 0 gives the 9 laps of stage 0 at formula 0.
	EXPECT_EQ(0, champ->CalcLaps());
	EXPECT_FALSE(champ->IsRecordValid());
	champ->level = 0;
	EXPECT_EQ(9, champ->CalcLaps());
	EXPECT_TRUE(champ->IsRecordValid());
}

// A slot whose computer-car strengths are out of their ranges (or not numbers) is not valid.
TEST_F(ChampTest, DamagedMultipliersMakeTheSlotInvalid)
{
	champ->New();
	ASSERT_TRUE(champ->IsRecordValid());
	const float bad_speed[] = {0.5f, 1.5f, -1.0f, 1e30f, NAN};
	for (float v : bad_speed)
	{
		ChampClass copy(&link);
		// Each copy starts from the good slot image and is copied again between the two checks, so
		// only one field is bad at a time.
		memcpy(copy.GetSlotImage(), champ->GetSlotImage(), CHAMP_SLOT_BYTES);
		copy.speed_multiplier[3] = v;
		EXPECT_FALSE(copy.IsRecordValid()) << v;
		memcpy(copy.GetSlotImage(), champ->GetSlotImage(), CHAMP_SLOT_BYTES);
		copy.top_speed_multiplier[7] = v;
		EXPECT_FALSE(copy.IsRecordValid()) << v;
	}
	// The ends of the ranges are good.
	champ->speed_multiplier[1] = 0.8f;
	champ->speed_multiplier[2] = 1.2f;
	champ->top_speed_multiplier[1] = 0.95f;
	champ->top_speed_multiplier[2] = 1.05f;
	EXPECT_TRUE(champ->IsRecordValid());
}

} // namespace

// Driver-type parameters, bends of the line, speed bytes and the mixed desired headings.
#include <gtest/gtest.h>

#include "tests/ALL/Source/Traverse/TraverseTestKit.h"

namespace {

TEST(TraverseParms, TableHoldsEveryTrackAndType)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	EXPECT_EQ(0, t->track_parms[0][0].set_up);
	t->InitTrackParms();
	for (int track = 0; track < 6; track++)
		for (int type = 0; type < 3; type++)
			EXPECT_EQ(1, t->track_parms[track][type].set_up);
	const _TravTrackParms& p = t->track_parms[0][0];
	EXPECT_FLOAT_EQ(420.0f, p.top_speed);
	EXPECT_EQ(106, p.look_ahead);
	EXPECT_EQ(10, p.bend_offset);
	EXPECT_EQ(5, p.bend_span);
	EXPECT_FLOAT_EQ(3.385225f, p.bend_scale);
	EXPECT_EQ(157, p.min_speed);
	EXPECT_FLOAT_EQ(0.130078f, p.offline_slowdown);
	const _TravTrackParms& q = t->track_parms[3][2];
	EXPECT_FLOAT_EQ(350.0f, q.top_speed);
	EXPECT_EQ(52, q.look_ahead);
	EXPECT_FLOAT_EQ(6.0f, q.bend_scale);
	EXPECT_FLOAT_EQ(0.2625f, q.offline_slowdown);
	EXPECT_EQ(93, t->track_parms[5][2].min_speed);
}

// The speed byte of a cell from the bend at its nearest line point and its line distance.
struct SpeedCase
{
	int bend;
	int line_distance;
	float slowdown;
	int expect;
};

class SpeedByte : public ::testing::TestWithParam<SpeedCase>
{
};

TEST_P(SpeedByte, FollowsBendAndDistance)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	const SpeedCase& c = GetParam();
	t->track_vars[0][0].filled = 1;
	t->track_vars[0][0].bend[7] = (unsigned char)c.bend;
	t->track_parms[0][0].offline_slowdown = c.slowdown;
	t->nearest_line_point[0][20][30] = 7;
	t->cells[0][20][30].line_distance = (unsigned char)c.line_distance;
	t->FillPointUsingAngleChanges(0, 0, 0, 20, 30);
	EXPECT_EQ(c.expect, t->track_vars[0][0].speed[20][30]);
}

INSTANTIATE_TEST_SUITE_P(Examples, SpeedByte,
                         ::testing::Values(SpeedCase{0, 0, 0.130078f, 255},      // straight, on the line
                                           SpeedCase{98, 0, 0.130078f, 157},     // bend capped at 255 - 157
                                           SpeedCase{0, 255, 0.5f, 127},         // (1 - 0.5) x 255
                                           SpeedCase{0, 100, 0.0f, 255},         // no slowdown off the line
                                           SpeedCase{100, 255, 2.0f, 0}));       // limited to 0

TEST(TraverseBends, StraightLineHasNoBendAndSharpBendsStopAtTheMinimumSpeed)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	t->InitTrackParms();
	// 60 points along a row, then 60 down a column: a right angle at point 59.
	t->num_line_points = 120;
	for (int i = 0; i < 60; i++)
	{
		t->line_points[i] = {10 + i, 10};
		t->line_points[60 + i] = {69, 11 + i};
	}
	t->CalcAngleChangesLine(0, 0);
	const _TravTrackVars& v = t->track_vars[0][0];
	EXPECT_EQ(1, v.filled);
	EXPECT_EQ(0, v.bend[20]);
	// Around the corner the bend reaches the cap 255 - 157 = 98.
	EXPECT_EQ(98, v.bend[55]);
	for (int i = 0; i < 120; i++)
		EXPECT_LE(v.bend[i], 98) << i;
}

TEST(TraverseBends, SpeedFieldBeforeTheBendsLogsOnlyTenTimes)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	t->num_line_points = 2;
	LogClear();
	t->FillTrackUsingAngleChanges(1, 2);
	EXPECT_EQ(10, LogCount("Vars not setup"));
	EXPECT_EQ(0, t->track_vars[1][2].speed[5][5]);
}

TEST(TraverseHeadings, VariantsLeanTowardsAndAwayFromTheRoad)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	_TravInfo& c = t->cells[0][10][10];
	c.line_heading = 1.0f;
	c.road_heading = 2.0f;
	t->trav_alpha[0][11][11] = ALPHA_WALL;
	t->cells[0][11][11].line_heading = 1.0f;
	t->CalcMixBestAndTrackAngles();
	EXPECT_FLOAT_EQ(1.0f, c.desired_headings[0]);
	EXPECT_NEAR(1.02f, c.desired_headings[1], 1e-5);
	EXPECT_NEAR(1.04f, c.desired_headings[2], 1e-5);
	EXPECT_NEAR(0.98f, c.desired_headings[3], 1e-5);
	EXPECT_NEAR(0.96f, c.desired_headings[4], 1e-5);
	// Wall cells are left alone.
	EXPECT_FLOAT_EQ(0.0f, t->cells[0][11][11].desired_headings[0]);
}

} // namespace

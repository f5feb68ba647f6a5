// The whole analysis on a hand-made ring track: walls, cross-sections, racing line, lap
// progress, headings and speed fields.
#include <gtest/gtest.h>
#include <math.h>

#include "tests/ALL/Source/Traverse/TraverseTestKit.h"

namespace {

// Line headings are not wrapped; compare them as directions.
float Wrap(float h)
{
	while (h >= 6.2831855f)
		h -= 6.2831855f;
	while (h < 0.0f)
		h += 6.2831855f;
	return h;
}

class RingTrack : public ::testing::Test, public TraverseFixture
{
protected:
	void SetUp() override
	{
		BuildRingTrack(trav.get());
		LogClear();
	}
};

TEST_F(RingTrack, FlagOutlineGivesTheStartLine)
{
	_IVector2d pos;
	float angle = 0;
	trav->GetLapStartingPos(&pos, &angle);
	EXPECT_EQ(3, trav->flag_side);
	EXPECT_EQ(480, trav->flag_corners[0].x);
	EXPECT_EQ(168, trav->flag_corners[0].y);
	EXPECT_EQ(495, trav->flag_corners[2].x);
	EXPECT_EQ(311, trav->flag_corners[2].y);
	// The left side: from P3 (480, 311) to P0 (480, 168).
	EXPECT_EQ(480, pos.x);
	EXPECT_EQ(311 + (168 - 311) / 2, pos.y);
	EXPECT_FALSE(LogHas("Could not get limits"));
}

TEST_F(RingTrack, WallsCloseAroundBothSides)
{
	ASSERT_TRUE(trav->GetWalls());
	for (int side = 0; side < 2; side++)
	{
		int n = trav->num_wall_points[side];
		ASSERT_GE(n, 21);
		_IVector2d first = trav->wall_points[side][0], last = trav->wall_points[side][n - 1];
		EXPECT_LE(abs(first.x - last.x), 1);
		EXPECT_LE(abs(first.y - last.y), 1);
		for (int i = 0; i < n; i++)
		{
			_IVector2d p = trav->wall_points[side][i];
			EXPECT_TRUE(Traverse_IsAlphaAnEdge((char)trav->trav_alpha[0][p.x][p.y])) << side << " " << i;
			EXPECT_EQ(TRAV_NO_FLOOR, trav->wall_point_other_floors[side][i]);
		}
	}
	// Side 0 starts at the outer kerb next to the flag, side 1 at the inner one.
	EXPECT_EQ(20, trav->wall_points[0][0].y);
	EXPECT_EQ(39, trav->wall_points[1][0].y);
}

TEST_F(RingTrack, FullAnalysisFillsEveryRoadCell)
{
	trav->TraverseTrack();
	EXPECT_FALSE(LogHas("stuck"));
	EXPECT_FALSE(LogHas("No nearest"));
	EXPECT_FALSE(LogHas("not setup"));
	EXPECT_FALSE(LogHas("not filled"));

	// The line closes near its start and leaves it towards the left (anticlockwise here).
	int n = trav->num_line_points;
	ASSERT_GT(n, 200);
	EXPECT_LE(abs(trav->line_points[n - 1].x - trav->line_points[0].x), 2);
	EXPECT_LE(abs(trav->line_points[n - 1].y - trav->line_points[0].y), 2);
	EXPECT_EQ(60, trav->line_points[0].x);
	EXPECT_EQ(30, trav->line_points[0].y);
	EXPECT_EQ(59, trav->line_points[1].x);

	for (int x = 0; x < TRAV_CELLS; x++)
		for (int y = 0; y < TRAV_CELLS; y++)
		{
			if (trav->trav_alpha[0][x][y] == ALPHA_WALL)
				continue;
			const _TravInfo& c = trav->cells[0][x][y];
			ASSERT_LT(trav->nearest_line_dist[0][x][y], TRAV_NO_NEAREST_DIST) << x << "," << y;
			EXPECT_NE(255, c.across) << x << "," << y;
			EXPECT_GE(c.road_heading, 0.0f) << x << "," << y;
			for (int type = 0; type < 3; type++)
				EXPECT_GE(trav->track_vars[0][type].speed[x][y], trav->track_parms[0][type].min_speed * 0.8);
		}

	// The racing line became road in the surface grid.
	for (int x = 0; x < TRAV_GRID_SIZE; x++)
		for (int y = 0; y < TRAV_GRID_SIZE; y++)
			ASSERT_NE(ALPHA_LINE, trav->grid[0][x][y]);
}

TEST_F(RingTrack, CrossSectionsAcrossTheTopStraight)
{
	trav->TraverseTrack();
	// Column 70 of the top straight: kerbs at 20 and 39, the road between.
	const _TravInfo& outer = trav->cells[0][70][20];
	const _TravInfo& inner = trav->cells[0][70][39];
	EXPECT_EQ(255, outer.near_wall[0]);
	EXPECT_EQ(254, outer.across);
	EXPECT_EQ(255, inner.near_wall[1]);
	EXPECT_EQ(254, inner.across);

	const _TravInfo& mid = trav->cells[0][70][29];
	EXPECT_LE(mid.across, 20);
	EXPECT_NEAR(255, mid.near_wall[0] + mid.near_wall[1], 20);
	EXPECT_GT(trav->cells[0][70][22].near_wall[0], trav->cells[0][70][37].near_wall[0]);
	EXPECT_EQ(70 * 5, mid.wall_point[0].x);
	EXPECT_EQ(20 * 480 / 128, mid.wall_point[0].y);
	EXPECT_EQ(39 * 480 / 128, mid.wall_point[1].y);
	EXPECT_EQ((20 * 480 / 128 + 39 * 480 / 128) / 2, mid.centre.y);
}

TEST_F(RingTrack, LapProgressRisesAlongTheLine)
{
	trav->TraverseTrack();
	int n = trav->num_line_points;
	EXPECT_EQ(0, trav->cells[0][60][30].lap_progress);
	int last = -1;
	for (int i = 0; i < n - 3; i += 10)
	{
		_IVector2d p = trav->line_points[i];
		int progress = trav->cells[0][p.x][p.y].lap_progress;
		EXPECT_GE(progress, last) << i;
		last = progress;
	}
	EXPECT_GT(last, 230);
}

TEST_F(RingTrack, HeadingsFollowTheDrivingDirection)
{
	// Track 3's start line is the flag's right side; its road headings use the same
	// convention as the line's. Across the road they turn from the outer wall's view of the
	// road ahead to the inner wall's, so they match the line only roughly.
	link.track = 3;
	trav->TraverseTrack();
	EXPECT_EQ(60, trav->line_points[0].x);
	// The top straight runs to the left: heading pi/2 in the car convention.
	const _TravInfo& top = trav->cells[0][75][33];
	EXPECT_NEAR(M_PI / 2, Wrap(top.line_heading), 0.35);
	EXPECT_NEAR(M_PI / 2, Wrap(top.road_heading), 0.35);
	EXPECT_FLOAT_EQ(top.line_heading, top.desired_headings[0]);
	// The left straight runs downwards: heading pi.
	EXPECT_NEAR(M_PI, Wrap(trav->cells[0][33][70].line_heading), 0.35);
	EXPECT_NEAR(M_PI, Wrap(trav->cells[0][33][70].road_heading), 0.35);
	// On a straight the road and the line agree, so the variants stay close.
	for (int v = 1; v < 5; v++)
		EXPECT_NEAR(Wrap(top.desired_headings[0]), top.desired_headings[v], 0.05) << v;
}

TEST_F(RingTrack, TrackZeroMeasuresTheRoadFromTheOtherWall)
{
	// Track 0 takes its road angles from the side-1 wall towards the road ahead, in the
	// engine's (y, x) order: on a straight running left that is 3 pi / 2.
	trav->TraverseTrack();
	EXPECT_NEAR(3 * M_PI / 2, trav->cells[0][75][33].road_heading, 0.35);
}

TEST_F(RingTrack, SpeedFieldIsFullOnStraightsAndSlowerInCorners)
{
	trav->TraverseTrack();
	const _TravTrackVars& v = trav->track_vars[0][0];
	EXPECT_EQ(1, v.filled);
	EXPECT_EQ(255, v.speed[63][30]);     // on the line of the top straight
	int corner_min = 255;
	for (int i = 0; i < trav->num_line_points; i++)
		corner_min = std::min<int>(corner_min, 255 - v.bend[i]);
	EXPECT_LT(corner_min, 255);
	EXPECT_GE(corner_min, trav->track_parms[0][0].min_speed);
}

} // namespace

namespace {

TEST_F(RingTrack, ReverseTrackTracesTheWallsWithNegatedSteps)
{
	ASSERT_TRUE(trav->GetWalls());
	_IVector2d forward_start = trav->wall_points[0][0], forward = trav->wall_points[0][1];
	// Green Grass has the reverse flag and the same flag side.
	link.track = 2;
	trav->reverse = 1;
	ASSERT_TRUE(trav->GetWalls());
	// The start search also steps the other way round, so it lands on the other side of the
	// flag's corner, and the trace runs to the right where it ran to the left.
	EXPECT_EQ(59, forward_start.x);
	EXPECT_LT(forward.x, forward_start.x);
	EXPECT_EQ(61, trav->wall_points[0][0].x);
	EXPECT_GT(trav->wall_points[0][1].x, trav->wall_points[0][0].x);
}

TEST(TraverseWalls, GapInTheKerbLeavesTheTraceStuck)
{
	TraverseFixture fx;
	CoarseTrack c = MakeRingTrack();
	// Wall across the outer kerb and a little of the road on the left straight.
	c.Fill(20, 60, 22, 62, ALPHA_WALL);
	c.Paint(fx.trav.get());
	PaintFlag(fx.trav.get(), 480, 168, 495, 311);
	fx.trav->GetTravAlphaFromGridAlpha();
	LogClear();
	EXPECT_FALSE(fx.trav->GetWalls());
	EXPECT_TRUE(LogHas("Side 0 stuck at point"));
	// The rest of the analysis does not run.
	LogClear();
	fx.trav->FillGrid();
	EXPECT_EQ(0, fx.trav->num_line_points);
	EXPECT_FALSE(LogHas("Stuck"));
}

TEST(TraverseWalls, NoKerbAtTheStartLine)
{
	TraverseFixture fx;
	CoarseTrack c = MakeRingTrack();
	// The outer kerb near the flag becomes road.
	c.Fill(55, 20, 66, 20, ALPHA_TRACK);
	c.Paint(fx.trav.get());
	PaintFlag(fx.trav.get(), 480, 168, 495, 311);
	fx.trav->GetTravAlphaFromGridAlpha();
	LogClear();
	EXPECT_FALSE(fx.trav->GetWall(0));
	EXPECT_TRUE(LogHas("Could not get starting wall pos"));
}

TEST(TraverseWalls, SmoothingFillsCellsNoCrossSectionReached)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	// Two short walls facing each other across columns 10 and 11.
	t->num_wall_points[0] = t->num_wall_points[1] = 2;
	t->wall_points[0][0] = {10, 10};
	t->wall_points[0][1] = {11, 10};
	t->wall_points[1][0] = {10, 20};
	t->wall_points[1][1] = {11, 20};
	// A cell boxed in by wall cells keeps its unset values.
	for (int x = 79; x <= 81; x++)
		for (int y = 79; y <= 81; y++)
			if (x != 80 || y != 80)
				t->trav_alpha[0][x][y] = ALPHA_WALL;
	t->FillFloorTrackUsingWalls(0);

	const _TravInfo& crossed = t->cells[0][10][15];
	EXPECT_EQ(255, t->cells[0][10][10].near_wall[0]);
	EXPECT_EQ(1 + 254 * (10 - 1 - 5) / 10, crossed.near_wall[0]);
	EXPECT_EQ(1 + 254 * 5 / 10, crossed.near_wall[1]);
	EXPECT_EQ(1, crossed.across);   // 253 * (5 - 5) / 5 gives 0, stored as 1
	EXPECT_EQ(253 * (5 - 1 - 2) / 5, t->cells[0][10][12].across);

	// Column 12 was reached by no cross-section: it takes its left neighbour's values.
	const _TravInfo& beside = t->cells[0][12][15];
	EXPECT_NE(255, beside.across);
	EXPECT_NE(0, beside.near_wall[0]);
	EXPECT_GE(beside.road_heading, 0.0f);

	const _TravInfo& boxed = t->cells[0][80][80];
	EXPECT_EQ(0, boxed.near_wall[0]);
	EXPECT_EQ(0, boxed.near_wall[1]);
	EXPECT_EQ(255, boxed.across);
	EXPECT_FLOAT_EQ(-1.0f, boxed.road_heading);
}

} // namespace

namespace {

TEST(TraverseWalls, WallLongerThanTwoThousandPointsIsRefused)
{
	TraverseFixture fx;
	CoarseTrack c;
	// A kerb one cell wide that snakes over the grid between walls.
	for (int row = 0; row < 40; row++)
	{
		int y = 5 + row * 3;
		for (int x = 5; x <= 120; x++)
			c.code[x][y] = ALPHA_EDGE;
		if (row < 39)
		{
			int x = (row % 2 == 0) ? 121 : 4;
			c.code[x][y + 1] = c.code[x][y + 2] = ALPHA_EDGE;
		}
	}
	c.Paint(fx.trav.get());
	// Flag units inside the wall cell (5, 6): its top-left corner starts side 0 next to (5, 5).
	for (int x = 40; x <= 45; x++)
		for (int y = 49; y <= 54; y++)
			fx.trav->grid[0][x][y] = ALPHA_FLAG;
	fx.trav->GetTravAlphaFromGridAlpha();
	LogClear();
	EXPECT_FALSE(fx.trav->GetWall(0));
	EXPECT_TRUE(LogHas("Too many points for side 0"));
	EXPECT_EQ(TRAV_MAX_POINTS, fx.trav->num_wall_points[0]);
	EXPECT_EQ(5, fx.trav->wall_points[0][0].x);
	EXPECT_EQ(5, fx.trav->wall_points[0][0].y);
}

TEST(TraverseWalls, NearestOtherWallPointMustBeInSight)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	t->num_wall_points[0] = 3;
	t->wall_points[0][0] = {10, 10};
	t->wall_points[0][1] = {20, 10};
	t->wall_points[0][2] = {30, 10};
	t->num_wall_points[1] = 1;
	t->wall_points[1][0] = {21, 20};
	EXPECT_EQ(1, t->WallsGetNearestWallPointToOtherWallPoint(0, 0, 1, 0));
	// A wall cell between hides the nearest; the next nearest in sight is taken.
	t->trav_alpha[0][20][15] = ALPHA_WALL;
	EXPECT_EQ(2, t->WallsGetNearestWallPointToOtherWallPoint(0, 0, 1, 0));
	// Points of another floor do not count.
	t->wall_point_floors[0][2] = 1;
	EXPECT_EQ(0, t->WallsGetNearestWallPointToOtherWallPoint(0, 0, 1, 0));
}

} // namespace

// Racing line traces on small hand-made grids, nearest visible line points and line headings.
#include <gtest/gtest.h>
#include <math.h>

#include "tests/ALL/Source/Traverse/TraverseTestKit.h"

namespace {

// A coarse grid of road with line cells, the flag's start line at the left side of a small
// flag at grid units (400..407, 400..407), i.e. the start search begins at cell (50, 50).
class LineGrid : public ::testing::Test, public TraverseFixture
{
protected:
	CoarseTrack c;

	void SetUp() override { c.Fill(0, 0, 127, 127, ALPHA_TRACK); }
	void Build()
	{
		c.Paint(trav.get());
		PaintFlag(trav.get(), 400, 400, 407, 407);
		trav->GetTravAlphaFromGridAlpha();
		LogClear();
	}
};

// Start (50,50), left to (39,50), down to (39,61), right to (52,61) and up to (52,52): the
// last point is 2 right and 2 below the start. (51,51) joins the end to the start diagonally.
static void PaintClosingLine(CoarseTrack& c)
{
	for (int x = 39; x <= 50; x++)
		c.line[x][50] = true;
	for (int y = 51; y <= 61; y++)
		c.line[39][y] = true;
	for (int x = 40; x <= 52; x++)
		c.line[x][61] = true;
	for (int y = 52; y <= 60; y++)
		c.line[52][y] = true;
	c.line[51][51] = true;
}

TEST_F(LineGrid, LineClosesWithinTwoCellsOfItsStart)
{
	PaintClosingLine(c);
	Build();
	ASSERT_TRUE(trav->GetBestLine());
	int n = trav->num_line_points;
	EXPECT_EQ(45, n);
	EXPECT_EQ(50, trav->line_points[0].x);
	EXPECT_EQ(50, trav->line_points[0].y);
	EXPECT_EQ(49, trav->line_points[1].x);
	EXPECT_EQ(52, trav->line_points[n - 1].x);
	EXPECT_EQ(52, trav->line_points[n - 1].y);
	EXPECT_EQ(52, trav->line_points[n - 2].x);
	EXPECT_EQ(53, trav->line_points[n - 2].y);
	EXPECT_TRUE(trav->IsPointOnBestLine(39, 55));
	EXPECT_FALSE(trav->IsPointOnBestLine(51, 51));
	EXPECT_FALSE(LogHas("Stuck"));
}

TEST_F(LineGrid, LineThatEndsIsStuck)
{
	for (int x = 30; x <= 50; x++)
		c.line[x][50] = true;
	Build();
	EXPECT_FALSE(trav->GetBestLine());
	EXPECT_TRUE(LogHas("Stuck"));
}

TEST_F(LineGrid, NoLineNearTheStart)
{
	c.line[100][100] = true;
	Build();
	EXPECT_FALSE(trav->GetBestLine());
	EXPECT_TRUE(LogHas("Could not get starting wall pos"));
}

TEST_F(LineGrid, LineLongerThanTwoThousandPointsIsRefused)
{
	// A serpentine over the grid: rows three cells apart joined at alternate ends.
	for (int row = 0; row < 40; row++)
	{
		int y = 5 + row * 3;
		for (int x = 5; x <= 120; x++)
			c.line[x][y] = true;
		if (row < 39)
		{
			int x = (row % 2 == 0) ? 121 : 4;
			c.line[x][y + 1] = c.line[x][y + 2] = true;
		}
	}
	c.Paint(trav.get());
	// The flag's left side at cell (5, 5), where the serpentine begins.
	PaintFlag(trav.get(), 40, 40, 47, 47);
	trav->GetTravAlphaFromGridAlpha();
	LogClear();
	EXPECT_FALSE(trav->GetBestLine());
	EXPECT_TRUE(LogHas("Too many best points"));
	EXPECT_EQ(TRAV_MAX_POINTS, trav->num_line_points);
}

TEST_F(LineGrid, ReverseTrackTracesTheOtherWay)
{
	// With the steps negated the start's first neighbour in the direction order is (51,51),
	// so the same line is driven round the other way.
	PaintClosingLine(c);
	link.track = 2;   // Green Grass: reverse flag, flag side 3 as on track 0
	Build();
	trav->reverse = 1;
	ASSERT_TRUE(trav->GetBestLine());
	int n = trav->num_line_points;
	EXPECT_EQ(50, trav->line_points[0].x);
	EXPECT_EQ(51, trav->line_points[1].x);
	EXPECT_EQ(51, trav->line_points[1].y);
	EXPECT_EQ(52, trav->line_points[2].y);
	EXPECT_EQ(52, trav->line_points[3].x);
	EXPECT_EQ(53, trav->line_points[3].y);
	EXPECT_EQ(50, trav->line_points[n - 1].y);
	EXPECT_LE(abs(trav->line_points[n - 1].x - 50), 2);
}

TEST(TraverseNearest, FarAndHiddenPointsAreNotVisible)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	t->num_line_points = 2;
	t->line_points[0] = {10, 10};
	t->line_points[1] = {60, 10};
	LogClear();
	int dist = 0;
	// 43 cells from the nearest point: nothing visible.
	EXPECT_EQ(0, t->CalcNearestBestLinePointToPixel(10, 53, 0, &dist));
	EXPECT_EQ(TRAV_NO_NEAREST_DIST, dist);
	EXPECT_TRUE(LogHas("No nearest for pixel 10,53"));
	// 42 cells: seen.
	EXPECT_EQ(0, t->CalcNearestBestLinePointToPixel(10, 52, 0, &dist));
	EXPECT_EQ(42 * 42, dist);
	// A wall between the cell and the nearer point hides it; the farther one is taken.
	t->trav_alpha[0][20][20] = ALPHA_WALL;
	EXPECT_EQ(1, t->CalcNearestBestLinePointToPixel(30, 30, 0, &dist));
	EXPECT_EQ(30 * 30 + 20 * 20, dist);
	// Within four cells no walk is made.
	t->trav_alpha[0][11][11] = ALPHA_WALL;
	EXPECT_EQ(0, t->CalcNearestBestLinePointToPixel(12, 12, 0, &dist));
	EXPECT_EQ(8, dist);
}

TEST(TraverseNearest, WalkPastTheGridsBorderCountsAsWall)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	t->num_line_points = 1;
	t->line_points[0] = {127, 60};
	LogClear();
	int dist = 0;
	// Five cells away the walk takes five quarter steps of 1.25: the last lands at 128.25.
	EXPECT_EQ(0, t->CalcNearestBestLinePointToPixel(122, 60, 0, &dist));
	EXPECT_EQ(TRAV_NO_NEAREST_DIST, dist);
	// Four cells away there is no walk.
	EXPECT_EQ(0, t->CalcNearestBestLinePointToPixel(123, 60, 0, &dist));
	EXPECT_EQ(16, dist);
}

TEST(TraverseNearest, NoNearestIsLoggedOnlyTenTimes)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	t->num_line_points = 1;
	t->line_points[0] = {0, 0};
	LogClear();
	for (int i = 0; i < 15; i++)
		t->CalcNearestBestLinePointToPixel(100, 100, 0, NULL);
	EXPECT_EQ(10, LogCount("No nearest for pixel"));
}

TEST(TraverseLinePoint, DistanceIsCappedAndLinePointsTakeTheirNeighboursHeadings)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	// A straight line along row 50 from x = 10 to 59.
	t->num_line_points = 50;
	for (int i = 0; i < 50; i++)
	{
		t->line_points[i] = {10 + i, 50};
		t->on_line[10 + i][50] = 1;
	}
	t->FillTrackUsingBestLine();
	// 10 cells above the line (squared 100) and 17 cells below (289, stored as 255).
	EXPECT_EQ(100, t->cells[0][20][40].line_distance);
	EXPECT_EQ(255, t->cells[0][20][67].line_distance);
	EXPECT_EQ(289, t->nearest_line_dist[0][20][67]);
	// Line points: distance 0; their heading is the mean of the non-line neighbours'.
	const _TravInfo& on = t->cells[0][30][50];
	EXPECT_EQ(0, on.line_distance);
	t->CalcBestLineDesiredAngles();
	float up = t->cells[0][30][49].line_heading, down = t->cells[0][30][51].line_heading;
	// The line runs to the right: heading 3 pi / 2 above and below it.
	EXPECT_NEAR(4.712389f, up, 0.3);
	EXPECT_NEAR(4.712389f, down, 0.3);
	EXPECT_NEAR(4.712389f, t->cells[0][30][50].line_heading, 0.3);
}

TEST(TraverseLineAngle, CardinalDirectionsAndNoLine)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	_IVector2d a = {50, 50}, c = {50, 50};
	_IVector2d left = {40, 50}, right = {60, 50}, up = {50, 40}, down = {50, 60};
	EXPECT_FLOAT_EQ(1.5707963f, t->CalcAngleOfLineAhead(a, left, c, 0));
	EXPECT_FLOAT_EQ(-1.5707963f, t->CalcAngleOfLineAhead(a, right, c, 0));
	EXPECT_FLOAT_EQ(0.0f, t->CalcAngleOfLineAhead(a, up, c, 0));
	EXPECT_FLOAT_EQ(3.14159265f, t->CalcAngleOfLineAhead(a, down, c, 0));
	LogClear();
	EXPECT_FLOAT_EQ(0.0f, t->CalcAngleOfLineAhead(a, a, c, 0));
	EXPECT_TRUE(LogHas("No line"));
	LogClear();
	EXPECT_FLOAT_EQ(0.0f, t->CalcAngleOfLine(a, a, c, 0));
	EXPECT_TRUE(LogHas("No line"));
}

TEST(TraverseLineAngle, DiagonalsPointAtTheLineAhead)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	// Cell below-left of a line that runs up and to the right: heading between 0 (up) and
	// 3 pi / 2 (right), about 7 pi / 4 in the car convention.
	_IVector2d a = {40, 60}, ahead = {60, 40}, nearest = {45, 55};
	float h = t->CalcAngleOfLineAhead(a, ahead, nearest, 0);
	EXPECT_NEAR(5.497787f, h, 0.01);
	// Moving along (-sin h, -cos h) heads to the point ahead.
	EXPECT_GT(-sinf(h), 0.0f);
	EXPECT_LT(-cosf(h), 0.0f);
}

} // namespace

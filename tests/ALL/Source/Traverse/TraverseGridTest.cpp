// Surface codes, grid files, the coarse grid and the flag outline.
#include <gtest/gtest.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/ALL/Source/Traverse/TraverseTestKit.h"

namespace {

TEST(TraverseAlpha, PredicatesAndLetters)
{
	const char* letters = "-123F#.Lud<>";
	for (int code = 0; code < 12; code++)
	{
		EXPECT_EQ(letters[code], Traverse::GetCharOfAlpha((char)code)) << code;
		EXPECT_EQ(code == 5 || code == 10 || code == 11, Traverse_IsAlphaAnEdge((char)code)) << code;
		EXPECT_EQ(code == 6, Traverse_IsAlphaAWall((char)code)) << code;
		EXPECT_EQ(code <= 4 || (code >= 7 && code <= 9), Traverse_IsAlphaATrack((char)code)) << code;
	}
	EXPECT_EQ('?', Traverse::GetCharOfAlpha(12));
	EXPECT_EQ('?', Traverse::GetCharOfAlpha(-1));
	EXPECT_FALSE(Traverse_IsAlphaATrack(12));
	_ColourRGB c = Traverse::GetColourForAlpha(0);
	EXPECT_FLOAT_EQ(0.3216f, c.r);
	c = Traverse::GetColourForAlpha(12);
	EXPECT_FLOAT_EQ(1.0f, c.r);
	EXPECT_FLOAT_EQ(0.0f, c.g);
}

// Grid files are read relative to the working directory (the resources folder).
class GridFiles : public ::testing::Test, public TraverseFixture
{
protected:
	std::string dir, old_dir;

	void SetUp() override
	{
		char buf[4096];
		old_dir = getcwd(buf, sizeof(buf));
		char tmpl[] = "/tmp/trav_grid_XXXXXX";
		dir = mkdtemp(tmpl);
		ASSERT_EQ(0, chdir(dir.c_str()));
		LogClear();
	}
	void TearDown() override
	{
		EXPECT_EQ(0, chdir(old_dir.c_str()));
		std::error_code ec;
		std::filesystem::remove_all(dir, ec);
	}
	void WriteFile(const char* name, size_t size, unsigned char fill)
	{
		std::vector<unsigned char> data(size, fill);
		if (size > 1024 * 3 + 7)
			data[1024 * 3 + 7] = ALPHA_FLAG;   // column 3, row 7
		FILE* f = fopen(name, "wb");
		ASSERT_TRUE(f);
		ASSERT_EQ(size, fwrite(data.data(), 1, size, f));
		fclose(f);
	}
};

TEST_F(GridFiles, MissingFileIsRefused)
{
	link.track = 2;
	EXPECT_FALSE(trav->Setup());
	EXPECT_TRUE(LogHas("Could not load grid alpha file <Track2.gal>"));
}

TEST_F(GridFiles, ShortFileIsRefused)
{
	link.track = 1;
	WriteFile("Track1.gal", TRAV_GRID_FILE_BYTES - 1, ALPHA_WALL);
	EXPECT_FALSE(trav->LoadGridAlphaFromFile());
	EXPECT_TRUE(LogHas("Problem reading grid alpha file <Track1.gal>"));
}

TEST_F(GridFiles, FileIsReadInColumnOrderAndNoUpperFloorFileIsNeeded)
{
	link.track = 4;
	WriteFile("Track4.gal", TRAV_GRID_FILE_BYTES, ALPHA_WALL);
	trav->grid[1][5][5] = 9;
	ASSERT_TRUE(trav->LoadTrackAlpha());
	EXPECT_EQ(ALPHA_FLAG, trav->grid[0][3][7]);
	EXPECT_EQ(ALPHA_WALL, trav->grid[0][7][3]);
	EXPECT_EQ(9, trav->grid[1][5][5]);   // one floor: no "T" file, floor 1 untouched
	EXPECT_EQ(ALPHA_WALL, trav->trav_alpha[0][0][0]);
	EXPECT_FALSE(LogHas("Could not"));
}

TEST(TraverseCoarseGrid, HighestCodeWinsButTheLineAlwaysShows)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	// Cell (0,0): road with one wall unit.
	t->grid[0][3][3] = ALPHA_WALL;
	// Cell (1,0): a line unit, then a wall unit later in the scan.
	t->grid[0][8][0] = ALPHA_LINE;
	t->grid[0][9][0] = ALPHA_WALL;
	// Cell (2,0): a line unit, then a floor-down unit after it.
	t->grid[0][16][0] = ALPHA_LINE;
	t->grid[0][17][5] = ALPHA_FLOOR_DOWN;
	// Cell (3,0): a floor-down unit, then a line unit after it.
	t->grid[0][24][0] = ALPHA_FLOOR_DOWN;
	t->grid[0][31][7] = ALPHA_LINE;
	// Cell (4,0): flag and kerb.
	t->grid[0][32][0] = ALPHA_FLAG;
	t->grid[0][33][0] = ALPHA_EDGE;
	t->GetTravAlphaFromGridAlpha();
	EXPECT_EQ(ALPHA_WALL, t->trav_alpha[0][0][0]);
	EXPECT_EQ(ALPHA_LINE, t->trav_alpha[0][1][0]);
	EXPECT_EQ(ALPHA_FLOOR_DOWN, t->trav_alpha[0][2][0]);
	EXPECT_EQ(ALPHA_LINE, t->trav_alpha[0][3][0]);
	EXPECT_EQ(ALPHA_EDGE, t->trav_alpha[0][4][0]);
	EXPECT_EQ(ALPHA_TRACK, t->trav_alpha[0][5][5]);
}

TEST(TraverseFlag, SinglePointFlagHasNoLimits)
{
	TraverseFixture fx;
	fx.trav->grid[0][300][200] = ALPHA_FLAG;
	LogClear();
	fx.trav->GetFlagExtremities();
	EXPECT_TRUE(LogHas("Could not get limits"));
}

TEST(TraverseFlag, RectangleCornersSidesAndAngles)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	for (int x = 100; x <= 119; x++)
		for (int y = 200; y <= 259; y++)
			t->grid[0][x][y] = ALPHA_FLAG;
	LogClear();
	EXPECT_TRUE(t->GetFlagLimits(0));
	t->GetFlagExtremities();
	EXPECT_FALSE(LogHas("Could not get limits"));
	const int expect[4][2] = {{100, 200}, {119, 200}, {119, 259}, {100, 259}};
	for (int i = 0; i < 4; i++)
	{
		EXPECT_EQ(expect[i][0], t->flag_corners[i].x) << i;
		EXPECT_EQ(expect[i][1], t->flag_corners[i].y) << i;
	}
	EXPECT_EQ(109, t->flag_side_centres[0].x);
	EXPECT_EQ(200, t->flag_side_centres[0].y);
	EXPECT_EQ(119, t->flag_side_centres[1].x);
	EXPECT_EQ(100, t->flag_side_centres[3].x);
	// Vertical sides: pi/2 when the flag's centre lies to the left, -pi/2 otherwise.
	EXPECT_FLOAT_EQ(-1.5707963f, t->flag_side_angles[3]);
	EXPECT_FLOAT_EQ(1.5707963f, t->flag_side_angles[1]);
	// Horizontal sides: atan(0) = 0, plus pi when the centre lies above the side's middle.
	EXPECT_NEAR(0.0f, t->flag_side_angles[0], 1e-6);
	EXPECT_NEAR(3.14159265f, t->flag_side_angles[2], 1e-6);
}

TEST(TraverseFlag, TiltedFlagNeedsTheSecondMode)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	// A tilted quadrilateral whose leftmost corner is its top-left one: the first mode's
	// corners cross over, the second mode's are usable.
	const int q[4][2] = {{200, 210}, {260, 200}, {270, 260}, {210, 270}};
	for (int x = 190; x <= 280; x++)
		for (int y = 190; y <= 280; y++)
		{
			bool inside = true;
			for (int i = 0; i < 4; i++)
			{
				const int* a = q[i];
				const int* b = q[(i + 1) % 4];
				if ((b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]) < 0)
					inside = false;
			}
			if (inside)
				t->grid[0][x][y] = ALPHA_FLAG;
		}
	EXPECT_FALSE(t->GetFlagLimits(0));
	EXPECT_TRUE(t->GetFlagLimits(1));
	LogClear();
	t->GetFlagExtremities();
	EXPECT_FALSE(LogHas("Could not get limits"));
	EXPECT_EQ(200, t->flag_corners[0].x);
	EXPECT_EQ(200, t->flag_corners[1].y);
}

TEST(TraverseFlag, AngleOfFlagSideQuadrants)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	_IVector2d a = {0, 0}, b = {10, 10}, ref_below_left = {0, 20}, ref_above_right = {20, 0};
	float theta = atanf(1.0f);
	// ref below the middle and theta >= 0: theta.
	EXPECT_FLOAT_EQ(theta, t->CalcAngleOfLineFlag(a, b, ref_below_left));
	// ref above the middle, theta > 0: theta + pi.
	EXPECT_FLOAT_EQ(theta + 3.14159265f, t->CalcAngleOfLineFlag(a, b, ref_above_right));
	_IVector2d c = {0, 10}, d = {10, 0};
	float neg = atanf(-1.0f);
	// theta < 0 with ref above and to the right: theta.
	EXPECT_FLOAT_EQ(neg, t->CalcAngleOfLineFlag(c, d, ref_above_right));
	// theta < 0 with ref below and to the left: theta + pi.
	EXPECT_FLOAT_EQ(neg + 3.14159265f, t->CalcAngleOfLineFlag(c, d, ref_below_left));
}

TEST(TraverseDebug, PrintGridLogsLettersWithTheStartMark)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	t->trav_alpha[0][8][5] = ALPHA_WALL;
	t->trav_alpha[0][9][5] = ALPHA_EDGE;
	t->trav_alpha[0][10][5] = ALPHA_LINE;
	LogClear();
	t->PrintGrid(0, 10, 5, 3, 1);
	EXPECT_TRUE(LogHas("004: --- ---"));
	EXPECT_TRUE(LogHas("005: -.# S--"));
	EXPECT_FALSE(LogHas("006:"));
}

} // namespace

// The analysis of the six generated tracks: walls and racing line traced without an error,
// the line closes, every road cell sees a line point and the speed fields are filled.
#include <gtest/gtest.h>
#include <math.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "tests/ALL/Source/Traverse/TraverseTestKit.h"

namespace {

class SixTracks : public ::testing::TestWithParam<int>
{
protected:
	std::string old_dir;

	void SetUp() override
	{
		const char* resources = getenv("TARVO_RESOURCES_DIR");
		ASSERT_TRUE(resources) << "TARVO_RESOURCES_DIR not set";
		char buf[4096];
		old_dir = getcwd(buf, sizeof(buf));
		ASSERT_EQ(0, chdir(resources));
	}
	void TearDown() override { EXPECT_EQ(0, chdir(old_dir.c_str())); }
};

TEST_P(SixTracks, AnalysisTracesWallsAndLine)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	const int track = GetParam();
	fx.link.track = track;
	TrackInfoInitVars(track);
	LogClear();
	ASSERT_TRUE(t->Setup());

	for (const char* bad : {"Could not", "stuck", "Stuck", "Too many", "No nearest", "not setup", "not filled",
	                        "Internal Error", "EDGE_"})
		EXPECT_FALSE(LogHas(bad)) << "track " << track << ": " << bad;

	// Both walls closed.
	for (int side = 0; side < 2; side++)
	{
		const int n = t->num_wall_points[side];
		ASSERT_GE(n, 21) << side;
		EXPECT_LE(abs(t->wall_points[side][n - 1].x - t->wall_points[side][0].x), 1);
		EXPECT_LE(abs(t->wall_points[side][n - 1].y - t->wall_points[side][0].y), 1);
	}

	// The line closes near its start.
	const int n = t->num_line_points;
	ASSERT_GT(n, 20);
	EXPECT_LE(abs(t->line_points[n - 1].x - t->line_points[0].x), 2);
	EXPECT_LE(abs(t->line_points[n - 1].y - t->line_points[0].y), 2);

	// Every road cell sees a line point and has a speed.
	int road = 0;
	for (int x = 0; x < TRAV_CELLS; x++)
		for (int y = 0; y < TRAV_CELLS; y++)
		{
			if (t->trav_alpha[0][x][y] == ALPHA_WALL)
				continue;
			road++;
			EXPECT_LT(t->nearest_line_dist[0][x][y], TRAV_NO_NEAREST_DIST) << "track " << track << " cell " << x << "," << y;
		}
	EXPECT_GT(road, 1000);
	for (int type = 0; type < 3; type++)
		EXPECT_EQ(1, t->track_vars[track][type].filled);

	// The starting places lie on road cells that the analysis filled.
	for (int slot = 0; slot < 8; slot++)
	{
		const int cx = track_infos[track].starting_places[slot][0] / 5;
		const int cy = track_infos[track].starting_places[slot][1] * 128 / 480;
		EXPECT_NE(ALPHA_WALL, t->trav_alpha[0][cx][cy]) << "track " << track << " slot " << slot;
		EXPECT_NE(255, t->cells[0][cx][cy].across) << "track " << track << " slot " << slot;
	}
}

// The racing line runs the way the cars face on the starting grid (line headings are not
// wrapped into one turn).
TEST_P(SixTracks, LineHeadingsMatchTheStartingGrid)
{
	TraverseFixture fx;
	Traverse* t = fx.trav.get();
	const int track = GetParam();
	fx.link.track = track;
	TrackInfoInitVars(track);
	ASSERT_TRUE(t->Setup());
	for (int slot = 0; slot < 8; slot++)
	{
		const int cx = track_infos[track].starting_places[slot][0] / 5;
		const int cy = track_infos[track].starting_places[slot][1] * 128 / 480;
		const float grid_heading = track_infos[track].starting_headings[slot] * 0.017453292f;
		const float line_heading = t->cells[0][cx][cy].line_heading;
		float diff = fabsf(remainderf(line_heading - grid_heading, 6.2831855f));
		// The grid places stand beside the line, so the heading towards it may turn a little.
		EXPECT_LT(diff, 1.5707964f) << "track " << track << " slot " << slot;
	}
}

INSTANTIATE_TEST_SUITE_P(Tracks, SixTracks, ::testing::Range(0, 6));

} // namespace

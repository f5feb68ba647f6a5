// The track table and the current-track globals.
#include <gtest/gtest.h>

#include "ALL/Source/Main/TrackInfo.h"
#include "tests/ALL/Source/Traverse/TraverseTestKit.h"

namespace {

// Checks all six rows against expected values. Every track has one floor and only track 2 is
// reversed; the single checks after the loop spot-check array fields.
TEST(TrackInfo, TableHoldsTheSixTracks)
{
	const char* names[6] = {"Brown Fast", "Rocky P", "Green Grass", "Blue Curvey", "Gray @", "Yellow Star"};
	const float lap_scales[6] = {5.18f, 3.5f, 8.13f, 11.89f, 8.72f, 6.99f};
	const float car_sizes[6] = {20, 20, 16, 14, 18, 13};
	const int flag_sides[6] = {3, 2, 3, 1, 2, 2};
	for (int t = 0; t < 6; t++)
	{
		EXPECT_STREQ(names[t], track_infos[t].name);
		EXPECT_FLOAT_EQ(lap_scales[t], track_infos[t].lap_scale);
		EXPECT_FLOAT_EQ(car_sizes[t], track_infos[t].car_size);
		EXPECT_EQ(flag_sides[t], track_infos[t].flag_side);
		EXPECT_EQ(1, track_infos[t].floors);
		EXPECT_EQ(t == 2 ? 1 : 0, track_infos[t].reverse);
	}
	EXPECT_EQ(1, track_infos[4].flip_flags);
	EXPECT_EQ(584, track_infos[4].starting_places[1][0]);
	EXPECT_EQ(355, track_infos[4].starting_places[1][1]);
	EXPECT_EQ(53, track_infos[5].starting_headings[7]);
	EXPECT_EQ(1010, track_infos[1].text_box_b[3]);
	EXPECT_EQ(-7, track_infos[2].flag_offsets[0]);
	EXPECT_FLOAT_EQ(-0.14f, track_infos[3].player_speed_top_level);
	EXPECT_FLOAT_EQ(0.16f, track_infos[5].player_speed_low_level);
}

TEST(TrackInfo, InitVarsSelectsTheRow)
{
	// Selecting a track points track_info at its row and starts the vars at zero.
	TrackInfoInitVars(3);
	EXPECT_EQ(&track_infos[3], track_info);
	EXPECT_FLOAT_EQ(0.0f, track_info_vars.alpha);
	EXPECT_FLOAT_EQ(0.0f, track_info_vars.screen_rect[2]);
}

TEST(TrackInfo, BadTrackIsLoggedAndRowZeroUsed)
{
	// Selecting track 4 first shows that a bad number moves track_info back to row 0. The bad
	// number is also logged and the vars are zeroed.
	TrackInfoInitVars(4);
	LogClear();
	TrackInfoInitVars(6);
	EXPECT_TRUE(LogHas("Bad track num 6."));
	EXPECT_EQ(&track_infos[0], track_info);
	for (int i = 0; i < 4; i++)
	{
		EXPECT_FLOAT_EQ(0.0f, track_info_vars.tex_coords[i]);
		EXPECT_FLOAT_EQ(0.0f, track_info_vars.screen_rect[i]);
	}
	LogClear();
	// TrackInfoGetRow falls back to row 0 for a negative number too, and logs it.
	EXPECT_EQ(&track_infos[0], TrackInfoGetRow(-1));
	EXPECT_TRUE(LogHas("Bad track num -1."));
}

} // namespace

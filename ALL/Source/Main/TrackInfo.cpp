// The six tracks' fixed records and the current-track globals.
#include "ALL/Source/Main/TrackInfo.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"

// name, reverse, up/down-edge spans, flag side, flip, corners, flag offsets, floors, lap scale,
// player speed at top and lowest level, car size, starting places, headings, text boxes A and B,
// bridge rectangle and alpha.
const TrackInfo track_infos[TRACK_INFO_NUM_TRACKS] = {
	{"Brown Fast", 0, 0, 0, 3, 0, 0, 3, {-3, 1, 0, 0}, 1, 5.18f, -0.05f, 0.0f, 20.0f,
	 {{282, 73}, {217, 102}, {172, 56}, {80, 93}, {39, 145}, {77, 202}, {39, 258}, {80, 317}},
	 {271, 264, 247, 307, 359, 359, 359, 359},
	 {251, 314, 468, 437}, {551, 314, 767, 437}, {0, 0, 0, 0}, 0.0f},
	{"Rocky P", 0, 0, 0, 2, 0, 3, 2, {-6, 3, -4, 7}, 1, 3.5f, 0.0f, 0.0f, 20.0f,
	 {{66, 213}, {70, 266}, {88, 316}, {111, 371}, {145, 418}, {227, 425}, {311, 403}, {361, 351}},
	 {356, 4, 13, 13, 37, 94, 128, 141},
	 {268, 548, 484, 667}, {683, 889, 900, 1010}, {0, 0, 0, 0}, 0.0f},
	{"Green Grass", 1, 0, 0, 3, 0, 0, 3, {-7, 1, -7, 2}, 1, 8.13f, 0.0f, 0.1f, 16.0f,
	 {{260, 436}, {203, 436}, {141, 434}, {80, 420}, {62, 374}, {81, 326}, {147, 316}, {206, 339}},
	 {270, 270, 270, 238, 176, 153, 71, 71},
	 {780, 11, 997, 129}, {780, 142, 997, 261}, {0, 0, 0, 0}, 0.0f},
	{"Blue Curvey", 0, 0, 0, 1, 0, 1, 2, {0, 0, -2, 3}, 1, 11.89f, -0.14f, -0.1f, 14.0f,
	 {{384, 446}, {436, 426}, {470, 456}, {517, 421}, {570, 427}, {562, 383}, {596, 346}, {545, 316}},
	 {80, 83, 81, 104, 137, 140, 180, 229},
	 {159, 236, 375, 352}, {3, 536, 202, 654}, {0, 0, 0, 0}, 0.0f},
	{"Gray @", 0, 0, 0, 2, 1, 3, 2, {5, 2, 6, 2}, 1, 8.72f, -0.06f, -0.06f, 18.0f,
	 {{582, 305}, {584, 355}, {572, 402}, {529, 440}, {450, 440}, {373, 440}, {297, 440}, {218, 440}},
	 {358, 358, 321, 308, 272, 272, 272, 272},
	 {402, 398, 619, 512}, {402, 516, 619, 628}, {0, 0, 0, 0}, 0.0f},
	{"Yellow Star", 0, 0, 0, 2, 0, 3, 2, {-4, 2, -4, 2}, 1, 6.99f, 0.04f, 0.16f, 13.0f,
	 {{133, 241}, {128, 303}, {65, 345}, {73, 409}, {142, 448}, {198, 386}, {295, 371}, {388, 378}},
	 {8, 326, 337, 356, 113, 134, 98, 53},
	 {20, 24, 236, 141}, {781, 24, 997, 141}, {0, 0, 0, 0}, 0.0f},
};

// Points at row 0 until TrackInfoInitVars runs, so it is never null.
const TrackInfo* track_info = &track_infos[0];
TrackInfoVars track_info_vars;

// A bad number gives row 0 instead of null, so callers can always dereference the result.
const TrackInfo* TrackInfoGetRow(int track)
{
	if (track < 0 || track >= TRACK_INFO_NUM_TRACKS)
	{
		DebugErrorAlt(ENG_FUNC, "Bad track num %d.", track);
		return &track_infos[0];
	}
	return &track_infos[track];
}

void TrackInfoInitVars(int track)
{
	// Cleared first, so a one-floor track leaves every bridge value zero instead of the previous
	// track's.
	memset(&track_info_vars, 0, sizeof(track_info_vars));
	// TrackInfoGetRow logs a bad number and substitutes row 0 before track_info is set.
	track_info = TrackInfoGetRow(track);
	// Only a two-floor track fills in the bridge values.
	if (track_info->floors != 2)
		return;

	// The part of the picture redrawn over the lower floor's cars.
	const float* r = track_info->bridge_rect;
	// The texture coordinates are edges: left and top come from x and y, and right and bottom from
	// x + w and y + h, all as fractions of 1024. A rect of {256, 512, 128, 64} gives 0.25, 0.5,
	// 0.375 and 0.5625.
	track_info_vars.tex_coords[0] = r[0] / 1024.0f;
	track_info_vars.tex_coords[1] = r[1] / 1024.0f;
	track_info_vars.tex_coords[2] = (r[0] + r[2]) / 1024.0f;
	track_info_vars.tex_coords[3] = (r[1] + r[3]) / 1024.0f;
	// The screen rect keeps the x, y, w, h form, scaling x and w by 640/1024 and y and h by
	// 480/1024; the same rect gives 160, 240, 80 and 30.
	track_info_vars.screen_rect[0] = r[0] * 640.0f / 1024.0f;
	track_info_vars.screen_rect[1] = r[1] * 480.0f / 1024.0f;
	track_info_vars.screen_rect[2] = r[2] * 640.0f / 1024.0f;
	track_info_vars.screen_rect[3] = r[3] * 480.0f / 1024.0f;
	track_info_vars.alpha = track_info->bridge_alpha;
}

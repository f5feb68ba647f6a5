// The six tracks: their fixed table and the current-track globals.
#ifndef TRACKINFO_H
#define TRACKINFO_H

#define TRACK_INFO_NUM_TRACKS      6
#define TRACK_INFO_NUM_PLACES      8
#define TRACK_INFO_NAME_LEN        16

// One track's fixed record; see track_infos.
struct TrackInfo
{
	char  name[TRACK_INFO_NAME_LEN];
	char  reverse;                 // 1: traces run the other way
	int   up_edge_span;            // bridge tracks: steps after an up-edge that also belong upstairs
	int   down_edge_span;          // the same after a down-edge
	unsigned char flag_side;       // side 0..3 of the flag outline that is the start line
	unsigned char flip_flags;      // 1: chequered flags mirrored and 30 pixels further left
	unsigned char flag_corner1;    // corner 0..3 of the first chequered flag
	unsigned char flag_corner2;    // corner 0..3 of the second
	int   flag_offsets[4];         // x1, y1, x2, y2 added to the flags, 640 x 480 pixels
	int   floors;                  // 1, or 2 with a bridge
	float lap_scale;               // relative lap length
	float player_speed_top_level;  // added to 1 for the player's top speed at Expert
	float player_speed_low_level;  // the same at Rookie
	float car_size;                // sprite and outline size in pixels
	int   starting_places[TRACK_INFO_NUM_PLACES][2];   // x, y in 640 x 480 pixels
	int   starting_headings[TRACK_INFO_NUM_PLACES];    // degrees, car heading convention
	int   text_box_a[4];           // x1, y1, x2, y2 in 1024 grid units
	int   text_box_b[4];
	float bridge_rect[4];          // x, y, w, h in 1024 grid units (2 floors only)
	float bridge_alpha;
};

// Bridge drawing values of the current track; all zero on a one-floor track.
struct TrackInfoVars
{
	float tex_coords[4];           // left, top, right, bottom fractions of the picture
	float screen_rect[4];          // x, y, w, h in the 640 x 480 space
	float alpha;
};

extern const TrackInfo track_infos[TRACK_INFO_NUM_TRACKS];
extern const TrackInfo* track_info;
extern TrackInfoVars track_info_vars;

// Makes the track current; a bad number is logged and row 0 used.
void TrackInfoInitVars(int track);

// The row of a track; a bad number logs "Bad track num %d." and gives row 0.
const TrackInfo* TrackInfoGetRow(int track);

#endif

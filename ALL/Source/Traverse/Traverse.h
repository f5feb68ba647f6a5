// Track analysis: the surface grids, walls, racing line, lap progress, desired headings and
// the per-driver-type speed fields that the cars and the computer drivers read.
#ifndef TRAVERSE_H
#define TRAVERSE_H

#include "Engine/ALL/EngTypes.h"
#include "ALL/Source/Traverse/Calcs.h"

class GameTrackLink;

// Surface codes, one byte per grid unit.
enum
{
	ALPHA_TRACK = 0,
	ALPHA_CHECK1 = 1,
	ALPHA_CHECK2 = 2,
	ALPHA_CHECK3 = 3,
	ALPHA_FLAG = 4,
	ALPHA_EDGE = 5,
	ALPHA_WALL = 6,
	ALPHA_LINE = 7,
	ALPHA_FLOOR_UP = 8,
	ALPHA_FLOOR_DOWN = 9,
	ALPHA_EDGE_UP = 10,
	ALPHA_EDGE_DOWN = 11
};

#define TRAV_FLOORS            2
#define TRAV_GRID_SIZE         1024      // surface grid units per side
#define TRAV_CELLS             128       // analysis cells per side
#define TRAV_CELL_UNITS        8         // grid units per cell side
#define TRAV_MAX_POINTS        2000      // racing line and wall points
#define TRAV_NUM_TRACKS        6
#define TRAV_NUM_TYPES         3         // computer driver types
#define TRAV_NUM_DESIRED       5         // desired heading variants
#define TRAV_NO_NEAREST_DIST   32768     // squared distance of a cell that sees no line point
#define TRAV_NO_FLOOR          255
#define TRAV_GRID_FILE_BYTES   0x100000

char Traverse_IsAlphaAnEdge(char code);
char Traverse_IsAlphaAWall(char code);
char Traverse_IsAlphaATrack(char code);

// One analysis cell of one floor.
struct _TravInfo
{
	float line_heading;            // desired heading from the racing line
	unsigned char line_distance;   // squared cells to the nearest line point, at most 255
	unsigned char lap_progress;    // 0 at the start line rising to 255 over the lap
	unsigned char near_wall[2];    // 0 unset, 1 far .. 254 close, 255 on a wall point
	unsigned char across;          // 255 unset, 0/1 middle of the road .. 253 at the walls, 254 wall point
	_IVector2d wall_point[2];      // the cross-section's wall points, track pixels
	_IVector2d centre;             // the middle between them, track pixels
	float road_heading;            // -1.0 unset
	float desired_headings[TRAV_NUM_DESIRED];
};

// Per track and driver type: how the type drives the track.
struct _TravTrackParms
{
	float top_speed;               // track pixels per second before scaling
	unsigned char set_up;
	int look_ahead;                // track pixels ahead that the driver aims at
	int bend_offset;               // line points ahead where the bend is measured
	int bend_span;                 // line points between the two chords
	float bend_scale;
	unsigned char min_speed;       // the bend never takes the speed byte below this
	float offline_slowdown;        // speed drop with the squared distance from the line
};

// Per track and driver type: bends of the line and the speed field.
struct _TravTrackVars
{
	unsigned char filled;
	unsigned char bend[TRAV_MAX_POINTS];          // per line point
	unsigned char speed[TRAV_CELLS][TRAV_CELLS];  // [x][y], both floors
};

class Traverse
{
public:
	GameTrackLink* game;
	unsigned char reverse;

	int num_line_points;
	_IVector2d line_points[TRAV_MAX_POINTS];
	unsigned char line_point_floors[TRAV_MAX_POINTS];

	int num_wall_points[2];
	_IVector2d wall_points[2][TRAV_MAX_POINTS];
	unsigned char wall_point_floors[2][TRAV_MAX_POINTS];
	unsigned char wall_point_other_floors[2][TRAV_MAX_POINTS];

	int nearest_line_point[TRAV_FLOORS][TRAV_CELLS][TRAV_CELLS];
	int nearest_line_dist[TRAV_FLOORS][TRAV_CELLS][TRAV_CELLS];

	_IVector2d flag_side_centres[4];               // grid units

	_TravInfo cells[TRAV_FLOORS][TRAV_CELLS][TRAV_CELLS];

	_TravTrackParms track_parms[TRAV_NUM_TRACKS][TRAV_NUM_TYPES];
	_TravTrackVars track_vars[TRAV_NUM_TRACKS][TRAV_NUM_TYPES];

	unsigned char grid[TRAV_FLOORS][TRAV_GRID_SIZE][TRAV_GRID_SIZE];   // [floor][x][y]
	unsigned char trav_alpha[TRAV_FLOORS][TRAV_CELLS][TRAV_CELLS];     // the coarse grid
	unsigned char on_line[TRAV_CELLS][TRAV_CELLS];                     // 1 on a racing line point

	_IVector2d flag_corners[4];                    // grid units
	float flag_side_angles[4];
	int flag_side;

	// Messages that are logged only the first few times.
	int no_nearest_logged;
	int vars_not_setup_logged;

	explicit Traverse(GameTrackLink* game);

	char Setup();
	char LoadTrackAlpha();
	char LoadGridAlphaFromFile();
	void GetTravAlphaFromGridAlpha();
	void TraverseTrack();
	void InitTrackDetails();
	void FillGrid();

	// Surface codes.
	static char GetCharOfAlpha(char code);
	static _ColourRGB GetColourForAlpha(char code);

	// Flag outline and start line.
	char GetFlagLimits(char mode);
	void GetFlagExtremities();
	float CalcAngleOfLineFlag(_IVector2d a, _IVector2d b, _IVector2d ref);
	void GetLapStartingPos(_IVector2d* pos, float* angle);

	// Walls and cross-sections.
	char GetWalls();
	char GetWall(int side);
	int WallsGetNearestWallPointToOtherWallPoint(char floor, int side_a, int side_b, int j);
	void FillTrackUsingWalls();
	void FillFloorTrackUsingWalls(char floor);

	// Racing line.
	char GetBestLine();
	void FillTrackUsingBestLine();
	void FillPointUsingBestLine(char floor, int x, int y);
	int CalcNearestBestLinePointToPixel(int x, int y, char floor, int* distance);
	int GetNearestBestLinePointToPixel(char floor, int x, int y, int* distance);
	char IsPointOnBestLine(int x, int y);
	float CalcAngleOfLineAhead(_IVector2d cell, _IVector2d ahead, _IVector2d nearest, char);
	float CalcAngleOfLine(_IVector2d cell, _IVector2d ahead, _IVector2d nearest, char);
	void FillDistFromFlagInfo();
	void CalcBestLineDesiredAngles();
	void CalcBestLinePointAngle(char floor, int x, int y);

	// Driver-type parameters and speed fields.
	void InitTrackParms();
	void InitTrack0Parms();
	void InitTrack1Parms();
	void InitTrack2Parms();
	void InitTrack3Parms();
	void InitTrack4Parms();
	void InitTrack5Parms();
	void CalcAngleChangesLine(int track, int type);
	void FillTrackUsingAngleChanges(int track, int type);
	void FillPointUsingAngleChanges(char floor, int track, int type, int x, int y);
	void CalcMixBestAndTrackAngles();

	// Debugging aid: logs part of the coarse grid as letters.
	void PrintGrid(char floor, int x, int y, int w, int h);

	// Helpers.
	int GetTrack();
	int GetFloors();
	// Neighbour step d (0..7) of every trace, negated on a reverse track.
	void GetStep(int d, int* dx, int* dy);
	// Coarse code of a cell; a cell outside the grid reads as wall.
	unsigned char GetTravAlpha(char floor, int x, int y);
	static char IsCellInGrid(int x, int y);
	static char IsDirectionBack(int prev, int d);

private:
	void SetTrackParms(int track, int type, float top_speed, int look_ahead, int bend_offset,
	                   int bend_span, float bend_scale, int min_speed, float offline_slowdown);
	char WallPointOnFloor(int side, int index, char floor);
	char CanSeeWallPoint(char floor, _IVector2d from, _IVector2d to);
	char WalkFindsWall(char floor, int x, int y, int dx, int dy, float dist);
};

#endif

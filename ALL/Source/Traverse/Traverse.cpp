// The track analysis object: construction, loading the surface grids, the coarse grid and the
// order in which the analysis runs.
#include "ALL/Source/Traverse/Traverse.h"

#include <stdio.h>
#include <string.h>

#include "ALL/Source/Main/GameTrackLink.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"

// The eight neighbour steps of every trace, and the three steps that point back from each.
static const int trav_steps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
// IsDirectionBack looks up the row for the previous step. GetBestLine uses it so that a trace
// never takes one of those three steps and doubles back on itself.
static const int trav_back[8][3] = {{7, 4, 6}, {6, 5, 7}, {5, 3, 6}, {4, 2, 7},
                                    {3, 0, 5}, {2, 1, 4}, {1, 0, 2}, {0, 1, 3}};

// All three edge codes count, including the floor-change edges ALPHA_EDGE_UP and ALPHA_EDGE_DOWN
// (10 and 11).
char Traverse_IsAlphaAnEdge(char code)
{
	return (code == ALPHA_EDGE || code == ALPHA_EDGE_UP || code == ALPHA_EDGE_DOWN) ? 1 : 0;
}

char Traverse_IsAlphaAWall(char code)
{
	return code == ALPHA_WALL ? 1 : 0;
}

// Track is two ranges: codes 0 to 4 (road, the three checkpoints, the flag) and 7 to 9 (line and
// both floor changes). Edge (5), wall (6) and the floor-change edges (10, 11) are not track.
char Traverse_IsAlphaATrack(char code)
{
	if (code >= ALPHA_TRACK && code <= ALPHA_FLAG)
		return 1;
	return (code >= ALPHA_LINE && code <= ALPHA_FLOOR_DOWN) ? 1 : 0;
}

// Every table starts zeroed, so an analysis that never ran reads as empty. wall_point_other_floors
// starts at TRAV_NO_FLOOR instead, because 0 is a real floor.
Traverse::Traverse(GameTrackLink* game_link)
{
	DebugAssertAlt(game_link != NULL, ENG_FUNC, "No game.");
	game = game_link;
	reverse = 0;
	num_line_points = 0;
	num_wall_points[0] = num_wall_points[1] = 0;
	memset(line_points, 0, sizeof(line_points));
	memset(line_point_floors, 0, sizeof(line_point_floors));
	memset(wall_points, 0, sizeof(wall_points));
	memset(wall_point_floors, 0, sizeof(wall_point_floors));
	memset(wall_point_other_floors, TRAV_NO_FLOOR, sizeof(wall_point_other_floors));
	memset(nearest_line_point, 0, sizeof(nearest_line_point));
	memset(nearest_line_dist, 0, sizeof(nearest_line_dist));
	memset(flag_side_centres, 0, sizeof(flag_side_centres));
	memset(cells, 0, sizeof(cells));
	memset(track_parms, 0, sizeof(track_parms));
	memset(track_vars, 0, sizeof(track_vars));
	memset(grid, 0, sizeof(grid));
	memset(trav_alpha, 0, sizeof(trav_alpha));
	memset(on_line, 0, sizeof(on_line));
	memset(flag_corners, 0, sizeof(flag_corners));
	memset(flag_side_angles, 0, sizeof(flag_side_angles));
	flag_side = 0;
	no_nearest_logged = 0;
	vars_not_setup_logged = 0;
}

// A track number outside 0 to TRAV_NUM_TRACKS-1 is logged and read as track 0, which keeps the
// per-track tables indexed by it in bounds.
int Traverse::GetTrack()
{
	int track = game->GetTrack();
	if (track < 0 || track >= TRAV_NUM_TRACKS)
	{
		DebugErrorAlt(ENG_FUNC, "Bad track num %d.", track);
		return 0;
	}
	return track;
}

// Any floors value other than 2 counts as one floor.
int Traverse::GetFloors()
{
	return TrackInfoGetRow(GetTrack())->floors == 2 ? 2 : 1;
}

// d & 7 keeps any d inside the table. On a reverse track every step is negated so the traces run
// the other way round; for example step 4, (1,0), becomes (-1,0).
void Traverse::GetStep(int d, int* dx, int* dy)
{
	int sign = reverse ? -1 : 1;
	*dx = trav_steps[d & 7][0] * sign;
	*dy = trav_steps[d & 7][1] * sign;
}

char Traverse::IsCellInGrid(int x, int y)
{
	return (x >= 0 && x < TRAV_CELLS && y >= 0 && y < TRAV_CELLS) ? 1 : 0;
}

// A floor outside 0 to TRAV_FLOORS-1 also reads as wall.
unsigned char Traverse::GetTravAlpha(char floor, int x, int y)
{
	if (!IsCellInGrid(x, y) || floor < 0 || floor >= TRAV_FLOORS)
		return ALPHA_WALL;
	return trav_alpha[(int)floor][x][y];
}

// A prev below 0 means no step has been taken yet, so no direction is back.
char Traverse::IsDirectionBack(int prev, int d)
{
	if (prev < 0)
		return 0;
	const int* back = trav_back[prev & 7];
	return (d == back[0] || d == back[1] || d == back[2]) ? 1 : 0;
}

// The grids must be loaded before the analysis can run. A load that fails leaves the analysis
// unrun and returns 0.
char Traverse::Setup()
{
	if (!LoadTrackAlpha())
		return 0;
	TraverseTrack();
	return 1;
}

char Traverse::LoadTrackAlpha()
{
	if (!LoadGridAlphaFromFile())
		return 0;
	GetTravAlphaFromGridAlpha();
	return 1;
}

// Floor 0 is read from "Track<n>.gal" and floor 1 from "Track<n>T.gal", so track 3 with two floors
// reads Track3.gal and then Track3T.gal. A file that does not open or read whole stops the load
// with 0, and any floor read before it stays in grid.
char Traverse::LoadGridAlphaFromFile()
{
	int track = GetTrack();
	int floors = GetFloors();
	for (int f = 0; f < floors; f++)
	{
		char name[64];
		if (f == 0)
			snprintf(name, sizeof(name), "%s%d%s", "Track", track, ".gal");
		else
			snprintf(name, sizeof(name), "%s%dT%s", "Track", track, ".gal");

		EngFile file;
		if (!file.OpenForReading(name, 0, 0))
		{
			DebugErrorAlt(ENG_FUNC, "Could not load grid alpha file <%s>", name);
			return 0;
		}
		// TRAV_GRID_FILE_BYTES, 0x100000, is exactly one floor's 1024 x 1024 bytes.
		char ok = file.Read(&grid[f][0][0], TRAV_GRID_FILE_BYTES, 0);
		file.Close();
		if (!ok)
		{
			DebugErrorAlt(ENG_FUNC, "Problem reading grid alpha file <%s>", name);
			return 0;
		}
	}
	return 1;
}

// Each coarse cell covers 8 x 8 grid units: cell (cx, cy) spans units cx*8 to cx*8+7 in each
// direction.
void Traverse::GetTravAlphaFromGridAlpha()
{
	int floors = GetFloors();
	for (int f = 0; f < floors; f++)
	{
		for (int cx = 0; cx < TRAV_CELLS; cx++)
		{
			for (int cy = 0; cy < TRAV_CELLS; cy++)
			{
				// The highest code wins, but a racing-line unit always shows through.
				int value = -1;
				for (int x = cx * TRAV_CELL_UNITS; x < (cx + 1) * TRAV_CELL_UNITS; x++)
				{
					const unsigned char* column = grid[f][x];
					for (int y = cy * TRAV_CELL_UNITS; y < (cy + 1) * TRAV_CELL_UNITS; y++)
					{
						int code = column[y];
						// Units are scanned x then y. For example, units 9 then 7 give 9 and then
						// 7, because a line code replaces even a higher value. A code above 7 met
						// after the line replaces it again.
						if (code > value || code == ALPHA_LINE)
							value = code;
					}
				}
				// value starts at -1, but each cell has 64 units, so it always ends as a real
				// code.
				trav_alpha[f][cx][cy] = (unsigned char)value;
			}
		}
	}
}

// reverse must be set before FillGrid, because every trace steps through GetStep. Afterwards the
// line units turn into plain road in the full grid of both floors, while trav_alpha keeps
// ALPHA_LINE for them.
void Traverse::TraverseTrack()
{
	reverse = (unsigned char)TrackInfoGetRow(GetTrack())->reverse;
	FillGrid();

	// The cars see the racing line as road.
	for (int f = 0; f < TRAV_FLOORS; f++)
	{
		unsigned char* p = &grid[f][0][0];
		for (int i = 0; i < TRAV_GRID_SIZE * TRAV_GRID_SIZE; i++)
		{
			if (p[i] == ALPHA_LINE)
				p[i] = ALPHA_TRACK;
		}
	}
}

// Sets only the direction, without running any analysis.
void Traverse::InitTrackDetails()
{
	reverse = (unsigned char)TrackInfoGetRow(GetTrack())->reverse;
}

// The order matters. The flag corners give the start line that the walls and the line are traced
// from. Lap progress needs the nearest line points, and the speed fields need the parameters. If
// the walls or the line cannot be traced, every later step is skipped.
void Traverse::FillGrid()
{
	memset(cells, 0, sizeof(cells));
	GetFlagExtremities();
	if (!GetWalls())
		return;
	FillTrackUsingWalls();
	if (!GetBestLine())
		return;
	FillTrackUsingBestLine();
	FillDistFromFlagInfo();
	CalcBestLineDesiredAngles();
	InitTrackParms();

	int track = GetTrack();
	for (int type = 0; type < TRAV_NUM_TYPES; type++)
	{
		// A missing parameter set is only logged; the bends and speed field of that type are still
		// computed.
		if (!track_parms[track][type].set_up)
			DebugErrorAlt(ENG_FUNC, "TrackParms[%d][%d] not setup", track, type);
		CalcAngleChangesLine(track, type);
		FillTrackUsingAngleChanges(track, type);
	}
	for (int type = 0; type < TRAV_NUM_TYPES; type++)
	{
		if (!track_vars[track][type].filled)
			DebugErrorAlt(ENG_FUNC, "TrackVars[%d][%d] not filled", track, type);
	}
	CalcMixBestAndTrackAngles();
}

// Codes 0 to 11 index the letters; any other code shows as '?'.
char Traverse::GetCharOfAlpha(char code)
{
	static const char letters[] = "-123F#.Lud<>";
	if (code < 0 || code > ALPHA_EDGE_DOWN)
		return '?';
	return letters[(int)code];
}

// Same range check as the letters; an unknown code comes out red.
_ColourRGB Traverse::GetColourForAlpha(char code)
{
	static const _ColourRGB colours[] = {
		{0.3216f, 0.7216f, 1.0f}, {1.0f, 0.8471f, 0.0f},      {1.0f, 0.8118f, 0.3608f},
		{0.8f, 0.6494f, 0.2886f}, {1.0f, 1.0f, 0.3176f},      {1.0f, 0.651f, 0.5373f},
		{0.0f, 0.0f, 0.0f},       {1.0f, 1.0f, 1.0f},         {0.3984f, 0.8f, 0.3984f},
		{0.2988f, 0.6f, 0.2988f}, {1.0f, 0.749f, 0.6745f},    {1.0f, 0.6275f, 0.1686f},
	};
	if (code < 0 || code > ALPHA_EDGE_DOWN)
	{
		_ColourRGB red = {1.0f, 0.0f, 0.0f};
		return red;
	}
	return colours[(int)code];
}

// Logs rows y-h to y+h-1 and columns x-w to x+w-1 of the coarse grid, skipping any that fall
// outside it. The cell (x, y) itself shows as 'S'.
void Traverse::PrintGrid(char floor, int x, int y, int w, int h)
{
	if (floor < 0 || floor >= TRAV_FLOORS)
		return;
	const int size = 256;
	char* line = (char*)EngMalloc(size, "PrintGrid", 0);
	if (!line)
		return;
	for (int row = y - h; row < y + h; row++)
	{
		if (row < 0 || row >= TRAV_CELLS)
			continue;
		int len = 0;
		// len < size - 3 leaves room for a letter, a space and the closing zero, so a wide window
		// is cut short instead of running past the 256 bytes.
		for (int col = x - w; col < x + w && len < size - 3; col++)
		{
			if (col < 0 || col >= TRAV_CELLS)
				continue;
			line[len++] = (col == x && row == y) ? 'S' : GetCharOfAlpha((char)trav_alpha[(int)floor][col][row]);
			// A space follows columns 9, 19, 29 and so on, to make counting easier.
			if ((col + 1) % 10 == 0)
				line[len++] = ' ';
		}
		line[len] = 0;
		DebugPlainText("%03d: %s", row, line);
	}
	EngFree(line, 0, "PrintGrid");
}

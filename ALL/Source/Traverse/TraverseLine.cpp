// The racing line: traced from the start line along the author's line cells, then for every
// cell the nearest visible line point, the heading towards the line ahead and the lap progress.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "ALL/Source/Traverse/Traverse.h"
#include "Engine/ALL/EngDebug.h"

#define LINE_PI             3.14159265f
#define LINE_DEG_TO_RAD     0.017453292f
#define LINE_RAD_TO_DEG     57.29578f
#define LINE_AHEAD_POINTS   15       // the line heading points this far along the line
#define LINE_SEARCH_RADIUS  50       // cells searched around the start line for the line
#define LINE_MAX_VISIBLE    42.0f    // cells: farther line points are not seen
#define LINE_NO_WALK        4.0f     // cells: nearer line points are seen without a walk
#define LOG_LIMIT           10

static const int neighbour_steps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// Converts grid units to a cell index held to 0 to 127. For example, unit 1030 gives 128, which is
// held to 127.
static int ClampStartCell(int grid_units)
{
	int c = grid_units / TRAV_CELL_UNITS;
	if (c < 0)
		return 0;
	return c > TRAV_CELLS - 1 ? TRAV_CELLS - 1 : c;
}

// Finds a line cell on floor 0 near the start, then walks from neighbour to neighbour through line
// cells on either floor until it comes back near the start, recording each cell. It returns 0 when
// no start is found, the walk is stuck, or the points run past TRAV_MAX_POINTS.
char Traverse::GetBestLine()
{
	num_line_points = 0;
	memset(on_line, 0, sizeof(on_line));

	_IVector2d s;
	GetLapStartingPos(&s, NULL);
	s.x = ClampStartCell(s.x);
	s.y = ClampStartCell(s.y);

	// The line cell nearest the start line.
	_IVector2d start = s;
	// The search goes outwards only along the eight step directions, at radius 0 (the start cell
	// itself) to 49. Cells between those rays are never looked at, and the first hit wins.
	for (int r = 0, found = 0; r < LINE_SEARCH_RADIUS && !found; r++)
	{
		for (int d = 0; d < 8; d++)
		{
			int sx, sy;
			GetStep(d, &sx, &sy);
			int cx = s.x + r * sx, cy = s.y + r * sy;
			if (IsCellInGrid(cx, cy) && trav_alpha[0][cx][cy] == ALPHA_LINE)
			{
				start.x = cx;
				start.y = cy;
				found = 1;
				break;
			}
		}
	}
	// When nothing was found, start is still the start cell, which fails this check unless it is
	// itself line.
	if (trav_alpha[0][start.x][start.y] != ALPHA_LINE)
	{
		DebugErrorAlt(ENG_FUNC, "Could not get starting wall pos");
		return 0;
	}

	const int floors = GetFloors();
	line_points[0] = start;
	line_point_floors[0] = 0;
	on_line[start.x][start.y] = 1;
	num_line_points = 1;
	int prev = -1;
	_IVector2d cur = start;
	for (;;)
	{
		int next_d = -1;
		_IVector2d next = cur;
		// Directions are tried in table order starting from the previous one, so an unchanged
		// direction is tried first. For example, prev 4 tries 4, 5, 6, 7, 0, 1, 2, 3, minus the
		// three back steps.
		for (int k = 0; k < 8; k++)
		{
			int d = prev < 0 ? k : (prev + k) % 8;
			int sx, sy;
			GetStep(d, &sx, &sy);
			int nx = cur.x + sx, ny = cur.y + sy;
			if (!IsCellInGrid(nx, ny) || IsDirectionBack(prev, d))
				continue;
			// A cell counts when it is line on either floor. Only back steps are excluded; a cell
			// visited earlier is not.
			if (trav_alpha[0][nx][ny] == ALPHA_LINE || (floors == 2 && trav_alpha[1][nx][ny] == ALPHA_LINE))
			{
				next_d = d;
				next.x = nx;
				next.y = ny;
				break;
			}
		}
		if (next_d < 0)
		{
			DebugErrorAlt(ENG_FUNC, "Stuck");
			return 0;
		}
		const int n = num_line_points;
		if (n >= TRAV_MAX_POINTS)
		{
			DebugErrorAlt(ENG_FUNC, "Too many best points");
			return 0;
		}
		line_points[n] = next;
		// Floor 0 wins when the cell is line on both floors.
		line_point_floors[n] = (floors == 1 || trav_alpha[0][next.x][next.y] == ALPHA_LINE) ? 0 : 1;
		on_line[next.x][next.y] = 1;
		num_line_points = n + 1;
		cur = next;
		prev = next_d;

		// Closes once at least 11 points exist and the new point lies within 2 cells of start on
		// each axis. For example, start (40,60) is closed by (42,58).
		if (n >= 10 && abs(next.x - start.x) <= 2 && abs(next.y - start.y) < 3)
			return 1;
	}
}

// Steps from (x, y) towards the point by quarters of (dx, dy) and reports a wall at any landing
// cell. For example, dist 20 gives inc 5, so four steps land exactly on the point.
char Traverse::WalkFindsWall(char floor, int x, int y, int dx, int dy, float dist)
{
	const float step_x = (float)dx / 4.0f, step_y = (float)dy / 4.0f;
	float px = (float)x, py = (float)y;
	const int steps = (int)dist;
	int inc = (int)(dist / 4.0f);
	if (inc < 1)
		inc = 1;
	for (int counter = 0; counter < steps; counter += inc)
	{
		px += step_x;
		py += step_y;
		if (GetTravAlpha(floor, (int)px, (int)py) == ALPHA_WALL)
			return 1;
	}
	return 0;
}

int Traverse::CalcNearestBestLinePointToPixel(int x, int y, char floor, int* distance)
{
	// best starts at TRAV_NO_NEAREST_DIST. A point must also lie within LINE_MAX_VISIBLE, 42 cells
	// (1764 squared), to count.
	unsigned int best = TRAV_NO_NEAREST_DIST;
	int index = -1;
	for (int j = 0; j < num_line_points; j++)
	{
		if (line_point_floors[j] != (unsigned char)floor)
			continue;
		const int dx = line_points[j].x - x, dy = line_points[j].y - y;
		const unsigned int q = (unsigned int)(dx * dx + dy * dy);
		// Points no nearer than the best so far are skipped before the square root and the walk;
		// on a tie the earlier point stays.
		if (q >= best)
			continue;
		const float dist = sqrtf((float)q);
		if (dist > LINE_MAX_VISIBLE)
			continue;
		if (dist > LINE_NO_WALK && WalkFindsWall(floor, x, y, dx, dy, dist))
			continue;
		best = q;
		index = j;
	}
	if (distance)
		*distance = (int)best;
	// When no point is visible, the result is point 0 with distance TRAV_NO_NEAREST_DIST. Only the
	// first ten such cells are logged.
	if (index < 0)
	{
		if (no_nearest_logged < LOG_LIMIT)
		{
			no_nearest_logged++;
			DebugErrorAlt(ENG_FUNC, "No nearest for pixel %d,%d", x, y);
		}
		return 0;
	}
	return index;
}

int Traverse::GetNearestBestLinePointToPixel(char floor, int x, int y, int* distance)
{
	// Bad arguments give point 0 and the no-nearest distance, just as a cell that sees no point
	// does.
	if (floor < 0 || floor >= TRAV_FLOORS || !IsCellInGrid(x, y))
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		if (distance)
			*distance = TRAV_NO_NEAREST_DIST;
		return 0;
	}
	if (distance)
		*distance = nearest_line_dist[(int)floor][x][y];
	return nearest_line_point[(int)floor][x][y];
}

char Traverse::IsPointOnBestLine(int x, int y)
{
	if (!IsCellInGrid(x, y))
		return 0;
	return on_line[x][y];
}

void Traverse::FillTrackUsingBestLine()
{
	if (num_line_points < 2)
		return;
	for (int f = 0; f < GetFloors(); f++)
	{
		for (int x = 0; x < TRAV_CELLS; x++)
		{
			for (int y = 0; y < TRAV_CELLS; y++)
			{
				if (trav_alpha[f][x][y] != ALPHA_WALL)
					FillPointUsingBestLine((char)f, x, y);
			}
		}
	}
}

void Traverse::FillPointUsingBestLine(char floor, int x, int y)
{
	if (floor < 0 || floor >= TRAV_FLOORS || !IsCellInGrid(x, y) || num_line_points < 1)
		return;
	int q;
	const int i = CalcNearestBestLinePointToPixel(x, y, floor, &q);
	nearest_line_point[(int)floor][x][y] = i;
	nearest_line_dist[(int)floor][x][y] = q;
	_TravInfo* c = &cells[(int)floor][x][y];
	// A cell holding a line point of its own floor is at distance 0 from it.
	if (q == 0)
	{
		// Its heading comes from its neighbours (CalcBestLinePointAngle).
		c->line_distance = 0;
		return;
	}
	// The cell aims at the point 15 further along, wrapping at the end. For example, with 200
	// points, nearest 190 gives point 5.
	const int ahead = (i + LINE_AHEAD_POINTS) % num_line_points;
	_IVector2d cell;
	cell.x = x;
	cell.y = y;
	c->line_heading = CalcAngleOfLineAhead(cell, line_points[ahead], line_points[i], 0);
	// Distances cap at 255, so the no-nearest 32768 is stored as 255.
	c->line_distance = (unsigned char)(q > 255 ? 255 : q);
}

// Headings: 0 faces smaller y, pi larger y, pi/2 smaller x, -pi/2 larger x. In the general case
// the cases pick d or d+180. For example, a=c=(0,0) and b=(4,4) gives d 45, then 225 degrees,
// between larger y and larger x.
float Traverse::CalcAngleOfLineAhead(_IVector2d a, _IVector2d b, _IVector2d c, char)
{
	const int dx = b.x - a.x, dy = b.y - a.y;
	if (dx == 0 && dy == 0)
	{
		DebugNoteAlt(DEBUG_NOTE_TYPE_GAME, ENG_FUNC, "Traverse::CalcAngleOfLineAhead:  No line");
		return 0.0f;
	}
	if (dy == 0)
		return b.x < a.x ? LINE_PI / 2.0f : -LINE_PI / 2.0f;
	if (dx == 0)
		return b.y < a.y ? 0.0f : LINE_PI;

	float theta = atanf((float)dx / (float)dy);
	if ((a.y - c.y) * dx < (a.x - c.x) * dy)
		theta += LINE_PI;
	if (theta < 0.0f)
		theta += 2.0f * LINE_PI;
	const float d = theta * LINE_RAD_TO_DEG;

	float v;
	if ((a.x < c.x && d < 90.0f) ||
	    (b.y <= a.y && a.y >= c.y && d >= 90.0f && d <= 270.0f) ||
	    (b.x <= a.x && a.y <= c.y && d >= 270.0f) ||
	    (b.x >= a.x && d >= 90.0f && d <= 180.0f))
		v = d + 180.0f;
	else if (a.x < c.x || b.y < a.y)
		v = d;
	else
		v = d > 90.0f ? d : d + 180.0f;

	float result;
	if (b.x > a.x || b.y > a.y)
		result = v;
	else
		result = (v > 270.0f || v < 180.0f) ? v : v - 180.0f;
	return result * LINE_DEG_TO_RAD;
}

float Traverse::CalcAngleOfLine(_IVector2d a, _IVector2d b, _IVector2d c, char)
{
	const int dx = b.x - a.x, dy = b.y - a.y;
	if (dx == 0 && dy == 0)
	{
		DebugErrorAlt(ENG_FUNC, "No line");
		return 0.0f;
	}
	// Unlike CalcAngleOfLineAhead, a horizontal line is turned by where a lies against c, not by
	// where b lies.
	if (dy == 0)
		return a.x > c.x ? LINE_PI / 2.0f : -LINE_PI / 2.0f;
	if (dx == 0)
		return b.y < a.y ? 0.0f : LINE_PI;

	float theta = atanf((float)dx / (float)dy);
	if ((a.y - c.y) * dx < (a.x - c.x) * dy)
		theta += LINE_PI;
	if (theta < 0.0f)
		theta += 2.0f * LINE_PI;
	const float d = theta * LINE_RAD_TO_DEG;

	float v;
	if (c.x > b.x || (b.x < a.x && b.y < a.y && d > 180.0f && d < 270.0f))
		v = d + 180.0f;
	else if (a.x <= c.x)
		v = d;
	else if (b.y > a.y && d > 270.0f && d < 360.0f)
		v = d + 180.0f;
	else
		v = d;
	return v * LINE_DEG_TO_RAD;
}

void Traverse::FillDistFromFlagInfo()
{
	for (int f = 0; f < GetFloors(); f++)
	{
		for (int x = 0; x < TRAV_CELLS; x++)
		{
			for (int y = 0; y < TRAV_CELLS; y++)
			{
				// Progress is nearest index times 255 over points plus one. For example, with 300
				// points, index 150 gives 127 and the last index, 299, gives 253. A cell that sees
				// no point reads index 0, so its progress is 0.
				if (trav_alpha[f][x][y] != ALPHA_WALL)
					cells[f][x][y].lap_progress =
						(unsigned char)(nearest_line_point[f][x][y] * 255 / (num_line_points + 1));
			}
		}
	}
}

void Traverse::CalcBestLineDesiredAngles()
{
	for (int f = 0; f < GetFloors(); f++)
	{
		// Runs over every line point once for each floor, including points that lie on the other
		// floor.
		for (int i = 0; i < num_line_points; i++)
			CalcBestLinePointAngle((char)f, line_points[i].x, line_points[i].y);
	}
}

// A line point takes the average heading of its neighbours that are neither wall nor line.
// CalcsAverageAngs uses at most six, so a seventh and eighth are left out. With none, the heading
// keeps its earlier value.
void Traverse::CalcBestLinePointAngle(char floor, int x, int y)
{
	if (floor < 0 || floor >= TRAV_FLOORS || !IsCellInGrid(x, y))
		return;
	float headings[8];
	int count = 0;
	for (int d = 0; d < 8; d++)
	{
		const int nx = x + neighbour_steps[d][0], ny = y + neighbour_steps[d][1];
		if (!IsCellInGrid(nx, ny) || trav_alpha[(int)floor][nx][ny] == ALPHA_WALL || on_line[nx][ny])
			continue;
		headings[count++] = cells[(int)floor][nx][ny].line_heading;
	}
	if (count)
		cells[(int)floor][x][y].line_heading = CalcsAverageAngs(count, headings);
}

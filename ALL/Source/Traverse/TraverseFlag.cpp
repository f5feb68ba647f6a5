// The finish flag's outline on the surface grid: its corners, side centres and side angles.
// One side of it is the start line, where the walls and the racing line are traced from.
#include <math.h>

#include "ALL/Source/Main/TrackInfo.h"
#include "ALL/Source/Traverse/Traverse.h"
#include "Engine/ALL/EngDebug.h"

#define FLAG_PI 3.14159265f

static char SamePoint(const _IVector2d& a, const _IVector2d& b)
{
	return (a.x == b.x && a.y == b.y) ? 1 : 0;
}

// Mode 0 takes the lowest-x flag unit of row min_y, the lowest-y of column max_x, the highest-x of
// row max_y and the highest-y of column min_x. Mode 1 takes the lowest-y of column min_x, the
// highest-x of row min_y, the highest-y of column max_x and the lowest-x of row max_y. 0 means a
// degenerate outline.
char Traverse::GetFlagLimits(char mode)
{
	// The flag's bounding box, on floor 0.
	int min_x = TRAV_GRID_SIZE, max_x = -1, min_y = TRAV_GRID_SIZE, max_y = -1;
	for (int x = 0; x < TRAV_GRID_SIZE; x++)
	{
		const unsigned char* column = grid[0][x];
		for (int y = 0; y < TRAV_GRID_SIZE; y++)
		{
			if (column[y] != ALPHA_FLAG)
				continue;
			if (x < min_x) min_x = x;
			if (x > max_x) max_x = x;
			if (y < min_y) min_y = y;
			if (y > max_y) max_y = y;
		}
	}

	_IVector2d* p = flag_corners;
	p[0].x = TRAV_GRID_SIZE; p[0].y = TRAV_GRID_SIZE;
	p[1].x = -1;             p[1].y = TRAV_GRID_SIZE;
	p[2].x = -1;             p[2].y = -1;
	p[3].x = TRAV_GRID_SIZE; p[3].y = -1;

	// Only the flag cells inside the box can be corners.
	for (int x = (min_x < 0 ? 0 : min_x); x <= max_x; x++)
	{
		const unsigned char* column = grid[0][x];
		for (int y = min_y; y <= max_y; y++)
		{
			if (column[y] != ALPHA_FLAG)
				continue;
			if (mode == 0)
			{
				if (y == min_y && x < p[0].x) { p[0].x = x; p[0].y = y; }
				if (x == max_x && y < p[1].y) { p[1].x = x; p[1].y = y; }
				if (y == max_y && x > p[2].x) { p[2].x = x; p[2].y = y; }
				if (x == min_x && y > p[3].y) { p[3].x = x; p[3].y = y; }
			}
			else
			{
				if (x == min_x && y < p[0].y) { p[0].x = x; p[0].y = y; }
				if (y == min_y && x > p[1].x) { p[1].x = x; p[1].y = y; }
				if (x == max_x && y > p[2].y) { p[2].x = x; p[2].y = y; }
				if (y == max_y && x < p[3].x) { p[3].x = x; p[3].y = y; }
			}
		}
	}

	// With no flag unit the box stays empty, the corners keep their starting values, and the
	// p[0]/p[2] check below returns 0.
	if (SamePoint(p[0], p[1]) || SamePoint(p[0], p[2]) || SamePoint(p[0], p[3]) || SamePoint(p[1], p[2]))
		return 0;
	if (!(p[0].y < p[2].y) || !(p[0].x < p[2].x) || SamePoint(p[2], p[3]))
		return 0;
	if (p[1].x == p[3].x && p[1].y == p[3].y)
		return 0;
	return 1;
}

void Traverse::GetFlagExtremities()
{
	// Mode 1 is tried only when mode 0 fails. If both fail, the failure is logged and the centres
	// and angles still come from the corners of the last try.
	if (!GetFlagLimits(0) && !GetFlagLimits(1))
		DebugErrorAlt(ENG_FUNC, "Could not get limits");

	const _IVector2d* p = flag_corners;
	CalcsGetCenterOfLine(p[0], p[1], &flag_side_centres[0]);
	CalcsGetCenterOfLine(p[1], p[2], &flag_side_centres[1]);
	CalcsGetCenterOfLine(p[2], p[3], &flag_side_centres[2]);
	CalcsGetCenterOfLine(p[3], p[0], &flag_side_centres[3]);

	_IVector2d fc;
	// fc, the middle of the diagonal p[0]-p[2], is a point inside the flag; each side's angle is
	// picked by which side of it fc lies on.
	CalcsGetCenterOfLine(p[0], p[2], &fc);
	flag_side_angles[0] = CalcAngleOfLineFlag(p[0], p[1], fc);
	flag_side_angles[1] = CalcAngleOfLineFlag(p[1], p[2], fc);
	flag_side_angles[2] = CalcAngleOfLineFlag(p[2], p[3], fc);
	flag_side_angles[3] = CalcAngleOfLineFlag(p[3], p[0], fc);
}

// A vertical side gives plus or minus pi/2, depending on which side ref lies. Otherwise the
// slope's atan is turned by pi from where ref lies against the side's middle. For example, with
// a=(0,0) and b=(10,0), ref (5,5) gives 0 and ref (5,-5) gives pi.
float Traverse::CalcAngleOfLineFlag(_IVector2d a, _IVector2d b, _IVector2d ref)
{
	_IVector2d m;
	CalcsGetCenterOfLine(a, b, &m);
	if (a.x == b.x)
		return ref.x < a.x ? FLAG_PI / 2.0f : -FLAG_PI / 2.0f;

	float theta = atanf((float)(b.y - a.y) / (float)(b.x - a.x));
	if (ref.y <= m.y)
		return (theta < 0.0f && ref.x > m.x) ? theta : theta + FLAG_PI;
	return (theta >= 0.0f || ref.x >= m.x) ? theta : theta + FLAG_PI;
}

void Traverse::GetLapStartingPos(_IVector2d* pos, float* angle)
{
	GetFlagExtremities();
	// Masking with 3 makes any value pick one of the four sides; for example, 6 picks side 2.
	flag_side = TrackInfoGetRow(GetTrack())->flag_side & 3;
	if (pos)
		*pos = flag_side_centres[flag_side];
	if (angle)
		*angle = flag_side_angles[flag_side];
}

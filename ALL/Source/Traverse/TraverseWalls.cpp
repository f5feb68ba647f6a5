// The two walls of the track, traced from the ends of the start line, and the cross-sections
// between them that give every cell its place across the road and the road's direction.
#include <limits.h>
#include <stdlib.h>

#include "ALL/Source/Main/TrackInfo.h"
#include "ALL/Source/Traverse/Traverse.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMath.h"

// Turns tried from the previous direction: straight on first, then more and more.
static const int wall_turns[8] = {0, -1, 1, -2, 2, -3, 3, 4};

// Candidates examined since the last up-edge or down-edge start here.
#define WALL_EDGE_COUNT_START 100

// Converts grid units to a cell index by integer division; negative or oversized results are
// pinned to the nearest border cell.
static int ClampCell(int grid_units)
{
	int c = grid_units / TRAV_CELL_UNITS;
	if (c < 0)
		return 0;
	return c > TRAV_CELLS - 1 ? TRAV_CELLS - 1 : c;
}

// Side 1 is traced only after side 0 succeeds. The result is 1 only when both walls closed into
// loops.
char Traverse::GetWalls()
{
	if (!GetWall(0))
		return 0;
	return GetWall(1);
}

// GetLapStartingPos is called before flag_side and flag_corners are read. Side 0 starts from the
// corner after flag_side in a ring of four, and side 1 from the corner at flag_side itself.
char Traverse::GetWall(int side)
{
	if (side < 0 || side > 1)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	// Each trace starts empty. On failure, the points already stored stay counted.
	num_wall_points[side] = 0;
	GetLapStartingPos(NULL, NULL);
	int s = flag_side;
	const _IVector2d corner = flag_corners[side == 0 ? (s + 1) % 4 : s];

	_IVector2d g;
	g.x = ClampCell(corner.x);
	g.y = ClampCell(corner.y);

	// An edge cell with a wall just beyond it, near the start line's end.
	for (int r = 0, found = 0; r <= 3 && !found; r++)
	{
		// Looks out from the corner cell at distances 0 to 3 along all eight steps for a floor-0
		// edge cell whose next cell in the same direction is a wall. The first hit wins, with
		// distance 0 tried first.
		for (int d = 0; d < 8; d++)
		{
			int sx, sy;
			GetStep(d, &sx, &sy);
			int cx = g.x + r * sx, cy = g.y + r * sy;
			if (!IsCellInGrid(cx, cy) || !Traverse_IsAlphaAnEdge((char)trav_alpha[0][cx][cy]))
				continue;
			if (!IsCellInGrid(cx + sx, cy + sy) || trav_alpha[0][cx + sx][cy + sy] != ALPHA_WALL)
				continue;
			g.x = cx;
			g.y = cy;
			found = 1;
			break;
		}
	}
	// When nothing matched, g is still the clamped corner cell, which passes only if it is itself
	// an edge.
	if (!Traverse_IsAlphaAnEdge((char)trav_alpha[0][g.x][g.y]))
	{
		DebugErrorAlt(ENG_FUNC, "Could not get starting wall pos");
		return 0;
	}

	cells[0][g.x][g.y].near_wall[side] = 255;
	wall_points[side][0] = g;
	wall_point_floors[side][0] = 0;
	wall_point_other_floors[side][0] = TRAV_NO_FLOOR;
	num_wall_points[side] = 1;

	const TrackInfo* info = TrackInfoGetRow(GetTrack());
	int floor = 0;
	int prev = -1;
	_IVector2d cur = g;
	// Starting both counters at 100 keeps the other-floor test from firing before any edge is
	// crossed, as long as the TrackInfo spans are not above 100.
	int since_up = WALL_EDGE_COUNT_START, since_down = WALL_EDGE_COUNT_START;
	for (;;)
	{
		int next_d = -1;
		_IVector2d next = cur;
		// With no previous direction, directions 0 to 7 are tried in order. After that, the
		// wall_turns offsets are added to the previous direction; for example, prev 2 gives 2, 1,
		// 3, 0, 4, 7, 5, 6. The counters grow once per candidate, not once per step.
		for (int k = 0; k < 8 && next_d < 0; k++)
		{
			int d = prev < 0 ? k : (prev + wall_turns[k] + 8) % 8;
			since_up++;
			since_down++;
			int sx, sy;
			GetStep(d, &sx, &sy);
			int nx = cur.x + sx, ny = cur.y + sy;
			// The cell beyond the candidate must also be in the grid, and a step straight back is
			// never taken.
			if (!IsCellInGrid(nx, ny) || !IsCellInGrid(nx + sx, ny + sy) || IsDirectionBack(prev, d))
				continue;

			int code = trav_alpha[floor][nx][ny];
			// The floor switches as soon as an up or down edge cell is examined, before the
			// wall-contact test. It stays switched even if that candidate is then passed over.
			if (code == ALPHA_EDGE_UP)
			{
				if (floor != 0)
					DebugErrorAlt(ENG_FUNC, "EDGE_UP but floor %d.", floor);
				floor = 1;
				since_up = 0;
			}
			else if (code == ALPHA_EDGE_DOWN)
			{
				if (floor != 1)
					DebugErrorAlt(ENG_FUNC, "EDGE_DOWN but floor %d.", floor);
				floor = 0;
				since_down = 0;
			}
			else if (code != ALPHA_EDGE && code != ALPHA_LINE)
				continue;

			// It must touch a wall (or the grid's border).
			char touches_wall = 0;
			for (int ox = -1; ox <= 1 && !touches_wall; ox++)
			{
				for (int oy = -1; oy <= 1; oy++)
				{
					if (ox == 0 && oy == 0)
						continue;
					if (GetTravAlpha((char)floor, nx + ox, ny + oy) == ALPHA_WALL)
					{
						touches_wall = 1;
						break;
					}
				}
			}
			if (!touches_wall)
				continue;
			next_d = d;
			next.x = nx;
			next.y = ny;
		}

		// When no tried turn gives a candidate, the trace ends as a failure.
		if (next_d < 0)
		{
			DebugErrorAlt(ENG_FUNC, "Side %d stuck at point %d [%d,%d]", side, num_wall_points[side], cur.x, cur.y);
			return 0;
		}
		int count = num_wall_points[side];
		if (count >= TRAV_MAX_POINTS)
		{
			DebugErrorAlt(ENG_FUNC, "Too many points for side %d", side);
			return 0;
		}
		unsigned char other = TRAV_NO_FLOOR;
		// A point also belongs to the other floor when it lies within up_edge_span candidates of
		// the last up edge, or within down_edge_span of the last down edge, whichever edge is more
		// recent. Example: with up_edge_span 30, since_up 12, since_down 140 and floor 1, other is
		// 0.
		if (info->up_edge_span > 0 && since_up < since_down && since_up < info->up_edge_span)
			other = (unsigned char)(1 - floor);
		else if (info->down_edge_span > 0 && since_down < since_up && since_down < info->down_edge_span)
			other = (unsigned char)(1 - floor);
		wall_points[side][count] = next;
		wall_point_floors[side][count] = (unsigned char)floor;
		wall_point_other_floors[side][count] = other;
		num_wall_points[side] = count + 1;
		cur = next;
		prev = next_d;

		// The loop ends only through the failures above or when at least 21 points are stored and
		// the trace is back within one cell of the start. The 21-point minimum stops the first
		// steps, still beside the start, from closing the loop.
		if (num_wall_points[side] >= 21 && abs(cur.x - g.x) <= 1 && abs(cur.y - g.y) <= 1)
			return 1;
	}
}

// True when either the point's own floor or its other floor matches. side and index are not
// checked.
char Traverse::WallPointOnFloor(int side, int index, char floor)
{
	return (wall_point_floors[side][index] == (unsigned char)floor ||
	        wall_point_other_floors[side][index] == (unsigned char)floor) ? 1 : 0;
}

// Samples 24 cells strictly between the two points, at k/25 of the way with integer division, so
// the end cells are never tested and short lines repeat cells. Example from (0,0) to (10,0): x
// runs 0, 0, 1, 1, 2 and so on up to 9.
char Traverse::CanSeeWallPoint(char floor, _IVector2d from, _IVector2d to)
{
	for (int k = 1; k <= 24; k++)
	{
		int x = from.x + k * (to.x - from.x) / 25;
		int y = from.y + k * (to.y - from.y) / 25;
		if (GetTravAlpha(floor, x, y) == ALPHA_WALL)
			return 0;
	}
	return 1;
}

// Uses squared distance, and only a candidate closer than the best so far pays for the sight test;
// ties keep the lower index. When no point on the floor is visible, the result is 0, the same as a
// real match at index 0.
int Traverse::WallsGetNearestWallPointToOtherWallPoint(char floor, int side_a, int side_b, int j)
{
	if (side_a < 0 || side_a > 1 || side_b < 0 || side_b > 1 || j < 0 || j >= num_wall_points[side_b])
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	const _IVector2d q = wall_points[side_b][j];
	int best = INT_MAX, best_index = 0;
	for (int i = 0; i < num_wall_points[side_a]; i++)
	{
		if (!WallPointOnFloor(side_a, i, floor))
			continue;
		const _IVector2d p = wall_points[side_a][i];
		int dx = q.x - p.x, dy = q.y - p.y;
		int dist = dx * dx + dy * dy;
		if (dist < best && CanSeeWallPoint(floor, p, q))
		{
			best = dist;
			best_index = i;
		}
	}
	return best_index;
}

void Traverse::FillTrackUsingWalls()
{
	for (int f = 0; f < GetFloors(); f++)
		FillFloorTrackUsingWalls((char)f);
}

void Traverse::FillFloorTrackUsingWalls(char floor)
{
	// Both walls need at least two points; otherwise the floor keeps whatever values it had.
	if (floor < 0 || floor >= TRAV_FLOORS || num_wall_points[0] < 2 || num_wall_points[1] < 2)
		return;
	const int f = floor;
	const int track = GetTrack();

	for (int x = 0; x < TRAV_CELLS; x++)
	{
		for (int y = 0; y < TRAV_CELLS; y++)
		{
			_TravInfo* c = &cells[f][x][y];
			// 0 in near_wall, 255 in across and -1 in road_heading mark a value as unset. The
			// smoothing pass below looks for exactly these.
			c->near_wall[0] = c->near_wall[1] = 0;
			c->across = 255;
			c->road_heading = -1.0f;
		}
	}

	for (int side = 0; side < 2; side++)
	{
		for (int i = 0; i < num_wall_points[side]; i++)
		{
			const _IVector2d p = wall_points[side][i];
			if (!WallPointOnFloor(side, i, floor) || trav_alpha[f][p.x][p.y] == ALPHA_WALL)
				continue;
			// 255 in near_wall marks the wall's own side and shields it from the cross-sections.
			// 254 in across sits above the 0..253 range they write.
			cells[f][p.x][p.y].near_wall[side] = 255;
			cells[f][p.x][p.y].across = 254;
		}
	}

	// Cross-sections from every wall point to the nearest point of the other wall.
	const int n0 = num_wall_points[0], n1 = num_wall_points[1];
	// Each wall point on this floor is paired with the nearest visible point of the other wall,
	// from both sides. A section can therefore be drawn twice, and cells crossed by several
	// sections keep the last values written.
	for (int side = 0; side < 2; side++)
	{
		for (int j = 0; j < num_wall_points[side]; j++)
		{
			if (!WallPointOnFloor(side, j, floor))
				continue;
			int i0, i1;
			if (side == 0)
			{
				i0 = j;
				i1 = WallsGetNearestWallPointToOtherWallPoint(floor, 1, 0, j);
			}
			else
			{
				i1 = j;
				i0 = WallsGetNearestWallPointToOtherWallPoint(floor, 0, 1, j);
			}
			const _IVector2d w0 = wall_points[0][i0], w1 = wall_points[1][i1];
			const int dx = w1.x - w0.x, dy = w1.y - w0.y;
			// len is the larger of the two axis distances. The walk below covers t = 0 to len - 1,
			// so w1's own cell is never written.
			const int len = abs(dx) > abs(dy) ? abs(dx) : abs(dy);
			const int half = len / 2;

			// The road's direction a few points further on.
			int k = 10;
			// k falls from 10 until the point k further on is on this floor for both walls,
			// reaching 0 at worst, which reuses the pair itself. m is the midpoint of that later
			// pair.
			while (k > 0 && !WallPointOnFloor(0, (i0 + k) % n0, floor))
				k--;
			while (k > 0 && !WallPointOnFloor(1, (i1 + k) % n1, floor))
				k--;
			_IVector2d m;
			CalcsGetCenterOfLine(wall_points[0][(i0 + k) % n0], wall_points[1][(i1 + k) % n1], &m);

			float alpha, beta;
			// Both branches pass y before x. Track 0 measures from each wall point toward m; other
			// tracks measure from m toward each wall point.
			if (track == 0)
			{
				alpha = EngMathGetAngleBetweenTwoPoints((float)w1.y, (float)w1.x, (float)m.y, (float)m.x);
				beta = EngMathGetAngleBetweenTwoPoints((float)w0.y, (float)w0.x, (float)m.y, (float)m.x);
			}
			else
			{
				alpha = EngMathGetAngleBetweenTwoPoints((float)m.y, (float)m.x, (float)w0.y, (float)w0.x);
				beta = EngMathGetAngleBetweenTwoPoints((float)m.y, (float)m.x, (float)w1.y, (float)w1.x);
			}
			// Sections shorter than two cells are skipped, since len 1 would make both half and
			// len - 1 zero in the divisions below.
			if (len < 2)
				continue;

			_IVector2d wp0, wp1, centre;
			// Scaled copies multiply x by 5 and y by 480/128 in integer arithmetic, so y 10
			// becomes 37. centre is the midpoint of the two copies.
			wp0.x = w0.x * 5;
			wp0.y = w0.y * 480 / 128;
			wp1.x = w1.x * 5;
			wp1.y = w1.y * 480 / 128;
			CalcsGetCenterOfLine(wp0, wp1, &centre);

			// near_wall[0] falls and near_wall[1] rises across the section. With len 10, t 0 gives
			// 229 and 1, and t 9 gives 1 and 229. Their lowest value is 1, so a written cell never
			// reads as unset.
			for (int t = 0; t < len; t++)
			{
				const int cx = w0.x + t * dx / len, cy = w0.y + t * dy / len;
				if (!IsCellInGrid(cx, cy))
				{
					DebugErrorAlt(ENG_FUNC, "Internal Error");
					return;
				}
				_TravInfo* c = &cells[f][cx][cy];
				if (c->near_wall[0] != 255)
					c->near_wall[0] = (unsigned char)(1 + 254 * (len - 1 - t) / len);
				if (c->near_wall[1] != 255)
					c->near_wall[1] = (unsigned char)(1 + 254 * t / len);
				if (c->near_wall[0] != 255 && c->near_wall[1] != 255)
				{
					// across measures distance from the middle. With len 10 and half 5: t 0 gives
					// 202, t 4 gives 0, t 5 gives 0 raised to 1, and t 9 gives 202, so only the
					// cell just before the middle holds 0.
					int across;
					if (t < half)
						across = 253 * (half - 1 - t) / half;
					else
					{
						across = 253 * (t - half) / half;
						if (across == 0)
							across = 1;
					}
					if (across < 0 || across > 253)
					{
						DebugErrorAlt(ENG_FUNC, "Internal Error 2");
						return;
					}
					c->across = (unsigned char)across;
				}
				c->wall_point[0] = wp0;
				c->wall_point[1] = wp1;
				c->centre = centre;
				// The heading blends from beta at t 0 toward alpha at t = len - 1.
				c->road_heading = CalcsGetPercOfTwoAngs(beta, alpha, (float)t / (float)(len - 1));
			}
		}
	}

	// One smoothing pass fills the cells that no cross-section reached.
	for (int x = 0; x < TRAV_CELLS; x++)
	{
		// A single pass in x-then-y order. It reads the same array it writes, so a cell filled
		// early in the pass feeds the neighbours visited after it.
		for (int y = 0; y < TRAV_CELLS; y++)
		{
			if (trav_alpha[f][x][y] == ALPHA_WALL)
				continue;
			_TravInfo* c = &cells[f][x][y];
			// A cell with all four values already set is left as it is.
			if (c->across != 255 && c->road_heading >= 0.0f && c->near_wall[0] && c->near_wall[1])
				continue;

			// Left, right, up, down, then the diagonals up-left, up-right, down-right, down-left.
			static const int offs[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
			char used[8];
			for (int n = 0; n < 4; n++)
				used[n] = GetTravAlpha(floor, x + offs[n][0], y + offs[n][1]) != ALPHA_WALL;
			// A diagonal counts only when both orthogonal neighbours beside it are open, so values
			// are not drawn round a wall corner.
			used[4] = used[0] && used[2] && GetTravAlpha(floor, x - 1, y - 1) != ALPHA_WALL;
			used[5] = used[1] && used[2] && GetTravAlpha(floor, x + 1, y - 1) != ALPHA_WALL;
			used[6] = used[1] && used[3] && GetTravAlpha(floor, x + 1, y + 1) != ALPHA_WALL;
			used[7] = used[0] && used[3] && GetTravAlpha(floor, x - 1, y + 1) != ALPHA_WALL;

			int across_sum = 0, across_count = 0;
			int near_sum[2] = {0, 0}, near_count[2] = {0, 0};
			float headings[8];
			int heading_count = 0;
			for (int n = 0; n < 8; n++)
			{
				if (!used[n])
					continue;
				const _TravInfo* o = &cells[f][x + offs[n][0]][y + offs[n][1]];
				if (o->across < 255)
				{
					across_sum += o->across;
					across_count++;
				}
				if (o->road_heading >= 0.0f)
					headings[heading_count++] = o->road_heading;
				for (int w = 0; w < 2; w++)
				{
					if (o->near_wall[w])
					{
						near_sum[w] += o->near_wall[w];
						near_count[w]++;
					}
				}
			}
			// Only unset fields are filled. across and near_wall take the truncated integer mean
			// of the set neighbours; road_heading takes the CalcsAverageAngs mean.
			if (c->across == 255 && across_count)
				c->across = (unsigned char)(across_sum / across_count);
			if (c->road_heading == -1.0f && heading_count)
				c->road_heading = CalcsAverageAngs(heading_count, headings);
			for (int w = 0; w < 2; w++)
			{
				if (c->near_wall[w] == 0 && near_count[w])
					c->near_wall[w] = (unsigned char)(near_sum[w] / near_count[w]);
			}
		}
	}
}

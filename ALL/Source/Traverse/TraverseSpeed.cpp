// Per driver type: the fixed parameters of each track, how sharply the racing line bends at
// each point, the speed field that follows from it, and the mixed desired headings.
#include "ALL/Source/Traverse/Traverse.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMath.h"

#define SPEED_PI   3.14159265f
// Caps how many "Vars not setup" messages FillPointUsingAngleChanges writes, counted in
// vars_not_setup_logged.
#define LOG_LIMIT  10

static char IsTrackAndTypeValid(int track, int type)
{
	return (track >= 0 && track < TRAV_NUM_TRACKS && type >= 0 && type < TRAV_NUM_TYPES) ? 1 : 0;
}

// Nothing is range-checked here, so track and type must already be inside the table. min_speed is
// narrowed to unsigned char and must lie in 0..255.
void Traverse::SetTrackParms(int track, int type, float top_speed, int look_ahead, int bend_offset,
                             int bend_span, float bend_scale, int min_speed, float offline_slowdown)
{
	_TravTrackParms* p = &track_parms[track][type];
	p->top_speed = top_speed;
	p->look_ahead = look_ahead;
	p->bend_offset = bend_offset;
	p->bend_span = bend_span;
	p->bend_scale = bend_scale;
	p->min_speed = (unsigned char)min_speed;
	p->offline_slowdown = offline_slowdown;
	p->set_up = 1;
}

// Together these write rows for tracks 0 to 5, each with driver types 0 to 2.
void Traverse::InitTrackParms()
{
	InitTrack0Parms();
	InitTrack1Parms();
	InitTrack2Parms();
	InitTrack3Parms();
	InitTrack4Parms();
	InitTrack5Parms();
}

// Argument order after track and type: top_speed, look_ahead, bend_offset, bend_span, bend_scale,
// min_speed, offline_slowdown.
void Traverse::InitTrack0Parms()
{
	SetTrackParms(0, 0, 420.0f, 106, 10, 5, 3.385225f, 157, 0.130078f);
	SetTrackParms(0, 1, 420.0f, 91, 13, 31, 2.698698f, 140, 0.117187f);
	SetTrackParms(0, 2, 420.0f, 96, 22, 22, 5.157657f, 166, 0.0f);
}

void Traverse::InitTrack1Parms()
{
	SetTrackParms(1, 0, 420.0f, 96, 10, 9, 0.970657f, 80, 0.001758f);
	SetTrackParms(1, 1, 420.0f, 79, 5, 6, 4.818379f, 194, 0.05332f);
	SetTrackParms(1, 2, 420.0f, 89, 6, 7, 3.958547f, 220, 0.002344f);
}

void Traverse::InitTrack2Parms()
{
	SetTrackParms(2, 0, 400.0f, 75, 36, 4, 2.200625f, 109, 0.01875f);
	SetTrackParms(2, 1, 400.0f, 75, 21, 20, 2.281209f, 116, 0.0f);
	SetTrackParms(2, 2, 400.0f, 82, 23, 13, 2.541898f, 128, 0.04233f);
}

void Traverse::InitTrack3Parms()
{
	SetTrackParms(3, 0, 350.0f, 43, 5, 35, 2.133334f, 90, 0.00504f);
	SetTrackParms(3, 1, 350.0f, 40, 12, 21, 2.917181f, 86, 0.0f);
	SetTrackParms(3, 2, 350.0f, 52, 12, 6, 6.0f, 93, 0.2625f);
}

void Traverse::InitTrack4Parms()
{
	SetTrackParms(4, 0, 400.0f, 72, 15, 4, 4.146361f, 118, 0.28125f);
	SetTrackParms(4, 1, 400.0f, 66, 4, 16, 5.602227f, 117, 0.0f);
	SetTrackParms(4, 2, 400.0f, 89, 37, 10, 1.537211f, 95, 0.0f);
}

void Traverse::InitTrack5Parms()
{
	SetTrackParms(5, 0, 400.0f, 68, 50, 10, 2.693132f, 112, 0.114204f);
	SetTrackParms(5, 1, 400.0f, 67, 4, 22, 3.991745f, 112, 0.085493f);
	SetTrackParms(5, 2, 400.0f, 68, 45, 5, 2.47948f, 93, 0.0f);
}

// For point i it takes a = i + bend_offset and b = a + bend_span, wrapping round the closed line.
// It compares the direction of the pair (a, i) with that of the pair (b, a), and the angle between
// them, scaled, becomes the bend stored for i.
void Traverse::CalcAngleChangesLine(int track, int type)
{
	if (!IsTrackAndTypeValid(track, type))
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	const int n = num_line_points;
	// Keeps the modulo below from dividing by a zero point count.
	if (n < 1)
		return;
	const _TravTrackParms* tp = &track_parms[track][type];
	_TravTrackVars* tv = &track_vars[track][type];
	// Negative settings count as 0 so the wrapped indices stay non-negative.
	const int offset = tp->bend_offset < 0 ? 0 : tp->bend_offset;
	const int span = tp->bend_span < 0 ? 0 : tp->bend_span;
	for (int i = 0; i < n; i++)
	{
		const _IVector2d pi = line_points[i];
		const _IVector2d pa = line_points[(i + offset) % n];
		const _IVector2d pb = line_points[(i + offset + span) % n];
		const float alpha = EngMathGetAngleBetweenTwoPoints((float)pa.x, (float)pa.y, (float)pi.x, (float)pi.y);
		const float beta = EngMathGetAngleBetweenTwoPoints((float)pb.x, (float)pb.y, (float)pa.x, (float)pa.y);
		float bend = CalcsGetAbsDifferenceOfTwoAngs(alpha, beta);
		// A difference above pi is brought down by pi. The check after it only reports a result
		// still outside 0..pi.
		if (bend > SPEED_PI)
			bend -= SPEED_PI;
		if (bend < 0.0f || bend > SPEED_PI)
			DebugErrorAlt(ENG_FUNC, "Internal Error");

		// Example for track 0 type 0: a bend of pi/4 gives 255 * 3.385225 / 4 = 215, which is cut
		// to 255 - 157 = 98, so the factor 255 - bend never falls below min_speed 157. The 254
		// ceiling keeps that factor at least 1.
		int value = (int)(bend * 255.0f * tp->bend_scale / SPEED_PI);
		if (value > 255 - tp->min_speed)
			value = 255 - tp->min_speed;
		if (value < 0)
			value = 0;
		if (value > 254)
			value = 254;
		tv->bend[i] = (unsigned char)value;
	}
	// FillPointUsingAngleChanges refuses this track and type until this flag is set, so this must
	// run first.
	tv->filled = 1;
}

void Traverse::FillTrackUsingAngleChanges(int track, int type)
{
	if (!IsTrackAndTypeValid(track, type))
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	// CalcAngleChangesLine accepts a single point, but a one-point line fills nothing here.
	if (num_line_points < 2)
		return;
	for (int f = 0; f < GetFloors(); f++)
	{
		for (int x = 0; x < TRAV_CELLS; x++)
		{
			for (int y = 0; y < TRAV_CELLS; y++)
			{
				if (trav_alpha[f][x][y] != ALPHA_WALL)
					FillPointUsingAngleChanges((char)f, track, type, x, y);
			}
		}
	}
}

// Speed = (1 - line_distance / 255 * offline_slowdown) * (255 - bend of the nearest line point),
// clamped to 0..255. Example for track 0 type 0 with bend 98: on the line it is 157, and at
// line_distance 255 it is 0.869922 * 157 = 136.
void Traverse::FillPointUsingAngleChanges(char floor, int track, int type, int x, int y)
{
	if (!IsTrackAndTypeValid(track, type) || floor < 0 || floor >= TRAV_FLOORS || !IsCellInGrid(x, y))
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	_TravTrackVars* tv = &track_vars[track][type];
	if (!tv->filled)
	{
		if (vars_not_setup_logged < LOG_LIMIT)
		{
			vars_not_setup_logged++;
			DebugErrorAlt(ENG_FUNC, "Vars not setup");
		}
		return;
	}
	// An index outside the table falls back to the first line point.
	int index = nearest_line_point[(int)floor][x][y];
	if (index < 0 || index >= TRAV_MAX_POINTS)
		index = 0;
	const float bend = (float)tv->bend[index];
	const float dist = (float)cells[(int)floor][x][y].line_distance;
	float speed = (dist / -255.0f * track_parms[track][type].offline_slowdown + 1.0f) * (255.0f - bend);
	if (speed < 0.0f)
		speed = 0.0f;
	if (speed > 255.0f)
		speed = 255.0f;
	tv->speed[x][y] = (unsigned char)speed;
}

// road_heading comes from FillFloorTrackUsingWalls, which leaves -1 in cells no section or
// neighbour reached, so that pass should run before the blends here. Slot 0 keeps the line heading
// unchanged.
void Traverse::CalcMixBestAndTrackAngles()
{
	for (int f = 0; f < GetFloors(); f++)
	{
		for (int x = 0; x < TRAV_CELLS; x++)
		{
			for (int y = 0; y < TRAV_CELLS; y++)
			{
				if (trav_alpha[f][x][y] == ALPHA_WALL)
					continue;
				_TravInfo* c = &cells[f][x][y];
				const float line = c->line_heading, road = c->road_heading;
				c->desired_headings[0] = line;
				c->desired_headings[1] = CalcsGetPercOfTwoAngs(line, road, 0.98f);
				c->desired_headings[2] = CalcsGetPercOfTwoAngs(line, road, 0.96f);
				c->desired_headings[3] = CalcsGetPercOfTwoAngs(line, road, 1.02f);
				c->desired_headings[4] = CalcsGetPercOfTwoAngs(line, road, 1.04f);
			}
		}
	}
}

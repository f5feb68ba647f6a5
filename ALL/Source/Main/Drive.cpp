// Computer drivers: steering towards a target point ahead, avoiding slower cars, and the
// accelerate-or-brake decision from the speed fields.
#include "ALL/Source/Main/Drive.h"

#include <cmath>

#include "Engine/ALL/EngDebug.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/GameRaceLink.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Traverse/Traverse.h"

Drive::Drive(GameRaceLink* game_link)
{
	DebugAssertAlt(game_link != nullptr, ENG_FUNC, "No game.");
	game = game_link;
	car = game ? game->GetCar() : nullptr;
	DebugAssertAlt(car != nullptr, ENG_FUNC, "No car.");
}

static float ClampFloat(float v, float lo, float hi)
{
	if (v < lo) return lo;
	if (v > hi) return hi;
	return v;
}

// The driver type of a car and its track's parameters and fields.
static int CarDriverType(GameRaceLink* game, int c)
{
	Levels* levels = game->GetLevels();
	int type = levels ? levels->car_type[c] : 0;
	if (type < 0 || type >= TRAV_NUM_TYPES) type = 0;
	return type;
}

// A cell that no cross-section of the road reached keeps no centre or wall points (they
// would all be the picture's corner).
static char HasRoadGeometry(const _TravInfo* cell)
{
	return cell && (cell->centre.x != 0 || cell->centre.y != 0);
}

static int RaceTrack(GameRaceLink* game)
{
	int t = game->GetTrack();
	return (t >= 0 && t < TRAV_NUM_TRACKS) ? t : 0;
}

void Drive::GetTravInfoAtGridPos(char floor, _Vector2d point, _TravInfo** cell)
{
	Traverse* trav = game->GetTraverse();
	if (!trav || !cell) return;
	int f = (floor >= 0 && floor < TRAV_FLOORS) ? floor : 0;
	int x = (int)point.x, y = (int)point.y;
	if (x < -4 || x > 639 || y < -3 || y > 479)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid grid pos");
		*cell = &trav->cells[f][0][0];
		return;
	}
	int cx = x / 5, cy = y * 128 / 480;
	*cell = &trav->cells[f][cx][cy];
}

// The analysis cell a computer car drives by: the one under its centre, or, when that is a
// wall cell of the coarse grid (the analysis leaves those without headings or speeds, and a
// car brushing the outer kerb can stand with its centre on one), its nearest neighbour that
// is not. 0 when the car has no cell.
char Drive::GetDrivingCell(int c, _TravInfo** cell, int* cell_x, int* cell_y)
{
	Traverse* trav = game->GetTraverse();
	const _CarMotion& m = car->motion[c];
	if (!m.cell || !trav) return 0;
	int f = m.floor < TRAV_FLOORS ? m.floor : 0;
	int x = m.cell_x, y = m.cell_y;
	*cell = m.cell;
	*cell_x = x;
	*cell_y = y;
	if (x < 0 || x >= TRAV_CELLS || y < 0 || y >= TRAV_CELLS || trav->trav_alpha[f][x][y] != ALPHA_WALL)
		return 1;
	float px = m.x / 640.0f * (float)TRAV_CELLS, py = m.y / 480.0f * (float)TRAV_CELLS;
	float best = -1.0f;
	for (int dx = -1; dx <= 1; dx++)
	{
		for (int dy = -1; dy <= 1; dy++)
		{
			int nx = x + dx, ny = y + dy;
			if (nx < 0 || nx >= TRAV_CELLS || ny < 0 || ny >= TRAV_CELLS || trav->trav_alpha[f][nx][ny] == ALPHA_WALL)
				continue;
			float d = ((float)nx - px) * ((float)nx - px) + ((float)ny - py) * ((float)ny - py);
			if (best >= 0.0f && d >= best) continue;
			best = d;
			*cell = &trav->cells[f][nx][ny];
			*cell_x = nx;
			*cell_y = ny;
		}
	}
	return 1;
}

void Drive::MoveCarTemporarily(int c, float x, float y)
{
	car->motion[c].x = x;
	car->motion[c].y = y;
	car->UpdateVariablesAfterPosOrRotChange((char)c);
}

char Drive::OverlapsSlowerCar(int c)
{
	int n = game->GetNumberOfCars();
	for (int o = 0; o < n && o < CAR_MAX_CARS; o++)
	{
		if (o == c || !(car->motion[o].speed < car->motion[c].speed)) continue;
		if (car->DoCarsIntersect(c, o)) return 1;
	}
	return 0;
}

void Drive::StopAvoiding(int c)
{
	car->motion[c].avoided_car = -1;
	car->motion[c].avoidance_side = -1;
}

void Drive::CompCar(char car_num, char avoid)
{
	int c = (int)car_num;
	Traverse* trav = game->GetTraverse();
	_CarMotion& m = car->motion[c];
	_TravInfo* own = nullptr;
	int own_x = 0, own_y = 0;
	if (!GetDrivingCell(c, &own, &own_x, &own_y)) return;
	int track = RaceTrack(game);
	const _TravTrackParms& tp = trav->track_parms[track][CarDriverType(game, c)];
	float size = car->car_width;

	float look = (float)tp.look_ahead * car->parms[c].look_ahead_factor;
	int field = car->parms[c].angle_field < TRAV_NUM_DESIRED ? car->parms[c].angle_field : 0;
	float h = own->desired_headings[field];

	_Vector2d q;
	q.x = ClampFloat(m.x - sinf(h) * look, 0.0f, 639.0f);
	q.y = ClampFloat(m.y - cosf(h) * look, 0.0f, 479.0f);
	_TravInfo* target_cell = nullptr;
	GetTravInfoAtGridPos((char)m.floor, q, &target_cell);
	if (!target_cell) return;
	_Vector2d target = { (float)target_cell->centre.x, (float)target_cell->centre.y };
	// Without a road centre there, aim at the look point itself.
	if (!HasRoadGeometry(target_cell)) target = q;

	if (avoid)
	{
		_Vector2d aim;
		float distance = 0.0f;
		if (AvoidOtherCars(car_num, &target, look, &aim, &distance) && distance > 0.0f)
		{
			float t = ClampFloat(distance / (size * -2.5f) + 1.3f, 0.0f, 1.0f);
			target.x += (aim.x - target.x) * t;
			target.y += (aim.y - target.y) * t;
		}
	}

	// Compare straight ahead with a little to the left and a little to the right.
	float th = m.heading;
	float sx = m.x - sinf(th) * look, sy = m.y - cosf(th) * look;
	float lx = m.x - sinf(th + 0.2f) * look, ly = m.y - cosf(th + 0.2f) * look;
	float rx = m.x - sinf(th - 0.2f) * look, ry = m.y - cosf(th - 0.2f) * look;
	float s = (sx - target.x) * (sx - target.x) + (sy - target.y) * (sy - target.y);
	float d_left = (lx - target.x) * (lx - target.x) + (ly - target.y) * (ly - target.y);
	float d_right = (rx - target.x) * (rx - target.x) + (ry - target.y) * (ry - target.y);

	char direction = 0;
	if (d_right < d_left && d_right < 0.8f * s) direction = 1;
	else if (d_left < d_right && d_left < 0.8f * s) direction = -1;
	if (direction != 0)
	{
		// s is already squared: the fourth power of the distance over the car size squared.
		double dv = (double)s * (double)s / ((double)size * (double)size);
		if (!(dv < 1000000000.0)) dv = 1000000000.0;
		int v = (int)dv;
		int amount = v < 150 ? v / 50 : v;
		car->Steer(car_num, direction, amount);
	}
	AccelerateOrBrakeCar(car_num);
}

char Drive::AvoidOtherCars(char car_num, _Vector2d* target, float look, _Vector2d* aim, float* distance)
{
	int c = (int)car_num;
	_CarMotion& m = car->motion[c];
	float size = car->car_width;
	int n = game->GetNumberOfCars();
	if (n > CAR_MAX_CARS) n = CAR_MAX_CARS;
	if (!(look > 0.0f)) return 0;

	if (m.avoided_car >= 0 && m.avoided_car < CAR_MAX_CARS)
	{
		int a = m.avoided_car;
		const _CarMotion& ma = car->motion[a];
		char keep = m.speed > 0.9f * ma.speed;
		if (keep)
		{
			_Vector2d p;
			p.x = ClampFloat(m.x + (target->x - m.x) * 2.0f * size / look, 0.0f, 639.0f);
			p.y = ClampFloat(m.y + (target->y - m.y) * 2.0f * size / look, 0.0f, 479.0f);
			float pa = (p.x - ma.x) * (p.x - ma.x) + (p.y - ma.y) * (p.y - ma.y);
			float pc = (p.x - m.x) * (p.x - m.x) + (p.y - m.y) * (p.y - m.y);
			float r = pa > pc ? 0.25f * size * size : 4.0f * size * size;
			float ca = (m.x - ma.x) * (m.x - ma.x) + (m.y - ma.y) * (m.y - ma.y);
			if (ca > r) keep = 0;
			if (keep)
			{
				_TravInfo* cell = nullptr;
				GetTravInfoAtGridPos((char)m.floor, p, &cell);
				int side = (m.avoidance_side == 1) ? 1 : 0;
				if (!HasRoadGeometry(cell)) keep = 0;
				else
				{
					float dx = (float)cell->wall_point[side].x - p.x;
					float dy = (float)cell->wall_point[side].y - p.y;
					float dd = dx * dx + dy * dy;
					if (dd < size) keep = 0;
					else
					{
						float len = sqrtf(dd);
						aim->x = p.x + dx * 1.4f * size / len;
						aim->y = p.y + dy * 1.4f * size / len;
						*distance = 2.0f * size;
						return 1;
					}
				}
			}
		}
		StopAvoiding(c);
	}

	// Look for a slower car in the way, nearer first.
	float home_x = m.x, home_y = m.y;
	char found = 0;
	_Vector2d p = { home_x, home_y };
	float found_r = 0.0f;
	for (int j = 0; j < 3 && !found; j++)
	{
		float r = (0.5f + (float)j) * size;
		for (int o = 0; o < n && !found; o++)
		{
			if (o == c) continue;
			const _CarMotion& mo = car->motion[o];
			if (mo.floor != m.floor || !(mo.speed < m.speed)) continue;
			r = r / ((m.speed - mo.speed) / 10.0f);
			float tx = home_x + (target->x - home_x) * r / look;
			float ty = home_y + (target->y - home_y) * r / look;
			MoveCarTemporarily(c, tx, ty);
			if (car->DoCarsIntersect(c, o))
			{
				m.avoided_car = (signed char)o;
				p.x = tx;
				p.y = ty;
				found_r = r;
				found = 1;
			}
		}
	}
	if (!found)
	{
		MoveCarTemporarily(c, home_x, home_y);
		return 0;
	}

	// Choose the side with room: towards the farther wall, not into another slower car.
	_TravInfo* cell = nullptr;
	GetTravInfoAtGridPos((char)m.floor, p, &cell);
	char open[2] = { 0, 0 };
	float q[2] = { 0.0f, 0.0f };
	_Vector2d candidate[2] = { { 0.0f, 0.0f }, { 0.0f, 0.0f } };
	// Where the road's walls are not known there is no side to dodge to.
	for (int i = 0; i < 2 && HasRoadGeometry(cell); i++)
	{
		float dx = (float)cell->wall_point[i].x - p.x;
		float dy = (float)cell->wall_point[i].y - p.y;
		q[i] = dx * dx + dy * dy;
		if (q[i] < size) continue;
		q[i] = sqrtf(q[i]);
		candidate[i].x = p.x + dx * 1.4f * size / q[i];
		candidate[i].y = p.y + dy * 1.4f * size / q[i];
		MoveCarTemporarily(c, candidate[i].x, candidate[i].y);
		open[i] = !OverlapsSlowerCar(c);
	}
	MoveCarTemporarily(c, home_x, home_y);

	if (!open[0] && !open[1])
	{
		StopAvoiding(c);
		return 0;
	}
	int side;
	if (open[0] && open[1]) side = q[0] <= q[1] ? 1 : 0;
	else side = open[1] ? 1 : 0;
	m.avoidance_side = (signed char)side;
	*aim = candidate[side];
	*distance = found_r;
	return 1;
}

void Drive::AccelerateOrBrakeCar(char car_num)
{
	int c = (int)car_num;
	Traverse* trav = game->GetTraverse();
	_CarMotion& m = car->motion[c];
	_TravInfo* own = nullptr;
	int cx = 0, cy = 0;
	if (!GetDrivingCell(c, &own, &cx, &cy)) return;
	int track = RaceTrack(game);
	int type = CarDriverType(game, c);
	const _TravTrackParms& tp = trav->track_parms[track][type];
	if (cx < 0 || cx >= TRAV_CELLS || cy < 0 || cy >= TRAV_CELLS) return;
	float s = (float)trav->track_vars[track][type].speed[cx][cy] / 255.0f;
	float mix = car->parms[c].speed_field_mix;
	float limit = mix == 0.0f ? s * tp.top_speed : (1.0f - mix + s * mix) * s * tp.top_speed;
	m.accelerating = m.speed <= limit;
}

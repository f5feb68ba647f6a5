// Contact between a car and a wall, and between two cars.
#include <cmath>
#include <cstdlib>

#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Geometry.h"
#include "ALL/Source/Traverse/Traverse.h"

static const float CAR_WALL_TURN = 0.0013089969f;   // radians of turn per unit of speed
static const float CAR_HALF_PI = 1.5707964f;
static const float CAR_RAD_TO_DEG = 57.29578f;

// Truncates a track position to whole pixels; far-off values are held in a range an int keeps.
static int TruncatePixel(float v)
{
	if (!(v > -1000000.0f)) return -1000000;
	if (v > 1000000.0f) return 1000000;
	return (int)v;
}

void Car::CollisionWithWall(char car, char* corners)
{
	int c = (int)car;
	_CarMotion& m = motion[c];
	float s0 = fabsf(m.speed);
	float size = car_width;
	if (m.speed > 30.0f || m.speed < -30.0f) m.speed *= 0.5f;
	game->SoundUpdateCarEngineForSpeed(car, 0);

	char hit[4];
	for (int k = 0; k < 4; k++) hit[k] = corners && corners[k] == ALPHA_WALL;

	char pushed = 0, turned = 0;
	// One wheel on the wall: turn away from it and step sideways, to the left (side -1) or the
	// right (side 1) of the new heading.
	auto glance = [&](float turn, float side) {
		m.heading += turn;
		m.x += sinf(m.heading + side * CAR_HALF_PI) * 0.2f * size;
		m.y += cosf(m.heading + side * CAR_HALF_PI) * 0.2f * size;
		pushed = turned = 1;
	};
	const float turn = s0 * CAR_WALL_TURN;
	if (m.speed > 0.0f)
	{
		if (hit[0] && hit[1])
		{
			m.x += m.heading_sin * 0.3f * size;
			m.y += m.heading_cos * 0.3f * size;
			pushed = 1;
		}
		else if (hit[1]) glance(turn, -1.0f);
		else if (hit[0]) glance(-turn, 1.0f);
	}
	else
	{
		if (hit[2] && hit[3])
		{
			m.x -= m.heading_sin * 0.3f * size;
			m.y -= m.heading_cos * 0.3f * size;
			pushed = 1;
		}
		else if (hit[2]) glance(-turn, -1.0f);
		else if (hit[3]) glance(turn, 1.0f);
	}
	if (!pushed) return;
	if (turned) UpdateVariablesAfterRotChange(car);
	else UpdateVariablesAfterPosOrRotChange(car);
	game->SoundHitWall(car);
}

void Car::CheckCarsColliding()
{
	int n = NumberOfCars();
	int sound_car = -1;
	for (int a = 0; a < n; a++)
	{
		if (race[a].finish_state == CAR_FINISHED_GONE) continue;
		for (int b = a + 1; b < n; b++)
		{
			if (race[b].finish_state == CAR_FINISHED_GONE) continue;
			if (!DoCarsIntersect(a, b)) continue;
			CollideTwoCars(a, b);
			char a_fading = race[a].finish_state != CAR_RACING && race[a].fade <= 0.5f;
			char b_fading = race[b].finish_state != CAR_RACING && race[b].fade <= 0.5f;
			if (!(a_fading && b_fading)) sound_car = (rand() % 2 == 0) ? a : b;
		}
	}
	// At most one car-hit sound per tick.
	if (sound_car >= 0) game->SoundHitCar((char)sound_car);
}

static void MakeCarRectangle(const _CarMotion& m, GRectangle* rect)
{
	for (int k = 0; k < 4; k++)
	{
		rect->corners[k].x = TruncatePixel(m.corners[k].x);
		rect->corners[k].y = TruncatePixel(m.corners[k].y);
	}
	rect->angle = m.heading;
	rect->cx = (rect->corners[0].x + rect->corners[2].x) / 2;
	rect->cy = (rect->corners[0].y + rect->corners[2].y) / 2;
	rect->cos_angle = m.heading_cos;
	rect->sin_angle = m.heading_sin;
}

char Car::DoCarsIntersect(int a, int b)
{
	if (motion[a].floor != motion[b].floor) return 0;
	GRectangle ra, rb;
	MakeCarRectangle(motion[a], &ra);
	MakeCarRectangle(motion[b], &rb);
	return GeometryRotatedRectangleToRotatedRectangleIntersect(&ra, &rb);
}

// The direction of a velocity in degrees, worked out as the speed rule has always done it.
static float VelocityAngleDegrees(const _Vector3d& v)
{
	if (v.x == 0.0f) return v.y < 0.0f ? 0.0f : 180.0f;
	float psi = atanf(v.y / v.x) * CAR_RAD_TO_DEG;
	while (psi < 0.0f) psi += 360.0f;
	while (psi >= 360.0f) psi -= 360.0f;
	if (v.x >= 0.0f && psi < 180.0f) psi += 180.0f;
	else if (v.x < 0.0f && psi > 180.0f) psi -= 180.0f;
	if ((v.y < 0.0f && psi > 90.0f && psi < 270.0f) || (v.y >= 0.0f && (psi < 90.0f || psi > 270.0f)))
	{
		psi += 180.0f;
		if (psi >= 360.0f) psi -= 360.0f;
	}
	return psi;
}

void Car::CollideTwoCars(int a, int b)
{
	_CarMotion& ma = motion[a];
	_CarMotion& mb = motion[b];
	_Vector3d va = { -ma.heading_sin * ma.speed, -ma.heading_cos * ma.speed, 0.0f };
	_Vector3d vb = { -mb.heading_sin * mb.speed, -mb.heading_cos * mb.speed, 0.0f };
	_Vector3d pa = { ma.x, ma.y, 0.0f };
	_Vector3d pb = { mb.x, mb.y, 0.0f };
	CollideTwoBodies(&pb, &pa, &vb, &va, 100.0f, 100.0f);

	// A car pushed against its heading loses speed; its heading never changes.
	int cars[2] = { a, b };
	const _Vector3d* vels[2] = { &va, &vb };
	for (int i = 0; i < 2; i++)
	{
		int c = cars[i];
		_CarMotion& m = motion[c];
		const _Vector3d& v = *vels[i];
		float s = m.speed;
		float vlen = sqrtf(v.x * v.x + v.y * v.y + v.z * v.z);
		float diff = fabsf(s - vlen);
		float psi = VelocityAngleDegrees(v);
		float h = m.heading * CAR_RAD_TO_DEG;
		float delta = fabsf(psi - h);
		if (delta >= 180.0f) delta = 360.0f - delta;
		if (delta == 90.0f)
		{
			m.speed *= 0.7f;
		}
		else if (delta > 90.0f && delta < 180.0f)
		{
			m.speed += diff * (delta - 90.0f) / -90.0f;
			m.speed *= 0.7f;
		}
		float top = parms[c].top_speed;
		if (m.speed < -top) m.speed = -top;
		if (m.speed > 1.5f * top) m.speed = 1.5f * top;
	}

	// Push the pair apart along their new relative velocity, keeping their midpoint.
	float dx = pa.x - pb.x, dy = pa.y - pb.y;
	float gap = 1.3f * car_width - sqrtf(dx * dx + dy * dy);
	float rx = vb.x - va.x, ry = vb.y - va.y;
	float r = sqrtf(rx * rx + ry * ry);
	if (r != 0.0f)
	{
		// Each car moves by its velocity times gap / r, then both move back so that the pair's
		// midpoint stays: a net step of half the velocity difference each way. Taken directly,
		// as nearly equal velocities would make the two long steps lose the short one.
		float k = 0.5f * gap / r;
		float half_x = (va.x - vb.x) * k, half_y = (va.y - vb.y) * k;
		ma.x += half_x;
		ma.y += half_y;
		mb.x -= half_x;
		mb.y -= half_y;
	}
	UpdateVariablesAfterPosOrRotChange((char)a);
	UpdateVariablesAfterPosOrRotChange((char)b);
}

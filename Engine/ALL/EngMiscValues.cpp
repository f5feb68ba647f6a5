// Random values, tolerant comparison, stepping toward targets and side-of-line tests.

#include "Engine/ALL/EngMiscValues.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"

#include <limits.h>
#include <math.h>
#include <stdlib.h>

_ColourRGBA eng_good_colour = {0.4f, 1.0f, 0.4f, 1.0f};
_ColourRGBA eng_bad_colour = {1.0f, 0.3f, 0.3f, 1.0f};

// Uses the low bit of rand() to negate the value half the time, and only when random_sign is set.
static float WithRandomSign(float value, char random_sign)
{
	if (random_sign && (rand() & 1))
		return -value;
	return value;
}

// Picks a random whole multiple of a step sized by the magnitude, so results keep about four
// significant digits. For example, max 3.5 gives count 3500 and step 0.001, so the result is 0 to
// 3.499. The sign of max is dropped, and the result's sign comes only from random_sign.
float EngMiscRandFloat(float max, char random_sign)
{
	float a = fabsf(max);
	int count;
	float step;
	if (a < 0.01f)
		count = (int)(a * 1000000.0f), step = 0.000001f;
	else if (a < 0.1f)
		count = (int)(a * 100000.0f), step = 0.00001f;
	else if (a < 1.0f)
		count = (int)(a * 10000.0f), step = 0.0001f;
	else if (a < 10.0f)
		count = (int)(a * 1000.0f), step = 0.001f;
	else if (a < 100.0f)
		count = (int)(a * 100.0f), step = 0.01f;
	else
		count = a < 2147483647.0f ? (int)a : 2147483647, step = 1.0f;
	// A magnitude below the smallest step, such as 0.0000005, gives count 0 and returns 0 instead
	// of taking rand() % 0.
	if (count <= 0)
		return 0.0f;
	float result = (float)(rand() % count) * step;
	if (result < 0.0f || result >= a)
		DebugErrorAlt(ENG_FUNC, "Function not working properly");
	return WithRandomSign(result, random_sign);
}

// Goes through float, so precision and range are those of EngMiscRandFloat.
double EngMiscRandDouble(double max, char random_sign)
{
	return (double)EngMiscRandFloat((float)max, random_sign);
}

// An empty or reversed range returns min. With random_sign the offset is negated, not the result,
// so min 10 and max 12 can give values from about 8 up to just under 12.
float EngMiscRandRangeFloat(float min, float max, char random_sign)
{
	if (min >= max)
		return min;
	return min + EngMiscRandFloat(max - min, random_sign);
}

double EngMiscRandRangeDouble(double min, double max, char random_sign)
{
	if (min >= max)
		return min;
	return min + (double)EngMiscRandFloat((float)(max - min), random_sign);
}

// max is excluded: min 3 and max 6 gives 3, 4 or 5. INT_MIN is never negated because its negation
// does not fit in an int.
int EngMiscRandRangeInt(int min, int max, char random_sign)
{
	if (max <= min)
		return min;
	// The span and the sum are worked out unsigned: a range wider than INT_MAX must not overflow.
	unsigned span = (unsigned)max - (unsigned)min;
	int result = (int)((unsigned)min + (unsigned)rand() % span);
	if (random_sign && (rand() & 1) && result != INT_MIN)
		result = -result;
	return result;
}

// Uses the same half-open range [min, max) as the int version, done in unsigned arithmetic.
EngUInt32 EngMiscRandRangeULong(EngUInt32 min, EngUInt32 max)
{
	if (max <= min)
		return min;
	return min + (EngUInt32)rand() % (max - min);
}

int EngMiscRandSign()
{
	return (rand() & 1) ? 1 : -1;
}

// True with chance n/(n+1), so n 3 gives 3 in 4. An n below 1 always gives false.
char EngMiscRandChance(int n)
{
	if (n < 1)
		return 0;
	return rand() % (n + 1) != 0;
}

// True with chance 1/n. An n below 2 always gives true.
char EngMiscRand1InN(int n)
{
	if (n < 2)
		return 1;
	return rand() % n == 0;
}

// Compares the relative difference against b, or against a when b is zero. The exact-equality test
// first makes two zeros equal. For example, 100.05 against 100 gives 0.0005, which passes at
// 0.001.
static char NearlyEqual(float a, float b, float tolerance)
{
	if (a == b)
		return 1;
	float relative = b != 0.0f ? (b - a) / b : (b - a) / a;
	return fabsf(relative) < tolerance;
}

char EngMiscFloatsAreNearlyEqual(float a, float b)
{
	return NearlyEqual(a, b, 0.001f);
}

char EngMiscFloatsAreQuiteNearlyEqual(float a, float b)
{
	return NearlyEqual(a, b, 0.1f);
}

// min is applied before max, so when min > max the value ends at max.
void EngMiscKeepInRangeFloat(float *value, float min, float max)
{
	if (value == NULL)
		return;
	if (*value < min)
		*value = min;
	if (*value > max)
		*value = max;
}

// Clamps any overshoot so the value lands exactly on target, then reports arrival. For example,
// value 0.9, target 1 and step 0.25 gives 1.15, clamped to 1, and the function returns 1.
static char StepToward(float *value, float target, float step_up, float step_down)
{
	if (*value < target)
	{
		*value += step_up;
		if (*value >= target)
			*value = target;
	}
	else if (*value > target)
	{
		*value -= step_down;
		if (*value <= target)
			*value = target;
	}
	return *value == target;
}

// A null value counts as not arrived (0), while the ChangeVariable forms below report null as
// arrived (1).
char EngMiscMoveFloatAtSpeed(float *value, float target, float step)
{
	if (value == NULL)
		return 0;
	return StepToward(value, target, step, step);
}

char EngMiscChangeVariableAtSpeedToDesiredAmount(float *value, float target, float step)
{
	if (value == NULL)
		return 1;
	return StepToward(value, target, step, step);
}

char EngMiscChangeVariableAtSpeedToDesiredAmount(float *value, float target, float step_up, float step_down)
{
	if (value == NULL)
		return 1;
	return StepToward(value, target, step_up, step_down);
}

// Moves n components so that the largest difference shrinks by the speed and all arrive
// together. Returns the fraction moved, or -1 when already there.
static float MoveComponents(float *position, const float *target, int n, float speed)
{
	// d has room for four components, so n must be at most 4.
	float d[4];
	float m = 0.0f;
	for (int i = 0; i < n; i++)
	{
		d[i] = target[i] - position[i];
		if (fabsf(d[i]) > m)
			m = fabsf(d[i]);
	}
	if (m == 0.0f)
		return -1.0f;
	// Scales every gap by the same fraction. A largest gap of 10 with speed 2 gives f 0.2, each
	// component covers 20% of its own gap, and all arrive on the same call. A speed at or above
	// the largest gap snaps to target with f 1.
	float f = speed > m ? 1.0f : speed / m;
	for (int i = 0; i < n; i++)
		position[i] += d[i] * f;
	return f;
}

// Moves n components and says whether they arrived, with the fraction of the way moved.
static char MoveArriving(float *position, const float *target, int n, float speed, float *fraction)
{
	// Being already at target counts as arrived, and *fraction is then left untouched.
	float f = MoveComponents(position, target, n, speed);
	if (f < 0.0f)
		return 1;
	if (fraction)
		*fraction = f;
	return f == 1.0f;
}

char EngMiscMoveVectorAtSpeed(_Vector3d *position, const _Vector3d *target, float speed, float *fraction)
{
	if (position == NULL || target == NULL)
		return 0;
	return MoveArriving(&position->x, &target->x, 3, speed, fraction);
}

char EngMiscMoveVectorAtSpeed2(_Vector3d *position, const _Vector3d *target, float speed, float tolerance)
{
	if (position == NULL || target == NULL)
		return 0;
	// Arrival means this step covered at least 1 - tolerance of the remaining gap. The position is
	// only snapped when f is exactly 1.
	float f = MoveComponents(&position->x, &target->x, 3, speed);
	if (f < 0.0f)
		return 1;
	return f >= 1.0f - tolerance;
}

char EngMiscMoveVectorAtSpeed2D(_Vector2d *position, const _Vector2d *target, float speed)
{
	if (position == NULL || target == NULL)
		return 0;
	// Arrived when already there or when this step reached the target.
	float f = MoveComponents(&position->x, &target->x, 2, speed);
	return f < 0.0f || f == 1.0f;
}

char EngMiscMoveVectorAtSpeed4D(_Vector4d *position, const _Vector4d *target, float speed, float *fraction)
{
	if (position == NULL || target == NULL)
		return 0;
	return MoveArriving(&position->x, &target->x, 4, speed, fraction);
}

// Fires once the frame time reaches *next_time, then schedules from now rather than from the old
// deadline. A late frame therefore delays later firings instead of causing catch-up firings.
char EngMiscHasTimeRepeated(double *next_time, double interval)
{
	if (next_time == NULL || eng_main_current_time < *next_time)
		return 0;
	*next_time = eng_main_current_time + interval;
	return 1;
}

unsigned int EngMiscGetClosestPowerOf2(unsigned int n)
{
	// Each pair is (upper limit, result). Below 12288, n rounds to the nearest power with ties
	// going up: 5 gives 4, 6 gives 8, 0 and 1 give 2.
	static const unsigned int limits[][2] = {{2, 2},       {6, 4},       {12, 8},       {24, 16},   {48, 32},
	                                         {96, 64},     {192, 128},   {384, 256},    {768, 512}, {1536, 1024},
	                                         {3072, 2048}, {6144, 4096}, {12288, 8192}};
	for (const auto &limit : limits)
		if (n < limit[0])
			return limit[1];
	unsigned int power = 16384;
	// From 12288 on, n rounds up to the next power, starting at 16384. The 0x80000000 cap stops
	// the shift from overflowing, so any larger n returns 2^31.
	while (power < n && power < 0x80000000u)
		power <<= 1;
	return power;
}

float EngMiscGetSideOfLinePointIsOn2D(const _Vector2d *a, const _Vector2d *b, const _Vector2d *p)
{
	// The cross product of (B - A) with (P - B), whose sign flips when A and B are swapped. With A
	// (0,0), B (1,0) and P (0,1) it gives (0-1)*0 - (1-0)*1 = -1.
	return (p->x - b->x) * (b->y - a->y) - (p->y - b->y) * (b->x - a->x);
}

float EngMiscGetSideOfLinePointIsOn2DXZ(const _Vector3d *a, const _Vector3d *b, const _Vector3d *p)
{
	// The same test with z in place of y; y is ignored.
	return (p->x - b->x) * (b->z - a->z) - (p->z - b->z) * (b->x - a->x);
}

float EngMiscGetSideOfLinePointIsOn2DPerp(const _Vector2d *a, const _Vector2d *b, const _Vector2d *p)
{
	// The dot product of (A - B) with (P - B). It is positive when P is on A's side of the line
	// through B perpendicular to AB. For example, A (0,0), B (1,0) and P (0.5,5) give (-1)(-0.5) =
	// 0.5.
	return (a->x - b->x) * (p->x - b->x) + (a->y - b->y) * (p->y - b->y);
}

float EngMiscGetSideOfLinePointIsOn2DPerpXZ(const _Vector3d *a, const _Vector3d *b, const _Vector3d *p)
{
	// The perpendicular test on x and z, ignoring y.
	return (a->x - b->x) * (p->x - b->x) + (a->z - b->z) * (p->z - b->z);
}

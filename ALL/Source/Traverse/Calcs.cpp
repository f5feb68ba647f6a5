// Heading arithmetic along the shorter arc.
#include "ALL/Source/Traverse/Calcs.h"

#include <math.h>

#define CALCS_PI      3.14159265f
#define CALCS_TWO_PI  6.2831855f

// Moves one of the two headings by a full turn so that their difference is the shorter arc.
static void CalcsShorterArc(float* a, float* b)
{
	if (*a >= CALCS_PI && *b <= CALCS_PI && *a - *b > CALCS_PI)
		*b += CALCS_TWO_PI;
	else if (*a <= CALCS_PI && *b >= CALCS_PI && *b - *a > CALCS_PI)
		*a += CALCS_TWO_PI;
}

static float CalcsWrap(float v)
{
	// A turn's worth of steps cannot move an infinite or huge value: those would never end.
	if (!isfinite(v))
		return v;
	if (fabsf(v) > CALCS_TWO_PI * 1000.0f)
		v = fmodf(v, CALCS_TWO_PI);
	while (v >= CALCS_TWO_PI)
		v -= CALCS_TWO_PI;
	while (v < 0.0f)
		v += CALCS_TWO_PI;
	return v;
}

void CalcsGetCenterOfLine(_IVector2d a, _IVector2d b, _IVector2d* c)
{
	if (!c)
		return;
	c->x = a.x + (b.x - a.x) / 2;
	c->y = a.y + (b.y - a.y) / 2;
}

float CalcsGetPercOfTwoAngs(float a, float b, float p)
{
	CalcsShorterArc(&a, &b);
	return CalcsWrap((a - b) * p + b);
}

float CalcsAverage2Angs(float a, float b)
{
	CalcsShorterArc(&a, &b);
	return CalcsWrap((b - a) * 0.5f + a);
}

float CalcsAverageAngs(int n, float* a)
{
	if (n <= 0 || !a)
		return 0.0f;
	switch (n)
	{
	case 1:
		return a[0];
	case 2:
		return CalcsAverage2Angs(a[1], a[0]);
	case 3:
		return CalcsAverage2Angs(CalcsAverage2Angs(a[1], a[0]), a[2]);
	case 4:
		return CalcsAverage2Angs(CalcsAverage2Angs(a[1], a[0]), CalcsAverage2Angs(a[3], a[2]));
	case 5:
		return CalcsAverage2Angs(a[4], CalcsAverage2Angs(CalcsAverage2Angs(a[1], a[0]),
		                                                 CalcsAverage2Angs(a[3], a[2])));
	default:
		// Headings beyond the sixth are not used.
		return CalcsAverage2Angs(CalcsAverage2Angs(CalcsAverage2Angs(a[1], a[0]),
		                                           CalcsAverage2Angs(a[3], a[2])),
		                         CalcsAverage2Angs(a[5], a[4]));
	}
}

float CalcsGetAbsDifferenceOfTwoAngs(float a, float b)
{
	CalcsShorterArc(&a, &b);
	return fabsf(a - b);
}

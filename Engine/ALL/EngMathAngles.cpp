// Angle of a direction, wrapping into a range, short-way differences and blends.
#include "Engine/ALL/EngMath.h"

#include <cmath>

namespace
{
// Adds or subtracts whole turns until low <= angle < low + turn. Far-out values are first
// brought near the range with fmod, so the stepping stays short; infinities and NaN stay.
void Wrap(float *angle, float low, float turn)
{
	if (!angle || !std::isfinite(*angle))
		return;
	float a = *angle;
	// fmodf keeps the sign and leaves a within one turn of zero, so the loop then runs at most
	// about twice. Example: Wrap(7, 0, 2 pi) subtracts one turn and gives about 0.717.
	if (fabsf(a) > turn * 1000.0f)
		a = fmodf(a, turn);
	while (a < low || a >= low + turn)
	{
		if (a < low)
			a += turn;
		else
			a -= turn;
	}
	*angle = a;
}
} // namespace

float EngMathGetAngleFromDirection(float dx, float dy)
{
	float angle;
	if (dx == 0 && dy == 0)
		return 0;
	if (dx == 0)
		angle = dy > 0 ? ENG_MATH_HALF_PI : ENG_MATH_THREE_HALVES_PI;
	else if (dy == 0)
		angle = dx > 0 ? 0.0f : ENG_MATH_PI;
	else
	{
		float quotient = dy / dx;
		float base = (float)atan((double)quotient);
		// atan gives (-pi/2, pi/2): the left half adds pi and the lower right quarter adds a turn.
		// Example: (1, -1) gives -pi/4 + 2 pi = 7 pi/4.
		if (dx < 0)
			angle = base + ENG_MATH_PI;
		else
		{
			angle = base;
			if (dy < 0)
				angle += ENG_MATH_TWO_PI;
		}
	}
	// A tiny negative base plus 2 pi can round to exactly 2 pi; the wrap brings that back to 0.
	Wrap(&angle, 0, ENG_MATH_TWO_PI);
	return angle;
}

float EngMathGetAngleBetweenTwoPoints(float x1, float y1, float x2, float y2)
{
	return EngMathGetAngleFromDirection(x2 - x1, y2 - y1);
}

void EngMathKeepAngleBetween0AndTwoPi(float *angle) { Wrap(angle, 0, ENG_MATH_TWO_PI); }

void EngMathKeepAngleBetweenMinusPiAndPi(float *angle) { Wrap(angle, -ENG_MATH_PI, ENG_MATH_TWO_PI); }

void EngMathKeepAngleBetween0And360(float *angle) { Wrap(angle, 0, 360.0f); }

void EngMathKeepAngleBetweenMinus180And180(float *angle) { Wrap(angle, -180.0f, 360.0f); }

float EngMathGetDifferenceBetweenAnglesCenterPiRad(float a, float b)
{
	float d = a - b;
	// Only one turn is added or removed. Example: a = 0.1, b = 6.2 gives d = -6.1, then (0.1 + 2
	// pi) - 6.2, about 0.18.
	if (fabsf(d) < ENG_MATH_PI)
		return d;
	if (d >= ENG_MATH_PI)
		return (a - ENG_MATH_TWO_PI) - b;
	return (a + ENG_MATH_TWO_PI) - b;
}

float EngMathAverage2AngsRad(float a, float b)
{
	// Lifts the smaller angle by a turn when the two straddle 0: a = 6.0, b = 0.2 makes b about
	// 6.48 and the mean about 6.24.
	if (a >= ENG_MATH_PI && b <= ENG_MATH_PI && a - b > ENG_MATH_PI)
		b += ENG_MATH_TWO_PI;
	else if (a <= ENG_MATH_PI && b >= ENG_MATH_PI && b - a > ENG_MATH_PI)
		a += ENG_MATH_TWO_PI;
	float mean = a + (b - a) / 2;
	Wrap(&mean, 0, ENG_MATH_TWO_PI);
	return mean;
}

float EngMathInterpolateTwoAnglesRad(float a, float b, float t)
{
	// Equal inputs return before wrapping, so the result may lie outside [-pi, pi).
	if (a == b)
		return a;
	EngMathKeepAngleBetweenMinusPiAndPi(&a);
	EngMathKeepAngleBetweenMinusPiAndPi(&b);
	float d = b - a;
	if (fabsf(d) >= ENG_MATH_PI)
		d = d >= ENG_MATH_PI ? (b - ENG_MATH_TWO_PI) - a : (b + ENG_MATH_TWO_PI) - a;
	float result = a + d * t;
	EngMathKeepAngleBetweenMinusPiAndPi(&result);
	return result;
}

// Vector lengths and products, the engine's rounding, clamps and the logarithmic curves.
#include "Engine/ALL/EngMath.h"

#include <climits>
#include <cmath>

#include "Engine/ALL/EngDebug.h"

// A null vector gives 0, and so does every magnitude or length built on it.
float EngMathGetVectorMagnitudeSquared(const _Vector3d *v)
{
	if (!v)
		return 0;
	return v->x * v->x + v->y * v->y + v->z * v->z;
}

float EngMathGetVectorMagnitude(const _Vector3d *v) { return sqrtf(EngMathGetVectorMagnitudeSquared(v)); }

float EngMathGetLineLength3D(const _Vector3d *a, const _Vector3d *b)
{
	if (!a || !b)
		return 0;
	_Vector3d d = {b->x - a->x, b->y - a->y, b->z - a->z};
	return EngMathGetVectorMagnitude(&d);
}

float EngMathGetLineLength2D(float x1, float y1, float x2, float y2) { return EngMathGetLineLength2D(x2 - x1, y2 - y1); }

float EngMathGetLineLength2D(float dx, float dy) { return sqrtf(dx * dx + dy * dy); }

float EngMathGetLineLength2D(const _Vector2d *a, const _Vector2d *b)
{
	if (!a || !b)
		return 0;
	return EngMathGetLineLength2D(a->x, a->y, b->x, b->y);
}

float EngMathDotProduct(const _Vector3d *a, const _Vector3d *b)
{
	if (!a || !b)
		return 0;
	return a->x * b->x + a->y * b->y + a->z * b->z;
}

float EngMathDotProduct2D(const _Vector2d *a, const _Vector2d *b)
{
	if (!a || !b)
		return 0;
	return a->x * b->x + a->y * b->y;
}

// Precondition: out must not be a or b, because out->x is written before the y and z lines read
// a->x and b->x.
void EngMathGetVectorCrossProduct(_Vector3d *out, const _Vector3d *a, const _Vector3d *b)
{
	if (!out || !a || !b)
		return;
	out->x = a->y * b->z - a->z * b->y;
	out->y = a->z * b->x - a->x * b->z;
	out->z = a->x * b->y - a->y * b->x;
}

// Squares are summed in float and the root is taken in double. Example: (3, 0, 4) gives sum 25,
// length 5 and (0.6, 0, 0.8); a zero vector is left as it is.
void EngMathUnifyNormal(float *x, float *y, float *z)
{
	if (!x || !y || !z)
		return;
	float sum = *x * *x + *y * *y + *z * *z;
	double length = sqrt((double)sum);
	if (length == 0)
		return;
	*x = (float)((double)*x / length);
	*y = (float)((double)*y / length);
	*z = (float)((double)*z / length);
}

void EngMathUnifyNormal(_Vector3d *v)
{
	if (v)
		EngMathUnifyNormal(&v->x, &v->y, &v->z);
}

void EngMathUnifyNormal(EngVector *v)
{
	if (v)
		EngMathUnifyNormal(&v->x, &v->y, &v->z);
}

// The most negative value has no positive twin in 32 bits: it gives the largest value instead
// of overflowing.
EngInt32 EngMathAbs(EngInt32 value)
{
	if (value == INT_MIN)
		return INT_MAX;
	return value < 0 ? -value : value;
}

float EngMathFabs(float value) { return fabsf(value); }

double EngMathDabs(double value) { return fabs(value); }

namespace
{
// Whole part, one step away from zero only when the fraction is above one half.
// Results beyond the 32-bit range saturate instead of overflowing.
template <typename T> EngInt32 RoundHalfTowardZero(T value)
{
	// NaN is the only value unequal to itself; it rounds to 0.
	if (value != value)
		return 0;
	T t;
	// Examples: 2.5 gives 2, 2.6 gives 3, -2.5 gives -2, -2.6 gives -3; zero takes the negative
	// branch and stays 0.
	if (value > 0)
	{
		t = std::trunc(value);
		if (value - t > (T)0.5)
			t += 1;
	}
	else
	{
		t = std::trunc(value);
		T neg = -value;
		if (neg - std::trunc(neg) > (T)0.5)
			t -= 1;
	}
	// Values at or beyond the converted limits saturate instead of reaching the cast.
	if (t >= (T)INT_MAX)
		return INT_MAX;
	if (t <= (T)INT_MIN)
		return INT_MIN;
	return (EngInt32)t;
}
} // namespace

EngInt32 EngMathRound(float value) { return RoundHalfTowardZero<float>(value); }

EngInt32 EngMathRoundDouble(double value) { return RoundHalfTowardZero<double>(value); }

EngInt32 EngMathRoundLong(double value) { return RoundHalfTowardZero<double>(value); }

EngUInt32 EngMathRoundFloatToUnsignedLong(float value)
{
	// Goes through the signed rounding, so the result never exceeds INT_MAX, and anything that
	// rounds below zero, such as -3.7, gives 0.
	EngInt32 r = EngMathRound(value);
	return r < 0 ? 0 : (EngUInt32)r;
}

float EngMathGetSignFloat(float value)
{
	if (value > 0)
		return 1;
	if (value < 0)
		return -1;
	return 0;
}

// Zero counts as the same sign as anything: (0, -5) and (0, 5) both give 1, while (2, -1) gives 0.
char EngMathSameSignFloat(float a, float b) { return ((a <= 0 && b <= 0) || (a >= 0 && b >= 0)) ? 1 : 0; }

float EngMathTruncateFloat(float value, int num_decimal_places)
{
	if (num_decimal_places != 3)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Num decimal places = %d not implemented yet", num_decimal_places);
		return value;
	}
	// Example: 1.23456 becomes 1234.56, rounds to 1235 and returns 1.235.
	return (float)EngMathRound(value * 1000.0f) / 1000.0f;
}

// When minimum exceeds maximum the second test wins: value 5 with bounds 10 and 0 returns 0.
float EngMathClamp(float value, float minimum, float maximum)
{
	if (value < minimum)
		value = minimum;
	if (value > maximum)
		value = maximum;
	return value;
}

EngInt32 EngMathClamp(EngInt32 value, EngInt32 minimum, EngInt32 maximum)
{
	if (value < minimum)
		value = minimum;
	if (value > maximum)
		value = maximum;
	return value;
}

// Smallest power of two not below n, capped at 2 to the 31st: 0 and 1 give 1, 5 gives 8, 8 gives
// 8.
EngUInt32 EngMathGetClosestPowerOf2Max(EngUInt32 n)
{
	EngUInt32 p = 1;
	while (p < n && p < 0x80000000u)
		p <<= 1;
	return p;
}

float EngMathGetLogarithmicValueRangeZeroToOne(float x)
{
	// Out-of-range input is only noted and is still computed. Example: 0.5 gives about 0.38 and 1
	// gives about 1.
	if (x == 0)
		return 0;
	if (x < 0)
		DebugNoteAlt(2, __PRETTY_FUNCTION__, "Warning: Value is negative.");
	else if (x > 1)
		DebugNoteAlt(2, __PRETTY_FUNCTION__, "Warning: Value is > 1.0.");
	return (float)((exp((double)x) - 1.0) / (double)1.7182817f);
}

float EngMathGetDoubleLogarithmicValueRangeZeroToOne(float x)
{
	// Example: 0.5 goes to about 0.38, then to about 0.27.
	return EngMathGetLogarithmicValueRangeZeroToOne(EngMathGetLogarithmicValueRangeZeroToOne(x));
}

char EngMathCheckIfRange3VarActive(const _EngMathRange3Var *range)
{
	// An axis is active when its pair is not both zero and its maximum is not below its minimum:
	// (0, 0) and (2, 1) are inactive, (-1, 1) is active; one active axis is enough.
	if (!range)
		return 0;
	const float pairs[3][2] = {{range->x_min, range->x_max}, {range->y_min, range->y_max}, {range->z_min, range->z_max}};
	for (const auto &pair : pairs)
		if ((pair[0] != 0 || pair[1] != 0) && pair[1] >= pair[0])
			return 1;
	return 0;
}

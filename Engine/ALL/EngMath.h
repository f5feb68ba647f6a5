// The engine's free math functions: vectors, rounding, angles, planes, lines, rectangles.
// All in 32-bit floats, stateless, callable from any thread.
#ifndef ENG_MATH_H
#define ENG_MATH_H

#include "Engine/ALL/EngTypes.h"

// Float values of the constants; the angle functions wrap and compare against these exact values.
#define ENG_MATH_PI 3.1415927f
#define ENG_MATH_TWO_PI 6.2831855f
#define ENG_MATH_HALF_PI 1.5707964f
#define ENG_MATH_THREE_HALVES_PI 4.712389f
#define ENG_MATH_DEG_TO_RAD 0.017453292f

// A second three-float vector type.
struct EngVector
{
	float x, y, z;
};

// The plane a x + b y + c z + d = 0.
struct _EngMathPlane
{
	// After EngMathNormalisePlane makes (a, b, c) a unit vector, EngMathGetPlanePointDotProduct
	// gives the signed distance of a point from the plane.
	float a, b, c, d;
};

// Three (minimum, maximum) pairs from which a random vector is drawn.
struct _EngMathRange3Var
{
	float x_min, x_max;
	float y_min, y_max;
	float z_min, z_max;
};

struct _DimensionVars
{
	// Filled from a rectangle's x, y, w, h by EngMathFillDimensionVars: center_x = x + w / 2,
	// right = x + w, half_w = w / 2, and likewise center_y, bottom and half_h from y and h.
	float center_x, right, center_y, bottom, half_w, half_h;
};

struct _IDimensionVars
{
	EngInt32 center_x, right, center_y, bottom, half_w, half_h;
};

struct _DimensionVars2
{
	// Adds copies of x, y, w and h to the derived values.
	float x, center_x, right, y, center_y, bottom, w, h, half_w, half_h;
};

struct _IDimensionVars2
{
	EngInt32 x, center_x, right, y, center_y, bottom, w, h, half_w, half_h;
};

// Vectors and lengths
float EngMathGetVectorMagnitudeSquared(const _Vector3d *v);
float EngMathGetVectorMagnitude(const _Vector3d *v);
float EngMathGetLineLength3D(const _Vector3d *a, const _Vector3d *b);
float EngMathGetLineLength2D(float x1, float y1, float x2, float y2);
float EngMathGetLineLength2D(float dx, float dy);
float EngMathGetLineLength2D(const _Vector2d *a, const _Vector2d *b);
float EngMathDotProduct(const _Vector3d *a, const _Vector3d *b);
float EngMathDotProduct2D(const _Vector2d *a, const _Vector2d *b);
void EngMathGetVectorCrossProduct(_Vector3d *out, const _Vector3d *a, const _Vector3d *b);
void EngMathUnifyNormal(float *x, float *y, float *z);
void EngMathUnifyNormal(_Vector3d *v);
void EngMathUnifyNormal(EngVector *v);

// Rounding, signs and clamps: an exact half goes toward zero.
EngInt32 EngMathAbs(EngInt32 value);
float EngMathFabs(float value);
double EngMathDabs(double value);
// Examples: 2.5 gives 2, 2.51 gives 3, -2.5 gives -2; NaN gives 0; out-of-range values saturate.
EngInt32 EngMathRound(float value);
EngInt32 EngMathRoundDouble(double value);
EngInt32 EngMathRoundLong(double value);
EngUInt32 EngMathRoundFloatToUnsignedLong(float value);
float EngMathGetSignFloat(float value);
char EngMathSameSignFloat(float a, float b);
// Only three places are handled; any other count is reported and the value is returned unchanged.
float EngMathTruncateFloat(float value, int num_decimal_places);
float EngMathClamp(float value, float minimum, float maximum);
EngInt32 EngMathClamp(EngInt32 value, EngInt32 minimum, EngInt32 maximum);
EngUInt32 EngMathGetClosestPowerOf2Max(EngUInt32 n);

// Curves and ranges
float EngMathGetLogarithmicValueRangeZeroToOne(float x);
float EngMathGetDoubleLogarithmicValueRangeZeroToOne(float x);
char EngMathCheckIfRange3VarActive(const _EngMathRange3Var *range);
// Each axis is drawn separately from its own pair; null arguments leave out untouched.
void EngMathSetVector3dFromRange3Var(_Vector3d *out, const _EngMathRange3Var *range);

// Angles
float EngMathGetAngleFromDirection(float dx, float dy);
float EngMathGetAngleBetweenTwoPoints(float x1, float y1, float x2, float y2);
void EngMathKeepAngleBetween0AndTwoPi(float *angle);
void EngMathKeepAngleBetweenMinusPiAndPi(float *angle);
void EngMathKeepAngleBetween0And360(float *angle);
void EngMathKeepAngleBetweenMinus180And180(float *angle);
// Returns a - b, moved by one turn when its size reaches pi, so the inputs should lie within one
// turn of each other.
float EngMathGetDifferenceBetweenAnglesCenterPiRad(float a, float b);
float EngMathAverage2AngsRad(float a, float b);
// Blends along the shorter arc; the result lies in [-pi, pi), except that equal inputs are
// returned as given.
float EngMathInterpolateTwoAnglesRad(float a, float b, float t);

// Interpolation
float EngMathInterpolateTwoFloats(float a, float b, float t);
char EngMathInterpolateTwoVector3ds(const _Vector3d *a, const _Vector3d *b, float t, _Vector3d *out);
char EngMathInterpolateTwoDimensions(const _Dimension *a, const _Dimension *b, float t, _Dimension *out);
char EngMathInterpolateTwoColourRGBAs(const _ColourRGBA *a, const _ColourRGBA *b, float t, _ColourRGBA *out);

// Planes and lines
void EngMathGetPlaneFromThreePoints(const _Vector3d *p1, const _Vector3d *p2, const _Vector3d *p3,
                                    _EngMathPlane *plane);
void EngMathNormalisePlane(_EngMathPlane *plane);
void EngMathGetPlaneNormal(const _EngMathPlane *plane, _Vector3d *out);
float EngMathGetPlanePointDotProduct(const _EngMathPlane *plane, const _Vector3d *point);
// Sign of the cross product of a->b and a->p; its size is twice the area of the triangle a, b, p.
float EngMathGetSideOfLineAPointIsOn2D(float px, float py, float x1, float y1, float x2, float y2);
float EngMathGetSideOfLineAPointIsOn2D(const _Vector2d *p, const _Vector2d *a, const _Vector2d *b);
// The side value divided by the segment length, which is a signed distance; a degenerate segment
// gives 0.
float EngMathGetDistanceAndSideOfPointFromLine2D(const _Vector2d *p, const _Vector2d *a, const _Vector2d *b);
char EngMathArePointsOnSameSideOfLine(const _Vector3d *p1, const _Vector3d *p2, const _Vector3d *a,
                                      const _Vector3d *b);
char EngMathIsPointInTriangle(const _Vector3d *p, const _Vector3d *a, const _Vector3d *b, const _Vector3d *c);
// A hit gives the line parameter in t_out and the barycentric weights of b and c in u_out and
// v_out.
char EngMathDoesLineIntersectTriangle(const _Vector3d *origin, const _Vector3d *direction, const _Vector3d *a,
                                      const _Vector3d *b, const _Vector3d *c, float *t_out, float *u_out,
                                      float *v_out);

// Rectangles
char EngMathIsPointInArea(const _Vector2d *point, const _Dimension *area);
char EngMathIsPointInArea(float x, float y, const _Dimension *area);
void EngMathFillDimensionVars(const _Dimension *dim, _DimensionVars *vars);
void EngMathFillDimensionVars(const _IDimension *dim, _IDimensionVars *vars);
void EngMathFillDimensionVars2(const _Dimension *dim, _DimensionVars2 *vars);
void EngMathFillDimensionVars2(const _IDimension *dim, _IDimensionVars2 *vars);

#endif

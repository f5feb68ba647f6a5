// Vector and geometry math: the engine's rounding, clamps, angles, planes, lines, triangles
// and rectangles.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/ALL/EngMath.h"
#include "LogCheck.h"

TEST(EngMathRound, ExactHalvesGoTowardZero)
{
	struct
	{
		float in;
		int out;
	} cases[] = {{0.5f, 0},   {1.5f, 1},   {-1.5f, -1}, {2.5f, 2}, {-2.5f, -2}, {2.5001f, 3}, {1.6f, 2},
	             {-1.6f, -2}, {-0.5f, 0},  {0.0f, 0},   {3.0f, 3}, {-3.0f, -3}, {0.4f, 0},    {-0.51f, -1}};
	for (const auto &c : cases)
	{
		// All three rounding forms agree on every case. Exact halves go toward zero, while values
		// just past a half, such as 2.5001, round away from zero.
		EXPECT_EQ(EngMathRound(c.in), c.out) << c.in;
		EXPECT_EQ(EngMathRoundDouble(c.in), c.out) << c.in;
		EXPECT_EQ(EngMathRoundLong(c.in), c.out) << c.in;
	}
	// As a float literal, 2.5000001 would be exactly 2.5, because the float spacing near 2.5 is
	// about 2.4e-7. In double the excess survives, so the value rounds up to 3.
	EXPECT_EQ(EngMathRoundDouble(2.5000001), 3);
	// The unsigned form gives 0 for negative input and rounds 3.7 up to 4.
	EXPECT_EQ(EngMathRoundFloatToUnsignedLong(-3.7f), 0u);
	EXPECT_EQ(EngMathRoundFloatToUnsignedLong(3.7f), 4u);
	// Out of range saturates rather than overflowing.
	EXPECT_EQ(EngMathRound(1e20f), 2147483647);
	EXPECT_EQ(EngMathRound(-1e20f), -2147483647 - 1);
}

TEST(EngMath, SignsClampsAndPowers)
{
	EXPECT_EQ(EngMathAbs(-4), 4);
	// The absolute value of the lowest int does not fit in an int, and the expected result is the
	// highest int instead.
	EXPECT_EQ(EngMathAbs(-2147483647 - 1), 2147483647);
	EXPECT_EQ(EngMathFabs(-4.5f), 4.5f);
	EXPECT_EQ(EngMathDabs(-4.5), 4.5);
	EXPECT_EQ(EngMathGetSignFloat(3), 1);
	EXPECT_EQ(EngMathGetSignFloat(-3), -1);
	EXPECT_EQ(EngMathGetSignFloat(0), 0);
	// Zero and NaN both have sign 0.
	EXPECT_EQ(EngMathGetSignFloat(NAN), 0);
	// Zero counts as having the same sign as a positive value and as a negative one.
	EXPECT_EQ(EngMathSameSignFloat(0, -1), 1);
	EXPECT_EQ(EngMathSameSignFloat(0, 1), 1);
	EXPECT_EQ(EngMathSameSignFloat(1, -1), 0);

	// With the bounds given as 10 and 0, the value 5 yields the third argument, 0, in both the
	// float and int forms.
	EXPECT_EQ(EngMathClamp(5.0f, 10.0f, 0.0f), 0.0f);
	EXPECT_EQ(EngMathClamp(5, 10, 0), 0);
	EXPECT_EQ(EngMathClamp(-5, 0, 10), 0);
	EXPECT_EQ(EngMathClamp(15.0f, 0.0f, 10.0f), 10.0f);

	// Each input goes up to the nearest power of 2 that is not below it: 0 gives 1, 3 gives 4 and
	// 1025 gives 2048. Exact powers, up to 0x80000000, stay as they are.
	const unsigned in[] = {0, 1, 2, 3, 1025, 0x80000000u};
	const unsigned out[] = {1, 1, 2, 4, 2048, 0x80000000u};
	for (int i = 0; i < 6; i++)
		EXPECT_EQ(EngMathGetClosestPowerOf2Max(in[i]), out[i]) << in[i];

	// With three places, 1.23456 gives 1.235. Two places is not supported: the call logs and
	// returns the input unchanged.
	EXPECT_FLOAT_EQ(EngMathTruncateFloat(1.23456f, 3), 1.235f);
	LogCheckClear();
	EXPECT_FLOAT_EQ(EngMathTruncateFloat(1.2345f, 2), 1.2345f);
	EXPECT_TRUE(LogCheckHas("Num decimal places = 2 not implemented yet"));
}

TEST(EngMath, VectorsAndNormals)
{
	_Vector3d a = {1, 2, 2}, b = {4, 6, 2};
	// For (1, 2, 2) the squared length is 1 + 4 + 4 = 9 and the length is 3. From a to b the
	// difference is (3, 4, 0), of length 5.
	EXPECT_FLOAT_EQ(EngMathGetVectorMagnitudeSquared(&a), 9);
	EXPECT_FLOAT_EQ(EngMathGetVectorMagnitude(&a), 3);
	EXPECT_FLOAT_EQ(EngMathGetLineLength3D(&a, &b), 5);
	// A null end point gives length 0.
	EXPECT_EQ(EngMathGetLineLength3D(&a, nullptr), 0);
	EXPECT_FLOAT_EQ(EngMathGetLineLength2D(1, 1, 4, 5), 5);
	// The two-argument form takes the x and y differences themselves.
	EXPECT_FLOAT_EQ(EngMathGetLineLength2D(3.0f, 4.0f), 5);
	_Vector2d p = {0, 0}, q = {6, 8};
	EXPECT_FLOAT_EQ(EngMathGetLineLength2D(&p, &q), 10);
	// 1*4 + 2*6 + 2*2 = 20.
	EXPECT_FLOAT_EQ(EngMathDotProduct(&a, &b), 20);
	EXPECT_FLOAT_EQ(EngMathDotProduct2D(&q, &q), 100);

	_Vector3d x = {1, 0, 0}, y = {0, 1, 0}, z;
	EngMathGetVectorCrossProduct(&z, &x, &y);
	EXPECT_EQ(z.x, 0);
	EXPECT_EQ(z.y, 0);
	EXPECT_EQ(z.z, 1);

	_Vector3d n = {3, 0, 4};
	// (3, 0, 4) has length 5, so it becomes (0.6, 0, 0.8).
	EngMathUnifyNormal(&n);
	EXPECT_FLOAT_EQ(n.x, 0.6f);
	EXPECT_FLOAT_EQ(n.z, 0.8f);
	_Vector3d zero = {0, 0, 0};
	// A zero vector stays zero instead of being divided by a zero length.
	EngMathUnifyNormal(&zero);
	EXPECT_EQ(zero.x, 0);
	EngVector e = {0, 5, 0};
	EngMathUnifyNormal(&e);
	EXPECT_EQ(e.y, 1);
}

TEST(EngMath, LogarithmicCurve)
{
	// The curve is (e^x - 1)/(e - 1). It maps 0 to 0, 1 to 1 and 0.5 to about 0.378.
	EXPECT_EQ(EngMathGetLogarithmicValueRangeZeroToOne(0), 0);
	EXPECT_NEAR(EngMathGetLogarithmicValueRangeZeroToOne(1), 1.0f, 1e-6f);
	EXPECT_NEAR(EngMathGetLogarithmicValueRangeZeroToOne(0.5f), (exp(0.5) - 1) / 1.7182817, 1e-6);
	LogCheckClear();
	// Inputs below 0 or above 1 are still accepted, but each logs a warning.
	EngMathGetLogarithmicValueRangeZeroToOne(-0.5f);
	EXPECT_TRUE(LogCheckHas("Warning: Value is negative."));
	EngMathGetLogarithmicValueRangeZeroToOne(1.5f);
	EXPECT_TRUE(LogCheckHas("Warning: Value is > 1.0."));
	float once = EngMathGetLogarithmicValueRangeZeroToOne(0.3f);
	// The double form is the single curve applied twice.
	EXPECT_FLOAT_EQ(EngMathGetDoubleLogarithmicValueRangeZeroToOne(0.3f),
	                EngMathGetLogarithmicValueRangeZeroToOne(once));
}

TEST(EngMath, Range3VarActive)
{
	// The six values are minimum and maximum pairs for x, y and z, in that order, as
	// VectorFromRange3Var below shows.
	_EngMathRange3Var none = {0, 0, 0, 0, 0, 0};
	_EngMathRange3Var y_only = {0, 0, 1, 2, 0, 0};
	_EngMathRange3Var reversed = {2, 1, 0, 0, 0, 0};
	EXPECT_EQ(EngMathCheckIfRange3VarActive(&none), 0);
	// One axis whose minimum is below its maximum is enough to make the range active. A pair with
	// the minimum above the maximum does not count, and neither does a null range.
	EXPECT_EQ(EngMathCheckIfRange3VarActive(&y_only), 1);
	EXPECT_EQ(EngMathCheckIfRange3VarActive(&reversed), 0);
	EXPECT_EQ(EngMathCheckIfRange3VarActive(nullptr), 0);
}

TEST(EngMath, VectorFromRange3Var)
{
	_EngMathRange3Var range = {1, 2, -5, -4, 7, 7};
	// The values are random, so the test draws 200 vectors and checks that each lies in the
	// half-open range [min, max) of its axis.
	for (int i = 0; i < 200; i++)
	{
		_Vector3d v = {0, 0, 0};
		EngMathSetVector3dFromRange3Var(&v, &range);
		ASSERT_GE(v.x, 1);
		ASSERT_LT(v.x, 2);
		ASSERT_GE(v.y, -5);
		ASSERT_LT(v.y, -4);
		ASSERT_EQ(v.z, 7); // an empty range gives its minimum
	}
	_Vector3d untouched = {9, 9, 9};
	// A null range leaves the vector as it was.
	EngMathSetVector3dFromRange3Var(&untouched, nullptr);
	EXPECT_EQ(untouched.x, 9);
}

TEST(EngMathAngles, DirectionAngles)
{
	// The angle of direction (x, y) is measured counterclockwise from +x into [0, 2π). Straight
	// down gives 3π/2, not -π/2, and the zero vector gives 0.
	EXPECT_FLOAT_EQ(EngMathGetAngleFromDirection(0, 1), ENG_MATH_HALF_PI);
	EXPECT_FLOAT_EQ(EngMathGetAngleFromDirection(0, -1), ENG_MATH_THREE_HALVES_PI);
	EXPECT_FLOAT_EQ(EngMathGetAngleFromDirection(-1, 0), ENG_MATH_PI);
	EXPECT_FLOAT_EQ(EngMathGetAngleFromDirection(1, 0), 0);
	EXPECT_FLOAT_EQ(EngMathGetAngleFromDirection(0, 0), 0);
	EXPECT_NEAR(EngMathGetAngleFromDirection(1, -1), 7 * M_PI / 4, 1e-6);
	EXPECT_NEAR(EngMathGetAngleFromDirection(-1, -1), 5 * M_PI / 4, 1e-6);
	// From (1, 1) to (2, 2) the direction is (1, 1), which gives π/4.
	EXPECT_NEAR(EngMathGetAngleBetweenTwoPoints(1, 1, 2, 2), M_PI / 4, 1e-6);
}

TEST(EngMathAngles, Wrapping)
{
	float a = ENG_MATH_TWO_PI - 0.001f;
	// The range is half-open: a value just under 2π stays, exactly 2π becomes 0, and -1 becomes 2π
	// - 1.
	EngMathKeepAngleBetween0AndTwoPi(&a);
	EXPECT_EQ(a, ENG_MATH_TWO_PI - 0.001f);
	a = ENG_MATH_TWO_PI;
	EngMathKeepAngleBetween0AndTwoPi(&a);
	EXPECT_EQ(a, 0);
	a = -1;
	EngMathKeepAngleBetween0AndTwoPi(&a);
	EXPECT_FLOAT_EQ(a, ENG_MATH_TWO_PI - 1);

	a = ENG_MATH_PI;
	// π maps to -π, so this range is [-π, π). The degree form likewise sends 180 to -180.
	EngMathKeepAngleBetweenMinusPiAndPi(&a);
	EXPECT_FLOAT_EQ(a, -ENG_MATH_PI);

	a = 180;
	EngMathKeepAngleBetweenMinus180And180(&a);
	EXPECT_EQ(a, -180);
	a = 725;
	// 725 - 2*360 = 5, and -10 + 360 = 350.
	EngMathKeepAngleBetween0And360(&a);
	EXPECT_FLOAT_EQ(a, 5);
	a = -10;
	EngMathKeepAngleBetween0And360(&a);
	EXPECT_FLOAT_EQ(a, 350);

	// Values far out of range and infinities do not hang the stepping.
	a = 1e30f;
	EngMathKeepAngleBetween0And360(&a);
	EXPECT_GE(a, 0);
	EXPECT_LT(a, 360);
	// Infinity comes back unchanged rather than wrapped, and a null pointer is ignored.
	a = INFINITY;
	EngMathKeepAngleBetween0AndTwoPi(&a);
	EXPECT_TRUE(std::isinf(a));
	EngMathKeepAngleBetween0AndTwoPi(nullptr);
}

TEST(EngMathAngles, DifferencesMeansAndBlends)
{
	// The difference a - b is wrapped about zero. 6 - 0.5 = 5.5 is beyond π, so 2π is taken off,
	// giving about -0.783; with the arguments swapped the result is about +0.783.
	EXPECT_FLOAT_EQ(EngMathGetDifferenceBetweenAnglesCenterPiRad(1, 0.5f), 0.5f);
	EXPECT_NEAR(EngMathGetDifferenceBetweenAnglesCenterPiRad(6, 0.5f), 6 - 2 * M_PI - 0.5, 1e-5);
	EXPECT_NEAR(EngMathGetDifferenceBetweenAnglesCenterPiRad(0.5f, 6), 0.5 + 2 * M_PI - 6, 1e-5);

	// The mean goes the short way round. 6 counts as 6 - 2π ≈ -0.283, and its mean with 0.5 is
	// about 0.108, not the plain mean of 3.25. The argument order does not matter.
	EXPECT_NEAR(EngMathAverage2AngsRad(6.0f, 0.5f), 0.1084f, 1e-4f);
	EXPECT_NEAR(EngMathAverage2AngsRad(0.5f, 6.0f), 0.1084f, 1e-4f);
	EXPECT_FLOAT_EQ(EngMathAverage2AngsRad(1, 2), 1.5f);

	// From 3 to -3 the short way crosses π. The gap is 2π - 6 ≈ 0.283, and half of it lands on π,
	// which comes back as -π.
	EXPECT_NEAR(EngMathInterpolateTwoAnglesRad(3.0f, -3.0f, 0.5f), -3.1416f, 1e-4f);
	// Equal angles are returned as they are, even 10, which lies outside [0, 2π).
	EXPECT_EQ(EngMathInterpolateTwoAnglesRad(10.0f, 10.0f, 0.5f), 10.0f);
	EXPECT_FLOAT_EQ(EngMathInterpolateTwoAnglesRad(0.0f, 1.0f, 0.25f), 0.25f);
}

TEST(EngMath, Interpolation)
{
	// The result is a + (b - a)*t: 2 + 2*0.25 = 2.5, and t = 2 gives 6.
	EXPECT_EQ(EngMathInterpolateTwoFloats(2, 2, 0.3f), 2);
	EXPECT_FLOAT_EQ(EngMathInterpolateTwoFloats(2, 4, 0.25f), 2.5f);
	EXPECT_FLOAT_EQ(EngMathInterpolateTwoFloats(2, 4, 2), 6); // t is not clamped

	// Each component is blended on its own: x goes from 0 to 10, z from 2 to 4, and y stays at 1.
	_Vector3d a = {0, 1, 2}, b = {10, 1, 4}, v;
	EXPECT_EQ(EngMathInterpolateTwoVector3ds(&a, &b, 0.5f, &v), 1);
	EXPECT_FLOAT_EQ(v.x, 5);
	EXPECT_EQ(v.y, 1);
	EXPECT_FLOAT_EQ(v.z, 3);
	// A null output pointer makes the call fail with 0.
	EXPECT_EQ(EngMathInterpolateTwoVector3ds(&a, &b, 0.5f, nullptr), 0);

	_Dimension da = {0, 0, 10, 10}, db = {10, 20, 30, 40}, d;
	EXPECT_EQ(EngMathInterpolateTwoDimensions(&da, &db, 0.5f, &d), 1);
	// The last field blends 10 and 40 at 0.5, giving 25.
	EXPECT_FLOAT_EQ(d.h, 25);
	_ColourRGBA ca = {0, 0, 0, 1}, cb = {1, 1, 1, 0}, c;
	EXPECT_EQ(EngMathInterpolateTwoColourRGBAs(&ca, &cb, 0.25f, &c), 1);
	// At t = 0.25, red goes from 0 to 0.25 and alpha from 1 to 0.75.
	EXPECT_FLOAT_EQ(c.r, 0.25f);
	EXPECT_FLOAT_EQ(c.a, 0.75f);
}

TEST(EngMath, Planes)
{
	_Vector3d p1 = {0, 0, 2}, p2 = {1, 0, 2}, p3 = {0, 1, 2};
	_EngMathPlane plane;
	// Three points at z = 2 give the plane 0x + 0y + 1z - 2 = 0, stored as a, b, c and d.
	EngMathGetPlaneFromThreePoints(&p1, &p2, &p3, &plane);
	EXPECT_EQ(plane.a, 0);
	EXPECT_EQ(plane.b, 0);
	EXPECT_EQ(plane.c, 1);
	EXPECT_EQ(plane.d, -2);

	_EngMathPlane scaled = {0, 0, 4, -8};
	// Dividing all four values by the normal's length of 4 gives (0, 0, 1, -2).
	EngMathNormalisePlane(&scaled);
	EXPECT_FLOAT_EQ(scaled.c, 1);
	EXPECT_FLOAT_EQ(scaled.d, -2);
	_EngMathPlane flat = {0, 0, 0, 5};
	// A zero normal leaves the plane as it was.
	EngMathNormalisePlane(&flat);
	EXPECT_EQ(flat.d, 5);

	_Vector3d normal;
	_EngMathPlane tilted = {3, 0, 4, 0};
	EngMathGetPlaneNormal(&tilted, &normal);
	EXPECT_FLOAT_EQ(normal.x, 0.6f);
	_Vector3d point = {5, 5, 7};
	// a*x + b*y + c*z + d for (5, 5, 7) on z - 2 = 0 is 7 - 2 = 5.
	EXPECT_FLOAT_EQ(EngMathGetPlanePointDotProduct(&plane, &point), 5);
	EXPECT_EQ(EngMathGetPlanePointDotProduct(nullptr, &point), 0);
}

TEST(EngMath, LineSides)
{
	// The arguments are the point, then the line's start and end. A positive result means the
	// point lies to the left of the direction from start to end, a negative one to the right, and
	// 0 on the line.
	EXPECT_GT(EngMathGetSideOfLineAPointIsOn2D(0, 1, 0, 0, 1, 0), 0);
	EXPECT_LT(EngMathGetSideOfLineAPointIsOn2D(0, -1, 0, 0, 1, 0), 0);
	EXPECT_EQ(EngMathGetSideOfLineAPointIsOn2D(5, 0, 0, 0, 1, 0), 0);

	_Vector2d p = {0, 3}, a = {0, 0}, b = {2, 0};
	// The cross value (b - a) x (p - a) = 2*3 - 0*0 = 6 is not scaled. The distance form divides
	// it by |b - a| = 2, giving 3.
	EXPECT_FLOAT_EQ(EngMathGetSideOfLineAPointIsOn2D(&p, &a, &b), 6);
	EXPECT_FLOAT_EQ(EngMathGetDistanceAndSideOfPointFromLine2D(&p, &a, &b), 3);
	_Vector2d same = {1, 1};
	// A equal to B: the cross value times 100000 instead of a division by zero.
	EXPECT_FLOAT_EQ(EngMathGetDistanceAndSideOfPointFromLine2D(&p, &same, &same), 0);
	_Vector2d off = {4, 1};
	// A point away from the line also gives 0, because the cross value against a zero-length
	// segment is 0 before the scaling.
	EXPECT_FLOAT_EQ(EngMathGetDistanceAndSideOfPointFromLine2D(&off, &same, &same), 0);
}

TEST(EngMath, Triangles)
{
	_Vector3d a = {0, 0, 0}, b = {4, 0, 0}, c = {0, 4, 0};
	_Vector3d inside = {1, 1, 0}, outside = {3, 3, 0}, edge = {2, 0, 0};
	EXPECT_EQ(EngMathIsPointInTriangle(&inside, &a, &b, &c), 1);
	EXPECT_EQ(EngMathIsPointInTriangle(&outside, &a, &b, &c), 0);
	// A point on an edge counts as inside.
	EXPECT_EQ(EngMathIsPointInTriangle(&edge, &a, &b, &c), 1);
	// The inside point and the vertex c lie on the same side of edge a-b.
	EXPECT_EQ(EngMathArePointsOnSameSideOfLine(&inside, &c, &a, &b), 1);

	_Vector3d origin = {1, 1, 5}, down = {0, 0, -1}, up = {0, 0, 1}, sideways = {1, 0, 0};
	float t = 0, u = 0, v = 0;
	// t is the distance along the direction, and u and v are the weights of b and c: the hit (1,
	// 1, 0) is a + 0.25*(b - a) + 0.25*(c - a).
	EXPECT_EQ(EngMathDoesLineIntersectTriangle(&origin, &down, &a, &b, &c, &t, &u, &v), 1);
	EXPECT_FLOAT_EQ(t, 5);
	EXPECT_FLOAT_EQ(u, 0.25f);
	EXPECT_FLOAT_EQ(v, 0.25f);
	// A line, not a ray: the hit behind the origin counts, with a negative t.
	EXPECT_EQ(EngMathDoesLineIntersectTriangle(&origin, &up, &a, &b, &c, &t, &u, &v), 1);
	EXPECT_FLOAT_EQ(t, -5);
	// A direction parallel to the triangle's plane never hits it. The line from (5, 5) straight
	// down passes outside the triangle.
	EXPECT_EQ(EngMathDoesLineIntersectTriangle(&origin, &sideways, &a, &b, &c, &t, &u, &v), 0);
	_Vector3d miss = {5, 5, 5};
	EXPECT_EQ(EngMathDoesLineIntersectTriangle(&miss, &down, &a, &b, &c, &t, &u, &v), 0);
}

TEST(EngMath, Rectangles)
{
	_Dimension area = {10, 20, 30, 40};
	// The rectangle spans x 10..40 and y 20..60. Its left and top edges count as inside; its right
	// and bottom edges do not.
	EXPECT_EQ(EngMathIsPointInArea(10, 20, &area), 1);
	EXPECT_EQ(EngMathIsPointInArea(40, 30, &area), 0);
	EXPECT_EQ(EngMathIsPointInArea(20, 60, &area), 0);
	_Vector2d p = {39.9f, 59.9f};
	EXPECT_EQ(EngMathIsPointInArea(&p, &area), 1);
	LogCheckClear();
	EXPECT_EQ(EngMathIsPointInArea(&p, nullptr), 0);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));

	_DimensionVars dv;
	EngMathFillDimensionVars(&area, &dv);
	// The centre is x + w/2 = 25 and y + h/2 = 40, and the right and bottom edges are x + w and y
	// + h.
	EXPECT_EQ(dv.center_x, 25);
	EXPECT_EQ(dv.right, 40);
	EXPECT_EQ(dv.center_y, 40);
	EXPECT_EQ(dv.bottom, 60);
	EXPECT_EQ(dv.half_w, 15);
	EXPECT_EQ(dv.half_h, 20);

	_IDimension iarea = {1, 2, -7, 9};
	_IDimensionVars2 iv;
	EngMathFillDimensionVars2(&iarea, &iv);
	EXPECT_EQ(iv.x, 1);
	// Integer halves truncate. -7/2 gives -3, so center_x = 1 - 3 = -2, while 9/2 gives 4 and
	// bottom is 2 + 9 = 11.
	EXPECT_EQ(iv.half_w, -3); // toward zero
	EXPECT_EQ(iv.center_x, -2);
	EXPECT_EQ(iv.half_h, 4);
	EXPECT_EQ(iv.bottom, 11);

	_DimensionVars2 v2;
	EngMathFillDimensionVars2(&area, &v2);
	EXPECT_EQ(v2.w, 30);
	EXPECT_EQ(v2.center_y, 40);
	_IDimensionVars ivars = {};
	LogCheckClear();
	// The cast selects the integer overload. A null area logs "Bad parameters."
	EngMathFillDimensionVars((const _IDimension *)nullptr, &ivars);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));
}

/*
 * Checks the 2D geometry helpers and the two-body collision routine against hand-worked numbers.
 * Each rectangle must be built by GeometryMakeRect and then GeometryRotateAndTranslateRect, in
 * that order, before its corners or extents are read or it is tested for intersection. The tests
 * also pin down the border rules: a point on a rectangle's edge counts as inside, and rectangles
 * that only touch count as overlapping. Circles that only touch a point, a circle or an edge do
 * not count.
 */
#include <gtest/gtest.h>

#include "ALL/Source/Main/Geometry.h"

// Builds a square of half size `half` centred on (cx, cy) and turned by `angle` radians, with its
// corners already placed.
static GRectangle Box(int cx, int cy, int half, float angle)
{
	GRectangle r;
	GeometryMakeRect(&r, cx, cy, half, half, half, half, angle);
	GeometryRotateAndTranslateRect(&r);
	return r;
}

TEST(Geometry, MakeRectPlacesCornersAroundTheCentre)
{
	// With no rotation, the corners are the centre minus and plus the half size: (100-10, 50-10) =
	// (90, 40) and (110, 60).
	GRectangle r = Box(100, 50, 10, 0.0f);
	EXPECT_EQ(r.corners[0].x, 90);
	EXPECT_EQ(r.corners[0].y, 40);
	EXPECT_EQ(r.corners[2].x, 110);
	EXPECT_EQ(r.corners[2].y, 60);
	int x1, y1, x2, y2;
	GeometryFindRotatedRectExtents(&r, &x1, &y1, &x2, &y2);
	EXPECT_EQ(x1, 90);
	EXPECT_EQ(y2, 60);
}

TEST(Geometry, PointInsideRotatedRectangleCountsItsBorder)
{
	GRectangle r = Box(0, 0, 10, 0.0f);
	EXPECT_TRUE(GeometryRotatedRectangleToPointIntersect(&r, 0, 0));
	EXPECT_TRUE(GeometryRotatedRectangleToPointIntersect(&r, 10, 10));
	EXPECT_FALSE(GeometryRotatedRectangleToPointIntersect(&r, 11, 0));
	// A square of half size 10 turned by a quarter of pi. Its tips are 10·√2 ≈ 14.14 from the
	// centre, so (13, 0) is inside. For (9, 9), |x|+|y| = 18 > 14.14, so it is outside.
	GRectangle turned = Box(0, 0, 10, 0.785398f);   // a diamond
	EXPECT_TRUE(GeometryRotatedRectangleToPointIntersect(&turned, 13, 0));
	EXPECT_FALSE(GeometryRotatedRectangleToPointIntersect(&turned, 9, 9));
}

TEST(Geometry, LineIntersectionCountsTouchingButNotParallel)
{
	EXPECT_TRUE(GeometryLinetoLineIntersect(0, 0, 10, 10, 0, 10, 10, 0));
	EXPECT_TRUE(GeometryLinetoLineIntersect(0, 0, 10, 0, 5, 0, 5, 10));     // touching
	EXPECT_FALSE(GeometryLinetoLineIntersect(0, 0, 10, 0, 0, 5, 10, 5));    // parallel
	EXPECT_FALSE(GeometryLinetoLineIntersect(0, 0, 10, 0, 2, 0, 8, 0));     // collinear
	// The lines y = x and y = 6 - x meet at (3, 3), but that point is off the second segment,
	// whose x runs from 6 to 10.
	EXPECT_FALSE(GeometryLinetoLineIntersect(0, 0, 4, 4, 6, 0, 10, -4));
}

TEST(Geometry, RotatedRectanglesOverlap)
{
	GRectangle a = Box(0, 0, 10, 0.0f);
	EXPECT_TRUE(GeometryRotatedRectangleToRotatedRectangleIntersect(&a, &a));
	// The centres are 19 apart and each half size is 10, so the squares overlap by 1 unit. At 40
	// apart there is a gap of 20.
	GRectangle b = Box(19, 0, 10, 0.0f);
	EXPECT_TRUE(GeometryRotatedRectangleToRotatedRectangleIntersect(&a, &b));
	GRectangle c = Box(40, 0, 10, 0.0f);
	EXPECT_FALSE(GeometryRotatedRectangleToRotatedRectangleIntersect(&a, &c));
	// Boxes whose extents overlap but which do not touch.
	GRectangle d = Box(0, 0, 10, 0.785398f);
	// Both diamonds reach about 14.14 from their centres, so their extents overlap between 7.86
	// and 14.14. Their facing edges, x+y ≤ 14.14 and x+y ≥ 29.86, leave a gap between them.
	GRectangle e = Box(22, 22, 10, 0.785398f);
	EXPECT_TRUE(GeometryRotatedRectBoundingBoxCheck(&d, &e));
	EXPECT_FALSE(GeometryRotatedRectangleToRotatedRectangleIntersect(&d, &e));
	// A cross: no corner inside the other, but the diagonals cross.
	GRectangle thin1, thin2;
	// The two size pairs are swapped between the rectangles, so the two thin bars lie across each
	// other at the origin.
	GeometryMakeRect(&thin1, 0, 0, 30, 2, 30, 2, 0.0f);
	GeometryRotateAndTranslateRect(&thin1);
	GeometryMakeRect(&thin2, 0, 0, 2, 30, 2, 30, 0.0f);
	GeometryRotateAndTranslateRect(&thin2);
	EXPECT_TRUE(GeometryRotatedRectangleToRotatedRectangleIntersect(&thin1, &thin2));
	// Box a spans -10..10. The second rectangle overlaps it when it starts at (5, 5), but not when
	// it starts at (15, 15).
	EXPECT_TRUE(GeometryRotatedRectangleToRectangleIntersect(&a, 5, 5, 30, 30));
	EXPECT_FALSE(GeometryRotatedRectangleToRectangleIntersect(&a, 15, 15, 30, 30));
}

TEST(Geometry, CirclesPointsAndBoxes)
{
	// (3, 3) is √18 ≈ 4.24 from the centre, which is less than 5. (5, 0) lies exactly on the
	// circle and is refused.
	EXPECT_TRUE(GeometryCircleToPointIntersect(0, 0, 5, 3, 3));
	EXPECT_FALSE(GeometryCircleToPointIntersect(0, 0, 5, 5, 0));
	// Centres 9 apart with radii summing to 10 overlap. At exactly 10 apart the circles only touch
	// and are refused.
	EXPECT_TRUE(GeometryCircleToCircleIntersect(0, 0, 5, 9, 0, 5));
	EXPECT_FALSE(GeometryCircleToCircleIntersect(0, 0, 5, 10, 0, 5));
	EXPECT_TRUE(GeometryRectangleToPointIntersect(0, 0, 10, 10, 10, 10));
	EXPECT_FALSE(GeometryRectangleToPointIntersect(0, 0, 10, 10, 11, 10));
	EXPECT_TRUE(GeometryRectangleToRectangleIntersect(0, 0, 10, 10, 10, 10, 20, 20));
	EXPECT_FALSE(GeometryRectangleToRectangleIntersect(0, 0, 10, 10, 11, 0, 20, 10));
	EXPECT_TRUE(GeometryRectangleToCircleIntersect(0, 0, 10, 10, 5, 5, 1));
	// The circle reaches down to y = 9, inside the box's top edge at 10. From y = 14 it reaches
	// only to 10, a touch, which is refused.
	EXPECT_TRUE(GeometryRectangleToCircleIntersect(0, 0, 10, 10, 5, 13, 4));
	EXPECT_FALSE(GeometryRectangleToCircleIntersect(0, 0, 10, 10, 5, 14, 4));
	// The corner (10, 10) is √18 ≈ 4.24 from (13, 13), within radius 5. It is √32 ≈ 5.66 from (14,
	// 14), which is outside.
	EXPECT_TRUE(GeometryRectangleToCircleIntersect(0, 0, 10, 10, 13, 13, 5));
	EXPECT_FALSE(GeometryRectangleToCircleIntersect(0, 0, 10, 10, 14, 14, 5));
	GRectangle r = Box(0, 0, 10, 0.0f);
	EXPECT_TRUE(GeometryRotatedRectangleToCircleIntersect(&r, 0, 0, 1));
	// From x = 14 the circle reaches x = 9, inside the edge at 10. From x = 16 it reaches only x =
	// 11.
	EXPECT_TRUE(GeometryRotatedRectangleToCircleIntersect(&r, 14, 0, 5));
	EXPECT_FALSE(GeometryRotatedRectangleToCircleIntersect(&r, 16, 0, 5));
	EXPECT_TRUE(GeometryRotatedRectangleToCircleIntersect(&r, 13, 13, 5));
	EXPECT_FALSE(GeometryRotatedRectangleToCircleIntersect(&r, 14, 14, 5));
	EXPECT_EQ(GeometrySign(-2.0f), -1);
	EXPECT_EQ(GeometrySign(0.0f), 0);
	EXPECT_TRUE(GeometrySameSigns(3.0f, 1.0f));
	// Zero is not treated as sharing a sign with a positive value.
	EXPECT_FALSE(GeometrySameSigns(3.0f, 0.0f));
}

TEST(Geometry, TwoEqualBodiesSwapTheirVelocitiesAlongTheLineOfCentres)
{
	_Vector3d p1 = { 0, 0, 0 }, p2 = { 10, 0, 0 };
	_Vector3d v1 = { 5, 3, 0 }, v2 = { -1, 0, 0 };
	// With equal masses and centres on the x axis, the x velocities 5 and -1 are exchanged and the
	// y parts stay as they were.
	EXPECT_TRUE(CollideTwoBodies(&p1, &p2, &v1, &v2, 100.0f, 100.0f));
	EXPECT_NEAR(v1.x, -1.0f, 1e-5);
	EXPECT_NEAR(v1.y, 3.0f, 1e-5);
	EXPECT_NEAR(v2.x, 5.0f, 1e-5);
	EXPECT_NEAR(v2.y, 0.0f, 1e-5);
	// Moving apart: nothing changes.
	_Vector3d a = { -5, 0, 0 }, b = { 5, 0, 0 };
	// The bodies are already moving apart, so the call reports no collision and leaves both
	// velocities untouched.
	EXPECT_FALSE(CollideTwoBodies(&p1, &p2, &a, &b, 100.0f, 100.0f));
	EXPECT_EQ(a.x, -5.0f);
	EXPECT_EQ(b.x, 5.0f);
}

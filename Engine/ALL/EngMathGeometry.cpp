// Interpolation, planes, 2D line sides, triangle tests and rectangles.
#include "Engine/ALL/EngMath.h"

#include <cmath>

#include "Engine/ALL/EngDebug.h"

float EngMathInterpolateTwoFloats(float a, float b, float t)
{
	// Equal ends return a exactly; t is not clamped, so a = 2, b = 4, t = 1.5 gives 5.
	if (a == b)
		return a;
	return a + (b - a) * t;
}

char EngMathInterpolateTwoVector3ds(const _Vector3d *a, const _Vector3d *b, float t, _Vector3d *out)
{
	// Null gives 0 with out untouched; out may be a or b, since each component is read just before
	// its own write.
	if (!a || !b || !out)
		return 0;
	out->x = EngMathInterpolateTwoFloats(a->x, b->x, t);
	out->y = EngMathInterpolateTwoFloats(a->y, b->y, t);
	out->z = EngMathInterpolateTwoFloats(a->z, b->z, t);
	return 1;
}

char EngMathInterpolateTwoDimensions(const _Dimension *a, const _Dimension *b, float t, _Dimension *out)
{
	if (!a || !b || !out)
		return 0;
	out->x = EngMathInterpolateTwoFloats(a->x, b->x, t);
	out->y = EngMathInterpolateTwoFloats(a->y, b->y, t);
	out->w = EngMathInterpolateTwoFloats(a->w, b->w, t);
	out->h = EngMathInterpolateTwoFloats(a->h, b->h, t);
	return 1;
}

char EngMathInterpolateTwoColourRGBAs(const _ColourRGBA *a, const _ColourRGBA *b, float t, _ColourRGBA *out)
{
	if (!a || !b || !out)
		return 0;
	out->r = EngMathInterpolateTwoFloats(a->r, b->r, t);
	out->g = EngMathInterpolateTwoFloats(a->g, b->g, t);
	out->b = EngMathInterpolateTwoFloats(a->b, b->b, t);
	out->a = EngMathInterpolateTwoFloats(a->a, b->a, t);
	return 1;
}

void EngMathGetPlaneFromThreePoints(const _Vector3d *p1, const _Vector3d *p2, const _Vector3d *p3,
                                    _EngMathPlane *plane)
{
	if (!p1 || !p2 || !p3 || !plane)
		return;
	// The normal is (p2 - p1) x (p3 - p1), not of unit length, and d makes p1 satisfy the
	// equation. Example: (0,0,0), (1,0,0), (0,1,0) give (0, 0, 1) and d = 0; collinear points give
	// all zeros.
	_Vector3d e1 = {p2->x - p1->x, p2->y - p1->y, p2->z - p1->z};
	_Vector3d e2 = {p3->x - p1->x, p3->y - p1->y, p3->z - p1->z};
	_Vector3d n;
	EngMathGetVectorCrossProduct(&n, &e1, &e2);
	plane->a = n.x;
	plane->b = n.y;
	plane->c = n.z;
	plane->d = -(n.x * p1->x + n.y * p1->y + n.z * p1->z);
}

void EngMathNormalisePlane(_EngMathPlane *plane)
{
	if (!plane)
		return;
	// All four coefficients are divided, so the plane stays the same while (a, b, c) becomes unit
	// length; a zero normal leaves the plane unchanged.
	double length = sqrt((double)plane->a * plane->a + (double)plane->b * plane->b + (double)plane->c * plane->c);
	if (length == 0)
		return;
	plane->a = (float)(plane->a / length);
	plane->b = (float)(plane->b / length);
	plane->c = (float)(plane->c / length);
	plane->d = (float)(plane->d / length);
}

void EngMathGetPlaneNormal(const _EngMathPlane *plane, _Vector3d *out)
{
	if (!plane || !out)
		return;
	out->x = plane->a;
	out->y = plane->b;
	out->z = plane->c;
	// Only the copy is made unit length; the plane itself is not changed.
	EngMathUnifyNormal(out);
}

float EngMathGetPlanePointDotProduct(const _EngMathPlane *plane, const _Vector3d *point)
{
	if (!plane || !point)
		return 0;
	// A signed distance only for a normalised plane; otherwise it is scaled by the normal's
	// length.
	return plane->a * point->x + plane->b * point->y + plane->c * point->z + plane->d;
}

float EngMathGetSideOfLineAPointIsOn2D(float px, float py, float x1, float y1, float x2, float y2)
{
	// Example: a (0, 0), b (1, 0), p (0, 1) gives 1 * 1 - 0 * 0 = 1; p (0, -1) gives -1; a point
	// on the line gives 0.
	return (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
}

float EngMathGetSideOfLineAPointIsOn2D(const _Vector2d *p, const _Vector2d *a, const _Vector2d *b)
{
	if (!p || !a || !b)
		return 0;
	return EngMathGetSideOfLineAPointIsOn2D(p->x, p->y, a->x, a->y, b->x, b->y);
}

float EngMathGetDistanceAndSideOfPointFromLine2D(const _Vector2d *p, const _Vector2d *a, const _Vector2d *b)
{
	if (!p || !a || !b)
		return 0;
	float side = EngMathGetSideOfLineAPointIsOn2D(p, a, b);
	float length = EngMathGetLineLength2D(a, b);
	// Zero length means a equals b, where the side value is already 0, so this returns 0.
	if (length == 0)
		return side * 100000.0f;
	return side / length;
}

char EngMathArePointsOnSameSideOfLine(const _Vector3d *p1, const _Vector3d *p2, const _Vector3d *a,
                                      const _Vector3d *b)
{
	if (!p1 || !p2 || !a || !b)
		return 0;
	_Vector3d ab = {b->x - a->x, b->y - a->y, b->z - a->z};
	_Vector3d ap1 = {p1->x - a->x, p1->y - a->y, p1->z - a->z};
	_Vector3d ap2 = {p2->x - a->x, p2->y - a->y, p2->z - a->z};
	_Vector3d c1, c2;
	EngMathGetVectorCrossProduct(&c1, &ab, &ap1);
	EngMathGetVectorCrossProduct(&c2, &ab, &ap2);
	// Same side when the two cross products point the same way; a point on the line, or a
	// zero-length ab, counts as the same side.
	return EngMathDotProduct(&c1, &c2) >= 0 ? 1 : 0;
}

char EngMathIsPointInTriangle(const _Vector3d *p, const _Vector3d *a, const _Vector3d *b, const _Vector3d *c)
{
	if (!p || !a || !b || !c)
		return 0;
	// Each call checks p against the vertex opposite one edge; points on an edge count as inside.
	return (EngMathArePointsOnSameSideOfLine(p, a, b, c) && EngMathArePointsOnSameSideOfLine(p, b, a, c) &&
	        EngMathArePointsOnSameSideOfLine(p, c, a, b))
	           ? 1
	           : 0;
}

// Moller-Trumbore on a whole line: both directions, neither face culled.
char EngMathDoesLineIntersectTriangle(const _Vector3d *origin, const _Vector3d *direction, const _Vector3d *a,
                                      const _Vector3d *b, const _Vector3d *c, float *t_out, float *u_out,
                                      float *v_out)
{
	if (!origin || !direction || !a || !b || !c || !t_out || !u_out || !v_out)
		return 0;
	_Vector3d e1 = {b->x - a->x, b->y - a->y, b->z - a->z};
	_Vector3d e2 = {c->x - a->x, c->y - a->y, c->z - a->z};
	_Vector3d p, q;
	EngMathGetVectorCrossProduct(&p, direction, &e2);
	float det = EngMathDotProduct(&e1, &p);
	// A near-zero determinant means the line runs parallel to the triangle's plane; no output is
	// written.
	if (det > -0.000001f && det < 0.000001f)
		return 0;
	float inv = 1.0f / det;
	_Vector3d s = {origin->x - a->x, origin->y - a->y, origin->z - a->z};
	// u is stored before its test and v before its own, so a miss can still leave them changed.
	float u = EngMathDotProduct(&s, &p) * inv;
	*u_out = u;
	if (u < 0 || u > 1)
		return 0;
	EngMathGetVectorCrossProduct(&q, &s, &e1);
	float v = EngMathDotProduct(direction, &q) * inv;
	*v_out = v;
	// t_out is written only on a hit, giving the hit point as origin + t * direction.
	if (v < 0 || u + v > 1)
		return 0;
	*t_out = EngMathDotProduct(&e2, &q) * inv;
	return 1;
}

char EngMathIsPointInArea(float x, float y, const _Dimension *area)
{
	if (!area)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	// Half-open test: x equal to area->x is inside, x equal to area->x + area->w is not; the same
	// holds for y.
	return (x >= area->x && x < area->x + area->w && y >= area->y && y < area->y + area->h) ? 1 : 0;
}

char EngMathIsPointInArea(const _Vector2d *point, const _Dimension *area)
{
	if (!point || !area)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	return EngMathIsPointInArea(point->x, point->y, area);
}

namespace
{
// The shared bodies of the float and integer forms; the second form also copies the rectangle.
template <typename Dimension, typename Vars>
void FillVars(const Dimension *dim, Vars *vars)
{
	// With integer types w / 2 truncates: w = 5 gives half_w 2 and center_x x + 2, while right is
	// x + 5.
	vars->center_x = dim->x + dim->w / 2;
	vars->right = dim->x + dim->w;
	vars->center_y = dim->y + dim->h / 2;
	vars->bottom = dim->y + dim->h;
	vars->half_w = dim->w / 2;
	vars->half_h = dim->h / 2;
}

template <typename Dimension, typename Vars2>
void FillVars2(const Dimension *dim, Vars2 *vars)
{
	vars->x = dim->x;
	vars->y = dim->y;
	vars->w = dim->w;
	vars->h = dim->h;
	FillVars(dim, vars);
}
} // namespace

void EngMathFillDimensionVars(const _Dimension *dim, _DimensionVars *vars)
{
	// Null arguments are reported and vars is left untouched.
	if (!dim || !vars)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	FillVars(dim, vars);
}

void EngMathFillDimensionVars(const _IDimension *dim, _IDimensionVars *vars)
{
	if (!dim || !vars)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	FillVars(dim, vars);
}

void EngMathFillDimensionVars2(const _Dimension *dim, _DimensionVars2 *vars)
{
	if (!dim || !vars)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	FillVars2(dim, vars);
}

void EngMathFillDimensionVars2(const _IDimension *dim, _IDimensionVars2 *vars)
{
	if (!dim || !vars)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	FillVars2(dim, vars);
}

// Contact tests between rectangles, circles and points, and the two-body velocity exchange.
#include "ALL/Source/Main/Geometry.h"

#include <cmath>

#include "Engine/ALL/EngDebug.h"

// A NaN fails both tests and counts as 0.
int GeometrySign(float value)
{
	if (value < 0.0f) return -1;
	if (value > 0.0f) return 1;
	return 0;
}

// Zero matches only zero, so (0, 2) gives 0 while (0, -0) gives 1.
char GeometrySameSigns(float a, float b)
{
	return GeometrySign(a) == GeometrySign(b);
}

// Corners are relative to the centre, with left and top negated: left 10, top 5, right 10, bottom
// 5 gives (-10,-5), (10,-5), (10,5), (-10,5). The angle is only stored here; the cosine and sine
// stay at their unrotated values until GeometryRotateAndTranslateRect runs.
void GeometryMakeRect(GRectangle* rect, int cx, int cy, int left, int top, int right, int bottom, float angle)
{
	if (!rect) return;
	rect->corners[0].x = -left;
	rect->corners[0].y = -top;
	rect->corners[1].x = right;
	rect->corners[1].y = -top;
	rect->corners[2].x = right;
	rect->corners[2].y = bottom;
	rect->corners[3].x = -left;
	rect->corners[3].y = bottom;
	rect->cx = cx;
	rect->cy = cy;
	rect->angle = angle;
	rect->cos_angle = 1.0f;
	rect->sin_angle = 0.0f;
}

// Sets each corner to (cx + x·cos + y·sin, cy − x·sin + y·cos), truncated to whole pixels. It must
// run once per GeometryMakeRect, since a second call would turn corners that are already placed.
void GeometryRotateAndTranslateRect(GRectangle* rect)
{
	if (!rect) return;
	float c = cosf(rect->angle);
	float s = sinf(rect->angle);
	for (int k = 0; k < 4; k++)
	{
		float x = (float)rect->corners[k].x;
		float y = (float)rect->corners[k].y;
		rect->corners[k].x = (int)((float)rect->cx + x * c + y * s);
		rect->corners[k].y = (int)((float)rect->cy - x * s + y * c);
	}
	rect->cos_angle = c;
	rect->sin_angle = s;
}

// rect must not be null; any output pointer may be.
void GeometryFindRotatedRectExtents(const GRectangle* rect, int* min_x, int* min_y, int* max_x, int* max_y)
{
	int lx = rect->corners[0].x, hx = lx;
	int ly = rect->corners[0].y, hy = ly;
	for (int k = 1; k < 4; k++)
	{
		if (rect->corners[k].x < lx) lx = rect->corners[k].x;
		if (rect->corners[k].x > hx) hx = rect->corners[k].x;
		if (rect->corners[k].y < ly) ly = rect->corners[k].y;
		if (rect->corners[k].y > hy) hy = rect->corners[k].y;
	}
	if (min_x) *min_x = lx;
	if (min_y) *min_y = ly;
	if (max_x) *max_x = hx;
	if (max_y) *max_y = hy;
}

// Compares only the axis-aligned boxes around the two rectangles, so a 1 here does not mean they
// touch.
char GeometryRotatedRectBoundingBoxCheck(const GRectangle* a, const GRectangle* b)
{
	int ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
	GeometryFindRotatedRectExtents(a, &ax1, &ay1, &ax2, &ay2);
	GeometryFindRotatedRectExtents(b, &bx1, &by1, &bx2, &by2);
	return GeometryRectangleToRectangleIntersect(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2);
}

// Each box is given as its low corner then its high corner; (0,0,10,10) and (10,5,20,20) overlap
// through the shared edge x = 10.
char GeometryRectangleToRectangleIntersect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
	// Touching edges count as overlapping.
	return x1 <= x4 && x3 <= x2 && y1 <= y4 && y3 <= y2;
}

// The side of the rectangle's edge from corner k to the next that the point lies on: negative
// is outside.
static long long SideOfEdge(const GRectangle* rect, int k, int x, int y)
{
	const _IVector2d& p = rect->corners[k];
	const _IVector2d& q = rect->corners[(k + 1) & 3];
	// Computed in 64 bits against overflow. With GeometryMakeRect's corner order, edge 0 from
	// (-1,-1) to (1,-1) gives 2 for the centre (0,0), so inside is positive.
	return (long long)(y - p.y) * (q.x - p.x) - (long long)(x - p.x) * (q.y - p.y);
}

// A point on an edge gives 0 there and counts as inside.
char GeometryRotatedRectangleToPointIntersect(const GRectangle* rect, int x, int y)
{
	for (int k = 0; k < 4; k++)
		if (SideOfEdge(rect, k, x, y) < 0) return 0;
	return 1;
}

// A zero result puts an end on the other segment's line, so segments that only touch at an end
// still count as crossing.
char GeometryLinetoLineIntersect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
	// The first segment's line, evaluated at the second segment's ends.
	long long a1 = (long long)y2 - y1, b1 = (long long)x1 - x2;
	long long c1 = (long long)x2 * y1 - (long long)x1 * y2;
	long long r3 = a1 * x3 + b1 * y3 + c1;
	long long r4 = a1 * x4 + b1 * y4 + c1;
	if (r3 != 0 && r4 != 0 && ((r3 < 0) == (r4 < 0))) return 0;

	// The second segment's line, evaluated at the first segment's ends.
	long long a2 = (long long)y4 - y3, b2 = (long long)x3 - x4;
	long long c2 = (long long)x4 * y3 - (long long)x3 * y4;
	long long r1 = a2 * x1 + b2 * y1 + c2;
	long long r2 = a2 * x2 + b2 * y2 + c2;
	if (r1 != 0 && r2 != 0 && ((r1 < 0) == (r2 < 0))) return 0;

	// Parallel (and so also collinear) segments do not count.
	if (a1 * b2 - a2 * b1 == 0) return 0;
	return 1;
}

// Checks in rising cost: the bounding boxes, then any corner of one inside the other, then the
// diagonals from corner 0 to corner 2.
char GeometryRotatedRectangleToRotatedRectangleIntersect(const GRectangle* a, const GRectangle* b)
{
	if (!GeometryRotatedRectBoundingBoxCheck(a, b)) return 0;
	for (int k = 0; k < 4; k++)
	{
		if (GeometryRotatedRectangleToPointIntersect(b, a->corners[k].x, a->corners[k].y)) return 1;
		if (GeometryRotatedRectangleToPointIntersect(a, b->corners[k].x, b->corners[k].y)) return 1;
	}
	// Two long thin rectangles can cross with no corner inside the other.
	return GeometryLinetoLineIntersect(a->corners[0].x, a->corners[0].y, a->corners[2].x, a->corners[2].y,
	                                   b->corners[0].x, b->corners[0].y, b->corners[2].x, b->corners[2].y);
}

// The box gets GeometryMakeRect's corner order, so it needs x1 <= x2 and y1 <= y2 for its inside
// to test positive.
char GeometryRotatedRectangleToRectangleIntersect(const GRectangle* rect, int x1, int y1, int x2, int y2)
{
	GRectangle box;
	box.corners[0].x = x1;
	box.corners[0].y = y1;
	box.corners[1].x = x2;
	box.corners[1].y = y1;
	box.corners[2].x = x2;
	box.corners[2].y = y2;
	box.corners[3].x = x1;
	box.corners[3].y = y2;
	box.angle = 0.0f;
	box.cx = x1 + (x2 - x1) / 2;
	box.cy = y1 + (y2 - y1) / 2;
	box.cos_angle = 1.0f;
	box.sin_angle = 0.0f;
	return GeometryRotatedRectangleToRotatedRectangleIntersect(rect, &box);
}

// Counts the edges whose line has the centre outside. None means the centre is inside. One means a
// hit when the centre's distance from that line is at most r: edge (0,0)-(10,0) and centre (5,-3)
// give |(-3)(10) - (5)(0)| / 10 = 3, a hit for r = 4. With more, the nearest corner decides.
char GeometryRotatedRectangleToCircleIntersect(const GRectangle* rect, int x, int y, int r)
{
	int outside_count = 0, outside_edge = -1;
	for (int k = 0; k < 4; k++)
	{
		if (SideOfEdge(rect, k, x, y) < 0)
		{
			outside_count++;
			outside_edge = k;
		}
	}
	if (outside_count == 0) return 1;
	if (outside_count == 1)
	{
		// Inside the edge's line moved outwards by r.
		const _IVector2d& p = rect->corners[outside_edge];
		const _IVector2d& q = rect->corners[(outside_edge + 1) & 3];
		double ex = q.x - p.x, ey = q.y - p.y;
		double len = sqrt(ex * ex + ey * ey);
		// A zero-length edge has no direction, so the test falls back to its corner.
		if (len <= 0.0) return GeometryCircleToPointIntersect(x, y, r, p.x, p.y);
		double dist = fabs((double)(y - p.y) * ex - (double)(x - p.x) * ey) / len;
		return dist <= (double)r;
	}
	long long best = -1;
	for (int k = 0; k < 4; k++)
	{
		long long dx = (long long)x - rect->corners[k].x, dy = (long long)y - rect->corners[k].y;
		long long d = dx * dx + dy * dy;
		if (best < 0 || d < best) best = d;
	}
	return best < (long long)r * r;
}

// A point exactly r away does not count.
char GeometryCircleToPointIntersect(int cx, int cy, int r, int x, int y)
{
	long long dx = (long long)x - cx, dy = (long long)y - cy;
	return dx * dx + dy * dy < (long long)r * r;
}

// For the box (0,0,10,10) and centre (15,5), the centre is beside the right edge, so the gap of 5
// decides: a hit for r = 6, not for r = 5. When the centre is off a corner, that corner decides.
char GeometryRectangleToCircleIntersect(int x1, int y1, int x2, int y2, int cx, int cy, int r)
{
	char in_x = cx >= x1 && cx <= x2;
	char in_y = cy >= y1 && cy <= y2;
	if (in_x && in_y) return 1;
	if (in_x)
	{
		if (cy < y1) return y1 - cy < r;
		return cy - y2 < r;
	}
	if (in_y)
	{
		if (cx < x1) return x1 - cx < r;
		return cx - x2 < r;
	}
	if (cx < x1 && cy < y1) return GeometryCircleToPointIntersect(cx, cy, r, x1, y1);
	if (cx > x2 && cy < y1) return GeometryCircleToPointIntersect(cx, cy, r, x2, y1);
	if (cx > x2 && cy > y2) return GeometryCircleToPointIntersect(cx, cy, r, x2, y2);
	if (cx < x1 && cy > y2) return GeometryCircleToPointIntersect(cx, cy, r, x1, y2);
	// Only reachable with a rectangle whose corners are given the wrong way round.
	DebugErrorAlt("char GeometryRectangleToCircleIntersect(int, int, int, int, int, int, int)", "Internal Error");
	return 0;
}

char GeometryRectangleToPointIntersect(int x1, int y1, int x2, int y2, int x, int y)
{
	return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

// Circles touching at exactly r1 + r2 apart do not count.
char GeometryCircleToCircleIntersect(int x1, int y1, int r1, int x2, int y2, int r2)
{
	long long dx = (long long)x2 - x1, dy = (long long)y2 - y1;
	long long rr = (long long)r1 + r2;
	return dx * dx + dy * dy < rr * rr;
}

// Unit length in double precision, as the engine's vector normaliser does; zero stays zero.
static void UnitVector(_Vector3d* v)
{
	double len = sqrt((double)v->x * v->x + (double)v->y * v->y + (double)v->z * v->z);
	if (len <= 0.0) return;
	v->x = (float)(v->x / len);
	v->y = (float)(v->y / len);
	v->z = (float)(v->z / len);
}

static float Dot(const _Vector3d& a, const _Vector3d& b)
{
	return a.x * b.x + a.y * b.y + a.z * b.z;
}

// n is the unit relative velocity and d the offset from pos2 to pos1. A non-negative dot product
// means the bodies are not closing, which also covers equal velocities or equal positions. For
// equal masses, u = (1,0,0), vel1 = (-2,0,0) and vel2 = 0 give p = -2, and the two velocities
// swap.
char CollideTwoBodies(_Vector3d* pos1, _Vector3d* pos2, _Vector3d* vel1, _Vector3d* vel2, float mass1, float mass2)
{
	_Vector3d n = { vel1->x - vel2->x, vel1->y - vel2->y, vel1->z - vel2->z };
	UnitVector(&n);
	_Vector3d d = { pos1->x - pos2->x, pos1->y - pos2->y, pos1->z - pos2->z };
	if (Dot(n, d) >= 0.0f) return 0;

	_Vector3d u = d;
	UnitVector(&u);
	float a1 = Dot(*vel1, u);
	float a2 = Dot(*vel2, u);
	float p = 2.0f * (a1 - a2) / (mass1 + mass2);
	// Each change is p times the other body's mass along u, so the momentum one body loses the
	// other gains.
	vel1->x -= p * mass2 * u.x;
	vel1->y -= p * mass2 * u.y;
	vel1->z -= p * mass2 * u.z;
	vel2->x += p * mass1 * u.x;
	vel2->y += p * mass1 * u.y;
	vel2->z += p * mass1 * u.z;
	return 1;
}

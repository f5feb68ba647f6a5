// Small geometry kit for contact tests: rotated rectangles, axis-aligned rectangles, circles
// and points in integer track pixels, plus the elastic exchange of two bodies' velocities.
#pragma once

#include "Engine/ALL/EngTypes.h"

// A rectangle turned by an angle about its centre. The corners run around the rectangle in
// order (relative to the centre until GeometryRotateAndTranslateRect places them).
struct GRectangle
{
	_IVector2d corners[4];
	float angle;
	int cx, cy;
	float cos_angle, sin_angle;
};

int GeometrySign(float value);
char GeometrySameSigns(float a, float b);

void GeometryMakeRect(GRectangle* rect, int cx, int cy, int left, int top, int right, int bottom, float angle);
void GeometryRotateAndTranslateRect(GRectangle* rect);
void GeometryFindRotatedRectExtents(const GRectangle* rect, int* min_x, int* min_y, int* max_x, int* max_y);
char GeometryRotatedRectBoundingBoxCheck(const GRectangle* a, const GRectangle* b);

char GeometryRectangleToRectangleIntersect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
char GeometryRotatedRectangleToPointIntersect(const GRectangle* rect, int x, int y);
char GeometryLinetoLineIntersect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
char GeometryRotatedRectangleToRotatedRectangleIntersect(const GRectangle* a, const GRectangle* b);
char GeometryRotatedRectangleToRectangleIntersect(const GRectangle* rect, int x1, int y1, int x2, int y2);
char GeometryRotatedRectangleToCircleIntersect(const GRectangle* rect, int x, int y, int r);
char GeometryCircleToPointIntersect(int cx, int cy, int r, int x, int y);
char GeometryRectangleToCircleIntersect(int x1, int y1, int x2, int y2, int cx, int cy, int r);
char GeometryRectangleToPointIntersect(int x1, int y1, int x2, int y2, int x, int y);
char GeometryCircleToCircleIntersect(int x1, int y1, int r1, int x2, int y2, int r2);

// Elastic exchange of two velocities along the line between the two positions.
// Returns 0 (and changes nothing) when the bodies already move apart.
char CollideTwoBodies(_Vector3d* pos1, _Vector3d* pos2, _Vector3d* vel1, _Vector3d* vel2, float mass1, float mass2);

// Heading arithmetic shared by the track analysis, the ghost and the computer drivers.
// Headings are radians in [0, 2 pi); mixing goes along the shorter arc.
#ifndef CALCS_H
#define CALCS_H

#include "Engine/ALL/EngTypes.h"

void CalcsGetCenterOfLine(_IVector2d a, _IVector2d b, _IVector2d* c);
float CalcsGetPercOfTwoAngs(float a, float b, float p);
float CalcsAverage2Angs(float a, float b);
float CalcsAverageAngs(int n, float* angles);
float CalcsGetAbsDifferenceOfTwoAngs(float a, float b);

#endif

// Platform codes: the one-letter tag of the machine a score or local time was made on, their
// display names, and the small icons drawn beside world times.
#ifndef PLATFORM_H
#define PLATFORM_H

#include "Engine/ALL/EngTypes.h"

char PlatformGetCurrentPlatform(char unused);
const char *PlatformGetCurrentPlatformAsString(char unused);
const char *PlatformGetPlatformAsString(char code);
char PlatformIsPlatformValid(char code, char report);

// The icon cell (column, row) of a code in the 4 x 4 atlas; 0 for a code without an icon.
char PlatformGetIconCell(char code, int *column, int *row);
// The icon's texture coordinates, an inset of 0.01 inside its cell; 0 for a code without an icon.
char PlatformGetIconTexCoords(char code, _TexCoords *coords);

// The icon atlas "Platform.png" as the texture "Platform".
char PlatformCreateGraphics();
void PlatformDestroyGraphics();
char PlatformAreGraphicsCreated();
void PlatformDrawIcon(char code, const _Dimension *rect, float alpha);

#endif

// The table of platform codes and their names.
#include "Multi_Engine/Platform/Platform.h"

#include "Engine/ALL/EngDebug.h"

namespace
{
// One entry per platform letter: the case-sensitive code, the display name, whether it is valid,
// and the cell of its icon in a grid of quarter-size cells.
struct PlatformRow
{
	char code;
	const char *name;
	char valid;
	int column, row;
};

// 'M' and 'm' share a name and an icon. 'S' is listed but not valid: PlatformIsPlatformValid
// refuses it, while its name and icon still resolve.
const PlatformRow platform_rows[] = {
	{'M', "Mac", 1, 0, 0},           {'m', "Mac", 1, 0, 0},           {'W', "PC", 1, 1, 0},
	{'I', "iPhone", 1, 2, 0},        {'P', "iPad", 1, 3, 0},          {'A', "Android", 1, 0, 1},
	{'L', "Linux", 1, 1, 1},         {'R', "Windows RT", 1, 2, 1},    {'S', "Unknown", 0, 3, 1},
	{'F', "Kindle", 1, 0, 2},        {'r', "Windows Phone", 1, 1, 2}, {'B', "BlackBerry", 1, 2, 2},
	{'b', "PlayBook", 1, 3, 2},
};

// Linear search that returns the first matching row, or null.
const PlatformRow *PlatformFindRow(char code)
{
	for (const PlatformRow &row : platform_rows)
		if (row.code == code)
			return &row;
	return nullptr;
}
} // namespace

// This build runs on Linux, so its scores carry the Linux letter.
char PlatformGetCurrentPlatform(char) { return 'L'; }

const char *PlatformGetCurrentPlatformAsString(char unused)
{
	return PlatformGetPlatformAsString(PlatformGetCurrentPlatform(unused));
}

const char *PlatformGetPlatformAsString(char code)
{
	const PlatformRow *row = PlatformFindRow(code);
	// An unknown letter gets "Unknown", the same text as 'S'.
	return row ? row->name : "Unknown";
}

char PlatformIsPlatformValid(char code, char report)
{
	const PlatformRow *row = PlatformFindRow(code);
	if (row && row->valid)
		return 1;
	// The code is logged as a number, e.g. 'Z' appears as 90.
	if (report)
		DebugErrorAlt(ENG_FUNC, "Invalid platform '%d'.", (int)code);
	return 0;
}

char PlatformGetIconCell(char code, int *column, int *row)
{
	const PlatformRow *found = PlatformFindRow(code);
	if (!found)
		return 0;
	if (column)
		*column = found->column;
	if (row)
		*row = found->row;
	return 1;
}

char PlatformGetIconTexCoords(char code, _TexCoords *coords)
{
	int column = 0, row = 0;
	if (!coords || !PlatformGetIconCell(code, &column, &row))
		return 0;
	// Each cell is a quarter of the texture, trimmed by 0.01 on every side; 'L' at (1,1) gives
	// left and top 0.26, right and bottom 0.49.
	coords->left = 0.25f * column + 0.01f;
	coords->top = 0.25f * row + 0.01f;
	coords->right = 0.25f * column + 0.24f;
	coords->bottom = 0.25f * row + 0.24f;
	return 1;
}

// The platform codes: names, validity and icon cells.
#include <gtest/gtest.h>

#include "Multi_Engine/Platform/Platform.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"
#include "tests/Engine/ALL/LogCheck.h"

TEST(Platform, CodesNamesAndValidity)
{
	// Each row gives a code with its expected name, validity and icon cell. A cell of -1 means no
	// icon. 'S' has a cell but is invalid, and the zero code behaves like any other unknown code.
	struct Case
	{
		char code;
		const char *name;
		char valid;
		int column, row;
	} cases[] = {
		{'M', "Mac", 1, 0, 0},       {'m', "Mac", 1, 0, 0},        {'W', "PC", 1, 1, 0},
		{'I', "iPhone", 1, 2, 0},    {'P', "iPad", 1, 3, 0},       {'A', "Android", 1, 0, 1},
		{'L', "Linux", 1, 1, 1},     {'R', "Windows RT", 1, 2, 1}, {'S', "Unknown", 0, 3, 1},
		{'F', "Kindle", 1, 0, 2},    {'r', "Windows Phone", 1, 1, 2}, {'B', "BlackBerry", 1, 2, 2},
		{'b', "PlayBook", 1, 3, 2},  {'X', "Unknown", 0, -1, -1},  {0, "Unknown", 0, -1, -1},
	};
	for (const Case &c : cases)
	{
		EXPECT_STREQ(PlatformGetPlatformAsString(c.code), c.name) << c.code;
		EXPECT_EQ(PlatformIsPlatformValid(c.code, 0), c.valid) << c.code;
		int column = -1, row = -1;
		// The cell call must return 1 exactly when the row has a cell. On a miss, column and row
		// must keep the -1 they were set to, which proves the call leaves them untouched.
		EXPECT_EQ(PlatformGetIconCell(c.code, &column, &row), c.column >= 0 ? 1 : 0) << c.code;
		EXPECT_EQ(column, c.column) << c.code;
		EXPECT_EQ(row, c.row) << c.code;
	}
}

TEST(Platform, InvalidCodeIsReportedOnlyWhenAsked)
{
	LogCheckClear();
	EXPECT_EQ(PlatformIsPlatformValid('S', 0), 0);
	EXPECT_FALSE(LogCheckHas("Invalid platform"));
	// Only the call with the second argument set to 1 logs anything. The 83 in the message is the
	// ASCII value of 'S', so the code is written as a number.
	EXPECT_EQ(PlatformIsPlatformValid('S', 1), 0);
	EXPECT_TRUE(LogCheckHas("Invalid platform '83'."));
}

TEST(Platform, CurrentPlatformIsAValidCode)
{
	char code = PlatformGetCurrentPlatform(0);
	EXPECT_EQ(code, 'L');
	EXPECT_EQ(PlatformIsPlatformValid(code, 0), 1);
	EXPECT_STREQ(PlatformGetCurrentPlatformAsString(0), "Linux");
}

TEST(Platform, IconCoordinatesAreInsetInTheirCell)
{
	_TexCoords coords;
	// 'b' sits in column 3, row 2 of cells 0.25 wide, inset by 0.01 on each side. That gives left
	// 3 × 0.25 + 0.01 = 0.76, top 2 × 0.25 + 0.01 = 0.51, right 1.0 - 0.01 = 0.99 and bottom 0.75
	// - 0.01 = 0.74.
	ASSERT_EQ(PlatformGetIconTexCoords('b', &coords), 1);
	EXPECT_FLOAT_EQ(coords.left, 0.76f);
	EXPECT_FLOAT_EQ(coords.top, 0.51f);
	EXPECT_FLOAT_EQ(coords.right, 0.99f);
	EXPECT_FLOAT_EQ(coords.bottom, 0.74f);
	_TexCoords mac, lower_mac;
	ASSERT_EQ(PlatformGetIconTexCoords('M', &mac), 1);
	ASSERT_EQ(PlatformGetIconTexCoords('m', &lower_mac), 1);
	EXPECT_FLOAT_EQ(mac.left, lower_mac.left);
	EXPECT_FLOAT_EQ(mac.top, 0.01f);
	EXPECT_EQ(PlatformGetIconTexCoords('Q', &coords), 0);
}

TEST(Platform, DrawingWithoutTheAtlasDoesNothing)
{
	PlatformDestroyGraphics();
	EXPECT_EQ(PlatformAreGraphicsCreated(), 0);
	_Dimension rect = {10, 10, 20, 20};
	LogCheckClear();
	// With the atlas destroyed, even an unknown code must log nothing, so drawing is expected to
	// stop before the code is looked at.
	PlatformDrawIcon('X', &rect, 0.5f);
	EXPECT_FALSE(LogCheckHas("Unknown platform"));
}

// The flags drawn from the atlas in a real window, read back from the frame.
#include <gtest/gtest.h>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngTexture.h"
#include "Multi_Engine/Modules/Country.h"
#include "tests/Engine/ALL/LogCheck.h"
#include "tests/support/GLTestWindow.h"

namespace
{
// Row numbers handed to the flag calls; new_caledonia has no cell of its own and borrows france's,
// which the colour test checks by drawing both.
const int france = 67, new_caledonia = 142;

// Colour of one read-back pixel with alpha dropped, held as ints so channel sums such as IsBlack's
// and the 600 threshold cannot wrap.
struct Rgb
{
	int r, g, b;
};

// Reads the RGBA value at (x, y) from the open test window and keeps only the colour, so it needs
// SetUpTestSuite's window to be open.
Rgb Pixel(int x, int y)
{
	unsigned char rgba[4];
	GLTestWindow::ReadPixel(x, y, rgba);
	return { rgba[0], rgba[1], rgba[2] };
}

// Dark test with a tolerance of 30 on the channel sum. The cleared (0,0,0) background passes, and
// so does (10,9,10), which sums to 29. Any flag pixel fails, even on the pale, glossy pictures.
bool IsBlack(Rgb c) { return c.r + c.g + c.b < 30; }

// All tests in the suite share one 640x480 window, so flag graphics loaded in one test are still
// there in the next. Tests that need no atlas destroy it themselves.
class CountryFlags : public ::testing::Test
{
protected:
	static void SetUpTestSuite() { ASSERT_TRUE(GLTestWindow::Open(640, 480)); }
	// The flag graphics are released before the window closes, so the atlas texture is freed while
	// its window still exists.
	static void TearDownTestSuite()
	{
		CountryDestroyGraphics();
		GLTestWindow::Close();
	}
	// Clears the frame to black and sets up 2D drawing. The drawing loops call SetUp() again
	// between cases, so each pixel read sees only that case's flag.
	void SetUp() override
	{
		eng_main_device->SetClearColour(0, 0, 0);
		eng_main_device->ClearScreenBuffer();
		eng_main_device->PrepareFor2D(1);
		eng_main_device->EnableBlendingType(0);
	}
};

// Runs before any test here calls CountrySetupModule. The first query logs the warning and the
// second does not, and both give the small atlas name.
TEST_F(CountryFlags, BeforeSetUpTheSmallAtlasIsUsed)
{
	LogCheckClear();
	EXPECT_STREQ(CountryGetFlagsFilename(), "CountryFlags512.png");
	EXPECT_TRUE(LogCheckHas("Not setup."));
	LogCheckClear();
	EXPECT_STREQ(CountryGetFlagsFilename(), "CountryFlags512.png");
	EXPECT_FALSE(LogCheckHas("Not setup."));
}

// With the atlas destroyed, the coordinate query fails with 0 and a full-window draw leaves the
// centre black.
TEST_F(CountryFlags, NothingIsDrawnWithoutTheAtlas)
{
	CountryDestroyGraphics();
	_TexCoords coords;
	EXPECT_EQ(CountryGetFlagTextureCoordinates(0, &coords), 0);
	CountryDrawFlag(france, 0, 0, 640, 480);
	EXPECT_TRUE(IsBlack(Pixel(320, 240)));
}

TEST_F(CountryFlags, AMissingAtlasIsReported)
{
	CountryDestroyGraphics();
	LogCheckClear();
	// A first argument of 1 selects the 1024 atlas name, which is the one named in the log message
	// below.
	CountrySetupModule(1, 0, nullptr, nullptr, 0, 0);
	// The game's resources are the working directory: look for the atlas somewhere else.
	char here[4096];
	ASSERT_NE(getcwd(here, sizeof(here)), nullptr);
	// From the root the relative atlas name cannot be found. The original folder is restored
	// before any check can fail, so later tests still find the atlas.
	ASSERT_EQ(chdir("/"), 0);
	EXPECT_EQ(CountryCreateGraphics(), 0);
	ASSERT_EQ(chdir(here), 0);
	EXPECT_TRUE(LogCheckHas("Flags texture file does not exist <CountryFlags1024.png>"));
	EXPECT_EQ(CountryGetFlagsTexture(), nullptr);
}

// Cells run 16 to a row in texture coordinates. Cell 17 is column 1 of row 1, so it spans 1/16 to
// 2/16 on both axes.
TEST_F(CountryFlags, CellsGiveTheirSixteenthOfTheAtlas)
{
	CountrySetupModule(1, 0, nullptr, nullptr, 0, 0);
	ASSERT_EQ(CountryCreateGraphics(), 1);
	EXPECT_EQ(CountryCreateGraphics(), 1);   // loaded once
	ASSERT_NE(CountryGetFlagsTexture(), nullptr);
	_TexCoords c;
	ASSERT_EQ(CountryGetFlagTextureCoordinates(17, &c), 1);
	EXPECT_FLOAT_EQ(c.left, 1.0f / 16);
	EXPECT_FLOAT_EQ(c.top, 1.0f / 16);
	EXPECT_FLOAT_EQ(c.right, 2.0f / 16);
	EXPECT_FLOAT_EQ(c.bottom, 2.0f / 16);
	// The whole kingdom uses cell 223, and 223 = 13 * 16 + 15, which puts it at column 15 of row
	// 13.
	ASSERT_EQ(CountryGetFlagTextureCoordinates(COUNTRY_UNITED_KINGDOM, &c), 1);
	EXPECT_FLOAT_EQ(c.left, 15.0f / 16);
	EXPECT_FLOAT_EQ(c.top, 13.0f / 16);
	_TexCoords nc;
	ASSERT_EQ(CountryGetFlagTextureCoordinates(new_caledonia, &nc), 1);
	ASSERT_EQ(CountryGetFlagTextureCoordinates(france, &c), 1);
	EXPECT_FLOAT_EQ(nc.left, c.left);
	EXPECT_FLOAT_EQ(nc.top, c.top);
	// 222 is one past the last table row. -1 and 224 lie outside both the table and the extra
	// kingdom cell, so all three are refused.
	EXPECT_EQ(CountryGetFlagTextureCoordinates(222, &c), 0);
	EXPECT_EQ(CountryGetFlagTextureCoordinates(-1, &c), 0);
	EXPECT_EQ(CountryGetFlagTextureCoordinates(224, &c), 0);
}

TEST_F(CountryFlags, FranceIsBlueWhiteAndRedAndNewCaledoniaShowsIt)
{
	ASSERT_EQ(CountryCreateGraphics(), 1);
	// The atlas is still loaded from the previous test, so the create call only reports success.
	// Each pass repaints black first.
	for (int country : { france, new_caledonia })
	{
		SetUp();
		CountryDrawFlag(country, 0, 0, 640, 480);
		Rgb left = Pixel(100, 240), middle = Pixel(320, 240), right = Pixel(540, 240);
		EXPECT_GT(left.b, left.r + 30) << country;   // the pictures are glossy and pale
		// The white middle band must sum above 600 out of a possible 765.
		EXPECT_GT(middle.r + middle.g + middle.b, 600) << country;
		EXPECT_GT(right.r, right.b + 60) << country;
	}
}

TEST_F(CountryFlags, NumbersWithoutAFlagDrawNothing)
{
	ASSERT_EQ(CountryCreateGraphics(), 1);
	// 300 is far past the table. None of these four numbers has a cell, so none of them draws
	// anything.
	for (int country : { 222, -1, 224, 300 })
	{
		CountryDrawFlag(country, 0, 0, 640, 480);
		EXPECT_TRUE(IsBlack(Pixel(320, 240))) << country;
	}
	LogCheckClear();
	_Dimension button = { 100, 100, 200, 40 };
	CountryDrawFlagOnRightSideOfButton(-3, &button);
	CountryDrawFlagOnRightSideOfButton(-3, &button);   // within 2 seconds: not logged again
	// Only the first of the two invalid calls reaches the log, because the clear just before
	// removes everything else.
	EXPECT_EQ(LogCheckCount(), 1);
	EXPECT_TRUE(LogCheckHas("ERROR: CountryDrawFlagOnRightSideOfButton: Invalid cnum -3."));
	CountryDrawFlagOnRightSideOfButton(france, nullptr);
	EXPECT_TRUE(LogCheckHas("No dimension."));
	// (280, 120) lies where a right-side flag on that button would start at 270, so black there
	// means the call without a dimension drew nothing.
	EXPECT_TRUE(IsBlack(Pixel(280, 120)));
}

TEST_F(CountryFlags, FlagsBesideAButtonSitWhereTheyShould)
{
	ASSERT_EQ(CountryCreateGraphics(), 1);
	float w = 0, change = 0, margin = 0;
	CountryGetFlagSizesForDrawingOnButtons(&w, &change, &margin);
	// The flag is 25 wide, its height is the button's height minus 4, and it sits a margin of 5
	// from the edge.
	EXPECT_FLOAT_EQ(w, 25.0f);   // a 4:3 window has no widescreen stretch
	EXPECT_FLOAT_EQ(change, -4.0f);
	EXPECT_FLOAT_EQ(margin, 5.0f);
	_Dimension button = { 200, 200, 200, 40 };
	struct Case
	{
		const char* where;
		void (*draw)(int, const _Dimension*);
		float left;   // where the flag starts
		float width;
	};
	// Left edges follow from the button's x of 200 and width of 200. Left side is 200+5=205.
	// Outside left is 200-5-25=170. Right side is 400-5-25=370. Outside right is 400+5=405. The
	// centred flag is 28.8 wide, so it starts at 300-14.4=285.6.
	const Case cases[] = {
		{ "left side", CountryDrawFlagOnLeftSideOfButton, 205, 25 },
		{ "outside left", CountryDrawFlagOnOutsideLeftOfButton, 170, 25 },
		{ "right side", CountryDrawFlagOnRightSideOfButton, 370, 25 },
		{ "outside right", CountryDrawFlagOnOutsideRightOfButton, 405, 25 },
		{ "centre", CountryDrawFlagInTheCenterOfButton, 285.6f, 28.8f },
	};
	for (const Case& c : cases)
	{
		SetUp();
		c.draw(france, &button);
		int mid_y = 220;
		// Probes 2 pixels inside and outside each side edge, on row 220, the button's middle (200
		// + 40/2).
		EXPECT_FALSE(IsBlack(Pixel((int)(c.left + 2), mid_y))) << c.where;
		EXPECT_FALSE(IsBlack(Pixel((int)(c.left + c.width - 2), mid_y))) << c.where;
		EXPECT_TRUE(IsBlack(Pixel((int)(c.left - 2), mid_y))) << c.where;
		EXPECT_TRUE(IsBlack(Pixel((int)(c.left + c.width + 2), mid_y))) << c.where;
		// 2.5 below the button's top, 4 shorter than the button.
		EXPECT_TRUE(IsBlack(Pixel((int)(c.left + c.width / 2), 201))) << c.where;
		// The flag spans about 202.5 to 238.5, so row 201 is background, row 204 is flag, and row
		// 239 is background again.
		EXPECT_FALSE(IsBlack(Pixel((int)(c.left + c.width / 2), 204))) << c.where;
		EXPECT_TRUE(IsBlack(Pixel((int)(c.left + c.width / 2), 239))) << c.where;
	}
}

TEST_F(CountryFlags, TransparencyIsSetAndRestored)
{
	ASSERT_EQ(CountryCreateGraphics(), 1);
	_Dimension all = { 0, 0, 640, 480 };
	// At half opacity over black, the white centre keeps more than 60 red but ends at least 60
	// below the opaque draw of the same pixel.
	CountryDrawFlagWithTransparency(france, &all, 0.5f);
	Rgb half = Pixel(320, 240);
	// The restore call comes between the two draws, so the second draw is measured at full
	// opacity.
	CountryRestoreFlagTexTransparency();
	SetUp();
	CountryDrawFlag(france, &all);
	Rgb full = Pixel(320, 240);
	EXPECT_GT(full.r, half.r + 60);
	EXPECT_GT(half.r, 60);
}
}  // namespace

// The toolkit's frame under Xvfb, read back as pixels: window backgrounds, push buttons following
// the pointer, drawing order of active and modal windows, the dimmed screen behind the active
// collection, and the strip the built-in scrollbar takes.
#include <string>

#include "Engine/ALL/EngTga.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinFonts.h"
#include "Engine/MWin/MWinTextures.h"
#include "Engine/MWin/MWinWindow.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

namespace
{
// Push buttons here only change colour under the pointer, so their callback does nothing.
void Nothing(MWin*, _MWinButtonCallbackInfo*, int, int)
{
}

// Each test gets a fresh MWin over the GL test window, five plain-colour textures with texture
// buttons built from them, and a black colour clear, so every pixel read back is either black or
// one of these known colours.
class MWinRootDrawTest : public RenderGLTest
{
protected:
	void SetUp() override
	{
		RenderGLTest::SetUp();
		dir = render_test::TempDir();
		mwin = new MWin(nullptr);
		MWinTextures* tex = mwin->GetTextures();
		const struct
		{
			const char* id;
			float r, g, b;
		} colours[] = {{"Blue", 0, 0, 1}, {"Red", 1, 0, 0}, {"Green", 0, 1, 0}, {"Yellow", 1, 1, 0}, {"Grey", 128 / 255.0f, 128 / 255.0f, 128 / 255.0f}};
		// Each colour becomes an 8 x 8, 32-bit TGA in the temporary directory, loaded under the
		// colour's own name; AddTexture must return 1 for each.
		for (const auto& c : colours)
		{
			const std::string file = dir + "/" + c.id + ".tga";
			EngTga tga(8, 8, 32, c.r, c.g, c.b, 1);
			ASSERT_TRUE(tga.SaveToFile(file.c_str()));
			ASSERT_EQ(tex->AddTexture(c.id, file.c_str()), 1);
		}
		ASSERT_NE(tex->AddTextureButton("Win", "Blue"), nullptr);
		ASSERT_NE(tex->AddTextureButton("Other", "Grey"), nullptr);
		// "Push" takes four textures; the pointer test reads red at rest, green under the pointer
		// and yellow while pressed.
		ASSERT_NE(tex->AddTextureButton("Push", "Red", "Green", "Yellow", "Red"), nullptr);
		// With a colour clear set to black, anything outside every window reads (0, 0, 0).
		mwin->SetClearMethod(MWIN_CLEAR_COLOUR, nullptr);
		eng_main_device->SetClearColour(0, 0, 0);
		// Started only after the textures, buttons and clear method are in place.
		mwin->Startup();
	}
	void TearDown() override
	{
		delete mwin;
		RenderGLTest::TearDown();
	}

	// Reuses the collection with that id or adds it, so windows given the same collection string
	// share one collection; the background defaults to "Win", which is blue.
	MWinWindow* AddWindow(const char* collection, const char* id, float x, float y, float w, float h,
	                      const char* back = "Win", _MWinWindowType type = MWIN_WINDOW_TYPE_NORMAL)
	{
		MWinCollection* c = mwin->GetDesktop()->GetCollectionFromID(collection, 0);
		if (!c)
			c = mwin->GetDesktop()->AddCollection(collection);
		_MWinWindowCreateInfo info;
		MWinSetDefaultWindowCreateInfo(&info);
		info.x = x;
		info.y = y;
		info.width = w;
		info.height = h;
		info.type = type;
		MWinCopyID(info.back_texbut, back);
		return c->AddWindow(id, &info);
	}
	void Frame() { mwin->RenderMain(); }
	void Input(_EngDesktopInputType type, EngInputParm a, EngInputParm b) { mwin->ProcessInput(type, a, b); }

	std::string dir;
	MWin* mwin = nullptr;
};
} // namespace

TEST_F(MWinRootDrawTest, WindowAndPushButtonFollowThePointer)
{
	MWinWindow* w = AddWindow("C", "W", 100, 100, 300, 200);
	w->AddButton("B", MWIN_BUTTON_TYPE_PUSH, "Push", "", 50, 50, 100, 40, Nothing, 0, 0);
	// The pointer starts at (600, 20), outside the window that spans 100..400 by 100..300, so the
	// button is first drawn at rest.
	Input(ENG_DESKTOP_INPUT_MOUSE_MOVE, EngInputParmFloat(600), EngInputParmFloat(20));
	Frame();
	EXPECT_EQ(Pixel(20, 20), Rgb(0, 0, 0)) << "cleared outside the window";
	EXPECT_EQ(Pixel(120, 120), Rgb(0, 0, 255)) << "the window's background";
	EXPECT_EQ(Pixel(200, 170), Rgb(255, 0, 0)) << "the button at rest";

	Input(ENG_DESKTOP_INPUT_MOUSE_MOVE, EngInputParmFloat(200), EngInputParmFloat(170));
	Frame();
	EXPECT_EQ(Pixel(200, 170), Rgb(0, 255, 0)) << "active under the pointer";

	// Mouse button 0 goes down with the pointer still over the button at (200, 170).
	Input(ENG_DESKTOP_INPUT_MOUSE_BUTTON, EngInputParmInt(0), EngInputParmInt(1));
	Frame();
	EXPECT_EQ(Pixel(200, 170), Rgb(255, 255, 0)) << "pressed";
	// Button 0 is released after the check so the test ends with no button held.
	Input(ENG_DESKTOP_INPUT_MOUSE_BUTTON, EngInputParmInt(0), EngInputParmInt(0));
}

TEST_F(MWinRootDrawTest, ModalWindowsLieOverEverything)
{
	// With this off, only the explicit Activate below decides which window is active, not where
	// the pointer happens to be.
	mwin->GetSettings()->activate_window_under_mouse = 0;
	AddWindow("C", "Modal", 100, 100, 200, 200, "Other", MWIN_WINDOW_TYPE_MODAL);
	MWinWindow* normal = AddWindow("C", "Normal", 150, 150, 200, 200);
	normal->Activate();
	Frame();
	// (200, 200) lies inside both the modal window (100..300) and the active normal one
	// (150..350); grey there shows the modal window still lies on top, while (330, 330) is inside
	// the normal window only.
	EXPECT_EQ(Pixel(200, 200), Rgb(128, 128, 128)) << "the modal window over the overlap";
	EXPECT_EQ(Pixel(330, 330), Rgb(0, 0, 255));
}

TEST_F(MWinRootDrawTest, TheScreenBehindTheActiveCollectionIsDimmed)
{
	AddWindow("Back", "W", 0, 0, 640, 480);
	AddWindow("Front", "W", 200, 200, 100, 100, "Other");
	// Front is the collection added last; darkening at 0.5 must bring the back window's blue below
	// 200 but keep it above 50, while Front's grey stays exact.
	mwin->GetDesktop()->SetDarken(1, 0.5f);
	Frame();
	// Pixel returns the channels in order, so index 2 is blue.
	const std::vector<unsigned char> behind = Pixel(50, 50);
	EXPECT_LT(behind[2], 200) << "the inactive collection is dimmed";
	EXPECT_GT(behind[2], 50);
	EXPECT_EQ(Pixel(250, 250), Rgb(128, 128, 128)) << "the active collection is not";
	mwin->GetDesktop()->SetDarken(0);
	Frame();
	EXPECT_EQ(Pixel(50, 50), Rgb(0, 0, 255));
}

TEST_F(MWinRootDrawTest, ExtraContentLeavesTheScrollbarStrip)
{
	MWinWindow* w = AddWindow("C", "W", 100, 100, 300, 200);
	// 200 units of extra height give the window a scrollbar strip along its right edge; x 390 lies
	// 10 pixels inside that edge, at mid height.
	w->SetExtraSize(0, 200);
	Frame();
	EXPECT_EQ(Pixel(120, 120), Rgb(0, 0, 255));
	EXPECT_NE(Pixel(390, 250), Rgb(0, 0, 255)) << "the bar's strip is not the background";
	w->SetExtraSize(0, 0);
	Frame();
	EXPECT_EQ(Pixel(390, 250), Rgb(0, 0, 255)) << "covered again once scrolling is off";
}

namespace
{
// The first and last lit column of a pixel row between two x positions, -1 when none is lit.
std::pair<int, int> LitColumns(int y, int from, int to)
{
	// Both stay -1 until a lit pixel is found; a red channel above 100 counts as lit because text
	// is drawn white on black.
	int first = -1, last = -1;
	for (int x = from; x < to; x++)
	{
		unsigned char rgba[4];
		GLTestWindow::ReadPixel(x, y, rgba);
		if (rgba[0] > 100)
		{
			if (first < 0)
				first = x;
			last = x;
		}
	}
	return {first, last};
}

// Loads sandsped.ttf as the standard font at size 32 for characters 32..126, builds its graphics
// objects, sets white at scale 1, prepares 2D drawing and clears to black, so RenderText can be
// called directly and read back without a frame.
class MWinRootTextTest : public MWinRootDrawTest
{
protected:
	void SetUp() override
	{
		MWinRootDrawTest::SetUp();
		_MWinFontParams params;
		memset(&params, 0, sizeof(params));
		params.size = 32;
		params.min_char = 32;
		params.max_char = 126;
		params.horz_scale = params.vert_scale = 1;
		ASSERT_EQ(mwin->GetFonts()->AddStandardFont("sandsped.ttf", &params), 1);
		ASSERT_EQ(mwin->GetFonts()->CreateGraphicsObjects(), 1);
		font = mwin->GetFonts()->GetStandardFont();
		ASSERT_NE(font, nullptr);
		font->SetScale(1, 1);
		font->SetColour(1, 1, 1, 1);
		eng_main_device->PrepareFor2D(1);
		eng_main_device->EnableBlendingType(0);
		Clear(0, 0, 0);
	}
	EngFont* font = nullptr;
};
} // namespace

TEST_F(MWinRootTextTest, ShrunkTextFitsItsRoomAndTheScaleIsRestored)
{
	const char* text = "WWWWWWWWWWWWWWWW";
	ASSERT_GT(font->GetStringWidth(text), 100);
	// The string is checked above to be wider than 100, so fitting it into the 100 x 40 room at
	// (100, 100) means shrinking; afterwards its lit columns must stay within 100..200, reach past
	// 190, and the font's scale must be back at 1, 1.
	mwin->RenderText(-1, MWIN_TEXT_ALIGN_LEFT, 0, 100, 100, 100, 40, nullptr, text, 0, 1, 1);
	const std::pair<int, int> lit = LitColumns(120, 0, 640);
	EXPECT_GE(lit.first, 100);
	EXPECT_LE(lit.second, 200);
	EXPECT_GT(lit.second, 190) << "it uses the whole room";
	float sx = 0, sy = 0;
	font->GetScale(&sx, &sy);
	EXPECT_EQ(sx, 1);
	EXPECT_EQ(sy, 1);
}

TEST_F(MWinRootTextTest, RightAlignedLineEndsAtTheEdgeAndMultiLineKeepsTheMargin)
{
	const _Dimension area = {100, 100, 300, 40};
	// The area runs from x 100 to 400; a single right-aligned line ends between 390 and 400, so
	// the margin of 20 does not move it.
	mwin->RenderText(-1, MWIN_TEXT_ALIGN_RIGHT, 20, &area, nullptr, "IIII", 0, 1, 0);
	const std::pair<int, int> single = LitColumns(120, 0, 640);
	// The glyphs' own side bearing leaves a few pixels before the edge.
	EXPECT_LE(single.second, 400);
	EXPECT_GE(single.second, 390);
	Clear(0, 0, 0);
	// The same text drawn as multiline text ends about 20 pixels further left, so here the margin
	// is kept; row 112 is read because the text sits at the top of the area.
	mwin->RenderMultilineText(-1, MWIN_TEXT_ALIGN_RIGHT, 20, &area, nullptr, "IIII", 0, 1, 0);
	const std::pair<int, int> multi = LitColumns(112, 0, 640);
	EXPECT_NEAR(multi.second, single.second - 20, 1) << "the margin stays at the right";
}

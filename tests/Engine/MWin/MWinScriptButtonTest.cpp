// The formatted-text control in a real window: line layout, its scrollbar, styles and alignments
// as drawn, and the texts it refuses to show.
#include <algorithm>
#include <string>

#include "Engine/MWin/MWinScriptButton.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinSettings.h"
#include "tests/Engine/MWin/MWinPopupTestSupport.h"

namespace
{
// Each test gets a 300 x 200 formatted-text control at 100, 100 in the base fixture's window. The
// fixture also keeps the control's layout settings and the line height of the base fixture's font.
class MWinScriptButtonTest : public MWinToolkitTest
{
protected:
	void SetUp() override
	{
		MWinToolkitTest::SetUp();
		script = (MWinScriptButton*)window->AddScriptButton("TEXT", "MWIN_TEXBUT_NONE", 100, 100, 300, 200);
		ASSERT_NE(script, nullptr);
		ASSERT_EQ(MWIN_BUTTON_TYPE_SCRIPT, script->GetType());
		script->SetFont("Main");
		layout = script->GetLayoutSettings();
		ASSERT_NE(layout, nullptr);
		line_h = font->GetFontHeight(0);
		ASSERT_GT(line_h, 0);
	}
	// Makes the control exactly `lines` lines high.
	void SetHeightInLines(int lines)
	{
		script->SetOrigHeight(lines * line_h + 2 * layout->script_margin_y + 0.5f);
	}
	// The leftmost and rightmost columns with a red pixel in the control's first line.
	void RedColumns(int* left, int* right)
	{
		// The screen is cleared to black and redrawn, so only this control's red text can pass the
		// colour test below. `left` stays 10000 and `right` stays -1 when no red pixel is found.
		eng_main_device->SetClearColour(0, 0, 0);
		eng_main_device->ClearScreenBuffer();
		mw->RenderMain();
		*left = 10000;
		*right = -1;
		const _Dimension* a = script->GetActualArea();
		// Only the first two line heights are scanned, and only every second row, which is enough
		// to catch the glyphs of a one-line text.
		for (int y = (int)a->y; y < (int)(a->y + 2 * line_h); y += 2)
			for (int x = (int)a->x; x < (int)(a->x + a->w); x++)
			{
				unsigned char rgba[4];
				GLTestWindow::ReadPixel(x, y, rgba);
				// Strong red with little green: the black background and black plain text never
				// match.
				if (rgba[0] > 128 && rgba[1] < 80)
				{
					*left = std::min(*left, x);
					*right = std::max(*right, x);
				}
			}
	}
	MWinScriptButton* script = nullptr;
	MWinLayoutSettings* layout = nullptr;
	float line_h = 0;
};
} // namespace

// 40 lines joined by newlines, with none after the last, give 40 one-line paragraphs. At 10 lines
// per page, the bar runs to 40 - 10 = 30 with a page step of 10, and its minimum sits just below
// 0.
TEST_F(MWinScriptButtonTest, FortyLinesScrollTenAtATime)
{
	std::string text;
	for (int i = 1; i <= 40; i++)
		text += "Line " + std::to_string(i) + (i < 40 ? "\n" : "");
	SetHeightInLines(10);
	script->SetTextPointer(&text[0]);
	EXPECT_EQ(40, script->GetNumParagraphs());
	EXPECT_EQ(40, script->GetTotalLines());
	EXPECT_EQ(10, script->GetLinesPerPage());
	ASSERT_EQ(1, script->IsSideBarShown());
	MWinVertScrollbar* bar = script->GetScrollbar();
	ASSERT_NE(bar, nullptr);
	EXPECT_EQ(1, bar->IsShown());
	EXPECT_NEAR(-0.1, bar->GetMin(), 1e-6);
	EXPECT_DOUBLE_EQ(30, bar->GetMax());
	EXPECT_DOUBLE_EQ(10, bar->GetPageStep());

	script->Activate();
	// Page down moves 10 lines, and a negative wheel value scrolls forward, so -2 moves from 10 to
	// 12.
	script->HandleKeyDown(ENG_KEY_PAGE_DOWN);
	EXPECT_FLOAT_EQ(10, script->GetFirstDisplayedLine());
	script->HandleMouseWheel(-2);
	EXPECT_FLOAT_EQ(12, script->GetFirstDisplayedLine());
	// Less than a line from the top, a notch up goes to the very top.
	bar->SetPosDouble(0.5, 0, 0, 0);
	EXPECT_FLOAT_EQ(0.5f, script->GetFirstDisplayedLine());
	EXPECT_EQ(1, script->HandleMouseWheel(1));
	EXPECT_FLOAT_EQ(0, script->GetFirstDisplayedLine());

	// A short text needs no bar.
	char short_text[] = "Only one line";
	script->SetTextPointer(short_text);
	EXPECT_EQ(0, script->IsSideBarShown());
	EXPECT_EQ(0, bar->IsShown());
}

TEST_F(MWinScriptButtonTest, ATagInsideALineSharesTheLine)
{
	// The tag opens a second paragraph that shares the first one's line. The first holds no line
	// of its own, so the total is one.
	char text[] = "A<2>B";
	script->SetTextPointer(text);
	ASSERT_EQ(2, script->GetNumParagraphs());
	EXPECT_EQ(0, script->GetParagraph(0)->lines);
	EXPECT_EQ(1, script->GetParagraph(1)->lines);
	EXPECT_EQ(1, script->GetTotalLines());
	char blank[] = "a\n\nb";
	script->SetTextPointer(blank);
	ASSERT_EQ(3, script->GetNumParagraphs());
	EXPECT_EQ(1, script->GetParagraph(1)->lines);
	EXPECT_EQ(3, script->GetTotalLines());
	EXPECT_EQ(2, script->GetParagraph(2)->first_line);
}

TEST_F(MWinScriptButtonTest, ATextEndingWithATagShowsNothing)
{
	// The text is 9 characters long and ends in a complete tag with nothing after it. Start
	// position 9 is refused, and no paragraph is built.
	char text[] = "Almost<1<";
	script->SetTextPointer(text);
	EXPECT_TRUE(LogCheckHas("1: Bad start pos 9 (9)."));
	EXPECT_EQ(0, script->GetNumParagraphs());
}

TEST_F(MWinScriptButtonTest, StylesZeroAndFiveCannotBeSet)
{
	// Style 0 belongs to the control itself and style 5 is out of range; both calls only log.
	script->SetStyle(0, 1, 0, 0, 1, 1);
	EXPECT_TRUE(LogCheckHas("Style 0 is the button style and cannot be changed"));
	script->SetStyle(5, 1, 0, 0, 1, 1);
	EXPECT_TRUE(LogCheckHas("Invalid style num 5"));
}

TEST_F(MWinScriptButtonTest, TagsPlaceTheirParagraphLeftCentreOrRight)
{
	// The assert after the three scans checks that style 1 draws in a colour the red scan finds.
	script->SetStyle(1, 1, 0, 0, 1, 0);
	// '<1<' sets the paragraph left, '<1>' centres it and '>1>' sets it right, each in style 1.
	char left[] = "<1<WWW";
	char centre[] = "<1>WWW";
	char right[] = ">1>WWW";
	int l0, r0, l1, r1, l2, r2;
	script->SetTextPointer(left);
	RedColumns(&l0, &r0);
	script->SetTextPointer(centre);
	RedColumns(&l1, &r1);
	script->SetTextPointer(right);
	RedColumns(&l2, &r2);
	const _Dimension* a = script->GetActualArea();
	ASSERT_LT(l0, 10000) << "style 1 is drawn in its own colour";
	// Each edge is checked within 6 pixels: the left edge against the left margin, the middle of
	// the red span against the control's middle, and the right edge against the right margin.
	EXPECT_NEAR(a->x + layout->script_margin_x, l0, 6);
	EXPECT_NEAR(a->x + a->w / 2, (l1 + r1) / 2.0, 6);
	EXPECT_NEAR(a->x + a->w - layout->script_margin_x, r2, 6);
	// Untagged text takes the control's own colour (black here), not the style's.
	char plain[] = "WWW";
	script->SetTextPointer(plain);
	int lp, rp;
	RedColumns(&lp, &rp);
	EXPECT_EQ(-1, rp);
}

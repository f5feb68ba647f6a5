// The two scrollbars in a real window: value limits, steps by arrow, key, wheel and page click,
// dragging and its final report, snapping, the value text and bound variables.
#include <vector>

#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinSettings.h"
#include "tests/Engine/MWin/MWinPopupTestSupport.h"

namespace
{
// One call of the scrollbar callback: whether a drag was going on, and the value passed.
struct Report
{
	char dragging;
	double value;
};
// Filled by the free-function callbacks below, so SetUp empties them before each test.
std::vector<Report> reports;
int key_sounds = 0;

void Record(MWin*, _MWinButtonCallbackInfo* info, int, int)
{
	reports.push_back({info->scrollbar_dragging, info->scrollbar_value});
}

void CountSounds(_MWinSoundEvent event, void*)
{
	if (event == MWIN_SOUND_KEY)
		key_sounds++;
}

class MWinScrollbarTest : public MWinToolkitTest
{
protected:
	void SetUp() override
	{
		MWinToolkitTest::SetUp();
		reports.clear();
		key_sounds = 0;
		mw->SetSoundPlayCallback(CountSounds, nullptr);
		// The vertical bar is 12 wide and 400 high at 600, 20, so x 606 is its middle and its
		// track runs from y 20 to 420. The horizontal bar lies below it at 20, 440.
		vbar = (MWinVertScrollbar*)window->AddVertScrollbar("V", "MWIN_TEXBUT_DEFAULT", "", 600, 20, 12, 400);
		hbar = (MWinHorzScrollbar*)window->AddHorzScrollbar("H", "MWIN_TEXBUT_DEFAULT", "", 20, 440, 400, 12);
		ASSERT_NE(vbar, nullptr);
		ASSERT_NE(hbar, nullptr);
		ASSERT_EQ(MWIN_BUTTON_TYPE_VERT_SCROLLBAR, vbar->GetType());
		ASSERT_EQ(MWIN_BUTTON_TYPE_HORZ_SCROLLBAR, hbar->GetType());
	}
	MWinVertScrollbar* vbar = nullptr;
	MWinHorzScrollbar* hbar = nullptr;
};
} // namespace

TEST_F(MWinScrollbarTest, SetValuesFormsFillInPageAndStep)
{
	// A bar reports not ready until it has been given values.
	EXPECT_EQ(0, vbar->IsReady());
	// With page and line step 0, SetValues fills in a tenth and a hundredth of the range: a range
	// of 50 gives 5 and 0.5.
	vbar->SetValues(0, 50, 0, 0);
	EXPECT_EQ(1, vbar->IsReady());
	EXPECT_DOUBLE_EQ(5, vbar->GetPageStep());
	EXPECT_DOUBLE_EQ(0.5, vbar->GetLineStep());
	// The long form fills in only the page step and leaves the line step at 0. It also keeps a
	// negative page step as given.
	vbar->SetValuesLong(0, 50, 0, 0);
	EXPECT_DOUBLE_EQ(5, vbar->GetPageStep());
	EXPECT_DOUBLE_EQ(0, vbar->GetLineStep());
	vbar->SetValuesLong(0, 50, -3, 0);
	EXPECT_DOUBLE_EQ(-3, vbar->GetPageStep());
	// The double form replaces the -1 page step. Over the range 2 to 4 it becomes 0.2, and the
	// line step becomes 0.02.
	vbar->SetValuesDouble(2, 4, -1, 0);
	EXPECT_DOUBLE_EQ(0.2, vbar->GetPageStep());
	EXPECT_DOUBLE_EQ(0.02, vbar->GetLineStep());
	// A minimum above the maximum changes nothing.
	vbar->SetValues(10, 5, 1, 1);
	EXPECT_DOUBLE_EQ(2, vbar->GetMin());
	EXPECT_DOUBLE_EQ(4, vbar->GetMax());
}

TEST_F(MWinScrollbarTest, StepsNeverLandOnABoundLessThanAStepAway)
{
	// A line step of 3 from 99 would pass 100, so the arrow, the key and the wheel each leave the
	// value alone. With no change, no key sound plays.
	vbar->SetValues(0, 100, 10, 3);
	vbar->SetPos(99, 0);
	vbar->Activate();
	EXPECT_EQ(0, vbar->ArrowPress(1));
	vbar->HandleKeyDown(ENG_KEY_DOWN);
	vbar->HandleMouseWheel(-1);
	EXPECT_DOUBLE_EQ(99, vbar->GetPosDouble());
	EXPECT_EQ(0, key_sounds);
	// A page click below the thumb pages forward, held at the maximum.
	vbar->SetPos(90, 0);
	MWinButton* other = window->AddButton("X", MWIN_BUTTON_TYPE_PUSH, "MWIN_TEXBUT_NONE", "", 10, 10, 50, 20);
	ASSERT_NE(other, nullptr);
	// A click 20 pixels above the thumb's top lands on the track before it and pages back 10, from
	// 90 to 80.
	float thumb = vbar->GetScreenYPos();
	Click(606, thumb - 20);
	EXPECT_DOUBLE_EQ(80, vbar->GetPosDouble());
	vbar->SetPos(99, 0);
	// A click near the bottom of the track pages forward from 99 and stops at 100. Unlike a line
	// step, a page step may end on the bound.
	Click(606, 415);
	EXPECT_DOUBLE_EQ(100, vbar->GetPosDouble());
	// Values outside the range are held to it.
	vbar->SetPosDouble(150, 0, 0, 0);
	EXPECT_DOUBLE_EQ(100, vbar->GetPosDouble());
	vbar->SetPosDouble(-5, 0, 0, 0);
	EXPECT_DOUBLE_EQ(0, vbar->GetPosDouble());
}

TEST_F(MWinScrollbarTest, WheelStepsBackAndPlaysTheKeySoundOnlyOnAChange)
{
	// Each wheel notch moves by the line step toward the minimum: 3 notches from 10 give 7, and
	// one key sound plays.
	vbar->SetValues(0, 100, 10, 1);
	vbar->SetPos(10, 0);
	vbar->Activate();
	EXPECT_EQ(1, vbar->HandleMouseWheel(3));
	EXPECT_DOUBLE_EQ(7, vbar->GetPosDouble());
	EXPECT_EQ(1, key_sounds);
	// At 0 the wheel is still reported as handled, but nothing moves, so the sound count stays at
	// 1.
	vbar->SetPos(0, 0);
	EXPECT_EQ(1, vbar->HandleMouseWheel(3));
	EXPECT_DOUBLE_EQ(0, vbar->GetPosDouble());
	EXPECT_EQ(1, key_sounds);
	// Not active: the wheel is not the bar's.
	vbar->Deactivate();
	EXPECT_EQ(0, vbar->HandleMouseWheel(-1));
}

TEST_F(MWinScrollbarTest, KeysStepAndPageAlongEachBar)
{
	struct Case
	{
		MWinScrollbar* bar;
		int key;
		double expected;
	} cases[] = {{vbar, ENG_KEY_UP, 49},       {vbar, ENG_KEY_DOWN, 51},      {vbar, ENG_KEY_LEFT, 40},
	             {vbar, ENG_KEY_RIGHT, 60},    {vbar, ENG_KEY_PAGE_UP, 40},   {vbar, ENG_KEY_PAGE_DOWN, 60},
	             {hbar, ENG_KEY_LEFT, 49},     {hbar, ENG_KEY_RIGHT, 51},     {hbar, ENG_KEY_UP, 40},
	             {hbar, ENG_KEY_DOWN, 60},     {hbar, ENG_KEY_PAGE_DOWN, 60}, {hbar, 'a', 50}};
	for (const Case& c : cases)
	{
		c.bar->SetValues(0, 100, 10, 1);
		c.bar->SetPos(50, 0);
		c.bar->Activate();
		c.bar->HandleKeyDown(c.key);
		EXPECT_DOUBLE_EQ(c.expected, c.bar->GetPosDouble()) << c.bar->GetID() << " key " << c.key;
		c.bar->Deactivate();
	}
	// None of these key steps plays a key sound, unlike the wheel.
	EXPECT_EQ(0, key_sounds);
}

TEST_F(MWinScrollbarTest, SameValueCallsBackWithoutRewritingUnlessAlways)
{
	int var = 0;
	vbar->SetValues(0, 100, 10, 1);
	vbar->SetCallback(Record, 0, 0, 0);
	vbar->RegisterIntVariable(&var, 1, 0);
	vbar->SetAutoTextFloat(1, 0, 0, 1);
	// A change of position writes the bound variable and, with auto text on, the bar's text.
	vbar->SetPos(20, 0);
	EXPECT_EQ(20, var);
	EXPECT_STREQ("20", vbar->GetTextP());
	var = 5;
	vbar->SetText("x");
	// The last argument makes the bar call back although the value is unchanged. The variable and
	// the text keep the values set by hand.
	vbar->SetPosDouble(20, 0, 0, 1);
	ASSERT_EQ(1u, reports.size());
	EXPECT_DOUBLE_EQ(20, reports[0].value);
	EXPECT_EQ(5, var);
	EXPECT_STREQ("x", vbar->GetTextP());
	// The third argument rewrites the variable and the text from the unchanged value.
	vbar->SetPosDouble(20, 0, 1, 0);
	EXPECT_EQ(20, var);
	EXPECT_STREQ("20", vbar->GetTextP());
}

TEST_F(MWinScrollbarTest, DragReportsEachStepAndOnceMoreWhenItEnds)
{
	vbar->SetValues(0, 100, 10, 1);
	vbar->SetCallback(Record, 0, 0, 0);
	MoveTo(606, 30);
	// 12 below the thumb's top edge is inside the thumb. The pointer was first moved onto the bar
	// at y 30.
	float thumb = vbar->GetScreenYPos() + 12;
	// A drag that never moves the thumb ends without the final report.
	Press(606, thumb);
	EXPECT_EQ(1, vbar->IsDragging());
	Release(606, thumb);
	EXPECT_EQ(0, vbar->IsDragging());
	// Without movement, every report still has the dragging flag set, and none closes the drag.
	for (const Report& r : reports)
		EXPECT_EQ(1, r.dragging);
	reports.clear();

	Press(606, thumb);
	MoveTo(606, thumb + 100);
	MoveTo(606, thumb + 200);
	// Moving 200 pixels down sends reports while dragging. On release, one more report follows
	// with the flag clear, carrying the final position.
	Release(606, thumb + 200);
	ASSERT_GE(reports.size(), 3u);
	for (size_t i = 0; i + 1 < reports.size(); i++)
		EXPECT_EQ(1, reports[i].dragging);
	EXPECT_EQ(0, reports.back().dragging);
	EXPECT_GT(vbar->GetPosDouble(), 40);
	EXPECT_DOUBLE_EQ(reports.back().value, vbar->GetPosDouble());
}

TEST_F(MWinScrollbarTest, UnsupportedSnapIsReportedAndSwitchedOff)
{
	// Snap 0.1 takes 3.14159 to 3.1, and snap 10 takes 44 to 40.
	vbar->SetValuesDouble(0, 10, 1, 0.1);
	vbar->SetSnapFloat(0.1f);
	vbar->SetPosDouble(3.14159, 0, 0, 0);
	EXPECT_NEAR(3.1, vbar->GetPosDouble(), 1e-9);
	hbar->SetValuesDouble(0, 100, 1, 1);
	hbar->SetSnapFloat(10);
	hbar->SetPosDouble(44, 0, 0, 0);
	EXPECT_DOUBLE_EQ(40, hbar->GetPosDouble());
	// 0.5 is not a supported snap: the position is kept as given and the snap is turned off.
	vbar->SetSnapFloat(0.5f);
	vbar->SetPosDouble(2.37, 0, 0, 0);
	EXPECT_TRUE(LogCheckHas("Unsupported snap value 0.500000"));
	EXPECT_DOUBLE_EQ(2.37, vbar->GetPosDouble());
	EXPECT_FLOAT_EQ(0, vbar->GetSnap());
}

TEST_F(MWinScrollbarTest, ValueTextWithAndWithoutPrefix)
{
	vbar->SetValuesDouble(0, 1, 0.1, 0.01);
	vbar->SetText("Vol");
	vbar->SetPosDouble(0.25, 0, 0, 0);
	// The value is multiplied by 100 and shown with one decimal, in brackets after the text set
	// before it.
	vbar->SetAutoTextFloat(1, 1, 1, 100);
	EXPECT_STREQ("Vol [25.0]", vbar->GetTextP());
	vbar->SetPosDouble(0.5, 0, 0, 0);
	EXPECT_STREQ("Vol [50.0]", vbar->GetTextP());
	// With the third argument 0, the float text drops the prefix.
	vbar->SetAutoTextFloat(1, 1, 0, 100);
	EXPECT_STREQ("50.0", vbar->GetTextP());

	hbar->SetValuesDouble(0, 10, 1, 0.1);
	hbar->SetText("X");
	hbar->SetPosDouble(7.9, 0, 0, 0);
	// 7.9 is shown as 7, cut to a whole number. In this integer form, the third argument chooses
	// between a space and brackets.
	hbar->SetAutoText(1, 1, 0);
	EXPECT_STREQ("X 7", hbar->GetTextP());
	// The auto text replaced the bar's text, so it is set back to "X" before the second form.
	hbar->SetText("X");
	hbar->SetAutoText(1, 1, 1);
	EXPECT_STREQ("X [7]", hbar->GetTextP());
	// Five decimal places are refused with a log.
	hbar->SetAutoTextFloat(1, 5, 0, 1, 0);
	EXPECT_TRUE(LogCheckHas("Decimal places=5 not supported"));
}

TEST_F(MWinScrollbarTest, BoundCharIsHeldToItsRange)
{
	char c = 0;
	unsigned char u = 0;
	// Position -200 is written to the char as -127, and position 300 to the unsigned char as 255.
	vbar->SetValues(-200, 200, 10, 1);
	ASSERT_EQ(1, vbar->RegisterCharVariable(&c, 0));
	vbar->SetPos(-200, 0);
	EXPECT_EQ(-127, c);
	hbar->SetValues(-200, 400, 10, 1);
	ASSERT_EQ(1, hbar->RegisterUnsignedCharVariable(&u, 0));
	hbar->SetPos(300, 0);
	EXPECT_EQ(255, u);
	float f = 2.5f;
	// With multiplier 10, registering reads the variable at once: 2.5 puts the bar at 25. The bar
	// at 40 then writes 4, and after the variable is set to 1, an update reads it back as 10.
	ASSERT_EQ(1, hbar->RegisterFloatVariable(&f, 10, 0));
	EXPECT_DOUBLE_EQ(25, hbar->GetPosDouble());
	hbar->SetPos(40, 0);
	EXPECT_FLOAT_EQ(4, f);
	f = 1;
	hbar->UpdateFromRegisteredVariable(0);
	EXPECT_DOUBLE_EQ(10, hbar->GetPosDouble());
}

TEST_F(MWinScrollbarTest, LogScalePlacesTheThumbAndReadsItBack)
{
	MWinLayoutSettings* layout = hbar->GetLayoutSettings();
	ASSERT_NE(layout, nullptr);
	hbar->SetValuesDouble(0, 1, 0.1, 0.01);
	// The thumb is checked as a fraction of the track: the width less the scaled thumb length and
	// the margin at each end.
	hbar->UseLogScale(1, 1);
	hbar->SetPosDouble(0.5, 0, 0, 0);
	const _Dimension* a = hbar->GetActualArea();
	float start = a->x + layout->hbar_track_margin;
	float track = a->w - layout->hthumb_length * hbar->GetAutoResizeScaleX() - 2 * layout->hbar_track_margin;
	EXPECT_NEAR(0.6201, (hbar->GetScreenXPos() - start) / track, 1e-3);
	float thumb_centre = hbar->GetScreenXPos() + layout->hthumb_length * hbar->GetAutoResizeScaleX() / 2;
	// Reading the value back from the thumb's centre returns the value that was set.
	EXPECT_NEAR(0.5, hbar->GetXPosFromScreen(thumb_centre), 1e-3);
	// Only a second argument of 1 is implemented.
	hbar->UseLogScale(1, 10);
	EXPECT_TRUE(LogCheckHas("Not implemented."));
}

TEST_F(MWinScrollbarTest, ArrowsStepWhenClicked)
{
	vbar->SetValues(0, 100, 10, 1);
	vbar->TurnOnArrows(1);
	vbar->SetPos(50, 0);
	MWinLayoutSettings* layout = vbar->GetLayoutSettings();
	const _Dimension* a = vbar->GetActualArea();
	// The middle of each arrow: the arrow margin plus half an arrow width in from the top or
	// bottom end.
	float inset = layout->arrow_margin + layout->arrow_width / 2;
	Click(a->x + 6, a->y + inset);
	// A click on the top arrow steps back by the line step of 1. Two clicks on the bottom arrow
	// then give 51.
	EXPECT_DOUBLE_EQ(49, vbar->GetPosDouble());
	Click(a->x + 6, a->y + a->h - inset);
	Click(a->x + 6, a->y + a->h - inset);
	EXPECT_DOUBLE_EQ(51, vbar->GetPosDouble());
}

TEST_F(MWinScrollbarTest, NotAScrollbarIsRefused)
{
	vbar->SetValues(0, 10, 1, 1);
	vbar->SetPos(5, 0);
	// Once the type is no longer a scrollbar, setting is refused with a log and reading gives -1.
	// Restoring the type shows the position was left at 5.
	vbar->SetType(MWIN_BUTTON_TYPE_PUSH);
	vbar->SetPosDouble(3, 0, 0, 0);
	EXPECT_TRUE(LogCheckHas("Not a scrollbar [V]"));
	EXPECT_DOUBLE_EQ(-1, vbar->GetPosDouble());
	vbar->SetType(MWIN_BUTTON_TYPE_VERT_SCROLLBAR);
	EXPECT_DOUBLE_EQ(5, vbar->GetPosDouble());
}

// Windows: placement and its corrections, bringing windows back on screen, auto-resizing from the
// design size, dragging, title-bar buttons and the built-in content scrolling.
#include "tests/Engine/MWin/MWinCoreTestSupport.h"

using mwin_test::LogContains;
using mwin_test::WindowInfo;

namespace
{
// Builds on CoreTest, which supplies mwin and the Move, Press and AddPush helpers. Add puts every
// window into one collection, "C".
class MWinWindowTest : public mwin_test::CoreTest
{
protected:
	MWinWindow* Add(const _MWinWindowCreateInfo& info, const char* id = "W")
	{
		// Looked up first so several windows in one test share the collection instead of adding
		// another "C".
		MWinCollection* c = mwin->GetDesktop()->GetCollectionFromID("C", 0);
		if (!c)
			c = mwin->GetDesktop()->AddCollection("C");
		return c->AddWindow(id, &info);
	}
};
} // namespace

TEST_F(MWinWindowTest, CentredAndDefaultSizes)
{
	// A height of -1 gives the default of 100. Centring on the 640 by 480 area these tests use
	// gives x = (640 - 200) / 2 = 220 and y = (480 - 100) / 2 = 190.
	_MWinWindowCreateInfo info = WindowInfo(MWIN_WINDOW_CENTRE, MWIN_WINDOW_CENTRE, 200, -1);
	MWinWindow* w = Add(info);
	EXPECT_EQ(w->GetOrigArea().x, 220);
	EXPECT_EQ(w->GetOrigArea().w, 200);
	EXPECT_EQ(w->GetOrigArea().h, 100);
	EXPECT_EQ(w->GetOrigArea().y, 190);
}

TEST_F(MWinWindowTest, RecordCorrections)
{
	// The fifth WindowInfo argument is 0 here, so there is no title bar. That is why the hide
	// button is refused, and 3 is out of range for has_extra_button.
	_MWinWindowCreateInfo info = WindowInfo(10, 10, 50, 50, 0);
	info.has_hide_button = 1;
	info.has_extra_button = 3;
	strcpy(info.extra_button_text, "X");
	MWinWindow* w = Add(info);
	EXPECT_TRUE(LogContains("Hide button but no title bar"));
	EXPECT_TRUE(LogContains("has_extra_button is 3 - setting to 0."));
	EXPECT_EQ(w->GetCreateInfo()->has_hide_button, 0);
	// The extra button's text is cleared along with the bad flag.
	EXPECT_EQ(w->GetCreateInfo()->extra_button_text[0], 0);
	EXPECT_EQ(w->GetHideButton(), nullptr);

	// With no info the window is still created and logged. Its area reads back as 10 and 50.
	MWinWindow* none = mwin->GetDesktop()->GetCollectionFromID("C")->AddWindow("N", nullptr);
	EXPECT_TRUE(LogContains("No info passed in"));
	EXPECT_EQ(none->GetOrigArea().x, 10);
	EXPECT_EQ(none->GetOrigArea().w, 50);
}

TEST_F(MWinWindowTest, TitleBarStaysOnScreen)
{
	// A window asked for at y 0 with a title bar is pushed down to 30, so that the bar, 30 high
	// and placed at -30 relative to the window, stays on the screen.
	MWinWindow* w = Add(WindowInfo(100, 0, 200, 100, 1));
	EXPECT_EQ(w->GetOrigArea().y, 30);
	EXPECT_EQ(w->GetTitleBarArea()->y, -30);
	EXPECT_EQ(w->GetTitleBarArea()->w, 200);
}

TEST_F(MWinWindowTest, OffScreenWindowsAreBroughtBack)
{
	struct Case
	{
		float x, y, ex, ey;
		char moved;
	} cases[] = {
		{-50, -20, 0, 0, 1}, {600, 450, 440, 380, 1}, {700, -5, 440, 0, 1}, {100, 100, 100, 100, 0},
	};
	int n = 0;
	for (const Case& c : cases)
	{
		char id[16];
		// Ids must differ, since every window goes into the same collection.
		snprintf(id, sizeof(id), "W%d", n++);
		MWinWindow* w = Add(WindowInfo(0, 0, 200, 100), id);
		w->SetOrigPos(c.x, c.y, 200, 100);
		EXPECT_EQ(w->EnsureOnScreen(), c.moved) << c.x << "," << c.y;
		EXPECT_EQ(w->GetOrigArea().x, c.ex);
		EXPECT_EQ(w->GetOrigArea().y, c.ey);
		// Both the design area and the actual area are moved.
		EXPECT_EQ(w->GetActualArea().x, c.ex);
	}
}

TEST_F(MWinWindowTest, AutoResizeScalesFromTheDesignSize)
{
	eng_main_window_x_widescreen_ratio = 2.0f; // a window twice as wide as its 4:3 design
	mwin->UpdateLayoutSettings();
	MWinWindow* w = Add(WindowInfo(160, 100, 320, 200));
	EXPECT_FLOAT_EQ(w->GetActualArea().w, 640);
	EXPECT_FLOAT_EQ(w->GetActualArea().x, 0) << "kept centred: 160 + (320 - 640) / 2";
	EXPECT_FLOAT_EQ(w->GetOrigArea().w, 320);
	// Button offsets scale from the window's actual x of 0: 80 * 2 = 160, and a width of 40 * 2 =
	// 80.
	MWinButton* b = AddPush(w, "B", 80, 10, 40, 20);
	EXPECT_FLOAT_EQ(b->GetActualArea()->x, 160);
	EXPECT_FLOAT_EQ(b->GetActualArea()->w, 80);

	// A collection that does not auto-resize keeps the design size.
	MWinCollection* c = mwin->GetDesktop()->AddCollection("Fixed");
	// The flag is cleared before the window is added, so the window never takes the widescreen
	// width.
	c->CollectionSetAutoResizeFlag(0);
	_MWinWindowCreateInfo info = WindowInfo(160, 100, 320, 200);
	MWinWindow* fixed = c->AddWindow("F", &info);
	EXPECT_FLOAT_EQ(fixed->GetActualArea().w, 320);
	EXPECT_FLOAT_EQ(fixed->GetActualArea().x, 160);
}

TEST_F(MWinWindowTest, DraggingStopsAtTheEdgeAndKeepsTheSetPosition)
{
	_MWinWindowCreateInfo info = WindowInfo(300, 100, 200, 100, 1);
	info.drag_mode = MWIN_WINDOW_DRAG_TITLE_BAR;
	MWinWindow* w = Add(info);
	Move(400, 85); // in the title bar
	EXPECT_EQ(Press(1), 1);
	EXPECT_TRUE(w->IsDragging());
	Move(700, 85);
	// Dragging to x 700 stops at 640 - 200 = 440, and y keeps 100 while the pointer stays level
	// with the bar.
	EXPECT_EQ(w->GetActualArea().x, 440);
	EXPECT_EQ(w->GetActualArea().y, 100);
	Move(700, 0);
	EXPECT_EQ(w->GetActualArea().y, 30) << "the title bar stays on the screen";
	Press(0);
	EXPECT_FALSE(w->IsDragging());
	// Releasing ends the drag. Only the actual area moved; the design position is still 300.
	EXPECT_EQ(w->GetOrigArea().x, 300);
}

TEST_F(MWinWindowTest, AnEmptyPressWithoutDragOrCallbackIsNotUsed)
{
	Add(WindowInfo(100, 100, 200, 100));
	Move(150, 150);
	// A press on a plain window with no drag mode and no callback reports 0, meaning unused.
	EXPECT_EQ(Press(1), 0);
}

TEST_F(MWinWindowTest, TitleButtonsPlaces)
{
	_MWinWindowCreateInfo info = WindowInfo(100, 100, 300, 100, 1);
	info.has_hide_button = 1;
	info.has_extra_button = 1;
	MWinWindow* w = Add(info);
	ASSERT_NE(w->GetHideButton(), nullptr);
	ASSERT_NE(w->GetExtraButton(), nullptr);
	// Hide button at 5 and extra button at 300 - 5 - 50 = 245, each 50 wide. A 22-high button
	// centred in the 30-high bar above the window sits at -15 - 11 = -26. The title text fills the
	// gap: 5 + 50 = 55, width 300 - 110.
	EXPECT_EQ(w->GetHideButton()->GetOrigArea()->x, 5);
	EXPECT_EQ(w->GetExtraButton()->GetOrigArea()->x, 300 - 5 - 50);
	EXPECT_EQ(w->GetHideButton()->GetOrigArea()->y, -30 / 2 - 22 / 2);
	EXPECT_EQ(w->GetTitleTextArea()->x, 55);
	EXPECT_EQ(w->GetTitleTextArea()->w, 300 - 110);

	_MWinSettings s;
	mwin->GetSettings(&s);
	s.layouts[0].title_buttons_swapped = 1;
	mwin->SetSettings(&s);
	mwin->UpdateLayoutSettings();
	// The swap shows only after both the layout update and this refresh of the title buttons.
	w->UpdateHideAndExtraButtons(0, 0);
	EXPECT_EQ(w->GetHideButton()->GetOrigArea()->x, 245);
	EXPECT_EQ(w->GetExtraButton()->GetOrigArea()->x, 5);

	// Level 2 gives width 30 and height 22 * 0.6; level 3 is refused with 0.
	w->MakeExtraButtonSmaller(2);
	EXPECT_FLOAT_EQ(w->GetExtraButton()->GetOrigArea()->w, 30);
	EXPECT_FLOAT_EQ(w->GetExtraButton()->GetOrigArea()->h, 22 * 0.6f);
	EXPECT_EQ(w->MakeExtraButtonSmaller(3), 0);
	EXPECT_EQ(w->GetButtonFromID("STD_HIDE"), w->GetHideButton());
}

namespace
{
// Namespace globals shared across tests, so the test resets them at its start.
int hide_calls = 0;
void HideCB(void*)
{
	hide_calls++;
}
int sounds[4];
// Counts each sound event by its value, in an array of four.
void Sound(_MWinSoundEvent e, void*)
{
	sounds[e]++;
}
} // namespace

TEST_F(MWinWindowTest, HideButtonQueuesItsCallbackAndSoundsAtOnce)
{
	hide_calls = 0;
	memset(sounds, 0, sizeof(sounds));
	mwin->SetSoundPlayCallback(Sound, nullptr);
	_MWinWindowCreateInfo info = WindowInfo(100, 100, 300, 100, 1);
	info.has_hide_button = 1;
	MWinWindow* w = Add(info);
	w->SetHideButtonPlainCallback(HideCB, nullptr);
	Move(130, 85); // over the hide button
	EXPECT_TRUE(w->GetHideButton()->IsActive());
	Press(1);
	// Press and release over the hide button count as one use. The press sound plays at once, but
	// the hide callback is queued until Tick2.
	EXPECT_EQ(Press(0), 1);
	EXPECT_EQ(sounds[MWIN_SOUND_PRESS], 1);
	EXPECT_EQ(hide_calls, 0) << "the callback runs on the next tick";
	mwin->Tick2();
	EXPECT_EQ(hide_calls, 1);
}

TEST_F(MWinWindowTest, LastGroupEmptyMeansNoActiveControl)
{
	MWinWindow* w = Add(WindowInfo(0, 0, 300, 200));
	MWinButton* b = AddPush(w, "B", 10, 10, 100, 40);
	Move(20, 20);
	EXPECT_EQ(w->GetActiveButton(), b);
	// A new group starts empty, so no control stays active. With two groups, index 2 is past the
	// end, as groups number from 0.
	EXPECT_EQ(w->CreateNewGroup(), 1);
	EXPECT_EQ(w->GetActiveButton(), nullptr);
	EXPECT_EQ(w->GetNumGroups(), 2);
	EXPECT_EQ(w->GetNthGroup(2), nullptr);
	EXPECT_TRUE(LogContains("Group 2 not found."));
}

TEST_F(MWinWindowTest, ExtraHeightScrollsTheContent)
{
	MWinWindow* w = Add(WindowInfo(100, 100, 200, 100));
	MWinButton* b = AddPush(w, "B", 10, 10, 50, 20);
	// With 200 extra height on a 100-high window the content is 300 high, so the thumb is one
	// third of the bar. The bar is the window's rightmost 30 pixels.
	w->SetExtraSize(0, 200);
	const MWinWindowScrollAxis* v = w->GetScrollAxis(1);
	EXPECT_FLOAT_EQ(v->thumb.h, v->bar.h / 3) << "the thumb is a third of the bar";
	EXPECT_FLOAT_EQ(v->bar.x, 100 + 200 - 30);

	Move(v->bar.x + 5, 190); // below the thumb
	// A press on the bar below the thumb pages by one window height, 100, and the button moves up
	// with the content.
	EXPECT_EQ(Press(1), 1);
	EXPECT_EQ(Press(0), 1);
	EXPECT_FLOAT_EQ(w->GetContentOffsetY(), -100);
	EXPECT_FLOAT_EQ(b->GetActualArea()->y, 100 + 10 - 100);

	Move(150, 150);
	mwin->ProcessInput(ENG_DESKTOP_INPUT_MOUSE_WHEEL, EngInputParmInt(-1), EngInputParmInt(0));
	// One wheel notch down moves pos by 4. Repeated notches stop at 200, the extra height, and at
	// 0 going back.
	EXPECT_FLOAT_EQ(v->pos, 104);
	for (int i = 0; i < 100; i++)
		mwin->ProcessInput(ENG_DESKTOP_INPUT_MOUSE_WHEEL, EngInputParmInt(-1), EngInputParmInt(0));
	EXPECT_FLOAT_EQ(v->pos, 200);
	for (int i = 0; i < 100; i++)
		mwin->ProcessInput(ENG_DESKTOP_INPUT_MOUSE_WHEEL, EngInputParmInt(1), EngInputParmInt(0));
	EXPECT_FLOAT_EQ(v->pos, 0);
	EXPECT_FLOAT_EQ(w->GetContentOffsetX(), 0);

	w->SetExtraSize(0, 0);
	EXPECT_FALSE(w->HasExtraSize());
	EXPECT_FLOAT_EQ(w->GetContentOffsetY(), 0);
	w->SetExtraSize(0, 50);
	// A negative component also leaves the window with no extra size, even right after a valid
	// setting.
	w->SetExtraSize(-1, 50);
	EXPECT_FALSE(w->HasExtraSize());
}

TEST_F(MWinWindowTest, TitleButtonsStayWhileContentScrolls)
{
	_MWinWindowCreateInfo info = WindowInfo(100, 100, 300, 100, 1);
	info.has_hide_button = 1;
	MWinWindow* w = Add(info);
	const float before = w->GetHideButton()->GetActualArea()->y;
	w->SetExtraSize(0, 300);
	w->ScrollToBottom();
	EXPECT_FLOAT_EQ(w->GetContentOffsetY(), -300);
	// The hide button keeps its place while the content is scrolled to -300.
	EXPECT_FLOAT_EQ(w->GetHideButton()->GetActualArea()->y, before);
}

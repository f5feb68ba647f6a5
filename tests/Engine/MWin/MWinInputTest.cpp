// The input route: hit-testing order, Tab and Shift+Tab, Escape and Enter through the queue,
// Ctrl held, and handlers that close their own screen in the middle of the route.
#include <string>
#include <vector>

#include "tests/Engine/MWin/MWinCoreTestSupport.h"

using mwin_test::LogContains;
using mwin_test::LogCount;

namespace
{
// called records the IDs of the controls whose callbacks ran, in order; sounds counts sound
// events, using the event value as the index into its 4 slots.
std::vector<std::string> called;
int sounds[4];

void Record(MWin*, _MWinButtonCallbackInfo* info, int, int)
{
	called.push_back(info->button_id);
}

void Sound(_MWinSoundEvent e, void*)
{
	sounds[e]++;
}

class MWinInputTest : public mwin_test::CoreTest
{
protected:
	void SetUp() override
	{
		CoreTest::SetUp();
		// The globals outlive each test, so SetUp clears them and routes the sound events into
		// Sound.
		called.clear();
		memset(sounds, 0, sizeof(sounds));
		mwin->SetSoundPlayCallback(Sound, nullptr);
		window = AddScreen("C", "W", 0, 0, 640, 480);
	}
	// Returns "" when no control is active, so EXPECT_STREQ can compare it without a null check.
	const char* Focused()
	{
		MWinButton* b = mwin->GetDesktop()->GetActiveButton();
		return b ? b->GetID() : "";
	}
	MWinWindow* window = nullptr;
};
} // namespace

TEST_F(MWinInputTest, TheLastDrawnControlTakesThePress)
{
	// OVER is added after UNDER and overlaps it over x 150 to 200 and y 120 to 150.
	AddPush(window, "UNDER", 100, 100, 100, 50, Record);
	AddPush(window, "OVER", 150, 120, 100, 50, Record);
	// 160, 130 lies in both controls, and the one added later takes the click; 110, 110 lies only
	// in UNDER.
	Click(160, 130);
	ASSERT_EQ(called.size(), 1u);
	EXPECT_EQ(called[0], "OVER");
	Click(110, 110);
	ASSERT_EQ(called.size(), 2u);
	EXPECT_EQ(called[1], "UNDER");
}

TEST_F(MWinInputTest, APressIsCalledBackOnTheReleaseOnly)
{
	AddPush(window, "B", 100, 100, 100, 50, Record);
	Move(120, 120);
	// Moving onto a push control that has a callback plays exactly one "on" sound.
	EXPECT_EQ(sounds[MWIN_SOUND_ON], 1) << "the pointer moved onto a tab stop";
	// The press alone calls nothing; the callback runs on the release that follows.
	Press(1);
	EXPECT_TRUE(called.empty());
	Press(0);
	EXPECT_EQ(called.size(), 1u);
}

// Only A, B and C are tab stops: NO_CALLBACK has no callback, DISABLED is disabled and LABEL is a
// static control.
TEST_F(MWinInputTest, TabCyclesOverEnabledTabStopsOnly)
{
	AddPush(window, "A", 10, 10, 50, 20, Record);
	AddPush(window, "NO_CALLBACK", 10, 40, 50, 20);
	MWinButton* disabled = AddPush(window, "DISABLED", 10, 70, 50, 20, Record);
	disabled->Disable();
	window->AddButton("LABEL", MWIN_BUTTON_TYPE_STATIC, "MWIN_TEXBUT_NONE", "", 10, 100, 50, 20);
	AddPush(window, "B", 10, 130, 50, 20, Record);
	window->CreateNewGroup();
	window->GetNthGroup(1)->AddButton("C", MWIN_BUTTON_TYPE_PUSH, "MWIN_TEXBUT_NONE", "", 10, 160, 50, 20, Record,
	                                  0, 0);
	Move(600, 400); // nothing under the pointer

	// Without a focused control the search starts at the first control and tests it last.
	const char* forward[] = {"B", "C", "A", "B"};
	// After B comes C in group 1, then the search wraps round to A and on to B again.
	for (const char* id : forward)
	{
		EXPECT_EQ(Key(ENG_KEY_TAB), 1);
		EXPECT_STREQ(Focused(), id);
	}
	// A value of 2 marks Shift as held, so Tab now walks backwards from B: A, then C after
	// wrapping, then B and A.
	eng_key_down[ENG_KEY_SHIFT] = 2;
	const char* backward[] = {"A", "C", "B", "A"};
	for (const char* id : backward)
	{
		EXPECT_EQ(Key(ENG_KEY_TAB), 1);
		EXPECT_STREQ(Focused(), id);
	}
	EXPECT_TRUE(called.empty()) << "Tab only moves the focus";
	// A is at 10, 10 and 50 by 20, so its centre is 10 + 25 = 35 across and 10 + 10 = 20 down.
	EXPECT_EQ(mwin->GetMouseX(), 35) << "the pointer went to the focused control's centre";
	EXPECT_EQ(mwin->GetMouseY(), 20);
}

TEST_F(MWinInputTest, TabWithoutTabStopsLogsOnceAndKeepsTheFocus)
{
	// This LABEL is a push control without a callback, so it is not a tab stop, but the pointer
	// over it still makes it active.
	MWinButton* label = AddPush(window, "LABEL", 10, 10, 50, 20);
	Move(20, 20);
	ASSERT_TRUE(label->IsActive());
	// Tab finds no tab stop and returns 0, logs once, keeps the focus and leaves the pointer at
	// 20.
	EXPECT_EQ(Key(ENG_KEY_TAB), 0);
	EXPECT_EQ(LogCount("Could not get next button"), 1);
	EXPECT_TRUE(label->IsActive());
	EXPECT_EQ(mwin->GetMouseX(), 20);
}

TEST_F(MWinInputTest, EscapeAndEnterPressTheirButtonsOnTheNextTick)
{
	MWinButton* back = AddPush(window, "BACK", 10, 10, 50, 20, Record);
	MWinButton* ok = AddPush(window, "OK", 10, 40, 50, 20, Record);
	back->SetEscapeButtonForParentWindow();
	ok->SetDefaultButtonForParentWindow();
	Move(600, 400);

	// Setting the key as held, as the platform would, shows that handling Escape clears the held
	// flag; the BACK press is only queued and runs on the next Tick2.
	eng_key_down[ENG_KEY_ESCAPE] = 2;
	EXPECT_EQ(Key(ENG_KEY_ESCAPE), 1);
	EXPECT_EQ(eng_key_down[ENG_KEY_ESCAPE], 0);
	EXPECT_TRUE(called.empty());
	mwin->Tick2();
	ASSERT_EQ(called.size(), 1u);
	EXPECT_EQ(called[0], "BACK");

	// Enter goes through the same queue and presses the default button on the next tick.
	EXPECT_EQ(Key(ENG_KEY_RETURN), 1);
	mwin->Tick2();
	ASSERT_EQ(called.size(), 2u);
	EXPECT_EQ(called[1], "OK");
}

TEST_F(MWinInputTest, EscapeQueuesOnlyTheEscapeButtonNotTheHideButton)
{
	MWinCollection* c = mwin->GetDesktop()->AddCollection("T");
	_MWinWindowCreateInfo info = mwin_test::WindowInfo(100, 100, 300, 200, 1);
	info.has_hide_button = 1;
	// The window has a hide button whose callback also records, so a press of it would show up in
	// called.
	MWinWindow* w = c->AddWindow("TW", &info);
	w->GetHideButton()->SetCallback(Record, 0, 0, 0);
	MWinButton* esc = AddPush(w, "ESC", 10, 10, 50, 20, Record);
	esc->SetEscapeButtonForParentWindow();
	// Two ticks let anything else that might have been queued run; only ESC appears.
	Key(ENG_KEY_ESCAPE);
	mwin->Tick2();
	mwin->Tick2();
	ASSERT_EQ(called.size(), 1u);
	EXPECT_EQ(called[0], "ESC");
}

TEST_F(MWinInputTest, EnterWithAHiddenDefaultButtonGoesToTheFocusedControl)
{
	MWinButton* ok = AddPush(window, "OK", 10, 40, 50, 20, Record);
	AddPush(window, "FOCUS", 100, 40, 50, 20, Record);
	ok->SetDefaultButtonForParentWindow();
	// With the default button hidden, Enter goes to the focused control under the pointer,
	// straight away and without a queued message.
	ok->Hide();
	Move(110, 50);
	EXPECT_EQ(Key(ENG_KEY_RETURN), 1);
	ASSERT_EQ(called.size(), 1u);
	EXPECT_EQ(called[0], "FOCUS");
	EXPECT_EQ(mwin->GetNumQueuedMessages(), 0);
}

TEST_F(MWinInputTest, WithCtrlHeldWindowsIgnoreKeysButEscapeStillWorks)
{
	MWinButton* back = AddPush(window, "BACK", 10, 10, 50, 20, Record);
	AddPush(window, "FOCUS", 100, 40, 50, 20, Record);
	back->SetEscapeButtonForParentWindow();
	Move(110, 50);
	// With this key held, Return and Tab return 0 and leave the focus alone, while Escape is still
	// handled and queued.
	eng_key_down[ENG_KEY_COMMAND] = 2;
	EXPECT_EQ(Key(ENG_KEY_RETURN), 0);
	EXPECT_EQ(Key(ENG_KEY_TAB), 0);
	EXPECT_STREQ(Focused(), "FOCUS");
	EXPECT_EQ(Key(ENG_KEY_ESCAPE), 1) << "the collection's Escape runs with Ctrl held";
	mwin->Tick2();
	ASSERT_EQ(called.size(), 1u);
	EXPECT_EQ(called[0], "BACK");
}

namespace
{
// The callbacks below reach the toolkit through this global, which each test sets before adding
// them.
MWin* screen_mwin = nullptr;

// A push button that switches screens: its own collection goes, a new one comes.
void SwitchScreen(MWin*, _MWinButtonCallbackInfo* info, int, int)
{
	called.push_back(info->button_id);
	MWinDesktop* desktop = screen_mwin->GetDesktop();
	// Every collection is removed, including the one holding the button whose callback is running;
	// then NEXT is added with one full-screen control, NB.
	desktop->RemoveAllCollections();
	MWinCollection* next = desktop->AddCollection("NEXT");
	_MWinWindowCreateInfo wi = mwin_test::WindowInfo(0, 0, 640, 480);
	MWinWindow* w = next->AddWindow("NW", &wi);
	w->AddButton("NB", MWIN_BUTTON_TYPE_PUSH, "MWIN_TEXBUT_NONE", "", 0, 0, 640, 480, Record, 0, 0);
}

void CloseOwnCollection(MWin*, _MWinButtonCallbackInfo*, int, int)
{
	// Removes collection "C", the one holding the pressed button, during its own callback.
	screen_mwin->GetDesktop()->RemoveCollection("C");
}
} // namespace

TEST_F(MWinInputTest, AClickThatClosesItsOwnScreenEndsTheRoute)
{
	screen_mwin = mwin;
	AddPush(window, "GO", 100, 100, 100, 50, CloseOwnCollection);
	Move(120, 120);
	Press(1);
	// The release that ran the callback still returns 1, and the removed collection can no longer
	// be found.
	EXPECT_EQ(Press(0), 1);
	EXPECT_EQ(mwin->GetDesktop()->GetCollectionFromID("C", 0), nullptr);
	// With no collection left, a later move returns 0.
	EXPECT_EQ(Move(130, 130), 0);
}

TEST_F(MWinInputTest, ReturnOnAFocusedButtonThatSwitchesScreens)
{
	screen_mwin = mwin;
	AddPush(window, "GO", 100, 100, 100, 50, SwitchScreen);
	// GO is the only tab stop, so the first Tab focuses it, and Return then presses it at once.
	Key(ENG_KEY_TAB);
	ASSERT_STREQ(Focused(), "GO");
	EXPECT_EQ(Key(ENG_KEY_RETURN), 1);
	ASSERT_EQ(called.size(), 1u);
	EXPECT_EQ(called[0], "GO");
	ASSERT_NE(mwin->GetDesktop()->GetCollectionFromID("NEXT", 0), nullptr);
	EXPECT_EQ(mwin->GetDesktop()->GetCollectionFromID("C", 0), nullptr);
	// The new screen takes the pointer as usual.
	Click(320, 240);
	// The click at 320, 240 lands on NB, which fills the new 640 by 480 screen.
	ASSERT_EQ(called.size(), 2u);
	EXPECT_EQ(called[1], "NB");
}

TEST_F(MWinInputTest, EscapeQueuedForAScreenThatSwitchesOnTheTick)
{
	screen_mwin = mwin;
	MWinButton* back = AddPush(window, "BACK", 10, 10, 50, 20, SwitchScreen);
	back->SetEscapeButtonForParentWindow();
	Key(ENG_KEY_ESCAPE);
	// The tick that delivers the queued Escape returns 1 while the callback swaps the screens, and
	// a further tick runs after the swap.
	EXPECT_EQ(mwin->Tick2(), 1);
	EXPECT_NE(mwin->GetDesktop()->GetCollectionFromID("NEXT", 0), nullptr);
	mwin->Tick2();
}

TEST_F(MWinInputTest, InputIsIgnoredWhenSwitchedOffOrDisallowed)
{
	AddPush(window, "B", 100, 100, 100, 50, Record);
	// With input disallowed the click calls nothing, and disallowing a second time logs.
	mwin->AllowInput(0);
	Click(120, 120);
	EXPECT_TRUE(called.empty());
	mwin->AllowInput(0);
	EXPECT_TRUE(LogContains("Already disallowed."));
	mwin->AllowInput(1);
	// With keyboard input off, Tab returns 0; ProcessInput also returns 0 for the input type value
	// given on the last line.
	mwin->AllowKeyboardInput(0);
	EXPECT_EQ(Key(ENG_KEY_TAB), 0);
	EXPECT_EQ(mwin->ProcessInput((_EngDesktopInputType)9, EngInputParmInt(0), EngInputParmInt(0)), 0);
}

TEST_F(MWinInputTest, TabStartsEditingATextFieldAndEscapeThenGoesToTheField)
{
	MWinButton* back = AddPush(window, "BACK", 10, 10, 50, 20, Record);
	back->SetEscapeButtonForParentWindow();
	MWinButton* field =
	    window->AddButton("FIELD", MWIN_BUTTON_TYPE_TEXTEDIT, "MWIN_TEXBUT_NONE", "", 100, 100, 200, 20, Record, 0, 0);
	field->TextEditSetup(20);
	Move(20, 20); // focus on BACK, so that Tab goes on to the field
	// The pointer is on BACK, so Tab moves on to the text field, which starts editing as soon as
	// it is focused.
	EXPECT_EQ(Key(ENG_KEY_TAB), 1);
	EXPECT_STREQ(Focused(), "FIELD");
	ASSERT_TRUE(field->IsTextBeingEditing());
	EXPECT_TRUE(mwin->IsTextBeingEdited());

	// While the field is being edited, Escape ends the edit and queues nothing, so BACK is never
	// pressed.
	Key(ENG_KEY_ESCAPE);
	EXPECT_EQ(mwin->GetNumQueuedMessages(), 0) << "Escape belongs to the field while it is edited";
	EXPECT_FALSE(field->IsTextBeingEditing());
	mwin->Tick2();
	for (const std::string& id : called)
		EXPECT_NE(id, "BACK");
}

TEST_F(MWinInputTest, AGreyedControlUnderThePointerTakesNoKeyOrClick)
{
	MWinButton* greyed = AddPush(window, "GREY", 100, 100, 100, 50, Record);
	greyed->Disable();
	Move(120, 120);
	// Return, space, a click and a double click all leave the disabled control under the pointer
	// unpressed.
	for (int key : { ENG_KEY_RETURN, (int)' ' }) EXPECT_EQ(Key(key), 0) << key;
	Click(120, 120);
	mwin->ProcessInput(ENG_DESKTOP_INPUT_MOUSE_DOUBLE_CLICK, EngInputParmInt(0), EngInputParmInt(1));
	EXPECT_TRUE(called.empty());
	greyed->Enable();
	// After Enable the pointer moves by one pixel, and Return then presses the control.
	Move(121, 121);
	EXPECT_EQ(Key(ENG_KEY_RETURN), 1);
	EXPECT_EQ(called.size(), 1u);
}

// The platform counts the clicks of a double click; its second click must not press what the
// first one opened, where the new screen has a control under the pointer.
TEST_F(MWinInputTest, TheSecondClickOfADoubleClickPressesNothingTheFirstOpened)
{
	screen_mwin = mwin;
	AddPush(window, "GO", 100, 100, 100, 50, SwitchScreen);
	Move(120, 120);
	// eng_mouse_clicks holds the platform's click count for the click in progress.
	eng_mouse_clicks = 1;
	Press(1);
	Press(0);
	ASSERT_EQ(called, std::vector<std::string>({ "GO" }));
	eng_mouse_clicks = 2;
	// The second click's press and release are still taken (each returns 1), but neither presses
	// NB, which now lies under 120, 120.
	EXPECT_EQ(Press(1), 1);
	EXPECT_EQ(Press(0), 1);
	// The same as a double-click event, where the platform sends one.
	mwin->ProcessInput(ENG_DESKTOP_INPUT_MOUSE_DOUBLE_CLICK, EngInputParmInt(0), EngInputParmInt(1));
	EXPECT_EQ(called, std::vector<std::string>({ "GO" }));
	// A new click on the new screen presses as usual, and so does the second click of a double
	// click that opened nothing.
	eng_mouse_clicks = 1;
	// A fresh single click presses NB, and so does a second click with a count of 2, because it
	// opened nothing; the count goes back to 0 afterwards so later tests start clean.
	Click(320, 240);
	eng_mouse_clicks = 2;
	Click(320, 240);
	eng_mouse_clicks = 0;
	EXPECT_EQ(called, std::vector<std::string>({ "GO", "NB", "NB" }));
}

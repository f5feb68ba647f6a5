// The desktop's collections and the collections' windows: activation, presses by order and area,
// modal windows, the walk order of keys, and the bounce animation.
#include <string>
#include <vector>

#include "tests/Engine/MWin/MWinCoreTestSupport.h"

using mwin_test::LogContains;

namespace
{
// IDs of the buttons whose callback ran, in the order they ran; SetUp clears it.
std::vector<std::string> pressed;

void Record(MWin*, _MWinButtonCallbackInfo* info, int, int)
{
	pressed.push_back(info->button_id);
}

class MWinDesktopTest : public mwin_test::CoreTest
{
protected:
	void SetUp() override
	{
		CoreTest::SetUp();
		pressed.clear();
	}
	MWinDesktop* Desktop() { return mwin->GetDesktop(); }
};
} // namespace

TEST_F(MWinDesktopTest, AddingACollectionLeavesOnlyItActive)
{
	MWinCollection* a = Desktop()->AddCollection("A");
	MWinCollection* b = Desktop()->AddCollection("B");
	ASSERT_TRUE(a && b);
	EXPECT_FALSE(a->IsActive());
	EXPECT_TRUE(b->IsActive());
	EXPECT_EQ(Desktop()->GetActiveCollection(), b);
	// A duplicate ID is refused with a log, and B stays active.
	EXPECT_EQ(Desktop()->AddCollection("A"), nullptr);
	EXPECT_TRUE(LogContains("Collection already exists <A>"));
	EXPECT_EQ(Desktop()->SetActiveCollection("A"), 1);
	EXPECT_TRUE(a->IsActive());
	EXPECT_FALSE(b->IsActive());
	EXPECT_EQ(Desktop()->RemoveCollection("nope"), 0);
	EXPECT_TRUE(LogContains("Could not find collection"));
}

TEST_F(MWinDesktopTest, APressGoesToTheLaterOfOverlappingCollections)
{
	MWinWindow* w1 = AddScreen("First", "W", 100, 100, 200, 100);
	MWinWindow* w2 = AddScreen("Second", "W", 100, 100, 200, 100);
	AddPush(w1, "ONE", 10, 10, 100, 40, Record);
	AddPush(w2, "TWO", 10, 10, 100, 40, Record);
	// Both buttons cover screen 110 to 210 across and 110 to 150 down, so 150, 130 is over both.
	Click(150, 130);
	ASSERT_EQ(pressed.size(), 1u);
	EXPECT_EQ(pressed[0], "TWO");
}

TEST_F(MWinDesktopTest, AnOverallAreaLimitsWhereTheCollectionTakesPresses)
{
	MWinWindow* w = AddScreen("Only", "W", 100, 100, 200, 100);
	AddPush(w, "B", 10, 10, 100, 40, Record);
	MWinCollection* c = Desktop()->GetCollectionFromID("Only");
	// An area of 0, 0 to 50, 50 leaves out the click at 150, 130; passing nullptr afterwards
	// removes the limit again.
	const _Dimension area = {0, 0, 50, 50};
	c->SetOverallArea(&area);
	Click(150, 130);
	EXPECT_TRUE(pressed.empty());
	c->SetOverallArea(nullptr);
	Click(150, 130);
	EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(MWinDesktopTest, AModalWindowTakesTheFocusAndThePointer)
{
	MWinWindow* normal = AddScreen("C", "Normal", 0, 0, 640, 480);
	MWinCollection* c = Desktop()->GetCollectionFromID("C");
	AddPush(normal, "UNDER", 300, 300, 100, 40, Record);
	_MWinWindowCreateInfo info = mwin_test::WindowInfo(100, 100, 100, 100);
	// Added last, the modal window becomes active at once.
	info.type = MWIN_WINDOW_TYPE_MODAL;
	MWinWindow* modal = c->AddWindow("Modal", &info);
	AddPush(modal, "ON_TOP", 10, 10, 50, 30, Record);
	EXPECT_TRUE(c->HasModalWindow());
	EXPECT_TRUE(modal->IsActive());
	EXPECT_FALSE(normal->IsActive());

	Click(320, 310); // over the normal window's control only
	EXPECT_TRUE(pressed.empty());
	EXPECT_TRUE(modal->IsActive());
	EXPECT_FALSE(normal->IsActive());
	Click(120, 120);
	ASSERT_EQ(pressed.size(), 1u);
	EXPECT_EQ(pressed[0], "ON_TOP");

	// Once it is hidden the modal window no longer counts, and presses reach the normal window
	// again.
	modal->Hide();
	EXPECT_FALSE(c->HasModalWindow());
	Click(320, 310);
	ASSERT_EQ(pressed.size(), 2u);
	EXPECT_EQ(pressed[1], "UNDER");
}

TEST_F(MWinDesktopTest, PressesOnEmptySpaceActivateAndDeactivateWindows)
{
	Move(500, 400); // away from both windows while they are added
	MWinCollection* c = Desktop()->AddCollection("C");
	// With this off, the pointer moves that follow change no activation; only presses do.
	mwin->GetSettings()->activate_window_under_mouse = 0;
	_MWinWindowCreateInfo a_info = mwin_test::WindowInfo(0, 0, 100, 100);
	_MWinWindowCreateInfo b_info = mwin_test::WindowInfo(200, 0, 100, 100);
	MWinWindow* a = c->AddWindow("A", &a_info);
	MWinWindow* b = c->AddWindow("B", &b_info);
	EXPECT_TRUE(b->IsActive());
	Move(50, 50);
	// A press over a window reports 1 and activates it; a press over empty space reports 0 and
	// deactivates every window in the collection.
	EXPECT_EQ(Press(1), 1);
	EXPECT_TRUE(a->IsActive());
	EXPECT_FALSE(b->IsActive());
	Move(500, 400);
	EXPECT_EQ(Press(1), 0);
	EXPECT_FALSE(a->IsActive());
	EXPECT_FALSE(b->IsActive());
}

namespace
{
// Key callbacks get only the key and the window, so they reach the desktop through this global;
// each test sets it first.
MWinDesktop* closing_desktop = nullptr;
char CloseOwnScreen(int, MWinWindow* window)
{
	// Removes the very collection whose window is handling the key, while that key is still being
	// handed out.
	closing_desktop->RemoveCollection(window->GetCollection()->GetID());
	// Returning 1 marks the key as handled.
	return 1;
}
} // namespace

TEST_F(MWinDesktopTest, AKeyHandlerThatClosesItsScreenEndsTheWalk)
{
	MWinWindow* first = AddScreen("First", "W");
	MWinWindow* second = AddScreen("Second", "W");
	closing_desktop = Desktop();
	first->SetKeyDownCB(CloseOwnScreen);
	second->SetKeyDownCB(CloseOwnScreen);
	Desktop()->GetCollectionFromID("First")->Activate();
	first->Activate();
	EXPECT_EQ(Key('x'), 1);
	EXPECT_EQ(Desktop()->GetCollectionFromID("First", 0), nullptr);
	// Second has the same handler, so it survives only if the key never reached it after First was
	// removed.
	EXPECT_NE(Desktop()->GetCollectionFromID("Second", 0), nullptr) << "no later collection saw the key";
}

TEST_F(MWinDesktopTest, ADoubleClickOverAScreenWithoutActiveWindowIsUsed)
{
	Desktop()->AddCollection("Empty");
	// An empty collection has no active window, yet the double click is still reported as used.
	EXPECT_EQ(mwin->ProcessInput(ENG_DESKTOP_INPUT_MOUSE_DOUBLE_CLICK, EngInputParmInt(0), EngInputParmInt(0)), 1);
}

TEST_F(MWinDesktopTest, BounceWalksTheWindowsThenPauses)
{
	MWinCollection* c = Desktop()->AddCollection("C");
	// Both windows get the same create info, so they overlap at 0, 0.
	_MWinWindowCreateInfo info = mwin_test::WindowInfo(0, 0, 100, 100);
	MWinWindow* a = c->AddWindow("A", &info);
	MWinWindow* b = c->AddWindow("B", &info);
	MWinButton* ba = AddPush(a, "BA", 0, 0, 10, 10, Record);
	MWinButton* bb = AddPush(b, "BB", 0, 0, 10, 10, Record);
	a->Activate();
	b->Activate();
	mwin->BounceButtons(1);
	eng_main_frames_per_second = 0.25f;
	float max_a = 0, max_b = 0;
	int first_b_tick = -1;
	// Twelve ticks, recording the highest bounce phase of each button and the first tick at which
	// B's button moves.
	for (int i = 0; i < 12; i++)
	{
		c->Tick();
		if (ba->GetBouncePhase() > max_a)
			max_a = ba->GetBouncePhase();
		if (bb->GetBouncePhase() > 0 && first_b_tick < 0)
			first_b_tick = i;
		if (bb->GetBouncePhase() > max_b)
			max_b = bb->GetBouncePhase();
	}
	EXPECT_GT(max_a, 0);
	EXPECT_GT(max_b, 0);
	// First_b_tick must be above 0: B's button is still at rest on the first tick.
	EXPECT_GT(first_b_tick, 0) << "the second window's controls bounce after the first's";
}

namespace
{
// Counts keys that reach the popup's window.
int popup_keys = 0;
char CountKey(int, MWinWindow*)
{
	popup_keys++;
	return 1;
}
// Like a button that opens a popup on Return: the new collection comes after this one.
char OpenPopup(int, MWinWindow*)
{
	// Made while the key is being handed out, so the new collection comes after the one handling
	// it.
	MWinCollection* popup = closing_desktop->AddCollection("MPOP");
	_MWinWindowCreateInfo info = mwin_test::WindowInfo(100, 100, 200, 100);
	popup->AddWindow("PW", &info)->SetKeyDownCB(CountKey);
	return 1;
}
} // namespace

TEST_F(MWinDesktopTest, AKeyIsNotHandedToACollectionItsHandlerOpened)
{
	MWinWindow* screen = AddScreen("Screen", "W");
	closing_desktop = Desktop();
	popup_keys = 0;
	screen->SetKeyDownCB(OpenPopup);
	// This Return is handled by the screen's window, which opens the popup.
	EXPECT_EQ(Key(ENG_KEY_RETURN), 1);
	ASSERT_NE(Desktop()->GetCollectionFromID("MPOP", 0), nullptr);
	EXPECT_EQ(popup_keys, 0) << "the key that opened the popup does not also answer it";
	// The next Return reaches the popup's window.
	EXPECT_EQ(Key(ENG_KEY_RETURN), 1);
	EXPECT_EQ(popup_keys, 1);
}

// Button groups: order, removal, spacing and centring.
#include "tests/Engine/MWin/MWinCoreTestSupport.h"

using mwin_test::LogContains;

class MWinGroupTest : public mwin_test::CoreTest
{
};

TEST_F(MWinGroupTest, SpacingUsesTheAverageGap)
{
	// The window is 400 by 200 at 0, 0, and each AddPush places a push control at window
	// coordinates.
	MWinWindow* w = AddScreen("C", "W", 0, 0, 400, 200);
	MWinButton* a = AddPush(w, "A", 0, 0, 10, 10);
	MWinButton* b = AddPush(w, "B", 20, 0, 10, 10);
	MWinButton* c = AddPush(w, "C", 60, 0, 10, 10);
	// a at 0 and c at 60, each 10 wide, leave gaps of 10 and 30, so the average gap is 20; b goes
	// to 0 + 10 + 20 = 30 and c to 30 + 10 + 20 = 60, so the outer controls stay where they were.
	w->GetFirstGroup()->SpaceAllShownButtons(1, 0);
	EXPECT_EQ(a->GetOrigArea()->x, 0);
	EXPECT_EQ(b->GetOrigArea()->x, 30);
	EXPECT_EQ(c->GetOrigArea()->x, 60);
	// The actual area is updated along with the original one.
	EXPECT_FLOAT_EQ(b->GetActualArea()->x, 30);
}

TEST_F(MWinGroupTest, CentringMovesTheBoundingBox)
{
	MWinWindow* w = AddScreen("C", "W", 0, 0, 400, 200);
	MWinButton* a = AddPush(w, "A", 0, 0, 50, 20);
	MWinButton* b = AddPush(w, "B", 100, 40, 50, 20);
	// The shown controls span x 0 to 150 and y 0 to 60; centring that box in 400 by 200 starts it
	// at (400 - 150) / 2 = 125 and (200 - 60) / 2 = 70, and b keeps its offset, so it lands at
	// 225, 110.
	w->CenterAllShownButtons(1, 1);
	EXPECT_EQ(a->GetOrigArea()->x, 125);
	EXPECT_EQ(b->GetOrigArea()->x, 225);
	EXPECT_EQ(a->GetOrigArea()->y, 70);
	EXPECT_EQ(b->GetOrigArea()->y, 110);
}

TEST_F(MWinGroupTest, RemovingControls)
{
	MWinWindow* w = AddScreen("C", "W");
	MWinGroup* g = w->GetFirstGroup();
	MWinButton* a = AddPush(w, "A", 0, 0, 10, 10);
	AddPush(w, "B", 0, 20, 10, 10);
	MWinButton* c = AddPush(w, "C", 0, 40, 10, 10);
	// Nothing follows the last control, yet the call still returns 1 and the count stays 3.
	EXPECT_EQ(g->RemoveAllButtonsAfterButton(c), 1);
	EXPECT_EQ(g->GetNumButtons(), 3);
	// Everything after a goes, so a is both the only and the last control.
	EXPECT_EQ(g->RemoveAllButtonsAfterButton(a), 1);
	EXPECT_EQ(g->GetNumButtons(), 1);
	EXPECT_EQ(g->GetLastButton(), a);
	// Index 3 is past the single control, so the lookup logs and returns nullptr.
	EXPECT_EQ(g->GetNthButton(3), nullptr);
	EXPECT_TRUE(LogContains("Button 3 not found."));
	// Making a the Escape button checks that removing a also clears the window's Escape reference.
	a->SetEscapeButtonForParentWindow();
	EXPECT_EQ(w->RemoveButton(a), 1);
	EXPECT_EQ(w->GetEscapeButton(), nullptr) << "a removed control is no longer the Escape button";
	EXPECT_EQ(g->GetFirstButton(), nullptr);
	// In an empty group an index lookup logs "No buttons." and returns nullptr.
	EXPECT_EQ(g->GetNthButton(0), nullptr);
	EXPECT_TRUE(LogContains("No buttons."));
}

TEST_F(MWinGroupTest, SubclassKindsAddedAsPlainControlsAreReported)
{
	MWinWindow* w = AddScreen("C", "W");
	// A tab panel made through the generic AddButton is still created with its type, but it logs a
	// warning to use the dedicated class.
	MWinButton* b = w->AddButton("T", MWIN_BUTTON_TYPE_TABPANEL, "MWIN_TEXBUT_NONE", "", 0, 0, 50, 50);
	ASSERT_NE(b, nullptr);
	EXPECT_EQ(b->GetType(), MWIN_BUTTON_TYPE_TABPANEL);
	EXPECT_TRUE(LogContains("Use individual class buttons instead"));
}

TEST_F(MWinGroupTest, NextAndPreviousCrossGroups)
{
	MWinWindow* w = AddScreen("C", "W");
	MWinButton* a = AddPush(w, "A", 0, 0, 10, 10);
	// Two new groups give groups 0, 1 and 2; group 1 stays empty and b goes into group 2, so next
	// and previous have to step over an empty group.
	w->CreateNewGroup();
	w->CreateNewGroup();
	MWinButton* b = w->GetNthGroup(2)->AddButton("B", MWIN_BUTTON_TYPE_PUSH, "MWIN_TEXBUT_NONE", "", 0, 0, 10, 10);
	EXPECT_EQ(w->GetNextButton(a), b);
	EXPECT_EQ(w->GetPrevButton(b), a);
	EXPECT_EQ(w->GetNextButton(b), nullptr);
	EXPECT_EQ(w->GetNumButtons(), 2);
	EXPECT_EQ(w->GetNthButton(1), b);
	EXPECT_EQ(w->GetLastButton(), b);
	// RemoveAllButtons also drops the extra groups, leaving the one first group.
	w->RemoveAllButtons();
	EXPECT_EQ(w->GetNumGroups(), 1);
	EXPECT_EQ(w->GetNumButtons(), 0);
}

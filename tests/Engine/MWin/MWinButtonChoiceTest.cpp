// Checkboxes and choices: toggling on the press, the arrows of the arrow form, the box widths,
// keys and their callbacks, and bound variables in both directions.
#include "tests/Engine/MWin/MWinButtonTestSupport.h"

using namespace mwin_test;

namespace
{
// Each callback's info is copied so tests can check the order and contents of the calls.
std::vector<_MWinButtonCallbackInfo> infos;
void Record(MWin*, _MWinButtonCallbackInfo* info, int, int)
{
    infos.push_back(*info);
}

const char* kThree[] = {"One", "Two", "Three"};

class MWinButtonChoiceTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        infos.clear();
    }
    // Adds a 20-high choice at y 50 with the given items, arrows on or off, and Record as its
    // callback.
    MWinButton* Choice(int n, const char** items, char arrows, float w = 200)
    {
        MWinButton* c = Add("Choice", MWIN_BUTTON_TYPE_CHOICE, 0, 50, w, 20);
        c->ChoiceSetStrings(n, items);
        c->ChoiceUseArrows(arrows, 0);
        c->SetCallback(Record, 0, 0, 1);
        return c;
    }
};

TEST_F(MWinButtonChoiceTest, CheckboxTogglesOnThePressAndAgainOnADoubleClick)
{
    MWinButton* box = Add("Box", MWIN_BUTTON_TYPE_CHECKBOX);
    box->SetCallback(Record, 0, 0, 1);
    // The press toggles; the release below does not, while a double click toggles back, giving two
    // callbacks.
    box->HandleMouseButtonPressed(0, 1, 0);
    EXPECT_EQ(box->CheckboxGet(), 1);
    box->HandleMouseButtonPressed(0, 0, 0);
    EXPECT_EQ(box->CheckboxGet(), 1);  // the release does nothing
    box->HandleMouseButtonDoubleClicked(0);
    EXPECT_EQ(box->CheckboxGet(), 0);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].checkbox_state, 1);
    EXPECT_EQ(infos[1].checkbox_state, 0);
}

TEST_F(MWinButtonChoiceTest, CheckboxRefusesOtherStatesAndCallsBackEvenWithoutAChange)
{
    MWinButton* box = Add("Box", MWIN_BUTTON_TYPE_CHECKBOX);
    box->SetCallback(Record, 0, 0, 1);
    // State 2 is refused and logged without a callback; setting the same state twice still calls
    // back both times.
    box->CheckboxSet(2, 1);
    EXPECT_TRUE(LogContains("Invalid check parameter: 2"));
    EXPECT_EQ(infos.size(), 0u);
    box->CheckboxSet(1, 1);
    box->CheckboxSet(1, 1);
    EXPECT_EQ(infos.size(), 2u);
}

TEST_F(MWinButtonChoiceTest, CheckboxKeepsItsVariableCurrentBothWays)
{
    MWinButton* box = Add("Box", MWIN_BUTTON_TYPE_CHECKBOX);
    int on = 1;
    // Registering reads the variable (1), and the press writes the toggled 0 back into it.
    box->CheckboxRegisterIntVariable(&on, 0);
    EXPECT_EQ(box->CheckboxGet(), 1);
    box->HandleMouseButtonPressed(0, 1, 0);
    EXPECT_EQ(on, 0);
    char flag = 0;
    // The new char binding reads 0 into the box, so the next press gives 1.
    box->CheckboxRegisterCharVariable(&flag, 0);
    box->HandleMouseButtonPressed(0, 1, 0);
    EXPECT_EQ(flag, 1);
}

TEST_F(MWinButtonChoiceTest, ArrowsShowOnlyWhereAStepIsPossible)
{
    MWinButton* c = Choice(3, kThree, 1);
    c->ChoiceSetSel(0);
    // At the first item only the right arrow shows, at the last only the left one.
    EXPECT_EQ(c->m_left_arrow, 0);
    EXPECT_EQ(c->m_right_arrow, 1);
    EXPECT_STREQ(c->GetTextP(), "One");
    c->ChoiceSetSel(2);
    EXPECT_EQ(c->m_left_arrow, 1);
    EXPECT_EQ(c->m_right_arrow, 0);
    EXPECT_STREQ(c->GetTextP(), "Three");
    // A disabled choice shows no arrows at any item.
    c->Disable();
    c->ChoiceSetSel(1);
    EXPECT_EQ(c->m_left_arrow, 0);
    EXPECT_EQ(c->m_right_arrow, 0);
}

TEST_F(MWinButtonChoiceTest, ClickingAnArrowStepsWithASound)
{
    MWinButton* c = Choice(3, kThree, 1);
    c->ChoiceSetSel(1);
    const _Dimension* a = c->GetActualArea();
    // Two pixels from the right edge, half-way down, lies the right arrow.
    mwin->MoveMouse(a->x + a->w - 2, a->y + a->h / 2);  // on the right arrow
    EXPECT_EQ(c->HandleMouseButtonPressed(0, 1, 0), 1);
    EXPECT_EQ(c->ChoiceGetSel(), 2);
    EXPECT_EQ(SoundCount(MWIN_SOUND_CLICK), 1);
    // At the last item the right arrow is gone: the same click does nothing.
    EXPECT_EQ(c->HandleMouseButtonPressed(0, 1, 0), 0);
    EXPECT_EQ(c->ChoiceGetSel(), 2);
    // Two pixels from the left edge is the left arrow, which steps back from 2 to 1.
    mwin->MoveMouse(a->x + 2, a->y + a->h / 2);
    EXPECT_EQ(c->HandleMouseButtonPressed(0, 1, 0), 1);
    EXPECT_EQ(c->ChoiceGetSel(), 1);
}

TEST_F(MWinButtonChoiceTest, KeysStepAndEnterWrapsRound)
{
    MWinButton* c = Choice(3, kThree, 1);
    // Left at item 0 is taken as handled, but nothing changes and no callback is made.
    EXPECT_EQ(c->HandleKeyDown(ENG_KEY_LEFT), 1);  // at the first item: nothing, still handled
    EXPECT_EQ(c->ChoiceGetSel(), 0);
    EXPECT_EQ(infos.size(), 0u);
    // Down steps forward like Right: 0 to 1, then 2.
    c->HandleKeyDown(ENG_KEY_DOWN);
    c->HandleKeyDown(ENG_KEY_RIGHT);
    EXPECT_EQ(c->ChoiceGetSel(), 2);
    // Return wraps from the last item back to 0; the three callbacks are Down, Right and Return.
    c->HandleKeyDown(ENG_KEY_RETURN);
    EXPECT_EQ(c->ChoiceGetSel(), 0);
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[2].choice_item, 0);
    EXPECT_EQ(infos[2].choice_highlight, 0);
    // Other keys are not handled and return 0.
    EXPECT_EQ(c->HandleKeyDown('a'), 0);
}

TEST_F(MWinButtonChoiceTest, BoxWidthsAndTheDoubleWidthSelection)
{
    const char* four[] = {"A", "B", "C", "D"};
    MWinButton* c = Choice(4, four, 0, 200);
    // With no arrows, 200 wide over 4 items gives 50 each.
    EXPECT_FLOAT_EQ(c->ChoiceGetItemWidth(0), 50.0f);
    c->ChoiceSetSelectionExtraWidthMultiplier(2.0f);
    // A multiplier of 2 gives the selected box two shares of five: 80, the others 40 each, 40 + 80
    // + 40 + 40 = 200.
    c->ChoiceSetSel(1);
    EXPECT_FLOAT_EQ(c->ChoiceGetItemWidth(1), 80.0f);
    EXPECT_FLOAT_EQ(c->ChoiceGetItemWidth(0), 40.0f);
    const _Dimension* a = c->GetActualArea();
    mwin->MoveMouse(a->x + 130, a->y + 5);  // 40 + 80 + 10: the third box
    EXPECT_EQ(c->ChoiceGetItemFromMousePos(0), 2);
    mwin->MoveMouse(a->x - 5, a->y + 5);
    // Left of the area no box is found with 0; passing 1 gives the nearest box, 0.
    EXPECT_EQ(c->ChoiceGetItemFromMousePos(0), -1);
    EXPECT_EQ(c->ChoiceGetItemFromMousePos(1), 0);
}

TEST_F(MWinButtonChoiceTest, ClickingTheSelectedBoxIsQuiet)
{
    const char* four[] = {"A", "B", "C", "D"};
    MWinButton* c = Choice(4, four, 0, 200);
    const _Dimension* a = c->GetActualArea();
    mwin->MoveMouse(a->x + 10, a->y + 5);
    // x + 10 is in box 0 (0 to 50), which is already selected.
    c->HandleMouseButtonPressed(0, 1, 0);  // box 0, already selected
    EXPECT_EQ(SoundCount(MWIN_SOUND_CLICK), 0);
    EXPECT_EQ(infos.size(), 0u);
    // x + 160 falls in box 3 (150 to 200), a new selection, so one click sound and one callback.
    mwin->MoveMouse(a->x + 160, a->y + 5);
    c->HandleMouseButtonPressed(0, 1, 0);
    EXPECT_EQ(c->ChoiceGetSel(), 3);
    EXPECT_EQ(SoundCount(MWIN_SOUND_CLICK), 1);
    EXPECT_EQ(infos.size(), 1u);
}

TEST_F(MWinButtonChoiceTest, InvalidSelectionIsReportedAndKept)
{
    MWinButton* c = Choice(3, kThree, 1);
    c->ChoiceSetSel(1);
    // 3 is past the last index of three items; the log names the id and item count and the
    // selection stays 1.
    c->ChoiceSetSel(3);
    EXPECT_TRUE(LogContains("invalid sel : 3 (m_id: Choice, entries = 3)"));
    EXPECT_EQ(c->ChoiceGetSel(), 1);
}

TEST_F(MWinButtonChoiceTest, ChoiceKeepsItsVariableCurrentBothWays)
{
    MWinButton* c = Choice(3, kThree, 1);
    int v = 2;
    // Registering with 2 selects item 2; Left then writes 1 back.
    c->ChoiceRegisterIntVariable(&v, 0);
    EXPECT_EQ(c->ChoiceGetSel(), 2);
    c->HandleKeyDown(ENG_KEY_LEFT);
    EXPECT_EQ(v, 1);
    short s = 0;
    // The short binding reads 0, so Right writes 1 to it and leaves v alone.
    c->ChoiceRegisterInt16Variable(&s, 0);
    c->HandleKeyDown(ENG_KEY_RIGHT);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(v, 1);  // only the variable of the newest binding is written
    int out_of_range = 7;
    // 7 is outside the three items, so the selection stays at 1.
    c->ChoiceRegisterIntVariable(&out_of_range, 0);
    EXPECT_EQ(c->ChoiceGetSel(), 1);  // an index outside the items is refused
}

TEST_F(MWinButtonChoiceTest, HighlightCallbacksFollowThePointer)
{
    const char* four[] = {"A", "B", "C", "D"};
    MWinButton* c = Choice(4, four, 0, 200);
    c->ChoiceWantHighlightCallbacks(1);
    const _Dimension* a = c->GetActualArea();
    // x + 60 is in box 1 (50 to 100); the second move stays on the same box and makes no further
    // callback.
    mwin->MoveMouse(a->x + 60, a->y + 5);
    c->HandleMouseMove();
    c->HandleMouseMove();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].choice_item, 1);
    EXPECT_EQ(infos[0].choice_highlight, 1);
}
}  // namespace

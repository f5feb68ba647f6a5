// The drop-down list: where the open list lies, the scroll rows, keys, first letters, closing with
// and without choosing, and the bound variable.
#include <string>

#include "tests/Engine/MWin/MWinButtonTestSupport.h"

using namespace mwin_test;

namespace
{
std::vector<_MWinButtonCallbackInfo> infos;
void Record(MWin*, _MWinButtonCallbackInfo* info, int, int)
{
    infos.push_back(*info);
}

class MWinButtonListTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        infos.clear();
        for (int i = 0; i < 30; i++)
        {
            names.push_back("Entry " + std::to_string(i));
        }
        for (const std::string& n : names)
            texts.push_back(n.c_str());
    }
    // A list 20 high whose top lies at screen y 200 (the window is at 100).
    MWinButton* List(int n, const char** items)
    {
        MWinButton* l = Add("List", MWIN_BUTTON_TYPE_LIST, 10, 100, 150, 20);
        l->ListSetStrings(n, items);
        l->SetCallback(Record, 0, 0, 1);
        return l;
    }
    std::vector<std::string> names;
    std::vector<const char*> texts;
};

TEST_F(MWinButtonListTest, LongListOpensAroundTheSelectionWithScrollRows)
{
    MWinButton* l = List(30, texts.data());
    l->ListSetPos(15);
    l->ListOpen();
    ASSERT_TRUE(l->ListIsOpen());
    // Ten rows fit above (entries 5 to 14), the first of them a scroll-up row.
    EXPECT_EQ(l->m_list_more_above, 1);
    EXPECT_FLOAT_EQ(l->m_list_up_row_y, 0.0f);
    EXPECT_EQ(l->m_list_first, 6);
    // Thirteen fit below (entries 16 to 28), the last of them a scroll-down row.
    EXPECT_EQ(l->m_list_more_below, 1);
    EXPECT_FLOAT_EQ(l->m_list_down_row_y, 460.0f);
    EXPECT_EQ(l->m_list_end, 28);
    // The selected entry is shown where the closed control is.
    EXPECT_FLOAT_EQ(l->m_list_highlight_y, 200.0f);
    EXPECT_FLOAT_EQ(l->m_list_top_cap_y, -1.0f);
    EXPECT_EQ(l->ListGetOpenPos(), 15);
}

TEST_F(MWinButtonListTest, ShortListOpensWithCapsAndNoScrollRows)
{
    MWinButton* l = List(3, texts.data());
    l->ListOpen();
    EXPECT_EQ(l->m_list_more_above, 0);
    EXPECT_EQ(l->m_list_more_below, 0);
    EXPECT_FLOAT_EQ(l->m_list_up_row_y, -1.0f);
    EXPECT_FLOAT_EQ(l->m_list_down_row_y, -1.0f);
    EXPECT_FLOAT_EQ(l->m_list_top_cap_y, 195.0f);  // body top 200 - h / 4
    EXPECT_FLOAT_EQ(l->m_list_bottom_cap_y, 255.0f);
    EXPECT_FLOAT_EQ(l->m_list_body_h, 60.0f);
}

TEST_F(MWinButtonListTest, ArrowKeyOnAClosedListStepsTheSelection)
{
    MWinButton* l = List(5, texts.data());
    l->ListSetPos(2);
    EXPECT_EQ(l->HandleKeyDown(ENG_KEY_DOWN), 1);
    EXPECT_FALSE(l->ListIsOpen());
    EXPECT_EQ(l->ListGetPos(), 3);
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back().list_event, 1);
    EXPECT_EQ(infos.back().list_pos, 3);
    EXPECT_STREQ(l->GetTextP(), "Entry 3");
}

TEST_F(MWinButtonListTest, FirstLetterFindsCapitalsAndWrapsRound)
{
    const char* items[] = {"Alan", "Bea", "bill", "Bob", "Cleo", "Bram"};
    MWinButton* l = List(6, items);
    l->ListSetPos(5);  // the last entry beginning with a capital B
    l->ListOpen();
    EXPECT_EQ(l->HandleKeyDown('B'), 1);
    EXPECT_EQ(l->ListGetOpenPos(), 1);
    EXPECT_EQ(l->HandleKeyDown('B'), 1);
    EXPECT_EQ(l->ListGetOpenPos(), 3);  // "bill" never matches the key's capital
    EXPECT_EQ(l->HandleKeyDown('Z'), 0);
    EXPECT_EQ(l->HandleKeyDown(ENG_KEY_RETURN), 1);
    EXPECT_EQ(l->ListGetPos(), 3);
}

TEST_F(MWinButtonListTest, EscapeAfterMovingTheHighlightReportsTheOldPosition)
{
    MWinButton* l = List(5, texts.data());
    l->ListSetPos(1);
    l->ListOpen();
    EXPECT_EQ(l->HandleKeyDown(ENG_KEY_ESCAPE), 1);
    EXPECT_EQ(infos.size(), 0u);  // nothing moved: nothing to undo

    l->ListOpen();
    l->HandleKeyDown(ENG_KEY_DOWN);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].list_event, 0);  // the highlight moved
    EXPECT_EQ(l->HandleKeyDown(ENG_KEY_ESCAPE), 1);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[1].list_event, 2);
    EXPECT_EQ(infos[1].list_pos, 1);
    EXPECT_EQ(l->ListGetPos(), 1);
}

TEST_F(MWinButtonListTest, PressOutsideTheOpenBodyClosesWithoutChoosing)
{
    MWinButton* l = List(5, texts.data());
    l->ListOpen();
    l->HandleKeyDown(ENG_KEY_DOWN);
    mwin->MoveMouse(l->m_list_x + 20, l->m_list_body_y + l->m_list_body_h + 30);
    l->Activate();
    l->HandleMouseButtonPressed(0, 1, 0);
    EXPECT_FALSE(l->ListIsOpen());
    EXPECT_EQ(l->ListGetPos(), 0);

    l->ListOpen();
    l->HandleKeyDown(ENG_KEY_DOWN);
    mwin->MoveMouse(l->m_list_x + 20, l->m_list_body_y + 30);
    l->Activate();
    l->HandleMouseButtonPressed(0, 1, 0);
    EXPECT_EQ(l->ListGetPos(), 1);
}

TEST_F(MWinButtonListTest, WheelOnAClosedListStepsWithinItsEntries)
{
    MWinButton* l = List(3, texts.data());
    EXPECT_EQ(l->HandleMouseWheel(1), 1);  // up at the first entry: nothing
    EXPECT_EQ(l->ListGetPos(), 0);
    l->HandleMouseWheel(-1);
    EXPECT_EQ(l->ListGetPos(), 1);
    EXPECT_FALSE(l->ListIsOpen());
}

TEST_F(MWinButtonListTest, BoundVariableFollowsTheListAndBack)
{
    MWinButton* l = List(5, texts.data());
    int v = 3;
    l->ListRegisterIntVariable(&v);
    EXPECT_EQ(l->ListGetPos(), 3);
    l->HandleKeyDown(ENG_KEY_UP);
    EXPECT_EQ(v, 2);
    v = 4;
    l->ListUpdateFromRegisteredVariable(0);
    EXPECT_EQ(l->ListGetPos(), 4);
    v = 9;  // outside the list: refused, the position stays
    l->ListRefresh();
    EXPECT_EQ(l->ListGetPos(), 4);
    EXPECT_TRUE(LogContains("invalid pos : 9 (id: List, entries = 5)"));
}

TEST_F(MWinButtonListTest, ListOperationsOnAnotherKindAreRefused)
{
    MWinButton* b = Add("Push", MWIN_BUTTON_TYPE_PUSH);
    b->ListSetPos(1);
    EXPECT_TRUE(LogContains("button Push not a list"));
    EXPECT_EQ(b->ListIsOpen(), 0);
    EXPECT_EQ(b->ListGetOpenPos(), -1);
}
}  // namespace

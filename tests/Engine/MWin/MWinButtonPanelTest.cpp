// The panel (list box): rows per page, the sidebar's thumb, scrolling to the selection, the wheel,
// clicks and multi-selection with Shift and Ctrl, and the bound variable.
#include <string>

#include "tests/Engine/MWin/MWinButtonTestSupport.h"

using namespace mwin_test;

namespace
{
// Drives a panel control through its public calls and a recording callback, checking paging, the
// sidebar, selection and the bound variable. The fixture builds a thousand row strings per test
// and hands their pointers to each panel it adds. Record copies each callback's info into infos,
// which SetUp empties because every test shares it. ClickRow moves the pointer to the middle of a
// row, focuses the panel and sends a press and then a release of button 0, so one call makes one
// whole click.
std::vector<_MWinButtonCallbackInfo> infos;
void Record(MWin*, _MWinButtonCallbackInfo* info, int, int)
{
    infos.push_back(*info);
}

class MWinButtonPanelTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        infos.clear();
        // All names are built before any pointer is taken: pushing to names after the second loop
        // could move its strings and leave the pointers in texts dangling.
        for (int i = 0; i < 1000; i++)
            names.push_back("Row " + std::to_string(i));
        for (const std::string& n : names)
            texts.push_back(n.c_str());
    }
    // A panel 100 high at window (10, 10).
    MWinButton* Panel(int n, int per_page, float h = 100)
    {
        MWinButton* p = Add("Panel", MWIN_BUTTON_TYPE_PANEL, 10, 10, 200, h);
        p->PanelSetStrings(n, per_page, texts.data());
        p->SetCallback(Record, 0, 0, 1);
        return p;
    }
    // Clicks (press and release) at a point of the panel's rows.
    void ClickRow(MWinButton* p, int row_on_page)
    {
        const _Dimension* a = p->GetActualArea();
        // The middle of the row, so that row 2 with rows of height r is hit at 2.5r below the top.
        mwin->MoveMouse(a->x + 20, a->y + (row_on_page + 0.5f) * p->m_panel_row_height);
        p->Activate();
        p->HandleMouseButtonPressed(0, 1, 0);
        p->HandleMouseButtonPressed(0, 0, 0);
    }
    std::vector<std::string> names;
    std::vector<const char*> texts;
};

TEST_F(MWinButtonPanelTest, RowsPerPageFollowTheHeight)
{
    layout->default_button_height = 20;
    MWinButton* p = Panel(10, -1);
    // 100 high with rows of 20 gives 5; 150 gives 7.5, expected as 7.
    EXPECT_EQ(p->PanelGetNumEntriesPerPage(), 5);
    p->SetOrigHeight(150);
    EXPECT_EQ(p->PanelGetNumEntriesPerPage(), 7);
    p->PanelUpdateNumPerPageVar(4);  // a fixed count stays
    p->SetOrigHeight(100);
    EXPECT_EQ(p->PanelGetNumEntriesPerPage(), 4);
}

TEST_F(MWinButtonPanelTest, ThumbLengthAndItsMinimum)
{
    MWinButton* p = Panel(20, 5);
    ASSERT_EQ(p->m_panel_sidebar_shown, 1);
    // 5 of 20 entries are visible, so the thumb covers a quarter of the track.
    EXPECT_FLOAT_EQ(p->m_panel_thumb_length, 5.0f * p->m_panel_track_length / 20.0f);
    MWinButton* many = Panel(1000, 5);
    // 5 of 1000 would give a thumb too short to grab, so it is held at the layout's sidebar
    // margin, and the text gives up the sidebar's width.
    EXPECT_FLOAT_EQ(many->m_panel_thumb_length, layout->sidebar_margin);
    EXPECT_FLOAT_EQ(many->m_panel_text_width, 200.0f - layout->sidebar_width);
    MWinButton* few = Panel(3, 5);
    // 3 entries fit in 5 rows, so there is no sidebar and the text takes the full 200.
    EXPECT_EQ(few->m_panel_sidebar_shown, 0);
    EXPECT_FLOAT_EQ(few->m_panel_text_width, 200.0f);
}

TEST_F(MWinButtonPanelTest, SelectingScrollsTheSelectionIntoTheView)
{
    MWinButton* p = Panel(20, 5);
    p->PanelSetPos(12, 0, 0);
    // Entry 12 with 5 rows per page is shown as the last row, so the view starts at 12 - 5 + 1 =
    // 8; selecting 3 puts it at the top.
    EXPECT_FLOAT_EQ(p->PanelGetDisplayPos(), 8.0f);
    p->PanelSetPos(3, 0, 0);
    EXPECT_FLOAT_EQ(p->PanelGetDisplayPos(), 3.0f);
}

TEST_F(MWinButtonPanelTest, WheelStaysWithinTheList)
{
    MWinButton* p = Panel(20, 5);
    p->HandleMouseWheel(3);
    // Positive steps at the top stay at 0.
    EXPECT_FLOAT_EQ(p->PanelGetDisplayPos(), 0.0f);
    for (int i = 0; i < 10; i++)
        p->HandleMouseWheel(-3);
    // Ten steps of -3 would reach 30; the view stops at 20 - 5 = 15, the last full page.
    EXPECT_FLOAT_EQ(p->PanelGetDisplayPos(), 15.0f);
}

TEST_F(MWinButtonPanelTest, ClickSelectsTheRowUnderThePointer)
{
    MWinButton* p = Panel(20, 5);
    p->PanelSetDisplayPos(4);
    ClickRow(p, 2);
    // The view starts at 4, so row 2 on the page is entry 6.
    EXPECT_EQ(p->PanelGetPos(), 6);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].panel_event, 0);
    EXPECT_EQ(infos[0].panel_pos, 6);
    EXPECT_EQ(infos[0].panel_sel_mode, 1);
    EXPECT_EQ(SoundCount(MWIN_SOUND_CLICK), 1);
}

TEST_F(MWinButtonPanelTest, ShiftClickSelectsARangeAndCtrlClickTogglesOneRow)
{
    MWinButton* p = Panel(10, 10, 200);
    p->PanelAllowMultisel(1, 0);
    ClickRow(p, 2);
    EXPECT_EQ(p->PanelGetNumSelectedItems(), 1);
    // Shift held while clicking row 5 extends from the earlier click on row 2.
    eng_key_down[ENG_KEY_SHIFT] = 2;
    ClickRow(p, 5);
    eng_key_down[ENG_KEY_SHIFT] = 0;
    EXPECT_EQ(p->PanelGetNumSelectedItems(), 4);  // rows 2 to 5
    EXPECT_EQ(p->PanelGetNthSelectedItemNum(0), 2);
    EXPECT_EQ(p->PanelGetNthSelectedItemNum(3), 5);
    // Ctrl plays the shortcut key's part: it toggles one row and leaves the others.
    eng_key_down[ENG_KEY_COMMAND] = 2;
    ClickRow(p, 3);
    ClickRow(p, 8);
    eng_key_down[ENG_KEY_COMMAND] = 0;
    EXPECT_EQ(p->PanelIsItemSelected(3), 0);
    EXPECT_EQ(p->PanelIsItemSelected(8), 1);
    // Row 3 dropped and row 8 added leave the count at 4.
    EXPECT_EQ(p->PanelGetNumSelectedItems(), 4);
    // A plain click starts again from one row.
    ClickRow(p, 0);
    EXPECT_EQ(p->PanelGetNumSelectedItems(), 1);
    EXPECT_EQ(p->PanelIsItemSelected(0), 1);
}

TEST_F(MWinButtonPanelTest, NoPositionAllowedPagesUpToMinusOne)
{
    MWinButton* p = Add("Panel", MWIN_BUTTON_TYPE_PANEL, 10, 10, 200, 100);
    // Called before PanelSetStrings so that the panel starts with no position, -1.
    p->PanelAllowNoPos();
    p->PanelSetStrings(20, 5, texts.data());
    EXPECT_EQ(p->PanelGetPos(), -1);
    p->PanelSetPos(2, 0, 0);
    // Paging up from 2 by 5 rows asks for -3, which lands on -1 rather than 0, so the selected
    // string is empty.
    p->PanelSetPos(p->PanelGetPos() - p->PanelGetNumEntriesPerPage(), 0, 2);
    EXPECT_EQ(p->PanelGetPos(), -1);
    EXPECT_STREQ(p->PanelGetSelString(), "");
}

TEST_F(MWinButtonPanelTest, BoundVariableFollowsThePanelAndBack)
{
    MWinButton* p = Panel(20, 5);
    short v = 7;
    p->PanelRegisterInt16Variable(&v, 0);
    EXPECT_EQ(p->PanelGetPos(), 7);
    ClickRow(p, 0);
    // A click writes the new position back to v.
    EXPECT_EQ(v, p->PanelGetPos());
    v = 40;  // beyond the list: clamped to the last entry
    p->PanelUpdateFromRegisteredVariable(0);
    EXPECT_EQ(p->PanelGetPos(), 19);
    EXPECT_EQ(v, 19);
}

TEST_F(MWinButtonPanelTest, SidebarPressesPageAndDragTheThumb)
{
    MWinButton* p = Panel(20, 5);
    const _Dimension* a = p->GetActualArea();
    float sx = p->m_panel_sidebar_x + 1;
    mwin->MoveMouse(sx, p->m_panel_thumb_bottom + 5);
    p->Activate();
    p->HandleMouseButtonPressed(0, 1, 0);
    // A press in the track below the thumb pages down by one page of 5.
    EXPECT_FLOAT_EQ(p->PanelGetDisplayPos(), 5.0f);
    // Read after the page, so this is the thumb's new place.
    float thumb_middle = (p->m_panel_thumb_top + p->m_panel_thumb_bottom) / 2;
    mwin->MoveMouse(sx, thumb_middle);
    p->Activate();
    p->HandleMouseButtonPressed(0, 1, 0);
    ASSERT_EQ(p->m_dragging, 1);
    mwin->MoveMouse(sx, a->y + a->h);
    p->HandleMouseMove();
    // Dragging to the bottom edge takes the view to its last page, 15.
    EXPECT_FLOAT_EQ(p->PanelGetDisplayPos(), 15.0f);
    p->HandleMouseButtonPressed(0, 0, 0);
    EXPECT_EQ(p->m_dragging, 0);
}
}  // namespace

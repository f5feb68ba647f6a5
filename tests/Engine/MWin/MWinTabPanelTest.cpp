// The tab panel in a real window: rows per page, column widths, its own scrollbar, selection by
// click, key and wheel, sorting by the headings, and the entries it asks for while drawing.
#include <stdio.h>

#include <vector>

#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinTabPanel.h"
#include "tests/Engine/MWin/MWinPopupTestSupport.h"

namespace
{
// Counters and reports filled by the free-function callbacks and reset in SetUp.
int heading_asks = 0;
int row_asks = 0;
std::vector<int> row_reports;
int sort_reports = 0;

// A negative row asks for a heading. The text lives in one static buffer, so each returned string
// lasts only until the next call.
const char* Entry(int row, int column, MWinTabPanel*)
{
	static char text[32];
	if (row < 0)
		heading_asks++;
	else
		row_asks++;
	snprintf(text, sizeof(text), "%d:%d", row, column);
	return text;
}

// Sort changes and row selections are recorded apart, so a test can check that one kind sends none
// of the other.
void Record(MWin*, _MWinButtonCallbackInfo* info, int, int)
{
	if (info->tabpanel_sort)
		sort_reports++;
	else
		row_reports.push_back(info->tabpanel_row);
}

class MWinTabPanelTest : public MWinToolkitTest
{
protected:
	void SetUp() override
	{
		MWinToolkitTest::SetUp();
		heading_asks = row_asks = sort_reports = 0;
		row_reports.clear();
		panel = (MWinTabPanel*)window->AddTabPanel("TABLE", "MWIN_TEXBUT_DEFAULT", 100, 50, 308, 200);
		ASSERT_NE(panel, nullptr);
		ASSERT_EQ(MWIN_BUTTON_TYPE_TABPANEL, panel->GetType());
		panel->SetFont("Main");
	}
	// The middle of a row on screen.
	float RowY(int row)
	{
		// The table's top, plus the row's offset from the first displayed row (which may be
		// fractional), plus half a row.
		return panel->GetTableArea()->y + (row - panel->GetFirstDisplayedRowFloat() + 0.5f) * panel->GetRowHeight();
	}
	MWinTabPanel* panel = nullptr;
};
} // namespace

TEST_F(MWinTabPanelTest, RowsPerPageFromTheRowSize)
{
	// A row size of 0 or -1 gives 10 rows per page, -2 gives 15 and -3 gives 25. A positive number
	// is taken as the count.
	struct Case
	{
		int asked;
		int rows_per_page;
	} cases[] = {{0, 10}, {-1, 10}, {-2, 15}, {-3, 25}, {7, 7}};
	for (const Case& c : cases)
	{
		ASSERT_EQ(1, panel->SetEntryCallback(5, 2, c.asked, Entry));
		EXPECT_EQ(c.rows_per_page, panel->GetRowsPerPage()) << c.asked;
	}
	// Zero columns and a null callback are each refused with 0 and a log naming the panel.
	EXPECT_EQ(0, panel->SetEntryCallback(5, 0, 0, Entry));
	EXPECT_TRUE(LogCheckHas("invalid num cols 0 (ID: TABLE)"));
	MWinTabPanel* other = (MWinTabPanel*)window->AddTabPanel("OTHER", "MWIN_TEXBUT_DEFAULT", 0, 0, 100, 100);
	EXPECT_EQ(0, other->SetEntryCallback(5, 1, 0, nullptr));
	EXPECT_TRUE(LogCheckHas("Null callback entry (ID: OTHER)"));
}

TEST_F(MWinTabPanelTest, ColumnWidthsFromPercentages)
{
	ASSERT_EQ(1, panel->SetEntryCallback(5, 3, 0, Entry));
	// 308 wide: the table is 304 and the columns share 300.
	panel->SetColumnWidthPercentage(0, 50);
	EXPECT_FLOAT_EQ(150, panel->GetColumnInfo(0)->width);
	EXPECT_FLOAT_EQ(75, panel->GetColumnInfo(1)->width);
	EXPECT_FLOAT_EQ(75, panel->GetColumnInfo(2)->width);
	EXPECT_FLOAT_EQ(225, panel->GetColumnInfo(2)->x_offset);
	// With column 2 hidden, 30% and 30% fill the two visible columns equally at 150 each, and the
	// hidden column has width 0.
	panel->HideColumn(2, 1);
	panel->SetColumnWidthPercentage(1, 0);
	panel->SetColumnWidthPercentage(0, 30);
	panel->SetColumnWidthPercentage(1, 30);
	EXPECT_FLOAT_EQ(150, panel->GetColumnInfo(0)->width);
	EXPECT_FLOAT_EQ(150, panel->GetColumnInfo(1)->width);
	EXPECT_FLOAT_EQ(0, panel->GetColumnInfo(2)->width);
	// All percentages 0: shared evenly again.
	panel->SetColumnWidthPercentage(0, 0);
	panel->SetColumnWidthPercentage(1, 0);
	EXPECT_FLOAT_EQ(150, panel->GetColumnInfo(0)->width);
	// A percentage above 100 and a column number past the last are each logged.
	panel->SetColumnWidthPercentage(0, 101);
	EXPECT_TRUE(LogCheckHas("Invalid percentage: [101]"));
	panel->SetColumnTextAlign(3, MWIN_TEXT_ALIGN_LEFT);
	EXPECT_TRUE(LogCheckHas("Column does not exist [3]"));
}

TEST_F(MWinTabPanelTest, OwnScrollbarOnlyWhileTheRowsDoNotFit)
{
	// 30 rows at 10 per page: the bar runs from 0 to 30 - 10 = 20.
	ASSERT_EQ(1, panel->SetEntryCallback(30, 2, 10, Entry));
	MWinVertScrollbar* bar = panel->GetScrollbar();
	ASSERT_NE(bar, nullptr);
	EXPECT_DOUBLE_EQ(0, bar->GetMin());
	EXPECT_DOUBLE_EQ(20, bar->GetMax());
	EXPECT_DOUBLE_EQ(10, bar->GetPageStep());
	// The bar and the table move together.
	bar->SetPos(5, 0);
	EXPECT_EQ(5, panel->GetFirstDisplayedRow());
	EXPECT_EQ(14, panel->GetLastDisplayedRow());
	// Selecting row 25 brings it to the bottom of the page, so the first row is 25 - 10 + 1 = 16,
	// and the bar follows.
	panel->SelectRow(25, 1, 0, 0);
	EXPECT_EQ(16, panel->GetFirstDisplayedRow());
	EXPECT_DOUBLE_EQ(16, panel->GetScrollbar()->GetPosDouble());
	// Once all rows fit, the panel drops its scrollbar.
	panel->SetNumRows(10);
	EXPECT_EQ(nullptr, panel->GetScrollbar());
}

TEST_F(MWinTabPanelTest, PageDownScrollsOrMovesTheSelection)
{
	ASSERT_EQ(1, panel->SetEntryCallback(30, 2, 10, Entry));
	panel->Activate();
	// With no selection the keys scroll the table. Three page downs stop at 20, the last possible
	// first row, and up goes back one row.
	panel->HandleKeyDown(ENG_KEY_PAGE_DOWN);
	EXPECT_EQ(10, panel->GetFirstDisplayedRow());
	panel->HandleKeyDown(ENG_KEY_PAGE_DOWN);
	panel->HandleKeyDown(ENG_KEY_PAGE_DOWN);
	EXPECT_EQ(20, panel->GetFirstDisplayedRow());
	panel->HandleKeyDown(ENG_KEY_UP);
	EXPECT_EQ(19, panel->GetFirstDisplayedRow());

	// With all 8 rows on one page, page down moves the selection to the last row and a wheel notch
	// up moves it back one. Each move reports once, while SelectRow with these arguments reports
	// nothing.
	ASSERT_EQ(1, panel->SetEntryCallback(8, 2, 10, Entry));
	panel->SetCallback(Record, 0, 0, 0);
	panel->Activate();
	panel->SelectRow(1, 1, 0, 0);
	panel->HandleKeyDown(ENG_KEY_PAGE_DOWN);
	EXPECT_EQ(7, panel->GetFirstSelectedRow());
	EXPECT_EQ(1, panel->GetNumSelectedRows());
	panel->HandleMouseWheel(1);
	EXPECT_EQ(6, panel->GetFirstSelectedRow());
	ASSERT_EQ(2u, row_reports.size());
	EXPECT_EQ(6, row_reports.back());
}

TEST_F(MWinTabPanelTest, WheelScrollsTheTableWhenItHasABar)
{
	ASSERT_EQ(1, panel->SetEntryCallback(30, 2, 10, Entry));
	panel->Activate();
	// A wheel value of +2 scrolls 2 rows back. -30 runs forward and stops at 20, the last possible
	// first row.
	panel->SetFirstRowDisplayed(5);
	EXPECT_EQ(1, panel->HandleMouseWheel(2));
	EXPECT_EQ(3, panel->GetFirstDisplayedRow());
	EXPECT_EQ(1, panel->HandleMouseWheel(-30));
	EXPECT_EQ(20, panel->GetFirstDisplayedRow());
}

TEST_F(MWinTabPanelTest, ClicksSelectOnReleaseAndShiftOrCtrlAdds)
{
	ASSERT_EQ(1, panel->SetEntryCallback(8, 2, 10, Entry));
	panel->SetCallback(Record, 0, 0, 0);
	// Pressing alone selects nothing; the row is chosen when the button is released.
	Press(200, RowY(2));
	EXPECT_EQ(-1, panel->GetFirstSelectedRow());
	Release(200, RowY(2));
	EXPECT_EQ(2, panel->GetFirstSelectedRow());
	Click(200, RowY(4));
	EXPECT_EQ(1, panel->GetNumSelectedRows());
	EXPECT_EQ(4, panel->GetFirstSelectedRow());
	// Holding the command key adds the clicked row, and the selection lists rows in ascending
	// order.
	eng_key_down[ENG_KEY_COMMAND] = 1;
	Click(200, RowY(1));
	eng_key_down[ENG_KEY_COMMAND] = 0;
	EXPECT_EQ(2, panel->GetNumSelectedRows());
	EXPECT_EQ(1, panel->GetNthSelectedRowNumber(0));
	EXPECT_EQ(4, panel->GetNthSelectedRowNumber(1));
	// Toggling mode: each click flips its row and leaves the others.
	panel->AllowMultipleRowsSelection(2);
	EXPECT_EQ(0, panel->GetNumSelectedRows());
	Click(200, RowY(3));
	Click(200, RowY(5));
	Click(200, RowY(3));
	EXPECT_EQ(1, panel->GetNumSelectedRows());
	EXPECT_EQ(5, panel->GetFirstSelectedRow());
	EXPECT_EQ(6u, row_reports.size());
}

TEST_F(MWinTabPanelTest, HeadingClicksChangeTheSortColumn)
{
	ASSERT_EQ(1, panel->SetEntryCallback(8, 3, 0, Entry));
	panel->SetPreferences(1, 1, 1, 1, 0, 1, 20);
	panel->SetCallback(Record, 0, 0, 0);
	float heading_y = panel->GetActualArea()->y + 10;
	// With 3 columns of 100 each, x 2 + 100 + 50 is the middle of column 1, and y 10 is inside the
	// heading.
	float column_x = panel->GetActualArea()->x + 2 + 100 + 50;  // the middle of column 1
	// A first click on a heading sorts by it in direction 0, and a second click flips the
	// direction. A click on another heading starts that one at 0 and keeps the old column and
	// direction as the previous sort.
	Click(column_x, heading_y);
	_MWinTabPanelSortInfo* sort = panel->GetSortInfo();
	EXPECT_EQ(1, sort->main_column);
	EXPECT_EQ(0, sort->main_direction);
	Click(column_x, heading_y);
	EXPECT_EQ(1, sort->main_direction);
	Click(column_x - 100, heading_y);
	EXPECT_EQ(0, sort->main_column);
	EXPECT_EQ(0, sort->main_direction);
	EXPECT_EQ(1, sort->previous_column);
	EXPECT_EQ(1, sort->previous_direction);
	EXPECT_EQ(3, sort_reports);
	EXPECT_TRUE(row_reports.empty());
}

TEST_F(MWinTabPanelTest, DrawingAsksForTheVisibleEntriesAndTheHeadings)
{
	ASSERT_EQ(1, panel->SetEntryCallback(0, 3, 0, Entry));
	panel->SetPreferences(1, 1, 1, 1, 0, 1, 20);
	mw->RenderMain();
	// With no rows, only the three headings are asked for.
	EXPECT_EQ(3, heading_asks);
	EXPECT_EQ(0, row_asks);
	panel->SetNumRows(30);
	heading_asks = 0;
	mw->RenderMain();
	EXPECT_EQ(3, heading_asks);
	// Each of the three columns is asked for one row more than fits in a page.
	EXPECT_EQ(3 * (panel->GetRowsPerPage() + 1), row_asks);
	EXPECT_STREQ("4:2", panel->GetEntryString(4, 2));
	// A row past the last gives an empty string.
	EXPECT_STREQ("", panel->GetEntryString(30, 0));
	_Dimension area;
	// Row 3 is drawn three row heights below the table's top. Row 29 is not on the page, so no
	// area is given for it.
	ASSERT_EQ(1, panel->GetEntryDisplayedArea(3, 1, &area));
	EXPECT_FLOAT_EQ(panel->GetTableArea()->y + 3 * panel->GetRowHeight(), area.y);
	EXPECT_EQ(0, panel->GetEntryDisplayedArea(29, 1, &area));
}

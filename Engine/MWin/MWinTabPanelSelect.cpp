// The tab panel: row selection, sorting, scrolling and the input it takes.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinTabPanel.h"

namespace
{
// Drives a tab panel's row selection, its scroll position and its column sort, and turns mouse,
// wheel and key input into calls on them. SelectRow is the hub. Clicks, keys, the wheel,
// registered variables and text lookups all select through it. It marks the row, scrolls it into
// view, writes the row number into any registered variable and runs the button callback. The
// scroll position m_first_row is a float, and the paths that move it follow with
// GetSidebarDimensions. Heading clicks change m_sort and report through CallBackSort with
// tabpanel_sort set.
enum
{
	KEY_UP = 246,
	KEY_DOWN = 247,
	KEY_PAGE_UP = 248,
	KEY_PAGE_DOWN = 249,
	KEY_SHIFT = 228,
	KEY_COMMAND = 231,  // Ctrl on this platform
};

int Clamp(int v, int lo, int hi)
{
	return v < lo ? lo : (v > hi ? hi : v);
}
} // namespace

// A mode of 1 or more selects, a negative mode toggles and 0 deselects; other rows are left as
// they are. how reaches the callback unchanged as tabpanel_how: mouse clicks pass 1, a double
// click 2, the other callers 0. Returns 0 only for a non-panel or a bad row.
char MWinTabPanel::SelectRow(int row, char mode, char call_back, char how)
{
	static const char* const label = "char MWinTabPanel::SelectRow(int, char, char, char)";
	if (m_type != MWIN_BUTTON_TYPE_TABPANEL)
	{
		DebugErrorAlt(label, "Button is not a panel");
		return 0;
	}
	if (m_num_rows <= 0)
	{
		DebugErrorAlt(label, "No rows");
		return 0;
	}
	if (row < 0 || row >= m_num_rows)
	{
		DebugErrorAlt(label, "Bad row number [%d]", row);
		return 0;
	}
	char* selected = &m_rows[(size_t)row].selected;
	if (mode >= 1)
		*selected = 1;
	else if (mode < 0)
		*selected = !*selected;
	else
		*selected = 0;
	// Bring the row into view.
	if (row < m_first_row)
		m_first_row = (float)row;
	else if (row >= m_first_row + m_rows_per_page)
		m_first_row = (float)(row + 1 - m_rows_per_page);
	// Scroll example: with 10 rows per page and m_first_row 5, row 17 sets m_first_row to 8 so
	// rows 8 to 17 show, while row 3 sets it to 3.
	GetSidebarDimensions();

	// The row number, not the selected flag, goes to the registered variable, so a row deselected
	// by toggling still becomes the variable's value.
	_MWinButtonVariable* var = &m_var;
	if (var->type == MWIN_VAR_CHAR && var->char_p)
		*var->char_p = (char)row;
	else if (var->type == MWIN_VAR_UNSIGNED_CHAR && var->uchar_p)
		*var->uchar_p = (unsigned char)row;
	else if (var->type == MWIN_VAR_INT && var->int_p)
		*var->int_p = row;

	char selected_now = *selected;
	if (call_back && HasCallback())
	{
		_MWinButtonCallbackInfo info;
		FillCallbackInfo(&info);
		info.tabpanel_row = row;
		info.tabpanel_row_selected = selected_now;
		info.tabpanel_how = how;
		// A callback returning 0 skips the render request; the result is 1 either way.
		if (!CallCallback(&info))
			return 1;
	}
	m_mw->RenderNeeded();
	return 1;
}

// Neither ClearSel nor SelectAll runs the callback or writes the registered variable.
void MWinTabPanel::ClearSel()
{
	for (_MWinTabPanelRowInfo& r : m_rows)
		r.selected = 0;
	if (m_mw)
		m_mw->RenderNeeded();
}

void MWinTabPanel::SelectAll()
{
	for (_MWinTabPanelRowInfo& r : m_rows)
		r.selected = 1;
	if (m_mw)
		m_mw->RenderNeeded();
}

char MWinTabPanel::IsRowSelected(int row) const
{
	return (row >= 0 && row < m_num_rows) ? m_rows[(size_t)row].selected : 0;
}

int MWinTabPanel::GetNumSelectedRows()
{
	int n = 0;
	for (const _MWinTabPanelRowInfo& r : m_rows)
		n += r.selected ? 1 : 0;
	return n;
}

int MWinTabPanel::GetFirstSelectedRow()
{
	return GetNthSelectedRowNumber(0);
}

// Counts n down on each selected row. With rows 2, 5 and 7 selected, n = 1 passes row 2 and
// returns 5. A negative n, or one past the selection, gives -1.
int MWinTabPanel::GetNthSelectedRowNumber(int n)
{
	for (int row = 0; row < m_num_rows; row++)
		if (m_rows[(size_t)row].selected && n-- == 0)
			return row;
	return -1;
}

// Compares each row's text in column from m_entry_cb exactly and selects the first match without a
// callback, keeping other selections. Returns 0 for no entry callback, no rows, null text, a bad
// column or no match.
char MWinTabPanel::SetFirstSelectedRowNumberToColumnString(int column, const char* text)
{
	if (!m_entry_cb || m_num_rows <= 0 || !text || column < 0 || column >= m_num_columns)
		return 0;
	for (int row = 0; row < m_num_rows; row++)
	{
		const char* entry = m_entry_cb(row, column, this);
		if (entry && strcmp(entry, text) == 0)
		{
			SelectRow(row, 1, 0, 0);
			return 1;
		}
	}
	return 0;
}

void MWinTabPanel::ShowSel(char on)
{
	m_show_sel = on;
	if (m_mw)
		m_mw->RenderNeeded();
}

// The variable's current value is selected straight away, so it must already hold a valid row;
// otherwise SelectRow logs a bad row while this still returns 1.
char MWinTabPanel::RegisterIntVariable(int* var, char call_back)
{
	if (m_type != MWIN_BUTTON_TYPE_TABPANEL || !m_selection)
	{
		DebugErrorAlt("char MWinTabPanel::RegisterIntVariable(int*, char)", "Selection not active");
		return 0;
	}
	if (!MWinButton::RegisterIntVariable(var, 1))
		return 0;
	if (var)
		SelectRow(*var, 1, call_back, 0);
	return 1;
}

char MWinTabPanel::RegisterCharVariable(char* var, char call_back)
{
	if (m_type != MWIN_BUTTON_TYPE_TABPANEL || !m_selection)
	{
		DebugErrorAlt("char MWinTabPanel::RegisterCharVariable(char*, char)", "Selection not active");
		return 0;
	}
	if (!MWinButton::RegisterCharVariable(var))
		return 0;
	if (var)
		SelectRow(*var, 1, call_back, 0);
	return 1;
}

// Selects the row the variable now names; earlier selections are not cleared.
void MWinTabPanel::UpdateFromRegisteredVariable(char call_back)
{
	if (!m_selection)
	{
		DebugErrorAlt("void MWinTabPanel::UpdateFromRegisteredVariable(char)", "Selection not active");
		return;
	}
	const _MWinButtonVariable* var = &m_var;
	if (var->type == MWIN_VAR_CHAR && var->char_p)
		SelectRow(*var->char_p, 1, call_back, 0);
	else if (var->type == MWIN_VAR_UNSIGNED_CHAR && var->uchar_p)
		SelectRow(*var->uchar_p, 1, call_back, 0);
	else if (var->type == MWIN_VAR_INT && var->int_p)
		SelectRow(*var->int_p, 1, call_back, 0);
}

// A negative column resets the sort. Otherwise the old main column becomes the previous one only
// when asked and when it differs, and a negative direction keeps the current direction.
void MWinTabPanel::SetMainSortColumn(int column, char direction, char keep_previous)
{
	if (column < 0)
		m_sort = {-1, 0, -1, 0};
	else
	{
		if (keep_previous && m_sort.main_column != m_sort.previous_column)
		{
			m_sort.previous_column = m_sort.main_column;
			m_sort.previous_direction = m_sort.main_direction;
		}
		m_sort.main_column = column;
		if (direction >= 0)
			m_sort.main_direction = direction;
	}
	if (m_mw)
		m_mw->RenderNeeded();
}

// With 25 rows and 10 per page the last start is 15. With fewer rows than a page it is negative,
// and the zero clamp, applied second, wins.
void MWinTabPanel::LimitFirstRow()
{
	float last = (float)(m_num_rows - m_rows_per_page);
	if (m_first_row > last)
		m_first_row = last;
	if (m_first_row < 0)
		m_first_row = 0;
}

void MWinTabPanel::SetFirstRowDisplayed(int row)
{
	if (row < 0 || row >= m_num_rows)
		return;
	m_first_row = (float)row;
	GetSidebarDimensions();
}

// With exactly a page of rows this sets the start to 0.
void MWinTabPanel::EnsureLastRowDisplayed()
{
	if (m_num_rows < m_rows_per_page)
		return;
	m_first_row = (float)(m_num_rows - m_rows_per_page);
	GetSidebarDimensions();
}

// With 10 rows per page, row 20 starts the view at 15; an odd page of 9 uses 4. LimitFirstRow then
// pulls the start back near either end.
void MWinTabPanel::CenterToRowIfPossible(int row)
{
	if (row < 0 || row >= m_num_rows)
		return;
	m_first_row = (float)(row - m_rows_per_page / 2);
	LimitFirstRow();
	GetSidebarDimensions();
}

void MWinTabPanel::CenterToFirstSelectedRowIfPossible()
{
	CenterToRowIfPossible(GetFirstSelectedRow());
}

// With no selection the row is -1, so this, like a selection on the first page, scrolls to the
// top.
void MWinTabPanel::ShowFirstSelectedRow()
{
	int row = GetFirstSelectedRow();
	if (row >= m_rows_per_page)
		CenterToRowIfPossible(row);
	else
	{
		m_first_row = 0;
		GetSidebarDimensions();
	}
}

int MWinTabPanel::GetFirstDisplayedRow()
{
	return m_first_row < 0 ? 0 : (int)m_first_row;
}

// Start 8, 10 per page and 15 rows give row 14; no rows gives -1.
int MWinTabPanel::GetLastDisplayedRow()
{
	int end = (int)m_first_row + m_rows_per_page;
	return (end < m_num_rows ? end : m_num_rows) - 1;
}

int MWinTabPanel::GetNumDisplayedRows()
{
	int first = (int)m_first_row;
	int end = first + m_rows_per_page;
	int n = (end < m_num_rows ? end : m_num_rows) - first;
	return n < 0 ? 0 : n;
}

// The result is not checked against the row count.
int MWinTabPanel::GetNthDisplayedRowNumber(int n)
{
	return (int)m_first_row + n;
}

void MWinTabPanel::CallBackSort()
{
	if (!HasCallback())
		return;
	_MWinButtonCallbackInfo info;
	FillCallbackInfo(&info);
	info.tabpanel_sort = 1;
	CallCallback(&info);
}

// The scrollbar gets the click first while dragging or under the pointer. Otherwise the table,
// then the headings, are tested. A press returns 1 to claim the click, and the work happens on the
// release.
char MWinTabPanel::HandleMouseButtonPressed(char other_button, char down, char unused)
{
	if (m_scrollbar && (m_scrollbar->IsDragging() || m_scrollbar->IsUnderPointer()))
		return m_scrollbar->HandleMouseButtonPressed(other_button, down, unused);
	if (!ShouldHandleMouseButtonPressed(other_button, down, unused))
		return 0;
	if (m_num_columns <= 0)
		return 0;
	float px = m_mw->GetViewportMouseX();
	float py = m_mw->GetViewportMouseY();
	const _Dimension& t = m_table;
	if (px >= t.x && px <= t.x + t.w && py >= t.y && py <= t.y + t.h)
	{
		if (m_rows_per_page <= 0 || m_row_height == 0)
		{
			m_dragging = 0;
			return down ? 1 : 0;
		}
		// Rows are chosen on the release.
		if (down)
			return 1;
		if (m_dragging || !m_selection)
			return 0;
		// Example: 45 units below the table top with 20-unit rows and m_first_row 3 gives 2.25 +
		// 3, so row 5.
		int row = (int)((py - t.y) / m_row_height + m_first_row);
		if (row < 0 || row >= m_num_rows)
			return 0;
		// Without Shift or Ctrl, a click in any mode but 2 replaces the selection; mode 2 toggles
		// the clicked row and keeps the rest.
		char adding = (eng_key_down[KEY_SHIFT] || eng_key_down[KEY_COMMAND]) ? 1 : 0;
		if (m_multi_mode != 2 && !adding)
			ClearSel();
		SelectRow(row, (m_multi_mode == 2) ? -1 : 1, 1, 1);
		return 0;
	}
	if (m_headings && !m_dragging && py >= m_actual_area.y + m_headings_top && py < t.y)
	{
		int column = -1;
		// Columns are walked left to right from the margin. With widths 100 and 80, a pointer 130
		// units in falls in column 1.
		float left = m_actual_area.x + m_margin_x;
		for (int c = 0; c < m_num_columns; c++)
		{
			float w = m_columns[(size_t)c].width;
			if (px >= left && px < left + w)
			{
				column = c;
				break;
			}
			left += w;
		}
		if (column >= 0)
		{
			if (down || !m_sorting)
				return 1;
			// Clicking the main column flips its direction between 0 and 1. Another column becomes
			// main with direction 0 and keeps the old one as previous.
			if (column == m_sort.main_column)
				m_sort.main_direction = (char)(1 - m_sort.main_direction);
			else
				SetMainSortColumn(column, 0, 1);
			CallBackSort();
			return 1;
		}
	}
	// Any click outside the table and headings ends a drag.
	m_dragging = 0;
	return down ? 1 : 0;
}

char MWinTabPanel::HandleMouseButtonDoubleClicked(char other_button)
{
	if (!ShouldHandleMouseButtonDoubleClicked(other_button))
		return 0;
	if (m_selection && m_multi_mode == 0)
	{
		// Re-reports the current row with how 2. With nothing selected SelectRow gets -1 and logs
		// a bad row.
		SelectRow(GetFirstSelectedRow(), 1, 1, 2);
		return 1;
	}
	return 0;
}

void MWinTabPanel::HandleMouseButtonPressCanceled()
{
	if (m_scrollbar)
		m_scrollbar->HandleMouseButtonPressCanceled();
}

void MWinTabPanel::HandleMouseMove()
{
	if (!ShouldHandleMouseMove())
		return;
	if (m_scrollbar && m_scrollbar->IsDragging())
	{
		m_scrollbar->HandleMouseMove();
		GetSidebarDimensions();
	}
}

char MWinTabPanel::KeepFocusOnMouseMove()
{
	return m_scrollbar ? m_scrollbar->KeepFocusOnMouseMove() : 0;
}

void MWinTabPanel::Activate()
{
	MWinButton::Activate();
	if (m_scrollbar)
		m_scrollbar->Activate();
}

// The scrollbar is stopped before the button, the reverse of Activate.
void MWinTabPanel::Deactivate()
{
	if (m_scrollbar)
		m_scrollbar->Deactivate();
	MWinButton::Deactivate();
}

// The old row is cleared directly, with no callback, before the new one is selected with one. From
// row 3, an amount of -10 clamps to row 0. Without a selection nothing changes. The result is
// always 1.
char MWinTabPanel::MoveSelection(int amount)
{
	int s = GetFirstSelectedRow();
	if (s < 0 || m_num_rows <= 0)
		return 1;
	int row = Clamp(s + amount, 0, m_num_rows - 1);
	if (row != s)
	{
		m_rows[(size_t)s].selected = 0;
		SelectRow(row, 1, 1, 0);
	}
	return 1;
}

char MWinTabPanel::HandleMouseWheel(int delta)
{
	if (!ShouldHandleMouseWheel())
		return 0;
	if (m_scrollbar && m_scrollbar->HandleMouseWheel(delta))
	{
		GetSidebarDimensions();
		return 1;
	}
	// Without a visible scrollbar, a single-select panel moves its selection instead: a positive
	// delta moves up one row, a negative one down.
	if (!m_scrollbar_shown && m_selection && m_multi_mode == 0)
		MoveSelection(delta >= 1 ? -1 : (delta < 0 ? 1 : 0));
	return 1;
}

char MWinTabPanel::HandleKeyDown(int key)
{
	if (!ShouldHandleKeyDown())
		return 0;
	int amount = 0;
	switch (key)
	{
	case KEY_UP:
		amount = -1;
		break;
	case KEY_DOWN:
		amount = 1;
		break;
	case KEY_PAGE_UP:
		amount = -m_rows_per_page;
		break;
	case KEY_PAGE_DOWN:
		amount = m_rows_per_page;
		break;
	default:
		return PostHandleKeyDown(key, 0);
	}
	// With a visible scrollbar the keys scroll the view, not the selection, and render only when
	// the start actually moved.
	if (m_scrollbar_shown)
	{
		float before = m_first_row;
		m_first_row += amount;
		LimitFirstRow();
		if (m_first_row != before)
		{
			GetSidebarDimensions();
			m_mw->RenderNeeded();
		}
		return PostHandleKeyDown(key, 1);
	}
	if (!m_selection || m_multi_mode != 0)
		return PostHandleKeyDown(key, 1);
	// Single-select panels move the selection and return without PostHandleKeyDown.
	return MoveSelection(amount);
}

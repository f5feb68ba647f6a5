// The tab panel: set-up, the table's shape, columns and their widths, the table area and the
// built-in scrollbar.
#include "Engine/MWin/MWinTabPanel.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinSettings.h"

namespace
{
// The normal row height of each screen layout.
const float kRowHeights[ENG_NUM_LAYOUTS] = {20, 32, 44, 18, 26};

// Builds the default state for a new column: no width share, width and offset zero until
// UpdateColumnWidths runs, alignment -1 so the control's own alignment is used, unit scale and
// white colour with both "set" flags cleared, and not hidden.
_MWinTabPanelColumnInfo NewColumn()
{
	_MWinTabPanelColumnInfo c;
	c.width_percentage = 0;
	c.width = 0;
	c.x_offset = 0;
	c.text_align = -1;
	c.scale_set = 0;
	c.scale_x = c.scale_y = 1;
	c.colour_set = 0;
	c.colour = {1, 1, 1, 1};
	c.hidden = 0;
	return c;
}
} // namespace

// Reset runs before the scrollbar is made because it sets m_heading_height, which places the bar
// below the heading row. The bar is made only when the window, its textures and the layout
// settings are all present, and it starts hidden at the top of a 0 to 1 range.
MWinTabPanel::MWinTabPanel(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id, float x, float y,
                           float w, float h)
    : MWinButton(mw, id, group, MWIN_BUTTON_TYPE_TABPANEL, texbut_id, "", x, y, w, h), m_scrollbar(nullptr)
{
	Reset();
	MWinLayoutSettings* layout = GetLayoutSettings();
	if (mw && mw->GetTextures() && layout)
	{
		float bar = layout->vbar_thickness;
		m_scrollbar = new MWinVertScrollbar(mw, MWIN_TABPANEL_SCROLLBAR_ID, group, "MWIN_TEXBUT_DEFAULT", "",
		                                    x + w - bar, y + m_heading_height, bar, h - m_heading_height);
		m_scrollbar->m_shown = 0;
		m_scrollbar->SetValuesFloat(0, 1, 0.1f, 0.01f);
		m_scrollbar->SetPos(0, 0);
	}
	// The table width leaves the horizontal margin on both sides; for example, w 200 with the
	// margin of 2 set by Reset gives 196.
	m_table.w = w - 2 * m_margin_x;
}

// The panel owns its scrollbar, so it is deleted here. Free then empties the row and column
// arrays.
MWinTabPanel::~MWinTabPanel()
{
	delete m_scrollbar;
	m_scrollbar = nullptr;
	Free();
}

// Puts every setting back to its default. Selection, automatic widths, full-row strips and
// alternating rows come from the first four chars of the window settings' tab_panel_defaults when
// that pointer is non-null, otherwise 1. Divider insets and heading height come from the layout
// settings when present. It ends by recomputing rows per page and column widths; with no columns
// left after Free, the width step returns at once.
void MWinTabPanel::Reset()
{
	MWinLayoutSettings* layout = GetLayoutSettings();
	const char* defaults = m_mw ? m_mw->GetSettings()->tab_panel_defaults : nullptr;
	Free();
	m_rows_per_page = 0;
	m_row_size_mode = 1;
	m_headings = 0;
	m_heading_scale_x = m_heading_scale_y = 1;
	m_heading_colour = {1, 1, 1, 1};
	for (int i = 0; i < 2; i++)
	{
		m_row_scale_x[i] = m_row_scale_y[i] = 1;
		m_row_colour[i] = {1, 1, 1, 1};
	}
	m_selection = defaults ? defaults[0] : 1;
	m_multi_mode = 0;
	m_sorting = 1;
	m_auto_widths = defaults ? defaults[1] : 1;
	m_full_row_strips = defaults ? defaults[2] : 1;
	m_alternating_rows = defaults ? defaults[3] : 1;
	m_draw_beyond_data = 1;
	m_draw_background = 1;
	m_margin_x = 2;
	m_top_margin = 2;
	m_headings_top = 0;
	m_heading_background = 1;
	m_heading_alpha = 1;
	m_row_backgrounds = 1;
	m_dividers = 1;
	m_divider_top_inset = layout ? layout->tab_divider_top_inset : 1;
	m_divider_bottom_inset = layout ? layout->tab_divider_bottom_inset : 0;
	m_row_alpha = 0.75f;
	m_show_sel = 1;
	// There is no main sort column (-1) and no previous one, so no sort arrow is drawn.
	m_sort = {-1, 0, -1, 0};
	m_entry_cb = nullptr;
	m_bg_colour_cb = nullptr;
	m_text_colour_cb = nullptr;
	m_text_scale_cb = nullptr;
	m_first_row = 0;
	m_row_height = 0;
	m_heading_height = layout ? layout->tab_row_height : 20;
	// The rows area starts as the whole actual area. GetSidebarDimensions later shrinks it for
	// margins, the heading row and the scrollbar.
	m_table = m_actual_area;
	m_scrollbar_shown = 0;
	m_type = MWIN_BUTTON_TYPE_TABPANEL;
	UpdateNumPerPageVar();
	UpdateColumnWidths();
}

// Drops every row and column and zeroes the counts kept beside the vectors; callbacks and settings
// stay as they are.
void MWinTabPanel::Free()
{
	m_rows.clear();
	m_columns.clear();
	m_num_rows = 0;
	m_num_columns = 0;
}

// Rows are removed before any check, so even a rejected call leaves the panel with no rows. The
// call fails on fewer than one column, on negative rows, or on a null callback when none was set
// earlier; a null cb keeps the earlier callback. rows_per_page picks the row size mode: -3 small,
// -2 medium, any other value below 1 normal, and a positive value fixes that many rows per page.
char MWinTabPanel::SetEntryCallback(int rows, int columns, int rows_per_page, MWIN_TABPANEL_ENTRY_CB cb)
{
	static const char* const label = "char MWinTabPanel::SetEntryCallback(int, int, int, MWIN_TABPANEL_ENTRY_CB)";
	RemoveAllRows();
	if (columns < 1)
	{
		DebugErrorAlt(label, "invalid num cols %d (ID: %s)", columns, m_id);
		return 0;
	}
	if (rows < 0)
	{
		DebugErrorAlt(label, "invalid num rows %d (ID: %s)", rows, m_id);
		return 0;
	}
	if (!cb && !m_entry_cb)
	{
		DebugErrorAlt(label, "Null callback entry (ID: %s)", m_id);
		return 0;
	}
	m_columns.assign((size_t)columns, NewColumn());
	m_num_columns = columns;
	// SetNumRows refuses to work unless m_ready is set, so the flag is raised only for this call.
	// It is dropped again until the rest of the set-up below is done.
	m_ready = 1;
	SetNumRows(rows);
	m_ready = 0;
	if (rows_per_page == -3)
		m_row_size_mode = 3;
	else if (rows_per_page == -2)
		m_row_size_mode = 2;
	else if (rows_per_page < 1)
		m_row_size_mode = 1;
	else
	{
		m_row_size_mode = 0;
		m_rows_per_page = rows_per_page;
	}
	UpdateNumPerPageVar();
	if (cb)
		m_entry_cb = cb;
	SetTextLanguageToken("");
	// New data starts scrolled to the top.
	m_first_row = 0;
	UpdateColumnWidths();
	m_ready = 1;
	if (m_mw)
		m_mw->RenderNeeded();
	return 1;
}

// Replaces every row with an unselected one, so any selection is lost; a negative count is taken
// as zero. It then recomputes rows per page, column widths and the table area, which shows, places
// or deletes the scrollbar as the new count needs.
char MWinTabPanel::SetNumRows(int rows)
{
	if (!m_ready)
	{
		DebugStandardError("char MWinTabPanel::SetNumRows(int)", DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	m_rows.assign((size_t)(rows > 0 ? rows : 0), _MWinTabPanelRowInfo{0});
	m_num_rows = rows > 0 ? rows : 0;
	UpdateNumPerPageVar();
	UpdateColumnWidths();
	GetSidebarDimensions();
	return 1;
}

// Unlike Free, this keeps the columns and callbacks and empties only the rows.
void MWinTabPanel::RemoveAllRows()
{
	m_rows.clear();
	m_num_rows = 0;
}

// Clears m_ready along with the callbacks, rows and columns, so SetNumRows refuses until
// SetEntryCallback runs again.
void MWinTabPanel::RemoveEntryCallbacks()
{
	m_entry_cb = nullptr;
	m_bg_colour_cb = nullptr;
	m_text_colour_cb = nullptr;
	m_text_scale_cb = nullptr;
	Free();
	m_ready = 0;
}

// A heading_height of 0 or less keeps the current height. With headings off, the height is forced
// to 0, so turning headings back on later needs a positive heading_height or the heading row stays
// 0 high. Column widths and the table area are then recomputed.
void MWinTabPanel::SetPreferences(char headings, char alternating_rows, char draw_beyond_data, char selection,
                                  char multiple_selection, char sorting, float heading_height)
{
	m_headings = headings;
	m_alternating_rows = alternating_rows;
	m_draw_beyond_data = draw_beyond_data;
	m_selection = selection;
	m_multi_mode = multiple_selection;
	m_sorting = sorting;
	if (heading_height > 0)
		m_heading_height = heading_height;
	if (!m_headings)
		m_heading_height = 0;
	UpdateColumnWidths();
	GetSidebarDimensions();
}

// Hands the struct's fields to the per-field overload; a null pointer is reported and changes
// nothing.
void MWinTabPanel::SetPreferences(const _MWinTabPanelPreferences* prefs)
{
	if (!prefs)
	{
		DebugStandardError("void MWinTabPanel::SetPreferences(_MWinTabPanelPreferences*)",
		                   DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	SetPreferences(prefs->headings, prefs->alternating_rows, prefs->draw_beyond_data, prefs->selection,
	               prefs->multiple_selection, prefs->sorting, prefs->heading_height);
}

// This only stores values and recomputes nothing. A changed margin reaches the column widths and
// the table area on the next UpdateColumnWidths or PositionUpdated call.
void MWinTabPanel::SetRenderPreferences(char draw_background, float margin_x, float top_margin, float headings_top,
                                        char dividers, float divider_top_inset, float divider_bottom_inset,
                                        char row_backgrounds, float row_alpha, char heading_background,
                                        float heading_alpha)
{
	// A negative value leaves its field unchanged.
	if (draw_background >= 0)
		m_draw_background = draw_background;
	if (margin_x >= 0)
		m_margin_x = margin_x;
	if (top_margin >= 0)
		m_top_margin = top_margin;
	if (headings_top >= 0)
		m_headings_top = headings_top;
	if (dividers >= 0)
		m_dividers = dividers;
	if (divider_top_inset >= 0)
		m_divider_top_inset = divider_top_inset;
	if (divider_bottom_inset >= 0)
		m_divider_bottom_inset = divider_bottom_inset;
	if (row_backgrounds >= 0)
		m_row_backgrounds = row_backgrounds;
	if (row_alpha >= 0)
		m_row_alpha = row_alpha;
	if (heading_background >= 0)
		m_heading_background = heading_background;
	if (heading_alpha >= 0)
		m_heading_alpha = heading_alpha;
}

void MWinTabPanel::SetRenderPreferences(const _MWinTabPanelRenderPreferences* prefs)
{
	if (!prefs)
	{
		DebugStandardError("void MWinTabPanel::SetRenderPreferences(_MWinTabPanelRenderPreferences*)",
		                   DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	SetRenderPreferences(prefs->draw_background, prefs->margin_x, prefs->top_margin, prefs->headings_top,
	                     prefs->dividers, prefs->divider_top_inset, prefs->divider_bottom_inset,
	                     prefs->row_backgrounds, prefs->row_alpha, prefs->heading_background, prefs->heading_alpha);
}

// Changing the mode clears the current selection first, so rows chosen under one mode never carry
// into another. Setting the same mode keeps the selection.
void MWinTabPanel::AllowMultipleRowsSelection(char mode)
{
	if (mode != m_multi_mode)
		ClearSel();
	m_multi_mode = mode;
}

// Checks the index against m_num_columns and reports a bad index under the caller's label.
char MWinTabPanel::ColumnExists(int column, const char* label)
{
	if (column >= 0 && column < m_num_columns)
		return 1;
	DebugErrorAlt(label, "Column does not exist [%d]", column);
	return 0;
}

// Returns null for an index out of range, without the error report that ColumnExists gives.
const _MWinTabPanelColumnInfo* MWinTabPanel::GetColumnInfo(int column) const
{
	return (column >= 0 && column < m_num_columns) ? &m_columns[(size_t)column] : nullptr;
}

// Stores a fixed share and turns off automatic widths so the shares take effect. A share of 0 is
// accepted and makes the column split what the others leave. A bad column or percentage is
// reported and ignored.
void MWinTabPanel::SetColumnWidthPercentage(int column, int percent)
{
	static const char* const label = "void MWinTabPanel::SetColumnWidthPercentage(int, int)";
	if (!ColumnExists(column, label))
		return;
	if (percent < 0 || percent > 100)
	{
		DebugErrorAlt(label, "Invalid percentage: [%d]", percent);
		return;
	}
	m_columns[(size_t)column].width_percentage = (unsigned char)percent;
	m_auto_widths = 0;
	UpdateColumnWidths();
}

// Only the alignment changes, so widths are not recomputed.
void MWinTabPanel::SetColumnTextAlign(int column, _MWinTextAlign align)
{
	if (ColumnExists(column, "void MWinTabPanel::SetColumnTextAlign(int, _MWinTextAlign)"))
		m_columns[(size_t)column].text_align = align;
}

// A hidden column gets width 0 when widths are recomputed, and the drawing code skips columns with
// no width.
void MWinTabPanel::HideColumn(int column, char hidden)
{
	if (!ColumnExists(column, "void MWinTabPanel::HideColumn(int, char)"))
		return;
	m_columns[(size_t)column].hidden = hidden;
	UpdateColumnWidths();
}

// A null scale or colour resets that part to the neutral 1 and white. Each set flag is raised only
// when its value differs from neutral, so RenderText multiplies in the column style only for
// styled columns.
void MWinTabPanel::SetColumnTextStyle(int column, const _Vector2d* scale, const _ColourRGBA* colour)
{
	if (!ColumnExists(column, "void MWinTabPanel::SetColumnTextStyle(int, _Vector2d*, _ColourRGBA*)"))
		return;
	_MWinTabPanelColumnInfo* c = &m_columns[(size_t)column];
	c->scale_x = scale ? scale->x : 1;
	c->scale_y = scale ? scale->y : 1;
	c->colour = colour ? *colour : _ColourRGBA{1, 1, 1, 1};
	c->scale_set = (c->scale_x != 1 || c->scale_y != 1) ? 1 : 0;
	c->colour_set = (c->colour.r != 1 || c->colour.g != 1 || c->colour.b != 1 || c->colour.a != 1) ? 1 : 0;
}

void MWinTabPanel::SetColumnTextStyle(int column, float sx, float sy, float r, float g, float b, float a)
{
	_Vector2d scale = {sx, sy};
	_ColourRGBA colour = {r, g, b, a};
	SetColumnTextStyle(column, &scale, &colour);
}

// A null scale or colour resets that part of the heading style to neutral.
void MWinTabPanel::SetTitleTextStyle(const _Vector2d* scale, const _ColourRGBA* colour)
{
	m_heading_scale_x = scale ? scale->x : 1;
	m_heading_scale_y = scale ? scale->y : 1;
	m_heading_colour = colour ? *colour : _ColourRGBA{1, 1, 1, 1};
}

// Unlike the column overload, a negative value here leaves its part unchanged. r, g and b change
// only together, when all three are non-negative.
void MWinTabPanel::SetTitleTextStyle(float sx, float sy, float r, float g, float b, float a)
{
	if (sx >= 0)
		m_heading_scale_x = sx;
	if (sy >= 0)
		m_heading_scale_y = sy;
	if (r >= 0 && g >= 0 && b >= 0)
	{
		m_heading_colour.r = r;
		m_heading_colour.g = g;
		m_heading_colour.b = b;
	}
	if (a >= 0)
		m_heading_colour.a = a;
}

// which selects the style to change: 0 for even rows, 1 for odd rows, -1 for both; any other value
// changes nothing. A null scale or colour means neutral.
void MWinTabPanel::SetRowTextStyle(char which, const _Vector2d* scale, const _ColourRGBA* colour)
{
	for (int i = 0; i < 2; i++)
	{
		if (which != -1 && which != i)
			continue;
		m_row_scale_x[i] = scale ? scale->x : 1;
		m_row_scale_y[i] = scale ? scale->y : 1;
		m_row_colour[i] = colour ? *colour : _ColourRGBA{1, 1, 1, 1};
	}
}

void MWinTabPanel::SetRowTextStyle(char which, float sx, float sy, float r, float g, float b, float a)
{
	_Vector2d scale = {sx, sy};
	_ColourRGBA colour = {r, g, b, a};
	SetRowTextStyle(which, &scale, &colour);
}

// In modes 1 to 3, rows per page comes from the actual area height divided by the layout's normal
// row height, which is scaled down for medium and small rows. For example, a row height of 20 in
// mode 2 on desktop becomes 13.2, and an area 200 high gives 15 rows. Mode 0 keeps its fixed
// count, and without a window nothing changes. A layout index out of range uses entry 0.
void MWinTabPanel::UpdateNumPerPageVar()
{
	if (m_row_size_mode < 1 || m_row_size_mode > 3 || !m_mw)
		return;
	int layout = m_mw->GetScreenLayout();
	float height = kRowHeights[(layout >= 0 && layout < ENG_NUM_LAYOUTS) ? layout : 0];
	if (m_row_size_mode == 2)
		height *= IS_HANDHELD() ? 0.8f : 0.66f;
	else if (m_row_size_mode == 3)
		height *= IS_HANDHELD() ? 0.6f : 0.4f;
	// The actual area comes through window scaling and may fall a hair short of the height set.
	m_rows_per_page = (int)(m_actual_area.h / height + 0.001f);
}

// First refreshes the table area, which may add the scrollbar and narrow m_table.w, then splits
// m_table.w less both margins among the visible columns. With automatic widths each visible column
// gets an equal share. Otherwise, zero-share columns split what the fixed shares leave when those
// shares total 99 or less, and in any other case the shares are scaled to fill the width.
void MWinTabPanel::UpdateColumnWidths()
{
	if (m_num_columns <= 0)
		return;
	GetSidebarDimensions();
	float width = m_table.w - 2 * m_margin_x;
	int visible = 0, zero = 0, total = 0;
	for (const _MWinTabPanelColumnInfo& c : m_columns)
		if (!c.hidden)
		{
			visible++;
			total += c.width_percentage;
			if (c.width_percentage == 0)
				zero++;
		}
	// If no visible column has a share, fixed widths would all be zero, so automatic widths are
	// switched back on.
	if (!m_auto_widths && total == 0)
		m_auto_widths = 1;
	for (_MWinTabPanelColumnInfo& c : m_columns)
	{
		if (c.hidden)
			c.width = 0;
		else if (m_auto_widths)
			c.width = width / visible;
		else if (total <= 99 && zero > 0)
			c.width = (c.width_percentage == 0) ? (100.0f - total) / zero * width / 100
			                                    : c.width_percentage * width / 100;
		else
			c.width = c.width_percentage * (width * 100 / total) / 100;
	}
	// Offsets are running sums from the table's left edge; hidden columns have width 0 and so
	// shift nothing.
	float x = 0;
	for (_MWinTabPanelColumnInfo& c : m_columns)
	{
		c.x_offset = x;
		x += c.width;
	}
	if (m_mw)
		m_mw->RenderNeeded();
}

// Gives the screen x of a column's left edge: area x plus margin plus the widths before it. An
// index past the last column gives the right edge of the last one, which the sort arrow and the
// dividers use.
float MWinTabPanel::ColumnLeft(int column)
{
	float x = m_actual_area.x + m_margin_x;
	for (int c = 0; c < column && c < m_num_columns; c++)
		x += m_columns[(size_t)c].width;
	return x;
}

// Recomputes the rows area from the actual area, the margins and the heading row, then the row
// height from rows per page. With headings on, rows start below the heading row at m_headings_top
// and keep one top margin at the bottom; with headings off, there is a top margin on each side.
// Without layout settings it returns 0 and changes nothing.
char MWinTabPanel::GetSidebarDimensions()
{
	MWinLayoutSettings* layout = GetLayoutSettings();
	if (!layout)
		return 0;
	const _Dimension& a = m_actual_area;
	m_table.x = a.x + m_margin_x;
	m_table.w = a.w - 2 * m_margin_x;
	if (m_headings)
	{
		m_table.y = a.y + m_headings_top + m_heading_height;
		m_table.h = a.h - m_headings_top - m_heading_height - m_top_margin;
	}
	else
	{
		m_table.y = a.y + m_top_margin + m_heading_height;
		m_table.h = a.h - 2 * m_top_margin - m_heading_height;
	}
	// With zero rows per page the old row height is kept, which avoids dividing by zero.
	if (m_rows_per_page > 0)
		m_row_height = m_table.h / m_rows_per_page;

	// When rows outnumber a page, the scrollbar is created if needed, placed from the original
	// area, tied to m_first_row, and its width is taken off the table width. The method then
	// returns 1.
	if (m_rows_per_page < m_num_rows)
	{
		if (!m_scrollbar)
			m_scrollbar = new MWinVertScrollbar(m_mw, MWIN_TABPANEL_SCROLLBAR_ID, m_group, "MWIN_TEXBUT_DEFAULT", "",
			                                    0, 0, 1, 1);
		m_scrollbar->m_shown = 1;
		const _Dimension& set = m_orig_area;
		float bar = layout->vbar_thickness;
		float offset = (m_headings ? m_headings_top : m_top_margin) + m_heading_height;
		m_scrollbar->SetOrigPos(set.x + set.w - m_margin_x - bar, set.y + offset, bar,
		                        set.h - offset - m_top_margin - m_heading_height);
		// For 50 rows at 10 per page, the values passed are 0, 40, 10 and 1.
		m_scrollbar->SetValues(0, m_num_rows - m_rows_per_page, m_rows_per_page, 1);
		m_scrollbar->RegisterFloatVariable(&m_first_row, 1, 0);
		m_table.w = a.w - 2 * m_margin_x - m_scrollbar->GetActualArea()->w;
		// A scrollbar is activated only when the panel itself is active, so a new bar matches the
		// panel's state.
		if (m_active && !m_scrollbar->IsActive())
			m_scrollbar->Activate();
		m_scrollbar_shown = 1;
		return 1;
	}
	// When every row fits, the scrollbar is deleted rather than hidden. The branch above recreates
	// it with placeholder geometry before placing it.
	if (m_scrollbar)
	{
		m_scrollbar->RemoveAllCallbacks();
		delete m_scrollbar;
		m_scrollbar = nullptr;
	}
	m_scrollbar_shown = 0;
	return 0;
}

// The order matters: rows per page comes from the new height first, then the widths, which also
// lay out the table area, then the table area again, before the base class's update.
void MWinTabPanel::PositionUpdated()
{
	UpdateNumPerPageVar();
	UpdateColumnWidths();
	GetSidebarDimensions();
	MWinButton::PositionUpdated();
}

char MWinTabPanel::Tick()
{
	// The momentum scroller belongs to handheld layouts; the desktop scrolls by the bar alone.
	return 0;
}

// Gives the area of the n-th row slot counted from the top of the table. While the table is
// scrolled partway, every slot moves up by the fraction; for example, first row 3.25, row height
// 20 and table y 100 put slot 0 at y 95.
char MWinTabPanel::GetNthDisplayedRowDimensionForColumn(int n, int column, _Dimension* area)
{
	static const char* const label = "char MWinTabPanel::GetNthDisplayedRowDimensionForColumn(int, int, _Dimension*)";
	if (!area || !ColumnExists(column, label))
		return 0;
	if (m_rows_per_page <= 0)
	{
		DebugErrorAlt(label, "%s: NUM PER PAGE <= 0", m_id);
		return 0;
	}
	float fraction = m_first_row - (int)m_first_row;
	area->x = ColumnLeft(column);
	area->y = m_table.y + (n - fraction) * m_row_height;
	area->w = m_columns[(size_t)column].width;
	area->h = m_row_height;
	return 1;
}

// Accepts rows from one above the first shown to one past a page, so partly visible rows are
// covered. The height is worked out from the table height rather than m_row_height. For example,
// first row 3.5, table y 100 and row height 20 put row 3 at y 90 and row 2 at y 70.
char MWinTabPanel::GetEntryDisplayedArea(int row, int column, _Dimension* area)
{
	if (row < 0 || column < 0 || !area || m_rows_per_page <= 0 || column >= m_num_columns)
		return 0;
	int first = (int)m_first_row;
	if (row < first - 1 || row >= first + 1 + m_rows_per_page)
		return 0;
	const _MWinTabPanelColumnInfo& c = m_columns[(size_t)column];
	area->x = m_actual_area.x + m_margin_x + c.x_offset;
	area->w = c.width;
	area->h = m_table.h / m_rows_per_page;
	area->y = m_table.y + (row - m_first_row) * area->h;
	return 1;
}

// Row -1 asks for the column heading. Out-of-range input, a missing callback or a null result all
// give an empty string, so callers can use the result directly.
const char* MWinTabPanel::GetEntryString(int row, int column)
{
	if (!m_entry_cb || row < -1 || row >= m_num_rows || column < 0 || column >= m_num_columns)
		return "";
	const char* text = m_entry_cb(row, column, this);
	return text ? text : "";
}

// With headings shown and asked for, the crop runs from the heading row's top down to the bottom
// margin; otherwise it covers only the rows area. Both use the table width, which excludes the
// scrollbar.
void MWinTabPanel::CropToTableRowsArea(char with_headings)
{
	if (!m_mw)
	{
		DebugErrorAlt("void MWinTabPanel::CropToTableRowsArea(char)", "No mwin.");
		return;
	}
	if (m_headings && with_headings)
		CropRenderAreaToArea(m_table.x, m_actual_area.y + m_headings_top, m_table.w,
		                     m_actual_area.h - m_headings_top - m_top_margin);
	else
		CropRenderAreaToArea(m_table.x, m_table.y, m_table.w, m_table.h);
}

// Ends a crop made by CropToTableRowsArea by turning the device crop off entirely, not by
// restoring an earlier crop.
void MWinTabPanel::RestoreAfterCrop()
{
	if (eng_main_device && eng_main_device->IsCropOn())
		eng_main_device->TurnOffCrop();
}

// Takes scroll input only when asked and a scrollbar exists.
char MWinTabPanel::WantsScrollingInput(char asking)
{
	return (asking && m_scrollbar) ? 1 : 0;
}

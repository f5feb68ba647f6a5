// The toolkit's table: rows and columns with an optional heading row, row backgrounds from the
// standard texture buttons, column dividers, a sort indicator, row selection (single, several or
// toggling) and its own vertical scrollbar when the rows do not fit.
//
// The panel keeps no cell texts: it asks the owner's entry callback for every visible entry each
// time it draws (row -1 for the headings). The owner sorts its own data, reading GetSortInfo.
#ifndef MWIN_TAB_PANEL_H
#define MWIN_TAB_PANEL_H

#include <vector>

#include "Engine/MWin/EngScroller.h"
#include "Engine/MWin/MWinButton.h"

class MWinTabPanel;
class MWinVertScrollbar;

#define MWIN_TABPANEL_SCROLLBAR_ID "MWIN_TP_VS_ID"

struct _MWinTabPanelColumnInfo
{
	unsigned char width_percentage;  // 0 to 100; 0 takes a share of what the others leave
	float width;
	float x_offset;  // from the table's left edge
	EngInt32 text_align;  // -1: the control's own
	char scale_set;
	float scale_x, scale_y;
	char colour_set;
	_ColourRGBA colour;
	char hidden;
};

struct _MWinTabPanelRowInfo
{
	char selected;
};

struct _MWinTabPanelSortInfo
{
	int main_column;  // -1 none
	char main_direction;
	int previous_column;
	char previous_direction;
};

struct _MWinTabPanelPreferences
{
	char headings;
	char alternating_rows;
	char draw_beyond_data;
	char selection;
	char multiple_selection;  // 0 single, 1 several with Shift or Ctrl, 2 each click toggles
	char sorting;
	float heading_height;
};

struct _MWinTabPanelRenderPreferences
{
	char draw_background;
	float margin_x;
	float top_margin;
	float headings_top;
	char dividers;
	float divider_top_inset;
	float divider_bottom_inset;
	char row_backgrounds;
	float row_alpha;
	char heading_background;
	float heading_alpha;
};

// The text of an entry; row -1 asks for the heading of the column.
typedef const char* (*MWIN_TABPANEL_ENTRY_CB)(int row, int column, MWinTabPanel* panel);
// A colour drawn over an entry with the standard texture button written to *slot (or null).
typedef const _ColourRGBA* (*MWIN_TABPANEL_ENTRY_BG_COLOUR_CB)(int row, int column, char* slot, MWinTabPanel* panel);
typedef const _ColourRGBA* (*MWIN_TABPANEL_ENTRY_TEXT_COLOUR_CB)(int row, int column, MWinTabPanel* panel);
typedef const _Vector2d* (*MWIN_TABPANEL_ENTRY_TEXT_SCALE_CB)(int row, int column, MWinTabPanel* panel);

class MWinTabPanel : public MWinButton
{
public:
	MWinTabPanel(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id, float x, float y, float w,
	             float h);
	~MWinTabPanel() override;

	// Set-up.
	void Reset();
	void Free();
	char SetEntryCallback(int rows, int columns, int rows_per_page, MWIN_TABPANEL_ENTRY_CB cb);
	char SetNumRows(int rows);
	void RemoveAllRows();
	int GetNumRows() const { return m_num_rows; }
	int GetNumColumns() const { return m_num_columns; }
	void SetEntryBgColourCallback(MWIN_TABPANEL_ENTRY_BG_COLOUR_CB cb) { m_bg_colour_cb = cb; }
	void SetEntryTextColourCallback(MWIN_TABPANEL_ENTRY_TEXT_COLOUR_CB cb) { m_text_colour_cb = cb; }
	void SetEntryTextScaleCallback(MWIN_TABPANEL_ENTRY_TEXT_SCALE_CB cb) { m_text_scale_cb = cb; }
	void RemoveEntryCallbacks();
	void SetPreferences(char headings, char alternating_rows, char draw_beyond_data, char selection,
	                    char multiple_selection, char sorting, float heading_height);
	void SetPreferences(const _MWinTabPanelPreferences* prefs);
	void SetRenderPreferences(char draw_background, float margin_x, float top_margin, float headings_top,
	                          char dividers, float divider_top_inset, float divider_bottom_inset,
	                          char row_backgrounds, float row_alpha, char heading_background, float heading_alpha);
	void SetRenderPreferences(const _MWinTabPanelRenderPreferences* prefs);
	void AllowSelection(char on) { m_selection = on; }
	void AllowMultipleRowsSelection(char mode);
	void AutoCalcColumnWidths(char on) { m_auto_widths = on; }

	// Columns.
	void SetColumnWidthPercentage(int column, int percent);
	void SetColumnTextAlign(int column, _MWinTextAlign align);
	void HideColumn(int column, char hidden);
	void SetColumnTextStyle(int column, const _Vector2d* scale, const _ColourRGBA* colour);
	void SetColumnTextStyle(int column, float sx, float sy, float r, float g, float b, float a);
	void SetTitleTextStyle(const _Vector2d* scale, const _ColourRGBA* colour);
	void SetTitleTextStyle(float sx, float sy, float r, float g, float b, float a);
	void SetRowTextStyle(char which, const _Vector2d* scale, const _ColourRGBA* colour);
	void SetRowTextStyle(char which, float sx, float sy, float r, float g, float b, float a);
	void UpdateColumnWidths();
	const _MWinTabPanelColumnInfo* GetColumnInfo(int column) const;

	// Selection.
	char SelectRow(int row, char mode, char call_back, char how);
	void ClearSel();
	void SelectAll();
	int GetNumSelectedRows();
	int GetFirstSelectedRow();
	int GetNthSelectedRowNumber(int n);
	char IsRowSelected(int row) const;
	char SetFirstSelectedRowNumberToColumnString(int column, const char* text);
	void ShowSel(char on);
	char RegisterIntVariable(int* var, char call_back);
	char RegisterCharVariable(char* var, char call_back);
	void UpdateFromRegisteredVariable(char call_back);

	// Sorting.
	void SetMainSortColumn(int column, char direction, char keep_previous);
	_MWinTabPanelSortInfo* GetSortInfo() { return &m_sort; }

	// Scrolling and geometry.
	void SetFirstRowDisplayed(int row);
	void EnsureLastRowDisplayed();
	void CenterToRowIfPossible(int row);
	void CenterToFirstSelectedRowIfPossible();
	void ShowFirstSelectedRow();
	int GetFirstDisplayedRow();
	int GetLastDisplayedRow();
	int GetNumDisplayedRows();
	int GetNthDisplayedRowNumber(int n);
	float GetFirstDisplayedRowFloat() const { return m_first_row; }
	int GetRowsPerPage() const { return m_rows_per_page; }
	float GetRowHeight() const { return m_row_height; }
	char GetNthDisplayedRowDimensionForColumn(int n, int column, _Dimension* area);
	char GetEntryDisplayedArea(int row, int column, _Dimension* area);
	const char* GetEntryString(int row, int column);
	void CropToTableRowsArea(char with_headings);
	void RestoreAfterCrop();
	char WantsScrollingInput(char asking);
	char GetSidebarDimensions();
	void UpdateNumPerPageVar();
	const _Dimension* GetTableArea() const { return &m_table; }
	MWinVertScrollbar* GetScrollbar() { return m_scrollbar; }

	// Overridden control operations.
	void PositionUpdated() override;
	char Tick() override;
	void Render() override;
	char HandleMouseButtonPressed(char other_button, char down, char unused) override;
	char HandleMouseButtonDoubleClicked(char other_button) override;
	void HandleMouseButtonPressCanceled() override;
	void HandleMouseMove() override;
	char HandleMouseWheel(int delta) override;
	char HandleKeyDown(int key) override;
	char KeepFocusOnMouseMove() override;
	void Activate() override;
	void Deactivate() override;

	void RenderBack();
	void RenderText();

	std::vector<_MWinTabPanelColumnInfo> m_columns;
	std::vector<_MWinTabPanelRowInfo> m_rows;
	int m_num_columns;
	int m_num_rows;
	int m_rows_per_page;
	char m_row_size_mode;  // 0 fixed rows per page, 1 normal, 2 medium, 3 small rows
	char m_headings;
	float m_heading_scale_x, m_heading_scale_y;
	_ColourRGBA m_heading_colour;
	float m_row_scale_x[2], m_row_scale_y[2];  // even rows, odd rows
	_ColourRGBA m_row_colour[2];
	char m_selection;
	char m_multi_mode;
	char m_sorting;
	char m_auto_widths;
	char m_full_row_strips;
	char m_alternating_rows;
	char m_draw_beyond_data;
	char m_draw_background;
	float m_margin_x;
	float m_top_margin;
	float m_headings_top;
	char m_heading_background;
	float m_heading_alpha;
	char m_row_backgrounds;
	char m_dividers;
	float m_divider_top_inset, m_divider_bottom_inset;
	float m_row_alpha;
	char m_show_sel;
	_MWinTabPanelSortInfo m_sort;
	MWIN_TABPANEL_ENTRY_CB m_entry_cb;
	MWIN_TABPANEL_ENTRY_BG_COLOUR_CB m_bg_colour_cb;
	MWIN_TABPANEL_ENTRY_TEXT_COLOUR_CB m_text_colour_cb;
	MWIN_TABPANEL_ENTRY_TEXT_SCALE_CB m_text_scale_cb;
	float m_first_row;  // fractional while the scrollbar is dragged
	float m_row_height;
	float m_heading_height;
	_Dimension m_table;  // the rows area
	char m_scrollbar_shown;
	EngScroller m_scroller;          // handheld and tablet builds only
	MWinVertScrollbar* m_scrollbar;  // owned; only while the rows do not fit

private:
	char ColumnExists(int column, const char* label);
	void LimitFirstRow();
	void CallBackSort();
	char MoveSelection(int amount);
	float ColumnLeft(int column);
};

#endif

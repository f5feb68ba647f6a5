// The tab panel: drawing the heading row, the row strips, the dividers, the entries and the
// built-in scrollbar.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinSettings.h"
#include "Engine/MWin/MWinTabPanel.h"
#include "Engine/MWin/MWinTextures.h"

namespace
{
// The number of standard texture button slots; a slot from the background colour callback outside
// 0 to this number less one is skipped.
const int kNumStandardSlots = 34;
}

// Drawing order is layer order: the control background if enabled, then row strips and dividers,
// then texts, then any extra render callback, then the scrollbar on top. The scrollbar is drawn
// cropped to the window rather than to the table.
void MWinTabPanel::Render()
{
	if (!PrepareForRender())
		return;
	_MWinTextureState state = GetRenderState();
	if (m_draw_background)
		RenderNormalBack(state);
	RenderBack();
	RenderText();
	if (m_extra_render_cb)
		m_extra_render_cb(this, &m_actual_area, state, m_extra_render_value, m_extra_render_user);
	if (m_scrollbar && m_scrollbar->IsShown())
	{
		CropRenderAreaToWindow();
		m_scrollbar->RenderNoPrepare();
		RestoreAfterRenderAreaCrop();
	}
	RestoreAfterRender();
}

// Draws the heading strip and sort arrow, then the row strips, then the callback colours over
// single entries, then the column dividers.
void MWinTabPanel::RenderBack()
{
	MWinTextures* textures = m_mw ? m_mw->GetTextures() : nullptr;
	if (!textures)
		return;
	const _Dimension& a = m_actual_area;
	if (m_headings)
	{
		CropToTableRowsArea(1);
		if (m_heading_background)
		{
			_ColourRGBA colour = {1, 1, 1, m_heading_alpha};
			textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_TAB_PANEL_HEADING),
			                            m_enabled ? MWIN_TEXTURE_STATE_NORMAL : MWIN_TEXTURE_STATE_DISABLED,
			                            a.x + m_margin_x, a.y + m_headings_top, a.w - 2 * m_margin_x,
			                            m_heading_height, &colour);
		}
		if (m_sort.main_column >= 0 && m_sort.main_column < m_num_columns)
		{
			// The sort arrow is a square one third of the heading height. It sits against the
			// right edge of the sorted column, centred vertically, and points up when the
			// direction is nonzero.
			float side = m_heading_height / 3;
			float x = ColumnLeft(m_sort.main_column + 1) - side;
			int slot = m_sort.main_direction ? MWIN_STD_TEXBUT_UP_ARROW : MWIN_STD_TEXBUT_DOWN_ARROW;
			textures->DrawTextureButton(textures->GetStandardTexButNum(slot), MWIN_TEXTURE_STATE_NORMAL, x,
			                            a.y + m_headings_top + m_heading_height / 2 - side / 2, side, side, nullptr);
		}
		RestoreAfterCrop();
	}
	if (m_rows_per_page < 1)
	{
		DebugErrorAlt("void MWinTabPanel::RenderBack()", "%s: NUM PER PAGE <= 0", m_id);
		return;
	}

	// top is the first row shown and fraction is how far it is scrolled off, so every strip moves
	// up by fraction times the row height. last is raised to a full page past first. For example,
	// top 0, page 10 and 4 rows give last 10: rows 4 to 10 become empty strips.
	int top = (int)m_first_row;
	float fraction = m_first_row - top;
	int first = top > 0 ? top : 0;
	int last = (top + m_rows_per_page < m_num_rows ? top + m_rows_per_page : m_num_rows) - 1;
	if (last < first + m_rows_per_page)
		last = first + m_rows_per_page;  // a partly scrolled page shows one row more
	if (m_row_height > 0)
	{
		CropToTableRowsArea(0);
		_ColourRGBA alpha = {1, 1, 1, m_row_alpha};
		const _ColourRGBA* colour = (m_row_alpha >= 0 && m_row_alpha < 1) ? &alpha : nullptr;
		// With full-row strips, or with no columns, each row is one strip the width of the table.
		// Otherwise each column gets its own strip, and zero-width columns are skipped.
		char one_strip = (m_full_row_strips || m_num_columns <= 0) ? 1 : 0;
		int strips = one_strip ? 1 : m_num_columns;
		float x = a.x + m_margin_x;
		for (int s = 0; s < strips; s++)
		{
			float w = one_strip ? m_table.w : m_columns[(size_t)s].width;
			if (w <= 0)
				continue;
			for (int r = first; r <= last; r++)
			{
				float y = (r - top - fraction) * m_row_height + m_table.y;
				int slot = -1;
				// Rows past the data get the empty strip only when both drawing beyond data and
				// row backgrounds are on. A selected row always gets the selection strip, even
				// with row backgrounds off. Other rows get the normal strip, or the second one on
				// odd rows when rows alternate.
				if (r < 0 || r >= m_num_rows)
				{
					if (m_draw_beyond_data && m_row_backgrounds)
						slot = MWIN_STD_TEXBUT_TAB_PANEL_ROW_EMPTY;
				}
				else if (m_rows[(size_t)r].selected)
					slot = MWIN_STD_TEXBUT_TAB_PANEL_ROW_SEL;
				else if (m_row_backgrounds)
					slot = (m_alternating_rows && (r & 1)) ? MWIN_STD_TEXBUT_TAB_PANEL_ROW_BACK2
					                                       : MWIN_STD_TEXBUT_TAB_PANEL_ROW_BACK1;
				if (slot >= 0)
					textures->DrawTextureButton(textures->GetStandardTexButNum(slot), MWIN_TEXTURE_STATE_NORMAL, x, y,
					                            w, m_row_height, colour);
			}
			x += w;
		}
		// The callback is asked about every column and row slot in range, including slots past the
		// data. It draws only when it returns a colour together with a valid slot.
		if (m_bg_colour_cb)
		{
			for (int c = 0; c < m_num_columns; c++)
			{
				const _MWinTabPanelColumnInfo& col = m_columns[(size_t)c];
				if (col.width <= 0)
					continue;
				float cx = a.x + m_margin_x + col.x_offset;
				for (int r = first; r <= last; r++)
				{
					char slot = -1;
					const _ColourRGBA* entry_colour = m_bg_colour_cb(r, c, &slot, this);
					if (!entry_colour || slot < 0 || slot >= kNumStandardSlots)
						continue;
					float y = (r - top - fraction) * m_row_height + m_table.y;
					textures->DrawTextureButton(textures->GetStandardTexButNum(slot), MWIN_TEXTURE_STATE_NORMAL, cx, y,
					                            col.width, m_row_height, entry_colour);
				}
			}
		}
		RestoreAfterCrop();
	}

	MWinLayoutSettings* layout = GetLayoutSettings();
	// Dividers need full-row strips, at least two columns and a positive divider width in the
	// layout settings.
	if (!m_dividers || !layout || !m_full_row_strips || m_num_columns < 2 || layout->tab_divider_width <= 0)
		return;
	float inset = m_headings ? m_headings_top : m_top_margin;
	struct Pass
	{
		float top, height;
		char crop;
	} passes[2];
	int num_passes = 0;
	// When drawing beyond data there is one cropped pass down the whole height. Otherwise there
	// are two: an uncropped pass over the heading row, then a cropped pass that starts where row 0
	// sits, moving with the scroll, and ends with the data.
	if (m_draw_beyond_data)
	{
		passes[num_passes++] = {a.y + m_divider_top_inset + inset,
		                        a.h - m_top_margin - inset - m_divider_top_inset - m_divider_bottom_inset, 1};
	}
	else
	{
		passes[num_passes++] = {a.y + m_divider_top_inset, m_heading_height - m_divider_top_inset + m_divider_bottom_inset,
		                        0};
		float main_top = a.y - (top + fraction) * m_row_height + m_heading_height + inset;
		passes[num_passes++] = {main_top, m_num_rows * m_row_height - m_top_margin - inset - m_divider_top_inset -
		                                      m_divider_bottom_inset,
		                        1};
	}
	_ColourRGBA half = {1, 1, 1, 0.5f};
	int divider = textures->GetStandardTexButNum(MWIN_STD_TEXBUT_TAB_PANEL_VERT_DIV);
	for (int p = 0; p < num_passes; p++)
	{
		if (passes[p].height <= 0)
			continue;
		if (passes[p].crop)
			CropToTableRowsArea(m_draw_beyond_data ? 1 : 0);
		// A divider is drawn at half alpha on the right edge of each column except the last,
		// skipping zero-width columns.
		for (int c = 0; c < m_num_columns - 1; c++)
		{
			if (m_columns[(size_t)c].width <= 0)
				continue;
			textures->DrawTextureButton(divider, MWIN_TEXTURE_STATE_NORMAL, ColumnLeft(c + 1), passes[p].top,
			                            layout->tab_divider_width, passes[p].height, &half);
		}
		if (passes[p].crop)
			RestoreAfterCrop();
	}
}

// Draws the headings, then each shown row's entries column by column, asking the entry callback
// every time. The font's scale and colour are saved first and restored at the end, because each
// entry changes them. Since every entry sets its own crop, the button's crop is put back
// afterwards if one was on; otherwise cropping is turned off.
void MWinTabPanel::RenderText()
{
	UpdateTextFontColourAndScale();
	EngFont* font = GetTextFont();
	MWinLayoutSettings* layout = GetLayoutSettings();
	if (!font || !layout || !eng_main_device)
		return;
	if (m_rows_per_page < 1)
	{
		DebugErrorAlt("void MWinTabPanel::RenderText()", "%s: NUM PER PAGE <= 0", m_id);
		return;
	}
	// The row height comes from the table height, as in GetEntryDisplayedArea.
	float row_h = m_table.h / m_rows_per_page;
	if (m_num_columns <= 0 || (m_num_rows <= 0 && !m_headings) || row_h <= 0 || !m_entry_cb)
		return;
	_Vector2d font_scale;
	_ColourRGBA font_colour;
	font->GetScale(&font_scale);
	font->GetColour(&font_colour);
	char was_cropping = eng_main_device->IsCropOn();
	const _Dimension& a = m_actual_area;

	// A column alignment of -1 falls back to the control's own alignment.
	auto draw = [&](const char* text, int column, float x, float y, float w, float h) {
		EngInt32 align = m_columns[(size_t)column].text_align;
		if (align < 0)
			align = m_align;
		m_mw->RenderTextPart(m_font_num, (_MWinTextAlign)align, layout->row_text_margin, x, y, w, h, nullptr, text, 0, 0,
		                     1, m_shrink);
	};

	if (m_headings)
	{
		for (int c = 0; c < m_num_columns; c++)
		{
			const _MWinTabPanelColumnInfo& col = m_columns[(size_t)c];
			if (col.width <= 0)
				continue;
			float x = a.x + m_margin_x + col.x_offset;
			// Heading scale is font scale times heading style times any callback scale for row -1.
			// A callback colour replaces the heading colour outright; the default is font colour
			// times heading colour.
			float sx = font_scale.x * m_heading_scale_x, sy = font_scale.y * m_heading_scale_y;
			const _Vector2d* scale = m_text_scale_cb ? m_text_scale_cb(-1, c, this) : nullptr;
			if (scale)
			{
				sx *= scale->x;
				sy *= scale->y;
			}
			font->SetScale(sx, sy);
			const _ColourRGBA* colour = m_text_colour_cb ? m_text_colour_cb(-1, c, this) : nullptr;
			if (colour)
				font->SetColour(colour);
			else
				font->SetColour(font_colour.r * m_heading_colour.r, font_colour.g * m_heading_colour.g,
				                font_colour.b * m_heading_colour.b, font_colour.a * m_heading_colour.a);
			CropRenderAreaToArea(x, a.y + m_headings_top, col.width, m_heading_height);
			draw(m_entry_cb(-1, c, this), c, x, a.y + m_headings_top, col.width, m_heading_height);
		}
	}

	int top = (int)m_first_row;
	float fraction = m_first_row - top;
	int first = top > 0 ? top : 0;
	// The loop runs up to end inclusive, so while scrolled partway the partly shown row below is
	// drawn too, but rows past the data never are.
	int end = top + m_rows_per_page < m_num_rows ? top + m_rows_per_page : m_num_rows;
	for (int c = 0; c < m_num_columns; c++)
	{
		const _MWinTabPanelColumnInfo& col = m_columns[(size_t)c];
		if (col.width <= 0)
			continue;
		float x = a.x + m_margin_x + col.x_offset;
		for (int r = first; r <= end && r < m_num_rows; r++)
		{
			float y = (r - top - fraction) * row_h + m_table.y;
			if (y < 0 || y >= 640 - row_h)
				continue;
			// Even rows use style 0 and odd rows style 1. Scale is font times row style times
			// callback times column scale. Colour is the callback's colour, or font times row
			// colour, then times the column colour if set; for example, alphas of 1, 0.8 and 0.5
			// give 0.4.
			int style = r & 1;
			float sx = font_scale.x * m_row_scale_x[style], sy = font_scale.y * m_row_scale_y[style];
			const _Vector2d* scale = m_text_scale_cb ? m_text_scale_cb(r, c, this) : nullptr;
			if (scale)
			{
				sx *= scale->x;
				sy *= scale->y;
			}
			if (col.scale_set)
			{
				sx *= col.scale_x;
				sy *= col.scale_y;
			}
			font->SetScale(sx, sy);
			const _ColourRGBA* given = m_text_colour_cb ? m_text_colour_cb(r, c, this) : nullptr;
			const _ColourRGBA& rc = m_row_colour[style];
			_ColourRGBA colour = given ? *given
			                           : _ColourRGBA{font_colour.r * rc.r, font_colour.g * rc.g, font_colour.b * rc.b,
			                                         font_colour.a * rc.a};
			if (col.colour_set)
				colour = {colour.r * col.colour.r, colour.g * col.colour.g, colour.b * col.colour.b,
				          colour.a * col.colour.a};
			font->SetColour(&colour);
			// The entry's crop, held inside the table.
			float crop_y = y, crop_h = row_h;
			// For example, table y 100 and row height 20 with y 90 give a crop from 100 that is 10
			// high. The text is still drawn at y 90 at full height, so it is clipped rather than
			// squeezed.
			if (crop_y < m_table.y)
			{
				crop_h -= m_table.y - crop_y;
				crop_y = m_table.y;
			}
			if (crop_y + crop_h > m_table.y + m_table.h)
				crop_h = m_table.y + m_table.h - crop_y;
			CropRenderAreaToArea(x, crop_y, col.width, crop_h);
			draw(m_entry_cb(r, c, this), c, x, y, col.width, row_h);
		}
	}

	font->SetScale(&font_scale);
	font->SetColour(&font_colour);
	if (was_cropping)
		CropRenderAreaToButtonNew2();
	else
		eng_main_device->TurnOffCrop();
}

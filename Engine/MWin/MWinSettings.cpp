// The toolkit's standard settings, the per-layout metric records and their widescreen scaling.
#include <string.h>

#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"

namespace
{
// Per-layout standard values, indexed by _EngLayout 0 to 4.
const float kTitleBarHeight[ENG_NUM_LAYOUTS] = {30, 50, 55, 35, 40};
const float kTitleButtonWidth[ENG_NUM_LAYOUTS] = {50, 140, 100, 90, 80};
const float kTitleButtonHeight[ENG_NUM_LAYOUTS] = {22, 36, 50, 28, 33};
const float kTitleButtonMargin[ENG_NUM_LAYOUTS] = {5, 6, 4, 7, 6};
const float kDefaultButtonWidth[ENG_NUM_LAYOUTS] = {60, 100, 60, 60, 60};
const float kDefaultButtonHeight[ENG_NUM_LAYOUTS] = {20, 45, 65, 25, 35};
const float kWindowCropMarginY[ENG_NUM_LAYOUTS] = {3, 6, 6, 3, 3};
const float kExtraBarWidth[ENG_NUM_LAYOUTS] = {30, 20, 14, 4, 4};
const float kExtraThumbWidth[ENG_NUM_LAYOUTS] = {28, 20, 14, 4, 4};
const float kRowTextMargin[ENG_NUM_LAYOUTS] = {3, 7, 4, 7, 6};
const float kChoiceBoxGap[ENG_NUM_LAYOUTS] = {3, 6, 3, 6, 3};
const float kScriptMarginX[ENG_NUM_LAYOUTS] = {5, 12, 8, 8, 5};
const float kScriptMarginY[ENG_NUM_LAYOUTS] = {5, 8, 5, 5, 5};
const float kTabRowHeight[ENG_NUM_LAYOUTS] = {20, 22, 36, 25, 25};
// Each row fills frame_values at the same index, and each column is one layout.
const float kFrameValues[4][ENG_NUM_LAYOUTS] = {
	{30, 30, 45, 25, 30}, {30, 30, 60, 25, 40}, {3, 0, 4, 0, 0}, {5, 0, 5, 0, 0}};

void SetColour4(float* out, float a, float b, float c, float d)
{
	out[0] = a;
	out[1] = b;
	out[2] = c;
	out[3] = d;
}

// The widescreen ratio of the window; 1 for a 4:3 window or before one exists.
float WidescreenRatio()
{
	float r = eng_main_window_x_widescreen_ratio;
	return r > 0 ? r : 1.0f;
}
} // namespace

// It builds a base record from the standard sizes. Example: width 20, height 15: arrows 20 × 15,
// horizontal thumb 30, vertical thumb 40, sidebar 25, checkbox gap 5, range values 10 and 30. The
// title bar height, title text margin and default button size are written only when full is set.
void MWin::SetupLayoutRecord(_EngLayout layout, char full)
{
	MWinLayoutSettings* s = &m_settings.layouts[layout];
	const float w = m_std_button_width, h = m_std_button_height, m = m_std_margin, m2 = m_std_margin_2;
	if (full)
	{
		s->title_bar_height = kTitleBarHeight[layout];
		s->title_text_margin = 7;
		s->default_button_width = kDefaultButtonWidth[layout];
		s->default_button_height = kDefaultButtonHeight[layout];
	}
	s->title_button_width = kTitleButtonWidth[layout];
	s->title_button_height = kTitleButtonHeight[layout];
	s->title_button_margin = kTitleButtonMargin[layout];
	s->title_button_y_offset = 0;
	s->title_buttons_swapped = 0;
	s->window_crop_margin_x = 3;
	s->window_crop_margin_y = kWindowCropMarginY[layout];
	s->extra_vbar_width = kExtraBarWidth[layout];
	s->extra_vthumb_width = kExtraThumbWidth[layout];
	s->extra_hbar_height = kExtraBarWidth[layout];
	s->extra_hthumb_height = kExtraThumbWidth[layout];
	// text_scale_x and text_scale_y are left as the caller set them.
	s->text_margin_x = m;
	s->text_margin_y = 0;
	s->two_line_gap = 10;
	s->row_text_margin = kRowTextMargin[layout];
	s->arrow_width = w;
	s->arrow_height = h;
	s->arrow_margin = m;
	s->hbar_thickness = h;
	s->hthumb_length = 2 * h;
	s->vbar_thickness = w;
	s->vthumb_length = 2 * w;
	s->sidebar_width = 1.25f * w;
	s->sidebar_margin = 3;
	s->hbar_track_margin = m;
	s->vbar_track_margin = m2;
	s->list_arrow_width = w;
	s->list_arrow_height = h;
	s->list_arrow_margin = w;
	s->checkbox_width = w;
	s->checkbox_height = h;
	s->checkbox_gap = w / 4;
	s->checkbox_margin = m;
	s->choice_box_gap = kChoiceBoxGap[layout];
	s->script_margin_x = kScriptMarginX[layout];
	s->script_margin_y = kScriptMarginY[layout];
	s->tab_row_height = kTabRowHeight[layout];
	s->tab_divider_width = 2;
	s->tab_divider_top_inset = 1;
	s->tab_divider_bottom_inset = 0;
	s->pie_values[0] = 0;
	s->pie_values[1] = 0.05f;
	// The graph values are copied as a block from this local table.
	const float graph[5] = {0, 4, 2, 2, 8};
	memcpy(s->graph_values, graph, sizeof(graph));
	s->range_values[0] = 2 * h / 3;
	s->range_values[1] = 2 * h;
	s->colour_picker_counts[0] = 2;
	s->colour_picker_counts[1] = 2;
	for (int i = 0; i < 4; i++)
		s->frame_values[i] = kFrameValues[i][layout];
}

// With full set, it also resets the control flags, the activation rules, the clear method, the
// background file name, the panel defaults and the text colour multiplier. The remaining defaults
// and all five layout records are rewritten on every call. GetLayoutSettings hands out
// m_layout_settings, which UpdateLayoutSettings rebuilds from these records.
void MWin::SetupStandardSettings(char full)
{
	_MWinSettings* s = &m_settings;
	if (full)
	{
		for (int i = 0; i < 4; i++)
			s->controlled_from_main[i] = 1;
		s->activate_collection_under_mouse = 1;
		s->activate_window_under_mouse = 1;
		s->clear_method = MWIN_CLEAR_NONE;
		s->bg_image_file[0] = 0;
		memset(s->panel_defaults, 0, sizeof(s->panel_defaults));
		s->text_colour_multiplier = 1.0f;
	}
	s->shrink_text_to_fit = 1;
	s->choice_box_style = 2; // desktop build
	for (int i = 0; i < 4; i++)
		s->tab_panel_defaults[i] = 1;
	for (int i = 0; i < 3; i++)
		s->pie_defaults.flags[i] = 1;
	s->pie_defaults.style = -1;
	SetColour4(s->pie_defaults.colour1, 0.8f, 0.3984f, 0.3984f, 0.3984f);
	SetColour4(s->pie_defaults.colour2, 0.8f, 0.3984f, 0, 0);
	s->pie_defaults.value = 0;
	SetColour4(s->graph_defaults.colour1, 0.6f, 0.6f, 0.6f, 0.6f);
	SetColour4(s->graph_defaults.colour2, 0.6f, 0.6f, 1, 1);
	s->graph_defaults.value = 1.0f;
	s->graph_defaults.flags[0] = 0;
	s->graph_defaults.flags[1] = 1;
	s->graph_defaults.flags[2] = 1;
	for (int i = 0; i < 3; i++)
		s->colour_picker_defaults[i] = 0;
	for (int l = 0; l < ENG_NUM_LAYOUTS; l++)
		SetupLayoutRecord((_EngLayout)l, full);
}

// A non-positive width or height, or a negative margin, keeps the current value. The partial
// set-up then redoes the layout records while keeping their full-only fields.
void MWin::SetStandardButtonsWidthAndHeightAndMargins(float w, float h, float m, float m2)
{
	if (w > 0)
		m_std_button_width = w;
	if (h > 0)
		m_std_button_height = h;
	if (m >= 0)
		m_std_margin = m;
	if (m2 >= 0)
		m_std_margin_2 = m2;
	SetupStandardSettings(0);
}

// Each working record is copied fresh from its base record, then the fields listed below are
// multiplied by the widescreen ratio. Example: ratio 1.5 turns an arrow width of 20 into 30 and a
// colour-picker count of 2 into 3. Without auto-resize, or at a ratio of exactly 1, the copy stays
// unscaled.
void MWin::UpdateLayoutSettings()
{
	const float r = WidescreenRatio();
	for (int l = 0; l < ENG_NUM_LAYOUTS; l++)
	{
		MWinLayoutSettings* s = &m_layout_settings[l];
		*s = m_settings.layouts[l]; // from the base record, so updates never compound
		if (!m_auto_resize || r == 1.0f)
			continue;
		float* x_fields[] = {&s->title_text_margin, &s->title_button_margin, &s->extra_vbar_width,
		                     &s->extra_vthumb_width, &s->text_margin_x, &s->row_text_margin, &s->arrow_width,
		                     &s->arrow_margin, &s->vbar_thickness, &s->sidebar_width, &s->list_arrow_width,
		                     &s->list_arrow_margin, &s->checkbox_width, &s->checkbox_gap, &s->checkbox_margin,
		                     &s->choice_box_gap, &s->script_margin_x, &s->tab_divider_width, &s->graph_values[1],
		                     &s->graph_values[2], &s->graph_values[3], &s->range_values[0], &s->range_values[1],
		                     &s->frame_values[1], &s->frame_values[2]};
		for (float* f : x_fields)
			*f *= r;
		s->colour_picker_counts[0] = EngMathRound(s->colour_picker_counts[0] * r);
	}
}

MWinLayoutSettings* MWin::GetLayoutSettings()
{
	return GetLayoutSettings(m_layout);
}

// An out-of-range layout gives null, and callers such as the scrollbar drawing return early on it.
MWinLayoutSettings* MWin::GetLayoutSettings(_EngLayout layout)
{
	if (layout < 0 || layout >= ENG_NUM_LAYOUTS)
		return nullptr;
	return &m_layout_settings[layout];
}

void MWin::GetSettings(_MWinSettings* out)
{
	if (out)
		*out = m_settings;
}

void MWin::SetSettings(const _MWinSettings* in)
{
	if (in)
		m_settings = *in;
}

void MWin::SetControlledFromMainSettings(char a, char b, char c, char d)
{
	m_settings.controlled_from_main[0] = a;
	m_settings.controlled_from_main[1] = b;
	m_settings.controlled_from_main[2] = c;
	m_settings.controlled_from_main[3] = d;
}

float MWin::GetVirtualWidth(_EngLayout layout) const
{
	// Unlike GetLayoutSettings, an out-of-range layout falls back to the desktop sizes rather than
	// failing.
	if (layout < 0 || layout >= ENG_NUM_LAYOUTS)
		layout = ENG_LAYOUT_DESKTOP;
	return m_virtual_size[layout][0];
}

float MWin::GetVirtualHeight(_EngLayout layout) const
{
	if (layout < 0 || layout >= ENG_NUM_LAYOUTS)
		layout = ENG_LAYOUT_DESKTOP;
	return m_virtual_size[layout][1];
}

// It centres a width shrunk or grown by the ratio inside the original width. Example: x 0, w 640,
// ratio 0.75 gives 0 + (640 − 480)/2 = 80. MWinUnapplyWidescreenRatioToXPos subtracts the same
// shift.
float MWinApplyWidescreenRatioToXPos(float x, float w)
{
	const float r = WidescreenRatio();
	if (r == 1.0f)
		return x;
	return x + (w - r * w) / 2;
}

float MWinUnapplyWidescreenRatioToXPos(float x, float w)
{
	const float r = WidescreenRatio();
	if (r == 1.0f)
		return x;
	return x - (w - r * w) / 2;
}

float MWinApplyNarrowscreenRatioToYPos(float y, float h)
{
	// The vertical shift uses its own narrowscreen ratio, and a ratio that is not positive or
	// equals 1 leaves y unchanged.
	float r = eng_main_window_y_narrowscreen_ratio;
	if (r <= 0 || r == 1.0f)
		return y;
	return y + (h - r * h) / 2;
}

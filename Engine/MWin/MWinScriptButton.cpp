// The formatted-text control: its text and paragraphs, the line layout, the built-in scrollbar and
// the input it passes to that scrollbar.
#include "Engine/MWin/MWinScriptButton.h"

#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinSettings.h"

namespace
{
// A paragraph's line count is kept in 8 bits; longer paragraphs are laid out for 255 lines.
const int kMaxParagraphLines = 255;
// Tall enough that measuring never cuts a paragraph.
const float kMeasureHeight = 1.0e6f;
} // namespace

// Reset calls Free, so m_paragraphs must already be null from the initialiser list; free of a null
// pointer does nothing.
MWinScriptButton::MWinScriptButton(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id, float x,
                                   float y, float w, float h)
    : MWinButton(mw, id, group, MWIN_BUTTON_TYPE_SCRIPT, texbut_id, "", x, y, w, h), m_script_text(nullptr),
      m_paragraphs(nullptr), m_num_paragraphs(0), m_scrollbar(nullptr)
{
	Reset();
	MWinLayoutSettings* layout = GetLayoutSettings();
	// Without a window, its textures or layout settings the control gets no scrollbar, and every
	// input and drawing path checks m_scrollbar for null.
	if (mw && mw->GetTextures() && layout)
	{
		float bar = layout->vbar_thickness;
		// The bar runs along the right edge inside the control: with x 100, w 300 and a thickness
		// of 20 it spans x 380 to 400.
		m_scrollbar = new MWinVertScrollbar(mw, MWIN_SCRIPT_SCROLLBAR_ID, group, "MWIN_TEXBUT_DEFAULT", "",
		                                    x + w - bar, y, bar, h);
		// SetValues(0, 1, 0, 0) fills in page 0.1 and step 0.01 from the range;
		// GetSideBarDimensions gives the real range once the text is laid out.
		m_scrollbar->SetValues(0, 1, 0, 0);
		m_scrollbar->SetPos(0, 0);
	}
}

// The scrollbar goes before the paragraph table; the text itself is only pointed to, so it is not
// freed here.
MWinScriptButton::~MWinScriptButton()
{
	delete m_scrollbar;
	m_scrollbar = nullptr;
	Free();
}

// Forgets the text pointer and every layout count. Each style slot becomes opaque white with scale
// 0, which RenderTexts reads as the control's own scale.
void MWinScriptButton::Reset()
{
	Free();
	m_script_text = nullptr;
	m_first_line = 0;
	m_lines_per_page = 0;
	m_total_lines = 0;
	m_needs_sidebar = 0;
	m_script_text_width = 0;
	m_sidebar_shown = 0;
	m_type = MWIN_BUTTON_TYPE_SCRIPT;
	for (int s = 0; s < MWIN_SCRIPT_NUM_STYLES; s++)
		m_styles[s] = {1, 1, 1, 1, 0};
}

// Frees only the paragraph table; m_script_text is left as it is.
void MWinScriptButton::Free()
{
	free(m_paragraphs);
	m_paragraphs = nullptr;
	m_num_paragraphs = 0;
}

const MWinScriptParagraph* MWinScriptButton::GetParagraph(int n) const
{
	// Any index outside 0 to m_num_paragraphs - 1 gives null.
	return (n >= 0 && n < m_num_paragraphs) ? &m_paragraphs[n] : nullptr;
}

void MWinScriptButton::SetTextPointer(char* text)
{
	// A null text is ignored, and the current text and layout stay.
	if (!text)
		return;
	m_script_text = text;
	m_first_line = 0;
	// Parsing comes first because GetSideBarDimensions reads the line totals that ParseText
	// produces.
	ParseText();
	m_ready = 1;
	GetSideBarDimensions();
}

void MWinScriptButton::SetTextPointerToButtonText()
{
	if (!HasText())
	{
		DebugErrorAlt("void MWinScriptButton::SetTextPointerToButtonText()", "No text");
		return;
	}
	// Points at the first label string, so the control then shows its own label.
	SetTextPointer(m_text[0]);
}

void MWinScriptButton::ClearText()
{
	// m_script_text is kept, so a later Reload brings the same paragraphs back.
	Free();
	m_first_line = 0;
	GetSideBarDimensions();
}

// Returns to the top and parses the pointed-to text again, for use after the caller has changed it
// in place.
void MWinScriptButton::Reload()
{
	m_first_line = 0;
	if (m_script_text)
		ParseText();
	GetSideBarDimensions();
}

void MWinScriptButton::SetStyle(int style, float r, float g, float b, float a, float scale)
{
	if (style == 0)
	{
		DebugErrorAlt("void MWinScriptButton::SetStyle(int, float, float, float, float, float)",
		              "Style 0 is the button style and cannot be changed");
		return;
	}
	// Slot 4 is the last one that can be set. Tags can name style 5, but RenderTexts draws such
	// paragraphs with the control's own colour.
	if (style < 1 || style > 4)
	{
		DebugErrorAlt("void MWinScriptButton::SetStyle(int, float, float, float, float, float)",
		              "Invalid style num %d", style);
		return;
	}
	m_styles[style] = {r, g, b, a, scale};
}

void MWinScriptButton::SetTextColours(float r, float g, float b, float a)
{
	// This is the colour that RenderTexts applies, through UpdateTextFontColour, to paragraphs
	// outside styles 1 to 4.
	SetTextColour(r, g, b, a);
}

// Works in two passes over the same text: first a count, then a fill of exactly that many records.
// An empty text leaves no paragraphs.
void MWinScriptButton::ParseText()
{
	Free();
	if (!m_script_text)
		return;
	int length = (int)strlen(m_script_text);
	int count = MWinScriptCutParagraphs(m_script_text, length, nullptr, 0);
	if (count <= 0)
		return;
	m_paragraphs = (MWinScriptParagraph*)calloc((size_t)count, sizeof(MWinScriptParagraph));
	if (!m_paragraphs)
	{
		DebugStandardError("void MWinScriptButton::ParseText()", DEBUG_STD_ERR_OUT_OF_MEMORY);
		return;
	}
	m_num_paragraphs = MWinScriptCutParagraphs(m_script_text, length, m_paragraphs, count);
	CalcLinesInPars();
}

// Measures with the same font scale and margins as RenderTexts and puts the font's scale back at
// the end. It first checks whether the untagged text fits the box, narrowing the column by the
// bar's thickness when it does not. It then counts the wrapped lines of each paragraph and numbers
// them over the whole text. Without text, a font or layout it returns early and leaves the earlier
// counts in place.
void MWinScriptButton::CalcLinesInPars()
{
	static const char* const label = "void MWinScriptButton::CalcLinesInPars()";
	MWinLayoutSettings* layout = GetLayoutSettings();
	EngFont* font = (m_font_num >= 0) ? GetTextFont() : nullptr;
	if (!m_script_text || !font || !layout)
		return;
	float saved_x = 1, saved_y = 1;
	font->GetScale(&saved_x, &saved_y);
	float sx = m_text_scale_x, sy = m_text_scale_y;
	// The layout scale is applied only when both of its axes are positive.
	if (layout->text_scale_x > 0 && layout->text_scale_y > 0)
	{
		sx *= layout->text_scale_x;
		sy *= layout->text_scale_y;
	}
	font->SetScaleIncWidescreen(sx, sy);

	const _Dimension& a = m_actual_area;
	float left = a.x + layout->script_margin_x;
	float right = a.x + a.w - layout->script_margin_x;
	float top = a.y + layout->script_margin_y;
	float box_h = a.h - 2 * layout->script_margin_y;

	// Does the whole text, without its tags, fit the box?
	int length = (int)strlen(m_script_text);
	m_needs_sidebar = 0;
	char* plain = length > 0 ? (char*)EngMalloc((size_t)length + 1, "CalcLinesInPars", 0) : nullptr;
	if (plain)
	{
		int n = 0;
		for (int i = 0; i < length; i++)
		{
			// A tag is three characters: the skip of two here and the loop's own step drop all
			// three, so "<1<Hi" becomes "Hi".
			if (MWinScriptIsTagAt(m_script_text, length, i, nullptr, nullptr))
			{
				i += 2;
				continue;
			}
			plain[n++] = m_script_text[i];
		}
		plain[n] = 0;
		char all_shown = 1;
		// Called for its all_shown result: whether the whole untagged text fits the box.
		font->DrawMultilineText(left, top, right - left, box_h, 0, 0, plain, 0, 0, nullptr, nullptr, nullptr,
		                        &all_shown);
		EngFree(plain, 0, "CalcLinesInPars");
		if (!all_shown)
		{
			m_needs_sidebar = 1;
			right = a.x + a.w - layout->vbar_thickness - layout->script_margin_x;
		}
	}

	for (int p = 0; p < m_num_paragraphs; p++)
	{
		MWinScriptParagraph* par = &m_paragraphs[p];
		// An empty paragraph, such as a blank line between two newlines, counts as one line.
		int lines = 1;
		if (par->text_end > par->text_start && par->text_end <= length)
		{
			// The text is cut off at the paragraph's end for the measurement and restored
			// afterwards, so the caller's text must be writable.
			char kept = m_script_text[par->text_end];
			m_script_text[par->text_end] = 0;
			lines = 0;
			font->DrawMultilineText(left, top, right - left, kMeasureHeight, 0, 0, m_script_text + par->text_start, 0,
			                        0, nullptr, nullptr, &lines, nullptr);
			if (lines <= 0)
			{
				DebugErrorAlt(label, "Bad num lines for string <%s>", m_script_text + par->text_start);
				lines = 1;
			}
			m_script_text[par->text_end] = kept;
		}
		// A paragraph that shares its last line with the next one adds one line fewer. For
		// "Hi<2<There" that gives 0 and 1 lines, 1 line in all.
		if (!par->ends_line)
			lines--;
		// The count is capped to fit the 8-bit field.
		if (lines > kMaxParagraphLines)
			lines = kMaxParagraphLines;
		par->lines = (unsigned char)(lines < 0 ? 0 : lines);
	}

	float line_h = font->GetFontHeight(1);
	// With no usable line height the total stays 0, so GetSideBarDimensions will hide the bar.
	if (line_h <= 0)
	{
		m_lines_per_page = 1;
		m_total_lines = 0;
	}
	else
	{
		// For example, a 200-high box with margins of 10 and a line height of 18 gives 180 / 18 =
		// 10 lines per page.
		m_lines_per_page = (int)((a.h - 2 * layout->script_margin_y) / line_h);
		if (m_lines_per_page < 1)
			m_lines_per_page = 1;
		int total = 0;
		for (int p = 0; p < m_num_paragraphs; p++)
		{
			// These running totals let RenderTexts find the paragraph that holds a given line.
			m_paragraphs[p].first_line = total;
			total += m_paragraphs[p].lines;
		}
		m_total_lines = total;
	}
	font->SetScale(saved_x, saved_y);

	// Any paragraph that starts at or past the end of the text drops every paragraph. "Hi<1<"
	// gives a last paragraph starting at 5 of 5.
	char bad = 0;
	for (int p = 0; p < m_num_paragraphs; p++)
	{
		if (m_paragraphs[p].text_start >= length)
		{
			DebugErrorAlt(label, "%d: Bad start pos %d (%d).", p, m_paragraphs[p].text_start, length);
			bad = 1;
		}
		if (m_paragraphs[p].text_end > length)
		{
			DebugErrorAlt(label, "%d: Bad end pos %d (%d).", p, m_paragraphs[p].text_end, length);
			bad = 1;
		}
	}
	if (bad)
		ClearText();
}

// The bar shows only when the text did not fit and there are more lines than one page holds. For
// 25 lines and 10 per page the bar runs from -0.1 to 15, with a page of 10 and a step of 1.
void MWinScriptButton::GetSideBarDimensions()
{
	MWinLayoutSettings* layout = GetLayoutSettings();
	if (!layout)
		return;
	if (m_needs_sidebar && m_total_lines > 0 && m_total_lines > m_lines_per_page)
	{
		m_sidebar_shown = 1;
		m_script_text_width = m_actual_area.w - layout->sidebar_width;
		if (m_scrollbar)
		{
			// The bar is placed from the original area, not the actual one.
			const _Dimension& set = m_orig_area;
			float bar = layout->vbar_thickness;
			m_scrollbar->SetOrigPos(set.x + set.w - bar, set.y, bar, set.h);
			m_scrollbar->m_shown = 1;
			// From a little above 0, so that the first line can be reached by a drag to the top.
			m_scrollbar->SetValuesFloat(-0.1f, (float)(m_total_lines - m_lines_per_page), (float)m_lines_per_page,
			                            1);
			// Binding the bar makes each move of the bar write its value into m_first_line. The
			// registration also reads the current m_first_line into the bar straight away.
			m_scrollbar->RegisterFloatVariable(&m_first_line, 1, 0);
		}
		return;
	}
	// Otherwise the text gets the full width and the bar is hidden.
	m_sidebar_shown = 0;
	m_script_text_width = m_actual_area.w;
	if (m_scrollbar)
		m_scrollbar->Hide();
}

void MWinScriptButton::PositionUpdated()
{
	// Re-measures first, because a new width changes the wrapping, then sizes the bar, then lets
	// the base control update.
	CalcLinesInPars();
	GetSideBarDimensions();
	MWinButton::PositionUpdated();
}

char MWinScriptButton::Tick()
{
	// The momentum scroller belongs to handheld layouts; the desktop scrolls by the bar alone.
	return 0;
}

char MWinScriptButton::HandleMouseButtonPressed(char other_button, char down, char unused)
{
	// A press counts only when the bar is being dragged or is under the pointer; otherwise the
	// control reports it as not handled.
	if (m_scrollbar && (m_scrollbar->IsDragging() || m_scrollbar->IsUnderPointer()))
		return m_scrollbar->HandleMouseButtonPressed(other_button, down, unused);
	return 0;
}

char MWinScriptButton::HandleMouseButtonDoubleClicked(char other_button)
{
	if (!ShouldHandleMouseButtonDoubleClicked(other_button))
		return 0;
	if (m_scrollbar && m_scrollbar->HandleMouseButtonDoubleClicked(other_button))
		return 1;
	return 0;
}

void MWinScriptButton::HandleMouseButtonPressCanceled()
{
	if (m_scrollbar)
		m_scrollbar->HandleMouseButtonPressCanceled();
}

void MWinScriptButton::HandleMouseMove()
{
	// Moves go to the bar only during a drag.
	if (ShouldHandleMouseMove() && m_scrollbar && m_scrollbar->IsDragging())
		m_scrollbar->HandleMouseMove();
}

char MWinScriptButton::HandleMouseWheel(int delta)
{
	if (!ShouldHandleMouseWheel() || !m_scrollbar)
		return 0;
	float before = m_first_line;
	char handled = m_scrollbar->HandleMouseWheel(delta);
	// Less than a line from the top a notch up cannot step; it goes to the very top instead.
	if (handled && delta > 0 && before > 0 && m_first_line == before)
	{
		// Writes the top into the variable and reads it back into the bar without a callback, so
		// the bar and the text stay in step.
		m_first_line = 0;
		m_scrollbar->UpdateFromRegisteredVariable(0);
	}
	return handled;
}

char MWinScriptButton::HandleKeyDown(int key)
{
	if (!ShouldHandleKeyDown() || !m_scrollbar)
		return 0;
	return m_scrollbar->HandleKeyDown(key);
}

char MWinScriptButton::KeepFocusOnMouseMove()
{
	return m_scrollbar ? m_scrollbar->KeepFocusOnMouseMove() : 0;
}

void MWinScriptButton::Activate()
{
	// The bar is activated after the control and deactivated before it.
	MWinButton::Activate();
	if (m_scrollbar)
		m_scrollbar->Activate();
}

void MWinScriptButton::Deactivate()
{
	if (m_scrollbar)
		m_scrollbar->Deactivate();
	MWinButton::Deactivate();
}

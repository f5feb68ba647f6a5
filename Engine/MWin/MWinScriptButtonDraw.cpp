// The formatted-text control: drawing the background, the visible paragraphs and the scrollbar.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinScriptButton.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinSettings.h"

void MWinScriptButton::Render()
{
	// Nothing is drawn when PrepareForRender refuses. The bar is drawn after the control's render
	// state has been restored.
	if (!PrepareForRender())
		return;
	RenderBack(GetRenderState());
	RenderTexts();
	RestoreAfterRender();
	if (m_scrollbar)
		m_scrollbar->Render();
}

void MWinScriptButton::RenderBack(_MWinTextureState state)
{
	MWinLayoutSettings* layout = GetLayoutSettings();
	if (!m_sidebar_shown || !layout)
	{
		RenderNormalBack(state);
		return;
	}
	// The background stops where the sidebar begins.
	float w = m_actual_area.w;
	// The width is narrowed only for this call and then restored: with w 300 and a sidebar of 20
	// the back is drawn 280 wide.
	m_actual_area.w = w - layout->sidebar_width;
	RenderNormalBack(state);
	m_actual_area.w = w;
}

void MWinScriptButton::RenderTexts()
{
	static const char* const label = "void MWinScriptButton::RenderTexts()";
	static int not_working_reports = 0;
	MWinLayoutSettings* layout = GetLayoutSettings();
	EngFont* font = (m_font_num >= 0) ? GetTextFont() : nullptr;
	if (!m_paragraphs || m_num_paragraphs <= 0 || !font || !layout || !m_script_text || !eng_main_device)
		return;
	int length = (int)strlen(m_script_text);

	char prepared = 0;
	// The font's scale and colour are saved here and restored at the end, along with the
	// orientation set-up when this call made it.
	EngFontPrepareForDrawingWithOrientationIfNeeded(1, &prepared);
	_Vector2d saved_scale;
	_ColourRGBA saved_colour;
	font->GetScale(&saved_scale);
	font->GetColour(&saved_colour);

	const _Dimension& a = m_actual_area;
	float left = a.x + layout->script_margin_x;
	float right = a.x + m_script_text_width - layout->script_margin_x;
	float top = a.y + layout->script_margin_y;
	float bottom = a.y + a.h - layout->script_margin_y;

	float sx = m_text_scale_x, sy = m_text_scale_y;
	if (layout->text_scale_x > 0 && layout->text_scale_y > 0)
	{
		sx *= layout->text_scale_x;
		sy *= layout->text_scale_y;
	}
	font->SetScaleIncWidescreen(sx, sy);
	float line_h = font->GetFontHeight(1);

	// The first paragraph to draw, and the line inside it to start from.
	int first = (m_first_line > 0) ? (int)m_first_line : 0;
	int start = 0;
	for (int p = 0; p < m_num_paragraphs; p++)
		if (m_paragraphs[p].first_line <= first)
			start = p;
	int start_line = first - m_paragraphs[start].first_line;
	// A top line past the paragraph's own lines, as with a zero-line paragraph, moves on to the
	// next paragraph.
	if (start_line >= m_paragraphs[start].lines && start + 1 < m_num_paragraphs)
	{
		start++;
		start_line = 0;
	}
	else if (start_line >= m_paragraphs[start].lines)
		start_line = 0;
	if (start > 0 && !m_paragraphs[start - 1].ends_line)
	{
		start--;
		start_line = 0;
	}
	// The fraction of the top line shifts the text up: 0.6 of an 18-high line is 10.8.
	float offset = (m_first_line > 0) ? (m_first_line - (int)m_first_line) * line_h : 0;

	char was_cropping = eng_main_device->IsCropOn();
	// Text is cropped to the text width, so it never runs under the bar.
	CropRenderAreaToArea(a.x, a.y, m_script_text_width, a.h);

	float y = top;
	for (int p = start; p < m_num_paragraphs; p++)
	{
		const MWinScriptParagraph* par = &m_paragraphs[p];
		float scale = 1;
		if (par->style >= 1 && par->style <= 4)
		{
			const _MWinScriptStyle* style = &m_styles[par->style];
			font->SetColour(style->r, style->g, style->b, style->a);
			if (style->scale > 0)
				scale = style->scale;
		}
		else
			UpdateTextFontColour(font, nullptr);
		font->SetScaleIncWidescreen(sx * scale, sy * scale);

		EngInt32 align = par->alignment;
		// Untagged paragraphs take the control's alignment, or left when that alignment is outside
		// 0 to 2.
		if (align == -1)
			align = (m_align >= 0 && m_align <= 2) ? m_align : 0;
		// The x coordinate is the anchor for the alignment: the left edge, the midpoint, or the
		// right edge.
		float x = (align == 1) ? (left + right) / 2 : (align == 2 ? right : left);

		if (par->text_end > length || par->text_start > length)
		{
			DebugErrorAlt(label, "Something wrong A (%d, %d).", par->text_end, length);
			break;
		}
		char kept = m_script_text[par->text_end];
		m_script_text[par->text_end] = 0;
		float used = 0;
		int lines = 0;
		char finished = 1;
		// The allowed height goes two lines past the bottom so that a partly visible last line is
		// still drawn; the crop cuts it. Only the first paragraph skips lines.
		font->DrawMultilineText(x, y - offset, right - left, bottom - y + 2 * line_h, (char)align, 0,
		                        m_script_text + par->text_start, 1, (p == start) ? start_line : 0, nullptr, &used,
		                        &lines, &finished);
		m_script_text[par->text_end] = kept;
		// The counter is static, so at most five reports are made across every control.
		if ((used <= 0 || lines <= 0) && not_working_reports < 5)
		{
			not_working_reports++;
			DebugErrorAlt(label, "Multi-line not working for paragraph %d: <%s>", p, m_script_text + par->text_start);
		}
		float next = y + used;
		// A paragraph that does not end its line shares its last line with the next one.
		if (!par->ends_line)
			next -= (lines >= 2) ? used / lines : used;
		y = next;
		if (!finished || y >= bottom + 2 * line_h)
			break;
	}

	// The crop is restored to how it was before this call.
	if (was_cropping)
		CropRenderAreaToButtonNew2();
	else
		eng_main_device->TurnOffCrop();
	font->SetScale(&saved_scale);
	font->SetColour(&saved_colour);
	if (prepared)
		EngFontRestoreAfterDrawing();
}

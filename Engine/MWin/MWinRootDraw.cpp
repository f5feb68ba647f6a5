// The toolkit's frame: clearing or the background picture, the desktop's collections, the popup
// collection on top, and the text drawing shared by controls and window titles.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinFonts.h"

namespace
{
// Depth and blending around the desktop's drawing.
struct DrawBracket
{
	// Draws the toolkit in two passes. RenderMain clears the screen or draws the background
	// picture, then draws every desktop collection except the popup one, and RenderPopups draws
	// the popup collection on top. DrawBracket wraps both desktop calls: Begin saves the blending
	// and depth state and End restores it, so each Begin needs its End on the same object.
	// RenderText and RenderTextPart draw one line of text centred vertically in an area, shrinking
	// it sideways to fit when asked, and RenderMultilineText draws wrapped text in an area.
	char depth_turned_off = 0;
	char blend_on = 0;
	int blend_src = 0, blend_dst = 0;

	void Begin()
	{
		// Records whether depth was actually turned off, so End turns it back on only in that
		// case.
		depth_turned_off = eng_main_device->TurnOffDepthBufferIfNeeded();
		// The saved blending is put back in End; blending type 0 is used while the toolkit draws.
		eng_main_device->GetBlendingState(&blend_on, &blend_src, &blend_dst);
		eng_main_device->EnableBlendingType(0);
	}
	void End()
	{
		if (blend_on)
			eng_main_device->EnableSpecificBlending(blend_src, blend_dst);
		else
			eng_main_device->DisableBlending();
		if (depth_turned_off)
			eng_main_device->TurnOnDepthBuffer();
	}
};
} // namespace

void MWin::RenderMain()
{
	if (!eng_main_device || !IsOn())
		return;
	// On handheld and tablet devices the full-screen keyboard, while up, is all that is drawn.
	if (IS_MOBILE() && PopupRenderFullScreenTextEntryMobile(1))
		return;
	if (!m_desktop)
	{
		DebugError(ENG_FUNC, "No desktop");
		return;
	}
	// These flags record whether this call began rendering or prepared 2D, so only what it started
	// is undone at the end.
	char began = 0, prepared = 0;
	switch (m_settings.clear_method)
	{
	case MWIN_CLEAR_IMAGE:
	{
		// The picture is drawn at once, so rendering begins and 2D is prepared here; the other
		// modes clear first and do both afterwards.
		began = eng_main_device->BeginRenderingIfNeeded();
		prepared = eng_main_device->PrepareFor2DWithOrientationIfNeeded(1);
		// The settings' texture takes precedence over the built-in one, and either is drawn only
		// if IsOk reports it ready.
		EngTexture* bg = m_settings.bg_image_texture ? m_settings.bg_image_texture : &m_bg_texture;
		if (bg->IsOk())
			bg->Draw();
		break;
	}
	case MWIN_CLEAR_COLOUR_AND_DEPTH:
		eng_main_device->ClearScreenAndDepthBuffers();
		break;
	case MWIN_CLEAR_COLOUR:
		eng_main_device->ClearScreenBuffer();
		break;
	// Any other method draws over the previous frame without clearing.
	default:
		break;
	}
	if (m_settings.clear_method != MWIN_CLEAR_IMAGE)
	{
		prepared = eng_main_device->PrepareFor2DWithOrientationIfNeeded(1);
		began = eng_main_device->BeginRenderingIfNeeded();
	}
	DrawBracket bracket;
	bracket.Begin();
	// The popup collection is left out here because RenderPopups draws it after the rest.
	m_desktop->RenderAllExceptPopupCollection();
	bracket.End();
	// Rendering ends before the 2D state is restored, the reverse of the order it was set up in.
	if (began)
		eng_main_device->EndRendering();
	if (prepared)
		eng_main_device->RestoreAfter2D();
}

char MWin::RenderPopups()
{
	// Returns 0 when nothing was drawn, including when no popup collection exists.
	if (!eng_main_device || !IsOn() || !m_popup.collection)
		return 0;
	// A full-screen keyboard drawn here counts as the popups being drawn.
	if (IS_MOBILE() && PopupRenderFullScreenTextEntryMobile(0))
		return 1;
	if (!m_desktop)
	{
		DebugError(ENG_FUNC, "No desktop");
		return 0;
	}
	DrawBracket bracket;
	bracket.Begin();
	m_desktop->RenderPopupCollection();
	bracket.End();
	return 1;
}

void MWin::RenderText(int font, _MWinTextAlign align, float margin, const _Dimension* area, const _Dimension* offset,
                      const ENG_CHAR* text, char unused, char orient, char shrink)
{
	if (!area)
		return;
	// Both overloads forward to RenderTextPart with a count of 0.
	RenderTextPart(font, align, margin, area->x, area->y, area->w, area->h, offset, text, 0, unused, orient, shrink);
}

void MWin::RenderText(int font, _MWinTextAlign align, float margin, float x, float y, float w, float h,
                      const _Dimension* offset, const ENG_CHAR* text, char unused, char orient, char shrink)
{
	RenderTextPart(font, align, margin, x, y, w, h, offset, text, 0, unused, orient, shrink);
}

void MWin::RenderTextPart(int font_num, _MWinTextAlign align, float margin, float x, float y, float w, float h,
                          const _Dimension* offset, const ENG_CHAR* text, int count, char, char orient, char shrink)
{
	EngFont* font = m_fonts ? m_fonts->GetFont(font_num) : nullptr;
	if (!font || !text || !text[0])
		return;
	// A positive widescreen ratio scales the margin, so a ratio of 1.25 turns a margin of 8 into
	// 10.
	margin *= eng_main_window_x_widescreen_ratio > 0 ? eng_main_window_x_widescreen_ratio : 1.0f;
	if (offset)
	{
		x += offset->x;
		y += offset->y;
	}
	float scale_x = 0, scale_y = 0;
	char shrunk = 0;
	if (shrink)
	{
		// Centred text loses the margin on both sides, so w = 100 and margin = 10 give room = 80;
		// a 120-wide string is then drawn at 80/120 of its x scale.
		const float room = w - (align == MWIN_TEXT_ALIGN_CENTRE ? 2 * margin : margin);
		const float width = font->GetStringWidth(text);
		// The positive checks keep the division and the new scale from using zero or negative
		// sizes.
		if (width >= room && width > 0 && room > 0)
		{
			// The old scale is saved so it can be put back after drawing.
			font->GetScale(&scale_x, &scale_y);
			font->SetScale(scale_x * room / width, scale_y);
			shrunk = 1;
		}
	}
	float ax;
	if (align == MWIN_TEXT_ALIGN_CENTRE)
		ax = x + w / 2;
	else if (align == MWIN_TEXT_ALIGN_RIGHT)
		ax = x + w; // single-line right-aligned text ends at the edge, without the margin
	else
		ax = x + margin;
	font->DrawStringPartAlign(ax, y + h / 2, (char)align, 1, text, count, 0, orient ? 1 : 0);
	if (shrunk)
		font->SetScale(scale_x, scale_y);
}

void MWin::RenderMultilineText(int font_num, _MWinTextAlign align, float margin, const _Dimension* area,
                               const _Dimension* offset, const ENG_CHAR* text, char, char orient, char)
{
	EngFont* font = m_fonts ? m_fonts->GetFont(font_num) : nullptr;
	if (!font || !text || !text[0] || !area)
		return;
	float x = area->x, y = area->y;
	if (offset)
	{
		x += offset->x;
		y += offset->y;
	}
	float ax;
	if (align == MWIN_TEXT_ALIGN_CENTRE)
		ax = x + area->w / 2;
	else if (align == MWIN_TEXT_ALIGN_RIGHT)
		ax = x + area->w - margin; // multi-line right-aligned text keeps the margin
	else
		ax = x + margin;
	char prepared = 0;
	// The font's orientation setup is restored only if the prepare call reported that it did
	// something.
	if (orient)
		EngFontPrepareForDrawingWithOrientationIfNeeded(1, &prepared);
	font->DrawMultilineText(ax, y, area->w, area->h, (char)align, 0, text, 1, 0, nullptr, nullptr, nullptr, nullptr);
	if (prepared)
		EngFontRestoreAfterDrawing();
}

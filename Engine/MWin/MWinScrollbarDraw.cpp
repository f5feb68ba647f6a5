// Scrollbars: drawing the background, the arrows, the thumb and the value text.
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinSettings.h"
#include "Engine/MWin/MWinTextures.h"

// Drawing happens only when PrepareForRender succeeds, and RestoreAfterRender runs only after
// that, so the two calls stay paired.
void MWinScrollbar::Render()
{
	if (!PrepareForRender())
		return;
	RenderNoPrepare();
	RestoreAfterRender();
}

// The order is the background, then the arrows and thumb, then the text last so it lies over the
// thumb; callers that have already prepared the render state call this directly.
void MWinScrollbar::RenderNoPrepare()
{
	_MWinTextureState state = GetRenderState();
	RenderNormalBack(state);
	RenderButton(state);
	RenderText(state);
}

// Nothing is drawn without both the layout record and the texture set. The arrows follow the
// control's render state, while the thumb is always drawn in the normal state.
void MWinScrollbar::RenderButton(_MWinTextureState state)
{
	MWinLayoutSettings* layout = GetLayoutSettings();
	MWinTextures* textures = m_mw ? m_mw->GetTextures() : nullptr;
	if (!layout || !textures)
		return;
	// A null colour means no tint is passed to the drawing calls.
	const _ColourRGBA* colour = m_tint_mode ? &m_tint_colour : nullptr;
	const _Dimension& a = m_actual_area;
	float arrow = layout->arrow_width;
	float margin = layout->arrow_margin;
	int left_arrow = textures->GetStandardTexButNum(MWIN_STD_TEXBUT_LEFT_ARROW);
	int right_arrow = textures->GetStandardTexButNum(MWIN_STD_TEXBUT_RIGHT_ARROW);
	float thumb = GetThumbScreenPos();
	if (IsHorizontal())
	{
		// The horizontal thickness follows the vertical auto-resize scale and is centred on the
		// control's middle row.
		float thickness = layout->hbar_thickness * GetAutoResizeScaleY();
		float top = a.y + a.h / 2 - thickness / 2;
		if (m_left_arrow)
			textures->DrawTextureButton(left_arrow, state, a.x + margin, top, arrow, thickness, colour);
		if (m_right_arrow)
			textures->DrawTextureButton(right_arrow, state, a.x + a.w - arrow - margin, top, arrow, thickness, colour);
		textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_SCROLL_BUTTON),
		                            MWIN_TEXTURE_STATE_NORMAL, thumb, top, ThumbLength(layout), thickness, colour);
		return;
	}
	// The vertical bar draws its arrows with the left and right arrow pictures.
	float ratio = eng_main_window_x_widescreen_ratio > 0 ? eng_main_window_x_widescreen_ratio : 1;
	// The vertical bar's thickness is scaled by the widescreen ratio, which counts as 1 until the
	// ratio is positive, and the bar is centred across the control.
	float thickness = layout->vbar_thickness * ratio;
	float left = a.x + a.w / 2 - thickness / 2;
	if (m_left_arrow)
		textures->DrawTextureButton(left_arrow, state, left, a.y + margin, thickness, arrow, colour);
	if (m_right_arrow)
		textures->DrawTextureButton(right_arrow, state, left, a.y + a.h - arrow - margin, thickness, arrow, colour);
	textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_VSCROLL_BUTTON),
	                            MWIN_TEXTURE_STATE_NORMAL, left, thumb, thickness, layout->vthumb_length, colour);
}

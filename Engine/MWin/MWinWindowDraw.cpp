// A window's background (texture button or custom pictures), drawing, tick and the bounce
// animation of its tab stops.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinGroup.h"
#include "Engine/MWin/MWinTextures.h"
#include "Engine/MWin/MWinWindow.h"

// ---- Background ----

char MWinWindow::SetBackTexButToTexBut(const char* id)
{
	// Only the default and none ids clear the custom pictures and release their loaded textures;
	// any other id, null included, leaves m_custom_back and its textures as they are.
	if (id && (strcmp(id, MWIN_TEXBUT_DEFAULT) == 0 || strcmp(id, MWIN_TEXBUT_NONE) == 0))
	{
		DestroyCustomTexBut();
		memset(m_custom_back, 0, sizeof(m_custom_back));
		m_custom_back_on = 0;
	}
	// The id is resolved against the window info's back_texbut into m_back_texbut_num, and that
	// call's result is returned unchanged.
	return SetTexButNum(&m_back_texbut_num, m_info.back_texbut, id);
}

char MWinWindow::SetBackTexButToDefault()
{
	return SetBackTexButToTexBut(MWIN_TEXBUT_DEFAULT);
}

char MWinWindow::SetBackTexButToNone()
{
	return SetBackTexButToTexBut(MWIN_TEXBUT_NONE);
}

char MWinWindow::SetBackTexButToCustom(_MWinTextureState state, const char* file, char with_alpha, char alpha_type,
                                       char third, float left, float top, float right, float bottom, float r, float g,
                                       float b, float a)
{
	// Going through the none id first clears every state's record, so each call keeps only the
	// state it sets. A picture set earlier for another state is dropped.
	SetBackTexButToNone();
	// The name plus its terminator must fit in MWIN_BG_IMAGE_FILE_SIZE. A null file is allowed and
	// is stored as an empty string.
	if (file && strnlen(file, MWIN_BG_IMAGE_FILE_SIZE) >= MWIN_BG_IMAGE_FILE_SIZE)
	{
		DebugError(ENG_FUNC, "Invalid filename");
		return 0;
	}
	// Negative states map to state 0, so the (_MWinTextureState)-1 passed by the one-argument
	// texture overload fills state 0.
	const int s = (int)state < 0 ? 0 : (int)state;
	if (s >= MWIN_NUM_TEXTURE_STATES)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	MWinWindowCustomBack* rec = &m_custom_back[s];
	rec->with_alpha = with_alpha;
	rec->alpha_type = alpha_type;
	rec->third = third;
	strcpy(rec->file, file ? file : ""); // length checked above
	rec->texture_ptr = nullptr;
	rec->left = left;
	rec->top = top;
	rec->right = right;
	rec->bottom = bottom;
	// whole_texture is 1 only for the exact rectangle 0,0,1,1. Any other values leave it 0.
	rec->whole_texture = (left == 0 && top == 0 && right == 1 && bottom == 1) ? 1 : 0;
	rec->colour[0] = r;
	rec->colour[1] = g;
	rec->colour[2] = b;
	rec->colour[3] = a;
	m_custom_back_on = 1;
	// The file is loaded right away. On failure CreateCustomTexBut clears every record and turns
	// custom mode off, so this returns 0 with no custom background.
	return CreateCustomTexBut();
}

char MWinWindow::SetBackTexButToCustom(_MWinTextureState state, const char* file, char with_alpha, char alpha_type,
                                       char third)
{
	return SetBackTexButToCustom(state, file, with_alpha, alpha_type, third, 0, 0, 1, 1, 1, 1, 1, 1);
}

char MWinWindow::SetBackTexButToCustom(_MWinTextureState state, const char* file)
{
	return SetBackTexButToCustom(state, file, 0, 0, 0);
}

char MWinWindow::SetBackTexButToCustomTexP(_MWinTextureState state, EngTexture* texture, char third, float left,
                                           float top, float right, float bottom, float r, float g, float b, float a)
{
	// The empty filename makes CreateCustomTexBut skip loading for this state. The caller's
	// texture goes into texture_ptr, which DestroyCustomTexBut never deletes.
	if (!SetBackTexButToCustom(state, "", 0, 0, third, left, top, right, bottom, r, g, b, a))
		return 0;
	// The same clamp as in the overload above, so the index matches the record it just filled.
	const int s = (int)state < 0 ? 0 : (int)state;
	m_custom_back[s].texture_ptr = texture;
	return 1;
}

char MWinWindow::SetBackTexButToCustomTexP(EngTexture* texture)
{
	return SetBackTexButToCustomTexP((_MWinTextureState)-1, texture, 0, 0, 0, 1, 1, 1, 1, 1, 1);
}

const char* MWinWindow::GetBackCustomTexButFilename()
{
	// Only state 0's filename is reported, and only while custom mode is on.
	return m_custom_back_on ? m_custom_back[0].file : nullptr;
}

char MWinWindow::CreateCustomTexBut()
{
	if (!m_custom_back_on)
		return 1;
	for (int s = 0; s < MWIN_NUM_TEXTURE_STATES; s++)
	{
		MWinWindowCustomBack* rec = &m_custom_back[s];
		// Records with no file, and textures that already report IsOk, are skipped. A repeated
		// call therefore loads only what is still missing.
		if (!rec->file[0] || (rec->texture && rec->texture->IsOk()))
			continue;
		// A texture object left from an earlier failed load is reused rather than replaced.
		if (!rec->texture)
			rec->texture = new EngTexture("MWinWindow - Custom");
		if (!rec->texture->LoadFromFile(rec->file, rec->with_alpha, (_EngTgaAlphaType)rec->alpha_type))
		{
			DebugError(ENG_FUNC, "Could not load custom texture state %d <%s>", s, rec->file);
			// One failed state undoes the whole custom background, including textures already
			// loaded for other states.
			DestroyCustomTexBut();
			memset(m_custom_back, 0, sizeof(m_custom_back));
			m_custom_back_on = 0;
			return 0;
		}
	}
	return 1;
}

void MWinWindow::DestroyCustomTexBut()
{
	for (int s = 0; s < MWIN_NUM_TEXTURE_STATES; s++)
	{
		// Only the owned texture member is deleted. The records stay, so a later
		// CreateCustomTexBut can reload them from their files.
		delete m_custom_back[s].texture;
		m_custom_back[s].texture = nullptr;
	}
}

char MWinWindow::CreateGraphicsObjects()
{
	// A failure here still lets every group create its objects; the result is 0 if any part
	// failed.
	char ok = CreateCustomTexBut();
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		if (!g->CreateGraphicsObjects())
			ok = 0;
	return ok;
}

void MWinWindow::DestroyGraphicsObjects()
{
	DestroyCustomTexBut();
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		g->DestroyGraphicsObjects();
	if (m_hide_button)
		m_hide_button->DestroyGraphicsObjects();
	if (m_extra_button)
		m_extra_button->DestroyGraphicsObjects();
}

// ---- Drawing ----

void MWinWindow::Render()
{
	MWinTextures* textures = m_mwin->GetTextures();
	// Drawing happens only when m_created is exactly 1, a collection is attached, textures exist
	// and the window is shown.
	if (m_created != 1 || !m_collection || !textures || !m_shown)
		return;
	const _MWinTextureState state = m_active ? MWIN_TEXTURE_STATE_ACTIVE : MWIN_TEXTURE_STATE_NORMAL;
	// The window colour tints every piece drawn below, but only once a colour has been set.
	const _ColourRGBA* tint = m_colour_set ? &m_colour : nullptr;
	MWinLayoutSettings* ls = GetLayoutSettings();
	if (m_info.has_title_bar && ls)
	{
		const _Dimension pos = {m_actual_area.x, m_actual_area.y, 0, 0};
		if (m_title_texbut_num >= 0)
			textures->DrawTextureButton(m_title_texbut_num, state, &m_title_bar_area, &pos, tint);
		// A language token, when set, overrides the fixed title in m_info.
		const char* title = m_title_token_num >= 0 ? EngLanguagesGetString(m_title_token_num) : m_info.title;
		// A font number of -2 suppresses the title text while the title bar texture still draws.
		if (title && title[0] && m_title_font_num != -2)
		{
			UpdateTitleFontColourAndScale();
			m_mwin->RenderText(m_title_font_num, m_title_align, ls->title_text_margin, &m_title_text_area, &pos, title,
			                   0, 1, 1);
		}
		if (m_hide_button && m_hide_button->IsShown())
			m_hide_button->RenderNoPrepare();
		if (m_extra_button && m_extra_button->IsShown())
			m_extra_button->RenderNoPrepare();
	}
	if (m_back_texbut_num >= 0)
	{
		_Dimension back = m_actual_area;
		// Vertical extra content takes the vertical bar's width off the background. Horizontal
		// extra takes off the bar height only when there is no vertical extra, so with both only
		// the width shrinks.
		if (m_extra_size_on && m_extra_h > 0 && ls)
			back.w -= ls->extra_vbar_width;
		else if (m_extra_size_on && m_extra_w > 0 && ls)
			back.h -= ls->extra_hbar_height;
		textures->DrawTextureButton(m_back_texbut_num, state, &back, tint);
	}
	if (m_extra_size_on)
	{
		// Row 0 is the horizontal axis (m_extra_w) and row 1 the vertical one, matching the
		// m_scroll indices.
		const int slots[2][2] = {{MWIN_STD_TEXBUT_SCROLL_BACK, MWIN_STD_TEXBUT_SCROLL_BUTTON},
		                         {MWIN_STD_TEXBUT_VSCROLL_BACK, MWIN_STD_TEXBUT_VSCROLL_BUTTON}};
		const float extra[2] = {m_extra_w, m_extra_h};
		for (int a = 0; a < 2; a++)
		{
			if (extra[a] <= 0)
				continue;
			textures->DrawTextureButton(textures->GetStandardTexButNum(slots[a][0]), MWIN_TEXTURE_STATE_NORMAL,
			                            &m_scroll[a].bar, tint);
			textures->DrawTextureButton(textures->GetStandardTexButNum(slots[a][1]), MWIN_TEXTURE_STATE_NORMAL,
			                            &m_scroll[a].thumb, tint);
		}
	}
	// Groups draw after the background and scrollbars, so their controls appear on top.
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		g->Render();
}

char MWinWindow::Tick()
{
	if (!m_shown)
		return 0;
	// Touch scrolling of handheld and tablet devices does not apply to the desktop build.
	char any = 0;
	// Every group is ticked even after one has reported activity; the result is 1 if any group
	// did.
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		if (g->Tick())
			any = 1;
	return any;
}

char MWinWindow::BounceButtons()
{
	if (!m_first_group)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		// Returning 1 reports the sequence as finished, the same value as the end of a full cycle.
		return 1;
	}
	// Removing a control resets the animation (ButtonsChanged); check by address all the same.
	if (m_bounce_button && !m_first_group->IsButtonInGroup(m_bounce_button))
		m_bounce_button = nullptr;
	// Each call adds eng_main_frames_per_second * 1.5 to the progress, and each button's phase
	// runs from 0 to 1. With no current button, progress starts above 1 so the search below begins
	// at once.
	if (m_bounce_button)
		m_bounce_progress += eng_main_frames_per_second * 1.5f;
	else
		m_bounce_progress = 1 + eng_main_frames_per_second * 1.5f;
	// The current button is still mid-bounce, so only its phase is updated.
	if (m_bounce_progress < 1)
	{
		m_bounce_button->SetBouncePhase(m_bounce_progress);
		return 0;
	}
	MWinButton* start;
	if (m_bounce_button)
	{
		m_bounce_button->SetBouncePhase(0);
		// The search resumes after the button that just finished, so the eligible buttons bounce
		// one at a time in list order.
		start = m_bounce_button->m_next;
	}
	else
		start = m_first_group->GetFirstButton();
	// Only the first group's button list is walked. A button must be bounce-eligible, shown,
	// enabled and a tab stop.
	for (MWinButton* b = start; b; b = b->m_next)
	{
		if (b->IsBounceEligible() && b->IsShown() && b->IsEnabled() && b->IsATabStop())
		{
			m_bounce_button = b;
			m_bounce_progress = 0;
			b->SetBouncePhase(0);
			return 0;
		}
	}
	// No eligible button is left: the cycle ends, and the next call starts again from the first
	// button.
	m_bounce_button = nullptr;
	return 1;
}

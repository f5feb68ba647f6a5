// A window's construction, placement, type and visibility, title, background and title-bar
// buttons.
#include "Engine/MWin/MWinWindow.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinFonts.h"
#include "Engine/MWin/MWinGroup.h"
#include "Engine/MWin/MWinTextures.h"

namespace
{
// Copies a text into a fixed field, cut to fit.
void CopyText(char* dest, size_t size, const char* source)
{
	// Builds and maintains a window: its create info, set and actual areas, title bar, title font
	// and the optional hide and extra title-bar buttons. The constructor clears every field, then
	// copies and repairs the create info in SetupFromInfo, and resolves the title and back texture
	// buttons and the title font. SetOrigPos then works out the actual area (scaled by the screen
	// ratios when auto-resize is on), the title-bar rectangles and each control's position. The
	// window owns the two title-bar buttons; UpdateHideAndExtraButtons creates them lazily and
	// re-places them whenever title font, colour, scale or size step changes. Texture buttons and
	// fonts are held as numbers resolved from ids.
	if (!source)
	{
		dest[0] = 0;
		return;
	}
	// Stops at size - 1, so size 8 with "ABCDEFGHIJ" keeps "ABCDEFG" plus the terminator.
	size_t len = strnlen(source, size - 1);
	memcpy(dest, source, len);
	dest[len] = 0;
}

// A title-bar button's "MWIN_TEXBUT_DEFAULT" means the push-button slot, not its own kind's default.
const char* TitleButtonTexBut(MWin* mwin, const char* id)
{
	// A null id, any other id, or no texture table passes through unchanged.
	if (!id || strcmp(id, MWIN_TEXBUT_DEFAULT) != 0 || !mwin->GetTextures())
		return id;
	MWinTextures* textures = mwin->GetTextures();
	const int num = textures->GetStandardTexButNum(MWIN_STD_TEXBUT_PUSH_BUTTON);
	// own_id 1 yields the slot button's real id rather than the default marker again; an empty
	// slot leaves the marker.
	return num >= 0 ? textures->GetIDFromTexButNum(num, 1) : id;
}

// The title font update runs every frame: set a title-bar button's text only when it changes.
void SetTitleBarButtonText(MWinButton* button, const char* token, const char* text)
{
	// A language token takes precedence over plain text and is only re-applied when it differs
	// from the current one.
	if (token[0])
	{
		if (!button->HasLanguageToken() || strcmp(button->GetLanguageToken(), token) != 0)
			button->SetTextLanguageToken(token);
		return;
	}
	const char* current = button->GetTextP();
	const char* wanted = text[0] ? text : nullptr;
	// No wanted text and no current text count as equal; otherwise the text is set only when it
	// differs.
	if ((!wanted && (!current || !current[0])) || (wanted && current && strcmp(current, wanted) == 0))
		return;
	button->SetText(wanted);
}

int LookUpToken(const char* token)
{
	// Gives -1 for a null, empty or unknown token.
	if (!token || !token[0] || !EngLangTokenExists(token))
		return -1;
	return EngLanguagesGetTokenNumForToken(token, 0);
}
} // namespace

void MWinSetDefaultWindowCreateInfo(_MWinWindowCreateInfo* info)
{
	// Every other field is zero, so by default there is no title bar and there are no title-bar
	// buttons.
	memset(info, 0, sizeof(*info));
	info->type = MWIN_WINDOW_TYPE_NORMAL;
	info->x = 10;
	info->y = 10;
	info->width = 50;
	info->height = 50;
	info->drag_mode = MWIN_WINDOW_DRAG_NONE;
	MWinCopyID(info->title_texbut, MWIN_TEXBUT_DEFAULT);
	MWinCopyID(info->back_texbut, MWIN_TEXBUT_DEFAULT);
	MWinCopyID(info->title_font, MWIN_FONT_DEFAULT);
}

MWinWindow::MWinWindow(MWin* mwin, const char* id, MWinCollection* collection, const _MWinWindowCreateInfo* info)
{
	DebugAssert(mwin != nullptr, ENG_FUNC, "No mw");
	m_mwin = mwin;
	// A window always starts with one group; the title-bar buttons are created in the first group.
	m_first_group = m_last_group = new MWinGroup(mwin, this);
	m_popup_was_active = 0;
	m_type = MWIN_WINDOW_TYPE_NORMAL;
	m_created = 0;
	m_hide_button = m_extra_button = nullptr;
	m_extra_size_step = 0;
	m_active = 0;
	m_shown = 0;
	m_title_token_num = -1;
	m_dragging = 0;
	m_drag_pointer_x = m_drag_pointer_y = m_drag_window_x = m_drag_window_y = 0;
	m_custom_back_on = 0;
	memset(m_custom_back, 0, sizeof(m_custom_back));
	m_key_down_cb = nullptr;
	memset(m_scroll, 0, sizeof(m_scroll));
	for (int a = 0; a < 2; a++)
		m_scroll[a].fraction[0] = m_scroll[a].fraction[1] = 1;
	m_content_offset_x = m_content_offset_y = 0;
	m_hide_plain_cb = m_extra_plain_cb = nullptr;
	m_hide_plain_user = m_extra_plain_user = nullptr;
	m_empty_press_cb = nullptr;
	m_empty_press_user = nullptr;
	m_controller = nullptr;
	m_use_controller = 0;
	m_scroller_engaged = 0;
	m_bounce_button = nullptr;
	m_bounce_progress = 0;
	m_prev = m_next = nullptr;
	m_set_area = m_actual_area = m_title_bar_area = m_title_text_area = m_client_area = {0, 0, 0, 0};
	m_escape_button = m_default_button = nullptr;
	m_title_font_num = -1;
	m_title_texbut_num = m_hide_texbut_num = m_extra_texbut_num = m_back_texbut_num = -1;
	m_colour_set = 0;
	m_colour = {1, 1, 1, 1};
	m_extra_w = m_extra_h = 0;
	m_extra_size_on = 0;
	m_crop_to_margins = 1;
	m_next_extra_pos_log = 0;

	m_id[0] = 0;
	MWinCopyID(m_id, id);
	m_collection = collection;
	// The auto-resize flag needs the collection and must be known before SetOrigPos scales the
	// area.
	UpdateAutoResizeFlag();
	SetupFromInfo(info);

	SetTitleLangToken(m_info.title_token);
	// The id is resolved in place, since the stored buffer is also the source.
	SetTexButNum(&m_title_texbut_num, m_info.title_texbut, m_info.title_texbut);
	SetTexButNum(&m_back_texbut_num, m_info.back_texbut, m_info.back_texbut);
	SetTitleFontFromFontID(m_info.title_font, 0);
	m_title_colour = {0, 0, 0, 1};
	m_title_scale_x = m_title_scale_y = 1;
	m_title_align = MWIN_TEXT_ALIGN_LEFT;
	m_colour_set = 0;
	m_colour = {1, 1, 1, 1};
	m_shown = 1;
	// Placement runs last, so the title bar and its buttons use the repaired info and final title
	// settings.
	SetOrigPos(m_info.x, m_info.y, m_info.width, m_info.height);
	m_active = 0;
	m_created = 1;
}

MWinWindow::~MWinWindow()
{
	m_created = 0;
	m_escape_button = m_default_button = nullptr; // their controls are deleted with the groups
	// Groups from the last to the first; a broken back link ends the deletion there.
	MWinGroup* group = m_last_group;
	while (group)
	{
		// The back link is read before the group is deleted.
		MWinGroup* prev = group->GetPrev();
		if (prev && prev->GetNext() != group)
		{
			DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
			delete group;
			break;
		}
		delete group;
		group = prev;
	}
	m_first_group = m_last_group = nullptr;
	DestroyCustomTexBut();
	delete m_hide_button;
	m_hide_button = nullptr;
	delete m_extra_button;
	m_extra_button = nullptr;
	m_escape_button = m_default_button = nullptr;
}

void MWinWindow::SetupFromInfo(const _MWinWindowCreateInfo* info)
{
	// Null info is reported and replaced with the defaults.
	if (!info)
	{
		DebugError(ENG_FUNC, "No info passed in");
		MWinSetDefaultWindowCreateInfo(&m_info);
	}
	else
		m_info = *info;
	// Terminate every text field whatever the caller left in it.
	m_info.title[MWIN_WINDOW_TITLE_SIZE - 1] = 0;
	m_info.hide_button_text[MWIN_WINDOW_BUTTON_TEXT_SIZE - 1] = 0;
	m_info.extra_button_text[MWIN_WINDOW_BUTTON_TEXT_SIZE - 1] = 0;
	m_info.title_token[MWIN_WINDOW_TOKEN_SIZE - 1] = 0;
	m_info.hide_button_token[MWIN_WINDOW_TOKEN_SIZE - 1] = 0;
	m_info.extra_button_token[MWIN_WINDOW_TOKEN_SIZE - 1] = 0;
	char* ids[] = {m_info.title_texbut, m_info.back_texbut, m_info.title_font, m_info.hide_button_texbut,
	               m_info.extra_button_texbut};
	// Each id field is cut at MWIN_ID_SIZE.
	for (char* field : ids)
		field[MWIN_ID_SIZE - 1] = 0;

	// Only negative sizes become 100; zero is kept here and raised to 1 by SetOrigPos.
	if (m_info.width < 0)
		m_info.width = 100;
	if (m_info.height < 0)
		m_info.height = 100;
	const _EngLayout layout = m_mwin->GetScreenLayout();
	if (m_info.x == MWIN_WINDOW_CENTRE)
		m_info.x = (m_mwin->GetVirtualWidth(layout) - m_info.width) / 2;
	if (m_info.y == MWIN_WINDOW_CENTRE)
		m_info.y = (m_mwin->GetVirtualHeight(layout) - m_info.height) / 2;
	m_type = m_info.type;
	// Title-bar buttons need a title bar, so they are dropped with an error when there is none.
	if (m_info.has_hide_button && !m_info.has_title_bar)
	{
		DebugError(ENG_FUNC, "Hide button but no title bar");
		m_info.has_hide_button = 0;
	}
	// has_extra_button must be 0 or 1; any other value also clears the extra button's text.
	if (m_info.has_extra_button >= 2 || m_info.has_extra_button < 0)
	{
		DebugError(ENG_FUNC, "has_extra_button is %d - setting to 0.", m_info.has_extra_button);
		m_info.has_extra_button = 0;
		m_info.extra_button_text[0] = 0;
	}
	if (m_info.has_extra_button && !m_info.has_title_bar)
	{
		DebugError(ENG_FUNC, "Extra button but no title bar");
		m_info.has_extra_button = 0;
	}
}

MWinLayoutSettings* MWinWindow::GetLayoutSettings()
{
	if (!m_mwin)
	{
		DebugError(ENG_FUNC, "No mwin");
		return nullptr;
	}
	if (!m_collection)
	{
		DebugError(ENG_FUNC, "No parent");
		// Without a collection, the default layout settings are used.
		return m_mwin->GetLayoutSettings();
	}
	return m_mwin->GetLayoutSettings(m_collection->GetScreenLayout());
}

// ---- Shape and place ----

void MWinWindow::SetOrigPos(float x, float y, float w, float h)
{
	MWinLayoutSettings* ls = GetLayoutSettings();
	if (!ls)
		return;
	if (w < 1)
		w = 1;
	if (h < 1)
		h = 1;
	// For example, a title bar of 20 pushes y 5 down to 20.
	if (m_info.has_title_bar && y < ls->title_bar_height)
		y = ls->title_bar_height; // keep the title bar on the screen
	m_set_area.w = w;
	m_set_area.h = h;
	// The set area keeps the unscaled size; the actual size is that size times the auto-resize
	// scale.
	m_actual_area.w = w * GetAutoResizeScaleX();
	m_actual_area.h = h * GetAutoResizeScaleY();
	// Size is stored first because the ratio position functions read the set width and height.
	SetOrigPos(x, y);
	UpdateTitleBar();
	// Controls are re-placed after the window, since their areas follow it.
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		for (MWinButton* b = g->GetFirstButton(); b; b = b->m_next)
			b->SetOrigPos();
}

void MWinWindow::SetOrigArea(const _Dimension* area)
{
	if (area)
		SetOrigPos(area->x, area->y, area->w, area->h);
}

void MWinWindow::SetOrigPos(float x, float y)
{
	m_set_area.x = x;
	m_set_area.y = y;
	// With auto-resize, the position goes through the widescreen and narrowscreen ratio functions;
	// otherwise it is used as given.
	if (m_auto_resize)
	{
		m_actual_area.x = MWinApplyWidescreenRatioToXPos(x, m_set_area.w);
		m_actual_area.y = MWinApplyNarrowscreenRatioToYPos(y, m_set_area.h);
	}
	else
	{
		m_actual_area.x = x;
		m_actual_area.y = y;
	}
	UpdateButtonsActualAreas();
	UpdateTitleBar();
}

void MWinWindow::SetOrigPos()
{
	SetOrigPos(m_set_area.x, m_set_area.y, m_set_area.w, m_set_area.h);
}

void MWinWindow::GetOrigPos(float* x, float* y, float* w, float* h)
{
	if (x)
		*x = m_set_area.x;
	if (y)
		*y = m_set_area.y;
	if (w)
		*w = m_set_area.w;
	if (h)
		*h = m_set_area.h;
}

void MWinWindow::GetActualPos(float* x, float* y, float* w, float* h)
{
	if (x)
		*x = m_actual_area.x;
	if (y)
		*y = m_actual_area.y;
	if (w)
		*w = m_actual_area.w;
	if (h)
		*h = m_actual_area.h;
}

void MWinWindow::GetVirtualPos(float* x, float* y)
{
	if (x)
		*x = m_content_offset_x;
	if (y)
		*y = m_content_offset_y;
}

void MWinWindow::GetVirtualSize(float* w, float* h)
{
	float vw = MWIN_VIRTUAL_WIDTH, vh = MWIN_VIRTUAL_HEIGHT;
	if (!m_mwin)
		DebugError(ENG_FUNC, "No mwin");
	else
	{
		vw = m_mwin->GetVirtualWidth(m_mwin->GetScreenLayout());
		vh = m_mwin->GetVirtualHeight(m_mwin->GetScreenLayout());
	}
	if (w)
		*w = vw;
	if (h)
		*h = vh;
}

float MWinWindow::GetAutoResizeScaleX()
{
	// A ratio of 0 or less is treated as 1.
	if (!m_auto_resize || eng_main_window_x_widescreen_ratio <= 0)
		return 1.0f;
	return eng_main_window_x_widescreen_ratio;
}

float MWinWindow::GetAutoResizeScaleY()
{
	if (!m_auto_resize || eng_main_window_y_narrowscreen_ratio <= 0)
		return 1.0f;
	return eng_main_window_y_narrowscreen_ratio;
}

char MWinWindow::EnsureOnScreen()
{
	float x = m_set_area.x, y = m_set_area.y;
	if (x < 0)
		x = 0;
	if (y < 0)
		y = 0;
	// This clamps against the fixed MWIN_VIRTUAL size, not the layout's. The right and bottom
	// checks come last, so a window wider than that ends at a negative x. Returns 1 only when the
	// window moved.
	if (x + m_set_area.w > MWIN_VIRTUAL_WIDTH)
		x = MWIN_VIRTUAL_WIDTH - m_set_area.w;
	if (y + m_set_area.h > MWIN_VIRTUAL_HEIGHT)
		y = MWIN_VIRTUAL_HEIGHT - m_set_area.h;
	if (x == m_set_area.x && y == m_set_area.y)
		return 0;
	SetOrigPos(x, y, m_set_area.w, m_set_area.h);
	return 1;
}

void MWinWindow::UpdateAutoResizeFlag()
{
	// Without a collection, auto-resize is on; the root's switch can only turn it off.
	m_auto_resize = m_collection ? m_collection->IsCollectionAutoResizeOn() : 1;
	if (m_mwin && !m_mwin->IsAutoResizeOn())
		m_auto_resize = 0;
}

// ---- Type and visibility ----

void MWinWindow::SetType(_MWinWindowType type)
{
	// The type is kept in both fields, and the collection is notified.
	m_type = type;
	m_info.type = type;
	if (m_collection)
		m_collection->WindowsChanged();
}

void MWinWindow::Show(char show)
{
	if (show)
		m_shown = 1;
	else
	{
		// Hiding also deactivates; showing does not activate.
		m_shown = 0;
		m_active = 0;
	}
	if (m_collection)
		m_collection->WindowsChanged();
}

void MWinWindow::Activate()
{
	m_active = 1;
	HandleMouseMove();
}

void MWinWindow::ActivateButtonUnderMouse()
{
	HandleMouseMove();
}

// ---- Title ----

void MWinWindow::SetTitleText(const char* text)
{
	CopyText(m_info.title, sizeof(m_info.title), text);
	// Plain text clears the token, so the title shows this text.
	m_info.title_token[0] = 0;
	m_title_token_num = -1;
}

char MWinWindow::SetTitleLangToken(const char* token)
{
	CopyText(m_info.title_token, sizeof(m_info.title_token), token);
	// The token is kept even when unknown; the number is then -1 and 0 is returned.
	m_title_token_num = LookUpToken(m_info.title_token);
	return m_title_token_num >= 0 ? 1 : 0;
}

void MWinWindow::SetTitleTextColour(float r, float g, float b, float a)
{
	m_title_colour = {r, g, b, a};
	// The title-bar buttons take the title colour on rebuild.
	UpdateHideAndExtraButtons(0, 0);
}

void MWinWindow::SetTitleTextColour(const _ColourRGBA* colour)
{
	if (colour)
		SetTitleTextColour(colour->r, colour->g, colour->b, colour->a);
}

void MWinWindow::SetTitleTextScale(float x, float y)
{
	m_title_scale_x = x;
	m_title_scale_y = y;
	UpdateHideAndExtraButtons(0, 0);
}

void MWinWindow::SetTitleTextAlign(_MWinTextAlign align)
{
	m_title_align = align;
}

// Resolves a texture button id into *num and stores it in stored_id. Unknown ids keep the old id.
char MWinWindow::SetTexButNum(int* num, char* stored_id, const char* id)
{
	MWinTextures* textures = m_mwin->GetTextures();
	// Empty clears both the number and the stored id.
	if (MWinIsIDEmpty(id))
	{
		*num = -1;
		stored_id[0] = 0;
		return 1;
	}
	if (strcmp(id, MWIN_TEXBUT_NONE) == 0)
	{
		*num = -1;
		// NONE keeps its marker as the stored id with no number; the guard skips copying a buffer
		// onto itself.
		if (stored_id != id)
			MWinCopyID(stored_id, id);
		return 1;
	}
	if (strcmp(id, MWIN_TEXBUT_DEFAULT) == 0)
	{
		// The slot follows which field is passed: title goes to WIN_TITLE, hide and extra to
		// PUSH_BUTTON, and anything else (the back) to WIN_BACK.
		int slot = MWIN_STD_TEXBUT_WIN_BACK;
		if (num == &m_title_texbut_num)
			slot = MWIN_STD_TEXBUT_WIN_TITLE;
		else if (num == &m_hide_texbut_num || num == &m_extra_texbut_num)
			slot = MWIN_STD_TEXBUT_PUSH_BUTTON; // the handheld hide slot is not used on desktops
		*num = textures ? textures->GetStandardTexButNum(slot) : -1;
		if (stored_id != id)
			MWinCopyID(stored_id, id);
		return 1;
	}
	const int found = textures ? textures->GetTexButNumFromID(id) : -1;
	// Returns 0 with no number.
	if (found < 0)
	{
		*num = -1;
		return 0;
	}
	*num = found;
	if (stored_id != id)
		MWinCopyID(stored_id, id);
	return 1;
}

char MWinWindow::SetTitleTexButToTexBut(const char* id)
{
	return SetTexButNum(&m_title_texbut_num, m_info.title_texbut, id);
}

char MWinWindow::SetTitleTexButToDefault()
{
	return SetTitleTexButToTexBut(MWIN_TEXBUT_DEFAULT);
}

char MWinWindow::SetTitleTexButToNone()
{
	return SetTitleTexButToTexBut(MWIN_TEXBUT_NONE);
}

char MWinWindow::SetTitleFontFromFontID(const char* id, char store)
{
	MWinFonts* fonts = m_mwin->GetFonts();
	// -1 means the default font and -2 means none; 1 is returned when the result is -1 or higher.
	if (id && strcmp(id, MWIN_FONT_DEFAULT) == 0)
		m_title_font_num = -1;
	else if (MWinIsIDEmpty(id) || strcmp(id, MWIN_FONT_NONE) == 0)
		m_title_font_num = -2;
	else
		m_title_font_num = fonts ? fonts->GetFontNumFromID(id) : -2;
	// With store 0, the stored id is left as it was.
	if (store && id != m_info.title_font)
		MWinCopyID(m_info.title_font, id ? id : "");
	UpdateHideAndExtraButtons(0, 0);
	return m_title_font_num >= -1 ? 1 : 0;
}

void MWinWindow::UpdateTitleBar(char no_button_update)
{
	MWinLayoutSettings* ls = GetLayoutSettings();
	if (m_info.has_title_bar && ls)
	{
		const float tb = ls->title_bar_height;
		// The title bar sits above the client area at negative y. When either button exists, the
		// text area is inset on both sides; for example, width 200, button 20 and margin 4 give
		// text x 24 and width 152.
		m_title_bar_area = {0, -tb, m_actual_area.w, tb};
		m_title_text_area = m_title_bar_area;
		if (m_info.has_hide_button || m_info.has_extra_button)
		{
			const float inset = ls->title_button_width + ls->title_button_margin;
			m_title_text_area.x += inset;
			m_title_text_area.w -= 2 * inset;
		}
	}
	else
		m_title_bar_area = m_title_text_area = {0, 0, 0, 0};
	// The client area is in window-local coordinates at the actual size.
	m_client_area = {0, 0, m_actual_area.w, m_actual_area.h};
	if (m_info.has_title_bar && ls && !no_button_update)
		UpdateHideAndExtraButtons(0, 0);
	UpdateExtraSizeInfo();
}

void MWinWindow::UpdateTitleFontColourAndScale()
{
	MWinLayoutSettings* ls = GetLayoutSettings();
	// The default and no-font settings (negative numbers) leave every font untouched.
	if (m_title_font_num < 0 || !ls)
		return;
	EngFont* font = m_mwin->GetFonts() ? m_mwin->GetFonts()->GetFont(m_title_font_num) : nullptr;
	if (!font)
		return;
	float sx = m_title_scale_x, sy = m_title_scale_y;
	// The layout's text scale is applied only when both of its factors are positive.
	if (ls->text_scale_x > 0 && ls->text_scale_y > 0)
	{
		sx *= ls->text_scale_x;
		sy *= ls->text_scale_y;
	}
	sx *= GetAutoResizeScaleX();
	sy *= GetAutoResizeScaleY();
	_ColourRGBA c = m_title_colour;
	// A set window colour tints the title colour.
	if (m_colour_set)
	{
		c.r *= m_colour.r;
		c.g *= m_colour.g;
		c.b *= m_colour.b;
		c.a *= m_colour.a;
	}
	font->SetScale(sx, sy);
	font->SetColour(&c);
	UpdateHideAndExtraButtons(0, 0);
}

// ---- Title-bar buttons ----

void MWinWindow::PlaceTitleBarButton(MWinButton* button, float x, float y, float w, float h, float text_scale)
{
	// The bounds check is skipped because these buttons sit at negative y, in the title bar.
	button->SetOrigPosNoBoundsCheck(x, y - m_content_offset_y, w, h);
	button->SetFont(m_info.title_font);
	button->SetTextScale(m_title_scale_x * text_scale, m_title_scale_y * text_scale);
}

void MWinWindow::UpdateHideAndExtraButtons(char recreate_hide, char recreate_extra)
{
	// A button is deleted when its flag is off or a rebuild is asked for, and recreated below if
	// still wanted.
	if (!m_info.has_hide_button || recreate_hide)
	{
		delete m_hide_button;
		m_hide_button = nullptr;
	}
	if (!m_info.has_extra_button || recreate_extra)
	{
		delete m_extra_button;
		m_extra_button = nullptr;
	}
	if (!m_info.has_hide_button && !m_info.has_extra_button)
		return;
	MWinLayoutSettings* ls = GetLayoutSettings();
	// The buttons need a first group to belong to.
	if (!ls || !m_first_group)
		return;
	const float bw = ls->title_button_width, bh = ls->title_button_height;
	const float left = ls->title_button_margin;
	// Positions use the unscaled set width; the swapped flag exchanges the sides.
	const float right = m_set_area.w - ls->title_button_margin - bw;
	const float hide_x = ls->title_buttons_swapped ? right : left;
	const float extra_x = ls->title_buttons_swapped ? left : right;
	// Centres the buttons in the title bar; for example, title 30, button 20 and offset 0 give y
	// -25.
	const float y = -ls->title_bar_height / 2 - bh / 2 + ls->title_button_y_offset;
	const float text_scale = 0.8f; // desktop build

	if (m_info.has_hide_button)
	{
		if (!m_hide_button)
		{
			// An empty texture button id becomes the default marker before creation.
			if (MWinIsIDEmpty(m_info.hide_button_texbut))
				MWinCopyID(m_info.hide_button_texbut, MWIN_TEXBUT_DEFAULT);
			m_hide_button = new MWinButton(m_mwin, "STD_HIDE", m_first_group, MWIN_BUTTON_TYPE_BASIC,
			                               TitleButtonTexBut(m_mwin, m_info.hide_button_texbut), nullptr, hide_x, y, bw, bh);
		}
		PlaceTitleBarButton(m_hide_button, hide_x, y, bw, bh, text_scale);
		m_hide_button->SetTextColour(&m_title_colour);
		SetTitleBarButtonText(m_hide_button, m_info.hide_button_token, m_info.hide_button_text);
	}
	if (m_info.has_extra_button)
	{
		float k = 1.0f;
		if (m_extra_size_step == 1)
			k = 0.8f;
		else if (m_extra_size_step == 2)
			k = 0.6f;
		const float w = bw * k, h = bh * k;
		// For example, with bw 20, margin 4 and step 1 (k 0.8), w is 16 and x is extra_x + 20 - 16
		// - 4, so the right edge moves 4 left. ey adds (20 - 16) / 2 = 2 to centre it.
		const float x = k < 1.0f ? extra_x + bw - k * bw - ls->title_button_margin : extra_x;
		const float ey = y + (bh - h) / 2;
		if (!m_extra_button)
		{
			if (MWinIsIDEmpty(m_info.extra_button_texbut))
				MWinCopyID(m_info.extra_button_texbut, MWIN_TEXBUT_DEFAULT);
			m_extra_button = new MWinButton(m_mwin, "STD_EXTRA", m_first_group, MWIN_BUTTON_TYPE_BASIC,
			                                TitleButtonTexBut(m_mwin, m_info.extra_button_texbut), nullptr, x, ey, w, h);
		}
		PlaceTitleBarButton(m_extra_button, x, ey, w, h, text_scale * k);
		// The extra button keeps any text colour already set; the hide button is always reset to
		// the title colour.
		if (!m_extra_button->HasTextColour())
			m_extra_button->SetTextColour(&m_title_colour);
		SetTitleBarButtonText(m_extra_button, m_info.extra_button_token, m_info.extra_button_text);
	}
}

char MWinWindow::SetHideTexButToTexBut(const char* id)
{
	// A button that exists is retextured now; one not yet created picks up the stored id when it
	// is made.
	const char ok = SetTexButNum(&m_hide_texbut_num, m_info.hide_button_texbut, id);
	if (m_hide_button)
		m_hide_button->SetBackTexButToTexBut(TitleButtonTexBut(m_mwin, m_info.hide_button_texbut));
	return ok;
}

char MWinWindow::SetHideTexButToDefault()
{
	return SetHideTexButToTexBut(MWIN_TEXBUT_DEFAULT);
}

char MWinWindow::SetHideTexButToNone()
{
	return SetHideTexButToTexBut(MWIN_TEXBUT_NONE);
}

char MWinWindow::SetExtraTexButToTexBut(const char* id)
{
	const char ok = SetTexButNum(&m_extra_texbut_num, m_info.extra_button_texbut, id);
	if (m_extra_button)
		m_extra_button->SetBackTexButToTexBut(TitleButtonTexBut(m_mwin, m_info.extra_button_texbut));
	return ok;
}

char MWinWindow::SetExtraTexButToDefault()
{
	return SetExtraTexButToTexBut(MWIN_TEXBUT_DEFAULT);
}

char MWinWindow::SetExtraTexButToNone()
{
	return SetExtraTexButToTexBut(MWIN_TEXBUT_NONE);
}

void MWinWindow::RemoveHideButton()
{
	m_info.has_hide_button = 0;
	// Both buttons are torn down; only those still flagged are rebuilt.
	UpdateHideAndExtraButtons(1, 1);
}

void MWinWindow::RemoveExtraButton()
{
	m_info.has_extra_button = 0;
	UpdateHideAndExtraButtons(1, 1);
}

char MWinWindow::MakeExtraButtonSmaller(char step)
{
	// Only steps 0, 1 and 2 exist.
	if (step < 0 || step >= 3)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	m_extra_size_step = step;
	UpdateHideAndExtraButtons(0, 0);
	return 1;
}

void MWinWindow::SetHideButtonPlainCallback(MWIN_WINDOW_PLAIN_CB cb, void* user)
{
	m_hide_plain_cb = cb;
	m_hide_plain_user = user;
}

void MWinWindow::SetExtraButtonPlainCallback(MWIN_WINDOW_PLAIN_CB cb, void* user)
{
	m_extra_plain_cb = cb;
	m_extra_plain_user = user;
}

// ---- Keys and callbacks ----

void MWinWindow::SetEscapeButton(MWinButton* button)
{
	m_escape_button = button;
	// Setting an escape button makes this window the collection's escape window.
	if (button && m_collection)
		m_collection->SetEscapeWindow(this);
}

void MWinWindow::SetController(MWinCollectionController* controller)
{
	m_controller = controller;
	// Setting any controller, even null, makes GetController return it.
	m_use_controller = 1;
}

MWinCollectionController* MWinWindow::GetController(char assert_present)
{
	MWinCollectionController* c = m_use_controller ? m_controller : nullptr;
	if (assert_present)
		DebugAssert(c != nullptr, ENG_FUNC, "No controller");
	return c;
}

void MWinWindow::SetEmptyPressCB(MWIN_WINDOW_EMPTY_PRESS_CB cb, void* user)
{
	m_empty_press_cb = cb;
	m_empty_press_user = user;
}

char MWinWindow::SendButtonCallCallbackMessage(MWinButton* button, char log)
{
	// Only an enabled, shown button of this window is accepted. The call is queued by collection,
	// window and button id rather than run now.
	if (!button || button->GetWindow() != this || !m_collection)
	{
		DebugError(ENG_FUNC, "Invalid button");
		return 0;
	}
	if (!button->IsShown())
	{
		if (log)
			DebugError(ENG_FUNC, "Button [%s] is not shown.", button->GetID());
		return 0;
	}
	if (!button->IsEnabled())
		return 0;
	return m_mwin->AddMessageToQueue(m_collection->GetID(), m_id, button->GetID(), MWIN_MESSAGE_CALL_CALLBACK);
}

// ---- Colour and other ----

void MWinWindow::SetColour(float r, float g, float b, float a)
{
	m_colour = {r, g, b, a};
	m_colour_set = 1;
}

void MWinWindow::SetColour(const _ColourRGBA* colour)
{
	if (!colour)
	{
		m_colour_set = 0;
		return;
	}
	SetColour(colour->r, colour->g, colour->b, colour->a);
}

void MWinWindow::SetColour(const _ColourRGB* colour)
{
	if (!colour)
	{
		m_colour_set = 0;
		m_colour = {1, 1, 1, 1};
		return;
	}
	// The RGB form keeps the current alpha when a colour is set, otherwise it uses 1.
	SetColour(colour->r, colour->g, colour->b, m_colour_set ? m_colour.a : 1.0f);
}

void MWinWindow::SetTransparency(float alpha)
{
	// Alpha 1 with no colour set stays unset. Otherwise the colour is marked set, keeping its
	// current RGB.
	if (alpha == 1.0f && !m_colour_set)
		return;
	m_colour.a = alpha;
	m_colour_set = 1;
}

const _ColourRGBA* MWinWindow::GetColour()
{
	static const _ColourRGBA no_colour = {1, 1, 1, 1};
	// Without a set colour, a shared white is returned.
	return m_colour_set ? &m_colour : &no_colour;
}

float MWinWindow::GetTransparency()
{
	return m_colour_set ? m_colour.a : 1.0f;
}

void MWinWindow::UseWindowMarginsForCroppingButtons(char on)
{
	m_crop_to_margins = on;
	UpdateButtonsActualAreas();
}

void MWinWindow::NewLanguageSet()
{
	// The token number is looked up again for the new language.
	m_title_token_num = LookUpToken(m_info.title_token);
	if (m_hide_button)
		m_hide_button->NewLanguageSet();
	if (m_extra_button)
		m_extra_button->NewLanguageSet();
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		g->NewLanguageSet();
}

void MWinWindow::ButtonsChanged()
{
	// Clears the bounce state, which points at a control.
	m_bounce_button = nullptr;
	m_bounce_progress = 0;
}

char MWinWindow::CopyFromOtherWindow(MWinWindow* other, char)
{
	if (!other)
	{
		DebugError(ENG_FUNC, "No window.");
		return 0;
	}
	// Copies settings and areas only. Groups, controls, title-bar buttons, callbacks and the
	// collection stay this window's own, and the second argument is ignored.
	m_type = other->m_type;
	m_active = other->m_active;
	m_shown = other->m_shown;
	m_custom_back_on = other->m_custom_back_on;
	for (int s = 0; s < MWIN_NUM_TEXTURE_STATES; s++)
	{
		EngTexture* own = m_custom_back[s].texture;
		m_custom_back[s] = other->m_custom_back[s];
		m_custom_back[s].texture = own; // texture objects are not shared
	}
	memcpy(m_id, other->m_id, sizeof(m_id));
	m_info = other->m_info;
	m_set_area = other->m_set_area;
	m_actual_area = other->m_actual_area;
	m_title_bar_area = other->m_title_bar_area;
	m_title_text_area = other->m_title_text_area;
	m_client_area = other->m_client_area;
	m_title_font_num = other->m_title_font_num;
	m_title_texbut_num = other->m_title_texbut_num;
	m_hide_texbut_num = other->m_hide_texbut_num;
	m_extra_texbut_num = other->m_extra_texbut_num;
	m_back_texbut_num = other->m_back_texbut_num;
	m_title_colour = other->m_title_colour;
	m_title_scale_x = other->m_title_scale_x;
	m_title_scale_y = other->m_title_scale_y;
	m_title_align = other->m_title_align;
	m_colour_set = other->m_colour_set;
	m_colour = other->m_colour;
	m_extra_w = other->m_extra_w;
	m_extra_h = other->m_extra_h;
	m_extra_size_on = other->m_extra_size_on;
	m_crop_to_margins = other->m_crop_to_margins;
	return 1;
}

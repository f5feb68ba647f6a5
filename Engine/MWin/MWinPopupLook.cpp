// Popups: their look (texture buttons, fonts, text colours and scales), the box and button sizes
// of each device class, and the settings that apply to the next popup only.
#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/MWin/MWinPopupBuild.h"

namespace
{
// A size argument: above 0 sets, -2 restores the standard value, anything else keeps.
void ApplySize(float* field, float value, float standard)
{
	// For example, 120 sets 120, -2 restores the standard, and 0 or -1 keep the current value.
	if (value > 0)
		*field = value;
	else if (value == -2)
		*field = standard;
}

void KeepOrSet(float* field, float value)
{
	// Unlike ApplySize, 0 is a value here; only negatives keep the field.
	if (value >= 0)
		*field = value;
}

void KeepOrSetID(char* field, const char* id)
{
	// A null or empty id keeps the current id.
	if (id && id[0])
		MWinCopyID(field, id);
}

// The standard sizes of the device class for an orientation (0 portrait, 1 landscape).
const MWinPopupSizes* ClassSizes(_MWinPopupState* p, int orientation)
{
	// Handheld is tested before mobile, so a device that is both gets the handheld sizes.
	if (IS_HANDHELD())
		return orientation ? &p->handheld_landscape : &p->handheld_portrait;
	if (IS_MOBILE())
		return orientation ? &p->tablet_landscape : &p->tablet_portrait;
	return &p->desktop;
}

void SetNextText(_MWinPopupState* p, int which, const char* text)
{
	// A null text keeps any override already set; longer texts are cut to
	// MWIN_POPUP_BUTTON_TEXT_SIZE.
	if (text)
		snprintf(p->next_texts[which], MWIN_POPUP_BUTTON_TEXT_SIZE, "%s", text);
}
} // namespace

void MWin::PopupSetupTexturesAndFonts(const char* window_texbut, const char* title_texbut, const char* title_font,
                                      const char* button_texbut, const char* button_font, float button_r,
                                      float button_b, float button_g, float button_a, float button_scale_x,
                                      float button_scale_y, float title_r, float title_b, float title_g,
                                      float title_a, float title_scale_x, float title_scale_y,
                                      EngInt32 title_align)
{
	_MWinPopupState* p = &m_popup;
	KeepOrSetID(p->window_texbut, window_texbut);
	KeepOrSetID(p->title_texbut, title_texbut);
	KeepOrSetID(p->title_font, title_font);
	KeepOrSetID(p->button_texbut, button_texbut);
	KeepOrSetID(p->button_font, button_font);
	// Each colour's second number sets its blue part and its third the green part.
	KeepOrSet(&p->button_text_colour.r, button_r);
	KeepOrSet(&p->button_text_colour.b, button_b);
	KeepOrSet(&p->button_text_colour.g, button_g);
	KeepOrSet(&p->button_text_colour.a, button_a);
	KeepOrSet(&p->button_text_scale_x, button_scale_x);
	KeepOrSet(&p->button_text_scale_y, button_scale_y);
	KeepOrSet(&p->title_text_colour.r, title_r);
	KeepOrSet(&p->title_text_colour.b, title_b);
	KeepOrSet(&p->title_text_colour.g, title_g);
	KeepOrSet(&p->title_text_colour.a, title_a);
	KeepOrSet(&p->title_text_scale_x, title_scale_x);
	KeepOrSet(&p->title_text_scale_y, title_scale_y);
	// -1 keeps the current alignment; any other value is cast to _MWinTextAlign as given.
	if (title_align != -1)
		p->title_align = (_MWinTextAlign)title_align;
}

void MWin::PopupSetupTexturesAndFonts(const char* window_texbut, const char* title_texbut, const char* title_font,
                                      const char* button_texbut, const char* button_font)
{
	// Every -1 keeps the current colour part, scale and alignment, so only the ids change.
	PopupSetupTexturesAndFonts(window_texbut, title_texbut, title_font, button_texbut, button_font, -1, -1, -1, -1,
	                           -1, -1, -1, -1, -1, -1, -1, -1, -1);
}

void MWin::PopupSetupTexturesAndFonts(const char* window_texbut, const char* texbut, const char* font)
{
	PopupSetupTexturesAndFonts(window_texbut, texbut, font, texbut, font);
}

void MWin::PopupSetupButtonSizesDesktop(float base_width, float min_width, float button_width, float button_height)
{
	// Does nothing on mobile; both orientation slots get the same desktop values.
	if (IS_MOBILE())
		return;
	_MWinPopupState* p = &m_popup;
	const MWinPopupSizes* standard = ClassSizes(p, 0);
	for (int o = 0; o < 2; o++)
	{
		ApplySize(&p->base_width[o], base_width, standard->base_width);
		ApplySize(&p->min_width[o], min_width, standard->min_width);
		ApplySize(&p->button_width[o], button_width, standard->button_width);
		ApplySize(&p->button_height[o], button_height, standard->button_height);
		// The recorded width is what ScaleButtonWidths scales, so a later Wide or Restore starts
		// from this value.
		p->std_button_width_desktop[o] = p->button_width[o];
	}
}

void MWin::PopupSetupButtonWidthsDesktop(float button_width)
{
	// The zeros keep the current base, minimum and button height.
	PopupSetupButtonSizesDesktop(0, 0, button_width, 0);
}

void MWin::PopupSetupButtonSizesMobile(float portrait_base, float portrait_min, float landscape_base,
                                       float landscape_min, float portrait_button_width,
                                       float portrait_button_height, float landscape_button_width,
                                       float landscape_button_height)
{
	if (!IS_MOBILE())
		return;
	_MWinPopupState* p = &m_popup;
	const float values[2][4] = {{portrait_base, portrait_min, portrait_button_width, portrait_button_height},
	                            {landscape_base, landscape_min, landscape_button_width, landscape_button_height}};
	for (int o = 0; o < 2; o++)
	{
		// Each orientation takes its own class standard for -2.
		const MWinPopupSizes* standard = ClassSizes(p, o);
		ApplySize(&p->base_width[o], values[o][0], standard->base_width);
		ApplySize(&p->min_width[o], values[o][1], standard->min_width);
		ApplySize(&p->button_width[o], values[o][2], standard->button_width);
		ApplySize(&p->button_height[o], values[o][3], standard->button_height);
		p->std_button_width_mobile[o] = p->button_width[o];
	}
}

void MWin::PopupSetupButtonWidthsMobile(float portrait_width, float landscape_width)
{
	// The zeros keep every size but the two button widths.
	PopupSetupButtonSizesMobile(0, 0, 0, 0, portrait_width, 0, landscape_width, 0);
}

void MWin::PopupSetupButtonWidths(float desktop_width, float portrait_width, float landscape_width)
{
	if (IS_MOBILE())
		PopupSetupButtonWidthsMobile(portrait_width, landscape_width);
	else
		PopupSetupButtonWidthsDesktop(desktop_width);
}

namespace
{
void ScaleButtonWidths(MWin* mw, float factor)
{
	_MWinPopupState* p = mw->GetPopupState();
	for (int o = 0; o < 2; o++)
		p->button_width[o] =
		    factor * (IS_MOBILE() ? p->std_button_width_mobile[o] : p->std_button_width_desktop[0]);
}
} // namespace

void MWin::PopupMakeButtonsWide()
{
	ScaleButtonWidths(this, 1.5f);
}

void MWin::PopupMakeButtonsExtraWide()
{
	ScaleButtonWidths(this, 2.0f);
}

void MWin::PopupRestoreButtonWidths()
{
	ScaleButtonWidths(this, 1.0f);
}

void MWin::PopupSetDefaultBoxAndButtonSizesDesktop(float base, float min, float button_width, float button_height)
{
	// Changes the desktop standard record only; the sizes in use change when a setup call later
	// passes -2. Values of -2 here leave a size as it is.
	MWinPopupSizes* d = &m_popup.desktop;
	ApplySize(&d->base_width, base, d->base_width);
	ApplySize(&d->min_width, min, d->min_width);
	ApplySize(&d->button_width, button_width, d->button_width);
	ApplySize(&d->button_height, button_height, d->button_height);
}

// Four groups of base, minimum, button width and button height, for handheld portrait, handheld
// landscape, tablet portrait and tablet landscape; values of 0 or below keep a size.
void MWin::PopupSetDefaultBoxAndButtonSizesMobile(const float sizes[16])
{
	DebugErrorAlt(ENG_FUNC, "NOT TESTED");
	if (!sizes)
		return;
	MWinPopupSizes* records[4] = {&m_popup.handheld_portrait, &m_popup.handheld_landscape, &m_popup.tablet_portrait,
	                              &m_popup.tablet_landscape};
	for (int i = 0; i < 4; i++)
	{
		const float* v = sizes + 4 * i;
		if (v[0] > 0)
			records[i]->base_width = v[0];
		if (v[1] > 0)
			records[i]->min_width = v[1];
		if (v[2] > 0)
			records[i]->button_width = v[2];
		if (v[3] > 0)
			records[i]->button_height = v[3];
	}
}

void MWin::PopupSetSizeOfBoxForNextPopup(float w, float h)
{
	// Read once by the next popup's BuildWindow and reset there; 0 or below means no override.
	m_popup.next_box_w = w;
	m_popup.next_box_h = h;
}

void MWin::PopupSetGoodColoursForNextPopup()
{
	// Positive selects the good colour in BuildWindow, which resets it after one popup.
	m_popup.next_colour_mode = 1;
}

void MWin::PopupSetErrorColoursForNextPopup()
{
	m_popup.next_colour_mode = -1;
}

void MWin::PopupDontLetNextPopupDarkenScreen()
{
	m_popup.next_no_dimming = 1;
}

void MWin::PopupChangeButtonTextsForNextPopup(const char* ok, const char* cancel)
{
	// Rows 0 and 1 are OK and Cancel; a null argument keeps any override already set for that row.
	SetNextText(&m_popup, 0, ok);
	SetNextText(&m_popup, 1, cancel);
}

void MWin::PopupChangeButtonTextsForNextPopup(const char* ok, const char* no, const char* cancel)
{
	PopupChangeButtonTextsForNextPopup(ok, cancel);
	// Row 2 is the separate No button.
	SetNextText(&m_popup, 2, no);
}

void MWin::PopupChangeButtonTextsForNextPopup(const char* ok, const char* no, const char* cancel, const char* extra)
{
	PopupChangeButtonTextsForNextPopup(ok, no, cancel);
	// Row 3 is the Extra button.
	SetNextText(&m_popup, 3, extra);
}

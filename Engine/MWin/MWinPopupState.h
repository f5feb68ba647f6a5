// The popup's state, kept inside MWin (one popup at a time).
#ifndef MWIN_POPUP_STATE_H
#define MWIN_POPUP_STATE_H

#include "Engine/MWin/MWinID.h"

#define MWIN_POPUP_BUTTON_TEXT_SIZE 64

// Sizes of one device class: base and minimum box width, button width and height.
struct MWinPopupSizes
{
	float base_width, min_width, button_width, button_height;
};

struct _MWinPopupState
{
	char on;
	char saved_activate_under_mouse; // -1 when nothing is saved
	char menu_disabled;              // 1 when this popup disabled the menu, -1 otherwise
	MWinID window_texbut, title_texbut, title_font, button_texbut, button_font;
	_ColourRGBA button_text_colour;
	float button_text_scale_x, button_text_scale_y;
	_ColourRGBA title_text_colour;
	float title_text_scale_x, title_text_scale_y;
	// Pairs are portrait, landscape.
	float base_width[2], min_width[2];
	MWinPopupSizes desktop, handheld_portrait, handheld_landscape, tablet_portrait, tablet_landscape;
	float std_button_width_mobile[2], std_button_width_desktop[2];
	float button_width[2], button_height[2];
	// For the next popup only.
	float next_box_w, next_box_h;
	char next_colour_mode; // 1 good, -1 error, 0 normal
	char next_no_dimming;
	double time_out; // engine clock seconds, 0 = none
	_MWinTextAlign title_align;
	char next_texts[4][MWIN_POPUP_BUTTON_TEXT_SIZE]; // OK, Cancel, No, Extra
	EngInt32 next_keyboard_edit_type;
	char next_keyboard_hide_text, next_keyboard_first_capitals;
	MWIN_POPUP_CALLBACK callback;
	void* user;
	MWinCollection* collection;
	MWinWindow* window;
	MWinButton *msg, *ok, *cancel, *no, *extra, *list;
	void (*sel_cb)(MWin* mwin, int entry, void* user);
	MWinButton* script;
};

#endif

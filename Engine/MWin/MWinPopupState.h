// The popup's state, kept inside MWin (one popup at a time), and the popup's callback forms.
#ifndef MWIN_POPUP_STATE_H
#define MWIN_POPUP_STATE_H

#include "Engine/MWin/MWinID.h"

#define MWIN_POPUP_BUTTON_TEXT_SIZE 64
#define MWIN_POPUP_MESSAGE_PRINTF_SIZE 1024
#define MWIN_POPUP_TITLE_LIMIT 255  // a longer title counts as none

// Ids of the popup's collection, window and controls.
#define MWIN_POPUP_COLLECTION_ID "MWIN_POPUP"
#define MWIN_POPUP_WINDOW_ID "MWIN_POPUP_WIN"
#define MWIN_POPUP_TEMP_WINDOW_ID "MWIN_POPUP_WIN_TEMP"

// Result codes handed to the popup's callback.
enum _MWinPopupResult
{
	MWIN_POPUP_RESULT_CANCEL = 0,  // also the Cancel button reading "No"
	MWIN_POPUP_RESULT_OK = 1,      // also the OK button reading "Yes"
	MWIN_POPUP_RESULT_NO = 2,      // the separate No button
	MWIN_POPUP_RESULT_EXTRA = 3,
};

// A list popup's selection; the int the list popup binds its selection to; the text-entry
// popup's buffer.
typedef void (*MWIN_POPUP_SEL_CB)(MWin* mwin, int entry, void* user);
typedef int* MWIN_POPUP_INT_P;
typedef char MWinCharArray;
// The item text of a list entry (the same form as the controls' string callback).
typedef const char* (*MWIN_STR_CB)(int index, MWinButton* button, void* user);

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
	MWIN_POPUP_SEL_CB sel_cb;
	MWinButton* script;
	MWinButton* text_edit;
};

#endif

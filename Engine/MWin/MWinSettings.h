// The toolkit-wide settings block and the per-layout metric records. The game reads, changes and
// writes back the whole block (MWin::GetSettings / SetSettings).
#ifndef MWIN_SETTINGS_H
#define MWIN_SETTINGS_H

#include "Engine/ALL/EngLayouts.h"
#include "Engine/ALL/EngTypes.h"

class EngTexture;

#define MWIN_BG_IMAGE_FILE_SIZE 256

// How the screen is cleared before the desktop draws.
enum _MWinClearMethod : EngInt32
{
	MWIN_CLEAR_NONE = 0,
	MWIN_CLEAR_COLOUR = 1,
	MWIN_CLEAR_COLOUR_AND_DEPTH = 2,
	MWIN_CLEAR_IMAGE = 3, // a background picture over the whole 640 x 480 space
};
#define MWIN_NUM_CLEAR_METHODS 4

// The metrics of one screen layout, in 640 x 480 units. Comments mark the horizontal measures
// that widescreen scaling multiplies (X) and the fields only the full standard set-up sets (F).
struct MWinLayoutSettings
{
	float title_bar_height;      // F
	float title_text_margin;     // X F
	float title_button_width;
	float title_button_height;
	float title_button_margin;   // X
	float title_button_y_offset;
	char title_buttons_swapped;  // 1: hide button on the right, extra on the left
	float default_button_width;  // F
	float default_button_height; // F
	float window_crop_margin_x;
	float window_crop_margin_y;
	float extra_vbar_width;      // X
	float extra_vthumb_width;    // X
	float extra_hbar_height;
	float extra_hthumb_height;
	float text_scale_x; // when above 0, multiplies control and title text scales
	float text_scale_y;
	float text_margin_x; // X
	float text_margin_y; // factor of the control's original width
	float two_line_gap;
	float row_text_margin; // X
	float arrow_width;     // X
	float arrow_height;
	float arrow_margin; // X
	float hbar_thickness;
	float hthumb_length;
	float vbar_thickness; // X
	float vthumb_length;
	float sidebar_width; // X
	float sidebar_margin;
	float hbar_track_margin;
	float vbar_track_margin;
	float list_arrow_width; // X
	float list_arrow_height;
	float list_arrow_margin; // X
	float checkbox_width;    // X
	float checkbox_height;
	float checkbox_gap;       // X
	float checkbox_margin;    // X
	float choice_box_gap;     // X
	float script_margin_x;    // X
	float script_margin_y;
	float tab_row_height;
	float tab_divider_width;  // X
	float tab_divider_top_inset;
	float tab_divider_bottom_inset;
	float pie_values[2];
	float graph_values[5];        // X for [1], [2], [3]
	float range_values[2];        // X
	EngInt32 colour_picker_counts[2]; // X for [0] (rounded)
	float frame_values[4];        // X for [1], [2]
};

struct MWinPieDefaults
{
	char flags[3];
	signed char style;
	float colour1[4];
	float colour2[4];
	float value;
};

struct MWinGraphDefaults
{
	float colour1[4];
	float colour2[4];
	float value;
	char flags[3];
};

struct _MWinSettings
{
	char controlled_from_main[4];
	char activate_collection_under_mouse; // a pointer move activates the collection under it
	char activate_window_under_mouse;     // ... and the window under it in the active collection
	_MWinClearMethod clear_method;
	char bg_image_file[MWIN_BG_IMAGE_FILE_SIZE]; // JPEG for clear method 3, relative to the resources
	EngTexture* bg_image_texture;                // caller-owned, drawn instead of the file's picture
	char panel_defaults[3];
	float text_colour_multiplier; // multiplies the text alpha of a disabled control
	char shrink_text_to_fit;      // copied into every new control
	char choice_box_style;
	char tab_panel_defaults[4];
	MWinPieDefaults pie_defaults;
	MWinGraphDefaults graph_defaults;
	float colour_picker_defaults[3];
	MWinLayoutSettings layouts[ENG_NUM_LAYOUTS]; // the base records
};

// The one queued message: call the control's callback.
enum _MWinMessageNum : EngInt32
{
	MWIN_MESSAGE_CALL_CALLBACK = 0,
};

#endif

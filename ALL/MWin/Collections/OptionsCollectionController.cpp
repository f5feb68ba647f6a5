/*
 * Lays out the options screen as a constant table of headings, setting names and value choices,
 * and binds it to the controller's fields in the same order. Each setting is a right-aligned name
 * with a centred choice on the same row. The choice starts just past the name's right edge: the
 * name ends at 144 + 208 = 352 and the choice starts at 357. The base class builds the buttons
 * from this table when the screen is created.
 */
#include "ALL/MWin/Collections/OptionsCollectionController.h"

#include "Engine/MWin/MWinTextures.h"

namespace
{
// A heading, a setting's name (right-aligned) and its value choice (centred).
#define OPTIONS_HEADING(name, text, x, y, w, h, r, g, b, sx, sy) \
	{ name, MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, text, x, y, w, h, r, g, b, 1, sx, sy, MWIN_TEXT_ALIGN_CENTRE }
// Names are 14 high, in bluish white, with text scaled 1 by 0.9 and aligned right so they end next
// to their value.
#define OPTIONS_NAME(name, text, x, y, w)                                                                        \
	{ name, MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, text, x, y, w, 14, 0.8f, 0.9f, 1, 1, 1, 0.9f,                \
	  MWIN_TEXT_ALIGN_RIGHT }
// Values are yellow choice buttons, 14 high, with the same 1 by 0.9 text scale, centred; the text
// given here is the caption they are created with.
#define OPTIONS_CHOICE(name, text, x, y, w)                                                                      \
	{ name, MWIN_BUTTON_TYPE_CHOICE, MWIN_TEXBUT_NONE, text, x, y, w, 14, 1, 0.9f, 0.3f, 1, 1, 0.9f,             \
	  MWIN_TEXT_ALIGN_CENTRE }

const TarvoLayoutControl options_controls[] = {
	OPTIONS_HEADING("Title", "OPTIONS", 65, 78, 511, 25, 0.6f, 1, 0.6f, 1.5f, 1.5f),
	OPTIONS_HEADING("CarText", "CAR", 154, 113, 333, 25, 1, 1, 1, 1.8f, 1.2f),
	OPTIONS_NAME("SteeringText", "STEERING", 144, 144, 208),
	OPTIONS_CHOICE("Steering", "UNSET", 357, 144, 139),
	OPTIONS_NAME("AccelText", "ACCELERATION", 144, 160, 208),
	OPTIONS_CHOICE("Accel", "UNSET", 357, 160, 139),
	OPTIONS_NAME("BrakeText", "BRAKES", 144, 176, 208),
	OPTIONS_CHOICE("Brake", "UNSET", 357, 176, 139),
	{ "Back", MWIN_BUTTON_TYPE_PUSH, "Main", "BACK", 5, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1, MWIN_TEXT_ALIGN_CENTRE },
	{ "Controls", MWIN_BUTTON_TYPE_PUSH, "Main", "SETUP CONTROLS", 75.58f, 345, 199.42f, 28, 1, 1, 1, 0.7f, 1, 1.2f,
	  MWIN_TEXT_ALIGN_CENTRE },
	OPTIONS_HEADING("ControlsText", "CONTROLS", 48, 313, 255, 25, 1, 1, 1, 1.8f, 1.2f),
	OPTIONS_HEADING("GraphicsText", "GRAPHICS", 150, 204, 333, 25, 1, 1, 1, 1.8f, 1.2f),
	OPTIONS_NAME("LeadersText", "LEADER TEXTS", 140, 235, 208),
	OPTIONS_CHOICE("Leaders", "UNSET", 353, 235, 139),
	OPTIONS_NAME("LapTimeText", "LAP TIME TEXT", 140, 251, 208),
	OPTIONS_CHOICE("LapTime", "UNSET", 353, 251, 139),
	OPTIONS_NAME("NumLapsText", "NUM LAPS TEXT", 140, 267, 208),
	OPTIONS_CHOICE("NumLaps", "UNSET", 353, 267, 139),
	OPTIONS_NAME("PositionText", "POSITION TEXT", 140, 283, 208),
	OPTIONS_CHOICE("Pos", "UNSET", 353, 283, 139),
	OPTIONS_HEADING("MusicTitleText", "MUSIC", 408, 313, 158, 25, 1, 1, 1, 1.8f, 1.2f),
	OPTIONS_NAME("MusicText", "MUSIC", 368, 346, 118),
	OPTIONS_CHOICE("Music", "Off", 491, 346, 105),
	OPTIONS_NAME("VolText", "VOLUME", 368, 363, 118),
	OPTIONS_CHOICE("Vol", "10", 491, 363, 105),
	OPTIONS_NAME("StartupWindowText", "STARTUP WINDOW", 144.25f, 391, 239),
	OPTIONS_CHOICE("StartupWindow", "Off", 391.25f, 391, 104.5f),
};
}  // namespace

OptionsCollectionController::OptionsCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "Options", options_controls,
	                                  (int)(sizeof(options_controls) / sizeof(options_controls[0])))
{
	// Twenty-seven addresses in table order. Controls here is the SETUP CONTROLS button and
	// ControlsText is its heading.
	BindControls({ &Title, &CarText, &SteeringText, &Steering, &AccelText, &Accel, &BrakeText, &Brake, &Back,
	               &Controls, &ControlsText, &GraphicsText, &LeadersText, &Leaders, &LapTimeText, &LapTime,
	               &NumLapsText, &NumLaps, &PositionText, &Pos, &MusicTitleText, &MusicText, &Music, &VolText, &Vol,
	               &StartupWindowText, &StartupWindow });
}

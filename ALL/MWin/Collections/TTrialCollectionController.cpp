/*
 * Lays out the time-trial screen as one constant table and binds its twenty controls to the
 * controller's fields in table order. Most rows go through TTRIAL_CONTROL, which fixes centred
 * text. Two rows spell out the trailing fields instead: the settings box sets text2 to a space,
 * and Times sets the tab-panel flag so the base class creates it with AddTabPanel. GetTimesPanel
 * then returns that control as its panel type.
 */
#include "ALL/MWin/Collections/TTrialCollectionController.h"

#include "Engine/MWin/MWinTabPanel.h"
#include "Engine/MWin/MWinTextures.h"

namespace
{
// Leaves the colour, text2 and the tab-panel flag zero.
#define TTRIAL_CONTROL(name, kind, texbut, text, x, y, w, h, r, g, b, a, sx, sy) \
	{ name, kind, texbut, text, x, y, w, h, r, g, b, a, sx, sy, MWIN_TEXT_ALIGN_CENTRE }
#define TTRIAL_PUSH MWIN_BUTTON_TYPE_PUSH
#define TTRIAL_CHOICE MWIN_BUTTON_TYPE_CHOICE

// A row's position is its identity: the base class gives control i to the i-th address in the
// constructor's list, so OpionsBox comes first here and first there.
const TarvoLayoutControl ttrial_controls[] = {
	{ "OpionsBox", TTRIAL_PUSH, "Back", "", 15, 323.87f, 180.16f, 86.13f, 1, 0.9f, 0.9f, 1, 1, 1,
	  MWIN_TEXT_ALIGN_CENTRE, 0, {}, " " },
	{ "ShowGhost", MWIN_BUTTON_TYPE_CHECKBOX, MWIN_TEXBUT_NONE, "Show Ghost Car", 40, 359, 130, 20.13f, 0.8f, 0.9f, 1,
	  1, 0.7f, 0.9f, MWIN_TEXT_ALIGN_LEFT },
	TTRIAL_CONTROL("Quit", TTRIAL_PUSH, "Main", "MAIN MENU", 5, 433, 130, 27, 1, 1, 1, 0.7f, 0.9f, 1),
	TTRIAL_CONTROL("Level", TTRIAL_PUSH, MWIN_TEXBUT_NONE, "ROOKIE   FORMULA 1   RACING", 9, 76, 623, 30, 0.6f, 1, 0.6f,
	               1, 1.5f, 1.5f),
	TTRIAL_CONTROL("TrackBox", TTRIAL_PUSH, "Back", "", 15, 120, 180.16f, 149.33f, 1, 1, 0.3f, 1, 1, 1),
	TTRIAL_CONTROL("TrackPicBorder", TTRIAL_PUSH, "Back", "", 24, 155, 161.17f, 104.2f, 1, 1, 0.3f, 1, 1, 1),
	TTRIAL_CONTROL("TrackPic", TTRIAL_PUSH, MWIN_TEXBUT_NONE, "", 26, 157, 156.7f, 100.2f, 1, 1, 0.3f, 1, 1, 1),
	TTRIAL_CONTROL("Track", TTRIAL_CHOICE, MWIN_TEXBUT_NONE, "TRACK", 32, 125, 145.7f, 20, 1, 1, 0.3f, 1, 0.8f, 1.2f),
	TTRIAL_CONTROL("Start", TTRIAL_PUSH, "Start", "START !!!", 227, 421, 186, 48, 1, 1, 1, 1, 0.9f, 1.6f),
	TTRIAL_CONTROL("TimesBox", TTRIAL_PUSH, "Back", "", 205, 120, 425.04f, 291.6f, 1, 1, 1, 0.7f, 0.9f, 1),
	TTRIAL_CONTROL("TimesWhich", TTRIAL_CHOICE, "Panel", "FASTEST LAPS", 210, 125, 160, 25, 1, 1, 1, 0.9f, 0.5f, 0.9f),
	TTRIAL_CONTROL("TimesRange", TTRIAL_CHOICE, "Panel", "TRACK", 395, 125, 228.58f, 25, 1, 1, 1, 0.9f, 0.5f, 0.9f),
	{ "Times", MWIN_BUTTON_TYPE_TABPANEL, MWIN_TEXBUT_NONE, "", 215, 155, 405, 220, 0.6f, 0.6f, 0.8f, 1, 0.8f, 1,
	  MWIN_TEXT_ALIGN_CENTRE, 0, {}, nullptr, 1 },
	TTRIAL_CONTROL("Options", TTRIAL_PUSH, "Main", "OPTIONS", 505, 433, 130, 27, 1, 1, 1, 0.7f, 0.9f, 1),
	TTRIAL_CONTROL("OpionsText", TTRIAL_PUSH, MWIN_TEXBUT_NONE, "SETTINGS", 15, 331.87f, 180.16f, 15.27f, 1, 1, 0.3f, 1,
	               0.8f, 1.2f),
	TTRIAL_CONTROL("TimesUpdate", TTRIAL_PUSH, "Main", "UPDATE", 530, 380, 95, 25, 1, 1, 1, 0.7f, 0.75f, 1),
	TTRIAL_CONTROL("TimesSubmit", TTRIAL_PUSH, "Main", "SUBMIT", 210, 380, 95, 25, 1, 1, 1, 0.7f, 0.75f, 1),
	TTRIAL_CONTROL("TimesInfo", TTRIAL_PUSH, MWIN_TEXBUT_NONE, "No Info.", 204.96f, 100, 420.4f, 15, 1, 1, 1, 0.7f,
	               0.75f, 1),
	TTRIAL_CONTROL("NumLaps", TTRIAL_CHOICE, MWIN_TEXBUT_NONE, "LAPS: 10", 325, 380, 185, 25, 1, 0.9f, 0.3f, 1, 1.2f,
	               0.9f),
	TTRIAL_CONTROL("GhostReset", TTRIAL_PUSH, "Main", "Reset", 140, 385, 52.77f, 19, 1, 1, 1, 0.9f, 0.5f, 0.9f),
};
}  // namespace

TTrialCollectionController::TTrialCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "TTrial", ttrial_controls,
	                                  (int)(sizeof(ttrial_controls) / sizeof(ttrial_controls[0])))
{
	// Twenty addresses, one per row, in the table's order.
	BindControls({ &OpionsBox, &ShowGhost, &Quit, &Level, &TrackBox, &TrackPicBorder, &TrackPic, &Track, &Start,
	               &TimesBox, &TimesWhich, &TimesRange, &Times, &Options, &OpionsText, &TimesUpdate, &TimesSubmit,
	               &TimesInfo, &NumLaps, &GhostReset });
}

// Casts the Times field, which the base class filled with AddTabPanel's result because its row has
// the tab-panel flag set. The field is null before the screen is built, and also if that call
// failed.
MWinTabPanel* TTrialCollectionController::GetTimesPanel()
{
	return static_cast<MWinTabPanel*>(Times);
}

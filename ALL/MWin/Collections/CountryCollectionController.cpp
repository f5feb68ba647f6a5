/*
 * Lays out the country picker with one four-control table row per device layout. The constructor
 * registers the desktop row and binds the four fields. CreateCollection then picks the row for the
 * toolkit's current layout and swaps it in before the base controller builds the collection. Every
 * row keeps the same names in the same order, so the one binding fits them all.
 */
#include "ALL/MWin/Collections/CountryCollectionController.h"

#include "Engine/ALL/EngLayouts.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinTextures.h"

namespace
{
// All four controls are drawn in white at 0.7 alpha and centred. Only the kind, texture button,
// text, rectangle and text scale differ.
#define COUNTRY_CONTROL(name, kind, texbut, text, x, y, w, h, sx, sy)                                             \
	{ name, kind, texbut, text, x, y, w, h, 1, 1, 1, 0.7f, sx, sy, MWIN_TEXT_ALIGN_CENTRE }

// The same four controls in every variant: title, continue, the list and the note.
#define COUNTRY_VARIANT(texbut, note, title_r, continue_r, country_r, note_r)                                      \
	{                                                                                                              \
		COUNTRY_CONTROL("Title", MWIN_BUTTON_TYPE_STATIC, MWIN_TEXBUT_NONE, "SELECT YOUR COUNTRY", title_r, 1.3f,  \
		                1.5f),                                                                                     \
		COUNTRY_CONTROL("Continue", MWIN_BUTTON_TYPE_PUSH, texbut, "Continue", continue_r, 1.0f, 1.2f),            \
		COUNTRY_CONTROL("Country", MWIN_BUTTON_TYPE_PANEL, texbut, " unset", country_r, 1.0f, 1.2f),              \
		COUNTRY_CONTROL("Note", MWIN_BUTTON_TYPE_STATIC, MWIN_TEXBUT_NONE, note, note_r, 1.0f, 1.2f),              \
	}
// Lets one macro argument carry a whole rectangle. Its parentheses keep the commas from splitting
// COUNTRY_VARIANT's arguments, and it expands to the four values once substituted.
#define RECT(x, y, w, h) x, y, w, h

const int country_num_controls = 4;
// One row per layout value, up to the tablet landscape one, so rows must be listed in the enum's
// order.
const int country_num_variants = ENG_LAYOUT_TABLET_LANDSCAPE + 1;

const TarvoLayoutControl country_controls[country_num_variants][country_num_controls] = {
	// Desktop: the skin's own button and list looks.
	{
		COUNTRY_CONTROL("Title", MWIN_BUTTON_TYPE_STATIC, MWIN_TEXBUT_NONE, "SELECT YOUR COUNTRY", 189, 75, 262, 18,
		                1.3f, 1.5f),
		COUNTRY_CONTROL("Continue", MWIN_BUTTON_TYPE_PUSH, "Main", "Continue", 250, 425, 140, 35, 1.0f, 1.2f),
		COUNTRY_CONTROL("Country", MWIN_BUTTON_TYPE_PANEL, "Panel", " unset", 169.5f, 105, 301, 268, 1.0f, 1.2f),
		COUNTRY_CONTROL("Note", MWIN_BUTTON_TYPE_STATIC, MWIN_TEXBUT_NONE,
		                "Your country is displayed in network games.", 40, 380, 560, 33, 1.0f, 1.2f),
	},
	COUNTRY_VARIANT(MWIN_TEXBUT_DEFAULT, "Your country is used for online scores.", RECT(110, 10, 420, 25),
	                RECT(220, 430, 200, 40), RECT(90, 40, 550, 350), RECT(0, 393, 640, 33)),
	COUNTRY_VARIANT(MWIN_TEXBUT_DEFAULT, "Your country is used for online scores.", RECT(110, 10, 420, 35),
	                RECT(220, 423, 200, 50), RECT(107.8f, 50, 424.39f, 330), RECT(5, 390, 635, 20)),
	COUNTRY_VARIANT(MWIN_TEXBUT_DEFAULT, "Your country is used for online scores.", RECT(110, 10, 420, 18),
	                RECT(240, 440, 160, 30), RECT(140, 40, 400, 350), RECT(10, 400, 620, 33)),
	COUNTRY_VARIANT(MWIN_TEXBUT_DEFAULT, "Your country is used for online scores.", RECT(110, 15, 420, 20),
	                RECT(240, 435, 160, 35), RECT(145, 50, 380, 330), RECT(5, 400, 630, 20)),
};
}  // namespace

CountryCollectionController::CountryCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "Country", country_controls[ENG_LAYOUT_DESKTOP],
	                                  country_num_controls)
{
	BindControls({ &Title, &Continue, &Country, &Note });
}

// Falls back to desktop when there is no toolkit, or when its layout lies outside the handheld
// portrait to tablet landscape range.
char CountryCollectionController::CreateCollection(MWin* mwin)
{
	int layout = mwin ? (int)mwin->GetScreenLayout() : ENG_LAYOUT_DESKTOP;
	if (layout < ENG_LAYOUT_HANDHELD_PORTRAIT || layout > ENG_LAYOUT_TABLET_LANDSCAPE) layout = ENG_LAYOUT_DESKTOP;
	// Swaps in the chosen row before the base build, so the build uses it. In the first
	// COUNTRY_VARIANT row, for example, CONTINUE spans x 220 to 420, centred on 320.
	UseControls(country_controls[layout], country_num_controls);
	return TarvoLayoutCollectionController::CreateCollection(mwin);
}

/*
 * Declares the main menu's sixteen controls as one constant table and binds them to the
 * controller's fields. The constructor passes the table and its element count to the base class,
 * then lists the field addresses in table order. The base class pairs control i with field i, so
 * reordering only one of the two lists makes each pointer hold the wrong button.
 */
#include "ALL/MWin/Collections/MainCollectionController.h"

#include "Engine/MWin/MWinTextures.h"

namespace
{
// Every main menu control gets white text at alpha 0.7 and centred alignment; only the rectangle,
// texture and text scale differ.
#define MAIN_BUTTON(name, kind, texbut, text, x, y, w, h, sx, sy)                                                \
	{ name, kind, texbut, text, x, y, w, h, 1, 1, 1, 0.7f, sx, sy, MWIN_TEXT_ALIGN_CENTRE }

const TarvoLayoutControl main_controls[] = {
	MAIN_BUTTON("ViewLicense", MWIN_BUTTON_TYPE_PUSH, "Main", "LICENSE", 454.9f, 127, 180.1f, 34, 1, 1.2f),
	MAIN_BUTTON("TimeTrial", MWIN_BUTTON_TYPE_PUSH, "Main", "WORLD TIMES", 415.2f, 79, 219.8f, 34, 1, 1.2f),
	MAIN_BUTTON("QuickRace", MWIN_BUTTON_TYPE_PUSH, "Main", "QUICK RACE", 5, 127, 179.63f, 34, 1, 1.2f),
	MAIN_BUTTON("Champ", MWIN_BUTTON_TYPE_PUSH, "Main", "CHAMPIONSHIP", 5, 79, 219.33f, 34, 1, 1.2f),
	MAIN_BUTTON("LUpdate", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "YOUR LICENSE HAS BEEN UPDATED", 143, 433, 355, 27,
	            0.75f, 1),
	MAIN_BUTTON("Test", MWIN_BUTTON_TYPE_PUSH, "Main", "DRIVING TEST", 208.23f, 365.27f, 223.54f, 34, 1, 1.2f),
	MAIN_BUTTON("Exit", MWIN_BUTTON_TYPE_PUSH, "Main", "EXIT", 5, 433, 114.52f, 27, 0.9f, 1),
	MAIN_BUTTON("Driver", MWIN_BUTTON_TYPE_PUSH, "Main", "DRIVER", 133.87f, 433.53f, 114.52f, 27, 0.9f, 1),
	MAIN_BUTTON("Games", MWIN_BUTTON_TYPE_PUSH, "Main", "GAMES", 262.74f, 433, 114.52f, 27, 0.9f, 1),
	MAIN_BUTTON("About", MWIN_BUTTON_TYPE_PUSH, "Main", "CREDITS", 391.61f, 433, 114.52f, 27, 0.9f, 1),
	MAIN_BUTTON("Options", MWIN_BUTTON_TYPE_PUSH, "Main", "OPTIONS", 520.48f, 433, 114.52f, 27, 0.9f, 1),
	MAIN_BUTTON("HomePage", MWIN_BUTTON_TYPE_PUSH, "Main", "HOME PAGE", 5, 375, 125, 27, 0.9f, 1),
	MAIN_BUTTON("Forums", MWIN_BUTTON_TYPE_PUSH, "Main", "FORUMS", 510, 375, 124.52f, 27, 0.9f, 1),
	MAIN_BUTTON("StatsBg", MWIN_BUTTON_TYPE_STATIC, "Back", "", 250, 75, 140, 45, 1, 1.2f),
	MAIN_BUTTON("CurLevel", MWIN_BUTTON_TYPE_STATIC, MWIN_TEXBUT_NONE, "FORMULA 1", 255, 80, 130, 15, 0.9f, 1),
	MAIN_BUTTON("CurClass", MWIN_BUTTON_TYPE_STATIC, MWIN_TEXBUT_NONE, "EXPERT", 255, 100, 130, 15, 0.9f, 1),
};
}  // namespace

MainCollectionController::MainCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "Main", main_controls,
	                                  (int)(sizeof(main_controls) / sizeof(main_controls[0])))
{
	// Sixteen addresses for sixteen table rows. A count mismatch trips BindControls' assertion and
	// leaves the build marked incomplete.
	BindControls({ &ViewLicense, &TimeTrial, &QuickRace, &Champ, &LUpdate, &Test, &Exit, &Driver, &Games, &About,
	               &Options, &HomePage, &Forums, &StatsBg, &CurLevel, &CurClass });
}

/*
 * Defines the pause screen's four controls as a constant table and binds QUIT, the title, OPTIONS
 * and RESUME to the controller's fields in that order. The order has to match the table, because
 * the base class pairs controls with fields by index.
 */
#include "ALL/MWin/Collections/PauseCollectionController.h"

#include "Engine/MWin/MWinTextures.h"

namespace
{
const TarvoLayoutControl pause_controls[] = {
	{ "Quit", MWIN_BUTTON_TYPE_PUSH, "Main", "QUIT", 5, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1, MWIN_TEXT_ALIGN_CENTRE },
	{ "Title", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "GAME PAUSED", 9, 76, 623, 30, 1, 1, 1, 1, 1.8f, 1.2f,
	  MWIN_TEXT_ALIGN_CENTRE },
	{ "Options", MWIN_BUTTON_TYPE_PUSH, "Main", "OPTIONS", 508, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1,
	  MWIN_TEXT_ALIGN_CENTRE },
	{ "Resume", MWIN_BUTTON_TYPE_PUSH, "Start", "RESUME", 227, 421, 186, 48, 1, 1, 1, 1, 0.9f, 1.6f,
	  MWIN_TEXT_ALIGN_CENTRE },
};
}  // namespace

PauseCollectionController::PauseCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "Pause", pause_controls,
	                                  (int)(sizeof(pause_controls) / sizeof(pause_controls[0])))
{
	BindControls({ &Quit, &Title, &Options, &Resume });
}

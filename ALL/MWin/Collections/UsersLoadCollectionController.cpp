/*
 * Builds the other-drivers screen's table of five controls and binds them, in table order, to its
 * fields; the shared layout controller creates them from the table.
 */
#include "ALL/MWin/Collections/UsersLoadCollectionController.h"

#include "Engine/MWin/MWinTextures.h"

namespace
{
// User is the only choice control, and User and UsersText have no button texture. The BindControls
// list below must follow this row order, since fields are matched to rows by position.
const TarvoLayoutControl users_load_controls[] = {
	{ "Load", MWIN_BUTTON_TYPE_PUSH, "Main", "LOAD", 269, 274, 103, 39, 1, 1, 1, 0.7f, 1, 1.2f, MWIN_TEXT_ALIGN_CENTRE },
	{ "User", MWIN_BUTTON_TYPE_CHOICE, MWIN_TEXBUT_NONE, "UNSET", 189, 245, 262, 18, 1, 0.9f, 0.3f, 1, 1, 0.9f,
	  MWIN_TEXT_ALIGN_CENTRE },
	{ "Back", MWIN_BUTTON_TYPE_PUSH, "Main", "BACK", 5, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1, MWIN_TEXT_ALIGN_CENTRE },
	{ "UsersText", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "SELECT A DRIVER", 186, 212, 262, 26, 1, 1, 1, 1, 1.6f,
	  1.2f, MWIN_TEXT_ALIGN_CENTRE },
	{ "Delete", MWIN_BUTTON_TYPE_PUSH, "Main", "DELETE", 489, 245, 87.81f, 23.33f, 1, 1, 1, 0.7f, 0.9f, 1,
	  MWIN_TEXT_ALIGN_CENTRE },
};
}  // namespace

UsersLoadCollectionController::UsersLoadCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "UsersLoad", users_load_controls,
	                                  (int)(sizeof(users_load_controls) / sizeof(users_load_controls[0])))
{
	BindControls({ &Load, &User, &Back, &UsersText, &Delete });
}

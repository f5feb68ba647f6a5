/*
 * Builds the driver screen's table of four push buttons and hands it to the shared layout
 * controller, which creates the controls and fills the bound fields.
 */
#include "ALL/MWin/Collections/UsersCollectionController.h"

namespace
{
#define USERS_BUTTON(name, text, x, y, w, h) \
	{ name, MWIN_BUTTON_TYPE_PUSH, "Main", text, x, y, w, h, 1, 1, 1, 1, 0.7f, 0.9f, MWIN_TEXT_ALIGN_CENTRE }

// Row order must match the BindControls list below. Continue alone is larger and carries a second
// text line.
const TarvoLayoutControl users_controls[] = {
	USERS_BUTTON("New", "NEW DRIVER", 446, 430, 189, 34),
	USERS_BUTTON("Other", "OTHER DRIVERS", 226, 430, 189, 34),
	{ "Continue", MWIN_BUTTON_TYPE_PUSH, "Main", "CONTINUE DRIVER", 197, 201, 246, 78, 1, 1, 1, 1, 0.7f, 0.9f,
	  MWIN_TEXT_ALIGN_CENTRE, 0, {}, "UNSET" },
	USERS_BUTTON("Exit", "EXIT GAME", 5, 430, 189, 34),
};
}  // namespace

UsersCollectionController::UsersCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "Users", users_controls,
	                                  (int)(sizeof(users_controls) / sizeof(users_controls[0])))
{
	BindControls({ &New, &Other, &Continue, &Exit });
}

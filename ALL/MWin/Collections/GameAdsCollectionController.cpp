/*
 * Lays out the cross-promotion screen from one constant table of twelve centred push controls. The
 * table goes with its count to the base controller, and the fields are bound in the table's order.
 */
#include "ALL/MWin/Collections/GameAdsCollectionController.h"

#include "Engine/MWin/MWinTextures.h"

namespace
{
// Every control is a centred push control; only the name, texture button, text, rectangle, colour
// and text scale vary.
#define GAME_ADS_CONTROL(name, texbut, text, x, y, w, h, r, g, b, a, sx, sy)                                       \
	{ name, MWIN_BUTTON_TYPE_PUSH, texbut, text, x, y, w, h, r, g, b, a, sx, sy, MWIN_TEXT_ALIGN_CENTRE }

// The table is not in screen order: Pic1 sits between Desc1 and Desc2, and PicCen comes last.
// Description lines are 19 apart, from y 67. The two side pictures, spanning x 57 to 306 and 334
// to 583, overlap the area of the centred one, 132.68 to 507.32. The four bottom buttons are
// 146.52 wide at steps of about 152.3, so the last ends at 621.74.
const TarvoLayoutControl game_ads_controls[] = {
	GAME_ADS_CONTROL("AlsoText", MWIN_TEXBUT_NONE, "also by Brindlecot...", 0, 3, 128, 17, 1, 1, 1, 0.4f, 0.6f, 0.7f),
	GAME_ADS_CONTROL("Title", MWIN_TEXBUT_NONE, "GAME TITLE", 150, 24, 341, 27, 1, 1, 1, 0.8f, 1.5f, 1.5f),
	GAME_ADS_CONTROL("Desc1", MWIN_TEXBUT_NONE, "Line 1 of the game description text.", 25, 67, 590, 16, 0.7f, 0.7f,
	                 0.7f, 1, 1.0f, 1.0f),
	GAME_ADS_CONTROL("Pic1", "Back", "", 57, 155, 249, 244, 0, 0, 0, 0.7f, 1.0f, 1.0f),
	GAME_ADS_CONTROL("Desc2", MWIN_TEXBUT_NONE, "Line 2 of the game description text.", 25, 86, 590, 16, 0.7f, 0.7f,
	                 0.7f, 1, 1.0f, 1.0f),
	GAME_ADS_CONTROL("Desc3", MWIN_TEXBUT_NONE, "Line 3 of the game description text.", 25, 105, 590, 16, 0.7f, 0.7f,
	                 0.7f, 1, 1.0f, 1.0f),
	GAME_ADS_CONTROL("Pic2", "Back", "", 334, 155, 249, 244, 0, 0, 0, 0.7f, 1.0f, 1.0f),
	GAME_ADS_CONTROL("Download", "Main", "Download", 18.25f, 427, 146.52f, 36, 1, 1, 1, 0.7f, 1.0f, 1.2f),
	GAME_ADS_CONTROL("Prev", "Main", "Prev", 170.58f, 427, 146.52f, 36, 1, 1, 1, 0.7f, 1.0f, 1.2f),
	GAME_ADS_CONTROL("Next", "Main", "Next", 322.9f, 427, 146.52f, 36, 1, 1, 1, 0.7f, 1.0f, 1.2f),
	GAME_ADS_CONTROL("Back", "Main", "Back", 475.22f, 427, 146.52f, 36, 1, 1, 1, 0.7f, 1.0f, 1.2f),
	GAME_ADS_CONTROL("PicCen", "Back", "", 132.68f, 115.33f, 374.64f, 291.67f, 0, 0, 0, 0.7f, 1.0f, 1.0f),
};
}  // namespace

GameAdsCollectionController::GameAdsCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "GameAds", game_ads_controls,
	                                  (int)(sizeof(game_ads_controls) / sizeof(game_ads_controls[0])))
{
	// Same order as the table; a new control goes into both lists at the same place.
	BindControls({ &AlsoText, &Title, &Desc1, &Pic1, &Desc2, &Desc3, &Pic2, &Download, &Prev, &Next, &Back, &PicCen });
}

/*
 * Lays out the credits screen from one constant table of nine controls. The base controller takes
 * the table with its count, and the constructor then binds the class's fields to it. Every credit
 * line is a push control without a texture button, so only its text is drawn.
 */
#include "ALL/MWin/Collections/AboutCollectionController.h"

#include "Engine/MWin/MWinTextures.h"
#include "Multi_Engine/Misc/MakerWebSite.h"

namespace
{
// A centred credit line spanning x 50 to 590, so it sits symmetric about x 320. Only the name,
// text, row, colour and text scale vary.
#define ABOUT_LABEL(name, text, y, r, g, b, a, sx, sy)                                                           \
	{ name, MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, text, 50, y, 540, 25, r, g, b, a, sx, sy, MWIN_TEXT_ALIGN_CENTRE }
// The same line with one more member, set to 1, and a second colour, cr to ca, after the
// alignment. The headings and the web-address lines use it.
#define ABOUT_COLOURED(name, text, y, r, g, b, a, sx, sy, cr, cg, cb, ca)                                        \
	{ name, MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, text, 50, y, 540, 25, r, g, b, a, sx, sy, MWIN_TEXT_ALIGN_CENTRE, \
	  1, { cr, cg, cb, ca } }

// The credit lines are the defaults; the credits file of the resources may replace them.
const TarvoLayoutControl about_controls[] = {
	ABOUT_LABEL("Creator", "THE TARVO TEAM", 120, 1, 1, 1, 0.8f, 1.6f, 1.95f),
	ABOUT_COLOURED("CreatedText", "CREATED  BY", 90, 1, 1, 0.3f, 1, 0.8f, 1.2f, 1, 1, 1, 0.743f),
	{ "Back", MWIN_BUTTON_TYPE_PUSH, "Main", "BACK", 5, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1, MWIN_TEXT_ALIGN_CENTRE },
	ABOUT_LABEL("Font", "PLAY BOLD  BY  JONAS HECKSHER", 240, 1, 1, 1, 0.8f, 1.6f, 1.95f),
	ABOUT_COLOURED("FontText", "GAME FONT", 210, 1, 1, 0.3f, 1, 0.8f, 1.2f, 1, 1, 1, 0.743f),
	ABOUT_COLOURED("Creator2", MAKER_WEB_HOST, 150, 1, 1, 1, 1, 0.9f, 1.6f, 1, 0.723f, 0.419f, 0.829f),
	ABOUT_COLOURED("Font2", "www.e-types.com  -  SIL Open Font License", 270, 1, 1, 1, 1, 0.9f, 1.6f, 1, 0.723f, 0.419f,
	               0.829f),
	ABOUT_LABEL("Music", "\"ZEPHTUNE_RED\"   by   THE TARVO TEAM", 350, 1, 1, 1, 0.8f, 1.6f, 1.95f),
	ABOUT_COLOURED("MusicText", "GAME MUSIC", 320, 1, 1, 0.3f, 1, 0.8f, 1.2f, 1, 1, 1, 0.743f),
};
}  // namespace

// The count, nine here, is worked out from the table, so adding a line to the table needs no other
// number changed.
AboutCollectionController::AboutCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "About", about_controls,
	                                  (int)(sizeof(about_controls) / sizeof(about_controls[0])))
{
	// Listed in the table's order, which puts Creator before CreatedText even though Creator sits
	// below it on screen. A new control goes into both lists at the same place.
	BindControls({ &Creator, &CreatedText, &Back, &Font, &FontText, &Creator2, &Font2, &Music, &MusicText });
}

/*
 * Builds the new-championship screen's controls once into a static list, starting with the shared
 * header. The fields are bound in that order: Quit, Level and Title from the header, then the five
 * controls pushed here.
 */
#include "ALL/MWin/Collections/CNewCollectionController.h"

#include <vector>

namespace
{
const std::vector<TarvoLayoutControl>& CNewControls()
{
	static std::vector<TarvoLayoutControl> controls;
	if (!controls.empty()) return controls;
	ChampAddHeader(controls);
	controls.push_back(ChampControl("NewBox", "Back", "", 92, 223, 457, 50, 1, 1, 0.3f, 1, 1.0f, 1.0f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampControl("Options", "Main", "OPTIONS", 508, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1.0f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("LengthText", "RACES LENGTH:", 108, 239, 221, 18, 0.8f, 0.9f, 1, 1, 1.0f, 0.9f,
	                              MWIN_TEXT_ALIGN_RIGHT));
	// Starts as a label and is then turned into a choice control. Its text sits right of
	// LengthText, which is right-aligned to end at x 329.
	TarvoLayoutControl length = ChampLabel("RaceLength", "Delete", 334, 239, 175, 18, 1, 0.9f, 0.3f, 1, 1.0f, 0.9f,
	                                       MWIN_TEXT_ALIGN_CENTRE);
	length.kind = MWIN_BUTTON_TYPE_CHOICE;
	controls.push_back(length);
	// CONTINUE spans x 230 to 411, centred near x 320, below the box, which ends at y 273.
	controls.push_back(ChampControl("Cont", "Main", "CONTINUE", 230, 303, 181, 36, 1, 1, 1, 0.7f, 1.0f, 1.2f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	return controls;
}
}  // namespace

CNewCollectionController::CNewCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "CNew", CNewControls().data(), (int)CNewControls().size())
{
	BindControls({ &Quit, &Level, &Title, &NewBox, &Options, &LengthText, &RaceLength, &Cont });
}

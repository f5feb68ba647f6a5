/*
 * Builds the championship slot screen's controls once into a static list: four fixed controls,
 * then eight slot labels, then eight each of NEW, LOAD and DELETE. The constructor hands that list
 * to the base controller and binds the fields in the same order, with the rows following the fixed
 * controls.
 */
#include "ALL/MWin/Collections/CLoadCollectionController.h"

#include <vector>

namespace
{
const std::vector<TarvoLayoutControl>& CLoadControls()
{
	static std::vector<TarvoLayoutControl> controls;
	// Later calls return the list already built. The constructor calls this twice, once for the
	// data and once for the size; without this guard the second call would append a second copy
	// and could move the data.
	if (!controls.empty()) return controls;
	controls.push_back(ChampControl("Quit", "Main", "MAIN MENU", 5, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1.0f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("Title", "CREATE / LOAD CHAMPIONSHIP", 9, 82, 623, 30, 1, 1, 1, 1, 1.6f, 1.2f,
	                              MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampControl("TimesBox", "Back", "", 28, 134, 584, 251, 1, 1, 0.3f, 1, 1.0f, 1.0f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampControl("Options", "Main", "OPTIONS", 508, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1.0f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	static const char* const slot_texts[C_LOAD_NUM_SLOTS] = { "Slot 1", "Slot 2", "Slot 3", "Slot 4",
	                                                          "Slot 5", "Slot 6", "Slot 7", "Slot 8" };
	// Row i lies at y 144 + 30 × i, so slot 1 is at 144 and slot 8 at 354. Slot 8 ends at 372,
	// inside the box that runs down to 385.
	for (int i = 0; i < C_LOAD_NUM_SLOTS; i++)
		controls.push_back(ChampLabel(ChampRowName("Name", i), slot_texts[i], 35, 144.0f + 30.0f * (float)i, 301, 18,
		                              1, 1, 1, 1, 0.7f, 0.9f, MWIN_TEXT_ALIGN_LEFT));
	struct RowButton { const char* name; const char* text; float x; };
	// Columns of width 80 start at 342, 424 and 506. That leaves two units between buttons and six
	// after the labels, which end at 336.
	const RowButton row_buttons[] = { { "New", "New", 342 }, { "Load", "Load", 424 }, { "Delete", "Delete", 506 } };
	// Buttons go column by column, all eight New before any Load, which is the order the fields
	// are bound in below.
	for (const RowButton& b : row_buttons)
		for (int i = 0; i < C_LOAD_NUM_SLOTS; i++)
			controls.push_back(ChampControl(ChampRowName(b.name, i), "Main", b.text, b.x, 144.0f + 30.0f * (float)i, 80,
			                                18, 1, 1, 1, 1, 0.7f, 0.9f, MWIN_TEXT_ALIGN_CENTRE));
	return controls;
}
}  // namespace

CLoadCollectionController::CLoadCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "CLoad", CLoadControls().data(), (int)CLoadControls().size())
{
	std::vector<MWinButton**> fields = { &Quit, &Title, &TimesBox, &Options };
	ChampBindRows(fields, Names);
	ChampBindRows(fields, NewButtons);
	ChampBindRows(fields, LoadButtons);
	ChampBindRows(fields, DeleteButtons);
	BindControls(fields);
}

/*
 * Builds the championship race results screen's controls once into a static list of 49. The order
 * is CONTINUE, the title and the box; then eight rows each of name, place and time; then the
 * fastest lap line and five column headings; then eight rows each of race points and totals. The
 * constructor binds the fields in that same order, placing single fields between the row arrays
 * wherever the table has them.
 */
#include "ALL/MWin/Collections/CResCollectionController.h"

#include <vector>

namespace
{
const std::vector<TarvoLayoutControl>& CResControls()
{
	static std::vector<TarvoLayoutControl> controls;
	if (!controls.empty()) return controls;
	// Centred on x 320: 174.7 plus half of 290.61.
	controls.push_back(ChampControl("Cont", "Main", "CONTINUE  CHAMPIONSHIP", 174.7f, 429.27f, 290.61f, 30.73f, 1, 1, 1,
	                                0.7f, 1.0f, 1.2f, MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("Title", "CHAMPIONSHIP  RACE  RESULTS", 4, 76, 633, 30, 1, 1, 1, 1, 1.6f, 1.2f,
	                              MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampControl("ResBox", "Back", "", 29, 145, 600, 211, 1, 1, 0.3f, 1, 1.0f, 1.0f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	static const char* const name_texts[CHAMP_LAYOUT_ROWS] = { "Name 1", "Name 2", "Name 3", "Name 4",
	                                                           "Name 5", "Name 6", "Name 7", "Name 8" };
	static const char* const pos_texts[CHAMP_LAYOUT_ROWS] = { "1.", "2.", "3.", "4.", "5.", "6.", "7.", "8." };
	const float grey = 0.8f;
	// Name, place and time rows lie at y 155 + 25 × i, so row 8 is at 330. Row 8 ends at 344,
	// inside the box, which runs from y 145 to 356.
	for (int i = 0; i < CHAMP_LAYOUT_ROWS; i++)
		controls.push_back(ChampLabel(ChampRowName("Name", i), name_texts[i], 95, 155.0f + 25.0f * (float)i, 187, 14,
		                              grey, grey, grey, 1, 1.0f, 1.0f, MWIN_TEXT_ALIGN_LEFT));
	// The place column is right-aligned, ending at x 68, left of the names, which start at 95.
	for (int i = 0; i < CHAMP_LAYOUT_ROWS; i++)
		controls.push_back(ChampLabel(ChampRowName("Pos", i), pos_texts[i], 40, 155.0f + 25.0f * (float)i, 28, 14, grey,
		                              grey, grey, 1, 1.0f, 1.0f, MWIN_TEXT_ALIGN_RIGHT));
	for (int i = 0; i < CHAMP_LAYOUT_ROWS; i++)
		controls.push_back(ChampLabel(ChampRowName("Time", i), "00:00:00", 284, 155.0f + 25.0f * (float)i, 162, 14,
		                              grey, grey, grey, 1, 1.0f, 1.0f, MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("FastestText", "FASTEST LAP 00:00:00 BY NAME", 11, 386, 618, 14, grey, grey, grey, 1,
	                              1.0f, 1.0f, MWIN_TEXT_ALIGN_CENTRE));
	// The headings at y 129 sit above the box's top at 145, in a dimmer grey than the rows.
	const float dim = 0.6f;
	controls.push_back(ChampLabel("NameText", "Driver", 94, 129, 187, 14, dim, dim, dim, 1, 1.0f, 1.0f,
	                              MWIN_TEXT_ALIGN_LEFT));
	controls.push_back(ChampLabel("PosText", "Pos", 39, 129, 28, 14, dim, dim, dim, 1, 1.0f, 1.0f,
	                              MWIN_TEXT_ALIGN_RIGHT));
	controls.push_back(ChampLabel("TimeText", "Time", 283, 129, 162, 14, dim, dim, dim, 1, 1.0f, 1.0f,
	                              MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("PointsText", "Points", 463, 129, 51, 14, dim, dim, dim, 1, 1.0f, 1.0f,
	                              MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("TotalText", "Total Points", 540, 129, 89, 14, dim, dim, dim, 1, 1.0f, 1.0f,
	                              MWIN_TEXT_ALIGN_CENTRE));
	for (int i = 0; i < CHAMP_LAYOUT_ROWS; i++)
	{
		// The sixth stands one unit right of its column.
		float x = i == 5 ? 464.0f : 463.0f;
		// Points and totals rows lie one unit higher than the other rows, at 154 + 25 × i.
		controls.push_back(ChampLabel(ChampRowName("Points", i), "100", x, 154.0f + 25.0f * (float)i, 51, 14, grey, grey,
		                              grey, 1, 1.0f, 1.0f, MWIN_TEXT_ALIGN_RIGHT));
	}
	// Right-aligned, ending at x 609, inside the box's right edge at 629.
	for (int i = 0; i < CHAMP_LAYOUT_ROWS; i++)
		controls.push_back(ChampLabel(ChampRowName("Total", i), "100", 520, 154.0f + 25.0f * (float)i, 89, 14, grey,
		                              grey, grey, 1, 1.0f, 1.0f, MWIN_TEXT_ALIGN_RIGHT));
	return controls;
}
}  // namespace

CResCollectionController::CResCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "CRes", CResControls().data(), (int)CResControls().size())
{
	std::vector<MWinButton**> fields = { &Cont, &Title, &ResBox };
	ChampBindRows(fields, Names);
	ChampBindRows(fields, Pos);
	ChampBindRows(fields, Times);
	// These six are the fastest lap line and the five headings. They are pushed between the time
	// rows and the points rows, so they are bound there too.
	for (MWinButton** field : { &FastestText, &NameText, &PosText, &TimeText, &PointsText, &TotalText })
		fields.push_back(field);
	ChampBindRows(fields, Points);
	ChampBindRows(fields, Totals);
	BindControls(fields);
}

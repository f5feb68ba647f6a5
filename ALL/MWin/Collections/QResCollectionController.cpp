/*
 * Assembles the quick race results screen and binds the fields in table order. The table holds
 * four fixed controls, then a driver name, a place and a time for each row, then the fastest-lap
 * line. Rows are generated column by column, so all eight names come before all eight places and
 * all eight times, and the constructor's field lists follow the same column order. QResTable keeps
 * the built vector alive for the base class.
 */
#include "ALL/MWin/Collections/QResCollectionController.h"

#include <vector>

#include "Engine/MWin/MWinTextures.h"

namespace
{
const float qres_grey = 0.8f;

// Places row r at y 151 + 25r, so row 0 is at 151 and row 7 at 326, inside ResBox's 131 to 358.
// Every row label is grey, 14 high, with text scale 1.
TarvoLayoutControl QResRowLabel(const char* name, const char* text, float x, float w, int row, _MWinTextAlign align)
{
	return { name, MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, text, x, 151.0f + 25.0f * (float)row, w, 14,
	         qres_grey, qres_grey, qres_grey, 1, 1, 1, align };
}

std::vector<TarvoLayoutControl> QResControls()
{
	static const char* const names[QRES_NUM_ROWS] = { "Name1", "Name2", "Name3", "Name4",
	                                                  "Name5", "Name6", "Name7", "Name8" };
	static const char* const name_texts[QRES_NUM_ROWS] = { "Name 1", "Name 2", "Name 3", "Name 4",
	                                                       "Name 5", "Name 6", "Name 7", "Name 8" };
	static const char* const positions[QRES_NUM_ROWS] = { "Pos1", "Pos2", "Pos3", "Pos4",
	                                                      "Pos5", "Pos6", "Pos7", "Pos8" };
	static const char* const position_texts[QRES_NUM_ROWS] = { "1.", "2.", "3.", "4.", "5.", "6.", "7.", "8." };
	static const char* const times[QRES_NUM_ROWS] = { "Time1", "Time2", "Time3", "Time4",
	                                                  "Time5", "Time6", "Time7", "Time8" };
	// Only four sample captions; rows cycle through them with row % 4, so row 5 gets entry 1.
	static const char* const time_texts[4] = { "00:00:00", "00:11:00", "00:00:43", "01:00:00" };

	std::vector<TarvoLayoutControl> controls = {
		{ "Quit", MWIN_BUTTON_TYPE_PUSH, "Main", "DONE", 5, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1,
		  MWIN_TEXT_ALIGN_CENTRE },
		{ "Title", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "QUICK RACE RESULTS", 9, 76, 623, 30, 1, 1, 1, 1, 1.6f,
		  1.2f, MWIN_TEXT_ALIGN_CENTRE },
		{ "ResBox", MWIN_BUTTON_TYPE_PUSH, "Back", "", 107, 131, 427, 227, 1, 1, 0.3f, 1, 1, 1,
		  MWIN_TEXT_ALIGN_CENTRE },
		{ "Options", MWIN_BUTTON_TYPE_PUSH, "Main", "OPTIONS", 508, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1,
		  MWIN_TEXT_ALIGN_CENTRE },
	};
	// Columns: places right-aligned in x 120 to 148, names left-aligned from 175, times centred in
	// 368 to 530.
	for (int row = 0; row < QRES_NUM_ROWS; row++)
		controls.push_back(QResRowLabel(names[row], name_texts[row], 175, 187, row, MWIN_TEXT_ALIGN_LEFT));
	for (int row = 0; row < QRES_NUM_ROWS; row++)
		controls.push_back(QResRowLabel(positions[row], position_texts[row], 120, 28, row, MWIN_TEXT_ALIGN_RIGHT));
	for (int row = 0; row < QRES_NUM_ROWS; row++)
		controls.push_back(QResRowLabel(times[row], time_texts[row % 4], 368, 162, row, MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back({ "FastestText", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "FASTEST LAP 00:00:00 BY NAME", 11,
	                     386, 618, 14, qres_grey, qres_grey, qres_grey, 1, 1, 1, MWIN_TEXT_ALIGN_CENTRE });
	return controls;
}

// The layout keeps a pointer to the table: it lives as long as the program.
const std::vector<TarvoLayoutControl>& QResTable()
{
	static const std::vector<TarvoLayoutControl> table = QResControls();
	return table;
}
}  // namespace

QResCollectionController::QResCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "QRes", QResTable().data(), (int)QResTable().size())
{
	// The four fixed fields come first, as in the table, then the three row arrays in table order,
	// 29 fields in total.
	std::vector<MWinButton**> fields = { &Quit, &Title, &ResBox, &Options };
	for (MWinButton*& name : Names) fields.push_back(&name);
	for (MWinButton*& position : Positions) fields.push_back(&position);
	for (MWinButton*& time : Times) fields.push_back(&time);
	fields.push_back(&FastestText);
	BindControls(fields);
}

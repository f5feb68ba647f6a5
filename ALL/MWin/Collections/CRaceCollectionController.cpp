/*
 * Builds the championship standings screen's controls once into a static list. The order is the
 * shared header, the track panel, RACE !!!, the leaderboard with eight name rows and eight points
 * rows, then the completion line and the laps. The constructor binds fields in exactly that order,
 * so the two lists must change together.
 */
#include "ALL/MWin/Collections/CRaceCollectionController.h"

#include <vector>

namespace
{
// The rows are 18 apart, but 19 between the fifth and the sixth.
const float c_race_row_y[CHAMP_LAYOUT_ROWS] = { 202, 220, 238, 256, 274, 293, 311, 329 };

// Calls after the first return the same list, so the constructor's two calls, for the data and the
// size, agree.
const std::vector<TarvoLayoutControl>& CRaceControls()
{
	static std::vector<TarvoLayoutControl> controls;
	if (!controls.empty()) return controls;
	ChampAddHeader(controls);
	controls.push_back(ChampControl("TrackBox", "Back", "", 30, 167, 258, 185, 1, 1, 0.3f, 1, 1.0f, 1.0f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	// The border frames the picture pushed next: the picture starts two units in from the border's
	// left and top edges, at 39 and 204 against 37 and 202.
	controls.push_back(ChampControl("TrackPicBorder", "Back", "", 37, 202, 243, 143, 1, 1, 0.3f, 1, 1.0f, 1.0f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("TrackPic", "", 39, 204, 239, 140, 1, 1, 0.3f, 1, 1.0f, 1.0f, MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("Track", "STAGE 2", 47, 172, 224, 20, 1, 1, 0.3f, 1, 0.9f, 1.2f,
	                              MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampControl("Start", "Start", "RACE  !!!", 227, 421, 186, 48, 1, 1, 1, 1, 0.9f, 1.6f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampControl("TimesBox", "Back", "", 354, 169, 257, 185, 1, 1, 0.3f, 1, 1.0f, 1.0f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("OppText", "LEADERBOARD", 361, 174, 243, 20, 1, 1, 0.3f, 1, 0.9f, 1.2f,
	                              MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampControl("Options", "Main", "OPTIONS", 508, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1.0f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	static const char* const name_texts[CHAMP_LAYOUT_ROWS] = { "Name 1", "Name 2", "Name 3", "Name 4",
	                                                           "Name 5", "Name 6", "Name 7", "Name 8" };
	// Each row's y comes from c_race_row_y, so row 1 starts at 202 and row 8 at 329. Row 8 ends at
	// 343, inside the leaderboard box, which runs from y 169 to 354.
	for (int i = 0; i < CHAMP_LAYOUT_ROWS; i++)
		controls.push_back(ChampLabel(ChampRowName("Name", i), name_texts[i], 357, c_race_row_y[i], 177, 14, 0.8f,
		                              0.8f, 0.8f, 1, 1.0f, 1.0f, MWIN_TEXT_ALIGN_LEFT));
	// Right-aligned, so the points end at x 598, inside the box's right edge at 611. The names
	// column to their left starts at 357.
	for (int i = 0; i < CHAMP_LAYOUT_ROWS; i++)
		controls.push_back(ChampLabel(ChampRowName("Pos", i), "100", 525, c_race_row_y[i], 73, 14, 0.8f, 0.8f, 0.8f, 1,
		                              1.0f, 1.0f, MWIN_TEXT_ALIGN_RIGHT));
	// Over and NumLaps come after the rows in both this list and the bound fields.
	controls.push_back(ChampLabel("Over", "CHAMPIONSHIP  COMPLETED", 9, 376, 623, 13, 0.9f, 1, 0.4f, 1, 1.0f, 1.0f,
	                              MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("NumLaps", "LAPS: 10", 221, 370, 198, 20, 1, 1, 0.3f, 1, 1.0f, 1.0f,
	                              MWIN_TEXT_ALIGN_CENTRE));
	return controls;
}
}  // namespace

CRaceCollectionController::CRaceCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "CRace", CRaceControls().data(), (int)CRaceControls().size())
{
	std::vector<MWinButton**> fields = { &Quit,  &Level,    &Title,   &TrackBox, &TrackPicBorder, &TrackPic,
	                                     &Track, &Start,    &TimesBox, &OppText, &Options };
	ChampBindRows(fields, Names);
	ChampBindRows(fields, Pos);
	// Pushed after the row arrays, because Over and NumLaps are the table's last two controls.
	fields.push_back(&Over);
	fields.push_back(&NumLaps);
	BindControls(fields);
}

/*
 * Builds the quick race screen's table: eleven fixed controls, one checkbox per opponent and the
 * laps choice, then binds the fields in that same order. QRaceControls assembles the list by
 * value, and QRaceTable keeps one static copy so the pointer given to the base class stays valid.
 * The constructor calls QRaceTable twice, taking data and size from the same object.
 */
#include "ALL/MWin/Collections/QRaceCollectionController.h"

#include <vector>

#include "Engine/MWin/MWinTextures.h"

namespace
{
// Text is always centred; colour and alpha come from the caller, often through QRACE_YELLOW.
TarvoLayoutControl QRaceControl(const char* name, _MWinButtonType kind, const char* texbut, const char* text, float x,
                                float y, float w, float h, float r, float g, float b, float a, float sx, float sy)
{
	return { name, kind, texbut, text, x, y, w, h, r, g, b, a, sx, sy, MWIN_TEXT_ALIGN_CENTRE };
}
// Expands to four arguments, red, green, blue and alpha, so it fills both the colour slots and the
// alpha slot.
#define QRACE_YELLOW 1, 1, 0.3f, 1

std::vector<TarvoLayoutControl> QRaceControls()
{
	static const char* const names[QRACE_NUM_OPPONENTS] = { "Name1", "Name2", "Name3", "Name4",
	                                                        "Name5", "Name6", "Name7" };
	static const char* const name_texts[QRACE_NUM_OPPONENTS] = { "Name 1", "Name 2", "Name 3", "Name 4",
	                                                             "Name 5", "Name 6", "Name 7" };
	// Vertical position of each opponent row, about 18 apart starting at 202; index i belongs to
	// Names[i].
	static const float name_y[QRACE_NUM_OPPONENTS] = { 202, 220, 238, 256, 274, 293, 311 };

	std::vector<TarvoLayoutControl> controls = {
		QRaceControl("Quit", MWIN_BUTTON_TYPE_PUSH, "Main", "MAIN MENU", 5, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1),
		QRaceControl("Level", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "ROOKIE   FORMULA 1   RACING", 9, 71, 623, 30,
		              0.6f, 1, 0.6f, 1, 1.5f, 1.5f),
		QRaceControl("Title", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "QUICK RACE", 9, 108, 623, 30, 1, 1, 1, 1, 1.6f,
		              1.2f),
		QRaceControl("TrackBox", MWIN_BUTTON_TYPE_PUSH, "Back", "", 30, 167, 232, 171, QRACE_YELLOW, 1, 1),
		QRaceControl("TrackPicBorder", MWIN_BUTTON_TYPE_PUSH, "Back", "", 37, 200, 217, 127, QRACE_YELLOW, 1, 1),
		QRaceControl("TrackPic", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "", 39, 202, 213, 123, QRACE_YELLOW, 1, 1),
		QRaceControl("Track", MWIN_BUTTON_TYPE_CHOICE, MWIN_TEXBUT_NONE, "TRACK", 47, 172, 198, 20, QRACE_YELLOW, 0.9f,
		              1.2f),
		QRaceControl("Start", MWIN_BUTTON_TYPE_PUSH, "Start", "RACE  !!!", 227, 421, 186, 48, 1, 1, 1, 1, 0.9f, 1.6f),
		QRaceControl("TimesBox", MWIN_BUTTON_TYPE_PUSH, "Back", "", 379, 169, 232, 171, 1, 1, 1, 0.8f, 1.2f, 1.4f),
		QRaceControl("OppText", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "OPPONENTS", 379, 174, 232, 20, QRACE_YELLOW,
		              0.9f, 1.2f),
		QRaceControl("Options", MWIN_BUTTON_TYPE_PUSH, "Main", "OPTIONS", 508, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1),
	};
	// The checkboxes are left-aligned yellow text at x 386, inside the TimesBox that spans x 379
	// to 611.
	for (int i = 0; i < QRACE_NUM_OPPONENTS; i++)
		controls.push_back({ names[i], MWIN_BUTTON_TYPE_CHECKBOX, MWIN_TEXBUT_NONE, name_texts[i], 386, name_y[i], 218,
		                     14, QRACE_YELLOW, 1, 1.2f, MWIN_TEXT_ALIGN_LEFT });
	controls.push_back(QRaceControl("NumLaps", MWIN_BUTTON_TYPE_CHOICE, MWIN_TEXBUT_NONE, "LAPS: 10", 221, 362, 198,
	                                 20, 1, 0.9f, 0.3f, 1, 1.2f, 0.9f));
	return controls;
}

// The layout keeps a pointer to the table: it lives as long as the program.
const std::vector<TarvoLayoutControl>& QRaceTable()
{
	// Initialised once on first use; every later call returns the same vector.
	static const std::vector<TarvoLayoutControl> table = QRaceControls();
	return table;
}
}  // namespace

QRaceCollectionController::QRaceCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "QRace", QRaceTable().data(), (int)QRaceTable().size())
{
	std::vector<MWinButton**> fields = { &Quit,  &Level, &Title,    &TrackBox, &TrackPicBorder, &TrackPic,
	                                     &Track, &Start, &TimesBox, &OppText,  &Options };
	// The seven opponent checkboxes come after Options and before NumLaps, matching the table.
	for (MWinButton*& name : Names) fields.push_back(&name);
	fields.push_back(&NumLaps);
	BindControls(fields);
}

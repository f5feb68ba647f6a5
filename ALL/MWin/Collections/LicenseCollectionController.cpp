/*
 * Builds the licence screen's control table from a per-level placement table and binds the table
 * to the controller's button fields. LicenseControls fills one static vector on its first call, in
 * this order: five award labels, five level boxes, twenty class checkboxes, the fixed labels and
 * choices, and last the five level captions. The constructor gives the base class a pointer into
 * that vector and then lists the field addresses in the same order. Buttons are matched to fields
 * by position only, so a new control has to go in at the same index in both places.
 */
#include "ALL/MWin/Collections/LicenseCollectionController.h"

#include <stdio.h>

#include <vector>

#include "Engine/MWin/MWinTextures.h"

namespace
{
// Where one level's box sits and what its controls are called; there is one entry per level,
// Rookie first.
struct LicenseBoxPlace
{
	float x, y;
	const char* award;
	const char* box;
	const char* text_name;
	const char* text;
	const char* initial;    // of the level's checkbox names
	float check_x[2];       // FORMULA 4's and the other classes' x
	float check_w[2];
};

// Row order sets the level index used for Awards, Boxes, LevelTexts and the second index of
// Licences. The first two levels share the upper row at y 117; the other three share the lower row
// at y 233.
const LicenseBoxPlace license_places[LICENSE_NUM_LEVELS] = {
	{ 157, 117, "AwardRookie", "RookieBox", "RookieText", "ROOKIE", "R", { 164.01f, 163.54f }, { 144.86f, 145.32f } },
	{ 326, 117, "AwardAmateur", "AmateurBox", "AmateurText", "AMATEUR", "A", { 333.01f, 332.54f }, { 144.86f, 145.32f } },
	{ 73, 233, "AwardSemiPro", "SemiProBox", "SemiProText", "SEMI PRO", "S", { 80.47f, 80.47f }, { 144.86f, 144.86f } },
	{ 242, 233, "AwardPro", "ProBox", "ProText", "PROFESSIONAL", "P", { 249.47f, 249.47f }, { 144.86f, 144.86f } },
	{ 411, 233, "AwardExpert", "ExpertBox", "ExpertText", "EXPERT", "E", { 418.47f, 418.47f }, { 144.86f, 144.86f } },
};
// Indexed by the f loop below, so index 0 is FORMULA 4, matching the name suffix 4 - f.
const char* const license_formula_texts[LICENSE_NUM_FORMULAS] = { "FORMULA 4", "FORMULA 3", "FORMULA 2", "FORMULA 1" };

// Aggregate initialisation sets alpha to 1 and leaves text2, colour and the tab-panel flag zero or
// null; callers change a and text2 on the returned copy before pushing it.
TarvoLayoutControl LicenseLabel(const char* name, _MWinButtonType kind, const char* texbut, const char* text, float x,
                                float y, float w, float h, float r, float g, float b, float sx, float sy,
                                _MWinTextAlign align)
{
	TarvoLayoutControl c = { name, kind, texbut, text, x, y, w, h, r, g, b, 1, sx, sy, align };
	return c;
}

// The table in creation order; built once, the names live in static storage.
const std::vector<TarvoLayoutControl>& LicenseControls()
{
	static std::vector<TarvoLayoutControl> controls;
	// Static because each checkbox control keeps a pointer to its name. Four chars hold the
	// three-letter name plus its terminator: "R" + "F" + "4" gives "RF4".
	static char names[LICENSE_NUM_LEVELS][LICENSE_NUM_FORMULAS][4];
	// Later calls return the built table unchanged, including the constructor's second call for
	// size(), so the data() pointer handed to the base class stays valid.
	if (!controls.empty()) return controls;
	for (const LicenseBoxPlace& p : license_places)
	{
		TarvoLayoutControl award = LicenseLabel(p.award, MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "", p.x, p.y, 157,
		                                        104, 1, 0.9f, 0.9f, 1, 1, MWIN_TEXT_ALIGN_CENTRE);
		award.text2 = "   ";
		controls.push_back(award);
	}
	for (const LicenseBoxPlace& p : license_places)
	{
		TarvoLayoutControl box = LicenseLabel(p.box, MWIN_BUTTON_TYPE_PUSH, "Back", "", p.x, p.y, 157, 107, 1, 0.9f,
		                                      0.9f, 1, 1, MWIN_TEXT_ALIGN_CENTRE);
		box.text2 = "   ";
		controls.push_back(box);
	}
	for (int level = 0; level < LICENSE_NUM_LEVELS; level++)
	{
		const LicenseBoxPlace& p = license_places[level];
		// The upper boxes list their classes from y 143 and the lower boxes from y 258. Each class
		// sits 19 below the one before, so level 2's FORMULA 1 (f 3) lands at 258 + 57 = 315.
		float top = level < 2 ? 143.0f : 258.0f;
		for (int f = 0; f < LICENSE_NUM_FORMULAS; f++)
		{
			snprintf(names[level][f], sizeof(names[level][f]), "%sF%d", p.initial, 4 - f);
			// FORMULA 4 uses column 0 of check_x and check_w and the other three classes use
			// column 1; for Rookie that gives x 164.01, then 163.54.
			int which = f == 0 ? 0 : 1;
			controls.push_back(LicenseLabel(names[level][f], MWIN_BUTTON_TYPE_CHECKBOX, MWIN_TEXBUT_NONE,
			                                license_formula_texts[f], p.check_x[which], top + 19.0f * (float)f,
			                                p.check_w[which], 20, 0.6f, 0.6f, 0.8f, 0.8f, 1, MWIN_TEXT_ALIGN_LEFT));
		}
	}
	TarvoLayoutControl back = LicenseLabel("Back", MWIN_BUTTON_TYPE_PUSH, "Main", "MAIN MENU", 5, 433, 129, 27, 1, 1,
	                                       1, 0.9f, 1, MWIN_TEXT_ALIGN_CENTRE);
	back.a = 0.7f;
	controls.push_back(back);
	TarvoLayoutControl title = LicenseLabel("Title", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "UNSET'S  RACING  LICENSE",
	                                        65, 78, 511, 25, 1, 1, 1, 1.6f, 1.95f, MWIN_TEXT_ALIGN_CENTRE);
	title.a = 0.8f;
	controls.push_back(title);
	controls.push_back(LicenseLabel("LevelText", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "CURRENT LEVEL", 104, 356,
	                                208, 20, 0.8f, 0.9f, 1, 0.7f, 0.9f, MWIN_TEXT_ALIGN_RIGHT));
	controls.push_back(LicenseLabel("Level", MWIN_BUTTON_TYPE_CHOICE, MWIN_TEXBUT_NONE, "UNSET", 317, 356, 203, 20, 1,
	                                0.9f, 0.3f, 0.9f, 0.9f, MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(LicenseLabel("FormulaText", MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, "CURRENT CLASS", 104, 379,
	                                208, 20, 0.8f, 0.9f, 1, 0.7f, 0.9f, MWIN_TEXT_ALIGN_RIGHT));
	controls.push_back(LicenseLabel("Formula", MWIN_BUTTON_TYPE_CHOICE, MWIN_TEXBUT_NONE, "UNSET", 317, 379, 203, 20, 1,
	                                0.9f, 0.3f, 0.9f, 0.9f, MWIN_TEXT_ALIGN_CENTRE));
	TarvoLayoutControl info = LicenseLabel("Info", MWIN_BUTTON_TYPE_PUSH, "Main", "INFO", 564, 365, 70, 22, 1, 1, 1,
	                                       0.9f, 1, MWIN_TEXT_ALIGN_CENTRE);
	info.a = 0.7f;
	controls.push_back(info);
	for (const LicenseBoxPlace& p : license_places)
	{
		// Only the Pro row's initial is 'P'. Its caption is narrowed to width 148.13 at x 246.2,
		// instead of the box's 242 and 157.
		char pro = p.initial[0] == 'P';
		controls.push_back(LicenseLabel(p.text_name, MWIN_BUTTON_TYPE_PUSH, MWIN_TEXBUT_NONE, p.text,
		                                pro ? 246.2f : p.x, p.y, pro ? 148.13f : 157.0f, 28.27f, 1, 0.9f, 0.9f, 1, 1,
		                                MWIN_TEXT_ALIGN_CENTRE));
	}
	return controls;
}
}  // namespace

// Pushes the fields in table order: awards, boxes, then level by level the four classes (so
// Licences[0][level] is that level's FORMULA 4 box), then the seven fixed controls, then the level
// captions. That makes 42 fields, and BindControls checks this count against the table size.
LicenseCollectionController::LicenseCollectionController(MWinScreens* screens, MWin* mwin, Game* game)
	: TarvoLayoutCollectionController(screens, mwin, game, "License", LicenseControls().data(),
	                                  (int)LicenseControls().size())
{
	std::vector<MWinButton**> fields;
	for (MWinButton*& award : Awards) fields.push_back(&award);
	for (MWinButton*& box : Boxes) fields.push_back(&box);
	for (int level = 0; level < LICENSE_NUM_LEVELS; level++)
		for (int f = 0; f < LICENSE_NUM_FORMULAS; f++) fields.push_back(&Licences[f][level]);
	for (MWinButton** field : { &Back, &Title, &LevelText, &Level, &FormulaText, &Formula, &Info }) fields.push_back(field);
	for (MWinButton*& text : LevelTexts) fields.push_back(&text);
	BindControls(fields);
}

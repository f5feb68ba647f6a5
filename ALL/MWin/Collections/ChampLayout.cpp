/*
 * Helpers for the championship screens' control tables. They build push controls with or without a
 * texture button, bind the eight-row field arrays, make row names that outlive the tables, and add
 * the header shared by two screens.
 */
#include "ALL/MWin/Collections/ChampLayout.h"

#include <deque>
#include <string>

#include "Engine/MWin/MWinTextures.h"

TarvoLayoutControl ChampLabel(const char* name, const char* text, float x, float y, float w, float h, float r,
                              float g, float b, float a, float scale_x, float scale_y, _MWinTextAlign align)
{
	return ChampControl(name, MWIN_TEXBUT_NONE, text, x, y, w, h, r, g, b, a, scale_x, scale_y, align);
}

TarvoLayoutControl ChampControl(const char* name, const char* texbut, const char* text, float x, float y, float w,
                                float h, float r, float g, float b, float a, float scale_x, float scale_y,
                                _MWinTextAlign align)
{
	// Members after the alignment are value-initialised, so these controls carry none of the extra
	// colour that some other tables set.
	TarvoLayoutControl c = { name, MWIN_BUTTON_TYPE_PUSH, texbut, text, x, y, w, h, r, g, b, a, scale_x, scale_y, align };
	return c;
}

const char* ChampRowName(const char* prefix, int row)
{
	// A deque never moves what it holds, so the names stay valid as it grows.
	static std::deque<std::string> names;
	// Each call adds a new string, even for a name made before: ChampRowName("Name", 0) gives
	// "Name1". The build-once guards in the tables keep the number of calls fixed.
	names.push_back(std::string(prefix) + std::to_string(row + 1));
	return names.back().c_str();
}

void ChampBindRows(std::vector<MWinButton**>& fields, MWinButton* (&rows)[CHAMP_LAYOUT_ROWS])
{
	// Slot 0 goes first, so row 1's control is bound before row 2's.
	for (MWinButton*& row : rows) fields.push_back(&row);
}

void ChampAddHeader(std::vector<TarvoLayoutControl>& controls)
{
	// Level and Title follow MAIN MENU, so screens using this header bind Quit, Level and Title
	// first.
	controls.push_back(ChampControl("Quit", "Main", "MAIN MENU", 5, 433, 127, 27, 1, 1, 1, 0.7f, 0.9f, 1.0f,
	                                MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("Level", "ROOKIE   FORMULA 1   RACING", 9, 71, 623, 30, 0.6f, 1, 0.6f, 1, 1.5f, 1.5f,
	                              MWIN_TEXT_ALIGN_CENTRE));
	controls.push_back(ChampLabel("Title", "CHAMPIONSHIP", 9, 108, 623, 30, 1, 1, 1, 1, 1.6f, 1.2f,
	                              MWIN_TEXT_ALIGN_CENTRE));
}

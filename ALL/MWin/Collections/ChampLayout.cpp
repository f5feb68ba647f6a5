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
	TarvoLayoutControl c = { name, MWIN_BUTTON_TYPE_PUSH, texbut, text, x, y, w, h, r, g, b, a, scale_x, scale_y, align };
	return c;
}

const char* ChampRowName(const char* prefix, int row)
{
	// A deque never moves what it holds, so the names stay valid as it grows.
	static std::deque<std::string> names;
	names.push_back(std::string(prefix) + std::to_string(row + 1));
	return names.back().c_str();
}

void ChampBindRows(std::vector<MWinButton**>& fields, MWinButton* (&rows)[CHAMP_LAYOUT_ROWS])
{
	for (MWinButton*& row : rows) fields.push_back(&row);
}

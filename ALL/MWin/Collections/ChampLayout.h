// What the championship screens' layouts share: the table rows of eight drivers, whose control
// names ("Name1" to "Name8" and the like) are made once and live as long as the program.
#ifndef CHAMP_LAYOUT_H
#define CHAMP_LAYOUT_H

#include <vector>

#include "ALL/MWin/Collections/TarvoLayout.h"

#define CHAMP_LAYOUT_ROWS 8

// A push control without a texture button: a label.
TarvoLayoutControl ChampLabel(const char* name, const char* text, float x, float y, float w, float h, float r,
                              float g, float b, float a, float scale_x, float scale_y, _MWinTextAlign align);
// A control with a texture button ("Main", "Back", "Start").
TarvoLayoutControl ChampControl(const char* name, const char* texbut, const char* text, float x, float y, float w,
                                float h, float r, float g, float b, float a, float scale_x, float scale_y,
                                _MWinTextAlign align);
// MAIN MENU, the class and level line and the title, which the new championship and the standings
// both open with.
void ChampAddHeader(std::vector<TarvoLayoutControl>& controls);
// "<prefix><row + 1>" in storage that never moves.
const char* ChampRowName(const char* prefix, int row);

// Points every field of rows at the layout's row controls, in the order of the table.
void ChampBindRows(std::vector<MWinButton**>& fields, MWinButton* (&rows)[CHAMP_LAYOUT_ROWS]);

#endif

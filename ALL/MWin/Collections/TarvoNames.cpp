#include "ALL/MWin/Collections/TarvoNames.h"

const char* const tarvo_formula_names[TARVO_NUM_FORMULAS] = { "FORMULA 4", "FORMULA 3", "FORMULA 2", "FORMULA 1" };
const char* const tarvo_level_names[TARVO_NUM_LEVELS] = { "ROOKIE", "AMATEUR", "SEMI-PRO", "PROFESSIONAL", "EXPERT" };

// Driver files are repaired on loading, but a name must never be read from outside its table.
const char* TarvoFormulaName(int formula)
{
	return formula >= 0 && formula < TARVO_NUM_FORMULAS ? tarvo_formula_names[formula] : "???";
}

const char* TarvoLevelName(int level)
{
	return level >= 0 && level < TARVO_NUM_LEVELS ? tarvo_level_names[level] : "???";
}

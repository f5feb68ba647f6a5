// The names the screens give the formula classes and the licence levels.
#ifndef TARVO_NAMES_H
#define TARVO_NAMES_H

#define TARVO_NUM_FORMULAS 4
#define TARVO_NUM_LEVELS 5

// "FORMULA 4" (class 0) to "FORMULA 1" (class 3); "???" outside the classes.
extern const char* const tarvo_formula_names[TARVO_NUM_FORMULAS];
// "ROOKIE", "AMATEUR", "SEMI-PRO", "PROFESSIONAL", "EXPERT" for levels 0 to 4.
extern const char* const tarvo_level_names[TARVO_NUM_LEVELS];

const char* TarvoFormulaName(int formula);
// "???" outside the levels.
const char* TarvoLevelName(int level);

#endif

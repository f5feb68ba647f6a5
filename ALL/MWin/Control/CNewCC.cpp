/*
 * Shows the new championship's class and level and lets the player pick the race length. CONTINUE
 * works out the laps from that length and goes on to the standings.
 */
#include "ALL/MWin/Control/CNewCC.h"

#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "ALL/MWin/Collections/TarvoNames.h"
#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/TarvoScreens.h"

namespace
{
// Indexed by length_option from 0 to CHAMP_MAX_LENGTH_OPTION, so it must hold exactly
// CHAMP_MAX_LENGTH_OPTION + 1 texts.
const char* c_new_length_texts[CHAMP_MAX_LENGTH_OPTION + 1] = { "VERY SHORT", "SHORT", "MEDIUM", "LONG", "VERY LONG" };
}  // namespace

void CNewCC::StartingCB(void*)
{
	ChampClass* champ = m_game->championship;
	Level->SetTextPrintf("%s  RACING", TarvoLevelName(champ->level));
	Title->SetTextPrintf("%s  CHAMPIONSHIP", TarvoFormulaName(champ->formula));
	RaceLength->ChoiceUseArrows(1, 0);
	RaceLength->ChoiceSetStrings(CHAMP_MAX_LENGTH_OPTION + 1, c_new_length_texts);
	// The length lives in the championship, so a trip to the options keeps it.
	RaceLength->ChoiceRegisterCharVariable(&champ->length_option, 0);
	Quit->SetEscapeButtonForParentWindow();
}

char CNewCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button == Cont) ContCB();
	else if (button == Options) OptionsCB();
	else if (button == Quit) QuitCB();
	else return 0;
	return 1;
}

void CNewCC::ContCB()
{
	// Turns the chosen length into the lap count before the standings screen shows it.
	m_game->championship->CalcLaps();
	m_screens->GotoScreen(C_RACE_SCREEN_ID, nullptr);
}

void CNewCC::OptionsCB() { m_screens->GotoScreen(OPTIONS_SCREEN_ID, nullptr); }
// QUIT goes to the main screen rather than back, and nothing is saved here.
void CNewCC::QuitCB() { m_screens->GotoScreen(MAIN_SCREEN_ID, nullptr); }

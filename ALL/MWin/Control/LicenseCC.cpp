/*
 * Builds the licence screen from the current driver record. StartingCB sizes the Formula choice to
 * the classes in which a licence is held, places the award pictures, fills the read-only grid of
 * licence boxes and the title, then calls LevelCB with `starting` set so that LevelCB only sizes
 * the Level choice. Later LevelCB calls, from presses on Formula or Level, store the chosen class
 * in formula_zzz and that class's level_zzz, capped at the highest level held. Info opens two
 * popups in turn, the second from the first one's callback; Back frees the track pictures the
 * awards use.
 */
#include "ALL/MWin/Control/LicenseCC.h"

#include <stdio.h>
#include <string.h>

#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Menus.h"

namespace
{
const char* license_class_texts[] = { "FORMULA 4", "FORMULA 3", "FORMULA 2", "FORMULA 1", "???" };
const char* license_level_texts[] = { "ROOKIE", "AMATEUR", "SEMI-PRO", "PROFESSIONAL", "EXPERT" };
}  // namespace

LicenseCC::LicenseCC(MWinScreens* screens, MWin* mwin, Game* game)
	: LicenseCollectionController(screens, mwin, game), num_formulas(1), num_levels(1), starting(0)
{
}

// Scans every level, so gaps do not matter: licences held at levels 0 and 2 give 2; none held
// gives -1.
int LicenseCC::HighestHeldLevel(int formula)
{
	int highest = -1;
	for (int level = 0; level < LICENSE_NUM_LEVELS; level++)
		if (m_game->current_driver->formulas[formula].have_license[level]) highest = level;
	return highest;
}

void LicenseCC::StartingCB(void*)
{
	UserRecord* driver = m_game->current_driver;
	// While set, LevelCB does not read the choices, which are not filled yet, and so cannot
	// overwrite the stored class and level.
	starting = 1;
	// MainCC::TickCB pulses LUpdate only while licence_news is set, so a visit here stops it.
	driver->licence_news = 0;
	num_formulas = 1;
	for (int f = 0; f < LICENSE_NUM_FORMULAS; f++)
	{
		// One past the highest class with any licence, and at least 1: licences in classes 0 and 2
		// only give 3.
		if (HighestHeldLevel(f) >= 0) num_formulas = f + 1;
		ShowAward(f);
	}
	// Runs after the loop, so this place stays hidden whatever ShowAward did with it.
	Awards[LICENSE_NUM_LEVELS - 1]->Hide();
	Formula->ChoiceUseArrows(1, 0);
	Formula->ChoiceSetStrings(num_formulas, license_class_texts);
	Formula->ChoiceSetSel(driver->formula_zzz, 0);
	LevelCB();
	for (int f = 0; f < LICENSE_NUM_FORMULAS; f++)
		for (int level = 0; level < LICENSE_NUM_LEVELS; level++)
		{
			MWinButton* box = Licences[f][level];
			char held = driver->formulas[f].have_license[level] != 0;
			// The boxes only show what is held; the player cannot tick them.
			box->Disable();
			if (held) box->SetTextColour(1, 1, 1, 1);
			else box->SetTextColour(0.5f, 0.5f, 0.5f, 1);
			box->CheckboxSet(held, 0);
		}
	char title[64];
	size_t length = strlen(driver->name);
	// A name ending in 'S' takes only an apostrophe. The length test keeps an empty name from
	// reading index -1.
	const char* format = length && driver->name[length - 1] == 'S' ? "%s'  RACING  LICENSE" : "%s's  RACING  LICENSE";
	snprintf(title, sizeof(title), format, driver->name);
	Title->SetText(title);
	Back->SetEscapeButtonForParentWindow();
	starting = 0;
}

void LicenseCC::LevelCB()
{
	UserRecord* driver = m_game->current_driver;
	if (!starting)
	{
		int l = Level->ChoiceGetSel();
		int f = Formula->ChoiceGetSel();
		f = f < 0 ? 0 : (f > 3 ? 3 : f);
		int h = HighestHeldLevel(f);
		driver->formula_zzz = f;
		int level = h < l ? h : l;
		driver->formulas[f].level_zzz = level < 0 ? 0 : level;
	}
	int f = driver->formula_zzz < 0 ? 0 : (driver->formula_zzz > 3 ? 3 : driver->formula_zzz);
	// Can be 0 when no licence is held in this class.
	num_levels = HighestHeldLevel(f) + 1;
	EngInt32& level = driver->formulas[f].level_zzz;
	// Keeps the level within 0..num_levels-1, or at 0 when num_levels is 0.
	if (level < 0 || level > num_levels - 1) level = num_levels - 1 < 0 ? 0 : num_levels - 1;
	Level->ChoiceUseArrows(1, 0);
	Level->ChoiceSetStrings(num_levels, license_level_texts);
	// The choice writes the driver's level_zzz directly from now on.
	Level->ChoiceRegisterIntVariable(&level, 0);
}

char LicenseCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	// A class change goes through LevelCB too, because the range of levels depends on the class.
	if (button == Formula || button == Level) LevelCB();
	else if (button == Info) InfoCB();
	else if (button == Back) BackCB();
	else return 0;
	return 1;
}

void LicenseCC::InfoCB()
{
	m_mwin->PopupMessage(nullptr,
	                     "COMPUTER OPPONENTS GET FASTER AS YOUR LEVEL INCREASES.\n\n\n"
	                     "RACING SPEED GETS FASTER AS YOUR CLASS INCREASES.",
	                     Info2CB_Static, this);
}

void LicenseCC::Info2CB_Static(MWin*, char result, void* user)
{
	// user is the `this` handed to PopupMessage in InfoCB.
	if (user) ((LicenseCC*)user)->Info2CB(result);
}

void LicenseCC::Info2CB(char)
{
	m_mwin->PopupMessage(nullptr,
	                     "\t\t\t\t\t\t   TO GET A LICENSE FOR THE NEXT LEVEL, FINISH 3RD OR BETTER IN A CHAMPIONSHIP FOR "
	                     "THIS LEVEL.\n\n\n\t\t\t\t\t\t   TO GET A LICENSE FOR THE NEXT CLASS, WIN A CHAMPIONSHIP FOR "
	                     "THIS CLASS.",
	                     nullptr, nullptr);
}

void LicenseCC::ShowAward(int formula)
{
	MWinButton* place = Awards[formula];
	int award = m_game->current_driver->formulas[formula].award;
	// Only awards 1 to 3 have a picture; any other value hides the place.
	if (award <= 0 || award > 3)
	{
		place->Hide();
		return;
	}
	// First place shows the first winner picture, third place the third.
	m_game->menus->SetTrackPicToButton(MENUS_WINNER_PIC_FIRST_ID + 3 - award, place, -1);
}

void LicenseCC::BackCB()
{
	// Frees the track pictures that ShowAward put on the award places before the screen is left.
	m_game->menus->FreeTrackPics();
	m_screens->GoBack();
}

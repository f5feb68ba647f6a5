// The driver's country: a driver loaded without one the country table knows is asked for it, in
// a popup over the main menu that leads to the country picker.
#include "ALL/Source/Main/Game.h"

#include <string.h>

#include "Engine/MWin/MWin.h"
#include "Multi_Engine/Modules/Country.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "ALL/Source/Main/UsersClass.h"

void Game::AskForCountryIfNeeded()
{
	// The field comes from the driver file: read no further than its own three bytes.
	char code[sizeof(current_driver->country)];
	memcpy(code, current_driver->country, sizeof(code));
	code[sizeof(code) - 1] = 0;
	if (code[0] && CountryIsCodeKnown(code)) return;
	CountrySetOnContinueCB(AfterCountrySelectedAgainCB_Static, this);
	mwin->PopupMessage(nullptr, "YOU NEED TO SELECT YOUR COUNTRY FOR THE WORLD TIMES COMPETITION.",
	                   SelectCountryAgainCB_Static, this);
}

void Game::SelectCountryAgainCB_Static(MWin*, char, void* user)
{
	if (user) ((Game*)user)->SelectCountryAgainCB();
}

void Game::SelectCountryAgainCB()
{
	screens->GotoScreen(COUNTRY_SCREEN_ID, nullptr);
}

void Game::AfterCountrySelectedAgainCB_Static(void* game)
{
	if (game) ((Game*)game)->AfterCountrySelectedAgainCB();
}

void Game::AfterCountrySelectedAgainCB()
{
	memcpy(current_driver->country, country_code_selected, sizeof(current_driver->country));
	current_driver->country[sizeof(current_driver->country) - 1] = 0;
	// Written at once, so that the choice does not wait for a normal exit.
	if (current_driver->id != 0) users->SaveMainUser();
	screens->GoBack();
}

// The game's screen set: the screen manager with the game's screen controllers registered under
// their four-character ids, and the hooks that bring the menu pictures, music and cursor in and
// out with the menus.
#ifndef TARVO_SCREENS_H
#define TARVO_SCREENS_H

#include "Engine/ALL/EngTypes.h"
#include "Engine/MWin/MWinScreens.h"

class Game;
class UsersCC;
class UsersLoadCC;
class MainCC;
class AboutCC;
class GameAdsCC;
class OptionsCC;
class ControlsCC;
class LicenseCC;
class CLoadCC;
class CNewCC;
class CRaceCC;
class CResCC;
class QRaceCC;
class QResCC;
class PauseCC;
class CountryCC;
class TTrialCC;

extern unsigned int USERS_SCREEN_ID;
extern unsigned int USERS_LOAD_SCREEN_ID;
extern unsigned int MAIN_SCREEN_ID;
extern unsigned int LICENSE_SCREEN_ID;
extern unsigned int TTRIAL_SCREEN_ID;
extern unsigned int QUICK_RACE_SCREEN_ID;
extern unsigned int QUICK_RES_SCREEN_ID;
extern unsigned int C_LOAD_SCREEN_ID;
extern unsigned int C_NEW_SCREEN_ID;
extern unsigned int C_RACE_SCREEN_ID;
extern unsigned int C_RES_SCREEN_ID;
extern unsigned int OPTIONS_SCREEN_ID;
extern unsigned int CONTROLS_SCREEN_ID;
extern unsigned int PAUSE_SCREEN_ID;
extern unsigned int ABOUT_SCREEN_ID;
#define GAME_ADS_SCREEN_ID ENG_FOUR_CHAR_ID('G', 'A', 'D', 'S')
#define COUNTRY_SCREEN_ID ENG_FOUR_CHAR_ID('m', 'C', 'T', 'Y')

class TarvoScreens final : public MWinScreens
{
public:
	TarvoScreens(Game* game, MWin* mwin);
	~TarvoScreens();

	char SetupProgramScreens() override;
	void PreScreensStartCB() override;
	void PreScreenChangeCB() override;
	void PostScreensFinishCB() override;
	// Not the manager's hook of that name: nothing calls it.
	void PostScreenChangeCB(int);
	using MWinScreens::PostScreenChangeCB;

	char CreateGraphics();
	void DestroyGraphics();
	void ResetExtraVars() {}

	Game* game;
	// Only the screens built so far have controllers; the others are not registered, so
	// opening them logs that the screen was not found and stays.
	UsersCC* users_cc;
	UsersLoadCC* users_load_cc;
	MainCC* main_cc;
	LicenseCC* license_cc;
	CLoadCC* c_load_cc;
	CNewCC* c_new_cc;
	CRaceCC* c_race_cc;
	CResCC* c_res_cc;
	OptionsCC* options_cc;
	ControlsCC* controls_cc;
	AboutCC* about_cc;
	GameAdsCC* game_ads_cc;
	QRaceCC* qrace_cc;
	QResCC* qres_cc;
	PauseCC* pause_cc;
	CountryCC* country_cc;
	TTrialCC* ttrial_cc;
};

#endif

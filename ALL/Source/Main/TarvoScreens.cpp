// The game's screen set.
#include "ALL/Source/Main/TarvoScreens.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Multi_Engine/GameAds/GameAds.h"
#include "ALL/MWin/Control/AboutCC.h"
#include "ALL/MWin/Control/GameAdsCC.h"
#include "ALL/MWin/Control/CLoadCC.h"
#include "ALL/MWin/Control/CNewCC.h"
#include "ALL/MWin/Control/CRaceCC.h"
#include "ALL/MWin/Control/CResCC.h"
#include "ALL/MWin/Control/CountryCC.h"
#include "ALL/MWin/Control/ControlsCC.h"
#include "ALL/MWin/Control/LicenseCC.h"
#include "ALL/MWin/Control/MainCC.h"
#include "ALL/MWin/Control/OptionsCC.h"
#include "ALL/MWin/Control/PauseCC.h"
#include "ALL/MWin/Control/QRaceCC.h"
#include "ALL/MWin/Control/QResCC.h"
#include "ALL/MWin/Control/TTrialCC.h"
#include "ALL/MWin/Control/UsersCC.h"
#include "ALL/MWin/Control/UsersLoadCC.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Music.h"

// Each id is a four-character code from ENG_FOUR_CHAR_ID; SetupProgramScreens registers a
// controller under it, SetCurrentScreen selects by it, and other code reaches these through the
// header's extern declarations.
unsigned int USERS_SCREEN_ID = ENG_FOUR_CHAR_ID('U', 'S', 'E', 'R');
unsigned int USERS_LOAD_SCREEN_ID = ENG_FOUR_CHAR_ID('U', 'L', 'O', 'D');
unsigned int MAIN_SCREEN_ID = ENG_FOUR_CHAR_ID('M', 'A', 'I', 'N');
unsigned int LICENSE_SCREEN_ID = ENG_FOUR_CHAR_ID('L', 'I', 'C', 'N');
unsigned int TTRIAL_SCREEN_ID = ENG_FOUR_CHAR_ID('T', 'T', 'R', 'L');
unsigned int QUICK_RACE_SCREEN_ID = ENG_FOUR_CHAR_ID('Q', 'R', 'C', 'E');
unsigned int QUICK_RES_SCREEN_ID = ENG_FOUR_CHAR_ID('Q', 'R', 'E', 'S');
unsigned int C_LOAD_SCREEN_ID = ENG_FOUR_CHAR_ID('C', 'L', 'O', 'D');
unsigned int C_NEW_SCREEN_ID = ENG_FOUR_CHAR_ID('C', 'N', 'E', 'W');
unsigned int C_RACE_SCREEN_ID = ENG_FOUR_CHAR_ID('C', 'R', 'C', 'E');
unsigned int C_RES_SCREEN_ID = ENG_FOUR_CHAR_ID('C', 'R', 'E', 'S');
unsigned int OPTIONS_SCREEN_ID = ENG_FOUR_CHAR_ID('O', 'P', 'T', 'S');
unsigned int CONTROLS_SCREEN_ID = ENG_FOUR_CHAR_ID('C', 'T', 'R', 'L');
unsigned int PAUSE_SCREEN_ID = ENG_FOUR_CHAR_ID('P', 'A', 'U', 'S');
unsigned int ABOUT_SCREEN_ID = ENG_FOUR_CHAR_ID('A', 'B', 'O', 'U');

// The base is given the window and 0; every controller is built here with this manager, the window
// and the game, but none is registered with the manager until SetupProgramScreens runs.
TarvoScreens::TarvoScreens(Game* game_in, MWin* mwin) : MWinScreens(mwin, 0), game(game_in)
{
	// Checked first because each controller is handed game, and the start and finish hooks call
	// through game without testing it.
	DebugAssertAlt(game != nullptr, ENG_FUNC, "No game_p");
	// Each controller is allocated here and owned by this object; the destructor deletes every
	// one.
	users_cc = new UsersCC(this, mwin, game);
	users_load_cc = new UsersLoadCC(this, mwin, game);
	main_cc = new MainCC(this, mwin, game);
	license_cc = new LicenseCC(this, mwin, game);
	c_load_cc = new CLoadCC(this, mwin, game);
	c_new_cc = new CNewCC(this, mwin, game);
	c_race_cc = new CRaceCC(this, mwin, game);
	c_res_cc = new CResCC(this, mwin, game);
	options_cc = new OptionsCC(this, mwin, game);
	controls_cc = new ControlsCC(this, mwin, game);
	about_cc = new AboutCC(this, mwin, game);
	game_ads_cc = new GameAdsCC(this, mwin, game);
	qrace_cc = new QRaceCC(this, mwin, game);
	qres_cc = new QResCC(this, mwin, game);
	pause_cc = new PauseCC(this, mwin, game);
	country_cc = new CountryCC(this, mwin, game);
	ttrial_cc = new TTrialCC(this, mwin, game);
}

TarvoScreens::~TarvoScreens()
{
	// The manager's registrations are dropped before the controllers are deleted, so it holds no
	// pointer to a deleted controller.
	RemoveAllScreens();
	delete users_cc;
	users_cc = nullptr;
	delete users_load_cc;
	users_load_cc = nullptr;
	delete main_cc;
	main_cc = nullptr;
	delete license_cc;
	license_cc = nullptr;
	delete c_load_cc;
	c_load_cc = nullptr;
	delete c_new_cc;
	c_new_cc = nullptr;
	delete c_race_cc;
	c_race_cc = nullptr;
	delete c_res_cc;
	c_res_cc = nullptr;
	delete options_cc;
	options_cc = nullptr;
	delete controls_cc;
	controls_cc = nullptr;
	delete about_cc;
	about_cc = nullptr;
	delete game_ads_cc;
	game_ads_cc = nullptr;
	delete qrace_cc;
	qrace_cc = nullptr;
	delete qres_cc;
	qres_cc = nullptr;
	delete pause_cc;
	pause_cc = nullptr;
	delete country_cc;
	country_cc = nullptr;
	delete ttrial_cc;
	ttrial_cc = nullptr;
}

// Registers all seventeen controllers and keeps going after a failed AddScreen, so one failure
// costs only that screen; the result is 1 only when every registration succeeded.
char TarvoScreens::SetupProgramScreens()
{
	char ok = 1;
	if (!AddScreen(USERS_SCREEN_ID, users_cc)) ok = 0;
	if (!AddScreen(USERS_LOAD_SCREEN_ID, users_load_cc)) ok = 0;
	if (!AddScreen(MAIN_SCREEN_ID, main_cc)) ok = 0;
	if (!AddScreen(LICENSE_SCREEN_ID, license_cc)) ok = 0;
	if (!AddScreen(C_LOAD_SCREEN_ID, c_load_cc)) ok = 0;
	if (!AddScreen(C_NEW_SCREEN_ID, c_new_cc)) ok = 0;
	if (!AddScreen(C_RACE_SCREEN_ID, c_race_cc)) ok = 0;
	if (!AddScreen(C_RES_SCREEN_ID, c_res_cc)) ok = 0;
	if (!AddScreen(OPTIONS_SCREEN_ID, options_cc)) ok = 0;
	if (!AddScreen(CONTROLS_SCREEN_ID, controls_cc)) ok = 0;
	if (!AddScreen(ABOUT_SCREEN_ID, about_cc)) ok = 0;
	if (!AddScreen(GAME_ADS_SCREEN_ID, game_ads_cc)) ok = 0;
	if (!AddScreen(QUICK_RACE_SCREEN_ID, qrace_cc)) ok = 0;
	if (!AddScreen(QUICK_RES_SCREEN_ID, qres_cc)) ok = 0;
	if (!AddScreen(PAUSE_SCREEN_ID, pause_cc)) ok = 0;
	if (!AddScreen(COUNTRY_SCREEN_ID, country_cc)) ok = 0;
	if (!AddScreen(TTRIAL_SCREEN_ID, ttrial_cc)) ok = 0;
	// The users screen is made current even when some registration failed.
	SetCurrentScreen(USERS_SCREEN_ID);
	return ok;
}

void TarvoScreens::PreScreensStartCB()
{
	// Menu graphics come first, then music, then the cursor; PostScreensFinishCB undoes them in
	// the reverse order.
	game->CreateMenuGraphics();
	game->music->TurnOn();
	if (eng_main_window) eng_main_window->TurnOnCursor();
}

void TarvoScreens::PreScreenChangeCB()
{
	MWin* mwin = GetMWin();
	// Before every change of screen the desktop's collections are emptied, so the next screen
	// starts with none of the previous one's; a null window or desktop skips this.
	if (mwin && mwin->GetDesktop()) mwin->GetDesktop()->RemoveAllCollections();
}

void TarvoScreens::PostScreensFinishCB()
{
	if (eng_main_window) eng_main_window->TurnOffCursor();
	game->music->TurnOff();
	game->DestroyMenuGraphics();
}

void TarvoScreens::PostScreenChangeCB(int)
{
	// Tells the window that its buttons have changed; does nothing without a window.
	if (GetMWin()) GetMWin()->ButtonsChanged();
}

char TarvoScreens::CreateGraphics()
{
	// The cross-promotion screen is the only one with graphics of its own.
	if (game_ads_cc) game_ads_cc->CreateGraphics();
	// Always reports success, whether or not the controller exists.
	return 1;
}

void TarvoScreens::DestroyGraphics()
{
	if (game_ads_cc) game_ads_cc->DestroyGraphics();
	// The module-wide ads graphics are released even when there is no controller.
	GameAdsDestroyGraphics();
}

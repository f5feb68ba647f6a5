/*
 * Runs the main menu. StartingCB shows or hides buttons by whether the driving test is passed and
 * whether there is licence news, and TickCB pulses the colour of the news text. ButtonsCallback
 * sends each button to its handler; most of them just switch to a screen by id. Other Games sets
 * up the ads module and the ads controller before opening their screen. Test shows the
 * instructions in a popup whose callback starts the test as a time trial through the time-trial
 * controller.
 */
#include "ALL/MWin/Control/MainCC.h"

#include "ALL/MWin/Control/TTrialCC.h"
#include <stdio.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngMiscValues.h"
#include "Engine/MWin/MWinButton.h"
#include "Multi_Engine/GameAds/GameAds.h"
#include "Multi_Engine/Misc/Various.h"
#include "Engine/MWin/MWin.h"
#include "ALL/MWin/Control/GameAdsCC.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "ALL/Source/Main/UsersClass.h"

void MainCC::StartingCB(void*)
{
	UserRecord* driver = m_game->current_driver;
	// A nonzero driving_test opens the full menu.
	if (driver->driving_test)
	{
		if (driver->licence_news)
		{
			// The licence text lies over these three.
			Games->Hide();
			About->Hide();
			Driver->Hide();
		}
		else
			LUpdate->Hide();
		// Once the test is passed it is not offered again.
		Test->Hide();
	}
	else
	{
		// Until the driving test is passed, it is the only way forward.
		ViewLicense->Disable();
		TimeTrial->Disable();
		QuickRace->Disable();
		Champ->Disable();
		LUpdate->Hide();
	}
	// The stats items are hidden on every start of the screen.
	StatsBg->Hide();
	CurLevel->Hide();
	CurClass->Hide();
}

void MainCC::TickCB()
{
	// Static, so the pulse phase carries over between visits.
	static float throb_angle = 0.0f;
	// Nothing pulses without licence news or without the LUpdate button.
	if (!m_game->current_driver->licence_news || !LUpdate) return;
	float t = EngMiscThrobEffect(&throb_angle, 2.0f * eng_main_frames_per_second, nullptr) * 0.5f + 0.5f;
	// The colour keeps the ratio 0.3 : 1 : 0.5 and scales it by t.
	LUpdate->SetTextColour(0.3f * t, t, 0.5f * t, 1.0f);
}

char MainCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button == ViewLicense) ViewLicenseCB();
	else if (button == TimeTrial) TimeTrialCB();
	else if (button == QuickRace) QuickRaceCB();
	else if (button == Champ) ChampCB();
	else if (button == Options) OptionsCB();
	else if (button == About) AboutCB();
	else if (button == Games) OtherGamesCB();
	else if (button == Driver) DriverCB();
	else if (button == HomePage) HomePageCB();
	else if (button == Forums) ForumsCB();
	else if (button == Exit) ExitCB();
	else if (button == Test) TestCB();
	else return 0;
	return 1;
}

void MainCC::ViewLicenseCB() { m_screens->GotoScreen(LICENSE_SCREEN_ID, nullptr); }
void MainCC::TimeTrialCB() { m_screens->GotoScreen(TTRIAL_SCREEN_ID, nullptr); }
void MainCC::ChampCB() { m_screens->GotoScreen(C_LOAD_SCREEN_ID, nullptr); }
void MainCC::OptionsCB() { m_screens->GotoScreen(OPTIONS_SCREEN_ID, nullptr); }
void MainCC::AboutCB() { m_screens->GotoScreen(ABOUT_SCREEN_ID, nullptr); }
void MainCC::OtherGamesCB()
{
	// The order matters: the ads are chosen and the controller is styled before its screen is
	// opened.
	GameAdsSetupAdsToBeIncluded();
	GameAdsCC* ads = m_game->screens->game_ads_cc;
	DebugAssertAlt(ads != nullptr, ENG_FUNC, "No game ads CC.");
	// Without the controller the menu stays as it is.
	if (!ads) return;
	// None of these values is negative, so all three are applied: style 0, width scale 0.9, height
	// scale 1.
	ads->CustomiseAppearence(0, 0.9f, 1.0f);
	ads->UseBrowseStyle();
	char path[GAME_ADS_PATH_SIZE];
	VariousMakeMakerWebSiteLink(path, sizeof(path), GAME_ADS_LINKS_PATH);
	GameAdsSetInternetLinksPath(path, GAME_ADS_PROGRAM_NAME, m_game->current_driver->name);
	GameAdsSetToolkit(m_mwin);
	// The driver record keeps the last product shown; each visit shows the next one.
	int* row = &m_game->current_driver->game_ads_row;
	// The ads module gets the address of the driver's counter, so its moves are saved with the
	// driver.
	GameAdsSetGameAdIntVariable(&row);
	// Moves to the next product before the screen opens.
	GameAdsGoToNextAdNum();
	m_screens->GotoScreen(GAME_ADS_SCREEN_ID, nullptr);
}

void MainCC::QuickRaceCB() { m_screens->GotoScreen(QUICK_RACE_SCREEN_ID, nullptr); }

void MainCC::DriverCB()
{
	// The user and settings are saved first, as another driver may be picked on the users screen.
	m_game->users->SaveMainUser();
	m_game->settings->Save();
	m_screens->GotoScreen(USERS_SCREEN_ID, nullptr);
}

void MainCC::HomePageCB()
{
	VariousGoOnlineToBrindlecot(m_mwin, nullptr, MAIN_HOME_PAGE_PATH, 0, 0, 1, 1);
}

void MainCC::ForumsCB()
{
	VariousGoOnlineToBrindlecot(m_mwin, nullptr, MAIN_FORUM_PAGE_PATH, 0, 0, 1, 1);
}

void MainCC::ExitCB()
{
	// Closes the program straight away, without saving anything here.
	EngMiscCloseProgram();
}

void MainCC::TestCB()
{
	m_mwin->PopupMessage(nullptr,
	                     "\nCOMPLETE A LAP IN UNDER 12 SECONDS TO PASS THE TEST.\n\n\nPRESS 'A' TO ACCELERATE.\n\n"
	                     "RELEASE 'A' TO SLOW DOWN.\n\nPRESS 'LEFT' & 'RIGHT' TO STEER.\n\n\nGOOD LUCK!\n",
	                     TestAfterPopupCB_Static, this);
}

void MainCC::TestAfterPopupCB_Static(MWin*, char result, void* user)
{
	if (user) ((MainCC*)user)->TestAfterPopupCB(result);
}

// Runs after the instructions popup closes.
void MainCC::TestAfterPopupCB(char)
{
	UserRecord* driver = m_game->current_driver;
	// The test is always run at class 0, level 0, whatever the driver had chosen.
	driver->formula_zzz = 0;
	driver->formulas[0].level_zzz = 0;
	// The test is a time trial started as the time-trial screen starts one.
	m_game->screens->ttrial_cc->StartCB();
}

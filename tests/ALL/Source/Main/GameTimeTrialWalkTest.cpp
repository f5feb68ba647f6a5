// The driving test and a time trial walked on the real game window, as a player would: a new
// driver (who is asked for a country) takes the driving test from the main menu, the computer
// stands in for the player on the test lap, "TEST PASSED!" shows, Escape brings the menu back with
// the racing modes open; then a time trial from the time-trial screen runs to its finish and comes
// back to the screen with the run at the top of the local times and offered for the world times.
#include <gtest/gtest.h>

#include <string>

#include "Engine/MWin/MWinTabPanel.h"
#include "Engine/MWin/MWinWindow.h"
#include "Multi_Engine/Modules/Country.h"
#include "ALL/MWin/Control/CountryCC.h"
#include "ALL/MWin/Control/MainCC.h"
#include "ALL/MWin/Control/TTrialCC.h"
#include "ALL/Source/Main/StateClass.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowRacer.h"

namespace
{
class GameTimeTrialWalkTest : public ::testing::Test, protected GameWindowRacer
{
protected:
	static void SetUpTestSuite() { StartGame("ttrialwalk"); }
	static void TearDownTestSuite() { StopGame(); }

	static MainCC* Main() { return game()->screens->main_cc; }

	// The racing modes of the main menu, all open or all shut.
	static bool ModesOpen()
	{
		return Main()->QuickRace->IsEnabled() && Main()->Champ->IsEnabled() && Main()->TimeTrial->IsEnabled() &&
		       Main()->ViewLicense->IsEnabled();
	}
	static bool ModesShut()
	{
		return !Main()->QuickRace->IsEnabled() && !Main()->Champ->IsEnabled() && !Main()->TimeTrial->IsEnabled() &&
		       !Main()->ViewLicense->IsEnabled();
	}

	// The player's car has no look-ahead of its own: the computer drives it as it drives its own
	// cars of the first type.
	static void StandInForPlayer()
	{
		game()->car->parms[0].look_ahead_factor = 1.0f;
		game()->car->parms[0].angle_field = 0;
	}
};

TEST_F(GameTimeTrialWalkTest, ANewDriverPassesTheDrivingTestThenRacesATimeTrial)
{
	Game* g = game();
	eng_main_current_time = 1000.0;
	ASSERT_TRUE(GamePassSplash(program));
	ASSERT_EQ(Screen(), "USER");

	// A new driver, asked for a country on the way to the menu.
	Click(g->screens->users_cc->New);
	Type("ann");
	Key(ENG_KEY_RETURN);
	ASSERT_EQ(Screen(), "MAIN");
	ASSERT_TRUE(g->mwin->PopupIsOn());
	Key(ENG_KEY_RETURN);
	ASSERT_EQ(Screen(), "mCTY");
	CountryCC* country = g->screens->country_cc;
	country->Country->PanelSetPos(CountryGetCountryNumFromCode("FI", 1), 1, 0);
	Click(country->Continue);
	ASSERT_EQ(Screen(), "MAIN");
	EXPECT_STREQ(g->current_driver->country, "FI");
	EXPECT_TRUE(ModesShut());
	ASSERT_TRUE(Main()->Test->IsShown());

	// DRIVING TEST: the instructions, then one lap of the first track, alone, without a countdown.
	Click(Main()->Test);
	EXPECT_NE(PopupText().find("COMPLETE A LAP IN UNDER 12 SECONDS"), std::string::npos);
	Key(ENG_KEY_RETURN);
	ASSERT_EQ(Screen(), "race");
	EXPECT_EQ(g->game_type, GAME_TYPE_TIME_TRIAL);
	EXPECT_EQ(g->number_of_cars, 1);
	EXPECT_EQ(g->track, 0);
	EXPECT_EQ(g->car->laps, 1);
	bool counted_down = false;
	for (int i = 0; i < 3 * 60 && g->state->state != STATE_RACING; i++)
	{
		Step();
		counted_down = counted_down || g->state->state == STATE_COUNTDOWN || g->state->text[0];
	}
	ASSERT_EQ(g->state->state, STATE_RACING);
	EXPECT_FALSE(counted_down);
	// The menus' pictures are let go while racing.
	EXPECT_FALSE(g->menu_background.IsOk());
	EXPECT_EQ(CountryGetFlagsTexture(), nullptr);

	// The computer drives the test lap; a lap under 12 seconds passes the test.
	StandInForPlayer();
	ComputerDrives(60 * 60, [&] { return g->current_driver->driving_test == DRIVER_TEST_JUST_PASSED; });
	ASSERT_EQ(Screen(), "race");   // the test never finishes by itself
	ASSERT_EQ(g->current_driver->driving_test, DRIVER_TEST_JUST_PASSED);
	EXPECT_EQ(g->message, GAME_MESSAGE_TEST_PASSED);
	EXPECT_LE(g->car->race[0].best_lap, 11999u);
	Step();

	// Escape: the test is passed and the racing modes open.
	eng_key_down[ENG_KEY_ESCAPE] = 2;
	Step();
	eng_key_down[ENG_KEY_ESCAPE] = 0;
	ASSERT_EQ(Screen(), "MAIN");
	EXPECT_TRUE(g->menu_background.IsOk());
	EXPECT_EQ(g->current_driver->driving_test, DRIVER_TEST_PASSED);
	EXPECT_TRUE(ModesOpen());
	EXPECT_FALSE(Main()->Test->IsShown());

	// WORLD TIMES opens the time trial: the first track, one lap, an empty local table.
	Click(Main()->TimeTrial);
	ASSERT_EQ(Screen(), "TTRL");
	EXPECT_NE(CountryGetFlagsTexture(), nullptr);   // for the world rows
	TTrialCC* trial = g->screens->ttrial_cc;
	EXPECT_STREQ(trial->Level->GetTextP(), "FORMULA 4   WORLD   TIMES");
	EXPECT_STREQ(trial->NumLaps->ChoiceGetItemString(trial->NumLaps->ChoiceGetSel()), "LAPS:  1");
	EXPECT_STREQ(trial->Track->ChoiceGetItemString(trial->Track->ChoiceGetSel()), "TRACK 1");
	EXPECT_EQ(trial->GetTimesPanel()->GetNumRows(), 0);
	EXPECT_FALSE(trial->TimesSubmit->IsEnabled());

	// START !!! races the lap; the computer drives it to the finish, and the screen comes back
	// with the run at the top, pulsing, and the offer to submit it.
	Click(trial->Start);
	ASSERT_EQ(Screen(), "race");
	for (int i = 0; i < 3 * 60 && g->state->state != STATE_RACING; i++) Step();
	StandInForPlayer();
	ComputerDrives(60 * 120, [] { return false; });
	for (int i = 0; i < 10 && Screen() == "race"; i++) Step();
	ASSERT_EQ(Screen(), "TTRL");
	const _CarRace& run = g->car->race[0];
	EXPECT_GT(run.total, 0u);
	EXPECT_EQ(trial->just_added, 0);
	ASSERT_EQ(trial->GetTimesPanel()->GetNumRows(), 1);
	char time[CAR_TEXT_LEN];
	EXPECT_STREQ(trial->FillScoresCB(0, 4, trial->GetTimesPanel()), Car::ConvertTimeInTicksToStr(run.total, time));
	EXPECT_STREQ(trial->FillScoresCB(0, 2, trial->GetTimesPanel()), "ANN");
	EXPECT_TRUE(trial->TimesSubmit->IsEnabled());
	std::string question = PopupText();
	EXPECT_NE(question.find("ALL TIME"), std::string::npos) << question;
	EXPECT_NE(question.find(time), std::string::npos) << question;
	Key(ENG_KEY_ESCAPE);   // not now
	EXPECT_FALSE(g->mwin->PopupIsOn());
	for (int i = 0; i < 30; i++) Step();

	// MAIN MENU leaves the screen and forgets the pulsing row.
	Click(trial->Quit);
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_EQ(trial->just_added, -1);
}
}  // namespace

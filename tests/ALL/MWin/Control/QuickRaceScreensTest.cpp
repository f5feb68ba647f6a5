// The quick race's screens in the real game: the set-up's choices, the results table, what Escape
// does in a quick race, the fast-forward's race clock and the pause that does not count.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <string>

#include "ALL/MWin/Control/MainCC.h"
#include "ALL/MWin/Control/PauseCC.h"
#include "ALL/MWin/Control/QRaceCC.h"
#include "ALL/MWin/Control/QResCC.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/Menus.h"
#include "ALL/Source/Main/Sound.h"
#include "ALL/Source/Main/StateClass.h"
#include "tests/ALL/Source/Main/GameWindowRacer.h"

namespace
{
TEST(QuickRaceClock, StepsCarryTheirFractionsOfAMillisecond)
{
	struct Case
	{
		uint64_t start;
		double step_ms;
		int steps;
		uint64_t expected;
	};
	const Case cases[] = {
		{ 0, 1000.0 / 60.0, 1, 16 },
		{ 0, 1000.0 / 60.0, 2, 33 },
		{ 0, 1000.0 / 60.0, 60, 1000 },
		{ 0, 1000.0 / 60.0, 100000, 1666666 },   // the step limit: dropping fractions would lose 66,666 ms
		{ 5000, 1000.0 / 60.0, 6000, 105000 },
		{ 7, 16.0, 10, 167 },
		{ 0, (double)(1.0f / 60.0f) * 1000.0, 6000, 100000 },   // the race's float step
	};
	for (const Case& c : cases)
		EXPECT_EQ(QResCC::ClockAfterSteps(c.start, c.step_ms, c.steps), c.expected) << c.step_ms << " x " << c.steps;
}

class QuickRaceScreensTest : public ::testing::Test, protected GameWindowRacer
{
protected:
	static void SetUpTestSuite()
	{
		StartGame("quickscreens");
		LoadRacer("QUICK", 1);
	}

	static void TearDownTestSuite() { StopGame(); }

	void SetUp() override
	{
		if (!game()->mwin->IsOn()) game()->screens->StartScreen(MAIN_SCREEN_ID, -1);
		else game()->screens->GotoScreen(MAIN_SCREEN_ID, nullptr);
		ASSERT_EQ(Screen(), "MAIN");
	}

	// A quick race of the player and the first `opponents` computer drivers, racing from `clock`.
	static void StartRacing(int opponents, uint64_t clock)
	{
		Game* g = game();
		g->levels->SetupRaceOpponents(opponents, 0, 1, 2, 3, 4, 5, 6);
		g->car->laps = 1;
		ASSERT_TRUE(g->SetupRace(GAME_TYPE_QUICK_RACE, 0, opponents + 1, 0, -1, -1));
		g->StartRace(1);
		eng_main_current_time = (double)clock / 1000.0;
		program_time_in_ms = clock;
		g->state->StartRace();
		g->race_step = 1.0f / 60.0f;
		g->speed_factor = g->race_step * g->levels->race_speed_factor;
	}

	static QResCC* Results() { return game()->screens->qres_cc; }
};

TEST_F(QuickRaceScreensTest, TheSetUpSelectsTheDriversLapsAndKeepsAnUnknownValuesChoice)
{
	Game* g = game();
	QRaceCC* qrace = g->screens->qrace_cc;
	struct Case
	{
		int laps;
		const char* shown;
	};
	const Case cases[] = { { 5, "LAPS:  5" }, { 200, "LAPS:  200" }, { 7, "LAPS:  200" }, { 1, "LAPS:  1" } };
	for (const Case& c : cases)
	{
		g->current_driver->quick_race_laps = c.laps;
		g->screens->GotoScreen(QUICK_RACE_SCREEN_ID, nullptr);
		ASSERT_EQ(Screen(), "QRCE");
		EXPECT_STREQ(qrace->NumLaps->ChoiceGetItemString(qrace->NumLaps->ChoiceGetSel()), c.shown) << c.laps;
		g->screens->GotoScreen(MAIN_SCREEN_ID, nullptr);
	}

	// MAIN MENU keeps the laps chosen.
	Click(g->screens->main_cc->QuickRace);
	qrace->NumLaps->ChoiceSetSel(3, 1);
	Click(qrace->Quit);
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_EQ(g->current_driver->quick_race_laps, 10);
	g->current_driver->quick_race_laps = 1;
}

TEST_F(QuickRaceScreensTest, WithEveryOpponentUntickedThePlayerRacesAlone)
{
	Game* g = game();
	QRaceCC* qrace = g->screens->qrace_cc;
	Click(g->screens->main_cc->QuickRace);
	ASSERT_EQ(Screen(), "QRCE");
	qrace->Track->ChoiceSetSel(2, 1);
	EXPECT_EQ(g->current_driver->quick_race_track, 2);
	for (MWinButton* name : qrace->Names) Click(name);
	for (int i = 0; i < QRACE_NUM_OPPONENTS; i++) EXPECT_EQ(g->current_driver->quick_race_opponents[i], 0) << i;
	g->current_driver->driving_test = DRIVER_TEST_JUST_PASSED;   // kept so by an exit right after the test
	Click(qrace->Start);
	EXPECT_EQ(Screen(), "race");
	EXPECT_EQ(g->current_driver->driving_test, DRIVER_TEST_PASSED);   // so the race can end
	EXPECT_EQ(g->number_of_cars, 1);
	EXPECT_EQ(g->track, 2);
	EXPECT_FALSE(g->menus->track_pics[2].IsOk());   // the thumbnails are let go for the race
	g->sound->StopCarEngines();
	memset(g->current_driver->quick_race_opponents, 1, USER_NUM_OPPONENTS);
	g->current_driver->quick_race_track = 0;
}

TEST_F(QuickRaceScreensTest, TheResultsListTheCarsInPlaceOrderWithTheFastestLap)
{
	Game* g = game();
	StartRacing(2, 50000);
	Car* car = g->car;
	// Car 2 won, the player came second, car 1 is still on its only lap.
	const int places[3] = { 1, 2, 0 };
	const uint64_t totals[3] = { 61230, 0, 59990 };
	const uint64_t best[3] = { 61230, 0, 59990 };
	for (int c = 0; c < 3; c++)
	{
		car->race[c].position = places[c];
		car->race[c].total = totals[c];
		car->race[c].best_lap = best[c];
		car->race[c].lap = c == 1 ? 0 : 1;
		car->race[c].lap_time = c == 1 ? 45670 : 0;
	}
	g->sound->StopCarEngines();
	g->screens->StartScreen(QUICK_RES_SCREEN_ID, -1);
	ASSERT_EQ(Screen(), "QRES");
	QResCC* qres = Results();
	const char* names[3] = { g->levels->GetDriverName(2), "QUICK", g->levels->GetDriverName(1) };
	const char* times[3] = { "00:59:99", "01:01:23", "00:45:67" };
	for (int p = 0; p < 3; p++)
	{
		EXPECT_STREQ(qres->Names[p]->GetTextP(), names[p]) << p;
		EXPECT_STREQ(qres->Times[p]->GetTextP(), times[p]) << p;
		EXPECT_STREQ(qres->Positions[p]->GetTextP(), std::to_string(p + 1).append(".").c_str()) << p;
	}
	for (int p = 3; p < QRES_NUM_ROWS; p++)
	{
		EXPECT_STREQ(qres->Names[p]->GetTextP(), " ") << p;
		EXPECT_STREQ(qres->Times[p]->GetTextP(), " ") << p;
		EXPECT_STREQ(qres->Positions[p]->GetTextP(), " ") << p;
	}
	const _Dimension* box = qres->ResBox->GetOrigArea();
	EXPECT_FLOAT_EQ(box->y, 131.0f);
	EXPECT_FLOAT_EQ(box->y + box->h, 151.0f + 50.0f + 14.0f + 20.0f);   // 20 below the third row
	EXPECT_TRUE(qres->FastestText->IsShown());
	EXPECT_EQ(std::string(qres->FastestText->GetTextP()),
	          std::string("FASTEST  LAP  00:59:99  BY  ") + g->levels->GetDriverName(2));

	// Without a lap completed there is no fastest lap.
	for (int c = 0; c < 3; c++) car->race[c].best_lap = 0;
	g->screens->ReloadCurrentScreen();
	EXPECT_FALSE(Results()->FastestText->IsShown());

	Click(Results()->Quit);
	EXPECT_EQ(Screen(), "QRCE");
}

TEST_F(QuickRaceScreensTest, EscapeInAQuickRaceLeadsToThePauseOrTheResults)
{
	Game* g = game();
	struct Case
	{
		int opponents;
		unsigned char player_state;
		unsigned char opponents_state;
		const char* screen;
	};
	const Case cases[] = {
		{ 3, CAR_RACING, CAR_RACING, "PAUS" },
		{ 3, CAR_RACING, CAR_FINISHED_GONE, "QRES" },     // the player's running time is shown
		{ 3, CAR_FINISHED_FADING, CAR_RACING, "QRES" },   // the others are raced to the end first
		{ 0, CAR_RACING, CAR_RACING, "PAUS" },
		{ 0, CAR_FINISHED_GONE, CAR_RACING, "PAUS" },
	};
	for (const Case& c : cases)
	{
		StartRacing(c.opponents, 70000);
		g->car->race[0].finish_state = c.player_state;
		for (int car = 1; car <= c.opponents; car++) g->car->race[car].finish_state = c.opponents_state;
		g->PauseRace();
		EXPECT_EQ(Screen(), c.screen) << c.opponents << " " << (int)c.player_state << " " << (int)c.opponents_state;
		if (std::string(c.screen) == "QRES")
		{
			for (int car = 1; car <= c.opponents; car++) EXPECT_NE(g->car->race[car].finish_state, CAR_RACING) << car;
		}
		EXPECT_EQ(program_time_in_ms, 70000u);
		EXPECT_EQ(g->car->silent_finish, 0);
		g->screens->GotoScreen(MAIN_SCREEN_ID, nullptr);
	}
}

TEST_F(QuickRaceScreensTest, TheFastForwardRacesTheOthersOnTheExactRaceClock)
{
	Game* g = game();
	const uint64_t start = 90000;
	const int opponents = 3;

	// The fast-forward itself, quietly: no sound, no results screen, the game clock put back.
	srand(11);
	StartRacing(opponents, start);
	g->sound->StopCarEngines();
	Results()->FinishCurrentRace();
	EXPECT_FALSE(g->mwin->IsOn());
	EXPECT_EQ(program_time_in_ms, start);
	EXPECT_EQ(g->car->silent_finish, 0);
	EXPECT_FLOAT_EQ(g->race_step, 1.0f / 60.0f);
	for (int i = 0; i < SOUND_NUM_SOUNDS; i++)
	{
		if (!g->sound->sounds[i]) continue;
		EXPECT_FALSE(g->sound->sounds[i]->IsPlaying()) << i;   // not even the finish
	}
	uint64_t forwarded[opponents + 1];
	for (int c = 1; c <= opponents; c++)
	{
		EXPECT_NE(g->car->race[c].finish_state, CAR_RACING) << c;
		forwarded[c] = g->car->race[c].total;
		EXPECT_GT(forwarded[c], 1000u) << c;
	}

	// The same race from the same grid, ticked on a clock that is k x 1000 / 60 ms after the
	// start at tick k: the race times agree to the millisecond.
	srand(11);
	StartRacing(opponents, start);
	g->sound->StopCarEngines();
	g->car->silent_finish = 1;
	auto all_finished = [&] {
		for (int c = 1; c <= opponents; c++)
			if (g->car->race[c].finish_state == CAR_RACING) return false;
		return true;
	};
	for (uint64_t k = 1; k <= QRES_MAX_FINISH_STEPS && !all_finished(); k++)
	{
		program_time_in_ms = start + k * 1000 / 60;
		g->car->Tick();
	}
	g->car->silent_finish = 0;
	for (int c = 1; c <= opponents; c++) EXPECT_NEAR((double)g->car->race[c].total, (double)forwarded[c], 1.0) << c;
	program_time_in_ms = start;
}

TEST_F(QuickRaceScreensTest, ResumeMovesTheRaceClocksOnByThePauseAndQuitLeavesForTheSetUp)
{
	Game* g = game();
	StartRacing(2, 100000);
	Car* car = g->car;
	car->race[0].lap_start = 95000;
	car->race[1].lap_start = 0;   // not over the line yet
	car->race[2].lap_start = 96000;
	for (int c = 0; c < 3; c++) car->race[c].race_start_time = 94000;
	g->PauseRace();
	ASSERT_EQ(Screen(), "PAUS");
	PauseCC* pause = g->screens->pause_cc;
	EXPECT_EQ(pause->pause_start, 100000u);
	eng_main_current_time += 10.0;
	Key(ENG_KEY_ESCAPE);   // resumes
	ASSERT_EQ(Screen(), "race");
	EXPECT_EQ(car->race[0].lap_start, 105000u);
	EXPECT_EQ(car->race[1].lap_start, 0u);
	EXPECT_EQ(car->race[2].lap_start, 106000u);
	for (int c = 0; c < 3; c++) EXPECT_EQ(car->race[c].race_start_time, 104000u) << c;

	// QUIT goes straight back to the set-up: no results, nothing stored.
	program_time_in_ms = (uint64_t)(eng_main_current_time * 1000.0);
	g->PauseRace();
	ASSERT_EQ(Screen(), "PAUS");
	const int laps = g->current_driver->quick_race_laps;
	Click(pause->Quit);
	EXPECT_EQ(Screen(), "QRCE");
	EXPECT_EQ(g->current_driver->quick_race_laps, laps);
}
}  // namespace

// The time-trial screen in the running game: a finished run going into the local best times, the
// offer to submit it for the first range where it is the driver's best, the table's cells and
// colours, the driver's best as a score record, the view switch, the laps choice and the ghost
// reset.
#include <gtest/gtest.h>

#include <string.h>
#include <string>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMiscDate.h"
#include "Engine/ALL/EngString.h"
#include "Engine/LNX/EngClock_LNX.h"
#include "Engine/MWin/MWinTabPanel.h"
#include "Engine/MWin/MWinWindow.h"
#include "Multi_Engine/Platform/Platform.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "ALL/MWin/Control/TTrialCC.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Menus.h"
#include "ALL/Source/Main/StateClass.h"
#include "ALL/Source/Main/UsersClass.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowRacer.h"

namespace
{
class TTrialCCTest : public ::testing::Test, protected GameWindowRacer
{
protected:
	static void SetUpTestSuite()
	{
		StartGame("ttrialcc");
		eng_main_current_time = 1000.0;
		ASSERT_TRUE(GamePassSplash(program));
		ASSERT_EQ(Screen(), "USER");
	}

	static void TearDownTestSuite() { StopGame(); }

	// Each test starts on the screen with a driver who has passed the test, on FORMULA 4, TRACK 2,
	// one lap, the local all-time table shown and an empty table.
	void SetUp() override
	{
		Game* g = game();
		if (g->mwin->PopupIsOn()) g->mwin->PopupTurnOff();
		UserRecord* driver = g->current_driver;
		g->users->SetDefaults(0);
		EngSafeStrcpy(driver->name, "TIMER", USER_NAME_SIZE);
		driver->id = 4321;
		EngSafeStrcpy(driver->country, "FI", sizeof(driver->country));
		driver->driving_test = DRIVER_TEST_PASSED;
		driver->formula_zzz = 0;
		driver->time_trials_track = 1;
		driver->time_trials_laps = 1;
		driver->time_trials_times_shown = TTRIAL_TIMES_LOCAL;
		driver->time_trials_times_range = SCORES_RANGE_ALL_TIME;
		memset(Table(), 0, sizeof(LocalTimesTable));
		cc()->just_added = -1;
		g->screens->GotoScreen(TTRIAL_SCREEN_ID, nullptr);
		Step();
		ASSERT_EQ(Screen(), "TTRL");
	}

	static TTrialCC* cc() { return game()->screens->ttrial_cc; }
	static LocalTimesTable* Table() { return game()->settings->GetTable(0, 1, 0); }

	// Rows of another driver at the given times, dated today unless said otherwise.
	static void FillRows(int count, EngUInt32 first, EngUInt32 step)
	{
		LocalTimesTable* t = Table();
		for (int i = 0; i < count; i++)
		{
			LocalTimeRecord& r = t->times[i];
			memset(&r, 0, sizeof(r));
			EngSafeStrcpy(r.name, "OTHER", sizeof(r.name));
			r.id = 77;
			EngSafeStrcpy(r.country, "SE", sizeof(r.country));
			r.platform = 'M';
			r.time_in_ms = first + step * (EngUInt32)i;
			EngMiscGetTodaysDate(&r.date);
		}
		t->num_times = count;
	}

	// The player's run as the race leaves it, handed to the screen as the game does at the finish.
	static void FinishRun(EngUInt32 total_ms, int lap = 1)
	{
		_CarRace& r = game()->car->race[0];
		r.lap = lap;
		r.total = total_ms;
		cc()->JustFinishedRacing(0);
	}

	// A date before today that lies in the range `in` and not in the range `out`; 0 when the
	// calendar has none (early in a month or a year).
	static char DateInRangeNotIn(_ScoresRange in, _ScoresRange out, _EngMiscDate* date)
	{
		_EngMiscDate today;
		EngMiscGetTodaysDate(&today);
		_EngMiscDate d = today;
		for (int back = 1; back < 400; back++)
		{
			EngMiscGetPreviousDay(&d);
			if (ScoresMainIsDateInRange(&today, &d, in) && !ScoresMainIsDateInRange(&today, &d, out))
			{
				*date = d;
				return 1;
			}
		}
		return 0;
	}
};

TEST_F(TTrialCCTest, AFinishedRunGoesIntoTheLocalTableInTimeOrder)
{
	const struct
	{
		const char* what;
		int rows_before;   // another driver's rows at 10,000, 10,100, 10,200 ... ms
		EngUInt32 time;
		int row;           // the just-added row, -1 not kept
		int rows_after;
	} cases[] = {
		{ "first on an empty table", 0, 12000, 0, 1 },
		{ "fastest", 3, 9000, 0, 4 },
		{ "in the middle", 3, 10050, 1, 4 },
		{ "equal to a stored time goes after it", 3, 10100, 2, 4 },
		{ "slowest goes at the end", 3, 20000, 3, 4 },
		{ "full table: the slowest falls out", 100, 9000, 0, 100 },
		{ "full table: takes the last place", 100, 19850, 99, 100 },
		{ "full table: beyond the list is not kept", 100, 30000, -1, 100 },
		{ "full table: equal to the slowest is not kept", 100, 19900, -1, 100 },
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		memset(Table(), 0, sizeof(LocalTimesTable));
		FillRows(c.rows_before, 10000, 100);
		EngUInt32 slowest_before = c.rows_before ? Table()->times[c.rows_before - 1].time_in_ms : 0;
		FinishRun(c.time);
		EXPECT_EQ(cc()->just_added, c.row);
		EXPECT_EQ(Table()->num_times, c.rows_after);
		for (int i = 1; i < Table()->num_times; i++)
			EXPECT_LE(Table()->times[i - 1].time_in_ms, Table()->times[i].time_in_ms) << i;
		if (c.row < 0) continue;
		const LocalTimeRecord& r = Table()->times[c.row];
		EXPECT_STREQ(r.name, "TIMER");
		EXPECT_EQ(r.id, 4321u);
		EXPECT_STREQ(r.country, "FI");
		EXPECT_EQ(r.time_in_ms, c.time);
		_EngMiscDate today;
		EngMiscGetTodaysDate(&today);
		EXPECT_EQ(memcmp(&r.date, &today, sizeof(today)), 0);
		if (c.rows_before == 100 && c.row < 99)   // the slowest fell out
		{
			EXPECT_LT(Table()->times[99].time_in_ms, slowest_before);
		}
	}
}

TEST_F(TTrialCCTest, ARunWithoutALapOrATimeIsNotStored)
{
	FinishRun(12000, 0);
	EXPECT_EQ(cc()->just_added, -1);
	FinishRun(0, 1);
	EXPECT_EQ(cc()->just_added, -1);
	EXPECT_EQ(Table()->num_times, 0);
	cc()->CheckSubmittingFastestTime();
	EXPECT_FALSE(game()->mwin->PopupIsOn());
}

TEST_F(TTrialCCTest, TheFirstRunIsOfferedForAllTimeAndShownPulsingAtTheTop)
{
	FinishRun(11234);
	ASSERT_EQ(cc()->just_added, 0);
	game()->screens->StartScreen(TTRIAL_SCREEN_ID, -1);
	cc()->CheckSubmittingFastestTime();
	EXPECT_EQ(cc()->just_added, 0);   // kept over the screen's start
	std::string question = PopupText();
	EXPECT_NE(question.find("ALL TIME"), std::string::npos) << question;
	EXPECT_NE(question.find("00:11:23"), std::string::npos) << question;
	EXPECT_NE(question.find("FORMULA 4"), std::string::npos) << question;
	EXPECT_EQ(cc()->GetScoresTextColoursCB(0, 2, nullptr), &ttrial_just_added_colour);
	// Cancel: nothing is submitted and the table stays as it is.
	Key(ENG_KEY_ESCAPE);
	EXPECT_FALSE(game()->mwin->PopupIsOn());
	EXPECT_EQ(game()->settings->num_trial_times, 1);
}

TEST_F(TTrialCCTest, TheOfferNamesTheFirstRangeWhereTheRunIsTheDriversBest)
{
	struct Case
	{
		const char* what;
		_ScoresRange older_in, older_not_in;   // where the driver's older, faster row lies
		const char* word;
	};
	const Case cases[] = {
		{ "a faster run last year", SCORES_RANGE_ALL_TIME, SCORES_RANGE_YEAR, "YEARLY" },
		{ "a faster run earlier this year", SCORES_RANGE_YEAR, SCORES_RANGE_MONTH, "MONTHLY" },
		{ "a faster run earlier this month", SCORES_RANGE_MONTH, SCORES_RANGE_WEEK, "WEEKLY" },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		_EngMiscDate older;
		if (!DateInRangeNotIn(c.older_in, c.older_not_in, &older)) continue;   // not on this calendar day
		memset(Table(), 0, sizeof(LocalTimesTable));
		FillRows(1, 9000, 0);   // another driver's faster run does not count
		FinishRun(10000);
		Table()->times[1].date = older;   // the driver's older best
		FinishRun(11000);
		ASSERT_EQ(cc()->just_added, 2);
		cc()->CheckSubmittingFastestTime();
		std::string question = PopupText();
		EXPECT_NE(question.find(std::string("NEW ") + c.word + " "), std::string::npos) << question;
		game()->mwin->PopupTurnOff();
	}
	// Slower than the driver's run of today: nothing is offered.
	memset(Table(), 0, sizeof(LocalTimesTable));
	FinishRun(10000);
	FinishRun(11000);
	cc()->CheckSubmittingFastestTime();
	EXPECT_FALSE(game()->mwin->PopupIsOn());
	// The table shows the driver's own range again.
	EXPECT_EQ(game()->settings->num_trial_times, 2);
}

TEST_F(TTrialCCTest, ARunSlowerThanAFullTableIsNeitherStoredNorOffered)
{
	FillRows(100, 10000, 10);
	FinishRun(60000);
	EXPECT_EQ(cc()->just_added, -1);
	cc()->CheckSubmittingFastestTime();
	EXPECT_FALSE(game()->mwin->PopupIsOn());
}

TEST_F(TTrialCCTest, EqualTimesShareTheLeadersPositionAndColour)
{
	FillRows(2, 10000, 0);
	FinishRun(10000);
	FinishRun(12345);
	cc()->UpdateTimes();
	MWinTabPanel* panel = cc()->GetTimesPanel();
	ASSERT_EQ(panel->GetNumRows(), 4);
	const char* expected[4] = { "01.", "01.", "01.", "04." };
	for (int row = 0; row < 4; row++) EXPECT_STREQ(cc()->FillScoresCB(row, 0, panel), expected[row]) << row;
	EXPECT_STREQ(cc()->FillScoresCB(2, 2, panel), "TIMER");
	EXPECT_STREQ(cc()->FillScoresCB(3, 4, panel), "00:12:34");
	_EngMiscDate today;
	EngMiscGetTodaysDate(&today);
	char date[16];
	snprintf(date, sizeof(date), "%02d.%02d.%04d", (int)today.day, (int)today.month, (int)today.year);
	EXPECT_STREQ(cc()->FillScoresCB(0, 3, panel), date);
	EXPECT_STREQ(cc()->FillScoresCB(4, 2, panel), "?");
	EXPECT_STREQ(cc()->FillScoresCB(0, 1, panel), "");   // the flag's column

	cc()->just_added = 3;
	const _ColourRGBA* leader = cc()->GetScoresTextColoursCB(0, 2, panel);
	ASSERT_NE(leader, nullptr);
	EXPECT_FLOAT_EQ(leader->a, 0.75f);
	EXPECT_EQ(cc()->GetScoresTextColoursCB(2, 4, panel), leader);
	EXPECT_EQ(cc()->GetScoresTextColoursCB(3, 2, panel), &ttrial_just_added_colour);
	EXPECT_EQ(cc()->GetScoresTextColoursCB(4, 2, panel), nullptr);
	const _ColourRGBA* date_colour = cc()->GetScoresTextColoursCB(4, 3, panel);
	ASSERT_NE(date_colour, nullptr);
	EXPECT_FLOAT_EQ(date_colour->a, 0.4f);
	cc()->just_added = -1;
	const _ColourRGBA* normal = cc()->GetScoresTextColoursCB(3, 2, panel);
	ASSERT_NE(normal, nullptr);
	EXPECT_FLOAT_EQ(normal->a, 0.5f);
	ASSERT_NE(cc()->GetScoresTextScalesCB(0, 0, panel), nullptr);
	EXPECT_FLOAT_EQ(cc()->GetScoresTextScalesCB(0, 3, panel)->x, 0.75f);
	EXPECT_EQ(cc()->GetScoresTextScalesCB(0, 2, panel), nullptr);
}

TEST_F(TTrialCCTest, TheDriversBestBecomesTheScoreRecord)
{
	EXPECT_EQ(cc()->GetUsersBestTimeForCurrentTrack(), nullptr);
	FillRows(1, 5000, 0);   // another driver's faster run
	FinishRun(20000);
	FinishRun(15000);
	_ScoresScore* score = cc()->GetUsersBestTimeForCurrentTrack();
	ASSERT_NE(score, nullptr);
	EXPECT_EQ(score->v1, 3600000 - 15000);
	EXPECT_EQ(score->uid, 4321);
	EXPECT_STREQ(score->name, "TIMER");
	EXPECT_STREQ(score->cc, "FI");
	EXPECT_EQ(score->plat, PlatformGetCurrentPlatform(0));

	// A run of an hour or more is kept, and scores 0.
	memset(Table(), 0, sizeof(LocalTimesTable));
	FinishRun(3600000);
	ASSERT_EQ(cc()->just_added, 0);
	score = cc()->GetUsersBestTimeForCurrentTrackAndRange(SCORES_RANGE_WEEK);
	ASSERT_NE(score, nullptr);
	EXPECT_EQ(score->v1, 0);
}

TEST_F(TTrialCCTest, TheWorldSetNumberNamesFormulaTrackAndLaps)
{
	UserRecord* driver = game()->current_driver;
	EXPECT_EQ(cc()->GetSetNumForOnlineTimes(), 11001 + 1000);   // FORMULA 4, TRACK 2, one lap
	driver->formula_zzz = 3;
	driver->time_trials_track = 5;
	cc()->laps_option = 4;
	EXPECT_EQ(cc()->GetSetNumForOnlineTimes(), 46020);
	cc()->laps_option = 0;
}

TEST_F(TTrialCCTest, TheWorldViewUpdatesAndTheLocalViewSubmits)
{
	FinishRun(15000);
	cc()->UpdateTimes();
	EXPECT_FALSE(cc()->TimesUpdate->IsEnabled());
	EXPECT_TRUE(cc()->TimesSubmit->IsEnabled());
	cc()->TimesWhich->ChoiceSetSel(TTRIAL_TIMES_WORLD, 1);
	EXPECT_EQ(game()->current_driver->time_trials_times_shown, TTRIAL_TIMES_WORLD);
	EXPECT_TRUE(cc()->TimesUpdate->IsEnabled());
	EXPECT_FALSE(cc()->TimesSubmit->IsEnabled());
	cc()->TimesWhich->ChoiceSetSel(TTRIAL_TIMES_LOCAL, 1);
	EXPECT_FALSE(cc()->TimesUpdate->IsEnabled());
	EXPECT_TRUE(cc()->TimesSubmit->IsEnabled());
	// Only another driver's rows in the range: nothing of the driver's to submit.
	memset(Table(), 0, sizeof(LocalTimesTable));
	FillRows(3, 10000, 100);
	cc()->TimesRange->ChoiceSetSel(SCORES_RANGE_WEEK, 1);
	EXPECT_FALSE(cc()->TimesSubmit->IsEnabled());
	EXPECT_EQ(cc()->GetTimesPanel()->GetNumRows(), 3);
}

TEST_F(TTrialCCTest, TheLapsChoiceFollowsTheDriverAndGoesIntoTheRace)
{
	game()->current_driver->time_trials_laps = 10;
	game()->screens->ReloadCurrentScreen();
	EXPECT_EQ(cc()->laps_option, 3);
	EXPECT_STREQ(cc()->NumLaps->ChoiceGetItemString(cc()->NumLaps->ChoiceGetSel()), "LAPS:  10");
	cc()->NumLaps->ChoiceSetSel(4, 1);
	Click(cc()->Start);
	ASSERT_EQ(Screen(), "race");
	EXPECT_EQ(game()->game_type, GAME_TYPE_TIME_TRIAL);
	EXPECT_EQ(game()->number_of_cars, 1);
	EXPECT_EQ(game()->track, 1);
	EXPECT_EQ(game()->car->laps, 20);
	EXPECT_EQ(game()->current_driver->time_trials_laps, 20);
	game()->screens->StartScreen(TTRIAL_SCREEN_ID, -1);
	cc()->laps_option = 0;
}

TEST_F(TTrialCCTest, BeforeTheScreenIsUsedTheDrivingTestRacesOneLap)
{
	// The driving test starts through the screen's start action before the screen has ever run.
	TTrialCC fresh(game()->screens, game()->mwin, game());
	EXPECT_EQ(fresh.laps_option, 0);
	game()->current_driver->time_trials_laps = 20;
	fresh.StartCB();
	ASSERT_EQ(Screen(), "race");
	EXPECT_EQ(game()->car->laps, 1);
	EXPECT_EQ(game()->current_driver->time_trials_laps, 1);
	game()->screens->StartScreen(TTRIAL_SCREEN_ID, -1);
}

TEST_F(TTrialCCTest, EscapeLeavesATimeTrialForTheScreenAndTheDrivingTestNeverFinishesByItself)
{
	Game* g = game();
	Click(cc()->Start);
	ASSERT_EQ(Screen(), "race");
	for (int i = 0; i < 3 * 60 && g->state->state != STATE_RACING; i++) Step();
	eng_key_down[ENG_KEY_ESCAPE] = 2;
	Step();
	eng_key_down[ENG_KEY_ESCAPE] = 0;
	Step();
	EXPECT_EQ(Screen(), "TTRL");
	EXPECT_EQ(cc()->just_added, -1);   // nothing was stored

	g->current_driver->driving_test = DRIVER_TEST_NOT_PASSED;
	Click(cc()->Start);
	ASSERT_EQ(Screen(), "race");
	g->RaceFinished();
	EXPECT_EQ(Screen(), "race");
	g->PauseRace();
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_EQ(g->current_driver->driving_test, DRIVER_TEST_NOT_PASSED);
}

TEST_F(TTrialCCTest, GhostResetRemovesTheGhostOfTheSelection)
{
	const char* name = game()->car->GetGhostFilename(1, 1, 1);
	ASSERT_NE(name, nullptr);
	std::string ghost = name;
	EngFile file;
	ASSERT_TRUE(file.OpenForWriting(ghost.c_str(), 0));
	file.Close();
	game()->screens->ReloadCurrentScreen();
	ASSERT_TRUE(cc()->GhostReset->IsEnabled());
	Click(cc()->GhostReset);
	EXPECT_FALSE(std::filesystem::exists(ghost));
	EXPECT_EQ(PopupText(), "Ghost car removed.");
	EXPECT_FALSE(cc()->GhostReset->IsEnabled());
	game()->mwin->PopupTurnOff();
	cc()->GhostResetCB();
	EXPECT_EQ(PopupText(), "No ghost car exists.");
}
}  // namespace

// The chosen LOCAL/WORLD item and the chosen range stand out from the items beside them.
TEST_F(TTrialCCTest, TheChosenViewAndRangeStandOut)
{
	struct Case
	{
		int shown, range;
		bool ranges;   // the range choice, else LOCAL/WORLD
		int chosen, other;
	} cases[] = { { TTRIAL_TIMES_LOCAL, SCORES_RANGE_ALL_TIME, false, 0, 1 },
		          { TTRIAL_TIMES_LOCAL, SCORES_RANGE_ALL_TIME, true, 0, 1 },
		          { TTRIAL_TIMES_WORLD, SCORES_RANGE_WEEK, false, 1, 0 },
		          { TTRIAL_TIMES_WORLD, SCORES_RANGE_WEEK, true, 3, 2 } };
	for (const Case& c : cases)
	{
		game()->current_driver->time_trials_times_shown = c.shown;
		game()->current_driver->time_trials_times_range = c.range;
		game()->screens->ReloadCurrentScreen();
		MWinButton* choice = c.ranges ? cc()->TimesRange : cc()->TimesWhich;
		ASSERT_EQ(choice->ChoiceGetSel(), c.chosen);
		// A point of each item's box between its left edge and its text, on the frame as drawn.
		const _Dimension* area = choice->GetActualArea();
		int sums[2] = { 0, 0 };
		ASSERT_TRUE(eng_main_device->BeginRendering());
		eng_main_device->ClearScreenBuffer();
		eng_main_device->PrepareFor2DIfNeeded(1);
		game()->menu_background.Draw();
		game()->mwin->RenderMain();
		for (int k = 0; k < 2; k++)
		{
			int item = k == 0 ? c.chosen : c.other;
			float x = area->x + 5;
			for (int i = 0; i < item; i++) x += choice->ChoiceGetItemWidth(i);
			unsigned char rgba[4];
			GLTestWindow::ReadPixel((int)x, (int)(area->y + area->h / 2), rgba);
			sums[k] = rgba[0] + rgba[1] + rgba[2];
		}
		eng_main_device->EndRendering();
		EXPECT_GT(sums[0], sums[1] + 60) << "item " << c.chosen << " of " << choice->GetID();
	}
}

// A window resize rebuilds the device and every picture with it: the screen's thumbnail is
// loaded again, not left blank until the next screen.
TEST_F(TTrialCCTest, TheTrackPictureComesBackAfterTheDeviceIsRebuilt)
{
	ASSERT_TRUE(game()->menus->track_pics[1].IsOk());
	eng_main_window->WindowResized(eng_main_window_width, eng_main_window_height);
	EXPECT_TRUE(game()->menus->track_pics[1].IsOk());
	EXPECT_FALSE(game()->menus->winner_pics[0].IsOk()) << "only the pictures that were loaded";
}

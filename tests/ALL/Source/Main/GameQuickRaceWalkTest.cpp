// A quick race walked on the real game window, as a player would: a driver who has passed the
// driving test sets up the race, races through the countdown, pauses (and looks at the options
// on the way), resumes, lets the computer drive the rest, reads the results and goes back to the
// set-up. The game clock is the test's: every frame moves it on by 1/60 s.
#include <gtest/gtest.h>

#include <string.h>
#include <string>
#include <vector>

#include "ALL/MWin/Control/MainCC.h"
#include "ALL/MWin/Control/OptionsCC.h"
#include "ALL/MWin/Control/PauseCC.h"
#include "ALL/MWin/Control/QRaceCC.h"
#include "ALL/MWin/Control/QResCC.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/StateClass.h"
#include "tests/ALL/Source/Main/GameWindowRacer.h"

namespace
{
class GameQuickRaceWalkTest : public ::testing::Test, protected GameWindowRacer
{
protected:
	static void SetUpTestSuite()
	{
		StartGame("quickwalk");
		LoadRacer("RACER", 1);
	}

	static void TearDownTestSuite() { StopGame(); }
};

TEST_F(GameQuickRaceWalkTest, SetUpRaceWithCountdownPauseOptionsResumeFinishResultsAndBack)
{
	Game* g = game();
	ASSERT_EQ(Screen(), "MAIN");
	ASSERT_TRUE(g->screens->main_cc->QuickRace->IsEnabled());

	// The set-up lists the seven computer drivers of the class and level in their colours.
	Click(g->screens->main_cc->QuickRace);
	ASSERT_EQ(Screen(), "QRCE");
	QRaceCC* qrace = g->screens->qrace_cc;
	EXPECT_STREQ(qrace->Level->GetTextP(), "ROOKIE  RACING");
	EXPECT_STREQ(qrace->Title->GetTextP(), "FORMULA 4  -  QUICK RACE");
	EXPECT_STREQ(qrace->NumLaps->ChoiceGetItemString(qrace->NumLaps->ChoiceGetSel()), "LAPS:  1");
	EXPECT_EQ(qrace->Track->ChoiceGetSel(), 0);
	for (int i = 0; i < QRACE_NUM_OPPONENTS; i++)
	{
		EXPECT_STREQ(qrace->Names[i]->GetTextP(), g->levels->GetDriverName(i + 1)) << i;
		EXPECT_TRUE(qrace->Names[i]->CheckboxGet()) << i;
		_ColourRGBA colour;
		qrace->Names[i]->GetTextColour(&colour);
		const _ColourRGB& paint = g->car->colour_table[g->levels->GetCarColour(i + 1)];
		EXPECT_FLOAT_EQ(colour.r, paint.r) << i;
		EXPECT_FLOAT_EQ(colour.g, paint.g) << i;
		EXPECT_FLOAT_EQ(colour.b, paint.b) << i;
	}

	// RACE !!! starts eight cars, counting down "3", "2", "1" and "GO!".
	Click(qrace->Start);
	ASSERT_EQ(Screen(), "race");
	EXPECT_EQ(g->game_type, GAME_TYPE_QUICK_RACE);
	EXPECT_EQ(g->number_of_cars, 8);
	EXPECT_EQ(g->car->laps, 1);
	std::vector<std::string> texts;
	for (int i = 0; i < 6 * 60 && g->state->state != STATE_RACING; i++)
	{
		Step();
		if (g->state->text[0] && (texts.empty() || texts.back() != g->state->text)) texts.push_back(g->state->text);
	}
	ASSERT_EQ(g->state->state, STATE_RACING);
	EXPECT_EQ(texts, std::vector<std::string>({ "3", "2", "1", "GO!" }));

	// Over the start line, then Escape: the race stops on the pause screen.
	_CarRace& player = g->car->race[0];
	ComputerDrives(60 * 20, [&] { return player.lap_start != 0 && program_time_in_ms > player.lap_start + 1500; });
	ASSERT_NE(player.lap_start, 0u);
	eng_key_down[ENG_KEY_ESCAPE] = 2;
	Step();
	eng_key_down[ENG_KEY_ESCAPE] = 0;
	ASSERT_EQ(Screen(), "PAUS");
	PauseCC* pause = g->screens->pause_cc;
	const uint64_t paused_at = pause->pause_start;
	EXPECT_EQ(paused_at, program_time_in_ms);
	const uint64_t lap_start = player.lap_start;
	const uint64_t race_start = player.race_start_time;
	const uint64_t lap_so_far = paused_at - lap_start;

	// The options on the way: their time is pause time too.
	for (int i = 0; i < 60; i++) Step();
	Click(pause->Options);
	ASSERT_EQ(Screen(), "OPTS");
	for (int i = 0; i < 5 * 60; i++) Step();
	Key(ENG_KEY_ESCAPE);
	ASSERT_EQ(Screen(), "PAUS");
	EXPECT_EQ(pause->pause_start, paused_at);
	for (int i = 0; i < 60; i++) Step();
	Click(pause->Resume);
	ASSERT_EQ(Screen(), "race");
	const uint64_t paused_for = program_time_in_ms - paused_at;
	EXPECT_GE(paused_for, 7000u);   // seven seconds of frames, five of them in the options
	EXPECT_EQ(player.lap_start, lap_start + paused_for);
	EXPECT_EQ(player.race_start_time, race_start + paused_for);
	Step();
	EXPECT_LT(player.lap_time, lap_so_far + 100);   // the lap goes on as if there had been no pause

	// The computer stands in for the player to the end: every car finishes, the flags show and
	// the results come.
	ComputerDrives(60 * 600, [] { return false; });
	ASSERT_EQ(Screen(), "QRES");
	EXPECT_NE(g->car->finish_flag_state, 0);
	for (int c = 0; c < 8; c++) EXPECT_EQ(g->car->race[c].finish_state, CAR_FINISHED_GONE) << c;
	QResCC* qres = g->screens->qres_cc;
	int row = player.position;
	ASSERT_GE(row, 0);
	ASSERT_LT(row, 8);
	EXPECT_STREQ(qres->Names[row]->GetTextP(), "RACER");
	char time[CAR_TEXT_LEN];
	EXPECT_STREQ(qres->Times[row]->GetTextP(), Car::ConvertTimeInTicksToStr((unsigned long)player.total, time));
	EXPECT_GT(player.total, 0u);
	EXPECT_TRUE(qres->FastestText->IsShown());

	// DONE goes back to the set-up.
	Click(qres->Quit);
	EXPECT_EQ(Screen(), "QRCE");
}
}  // namespace

// A championship walked on the real game window: the save slots, a new championship, the
// standings, a race finished by the fast-forward, its results and the next stage, an abandoned
// race, the sixth race and its licences, loading, refusing and deleting slots, and a save that
// fails. The driver is prepared: it has passed the driving test.
#include <gtest/gtest.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ALL/MWin/Control/CLoadCC.h"
#include "ALL/MWin/Control/CNewCC.h"
#include "ALL/MWin/Control/CRaceCC.h"
#include "ALL/MWin/Control/CResCC.h"
#include "ALL/MWin/Control/MainCC.h"
#include "ALL/MWin/Control/PauseCC.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/StateClass.h"
#include "ALL/Source/Main/UsersClass.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowDriving.h"
#include "tests/Engine/ALL/LogCheck.h"
#include "tests/support/GLTestWindow.h"

namespace
{
// Fixture for the whole suite: one game is started once and every test uses it in turn, so each
// test relies on the state the previous one left and ends back on MAIN for the next.
class GameChampWindowTest : public ::testing::Test, protected GameWindowDriving
{
protected:
	// Runs once before all tests. The driver is changed in memory and saved before AfterUserLoaded
	// is called, so the main menu is built from the prepared record and the championship button
	// can be reached.
	static void SetUpTestSuite()
	{
		StartGame("champwin");
		ASSERT_NE(game(), nullptr);
		ASSERT_TRUE(GamePassSplash(program));
		ASSERT_EQ(Screen(), "USER");
		ASSERT_TRUE(game()->LoadLastDriver());
		UserRecord* driver = game()->current_driver;
		driver->driving_test = DRIVER_TEST_PASSED;
		strcpy(driver->country, "GB");
		// Formula 0 at level 0 is what makes a new championship come up as FORMULA 4 and ROOKIE
		// RACING in the first test.
		driver->formula_zzz = 0;
		driver->formulas[0].level_zzz = 0;
		ASSERT_TRUE(game()->users->SaveMainUser());
		game()->AfterUserLoaded();
		ASSERT_EQ(Screen(), "MAIN");
	}

	static void TearDownTestSuite() { StopGame(); }

	// The screen controllers and the championship all belong to the running game and are fetched
	// again on each call.
	static CLoadCC* Slots() { return game()->screens->c_load_cc; }
	static CNewCC* NewChamp() { return game()->screens->c_new_cc; }
	static CRaceCC* Standings() { return game()->screens->c_race_cc; }
	static CResCC* Results() { return game()->screens->c_res_cc; }
	static ChampClass* Champ() { return game()->championship; }

	// Has the load screen work out the slot's file name and reads it back from its path field, so
	// the path field changes as a side effect; the expectation fails the calling test if no name
	// can be made.
	static std::string SlotFile(int slot)
	{
		EXPECT_TRUE(Slots()->SetSlotFilename(slot, 1));
		return Slots()->path;
	}

	static std::vector<unsigned char> Bytes(const std::string& path)
	{
		std::ifstream in(path, std::ios::binary);
		return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	// Reads the int at byte 12 of a slot file as the stage, in host byte order. A missing file, or
	// one shorter than 16 bytes, gives -1, which matches no stage the tests expect.
	static int StageInFile(const std::string& path)
	{
		std::vector<unsigned char> bytes = Bytes(path);
		int stage = -1;
		if (bytes.size() >= 16) memcpy(&stage, bytes.data() + 12, sizeof(stage));
		return stage;
	}

	// From the standings: the race starts, its countdown is skipped and the player crosses the
	// line first; Escape then finishes the race for the others and shows the results.
	static void RaceWonByThePlayer()
	{
		Click(Standings()->Start);
		ASSERT_EQ(Screen(), "race");
		game()->state->StartRace();
		// Ten frames let the race actually run before the player's record is overwritten by hand.
		for (int i = 0; i < 10; i++) Frame();
		_CarRace& player = game()->car->race[0];
		// Car 0 is the player. Lap equals the race's lap count and the finish state is fading,
		// with position 0, so the player has crossed the line first with a total of 20000 and a
		// best lap of 6000.
		player.lap = game()->car->laps;
		player.total = 20000;
		player.best_lap = 6000;
		player.finish_state = CAR_FINISHED_FADING;
		player.final_position = 0;
		player.position = 0;
		// A value of 2 is read as Escape pressed on the next frame. It is cleared before the
		// following frame so the press is not read a second time.
		eng_key_down[ENG_KEY_ESCAPE] = 2;
		Frame();
		eng_key_down[ENG_KEY_ESCAPE] = 0;
		Frame();
	}

	// From the main menu to the standings of a new, very short championship in slot.
	static void NewChampionshipInSlot(int slot)
	{
		ASSERT_EQ(Screen(), "MAIN");
		Click(game()->screens->main_cc->Champ);
		ASSERT_EQ(Screen(), "CLOD");
		Click(Slots()->NewButtons[slot]);
		ASSERT_EQ(Screen(), "CNEW");
		// Choice 0 is VERY SHORT, which gives a three-lap race on track 0.
		NewChamp()->RaceLength->ChoiceSetSel(0, 1);
		Click(NewChamp()->Cont);
		ASSERT_EQ(Screen(), "CRCE");
	}

	// A slot file as the game saves it: a new championship at stage.
	static void WriteSlot(int slot, int stage)
	{
		// Resets the game's own championship and saves it, so this overwrites whatever
		// championship was in memory. A later load replaces it again.
		Champ()->New();
		Champ()->stage = stage;
		Slots()->current_slot = slot;
		ASSERT_TRUE(Slots()->SaveToCurrentSlot());
	}

	// Adds up the race points on every results row. A row whose text is not a number counts as 0.
	static int ShownPointsSum()
	{
		int sum = 0;
		for (MWinButton* points : Results()->Points) sum += atoi(points->GetTextP());
		return sum;
	}

	static std::string data_folder;
};

std::string GameChampWindowTest::data_folder;

TEST_F(GameChampWindowTest, ANewChampionshipRunsARaceAndMovesOnAStage)
{
	Click(game()->screens->main_cc->Champ);
	ASSERT_EQ(Screen(), "CLOD");
	// In the fresh data folder every slot is empty and offers only NEW.
	for (int slot = 0; slot < CHAMP_NUM_SLOTS; slot++)
	{
		EXPECT_STREQ(Slots()->Names[slot]->GetTextP(), "EMPTY") << slot;
		EXPECT_TRUE(Slots()->NewButtons[slot]->IsEnabled()) << slot;
		EXPECT_FALSE(Slots()->LoadButtons[slot]->IsEnabled()) << slot;
		EXPECT_FALSE(Slots()->DeleteButtons[slot]->IsEnabled()) << slot;
	}

	// Leaving a new championship by Escape writes nothing.
	Click(Slots()->NewButtons[0]);
	ASSERT_EQ(Screen(), "CNEW");
	Key(ENG_KEY_ESCAPE);
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_FALSE(std::filesystem::exists(SlotFile(0)));

	Click(game()->screens->main_cc->Champ);
	Click(Slots()->NewButtons[2]);
	ASSERT_EQ(Screen(), "CNEW");
	EXPECT_EQ(Slots()->current_slot, 2);
	EXPECT_STREQ(NewChamp()->Level->GetTextP(), "ROOKIE  RACING");
	EXPECT_STREQ(NewChamp()->Title->GetTextP(), "FORMULA 4  CHAMPIONSHIP");
	EXPECT_EQ(NewChamp()->RaceLength->ChoiceGetSel(), 2);   // MEDIUM
	NewChamp()->RaceLength->ChoiceSetSel(0, 1);             // VERY SHORT
	// The choice writes the championship's length_option at once, before Continue is pressed.
	EXPECT_EQ(Champ()->length_option, 0);
	Click(NewChamp()->Options);
	ASSERT_EQ(Screen(), "OPTS");
	Key(ENG_KEY_ESCAPE);
	ASSERT_EQ(Screen(), "CNEW");
	EXPECT_EQ(NewChamp()->RaceLength->ChoiceGetSel(), 0);   // the length lives in the championship
	Click(NewChamp()->Cont);
	ASSERT_EQ(Screen(), "CRCE");
	// Starting the championship does not write its slot. The first write comes from CONTINUE on
	// the results (checked further down).
	EXPECT_FALSE(std::filesystem::exists(SlotFile(2)));

	EXPECT_STREQ(Standings()->Track->GetTextP(), "STAGE  1");
	EXPECT_EQ(Champ()->laps, 3);   // a very short race of track 0 in FORMULA 4
	EXPECT_STREQ(Standings()->NumLaps->GetTextP(), "Laps: 3");
	EXPECT_FALSE(Standings()->Over->IsShown());
	EXPECT_STREQ(Standings()->Names[0]->GetTextP(), game()->current_driver->name);   // the player heads the ties
	// Every row shows 0 points before the first race.
	for (MWinButton* points : Standings()->Pos) EXPECT_STREQ(points->GetTextP(), "0");

	RaceWonByThePlayer();
	ASSERT_EQ(Screen(), "CRES");
	EXPECT_EQ(game()->game_type, GAME_TYPE_CHAMPIONSHIP);
	EXPECT_EQ(game()->track, 0);
	// After the Escape, every car other than the player's has a finish state other than racing.
	for (int car = 1; car < CAR_MAX_CARS; car++) EXPECT_NE(game()->car->race[car].finish_state, CAR_RACING) << car;
	EXPECT_STREQ(Results()->Names[0]->GetTextP(), game()->current_driver->name);
	EXPECT_STREQ(Results()->Points[0]->GetTextP(), "10");
	EXPECT_STREQ(Results()->Totals[0]->GetTextP(), "10");
	EXPECT_EQ(ShownPointsSum(), 26);
	for (MWinButton* time : Results()->Times) EXPECT_STRNE(time->GetTextP(), "--:--:--");
	EXPECT_STRNE(Results()->FastestText->GetTextP(), "FASTEST LAP 00:00:00 BY NAME");
	EXPECT_EQ(Champ()->points[0], 0);   // booked only by CONTINUE

	// Of two equal fastest laps the lower car number is named.
	for (int car = 0; car < CAR_MAX_CARS; car++) game()->car->race[car].best_lap = 9000;
	game()->car->race[5].best_lap = 5000;
	game()->car->race[3].best_lap = 5000;
	// The results are rebuilt from the changed best laps. Car 3's 5000 is shown as 00:05:00, and
	// it is named ahead of car 5 with the same time.
	game()->screens->ReloadCurrentScreen();
	std::string fastest = std::string("FASTEST  LAP  00:05:00  BY  ") + game()->levels->GetDriverName(3);
	EXPECT_STREQ(Results()->FastestText->GetTextP(), fastest.c_str());
	EXPECT_EQ(ShownPointsSum(), 26);   // a new start of the screen books nothing twice

	// CONTINUE books the race points, moves the stage from 0 to 1 and saves the slot as a file of
	// CHAMP_SLOT_BYTES holding stage 1.
	Click(Results()->Cont);
	ASSERT_EQ(Screen(), "CRCE");
	EXPECT_EQ(Champ()->stage, 1);
	EXPECT_EQ(Champ()->points[0], 10);
	EXPECT_STREQ(Standings()->Track->GetTextP(), "STAGE  2");
	EXPECT_STREQ(Standings()->Pos[0]->GetTextP(), "10");
	std::string file = SlotFile(2);
	EXPECT_EQ(Bytes(file).size(), (size_t)CHAMP_SLOT_BYTES);
	EXPECT_EQ(StageInFile(file), 1);

	// Leaving before the last race grants nothing and keeps the stage.
	game()->current_driver->licence_news = 0;
	Click(Standings()->Quit);
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_EQ(game()->current_driver->licence_news, 0);
	EXPECT_EQ(game()->current_driver->formulas[0].have_license[1], 0);
	EXPECT_EQ(StageInFile(file), 1);
}

TEST_F(GameChampWindowTest, ARaceWhoseCarsHaveAllFinishedEndsOnTheResults)
{
	NewChampionshipInSlot(6);
	Click(Standings()->Start);
	ASSERT_EQ(Screen(), "race");
	game()->state->StartRace();
	for (int car = 0; car < CAR_MAX_CARS; car++)
	{
		// Every car is already finished with almost no fade left, so a single frame is enough to
		// end the race.
		game()->car->race[car].finish_state = CAR_FINISHED_FADING;
		game()->car->race[car].fade = 0.01f;
	}
	Frame();   // the cars fade out and the race is over
	ASSERT_EQ(Screen(), "CRES");
	Click(Results()->Cont);
	EXPECT_EQ(Screen(), "CRCE");
	// The stage still moves on from 0 to 1.
	EXPECT_EQ(Champ()->stage, 1);
	Click(Standings()->Quit);
	EXPECT_EQ(Screen(), "MAIN");
}

TEST_F(GameChampWindowTest, TheLeaderboardListsMorePointsFirstAndTiesByCarNumber)
{
	NewChampionshipInSlot(5);
	// Car 4 has 7 points and leads. Cars 1 and 2 tie on 5 and are listed by car number, then cars
	// 0 and 5 on 3, car 7 on 1, and cars 3 and 6 on 0. That puts the player, car 0, on row 3.
	const int points[CHAMP_NUM_CARS] = { 3, 5, 5, 0, 7, 3, 0, 1 };
	memcpy(Champ()->points, points, sizeof(points));
	game()->screens->ReloadCurrentScreen();
	const int order[CHAMP_NUM_CARS] = { 4, 1, 2, 0, 5, 7, 3, 6 };
	for (int row = 0; row < CHAMP_NUM_CARS; row++)
	{
		EXPECT_STREQ(Standings()->Names[row]->GetTextP(), game()->levels->GetDriverName(order[row])) << row;
		EXPECT_EQ(atoi(Standings()->Pos[row]->GetTextP()), points[order[row]]) << row;
	}
	EXPECT_EQ(Standings()->player_row, 3);
	int position = -1;
	// No starting position is given at stage 0. At stage 2 the leader, car 4, starts in position
	// 7.
	EXPECT_FALSE(Standings()->ControlSetStartingPoistion(0, &position));   // the first race
	Champ()->stage = 2;
	EXPECT_TRUE(Standings()->ControlSetStartingPoistion(4, &position));
	EXPECT_EQ(position, 7);   // the leader starts last
	// The stage is put back to 0 before Quit.
	Champ()->stage = 0;
	Click(Standings()->Quit);
	EXPECT_EQ(Screen(), "MAIN");
}

TEST_F(GameChampWindowTest, AnAbandonedRaceLeavesThePlayerLastWithNoPoints)
{
	NewChampionshipInSlot(1);
	Champ()->stage = 1;
	Champ()->points[0] = 7;
	game()->screens->ReloadCurrentScreen();
	int points_before[CHAMP_NUM_CARS];
	memcpy(points_before, Champ()->points, sizeof(points_before));
	Click(Standings()->Start);
	ASSERT_EQ(Screen(), "race");
	// At stage 1 the race is on track 1, as stage 0 was on track 0.
	EXPECT_EQ(game()->track, 1);
	game()->state->StartRace();
	// The race runs for 30 frames, then Escape opens the pause screen. Quit there asks for
	// confirmation in a popup, and Return accepts it.
	for (int i = 0; i < 30; i++) Frame();
	eng_key_down[ENG_KEY_ESCAPE] = 2;
	Frame();
	eng_key_down[ENG_KEY_ESCAPE] = 0;
	ASSERT_EQ(Screen(), "PAUS");
	Click(game()->screens->pause_cc->Quit);
	ASSERT_TRUE(game()->mwin->PopupIsOn());
	Key(ENG_KEY_RETURN);   // OK: abandon
	ASSERT_EQ(Screen(), "CRES");

	std::set<int> places;
	for (int car = 0; car < CAR_MAX_CARS; car++) places.insert(game()->car->race[car].position);
	EXPECT_EQ(places.size(), (size_t)CAR_MAX_CARS);   // no two cars share a place
	// An abandoned player is placed last (CAR_MAX_CARS - 1), shown on row 7 with no time and 0
	// points.
	EXPECT_EQ(game()->car->race[0].position, CAR_MAX_CARS - 1);
	EXPECT_STREQ(Results()->Names[7]->GetTextP(), game()->current_driver->name);
	EXPECT_STREQ(Results()->Times[7]->GetTextP(), "--:--:--");
	EXPECT_STREQ(Results()->Points[7]->GetTextP(), "0");
	EXPECT_EQ(Results()->race_points[0], 0);
	EXPECT_EQ(ShownPointsSum(), 26);

	Click(Results()->Cont);
	ASSERT_EQ(Screen(), "CRCE");
	// The stage still advances and is saved, while the player's total stays at the 7 set above.
	EXPECT_EQ(Champ()->stage, 2);
	EXPECT_EQ(Champ()->points[0], points_before[0]);
	EXPECT_EQ(StageInFile(SlotFile(1)), 2);
	Click(Standings()->Quit);
	EXPECT_EQ(Screen(), "MAIN");
}

TEST_F(GameChampWindowTest, TheSixthRaceGrantsLicencesAndTheMainMenuSaysSo)
{
	NewChampionshipInSlot(3);
	// Stage 5 is shown as STAGE 6. With 40 points against 20 for every other car, the win keeps
	// the player first.
	Champ()->stage = 5;
	Champ()->points[0] = 40;
	for (int car = 1; car < CHAMP_NUM_CARS; car++) Champ()->points[car] = 20;
	game()->screens->ReloadCurrentScreen();
	ASSERT_STREQ(Standings()->Track->GetTextP(), "STAGE  6");
	RaceWonByThePlayer();
	ASSERT_EQ(Screen(), "CRES");
	Click(Results()->Cont);
	ASSERT_EQ(Screen(), "CRCE");
	// Stage 6 ends the championship: the standings show the win and the Over text, and hide Start
	// and the lap count.
	EXPECT_EQ(Champ()->stage, 6);
	EXPECT_EQ(Standings()->player_row, 0);
	EXPECT_STREQ(Standings()->Track->GetTextP(), "YOU WON !");
	EXPECT_TRUE(Standings()->Over->IsShown());
	EXPECT_FALSE(Standings()->Start->IsShown());
	EXPECT_FALSE(Standings()->NumLaps->IsShown());

	UserRecord* driver = game()->current_driver;
	driver->licence_news = 0;
	// Quit after the last race grants the FORMULA 4 AMATEUR and FORMULA 3 ROOKIE licences, sets
	// licence_news and shows the update notice on the main menu.
	Click(Standings()->Quit);
	ASSERT_EQ(Screen(), "MAIN");
	EXPECT_EQ(driver->formulas[0].have_license[1], 1);   // FORMULA 4 AMATEUR
	EXPECT_EQ(driver->formulas[1].have_license[0], 1);   // FORMULA 3 ROOKIE
	EXPECT_EQ(driver->licence_news, 1);
	EXPECT_TRUE(game()->screens->main_cc->LUpdate->IsShown());
	EXPECT_EQ(StageInFile(SlotFile(3)), 6);
}

TEST_F(GameChampWindowTest, SlotsListLoadRefuseAndDelete)
{
	ASSERT_EQ(Screen(), "MAIN");
	// A finished championship (stage 6) in slot 2 serves as a good file that the damaged copies
	// below are made from.
	WriteSlot(2, 6);
	// A damaged slot and one of another version list as empty.
	std::vector<unsigned char> good = Bytes(SlotFile(2));
	ASSERT_EQ(good.size(), (size_t)CHAMP_SLOT_BYTES);
	std::vector<unsigned char> bad_stage = good;
	// A stage of 9 at byte 12 makes the slot list as EMPTY.
	bad_stage[12] = 9;
	std::ofstream(SlotFile(5), std::ios::binary).write((const char*)bad_stage.data(), CHAMP_SLOT_BYTES);
	std::vector<unsigned char> other_version = good;
	float v15 = 1.5f;
	// The first four bytes, read as a float of 1.5, make the file of another version.
	memcpy(other_version.data(), &v15, 4);
	std::ofstream(SlotFile(6), std::ios::binary).write((const char*)other_version.data(), CHAMP_SLOT_BYTES);
	// One of FORMULA 1 EXPERT, whose licence the driver does not hold.
	std::vector<unsigned char> no_licence = good;
	no_licence[4] = 3;
	no_licence[8] = 4;
	// These three bytes give the slot that is listed below as FORMULA 1 - EXPERT - STAGE 1. Stage
	// 0 is shown as STAGE 1.
	no_licence[12] = 0;
	std::ofstream(SlotFile(7), std::ios::binary).write((const char*)no_licence.data(), CHAMP_SLOT_BYTES);

	Click(game()->screens->main_cc->Champ);
	ASSERT_EQ(Screen(), "CLOD");
	EXPECT_STREQ(Slots()->Names[2]->GetTextP(), "FORMULA 4 - ROOKIE - FINISHED");
	EXPECT_STREQ(Slots()->Names[5]->GetTextP(), "EMPTY");
	EXPECT_STREQ(Slots()->Names[6]->GetTextP(), "EMPTY");
	EXPECT_STREQ(Slots()->Names[7]->GetTextP(), "FORMULA 1 - EXPERT - STAGE 1");
	EXPECT_TRUE(Slots()->LoadButtons[2]->IsEnabled());
	EXPECT_FALSE(Slots()->LoadButtons[5]->IsEnabled());
	EXPECT_TRUE(Slots()->NewButtons[6]->IsEnabled());

	// Loading a championship without its licence is refused with a popup, and the screen stays on
	// the slot list.
	Click(Slots()->LoadButtons[7]);
	EXPECT_EQ(Screen(), "CLOD");
	EXPECT_TRUE(game()->mwin->PopupIsOn());
	Key(ENG_KEY_RETURN);
	EXPECT_FALSE(game()->mwin->PopupIsOn());

	// A finished championship loads and shows its final placing (all on 0 points: the player
	// heads the tie); leaving grants only what is missing.
	Click(Slots()->LoadButtons[2]);
	ASSERT_EQ(Screen(), "CRCE");
	EXPECT_EQ(Slots()->current_slot, 2);
	EXPECT_STREQ(Standings()->Track->GetTextP(), "YOU WON !");
	// Both licences the finished championship grants are set by hand first, so Quit has nothing
	// new to grant and licence_news stays 0.
	game()->current_driver->formulas[0].have_license[1] = 1;
	game()->current_driver->formulas[1].have_license[0] = 1;
	game()->current_driver->licence_news = 0;
	Click(Standings()->Quit);
	ASSERT_EQ(Screen(), "MAIN");
	EXPECT_EQ(game()->current_driver->licence_news, 0);

	Click(game()->screens->main_cc->Champ);
	// DELETE asks first. Escape cancels and keeps the file; Return removes it and the row goes
	// back to EMPTY with NEW enabled.
	Click(Slots()->DeleteButtons[7]);
	ASSERT_TRUE(game()->mwin->PopupIsOn());
	Key(ENG_KEY_ESCAPE);   // Cancel
	EXPECT_TRUE(std::filesystem::exists(SlotFile(7)));
	Click(Slots()->DeleteButtons[7]);
	Key(ENG_KEY_RETURN);   // OK
	EXPECT_FALSE(std::filesystem::exists(SlotFile(7)));
	EXPECT_STREQ(Slots()->Names[7]->GetTextP(), "EMPTY");
	EXPECT_TRUE(Slots()->NewButtons[7]->IsEnabled());

	// NEW on a slot of another version starts afresh there.
	Click(Slots()->NewButtons[6]);
	ASSERT_EQ(Screen(), "CNEW");
	// Pressing NEW on that slot does not write or replace its file until a race is continued.
	EXPECT_FALSE(std::filesystem::exists(SlotFile(6)));
	Key(ENG_KEY_ESCAPE);
	ASSERT_EQ(Screen(), "MAIN");
}

TEST_F(GameChampWindowTest, ASaveThatFailsTellsThePlayerAndKeepsTheOldSlot)
{
	ASSERT_EQ(Screen(), "MAIN");
	WriteSlot(4, 2);
	Click(game()->screens->main_cc->Champ);
	Click(Slots()->LoadButtons[4]);
	ASSERT_EQ(Screen(), "CRCE");
	std::string file = SlotFile(4);
	std::vector<unsigned char> before = Bytes(file);
	// A directory standing where the save's .tmp file would go makes the save fail.
	std::filesystem::create_directory(file + ".tmp");
	Champ()->points[3] = 99;   // something the failed save would have changed
	Click(Standings()->Quit);
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_TRUE(game()->mwin->PopupIsOn());
	// The slot file still has its old bytes even though points changed, and a popup tells the
	// player about the failed save.
	EXPECT_EQ(Bytes(file), before);
	Key(ENG_KEY_RETURN);
	EXPECT_FALSE(game()->mwin->PopupIsOn());
	// The directory is removed so that later saves to slot 4 can succeed.
	std::filesystem::remove(file + ".tmp");
}
}  // namespace

#include <gtest/gtest.h>

#include "tests/ALL/Source/Main/CarTestRace.h"
#include "tests/ALL/Source/Traverse/TraverseTestKit.h"

TEST(CarLaps, TimeTexts)
{
	struct { unsigned long ms; const char* text; } cases[] = {
		{ 0, "00:00:00" },          { 61234, "01:01:23" },        { 999, "00:00:99" },
		{ 599999999, "9999:59:99" }, { 600000000, "9999:59:99" }, { 599940000, "9999:00:00" },
	};
	for (auto& c : cases)
	{
		char text[CAR_TEXT_LEN];
		EXPECT_STREQ(Car::ConvertTimeInTicksToStr(c.ms, text), c.text) << c.ms;
	}
	EXPECT_STREQ(Car::ConvertTimeInTicksToStr(5, nullptr), "");
}

TEST(CarLaps, SurfaceUnderTheCorners)
{
	CarTestRace race;
	race.PaintColumn(288.0f, 291.0f, ALPHA_CHECK2);
	// Facing left: the surface is sampled one car-outline length around the centre, so the
	// front corners read the strip.
	race.Place(0, 300.0f, 200.0f, 1.5707964f);
	char checkpoint = 0, corners[4] = { 9, 9, 9, 9 };
	EXPECT_EQ(race.car->CheckOnTrack(0, &checkpoint, corners), ALPHA_TRACK);
	EXPECT_EQ(checkpoint, 2);
	for (int k = 0; k < 4; k++) EXPECT_EQ(corners[k], 0);
	EXPECT_NE(race.car->motion[0].cell, nullptr);
	EXPECT_EQ(race.car->motion[0].cell_x, 60);

	// A wall under one corner beats an edge under another.
	race.PaintColumn(305.0f, 320.0f, ALPHA_EDGE);
	race.PaintColumn(286.0f, 292.0f, ALPHA_WALL);
	EXPECT_EQ(race.car->CheckOnTrack(0, &checkpoint, corners), ALPHA_WALL);

	// Off the grid: a wall, and no cell.
	race.Place(0, 700.0f, 200.0f, 0.0f);
	EXPECT_EQ(race.car->CheckOnTrack(0, &checkpoint, corners), ALPHA_WALL);
	EXPECT_EQ(race.car->motion[0].cell, nullptr);
	EXPECT_EQ(checkpoint, -1);
}

// The coarse code of the cell under the car on its floor moves it between the floors of a
// bridge; a change towards the floor it is already on is logged and ignored.
TEST(CarLaps, FloorChangesUnderTheCentre)
{
	struct Case { unsigned char code; unsigned char from; unsigned char to; const char* message; };
	const Case cases[] = {
		{ ALPHA_FLOOR_UP, 0, 1, nullptr },   { ALPHA_EDGE_UP, 0, 1, nullptr },
		{ ALPHA_FLOOR_DOWN, 1, 0, nullptr }, { ALPHA_EDGE_DOWN, 1, 0, nullptr },
		{ ALPHA_FLOOR_UP, 1, 1, "Floor up on floor 1." },
		{ ALPHA_FLOOR_DOWN, 0, 0, "Floor down on floor 0." },
		{ ALPHA_TRACK, 1, 1, nullptr },
	};
	for (const Case& c : cases)
	{
		CarTestRace race;
		race.Place(0, 300.0f, 200.0f, 0.0f);
		_CarMotion& m = race.car->motion[0];
		race.traverse->trav_alpha[c.from][m.cell_x][m.cell_y] = c.code;
		m.floor = c.from;
		LogClear();
		race.car->CheckOnTrack(0, nullptr, nullptr);
		EXPECT_EQ(m.floor, c.to) << (int)c.code << " from " << (int)c.from;
		EXPECT_EQ(m.cell, &race.traverse->cells[c.to][m.cell_x][m.cell_y]) << (int)c.code;
		if (c.message) EXPECT_TRUE(LogHas(c.message)) << c.message;
		else EXPECT_FALSE(LogHas("Floor")) << (int)c.code;
	}
}

// Drives car c through the four checkpoints, the lap taking ms.
static void DoLap(CarTestRace& race, int c, unsigned long long ms)
{
	race.Advance(ms / 4);
	race.car->UpdateLapPos((char)c, 1);
	race.Advance(ms / 4);
	race.car->UpdateLapPos((char)c, 2);
	race.Advance(ms / 4);
	race.car->UpdateLapPos((char)c, 3);
	race.Advance(ms - 3 * (ms / 4));
	race.car->UpdateLapPos((char)c, 4);
}

TEST(CarLaps, LapTimingFromTheFirstCrossingOfTheLine)
{
	CarTestRace race;
	race.car->laps = 3;
	Car* car = race.car;
	race.Place(0, 300.0f, 200.0f, 0.0f);
	car->UpdateLapPos(0, 4);
	EXPECT_EQ(car->race[0].lap, 0);
	EXPECT_EQ(car->race[0].lap_start, race.now_ms);
	EXPECT_EQ(car->recording_state, CAR_RECORDING_START);
	// Standing on the line does not restart the lap.
	unsigned long long start = race.now_ms;
	race.Advance(100);
	car->UpdateLapPos(0, 4);
	EXPECT_EQ(car->race[0].lap_start, start);

	race.now_ms = start;
	DoLap(race, 0, 61234);
	EXPECT_EQ(car->race[0].lap, 1);
	EXPECT_EQ(car->race[0].total, 61234u);
	EXPECT_STREQ(car->race[0].last_lap_text, "01:01:23");
	EXPECT_STREQ(car->race[0].best_lap_text, "01:01:23");
	EXPECT_STREQ(car->race[0].total_text, "01:01:23");
	EXPECT_EQ(car->race[0].last_lap_minutes, 1);
	EXPECT_EQ(car->race[0].last_lap_hundredths, 23);
	EXPECT_EQ(car->race[0].lap_start, race.now_ms);

	DoLap(race, 0, 70000);   // slower: the best stays
	EXPECT_EQ(car->race[0].best_lap, 61234u);
	EXPECT_STREQ(car->race[0].last_lap_text, "01:10:00");
	DoLap(race, 0, 61234);   // equal: the best stays the first one
	EXPECT_EQ(car->race[0].best_lap, 61234u);
	EXPECT_EQ(car->race[0].total, 61234u + 70000u + 61234u);
	EXPECT_EQ(car->race[0].finish_state, CAR_FINISHED_FADING);
}

TEST(CarLaps, CheckpointsCountOnlyInOrder)
{
	CarTestRace race;
	Car* car = race.car;
	car->UpdateLapPos(0, 4);
	car->UpdateLapPos(0, 2);   // skipped checkpoint 1
	EXPECT_EQ(car->race[0].next_checkpoint, 1);
	car->UpdateLapPos(0, 1);
	car->UpdateLapPos(0, 3);   // cut
	EXPECT_EQ(car->race[0].last_checkpoint, 1);
	car->UpdateLapPos(0, 2);
	car->UpdateLapPos(0, 3);
	car->UpdateLapPos(0, 2);   // backwards
	EXPECT_EQ(car->race[0].last_checkpoint, 3);
	EXPECT_EQ(car->race[0].next_checkpoint, 4);
	car->UpdateLapPos(0, 1);   // the line must come first
	EXPECT_EQ(car->race[0].lap, 0);
	car->UpdateLapPos(0, 4);
	EXPECT_EQ(car->race[0].lap, 1);
	car->UpdateLapPos(0, -1);
	EXPECT_EQ(car->race[0].lap, 1);
}

TEST(CarLaps, CrossingStripsWhileDriving)
{
	CarTestRace race;
	race.PaintColumn(100.0f, 108.0f, ALPHA_FLAG);
	race.PaintColumn(200.0f, 208.0f, ALPHA_CHECK1);
	race.PaintColumn(300.0f, 308.0f, ALPHA_CHECK2);
	race.PaintColumn(400.0f, 408.0f, ALPHA_CHECK3);
	race.Place(0, 80.0f, 200.0f, 4.712389f, 100.0f);   // facing right, towards the line
	race.controls->accelerate[0] = 1;
	for (int i = 0; i < 150; i++) race.Tick();
	EXPECT_EQ(race.car->race[0].lap, 0);
	EXPECT_EQ(race.car->race[0].last_checkpoint, 3);
	EXPECT_GT(race.car->race[0].lap_start, 0u);
	EXPECT_NE(race.car->race[0].lap_time, 0u);
}

TEST(CarLaps, FinishAndFlags)
{
	CarTestRace race(2);
	race.car->laps = 2;
	Car* car = race.car;
	race.Place(0, 300.0f, 200.0f, 0.0f);
	race.Place(1, 300.0f, 300.0f, 0.0f);
	car->UpdateLapPos(0, 4);
	car->UpdateLapPos(1, 4);
	DoLap(race, 1, 30000);
	race.car->UpdateLapPos(1, 1);
	race.car->UpdateLapPos(1, 2);
	EXPECT_EQ(car->finish_flag_state, 0);
	race.car->UpdateLapPos(1, 3);   // the leader's last lap's last stretch
	EXPECT_EQ(car->finish_flag_state, 1);
	EXPECT_EQ(car->flag_alpha, 0.0f);
	race.Advance(1000);
	race.car->UpdateLapPos(1, 4);
	EXPECT_EQ(car->race[1].finish_state, CAR_FINISHED_FADING);
	EXPECT_EQ(car->race[1].fade, 1.0f);
	EXPECT_EQ(car->race[1].lap, 2);
	EXPECT_EQ(car->race[1].final_position, 0);
	EXPECT_EQ(race.sounds_played[33], 1);
	// A finished car's checkpoints no longer count.
	car->UpdateLapPos(1, 1);
	EXPECT_EQ(car->race[1].last_checkpoint, 4);

	// The finished car fades out in 1 s and stops; the race ends when the last car has gone.
	for (int i = 0; i < 61; i++) race.Tick();
	EXPECT_EQ(car->race[1].finish_state, CAR_FINISHED_GONE);
	EXPECT_EQ(race.engine_stops[1], 1);
	EXPECT_EQ(car->finish_flag_state, 2);
	EXPECT_FALSE(race.race_finished);
	DoLap(race, 0, 40000);
	DoLap(race, 0, 40000);
	EXPECT_EQ(car->race[0].final_position, 1);
	for (int i = 0; i < 61 && !race.race_finished; i++) race.Tick();
	EXPECT_TRUE(race.race_finished);
}

TEST(CarLaps, TickStopsWhenTheRaceHasJustFinished)
{
	CarTestRace race(3);
	Car* car = race.car;
	car->race[0].finish_state = CAR_FINISHED_GONE;
	car->race[1].finish_state = CAR_FINISHED_FADING;
	car->race[1].fade = 0.01f;
	car->race[2].finish_state = CAR_FINISHED_GONE;
	car->finish_flag_state = 1;
	car->flag_alpha = 0.5f;
	car->Tick();
	EXPECT_TRUE(race.race_finished);
	EXPECT_EQ(car->flag_alpha, 0.5f);   // the rest of the tick did not run
	// The silent finish of the results screen does not end the race by itself.
	CarTestRace quiet(1);
	quiet.car->silent_finish = 1;
	quiet.car->race[0].finish_state = CAR_FINISHED_FADING;
	quiet.car->race[0].fade = 0.01f;
	quiet.car->Tick();
	EXPECT_EQ(quiet.car->race[0].finish_state, CAR_FINISHED_GONE);
	EXPECT_FALSE(quiet.race_finished);
}

TEST(CarLaps, DrivingTest)
{
	CarTestRace race(1, GAME_TYPE_TIME_TRIAL);
	race.driver_test_state = DRIVER_TEST_NOT_PASSED;
	race.car->laps = 1;
	race.ghost_folder = ::testing::TempDir();
	Car* car = race.car;
	car->UpdateLapPos(0, 4);
	DoLap(race, 0, 12000);
	EXPECT_EQ(race.last_message, GAME_MESSAGE_TOO_SLOW);
	EXPECT_EQ(race.last_message_seconds, 4.0f);
	EXPECT_EQ(race.driver_test_state, DRIVER_TEST_NOT_PASSED);
	EXPECT_EQ(car->race[0].finish_state, CAR_RACING);   // the test never finishes by laps
	EXPECT_EQ(car->finish_flag_state, 0);
	DoLap(race, 0, 11999);
	EXPECT_EQ(race.last_message, GAME_MESSAGE_TEST_PASSED);
	EXPECT_EQ(race.last_message_seconds, 7.0f);
	EXPECT_EQ(race.driver_test_state, DRIVER_TEST_JUST_PASSED);
	EXPECT_EQ(race.sounds_played[32], 1);
	EXPECT_EQ(car->race[0].finish_state, CAR_RACING);
	EXPECT_EQ(car->finish_flag_state, 0);
}

TEST(CarLaps, PositionsAndTieBreaks)
{
	CarTestRace race(3);
	Car* car = race.car;
	race.levels->SetupRaceOpponents(2, 1, 2, 0, 0, 0, 0, 0);
	race.Place(0, 300.0f, 200.0f, 0.0f);
	race.Place(1, 300.0f, 300.0f, 0.0f);   // same column: same progress
	race.Place(2, 500.0f, 300.0f, 0.0f);
	car->race[0].lap = 0;
	car->race[1].lap = 0;
	car->UpdatePositions();
	EXPECT_EQ(car->race[1].position, 0);   // equal laps and progress: the higher car number ahead
	EXPECT_EQ(car->race[0].position, 1);
	EXPECT_EQ(car->race[2].position, -1);   // not yet over the line: no position
	EXPECT_STREQ(car->position_texts[0], "1: SAM SPEED");
	EXPECT_STREQ(car->position_texts[1], "2: PLAYER");
	EXPECT_STREQ(car->position_texts[2], "");
	EXPECT_EQ(car->car_by_position[2], -1);
	EXPECT_EQ(car->colour_by_position[2], -1);

	// More progress on the same lap wins; more laps beat progress; finished cars come first.
	race.Place(0, 400.0f, 200.0f, 0.0f);
	car->UpdatePositions();
	EXPECT_EQ(car->race[0].position, 0);
	car->race[2].lap = 1;
	car->UpdatePositions();
	EXPECT_EQ(car->car_by_position[0], 2);
	car->race[1].finish_state = CAR_FINISHED_FADING;
	car->race[1].final_position = 0;
	car->UpdatePositions();
	EXPECT_EQ(car->car_by_position[0], 1);

	// Just over the line a car may stand on cells of the lap's end.
	car->race[1].finish_state = CAR_RACING;
	race.Place(1, 630.0f, 300.0f, 0.0f);
	EXPECT_EQ(car->motion[1].cell->lap_progress, 252);
	car->race[1].lap = 1;
	car->race[1].lap_time = 400;
	car->UpdatePositions();
	EXPECT_EQ(car->car_by_position[0], 2);
}

TEST(CarLaps, OrderCheckResortsAfterAnOvertake)
{
	CarTestRace race(2);
	Car* car = race.car;
	race.Place(0, 300.0f, 200.0f, 0.0f);
	race.Place(1, 200.0f, 200.0f, 0.0f);
	car->race[0].lap = 0;
	car->race[1].lap = 0;
	car->UpdatePositions();
	EXPECT_EQ(car->race[0].position, 0);
	race.Place(1, 350.0f, 200.0f, 0.0f);
	car->CheckPositionOrder();
	EXPECT_EQ(car->race[1].position, 0);
	EXPECT_EQ(car->race[0].position, 1);
}

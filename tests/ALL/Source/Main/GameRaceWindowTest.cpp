// The race in a real window: the start sequence, the race set-up and flow, the car drawing read
// back from the screen, the sounds on OpenAL Soft's null output, and a short race through the
// program's own loop.
#include <gtest/gtest.h>

#include <AL/al.h>
#include <filesystem>
#include <math.h>
#include <stdlib.h>
#include <set>
#include <string>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Controls.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Graphics.h"
#include "ALL/Source/Main/Music.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/Sound.h"
#include "ALL/Source/Main/StateClass.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "Engine/MWin/MWin.h"
#include "tests/Engine/ALL/LogCheck.h"
#include "tests/Engine/GL/TgaTestFile.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/support/GLTestWindow.h"

namespace
{
// The program, ending its loop after a number of ticks and recording what the race did.
class TestProgram : public Program
{
public:
	int ticks = 0;
	int exit_after_ticks = -1;
	int max_racing_state = 0;
	std::vector<std::string> countdown_texts;

	char TickCB() override
	{
		char result = Program::TickCB();
		if (game && game->state)
		{
			if (game->state->state > max_racing_state) max_racing_state = game->state->state;
			const char* text = game->state->text;
			if (text[0] && (countdown_texts.empty() || countdown_texts.back() != text)) countdown_texts.push_back(text);
		}
		if (exit_after_ticks >= 0 && ++ticks >= exit_after_ticks) SetExitingFlag();
		return result;
	}
};

class GameRaceWindowTest : public ::testing::Test
{
protected:
	static TestProgram* program;
	static Game* game;
	static std::string data_folder;
	static bool started_on_driver_screen;

	static void SetUpTestSuite()
	{
		data_folder = GameTestPrepareDataFolder("racewin");
		ASSERT_FALSE(data_folder.empty());
		program = new TestProgram();
		main_program = program;
		ASSERT_TRUE(GLTestWindow::Open(640, 480, program));
		game = program->game;
		ASSERT_NE(game, nullptr);
		ASSERT_TRUE(GamePassSplash(program));
		started_on_driver_screen = game->mwin->IsOn() && game->screens->GetCurrentScreen() == USERS_SCREEN_ID;
		// The main menu's quick race sets up the opponents that the tests' races use.
		ASSERT_TRUE(game->StartQuickRace());
	}

	static void TearDownTestSuite()
	{
		GLTestWindow::Close();
		main_program = nullptr;
		delete program;
		program = nullptr;
		game = nullptr;
		std::error_code ignored;
		std::filesystem::remove_all(data_folder, ignored);
	}

	// Sets the game clock and ticks the race state, as the game's tick does.
	static void StateTickAt(uint64_t ms)
	{
		program_time_in_ms = ms;
		game->state->Tick();
	}
};

TestProgram* GameRaceWindowTest::program = nullptr;
Game* GameRaceWindowTest::game = nullptr;
std::string GameRaceWindowTest::data_folder;
bool GameRaceWindowTest::started_on_driver_screen = false;

TEST_F(GameRaceWindowTest, TheProgramStartsOnTheDriverScreenAndAQuickRaceHasSevenComputerCars)
{
	EXPECT_TRUE(started_on_driver_screen);
	EXPECT_FALSE(game->menu_background.IsOk());   // the menus' pictures go while racing
	EXPECT_FALSE(game->mwin->IsOn());
	EXPECT_EQ(game->game_type, GAME_TYPE_QUICK_RACE);
	EXPECT_EQ(game->number_of_cars, 8);
	EXPECT_EQ(game->loaded_track, game->track);
	EXPECT_EQ(game->GetDriverFormula(), game->current_driver->formula_zzz);
	EXPECT_TRUE(game->graphics->track.IsOk());
	EXPECT_TRUE(game->font.IsCreated());
	for (int c = 0; c < 8; c++) EXPECT_TRUE(game->graphics->cars[c][0].IsOk()) << c;
	EXPECT_EQ(game->state->state, STATE_WAITING);
}

TEST_F(GameRaceWindowTest, AQuickRaceCountsDownThenShowsGoForOneSecond)
{
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, game->track, 8, 0, 1, 0));
	program_time_in_ms = 100000;
	game->StartRace(1);
	EXPECT_EQ(game->state->state, STATE_WAITING);

	struct Step
	{
		uint64_t at;
		char state;
		const char* text;
		char go;
	};
	const Step steps[] = {
		{ 101000, STATE_WAITING, "", 0 },          // the wait needs more than 1000 ms
		{ 101100, STATE_COUNTDOWN, "3", 0 },
		{ 102100, STATE_COUNTDOWN, "3", 0 },
		{ 102200, STATE_COUNTDOWN, "2", 0 },
		{ 103300, STATE_COUNTDOWN, "1", 0 },
		{ 104400, STATE_RACING, "GO!", 1 },
		{ 105300, STATE_RACING, "GO!", 1 },
		{ 105400, STATE_RACING, "GO!", 0 },
	};
	game->state->text[0] = 0;
	for (uint64_t t = 100000; t <= 105400; t += 100)
	{
		StateTickAt(t);
		for (const Step& s : steps)
		{
			if (s.at != t) continue;
			EXPECT_EQ(game->state->state, s.state) << t;
			EXPECT_STREQ(game->state->text, s.text) << t;
			EXPECT_EQ(game->state->go_showing, s.go) << t;
		}
	}
	for (int c = 0; c < 8; c++) EXPECT_EQ(game->car->race[c].race_start_time, 104400u) << c;
}

TEST_F(GameRaceWindowTest, ATimeTrialStartsAfterTheWaitWithoutText)
{
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_TIME_TRIAL, game->track, 1, 0, 1, 0));
	program_time_in_ms = 200000;
	game->StartRace(1);
	game->state->text[0] = 0;
	StateTickAt(201000);
	EXPECT_EQ(game->state->state, STATE_WAITING);
	StateTickAt(201001);
	EXPECT_EQ(game->state->state, STATE_RACING);
	EXPECT_EQ(game->state->go_showing, 0);
	EXPECT_STREQ(game->state->text, "");
}

TEST_F(GameRaceWindowTest, SetupRaceRefusesABadTrackAndLoadsOnlyTheRacingCars)
{
	int track = game->track;
	EXPECT_EQ(game->SetupRace(GAME_TYPE_QUICK_RACE, 6, 3, 0, 1, 0), 0);
	EXPECT_EQ(game->track, track);
	EXPECT_EQ(game->SetupRace(GAME_TYPE_QUICK_RACE, -1, 3, 0, 1, 0), 0);

	int other = (track + 1) % 6;
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, other, 3, 0, 2, 1));
	EXPECT_EQ(game->track, other);
	EXPECT_EQ(game->loaded_track, other);
	EXPECT_EQ(game->number_of_cars, 3);
	for (int c = 0; c < 8; c++) EXPECT_EQ(game->graphics->cars[c][3].IsOk(), c < 3 ? 1 : 0) << c;
	EXPECT_EQ(game->message, 0);
}

TEST_F(GameRaceWindowTest, StartingAndFinishingARacePlayAndStopTheEngines)
{
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, 0, 8, 0, 1, 0));
	ASSERT_TRUE(game->sound_on);
	game->controls->steer_axis_in_use = 1;
	game->controls->accelerate[0] = 1;
	game->StartRace(1);
	EXPECT_EQ(game->controls->steer_axis_in_use, 0);
	EXPECT_EQ(game->controls->accelerate[0], 0);
	for (int c = 0; c < 8; c++) EXPECT_TRUE(game->sound->sounds[SOUND_ENGINE + c]->IsPlaying()) << c;

	game->RaceFinished();
	for (int c = 0; c < 8; c++) EXPECT_FALSE(game->sound->sounds[SOUND_ENGINE + c]->IsPlaying()) << c;
	// A finished quick race shows its results.
	EXPECT_TRUE(game->mwin->IsOn());
	EXPECT_EQ(game->screens->GetCurrentScreen(), QUICK_RES_SCREEN_ID);

	// Once the menus are on, a late pause or finish changes nothing.
	LogCheckClear();
	game->PauseRace();
	EXPECT_TRUE(LogCheckHas("MWin is on [2]"));
	EXPECT_FALSE(program->IsExiting());
	EXPECT_EQ(game->screens->GetCurrentScreen(), QUICK_RES_SCREEN_ID);
}

TEST_F(GameRaceWindowTest, MusicVolumeFollowsTheStepAndAFadeToNothingStopsTheSong)
{
	Music* music = game->music;
	ASSERT_TRUE(music->initialised);
	music->TurnOff();
	struct Case
	{
		int step;
		float volume;
	};
	for (const Case& c : { Case{ 0, 30.0f }, Case{ 7, 100.0f }, Case{ 9, 120.0f } })
	{
		game->current_driver->music_volume_step = c.step;
		music->TurnOn();
		EXPECT_EQ(music->on, 1) << c.step;
		EXPECT_FLOAT_EQ(music->volume, c.volume) << c.step;
		music->TurnOff();
	}
	game->current_driver->music_volume_step = 7;
	music->TurnOn();
	program_time_in_ms = 400000;
	music->fade_start = 400500;
	music->Fade(0);
	EXPECT_EQ(music->fade_direction, -1);
	music->Tick();
	EXPECT_FLOAT_EQ(music->volume, 100.0f);   // no move before the fade start
	program_time_in_ms = 401000;
	eng_main_frames_per_second = 1.0f / 60.0f;   // 0.5 percent a tick
	int ticks = 0;
	while (music->on && ticks < 100000)
	{
		music->Tick();
		ticks++;
		EXPECT_GE(music->volume, 0.0f);
	}
	EXPECT_EQ(music->on, 0);
	EXPECT_EQ(ticks, 201);   // 200 ticks down to nothing, the stop one tick later
	EXPECT_EQ(music->playing, 0);
	EXPECT_EQ(music->player, nullptr);
	music->TurnOn();
	EXPECT_EQ(music->on, 1);
}

TEST_F(GameRaceWindowTest, TheAccelerateHintShowsAfterFiveSecondsAndEscapeLeaves)
{
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, 0, 8, 0, 1, 0));
	program_time_in_ms = 600000;
	game->StartRace(1);
	game->state->StartRace();
	game->controls->speed_input_used = 0;
	game->ShowInGameMessage(0, 0.0f);
	eng_main_frames_per_second = 1.0f / 60.0f;
	eng_main_current_time = 1000.0;
	game->Tick();                              // the first racing tick starts the hint's clock
	eng_main_current_time = 1004.9;
	game->Tick();
	EXPECT_EQ(game->message, 0);
	eng_main_current_time = 1005.1;
	game->Tick();
	EXPECT_EQ(game->message, GAME_MESSAGE_ACCELERATE);
	EXPECT_FLOAT_EQ(game->message_time, 1.0f);

	// Escape is acted on while racing: the opponents still race, so the race pauses.
	eng_key_down[ENG_KEY_ESCAPE] = 2;
	game->Tick();
	EXPECT_EQ(eng_key_down[ENG_KEY_ESCAPE], 0);
	EXPECT_FALSE(program->IsExiting());
	EXPECT_TRUE(game->mwin->IsOn());
	EXPECT_EQ(game->screens->GetCurrentScreen(), PAUSE_SCREEN_ID);
}

// A stalled frame (a window drag, a swap that blocks) must move the cars as the frames it stood
// for would have: in normal steps, not in one jump that could pass through a wall.
TEST_F(GameRaceWindowTest, ALongFrameIsRacedInNormalSteps)
{
	auto race = [](int frames, float seconds) {
		EXPECT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, 0, 1, 0, 1, 0));
		program_time_in_ms = 700000;
		game->StartRace(1);
		game->state->StartRace();
		game->controls->speed_input_used = 1;
		game->car->motion[0].speed = 300.0f;
		eng_main_frames_per_second = seconds;
		for (int i = 0; i < frames; i++) game->Tick();
		eng_main_frames_per_second = 1.0f / 60.0f;
		game->sound->StopCarEngines();
		return game->car->motion[0];
	};
	for (int frames : { 2, 30, 120 })
	{
		SCOPED_TRACE(frames);
		_CarMotion stepped = race(frames, 1.0f / 60.0f);
		_CarMotion stalled = race(1, frames / 60.0f);
		EXPECT_NEAR(stalled.x, stepped.x, 0.05f);
		EXPECT_NEAR(stalled.y, stepped.y, 0.05f);
		EXPECT_NEAR(stalled.speed, stepped.speed, 0.05f);
		EXPECT_NEAR(stalled.heading, stepped.heading, 0.001f);
	}
	// The car did drive in those frames.
	_CarMotion start = race(0, 1.0f / 60.0f);
	_CarMotion after = race(30, 1.0f / 60.0f);
	EXPECT_GT(fabsf(after.x - start.x) + fabsf(after.y - start.y), 20.0f);
}

TEST_F(GameRaceWindowTest, HitsPlayTheirSoundsAndACarHitOnlyOncePer100Ms)
{
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, 0, 8, 0, 1, 0));
	Sound* sound = game->sound;
	program_time_in_ms = 500000;
	game->car->motion[2].speed = 5.0f;
	game->SoundHitWall(2);
	EXPECT_FALSE(sound->sounds[SOUND_HIT_WALL + 2]->IsPlaying());   // too slow to be heard
	game->car->motion[2].speed = 40.0f;
	game->SoundHitWall(2);
	EXPECT_TRUE(sound->sounds[SOUND_HIT_WALL + 2]->IsPlaying());

	game->SoundHitCar(3);
	EXPECT_TRUE(sound->sounds[SOUND_HIT_CAR + 3]->IsPlaying());
	EXPECT_EQ(sound->car_hit_time[3], 500000u);
	program_time_in_ms = 500050;
	game->SoundHitCar(3);
	EXPECT_EQ(sound->car_hit_time[3], 500000u);
	program_time_in_ms = 500100;
	game->SoundHitCar(3);
	EXPECT_EQ(sound->car_hit_time[3], 500100u);

	// The engine pitch follows the speed: 0.007 x speed / scale + 1.
	game->car->motion[1].speed = 100.0f;
	game->SoundUpdateCarEngineForSpeed(1, 1);
	EXPECT_NEAR(sound->sounds[SOUND_ENGINE + 1]->GetPitch(), 0.7f / game->car->scale + 1.0f, 1e-4);

	// A stopped car on the edge does not rumble; a moving one does until it leaves the edge.
	game->car->motion[4].speed = 0.5f;
	game->SoundRumble(4, 1);
	EXPECT_EQ(sound->rumble_playing[4], 0);
	game->car->motion[4].speed = 50.0f;
	game->SoundRumble(4, 1);
	EXPECT_EQ(sound->rumble_playing[4], 1);
	EXPECT_TRUE(sound->sounds[SOUND_RUMBLE + 4]->IsPlaying());
	game->SoundRumble(4, 0);
	EXPECT_EQ(sound->rumble_playing[4], 0);
	game->sound->StopCarEngines();
}

// The cars play the same few files: each is held once, every car plays it from a source of its
// own, and the sounds go without an OpenAL error (a shared buffer deleted while in use).
TEST_F(GameRaceWindowTest, EachFileIsHeldOnceAndEveryCarHasItsOwnSource)
{
	Sound* sound = game->sound;
	ASSERT_TRUE(sound->sounds[0] && sound->sounds[0]->Exists());
	auto buffer_of = [&](int number) {
		ALint buffer = 0;
		alGetSourcei(sound->sounds[number]->GetSource_AL(), AL_BUFFER, &buffer);
		return buffer;
	};
	const int groups[] = { SOUND_RUMBLE, SOUND_HIT_WALL, SOUND_HIT_CAR, SOUND_FINISH };
	std::set<ALuint> sources;
	for (int group : groups)
		for (int c = 0; c < SOUND_NUM_CARS; c++)
		{
			EXPECT_EQ(buffer_of(group + c), buffer_of(group)) << group << " car " << c;
			sources.insert(sound->sounds[group + c]->GetSource_AL());
		}
	for (int c = 0; c < SOUND_NUM_CARS; c++)
	{
		EXPECT_EQ(buffer_of(SOUND_ENGINE + c), buffer_of(SOUND_ENGINE + c % 4)) << "engine of car " << c;
		sources.insert(sound->sounds[SOUND_ENGINE + c]->GetSource_AL());
	}
	std::set<ALint> engine_files = { buffer_of(0), buffer_of(1), buffer_of(2), buffer_of(3) };
	EXPECT_EQ(engine_files.size(), 4u);
	EXPECT_EQ(sources.size(), (size_t)(5 * SOUND_NUM_CARS));

	// One car's sound plays while another's, on the same data, is stopped.
	sound->Play(SOUND_FINISH + 5);
	EXPECT_TRUE(sound->sounds[SOUND_FINISH + 5]->IsPlaying());
	EXPECT_FALSE(sound->sounds[SOUND_FINISH]->IsPlaying());
	sound->sounds[SOUND_FINISH + 5]->Stop();

	LogCheckClear();
	sound->Exit();
	EXPECT_FALSE(LogCheckHas("AL Error")) << "a shared buffer went before a source that played it";
	sound->Init();   // for the tests after this one
	EXPECT_TRUE(sound->sounds[SOUND_FINISH + 7] && sound->sounds[SOUND_FINISH + 7]->Exists());
}

// The colour of a pixel as one letter: r, g, b, w(hite), k (the clear colour, black) or ? .
static char PixelColour(int x, int y)
{
	unsigned char p[4];
	GLTestWindow::ReadPixel(x, y, p);
	char r = p[0] > 200, g = p[1] > 200, b = p[2] > 200;
	char r0 = p[0] < 60, g0 = p[1] < 60, b0 = p[2] < 60;
	if (r && g && b) return 'w';
	if (r && g0 && b0) return 'r';
	if (g && r0 && b0) return 'g';
	if (b && r0 && g0) return 'b';
	if (r0 && g0 && b0) return 'k';
	return '?';
}

TEST_F(GameRaceWindowTest, ACarIsDrawnAtItsPlaceTurnedByItsHeading)
{
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_TIME_TRIAL, 0, 1, 0, 1, 0));
	Car* car = game->car;
	// A body sprite with four coloured quarters shows where the car's nose and sides went.
	std::string sprite = data_folder + "/Quarters.tga";
	tga_test::WriteQuadrants(sprite, 64);
	EngTexture& body = game->graphics->cars[0][0];
	body.Destroy();
	ASSERT_TRUE(body.LoadFromTgaFile(sprite.c_str(), 1, ENG_TGA_ALPHA_FROM_FILE));
	body.PositionRatioed(320.0f - car->half_width, 240.0f - car->half_height, car->car_width, car->car_height);

	// Probes at a sixth of the car size off its centre, clear of the wheels: front left, front
	// right, rear left, rear right on the screen.
	const int x = 200, y = 150, a = (int)(car->car_width * 0.17f + 0.5f);
	ASSERT_GE(a, 2);
	struct Case
	{
		float heading;
		const char* expected;        // front left, front right, rear left, rear right
	};
	const Case cases[] = {
		{ 0.0f, "rgbw" },                    // nose up
		{ (float)M_PI / 2.0f, "gwrb" },      // a quarter turn to the left: nose to the left
		{ (float)M_PI, "wbgr" },             // nose down
	};
	for (const Case& c : cases)
	{
		car->motion[0].x = (float)x;
		car->motion[0].y = (float)y;
		car->motion[0].heading = c.heading;
		car->motion[0].steering_angle = 0.0f;
		car->motion[0].wheel_phase = 0.0f;
		car->race[0].finish_state = CAR_RACING;
		car->UpdateVariablesAfterRotChange(0);
		ASSERT_TRUE(eng_main_device->BeginRendering());
		eng_main_device->SetClearColour(0.0f, 0.0f, 0.0f);
		eng_main_device->ClearScreenBuffer();
		eng_main_device->PrepareFor2DIfNeeded(1);
		eng_main_device->SetTransformMatrixIdentity();
		car->RenderPlayer(0);
		char seen[5] = { PixelColour(x - a, y - a), PixelColour(x + a, y - a), PixelColour(x - a, y + a),
		                 PixelColour(x + a, y + a), 0 };
		EXPECT_STREQ(seen, c.expected) << c.heading;
		EXPECT_EQ(PixelColour(450, 350), 'k');   // nothing far from the car
		eng_main_device->EndRendering();
	}

	// A car that has finished and faded out is not drawn.
	car->race[0].finish_state = CAR_FINISHED_GONE;
	ASSERT_TRUE(eng_main_device->BeginRendering());
	eng_main_device->ClearScreenBuffer();
	eng_main_device->PrepareFor2DIfNeeded(1);
	car->RenderPlayer(0);
	EXPECT_EQ(PixelColour(x - a, y - a), 'k');
	EXPECT_EQ(PixelColour(x, y), 'k');
	eng_main_device->EndRendering();
	car->race[0].finish_state = CAR_RACING;
	EXPECT_TRUE(game->LoadCars());
}

TEST_F(GameRaceWindowTest, TheRaceTextsShowTheLapAndPosition)
{
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, 0, 8, 0, 1, 0));
	game->car->laps = 3;
	game->StartRace(1);
	game->car->race[0].lap = -1;
	game->car->race[0].position = -1;
	game->Render();
	EXPECT_STREQ(Car::lap_text, "LAP - / 3");
	EXPECT_STREQ(Car::position_text, "POS  -");
	game->car->race[0].lap = 1;
	game->car->race[0].position = 4;
	game->Render();
	EXPECT_STREQ(Car::lap_text, "LAP  2  / 3");
	EXPECT_STREQ(Car::position_text, "POS  5");
	EXPECT_TRUE(Car::text_layout_done);

	// With every race text switched off nothing is laid out or drawn.
	Car::text_layout_done = 0;
	for (int i = 0; i < 4; i++) game->current_driver->race_texts[i] = 0;
	game->Render();
	EXPECT_FALSE(Car::text_layout_done);
	for (int i = 0; i < 4; i++) game->current_driver->race_texts[i] = 1;
	game->Render();
	ASSERT_TRUE(Car::text_layout_done);
	// Box A of every track: grid units to track pixels, then its five rows.
	for (int t = 0; t < 6; t++)
	{
		const int* box = TrackInfoGetRow(t)->text_box_a;
		int x1 = box[0] * 640 / 1024, y1 = box[1] * 480 / 1024, x2 = box[2] * 640 / 1024, y2 = box[3] * 480 / 1024;
		int h = y2 - y1, c = y1 + h / 2;
		EXPECT_EQ(Car::text_box_a_centre_x[t], x1 + (x2 - x1) / 2) << t;
		const int rows[5] = { c - h / 3 + 2, c + 2, c + h / 3 + 2, y1 + h / 3, y1 + 2 * h / 3 + 2 };
		for (int r = 0; r < 5; r++) EXPECT_EQ(Car::text_box_a_rows[t][r], rows[r]) << t << " " << r;
	}
	game->sound->StopCarEngines();
}

// Pixels of a square of the screen, as read back after drawing.
static std::vector<unsigned char> ScreenBlock(int x0, int y0, int size)
{
	std::vector<unsigned char> block;
	for (int y = y0; y < y0 + size; y++)
		for (int x = x0; x < x0 + size; x++)
		{
			unsigned char p[4];
			GLTestWindow::ReadPixel(x, y, p);
			block.insert(block.end(), p, p + 3);
		}
	return block;
}

TEST_F(GameRaceWindowTest, TheChequeredFlagsWaveAtBothEndsOfTheLine)
{
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, 0, 8, 0, 1, 0));
	game->StartRace(1);
	Car* car = game->car;
	// Both flags stand on the line's ends: (x, y - 30), 30 x 30 track pixels.
	car->flag_positions[0] = 100.0f;
	car->flag_positions[1] = 400.0f;
	car->flag_positions[2] = 500.0f;
	car->flag_positions[3] = 400.0f;
	car->flag_flip = 0;
	eng_main_frames_per_second = 0.05f;   // 2.5 flag frames a draw: 50 a second

	car->finish_flag_state = 0;
	game->Render();
	std::vector<unsigned char> without[2] = { ScreenBlock(100, 370, 30), ScreenBlock(500, 370, 30) };
	car->finish_flag_state = 2;
	Car::flag_frame = 0.0f;
	const float frames[] = { 2.5f, 5.0f, 7.5f, 0.0f, 2.5f };
	for (float expected : frames)
	{
		game->Render();
		EXPECT_FLOAT_EQ(Car::flag_frame, expected);
	}
	std::vector<unsigned char> with[2] = { ScreenBlock(100, 370, 30), ScreenBlock(500, 370, 30) };
	for (int i = 0; i < 2; i++)
	{
		int changed = 0;
		for (size_t k = 0; k < with[i].size(); k++) changed += with[i][k] != without[i][k];
		EXPECT_GT(changed, 300) << i;
	}
	car->finish_flag_state = 0;
	eng_main_frames_per_second = 1.0f / 60.0f;
	game->sound->StopCarEngines();
}

TEST_F(GameRaceWindowTest, ADeviceRebuildKeepsTheRaceAndReloadsItsSprites)
{
	ASSERT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, 3, 8, 0, 1, 0));
	program_time_in_ms = 700000;
	game->StartRace(1);
	game->state->StartRace();
	game->car->motion[5].x = 123.0f;
	eng_main_window->RecreateDeviceOnNextTick();
	eng_main_window->GetWindowEvents();
	ASSERT_TRUE(eng_main_device && eng_main_device->IsReady());
	EXPECT_EQ(game->state->state, STATE_RACING);
	EXPECT_EQ(game->track, 3);
	EXPECT_EQ(game->loaded_track, 3);
	EXPECT_FLOAT_EQ(game->car->motion[5].x, 123.0f);
	EXPECT_TRUE(game->graphics->track.IsOk());
	EXPECT_TRUE(game->graphics->cars[7][3].IsOk());
	EXPECT_TRUE(game->graphics->flags[9].IsOk());
	EXPECT_TRUE(game->font.IsCreated());
	game->sound->StopCarEngines();
}

TEST_F(GameRaceWindowTest, WhenTheLastCarHasFadedOutTheResultsCome)
{
	game->current_driver->quick_race_track = 5;
	program_time_in_ms = 800000;
	ASSERT_TRUE(game->StartQuickRace());
	game->state->StartRace();
	eng_main_frames_per_second = 1.0f / 60.0f;
	for (int c = 0; c < 8; c++)
	{
		game->car->race[c].finish_state = CAR_FINISHED_FADING;
		game->car->race[c].fade = 0.01f;
	}
	EXPECT_FALSE(game->music->on);   // the menus' music stops for the race
	game->Tick();   // the cars fade out and the race is over
	for (int c = 0; c < 8; c++) EXPECT_EQ(game->car->race[c].finish_state, CAR_FINISHED_GONE) << c;
	EXPECT_TRUE(game->mwin->IsOn());
	EXPECT_EQ(game->screens->GetCurrentScreen(), QUICK_RES_SCREEN_ID);
	EXPECT_TRUE(game->music->on);
	EXPECT_FALSE(program->IsExiting());
}

TEST_F(GameRaceWindowTest, AShortRaceRunsThroughTheProgramLoop)
{
	game->current_driver->quick_race_track = 2;
	program_time_in_ms = (uint64_t)(EngMainUpdateCurrentTime() * 1000.0);
	ASSERT_TRUE(game->StartQuickRace());
	program->ticks = 0;
	program->exit_after_ticks = 60 * 6;   // six seconds at 60 frames a second
	program->countdown_texts.clear();
	game->state->text[0] = 0;
	program->max_racing_state = 0;
	program->m_exiting = 0;
	float start_x[8];
	for (int c = 0; c < 8; c++) start_x[c] = game->car->motion[c].x + game->car->motion[c].y;
	program->RunMainLoop();
	program->exit_after_ticks = -1;
	program->m_exiting = 0;
	EXPECT_EQ(program->max_racing_state, STATE_RACING);
	EXPECT_EQ(program->countdown_texts, std::vector<std::string>({ "3", "2", "1", "GO!" }));
	// The computer cars have driven off the grid.
	int moved = 0;
	for (int c = 1; c < 8; c++) moved += fabsf(game->car->motion[c].x + game->car->motion[c].y - start_x[c]) > 5.0f;
	EXPECT_GE(moved, 5);
}
}  // namespace

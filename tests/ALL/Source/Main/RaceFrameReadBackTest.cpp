// Whole race frames read back from the screen: every track at the grid, and a busy frame with
// the countdown, the flags and a message, in a 1:1 window, a scaled window and a full-screen
// buffer of another size. The frames must stay what the game has always drawn: each one is kept
// as a checksum taken on the renderer named below, and each must come out the same when drawn
// again (the second frame is the one that reuses what the first one prepared).
//
// On another renderer the checksums mean nothing and are skipped; TARVO_PRINT_FRAME_SUMS=1
// prints the table for the renderer in use.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindow.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Graphics.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/Sound.h"
#include "ALL/Source/Main/StateClass.h"
#include "tests/ALL/Source/Main/FrameReadBackModes.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/support/GLTestWindow.h"

namespace
{
// The renderer the checksums were taken on.
const char* const kSumsRenderer = "llvmpipe (LLVM 15.0.6, 256 bits) | 4.5 (Compatibility Profile) Mesa 22.3.6";

// Frames 0 to 5: tracks 0 to 5 at the grid; frame 6: the busy frame.
const int kFrames = 7;

struct FrameSum
{
	const char* mode;
	int frame;
	uint64_t sum;
};

const FrameSum kSums[] = {
	{ "window640x480", 0, 0xff954ddf67fb66c9ull },
	{ "window640x480", 1, 0x0a7e7bdc7450a64bull },
	{ "window640x480", 2, 0xedb94d40491eb291ull },
	{ "window640x480", 3, 0x43c55457b244cdefull },
	{ "window640x480", 4, 0xcc3b8b85e5f1ee99ull },
	{ "window640x480", 5, 0xac97fc4f9d20a558ull },
	{ "window640x480", 6, 0x774f3d895cb3961full },
	{ "window1280x1024", 0, 0x0f2d0a9ac2456e6aull },
	{ "window1280x1024", 1, 0x293f325150c2d3cfull },
	{ "window1280x1024", 2, 0xbdba02a16cb59d0aull },
	{ "window1280x1024", 3, 0x91aa4cee7f103d15ull },
	{ "window1280x1024", 4, 0xaad16153979099b6ull },
	{ "window1280x1024", 5, 0x9b55a5f24950f30eull },
	{ "window1280x1024", 6, 0x28615053c1b53821ull },
	{ "fullscreen800x600", 0, 0xac64483fea4d6035ull },
	{ "fullscreen800x600", 1, 0x44349b4f3f4c537aull },
	{ "fullscreen800x600", 2, 0x9704a9a49bd94dfcull },
	{ "fullscreen800x600", 3, 0x9cdc7a57c5726097ull },
	{ "fullscreen800x600", 4, 0x0173437e24956637ull },
	{ "fullscreen800x600", 5, 0x3746c21085041784ull },
	{ "fullscreen800x600", 6, 0x2288d3e7fdb6fc25ull },
};

std::string RendererName()
{
	const char* renderer = (const char*)glGetString(GL_RENDERER);
	const char* version = (const char*)glGetString(GL_VERSION);
	return std::string(renderer ? renderer : "?") + " | " + (version ? version : "?");
}

class RaceFrameReadBackTest : public ::testing::TestWithParam<DisplayMode>
{
protected:
	Program* program = nullptr;
	Game* game = nullptr;
	std::string data_folder;
	float message_time = 0.0f;   // drawing a message counts its time down

	void SetUp() override
	{
		data_folder = GameTestPrepareDataFolder("readback");
		ASSERT_FALSE(data_folder.empty());
		program = new Program();
		main_program = program;
		const DisplayMode& mode = GetParam();
		ASSERT_TRUE(GLTestWindow::Open(mode.width, mode.height, program, mode.windowed));
		ASSERT_EQ(eng_main_window_width, mode.width);
		ASSERT_EQ(eng_main_window_height, mode.height);
		game = program->game;
		ASSERT_NE(game, nullptr);
		// The frames are a new driver's quick race against all seven opponents, as the menus
		// would set it up.
		ASSERT_TRUE(GamePassSplash(program));
		ASSERT_TRUE(game->LoadLastDriver());
		game->levels->SetupRaceOpponents(CAR_MAX_CARS - 1, 0, 1, 2, 3, 4, 5, 6);
	}

	void TearDown() override
	{
		if (game) game->sound->StopCarEngines();
		GLTestWindow::Close();
		main_program = nullptr;
		delete program;
		std::error_code ignored;
		std::filesystem::remove_all(data_folder, ignored);
	}

	// Sets up the frame's race and state; the same every time it is called.
	void SetUpFrame(int frame)
	{
		int track = frame < 6 ? frame : 2;
		srand(7);   // the grid order is drawn
		ASSERT_TRUE(game->SetupRace(GAME_TYPE_QUICK_RACE, track, 8, 0, 1, 0));
		game->car->laps = 5;   // a new driver's quick race
		program_time_in_ms = 5000000;
		game->StartRace(1);
		game->ShowInGameMessage(0, 0.0f);
		message_time = 0.0f;
		Car* car = game->car;
		car->finish_flag_state = 0;
		if (frame < 6) return;
		// The busy frame: a car turned off the grid, the countdown, both flags and a message.
		game->state->state = STATE_COUNTDOWN;
		strcpy(game->state->text, "2");
		car->motion[3].x = 250.0f;
		car->motion[3].y = 180.0f;
		car->motion[3].heading = 1.0f;
		car->motion[3].steering_angle = 0.3f;
		car->UpdateVariablesAfterRotChange(3);
		car->race[0].lap = 1;
		car->race[0].position = 2;
		car->flag_positions[0] = 100.0f;
		car->flag_positions[1] = 400.0f;
		car->flag_positions[2] = 500.0f;
		car->flag_positions[3] = 400.0f;
		car->flag_flip = 1;
		car->finish_flag_state = 1;
		car->flag_alpha = 0.6f;
		game->ShowInGameMessage(GAME_MESSAGE_ACCELERATE, 1.0f);
		message_time = 0.7f;
	}

	// Draws the frame as the game does and reads it back before the swap.
	std::vector<unsigned char> DrawFrame()
	{
		game->message_time = message_time;
		Car::flag_frame = 0.0f;
		eng_main_frames_per_second = 0.05f;   // the flags show their third picture
		game->Render();
		std::vector<unsigned char> rgba = GLTestWindow::ReadWholeBuffer();
		eng_main_device->SwapBuffers();
		eng_main_frames_per_second = 1.0f / 60.0f;
		return rgba;
	}
};

TEST_P(RaceFrameReadBackTest, EveryRaceFrameIsDrawnAsBefore)
{
	const DisplayMode& mode = GetParam();
	std::string renderer = RendererName();
	bool print = getenv("TARVO_PRINT_FRAME_SUMS") != nullptr;
	bool compare = renderer == kSumsRenderer;
	if (!compare)
		printf("The frame checksums were taken on \"%s\", not on \"%s\": only the redrawn frames are compared.\n",
		       kSumsRenderer, renderer.c_str());
	for (int frame = 0; frame < kFrames; frame++)
	{
		SetUpFrame(frame);
		std::vector<unsigned char> first = DrawFrame();
		// The second frame copies the track kept from the first.
		EXPECT_TRUE(game->graphics->track_cache.IsValid()) << mode.name << " frame " << frame;
		std::vector<unsigned char> again = DrawFrame();
		ASSERT_EQ(first.size(), again.size());
		EXPECT_TRUE(first == again) << mode.name << " frame " << frame << " changed when drawn again";
		uint64_t sum = FrameChecksum(first);
		if (print) printf("\t{ \"%s\", %d, 0x%016llxull },\n", mode.name, frame, (unsigned long long)sum);
		if (!compare) continue;
		bool found = false;
		for (const FrameSum& s : kSums)
		{
			if (strcmp(s.mode, mode.name) != 0 || s.frame != frame) continue;
			found = true;
			EXPECT_EQ(sum, s.sum) << mode.name << " frame " << frame;
		}
		EXPECT_TRUE(found) << "no checksum for " << mode.name << " frame " << frame;
	}
}

INSTANTIATE_TEST_SUITE_P(Modes, RaceFrameReadBackTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<DisplayMode>& info) { return std::string(info.param.name); });
}  // namespace

// Measures what racing costs: starts the real game (its quick race against seven computer
// drivers) in a window on the real device, runs the main loop for a number of frames after a
// warm-up, and prints the CPU time per frame of the whole process (renderer threads included)
// and of the game's own thread, the frames per second, the slowest pass and the private
// memory. With --menus it measures the main menu instead, as a driver sees it before racing;
// with --held-key the accelerate key is held through the measured frames, repeating 25 times a
// second.
// Usage: race_frame_bench [--menus] [--held-key] [frames] [width height] [fullscreen]
// The display settings live in a data folder of the bench's own, removed at the end.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <GL/gl.h>

#include <filesystem>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngWindow_LNX.h"
#include "Engine/MWin/MWin.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "Multi_Engine/Splash/Splash.h"
#include "ALL/MWin/Control/QRaceCC.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "tools/frame_bench/BenchSupport.h"
#include "tools/frame_bench/HeldKeyDriver.h"

namespace
{
const int kWarmUpFrames = 120;   // the start-up and the first track's loading settle
const int kMenuFrames = 60;

// Wall time for the figures, on a clock that a change of the time of day does not move.
double WallSeconds()
{
	struct timespec now;
	clock_gettime(CLOCK_MONOTONIC, &now);
	return now.tv_sec + now.tv_nsec / 1e9;
}

double ThreadCpuSeconds()
{
	struct timespec now;
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return now.tv_sec + now.tv_nsec / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
	bool held_key = HeldKeyTakeOption(argc, argv);
	bool menus = argc > 1 && strcmp(argv[1], "--menus") == 0;
	if (menus)
	{
		argv++;
		argc--;
	}
	int frames = argc > 1 ? atoi(argv[1]) : 1200;
	int width = argc > 3 ? atoi(argv[2]) : 1280;
	int height = argc > 3 ? atoi(argv[3]) : 1024;
	char windowed = !(argc > 4 && strcmp(argv[4], "fullscreen") == 0);
	if (frames < 1 || width < 1 || height < 1)
	{
		fprintf(stderr, "usage: race_frame_bench [--menus] [--held-key] [frames] [width height] [fullscreen]\n");
		return 2;
	}
	DebugAddTimeToLogs(0);
	std::string folder = MakeBenchDataFolder("race_frame_bench", width, height, windowed);
	if (folder.empty()) return 1;
	if (!EngMain_LaunchApp_LNX() || EngMainCreateMainProgram(nullptr, 0, nullptr) < 1) return 1;
	if (EngMain_CreateMainWindowAndDevice_LNX() < 1) return 1;
	EngProgram* program = eng_main_program;
	// The game opens on its menus: the driver played last (or a new one) goes on to the main
	// menu (straight there, past any prompt a new driver gets first), or sets up its quick race.
	// The title pictures are cut short first, as if they had run their course: left on, they
	// would be what the measured frames draw.
	Game* game = static_cast<Program*>(program)->game;
	SplashEnd();
	if (!game || !game->LoadLastDriver()) return 1;
	if (menus)
		game->screens->StartOrGotoScreen(MAIN_SCREEN_ID);
	else
	{
		// As a player comes to a race: through the quick race set-up, its pictures shown a while.
		game->screens->StartOrGotoScreen(QUICK_RACE_SCREEN_ID);
		for (int i = 0; i < kMenuFrames && !program->IsExiting(); i++) program->DoConstantFrameRateTick();
		game->screens->qrace_cc->StartCB();
		if (game->mwin->IsOn()) return 1;   // the race was refused
	}
	for (int i = 0; i < kWarmUpFrames && !program->IsExiting(); i++) program->DoConstantFrameRateTick();

	if (held_key && !HeldKeyStart(25.0)) return 1;
	double wall0 = WallSeconds(), cpu0 = ProcessCpuSeconds(), thread0 = ThreadCpuSeconds();
	// A pass more than half a period late is a frame shown twice.
	int done = 0, late = 0;
	double slowest = 0.0, pass_start = wall0;
	for (; done < frames && !program->IsExiting(); done++)
	{
		program->DoConstantFrameRateTick();
		double pass_end = WallSeconds(), pass = pass_end - pass_start;
		if (pass > slowest) slowest = pass;
		if (pass > 1.5 / 60.0) late++;
		pass_start = pass_end;
	}
	double wall = WallSeconds() - wall0;
	double cpu = ProcessCpuSeconds() - cpu0, thread = ThreadCpuSeconds() - thread0;
	int repeats = held_key ? HeldKeyStop() : 0;
	long private_dirty = SmapsKilobytes("Private_Dirty"), anonymous = SmapsKilobytes("Anonymous");
	const char* renderer = (const char*)glGetString(GL_RENDERER);
	int shown_w = eng_main_window_width, shown_h = eng_main_window_height;
	char shown_windowed = eng_main_window_windowed;

	printf("window             %d x %d %s, %s, %s\n", shown_w, shown_h, shown_windowed ? "windowed" : "full screen",
	       renderer ? renderer : "?", menus ? "main menu" : "racing");
	if (done == 0 || wall <= 0.0)
	{
		fprintf(stderr, "the game ended before the measured frames\n");
		return 1;
	}
	if (held_key) printf("held key           'A', %d repeats (%.1f per second)\n", repeats, repeats / wall);
	printf("frames             %d in %.2f s: %.2f per second\n", done, wall, done / wall);
	printf("slowest pass       %.1f ms; %d over 25 ms\n", slowest * 1000.0, late);
	printf("process CPU        %.3f ms per frame, %.3f of a core\n", cpu * 1000.0 / done, cpu / wall);
	printf("game thread CPU    %.3f ms per frame, %.3f of a core\n", thread * 1000.0 / done, thread / wall);
	printf("private memory     %.1f MB written (Private_Dirty), %.1f MB anonymous\n", private_dirty / 1024.0,
	       anonymous / 1024.0);
	fflush(stdout);
	EngMainExit(1);
	std::error_code ignored;
	std::filesystem::remove_all(folder, ignored);
	return 0;
}

// Measures the menus against a race in one run of the real game, on the real device: the main
// menu for a number of frames after a warm-up, then (through the quick race set-up, as a player
// comes to it) the quick race of a new driver against seven computer drivers for as many. For
// each it prints the CPU time per frame of the whole process (renderer threads included) and of
// the game's thread, the frames per second, the slowest pass and the private memory, then the
// menus' CPU per frame as a share of the race's.
//
// A sound device is open as the game would have one: where no other output is chosen
// (ALSOFT_DRIVERS) OpenAL Soft's null output is used, which mixes like a real one and plays
// nowhere. --no-sound-device runs it with none, as on a machine without audio.
// Usage: menu_race_bench [--no-sound-device] [frames] [width height]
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

#include "Engine/ALL/AL/EngALContext.h"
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

namespace
{
const int kWarmUpFrames = 120;   // the start-up and the first track's loading settle
const int kSetUpFrames = 60;     // the quick race set-up shown before the race

double Seconds(clockid_t clock)
{
	struct timespec now;
	clock_gettime(clock, &now);
	return now.tv_sec + now.tv_nsec / 1e9;
}


struct Measure
{
	int frames = 0, late = 0;
	double wall = 0, cpu = 0, thread = 0, slowest = 0;
	long private_dirty = 0;
};

// Runs the main loop for a number of frames; a pass more than half a period late is a frame
// shown twice.
Measure Run(EngProgram* program, int frames)
{
	Measure m;
	double wall0 = Seconds(CLOCK_MONOTONIC), cpu0 = ProcessCpuSeconds(), thread0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
	double pass_start = wall0;
	for (; m.frames < frames && !program->IsExiting(); m.frames++)
	{
		program->DoConstantFrameRateTick();
		double pass_end = Seconds(CLOCK_MONOTONIC), pass = pass_end - pass_start;
		if (pass > m.slowest) m.slowest = pass;
		if (pass > 1.5 / 60.0) m.late++;
		pass_start = pass_end;
	}
	m.wall = Seconds(CLOCK_MONOTONIC) - wall0;
	m.cpu = ProcessCpuSeconds() - cpu0;
	m.thread = Seconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
	m.private_dirty = SmapsKilobytes("Private_Dirty");
	return m;
}

void Print(const char* what, const Measure& m)
{
	printf("%s\n", what);
	printf("  frames           %d in %.2f s: %.2f per second\n", m.frames, m.wall, m.frames / m.wall);
	printf("  slowest pass     %.1f ms; %d over 25 ms\n", m.slowest * 1000.0, m.late);
	printf("  process CPU      %.3f ms per frame, %.3f of a core\n", m.cpu * 1000.0 / m.frames, m.cpu / m.wall);
	printf("  game thread CPU  %.3f ms per frame, %.3f of a core\n", m.thread * 1000.0 / m.frames,
	       m.thread / m.wall);
	printf("  private memory   %.1f MB written (Private_Dirty)\n", m.private_dirty / 1024.0);
}
}  // namespace

int main(int argc, char** argv)
{
	bool sound_device = true;
	if (argc > 1 && strcmp(argv[1], "--no-sound-device") == 0)
	{
		sound_device = false;
		argv++;
		argc--;
	}
	int frames = argc > 1 ? atoi(argv[1]) : 600;
	int width = argc > 3 ? atoi(argv[2]) : 1280;
	int height = argc > 3 ? atoi(argv[3]) : 1024;
	if (frames < 1 || width < 1 || height < 1)
	{
		fprintf(stderr, "usage: menu_race_bench [--no-sound-device] [frames] [width height]\n");
		return 2;
	}
	// OpenAL Soft is told which outputs it may use; one that does not exist leaves it none.
	if (!sound_device)
		setenv("ALSOFT_DRIVERS", "no-such-output", 1);
	else
		setenv("ALSOFT_DRIVERS", "null", 0);
	DebugAddTimeToLogs(0);
	std::string folder = MakeBenchDataFolder("menu_race_bench", width, height, 1);
	if (folder.empty()) return 1;
	if (!EngMain_LaunchApp_LNX() || EngMainCreateMainProgram(nullptr, 0, nullptr) < 1) return 1;
	if (EngMain_CreateMainWindowAndDevice_LNX() < 1) return 1;
	EngProgram* program = eng_main_program;
	// The title pictures are cut short, as if they had run their course, and the driver played
	// last (or a new one) goes straight to the main menu.
	Game* game = static_cast<Program*>(program)->game;
	SplashEnd();
	if (!game || !game->LoadLastDriver()) return 1;

	game->screens->StartOrGotoScreen(MAIN_SCREEN_ID);
	Run(program, kWarmUpFrames);
	long reused = game->menu_frame.Reused();
	Measure menus = Run(program, frames);
	reused = game->menu_frame.Reused() - reused;

	game->screens->StartOrGotoScreen(QUICK_RACE_SCREEN_ID);
	Run(program, kSetUpFrames);
	game->screens->qrace_cc->StartCB();
	if (game->mwin->IsOn()) return 1;   // the race was refused
	Run(program, kWarmUpFrames);
	Measure race = Run(program, frames);

	const char* renderer = (const char*)glGetString(GL_RENDERER);
	printf("window             %d x %d windowed, %s\n", eng_main_window_width, eng_main_window_height,
	       renderer ? renderer : "?");
	printf("sound device       %s (ALSOFT_DRIVERS=%s)\n", EngALContextExists() ? "open" : "none",
	       getenv("ALSOFT_DRIVERS"));
	if (menus.frames == 0 || race.frames == 0 || menus.wall <= 0.0 || race.wall <= 0.0)
	{
		fprintf(stderr, "the game ended before the measured frames\n");
		return 1;
	}
	Print("main menu", menus);
	printf("  put back whole   %ld of %d frames\n", reused, menus.frames);
	Print("racing", race);
	printf("menus / race       %.2f of the race's process CPU per frame\n",
	       (menus.cpu / menus.frames) / (race.cpu / race.frames));
	fflush(stdout);
	EngMainExit(1);
	std::error_code ignored;
	std::filesystem::remove_all(folder, ignored);
	return 0;
}

// The game opens on its title pictures, which end by themselves after about six seconds. Tests
// of the real game that need the menus let the engine clock run past them, a frame at a time.
#ifndef GAME_TEST_SPLASH_H
#define GAME_TEST_SPLASH_H

#include "Engine/ALL/EngMain.h"
#include "Multi_Engine/Splash/Splash.h"
#include "ALL/Source/Main/Program.h"

// Runs frames of `step` seconds of engine clock until the splash has ended (at most a minute of
// clock). Returns whether it ended.
inline bool GamePassSplash(Program* program, double step = 0.1)
{
	for (int frame = 0; SplashIsOn() && frame * step < 60.0; frame++)
	{
		eng_main_current_time += step;
		program->TickCB();
		program->RenderCB();
	}
	return !SplashIsOn();
}

#endif

// A racing driver for tests of the real game window: a driver file written as the game writes it,
// of a driver who has passed the driving test, loaded through the driver screen's CONTINUE; a
// game clock that the test moves on 1/60 s a frame; and the computer standing in for the player.
#ifndef GAME_WINDOW_RACER_H
#define GAME_WINDOW_RACER_H

#include <gtest/gtest.h>

#include <string.h>

#include "Engine/ALL/EngString.h"
#include "Engine/LNX/EngClock_LNX.h"
#include "ALL/MWin/Control/UsersCC.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Drive.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/UsersClass.h"
#include "tests/ALL/Source/Main/GameWindowDriving.h"

struct GameWindowRacer : GameWindowDriving
{
	// One frame, the game clock 1/60 s on.
	static void Step()
	{
		eng_main_current_time += 1.0 / 60.0;
		eng_main_frames_per_second = 1.0f / 60.0f;
		Frame();
	}

	// From the program's first screens (a splash gives way) to the main menu with driver `name`,
	// racing `laps` laps on the first track.
	static void LoadRacer(const char* name, int laps)
	{
		Game* g = game();
		eng_main_current_time = 1000.0;
		for (int i = 0; i < 60 * 30 && Screen() != "USER"; i++) Step();
		ASSERT_EQ(Screen(), "USER");
		UserRecord* driver = g->current_driver;
		EngSafeStrcpy(driver->name, name, USER_NAME_SIZE);
		g->users->SetDefaults(0);
		driver->id = 1234;
		driver->driving_test = DRIVER_TEST_PASSED;
		EngSafeStrcpy(driver->country, "FR", sizeof(driver->country));
		driver->quick_race_track = 0;
		driver->quick_race_laps = laps;
		ASSERT_TRUE(g->users->SaveMainUser());
		EngSafeStrcpy(g->settings->file.last_driver, name, USER_NAME_SIZE);
		memset(driver, 0, sizeof(*driver));
		g->screens->ReloadCurrentScreen();
		ASSERT_TRUE(g->screens->users_cc->Continue->IsShown());
		Click(g->screens->users_cc->Continue);
		ASSERT_EQ(Screen(), "MAIN");
	}

	// The race without the player's input: the computer drives the player's car too, one race
	// step per 1/60 s of game clock, until the condition holds or the menus come back.
	template <class Until>
	static int ComputerDrives(int max_steps, Until until)
	{
		Game* g = game();
		int steps = 0;
		while (steps < max_steps && !g->mwin->IsOn() && !until())
		{
			eng_main_current_time += 1.0 / 60.0;
			program_time_in_ms = (uint64_t)(eng_main_current_time * 1000.0);
			g->race_step = 1.0f / 60.0f;
			g->speed_factor = g->race_step * g->levels->race_speed_factor;
			g->drive->CompCar(0, 1);
			g->car->Tick();
			steps++;
		}
		return steps;
	}
};

#endif

// Setting up, starting, pausing and finishing a race.
#include "ALL/Source/Main/Game.h"

#include "ALL/MWin/Control/TTrialCC.h"
#include "ALL/MWin/Control/CResCC.h"
#include "Engine/ALL/EngDebug.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Controls.h"
#include "ALL/Source/Main/Graphics.h"
#include "ALL/Source/Main/Input.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/MWin/Control/QResCC.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/Sound.h"
#include "ALL/Source/Main/StateClass.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "Engine/MWin/MWin.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "ALL/Source/Traverse/Traverse.h"

// The track is set up in traverse before its graphics load; a traverse failure returns 0 without
// loading graphics.
char Game::LoadTrack()
{
	if (!traverse->Setup())
	{
		DebugErrorAlt(ENG_FUNC, "Could not setup track %d", track);
		return 0;
	}
	if (!graphics->LoadTrack())
	{
		DebugErrorAlt(ENG_FUNC, "Could not load track %d", track);
		return 0;
	}
	return 1;
}

char Game::LoadCars()
{
	if (!graphics->LoadCars())
	{
		DebugErrorAlt(ENG_FUNC, "Could not load cars");
		return 0;
	}
	return 1;
}

char Game::SetupRace(_GameType type, int track_in, int cars, char ghost_in, int formula, int level)
{
	// An out-of-range track returns 0 before any race field is changed.
	if (track_in < 0 || track_in >= TRACK_INFO_NUM_TRACKS)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid track num %d", track_in);
		return 0;
	}
	game_type = type;
	// Clamped to 1..CAR_MAX_CARS: for example 0 cars becomes 1.
	number_of_cars = cars < 1 ? 1 : (cars > CAR_MAX_CARS ? CAR_MAX_CARS : cars);
	track = track_in;
	ghost = ghost_in;
	// A negative formula or level means the driver's own formula and that formula's level.
	if (formula < 0 || level < 0)
	{
		formula = current_driver->formula_zzz;
		level = GetDriverLevel(formula);
	}
	TrackInfoInitVars(track);
	// The track loads only when it differs from the one loaded; a failed load sets -1, so the next
	// set-up tries again even for the same track.
	if (track != loaded_track) loaded_track = LoadTrack() ? track : -1;
	// Cars are reloaded on each set-up, and a failure here does not stop the race being set up.
	LoadCars();
	// The last argument is 1 only for a championship.
	if (!levels->SetupComputerCars(formula, level, -1, type == GAME_TYPE_CHAMPIONSHIP ? 1 : 0)) return 0;
	ShowInGameMessage(0, 0.0f);
	return 1;
}

void Game::StartRace(char reset)
{
	screens->End(-1);
	race_runs++;
	// With reset 0 the race state is kept, so a paused race resumes where it stood.
	if (reset) state->SetupForStartRace();
	sound->StartCarEngines();
	// The steering axis flag is cleared on each start, pause and finish.
	controls->steer_axis_in_use = 0;
	input->TakeOverDevices();
}

// What pausing and finishing share: the engines stop and the controls let go; 0 when the menus
// are on already (nothing more is done then).
static char GameReleaseRace(Game* game)
{
	game->sound->StopCarEngines();
	game->input->ReleaseDevices();
	game->controls->steer_axis_in_use = 0;
	if (!game->mwin->IsOn()) return 1;
	DebugErrorAlt(ENG_FUNC, "MWin is on [%d]", (int)game->game_type);
	return 0;
}

void Game::PauseRace()
{
	if (!GameReleaseRace(this)) return;
	switch (game_type)
	{
	case GAME_TYPE_TIME_TRIAL:
		// Only a driver who has passed the test gets the pause screen; during the test Escape
		// returns to the main menu.
		if (current_driver->driving_test == DRIVER_TEST_PASSED)
		{
			screens->StartScreen(PAUSE_SCREEN_ID, -1);
			break;
		}
		// Escape ends the driving test; a lap fast enough has passed it.
		if (current_driver->driving_test == DRIVER_TEST_JUST_PASSED) current_driver->driving_test = DRIVER_TEST_PASSED;
		screens->StartScreen(MAIN_SCREEN_ID, -1);
		break;
	case GAME_TYPE_QUICK_RACE:
		// A quick race and a championship hand Escape to their results screens' controllers.
		screens->qres_cc->EscapePressed();
		break;
	case GAME_TYPE_CHAMPIONSHIP:
		screens->c_res_cc->EscapePressed();
		break;
	default:
		DebugErrorAlt(ENG_FUNC, "Unknown game type %d", (int)game_type);
		break;
	}
}

void Game::RaceFinished()
{
	if (!GameReleaseRace(this)) return;
	switch (game_type)
	{
	case GAME_TYPE_TIME_TRIAL:
		if (current_driver->driving_test != DRIVER_TEST_PASSED) break;   // the driving test ends only by Escape
		screens->ttrial_cc->JustFinishedRacing(0);
		screens->StartScreen(TTRIAL_SCREEN_ID, -1);
		screens->ttrial_cc->CheckSubmittingFastestTime();
		break;
	case GAME_TYPE_QUICK_RACE:
		screens->StartScreen(QUICK_RES_SCREEN_ID, -1);
		break;
	case GAME_TYPE_CHAMPIONSHIP:
		screens->StartScreen(C_RES_SCREEN_ID, -1);
		break;
	default:
		DebugErrorAlt(ENG_FUNC, "Unknown game type %d", (int)game_type);
		break;
	}
}

char Game::StartQuickRace()
{
	// Every opponent takes part, as a new driver's quick-race choice has them.
	levels->SetupRaceOpponents(CAR_MAX_CARS - 1, 0, 1, 2, 3, 4, 5, 6);
	// No ghost, and formula and level -1 so SetupRace uses the driver's own.
	if (!SetupRace(GAME_TYPE_QUICK_RACE, current_driver->quick_race_track, CAR_MAX_CARS, 0, -1, -1))
	{
		DebugErrorAlt(ENG_FUNC, "PROBLEM SETTING UP RACE");
		return 0;
	}
	// The laps are set after SetupRace and before StartRace(1) resets the race state.
	car->laps = current_driver->quick_race_laps;
	StartRace(1);
	return 1;
}

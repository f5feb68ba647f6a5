/*
 * Runs the pause screen. StartingCB records when the pause began, once per race run, so a trip to
 * the options and back still counts as one pause. ResumeCB restarts the race and moves each car's
 * timing on by the paused time, so the pause adds nothing to the race times. A time trial has no
 * pause: TickCB switches to the time-trial screen. Quit depends on the game type, and a
 * championship asks for confirmation first.
 */
#include "ALL/MWin/Control/PauseCC.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "ALL/MWin/Control/CResCC.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/TarvoScreens.h"

PauseCC::PauseCC(MWinScreens* screens, MWin* mwin, Game* game)
	: PauseCollectionController(screens, mwin, game), pause_start(0), pause_run(0), to_time_trial(0)
{
}

void PauseCC::StartingCB(void*)
{
	// Only time trials are sent on to their own screen.
	to_time_trial = m_game->game_type == GAME_TYPE_TIME_TRIAL;
	// An unchanged race_runs means the screen is starting again within the same pause, so the
	// first start time is kept.
	if (!to_time_trial && pause_run != m_game->race_runs)
	{
		pause_start = program_time_in_ms;
		pause_run = m_game->race_runs;
	}
	Resume->SetEscapeButtonForParentWindow();
}

void PauseCC::TickCB()
{
	// Not from StartingCB: a screen switch must not start while this screen is being started.
	if (!to_time_trial) return;
	to_time_trial = 0;
	m_screens->GotoScreen(TTRIAL_SCREEN_ID, nullptr);
}

char PauseCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button == Resume) ResumeCB();
	else if (button == Options) OptionsCB();
	else if (button == Quit) QuitCB();
	else return 0;
	return 1;
}

void PauseCC::ResumeCB()
{
	// Zero if the clock is behind the start. A pause from 5000 to 8200 ms adds 3200 to each car's
	// start times.
	uint64_t paused = program_time_in_ms > pause_start ? program_time_in_ms - pause_start : 0;
	m_game->StartRace(0);
	Car* car = m_game->car;
	// Bounded by both the game's car count and the size of the race array.
	for (int c = 0; c < m_game->number_of_cars && c < CAR_MAX_CARS; c++)
	{
		_CarRace& r = car->race[c];
		r.race_start_time += paused;
		// A zero lap_start stays zero.
		if (r.lap_start != 0) r.lap_start += paused;
	}
}

void PauseCC::OptionsCB()
{
	m_screens->GotoScreen(OPTIONS_SCREEN_ID, nullptr);
}

void PauseCC::QuitCB()
{
	switch (m_game->game_type)
	{
	case GAME_TYPE_CHAMPIONSHIP:
		// Only a championship asks first; a quick race goes straight back to its set-up screen.
		m_mwin->PopupOkCancel("ABANDON RACE", "Are you sure you want to abandon this race ?\n\n",
		                      AfterQuitPopupCB_Static, this);
		break;
	case GAME_TYPE_QUICK_RACE:
		m_screens->GotoScreen(QUICK_RACE_SCREEN_ID, nullptr);
		break;
	default:
		// Any other type is logged and goes to the main menu.
		DebugErrorAlt(ENG_FUNC, "Unknown game type %d", (int)m_game->game_type);
		m_screens->GotoScreen(MAIN_SCREEN_ID, nullptr);
		break;
	}
}

void PauseCC::AfterQuitPopupCB_Static(MWin*, char result, void* user)
{
	if (user) ((PauseCC*)user)->AfterQuitPopupCB(result);
}

void PauseCC::AfterQuitPopupCB(char result)
{
	// Only result 1 goes on to abandon the race.
	if (result != 1) return;
	m_game->GetScreens()->c_res_cc->RaceAbandoned();
}

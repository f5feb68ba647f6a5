/*
 * Shows the quick-race results and handles Escape during a quick race. StartingCB fills each row
 * through ResultsRowsFill, with the car's colour, name and time, fits the results box to the rows
 * filled, and shows the fastest lap. EscapePressed picks the pause screen or the results. When the
 * player has finished, FinishCurrentRace first runs the other cars to the finish by ticking them
 * at a fixed step with the clock moved forward. It then restores the clock, the step and the speed
 * factor it saved.
 */
#include "ALL/MWin/Control/QResCC.h"

#include <math.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "ALL/MWin/Control/CarPaint.h"
#include "ALL/MWin/Control/ResultsRows.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/Sound.h"
#include "ALL/Source/Main/TarvoScreens.h"

void QResCC::StartingCB(void*)
{
	Car* car = m_game->car;
	// Capped at CAR_MAX_CARS so the rows array is never overrun.
	int cars = m_game->number_of_cars < CAR_MAX_CARS ? m_game->number_of_cars : CAR_MAX_CARS;
	int box_bottom = -1;
	int rows[CAR_MAX_CARS];
	ResultsRowsFill(car->race, cars, rows);
	for (int p = 0; p < QRES_NUM_ROWS; p++)
	{
		int found = p < CAR_MAX_CARS ? rows[p] : -1;
		MWinButton* row[3] = { Positions[p], Names[p], Times[p] };
		// Rows with no car are blanked with a space.
		if (found < 0 || p >= cars)
		{
			for (MWinButton* label : row) label->SetText(" ");
			continue;
		}
		for (MWinButton* label : row) CarPaintSetTextColour(m_game, found, label);
		Names[p]->SetText(m_game->levels->GetDriverName(found));
		const _CarRace& r = car->race[found];
		uint64_t shown = r.total;
		// For a car still racing the current lap is added: a total of 90000 with 1200 into the lap
		// shows 91200.
		if (r.lap >= 0 && r.lap < car->laps) shown += r.lap_time;   // still racing
		char text[CAR_TEXT_LEN];
		// A car that never crossed the start line has no time to show.
		Times[p]->SetText(shown ? Car::ConvertTimeInTicksToStr((unsigned long)shown, text) : "--:--:--");
		const _Dimension* area = Times[p]->GetOrigArea();
		// Ends as the bottom of the last filled row.
		box_bottom = (int)(area->y + area->h);
	}
	// Only the bottom edge gets a computed value: 20 below the last time shown.
	if (box_bottom >= 0) ResBox->SetOrigBoundingBox(-9999, -9999, -9999, box_bottom + 20);

	int fastest = -1;
	for (int c = 0; c < cars; c++)
	{
		uint64_t best = car->race[c].best_lap;
		// A zero best lap is skipped, and on a tie the earlier car keeps the title.
		if (best != 0 && (fastest < 0 || best < car->race[fastest].best_lap)) fastest = c;
	}
	if (fastest >= 0)
	{
		char text[CAR_TEXT_LEN];
		CarPaintSetTextColour(m_game, fastest, FastestText);
		FastestText->SetTextPrintf("FASTEST  LAP  %s  BY  %s",
		                           Car::ConvertTimeInTicksToStr((unsigned long)car->race[fastest].best_lap, text),
		                           m_game->levels->GetDriverName(fastest));
	}
	else
		FastestText->Hide();
	Quit->SetEscapeButtonForParentWindow();
}

char QResCC::ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo*)
{
	if (button == Options) OptionsCB();
	else if (button == Quit) QuitCB();
	else return 0;
	return 1;
}

void QResCC::OptionsCB()
{
	m_screens->GotoScreen(OPTIONS_SCREEN_ID, nullptr);
}

void QResCC::QuitCB()
{
	m_screens->GotoScreen(QUICK_RACE_SCREEN_ID, nullptr);
}

char QResCC::AllOpponentsFinished()
{
	int cars = m_game->number_of_cars < CAR_MAX_CARS ? m_game->number_of_cars : CAR_MAX_CARS;
	// Starts at 1, skipping the player's car 0.
	for (int c = 1; c < cars; c++)
		if (m_game->car->race[c].finish_state == CAR_RACING) return 0;
	return 1;
}

void QResCC::EscapePressed()
{
	// Stays the pause screen when the player alone is racing.
	unsigned int screen = PAUSE_SCREEN_ID;
	if (m_game->number_of_cars > 1)
	{
		// The player has finished: the others are run to the finish and the results are shown.
		if (m_game->car->race[0].finish_state != CAR_RACING)
		{
			FinishCurrentRace();
			screen = QUICK_RES_SCREEN_ID;
		}
		else if (AllOpponentsFinished())
			screen = QUICK_RES_SCREEN_ID;
	}
	m_screens->StartScreen(screen, -1);
}

// Step 16.6667 ms from 1000: 2 steps give 1033 and 3 steps give 1050.
uint64_t QResCC::ClockAfterSteps(uint64_t start, double step_ms, int steps)
{
	// A hair above the product keeps a sum such as 6000 x 16.666... ms from landing one ms short.
	return start + (uint64_t)floor(step_ms * (double)steps + 1e-6);
}

void QResCC::FinishCurrentRace()
{
	Game* game = m_game;
	Car* car = game->car;
	// The clock, the step and the speed factor are saved here and restored after the loop, so the
	// live game goes on unchanged.
	const uint64_t saved_clock = program_time_in_ms;
	const float saved_step = game->race_step;
	const float saved_speed_factor = game->speed_factor;
	// Set while the cars are run to the finish, and the engines are stopped so nothing is heard.
	car->silent_finish = 1;
	game->sound->StopCarEngines();

	// The race's own step: never longer than a normal frame, so a long last frame cannot carry
	// a car through a wall.
	float step = game->GetFrameTimeStep();
	// The `!(step > 0)` form also catches NaN. Any such step, or one over 1/60 s, becomes 1/60 s.
	if (!(step > 0.0f) || step > 1.0f / 60.0f) step = 1.0f / 60.0f;
	game->race_step = step;
	// The speed factor follows the step, as it does for a live frame.
	game->speed_factor = step * game->levels->race_speed_factor;

	char finished = 0;
	// At 1/60 s the cap is about 1667 s of race time.
	for (int steps = 1; steps <= QRES_MAX_FINISH_STEPS; steps++)
	{
		// The clock is set from the saved start at each step, not added to.
		program_time_in_ms = ClockAfterSteps(saved_clock, step * 1000.0, steps);
		car->Tick();
		// With one car there are no opponents to wait for.
		if (game->number_of_cars <= 1 || AllOpponentsFinished())
		{
			finished = 1;
			break;
		}
	}

	car->silent_finish = 0;
	program_time_in_ms = saved_clock;
	game->race_step = saved_step;
	game->speed_factor = saved_speed_factor;
	// The cap was reached with a car still racing; the race is left as it stands.
	if (!finished) DebugErrorAlt(ENG_FUNC, "Could not finish race");
}

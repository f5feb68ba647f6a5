// The start sequence of a race, timed on the game clock.
#include "ALL/Source/Main/StateClass.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngString.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"

// The 64-bit ms clock is cut to its low 32 bits to match the EngUInt32 timing fields.
static EngUInt32 StateNow()
{
	return (EngUInt32)(program_time_in_ms & 0xFFFFFFFFULL);
}

StateClass::StateClass(Game* game_in)
	: game(game_in), wait_time(1000), step_time(1000), step_start(0), countdown(0), go_showing(0), go_start(0),
	  state(STATE_IDLE)
{
	DebugAssert(game != nullptr, ENG_FUNC, "No game.");
	memset(text, 0, sizeof(text));
}

void StateClass::SetupForStartRace()
{
	state = STATE_WAITING;
	step_start = StateNow();
	go_showing = 0;
	game->car->SetupStartingRacePositions();
	game->car->ResetVars();
}

void StateClass::Tick()
{
	EngUInt32 now = StateNow();
	if (state == STATE_WAITING)
	{
		// The comparison is strict, so the countdown starts just after the wait. A time trial
		// skips the countdown and starts at once.
		if (now > step_start + wait_time)
		{
			if (game->game_type == GAME_TYPE_TIME_TRIAL)
			{
				StartRace();
			}
			else
			{
				state = STATE_COUNTDOWN;
				countdown = 3;
				snprintf(text, sizeof(text), "3");
			}
			step_start = now;
		}
	}
	else if (state == STATE_COUNTDOWN)
	{
		// With 1000 ms steps, "3" shows when the wait ends, "2" one second later, then "1"; the
		// next step reaches 0 and starts the race, and StartRace then replaces the text with
		// "GO!".
		if (now > step_start + step_time)
		{
			countdown--;
			char number[16];
			snprintf(number, sizeof(number), "%d", countdown);
			EngSafeStrcpy(text, number, sizeof(text));
			if (countdown <= 0) StartRace();
			step_start = now;
		}
	}
	// "GO!" stays up for 1000 ms of the game clock.
	if (go_showing && now >= go_start + 1000) go_showing = 0;
}

void StateClass::StartRace()
{
	EngUInt32 now = StateNow();
	state = STATE_RACING;
	int cars = game->number_of_cars;
	if (cars > CAR_MAX_CARS) cars = CAR_MAX_CARS;
	// Race start times take the full 64-bit clock, not the truncated StateNow value.
	for (int c = 0; c < cars; c++) game->car->race[c].race_start_time = program_time_in_ms;
	if (game->game_type != GAME_TYPE_TIME_TRIAL)
	{
		go_start = now;
		snprintf(text, sizeof(text), "GO!");
		go_showing = 1;
	}
}

void StateClass::Render()
{
	if (state == STATE_COUNTDOWN || go_showing) RenderCountdown();
}

void StateClass::RenderCountdown()
{
	EngFont* font = game->GetFont();
	if (!font->IsCreated()) return;
	EngFontPrepareForDrawing(1);
	font->SetScale(7.0f, 7.0f);
	font->SetColour(0.0f, 0.0f, 0.0f, 0.8f);
	// A dark copy is drawn 5 units right and down as a shadow, then the text is drawn on top at
	// the centre, 320, 240.
	font->DrawStringAlign(325.0f, 245.0f, 1, 1, text, 0);
	if (go_showing) font->SetColour(1.0f, 1.0f, 1.0f, 1.0f);
	else font->SetColour(0.1f, 1.0f, 0.3f, 0.8f);
	font->DrawStringAlign(320.0f, 240.0f, 1, 1, text, 0);
	EngFontRestoreAfterDrawing();
}

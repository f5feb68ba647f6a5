// The race state: the wait, the countdown "3", "2", "1" and "GO!", and racing.
#ifndef STATECLASS_H
#define STATECLASS_H

#include "Engine/ALL/EngTypes.h"

class Game;

#define STATE_IDLE       0
#define STATE_WAITING    1
#define STATE_COUNTDOWN  2
#define STATE_RACING     3

class StateClass
{
public:
	Game* game;
	EngUInt32 wait_time;           // ms between the start of the sequence and the countdown
	EngUInt32 step_time;           // ms of each countdown step
	EngUInt32 step_start;          // game clock when the current wait or step began
	int countdown;                 // 3, 2, 1, then 0
	char text[4];                  // "3", "2", "1" or "GO!"
	char go_showing;
	EngUInt32 go_start;            // game clock when "GO!" appeared
	char state;                    // STATE_*

	explicit StateClass(Game* game);

	void SetupForStartRace();
	void Tick();
	void StartRace();
	void Render();
	void RenderCountdown();
};

#endif

// Turns the player's input actions into steering and speed for the player's car.
// The input part calls the operations when a device element changes; the game calls Tick once
// per racing tick. One slot per player, of which the game uses slot 0.
#ifndef CONTROLS_H
#define CONTROLS_H

#include "Engine/ALL/EngTypes.h"

class GameRaceLink;
class Car;

#define CONTROLS_MAX_PLAYERS 8

class Controls
{
public:
	GameRaceLink* game;
	Car* car;
	char steer_left[CONTROLS_MAX_PLAYERS];
	char steer_right[CONTROLS_MAX_PLAYERS];
	char accelerate[CONTROLS_MAX_PLAYERS];
	EngInt32 speed_value[CONTROLS_MAX_PLAYERS];
	char steer_axis_in_use;        // while 1 the player's wheels do not straighten by themselves
	char speed_input_used;         // 1 once any speed control was used

	explicit Controls(GameRaceLink* game);

	void Reset();
	void Tick(char player);
	void SteerAxis(char player, int value);
	void SpeedAxis(char player, int value);
	void SteerButton(char player, char direction, char pressed);
	void SteerPOV(char player, char value);
	void SpeedButton(char player, char accelerate_button, char pressed);
	void Horn(char player, char pressed);
	void EscapePressed(char player, char pressed);

private:
	static char ValidPlayer(char player);
};

#endif

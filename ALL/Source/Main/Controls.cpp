// Player input applied to the player's car.
#include "ALL/Source/Main/Controls.h"

#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/GameRaceLink.h"

Controls::Controls(GameRaceLink* game_link)
{
	DebugAssertAlt(game_link != nullptr, ENG_FUNC, "No game.");
	game = game_link;
	// A missing car leaves every per-player operation that uses it returning early, and only the
	// Tick, SteerAxis and SpeedAxis paths check it.
	car = game ? game->GetCar() : nullptr;
	DebugAssertAlt(car != nullptr, ENG_FUNC, "No car.");
	Reset();
	steer_axis_in_use = 0;
	speed_input_used = 0;
}

char Controls::ValidPlayer(char player)
{
	return player >= 0 && player < CONTROLS_MAX_PLAYERS;
}

void Controls::Reset()
{
	memset(steer_left, 0, sizeof(steer_left));
	memset(steer_right, 0, sizeof(steer_right));
	memset(accelerate, 0, sizeof(accelerate));
	memset(speed_value, 0, sizeof(speed_value));
}

void Controls::Tick(char player)
{
	if (!ValidPlayer(player) || !car) return;
	int p = (int)player;
	// With both held both apply, left first, so they cancel out.
	if (steer_left[p]) car->Steer(player, -1, 6);
	if (steer_right[p]) car->Steer(player, 1, 6);
	if (!steer_left[p] && !steer_right[p]) car->Steer(player, 0, 0);
	// Six while the accelerate flag is set, else zero, applied every tick.
	car->SpeedChange(player, accelerate[p] ? 6 : 0);
}

void Controls::SteerAxis(char player, int value)
{
	if (!ValidPlayer(player) || !car) return;
	// The driver's steering setting scales the axis, and positive values steer negative. For
	// example, a setting of 5 and a value of 3000 give 10 * 3000 * -0.1 / 3000 = -1.0, and that is
	// then clamped to the car's steering limit.
	float angle = (float)(game->GetDriverSteering() + 5) * (float)value * -0.1f / 3000.0f;
	if (angle > car->steering_limit) angle = car->steering_limit;
	if (angle < -car->steering_limit) angle = -car->steering_limit;
	car->motion[(int)player].steering_angle = angle;
	steer_axis_in_use = 1;
}

void Controls::SpeedAxis(char player, int value)
{
	if (!ValidPlayer(player) || !car) return;
	int p = (int)player;
	// The axis asks for a target speed rather than full throttle.
	speed_value[p] = (3025 - value) / 24;
	// The flag is set only here, when the axis moves, and Tick keeps using it until the next axis
	// event.
	accelerate[p] = (float)speed_value[p] > car->motion[p].speed;
	speed_input_used = 1;
}

void Controls::SteerButton(char player, char direction, char pressed)
{
	if (!ValidPlayer(player)) return;
	// A negative direction is left; zero or positive is right.
	if (direction < 0) steer_left[(int)player] = pressed;
	else steer_right[(int)player] = pressed;
	steer_axis_in_use = 0;
}

void Controls::SteerPOV(char player, char value)
{
	if (!ValidPlayer(player)) return;
	int p = (int)player;
	// Any other POV value releases both directions.
	steer_left[p] = value == -1;
	steer_right[p] = value == 1;
	steer_axis_in_use = 0;
}

void Controls::SpeedButton(char player, char accelerate_button, char pressed)
{
	if (!ValidPlayer(player)) return;
	// A release of another speed button changes no flag, but it still marks speed input as used.
	if (accelerate_button) accelerate[(int)player] = pressed;
	speed_input_used = 1;
}

void Controls::Horn(char, char)
{
}

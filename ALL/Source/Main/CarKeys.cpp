// Keyboard steering of the player's car straight from the key states (the game steers through
// the controls instead); kept apart because it reaches into the window's key states.
#include "ALL/Source/Main/Car.h"

#include "Engine/ALL/EngWindow.h"

void Car::Key(char car)
{
	if (car != 0) return;
	_CarMotion& m = motion[0];
	float sf = game->GetSpeedFactor();
	if (eng_key_down[244] >= 2)
	{
		m.steering_angle += 6.0f * parms[0].steering_rate * sf;
		m.steering = 1;
	}
	else if (eng_key_down[245] >= 2)
	{
		m.steering_angle += -6.0f * parms[0].steering_rate * sf;
		m.steering = 1;
	}
	else
	{
		m.steering = 0;
	}
	if (m.steering_angle > steering_limit) m.steering_angle = steering_limit;
	if (m.steering_angle < -steering_limit) m.steering_angle = -steering_limit;
	m.accelerating = eng_key_down[65] >= 2;
}

/*
 * Controls turns held buttons, analogue axes and the POV hat into steering and speed requests for
 * a car, tested on a CarTestRace. Buttons set flags that take effect on Controls::Tick, which
 * steers by a step of 6 x steering rate x speed factor. The steering axis writes the angle at
 * once, and the wheels hold that angle until a button is used again. The speed axis asks for a
 * target speed and clears the request once the car reaches it.
 */
#include <gtest/gtest.h>

#include "tests/ALL/Source/Main/CarTestRace.h"

TEST(Controls, HeldButtonsSteerAndCancelOut)
{
	CarTestRace race;
	Controls* controls = race.controls;
	_CarMotion& m = race.car->motion[0];
	// With the CarTestRace steering rate of 1, this factor gives an easy step: 6 x 1 x 0.01 =
	// 0.06.
	race.speed_factor = 0.01f;
	controls->SteerButton(0, -1, 1);
	controls->Tick(0);
	EXPECT_NEAR(m.steering_angle, 0.06f, 1e-6);   // 6 x rate x sf to the left
	controls->SteerButton(0, 1, 1);
	controls->Tick(0);
	EXPECT_NEAR(m.steering_angle, 0.06f, 1e-6);   // both held: no change
	EXPECT_EQ(m.steering, 1);
	controls->SteerButton(0, -1, 0);
	controls->SteerButton(0, 1, 0);
	controls->Tick(0);
	EXPECT_EQ(m.steering, 0);                       // the wheels may straighten again
	controls->SpeedButton(0, 1, 1);
	controls->Tick(0);
	EXPECT_EQ(m.accelerating, 1);
	EXPECT_EQ(controls->speed_input_used, 1);
	controls->SpeedButton(0, 0, 0);                 // another speed button: accelerate stays
	controls->Tick(0);
	EXPECT_EQ(m.accelerating, 1);
	controls->Reset();
	controls->Tick(0);
	EXPECT_EQ(m.accelerating, 0);
	EXPECT_EQ(controls->speed_input_used, 1);       // Reset keeps the two flags
}

TEST(Controls, SteeringAxisSetsTheAngleAndHoldsIt)
{
	CarTestRace race;
	Controls* controls = race.controls;
	_CarMotion& m = race.car->motion[0];
	race.Place(0, 300.0f, 200.0f, 0.0f);
	controls->SteerAxis(0, 1000);   // (9 + 5) x 1000 x -0.1 / 3000
	EXPECT_NEAR(m.steering_angle, -14.0f * 1000.0f * 0.1f / 3000.0f, 1e-6);
	// Full deflection on the axis gives 0.7, the full lock also used by the driver tests.
	controls->SteerAxis(0, -32768);
	EXPECT_EQ(m.steering_angle, 0.7f);
	controls->SteerAxis(0, 0);
	EXPECT_EQ(m.steering_angle, 0.0f);
	controls->SteerAxis(0, 1000);
	float held = m.steering_angle;
	race.Tick();                      // no button held: the wheels keep the axis angle
	EXPECT_EQ(m.steering_angle, held);
	controls->SteerButton(0, 1, 0);   // a button again: they self-centre
	EXPECT_EQ(controls->steer_axis_in_use, 0);
	race.Tick();
	EXPECT_GT(m.steering_angle, held);
}

TEST(Controls, SpeedAxisAsksForATargetSpeed)
{
	CarTestRace race;
	Controls* controls = race.controls;
	// At 3025 and above, the axis asks for no speed, and accelerate stays off.
	controls->SpeedAxis(0, 3025);
	EXPECT_EQ(controls->speed_value[0], 0);
	EXPECT_EQ(controls->accelerate[0], 0);
	controls->SpeedAxis(0, 4000);
	EXPECT_EQ(controls->accelerate[0], 0);
	controls->SpeedAxis(0, 625);      // (3025 - 625) / 24 = 100
	EXPECT_EQ(controls->speed_value[0], 100);
	EXPECT_EQ(controls->accelerate[0], 1);
	race.car->motion[0].speed = 100.0f;
	// Once the car reaches the asked 100, the same axis value no longer accelerates.
	controls->SpeedAxis(0, 625);
	EXPECT_EQ(controls->accelerate[0], 0);
	controls->SteerPOV(0, -1);
	EXPECT_EQ(controls->steer_left[0], 1);
	// A hat value of 3 clears both steering flags.
	controls->SteerPOV(0, 3);
	EXPECT_EQ(controls->steer_left[0] + controls->steer_right[0], 0);
}

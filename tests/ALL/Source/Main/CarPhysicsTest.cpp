#include <gtest/gtest.h>

#include <cmath>

#include "tests/ALL/Source/Main/CarTestRace.h"

static const float RIGHT = 4.712389f;   // heading of a car driving towards larger x

TEST(CarPhysics, ConstructionSizesTheCarsForTheTrack)
{
	CarTestRace race;
	Car* car = race.car;
	EXPECT_EQ(car->car_width, 20.0f);          // track 0's car size
	EXPECT_FLOAT_EQ(car->scale, 0.8f);
	EXPECT_FLOAT_EQ(car->wheel_offset_x, 7.0f);
	EXPECT_FLOAT_EQ(car->outline[0].x, -0.85f * 10.0f * 0.9f);
	EXPECT_FLOAT_EQ(car->outline[2].y, 1.3f * 10.0f * 0.9f);
	EXPECT_EQ(car->turn_factor, 4.8f);
	EXPECT_EQ(car->steering_limit, 0.7f);
	EXPECT_EQ(car->race[0].lap, -1);
	EXPECT_STREQ(car->race[0].best_lap_text, "--:--:--");
	// Car 0 stands on grid slot 0 of track 0, facing 271 degrees.
	EXPECT_EQ(car->motion[0].x, 282.0f);
	EXPECT_EQ(car->motion[0].y, 73.0f);
	EXPECT_NEAR(car->motion[0].heading, 271.0f * 0.017453292f, 1e-5);
}

TEST(CarPhysics, CornersFollowTheHeading)
{
	CarTestRace race;
	race.Place(0, 100.0f, 100.0f, 0.0f);
	const _CarMotion& m = race.car->motion[0];
	// Facing up: the front corners are above the centre, front left on the left.
	EXPECT_LT(m.corners[0].y, 100.0f);
	EXPECT_LT(m.corners[0].x, 100.0f);
	EXPECT_GT(m.corners[2].y, 100.0f);
	EXPECT_NEAR(m.corners[1].x - 100.0f, 0.81f * 0.85f * 10.0f, 1e-4);
	race.Place(0, 100.0f, 100.0f, RIGHT);
	EXPECT_GT(m.corners[0].x, 100.0f);   // facing right: the front is to the right
	EXPECT_LT(m.corners[0].y, 100.0f);   // and its left is up
}

TEST(CarPhysics, WheelsReturnToStraightWithoutCrossingZero)
{
	CarTestRace race;
	race.speed_factor = 0.05f;
	race.car->motion[0].steering_angle = 0.1f;
	race.car->motion[0].steering = 0;
	race.car->ApplySteerRot(0);
	EXPECT_EQ(race.car->motion[0].steering_angle, 0.0f);
	race.car->motion[0].steering_angle = -0.3f;
	race.car->ApplySteerRot(0);
	EXPECT_NEAR(race.car->motion[0].steering_angle, -0.175f, 1e-6);
	// Heading changed by angle x sf x turn factor.
	race.Place(0, 300.0f, 200.0f, 1.0f);
	race.car->motion[0].steering_angle = 0.5f;
	race.car->motion[0].steering = 1;
	race.car->ApplySteerRot(0);
	EXPECT_NEAR(race.car->motion[0].heading, 1.0f + 0.5f * 0.05f * 4.8f, 1e-5);
	EXPECT_EQ(race.car->motion[0].steering_angle, 0.5f);
}

TEST(CarPhysics, AnalogueAxisHoldsThePlayersWheels)
{
	CarTestRace race;
	race.controls->steer_axis_in_use = 1;
	race.car->motion[0].steering_angle = 0.3f;
	race.car->ApplySteerRot(0);
	EXPECT_EQ(race.car->motion[0].steering_angle, 0.3f);
}

TEST(CarPhysics, AccelerationBrakingAndTopSpeed)
{
	CarTestRace race;
	_CarMotion& m = race.car->motion[0];
	race.speed_factor = 0.1f;
	m.accelerating = 1;
	race.car->ApplyAcceleration(0);
	EXPECT_FLOAT_EQ(m.speed, 10.0f);
	m.speed = 195.0f;
	race.car->ApplyAcceleration(0);
	EXPECT_EQ(m.speed, 200.0f);
	// At the top speed: no faster, and the engine sound is left alone.
	int updates = race.engine_updates[0];
	race.car->ApplyAcceleration(0);
	EXPECT_EQ(m.speed, 200.0f);
	EXPECT_EQ(race.engine_updates[0], updates);
	m.speed = 250.0f;   // above the top speed after a collision: stays
	race.car->ApplyAcceleration(0);
	EXPECT_EQ(m.speed, 250.0f);
	m.accelerating = 0;
	m.speed = 5.0f;
	race.car->ApplyAcceleration(0);
	EXPECT_EQ(m.speed, 0.0f);
	m.speed = -5.0f;    // backwards: braking moves towards 0 and may pass it
	race.car->ApplyAcceleration(0);
	EXPECT_FLOAT_EQ(m.speed, 5.0f);
}

TEST(CarPhysics, SteeringInputs)
{
	CarTestRace race;
	_CarMotion& m = race.car->motion[0];
	race.speed_factor = 0.01f;
	race.car->Steer(0, -1, 6);   // left
	EXPECT_NEAR(m.steering_angle, 0.06f, 1e-6);
	EXPECT_EQ(m.steering, 1);
	race.car->Steer(0, 1, 100);  // hard right: limited
	EXPECT_EQ(m.steering_angle, -0.7f);
	m.steering_angle = 0.0f;
	race.car->Steer(0, 0, 1000); // analogue: amount x rate x sf x -0.002
	EXPECT_NEAR(m.steering_angle, -0.02f, 1e-6);
	m.steering_angle = -0.7f;
	race.car->Steer(0, 1, 0);
	EXPECT_EQ(m.steering, 0);
	EXPECT_EQ(m.steering_angle, -0.7f);
}

TEST(CarPhysics, MovesAlongItsHeading)
{
	CarTestRace race;
	race.Place(0, 300.0f, 200.0f, 0.0f, 60.0f);
	race.speed_factor = 0.5f;
	EXPECT_EQ(race.car->MoveCar(0), 0);
	EXPECT_NEAR(race.car->motion[0].y, 170.0f, 1e-4);
	EXPECT_NEAR(race.car->motion[0].x, 300.0f, 1e-4);
	race.Place(0, 300.0f, 200.0f, RIGHT, 60.0f);
	race.car->MoveCar(0);
	EXPECT_NEAR(race.car->motion[0].x, 330.0f, 1e-3);
}

TEST(CarPhysics, TheEdgeSlowsOnlyAFastCar)
{
	CarTestRace race;
	race.PaintColumn(250.0f, 350.0f, ALPHA_EDGE);
	float threshold = race.car->scale * 100.0f;
	race.Place(0, 300.0f, 200.0f, 0.0f, threshold);
	race.speed_factor = 0.01f;
	EXPECT_EQ(race.car->MoveCar(0), 2);
	EXPECT_EQ(race.car->motion[0].speed, threshold);
	race.car->motion[0].speed = 150.0f;
	race.car->MoveCar(0);
	EXPECT_FLOAT_EQ(race.car->motion[0].speed, 150.0f - 100.0f * 1.2f * 0.01f);
	EXPECT_GT(race.rumbles_on[0], 0);
}

TEST(CarPhysics, StartingGrid)
{
	CarTestRace two(2, GAME_TYPE_QUICK_RACE);
	two.car->SetupStartingRacePositions();
	EXPECT_EQ(two.car->grid_slot[0], 1);
	EXPECT_EQ(two.car->grid_slot[1], 0);
	CarTestRace one(1, GAME_TYPE_TIME_TRIAL);
	one.car->grid_slot[0] = 5;
	one.car->SetupStartingRacePositions();
	EXPECT_EQ(one.car->grid_slot[0], 0);
	// A quick race draws distinct slots for the computer cars; the player starts last.
	CarTestRace eight(8, GAME_TYPE_QUICK_RACE);
	eight.car->SetupStartingRacePositions();
	EXPECT_EQ(eight.car->grid_slot[0], 7);
	int seen = 0;
	for (int c = 1; c < 8; c++) seen |= 1 << eight.car->grid_slot[c];
	EXPECT_EQ(seen, 0x7f);
	// Other race types put the computer cars in reverse order.
	CarTestRace other(4, GAME_TYPE_TIME_TRIAL);
	other.car->SetupStartingRacePositions();
	EXPECT_EQ(other.car->grid_slot[1], 2);
	EXPECT_EQ(other.car->grid_slot[3], 0);
}

TEST(CarPhysics, WheelPhaseWraps)
{
	CarTestRace race;
	race.speed_factor = 0.1f;
	race.car->motion[0].speed = 30.0f;    // -1.5 per tick
	race.car->UpdateCarTextureNum(0);
	EXPECT_NEAR(race.car->motion[0].wheel_phase, 2.5f, 1e-5);
	race.car->motion[0].speed = -100.0f;  // +5 per tick
	race.car->UpdateCarTextureNum(0);
	EXPECT_NEAR(race.car->motion[0].wheel_phase, 3.5f, 1e-5);
}

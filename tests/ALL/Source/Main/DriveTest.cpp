#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/ALL/Source/Main/CarTestRace.h"

static const float RIGHT = 4.712389f;

// A straight road along x between walls at y = 100 and y = 300, driven towards larger x.
class DriveRace : public CarTestRace
{
public:
	explicit DriveRace(int cars) : CarTestRace(cars)
	{
		for (int x = 0; x < TRAV_CELLS; x++)
		{
			for (int y = 0; y < TRAV_CELLS; y++)
			{
				_TravInfo& cell = traverse->cells[0][x][y];
				for (int k = 0; k < TRAV_NUM_DESIRED; k++) cell.desired_headings[k] = RIGHT;
				cell.centre.x = x * 5 + 2;
				cell.centre.y = 200;
				cell.wall_point[0].x = cell.wall_point[1].x = x * 5 + 2;
				cell.wall_point[0].y = 100;
				cell.wall_point[1].y = 300;
				traverse->track_vars[0][0].speed[x][y] = 128;
			}
		}
		traverse->track_parms[0][0].look_ahead = 60;
		traverse->track_parms[0][0].top_speed = 300.0f;
		for (int c = 0; c < CAR_MAX_CARS; c++) car->parms[c].look_ahead_factor = 1.0f;
	}
};

TEST(Drive, ACarOffTheGridIsLeftAlone)
{
	DriveRace race(2);
	race.Place(1, 700.0f, 200.0f, 0.0f);
	ASSERT_EQ(race.car->motion[1].cell, nullptr);
	race.car->motion[1].accelerating = 1;
	race.drive->CompCar(1, 1);
	EXPECT_EQ(race.car->motion[1].steering_angle, 0.0f);
	EXPECT_EQ(race.car->motion[1].accelerating, 1);
}

TEST(Drive, SteersTowardsTheRoadAheadAndAcceleratesBelowTheSpeedField)
{
	DriveRace race(2);
	race.Place(1, 300.0f, 200.0f, RIGHT + 0.785398f, 50.0f);   // facing up-right, the road goes right
	race.drive->CompCar(1, 1);
	EXPECT_EQ(race.car->motion[1].steering_angle, -0.7f);   // hard right
	EXPECT_EQ(race.car->motion[1].accelerating, 1);         // 50 <= 128 / 255 x 300
	race.Place(1, 300.0f, 200.0f, RIGHT, 160.0f);  // on course and too fast
	race.car->motion[1].steering_angle = 0.0f;
	race.car->motion[1].steering = 1;
	race.drive->CompCar(1, 1);
	EXPECT_EQ(race.car->motion[1].steering_angle, 0.0f);   // neither side much better: untouched
	EXPECT_EQ(race.car->motion[1].steering, 1);
	EXPECT_EQ(race.car->motion[1].accelerating, 0);
	// The speed-field mix squares the field in.
	race.car->parms[1].speed_field_mix = 1.0f;
	race.car->motion[1].speed = 100.0f;            // above (128 / 255)^2 x 300 = 75.6
	race.drive->AccelerateOrBrakeCar(1);
	EXPECT_EQ(race.car->motion[1].accelerating, 0);
}

// A look point on a cell that no cross-section of the road reached (no centre): the driver
// aims at the look point on its desired heading. Aiming at the picture's corner instead,
// far from every candidate, left the steering as it was, and a car turning at full lock
// could circle there for good.
TEST(Drive, ALookPointWithoutARoadCentreIsAimedAtItself)
{
	DriveRace race(2);
	race.Place(1, 300.0f, 200.0f, RIGHT + 0.785398f, 100.0f);   // facing up-right, turning left
	race.car->motion[1].steering_angle = 0.5f;
	race.car->motion[1].steering = 1;
	_Vector2d q = { 360.0f, 200.0f };   // 60 pixels along the desired heading
	_TravInfo* cell = nullptr;
	race.drive->GetTravInfoAtGridPos(0, q, &cell);
	cell->centre.x = 0;
	cell->centre.y = 0;
	race.drive->CompCar(1, 0);
	EXPECT_EQ(race.car->motion[1].steering_angle, -0.7f);   // hard right, back to the road
	EXPECT_EQ(race.car->motion[1].accelerating, 1);
}

// A car whose centre stands on a wall cell of the coarse grid (brushing the kerb): the
// analysis gave that cell no heading and no speed, so the driver goes by the nearest road
// cell beside it. By the wall cell alone it would brake to a standstill for good.
TEST(Drive, ACarOnAWallCellDrivesByTheRoadBesideIt)
{
	DriveRace race(2);
	race.Place(1, 300.0f, 200.0f, RIGHT + 0.785398f, 50.0f);   // facing up-right
	const _CarMotion& m = race.car->motion[1];
	race.traverse->trav_alpha[0][m.cell_x][m.cell_y] = ALPHA_WALL;
	memset(&race.traverse->cells[0][m.cell_x][m.cell_y], 0, sizeof(_TravInfo));
	race.traverse->track_vars[0][0].speed[m.cell_x][m.cell_y] = 0;
	race.drive->CompCar(1, 0);
	EXPECT_EQ(m.steering_angle, -0.7f);   // back to the road's heading, hard right
	EXPECT_EQ(m.accelerating, 1);         // 50 <= 128 / 255 x 300
}

// Puts the target at a sideways distance d from the straight-ahead point of a car facing up.
static float SteeringAfterDeviation(float d)
{
	DriveRace race(2);
	for (int x = 0; x < TRAV_CELLS; x++)
		for (int y = 0; y < TRAV_CELLS; y++) race.traverse->cells[0][x][y].desired_headings[0] = 0.0f;
	race.traverse->track_parms[0][0].look_ahead = 100;
	race.Place(1, 300.0f - d, 300.0f, 0.0f);
	_Vector2d q = { 300.0f - d, 200.0f };
	_TravInfo* cell = nullptr;
	race.drive->GetTravInfoAtGridPos(0, q, &cell);
	cell->centre.x = 300;
	cell->centre.y = 200;
	race.drive->CompCar(1, 0);
	return race.car->motion[1].steering_angle;
}

TEST(Drive, SteeringAmountFromTheDeviation)
{
	float sf = 1.0f / 60.0f;
	// (d^2)^2 / L^2 = 149.5 steers by 149 / 50 = 2; 150.5 steers by the whole 150.
	EXPECT_NEAR(SteeringAfterDeviation(powf(149.5f * 400.0f, 0.25f)), -2.0f * sf, 1e-6);
	EXPECT_EQ(SteeringAfterDeviation(powf(150.5f * 400.0f, 0.25f)), -0.7f);
}

TEST(Drive, OvertakesASlowerCarOnTheSideWithMoreRoom)
{
	DriveRace race(2);
	race.Place(0, 320.0f, 180.0f, RIGHT, 40.0f);   // the slower car, nearer the top wall
	race.Place(1, 300.0f, 180.0f, RIGHT, 120.0f);
	race.car->motion[1].avoided_car = -1;
	_Vector2d target = { 362.0f, 200.0f }, aim;
	float distance = 0.0f;
	ASSERT_TRUE(race.drive->AvoidOtherCars(1, &target, 60.0f, &aim, &distance));
	EXPECT_EQ(race.car->motion[1].avoided_car, 0);
	EXPECT_EQ(race.car->motion[1].avoidance_side, 1);   // towards the farther wall
	EXPECT_GT(aim.y, 180.0f);
	EXPECT_GT(distance, 0.0f);
	EXPECT_EQ(race.car->motion[1].x, 300.0f);           // put back where it was
	// Still faster and close: it keeps avoiding.
	ASSERT_TRUE(race.drive->AvoidOtherCars(1, &target, 60.0f, &aim, &distance));
	EXPECT_EQ(distance, 40.0f);
	// At 90 % of the other car's speed or less it stops.
	race.car->motion[1].speed = 36.0f;
	EXPECT_FALSE(race.drive->AvoidOtherCars(1, &target, 60.0f, &aim, &distance));
	EXPECT_EQ(race.car->motion[1].avoided_car, -1);
	EXPECT_EQ(race.car->motion[1].avoidance_side, -1);
}

// Where no cross-section of the road reached, the walls are unknown: no side to dodge to.
TEST(Drive, NoDodgeWhereTheRoadsWallsAreUnknown)
{
	DriveRace race(2);
	race.Place(0, 320.0f, 180.0f, RIGHT, 40.0f);
	race.Place(1, 300.0f, 180.0f, RIGHT, 120.0f);
	race.car->motion[1].avoided_car = -1;
	_Vector2d target = { 362.0f, 200.0f }, aim;
	float distance = 0.0f;
	ASSERT_TRUE(race.drive->AvoidOtherCars(1, &target, 60.0f, &aim, &distance));
	for (int x = 55; x < 80; x++)
	{
		for (int y = 30; y < 70; y++)
		{
			_TravInfo& cell = race.traverse->cells[0][x][y];
			cell.centre.x = cell.centre.y = 0;
			cell.wall_point[0] = cell.wall_point[1] = cell.centre;
		}
	}
	// An avoidance under way stops, and a new one does not start.
	EXPECT_FALSE(race.drive->AvoidOtherCars(1, &target, 60.0f, &aim, &distance));
	EXPECT_EQ(race.car->motion[1].avoided_car, -1);
	EXPECT_EQ(race.car->motion[1].avoidance_side, -1);
	EXPECT_EQ(race.car->motion[1].x, 300.0f);
}

TEST(Drive, AFasterCarAheadIsNotAvoided)
{
	DriveRace race(2);
	race.Place(0, 330.0f, 180.0f, RIGHT, 150.0f);
	race.Place(1, 300.0f, 180.0f, RIGHT, 120.0f);
	race.car->motion[1].avoided_car = -1;
	_Vector2d target = { 362.0f, 200.0f }, aim;
	float distance = 0.0f;
	EXPECT_FALSE(race.drive->AvoidOtherCars(1, &target, 60.0f, &aim, &distance));
	EXPECT_EQ(race.car->motion[1].avoided_car, -1);
}

TEST(Drive, LookPointsOffTheTrackUseTheFirstCell)
{
	DriveRace race(1);
	_TravInfo* cell = nullptr;
	_Vector2d inside = { 639.0f, 479.0f };
	race.drive->GetTravInfoAtGridPos(0, inside, &cell);
	EXPECT_EQ(cell, &race.traverse->cells[0][127][127]);
	_Vector2d outside = { 640.0f, 10.0f };
	race.drive->GetTravInfoAtGridPos(0, outside, &cell);
	EXPECT_EQ(cell, &race.traverse->cells[0][0][0]);
}

#include <gtest/gtest.h>

#include <cmath>

#include "tests/ALL/Source/Main/CarTestRace.h"

static const float LEFT = 1.5707964f;    // heading of a car driving towards smaller x
static const float RIGHT = 4.712389f;

static char WallCheck(CarTestRace& race, char corners[4])
{
	char checkpoint;
	return race.car->CheckOnTrack(0, &checkpoint, corners);
}

TEST(CarCollide, HeadOnIntoAWall)
{
	CarTestRace race;
	race.PaintColumn(280.0f, 295.0f, ALPHA_WALL);
	race.Place(0, 300.0f, 200.0f, LEFT, 40.0f);
	char corners[4];
	ASSERT_EQ(WallCheck(race, corners), ALPHA_WALL);
	EXPECT_EQ(corners[0], ALPHA_WALL);
	EXPECT_EQ(corners[1], ALPHA_WALL);
	EXPECT_EQ(corners[2], ALPHA_TRACK);
	race.car->CollisionWithWall(0, corners);
	EXPECT_EQ(race.car->motion[0].speed, 20.0f);
	EXPECT_NEAR(race.car->motion[0].x, 300.0f + 0.3f * 20.0f, 1e-4);
	EXPECT_NEAR(race.car->motion[0].heading, LEFT, 1e-6);
	EXPECT_EQ(race.wall_sounds[0], 1);
}

TEST(CarCollide, RearCornersDoNotStopACarDrivingAway)
{
	CarTestRace race;
	race.PaintColumn(280.0f, 295.0f, ALPHA_WALL);
	race.Place(0, 300.0f, 200.0f, RIGHT, 20.0f);
	char corners[4];
	ASSERT_EQ(WallCheck(race, corners), ALPHA_WALL);
	EXPECT_EQ(corners[2], ALPHA_WALL);
	EXPECT_EQ(corners[3], ALPHA_WALL);
	race.car->CollisionWithWall(0, corners);
	EXPECT_EQ(race.car->motion[0].x, 300.0f);
	EXPECT_EQ(race.wall_sounds[0], 0);
	// Backing into it pushes the car forwards.
	race.car->motion[0].speed = -10.0f;
	race.car->CollisionWithWall(0, corners);
	EXPECT_NEAR(race.car->motion[0].x, 306.0f, 1e-3);
	EXPECT_EQ(race.wall_sounds[0], 1);
}

TEST(CarCollide, OneFrontCornerTurnsTheCarAway)
{
	CarTestRace race;
	race.Place(0, 300.0f, 200.0f, 0.0f, 100.0f);
	char corners[4] = { ALPHA_TRACK, ALPHA_WALL, ALPHA_TRACK, ALPHA_TRACK };   // front right
	race.car->CollisionWithWall(0, corners);
	float turned = 100.0f * 0.0013089969f;
	EXPECT_NEAR(race.car->motion[0].heading, turned, 1e-6);
	EXPECT_EQ(race.car->motion[0].speed, 50.0f);
	EXPECT_LT(race.car->motion[0].x, 300.0f);   // pushed to the car's left
	char left_front[4] = { ALPHA_WALL, ALPHA_TRACK, ALPHA_TRACK, ALPHA_TRACK };
	race.car->CollisionWithWall(0, left_front);
	EXPECT_NEAR(race.car->motion[0].heading, turned - 50.0f * 0.0013089969f, 1e-6);
}

TEST(CarCollide, DrivingIntoAWallKeepsTheCarOnTheRoad)
{
	CarTestRace race;
	race.PaintColumn(280.0f, 295.0f, ALPHA_WALL);
	race.Place(0, 340.0f, 200.0f, LEFT, 150.0f);
	race.controls->accelerate[0] = 1;
	for (int i = 0; i < 240; i++) race.Tick();
	EXPECT_GT(race.car->motion[0].x, 295.0f);
	EXPECT_GT(race.wall_sounds[0], 0);
}

static const float DEG30 = 0.5235988f;
static const float DEG210 = 3.6651914f;

// Places car b at a distance from car a along car a's heading.
static void PlaceAhead(CarTestRace& race, float distance, float heading_b, float speed_b)
{
	const _CarMotion& a = race.car->motion[0];
	race.Place(1, a.x - sinf(a.heading) * distance, a.y - cosf(a.heading) * distance, heading_b, speed_b);
}

TEST(CarCollide, HeadOnCarsSlowDownAndPartWithoutTurning)
{
	CarTestRace race(2);
	race.Place(0, 300.0f, 200.0f, DEG30, 100.0f);
	PlaceAhead(race, 14.0f, DEG210, 50.0f);
	ASSERT_TRUE(race.car->DoCarsIntersect(0, 1));
	race.car->CheckCarsColliding();
	const _CarMotion& a = race.car->motion[0];
	const _CarMotion& b = race.car->motion[1];
	EXPECT_NEAR(a.heading, DEG30, 1e-6);
	EXPECT_NEAR(b.heading, DEG210, 1e-6);
	// Each is pushed back 150 degrees off its heading: it loses two thirds of the speed
	// difference and then 30 %.
	EXPECT_NEAR(a.speed, (100.0f - 50.0f * 2.0f / 3.0f) * 0.7f, 1e-2);
	EXPECT_NEAR(b.speed, (50.0f - 50.0f * 2.0f / 3.0f) * 0.7f, 1e-2);
	float dx = b.x - a.x, dy = b.y - a.y;
	EXPECT_NEAR(sqrtf(dx * dx + dy * dy), 1.3f * 20.0f, 1e-3);   // parted to 1.3 car sizes
	EXPECT_NEAR((a.x + b.x) * 0.5f, 300.0f - 0.5f * 7.0f, 1e-3);  // around the same middle
	EXPECT_EQ(race.car_hit_sounds[0] + race.car_hit_sounds[1], 1);
}

TEST(CarCollide, RearEndKeepsBothSpeeds)
{
	CarTestRace race(2);
	race.Place(0, 300.0f, 200.0f, DEG30, 150.0f);
	PlaceAhead(race, 16.0f, DEG30, 60.0f);
	ASSERT_TRUE(race.car->DoCarsIntersect(0, 1));
	race.car->CollideTwoCars(0, 1);
	EXPECT_EQ(race.car->motion[0].speed, 150.0f);
	EXPECT_EQ(race.car->motion[1].speed, 60.0f);
	float dx = race.car->motion[1].x - race.car->motion[0].x, dy = race.car->motion[1].y - race.car->motion[0].y;
	EXPECT_NEAR(sqrtf(dx * dx + dy * dy), 26.0f, 1e-3);
}

// A faster car running into the back of one at almost its speed: the pair parts to 1.3 car
// sizes around the same middle however small the difference of their speeds.
TEST(CarCollide, NearlyEqualSpeedsStillPartEvenly)
{
	const float faster[] = { 100.5f, 100.01f, 100.001f, 100.0001f, 100.00001f };
	for (float speed : faster)
	{
		CarTestRace race(2);
		race.Place(0, 300.0f, 200.0f, DEG30, speed);
		PlaceAhead(race, 16.0f, DEG30, 100.0f);
		const _CarMotion& a = race.car->motion[0];
		const _CarMotion& b = race.car->motion[1];
		float mid_x = (a.x + b.x) * 0.5f, mid_y = (a.y + b.y) * 0.5f;
		race.car->CollideTwoCars(0, 1);
		float dx = b.x - a.x, dy = b.y - a.y;
		// At the last float step the push direction itself is rounding noise.
		EXPECT_NEAR(sqrtf(dx * dx + dy * dy), 26.0f, 0.05f) << speed;
		EXPECT_NEAR((a.x + b.x) * 0.5f, mid_x, 0.01f) << speed;
		EXPECT_NEAR((a.y + b.y) * 0.5f, mid_y, 0.01f) << speed;
	}
}

TEST(CarCollide, CarsThatAlreadyPartAreStillPushedApart)
{
	CarTestRace race(2);
	race.Place(0, 300.0f, 200.0f, DEG30, 50.0f);
	PlaceAhead(race, -12.0f, DEG210, 40.0f);   // behind car 0, driving the other way
	race.car->CollideTwoCars(0, 1);
	EXPECT_EQ(race.car->motion[0].speed, 50.0f);
	EXPECT_EQ(race.car->motion[1].speed, 40.0f);
	float dx = race.car->motion[1].x - race.car->motion[0].x, dy = race.car->motion[1].y - race.car->motion[0].y;
	EXPECT_NEAR(sqrtf(dx * dx + dy * dy), 26.0f, 1e-3);
}

TEST(CarCollide, FinishedCarsAndOtherFloorsNeverCollide)
{
	CarTestRace race(2);
	race.Place(0, 300.0f, 200.0f, RIGHT, 100.0f);
	race.Place(1, 314.0f, 200.0f, LEFT, 50.0f);
	race.car->race[1].finish_state = CAR_FINISHED_GONE;
	race.car->CheckCarsColliding();
	EXPECT_EQ(race.car->motion[0].speed, 100.0f);
	race.car->race[1].finish_state = CAR_RACING;
	race.car->motion[1].floor = 1;
	EXPECT_FALSE(race.car->DoCarsIntersect(0, 1));
	race.car->CheckCarsColliding();
	EXPECT_EQ(race.car->motion[0].speed, 100.0f);
	EXPECT_EQ(race.car_hit_sounds[0] + race.car_hit_sounds[1], 0);
	// Two cars fading out at the finish bump silently.
	race.car->motion[1].floor = 0;
	race.car->race[0].finish_state = race.car->race[1].finish_state = CAR_FINISHED_FADING;
	race.car->race[0].fade = race.car->race[1].fade = 0.4f;
	race.car->CheckCarsColliding();
	EXPECT_NE(race.car->motion[0].x, 300.0f);   // still pushed apart
	EXPECT_EQ(race.car_hit_sounds[0] + race.car_hit_sounds[1], 0);
}

// The computer drivers of cars 1 to 7: each tick they follow the track's desired heading for a
// look-ahead distance, aim at the road's centre there (or beside a slower car in the way),
// steer towards it and accelerate while slower than their speed field allows.
#ifndef DRIVE_H
#define DRIVE_H

#include "Engine/ALL/EngTypes.h"

class GameRaceLink;
class Car;
struct _TravInfo;

class Drive
{
public:
	GameRaceLink* game;
	Car* car;

	explicit Drive(GameRaceLink* game);

	void CompCar(char car, char avoid);
	char AvoidOtherCars(char car, _Vector2d* target, float look, _Vector2d* aim, float* distance);
	void AccelerateOrBrakeCar(char car);
	void GetTravInfoAtGridPos(char floor, _Vector2d point, _TravInfo** cell);

private:
	char GetDrivingCell(int c, _TravInfo** cell, int* cell_x, int* cell_y);
	void MoveCarTemporarily(int c, float x, float y);
	char OverlapsSlowerCar(int c);
	void StopAvoiding(int c);
};

#endif

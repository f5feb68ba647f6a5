// The sprites drawn during a race: the track picture, the car bodies in their colours, the car
// and wheel shadows, the wheels and the chequered flags.
#ifndef GRAPHICS_H
#define GRAPHICS_H

#include "Engine/ALL/EngScreenCache.h"
#include "Engine/ALL/EngTexture.h"

class Game;
class Car;

#define GRAPHICS_NUM_CARS     8
#define GRAPHICS_CAR_FRAMES   4
#define GRAPHICS_FLAG_FRAMES  10

class Graphics
{
public:
	Game* game;
	Car* car;
	char filename[256];
	EngTexture track;
	EngScreenCache track_cache;    // the track as last drawn at the window's size
	EngTexture cars[GRAPHICS_NUM_CARS][GRAPHICS_CAR_FRAMES];
	EngTexture car_shadow;
	EngTexture wheels[GRAPHICS_CAR_FRAMES];
	EngTexture wheel_shadow;
	EngTexture flags[GRAPHICS_FLAG_FRAMES];

	explicit Graphics(Game* game);
	~Graphics();

	char Create();
	char LoadTrack();
	char LoadCars();
	void Destroy();
	const char* GetTrackFilename(char which, char* out, char unused);
};

#endif

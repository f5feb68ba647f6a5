// Loading the race sprites, sized for the current track's cars.
#include "ALL/Source/Main/Graphics.h"

#include <stdio.h>

#include "Engine/ALL/EngDebug.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Levels.h"

// car is read from the game once here, so the game's car must exist before Graphics is built.
Graphics::Graphics(Game* game_in) : game(game_in), car(game_in ? game_in->car : nullptr)
{
	DebugAssert(car != nullptr, ENG_FUNC, "No car.");
	filename[0] = 0;
}

Graphics::~Graphics()
{
	Destroy();
}

char Graphics::Create()
{
	for (int i = 0; i < GRAPHICS_FLAG_FRAMES; i++)
	{
		snprintf(filename, sizeof(filename), "Flag%d.tga", i);
		flags[i].LoadFromTgaFile(filename, 1, ENG_TGA_ALPHA_FROM_FILE);
	}
	return 1;
}

// Only which = 0 is served. It writes "Track<n>.jpg" for game->track, such as "Track3.jpg", into
// the shared filename buffer, which the next load overwrites; out is only cleared.
const char* Graphics::GetTrackFilename(char which, char* out, char)
{
	if (out) *out = 0;
	if (which)
	{
		DebugErrorAlt(ENG_FUNC, "Should not be called.");
		filename[0] = 0;
		return filename;
	}
	snprintf(filename, sizeof(filename), "Track%d.jpg", game->track);
	return filename;
}

// The cache is invalidated so the window is not drawn from the previous track's copy; the picture
// is stretched over the 640 by 480 layout.
char Graphics::LoadTrack()
{
	track.Destroy();
	track_cache.Invalidate();
	GetTrackFilename(0, nullptr, 0);
	if (!track.LoadFromJpegFile(filename, 0, ENG_TGA_ALPHA_OPAQUE)) return 0;
	track.PositionRatioed(0.0f, 0.0f, 640.0f, 480.0f);
	return 1;
}

// Sizes the car for the track first, since every sprite's size comes from it. Sprites are centred
// on (320, 240) and the shadows are 10% larger: a 40 by 20 car with halves of 20 and 10 gets its
// shadow at (298, 229), 44 by 22.
char Graphics::LoadCars()
{
	car->InitCarSize(0.0f);
	float cw = car->car_width, ch = car->car_height;
	float cx = car->half_width, cy = car->half_height;
	float ww = car->wheel_width, wh = car->wheel_height;
	float wx = car->half_wheel_width, wy = car->half_wheel_height;

	car_shadow.Destroy();
	if (!car_shadow.LoadFromTgaFile("CarShadow.tga", 1, ENG_TGA_ALPHA_FROM_FILE)) return 0;
	car_shadow.PositionRatioed(320.0f - cx * 1.1f, 240.0f - cy * 1.1f, cw * 1.1f, ch * 1.1f);

	for (int c = 0; c < GRAPHICS_NUM_CARS; c++)
	{
		for (int f = 0; f < GRAPHICS_CAR_FRAMES; f++)
		{
			cars[c][f].Destroy();
			// Slots past the race's car count are emptied but not loaded; colour 5, frame 2 loads
			// "Car52.tga". A failed load returns 0 at once, keeping the sprites loaded before it.
			if (c >= game->number_of_cars) continue;
			snprintf(filename, sizeof(filename), "%s%d%d%s", "Car", game->levels->GetCarColour(c), f, ".tga");
			if (!cars[c][f].LoadFromTgaFile(filename, 1, ENG_TGA_ALPHA_FROM_FILE)) return 0;
			cars[c][f].PositionRatioed(320.0f - cx, 240.0f - cy, cw, ch);
		}
	}
	for (int f = 0; f < GRAPHICS_CAR_FRAMES; f++)
	{
		wheels[f].Destroy();
		snprintf(filename, sizeof(filename), "Wheel%d.tga", f);
		if (!wheels[f].LoadFromTgaFile(filename, 1, ENG_TGA_ALPHA_FROM_FILE)) return 0;
		wheels[f].PositionRatioed(320.0f - wx, 240.0f - wy, ww, wh);
	}
	wheel_shadow.Destroy();
	if (!wheel_shadow.LoadFromTgaFile("WheelShadow.tga", 1, ENG_TGA_ALPHA_FROM_FILE)) return 0;
	wheel_shadow.PositionRatioed(320.0f - wx * 1.1f, 240.0f - wy * 1.1f, ww * 1.1f, wh * 1.1f);
	return 1;
}

void Graphics::Destroy()
{
	track.Destroy();
	track_cache.Destroy();
	for (int i = 0; i < GRAPHICS_FLAG_FRAMES; i++) flags[i].Destroy();
	car_shadow.Destroy();
	wheel_shadow.Destroy();
	for (int c = 0; c < GRAPHICS_NUM_CARS; c++)
		for (int f = 0; f < GRAPHICS_CAR_FRAMES; f++) cars[c][f].Destroy();
	for (int f = 0; f < GRAPHICS_CAR_FRAMES; f++) wheels[f].Destroy();
}

// A race host on a hand-made surface grid for the car tests: an open field of road with a
// wall border, on which tests paint strips of other surface codes.
#ifndef CARTESTRACE_H
#define CARTESTRACE_H

#include <cstring>

#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Controls.h"
#include "ALL/Source/Main/Drive.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Traverse/Traverse.h"
#include "tools/race/HeadlessRace.h"

class CarTestRace : public HeadlessRace
{
public:
	explicit CarTestRace(int cars = 1, _GameType type = GAME_TYPE_QUICK_RACE)
	{
		number_of_cars = cars;
		game_type = type;
		track = 0;
		PaintField();
		for (int c = 0; c < CAR_MAX_CARS; c++)
		{
			car->parms[c].steering_rate = 1.0f;
			car->parms[c].acceleration = 100.0f;
			car->parms[c].braking = 100.0f;
			car->parms[c].top_speed = 200.0f;
		}
		car->ResetVars();
		speed_factor = 1.0f / 60.0f;
		time_step = 1.0f / 60.0f;
	}

	// Road everywhere but a wall border 16 grid units wide; every cell's lap progress from x.
	void PaintField()
	{
		memset(traverse->grid, ALPHA_TRACK, sizeof(traverse->grid));
		memset(traverse->trav_alpha, ALPHA_TRACK, sizeof(traverse->trav_alpha));
		for (int x = 0; x < TRAV_GRID_SIZE; x++)
			for (int y = 0; y < TRAV_GRID_SIZE; y++)
				if (x < 16 || y < 16 || x >= TRAV_GRID_SIZE - 16 || y >= TRAV_GRID_SIZE - 16)
					traverse->grid[0][x][y] = ALPHA_WALL;
		for (int f = 0; f < TRAV_FLOORS; f++)
			for (int x = 0; x < TRAV_CELLS; x++)
				for (int y = 0; y < TRAV_CELLS; y++)
					traverse->cells[f][x][y].lap_progress = (unsigned char)(x * 2);
	}

	// A vertical strip of one surface code between two track-pixel x values.
	void PaintColumn(float x1, float x2, unsigned char code)
	{
		int g1 = (int)(x1 / 640.0f * 1024.0f), g2 = (int)(x2 / 640.0f * 1024.0f);
		for (int x = g1; x <= g2; x++)
			for (int y = 16; y < TRAV_GRID_SIZE - 16; y++) traverse->grid[0][x][y] = code;
	}

	// Puts a car at a place with a heading and speed, updating its outline and surface.
	void Place(int c, float x, float y, float heading, float speed = 0.0f)
	{
		_CarMotion& m = car->motion[c];
		m.x = x;
		m.y = y;
		m.heading = heading;
		m.speed = speed;
		car->UpdateVariablesAfterRotChange((char)c);
		car->CheckOnTrack((char)c, nullptr, nullptr);
	}

	void Advance(unsigned long long ms) { now_ms += ms; }
};

#endif

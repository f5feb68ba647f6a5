// Shared test helpers: a game link driven by the test, hand-made track grids and log checks.
#ifndef TRAVERSE_TEST_KIT_H
#define TRAVERSE_TEST_KIT_H

#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "ALL/Source/Main/GameTrackLink.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "ALL/Source/Traverse/Traverse.h"
#include "Engine/ALL/EngDebug.h"

// The game as these parts see it; every value is set by the test.
class TestGameLink : public GameTrackLink
{
public:
	int track = 0;
	int cars = 1;
	std::string driver_name = "TESTER";
	int car_colour = 5;
	int formula = 0;
	int driver_levels[4] = {0, 0, 0, 0};
	int steering = 9, acceleration = 9, brakes = 9;
	Traverse* traverse = nullptr;
	Levels* levels = nullptr;
	ChampClass* champ = nullptr;
	int init_car_size_calls = 0;
	_LevelsCarParms parms[8];
	bool parms_set[8] = {};

	TestGameLink() { memset(parms, 0, sizeof(parms)); }

	int GetTrack() override { return track; }
	int GetNumberOfCars() override { return cars; }
	const char* GetDriverName() override { return driver_name.c_str(); }
	int GetDriverCarColour() override { return car_colour; }
	int GetDriverFormula() override { return formula; }
	int GetDriverLevel(int f) override { return (f >= 0 && f < 4) ? driver_levels[f] : 0; }
	int GetDriverSteering() override { return steering; }
	int GetDriverAcceleration() override { return acceleration; }
	int GetDriverBrakes() override { return brakes; }
	Traverse* GetTraverse() override { return traverse; }
	Levels* GetLevels() override { return levels; }
	ChampClass* GetChamp() override { return champ; }
	void InitCarSize() override { init_car_size_calls++; }
	float GetCarScale() override { return TrackInfoGetRow(track)->car_size / 25.0f; }
	void SetCarParms(int car, const _LevelsCarParms* p) override
	{
		if (car >= 0 && car < 8)
		{
			parms[car] = *p;
			parms_set[car] = true;
		}
	}
};

// Log checks: clear, act, then look for a text among the messages since.
inline void LogClear()
{
	DebugClearLog(0);
}

inline bool LogHas(const char* text)
{
	for (int i = 0; i < DebugGetNumMessages(); i++)
	{
		_DebugMsg* m = DebugGetMessage(i);
		if (m && strstr(m->text, text))
			return true;
	}
	return false;
}

inline int LogCount(const char* text)
{
	int n = 0;
	for (int i = 0; i < DebugGetNumMessages(); i++)
	{
		_DebugMsg* m = DebugGetMessage(i);
		if (m && strstr(m->text, text))
			n++;
	}
	return n;
}

// A coarse 128 x 128 picture of a track, painted into the 1024 x 1024 grid of a Traverse:
// every cell becomes an 8 x 8 block of its code; a line cell keeps its road code with one
// racing-line unit in the middle.
struct CoarseTrack
{
	unsigned char code[TRAV_CELLS][TRAV_CELLS];
	bool line[TRAV_CELLS][TRAV_CELLS];

	CoarseTrack()
	{
		memset(code, ALPHA_WALL, sizeof(code));
		memset(line, 0, sizeof(line));
	}

	void Fill(int x0, int y0, int x1, int y1, unsigned char c)
	{
		for (int x = x0; x <= x1; x++)
			for (int y = y0; y <= y1; y++)
				code[x][y] = c;
	}

	// Road cells that touch a wall become kerb.
	void AddKerbs()
	{
		unsigned char copy[TRAV_CELLS][TRAV_CELLS];
		memcpy(copy, code, sizeof(copy));
		for (int x = 0; x < TRAV_CELLS; x++)
			for (int y = 0; y < TRAV_CELLS; y++)
			{
				if (copy[x][y] == ALPHA_WALL)
					continue;
				for (int ox = -1; ox <= 1; ox++)
					for (int oy = -1; oy <= 1; oy++)
					{
						int nx = x + ox, ny = y + oy;
						if (nx < 0 || ny < 0 || nx >= TRAV_CELLS || ny >= TRAV_CELLS || copy[nx][ny] == ALPHA_WALL)
							code[x][y] = ALPHA_EDGE;
					}
			}
	}

	void LineRect(int x0, int y0, int x1, int y1)
	{
		for (int x = x0; x <= x1; x++)
			line[x][y0] = line[x][y1] = true;
		for (int y = y0; y <= y1; y++)
			line[x0][y] = line[x1][y] = true;
	}

	void Paint(Traverse* t, int floor = 0) const
	{
		for (int x = 0; x < TRAV_GRID_SIZE; x++)
			for (int y = 0; y < TRAV_GRID_SIZE; y++)
				t->grid[floor][x][y] = code[x / 8][y / 8];
		for (int x = 0; x < TRAV_CELLS; x++)
			for (int y = 0; y < TRAV_CELLS; y++)
				if (line[x][y])
					t->grid[floor][x * 8 + 4][y * 8 + 4] = ALPHA_LINE;
	}
};

// Flag units over the road (not kerbs, walls or line units) of a rectangle of grid units.
inline void PaintFlag(Traverse* t, int ux0, int uy0, int ux1, int uy1)
{
	for (int x = ux0; x <= ux1; x++)
		for (int y = uy0; y <= uy1; y++)
			if (t->grid[0][x][y] == ALPHA_TRACK)
				t->grid[0][x][y] = ALPHA_FLAG;
}

// A square ring road between the cells 20 and 107 around an inner block of wall from 40 to 87,
// kerbs on both sides, a racing line round the middle of the road (cells 30 to 97) and the
// flag across the top straight at cells 60 and 61 (grid units 480 to 495). With the flag side 3
// of track 0 the start line is the flag's left side.
inline CoarseTrack MakeRingTrack()
{
	CoarseTrack c;
	c.Fill(20, 20, 107, 107, ALPHA_TRACK);
	c.Fill(40, 40, 87, 87, ALPHA_WALL);
	c.AddKerbs();
	c.LineRect(30, 30, 97, 97);
	return c;
}

inline void BuildRingTrack(Traverse* t)
{
	MakeRingTrack().Paint(t);
	PaintFlag(t, 480, 168, 495, 311);
	t->GetTravAlphaFromGridAlpha();
}

// A Traverse with its game link, on the heap (it holds several megabytes).
struct TraverseFixture
{
	TestGameLink link;
	std::unique_ptr<Traverse> trav;

	TraverseFixture()
	{
		trav.reset(new Traverse(&link));
		link.traverse = trav.get();
		TrackInfoInitVars(0);
	}
};

#endif

// Benchmark: how long the analysis of each track takes (load the grid, trace walls and line,
// fill every field). Usage: traverse_bench [resources folder] [runs per track]
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "ALL/Source/Main/GameTrackLink.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "ALL/Source/Traverse/Traverse.h"

// The analysis asks the game only for its track.
class BenchLink : public GameTrackLink
{
public:
	// Main sets this before each track's runs, and the analysis reads it through GetTrack.
	int track = 0;
	int GetTrack() override { return track; }
	int GetNumberOfCars() override { return 1; }
	const char* GetDriverName() override { return ""; }
	int GetDriverCarColour() override { return 0; }
	int GetDriverFormula() override { return 0; }
	int GetDriverLevel(int) override { return 0; }
	int GetDriverSteering() override { return 0; }
	int GetDriverAcceleration() override { return 0; }
	int GetDriverBrakes() override { return 0; }
	Traverse* GetTraverse() override { return nullptr; }
	Levels* GetLevels() override { return nullptr; }
	ChampClass* GetChamp() override { return nullptr; }
	void InitCarSize() override {}
	float GetCarScale() override { return 1.0f; }
	void SetCarParms(int, const _LevelsCarParms*) override {}
};

int main(int argc, char** argv)
{
	// The resources folder is the first argument, otherwise the build-time default. The program
	// enters that folder because the analysis reads the grid from the working folder.
	const char* resources = argc > 1 ? argv[1] : TARVO_BENCH_RESOURCES_DIR;
	const int runs = argc > 2 ? atoi(argv[2]) : 5;
	if (chdir(resources) != 0)
	{
		fprintf(stderr, "Cannot open the resources folder %s\n", resources);
		return 1;
	}
	BenchLink link;
	// One analysis object is reused for every track and every run, so each Setup call redoes the
	// analysis on the same object.
	std::unique_ptr<Traverse> traverse(new Traverse(&link));
	int failures = 0;
	printf("track  runs    best ms    mean ms  line points\n");
	for (int track = 0; track < TRACK_INFO_NUM_TRACKS; track++)
	{
		link.track = track;
		// The track's info is set up before timing starts, so that step is not counted in the
		// measured time.
		TrackInfoInitVars(track);
		// Best starts at 1e9 so that the first completed run replaces it.
		double best = 1e9, total = 0;
		for (int r = 0; r < runs; r++)
		{
			auto start = std::chrono::steady_clock::now();
			char ok = traverse->Setup();
			double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
			// A failed Setup stops the runs for this track and counts one failure. Any failure
			// makes the exit code 1.
			if (!ok)
			{
				failures++;
				break;
			}
			total += ms;
			if (ms < best)
				best = ms;
		}
		printf("%5d  %4d  %9.2f  %9.2f  %11d\n", track, runs, best, runs > 0 ? total / runs : 0.0,
		       traverse->num_line_points);
	}
	return failures ? 1 : 0;
}

// Runs races without a window at a fixed 1/60 s step and prints each car's finishing
// position, lap times and total time, and the mean cost of one tick.
//   tarvo_race [--track N] [--formula N] [--level N] [--laps N] [--cars N] [--seed N]
//              [--resources DIR] [--all]
// The resources folder is --resources, else $TARVO_RESOURCES_DIR, else the game's own: "Resources"
// beside the program.
// --cars is the number of computer cars besides the player's (computer-driven) car;
// --all races every track in every formula class and prints one line per race.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Engine/LNX/EngFolders_LNX.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "tools/race/HeadlessRace.h"

static const double RACE_TIME_LIMIT = 900.0;   // seconds of race clock

static std::string TimeText(unsigned long long ms)
{
	char text[CAR_TEXT_LEN];
	Car::ConvertTimeInTicksToStr((unsigned long)ms, text);
	return text;
}

static void PrintRace(HeadlessRace& race)
{
	const HeadlessRaceSettings& s = race.settings;
	printf("Track %d \"%s\", formula %d, level %d, %d laps, %d cars, seed %u\n", s.track,
	       track_infos[s.track].name, s.formula, s.level, s.laps, race.number_of_cars, s.seed);
	for (int pos = 0; pos <= race.number_of_cars; pos++)
	{
		for (int c = 0; c < race.number_of_cars; c++)
		{
			const HeadlessCarResult& r = race.results[c];
			int shown = r.final_position >= 0 ? r.final_position : race.number_of_cars;
			if (shown != pos) continue;
			const char* name = c == 0 ? race.GetDriverName() : race.levels->GetDriverName(c);
			if (r.final_position >= 0) printf("  %d. ", r.final_position + 1);
			else printf("  DNF ");
			printf("car %d %-12s laps", c, name);
			for (unsigned long long lap : r.lap_times) printf(" %s", TimeText(lap).c_str());
			printf("  total %s  longest stall %.1f s  wall hits %d\n", TimeText(r.total).c_str(),
			       r.longest_stall, r.wall_hits);
		}
	}
	double mean_us = race.ticks ? race.tick_seconds * 1e6 / (double)race.ticks : 0.0;
	printf("  %llu ticks, mean tick %.1f us\n", race.ticks, mean_us);
}

static int Usage()
{
	fprintf(stderr, "usage: tarvo_race [--track N] [--formula N] [--level N] [--laps N] [--cars N] "
	                "[--seed N] [--resources DIR] [--all]\n");
	return 2;
}

int main(int argc, char** argv)
{
	HeadlessRaceSettings s;
	const char* resources = getenv("TARVO_RESOURCES_DIR");
	char all = 0;
	for (int i = 1; i < argc; i++)
	{
		const char* a = argv[i];
		if (!strcmp(a, "--all"))
		{
			all = 1;
			continue;
		}
		if (i + 1 >= argc) return Usage();
		const char* v = argv[++i];
		if (!strcmp(a, "--track")) s.track = atoi(v);
		else if (!strcmp(a, "--formula")) s.formula = atoi(v);
		else if (!strcmp(a, "--level")) s.level = atoi(v);
		else if (!strcmp(a, "--laps")) s.laps = atoi(v);
		else if (!strcmp(a, "--cars")) s.opponents = atoi(v);
		else if (!strcmp(a, "--seed")) s.seed = (unsigned)strtoul(v, nullptr, 10);
		else if (!strcmp(a, "--resources")) resources = v;
		else return Usage();
	}
	// The game reads its data relative to the resources folder; by default the one the game
	// itself uses, beside the program.
	char found[4096];
	if (!resources && EngMiscGetResourcesDirectory_LNX(found, sizeof(found))) resources = found;
	if (resources && chdir(resources) != 0)
	{
		fprintf(stderr, "tarvo_race: cannot enter the resources folder %s\n", resources);
		return 1;
	}

	HeadlessRace* race = new HeadlessRace();
	int failures = 0;
	double total_tick_seconds = 0.0;
	unsigned long long total_ticks = 0;
	for (int t = all ? 0 : s.track; t <= (all ? 5 : s.track); t++)
	{
		for (int f = all ? 0 : s.formula; f <= (all ? 3 : s.formula); f++)
		{
			HeadlessRaceSettings one = s;
			one.track = t;
			one.formula = f;
			std::string error;
			if (!race->SetupRace(one, &error))
			{
				fprintf(stderr, "tarvo_race: %s\n", error.c_str());
				delete race;
				return 1;
			}
			if (!race->Run(RACE_TIME_LIMIT)) failures++;
			PrintRace(*race);
			total_tick_seconds += race->tick_seconds;
			total_ticks += race->ticks;
		}
	}
	if (all)
		printf("All races: %d not finished, mean tick %.1f us\n", failures,
		       total_ticks ? total_tick_seconds * 1e6 / (double)total_ticks : 0.0);
	delete race;
	return failures ? 3 : 0;
}

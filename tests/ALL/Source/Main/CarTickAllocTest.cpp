// A whole race on a generated track allocates nothing once it is set up: the cars, drivers,
// laps and positions all work in the fixed arrays of the race parts; nor does the analysis
// of a track once its grid is read. Its own test program, as it counts through a replaced
// global operator new.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "ALL/Source/Main/Drive.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "ALL/Source/Traverse/Traverse.h"
#include "tools/race/HeadlessRace.h"

static bool counting = false;
static int allocations = 0;

static void* Allocate(std::size_t size)
{
	if (counting) allocations++;
	return std::malloc(size ? size : 1);
}

void* operator new(std::size_t size)
{
	void* p = Allocate(size);
	if (!p) throw std::bad_alloc();
	return p;
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

static void EnterResources()
{
	const char* resources = getenv("TARVO_RESOURCES_DIR");
	if (!resources) resources = TARVO_BUILD_RESOURCES_DIR;
	ASSERT_EQ(chdir(resources), 0);
}

TEST(CarTick, ARaceAllocatesNothing)
{
	EnterResources();

	std::unique_ptr<HeadlessRace> race(new HeadlessRace());
	HeadlessRaceSettings s;
	s.track = 1;
	s.formula = 3;
	s.laps = 2;
	s.opponents = 7;
	std::string error;
	ASSERT_TRUE(race->SetupRace(s, &error)) << error;

	// The game's tick without the harness's own record keeping.
	counting = true;
	allocations = 0;
	unsigned long long ticks = 0;
	while (!race->race_finished && ticks < 600 * 60)
	{
		ticks++;
		race->now_ms += 17;
		race->speed_factor = race->time_step * race->levels->race_speed_factor;
		race->drive->CompCar(0, 1);
		race->car->Tick();
	}
	counting = false;
	EXPECT_TRUE(race->race_finished);
	EXPECT_EQ(allocations, 0);
}

TEST(CarTick, TrackAnalysisAllocatesNothing)
{
	EnterResources();
	std::unique_ptr<HeadlessRace> race(new HeadlessRace());
	for (int track = 0; track < 6; track++)
	{
		race->track = track;
		TrackInfoInitVars(track);
		ASSERT_TRUE(race->traverse->LoadTrackAlpha()) << track;
		counting = true;
		allocations = 0;
		race->traverse->TraverseTrack();
		counting = false;
		EXPECT_GT(race->traverse->num_line_points, 20) << track;
		EXPECT_EQ(allocations, 0) << track;
	}
}

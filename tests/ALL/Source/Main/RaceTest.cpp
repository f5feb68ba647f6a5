// Whole races on the generated tracks: seven computer cars and a computer-driven player car.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "tools/race/HeadlessRace.h"

class RaceOnTrack : public ::testing::TestWithParam<int>
{
protected:
	void SetUp() override
	{
		// The generated tracks lie in the build's resources folder.
		const char* resources = getenv("TARVO_RESOURCES_DIR");
		if (!resources) resources = TARVO_BUILD_RESOURCES_DIR;
		ASSERT_EQ(chdir(resources), 0);
	}
};

TEST_P(RaceOnTrack, EveryCarFinishesThreeLapsInEveryFormula)
{
	int track = GetParam();
	std::unique_ptr<HeadlessRace> race(new HeadlessRace());
	for (int formula = 0; formula < 4; formula++)
	{
		HeadlessRaceSettings s;
		s.track = track;
		s.formula = formula;
		s.level = (track + formula) % 5;
		s.laps = 3;
		s.opponents = 7;
		s.seed = (unsigned)(100 + track * 4 + formula);
		std::string error;
		ASSERT_TRUE(race->SetupRace(s, &error)) << error;
		ASSERT_TRUE(race->Run(900.0)) << "track " << track << " formula " << formula;

		// The whole race runs faster in a higher formula; a lap takes about one to two times
		// its track's lap scale in seconds at the formula's race speed, a driver who keeps
		// hitting the walls of a tight corner up to four times.
		float speed = race->levels->race_speed_factor;
		float scale = track_infos[track].lap_scale;
		int places = 0;
		for (int c = 0; c < 8; c++)
		{
			const HeadlessCarResult& r = race->results[c];
			SCOPED_TRACE(::testing::Message() << "track " << track << " formula " << formula << " car " << c);
			ASSERT_GE(r.final_position, 0);
			places |= 1 << r.final_position;
			EXPECT_EQ(r.lap_times.size(), 3u);
			EXPECT_LE(r.longest_stall, 5.0);   // seconds within two car sizes of one spot
			unsigned long long sum = 0;
			for (unsigned long long lap : r.lap_times)
			{
				double normalised = (double)lap / 1000.0 * speed / scale;
				EXPECT_GT(normalised, 0.5) << lap;
				EXPECT_LT(normalised, 4.0) << lap;
				sum += lap;
			}
			EXPECT_EQ(r.total, sum);
		}
		EXPECT_EQ(places, 0xff);
	}
}

INSTANTIATE_TEST_SUITE_P(AllTracks, RaceOnTrack, ::testing::Range(0, 6));

// Races that once left a computer car stuck for good: circling where its look point fell on a
// cell without a road centre, or standing with its centre on a wall cell of the kerb. Every
// car finishes and none stands still for long.
TEST_F(RaceOnTrack, RacesThatOnceLeftACarStuckFinish)
{
	struct Case { int track, formula, level; unsigned seed; };
	const Case cases[] = { { 3, 2, 4, 7 }, { 3, 3, 4, 29 } };
	std::unique_ptr<HeadlessRace> race(new HeadlessRace());
	for (const Case& c : cases)
	{
		HeadlessRaceSettings s;
		s.track = c.track;
		s.formula = c.formula;
		s.level = c.level;
		s.seed = c.seed;
		std::string error;
		ASSERT_TRUE(race->SetupRace(s, &error)) << error;
		EXPECT_TRUE(race->Run(900.0)) << "track " << c.track << " seed " << c.seed;
		for (int car = 0; car < 8; car++) EXPECT_LE(race->results[car].longest_stall, 5.0) << car;
	}
}

TEST_F(RaceOnTrack, TimeTrialRecordsAGhostThatReplaysTheRun)
{
	std::unique_ptr<HeadlessRace> race(new HeadlessRace());
	race->ghost_folder = ::testing::TempDir() + "cars_time_trial";
	mkdir(race->ghost_folder.c_str(), 0755);
	HeadlessRaceSettings s;
	s.track = 5;
	s.formula = 1;
	s.laps = 1;
	s.opponents = 0;
	s.type = GAME_TYPE_TIME_TRIAL;
	s.ghost = 1;
	std::string error;
	ASSERT_TRUE(race->SetupRace(s, &error)) << error;
	std::string path = race->car->GetGhostFilename(5, 1, 0);
	remove(path.c_str());
	ASSERT_TRUE(race->SetupRace(s, &error)) << error;
	ASSERT_TRUE(race->Run(300.0));
	unsigned long long run = race->results[0].total;
	struct stat st;
	ASSERT_EQ(stat(path.c_str(), &st), 0);
	EXPECT_EQ(st.st_size, 1500040);
	EXPECT_EQ(race->car->ghost.run_time, run);
	EXPECT_NEAR((double)race->car->ghost.count, (double)run / 50.0, 2.0);

	// The same run again: the ghost drives along with the car, a sample ahead at most.
	ASSERT_TRUE(race->SetupRace(s, &error)) << error;
	ASSERT_EQ(race->car->ghost.valid, 1);
	int ticks_playing = 0;
	float widest = 0.0f;
	while (!race->race_finished && race->ticks < 300 * 60)
	{
		race->Tick();
		const _CarGhost& g = race->car->ghost;
		if (!g.playing) continue;
		ticks_playing++;
		float dx = g.x - race->car->motion[0].x, dy = g.y - race->car->motion[0].y;
		float d = sqrtf(dx * dx + dy * dy);
		if (d > widest) widest = d;
	}
	EXPECT_GT(ticks_playing, (int)(run * 60 / 1000) - 10);
	EXPECT_LT(widest, 20.0f);
	EXPECT_EQ(race->results[0].total, run);
	EXPECT_EQ(race->car->ghost.run_time, run);   // an equal time keeps the old ghost
}

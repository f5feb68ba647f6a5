#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/ALL/Source/Main/CarTestRace.h"

static const float RIGHT = 4.712389f;

// A time trial whose ghost files go to a folder of their own.
class GhostRace : public CarTestRace
{
public:
	explicit GhostRace(const char* folder_name) : CarTestRace(1, GAME_TYPE_QUICK_RACE)
	{
		game_type = GAME_TYPE_TIME_TRIAL;
		ghost_folder = ::testing::TempDir() + "cars_ghost_" + folder_name;
		mkdir(ghost_folder.c_str(), 0755);
		remove(GhostPath(1).c_str());
		ghost = 1;
		car->laps = 1;
	}
	std::string GhostPath(int laps) { return car->GetGhostFilename(track, laps, 0); }

	// One lap from the line, recording a sample every 50 ms while the car moves right.
	void RecordedLap(unsigned long long ms)
	{
		Place(0, 100.0f, 200.0f, RIGHT);
		car->UpdateLapPos(0, 4);
		if (ghost) car->SaveCurrentLap(0);
		for (unsigned long long t = 50; t <= ms; t += 50)
		{
			Advance(50);
			Place(0, 100.0f + (float)t * 0.1f, 200.0f, RIGHT);
			if (ghost) car->SaveCurrentLap(0);
			if (t == 50) car->UpdateLapPos(0, 1);
			if (t == 100) car->UpdateLapPos(0, 2);
			if (t == 150) car->UpdateLapPos(0, 3);
		}
		car->UpdateLapPos(0, 4);
	}
};

static std::vector<unsigned char> ReadFile(const std::string& path)
{
	std::vector<unsigned char> bytes;
	FILE* f = fopen(path.c_str(), "rb");
	if (!f) return bytes;
	int ch;
	while ((ch = fgetc(f)) != EOF) bytes.push_back((unsigned char)ch);
	fclose(f);
	return bytes;
}

template <typename T> static T At(const std::vector<unsigned char>& b, size_t offset)
{
	T v;
	memcpy(&v, &b[offset], sizeof(T));
	return v;
}

TEST(CarGhost, RecordLayout)
{
	EXPECT_EQ(sizeof(_CarGhost), 1500040u);
	EXPECT_EQ(offsetof(_CarGhost, playing), 0u);
	EXPECT_EQ(offsetof(_CarGhost, valid), 1u);
	EXPECT_EQ(offsetof(_CarGhost, samples), 4u);
	EXPECT_EQ(offsetof(_CarGhost, count), 1500008u);
	EXPECT_EQ(offsetof(_CarGhost, run_time), 1500016u);
	EXPECT_EQ(offsetof(_CarGhost, x), 1500024u);
	EXPECT_EQ(offsetof(_CarGhost, steering), 1500036u);
	EXPECT_EQ(sizeof(_CarGhostSample), 12u);
	EXPECT_EQ(offsetof(_CarGhostSample, heading), 8u);
	EXPECT_EQ(offsetof(_CarGhostSample, steering), 9u);
}

TEST(CarGhost, SlowFramesGiveSeveralSamplesOnTheWayToTheCar)
{
	GhostRace race("slow");
	Car* car = race.car;
	race.Place(0, 100.0f, 200.0f, 0.0f);
	car->recording_state = CAR_RECORDING_START;
	car->SaveCurrentLap(0);
	EXPECT_EQ(car->recording_state, CAR_RECORDING);
	EXPECT_EQ(car->recording_count, 0u);
	race.Advance(120);
	race.Place(0, 112.0f, 200.0f, 0.0f);
	car->motion[0].steering_angle = -0.5f;
	car->SaveCurrentLap(0);
	ASSERT_EQ(car->recording_count, 1u);
	EXPECT_EQ(car->recording[0].x, 112);
	EXPECT_EQ(car->recording[0].steering, 236);   // -0.5 rad wraps
	EXPECT_NEAR(car->recording[0].steering * 6.2831855f / 255.0f, 5.815f, 1e-3);
	race.Advance(120);
	race.Place(0, 124.0f, 200.0f, 0.0f);
	car->SaveCurrentLap(0);
	ASSERT_EQ(car->recording_count, 3u);          // two samples, 20 ms carried over
	EXPECT_EQ(car->recording[1].x, 117);          // 50 of the 120 ms towards the car
	EXPECT_EQ(car->recording[2].x, 122);          // 50 of the remaining 70 ms
	EXPECT_EQ(car->last_sample_time, race.now_ms - 20);
	// Not recording: nothing happens; other cars never record.
	car->recording_state = CAR_RECORDING_OFF;
	race.Advance(500);
	car->SaveCurrentLap(0);
	EXPECT_EQ(car->recording_count, 3u);
}

TEST(CarGhost, ABetterRunIsWrittenAsTheGhostFile)
{
	GhostRace race("better");
	Car* car = race.car;
	race.RecordedLap(1000);
	ASSERT_EQ(car->race[0].finish_state, CAR_FINISHED_FADING);
	EXPECT_EQ(race.sounds_played[32], 1);          // a new best plays the finish sound
	std::vector<unsigned char> file = ReadFile(race.GhostPath(1));
	ASSERT_EQ(file.size(), 1500040u);
	EXPECT_EQ(file[0], 0);                         // not playing
	EXPECT_EQ(file[1], 1);                         // valid
	EXPECT_EQ(file[2], 0);
	uint64_t count = At<uint64_t>(file, 1500008);
	EXPECT_EQ(count, 20u);
	EXPECT_EQ(At<uint64_t>(file, 1500016), 1000u);
	EXPECT_EQ(At<int32_t>(file, 4), 105);          // first sample: x, y, heading byte
	EXPECT_EQ(At<int32_t>(file, 8), 200);
	EXPECT_EQ(file[12], (unsigned char)(int)(RIGHT * 255.0f / 6.2831855f));
	EXPECT_EQ(At<int32_t>(file, 4 + 12 * 19), 200);   // the last one
	EXPECT_EQ(At<int32_t>(file, 4 + 12 * 20), 0);     // unused samples are zero
	EXPECT_EQ(car->recording_count, 0u);

	// The next time trial loads it; an equal time does not replace it, a better one does.
	car->ResetVars();
	EXPECT_EQ(car->ghost.valid, 1);
	EXPECT_EQ(car->ghost.count, 20u);
	EXPECT_EQ(car->ghost.playing, 0);
	race.RecordedLap(1000);
	EXPECT_EQ(race.sounds_played[32], 1);          // not better: no finish sound
	EXPECT_EQ(ReadFile(race.GhostPath(1)), file);
	car->ResetVars();
	race.RecordedLap(900);
	EXPECT_EQ(At<uint64_t>(ReadFile(race.GhostPath(1)), 1500016), 900u);
	// Laps are part of the name: a 3-lap ghost never replaces the 1-lap one.
	EXPECT_NE(race.GhostPath(3), race.GhostPath(1));
	EXPECT_NE(race.GhostPath(1).find("PLAYER_G_0_0_1.gho"), std::string::npos);
}

TEST(CarGhost, ReplayFollowsTheRaceClockAndStopsAtTheLastSample)
{
	GhostRace race("replay");
	Car* car = race.car;
	_CarGhost& g = car->ghost;
	g.valid = 1;
	g.count = 3;
	g.samples[0].x = 100;
	g.samples[1].x = 110;
	g.samples[2].x = 130;
	g.samples[0].heading = 250;
	g.samples[1].heading = 4;
	car->UpdateLapPos(0, 4);   // crossing the line starts the ghost
	EXPECT_EQ(g.playing, 1);
	car->race[0].total = 0;
	car->race[0].lap_time = 25;
	car->UpdateGhostCar(0);
	EXPECT_NEAR(g.x, 105.0f, 1e-4);
	// The heading mixes along the shorter arc, across 0.
	float mid = (250.0f + (4.0f + 255.0f - 250.0f) * 0.5f - 255.0f) * 6.2831855f / 255.0f;
	EXPECT_NEAR(g.heading, mid < 0 ? mid + 6.2831855f : mid, 1e-3);
	car->race[0].lap_time = 99;
	car->UpdateGhostCar(0);
	EXPECT_NEAR(g.x, 129.6f, 1e-3);
	EXPECT_EQ(g.playing, 1);
	car->race[0].lap_time = 100;
	car->UpdateGhostCar(0);
	EXPECT_EQ(g.playing, 0);
}

TEST(CarGhost, SamplesOfADamagedFileFarApartStillGiveThePoseBetweenThem)
{
	GhostRace race("far_apart");
	Car* car = race.car;
	_CarGhost& g = car->ghost;
	g.valid = 1;
	g.count = 2;
	g.samples[0].x = INT32_MIN;
	g.samples[0].y = INT32_MAX;
	g.samples[1].x = INT32_MAX;
	g.samples[1].y = INT32_MIN;
	g.playing = 1;
	car->race[0].total = 0;
	car->race[0].lap_time = 25;   // half way
	car->UpdateGhostCar(0);
	EXPECT_EQ(g.playing, 1);
	EXPECT_NEAR(g.x, 0.0f, 1.0f);
	EXPECT_NEAR(g.y, 0.0f, 1.0f);
}

static void WriteGhostFile(const std::string& path, uint64_t count, size_t size)
{
	std::vector<unsigned char> bytes(size, 0);
	if (size > 1) bytes[1] = 1;
	if (size >= 1500016) memcpy(&bytes[1500008], &count, sizeof(count));
	FILE* f = fopen(path.c_str(), "wb");
	ASSERT_NE(f, nullptr);
	fwrite(bytes.data(), 1, bytes.size(), f);
	fclose(f);
}

TEST(CarGhost, AShortOrDamagedFileGivesNoGhost)
{
	GhostRace race("damaged");
	Car* car = race.car;
	EXPECT_EQ(car->LoadGhosts(), 0);               // no file: no ghost
	WriteGhostFile(race.GhostPath(1), 10, 1500039);
	EXPECT_EQ(car->LoadGhosts(), 0);
	EXPECT_EQ(car->ghost.valid, 0);
	WriteGhostFile(race.GhostPath(1), 125001, 1500040);
	EXPECT_EQ(car->LoadGhosts(), 0);
	EXPECT_EQ(car->ghost.valid, 0);
	EXPECT_EQ(car->ghost.count, 0u);
	WriteGhostFile(race.GhostPath(1), 125000, 1500040);
	EXPECT_EQ(car->LoadGhosts(), 1);
	EXPECT_EQ(car->ghost.count, 125000u);
	// Replaying past the end of a full ghost stops at its last sample.
	car->ghost.playing = 1;
	car->race[0].total = 125000ull * 50ull;
	car->UpdateGhostCar(0);
	EXPECT_EQ(car->ghost.playing, 0);
}

TEST(CarGhost, ARunWithoutSamplesStillSetsTheTimeToBeat)
{
	GhostRace race("nosamples");
	race.ghost = 0;   // the ghost turned off records nothing
	race.RecordedLap(1000);
	std::vector<unsigned char> file = ReadFile(race.GhostPath(1));
	ASSERT_EQ(file.size(), 1500040u);
	EXPECT_EQ(file[1], 1);
	EXPECT_EQ(At<uint64_t>(file, 1500008), 0u);
	// Any later finished run replaces a ghost without samples.
	race.car->ResetVars();
	race.ghost = 1;
	race.RecordedLap(1500);
	EXPECT_EQ(At<uint64_t>(ReadFile(race.GhostPath(1)), 1500016), 1500u);
}

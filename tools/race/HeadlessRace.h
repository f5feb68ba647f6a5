// A race without a window: owns the race parts (cars, controls, computer drivers, track
// analysis, levels, championship record), plays the game's part through the race link, and
// runs the race at a fixed time step. The headless race program and the tests use it.
#ifndef HEADLESSRACE_H
#define HEADLESSRACE_H

#include <string>
#include <vector>

#include "ALL/Source/Main/GameRaceLink.h"
#include "ALL/Source/Main/Car.h"

class Traverse;
class Levels;
class ChampClass;

struct HeadlessRaceSettings
{
	int track = 0;
	int formula = 0;               // 0 ("FORMULA 4") to 3 ("FORMULA 1")
	int level = 0;                 // 0 ("ROOKIE") to 4 ("EXPERT")
	int laps = 3;
	int opponents = 7;             // computer cars besides the player's car
	unsigned seed = 1;
	_GameType type = GAME_TYPE_QUICK_RACE;
	char computer_player = 1;      // the computer drives car 0 too
	char ghost = 0;
};

// What happened to one car in a race.
struct HeadlessCarResult
{
	int final_position = -1;       // 0 first, -1 not finished
	std::vector<unsigned long long> lap_times;   // ms of each completed lap
	unsigned long long total = 0;  // ms of the laps that count
	double longest_stall = 0.0;    // seconds spent within two car sizes of one spot
	int wall_hits = 0;
	int car_hits = 0;
};

class HeadlessRace : public GameRaceLink
{
public:
	// The parts, created in the game's order.
	Car* car = nullptr;
	Controls* controls = nullptr;
	Drive* drive = nullptr;
	ChampClass* champ = nullptr;
	Levels* levels = nullptr;
	Traverse* traverse = nullptr;

	HeadlessRaceSettings settings;

	// The game's race state.
	_GameType game_type = GAME_TYPE_NONE;
	int number_of_cars = 1;
	int track = 0;
	char ghost = 0;
	unsigned long long now_ms = 10000;   // the game clock; a lap start of 0 means "not set"
	float time_step = 1.0f / 60.0f;
	float speed_factor = 1.0f;
	char race_finished = 0;
	char computer_player = 0;

	// The current driver record's fields that the race uses.
	std::string driver_name = "PLAYER";
	int driver_colour = 0;
	int driver_formula = 0;
	int driver_levels[4] = { 0, 0, 0, 0 };
	int driver_steering = 9, driver_acceleration = 9, driver_brakes = 9;
	int driver_test_state = DRIVER_TEST_PASSED;
	std::string ghost_folder;      // where ghost files go; empty: the per-user "Ghosts" folder

	// What the race asked of the rest of the game.
	int last_message = 0;
	float last_message_seconds = 0.0f;
	int sounds_played[44] = {};
	int wall_sounds[CAR_MAX_CARS] = {};
	int car_hit_sounds[CAR_MAX_CARS] = {};
	int engine_stops[CAR_MAX_CARS] = {};
	int rumbles_on[CAR_MAX_CARS] = {};
	int engine_updates[CAR_MAX_CARS] = {};

	// Per-car record of the race run by Run.
	HeadlessCarResult results[CAR_MAX_CARS];
	unsigned long long ticks = 0;
	double tick_seconds = 0.0;     // wall-clock time spent in Tick

	HeadlessRace();
	~HeadlessRace() override;

	// Sets up a race on a generated track (its grid read from the working folder) as the
	// race screens and Game::SetupRace do, then places the cars on the grid as the race
	// start does. 0 with a message on failure.
	char SetupRace(const HeadlessRaceSettings& s, std::string* error);
	// Places the cars and starts the clock for the race set up (also after tests changed things).
	void StartRace();
	// One fixed step: clock, speed factor, the player's input, the cars.
	void Tick();
	// Ticks until the race is over or the time limit (seconds of race clock) passes.
	char Run(double max_seconds);

	// GameTrackLink
	int GetTrack() override { return track; }
	int GetNumberOfCars() override { return number_of_cars; }
	const char* GetDriverName() override { return driver_name.c_str(); }
	int GetDriverCarColour() override { return driver_colour; }
	int GetDriverFormula() override { return driver_formula; }
	int GetDriverLevel(int formula) override;
	int GetDriverSteering() override { return driver_steering; }
	int GetDriverAcceleration() override { return driver_acceleration; }
	int GetDriverBrakes() override { return driver_brakes; }
	Traverse* GetTraverse() override { return traverse; }
	Levels* GetLevels() override { return levels; }
	ChampClass* GetChamp() override { return champ; }
	void InitCarSize() override;
	float GetCarScale() override;
	void SetCarParms(int car_num, const _LevelsCarParms* parms) override;

	// GameRaceLink
	unsigned long long GetTimeInMs() override { return now_ms; }
	float GetFrameTimeStep() override { return time_step; }
	float GetSpeedFactor() override { return speed_factor; }
	_GameType GetGameType() override { return game_type; }
	char GetGhost() override { return ghost; }
	const TrackInfo* GetTrackInfo() override;
	Car* GetCar() override { return car; }
	Controls* GetControls() override { return controls; }
	Drive* GetDrive() override { return drive; }
	int GetDriverTestState() override { return driver_test_state; }
	void SetDriverTestState(int state) override { driver_test_state = state; }
	const char* GetUserFilename(const char* name, const char* suffix, char create) override;
	void RaceFinished() override { race_finished = 1; }
	void ShowInGameMessage(int message, float seconds) override;
	void SoundPlay(int number) override;
	void SoundSetVolume(int, float) override {}
	void SoundUpdateCarEngineForSpeed(char car_num, char force) override;
	void SoundSetCarEngineVolume(char, float) override {}
	void SoundStopCarEngine(char car_num) override;
	void SoundRumble(char car_num, char on) override;
	void SoundUpdateCarPos(char) override {}
	void SoundHitWall(char car_num) override;
	void SoundHitCar(char car_num) override;

private:
	std::string path_buffer;
	unsigned long long lap_starts[CAR_MAX_CARS] = {};
	float anchor_x[CAR_MAX_CARS] = {};
	float anchor_y[CAR_MAX_CARS] = {};
	unsigned long long anchor_time[CAR_MAX_CARS] = {};
	void RecordProgress();
};

#endif

// A race run from code: the game's side of the race link, the race set-up and a fixed-step loop.
#include "tools/race/HeadlessRace.h"

#include <chrono>
#include <cstdlib>

#include "Multi_Engine/Misc/PrefFolder.h"
#include "ALL/Source/Main/ChampClass.h"
#include "ALL/Source/Main/Controls.h"
#include "ALL/Source/Main/Drive.h"
#include "ALL/Source/Main/Levels.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "ALL/Source/Traverse/Traverse.h"

// The clock starts at 10000 ms rather than 0 because RecordProgress treats a stored lap start of 0
// as "no lap seen yet", so no real lap start can ever be 0.
static const unsigned long long HEADLESS_START_MS = 10000;

HeadlessRace::HeadlessRace()
{
	// Track 0's info is set up before any part is built; SetupRace sets it up again for the chosen
	// track.
	TrackInfoInitVars(0);
	// The game's order: the cars, the controls, the drivers, the championship, the levels,
	// the track analysis.
	car = new Car(this);
	// Each part is given this object as its link, so its requests for time, sound, files and
	// driver data come to the methods below.
	controls = new Controls(this);
	drive = new Drive(this);
	champ = new ChampClass(this);
	levels = new Levels(this);
	traverse = new Traverse(this);
}

HeadlessRace::~HeadlessRace()
{
	// The parts are deleted in the reverse order of their creation.
	delete traverse;
	delete levels;
	delete champ;
	delete drive;
	delete controls;
	delete car;
}

int HeadlessRace::GetDriverLevel(int formula)
{
	// A formula outside 0 to 3 gives level 0 rather than reading past the four entries of
	// driver_levels.
	if (formula < 0 || formula > 3) return 0;
	return driver_levels[formula];
}

void HeadlessRace::InitCarSize()
{
	car->InitCarSize(0.0f);
}

float HeadlessRace::GetCarScale()
{
	return car->scale;
}

void HeadlessRace::SetCarParms(int car_num, const _LevelsCarParms* parms)
{
	car->SetParms(car_num, parms);
}

const TrackInfo* HeadlessRace::GetTrackInfo()
{
	return TrackInfoGetRow(track);
}

// With no suffix this builds a driver file path "<Drivers>/<name>.drv". With a suffix it builds a
// ghost path "<folder>/<name>_<suffix>.gho": name "T1" with suffix "best" gives ".../T1_best.gho".
// The result points into path_buffer, so it stays valid only until the next call. Null comes back
// for an empty name or when no folder is found.
const char* HeadlessRace::GetUserFilename(const char* name, const char* suffix, char create)
{
	if (!name || !name[0]) return nullptr;
	std::string folder = ghost_folder;
	if (!suffix)
	{
		const char* drivers = PrefFolderGetSubFolder("Drivers", create);
		if (!drivers || !drivers[0]) return nullptr;
		path_buffer = std::string(drivers) + "/" + name + ".drv";
		return path_buffer.c_str();
	}
	if (folder.empty())
	{
		// Without a per-user data folder there is nowhere to keep ghosts.
		const char* ghosts = PrefFolderGetSubFolder("Ghosts", create);
		if (!ghosts || !ghosts[0]) return nullptr;
		folder = ghosts;
	}
	path_buffer = folder + "/" + name + "_" + suffix + ".gho";
	return path_buffer.c_str();
}

void HeadlessRace::ShowInGameMessage(int message, float seconds)
{
	// Only the latest message is kept; each call overwrites the one before.
	last_message = message;
	last_message_seconds = seconds;
}

void HeadlessRace::SoundPlay(int number)
{
	// Numbers outside 0 to 43 are dropped, which keeps them inside the 44 counters.
	if (number >= 0 && number < 44) sounds_played[number]++;
}

void HeadlessRace::SoundUpdateCarEngineForSpeed(char car_num, char)
{
	if (car_num >= 0 && car_num < CAR_MAX_CARS) engine_updates[(int)car_num]++;
}

void HeadlessRace::SoundStopCarEngine(char car_num)
{
	if (car_num >= 0 && car_num < CAR_MAX_CARS) engine_stops[(int)car_num]++;
}

void HeadlessRace::SoundRumble(char car_num, char on)
{
	// Only switching the rumble on is counted, not switching it off.
	if (on && car_num >= 0 && car_num < CAR_MAX_CARS) rumbles_on[(int)car_num]++;
}

void HeadlessRace::SoundHitWall(char car_num)
{
	if (car_num < 0 || car_num >= CAR_MAX_CARS) return;
	wall_sounds[(int)car_num]++;
	// A wall hit is counted twice: as a sound and in the car's race result.
	results[(int)car_num].wall_hits++;
}

void HeadlessRace::SoundHitCar(char car_num)
{
	if (car_num < 0 || car_num >= CAR_MAX_CARS) return;
	car_hit_sounds[(int)car_num]++;
	results[(int)car_num].car_hits++;
}

char HeadlessRace::SetupRace(const HeadlessRaceSettings& s, std::string* error)
{
	// fail stores the message when a string was given and returns 0, so each check below fits on
	// one line.
	auto fail = [error](const std::string& text) {
		if (error) *error = text;
		return (char)0;
	};
	if (s.track < 0 || s.track > 5) return fail("track must be 0 to 5");
	if (s.formula < 0 || s.formula > 3) return fail("formula must be 0 to 3");
	if (s.level < 0 || s.level > 4) return fail("level must be 0 to 4");
	if (s.laps < 1) return fail("laps must be 1 or more");
	if (s.opponents < 0 || s.opponents > 7) return fail("computer cars must be 0 to 7");

	settings = s;
	// Seeding rand() from the settings makes a repeated seed repeat the sequence that rand()
	// gives.
	srand(s.seed);
	game_type = s.type;
	// The player's car is added to the computer cars, so 7 opponents make 8 cars.
	number_of_cars = s.opponents + 1;
	ghost = s.ghost;
	computer_player = s.computer_player;
	driver_formula = s.formula;
	// Only the chosen formula's level is written; the other entries keep their earlier values.
	driver_levels[s.formula] = s.level;

	// The old track is read before it is overwritten, so the check below can tell whether the
	// track changed.
	int previous_track = track;
	track = s.track;
	TrackInfoInitVars(track);
	// The analysis keeps its result while the same track races again.
	if (previous_track != track || traverse->num_line_points < 2)
	{
		if (!traverse->Setup()) return fail("could not read the track's grid file");
		if (traverse->num_line_points < 2) return fail("the track analysis found no racing line");
	}
	levels->SetupRaceOpponents(s.opponents, 0, 1, 2, 3, 4, 5, 6);
	// Championship races pass 1 as the last argument and every other game type passes 0.
	if (!levels->SetupComputerCars(s.formula, s.level, -1, s.type == GAME_TYPE_CHAMPIONSHIP ? 1 : 0))
		return fail("could not set up the computer cars");
	car->laps = s.laps;
	StartRace();
	return 1;
}

void HeadlessRace::StartRace()
{
	car->SetupStartingRacePositions();
	car->ResetVars();
	if (computer_player)
	{
		// The player's car has no look-ahead of its own; the computer drives it like type 0.
		car->parms[0].look_ahead_factor = 1.0f;
		car->parms[0].angle_field = 0;
	}
	// Each race restarts the same clock. Every car's race start, stored lap start and stall anchor
	// begin at this time and at the car's grid position.
	now_ms = HEADLESS_START_MS;
	ticks = 0;
	tick_seconds = 0.0;
	race_finished = 0;
	controls->steer_axis_in_use = 0;
	for (int c = 0; c < CAR_MAX_CARS; c++)
	{
		car->race[c].race_start_time = now_ms;
		// Results are cleared so that a second race on the same object starts empty.
		results[c] = HeadlessCarResult();
		lap_starts[c] = 0;
		anchor_x[c] = car->motion[c].x;
		anchor_y[c] = car->motion[c].y;
		anchor_time[c] = now_ms;
	}
}

void HeadlessRace::Tick()
{
	auto begin = std::chrono::steady_clock::now();
	// Whole milliseconds of a 1/60 s step: 16 or 17, so the clock keeps step with the ticks.
	now_ms += (ticks + 1) * 1000ULL / 60ULL - ticks * 1000ULL / 60ULL;
	ticks++;
	time_step = 1.0f / 60.0f;
	// The fixed step is scaled by the level's race speed factor.
	speed_factor = time_step * levels->race_speed_factor;
	if (computer_player) drive->CompCar(0, 1);
	else controls->Tick(0);
	car->Tick();
	// Only the input and the car update are timed; RecordProgress runs outside the measured span.
	auto end = std::chrono::steady_clock::now();
	tick_seconds += std::chrono::duration<double>(end - begin).count();
	RecordProgress();
}

void HeadlessRace::RecordProgress()
{
	for (int c = 0; c < number_of_cars && c < CAR_MAX_CARS; c++)
	{
		const _CarRace& r = car->race[c];
		HeadlessCarResult& res = results[c];
		// A changed lap_start marks a new lap, and the gap from the stored start is the lap time:
		// starts of 10000 and then 72350 give 62350 ms. The first change only stores the start,
		// because the stored value is still 0.
		if (r.lap_start != lap_starts[c])
		{
			if (lap_starts[c] != 0) res.lap_times.push_back(r.lap_start - lap_starts[c]);
			lap_starts[c] = r.lap_start;
		}
		res.total = r.total;
		res.final_position = r.finish_state != CAR_RACING ? r.final_position : -1;
		// Stall time is measured only while the car is racing, so time after the finish is not
		// counted.
		if (r.finish_state != CAR_RACING) continue;

		// Stuck: the car stays within two car sizes of where it was.
		const _CarMotion& m = car->motion[c];
		float dx = m.x - anchor_x[c], dy = m.y - anchor_y[c];
		float reach = 2.0f * car->car_width;
		// Squared distances are compared here, so no square root is needed. Leaving a circle of
		// two car widths moves the anchor: with a width of 10 the reach is 20, a move of 15 keeps
		// the anchor and a move of 25 resets it.
		if (dx * dx + dy * dy > reach * reach)
		{
			anchor_x[c] = m.x;
			anchor_y[c] = m.y;
			anchor_time[c] = now_ms;
		}
		double stall = (double)(now_ms - anchor_time[c]) / 1000.0;
		if (stall > res.longest_stall) res.longest_stall = stall;
	}
}

char HeadlessRace::Run(double max_seconds)
{
	// The limit is counted in ticks of race clock, not wall time: 900 s gives 54000 ticks. The
	// result is 1 only if RaceFinished was called.
	unsigned long long limit = (unsigned long long)(max_seconds * 60.0);
	while (!race_finished && ticks < limit) Tick();
	return race_finished;
}

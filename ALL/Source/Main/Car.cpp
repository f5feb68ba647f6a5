// The cars of a race: construction, the starting grid and the per-tick movement (steering,
// acceleration, braking, movement and the slow-down on the track edge).
#include "ALL/Source/Main/Car.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "ALL/Source/Main/Controls.h"
#include "ALL/Source/Main/Drive.h"
#include "ALL/Source/Main/TrackInfo.h"
#include "ALL/Source/Traverse/Traverse.h"

// Headings are kept in [0, CAR_TWO_PI) by UpdateVariablesAfterRotChange.
static const float CAR_TWO_PI = 6.2831855f;
// Starting headings are stored in degrees and converted with this factor in PositionStartingCar.
static const float CAR_DEG_TO_RAD = 0.017453292f;

// Text colours of car colours 0 to 7.
static const _ColourRGB car_colours[CAR_MAX_CARS] = {
	{ 1.0f, 0.1961f, 0.1569f },   { 0.1725f, 0.1725f, 0.9922f }, { 0.9176f, 1.0f, 0.4627f },
	{ 0.8275f, 0.9294f, 0.8588f }, { 0.9804f, 0.8784f, 0.0706f }, { 0.9804f, 0.098f, 0.9412f },
	{ 0.3961f, 0.9843f, 0.4039f }, { 0.0706f, 0.7961f, 0.9804f }
};

// The sizes set here are defaults. Post3dInit at the end calls ResetVars, which replaces them with
// the track's car size. Starting places are copied from track_infos before that call, because
// PositionStartingCar reads them.
Car::Car(GameRaceLink* game_link)
{
	for (int i = 0; i < CAR_MAX_CARS; i++)
	{
		car_matrix[i].SetIdentityMatrix();
		steering_matrix[i].SetIdentityMatrix();
		left_wheel_matrix[i].SetIdentityMatrix();
		right_wheel_matrix[i].SetIdentityMatrix();
	}
	left_wheel_translation.SetIdentityMatrix();
	right_wheel_translation.SetIdentityMatrix();
	DebugAssertAlt(game_link != nullptr, ENG_FUNC, "No game.");
	game = game_link;
	// ready stays 0 until the end, so the InitForRace calls made during construction do not update
	// the engine sound.
	ready = 0;

	turn_factor = 4.8f;
	steering_limit = 0.7f;
	car_width = car_height = 50.0f;
	half_width = half_height = 25.0f;
	scale = 1.0f;
	wheel_width = wheel_height = 10.0f;
	half_wheel_width = half_wheel_height = 5.0f;
	for (int i = 0; i < CAR_MAX_CARS; i++)
	{
		car_by_position[i] = -1;
		colour_by_position[i] = -1;
		colour_table[i] = car_colours[i];
	}
	laps = 2;
	silent_finish = 0;

	wheel_offset_x = wheel_offset_y = 20.0f;
	memset(outline, 0, sizeof(outline));
	memset(outline_offsets, 0, sizeof(outline_offsets));
	memset(position_records, 0, sizeof(position_records));
	memset(position_texts, 0, sizeof(position_texts));
	finish_flag_state = 0;
	flag_alpha = 0.0f;
	memset(flag_positions, 0, sizeof(flag_positions));
	flag_flip = 0;
	// Each car starts in the slot equal to its number until SetupStartingRacePositions changes the
	// order.
	for (int i = 0; i < CAR_MAX_CARS; i++) grid_slot[i] = i;
	last_lap_shown = last_position_shown = -2;

	for (int t = 0; t < CAR_NUM_TRACKS; t++)
	{
		for (int s = 0; s < CAR_MAX_CARS; s++)
		{
			starting_places[t][s][0] = track_infos[t].starting_places[s][0];
			starting_places[t][s][1] = track_infos[t].starting_places[s][1];
			starting_headings[t][s] = track_infos[t].starting_headings[s];
		}
	}

	recording_count = 0;
	recording_state = CAR_RECORDING_OFF;
	recording_start = 0;
	last_sample_time = 0;
	memset(recording, 0, sizeof(recording));
	memset(&ghost, 0, sizeof(ghost));

	Post3dInit();
	ready = 1;
}

void Car::ClearCarRecords()
{
	memset(parms, 0, sizeof(parms));
	memset(motion, 0, sizeof(motion));
	memset(race, 0, sizeof(race));
}

void Car::Post3dInit()
{
	ClearCarRecords();
	ResetVars();
}

void Car::InitAllVars()
{
	ClearCarRecords();
}

// Clamped to 0..CAR_MAX_CARS, so loops over cars stay inside the per-car arrays whatever the game
// reports.
int Car::NumberOfCars()
{
	int n = game->GetNumberOfCars();
	if (n < 0) return 0;
	if (n > CAR_MAX_CARS) return CAR_MAX_CARS;
	return n;
}

// The order matters. InitCarSize sets half sizes and wheel offsets, InitBorderVariables builds the
// outline and wheel translations from them, and InitForRace then places cars and computes corners
// from that outline. All CAR_MAX_CARS cars are reset, not only those racing.
void Car::ResetVars()
{
	for (int i = 0; i < CAR_MAX_CARS; i++) car_by_position[i] = -1;
	InitCarSize(0.0f);
	InitBorderVariables();
	for (int i = 0; i < CAR_MAX_CARS; i++) InitForRace((char)i);
	UpdatePositions();
	finish_flag_state = 0;
	last_lap_shown = last_position_shown = -2;
	for (int i = 0; i < 3; i++) colour_by_position[i] = -1;
}

void Car::SetParms(int car_num, const _LevelsCarParms* levels_parms)
{
	if (car_num < 0 || car_num >= CAR_MAX_CARS || !levels_parms) return;
	_CarParms& p = parms[car_num];
	p.steering_rate = levels_parms->steering_rate;
	p.acceleration = levels_parms->acceleration;
	p.braking = levels_parms->braking;
	p.top_speed = levels_parms->top_speed;
	p.speed_field_mix = levels_parms->speed_field_mix;
	p.look_ahead_factor = levels_parms->look_ahead_factor;
	p.angle_field = levels_parms->angle_field;
}

// A factor of 0 keeps the track's car size, and a missing track info gives 25. For example, a size
// of 40 gives half sizes of 20, wheels 8 by 11.2, wheel offsets 14 and 12.8, and scale 1.6.
void Car::InitCarSize(float factor)
{
	const TrackInfo* info = game->GetTrackInfo();
	float s = info ? info->car_size : 25.0f;
	if (factor != 0.0f) s *= factor;
	car_width = car_height = s;
	half_width = half_height = s / 2.0f;
	wheel_width = 0.2f * s;
	wheel_height = 0.28f * s;
	half_wheel_width = 0.1f * s;
	half_wheel_height = 0.14f * s;
	wheel_offset_x = 0.35f * s;
	wheel_offset_y = 0.32f * s;
	scale = s / 25.0f;
}

// With a half size of 25 the front corners sit at x ±19.125, y -25.875 and the rear corners at x
// ±21.375, y 29.25. Negative y is the front, the way a car at heading 0 moves.
void Car::InitBorderVariables()
{
	// The rear is wider and longer than the front.
	float w = half_width, h = half_height;
	outline[0].x = -0.85f * w * 0.9f;
	outline[0].y = -1.15f * h * 0.9f;
	outline[1].x = 0.85f * w * 0.9f;
	outline[1].y = -1.15f * h * 0.9f;
	outline[2].x = 0.95f * w * 0.9f;
	outline[2].y = 1.3f * h * 0.9f;
	outline[3].x = -0.95f * w * 0.9f;
	outline[3].y = 1.3f * h * 0.9f;
	// Wheel translations are in the device's normalised units.
	left_wheel_translation.SetTranslateMatrix(wheel_offset_x / 320.0f, wheel_offset_y / 240.0f, 0.0f);
	right_wheel_translation.SetTranslateMatrix(-wheel_offset_x / 320.0f, wheel_offset_y / 240.0f, 0.0f);
}

// The player always takes the last slot, n-1. Cars 1 to n-1 get distinct slots from 0 to n-2:
// drawn at random in quick races and championships, in reverse order otherwise. With n = 4 the
// reverse order puts cars 1, 2 and 3 in slots 2, 1 and 0. With fewer than two cars only the
// player's slot is set.
void Car::SetupStartingRacePositions()
{
	int n = NumberOfCars();
	if (n < 2)
	{
		grid_slot[0] = 0;
		return;
	}
	int drawn[CAR_MAX_CARS];
	for (int k = 1; k < n; k++)
	{
		int r;
		char again;
		do
		{
			// r ranges over 0..n-2, exactly n-1 values for the n-1 draws. The draws therefore form
			// a permutation, and the retry loop always ends.
			r = rand() % (n - 1);
			again = 0;
			for (int j = 1; j < k; j++)
				if (drawn[j] == r) again = 1;
		} while (again);
		drawn[k] = r;
	}
	_GameType type = game->GetGameType();
	grid_slot[0] = n - 1;
	for (int k = 1; k < n; k++)
	{
		if (type == GAME_TYPE_QUICK_RACE || type == GAME_TYPE_CHAMPIONSHIP)
			grid_slot[k] = drawn[k];
		else
			grid_slot[k] = n - 1 - k;
	}
}

// An out-of-range slot or track falls back to 0. The heading is converted from degrees and then
// wrapped, and the matrices and corners are rebuilt for the new pose.
void Car::PositionStartingCar(char car)
{
	int slot = grid_slot[(int)car];
	if (slot < 0 || slot >= CAR_MAX_CARS) slot = 0;
	int t = game->GetTrack();
	if (t < 0 || t >= CAR_NUM_TRACKS) t = 0;
	_CarMotion& m = motion[(int)car];
	m.x = (float)starting_places[t][slot][0];
	m.y = (float)starting_places[t][slot][1];
	m.heading = (float)starting_headings[t][slot] * CAR_DEG_TO_RAD;
	UpdateVariablesAfterRotChange(car);
	m.floor = 0;
	UpdateVariablesAfterPosOrRotChange(car);
}

// Car 0 also resets the ghost recording and the ghost. A ghost is loaded only in a time trial.
void Car::InitForRace(char car)
{
	int c = (int)car;
	PositionStartingCar(car);
	if (c == 0)
	{
		recording_count = 0;
		recording_state = CAR_RECORDING_OFF;
		last_sample_time = 0;
		recording_start = 0;
	}

	_CarRace& r = race[c];
	// A lap of -1 means the line has not been crossed yet, so the first crossing brings it to 0.
	r.lap = -1;
	r.last_checkpoint = 4;
	r.next_checkpoint = 1;
	r.position = -1;
	r.finish_state = CAR_RACING;
	r.final_position = -1;
	r.fade = 0.0f;
	r.race_start_time = r.lap_time = r.lap_start = r.total = r.best_lap = 0;
	r.last_lap_minutes = r.last_lap_seconds = r.last_lap_hundredths = -1;
	r.best_lap_minutes = r.best_lap_seconds = r.best_lap_hundredths = -1;
	strcpy(r.lap_time_text, "--:--:--");
	strcpy(r.last_lap_text, "--:--:--");
	strcpy(r.best_lap_text, "--:--:--");
	strcpy(r.total_text, "--:--:--");

	if (c == 0)
	{
		memset(&ghost, 0, sizeof(ghost));
		if (game->GetGameType() == GAME_TYPE_TIME_TRIAL) LoadGhosts();
	}

	_CarMotion& m = motion[c];
	m.steering_angle = 0.0f;
	m.speed = 0.0f;
	m.steering = 0;
	m.accelerating = 0;
	m.avoided_car = 0;
	m.avoidance_side = 0;
	m.wheel_phase = 0.0f;
	// The surface under the new place is read at the first move; until then the car must not
	// steer by the cell it stood on in the previous race.
	m.cell = nullptr;
	UpdateVariablesAfterRotChange(car);
	// Skipped while the constructor is running.
	if (ready) game->SoundUpdateCarEngineForSpeed(car, 1);
}

// A single add or subtract wraps headings that are less than one turn out of range; for example,
// -0.1 becomes about 6.1832.
void Car::UpdateVariablesAfterRotChange(char car)
{
	int c = (int)car;
	_CarMotion& m = motion[c];
	if (m.heading < 0.0f) m.heading += CAR_TWO_PI;
	else if (m.heading >= CAR_TWO_PI) m.heading -= CAR_TWO_PI;
	m.heading_sin = sinf(m.heading);
	m.heading_cos = cosf(m.heading);
	car_matrix[c].SetRotateZMatrix(m.heading);
	steering_matrix[c].SetRotateZMatrix(m.steering_angle);
	EngMatrixMultiplyMatrixByMatrix(&left_wheel_translation, &steering_matrix[c], &left_wheel_matrix[c]);
	EngMatrixMultiplyMatrixByMatrix(&right_wheel_translation, &steering_matrix[c], &right_wheel_matrix[c]);
	UpdateVariablesAfterPosOrRotChange(car);
}

// Rotates each outline point by the heading. At heading 0 the point is unchanged. At pi/2, a point
// (a, b) becomes (b, -a). Corners are placed at 0.9 of the rotated outline around the centre, and
// the collision offsets at 1.6 of it.
void Car::UpdateVariablesAfterPosOrRotChange(char car)
{
	int c = (int)car;
	_CarMotion& m = motion[c];
	float s = m.heading_sin, co = m.heading_cos;
	for (int k = 0; k < 4; k++)
	{
		float a = outline[k].x, b = outline[k].y;
		float rx = a * co + b * s;
		float ry = -a * s + b * co;
		m.corners[k].x = m.x + 0.9f * rx;
		m.corners[k].y = m.y + 0.9f * ry;
		outline_offsets[c][k].x = 1.6f * rx;
		outline_offsets[c][k].y = 1.6f * ry;
	}
}

// Computer drivers choose their inputs for cars 1 to n-1 before any car moves. A PlayerTick result
// of -1 means the race has ended, and the tick stops there, skipping collisions and the position
// order. The finish flags fade in by the frame step until flag_alpha reaches 1.
void Car::Tick()
{
	int n = NumberOfCars();
	Drive* drive = game->GetDrive();
	if (n >= 2 && drive)
	{
		for (int c = 1; c < n; c++) drive->CompCar((char)c, 1);
	}
	for (int c = 0; c < n; c++)
	{
		if (PlayerTick((char)c, 0) == -1) return;
	}
	if (n >= 2) CheckCarsColliding();
	CheckPositionOrder();
	if (finish_flag_state == 1)
	{
		flag_alpha += game->GetFrameTimeStep();
		if (flag_alpha >= 1.0f)
		{
			flag_alpha = 1.0f;
			finish_flag_state = 2;
		}
	}
}

// A finished car fades out by the frame step while it keeps driving, with the engine volume
// following the fade. When the fade reaches 0 the car is gone and its engine stops. Unless
// silent_finish is set, the race ends once every car is gone. Otherwise the result is MoveCar's: 0
// on track, 1 against a wall, 2 on an edge surface.
char Car::PlayerTick(char car, char)
{
	int c = (int)car;
	_CarRace& r = race[c];
	if (r.finish_state == CAR_FINISHED_GONE) return 0;
	if (r.finish_state == CAR_FINISHED_FADING)
	{
		if (!(r.fade > 0.0f)) return 0;
		r.fade -= game->GetFrameTimeStep();
		if (r.fade <= 0.0f)
		{
			r.fade = 0.0f;
			r.finish_state = CAR_FINISHED_GONE;
			game->SoundStopCarEngine(car);
			if (!silent_finish)
			{
				int n = NumberOfCars();
				char all_gone = 1;
				for (int i = 0; i < n; i++)
					if (race[i].finish_state != CAR_FINISHED_GONE) all_gone = 0;
				if (all_gone)
				{
					game->RaceFinished();
					return -1;
				}
			}
			return 0;
		}
		game->SoundSetCarEngineVolume(car, r.fade);
	}

	ApplySteerRot(car);
	ApplyAcceleration(car);
	char result = MoveCar(car);

	UpdateLapTime(car);
	// With silent_finish the wheel frame, the engine position sound and the ghost are not updated.
	if (silent_finish) return result;

	UpdateCarTextureNum(car);
	game->SoundUpdateCarPos(car);
	if (game->GetGhost())
	{
		SaveCurrentLap(car);
		UpdateGhostCar(car);
	}
	return result;
}

void Car::ApplySteerRot(char car)
{
	int c = (int)car;
	_CarMotion& m = motion[c];
	if (m.steering_angle == 0.0f) return;
	float sf = game->GetSpeedFactor();
	m.heading += m.steering_angle * sf * turn_factor;
	UpdateVariablesAfterRotChange(car);
	if (m.steering) return;

	// An analogue wheel holds its angle; otherwise the wheels return to straight.
	if (c == 0)
	{
		Controls* controls = game->GetControls();
		if (controls && controls->steer_axis_in_use) return;
	}
	float d = 2.5f * sf;
	if (m.steering_angle > 0.0f)
	{
		m.steering_angle -= d;
		if (m.steering_angle < 0.0f) m.steering_angle = 0.0f;
	}
	else
	{
		m.steering_angle += d;
		if (m.steering_angle > 0.0f) m.steering_angle = 0.0f;
	}
}

// Speed is clamped at top_speed while accelerating, and positive speed brakes down to 0. The
// engine sound is updated only when the speed actually changed this tick.
void Car::ApplyAcceleration(char car)
{
	int c = (int)car;
	_CarMotion& m = motion[c];
	float sf = game->GetSpeedFactor();
	if (m.accelerating)
	{
		if (m.speed >= parms[c].top_speed) return;
		m.speed += parms[c].acceleration * sf;
		if (m.speed > parms[c].top_speed) m.speed = parms[c].top_speed;
	}
	else
	{
		if (m.speed == 0.0f) return;
		if (m.speed > 0.0f)
		{
			m.speed -= parms[c].braking * sf;
			if (m.speed < 0.0f) m.speed = 0.0f;
		}
		else
		{
			m.speed += parms[c].braking * sf;
		}
	}
	game->SoundUpdateCarEngineForSpeed(car, 0);
}

// A car moves against its heading's sine and cosine, so at heading 0 it goes up the screen. With
// speed 100 and factor 0.02, y falls by 2. The three listed surface codes take the edge slow-down.
// The lap position is updated whatever the surface.
char Car::MoveCar(char car)
{
	int c = (int)car;
	_CarMotion& m = motion[c];
	float sf = game->GetSpeedFactor();
	m.x -= m.heading_sin * m.speed * sf;
	m.y -= m.heading_cos * m.speed * sf;
	UpdateVariablesAfterPosOrRotChange(car);

	char checkpoint = -1;
	char corners[4] = { 0, 0, 0, 0 };
	char surface = CheckOnTrack(car, &checkpoint, corners);
	char result;
	if (surface == ALPHA_WALL)
	{
		CollisionWithWall(car, corners);
		result = 1;
	}
	else if (surface == 5 || surface == 10 || surface == 11)
	{
		DrivingOnTrackEdge(car);
		result = 2;
	}
	else
	{
		game->SoundRumble(car, 0);
		result = 0;
	}
	UpdateLapPos(car, checkpoint);
	return result;
}

// Speed is lost only above scale × 100. With scale 1, acceleration 200 and factor 0.02, speed
// drops by 4.8 each tick until it is no longer above 100.
void Car::DrivingOnTrackEdge(char car)
{
	int c = (int)car;
	_CarMotion& m = motion[c];
	if (m.speed > scale * 100.0f) m.speed += parms[c].acceleration * -1.2f * game->GetSpeedFactor();
	game->SoundUpdateCarEngineForSpeed(car, 0);
	game->SoundRumble(car, 1);
}

// Amount 0 only clears the steering flag, leaving ApplySteerRot to straighten the wheels. A
// nonzero direction takes digital input: direction 1, amount 1, rate 2 and factor 0.02 turn the
// angle by -0.04. Direction 0 takes analogue amounts scaled by -0.002. The result is clamped to
// ±steering_limit.
void Car::Steer(char car, char direction, int amount)
{
	int c = (int)car;
	_CarMotion& m = motion[c];
	if (amount == 0)
	{
		m.steering = 0;
		return;
	}
	float sf = game->GetSpeedFactor();
	if (direction != 0)
		m.steering_angle += -(float)((int)direction * amount) * parms[c].steering_rate * sf;
	else
		m.steering_angle += (float)amount * parms[c].steering_rate * sf * -0.002f;
	if (m.steering_angle > steering_limit) m.steering_angle = steering_limit;
	if (m.steering_angle < -steering_limit) m.steering_angle = -steering_limit;
	m.steering = 1;
}

void Car::SpeedChange(char car, int amount)
{
	// Any nonzero amount means accelerating and 0 means braking.
	motion[(int)car].accelerating = amount != 0;
}

// The phase advances by -0.5 × speed × factor and wraps into [0, 4). For example, 3.9 at speed 100
// and factor 0.02 becomes 2.9. fmodf can leave a negative value, hence the +4, and the last check
// sends a result of exactly 4 back to 0.
void Car::UpdateCarTextureNum(char car)
{
	_CarMotion& m = motion[(int)car];
	m.wheel_phase += m.speed * -0.5f * game->GetSpeedFactor();
	m.wheel_phase = fmodf(m.wheel_phase, 4.0f);
	if (m.wheel_phase < 0.0f) m.wheel_phase += 4.0f;
	if (!(m.wheel_phase < 4.0f)) m.wheel_phase = 0.0f;
}

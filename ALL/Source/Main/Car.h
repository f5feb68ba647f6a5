// Every car of the current race: driving parameters, motion, race progress, the position
// order, the finish flags, the player's ghost recording and the ghost car. Car 0 is the player.
#ifndef CAR_H
#define CAR_H

#include <cstdint>

#include "Engine/ALL/EngTypes.h"
#include "Engine/ALL/EngMatrix.h"
#include "ALL/Source/Main/GameRaceLink.h"

struct _TravInfo;

#define CAR_MAX_CARS            8
#define CAR_NUM_TRACKS          6
#define CAR_TEXT_LEN            128
#define CAR_GHOST_SAMPLES       125000
#define CAR_GHOST_SAMPLE_MS     50
#define CAR_GHOST_FILE_BYTES    1500040

// Finish states of a car.
#define CAR_RACING              0
#define CAR_FINISHED_FADING     1
#define CAR_FINISHED_GONE       2

// Recording states of the player's ghost recording.
#define CAR_RECORDING           0
#define CAR_RECORDING_START     2
#define CAR_RECORDING_OFF       -1

// A car's driving parameters (set by the levels part).
struct _CarParms
{
	float steering_rate;           // multiplies every steering input
	float acceleration;            // speed gained per second while accelerating
	float braking;                 // speed lost per second while not accelerating
	float top_speed;               // accelerating stops here
	float speed_field_mix;         // computer drivers: how much the speed field is squared in
	float look_ahead_factor;       // computer drivers: multiplies the track's look-ahead
	unsigned char angle_field;     // computer drivers: which desired heading they follow
};

// A car's motion.
struct _CarMotion
{
	unsigned char floor;           // 1 on the upper floor of a bridge
	float x, y;                    // centre, track pixels
	float heading;                 // radians in [0, 2 pi), 0 up the screen, growing to the left
	float steering_angle;          // radians, positive turns left
	float speed;                   // track pixels per second, negative after some collisions
	char steering;                 // 1 when a steering input was applied this tick
	char accelerating;             // 1 accelerating, 0 braking
	_Vector2d corners[4];          // front left, front right, rear right, rear left, track pixels
	float grid_x, grid_y;          // centre in 1024 x 1024 grid units
	EngInt32 cell_x, cell_y;       // analysis cell under the centre
	_TravInfo* cell;               // null when the centre is off the grid
	float heading_sin, heading_cos;
	float wheel_phase;             // 0 to 4: the wheel and body frame drawn
	signed char avoided_car;       // computer drivers: the car being avoided, -1 none
	signed char avoidance_side;    // 0 or 1: the wall side steered towards, -1 none
};

// A car's progress in the race.
struct _CarRace
{
	EngInt32 lap;                  // laps completed, -1 before the first crossing of the line
	unsigned char last_checkpoint; // 1 to 4, the one crossed last
	unsigned char next_checkpoint; // 1 to 4, the one that counts next
	uint64_t race_start_time;      // ms, set when the race starts, moved on by pauses
	uint64_t lap_time;             // ms of the current lap
	uint64_t lap_start;            // game clock when the current lap began, 0 before the line
	uint64_t total;                // ms of the completed laps that count
	uint64_t best_lap;             // ms, 0 for none
	EngInt32 position;             // 0 first, -1 before being placed
	EngInt32 last_lap_minutes, last_lap_seconds, last_lap_hundredths;
	EngInt32 best_lap_minutes, best_lap_seconds, best_lap_hundredths;
	unsigned char finish_state;    // CAR_RACING, CAR_FINISHED_FADING, CAR_FINISHED_GONE
	EngInt32 final_position;       // position when finished, -1 before
	float fade;                    // 1.0 at the finish, down to 0 in 1 s
	char lap_time_text[CAR_TEXT_LEN];
	char last_lap_text[CAR_TEXT_LEN];
	char best_lap_text[CAR_TEXT_LEN];
	char total_text[CAR_TEXT_LEN];
};

// One entry of the position sort.
struct _CarPositionRecord
{
	EngInt32 car;
	EngInt32 lap;
	unsigned char progress;
	unsigned char finished;
	EngInt32 final_position;
};

// One ghost sample, 12 bytes as in the ghost file.
struct _CarGhostSample
{
	EngInt32 x, y;                 // track pixels, truncated
	unsigned char heading;         // heading x 255 / 2 pi
	unsigned char steering;        // steering angle x 255 / 2 pi, modulo 256
	unsigned char unused[2];
};

// The ghost run; its bytes are exactly the ghost file.
struct _CarGhost
{
	unsigned char playing;         // 1 while replayed (0 in a written file)
	unsigned char valid;           // 1 when it holds a run
	unsigned char unused1[2];
	_CarGhostSample samples[CAR_GHOST_SAMPLES];
	unsigned char unused2[4];
	uint64_t count;                // samples held
	uint64_t run_time;             // ms, the whole run's total
	float x, y, heading, steering; // pose last computed for drawing
};

static_assert(sizeof(_CarGhostSample) == 12, "ghost sample is 12 bytes");
static_assert(sizeof(_CarGhost) == CAR_GHOST_FILE_BYTES, "ghost file is 1,500,040 bytes");

class Car
{
public:
	GameRaceLink* game;
	char ready;

	float wheel_offset_x, wheel_offset_y;
	_Vector2d outline[4];
	_Vector2d outline_offsets[CAR_MAX_CARS][4];

	// Drawing transforms.
	EngMatrix car_matrix[CAR_MAX_CARS];
	EngMatrix steering_matrix[CAR_MAX_CARS];
	EngMatrix left_wheel_matrix[CAR_MAX_CARS];
	EngMatrix right_wheel_matrix[CAR_MAX_CARS];
	EngMatrix left_wheel_translation;
	EngMatrix right_wheel_translation;

	// Race positions.
	_CarPositionRecord position_records[CAR_MAX_CARS];
	char position_texts[CAR_MAX_CARS][CAR_TEXT_LEN];

	// Chequered flags.
	unsigned char finish_flag_state;   // 0 none, 1 fading in, 2 shown
	float flag_alpha;
	float flag_positions[4];           // x1, y1, x2, y2, track pixels
	unsigned char flag_flip;

	EngInt32 grid_slot[CAR_MAX_CARS];
	EngInt32 last_lap_shown, last_position_shown;

	EngInt32 starting_places[CAR_NUM_TRACKS][CAR_MAX_CARS][2];
	EngInt32 starting_headings[CAR_NUM_TRACKS][CAR_MAX_CARS];

	_CarParms parms[CAR_MAX_CARS];
	_CarMotion motion[CAR_MAX_CARS];
	_CarRace race[CAR_MAX_CARS];

	// The player's ghost recording.
	_CarGhostSample recording[CAR_GHOST_SAMPLES];
	uint64_t recording_count;
	EngInt32 recording_state;
	uint64_t recording_start;
	uint64_t last_sample_time;
	_CarGhost ghost;

	float turn_factor;
	float steering_limit;
	float car_width, car_height;
	float half_width, half_height;
	float scale;
	float wheel_width, wheel_height;
	float half_wheel_width, half_wheel_height;

	signed char car_by_position[CAR_MAX_CARS];
	signed char colour_by_position[CAR_MAX_CARS];
	_ColourRGB colour_table[CAR_MAX_CARS];

	EngInt32 laps;
	char silent_finish;

	explicit Car(GameRaceLink* game);

	// Set-up.
	void Post3dInit();
	void InitAllVars();
	void ResetVars();
	void InitCarSize(float factor);
	// Takes a car's driving parameters as the opponents' levels work them out.
	void SetParms(int car_num, const _LevelsCarParms* levels_parms);
	void InitBorderVariables();
	void SetupStartingRacePositions();
	void InitForRace(char car);
	void PositionStartingCar(char car);
	void UpdateVariablesAfterRotChange(char car);
	void UpdateVariablesAfterPosOrRotChange(char car);

	// Simulation.
	void Tick();
	char PlayerTick(char car, char);
	void ApplySteerRot(char car);
	void ApplyAcceleration(char car);
	char MoveCar(char car);
	void Steer(char car, char direction, int amount);
	void SpeedChange(char car, int amount);
	void Key(char car);
	void UpdateCarTextureNum(char car);
	void DrivingOnTrackEdge(char car);

	// Surface, laps, positions and finish.
	char CheckOnTrack(char car, char* checkpoint, char* corners);
	void UpdateLapPos(char car, char checkpoint);
	void JustDoneLap(char car);
	void UpdatePositions();
	void CheckPositionOrder();
	static char* ConvertTimeInTicksToStr(unsigned long ms, char* text);
	void UpdateLapTime(char car);

	// Collisions.
	void CollisionWithWall(char car, char* corners);
	void CheckCarsColliding();
	char DoCarsIntersect(int a, int b);
	void CollideTwoCars(int a, int b);

	// Ghost runs.
	const char* GetGhostFilename(int track, int laps, char create);
	char LoadGhosts();
	void SaveCurrentLap(char car);
	void UpdateGhostCar(char car);
	// Writes the ghost record whole as the ghost file of the track and laps; 1 when saved.
	char SaveGhostFile(int track, int num_laps);

private:
	char FinishGhostRun();
	void ShowFinishFlags();
	int NumberOfCars();
	void ClearCarRecords();

public:
	// Race drawing (CarRender.cpp): the text rows of each track's two text boxes, worked out
	// once per run on the first draw that shows a text, in track pixels.
	static EngInt32 text_box_b_centre_x[CAR_NUM_TRACKS];
	static EngInt32 text_box_b_rows[CAR_NUM_TRACKS][5];
	static EngInt32 text_box_a_centre_x[CAR_NUM_TRACKS];
	static EngInt32 text_box_a_rows[CAR_NUM_TRACKS][5];
	static char text_layout_done;
	static char lap_text[16];
	static char position_text[16];
	static float flag_frame;        // 0 to 10, kept across races

	void Render();
	void RenderPlayer(char car);
	void RenderText();
};

#endif

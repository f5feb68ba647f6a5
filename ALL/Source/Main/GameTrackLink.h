// What the track analysis, the levels and the championship need from the game.
// The Game implements it; a race can also be driven from code (tools, tests) through it.
#ifndef GAMETRACKLINK_H
#define GAMETRACKLINK_H

class Traverse;
class Levels;
class ChampClass;

// A car's driving parameters as the levels part works them out (copied into the car part).
struct _LevelsCarParms
{
	float steering_rate;
	float acceleration;
	float braking;
	float top_speed;
	float speed_field_mix;
	float look_ahead_factor;
	unsigned char angle_field;
};

class GameTrackLink
{
public:
	virtual ~GameTrackLink() {}

	// The race: its track (0 to 5) and its number of cars (1 to 8).
	virtual int GetTrack() = 0;
	virtual int GetNumberOfCars() = 0;

	// The driver being played (the current driver record).
	virtual const char* GetDriverName() = 0;
	virtual int GetDriverCarColour() = 0;
	virtual int GetDriverFormula() = 0;               // current formula class 0..3
	virtual int GetDriverLevel(int formula) = 0;      // level raced at in that formula, 0..4
	virtual int GetDriverSteering() = 0;              // car settings 0..9
	virtual int GetDriverAcceleration() = 0;
	virtual int GetDriverBrakes() = 0;

	// The game's parts that these reach through the game.
	virtual Traverse* GetTraverse() = 0;
	virtual Levels* GetLevels() = 0;
	virtual ChampClass* GetChamp() = 0;

	// The car part: size its cars for the current track (Car::InitCarSize(0)), its scale
	// (car size / 25) and a car's parameter record.
	virtual void InitCarSize() = 0;
	virtual float GetCarScale() = 0;
	virtual void SetCarParms(int car, const _LevelsCarParms* parms) = 0;
};

#endif

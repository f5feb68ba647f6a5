// What the cars, the controls and the computer drivers need from the game during a race:
// the clock, the race settings, the driver record, the results hooks and the sound requests.
// The Game implements it; a race can also be set up and run from code (tools, tests) through it.
#ifndef GAMERACELINK_H
#define GAMERACELINK_H

#include "ALL/Source/Main/GameTrackLink.h"

struct TrackInfo;
class Car;
class Controls;
class Drive;

// The kind of race.
enum _GameType
{
	GAME_TYPE_NONE = 0,
	GAME_TYPE_TIME_TRIAL = 1,
	GAME_TYPE_QUICK_RACE = 2,
	GAME_TYPE_CHAMPIONSHIP = 3
};

// Driving-test states of the driver record.
#define DRIVER_TEST_NOT_PASSED   0
#define DRIVER_TEST_PASSED       1
#define DRIVER_TEST_JUST_PASSED  2

// In-game messages.
#define GAME_MESSAGE_ACCELERATE   1
#define GAME_MESSAGE_TEST_PASSED  2
#define GAME_MESSAGE_TOO_SLOW     3

class GameRaceLink : public GameTrackLink
{
public:
	// The game clock in milliseconds (program_time_in_ms), set at the start of every tick.
	virtual unsigned long long GetTimeInMs() = 0;
	// Seconds taken by the last frame, the time step.
	virtual float GetFrameTimeStep() = 0;
	// The time step times the race speed factor of the formula class.
	virtual float GetSpeedFactor() = 0;

	virtual _GameType GetGameType() = 0;
	virtual char GetGhost() = 0;                       // 1: the time trial shows the ghost car
	virtual const TrackInfo* GetTrackInfo() = 0;       // row of the current track

	virtual Car* GetCar() = 0;
	virtual Controls* GetControls() = 0;
	virtual Drive* GetDrive() = 0;

	// The driver record's driving-test state (DRIVER_TEST_*).
	virtual int GetDriverTestState() = 0;
	virtual void SetDriverTestState(int state) = 0;
	// UsersClass::GetFilename: the path of a driver's file, with a suffix the ghost file's
	// path in the "Ghosts" folder; create lets the folder be made. Null on failure.
	virtual const char* GetUserFilename(const char* name, const char* suffix, char create) = 0;

	// The last car of the race has faded out.
	virtual void RaceFinished() = 0;
	virtual void ShowInGameMessage(int message, float seconds) = 0;

	// Sound requests (the game's Sound part; sound numbers as it numbers them).
	virtual void SoundPlay(int number) = 0;
	virtual void SoundSetVolume(int number, float volume) = 0;
	virtual void SoundUpdateCarEngineForSpeed(char car, char force) = 0;
	virtual void SoundSetCarEngineVolume(char car, float volume) = 0;
	virtual void SoundStopCarEngine(char car) = 0;
	virtual void SoundRumble(char car, char on) = 0;
	virtual void SoundUpdateCarPos(char car) = 0;
	virtual void SoundHitWall(char car) = 0;
	virtual void SoundHitCar(char car) = 0;
};

#endif

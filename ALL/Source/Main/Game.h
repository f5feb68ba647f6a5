// The game object: owns the parts of the game, holds the race being set up or run, and turns
// the program's device, tick, render and input callbacks into calls on its parts.
#ifndef GAME_H
#define GAME_H

#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngProgram.h"
#include "ALL/Source/Main/GameRaceLink.h"

class Program;
class Car;
class Drive;
class ChampClass;
class StateClass;
class Levels;
class Traverse;
class Controls;
class Graphics;
class Sound;
class Music;

#define GAME_NAME_LEN 8

// The driver the game races with until driver files can be chosen: the fields of a new
// driver's record that the race, the sounds and the music read.
struct GameRaceDriver
{
	char name[12];
	int formula;                   // current formula class 0..3
	int levels[4];                 // level raced at in each formula
	int quick_race_track;
	int quick_race_laps;
	int car_colour;
	int steering, acceleration, brakes;   // car settings 0..9
	unsigned char race_texts[4];   // positions list, lap times, lap counter, race position
	int music_volume_step;         // 0..9
	int music_song_number;
	int music_song_position;       // hundredths of the song
	int driving_test;              // DRIVER_TEST_*
};

class Game : public GameRaceLink
{
public:
	char name[GAME_NAME_LEN];
	Program* program;
	int loaded_track;              // track whose picture and analysis are loaded, -1 none
	int message;                   // GAME_MESSAGE_*, 0 none
	float message_time;            // seconds the message still shows

	Car* car;
	Drive* drive;
	ChampClass* championship;
	StateClass* state;
	Levels* levels;
	Traverse* traverse;
	Controls* controls;
	Graphics* graphics;
	Sound* sound;
	Music* music;

	GameRaceDriver race_driver;

	_GameType game_type;
	int number_of_cars;
	int track;
	char ghost;
	char sound_on;
	float speed_factor;
	EngFont font;

	Game(Program* program, const char* name, int unused);
	~Game() override;

	EngFont* GetFont() { return &font; }

	// Device and program callbacks.
	char PreCreateWindowCB() { return 1; }
	char Pre3dInitCB();
	char CreateGraphicsCB();
	void DeleteGraphicsCB();
	char Post3dInitCB();
	char PostResolutionChangeCB();
	void AddResolutionToLogfile(char n);
	void Tick();
	void Render();
	char InputCB(_EngDesktopInputType type, EngInputParm1 parm1, EngInputParm2 parm2);
	void Pre3dExitCB();
	void Post3dExitCB();

	// Race set-up and flow.
	char SetupRace(_GameType type, int track, int cars, char ghost, int formula, int level);
	void StartRace(char reset);
	void PauseRace();
	char LoadTrack();
	char LoadCars();

	// GameTrackLink
	int GetTrack() override { return track; }
	int GetNumberOfCars() override { return number_of_cars; }
	const char* GetDriverName() override { return race_driver.name; }
	int GetDriverCarColour() override { return race_driver.car_colour; }
	int GetDriverFormula() override { return race_driver.formula; }
	int GetDriverLevel(int formula) override;
	int GetDriverSteering() override { return race_driver.steering; }
	int GetDriverAcceleration() override { return race_driver.acceleration; }
	int GetDriverBrakes() override { return race_driver.brakes; }
	Traverse* GetTraverse() override { return traverse; }
	Levels* GetLevels() override { return levels; }
	ChampClass* GetChamp() override { return championship; }
	void InitCarSize() override;
	float GetCarScale() override;
	void SetCarParms(int car_num, const _LevelsCarParms* parms) override;

	// GameRaceLink
	unsigned long long GetTimeInMs() override;
	float GetFrameTimeStep() override;
	float GetSpeedFactor() override { return speed_factor; }
	_GameType GetGameType() override { return game_type; }
	char GetGhost() override { return ghost; }
	const TrackInfo* GetTrackInfo() override;
	Car* GetCar() override { return car; }
	Controls* GetControls() override { return controls; }
	Drive* GetDrive() override { return drive; }
	int GetDriverTestState() override { return race_driver.driving_test; }
	void SetDriverTestState(int test_state) override { race_driver.driving_test = test_state; }
	const char* GetUserFilename(const char* name, const char* suffix, char create) override;
	void RaceFinished() override;
	void ShowInGameMessage(int message, float seconds) override;
	void SoundPlay(int number) override;
	void SoundSetVolume(int number, float volume) override;
	void SoundUpdateCarEngineForSpeed(char car_num, char force) override;
	void SoundSetCarEngineVolume(char car_num, float volume) override;
	void SoundStopCarEngine(char car_num) override;
	void SoundRumble(char car_num, char on) override;
	void SoundUpdateCarPos(char car_num) override;
	void SoundHitWall(char car_num) override;
	void SoundHitCar(char car_num) override;

	// Until the menus exist, the program races on its own: a quick race on the driver's
	// quick-race track, and after each finish the next track. Returns SetupRace's result.
	char StartQuickRace();

private:
	char user_path[1024];
	double accelerate_hint_start;  // engine clock of the first racing tick, 0 before
	char quick_race_next;          // a quick race finished: the next one starts on the next tick

	void TickMWinOffCB();
	void RenderMWinOffCB();
	void RenderInGameMessage();
	void SetRaceDriverDefaults();
};

#endif

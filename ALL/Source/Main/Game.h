// The game object: owns the parts of the game, holds the race being set up or run, and turns
// the program's device, tick, render and input callbacks into calls on its parts.
#ifndef GAME_H
#define GAME_H

#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngScreenCache.h"
#include "Engine/ALL/EngStillFrame.h"
#include "Engine/ALL/EngTexture.h"
#include "ALL/Source/Main/GameRaceLink.h"
#include "ALL/Source/Main/UserRecord.h"

class Program;
class Car;
class Drive;
class ChampClass;
class StateClass;
class Levels;
class Traverse;
class Controls;
class Graphics;
class Menus;
class Sound;
class Music;
class UsersClass;
class Input;
class SettingsClass;
class MWin;
class TarvoScreens;
class TimesWorld;

#define GAME_NAME_LEN 8

class Game : public GameRaceLink
{
public:
	char name[GAME_NAME_LEN];
	Program* program;
	EngTexture menu_background;    // drawn behind the menus
	EngScreenCache menu_background_cache;   // the menus' picture as last drawn at the window's size
	EngStillFrame menu_frame;      // the whole menu frame, put back while it stands still
	int loaded_track;              // track whose picture and analysis are loaded, -1 none
	EngTexture window_corner;      // drawn at the bottom right in windowed mode
	int message;                   // GAME_MESSAGE_*, 0 none
	float message_time;            // seconds the message still shows

	MWin* mwin;                    // the interface toolkit, on while menus show
	TarvoScreens* screens;

	UsersClass* users;
	Car* car;
	Drive* drive;
	ChampClass* championship;
	StateClass* state;
	Levels* levels;
	Traverse* traverse;
	Controls* controls;
	Input* input;
	Graphics* graphics;
	Menus* menus;                  // the menu screens' pictures
	Sound* sound;
	Music* music;
	SettingsClass* settings;
	TimesWorld* times_world;       // the online world times of the time trials

	UserRecord* current_driver;    // the users part's slot 0: the driver being played

	_GameType game_type;
	int number_of_cars;
	int track;
	char ghost;
	char sound_on;
	float speed_factor;
	float race_step;               // seconds of the race step being raced (a part of a long frame)
	unsigned int race_runs = 0;    // times StartRace let a race run: tells a pause from the race apart
	// Set once the device is up and the menus set up (Post3dInitCB done): only such a run
	// stores the player's settings at exit.
	char start_finished = 0;
	EngFont font;

	Game(Program* program, const char* name, int unused);
	~Game() override;

	EngFont* GetFont() { return &font; }
	TarvoScreens* GetScreens();

	// Device and program callbacks.
	char PreCreateWindowCB() { return 1; }
	char Pre3dInitCB();
	char CreateGraphicsCB();
	char CreateMenuGraphics();
	void DestroyMenuGraphics();
	// A driver was created or loaded by the driver screens: count it and open the main menu.
	void AfterUserLoaded();
	// The splash has faded out: the driver screen takes over.
	void AfterIntroCB();
	static void AfterIntroCB_Static(void* game);
	// The title pictures before the first menu; without them the driver screen starts at once.
	void SetupSplash();
	void StartSplash();
	// The country prompt: its popup opens the country picker, whose continue stores the choice.
	void SelectCountryAgainCB();
	static void SelectCountryAgainCB_Static(MWin* mwin, char result, void* user);
	void AfterCountrySelectedAgainCB();
	static void AfterCountrySelectedAgainCB_Static(void* game);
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
	const char* GetDriverName() override { return current_driver->name; }
	int GetDriverCarColour() override { return current_driver->car_colour; }
	int GetDriverFormula() override { return current_driver->formula_zzz; }
	int GetDriverLevel(int formula) override;
	int GetDriverSteering() override { return current_driver->steering; }
	int GetDriverAcceleration() override { return current_driver->acceleration; }
	int GetDriverBrakes() override { return current_driver->brakes; }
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
	int GetDriverTestState() override { return current_driver->driving_test; }
	void SetDriverTestState(int test_state) override { current_driver->driving_test = (EngUInt8)test_state; }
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

	// A quick race without the menus (the tests' and the frame benchmark's): the driver's
	// quick-race track and laps, every opponent. Returns SetupRace's result.
	char StartQuickRace();
	void RaceInSteps(float frame_seconds);
	// Until the driver screens exist: loads the driver played last, or creates one named after
	// the login name. 1 when a driver is in slot 0 (saved at exit only when it has an id).
	char LoadOrCreateDriver();
	// The same, trying first the last driver named in "Settings.dat".
	char LoadLastDriver();

private:
	double accelerate_hint_start;  // engine clock of the first racing tick, 0 before

	void TickMWinOnCB();
	void TickMWinOffCB();
	void RenderMenuFrame();
	static void DrawMenuFrame_Static(void* game);
	void RenderMWinOnPreMWinCB();
	void RenderMWinOnPostMWinPopups();
	void RenderMWinOffCB();
	void RenderInGameMessage();
	void DrawMacWindowCorner();
	// Asks for the driver's country when it has none the country table knows.
	void AskForCountryIfNeeded();
	void DrawMenuBackground();
	// The toolkit's look, popups and the game font's registration, before the device exists.
	void SetupToolkitSkin();
};

#endif

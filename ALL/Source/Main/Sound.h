// The game's sound effects: engine, rumble, hit and finish sounds for every car, placed in the
// stereo field by the car's place on the track, and the four interface sounds.
#ifndef SOUND_H
#define SOUND_H

#include <cstdint>

#include "Engine/ALL/AL/EngSound.h"
#include "Engine/MWin/MWinTypes.h"

class Game;

#define SOUND_NUM_CARS        8
#define SOUND_NUM_SOUNDS      44
#define SOUND_ENGINE          0    // + car
#define SOUND_RUMBLE          8
#define SOUND_HIT_WALL        16
#define SOUND_HIT_CAR         24
#define SOUND_FINISH          32
#define SOUND_MWIN_PRESS      40
#define SOUND_MWIN_KEY        41
#define SOUND_MWIN_ON         42
#define SOUND_MWIN_CLICK      43

class Sound
{
public:
	Game* game;
	char rumble_playing[SOUND_NUM_CARS];
	uint64_t rumble_start[SOUND_NUM_CARS];
	uint64_t car_hit_time[SOUND_NUM_CARS];
	EngSound* sounds[SOUND_NUM_SOUNDS];

	explicit Sound(Game* game);
	~Sound();

	void Init();
	void PlayMWinSound(_MWinSoundEvent event);
	static void PlayMWinSound_Static(_MWinSoundEvent event, void* sound);
	void Play(int number);
	void SetVolume(int number, float volume);
	void SetPitch(int number, float pitch);
	void StartCarEngines();
	void UpdateCarEngineForSpeed(char car, char force);
	void SetCarEngineVolume(char car, float volume);
	void StopCarEngine(char car);
	void StopCarEngines();
	void Rumble(char car, char on);
	void UpdateCarPos(char car);
	void DoUpdateCarPos(char car, char which);
	void HitWall(char car);
	void HitCar(char car);
	void Exit();

private:
	char Active();
	char Muted();
	static char ValidCar(char car);
	EngSound* Get(int number);
};

#endif

// Sound effects through the engine's OpenAL sound layer.
#include "ALL/Source/Main/Sound.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMiscValues.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"

// The engine pitch last set per car, kept for the whole run.
static float sound_last_pitch[SOUND_NUM_CARS];

// Car c plays file c % 4, so cars 4 to 7 reuse the files of cars 0 to 3.
static const char* const sound_engine_files[4] = { "CarIdle1.wav", "CarIdle2.wav", "CarIdle3.wav", "CarIdle4.wav" };

// The cars play the same few files: each file is loaded once, and the other cars' samples play
// that data from sources of their own.
static EngSound* CarSample(EngSound* loaded, const char* file, const char* name)
{
	// With a loaded sample, the new one plays that sample's data; with null, the file is loaded
	// from disk.
	return loaded ? new EngSound(loaded, name) : new EngSound(file, 1, name);
}

// Every slot stays null until Init runs; a null sounds[0] marks the set as not loaded, and Active
// and Exit both test it.
Sound::Sound(Game* game_in) : game(game_in)
{
	DebugAssert(game != nullptr, ENG_FUNC, "No game.");
	memset(rumble_playing, 0, sizeof(rumble_playing));
	memset(rumble_start, 0, sizeof(rumble_start));
	memset(car_hit_time, 0, sizeof(car_hit_time));
	for (int i = 0; i < SOUND_NUM_SOUNDS; i++) sounds[i] = nullptr;
}

Sound::~Sound()
{
	Exit();
}

char Sound::ValidCar(char car)
{
	return car >= 0 && car < SOUND_NUM_CARS;
}

EngSound* Sound::Get(int number)
{
	if (number < 0 || number >= SOUND_NUM_SOUNDS) return nullptr;
	return sounds[number];
}

// Sounds play only with the sound flag on and the sounds loaded.
char Sound::Active()
{
	// sounds[0] is car 0's engine, the first sample Init creates, so it stands for the whole set.
	return game->sound_on && sounds[0] != nullptr;
}

// While the rest of a race is played silently at high speed nothing is heard.
char Sound::Muted()
{
	return !Active() || (game->car && game->car->silent_finish);
}

void Sound::Init()
{
	// Init does nothing when the flag is off or the set is already loaded. If the sound layer
	// fails to start, the flag is cleared so that every later call stays silent.
	if (!game->sound_on) return;
	if (sounds[0]) return;
	if (!EngSoundInit(ENG_SOUND_SYSTEM_OPENAL, 1, 0, 0, "CarIdle1.wav", SOUND_NUM_SOUNDS))
	{
		game->sound_on = 0;
		return;
	}
	for (int c = 0; c < SOUND_NUM_CARS; c++)
	{
		// Cars 0 to 3 load their own engine file, and car c from 4 up shares car c-4's data; for
		// example, car 5 plays CarIdle2.wav from car 1's sample. For the other kinds, car 0 loads
		// the file and cars 1 to 7 share it.
		sounds[SOUND_ENGINE + c] = CarSample(c >= 4 ? sounds[SOUND_ENGINE + c - 4] : nullptr, sound_engine_files[c % 4], "Engine");
		sounds[SOUND_RUMBLE + c] = CarSample(c > 0 ? sounds[SOUND_RUMBLE] : nullptr, "Rumble.wav", "Rumble");
		sounds[SOUND_HIT_WALL + c] = CarSample(c > 0 ? sounds[SOUND_HIT_WALL] : nullptr, "HitWall.wav", "HitWall");
		sounds[SOUND_HIT_CAR + c] = CarSample(c > 0 ? sounds[SOUND_HIT_CAR] : nullptr, "HitCar.wav", "HitCar");
		// Each car's hit sample gets its own pitch, chosen at random between 0.5 and 1.0 once,
		// here.
		sounds[SOUND_HIT_CAR + c]->SetPitch(EngMiscRandRangeFloat(0.5f, 1.0f, 0));
		sounds[SOUND_FINISH + c] = CarSample(c > 0 ? sounds[SOUND_FINISH] : nullptr, "RaceWin.wav", "RaceWin");
	}
	// The toolkit's sound callback is registered here once the toolkit exists.
	sounds[SOUND_MWIN_PRESS] = new EngSound("Press_.wav", 0, "Press");
	sounds[SOUND_MWIN_KEY] = new EngSound("Short_.wav", 0, "Short");
	sounds[SOUND_MWIN_ON] = new EngSound("On_.wav", 0, "On");
	sounds[SOUND_MWIN_CLICK] = new EngSound("Click_.wav", 0, "Click");
}

// Any event other than these four is ignored.
void Sound::PlayMWinSound(_MWinSoundEvent event)
{
	switch (event)
	{
	case MWIN_SOUND_PRESS: Play(SOUND_MWIN_PRESS); break;
	case MWIN_SOUND_KEY: Play(SOUND_MWIN_KEY); break;
	case MWIN_SOUND_CLICK: Play(SOUND_MWIN_CLICK); break;
	case MWIN_SOUND_ON: Play(SOUND_MWIN_ON); break;
	default: break;
	}
}

// Being static, this can be handed on as a plain callback with the Sound passed through the void
// pointer; a null pointer plays nothing.
void Sound::PlayMWinSound_Static(_MWinSoundEvent event, void* sound)
{
	if (sound) ((Sound*)sound)->PlayMWinSound(event);
}

void Sound::Play(int number)
{
	// Nothing plays while muted, and Get turns an out-of-range number into null, so such a number
	// is ignored.
	if (Muted()) return;
	EngSound* s = Get(number);
	if (s) s->Play();
}

void Sound::SetVolume(int number, float volume)
{
	if (Muted()) return;
	EngSound* s = Get(number);
	if (s) s->SetVolume(volume);
}

void Sound::SetPitch(int number, float pitch)
{
	if (Muted()) return;
	EngSound* s = Get(number);
	if (s) s->SetPitch(pitch);
}

void Sound::StartCarEngines()
{
	if (Muted()) return;
	int cars = game->number_of_cars;
	if (cars < 1) return;
	// The count is clamped to the eight cars that have samples.
	if (cars > SOUND_NUM_CARS) cars = SOUND_NUM_CARS;
	for (int c = 0; c < cars; c++)
	{
		EngSound* s = sounds[SOUND_ENGINE + c];
		s->PlayLooped();
		s->SetVolume(1.0f);
		// Forcing the update sets the pitch even when it is close to the one last stored.
		UpdateCarEngineForSpeed((char)c, 1);
	}
}

void Sound::UpdateCarEngineForSpeed(char car, char force)
{
	if (Muted() || !ValidCar(car)) return;
	float speed = game->car->motion[(int)car].speed;
	float scale = game->car->scale > 0.0f ? game->car->scale : 1.0f;
	// pitch = 1 + 0.007 × speed / scale, with reversing counted as speed 0. For example, speed 100
	// at scale 1 gives 1.7, and at scale 2 gives 1.35.
	float pitch = (speed < 0.0f ? 0.0f : 0.007f * speed) / scale + 1.0f;
	float diff = pitch - sound_last_pitch[(int)car];
	// Unforced changes of 0.001 or less are skipped, so the pitch is not reset on every tick.
	if (!force && diff <= 0.001f && diff >= -0.001f) return;
	sounds[SOUND_ENGINE + car]->SetPitch(pitch);
	sound_last_pitch[(int)car] = pitch;
}

void Sound::SetCarEngineVolume(char, float)
{
}

void Sound::StopCarEngine(char car)
{
	// This tests Active rather than Muted, so engines still stop during a silent finish.
	if (!Active() || !ValidCar(car)) return;
	sounds[SOUND_ENGINE + car]->Stop();
	sounds[SOUND_RUMBLE + car]->Stop();
	rumble_playing[(int)car] = 0;
}

void Sound::StopCarEngines()
{
	int cars = game->number_of_cars;
	if (cars > SOUND_NUM_CARS) cars = SOUND_NUM_CARS;
	for (int c = 0; c < cars; c++) StopCarEngine((char)c);
}

void Sound::Rumble(char car, char on)
{
	if (Muted() || !ValidCar(car)) return;
	int c = (int)car;
	// Below speed 1, or with on set to 0, the call is treated as a request to stop the rumble.
	if (on && game->car->motion[c].speed >= 1.0f)
	{
		if (rumble_playing[c]) return;
		// A rumble restarts only 10 ms or more after its last start.
		if (program_time_in_ms < rumble_start[c] + 10) return;
		DoUpdateCarPos(car, 1);
		sounds[SOUND_RUMBLE + c]->PlayLooped();
		rumble_start[c] = program_time_in_ms;
		rumble_playing[c] = 1;
		return;
	}
	if (rumble_playing[c])
	{
		sounds[SOUND_RUMBLE + c]->Stop();
		rumble_playing[c] = 0;
	}
}

void Sound::UpdateCarPos(char car)
{
	DoUpdateCarPos(car, 0);
}

void Sound::DoUpdateCarPos(char car, char which)
{
	if (Muted() || !ValidCar(car)) return;
	int c = (int)car;
	// The car's place is mapped to -1 to 1 over a 640 by 480 area, with a fixed depth of 0.5: x 0
	// gives -1, x 320 gives 0, x 640 gives 1.
	float x = game->car->motion[c].x / 320.0f - 1.0f;
	float y = game->car->motion[c].y / 240.0f - 1.0f;
	// which selects what moves: 0 is the engine, plus the rumble while it plays; 1 is the rumble,
	// 2 the wall hit, and 3 the car hit.
	switch (which)
	{
	case 0:
		sounds[SOUND_ENGINE + c]->Set3dPosition(x, y, 0.5f);
		if (rumble_playing[c]) sounds[SOUND_RUMBLE + c]->Set3dPosition(x, y, 0.5f);
		break;
	case 1: sounds[SOUND_RUMBLE + c]->Set3dPosition(x, y, 0.5f); break;
	case 2: sounds[SOUND_HIT_WALL + c]->Set3dPosition(x, y, 0.5f); break;
	case 3: sounds[SOUND_HIT_CAR + c]->Set3dPosition(x, y, 0.5f); break;
	default: break;
	}
}

void Sound::HitWall(char car)
{
	if (Muted() || !ValidCar(car)) return;
	// Wall hits below speed 10 make no sound.
	if (game->car->motion[(int)car].speed < 10.0f) return;
	DoUpdateCarPos(car, 2);
	sounds[SOUND_HIT_WALL + car]->Play();
}

void Sound::HitCar(char car)
{
	if (Muted() || !ValidCar(car)) return;
	int c = (int)car;
	// A car's hit sound plays at most once per 100 ms; a stored time of 0 means the car has not
	// been hit yet.
	if (car_hit_time[c] != 0 && program_time_in_ms < car_hit_time[c] + 100) return;
	DoUpdateCarPos(car, 3);
	sounds[SOUND_HIT_CAR + c]->Play();
	car_hit_time[c] = program_time_in_ms;
}

void Sound::Exit()
{
	// The destructor calls Exit again; by then sounds[0] is null, so the sound layer is not shut
	// down a second time. Shared samples always sit at higher indices than the one they use.
	char had = sounds[0] != nullptr;
	// The samples that share another's data go before it.
	for (int i = SOUND_NUM_SOUNDS - 1; i >= 0; i--)
	{
		delete sounds[i];
		sounds[i] = nullptr;
	}
	if (had) EngSoundExit();
}

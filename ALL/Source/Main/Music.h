// The background music: one looping song through the engine's music player, its volume from
// the driver's volume step, its position kept in the driver's record, and a volume fade.
#ifndef MUSIC_H
#define MUSIC_H

#include <cstdint>

class Game;
class EngBgMusic;

#define MUSIC_NUM_SONGS 1

struct _MusicSong
{
	char filename[128];
	char title[128];
	char artist[64];
};

extern _MusicSong music_songs[MUSIC_NUM_SONGS];

class Music
{
public:
	Game* game;
	char initialised;
	float volume;                  // percent, 0 to 100
	signed char fade_direction;    // 1 up, -1 down, 0 none
	char playing;
	char stop_requested;
	int stopped_position;
	char on;
	float fade_target;             // percent
	uint64_t fade_start;           // game clock before which a fade does not move
	EngBgMusic* player;

	explicit Music(Game* game);
	~Music();

	void Pre3dInit();
	char Init(char restart);
	void SetupStartingSong();
	void SetNewSongNumOkAndInPlaylist();
	void TurnOn();
	void TurnOff();
	void NextSong();
	void ChangeSong(int song);
	void UpdateCurrentSongPosVar();
	void SetCurrentSongPos(int position);
	void SetVolume(int percent);
	void Fade(int percent);
	void TurnOnIfNeededWithFade(int percent);
	void Tick();
	char IsPlaying();
	void Exit();

private:
	char MusicOnInSettings();
	char CreatePlayer(float player_volume);
	void DeletePlayer();
};

#endif

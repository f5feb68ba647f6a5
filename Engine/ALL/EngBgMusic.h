// One song from an mp3 file: looping, volume and the play position as a fraction of its length.
#ifndef ENG_BG_MUSIC_H
#define ENG_BG_MUSIC_H

#include "Engine/ALL/EngTypes.h"

class EngBgMusic_LNX;

char EngBgMusic_IsMusicPlayingOnDevice();
char EngBgMusic_CanPlayMoreThanOneSongSimultaneously();
char EngBgMusic_CanGetPlayPositionOfSong();
void EngBgMusic_Exit();

class EngBgMusic
{
public:
  EngBgMusic();
  ~EngBgMusic();

  char LoadFile(const char* path, char loop, char play, float volume);
  char SetVolume(float volume);
  float GetPlayPosition();
  char SetPlayPosition(float fraction);
  void Exit();

  // The song's length in seconds (0 without a song); 1 while it plays.
  float GetDuration();
  char IsPlaying();

private:
  EngBgMusic(const EngBgMusic&) = delete;
  EngBgMusic& operator=(const EngBgMusic&) = delete;

  EngBgMusic_LNX* m_player;
};

#endif

// The music player: libmpg123 decodes on a feeder thread into a streaming OpenAL source, on the
// OpenAL context the sound effects use. Looping restarts the decoder without a gap.
#ifndef ENG_BG_MUSIC_LNX_H
#define ENG_BG_MUSIC_LNX_H

#include "Engine/ALL/EngTypes.h"

class EngBgMusicSong_LNX;

class EngBgMusic_LNX
{
public:
  EngBgMusic_LNX();
  ~EngBgMusic_LNX();

  char HasSong() const { return m_song != nullptr; }
  // Opens the file (UTF-8 path) and prepares playback; 0 with a logged reason.
  char Load(const char* path, char loop);
  void Play();
  void Stop();
  void SetVolume(float volume);
  double GetCurrentTime();
  double GetDuration();
  void SetCurrentTime(double seconds);
  char IsPlaying();

private:
  EngBgMusicSong_LNX* m_song;
};

#endif

// The platform-neutral front of the background music.
#include "Engine/ALL/EngBgMusic.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngString.h"
#include "Engine/LNX/EngBgMusic_LNX.h"

// These are constant answers on this build. GetPlayPosition and SetPlayPosition test the third one
// before touching the player.
char EngBgMusic_IsMusicPlayingOnDevice()
{
  return 0;
}

char EngBgMusic_CanPlayMoreThanOneSongSimultaneously()
{
  return 1;
}

char EngBgMusic_CanGetPlayPositionOfSong()
{
  return 1;
}

void EngBgMusic_Exit() {}

// The player is owned here. Copying is deleted, so the pointer is deleted exactly once.
EngBgMusic::EngBgMusic() : m_player(new EngBgMusic_LNX()) {}

EngBgMusic::~EngBgMusic()
{
  delete m_player;
}

char EngBgMusic::LoadFile(const char* path, char loop, char play, float volume)
{
  // Loading over an existing song only logs a note and stops the old one. That song stays stopped
  // even if any check below makes this call fail.
  if (m_player->HasSong())
  {
    DebugNoteAlt(DEBUG_NOTE_TYPE_NONE, ENG_FUNC, "%s", DebugGetStringFromErrorNumber(DEBUG_STD_ERR_ALREADY_SETUP));
    m_player->Stop();
  }
  if (!path || !path[0])
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return 0;
  }
  if (!EngFileExists(path, 1))
    return 0;
  // The path only has to contain "mp3" somewhere, as EngStrIStr finds it. This is not an extension
  // test.
  if (!EngStrIStr(path, "mp3", 0))
  {
    DebugErrorAlt(ENG_FUNC, "File is not an mp3 file <%s>", path);
    return 0;
  }
  if (!m_player->Load(path, loop))
    return 0;
  // SetVolume needs a loaded song, so it runs after Load and before Play.
  SetVolume(volume);
  if (play)
    m_player->Play();
  return 1;
}

char EngBgMusic::SetVolume(float volume)
{
  if (!m_player->HasSong())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  m_player->SetVolume(volume);
  return 1;
}

float EngBgMusic::GetPlayPosition()
{
  if (!EngBgMusic_CanGetPlayPositionOfSong())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_AVAILABLE);
    return 0.0f;
  }
  if (!m_player->HasSong())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0.0f;
  }
  // A duration of zero or less is reported as an internal error instead of dividing. For example,
  // 30 s into a 120 s song gives 0.25.
  double duration = m_player->GetDuration();
  if (duration <= 0.0)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
    return 0.0f;
  }
  return (float)(m_player->GetCurrentTime() / duration);
}

char EngBgMusic::SetPlayPosition(float fraction)
{
  if (!EngBgMusic_CanGetPlayPositionOfSong())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_AVAILABLE);
    return 0;
  }
  if (!m_player->HasSong())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  // This is the inverse of GetPlayPosition: a fraction of 0.25 on a 120 s song seeks to 30 s.
  m_player->SetCurrentTime(fraction * m_player->GetDuration());
  return 1;
}

void EngBgMusic::Exit()
{
  m_player->Stop();
}

// Unlike the other calls, there is no song check; this returns whatever the player reports.
float EngBgMusic::GetDuration()
{
  return (float)m_player->GetDuration();
}

char EngBgMusic::IsPlaying()
{
  return m_player->IsPlaying();
}

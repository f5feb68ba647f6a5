// The sound module's switches and the sample front end: each operation goes to its OpenAL twin
// when OpenAL is the selected back end.
#include "Engine/ALL/AL/EngSound.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"

// es_sound_system is the back end asked for, and es_last_initialised the one last started;
// EngSoundUpdate compares the two.
static _EngSoundSystem es_sound_system = ENG_SOUND_SYSTEM_NONE;
static _EngSoundSystem es_last_initialised = ENG_SOUND_SYSTEM_NONE;
static char es_3d_enabled = 0;
static char es_sounds_off = 0;
static float es_3d_min = 1.0f, es_3d_max = 10000.0f;
static const char* const es_system_names[] = {"", "Open AL"};

// The last four arguments are not used. A NONE request is refused before anything is stored.
char EngSoundInit(_EngSoundSystem system, char enable_3d, char, char, const char*, int)
{
  if (system == ENG_SOUND_SYSTEM_NONE)
  {
    DebugErrorAlt(ENG_FUNC, "Sound parameters not setup");
    return 0;
  }
  es_sound_system = system;
  es_3d_enabled = enable_3d;
  return EngSoundUpdate(es_system_names[system == ENG_SOUND_SYSTEM_OPENAL ? 1 : 0]);
}

// Returns 1 at once when the selected system is already running; otherwise it shuts the OpenAL
// back end down and starts it again. Any value other than OpenAL, NONE included, is reported as
// unknown.
char EngSoundUpdate(const char*)
{
  if (es_sound_system != ENG_SOUND_SYSTEM_NONE && es_sound_system == es_last_initialised)
    return 1;
  es_last_initialised = es_sound_system;
  // EngSoundExit_AL does nothing when the back end is not running, so this also covers the first
  // start.
  EngSoundExit_AL();
  if (es_sound_system == ENG_SOUND_SYSTEM_OPENAL)
  {
    if (EngSoundInit_AL(es_3d_enabled))
      return 1;
    // Not ready: the next call tries again instead of reporting a back end that is not there.
    es_last_initialised = ENG_SOUND_SYSTEM_NONE;
    return 0;
  }
  DebugErrorAlt(ENG_FUNC, "Unknown sound system %d", es_sound_system);
  return 0;
}

// es_sound_system is kept, so EngSoundIsSetup stays 1 and the next EngSoundUpdate starts OpenAL
// again.
void EngSoundExit()
{
  EngSoundExit_AL();
  es_last_initialised = ENG_SOUND_SYSTEM_NONE;
}

char EngSoundIsSetup()
{
  return es_sound_system != ENG_SOUND_SYSTEM_NONE;
}

// Set3dPositionAL reads this flag on every call, but the OpenAL distance model follows it only
// when the back end is started.
void EngSoundEnable3dSound(char on)
{
  es_3d_enabled = on;
}

char EngSoundIs3DEnabled()
{
  return es_3d_enabled;
}

void EngSoundSet3dMinMaxValues(float min, float max)
{
  es_3d_min = min;
  es_3d_max = max;
  (void)es_3d_min;
  (void)es_3d_max;
}

void EngSoundOn()
{
  es_sounds_off = 0;
}

// This blocks Play, ResumePlaying and PlayLooped; Stop and the other calls still work.
void EngSoundOff()
{
  es_sounds_off = 1;
}

char EngSoundSetOverallVolume(float)
{
  DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
  return 0;
}

void EngSoundAllowSoundsToPlayWhenApplicationLosesFocus(char) {}

// Sample front end.

static char EngSoundIsAL(const char* function)
{
  // Logs a note on every call made while another system is selected.
  if (es_sound_system == ENG_SOUND_SYSTEM_OPENAL)
    return 1;
  DebugNoteAlt(DEBUG_NOTE_TYPE_NONE, function, "Not implemented.");
  return 0;
}

// 0 in m_buffer and m_source stands for no OpenAL object.
void EngSound::Clear()
{
  m_loaded = 0;
  m_length = 0.0f;
  m_created = 0;
  m_looping = 0;
  m_buffer = 0;
  m_source = 0;
  m_owns_buffer = 0;
}

// Makes an empty sample, to be filled later through one of the load calls.
EngSound::EngSound(const char*)
{
  Clear();
}

EngSound::EngSound(const char* file, char enable_3d, const char*)
{
  Clear();
  if (!file || !file[0])
  {
    DebugErrorAlt(ENG_FUNC, "No filename");
    return;
  }
  if (!EngFileExists(file, 0))
  {
    DebugErrorAlt(ENG_FUNC, "Filename does not exist <%s>", file);
    return;
  }
  (void)(enable_3d && es_3d_enabled);  // positions are set per sample; loading is the same
  // LoadSoundFromFile sets m_created. m_loaded is set only here and in the copy constructor.
  m_loaded = LoadSoundFromFile(file, 0);
  if (!m_loaded)
    DebugErrorAlt(ENG_FUNC, "Could not load sound");
}

EngSound::EngSound(EngSound* other, const char*)
{
  Clear();
  if (!other)
  {
    DebugErrorAlt(ENG_FUNC, "No sound passed in");
    return;
  }
  if (!other->m_loaded)
  {
    DebugErrorAlt(ENG_FUNC, "sound passed in not ok");
    return;
  }
  // The copy gets its own source and shares the original's buffer. The original must own its
  // buffer, so a copy of a copy fails.
  if (!EngSoundIsAL(ENG_FUNC) || !LoadSoundFromOtherSoundAL(other))
  {
    DebugErrorAlt(ENG_FUNC, "Could not duplicate sound");
    return;
  }
  m_loaded = 1;
}

EngSound::~EngSound()
{
  Destroy();
}

void EngSound::Destroy()
{
  // DestroyAL itself returns at once when nothing was created.
  if (es_sound_system == ENG_SOUND_SYSTEM_OPENAL || m_created)
    DestroyAL();
}

char EngSound::LoadSoundFromFile(const char* file, char flag)
{
  return EngSoundIsAL(ENG_FUNC) ? LoadSoundFromFileAL(file, flag) : 0;
}

char EngSound::LoadMusicFromFile(const char* file, char flag, char)
{
  return EngSoundIsAL(ENG_FUNC) ? LoadSoundFromFileAL(file, flag) : 0;
}

char EngSound::LoadSoundFromFileIfNeeded(const char* file, char flag)
{
  // Tests m_created, not m_loaded. Loading through these calls leaves IsLoaded at 0, yet the copy
  // constructor needs it at 1.
  return m_created ? 1 : LoadSoundFromFile(file, flag);
}

char EngSound::LoadMusicFromFileIfNeeded(const char* file, char flag1, char flag2)
{
  return m_created ? 1 : LoadMusicFromFile(file, flag1, flag2);
}

char EngSound::LoadSoundFromOggFile(const char*, char, char)
{
  // No Ogg support is built in.
  DebugErrorAlt(ENG_FUNC, "Filled.");
  return 0;
}

// Reports m_created: whether the OpenAL source exists, however it was made.
char EngSound::Exists()
{
  return m_created;
}

char EngSound::Play()
{
  if (!EngSoundIsAL(ENG_FUNC) || es_sounds_off)
    return 0;
  return PlayAL();
}

char EngSound::ResumePlaying()
{
  if (!EngSoundIsAL(ENG_FUNC) || es_sounds_off)
    return 0;
  return ResumePlayingAL();
}

char EngSound::PlayLooped()
{
  if (!EngSoundIsAL(ENG_FUNC) || es_sounds_off)
    return 0;
  return PlayLoopedAL();
}

char EngSound::Stop()
{
  // EngSoundOff does not block Stop, so a playing sample can still be silenced.
  return EngSoundIsAL(ENG_FUNC) ? StopAL() : 0;
}

char EngSound::IsPlaying()
{
  return EngSoundIsAL(ENG_FUNC) ? IsPlayingAL() : 0;
}

char EngSound::SetVolume(float volume)
{
  return EngSoundIsAL(ENG_FUNC) ? SetVolumeAL(volume) : 0;
}

float EngSound::GetVolume()
{
  return EngSoundIsAL(ENG_FUNC) ? GetVolumeAL() : 0.0f;
}

char EngSound::SetPitch(float pitch)
{
  return EngSoundIsAL(ENG_FUNC) ? SetPitchAL(pitch) : 0;
}

float EngSound::GetPitch()
{
  return EngSoundIsAL(ENG_FUNC) ? GetPitchAL() : 0.0f;
}

char EngSound::Set3dPosition(float x, float y, float z)
{
  return EngSoundIsAL(ENG_FUNC) ? Set3dPositionAL(x, y, z) : 0;
}

char EngSound::Enable3dSound(char on)
{
  return EngSoundIsAL(ENG_FUNC) ? Enable3dSoundAL(on) : 0;
}

char EngSound::Set3dMinMaxValues(float min, float max)
{
  return EngSoundIsAL(ENG_FUNC) ? Set3dMinMaxValuesAL(min, max) : 0;
}

EngUInt32 EngSound::GetPlayBufferSize()
{
  return EngSoundIsAL(ENG_FUNC) ? GetPlayBufferSizeAL() : 0;
}

EngUInt32 EngSound::GetPlayBufferPos()
{
  return EngSoundIsAL(ENG_FUNC) ? GetPlayBufferPosAL() : 0;
}

char EngSound::SetPlayBufferPos(EngUInt32 pos)
{
  return EngSoundIsAL(ENG_FUNC) ? SetPlayBufferPosAL(pos) : 0;
}

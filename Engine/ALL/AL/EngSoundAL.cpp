// The OpenAL back end of the sound samples.
#include <AL/al.h>
#include <AL/alut.h>
#include <stdio.h>
#include <stdlib.h>

#include "Engine/ALL/AL/EngALContext.h"
#include "Engine/ALL/AL/EngSound.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"

// Set once the shared context is taken. While it is 0, load calls refuse and most other calls
// return 0 or skip their OpenAL calls.
static char es_al_initialised = 0;

char EngSoundIsInitialised_AL()
{
  return es_al_initialised;
}

// alGetError reports and clears the oldest pending error, so callers clear it before the call they
// want checked. With report 0, the error is cleared without a message.
char EngSoundErrorCheck_AL(const char* function, const char* call, char report)
{
  ALenum error = alGetError();
  if (error == AL_NO_ERROR)
    return 1;
  if (report)
  {
    const char* text;
    char unknown[32];
    switch (error)
    {
    case AL_INVALID_NAME:
      text = "Invalid name parameter";
      break;
    case AL_INVALID_ENUM:
      text = "Invalid parameter";
      break;
    case AL_INVALID_VALUE:
      text = "Invalid enum parameter value";
      break;
    case AL_INVALID_OPERATION:
      text = "Invalid operation";
      break;
    case AL_OUT_OF_MEMORY:
      text = "Unable to allocate memory";
      break;
    default:
      snprintf(unknown, sizeof(unknown), "Unknown Error 0x%x", (unsigned)error);
      text = unknown;
      break;
    }
    DebugErrorAlt(function, "AL Error : %s (%s)", call, text);
  }
  return 0;
}

char EngSoundInit_AL(char enable_3d)
{
  if (es_al_initialised)
    return 1;
  if (!EngALContextAcquire())
    return 0;
  // Drops any error left from earlier calls, so the check below belongs to alDistanceModel.
  alGetError();
  // Without 3D, no distance attenuation is applied. The check's result is ignored, so start-up
  // succeeds even if this call fails.
  alDistanceModel(enable_3d ? AL_INVERSE_DISTANCE : AL_NONE);
  EngSoundErrorCheck_AL(ENG_FUNC, "alDistanceModel", 1);
  es_al_initialised = 1;
  return 1;
}

void EngSoundExit_AL()
{
  if (!es_al_initialised)
    return;
  // Gives back one hold on the shared context, which closes only when no other user holds it.
  EngALContextRelease();
  es_al_initialised = 0;
}

void EngSoundAlFixDeleteThenCreateProblem_AL()
{
  if (!es_al_initialised)
    return;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() == AL_NO_ERROR)
    alDeleteBuffers(1, &buffer);
}

char EngSound::LoadSoundFromFileAL(const char* file, char)
{
  if (!es_al_initialised)
  {
    DebugErrorAlt(ENG_FUNC, "Sound not setup.");
    return 0;
  }
  if (!file || !EngFileExists(file, 0))
  {
    DebugErrorAlt(ENG_FUNC, "Sound <%s> does not exist", file ? file : "");
    return 0;
  }
  ALenum format = 0;
  ALsizei size = 0;
  ALfloat rate = 0.0f;
  // alutLoadMemoryFromFile allocates the data with malloc, so free releases it. alBufferData
  // copies the samples, so the data can go right after. The rate is truncated to an integer.
  void* data = alutLoadMemoryFromFile(file, &format, &size, &rate);
  if (!data || size == 0)
  {
    DebugErrorAlt(ENG_FUNC, "Problem loading file <%s>", file);
    free(data);
    return 0;
  }
  char made = LoadSoundFromDataAL(data, format, size, (EngInt32)rate);
  free(data);
  if (!made)
  {
    DebugErrorAlt(ENG_FUNC, "Problem loading sound from data");
    return 0;
  }
  return 1;
}

char EngSound::LoadSoundFromDataAL(const void* data, EngInt32 format, EngInt32 size, EngInt32 rate)
{
  if (!es_al_initialised)
  {
    DebugErrorAlt(ENG_FUNC, "Sound not setup.");
    return 0;
  }
  // To reload a sample, call DestroyAL first.
  if (m_created)
  {
    DebugErrorAlt(ENG_FUNC, "Sound already created");
    return 0;
  }
  if (format == 0 || size == 0)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid parameters passed in for sound");
    return 0;
  }
  alGetError();
  ALuint buffer = 0, source = 0;
  char source_made = 0;
  // The buffer is made before the source. Any failure after the buffer exists breaks out of the
  // do-while, and the cleanup below deletes whatever was made.
  alGenBuffers(1, &buffer);
  if (!EngSoundErrorCheck_AL(ENG_FUNC, "alGenBuffers", 1))
    return 0;
  m_owns_buffer = 1;
  char ok = 0;
  do
  {
    alBufferData(buffer, format, data, size, rate);
    if (!EngSoundErrorCheck_AL(ENG_FUNC, "alBufferData", 1))
      break;
    // For example, 44100 bytes at 11025 Hz give 4.0.
    m_length = rate ? (float)size / (float)rate : 0.0f;
    alGenSources(1, &source);
    if (!EngSoundErrorCheck_AL(ENG_FUNC, "alGenSources", 1))
      break;
    source_made = 1;
    alSourcei(source, AL_BUFFER, (ALint)buffer);
    if (!EngSoundErrorCheck_AL(ENG_FUNC, "alSourcei", 1))
      break;
    // Gain is held between 0 and 1 whatever AL_GAIN is later set to.
    alSourcef(source, AL_MIN_GAIN, 0.0f);
    if (!EngSoundErrorCheck_AL(ENG_FUNC, "AL_MIN_GAIN", 1))
      break;
    alSourcef(source, AL_MAX_GAIN, 1.0f);
    if (!EngSoundErrorCheck_AL(ENG_FUNC, "AL_MAX_GAIN", 1))
      break;
    ok = 1;
  } while (0);
  if (!ok)
  {
    if (source_made)
      alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    // The sample ends as it began, with no objects and m_created 0.
    m_owns_buffer = 0;
    return 0;
  }
  m_buffer = buffer;
  m_source = source;
  m_created = 1;
  return 1;
}

char EngSound::LoadSoundFromOtherSoundAL(EngSound* other)
{
  // The original must own its buffer. Any objects this sample already holds are destroyed first.
  if (!es_al_initialised || !other || !other->m_loaded || !other->m_owns_buffer)
    return 0;
  if (m_created)
    DestroyAL();
  alGetError();
  ALint buffer = 0;
  // The shared buffer's name is read back from the original's source.
  alGetSourcei(other->m_source, AL_BUFFER, &buffer);
  if (!EngSoundErrorCheck_AL(ENG_FUNC, "alGetSourcei - AL_BUFFER", 1))
    return 0;
  ALuint source = 0;
  alGenSources(1, &source);
  if (!EngSoundErrorCheck_AL(ENG_FUNC, "alGenSources", 1))
    return 0;
  alSourcei(source, AL_BUFFER, buffer);
  char ok = EngSoundErrorCheck_AL(ENG_FUNC, "alSourcei - AL_BUFFER", 1);
  if (ok)
  {
    alSourcef(source, AL_MIN_GAIN, 0.0f);
    ok = EngSoundErrorCheck_AL(ENG_FUNC, "AL_MIN_GAIN", 1);
  }
  if (ok)
  {
    alSourcef(source, AL_MAX_GAIN, 1.0f);
    ok = EngSoundErrorCheck_AL(ENG_FUNC, "AL_MAX_GAIN", 1);
  }
  if (!ok)
  {
    // Only the new source is removed; the shared buffer stays with the original.
    alDeleteSources(1, &source);
    return 0;
  }
  m_buffer = (EngUInt32)buffer;
  m_source = source;
  m_owns_buffer = 0;
  m_length = other->m_length;
  m_created = 1;
  return 1;
}

void EngSound::DestroyAL()
{
  if (!m_created)
    return;
  // When the back end has already shut down, no OpenAL call is made; the fields are reset either
  // way.
  if (es_al_initialised)
  {
    alGetError();
    alSourceStop(m_source);
    EngSoundErrorCheck_AL(ENG_FUNC, "alSourceStop", 1);
    // The source goes before the buffer, because OpenAL refuses to delete a buffer still attached
    // to a source. A buffer still used by a copy's source is refused the same way and only logged.
    alDeleteSources(1, &m_source);
    EngSoundErrorCheck_AL(ENG_FUNC, "alDeleteSources", 1);
    if (m_owns_buffer)
    {
      alDeleteBuffers(1, &m_buffer);
      EngSoundErrorCheck_AL(ENG_FUNC, "alDeleteBuffers", 1);
    }
  }
  m_owns_buffer = 0;
  m_created = 0;
  m_looping = 0;
  m_source = 0;
  m_buffer = 0;
}

// A sample that was never made: 'DNEX' while OpenAL runs, silence after it stopped.
static char EngSoundNotCreated(const char* function)
{
  if (es_al_initialised)
    DebugStandardError(function, DEBUG_STD_ERR_DOES_NOT_EXIST);
  return 0;
}

char EngSound::PlayAL()
{
  if (!m_created)
    return EngSoundNotCreated(ENG_FUNC);
  // Looping is switched off so a previously looped sample plays once. alSourcePlay on a playing
  // source restarts it from the beginning.
  alSourcei(m_source, AL_LOOPING, AL_FALSE);
  m_looping = 0;
  alSourcePlay(m_source);
  return 1;
}

char EngSound::ResumePlayingAL()
{
  if (!m_created)
    return EngSoundNotCreated(ENG_FUNC);
  // AL_LOOPING is left as it was.
  alSourcePlay(m_source);
  return 1;
}

char EngSound::PlayLoopedAL()
{
  if (!m_created)
    return EngSoundNotCreated(ENG_FUNC);
  // A loop already running returns 0 without restarting. m_looping clears only through PlayAL,
  // StopAL or DestroyAL.
  if (m_looping)
    return 0;
  alSourcei(m_source, AL_LOOPING, AL_TRUE);
  alSourcePlay(m_source);
  m_looping = 1;
  return 1;
}

char EngSound::StopAL()
{
  if (!m_created)
    return EngSoundNotCreated(ENG_FUNC);
  alSourcei(m_source, AL_LOOPING, AL_FALSE);
  alSourceStop(m_source);
  m_looping = 0;
  return 1;
}

char EngSound::IsPlayingAL()
{
  // Returns 0 without a message when there is no source to ask.
  if (!m_created || !es_al_initialised)
    return 0;
  ALint state = 0;
  alGetSourcei(m_source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

char EngSound::SetVolumeAL(float volume)
{
  if (!m_created)
    return EngSoundNotCreated(ENG_FUNC);
  // The source's gain limits hold it at 1 at most; OpenAL refuses a negative gain outright, so
  // that one is made silent here.
  alSourcef(m_source, AL_GAIN, volume < 0.0f ? 0.0f : volume);
  return 1;
}

float EngSound::GetVolumeAL()
{
  if (!m_created)
    EngSoundNotCreated(ENG_FUNC);
  return 0.0f;
}

char EngSound::SetPitchAL(float pitch)
{
  if (!m_created)
  {
    DebugErrorAlt(ENG_FUNC, "No buffer for sound");
    return 0;
  }
  // OpenAL refuses a pitch of zero or less and keeps the old one; 1 is returned either way.
  alSourcef(m_source, AL_PITCH, pitch);
  return 1;
}

float EngSound::GetPitchAL()
{
  if (!m_created)
  {
    DebugErrorAlt(ENG_FUNC, "No buffer for sound");
    return 0.0f;
  }
  ALfloat pitch = 0.0f;
  alGetSourcef(m_source, AL_PITCH, &pitch);
  return pitch;
}

char EngSound::Set3dPositionAL(float x, float y, float z)
{
  // Returns 0 without a message when 3D is off. The position changes the sound only under the
  // inverse distance model chosen at start-up with 3D on.
  if (!EngSoundIs3DEnabled() || !m_created)
    return 0;
  alSource3f(m_source, AL_POSITION, x, y, z);
  return 1;
}

char EngSound::Enable3dSoundAL(char)
{
  DebugErrorAlt(ENG_FUNC, "Not supported");
  return 0;
}

char EngSound::Set3dMinMaxValuesAL(float, float)
{
  // Reports only while 3D is on; the result is 0 in every case.
  if (EngSoundIs3DEnabled())
    DebugErrorAlt(ENG_FUNC, "Not supported");
  return 0;
}

// The buffer queries work only on the sample that owns the buffer.
static char EngSoundBufferUsable(const char* function, char created, char owns, const char* not_created_text)
{
  // Returns 0 without a message while the back end is down. A copy is refused even though it has a
  // source of its own.
  if (!es_al_initialised)
    return 0;
  if (!created)
  {
    DebugErrorAlt(function, "%s", not_created_text);
    return 0;
  }
  if (!owns)
  {
    DebugErrorAlt(function, "No buffer for sound");
    return 0;
  }
  return 1;
}

EngUInt32 EngSound::GetPlayBufferSizeAL()
{
  if (!EngSoundBufferUsable(ENG_FUNC, m_created, m_owns_buffer, "Sound not created."))
    return 0;
  ALint size = 0;
  alGetBufferi(m_buffer, AL_SIZE, &size);
  // Returns the buffer's size in bytes.
  return (EngUInt32)size;
}

EngUInt32 EngSound::GetPlayBufferPosAL()
{
  if (!EngSoundBufferUsable(ENG_FUNC, m_created, m_owns_buffer, "Sound not created"))
    return 0;
  ALint pos = 0;
  // The position is the source's byte offset into its buffer.
  alGetSourcei(m_source, AL_BYTE_OFFSET, &pos);
  return (EngUInt32)pos;
}

char EngSound::SetPlayBufferPosAL(EngUInt32 pos)
{
  if (!EngSoundBufferUsable(ENG_FUNC, m_created, m_owns_buffer, "Sound not created"))
    return 0;
  alSourcei(m_source, AL_BYTE_OFFSET, (ALint)pos);
  return 1;
}

// Short sound samples from WAV files, played through OpenAL (ALUT's WAV loader). One buffer and
// one source per sample; a copy has its own source and shares its original's buffer.
#ifndef ENG_SOUND_H
#define ENG_SOUND_H

#include "Engine/ALL/EngTypes.h"

// EngSoundUpdate starts a back end only for OPENAL; any other value, NONE included, is reported as
// unknown.
typedef EngInt32 _EngSoundSystem;
#define ENG_SOUND_SYSTEM_NONE 0
#define ENG_SOUND_SYSTEM_OPENAL 1

// Module.
char EngSoundInit(_EngSoundSystem system, char enable_3d, char unused1, char unused2, const char* unused_file,
                  int unused_count);
char EngSoundUpdate(const char* unused);
void EngSoundExit();
char EngSoundIsSetup();
void EngSoundEnable3dSound(char on);
char EngSoundIs3DEnabled();
void EngSoundSet3dMinMaxValues(float min, float max);
void EngSoundOn();
void EngSoundOff();
char EngSoundSetOverallVolume(float volume);
void EngSoundAllowSoundsToPlayWhenApplicationLosesFocus(char allow);

// OpenAL back end of the module.
char EngSoundInit_AL(char enable_3d);
void EngSoundExit_AL();
char EngSoundIsInitialised_AL();
char EngSoundErrorCheck_AL(const char* function, const char* call, char report);
// Generates one buffer and deletes it again, only while the back end runs.
void EngSoundAlFixDeleteThenCreateProblem_AL();

// Cannot be copied. Destroying one deletes its source, and its buffer only when it owns it.
class EngSound
{
public:
  // None of the constructors uses the name.
  explicit EngSound(const char* name);
  EngSound(const char* file, char enable_3d, const char* name);
  EngSound(EngSound* other, const char* name);
  ~EngSound();

  void Destroy();
  char LoadSoundFromFile(const char* file, char unused);
  char LoadMusicFromFile(const char* file, char unused1, char unused2);
  char LoadSoundFromFileIfNeeded(const char* file, char unused);
  char LoadMusicFromFileIfNeeded(const char* file, char unused1, char unused2);
  char LoadSoundFromOggFile(const char* file, char unused1, char unused2);
  char Exists();
  char Play();
  char ResumePlaying();
  char PlayLooped();
  char Stop();
  char IsPlaying();
  char SetVolume(float volume);
  float GetVolume();
  char SetPitch(float pitch);
  float GetPitch();
  char Set3dPosition(float x, float y, float z);
  char Enable3dSound(char on);
  char Set3dMinMaxValues(float min, float max);
  EngUInt32 GetPlayBufferSize();
  EngUInt32 GetPlayBufferPos();
  char SetPlayBufferPos(EngUInt32 pos);

  // Set only by the file and copy constructors; Exists reports whether OpenAL objects are held.
  char IsLoaded() const { return m_loaded; }
  float GetLength() const { return m_length; }
  // The OpenAL source that plays the sample (0 when it has none).
  EngUInt32 GetSource_AL() const { return m_created ? m_source : 0; }

  // OpenAL twins.
  char LoadSoundFromFileAL(const char* file, char unused);
  // Rejects a zero format or size, and refuses a sample that already holds objects.
  char LoadSoundFromDataAL(const void* data, EngInt32 format, EngInt32 size, EngInt32 rate);
  char LoadSoundFromOtherSoundAL(EngSound* other);
  void DestroyAL();
  char PlayAL();
  char ResumePlayingAL();
  char PlayLoopedAL();
  char StopAL();
  char IsPlayingAL();
  char SetVolumeAL(float volume);
  float GetVolumeAL();
  char SetPitchAL(float pitch);
  float GetPitchAL();
  char Set3dPositionAL(float x, float y, float z);
  char Enable3dSoundAL(char on);
  char Set3dMinMaxValuesAL(float min, float max);
  EngUInt32 GetPlayBufferSizeAL();
  EngUInt32 GetPlayBufferPosAL();
  char SetPlayBufferPosAL(EngUInt32 pos);

private:
  // A member-wise copy would hand the same source to two destructors, and each would delete it.
  EngSound(const EngSound&) = delete;
  EngSound& operator=(const EngSound&) = delete;
  void Clear();

  char m_loaded;
  // Buffer bytes divided by sample rate: 88200 bytes at 22050 Hz give 4.0, which equals seconds
  // only when a frame is one byte.
  float m_length;
  char m_created;
  // Set by PlayLoopedAL, which will not start a second loop while it is 1.
  char m_looping;
  EngUInt32 m_buffer;
  EngUInt32 m_source;
  // Only the owner deletes m_buffer; copies leave the buffer to the original.
  char m_owns_buffer;
};

#endif

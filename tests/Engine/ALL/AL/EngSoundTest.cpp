// Sound effects on OpenAL Soft: the samples' rules on the null output, and a played WAV measured
// in the file that the wave-file output writes (length, gain, pitch).
#include <gtest/gtest.h>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>
#include <unistd.h>

#include <string>

#include "Engine/ALL/AL/EngSound.h"
#include "Engine/ALL/EngDebug.h"
#include "tests/Engine/ALL/AL/AudioTestSupport.h"

using namespace audio_test;

namespace
{
bool LogHas(const std::string& text)
{
  for (int i = 0; i < DebugGetNumMessages(); i++)
    if (std::string(DebugGetMessage(i)->text).find(text) != std::string::npos)
      return true;
  return false;
}

class EngSoundTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    folder = TempFolder();
    tone = folder + "/tone.wav";
    WriteWav(tone, Tone(440.0, 0.2, 22050, 16000.0), 22050, 1);
    DebugClearLog(0);
    EngSoundOn();
  }
  void TearDown() override { EngSoundExit(); }

  std::string folder, tone;
};

TEST_F(EngSoundTest, SamplesOnTheNullOutput)
{
  UseOpenALSoftOutput(folder, "");
  ASSERT_EQ(EngSoundInit(ENG_SOUND_SYSTEM_OPENAL, 0, 1, 0, "CarIdle1.wav", 44), 1);
  EXPECT_EQ(EngSoundUpdate(nullptr), 1);  // already running
  {
    EngSound sound(tone.c_str(), 0, "tone");
    ASSERT_TRUE(sound.IsLoaded());
    ASSERT_TRUE(sound.Exists());
    EXPECT_FLOAT_EQ(sound.GetLength(), 8820.0f / 22050.0f);  // bytes over rate
    EXPECT_EQ(sound.GetPlayBufferSize(), 8820u);

    // Looping twice: the second call leaves it looping; Stop, then it starts again.
    EXPECT_EQ(sound.PlayLooped(), 1);
    EXPECT_EQ(sound.PlayLooped(), 0);
    EXPECT_EQ(sound.IsPlaying(), 1);
    EXPECT_EQ(sound.Stop(), 1);
    EXPECT_EQ(sound.IsPlaying(), 0);
    EXPECT_EQ(sound.PlayLooped(), 1);
    EXPECT_EQ(sound.Play(), 1);  // plays once from the start: looping off
    EXPECT_EQ(sound.PlayLooped(), 1);

    // The sounds-off switch silences playing but not stopping.
    EngSoundOff();
    EXPECT_EQ(sound.Play(), 0);
    EXPECT_EQ(sound.Stop(), 1);
    EXPECT_EQ(sound.IsPlaying(), 0);
    EngSoundOn();

    EXPECT_EQ(sound.SetPitch(1.5f), 1);
    EXPECT_FLOAT_EQ(sound.GetPitch(), 1.5f);
    EXPECT_EQ(sound.SetVolume(0.5f), 1);
    EXPECT_EQ(sound.GetVolume(), 0.0f);
    EXPECT_EQ(sound.Set3dPosition(1, 2, 3), 0);  // 3D is off
    EXPECT_EQ(sound.SetPlayBufferPos(100), 1);

    // A second load into a made sample is refused until it is destroyed.
    EXPECT_EQ(sound.LoadSoundFromFile(tone.c_str(), 0), 0);
    EXPECT_TRUE(LogHas("Sound already created"));
    sound.Destroy();
    EXPECT_EQ(sound.LoadSoundFromFile(tone.c_str(), 0), 1);

    // A copy shares the buffer; it has no buffer of its own to report.
    EngSound loaded(tone.c_str(), 0, "original");
    EngSound copy(&loaded, "copy");
    EXPECT_TRUE(copy.IsLoaded());
    EXPECT_EQ(copy.Play(), 1);
    EXPECT_EQ(copy.GetPlayBufferSize(), 0u);
    EXPECT_TRUE(LogHas("No buffer for sound"));
    EngSound copy_of_copy(&copy, "copy 2");
    EXPECT_FALSE(copy_of_copy.IsLoaded());
    // Only the loading constructors make a sample that can be copied.
    EngSound plain("plain");
    ASSERT_EQ(plain.LoadSoundFromFile(tone.c_str(), 0), 1);
    EngSound copy_of_plain(&plain, "copy 3");
    EXPECT_FALSE(copy_of_plain.IsLoaded());
    EXPECT_TRUE(LogHas("sound passed in not ok"));
  }
  EngSound missing((folder + "/missing.wav").c_str(), 0, "missing");
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_TRUE(LogHas("Filename does not exist"));
  EngSound empty("empty");
  EXPECT_EQ(empty.Play(), 0);
  EXPECT_TRUE(LogHas("Does not exist."));
  EXPECT_EQ(empty.LoadSoundFromOggFile("x.ogg", 0, 0), 0);
  EXPECT_EQ(EngSoundSetOverallVolume(0.5f), 0);
}

// OpenAL Soft clears the mixing state of every voice it may use when the context is made; the
// game sends nothing to effects, so the context has no effect sends to set aside room for. It
// still has a source for each of the game's samples and songs, and goes with the last user.
TEST_F(EngSoundTest, TheContextHasNoEffectSendsAndASourceForEverySample)
{
  UseOpenALSoftOutput(folder, "");
  ASSERT_EQ(EngSoundInit(ENG_SOUND_SYSTEM_OPENAL, 0, 1, 0, "", 0), 1);
  ALCcontext* context = alcGetCurrentContext();
  ASSERT_NE(context, nullptr);
  ALCint sends = -1;
  alcGetIntegerv(alcGetContextsDevice(context), ALC_MAX_AUXILIARY_SENDS, 1, &sends);
  EXPECT_EQ(sends, 0);
  ALuint sources[48] = {};
  alGetError();
  alGenSources(48, sources);   // 44 samples, two songs during a fade, and some to spare
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
  alDeleteSources(48, sources);
  EngSoundExit();
  EXPECT_EQ(alcGetCurrentContext(), nullptr);
}

TEST_F(EngSoundTest, WithoutAnAudioDeviceTheGameIsSilent)
{
  setenv("ALSOFT_DRIVERS", "no-such-output", 1);
  unsetenv("ALSOFT_CONF");
  EXPECT_EQ(EngSoundInit(ENG_SOUND_SYSTEM_OPENAL, 0, 1, 0, "", 0), 0);
  EXPECT_TRUE(LogHas("No audio device"));
  EXPECT_EQ(EngSoundInit(ENG_SOUND_SYSTEM_OPENAL, 0, 1, 0, "", 0), 0);  // still no device: not ready
  EngSound sound(tone.c_str(), 0, "tone");
  EXPECT_FALSE(sound.IsLoaded());
  EXPECT_TRUE(LogHas("Sound not setup."));
  EXPECT_EQ(sound.Play(), 0);
  EXPECT_EQ(EngSoundInit(ENG_SOUND_SYSTEM_NONE, 0, 0, 0, "", 0), 0);
  EXPECT_TRUE(LogHas("Sound parameters not setup"));
}

TEST_F(EngSoundTest, PlayedSoundsMeasuredInTheWrittenFile)
{
  std::string out = folder + "/out.wav";
  UseOpenALSoftOutput(folder, out);
  ASSERT_EQ(EngSoundInit(ENG_SOUND_SYSTEM_OPENAL, 0, 1, 0, "", 0), 1);
  {
    EngSound sound(tone.c_str(), 0, "tone");
    ASSERT_TRUE(sound.IsLoaded());
    struct Step
    {
      float volume, pitch;
    } steps[] = {{1.0f, 1.0f}, {0.5f, 1.0f}, {1.5f, 2.0f}, {-1.0f, 1.0f}};
    for (const Step& step : steps)
    {
      sound.SetVolume(step.volume);
      sound.SetPitch(step.pitch);
      ASSERT_EQ(sound.Play(), 1);
      usleep(450000);
    }
  }
  EngSoundExit();  // closes the device: the file is complete
  int rate = 0;
  std::vector<int16_t> samples = ReadWav(out, &rate);
  ASSERT_EQ(rate, 44100);
  std::vector<Burst> bursts = FindBursts(samples, rate);
  ASSERT_EQ(bursts.size(), 3u) << "the silent (negative volume) play writes nothing";
  const Burst& full = bursts[0];
  EXPECT_NEAR((double)full.length / rate, 0.2, 0.01);
  EXPECT_NEAR(full.hz, 440.0, 10.0);
  EXPECT_NEAR((double)bursts[1].peak / full.peak, 0.5, 0.05);
  EXPECT_NEAR((double)bursts[1].length / rate, 0.2, 0.01);
  // Volume 1.5 is held at full volume; pitch 2 halves the length and doubles the tone.
  EXPECT_NEAR((double)bursts[2].peak / full.peak, 1.0, 0.05);
  EXPECT_NEAR((double)bursts[2].length / rate, 0.1, 0.01);
  EXPECT_NEAR(bursts[2].hz, 880.0, 20.0);
}
}  // namespace

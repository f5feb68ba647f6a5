// Background music from an mp3 made by lame: the file-name rule, duration, position, seeking,
// volume, looping, and the looped song written by OpenAL Soft's wave-file output without a gap.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>

#include "Engine/ALL/AL/EngSound.h"
#include "Engine/ALL/EngBgMusic.h"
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

// An mp3 of a steady tone, made with lame from a WAV file.
std::string MakeMp3(const std::string& folder, const std::string& name, double seconds)
{
  std::string wav = folder + "/" + name + ".wav", mp3 = folder + "/" + name;
  WriteWav(wav, Tone(440.0, seconds, 44100, 12000.0), 44100, 1);
  std::string command = "lame --quiet -b 128 '" + wav + "' '" + mp3 + "'";
  EXPECT_EQ(system(command.c_str()), 0);
  return mp3;
}

class EngBgMusicTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    folder = TempFolder();
    DebugClearLog(0);
  }
  std::string folder;
};

TEST_F(EngBgMusicTest, PositionSeekAndLoop)
{
  UseOpenALSoftOutput(folder, "");
  std::string song = MakeMp3(folder, "Song.MP3", 2.0);
  EngBgMusic music;
  EXPECT_EQ(music.SetVolume(1.0f), 0);  // no song yet
  EXPECT_TRUE(LogHas("Not setup."));
  ASSERT_EQ(music.LoadFile(song.c_str(), 1, 1, 0.8f), 1);  // capital letters pass the mp3 rule
  EXPECT_NEAR(music.GetDuration(), 2.0, 0.06);
  EXPECT_EQ(music.IsPlaying(), 1);
  usleep(1000000);
  EXPECT_NEAR(music.GetPlayPosition(), 0.5, 0.15);

  ASSERT_EQ(music.SetPlayPosition(0.25f), 1);
  EXPECT_NEAR(music.GetPlayPosition(), 0.25, 0.06);
  ASSERT_EQ(music.SetPlayPosition(0.9f), 1);
  usleep(500000);  // past the end: the song starts again
  float wrapped = music.GetPlayPosition();
  EXPECT_GT(wrapped, 0.05f);
  EXPECT_LT(wrapped, 0.35f);
  EXPECT_EQ(music.IsPlaying(), 1);
  EXPECT_EQ(music.SetVolume(0.3f), 1);

  // A song played once ends.
  std::string once = MakeMp3(folder, "once.mp3", 0.3);
  ASSERT_EQ(music.LoadFile(once.c_str(), 0, 1, 1.0f), 1);  // the first song is stopped
  EXPECT_TRUE(LogHas("Already setup."));
  usleep(800000);
  EXPECT_EQ(music.IsPlaying(), 0);
  music.Exit();
  EXPECT_EQ(music.GetPlayPosition(), 0.0f);
}

TEST_F(EngBgMusicTest, AVolumeBelowZeroIsSilent)
{
  std::string out = folder + "/out.wav";
  UseOpenALSoftOutput(folder, out);
  std::string song = MakeMp3(folder, "quiet.mp3", 0.5);
  {
    EngBgMusic music;
    ASSERT_EQ(music.LoadFile(song.c_str(), 1, 1, -1.0f), 1);
    usleep(400000);
  }
  int rate = 0;
  std::vector<int16_t> samples = ReadWav(out, &rate);
  ASSERT_GT(samples.size(), 0u);
  EXPECT_EQ(FindBursts(samples, rate).size(), 0u);
}

TEST_F(EngBgMusicTest, RefusedFiles)
{
  UseOpenALSoftOutput(folder, "");
  EngBgMusic music;
  std::string ogg = folder + "/song.ogg";
  WriteWav(ogg, Tone(440.0, 0.1, 22050, 1000.0), 22050, 1);
  EXPECT_EQ(music.LoadFile(ogg.c_str(), 1, 1, 1.0f), 0);
  EXPECT_TRUE(LogHas("File is not an mp3 file <" + ogg + ">"));
  EXPECT_EQ(music.LoadFile("", 1, 1, 1.0f), 0);
  EXPECT_TRUE(LogHas("Bad parameters."));
  EXPECT_EQ(music.LoadFile((folder + "/none.mp3").c_str(), 1, 1, 1.0f), 0);
  std::string fake = folder + "/fake.mp3";
  FILE* f = fopen(fake.c_str(), "wb");
  fputs("not a song", f);
  fclose(f);
  EXPECT_EQ(music.LoadFile(fake.c_str(), 1, 1, 1.0f), 0);
  EXPECT_TRUE(LogHas("Could not create player"));
}

TEST_F(EngBgMusicTest, LoopsWithoutAGapBesideTheSoundEffects)
{
  std::string out = folder + "/out.wav";
  UseOpenALSoftOutput(folder, out);
  std::string song = MakeMp3(folder, "loop.mp3", 0.5);
  // Effects and music share the one context.
  ASSERT_EQ(EngSoundInit(ENG_SOUND_SYSTEM_OPENAL, 0, 1, 0, "", 0), 1);
  {
    EngBgMusic music;
    ASSERT_EQ(music.LoadFile(song.c_str(), 1, 1, 1.0f), 1);
    usleep(900000);
    ASSERT_EQ(music.SetVolume(0.5f), 1);
    usleep(800000);  // three times round in all
    EXPECT_EQ(music.IsPlaying(), 1);
  }
  EngSoundExit();
  int rate = 0;
  std::vector<int16_t> samples = ReadWav(out, &rate);
  ASSERT_EQ(rate, 44100);
  // One burst: no silence of 5 ms or more anywhere inside the looped playing.
  std::vector<Burst> bursts = FindBursts(samples, rate, 200, 220);
  ASSERT_GE(bursts.size(), 1u);
  EXPECT_EQ(bursts.size(), 1u);
  EXPECT_GT((double)bursts[0].length / rate, 1.4);
  EXPECT_NEAR(bursts[0].hz, 440.0, 15.0);
  // Half the volume after the change.
  auto peak = [&](double from, double to) {
    int p = 0;
    for (size_t i = bursts[0].start + (size_t)(from * rate); i < bursts[0].start + (size_t)(to * rate); i++)
      p = std::max(p, abs((int)samples[i]));
    return p;
  };
  EXPECT_NEAR((double)peak(1.2, 1.4) / peak(0.2, 0.7), 0.5, 0.06);
}
}  // namespace

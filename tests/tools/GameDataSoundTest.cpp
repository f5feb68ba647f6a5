// The generated sounds and the song load through the engine's own sound layer on OpenAL Soft's
// null output: every WAV as a 3D-capable sample that loops and takes the engine pitch range, the
// mp3 through the background-music player with its full length.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "Engine/ALL/AL/EngSound.h"
#include "Engine/ALL/EngBgMusic.h"
#include "tests/Engine/ALL/AL/AudioTestSupport.h"

using namespace audio_test;

namespace
{
std::string Resource(const std::string& name)
{
  const char* dir = getenv("TARVO_RESOURCES_DIR");
  return std::string(dir ? dir : "") + "/" + name;
}

class GameDataSoundTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_NE(getenv("TARVO_RESOURCES_DIR"), nullptr) << "TARVO_RESOURCES_DIR not set";
    folder = TempFolder();
    UseOpenALSoftOutput(folder, "");
    EngSoundOn();
  }
  void TearDown() override
  {
    EngBgMusic_Exit();
    EngSoundExit();
  }
  std::string folder;
};
}  // namespace

TEST_F(GameDataSoundTest, EverySoundLoadsAsAPlaceableSample)
{
  ASSERT_EQ(EngSoundInit(ENG_SOUND_SYSTEM_OPENAL, 1, 0, 0, "", 0), 1);
  const char* names[] = {"CarIdle1.wav", "CarIdle2.wav", "CarIdle3.wav", "CarIdle4.wav", "Rumble.wav",
                         "HitWall.wav",  "HitCar.wav",   "RaceWin.wav",  "Press_.wav",   "Short_.wav",
                         "On_.wav",      "Click_.wav"};
  for (const char* name : names)
  {
    SCOPED_TRACE(name);
    EngSound sound(Resource(name).c_str(), 1, name);
    ASSERT_TRUE(sound.IsLoaded());
    EXPECT_GT(sound.GetLength(), 0.02f);
    EXPECT_EQ(sound.Set3dPosition(0.5f, -0.25f, 0.5f), 1);  // mono, so it can be placed
    EXPECT_EQ(sound.SetPitch(5.0f), 1);                     // the engine's top pitch
    EXPECT_EQ(sound.PlayLooped(), 1);
    EXPECT_EQ(sound.Stop(), 1);
  }
}

TEST_F(GameDataSoundTest, SongLoadsIntoTheMusicPlayerWithItsLength)
{
  EngBgMusic music;
  ASSERT_EQ(music.LoadFile(Resource("zephtune_red.mp3").c_str(), 1, 0, 1.0f), 1);
  EXPECT_NEAR(music.GetDuration(), 80.0f, 0.1f);
  music.Exit();
}

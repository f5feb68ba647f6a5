// The splash on a real OpenGL device with the game's generated pictures: its set-up checks, the
// fades on the engine clock, the hand-over through the done callback, what it draws, and the
// particle effect.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngPicture.h"
#include "Multi_Engine/Modules/ModulesTextures.h"
#include "Multi_Engine/Splash/Splash.h"
#include "Multi_Engine/Splash/SplashState.h"
#include "tests/Engine/ALL/LogCheck.h"
#include "tests/support/GLTestWindow.h"

namespace
{
int done_calls = 0;
void* done_context = nullptr;
void CountDone(void* context)
{
	done_calls++;
	done_context = context;
}

const char* CupForMisc(_ModulesItem item)
{
	return item == MODULES_ITEM_MISC ? "Winner0.jpg" : nullptr;
}

double hold_until = 0;
char HoldUntil(double seconds, void*)
{
	return seconds >= hold_until;
}

class SplashTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite() { ASSERT_TRUE(GLTestWindow::Open(640, 480)); }
	static void TearDownTestSuite() { GLTestWindow::Close(); }

	void SetUp() override
	{
		ASSERT_NE(eng_main_device, nullptr);
		done_calls = 0;
		done_context = nullptr;
		eng_main_current_time = 1000.0;
		eng_main_frames_per_second = 1.0f / 60.0f;
		LogCheckClear();
	}

	void TearDown() override { SplashExit(); }

	// The game's set-up: four quarters and the effect; no font, so no text line.
	static bool SetupAsTheGame(const char* effect = "NormalEffect.bmp", SPLASH_WAIT_CB wait = nullptr)
	{
		return SplashSetup("Splash1.jpg", "Splash2.jpg", "Splash3.jpg", "Splash4.jpg", effect, nullptr, nullptr, nullptr,
		                   1.0f, 1.5f, nullptr, wait, CountDone, &done_calls, 0) == 1;
	}

	// One frame at `seconds` after the first tick (which is at 0).
	static void TickAt(double seconds)
	{
		eng_main_current_time = 1000.0 + seconds;
		SplashTick();
	}

	static void Draw()
	{
		eng_main_device->ClearScreenBuffer();
		SplashRender(1);
	}

	// The summed brightness of a grid of points over the picture area.
	static long Brightness()
	{
		_Dimension a = SplashGetPictureArea();
		long sum = 0;
		for (int i = 1; i < 16; i++)
			for (int j = 1; j < 16; j++) sum += PixelSum((int)(a.x + a.w * i / 16), (int)(a.y + a.h * j / 16));
		return sum;
	}

	// The green of every other pixel of a band across the middle, where the stream runs.
	static std::vector<int> GreenInTheMiddle()
	{
		std::vector<int> green;
		for (int y = 220; y < 262; y += 2)
			for (int x = 230; x < 410; x += 2)
			{
				unsigned char rgba[4];
				GLTestWindow::ReadPixel(x, y, rgba);
				green.push_back(rgba[1]);
			}
		return green;
	}

	static int PixelSum(int x, int y)
	{
		unsigned char rgba[4];
		GLTestWindow::ReadPixel(x, y, rgba);
		return rgba[0] + rgba[1] + rgba[2];
	}
};
}  // namespace

TEST_F(SplashTest, SetupRefusesMissingOrOverlongFiles)
{
	std::string too_long(200, 'x');
	struct Case
	{
		const char* pictures[4];
		const char* effect;
		const char* sound;
		const char* message;
	} cases[] = {
		{{nullptr, "Splash2.jpg", nullptr, nullptr}, nullptr, nullptr, "Parameter error"},
		{{"Splash1.jpg", "Splash2.jpg", "NoSplash3.jpg", "Splash4.jpg"}, nullptr, nullptr, "Tex 3 does not exist (NoSplash3.jpg)"},
		{{"Splash1.jpg", too_long.c_str(), nullptr, nullptr}, nullptr, nullptr, "Tex 2 filename too long"},
		{{"Splash1.jpg", nullptr, nullptr, nullptr}, "NoEffect.bmp", nullptr, "Effect Tex does not exist (NoEffect.bmp)"},
		{{"Splash1.jpg", nullptr, nullptr, nullptr}, nullptr, "NoSound.wav", "Sound file does not exist (NoSound.wav)"},
		{{"Splash1.jpg", nullptr, nullptr, nullptr}, nullptr, too_long.c_str(), "Sound filename too long"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.message);
		ASSERT_TRUE(SetupAsTheGame());   // a good set-up first: a failed one must undo it
		LogCheckClear();
		EXPECT_EQ(SplashSetup(c.pictures[0], c.pictures[1], c.pictures[2], c.pictures[3], c.effect, nullptr, c.sound,
		                      nullptr, 1, 1, nullptr, nullptr, CountDone, nullptr, 0),
		          0);
		EXPECT_TRUE(LogCheckHas(c.message));
		EXPECT_EQ(SplashStart(), 0);
		EXPECT_TRUE(LogCheckHas("Splash not setup"));
		EXPECT_FALSE(SplashIsOn());
	}
	EXPECT_EQ(done_calls, 0);
}

TEST_F(SplashTest, StartsOnceAndTheFadesRunOnTheEngineClock)
{
	ASSERT_TRUE(SetupAsTheGame());
	ASSERT_EQ(SplashStart(), 1);
	EXPECT_EQ(SplashStart(), 0);
	EXPECT_TRUE(LogCheckHas("Splash is already on"));

	// Black for the first 800 ms, full at 2.4 s, held 2 s, faded out over 1.5 s.
	struct Step
	{
		double at;
		_SplashFading fading;
		float level;
	} steps[] = {
		{0.0, SPLASH_FADING_IN, 0.0f},   {0.8, SPLASH_FADING_IN, 0.0f},   {1.6, SPLASH_FADING_IN, 0.5f},
		{2.39, SPLASH_FADING_IN, 0.99375f}, {2.41, SPLASH_FADING_HOLD, 1.0f}, {4.40, SPLASH_FADING_HOLD, 1.0f},
		{4.42, SPLASH_FADING_OUT, 1.0f}, {5.17, SPLASH_FADING_OUT, 0.5f}, {5.93, SPLASH_FADING_FINISHED, 0.0f},
	};
	for (const Step& s : steps)
	{
		SCOPED_TRACE(s.at);
		TickAt(s.at);
		EXPECT_TRUE(SplashIsOn());
		EXPECT_EQ(SplashGetFadingState(), s.fading);
		EXPECT_NEAR(SplashGetFadeLevel(), s.level, 0.01f);
	}
	EXPECT_EQ(done_calls, 0);
	TickAt(5.95);
	EXPECT_FALSE(SplashIsOn());
	EXPECT_EQ(done_calls, 1);
	EXPECT_EQ(done_context, &done_calls);
	TickAt(6.5);
	EXPECT_EQ(done_calls, 1);
	EXPECT_EQ(SplashRender(1), 0);
}

TEST_F(SplashTest, AWaitCallbackDecidesHowLongThePicturesStay)
{
	hold_until = 5.0;
	ASSERT_TRUE(SetupAsTheGame("NormalEffect.bmp", HoldUntil));
	ASSERT_EQ(SplashStart(), 1);
	TickAt(0.0);
	TickAt(2.5);
	ASSERT_EQ(SplashGetFadingState(), SPLASH_FADING_HOLD);   // held since 2.5
	TickAt(7.4);
	EXPECT_EQ(SplashGetFadingState(), SPLASH_FADING_HOLD);
	TickAt(7.6);
	EXPECT_EQ(SplashGetFadingState(), SPLASH_FADING_OUT);
}

TEST_F(SplashTest, ExitEndsTheSplashWithoutTheDoneCallback)
{
	ASSERT_TRUE(SetupAsTheGame());
	ASSERT_EQ(SplashStart(), 1);
	TickAt(0.0);
	TickAt(3.0);
	SplashExit();
	EXPECT_FALSE(SplashIsOn());
	EXPECT_EQ(SplashTick(), 0);
	EXPECT_EQ(done_calls, 0);
	// It can be started again afterwards, and ending it normally calls back.
	ASSERT_EQ(SplashStart(), 1);
	SplashEnd();
	EXPECT_EQ(done_calls, 1);
}

TEST_F(SplashTest, TheQuartersFillASquareAreaInTheMiddle)
{
	ASSERT_TRUE(SetupAsTheGame());
	ASSERT_EQ(SplashStart(), 1);
	// 240 x 250 at (200, 115), its width made to show square on a 640 x 480 window.
	_Dimension a = SplashGetPictureArea();
	EXPECT_FLOAT_EQ(a.x, 195.0f);
	EXPECT_FLOAT_EQ(a.y, 115.0f);
	EXPECT_FLOAT_EQ(a.w, 250.0f);
	EXPECT_FLOAT_EQ(a.h, 250.0f);
	SplashSetPictureDimension(100, 100, 100, 60, 0);
	a = SplashGetPictureArea();
	EXPECT_FLOAT_EQ(a.x, 120.0f);
	EXPECT_FLOAT_EQ(a.w, 60.0f);
	SplashSetPictureDimension(nullptr, 0);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));
	SplashSetPictureDimension(200, 115, 240, 250, 0);
}

TEST_F(SplashTest, ThePicturesAreBlackFirstThenFadeInAndOut)
{
	ASSERT_TRUE(SetupAsTheGame(nullptr));   // no particles: only the fades change the picture
	ASSERT_EQ(SplashStart(), 1);
	Draw();
	EXPECT_EQ(Brightness(), 0) << "nothing before the first tick";
	TickAt(0.0);
	TickAt(0.7);
	Draw();
	EXPECT_EQ(Brightness(), 0);
	TickAt(2.41);   // held from here
	TickAt(3.0);
	Draw();
	long full = Brightness();
	EXPECT_GT(full, 15 * 15 * 60);
	// The top-left quarter shows the first picture: its dark corner, not black.
	unsigned char corner[4];
	_Dimension a = SplashGetPictureArea();
	GLTestWindow::ReadPixel((int)a.x + 6, (int)a.y + 6, corner);
	EXPECT_NEAR(corner[2], 22, 8);
	TickAt(4.42);
	TickAt(5.17);   // half-way out
	Draw();
	EXPECT_NEAR((double)Brightness() / full, 0.5, 0.06);
}

TEST_F(SplashTest, TheParticlesGlowOverThePictures)
{
	ASSERT_TRUE(SetupAsTheGame());
	ASSERT_EQ(SplashStart(), 1);
	ASSERT_TRUE(splash.particles.m_created);
	EXPECT_EQ(splash.particles.m_max_particles, 66);
	EXPECT_EQ(splash.parms.texture, &splash.effect_texture);
	EXPECT_EQ(splash.parms.blend_type, 1);
	EXPECT_FLOAT_EQ(splash.parms.life_min, 1.51335f);
	EXPECT_FLOAT_EQ(splash.parms.spread_factor, 0.73801f);
	EXPECT_EQ(splash.parms.depth_test_kept, 1);

	TickAt(0.0);
	for (int frame = 1; frame <= 180; frame++) TickAt(frame / 60.0);
	EXPECT_GT(splash.particles.m_num_live, 20);
	Draw();
	std::vector<int> with_particles = GreenInTheMiddle();
	splash.show_effects = 0;
	Draw();
	std::vector<int> without = GreenInTheMiddle();
	splash.show_effects = 1;
	// The particles add their green onto the picture and take nothing away.
	int greener = 0, darker = 0;
	for (size_t i = 0; i < without.size(); i++)
	{
		if (with_particles[i] >= without[i] + 4) greener++;
		if (with_particles[i] < without[i]) darker++;
	}
	EXPECT_GT(greener, 30);
	EXPECT_EQ(darker, 0);
}

TEST_F(SplashTest, AStreamThatHasBurntOutIsMadeAgain)
{
	ASSERT_TRUE(SetupAsTheGame());
	ASSERT_EQ(SplashStart(), 1);
	TickAt(0.0);
	// One frame longer than every particle's life: none is left, so the stream starts again.
	eng_main_frames_per_second = 5.0f;
	LogCheckClear();
	EXPECT_EQ(SplashEffectsTick(&splash.parms, &splash.particles, 0), 1);
	EXPECT_TRUE(splash.particles.m_created);
	int emitted = 0;
	for (int i = 0; i < splash.particles.m_max_particles; i++)
		if (splash.particles.m_particles[i].age > -1) emitted++;
	EXPECT_EQ(emitted, 1);   // the first emission of the new stream
	EXPECT_FLOAT_EQ(splash.effect_clock, 0.1f);
	EXPECT_FALSE(LogCheckHas("System already created"));
}

TEST_F(SplashTest, TheEffectsPartsCheckTheirArguments)
{
	_EngParticleSystemParms parms = {};
	EngParticles system;
	EXPECT_EQ(SplashEffectsSetupParameters(100, 1.0f, nullptr, nullptr), 0);
	EXPECT_TRUE(LogCheckHas("No parameters"));
	EXPECT_EQ(SplashEffectsTick(&parms, &system, 0), 0);
	EXPECT_TRUE(LogCheckHas("No system"));
	EXPECT_EQ(SplashEffectsCreate(1, 0, nullptr, &system), 0);
	EXPECT_TRUE(LogCheckHas("No system pointer or no parameters"));

	struct Case
	{
		int percent;
		int particles;
		int per_emission;
	} cases[] = {{100, 66, 1}, {50, 33, 1}, {0, 66, 1}, {1, 1, 1}, {200, 132, 2}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.percent);
		memset(&parms, 0, sizeof(parms));
		ASSERT_EQ(SplashEffectsSetupParameters(c.percent, 0.0f, nullptr, &parms), 1);
		EXPECT_EQ(parms.count_per_emission, c.per_emission);
		EXPECT_FLOAT_EQ(parms.life_max, 1.51335f);   // a scale of 0 keeps the standard life
		ASSERT_EQ(SplashEffectsCreate(1, 1, &parms, &system), 1);
		EXPECT_EQ(system.m_max_particles, c.particles);
	}
	LogCheckClear();
	EXPECT_EQ(SplashEffectsCreate(0, 0, &parms, &system), 0);
	EXPECT_TRUE(LogCheckHas("System already created"));
	SplashEffectsSetupParameters(100, 1.0f, nullptr, &parms);
}

TEST_F(SplashTest, TheAnimatedVariantShowsItsPictureWithTheGamesFiles)
{
	// A picture naming its texture as the modules do, drawn with the game's gold cup.
	char folder[] = "/tmp/splashpicXXXXXX";
	ASSERT_NE(mkdtemp(folder), nullptr);
	{
		FILE* stand_in = fopen((std::string(folder) + "/Misc.png").c_str(), "wb");
		ASSERT_NE(stand_in, nullptr);
		fclose(stand_in);
		EngPicture picture;
		picture.SetPath(folder);
		ASSERT_EQ(picture.AddTexture(nullptr, "Misc.png"), 1);
		ASSERT_EQ(picture.AddSet("Cup"), 1);
		picture.GetStage(picture.GetSet(0), 0)->tex_num = 0;
		ASSERT_EQ(picture.SaveToFile(folder, "cup", 1), 1);
	}
	ModulesSetup(nullptr, CupForMisc);
	std::string file = std::string(folder) + "/cup.ttx";
	ASSERT_EQ(SplashSetupPicture(file.c_str(), nullptr, nullptr, nullptr, 1, 1, nullptr, nullptr, CountDone, nullptr), 1);
	ASSERT_EQ(SplashStart(), 1);
	TickAt(0.0);
	TickAt(2.41);
	TickAt(3.0);
	Draw();
	_Dimension a = SplashGetPictureArea();
	unsigned char cup[4];
	GLTestWindow::ReadPixel((int)(a.x + a.w / 2), (int)(a.y + a.h / 2), cup);
	EXPECT_GT(cup[0], 150);
	EXPECT_GT(cup[0], cup[2] + 80);
	TickAt(4.42);
	TickAt(5.93);
	TickAt(5.95);
	EXPECT_EQ(done_calls, 1);

	EXPECT_EQ(SplashSetupPicture(nullptr, nullptr, nullptr, nullptr, 1, 1, nullptr, nullptr, CountDone, nullptr), 0);
	EXPECT_TRUE(LogCheckHas("Parameter error"));
	ModulesSetup(nullptr, nullptr);
	EngPicture_SetTextureFileOverwriteCB(nullptr);
	std::error_code ignored;
	std::filesystem::remove_all(folder, ignored);
}

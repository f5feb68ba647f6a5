// The real game in a window: it opens on the title pictures, which no key or click cuts short,
// and hands over to the driver screen when they have faded out; the menu pictures load, go onto
// picture buttons and are freed; the licence screen shows the winner pictures of Expert awards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngTextureGL.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinScreens.h"
#include "Multi_Engine/Splash/Splash.h"
#include "ALL/MWin/Control/LicenseCC.h"
#include "ALL/MWin/Control/UsersCC.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Menus.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "ALL/Source/Main/UsersClass.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowDriving.h"
#include "tests/Engine/ALL/LogCheck.h"
#include "tests/support/GLTestWindow.h"

namespace
{
class GameSplashWindowTest : public ::testing::Test, protected GameWindowDriving
{
protected:
	static void SetUpTestSuite() { StartGame("splashwin"); }
	static void TearDownTestSuite() { StopGame(); }

	// A frame a sixtieth of a second of engine clock later.
	static void NextFrame()
	{
		eng_main_current_time += 1.0 / 60.0;
		Frame();
	}

	static bool OnDriverScreen() { return Screen() == "USER"; }

	// A point on the cup of an award place, clear of the licence box's texts.
	static void CupPixel(MWinButton* place, unsigned char rgba[4])
	{
		const _Dimension* area = place->GetActualArea();
		GLTestWindow::ReadPixel((int)area->x + 110, (int)area->y + 30, rgba);
	}

	// The game with a driver on the main menu, past the splash.
	static void ToTheMainMenu()
	{
		ASSERT_TRUE(GamePassSplash(program));
		ASSERT_TRUE(game()->LoadLastDriver());
		game()->screens->StartScreen(MAIN_SCREEN_ID, -1);
		NextFrame();
	}
};
}  // namespace

TEST_F(GameSplashWindowTest, TheTitlePicturesComeFirstAndTheDriverScreenFollowsThem)
{
	ASSERT_TRUE(SplashIsOn());
	EXPECT_FALSE(game()->mwin->IsOn());
	double start = eng_main_current_time;
	double ended = 0;
	bool text_line = false;
	for (int frame = 0; frame < 60 * 8 && !ended; frame++)
	{
		NextFrame();
		double t = eng_main_current_time - start;
		if (t > 3.0 && t < 3.02)
		{
			// Held: the credit line shows in white under the pictures.
			for (int x = 250; x < 390 && !text_line; x++)
				for (int y = 440; y < 460 && !text_line; y++)
				{
					unsigned char rgba[4];
					GLTestWindow::ReadPixel(x, y, rgba);
					text_line = rgba[0] > 200 && rgba[1] > 200 && rgba[2] > 200;
				}
			// Keys and clicks do not cut it short.
			eng_key_down[ENG_KEY_ESCAPE] = 2;
			Input(ENG_DESKTOP_INPUT_KEY_DOWN, ENG_KEY_ESCAPE, 0);
			Input(ENG_DESKTOP_INPUT_MOUSE_BUTTON, 0, 1);
			Input(ENG_DESKTOP_INPUT_MOUSE_BUTTON, 0, 0);
			eng_key_down[ENG_KEY_ESCAPE] = 0;
			Input(ENG_DESKTOP_INPUT_KEY_UP, ENG_KEY_ESCAPE, 0);
			Input(ENG_DESKTOP_INPUT_KEY_DOWN, ENG_KEY_RETURN, 0);
			Input(ENG_DESKTOP_INPUT_KEY_UP, ENG_KEY_RETURN, 0);
		}
		if (!SplashIsOn()) ended = t;
		else EXPECT_FALSE(game()->mwin->IsOn());
	}
	EXPECT_TRUE(text_line);
	EXPECT_NEAR(ended, 5.9, 0.1);
	EXPECT_TRUE(OnDriverScreen());
	NextFrame();
	EXPECT_TRUE(OnDriverScreen());
}

TEST_F(GameSplashWindowTest, WithoutItsPicturesTheGameGoesStraightToTheDriverScreen)
{
	SplashExit();
	EXPECT_FALSE(game()->mwin->IsOn());
	LogCheckClear();
	EXPECT_EQ(SplashSetup("Splash1.jpg", "Splash2.jpg", "NoSplash3.jpg", "Splash4.jpg", "NormalEffect.bmp", nullptr,
	                      nullptr, &game()->font, 1.0f, 1.5f, nullptr, nullptr, Game::AfterIntroCB_Static, game(), 0),
	          0);
	EXPECT_TRUE(LogCheckHas("Tex 3 does not exist (NoSplash3.jpg)"));
	game()->StartSplash();
	EXPECT_FALSE(SplashIsOn());
	EXPECT_TRUE(OnDriverScreen());
	NextFrame();
	EXPECT_TRUE(OnDriverScreen());
}

TEST_F(GameSplashWindowTest, TheMenuPicturesLoadOnceAndGoOntoPictureButtons)
{
	ASSERT_TRUE(GamePassSplash(program));
	Menus* menus = game()->menus;
	menus->LoadTrackPics();
	for (int i = 0; i < MENUS_TRACK_PICS; i++)
	{
		SCOPED_TRACE(i);
		ASSERT_TRUE(menus->track_pics[i].IsOk());
		EXPECT_EQ(menus->track_pics[i].GetWidth(), 256);
		EXPECT_EQ(menus->track_pics[i].GetHeight(), 192);
	}
	for (int i = 0; i < MENUS_WINNER_PICS; i++) EXPECT_FALSE(menus->winner_pics[i].IsOk());
	menus->LoadWinnerPic(1);
	ASSERT_TRUE(menus->winner_pics[1].IsOk());
	unsigned int name = menus->winner_pics[1].GetGL()->GetTextureName();
	menus->LoadWinnerPic(1);
	EXPECT_EQ(menus->winner_pics[1].GetGL()->GetTextureName(), name);
	menus->LoadWinnerPic(4);
	menus->LoadWinnerPic(-1);

	MWinButton* button = game()->screens->users_cc->New;
	menus->SetTrackPicToButton(2, nullptr, -1);   // no button: nothing
	struct Case
	{
		int id;
		char mode;
		signed char state;   // the picture the button then holds: 0 none, 3 unblended, 4 + mode blended
		EngTexture* loaded;
	} cases[] = {
		{2, -1, 3, &menus->track_pics[2]},  {5, -1, 3, &menus->track_pics[5]},  {6, -1, 0, nullptr},
		{99, -1, 0, nullptr},               {100, 1, 5, &menus->winner_pics[0]}, {102, -1, 3, &menus->winner_pics[2]},
		{103, 1, 3, &menus->winner_pics[3]}, {104, -1, 0, nullptr},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.id);
		button->PictureAttachTextureToButton(&menus->track_pics[0], -1);
		LogCheckClear();
		menus->SetTrackPicToButton(c.id, button, c.mode);
		EXPECT_EQ(button->PictureExists(), c.state);
		if (c.loaded) EXPECT_TRUE(c.loaded->IsOk());
		else EXPECT_TRUE(LogCheckHas("No texture"));
	}

	// A thumbnail that is not loaded leaves the button empty.
	menus->FreeTrackPics();
	for (int i = 0; i < MENUS_TRACK_PICS; i++) EXPECT_FALSE(menus->track_pics[i].IsOk());
	for (int i = 0; i < MENUS_WINNER_PICS; i++) EXPECT_FALSE(menus->winner_pics[i].IsOk());
	menus->SetTrackPicToButton(2, button, -1);
	EXPECT_EQ(button->PictureExists(), 0);
	game()->screens->ReloadCurrentScreen();
	NextFrame();
}

TEST_F(GameSplashWindowTest, TheLicenceShowsTheWinnerPictureOfEachExpertAward)
{
	ToTheMainMenu();
	UserRecord* driver = game()->current_driver;
	int awards[LICENSE_NUM_FORMULAS] = {3, 1, 0, 2};
	for (int f = 0; f < LICENSE_NUM_FORMULAS; f++) driver->formulas[f].award = awards[f];
	game()->screens->GotoScreen(LICENSE_SCREEN_ID, nullptr);
	NextFrame();
	ASSERT_EQ(game()->screens->GetCurrentScreen(), LICENSE_SCREEN_ID);
	LicenseCC* licence = game()->screens->license_cc;

	// First place shows the gold cup, third the bronze one, second the silver one; no award, no picture.
	EXPECT_TRUE(game()->menus->winner_pics[0].IsOk());
	EXPECT_TRUE(game()->menus->winner_pics[1].IsOk());
	EXPECT_TRUE(game()->menus->winner_pics[2].IsOk());
	EXPECT_FALSE(game()->menus->winner_pics[3].IsOk());
	EXPECT_TRUE(licence->Awards[0]->IsShown());
	EXPECT_TRUE(licence->Awards[1]->IsShown());
	EXPECT_FALSE(licence->Awards[2]->IsShown());
	EXPECT_TRUE(licence->Awards[3]->IsShown());
	EXPECT_FALSE(licence->Awards[4]->IsShown());

	// The cups show through the licence boxes drawn over them: gold and bronze warm, silver grey
	// and brighter than a place without a cup.
	unsigned char gold[4], bronze[4], empty[4], silver[4];
	CupPixel(licence->Awards[0], gold);
	CupPixel(licence->Awards[1], bronze);
	CupPixel(licence->Awards[2], empty);
	CupPixel(licence->Awards[3], silver);
	EXPECT_GT(gold[0], 50);
	EXPECT_GT(gold[0], gold[2] + 25);
	EXPECT_GT(bronze[0], bronze[2] + 20);
	EXPECT_LT(empty[0] + empty[1] + empty[2], 60);
	EXPECT_GT(silver[0] + silver[1] + silver[2], empty[0] + empty[1] + empty[2] + 100);

	// Leaving by MAIN MENU frees them.
	licence->BackCB();
	NextFrame();
	EXPECT_EQ(game()->screens->GetCurrentScreen(), MAIN_SCREEN_ID);
	for (int i = 0; i < MENUS_WINNER_PICS; i++) EXPECT_FALSE(game()->menus->winner_pics[i].IsOk());
}

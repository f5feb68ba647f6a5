// The cross-promotion screen in the real game window: GAMES on the main menu opens it on the
// product after the driver's last one, the arrow keys and Prev and Next page through the desktop
// products, the download button opens the product's page in a stand-in browser, and Back or
// Escape return to the main menu.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/MWin/MWinScreens.h"
#include "Multi_Engine/GameAds/GameAds.h"
#include "Multi_Engine/Misc/Various.h"
#include "ALL/MWin/Control/GameAdsCC.h"
#include "ALL/MWin/Control/MainCC.h"
#include "ALL/Source/Main/UsersClass.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowDriving.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/StandInBrowser.h"

namespace
{
class GameAdsWindowTest : public ::testing::Test, protected GameWindowDriving
{
protected:
	static void SetUpTestSuite()
	{
		data_folder = GameTestPrepareDataFolder("gameadswin");
		ASSERT_FALSE(data_folder.empty());
		opened_file = StandInBrowserInstall(data_folder);  // before GIO reads the handlers
		program = new Program();
		main_program = program;
		ASSERT_TRUE(GLTestWindow::Open(640, 480, program));
		ASSERT_TRUE(GamePassSplash(program));
		ASSERT_TRUE(game()->LoadLastDriver());
		game()->current_driver->driving_test = DRIVER_TEST_PASSED;
		VariousSetMakerWebSite("http://127.0.0.1:9");
	}

	static void TearDownTestSuite() { StopGame(); }

	// Each test starts from the main menu with the driver's last product row 0.
	void SetUp() override
	{
		game()->current_driver->game_ads_row = 0;
		game()->screens->GotoScreen(MAIN_SCREEN_ID, nullptr);
		Frame();
		ASSERT_EQ(Screen(), "MAIN");
	}

	static GameAdsCC* Ads() { return game()->screens->game_ads_cc; }
	static std::string Title() { return Ads()->Title->GetTextP(); }

	static void OpenFromMainMenu()
	{
		Click(game()->screens->main_cc->Games);
		Frame();
	}

	static inline std::string data_folder;
	static inline std::string opened_file;
};

TEST_F(GameAdsWindowTest, GamesOpensTheProductAfterTheDriversLastOne)
{
	OpenFromMainMenu();
	ASSERT_EQ(Screen(), "GADS");
	EXPECT_EQ(Title(), "GLIDER POND");
	EXPECT_STREQ(Ads()->Desc1->GetTextP(), "Steer a paper glider over a pond full of lily pads and dragonflies.");
	EXPECT_EQ(game()->current_driver->game_ads_row, 1);
	// Two pictures side by side, each loaded.
	EXPECT_TRUE(Ads()->Pic1->IsShown());
	EXPECT_TRUE(Ads()->Pic2->IsShown());
	EXPECT_FALSE(Ads()->PicCen->IsShown());
	EXPECT_TRUE(GameAdsGetAdTex1P()->IsOk());
	EXPECT_TRUE(GameAdsGetAdTex2P()->IsOk());
	// Nothing is downloaded here: the button opens the product's page.
	EXPECT_STREQ(Ads()->Download->GetTextP(), "Home Page");
	EXPECT_TRUE(Ads()->Prev->IsShown());
	EXPECT_TRUE(Ads()->Next->IsShown());
	EXPECT_TRUE(Ads()->Back->IsEscapeButtonOfParentWindow());
}

TEST_F(GameAdsWindowTest, TheArrowKeysAndPrevAndNextPageThroughTheDesktopProducts)
{
	OpenFromMainMenu();
	ASSERT_EQ(Title(), "GLIDER POND");
	Key(ENG_KEY_RIGHT);
	EXPECT_EQ(Title(), "MOSSWICK GOLF");
	Key(ENG_KEY_LEFT);
	EXPECT_EQ(Title(), "GLIDER POND");
	// Back past the first product to the last, which shows one picture in the middle.
	Key(ENG_KEY_LEFT);
	EXPECT_EQ(Title(), "COPPER KETTLE CAFE");
	EXPECT_EQ(game()->current_driver->game_ads_row, 10);
	EXPECT_FALSE(Ads()->Pic1->IsShown());
	EXPECT_FALSE(Ads()->Pic2->IsShown());
	EXPECT_TRUE(Ads()->PicCen->IsShown());
	Click(Ads()->Next);
	Frame();
	EXPECT_EQ(Title(), "GLIDER POND");
	Click(Ads()->Prev);
	Frame();
	EXPECT_EQ(Title(), "COPPER KETTLE CAFE");
	EXPECT_EQ(Screen(), "GADS");
}

TEST_F(GameAdsWindowTest, AProductWithoutAPageIsNotShown)
{
	OpenFromMainMenu();
	for (int i = 0; i < 12; i++)
	{
		EXPECT_NE(Title(), "FROSTLINE RALLY");
		EXPECT_NE(Title(), "POCKET PUZZLE 1");
		Key(ENG_KEY_RIGHT);
	}
	EXPECT_EQ(GameAdsGetNumAdsIncluded(), 9);
}

TEST_F(GameAdsWindowTest, BackOrEscapeReturnToTheMainMenu)
{
	OpenFromMainMenu();
	ASSERT_EQ(Screen(), "GADS");
	Click(Ads()->Back);
	Frame();
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_FALSE(GameAdsGetAdTex1P()->IsOk());   // the pictures go with the screen
	// The next visit shows the next product.
	OpenFromMainMenu();
	ASSERT_EQ(Screen(), "GADS");
	EXPECT_EQ(Title(), "MOSSWICK GOLF");
	Key(ENG_KEY_ESCAPE);
	Frame();
	EXPECT_EQ(Screen(), "MAIN");
}

TEST_F(GameAdsWindowTest, TheDownloadButtonOpensTheProductsPage)
{
	unlink(opened_file.c_str());
	OpenFromMainMenu();
	ASSERT_EQ(Title(), "GLIDER POND");
	Click(Ads()->Download);
	Frame();
	EXPECT_EQ(StandInBrowserWaitForOpened(opened_file, 1), "http://127.0.0.1:9/tarvo/iga/m_glider.html\n");
	EXPECT_EQ(Screen(), "GADS");   // windowed, the game goes on
	EXPECT_FALSE(program->IsExiting());
}
TEST_F(GameAdsWindowTest, ThePicturesComeBackWhenTheDeviceGraphicsAreRebuilt)
{
	OpenFromMainMenu();
	ASSERT_EQ(Title(), "GLIDER POND");
	// What a switch to full screen or a wake from sleep does to the graphics.
	program->DestroyGraphicsObjectsCB();
	EXPECT_FALSE(GameAdsGetAdTex1P()->IsOk());
	ASSERT_TRUE(program->CreateGraphicsObjectsCB());
	Frame();
	EXPECT_EQ(Screen(), "GADS");
	EXPECT_TRUE(GameAdsGetAdTex1P()->IsOk());
	EXPECT_TRUE(GameAdsGetAdTex2P()->IsOk());
	EXPECT_TRUE(Ads()->Pic1->IsShown());
	Key(ENG_KEY_RIGHT);
	EXPECT_EQ(Title(), "MOSSWICK GOLF");
}
TEST_F(GameAdsWindowTest, WithNoProductToShowTheScreenGoesBackAtOnce)
{
	GameAdsSetupAdsToBeIncluded();
	for (int row = 0; row < GAME_ADS_NUM_ADS; row++) GameAdsIncludeAd(row, 0);
	game()->screens->GotoScreen(GAME_ADS_SCREEN_ID, nullptr);
	Frame();
	Frame();
	EXPECT_EQ(Screen(), "MAIN");
}
}  // namespace

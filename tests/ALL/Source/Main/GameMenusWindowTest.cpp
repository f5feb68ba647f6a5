// The game in a real window driven through the engine's input entry, as the event pump drives
// it: the main menu, credits and back, keyboard focus, a quick race and back to the menu, and
// EXIT. The screen identifiers are read along the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "ALL/MWin/Control/AboutCC.h"
#include "ALL/MWin/Control/CountryCC.h"
#include "ALL/MWin/Control/LicenseCC.h"
#include "ALL/MWin/Control/MainCC.h"
#include "ALL/MWin/Control/OptionsCC.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Music.h"
#include "ALL/Source/Main/Program.h"
#include "Multi_Engine/Misc/Various.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "Multi_Engine/Updater/Updater.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/UsersClass.h"
#include "ALL/MWin/Control/UsersCC.h"
#include "ALL/MWin/Control/UsersLoadCC.h"
#include "ALL/Source/Main/StateClass.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowDriving.h"
#include "tests/Engine/ALL/LogCheck.h"
#include "tests/support/GLTestWindow.h"

namespace
{
class GameMenusWindowTest : public ::testing::Test, protected GameWindowDriving
{
protected:
	static void SetUpTestSuite()
	{
		// The country picker opens on the country of the messages locale.
		unsetenv("LC_ALL");
		setenv("LC_MESSAGES", "en_GB.UTF-8", 1);
		StartGame("menuswin");
		game = program->game;
		// From a fresh data folder the driver screen comes first: a new driver leads to the menu.
		ASSERT_TRUE(GamePassSplash(program));
		first_screen = Screen();
		continue_shown = game->screens->users_cc->Continue->IsShown();
		other_enabled = game->screens->users_cc->Other->IsEnabled();
		Click(game->screens->users_cc->New);
		Type("ann");
		Key(ENG_KEY_RETURN);
		// A new driver has no country: the prompt over the menu leads to the picker.
		country_prompt = Screen() == "MAIN" && game->mwin->PopupIsOn();
		Key(ENG_KEY_RETURN);
		picker_screen = Screen();
		Click(game->screens->country_cc->Continue);
		modes_locked = !Main()->QuickRace->IsEnabled() && !Main()->Champ->IsEnabled() &&
		               !Main()->TimeTrial->IsEnabled() && !Main()->ViewLicense->IsEnabled() &&
		               Main()->Test->IsShown();
	}

	// The tests of the menu's other ways start with the driving test passed.
	void SetUp() override
	{
		if (game->current_driver->driving_test) return;
		game->current_driver->driving_test = DRIVER_TEST_PASSED;
		game->screens->ReloadCurrentScreen();
	}

	static void TearDownTestSuite() { StopGame(); }

	static MainCC* Main() { return game->screens->main_cc; }

	static Game* game;
	static std::string first_screen;
	static bool continue_shown, other_enabled, modes_locked, country_prompt;
	static std::string picker_screen;
};

Game* GameMenusWindowTest::game = nullptr;
std::string GameMenusWindowTest::first_screen;
bool GameMenusWindowTest::continue_shown = true;
bool GameMenusWindowTest::other_enabled = true;
bool GameMenusWindowTest::modes_locked = false;
bool GameMenusWindowTest::country_prompt = false;
std::string GameMenusWindowTest::picker_screen;

TEST_F(GameMenusWindowTest, AFreshStartMakesANewDriverOnTheDriverScreen)
{
	EXPECT_EQ(first_screen, "USER");
	EXPECT_FALSE(continue_shown);
	EXPECT_FALSE(other_enabled);
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_STREQ(game->current_driver->name, "ANN");
	EXPECT_STREQ(game->settings->file.last_driver, "ANN");
	std::error_code error;
	EXPECT_EQ(std::filesystem::file_size(game->users->GetFilename("ANN", nullptr, 0), error), 1168u);
	EXPECT_TRUE(country_prompt);
	EXPECT_EQ(picker_screen, "mCTY");
	EXPECT_STREQ(game->current_driver->country, "GB");
	EXPECT_TRUE(modes_locked);   // a new driver must pass the driving test first
	EXPECT_FALSE(Main()->Test->IsShown());
}

TEST_F(GameMenusWindowTest, TheDrivingTestRunsATimeTrialForFormula4Rookie)
{
	game->current_driver->driving_test = DRIVER_TEST_NOT_PASSED;
	game->current_driver->formula_zzz = 2;
	game->screens->ReloadCurrentScreen();
	ASSERT_TRUE(Main()->Test->IsShown());
	Click(Main()->Test);
	ASSERT_TRUE(game->mwin->PopupIsOn());
	Key(ENG_KEY_RETURN);
	EXPECT_EQ(Screen(), "race");
	EXPECT_EQ(game->game_type, GAME_TYPE_TIME_TRIAL);
	EXPECT_EQ(game->number_of_cars, 1);
	EXPECT_EQ(game->current_driver->formula_zzz, 0);
	// Escape during the test goes back to the menu, the test still to pass.
	game->state->StartRace();
	eng_key_down[ENG_KEY_ESCAPE] = 2;
	Frame();
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_EQ(game->current_driver->driving_test, DRIVER_TEST_NOT_PASSED);
	EXPECT_FALSE(Main()->QuickRace->IsEnabled());
}

TEST_F(GameMenusWindowTest, DeletingTheLoadedDriverKeepsItsFileGone)
{
	Click(Main()->Driver);
	ASSERT_EQ(Screen(), "USER");
	EXPECT_TRUE(game->screens->users_cc->Continue->IsShown());
	Click(game->screens->users_cc->Other);
	ASSERT_EQ(Screen(), "ULOD");
	Click(game->screens->users_load_cc->Delete);
	ASSERT_TRUE(game->mwin->PopupIsOn());
	Key(ENG_KEY_RETURN);   // OK
	std::string file = game->users->GetFilename("ANN", nullptr, 0);
	EXPECT_FALSE(std::filesystem::exists(file));
	EXPECT_EQ(Screen(), "USER");   // no driver left
	EXPECT_FALSE(game->screens->users_cc->Continue->IsShown());
	game->Pre3dExitCB();   // what a normal exit saves
	EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(GameMenusWindowTest, TheMenuShowsOverItsBackgroundPicture)
{
	ASSERT_EQ(Screen(), "MAIN");
	// The frame as the game draws it, read back before it is presented.
	ASSERT_TRUE(eng_main_device->BeginRendering());
	eng_main_device->SetClearColour(0.0f, 0.0f, 0.0f);
	eng_main_device->ClearScreenBuffer();
	eng_main_device->PrepareFor2DIfNeeded(1);
	game->menu_background.Draw();
	game->mwin->RenderMain();
	unsigned char sky[4], label[4];
	GLTestWindow::ReadPixel(320, 240, sky);                 // open background
	const _Dimension* exit = Main()->Exit->GetActualArea();
	GLTestWindow::ReadPixel((int)(exit->x + 4), (int)(exit->y + exit->h / 2), label);   // the button's frame
	eng_main_device->EndRendering();
	EXPECT_GT(sky[0] + sky[1] + sky[2], 30);
	EXPECT_NE(memcmp(sky, label, 3), 0);
}

TEST_F(GameMenusWindowTest, MenuCreditsBackQuickRaceAndBackToTheMenu)
{
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_TRUE(game->music->on);
	MoveTo(10, 10);
	EXPECT_FALSE(Main()->About->IsActive());
	const _Dimension* credits = Main()->About->GetActualArea();
	MoveTo(credits->x + 5, credits->y + 5);
	EXPECT_TRUE(Main()->About->IsActive());   // drawn in its active state

	Click(Main()->About);
	EXPECT_EQ(Screen(), "ABOU");
	Key(ENG_KEY_ESCAPE);
	EXPECT_EQ(Screen(), "MAIN");
	Click(Main()->About);
	Click(game->screens->about_cc->Back);
	EXPECT_EQ(Screen(), "MAIN");

	// The maker's other games, and back.
	Click(Main()->Games);
	EXPECT_EQ(Screen(), "GADS");
	Key(ENG_KEY_ESCAPE);
	Frame();
	EXPECT_EQ(Screen(), "MAIN");

	Click(Main()->QuickRace);
	EXPECT_EQ(Screen(), "QRCE");   // the race is set up there
	Key(ENG_KEY_ESCAPE);
	EXPECT_EQ(Screen(), "MAIN");
}

TEST_F(GameMenusWindowTest, TabCyclesOverEnabledTabStopsAndReturnOpensTheFocusedScreen)
{
	ASSERT_EQ(Screen(), "MAIN");
	const _Dimension* quick = Main()->QuickRace->GetActualArea();
	MoveTo(quick->x + 5, quick->y + 5);
	ASSERT_TRUE(Main()->QuickRace->IsActive());
	Main()->Champ->Disable();
	Key(ENG_KEY_TAB);
	EXPECT_TRUE(Main()->Exit->IsActive());   // past the disabled CHAMPIONSHIP and the hidden controls
	eng_key_down[ENG_KEY_SHIFT] = 1;
	Key(ENG_KEY_TAB);
	eng_key_down[ENG_KEY_SHIFT] = 0;
	EXPECT_TRUE(Main()->QuickRace->IsActive());
	Main()->Champ->Enable();

	for (int i = 0; i < 6 && !Main()->About->IsActive(); i++) Key(ENG_KEY_TAB);   // CHAMPIONSHIP, EXIT, DRIVER, GAMES, CREDITS
	ASSERT_TRUE(Main()->About->IsActive());
	Key(ENG_KEY_RETURN);
	EXPECT_EQ(Screen(), "ABOU");
	Key(ENG_KEY_ESCAPE);
	EXPECT_EQ(Screen(), "MAIN");
}

TEST_F(GameMenusWindowTest, OptionsBindTheDriverAndTheDisplaySettings)
{
	resolution.music_on = 0;
	resolution.ask_for_dialog = 0;
	game->current_driver->steering = 4;
	Click(Main()->Options);
	ASSERT_EQ(Screen(), "OPTS");
	OptionsCC* options = game->screens->options_cc;
	EXPECT_FALSE(options->Vol->IsEnabled());   // no volume while the music is off
	EXPECT_EQ(options->Steering->ChoiceGetSel(), 4);
	options->StartupWindow->ChoiceSetSel(1, 1);
	EXPECT_EQ(resolution.ask_for_dialog, 1);
	options->Music->ChoiceSetSel(1, 1);
	EXPECT_EQ(resolution.music_on, 1);
	EXPECT_TRUE(options->Vol->IsEnabled());
	EXPECT_TRUE(game->music->on);
	Key(ENG_KEY_ESCAPE);
	EXPECT_EQ(Screen(), "MAIN");
}

TEST_F(GameMenusWindowTest, TheLicenceShowsTheLicencesHeldAndPicksTheClassAndLevel)
{
	UserRecord* driver = game->current_driver;
	driver->licence_news = 1;
	Click(Main()->ViewLicense);
	ASSERT_EQ(Screen(), "LICN");
	LicenseCC* licence = game->screens->license_cc;
	EXPECT_EQ(driver->licence_news, 0);
	EXPECT_STREQ(licence->Title->GetTextP(), "ANN's  RACING  LICENSE");
	EXPECT_EQ(licence->Formula->ChoiceGetNumItems(), 1);   // a new driver holds FORMULA 4 ROOKIE only
	EXPECT_EQ(licence->Level->ChoiceGetNumItems(), 1);
	for (int f = 0; f < LICENSE_NUM_FORMULAS; f++)
		for (int level = 0; level < LICENSE_NUM_LEVELS; level++)
			EXPECT_EQ(licence->Licences[f][level]->CheckboxGet(), f == 0 && level == 0) << f << level;

	// Up to Semi Pro in FORMULA 4 and Rookie in FORMULA 3: the new class gets the lower level.
	for (int level = 0; level < 3; level++) driver->formulas[0].have_license[level] = 1;
	driver->formulas[1].have_license[0] = 1;
	driver->formula_zzz = 0;
	driver->formulas[0].level_zzz = 2;
	game->screens->ReloadCurrentScreen();
	EXPECT_EQ(licence->Formula->ChoiceGetNumItems(), 2);
	EXPECT_EQ(licence->Level->ChoiceGetNumItems(), 3);
	licence->Formula->ChoiceSetSel(1, 1);
	EXPECT_EQ(driver->formula_zzz, 1);
	EXPECT_EQ(driver->formulas[1].level_zzz, 0);
	EXPECT_EQ(licence->Level->ChoiceGetNumItems(), 1);
	Key(ENG_KEY_ESCAPE);
	EXPECT_EQ(Screen(), "MAIN");
}

// The player drags the window to a new size: the window's events settle and rebuild the device.
bool ResizeWindow(int width, int height)
{
	if (!eng_main_window->SetWindowClientSize(width, height)) return false;
	double end = EngMainUpdateCurrentTime() + 10.0;
	while ((eng_main_window_width != width || eng_main_window_height != height) && EngMainUpdateCurrentTime() < end)
	{
		GLTestWindow::PumpEvents(0.02);
		GameWindowDriving::Frame();
	}
	return eng_main_window_width == width && eng_main_window_height == height;
}

// A live resize lays the menu out for the new shape at once, as a screen made at that size is.
TEST_F(GameMenusWindowTest, TheMenuFollowsALiveResizeAtOnce)
{
	ASSERT_EQ(Screen(), "MAIN");
	const _Dimension before = *Main()->Exit->GetActualArea();
	struct Size
	{
		int w, h;
	} sizes[] = { { 900, 600 }, { 1000, 500 }, { 640, 480 } };
	for (const Size& size : sizes)
	{
		ASSERT_TRUE(ResizeWindow(size.w, size.h)) << size.w << " x " << size.h;
		Frame();
		const _Dimension shown = *Main()->Exit->GetActualArea();
		game->screens->ReloadCurrentScreen();
		const _Dimension made = *Main()->Exit->GetActualArea();
		EXPECT_NEAR(shown.x, made.x, 0.01f) << size.w << " x " << size.h;
		EXPECT_NEAR(shown.w, made.w, 0.01f) << size.w << " x " << size.h;
		EXPECT_NEAR(shown.y, made.y, 0.01f) << size.w << " x " << size.h;
		if (size.w != 640)
		{
			EXPECT_GT(fabsf(shown.x - before.x), 5.0f) << "the shape changed the layout";
		}
	}
	EXPECT_EQ(memcmp(Main()->Exit->GetActualArea(), &before, sizeof(before)), 0);
}

// The page links, the settings dialog's links, the version check and the world times all use the
// one address of the maker's server, and a page's path joins it with one slash.
TEST_F(GameMenusWindowTest, TheWebPagesAreOnTheMakersServer)
{
	EXPECT_STREQ(VariousGetMakerWebSite(), UPDATER_DEFAULT_SERVER);
	EXPECT_STREQ(VariousGetMakerWebSite(), SCORES_DEFAULT_SERVER);
	const std::string site = VariousGetMakerWebSite();
	EXPECT_EQ(site.find("//", site.find("://") + 3), std::string::npos) << site;
	struct Case
	{
		MWinButton* button;
		_ResolutionLinkType link;
		const char* path;
	} cases[] = { { Main()->HomePage, RESOLUTION_LINK_HOME_PAGE, "/tarvo/index.html" },
		          { Main()->Forums, RESOLUTION_LINK_FORUMS, "/tarvo/forum/index.html" } };
	for (const Case& c : cases)
	{
		ASSERT_EQ(Screen(), "MAIN");
		EXPECT_EQ(std::string(MainGetResolutionLinkCB(c.link)), site + c.path);
		// The link ends the game first and opens the page after it: keep the game running here.
		Click(c.button);
		EXPECT_EQ(std::string(VariousGetLinkBuffer()), site + c.path);
		EXPECT_TRUE(program->IsExiting());
		program->SetAfterExitCB(nullptr);
		program->m_exiting = 0;
	}
}

TEST_F(GameMenusWindowTest, ExitEndsTheProgram)
{
	ASSERT_EQ(Screen(), "MAIN");
	Click(Main()->Exit);
	EXPECT_TRUE(program->IsExiting());
}
}  // namespace

// The driver's country in the real game window: a new driver is asked for it, the picker opens on
// the locale's country, Continue writes the choice into the driver file, and the picker's rules
// (an empty selection is refused, the first row can be chosen, a double click confirms).
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/MWin/MWinScreens.h"
#include "Multi_Engine/Modules/Country.h"
#include "ALL/MWin/Control/CountryCC.h"
#include "ALL/MWin/Control/MainCC.h"
#include "ALL/MWin/Control/UsersCC.h"
#include "ALL/Source/Main/UsersClass.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowDriving.h"
#include "tests/Engine/ALL/LogCheck.h"
#include "tests/support/GLTestWindow.h"

namespace
{
const int brazil = 28;
const size_t country_offset = 160;   // where the driver file keeps the country

class GameCountryWindowTest : public ::testing::Test, protected GameWindowDriving
{
protected:
	static void SetUpTestSuite()
	{
		data_folder = GameTestPrepareDataFolder("countrywin");
		ASSERT_FALSE(data_folder.empty());
		// The country comes from the messages locale; the others stay as they were.
		unsetenv("LC_ALL");
		setenv("LC_MESSAGES", "pt_BR.UTF-8", 1);
		program = new Program();
		main_program = program;
		ASSERT_TRUE(GLTestWindow::Open(640, 480, program));
		ASSERT_TRUE(GamePassSplash(program));
		// Every test starts with the new driver "ann" on the main menu, under the country prompt.
		first_screen = Screen();
		Click(game()->screens->users_cc->New);
		Type("ann");
		Key(ENG_KEY_RETURN);
		prompt_screen = Screen();
		prompt_shown = game()->mwin->PopupIsOn();
		file_before = DriverFile();
	}

	// The tests of the picker's own rules start from the main menu without the prompt.
	static void DismissPrompt()
	{
		game()->mwin->PopupTurnOff();
		Frame();
	}

	static void TearDownTestSuite()
	{
		GLTestWindow::Close();
		main_program = nullptr;
		delete program;
		program = nullptr;
		unsetenv("LC_MESSAGES");
		std::error_code ignored;
		std::filesystem::remove_all(data_folder, ignored);
	}

	static CountryCC* Picker() { return game()->screens->country_cc; }
	static MainCC* Main() { return game()->screens->main_cc; }

	static std::vector<unsigned char> DriverFile()
	{
		std::ifstream in(game()->users->GetFilename(game()->current_driver->name, nullptr, 0), std::ios::binary);
		return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
	}

	// The picker opened from the main menu, as the prompt opens it.
	static void OpenPicker()
	{
		game()->screens->GotoScreen(MAIN_SCREEN_ID, nullptr);
		game()->screens->GotoScreen(COUNTRY_SCREEN_ID, nullptr);
		Frame();
	}

	static void ClickPoint(float x, float y)
	{
		MoveTo(x, y);
		Input(ENG_DESKTOP_INPUT_MOUSE_BUTTON, 0, 1);
		Input(ENG_DESKTOP_INPUT_MOUSE_BUTTON, 0, 0);
		Frame();
	}

	static _Dimension Row(int n)
	{
		_Dimension row = {};
		EXPECT_TRUE(Picker()->Country->PanelGetNthDisplayedItemsDimension(n, &row));
		return row;
	}

	static std::string data_folder, first_screen, prompt_screen;
	static bool prompt_shown;
	static std::vector<unsigned char> file_before;
};

std::string GameCountryWindowTest::data_folder;
std::string GameCountryWindowTest::first_screen;
std::string GameCountryWindowTest::prompt_screen;
bool GameCountryWindowTest::prompt_shown = false;
std::vector<unsigned char> GameCountryWindowTest::file_before;

TEST_F(GameCountryWindowTest, ANewDriverPicksTheLocalesCountryAndItIsWrittenToTheDriverFile)
{
	EXPECT_EQ(first_screen, "USER");
	EXPECT_EQ(prompt_screen, "MAIN");
	ASSERT_TRUE(prompt_shown);   // the country prompt over the main menu
	ASSERT_EQ(file_before.size(), 1168u);
	EXPECT_EQ(file_before[country_offset], 0);

	Key(ENG_KEY_RETURN);
	ASSERT_EQ(Screen(), "mCTY");
	EXPECT_EQ(Picker()->Country->PanelGetPos(), brazil);
	int start = -1, end = -1;
	ASSERT_TRUE(Picker()->Country->PanelGetStartAndEndDisplayPos(&start, &end));
	EXPECT_GT(start, 0);   // scrolled so that Brazil is in the middle
	EXPECT_LE(start, brazil);
	EXPECT_GE(end, brazil);
	EXPECT_NEAR((start + end) / 2.0, brazil, 1.0);

	Click(Picker()->Continue);
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_FALSE(game()->mwin->PopupIsOn());
	EXPECT_STREQ(country_code_selected, "BR");
	EXPECT_STREQ(game()->current_driver->country, "BR");
	std::vector<unsigned char> after = DriverFile();
	ASSERT_EQ(after.size(), 1168u);
	EXPECT_EQ(after[country_offset], 'B');
	EXPECT_EQ(after[country_offset + 1], 'R');
	EXPECT_EQ(after[country_offset + 2], 0);

	// The racing modes wait for the driving test.
	EXPECT_FALSE(Main()->QuickRace->IsEnabled());
	EXPECT_FALSE(Main()->TimeTrial->IsEnabled());
	EXPECT_FALSE(Main()->Champ->IsEnabled());
	EXPECT_FALSE(Main()->ViewLicense->IsEnabled());
	EXPECT_TRUE(Main()->Test->IsShown());
}

TEST_F(GameCountryWindowTest, OnlyADriverWithoutAKnownCountryIsAsked)
{
	DismissPrompt();
	struct Case
	{
		const char country[3];
		bool asked;
	};
	const Case cases[] = {
		{ "FI", false }, { "G3", false }, { "UK", false }, { "", true }, { "ZZ", true }, { "fi", true },
	};
	for (const Case& c : cases)
	{
		memcpy(game()->current_driver->country, c.country, 3);
		game()->AfterUserLoaded();
		EXPECT_EQ(Screen(), "MAIN") << c.country;
		EXPECT_EQ(game()->mwin->PopupIsOn() != 0, c.asked) << c.country;
		game()->mwin->PopupTurnOff();
		Frame();
	}
	// A damaged file's field without its zero is read as its two letters only.
	memcpy(game()->current_driver->country, "SEX", 3);
	game()->AfterUserLoaded();
	EXPECT_FALSE(game()->mwin->PopupIsOn());
	memcpy(game()->current_driver->country, "BR", 3);
}

// Draws the menu frame as the game does, with or without the screen's own drawing after the
// windows, and reads the pixels at the given points before the frame is presented.
void ReadFrame(bool screen_drawing, const std::vector<std::pair<int, int>>& points, std::vector<int>* sums)
{
	sums->clear();
	ASSERT_TRUE(eng_main_device->BeginRendering());
	eng_main_device->ClearScreenBuffer();
	eng_main_device->PrepareFor2DIfNeeded(1);
	GameWindowDriving::game()->menu_background.Draw();
	GameWindowDriving::game()->mwin->RenderMain();
	if (screen_drawing) GameWindowDriving::game()->screens->Render(MWIN_RENDER_STAGE_POST_WINDOWS);
	for (const auto& p : points)
	{
		unsigned char rgba[4];
		GLTestWindow::ReadPixel(p.first, p.second, rgba);
		sums->push_back(rgba[0] + rgba[1] + rgba[2]);
	}
	eng_main_device->EndRendering();
}

TEST_F(GameCountryWindowTest, TheFlagsShowBesideTheRowsAndTheChosenRowStandsOut)
{
	DismissPrompt();
	OpenPicker();
	ASSERT_EQ(Screen(), "mCTY");
	int start = -1;
	ASSERT_TRUE(Picker()->Country->PanelGetStartAndEndDisplayPos(&start, nullptr));
	int chosen = brazil - start, other = chosen + 2;
	_Dimension row = Row(chosen), other_row = Row(other);
	// The middle of the chosen row's flag, just left of the list, and a point of each row's
	// background between the list's edge and its text.
	std::vector<std::pair<int, int>> points = { { (int)(row.x - 11), (int)(row.y + row.h / 2) },
		                                        { (int)(row.x + 8), (int)(row.y + row.h / 2) },
		                                        { (int)(other_row.x + 8), (int)(other_row.y + other_row.h / 2) } };
	std::vector<int> with, without;
	ReadFrame(true, points, &with);
	ReadFrame(false, points, &without);
	EXPECT_NE(with[0], without[0]);         // the flag
	EXPECT_GT(with[1], with[2] + 30);       // the chosen row is lighter than the others

	// Under a popup the list is dimmed, and so are its flags.
	game()->mwin->PopupMessage("A notice");
	std::vector<int> dimmed;
	ReadFrame(true, points, &dimmed);
	EXPECT_LT(dimmed[0], with[0]);
	game()->mwin->PopupTurnOff();
}

TEST_F(GameCountryWindowTest, AnUnknownLocaleOpensWithNoRowAndTheFirstRowCanBeChosen)
{
	DismissPrompt();
	setenv("LC_MESSAGES", "C", 1);
	OpenPicker();
	EXPECT_EQ(Picker()->Country->PanelGetPos(), -1);
	EXPECT_EQ(Picker()->Country->PanelGetDisplayPos(), 0.0f);

	Click(Picker()->Continue);
	EXPECT_EQ(Screen(), "mCTY");   // nothing chosen: refused
	EXPECT_TRUE(game()->mwin->PopupIsOn());
	Key(ENG_KEY_RETURN);
	EXPECT_FALSE(game()->mwin->PopupIsOn());
	EXPECT_EQ(Screen(), "mCTY");

	_Dimension first = Row(0);
	ClickPoint(first.x + first.w / 2, first.y + first.h / 2);
	EXPECT_EQ(Picker()->Country->PanelGetPos(), 0);
	EXPECT_EQ(Screen(), "mCTY");   // a selection alone does not continue
	Click(Picker()->Continue);
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_STREQ(game()->current_driver->country, "AF");
	setenv("LC_MESSAGES", "pt_BR.UTF-8", 1);
}

TEST_F(GameCountryWindowTest, ADoubleClickOnARowConfirmsIt)
{
	DismissPrompt();
	OpenPicker();
	_Dimension third = Row(2);
	int row = -1;
	ASSERT_TRUE(Picker()->Country->PanelGetStartAndEndDisplayPos(&row, nullptr));
	row += 2;
	MoveTo(third.x + third.w / 2, third.y + third.h / 2);
	Input(ENG_DESKTOP_INPUT_MOUSE_BUTTON, 0, 1);
	Input(ENG_DESKTOP_INPUT_MOUSE_BUTTON, 0, 0);
	Input(ENG_DESKTOP_INPUT_MOUSE_DOUBLE_CLICK, 0, 0);
	Input(ENG_DESKTOP_INPUT_MOUSE_BUTTON, 0, 0);
	Frame();
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_STREQ(game()->current_driver->country, CountryGetCountryCode(row));
}

TEST_F(GameCountryWindowTest, WithoutAContinueCallbackThePickerGoesBack)
{
	DismissPrompt();
	CountrySetOnContinueCB(nullptr, nullptr);
	memcpy(game()->current_driver->country, "FI", 3);
	OpenPicker();
	Click(Picker()->Continue);
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_STREQ(country_code_selected, "BR");
	EXPECT_STREQ(game()->current_driver->country, "FI");   // the game was not asked
}

TEST_F(GameCountryWindowTest, BordersSqueezeThePickerFromItsFirstLayout)
{
	DismissPrompt();
	CountrySetupModule(1, 0, nullptr, nullptr, 20.0f, 10.0f);
	OpenPicker();
	EXPECT_FLOAT_EQ(Picker()->Title->GetOrigArea()->y, 95.0f);
	EXPECT_FLOAT_EQ(Picker()->Country->GetOrigArea()->y, 125.0f);
	EXPECT_FLOAT_EQ(Picker()->Country->GetOrigArea()->h, 238.0f);
	EXPECT_FLOAT_EQ(Picker()->Note->GetOrigArea()->y, 370.0f);
	EXPECT_FLOAT_EQ(Picker()->Continue->GetOrigArea()->y, 415.0f);
	CountrySetupModule(1, 0, nullptr, nullptr, 0.0f, 0.0f);
	OpenPicker();
	EXPECT_FLOAT_EQ(Picker()->Country->GetOrigArea()->y, 105.0f);
	EXPECT_FLOAT_EQ(Picker()->Country->GetOrigArea()->h, 268.0f);
}
}  // namespace

namespace
{
TEST_F(GameCountryWindowTest, EachDeviceLayoutBuildsItsOwnVariant)
{
	DismissPrompt();
	struct Case
	{
		_EngLayout layout;
		_Dimension list;
		const char* note;
	};
	const Case cases[] = {
		{ ENG_LAYOUT_HANDHELD_PORTRAIT, { 90, 40, 550, 350 }, "Your country is used for online scores." },
		{ ENG_LAYOUT_TABLET_LANDSCAPE, { 145, 50, 380, 330 }, "Your country is used for online scores." },
		{ ENG_LAYOUT_DESKTOP, { 169.5f, 105, 301, 268 }, "Your country is displayed in network games." },
	};
	for (const Case& c : cases)
	{
		game()->mwin->SetScreenLayout(c.layout);
		OpenPicker();
		const _Dimension* list = Picker()->Country->GetOrigArea();
		EXPECT_FLOAT_EQ(list->x, c.list.x) << c.layout;
		EXPECT_FLOAT_EQ(list->y, c.list.y) << c.layout;
		EXPECT_FLOAT_EQ(list->w, c.list.w) << c.layout;
		EXPECT_FLOAT_EQ(list->h, c.list.h) << c.layout;
		EXPECT_STREQ(Picker()->Note->GetTextP(), c.note) << c.layout;
	}
}
}  // namespace

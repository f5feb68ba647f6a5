// The walk to the controller mapping screen on the game's real window, from a fresh data folder:
// a new driver, the country prompt, OPTIONS, SETUP CONTROLS; there a key typed on the X server
// while the capture waits becomes the LEFT mapping, and Escape typed the same way leaves the
// screen, which writes the driver's controller file.
#include <gtest/gtest.h>
// After gtest: the X headers behind SDL_syswm.h define macros such as None.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/ALL/EngInput.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/LNX/EngWindow_LNX.h"
#include "ALL/MWin/Control/ControlsCC.h"
#include "ALL/MWin/Control/CountryCC.h"
#include "ALL/MWin/Control/MainCC.h"
#include "ALL/MWin/Control/OptionsCC.h"
#include "ALL/MWin/Control/UsersCC.h"
#include "ALL/Source/Main/Input.h"
#include "ALL/Source/Main/UsersClass.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowDriving.h"
#include "tests/support/GLTestWindow.h"

namespace
{
class GameControlsWindowTest : public ::testing::Test, protected GameWindowDriving
{
protected:
	void SetUp() override
	{
		setenv("LANG", "en_GB.UTF-8", 1);
		unsetenv("LC_ALL");
		unsetenv("LC_MESSAGES");
		StartGame("controlswin");
		SDL_SysWMinfo info;
		SDL_VERSION(&info.version);
		ASSERT_TRUE(SDL_GetWindowWMInfo(EngWindow_GetSdlWindow(), &info));
		window_id = (unsigned long)info.info.x11.window;
	}

	void TearDown() override { StopGame(); }

	// A new driver is asked for a country: the picker opens on the locale's, and Continue takes it.
	static void AnswerTheCountryPrompt()
	{
		Key(ENG_KEY_RETURN);
		ASSERT_EQ(Screen(), "mCTY");
		Click(game()->screens->country_cc->Continue);
	}

	void Xdotool(const std::string& args)
	{
		std::string command = "xdotool " + args + " 2>/dev/null";
		ASSERT_EQ(system(command.c_str()), 0) << command;
	}

	unsigned long window_id = 0;
};

TEST_F(GameControlsWindowTest, ANewDriverMapsAKeyAndLeavingWritesTheControllerFile)
{
	ASSERT_TRUE(GamePassSplash(program));
	ASSERT_EQ(Screen(), "USER");
	Click(game()->screens->users_cc->New);
	Type("ann");
	Key(ENG_KEY_RETURN);
	AnswerTheCountryPrompt();
	ASSERT_EQ(Screen(), "MAIN");
	Click(game()->screens->main_cc->Options);
	ASSERT_EQ(Screen(), "OPTS");
	Click(game()->screens->options_cc->Controls);
	ASSERT_EQ(Screen(), "CTRL");
	ControlsCC* controls = game()->screens->controls_cc;
	EXPECT_STREQ(controls->Controller->GetTextP(), "Keyboard");
	EXPECT_FALSE(controls->PauseGame->IsEnabled());

	// The player clicks LEFT and, while the prompt waits, types B on the keyboard.
	char focus[64];
	snprintf(focus, sizeof(focus), "windowfocus --sync %lu", window_id);
	Xdotool(focus);
	GLTestWindow::PumpEvents(0.2);
	Xdotool(std::string("sleep 0.8 ") + focus + " key b &");
	Click(controls->MoveLeft);
	EXPECT_STREQ(controls->MoveLeft->GetTextP(), "B");
	EXPECT_EQ(game()->input->applied[0].devices[0].elements[INPUT_ACTION_LEFT], 'B');
	GLTestWindow::PumpEvents(0.2);
	Frame();
	EXPECT_EQ(Screen(), "CTRL");

	// Escape on the screen itself goes back, writing the mapping.
	std::string file = game()->input->GetConfigFilename(0, 0);
	ASSERT_FALSE(file.empty());
	Xdotool(std::string(focus) + " key Escape");
	EXPECT_TRUE(RunUntilScreen("OPTS", 5.0));
	std::ifstream in(file, std::ios::binary);
	std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	ASSERT_EQ(bytes.size(), (size_t)INPUT_FILE_SIZE);
	_InputSavedSettings saved;
	memcpy(&saved, bytes.data(), sizeof(saved));
	EXPECT_EQ(saved.version, 1.0f);
	EXPECT_EQ(saved.entries[0].selected, 1);
	EXPECT_STREQ(saved.entries[0].element_names[INPUT_ACTION_LEFT], "B");
	EXPECT_STREQ(saved.entries[0].element_names[INPUT_ACTION_ACCELERATE], "A");
}
}  // namespace

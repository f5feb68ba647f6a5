// Driving the real game window from a test as the event pump drives it: frames without the main
// loop, input through the program's input entry, clicks in the middle of a control, keys with the
// key state the pump keeps, and the current screen's id ("race" while the toolkit is off).
//
//   class MyTest : public ::testing::Test, protected GameWindowDriving { ... };
//   StartGame("mytest"); GamePassSplash(program); ... Click(game()->screens->main_cc->Options);
//   EXPECT_EQ(Screen(), "OPTS"); ... StopGame();
#ifndef GAME_WINDOW_DRIVING_H
#define GAME_WINDOW_DRIVING_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinWindow.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/support/GLTestWindow.h"

struct GameWindowDriving
{
	static inline Program* program = nullptr;
	static inline std::string data_folder;

	static Game* game() { return program ? program->game : nullptr; }

	// The real game in a 640 x 480 window, with a data folder of its own named from prefix.
	static void StartGame(const char* prefix)
	{
		data_folder = GameTestPrepareDataFolder(prefix);
		ASSERT_FALSE(data_folder.empty());
		OpenGame();
	}

	// The real game in a 640 x 480 window, on the data folder the game is pointed at as it is.
	static void OpenGame()
	{
		program = new Program();
		main_program = program;
		ASSERT_TRUE(GLTestWindow::Open(640, 480, program));
		ASSERT_NE(game(), nullptr);
	}

	// Ends the game as its window closes (its exit saves run) and removes its data folder.
	static void StopGame()
	{
		CloseGame();
		std::error_code ignored;
		std::filesystem::remove_all(data_folder, ignored);
	}

	// Ends the game as its window closes, its data folder kept.
	static void CloseGame()
	{
		GLTestWindow::Close();
		main_program = nullptr;
		delete program;
		program = nullptr;
	}

	// One pass of the main loop without its events.
	static void Frame()
	{
		program->TickCB();
		program->RenderCB();
	}

	static void Input(_EngDesktopInputType type, EngInt32 a, EngInt32 b)
	{
		EngInputParm1 p1;
		EngInputParm2 p2;
		p1.i = a;
		p2.i = b;
		program->InputCB(type, p1, p2);
	}

	static void MoveTo(float x, float y)
	{
		EngInputParm1 p1;
		EngInputParm2 p2;
		p1.f = x;
		p2.f = y;
		program->InputCB(ENG_DESKTOP_INPUT_MOUSE_MOVE, p1, p2);
		Frame();
	}

	// A left click in the middle of a control, in window pixels (the window is 640 x 480).
	static void Click(MWinButton* button)
	{
		ASSERT_NE(button, nullptr);
		const _Dimension* area = button->GetActualArea();
		MoveTo(area->x + area->w / 2, area->y + area->h / 2);
		Input(ENG_DESKTOP_INPUT_MOUSE_BUTTON, 0, 1);
		Input(ENG_DESKTOP_INPUT_MOUSE_BUTTON, 0, 0);
		Frame();
	}

	// A key pressed and let go, with the key state the event pump keeps.
	static void Key(int key)
	{
		eng_key_down[key] = 2;
		Input(ENG_DESKTOP_INPUT_KEY_DOWN, key, 0);
		Frame();
		eng_key_down[key] = 0;
		Input(ENG_DESKTOP_INPUT_KEY_UP, key, 0);
		Frame();
	}

	static void Type(const char* text)
	{
		for (const char* c = text; *c; c++) Input(ENG_DESKTOP_INPUT_KEY_CHAR, (unsigned char)*c, 0);
	}

	static std::string Screen()
	{
		return game()->mwin->IsOn() ? EngGetFourCharIDAsString(game()->screens->GetCurrentScreen()) : "race";
	}

	// The text of the popup showing, "" without one.
	static std::string PopupText()
	{
		MWinWindow* popup = game()->mwin->PopupIsOn() ? game()->mwin->PopupGetWindow() : nullptr;
		MWinButton* text = popup ? popup->GetButtonFromID("MSG", 0) : nullptr;
		return text && text->GetTextP() ? text->GetTextP() : "";
	}

	// The title of the popup showing, "" without one.
	static std::string PopupTitle()
	{
		MWinWindow* popup = game()->mwin->PopupIsOn() ? game()->mwin->PopupGetWindow() : nullptr;
		return popup && popup->GetTitleText() ? popup->GetTitleText() : "";
	}

	// Frames with the window's events, as the main loop runs them, until the screen is the one
	// wanted (the start-up picture fades out first) or the time is up.
	static bool RunUntilScreen(const std::string& wanted, double seconds)
	{
		double end = EngMainUpdateCurrentTime() + seconds;
		while (Screen() != wanted && EngMainUpdateCurrentTime() < end)
		{
			GLTestWindow::PumpEvents(0.0);
			Frame();
		}
		return Screen() == wanted;
	}
};

#endif

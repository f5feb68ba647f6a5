// A game in a real window of each read-back size, with its last driver loaded, for the tests that
// read whole menu frames back from the screen.
#ifndef MENU_WINDOW_FIXTURE_H
#define MENU_WINDOW_FIXTURE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngWindow.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/Sound.h"
#include "tests/ALL/Source/Main/FrameReadBackModes.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/support/GLTestWindow.h"

class MenuWindowFixture : public ::testing::TestWithParam<DisplayMode>
{
protected:
	explicit MenuWindowFixture(const char* folder_name) : folder_name(folder_name) {}

	Program* program = nullptr;
	Game* game = nullptr;
	std::string data_folder;

	void SetUp() override
	{
		data_folder = GameTestPrepareDataFolder(folder_name);
		ASSERT_FALSE(data_folder.empty());
		program = new Program();
		main_program = program;
		const DisplayMode& mode = GetParam();
		ASSERT_TRUE(GLTestWindow::Open(mode.width, mode.height, program, mode.windowed));
		ASSERT_EQ(eng_main_window_width, mode.width);
		game = program->game;
		ASSERT_NE(game, nullptr);
		ASSERT_TRUE(game->LoadLastDriver());
	}

	void TearDown() override
	{
		if (game) game->sound->StopCarEngines();
		GLTestWindow::Close();
		main_program = nullptr;
		delete program;
		std::error_code ignored;
		std::filesystem::remove_all(data_folder, ignored);
	}

	// Draws the frame as the game does and reads it back before the swap; the buffer is filled
	// with another colour first, as a swap may leave anything behind.
	std::vector<unsigned char> DrawFrame()
	{
		eng_main_device->SetClearColour(1.0f, 0.0f, 1.0f);
		eng_main_device->ClearScreenBuffer();
		eng_main_device->SetClearColour(0.0f, 0.0f, 0.0f);
		game->Render();
		std::vector<unsigned char> rgba = GLTestWindow::ReadWholeBuffer();
		eng_main_device->SwapBuffers();
		return rgba;
	}

private:
	const char* folder_name;
};

#endif

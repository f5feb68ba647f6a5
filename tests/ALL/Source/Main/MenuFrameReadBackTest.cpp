// Whole menu frames read back from the screen: the driver screen and the main menu in a 1:1
// window, a scaled window and a full-screen buffer of another size. The first frame of a screen
// draws everything afresh; the frames after it put back the kept background picture, and must
// come out exactly the same. TARVO_PRINT_FRAME_SUMS=1 prints each frame's checksum.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngWindow.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/Sound.h"
#include "ALL/Source/Main/TarvoScreens.h"
#include "tests/ALL/Source/Main/FrameReadBackModes.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/support/GLTestWindow.h"

namespace
{
class MenuFrameReadBackTest : public ::testing::TestWithParam<DisplayMode>
{
protected:
	Program* program = nullptr;
	Game* game = nullptr;
	std::string data_folder;

	void SetUp() override
	{
		data_folder = GameTestPrepareDataFolder("menuback");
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

	// Draws the frame as the game does and reads it back before the swap.
	std::vector<unsigned char> DrawFrame()
	{
		game->Render();
		std::vector<unsigned char> rgba = GLTestWindow::ReadWholeBuffer();
		eng_main_device->SwapBuffers();
		return rgba;
	}

	void ExpectTheScreenDrawnAlike(unsigned int screen, const char* name)
	{
		game->screens->StartOrGotoScreen(screen);
		ASSERT_EQ(game->screens->GetCurrentScreen(), screen);
		std::vector<unsigned char> first = DrawFrame();
		// The frames after the first copy the background kept from it.
		EXPECT_TRUE(game->menu_background_cache.IsValid()) << GetParam().name << " " << name;
		std::vector<unsigned char> again = DrawFrame();
		std::vector<unsigned char> third = DrawFrame();
		ASSERT_EQ(first.size(), again.size());
		EXPECT_TRUE(first == again) << GetParam().name << " " << name << " changed when drawn again";
		EXPECT_TRUE(first == third) << GetParam().name << " " << name << " changed when drawn a third time";
		if (getenv("TARVO_PRINT_FRAME_SUMS"))
			printf("\t{ \"%s\", \"%s\", 0x%016llxull },\n", GetParam().name, name,
			       (unsigned long long)FrameChecksum(first));
	}
};

TEST_P(MenuFrameReadBackTest, EveryMenuFrameIsDrawnAlike)
{
	ExpectTheScreenDrawnAlike(USERS_SCREEN_ID, "drivers");
	ExpectTheScreenDrawnAlike(MAIN_SCREEN_ID, "main");
}

INSTANTIATE_TEST_SUITE_P(Modes, MenuFrameReadBackTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<DisplayMode>& info) { return std::string(info.param.name); });
}  // namespace

// The game's window over its life: switching between windowed and full screen goes back to the
// saved window, and leaving the game when its data folder refuses the display settings runs the
// exit once, ends cleanly and shows the failure after the window is gone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/support/GLTestWindow.h"

namespace
{
int alerts = 0;
std::string alert_title;

char CountAlert(_EngMiscPopupType, const char* title, const char*, const char*, const char*)
{
	alerts++;
	alert_title = title ? title : "";
	return 0;
}

int destroyed_graphics = 0;

class CountingProgram : public Program
{
public:
	void PreDeviceExitCB() override
	{
		destroyed_graphics++;
		Program::PreDeviceExitCB();
	}
};

bool LogHas(const std::string& text)
{
	for (int i = 0; i < DebugGetNumMessages(); i++)
		if (std::string(DebugGetMessage(i)->text).find(text) != std::string::npos) return true;
	return false;
}
}  // namespace

TEST(GameWindowTest, DisplaySettingsThatCannotBeSavedEndTheGameOnceAndCleanly)
{
	std::string data_folder = GameTestPrepareDataFolder("exit");
	ASSERT_FALSE(data_folder.empty());
	CountingProgram* program = new CountingProgram();
	main_program = program;
	ASSERT_TRUE(GLTestWindow::Open(640, 480, program));
	ASSERT_NE(program->game, nullptr);

	// The folder now refuses the file: a folder stands where it should be written.
	std::string path = ResolutionGetSettingsPath();
	std::filesystem::remove(path);
	ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
	EngMisc_SetNativeAlertHandler_LNX(CountAlert);
	DebugClearLog(0);
	GLTestWindow::Close();

	EXPECT_EQ(destroyed_graphics, 1);
	EXPECT_EQ(eng_main_device, nullptr);
	EXPECT_EQ(program->game, nullptr);
	EXPECT_TRUE(LogHas("POPUP: No device <Problem Creating to Resolution File>"));
	// Shown once, after the window and device are gone.
	EXPECT_EQ(alerts, 1);
	EXPECT_EQ(alert_title, "Problem Creating to Resolution File");

	EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertToStandardError_LNX);
	main_program = nullptr;
	delete program;
	std::error_code ignored;
	std::filesystem::remove_all(data_folder, ignored);
}

TEST(GameWindowTest, SwitchingToFullScreenAndBackReturnsToTheSavedWindow)
{
	std::string data_folder = GameTestPrepareDataFolder("toggle");
	ASSERT_FALSE(data_folder.empty());
	resolution.windowed_width = 800;
	resolution.windowed_height = 600;
	resolution.window_x = 30;
	resolution.window_y = 40;
	resolution.fullscreen_width = 1280;
	resolution.fullscreen_height = 1024;
	ResolutionSaveSettings();
	Program* program = new Program();
	main_program = program;
	ASSERT_TRUE(GLTestWindow::Open(800, 600, program));
	ASSERT_NE(program->game, nullptr);
	for (int round = 0; round < 2; round++)
	{
		SCOPED_TRACE(round);
		ASSERT_TRUE(eng_main_window->ToggleFullscreenMode(0));
		EXPECT_EQ(eng_main_window_windowed, 0);
		EXPECT_EQ(eng_main_window_width, 1280);
		EXPECT_EQ(eng_main_window_height, 1024);
		ASSERT_TRUE(eng_main_window->ToggleFullscreenMode(0));
		EXPECT_EQ(eng_main_window_windowed, 1);
		EXPECT_EQ(eng_main_window_width, 800);
		EXPECT_EQ(eng_main_window_height, 600);
	}
	GLTestWindow::Close();
	// The size saved at exit is the window's.
	EXPECT_EQ(ResolutionLoadSettings(), 1);
	EXPECT_EQ(resolution.windowed, 1);
	EXPECT_EQ(resolution.windowed_width, 800);
	EXPECT_EQ(resolution.windowed_height, 600);
	main_program = nullptr;
	delete program;
	std::error_code ignored;
	std::filesystem::remove_all(data_folder, ignored);
}

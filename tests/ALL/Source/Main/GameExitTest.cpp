// Leaving the game when its data folder refuses the display settings: the exit runs once, ends
// cleanly and the failure is logged and shown after the window is gone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMain.h"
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

TEST(GameExitTest, DisplaySettingsThatCannotBeSavedEndTheGameOnceAndCleanly)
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

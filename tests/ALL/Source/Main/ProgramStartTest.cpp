// The game's own start as main() runs it, in this process under Xvfb: a start that fails leaves
// the settings window asked for (and the player's files alone), and leaving from that window
// ends with nothing of the start-up left behind (LeakSanitizer checks the rest at exit).
#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "Engine/LNX/EngGui_LNX.h"
#include "Engine/LNX/EngWindow_LNX.h"
#include "Engine/LNX/ResolutionDialog_LNX.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "ALL/Source/Main/Program.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/support/StandInBrowser.h"

namespace
{
// The stand-in browser's record of opened addresses, one a line.
std::string opened_file;

std::vector<std::string> alerts;
char RecordAlert(_EngMiscPopupType, const char* title, const char* message, const char*, const char*)
{
	alerts.push_back(std::string(title ? title : "") + "/" + (message ? message : ""));
	return 0;
}

// What each showing of the settings window does, and how often it showed.
std::function<void(GtkWidget*)> drive;
int shown = 0;
void Driver(void* window, void*)
{
	shown++;
	if (drive) drive(GTK_WIDGET(window));
}

std::vector<unsigned char> FileBytes(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ProgramStartTest : public ::testing::Test
{
protected:
	std::string folder;

	static void SetUpTestSuite()
	{
		// Before GIO first reads the desktop's handlers.
		std::string base = getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp";
		std::string data = base + "/browserXXXXXX";
		ASSERT_NE(mkdtemp(&data[0]), nullptr);
		opened_file = StandInBrowserInstall(data);
	}

	void SetUp() override
	{
		folder = GameTestPrepareDataFolder("start");
		ASSERT_FALSE(folder.empty());
		EngMisc_SetNativeAlertHandler_LNX(RecordAlert);
		ResolutionDialogSetDriver_LNX(Driver, nullptr);
		alerts.clear();
		shown = 0;
		drive = [](GtkWidget* w) { gtk_window_close(GTK_WINDOW(w)); };
	}

	void TearDown() override
	{
		ResolutionDialogSetDriver_LNX(nullptr, nullptr);
		EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertToStandardError_LNX);
	}

	// The process's start, as main() runs it; its exit status.
	int Start()
	{
		char arg0[] = "tarvo";
		char* argv[] = { arg0, nullptr };
		return EngMain_LNX(1, argv);
	}

	std::string SettingsPath() const { return std::string(PrefFolderGetMainFolder()) + "/Resolution.dat"; }

	bool AlertShown(const std::string& text) const
	{
		for (const std::string& a : alerts)
			if (a.find(text) != std::string::npos) return true;
		return false;
	}
};

// The settings window left: nothing of the start-up outlives it.
void ExpectNothingLeftOfTheStart()
{
	EXPECT_FALSE(EngLanguagesIsSetup());
	EXPECT_EQ(EngLanguagesGetNumberOfLanguages(), 0);
	EXPECT_EQ(main_program, nullptr);
	EXPECT_EQ(eng_main_window, nullptr);
}

TEST_F(ProgramStartTest, AnAntiAliasingLevelTheDisplayLacksBringsTheSettingsWindowBack)
{
	// STARTUP WINDOW off, and a window with more samples than any display offers (a damaged
	// file); the player's times are on disk.
	resolution.windowed = 1;
	resolution.windowed_aa = 64;
	resolution.ask_for_dialog = 0;
	ResolutionSaveSettings();
	std::string times = std::string(PrefFolderGetMainFolder()) + "/Settings.dat";
	{
		std::ofstream out(times, std::ios::binary);
		out << "the player's best times";
	}
	std::vector<unsigned char> times_before = FileBytes(times);

	EXPECT_EQ(Start(), -1);
	EXPECT_EQ(shown, 0);
	EXPECT_TRUE(AlertShown("Error setting up display context/Try turning off anti-aliasing and restarting."));
	EXPECT_EQ(eng_main_device, nullptr);
	ExpectNothingLeftOfTheStart();
	std::vector<unsigned char> saved = FileBytes(SettingsPath());
	ASSERT_EQ(saved.size(), 412u);
	EXPECT_EQ(saved[8], 1);   // asks for the settings window
	EngInt32 aa;
	memcpy(&aa, &saved[60], sizeof(aa));
	EXPECT_EQ(aa, 64);        // kept for the player to change there
	// The start never read the times: it must not write them either.
	EXPECT_EQ(FileBytes(times), times_before);

	// The next start shows the window, where the player can turn anti-aliasing off.
	alerts.clear();
	EXPECT_EQ(Start(), 0);
	EXPECT_EQ(shown, 1);
	EXPECT_TRUE(alerts.empty());
	ExpectNothingLeftOfTheStart();
}

// Every way out of the settings window before the game exists ends quietly and frees what the
// start set up (the language texts come first of all). The home page goes to a stand-in
// browser that only writes the address down.
TEST_F(ProgramStartTest, LeavingFromTheSettingsWindowLeavesNothingBehind)
{
	struct Case
	{
		const char* what;
		const char* button;   // null: the window is closed
	} cases[] = {
		{ "the window closed", nullptr },
		{ "the home page", "homePageButton" },
		{ "the forums", "forumsButton" },
	};
	static const char* button = nullptr;
	drive = [](GtkWidget* w) {
		if (button) gtk_button_clicked(GTK_BUTTON(EngGuiFindControlByName_LNX(w, button)));
		else gtk_window_close(GTK_WINDOW(w));
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		ResolutionSetDefaultResolution();
		resolution.windowed = 1;
		resolution.ask_for_dialog = 1;
		ResolutionSaveSettings();
		button = c.button;
		shown = 0;
		EXPECT_EQ(Start(), 0);
		EXPECT_EQ(shown, 1);
		ExpectNothingLeftOfTheStart();
	}
	std::string opened = StandInBrowserWaitForOpened(opened_file, 2);
	EXPECT_NE(opened.find("/tarvo/index.html\n"), std::string::npos) << opened;
	EXPECT_NE(opened.find("/tarvo/forum/index.html\n"), std::string::npos) << opened;
}
}  // namespace

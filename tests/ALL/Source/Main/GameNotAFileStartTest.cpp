// The game program itself, started as a player starts it, on a data folder where a named pipe or
// a folder stands in the place of Settings.dat or of the last driver's file. Nothing there may
// hang the game: it names the thing in its log as a file it could not read, its menus come up,
// Ctrl+Q ends it, and the data folder holds what it held. A game that does not answer is killed
// and the test fails.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <thread>

#include "Engine/ALL/EngMiscDate.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

extern char** environ;

namespace
{
// What stands in a data file's place.
enum class Thing
{
	pipe,
	folder
};

struct Case
{
	const char* name;
	Thing thing;
	bool driver_file;   // in the place of the last driver's file, else of Settings.dat
	const char* reason;
};

// Every name under folder with what it is: a file's size and inode, or a pipe's or a folder's
// inode; the log, which each start makes anew, aside.
std::map<std::string, std::string> Contents(const std::string& folder)
{
	std::map<std::string, std::string> contents;
	std::error_code error;
	for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
	     it != std::filesystem::recursive_directory_iterator(); it.increment(error))
	{
		const std::string path = it->path().string();
		if (it->path().filename() == "LogFile.txt") continue;
		struct stat info = LinkStatOf(path);
		std::string what = S_ISREG(info.st_mode) ? "file " + std::to_string(info.st_size)
		                   : S_ISFIFO(info.st_mode) ? "pipe"
		                   : S_ISDIR(info.st_mode)  ? "folder"
		                                            : "other";
		contents[path.substr(folder.size())] = what + " " + std::to_string(info.st_ino);
	}
	return contents;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class GameNotAFileStartTest : public ::testing::TestWithParam<Case>
{
protected:
	void SetUp() override
	{
		data_home = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
		folder = GameTestPrepareDataFolder("notafile");
		ASSERT_FALSE(folder.empty());
		// Checked today: the weekly version check stays off the network.
		EngMiscGetTodaysDate(&resolution.last_version_check);
		ResolutionSaveSettings();
		data = std::string(PrefFolderGetMainFolder());
	}
	void TearDown() override
	{
		if (game > 0)
		{
			kill(game, SIGKILL);
			waitpid(game, nullptr, 0);
		}
		std::error_code ignored;
		std::filesystem::remove_all(folder, ignored);
		setenv("XDG_DATA_HOME", data_home.c_str(), 1);
	}

	static void Make(Thing thing, const std::string& path)
	{
		if (thing == Thing::pipe) ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
		else ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
	}

	// Settings.dat naming the driver played last.
	void WriteSettingsNaming(const char* driver)
	{
		SettingsFile file;
		memset(&file, 0, sizeof(file));
		file.version = SETTINGS_VERSION;
		snprintf(file.last_driver, sizeof(file.last_driver), "%s", driver);
		WriteWholeFile(data + "/Settings.dat", std::string((const char*)&file, sizeof(file)));
	}

	// The game program, its sounds on OpenAL's null output and its version check sent to a port
	// where nothing listens.
	void StartGame()
	{
		setenv("ALSOFT_DRIVERS", "null", 1);
		setenv("TARVO_SCORES_SERVER", "http://127.0.0.1:9", 1);
		char program[] = TARVO_GAME_PROGRAM;
		char* argv[] = {program, nullptr};
		ASSERT_EQ(posix_spawn(&game, program, nullptr, nullptr, argv, environ), 0);
	}

	// Waits for the game's log to hold text; false after seconds.
	bool LogShows(const std::string& text, double seconds)
	{
		auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
		while (std::chrono::steady_clock::now() < end)
		{
			if (ReadWholeFile(data + "/LogFile.txt").find(text) != std::string::npos) return true;
			std::this_thread::sleep_for(std::chrono::milliseconds(200));
		}
		return false;
	}

	// Ctrl+Q typed on the game's window; true when the game then ends within seconds. The keys go
	// again every few seconds: a press that comes while the window is still taking the focus is lost.
	bool QuitsWithCtrlQ(double seconds)
	{
		std::string window =
		    render_test::RunCommand("xdotool search --onlyvisible --pid " + std::to_string(game) + " 2>/dev/null | head -n 1");
		while (!window.empty() && window.back() == '\n') window.pop_back();
		EXPECT_FALSE(window.empty()) << "no window of the game";
		if (window.empty()) return false;
		std::string press = "xdotool windowfocus " + window + " key ctrl+q >/dev/null 2>&1";
		auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
		auto next_press = std::chrono::steady_clock::now();
		while (std::chrono::steady_clock::now() < end)
		{
			if (std::chrono::steady_clock::now() >= next_press)
			{
				(void)!system(press.c_str());
				next_press = std::chrono::steady_clock::now() + std::chrono::seconds(3);
			}
			int status = 0;
			if (waitpid(game, &status, WNOHANG) == game)
			{
				game = -1;
				EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
				return true;
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(100));
		}
		return false;
	}

	std::string data_home, folder, data;
	pid_t game = -1;
};

TEST_P(GameNotAFileStartTest, NeitherHangsTheGameNorChangesIt)
{
	const Case& c = GetParam();
	std::string odd = data + "/Settings.dat";
	if (c.driver_file)
	{
		ASSERT_EQ(mkdir((data + "/Drivers").c_str(), 0755), 0);
		odd = data + "/Drivers/PILOT.drv";
		WriteSettingsNaming("PILOT");
	}
	Make(c.thing, odd);
	const std::map<std::string, std::string> before = Contents(folder);
	ASSERT_NO_FATAL_FAILURE(StartGame());
	// The driver screen looks at the last driver once the menus are up.
	EXPECT_TRUE(LogShows("Could not read <" + odd + ">: " + c.reason, 120)) << ReadWholeFile(data + "/LogFile.txt");
	EXPECT_TRUE(QuitsWithCtrlQ(60)) << ReadWholeFile(data + "/LogFile.txt");
	std::map<std::string, std::string> after = Contents(folder);
	// The display settings, and the settings when they have a file, are saved anew at the same
	// size; nothing else changes or appears.
	for (const char* saved : {"Resolution.dat", "Settings.dat"})
	{
		const std::string name = data.substr(folder.size()) + "/" + saved;
		if (!before.count(name) || !after.count(name) || before.at(name).rfind("file ", 0) != 0) continue;
		EXPECT_EQ(after.at(name).substr(0, after.at(name).find_last_of(' ')),
		          before.at(name).substr(0, before.at(name).find_last_of(' ')));
		after[name] = before.at(name);
	}
	EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(InADataFilesPlace, GameNotAFileStartTest,
                         ::testing::Values(Case{"PipeAsSettings", Thing::pipe, false, "Is a named pipe, not a file"},
                                           Case{"FolderAsSettings", Thing::folder, false, "Is a directory"},
                                           Case{"PipeAsDriverFile", Thing::pipe, true, "Is a named pipe, not a file"},
                                           Case{"FolderAsDriverFile", Thing::folder, true, "Is a directory"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
}  // namespace

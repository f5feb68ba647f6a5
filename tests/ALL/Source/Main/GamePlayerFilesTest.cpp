// Whole sessions of the real game, from its start to its exit, on a data folder a player has set
// up: a file the game cannot read and one made read-only keep their bytes and mode, a link into a
// synced folder stays a link whose target is saved, a private file stays private, a settings file
// the game refuses is kept aside before the exit saves over it, and what a crash left of a save is
// gone after a start, beside a linked file's target too. The tests run as root, who may read and write
// anything, so the file layer obeys the owner's bits as for an ordinary user.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFileRefused.h"
#include "Engine/ALL/EngFileTarget.h"
#include "Engine/ALL/EngFileUnreadable.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "ALL/Source/Main/GameSaveAlert.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowDriving.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

namespace
{

mode_t ModeOf(const std::string& path) { return LinkStatOf(path).st_mode & 07777; }

class GamePlayerFilesTest : public ::testing::Test, protected GameWindowDriving
{
protected:
	void SetUp() override
	{
		data_home = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
		folder = GameTestPrepareDataFolder("files");
		ASSERT_FALSE(folder.empty());
		EngMisc_SetNativeAlertHandler_LNX(RecordAlert);
		LastAlert() = RecordedAlert();
		EngFileForgetLeftAloneFilesForTests();
		EngFileForgetRefusedFilesForTests();
		EngFileObeyOwnerModesForTests(1);
		DebugClearLog(0);
	}
	void TearDown() override
	{
		if (program) CloseGame();
		EngFileObeyOwnerModesForTests(0);
		EngFileForgetLeftAloneFilesForTests();
		std::error_code ignored;
		std::filesystem::remove_all(folder, ignored);
		setenv("XDG_DATA_HOME", data_home.c_str(), 1);
	}

	// The game started on the data folder as it is, past its title pictures to the menus.
	void Start()
	{
		ASSERT_NO_FATAL_FAILURE(OpenGame());
		ASSERT_TRUE(GamePassSplash(program));
		Frame();
	}

	static std::string Data(const std::string& name) { return std::string(PrefFolderGetMainFolder()) + "/" + name; }

	std::string data_home, folder;
	const std::string players_bytes = std::string("times the player wants back ") + std::string(300, 't');
};

TEST_F(GamePlayerFilesTest, ASettingsFileTheGameCannotReadKeepsItsBytesAndMode)
{
	const std::string settings = Data("Settings.dat");
	WriteWholeFile(settings, players_bytes);
	ASSERT_EQ(chmod(settings.c_str(), 0), 0);
	Start();
	EXPECT_TRUE(LogContains("Could not read <" + settings + ">: Permission denied"));
	// The player hears of it in the menus, once.
	EXPECT_EQ(PopupText(), GAME_READ_ALERT_TEXT);
	Key(ENG_KEY_RETURN);
	Frame();
	EXPECT_FALSE(game()->mwin->PopupIsOn());
	CloseGame();
	EXPECT_EQ(ReadWholeFile(settings), players_bytes);
	EXPECT_EQ(ModeOf(settings), 0u);
	EXPECT_FALSE(EngFileExists((settings + ".tmp").c_str(), 0));
	EXPECT_TRUE(LogContains("Could not save <" + settings + ">: it could not be read"));
	EXPECT_EQ(LastAlert().count, 0);
}

TEST_F(GamePlayerFilesTest, AReadOnlySettingsFileKeepsItsInodeAndMode)
{
	const std::string settings = Data("Settings.dat");
	WriteWholeFile(settings, players_bytes);
	ASSERT_EQ(chmod(settings.c_str(), 0444), 0);
	const ino_t inode = LinkStatOf(settings).st_ino;
	Start();
	CloseGame();
	EXPECT_EQ(ReadWholeFile(settings), players_bytes);
	EXPECT_EQ(LinkStatOf(settings).st_ino, inode);
	EXPECT_EQ(ModeOf(settings), 0444u);
	EXPECT_TRUE(LogContains("Could not save <" + settings + ">: the file may not be written"));
	// The game was on its way out: the native alert told the player.
	EXPECT_EQ(LastAlert().count, 1);
	EXPECT_EQ(LastAlert().title, "Problem Saving File");
}

TEST_F(GamePlayerFilesTest, ALinkedSettingsFileStaysALinkAndItsTargetIsSaved)
{
	const std::string synced = folder + "/Synced";
	ASSERT_EQ(mkdir(synced.c_str(), 0755), 0);
	const std::string target = synced + "/Settings.dat", settings = Data("Settings.dat");
	WriteWholeFile(target, players_bytes);
	ASSERT_EQ(symlink(target.c_str(), settings.c_str()), 0);
	Start();
	CloseGame();
	EXPECT_TRUE(S_ISLNK(LinkStatOf(settings).st_mode));
	EXPECT_EQ(EngFileFollowLinks(settings.c_str()), target);
	EXPECT_EQ(ReadWholeFile(target).size(), (size_t)SETTINGS_FILE_SIZE);
	EXPECT_FALSE(EngFileExists((target + ".tmp").c_str(), 0));
	EXPECT_FALSE(EngFileExists((settings + ".tmp").c_str(), 0));
}

TEST_F(GamePlayerFilesTest, APrivateDisplaySettingsFileIsSavedAndStaysPrivate)
{
	const std::string display = Data("Resolution.dat");
	ASSERT_EQ(chmod(display.c_str(), 0600), 0);
	const ino_t inode = LinkStatOf(display).st_ino;
	Start();
	CloseGame();
	EXPECT_NE(LinkStatOf(display).st_ino, inode);
	EXPECT_EQ(ModeOf(display), 0600u);
}

TEST_F(GamePlayerFilesTest, WhatACrashLeftOfASaveIsGoneAfterAStart)
{
	const std::string drivers = Data("Drivers"), ghosts = Data("Ghosts"), scores = Data("Scores");
	for (const std::string& sub : {drivers, ghosts, scores}) ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
	const std::string leftovers[] = {drivers + "/PILOT.drv.tmp", drivers + "/PILOT_Controllers.csc.tmp",
	                                 drivers + "/PILOT_Champ2.tch.tmp", ghosts + "/PILOT_G_0_0_1.gho.tmp",
	                                 scores + "/Scores_1_2_A.sco.tmp", Data("Settings.dat.tmp"),
	                                 Data("Resolution.dat.tmp")};
	const std::string others[] = {drivers + "/notes.txt.tmp", Data("backup.tmp"), ghosts + "/PILOT.gho.tmp.old",
	                              folder + "/Settings.dat.tmp"};
	for (const std::string& file : leftovers) WriteWholeFile(file, "cut short");
	for (const std::string& file : others) WriteWholeFile(file, "the player's");
	Start();
	for (const std::string& file : leftovers) EXPECT_FALSE(EngFileExists(file.c_str(), 0)) << file;
	for (const std::string& file : others) EXPECT_EQ(ReadWholeFile(file), "the player's") << file;
	EXPECT_TRUE(LogContains("Removed <" + drivers + "/PILOT.drv.tmp>"));
	CloseGame();
}

// One byte too long, the file holds every best time still: the rule refuses it and the game runs
// on the defaults, but what it held survives the exit's save.
TEST_F(GamePlayerFilesTest, ASettingsFileTheGameRefusesIsKeptAsDamaged)
{
	const std::string settings = Data("Settings.dat"), damaged = settings + ".damaged";
	const std::string refused = std::string(SETTINGS_FILE_SIZE, 't') + "!";
	WriteWholeFile(settings, refused);
	Start();
	EXPECT_TRUE(LogContains("Damaged settings file <" + settings + ">: using the defaults"));
	EXPECT_EQ(ReadWholeFile(settings), refused);
	CloseGame();
	EXPECT_EQ(ReadWholeFile(damaged), refused);
	EXPECT_EQ(ReadWholeFile(settings).size(), (size_t)SETTINGS_FILE_SIZE);
	EXPECT_TRUE(LogContains("Kept what <" + settings + "> held, which was refused, as <" + damaged + ">"));
}

TEST_F(GamePlayerFilesTest, WhatACrashLeftBesideALinkedDriversTargetIsGoneAfterAStart)
{
	const std::string drivers = Data("Drivers"), synced = folder + "/Synced";
	for (const std::string& sub : {drivers, synced}) ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
	WriteWholeFile(synced + "/pilot.drv", players_bytes);
	WriteWholeFile(synced + "/pilot.drv.tmp", "cut short");
	WriteWholeFile(synced + "/notes.tmp", "the player's");
	ASSERT_EQ(symlink((synced + "/pilot.drv").c_str(), (drivers + "/PILOT.drv").c_str()), 0);
	Start();
	EXPECT_FALSE(EngFileExists((synced + "/pilot.drv.tmp").c_str(), 0));
	EXPECT_EQ(FolderNames(synced), (std::set<std::string>{"pilot.drv", "notes.tmp"}));
	EXPECT_EQ(ReadWholeFile(synced + "/pilot.drv"), players_bytes);
	EXPECT_TRUE(S_ISLNK(LinkStatOf(drivers + "/PILOT.drv").st_mode));
	EXPECT_TRUE(LogContains("Removed <" + synced + "/pilot.drv.tmp>"));
	CloseGame();
}
} // namespace

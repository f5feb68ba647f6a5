// Every file the game writes, saved while the disk fills part-way through the write: the old file
// stays byte for byte, no temporary or empty file is left, the path is logged and the player is
// told once, in the menus; a new driver that cannot be written is not created; a file the game
// refused is kept as "<name>.damaged" before it is saved over. In the game's real window.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <stdlib.h>
#include <string.h>

#include <cstddef>
#include <functional>
#include <set>
#include <vector>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFileRefused.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFileUnreadable.h"
#include "Engine/ALL/EngFileTarget.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "ALL/MWin/Control/ChampSlotFile.h"
#include "ALL/MWin/Control/CountryCC.h"
#include "ALL/MWin/Control/MainCC.h"
#include "ALL/MWin/Control/UsersCC.h"
#include "ALL/Source/Main/Car.h"
#include "ALL/Source/Main/GameSaveAlert.h"
#include "ALL/Source/Main/Input.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/UsersClass.h"
#include "tests/ALL/Source/Main/GameTestSplash.h"
#include "tests/ALL/Source/Main/GameWindowDriving.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

namespace
{
// The names in a folder and the folders below it, with their sizes.
std::set<std::string> Listing(const std::string& folder)
{
	std::set<std::string> names;
	DIR* dir = opendir(folder.c_str());
	if (!dir) return names;
	while (dirent* entry = readdir(dir))
	{
		std::string name = entry->d_name;
		if (name == "." || name == ".." || name == "LogFile.txt") continue;
		std::string path = folder + "/" + name;
		std::set<std::string> inner = Listing(path);
		if (entry->d_type == DT_DIR)
			for (const std::string& n : inner) names.insert(name + "/" + n);
		else
			names.insert(name + " " + std::to_string(ReadWholeFile(path).size()));
	}
	closedir(dir);
	return names;
}

struct SavedFile
{
	const char* kind;
	std::function<std::string()> path;
	std::function<void()> save;
	std::function<void()> load;
};


class GameSavesWindowTest : public ::testing::Test, protected GameWindowDriving
{
protected:
	static void SetUpTestSuite()
	{
		// The country prompt of the new driver offers the locale's country.
		setenv("LANG", "en_GB.UTF-8", 1);
		unsetenv("LC_ALL");
		unsetenv("LC_MESSAGES");
		StartGame("saves");
		ASSERT_TRUE(GamePassSplash(program));
		ASSERT_EQ(Screen(), "USER");
		Click(game()->screens->users_cc->New);
		Type("ann");
		Key(ENG_KEY_RETURN);
		Key(ENG_KEY_RETURN);
		ASSERT_EQ(Screen(), "mCTY");
		Click(game()->screens->country_cc->Continue);
		ASSERT_EQ(Screen(), "MAIN");
		EngMisc_SetNativeAlertHandler_LNX(RecordAlert);
	}
	static void TearDownTestSuite()
	{
		EngFileSaveSetWriteLimitForTests(-1);
		StopGame();
	}
	void SetUp() override
	{
		EngFileSaveSetWriteLimitForTests(-1);
		DebugClearLog(0);
	}
	void TearDown() override
	{
		EngFileSaveSetWriteLimitForTests(-1);
		EngFileObeyOwnerModesForTests(0);
		EngFileForgetLeftAloneFilesForTests();
		EngFileForgetRefusedFilesForTests();
	}

	static std::string Drivers() { return std::string(PrefFolderGetSubFolder("Drivers", 1)); }

	// The world-times lists of the time trial's usual selection, whose cache is one of the files.
	static void SetUpScores(ScoresMain& scores)
	{
		ASSERT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 5, 12003, SCORES_RANGE_YEAR, nullptr, 0, 60), 1);
	}

	// Every kind of file the game writes: where it is, how the game saves it and how it reads it.
	static std::vector<SavedFile> EveryFile(ScoresMain& scores)
	{
		Game* g = game();
		return {
			{"Settings.dat", [] { return std::string(PrefFolderGetMainFolder()) + "/Settings.dat"; },
			 [g] { g->settings->Save(); }, [g] { g->settings->Load(); }},
			{"driver file", [g] { return std::string(g->users->GetFilename("ANN", nullptr, 0)); },
			 [g] { g->users->SaveMainUser(); }, [g] { g->users->CheckIfUserFileOk("ANN"); }},
			{"controller file", [g] { return std::string(g->input->GetConfigFilename(0, 0)); },
			 [g] { g->input->SaveConfigFile(0); }, [g] { g->input->LoadConfigFile(0); }},
			{"Resolution.dat", [] { return std::string(ResolutionGetSettingsPath()); }, [] { ResolutionSaveSettings(); },
			 [] { ResolutionLoadSettings(); }},
			{"ghost", [g] { return std::string(g->car->GetGhostFilename(g->GetTrack(), g->car->laps, 1)); },
			 [g] { g->car->SaveGhostFile(g->GetTrack(), g->car->laps); }, [g] { g->car->LoadGhosts(); }},
			{"world-times cache", [&scores] { return std::string(scores.GetCacheFileName()); },
			 [&scores] {
				 std::string reply = "Y \n3590000 0 0 0 17 Fast_Driver IE - 2024-03-05 L\n*\n";
				 EngInternetThreadReadResult result = 0;
				 char message[SCORES_MESSAGE_SIZE];
				 scores.HandleReply(reply.c_str(), (EngUInt32)reply.size(), &result, message);
			 },
			 [&scores] { scores.UpdateIfNeeded(1); }},
			{"championship slot", [] { return Drivers() + "/ANN_Champ0.tch"; },
			 [g] { ChampSlotWrite((Drivers() + "/ANN_Champ0.tch").c_str(), g->championship->GetSlotImage()); },
			 [g] {
				 unsigned char image[CHAMP_SLOT_BYTES];
				 ChampSlotRead((Drivers() + "/ANN_Champ0.tch").c_str(), image, g);
			 }},
		};
	}
};

TEST_F(GameSavesWindowTest, ASaveThatFailsPartWayKeepsEveryOldFile)
{
	Game* g = game();
	ASSERT_STREQ(g->current_driver->name, "ANN");
	ScoresMain scores;
	ASSERT_NO_FATAL_FAILURE(SetUpScores(scores));
	const std::vector<SavedFile> files = EveryFile(scores);

	// A save that works first: the player has not been told of anything since.
	ASSERT_TRUE(g->settings->Save());
	LastAlert() = RecordedAlert();
	const std::string data = PrefFolderGetMainFolder();
	for (const SavedFile& file : files)
		for (long long limit : {0LL, 100LL})
			for (bool had_old : {true, false})
			{
				SCOPED_TRACE(std::string(file.kind) + ", limit " + std::to_string(limit) + ", old file " +
				             std::to_string(had_old));
				std::string path = file.path();
				ASSERT_FALSE(path.empty());
				std::string old = std::string("an earlier complete save of the ") + file.kind;
				if (had_old) WriteWholeFile(path, old);
				else remove(path.c_str());
				std::set<std::string> before = Listing(data);
				DebugClearLog(0);
				EngFileSaveSetWriteLimitForTests(limit);
				file.save();
				EngFileSaveSetWriteLimitForTests(-1);
				std::string expected = had_old ? old : std::string();
				EXPECT_EQ(ReadWholeFile(path), expected);
				EXPECT_EQ(EngFileExists(path.c_str(), 0), had_old ? 1 : 0);
				EXPECT_EQ(Listing(data), before);
				EXPECT_TRUE(LogContains("Could not save <" + path + ">"));
			}
	// All those failures are one full disk: the menus tell the player once, in their own popup
	// (the native alert would end the game while its window is up).
	EXPECT_EQ(Screen(), "MAIN");
	EXPECT_FALSE(g->mwin->PopupIsOn());
	Frame();
	EXPECT_EQ(PopupText(), GAME_SAVE_ALERT_TEXT);
	Key(ENG_KEY_RETURN);
	Frame();
	EXPECT_FALSE(g->mwin->PopupIsOn());
	EXPECT_EQ(LastAlert().count, 0);

	// With room again, each file is written whole.
	for (const SavedFile& file : files)
	{
		file.save();
		EXPECT_GT(ReadWholeFile(file.path()).size(), 100u) << file.kind;
	}
	scores.DeleteScoresFile();
}

// Each kind of file as a player may have set it: a link into a synced folder, a private mode, a
// file made read-only, one the game cannot read. The tests run as root, who may read and write
// anything, so the file layer obeys the owner's bits as for an ordinary user.
TEST_F(GameSavesWindowTest, EveryFileKeepsWhatThePlayerSetOnIt)
{
	Game* g = game();
	ASSERT_STREQ(g->current_driver->name, "ANN");
	ScoresMain scores;
	ASSERT_NO_FATAL_FAILURE(SetUpScores(scores));
	const std::string synced = std::string(PrefFolderGetMainFolder()) + "/Synced";
	ASSERT_EQ(mkdir(synced.c_str(), 0755), 0) << synced;
	ASSERT_TRUE(g->settings->Save());
	LastAlert() = RecordedAlert();
	EngFileObeyOwnerModesForTests(1);
	for (const SavedFile& file : EveryFile(scores))
	{
		const std::string path = file.path();
		ASSERT_FALSE(path.empty());
		const std::string old = std::string("an earlier complete save of the ") + file.kind;
		{
			SCOPED_TRACE(std::string(file.kind) + " as a link");
			const std::string target = synced + path.substr(path.find_last_of('/'));
			WriteWholeFile(target, old);
			remove(path.c_str());
			ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
			file.save();
			EXPECT_TRUE(S_ISLNK(LinkStatOf(path).st_mode));
			EXPECT_EQ(EngFileFollowLinks(path.c_str()), target);
			EXPECT_NE(ReadWholeFile(target), old);
			EXPECT_GT(ReadWholeFile(target).size(), 0u);
			EXPECT_FALSE(EngFileExists((target + ".tmp").c_str(), 0));
			EXPECT_FALSE(EngFileExists((path + ".tmp").c_str(), 0));
		}
		{
			SCOPED_TRACE(std::string(file.kind) + " with a private mode");
			remove(path.c_str());
			WriteWholeFile(path, old);
			ASSERT_EQ(chmod(path.c_str(), 0600), 0);
			file.save();
			EXPECT_NE(ReadWholeFile(path), old);
			EXPECT_EQ(LinkStatOf(path).st_mode & 07777, 0600u);
		}
		{
			SCOPED_TRACE(std::string(file.kind) + " made read-only");
			WriteWholeFile(path, old);
			ASSERT_EQ(chmod(path.c_str(), 0444), 0);
			const ino_t inode = LinkStatOf(path).st_ino;
			DebugClearLog(0);
			file.save();
			EXPECT_EQ(ReadWholeFile(path), old);
			EXPECT_EQ(LinkStatOf(path).st_ino, inode);
			EXPECT_EQ(LinkStatOf(path).st_mode & 07777, 0444u);
			EXPECT_TRUE(LogContains("Could not save <" + path + ">: the file may not be written"));
		}
		{
			SCOPED_TRACE(std::string(file.kind) + " that cannot be read");
			ASSERT_EQ(chmod(path.c_str(), 0), 0);
			DebugClearLog(0);
			file.load();
			file.save();
			EXPECT_EQ(ReadWholeFile(path), old);
			EXPECT_EQ(LinkStatOf(path).st_mode & 07777, 0u);
			EXPECT_TRUE(LogContains("Could not read <" + path + ">: Permission denied"));
			EXPECT_TRUE(LogContains("Could not save <" + path + ">: it could not be read"));
			EXPECT_FALSE(EngFileExists((path + ".tmp").c_str(), 0));
		}
		ASSERT_EQ(chmod(path.c_str(), 0644), 0);
		EngFileForgetLeftAloneFilesForTests();
	}
	EngFileObeyOwnerModesForTests(0);

	// In the menus: first that a file was left alone, then that saves failed.
	EXPECT_EQ(LastAlert().count, 0);
	Frame();
	EXPECT_EQ(PopupText(), GAME_READ_ALERT_TEXT);
	Key(ENG_KEY_RETURN);
	Frame();
	EXPECT_EQ(PopupText(), GAME_SAVE_ALERT_TEXT);
	Key(ENG_KEY_RETURN);
	Frame();
	EXPECT_FALSE(g->mwin->PopupIsOn());
	for (const SavedFile& file : EveryFile(scores)) file.save();
	scores.DeleteScoresFile();
}

// A file of the kind's own bytes that its reader refuses: for its size (Settings.dat and
// Resolution.dat one byte too long, the others cut short by one), or for its version (a ghost has
// none: for the count of samples it claims).
std::string Refusable(const std::string& kind, std::string bytes, bool for_size)
{
	if (for_size)
	{
		if (kind == "Settings.dat" || kind == "Resolution.dat") bytes += '!';
		else bytes.pop_back();
		return bytes;
	}
	if (kind == "ghost")
	{
		const uint64_t count = CAR_GHOST_SAMPLES + 1;
		bytes.replace(offsetof(_CarGhost, count), sizeof(count), (const char*)&count, sizeof(count));
		return bytes;
	}
	const float version = 9.5f;
	bytes.replace(0, sizeof(version), (const char*)&version, sizeof(version));
	return bytes;
}

// The player's bytes in a file the game refuses and then saves over are kept beside it as
// "<name>.damaged", once; each kind through its real reader and save, and once through a link.
// Driver files are never written when refused, and the world-times cache is the server's.
TEST_F(GameSavesWindowTest, ARefusedFileIsKeptAsDamagedBeforeTheGameSavesOverIt)
{
	Game* g = game();
	ASSERT_STREQ(g->current_driver->name, "ANN");
	ScoresMain scores;
	ASSERT_NO_FATAL_FAILURE(SetUpScores(scores));
	const std::string synced = std::string(PrefFolderGetMainFolder()) + "/Refused";
	ASSERT_EQ(mkdir(synced.c_str(), 0755), 0) << synced;
	int kinds = 0;
	for (const SavedFile& file : EveryFile(scores))
	{
		const std::string kind = file.kind;
		if (kind == "driver file" || kind == "world-times cache") continue;
		kinds++;
		const std::string path = file.path();
		ASSERT_FALSE(path.empty());
		for (bool through_link : {false, true})
			for (bool for_size : {true, false})
			{
				if (through_link && !for_size) continue;
				SCOPED_TRACE(kind + (for_size ? ", refused for its size" : ", refused for its version") +
				             (through_link ? ", through a link" : ""));
				remove(path.c_str());
				std::string saved_to = path;
				if (through_link)
				{
					saved_to = synced + path.substr(path.find_last_of('/'));
					ASSERT_EQ(symlink(saved_to.c_str(), path.c_str()), 0);
				}
				const std::string damaged = saved_to + ".damaged";
				file.save();
				const std::string valid = ReadWholeFile(saved_to);
				ASSERT_FALSE(valid.empty());
				const std::string refused = Refusable(kind, valid, for_size);
				WriteWholeFile(saved_to, refused);
				DebugClearLog(0);
				file.load();
				EXPECT_EQ(ReadWholeFile(saved_to), refused);
				EXPECT_FALSE(EngFileExists(damaged.c_str(), 0));
				file.save();
				EXPECT_EQ(ReadWholeFile(damaged), refused);
				EXPECT_EQ(ReadWholeFile(saved_to).size(), valid.size());
				EXPECT_TRUE(LogContains("Kept what <" + path + "> held, which was refused, as <" + damaged + ">"));
				if (through_link)
				{
					EXPECT_TRUE(S_ISLNK(LinkStatOf(path).st_mode));
					EXPECT_FALSE(EngFileExists((path + ".damaged").c_str(), 0));
				}
				// What the game saved is its own: the next save keeps nothing more.
				file.save();
				EXPECT_EQ(ReadWholeFile(damaged), refused);
				remove(damaged.c_str());
				remove(path.c_str());
			}
	}
	EXPECT_EQ(kinds, 5);
	for (const SavedFile& file : EveryFile(scores)) file.save();
	scores.DeleteScoresFile();
}

TEST_F(GameSavesWindowTest, ANewDriverThatCannotBeWrittenIsNotCreated)
{
	Game* g = game();
	if (Screen() == "MAIN") Click(g->screens->main_cc->Driver);
	ASSERT_EQ(Screen(), "USER");
	UserRecord before = *g->current_driver;
	std::set<std::string> files_before = Listing(Drivers());
	for (long long limit : {0LL, 600LL, 1168LL + 100LL})   // in the driver file, or in the controller file
	{
		SCOPED_TRACE("limit " + std::to_string(limit));
		DebugClearLog(0);
		EngFileSaveSetWriteLimitForTests(limit);
		Click(g->screens->users_cc->New);
		Type("bob");
		Key(ENG_KEY_RETURN);
		EngFileSaveSetWriteLimitForTests(-1);
		EXPECT_EQ(PopupText(), "THE DRIVER COULD NOT BE SAVED");
		Key(ENG_KEY_RETURN);
		EXPECT_EQ(Screen(), "USER");
		EXPECT_EQ(Listing(Drivers()), files_before);
		EXPECT_EQ(memcmp(g->current_driver, &before, sizeof(before)), 0);
		EXPECT_STREQ(g->settings->file.last_driver, "ANN");
		// The driver list does not offer it.
		int count = g->users->GetNumUserFiles(1);
		EXPECT_EQ(count, 1);
		for (int i = 0; i < count; i++) EXPECT_STRNE(g->users->user_files[i], "BOB");
		EXPECT_TRUE(LogContains("Could not save <" + Drivers() + "/BOB"));
	}
}
}  // namespace

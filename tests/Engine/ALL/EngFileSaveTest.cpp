// Whole-file saves: the new content replaces the file only once all of it is on the disk; a save
// that fails at any byte leaves the old file as it was, no temporary file, and a logged path.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <set>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFileSave.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

namespace
{
class FileSaveTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		folder = MakeTempFolder();
		path = folder + "/Saved.dat";
		DebugClearLog(0);
		LastAlert() = RecordedAlert();
	}
	void TearDown() override { EngFileSaveSetWriteLimitForTests(-1); }

	std::string folder, path;
	const std::string old_content = std::string("the old complete file\n") + std::string(300, 'o');
	const std::string new_content = std::string(1000, 'n') + "the new one";
};

TEST_F(FileSaveTest, ASaveReplacesTheFileWholeAndLeavesNothingElse)
{
	WriteWholeFile(path, old_content);
	WriteWholeFile(path + ".tmp", "left by a crash");
	ASSERT_EQ(EngFileSaveWhole(path.c_str(), new_content.data(), (EngUInt32)new_content.size()), 1);
	EXPECT_EQ(ReadWholeFile(path), new_content);
	EXPECT_EQ(FolderNames(folder), std::set<std::string>{"Saved.dat"});

	const EngFilePiece pieces[] = {{"ab", 2}, {nullptr, 0}, {"cde", 3}};
	ASSERT_EQ(EngFileSaveWholePieces(path.c_str(), pieces, 3), 1);
	EXPECT_EQ(ReadWholeFile(path), "abcde");
}

// The disk fills after every number of bytes: before the first, in the middle, before the last.
TEST_F(FileSaveTest, AWriteThatFailsPartWayKeepsTheOldFileOrMakesNone)
{
	const long long limits[] = {0, 1, 512, (long long)new_content.size() - 1};
	for (bool had_old : {true, false})
		for (long long limit : limits)
		{
			SCOPED_TRACE("old file " + std::to_string(had_old) + ", limit " + std::to_string(limit));
			remove(path.c_str());
			if (had_old)
				WriteWholeFile(path, old_content);
			DebugClearLog(0);
			EngFileSaveSetWriteLimitForTests(limit);
			EngFileSaveFailure failure = ENG_FILE_SAVE_NOT_CREATED;
			EXPECT_EQ(EngFileSaveWhole(path.c_str(), new_content.data(), (EngUInt32)new_content.size(), &failure), 0);
			EngFileSaveSetWriteLimitForTests(-1);
			EXPECT_EQ(failure, ENG_FILE_SAVE_NOT_WRITTEN);
			if (had_old)
			{
				EXPECT_EQ(ReadWholeFile(path), old_content);
			}
			EXPECT_EQ(FolderNames(folder), had_old ? std::set<std::string>{"Saved.dat"} : std::set<std::string>{});
			EXPECT_TRUE(LogContains("Could not save <" + path + ">"));
		}
}

TEST_F(FileSaveTest, AFailureInALaterPieceKeepsTheOldFile)
{
	WriteWholeFile(path, old_content);
	const EngFilePiece pieces[] = {{"head", 4}, {new_content.data(), (EngUInt32)new_content.size()}};
	EngFileSaveSetWriteLimitForTests(10);
	EXPECT_EQ(EngFileSaveWholePieces(path.c_str(), pieces, 2), 0);
	EXPECT_EQ(ReadWholeFile(path), old_content);
	EXPECT_EQ(FolderNames(folder), std::set<std::string>{"Saved.dat"});
}

// The kernel itself refuses the bytes past a file-size limit, as a full disk would: the refusal
// comes part-way through the write and must still be seen.
TEST_F(FileSaveTest, AShortWriteFromTheSystemKeepsTheOldFile)
{
	WriteWholeFile(path, old_content.substr(0, 100));
	struct rlimit before;
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
	void (*previous_handler)(int) = signal(SIGXFSZ, SIG_IGN);
	struct rlimit small = before;
	small.rlim_cur = 200;
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
	char saved = EngFileSaveWhole(path.c_str(), new_content.data(), (EngUInt32)new_content.size());
	setrlimit(RLIMIT_FSIZE, &before);
	signal(SIGXFSZ, previous_handler);
	EXPECT_EQ(saved, 0);
	EXPECT_EQ(ReadWholeFile(path), old_content.substr(0, 100));
	EXPECT_EQ(FolderNames(folder), std::set<std::string>{"Saved.dat"});
	EXPECT_TRUE(LogContains("Could not save <" + path + ">"));
}

// Something that is not a file where the file or its temporary file should go.
TEST_F(FileSaveTest, AFileThatCannotBeMadeOrReplacedIsNotCreated)
{
	ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
	ASSERT_EQ(mkdir((path + "/inside").c_str(), 0755), 0);
	EngFileSaveFailure failure = ENG_FILE_SAVE_NOT_WRITTEN;
	EXPECT_EQ(EngFileSaveWhole(path.c_str(), "x", 1, &failure), 0);
	EXPECT_EQ(failure, ENG_FILE_SAVE_NOT_CREATED);
	EXPECT_EQ(FolderNames(folder), std::set<std::string>{"Saved.dat"});
	EXPECT_EQ(FolderNames(path), std::set<std::string>{"inside"});

	std::string other = folder + "/Other.dat";
	ASSERT_EQ(mkdir((other + ".tmp").c_str(), 0755), 0);
	failure = ENG_FILE_SAVE_NOT_WRITTEN;
	EXPECT_EQ(EngFileSaveWhole(other.c_str(), "x", 1, &failure), 0);
	EXPECT_EQ(failure, ENG_FILE_SAVE_NOT_CREATED);
	EXPECT_TRUE(LogContains("Could not save <" + other + ">"));
	EXPECT_EQ(EngFileSaveWhole("", "x", 1), 0);
}

// One full disk fails every save: the player is told once, until a save works again.
TEST_F(FileSaveTest, ThePlayerIsToldOnceUntilASaveWorksAgain)
{
	ASSERT_EQ(EngFileSaveWhole(path.c_str(), "x", 1), 1);
	EngFileSaveTellPlayerAbout(path.c_str());
	EngFileSaveTellPlayer("Another Title", "another file");
	EXPECT_EQ(LastAlert().count, 1);
	EXPECT_EQ(LastAlert().type, ENG_MISC_POPUP_ERROR);
	EXPECT_EQ(LastAlert().title, "Problem Saving File");
	EXPECT_EQ(LastAlert().message,
	          "Could not save file  " + path + "  . \n\n Ensure the disk is not full and has writing permission.");
	EXPECT_TRUE(LogContains("Another Title: another file"));

	ASSERT_EQ(EngFileSaveWhole(path.c_str(), "y", 1), 1);
	EngFileSaveTellPlayer("Another Title", "another file");
	EXPECT_EQ(LastAlert().count, 2);
	EXPECT_EQ(LastAlert().title, "Another Title");
}
} // namespace

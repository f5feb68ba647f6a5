// Per-user folders under $XDG_DATA_HOME, their fallbacks and name checks, the driver-file
// migration, and directory listing.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/LNX/EngFolders_LNX.h"
#include "Multi_Engine/Misc/DirList.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace
{
// Each test gets empty data and config folders through XDG_DATA_HOME and XDG_CONFIG_HOME, so the
// folders that PrefFolderSetup makes land under them.
class PrefFolderTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		data_home = MakeTempFolder();
		config_home = MakeTempFolder();
		// Both variables are set before PrefFolderSetup, which builds the main folder from the
		// data home.
		setenv("XDG_DATA_HOME", data_home.c_str(), 1);
		setenv("XDG_CONFIG_HOME", config_home.c_str(), 1);
		DebugClearLog(0);
		// Standard error is captured from here until TearDown reads it and throws it away.
		CaptureStderr();
		// Builds the main folder for "Tarvo Tarvo" with LogFile.txt as its log; the returned path
		// is the base of the expected values below.
		main_folder = PrefFolderSetup("Tarvo Tarvo", 1, "LogFile.txt", 1);
	}
	void TearDown() override
	{
		// Clears the log file name that PrefFolderSetup set, so later logging does not go into
		// this test's folder.
		DebugSetLogFilename(nullptr, 0);
		GetCapturedStderr();
	}

	std::string data_home, config_home, main_folder;
};

TEST_F(PrefFolderTest, DataFolderAndLogFile)
{
	// The main folder is <data home>/Brindlecot/<game name>, with the space kept as given.
	std::string expected = data_home + "/Brindlecot/Tarvo Tarvo";
	EXPECT_EQ(main_folder, expected);
	EXPECT_EQ(EngFileDirectoryExists(expected.c_str()), 1);
	EXPECT_EQ(std::string(DebugGetLogFilename()), expected + "/LogFile.txt");

	// With 1 the sub-folder is created when needed; a second call gives back the same path.
	std::string drivers = PrefFolderGetSubFolder("Drivers", 1);
	EXPECT_EQ(drivers, expected + "/Drivers");
	EXPECT_EQ(EngFileDirectoryExists(drivers.c_str()), 1);
	EXPECT_EQ(std::string(PrefFolderGetSubFolder("Drivers", 1)), drivers);
	for (const char *sub : {"Ghosts", "Scores"})
		EXPECT_EQ(std::string(PrefFolderGetSubFolder(sub, 1)), expected + "/" + sub);

	EXPECT_EQ(std::string(PrefFolderGetSubFolderWithFileAppended("Drivers", "Ann.drv", 1)), drivers + "/Ann.drv");
	EXPECT_EQ(std::string(PrefFolderGetSubSubFolder("Ghosts", "Old", 1)), expected + "/Ghosts/Old");
	// Buffer A holds the sub-folder afterwards.
	EXPECT_EQ(std::string(PrefFolderGetSubSubFolderWithFileAppended("Ghosts", "Old", "g.gho", 1)),
	          expected + "/Ghosts/Old/g.gho");
	// Common sits beside the game folder under Brindlecot, not inside it.
	EXPECT_EQ(std::string(PrefFolderGetBrindlecotCommonFolder()), data_home + "/Brindlecot/Common");
	EXPECT_EQ(std::string(PrefFolderGetBrindlecotCommonSubFolder("Shared", 1)), data_home + "/Brindlecot/Common/Shared");
}

TEST_F(PrefFolderTest, FileNamesAndSharedBuffers)
{
	// sub points into a buffer that other calls reuse, not into a copy, so it changes when that
	// buffer is written again.
	char *sub = PrefFolderGetSubFolder("Drivers", 1);
	std::string long_name(200, 'n');
	// A 200-character name is refused: the call logs "Filename too long" and returns the main
	// folder with Temp.dat in its place.
	char *with_file = PrefFolderGetMainFolderWithFileAppended(long_name.c_str());
	EXPECT_EQ(std::string(with_file), main_folder + "/Temp.dat");
	EXPECT_EQ(LastLogText(), " <ERROR>  ( PrefFolderGetMainFolderWithFileAppended )    Filename too long");
	// Both use buffer B: the earlier path is overwritten.
	EXPECT_EQ(sub, with_file);
	// A null name gives back the main folder alone and logs its own error.
	EXPECT_EQ(std::string(PrefFolderGetMainFolderWithFileAppended(nullptr)), main_folder);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( PrefFolderGetMainFolderWithFileAppended )    No file specified");
	EXPECT_EQ(std::string(PrefFolderGetMainFolderWithFileAppended("Resolution.dat")), main_folder + "/Resolution.dat");
}

// A path built from a name never leaves its folder.
TEST_F(PrefFolderTest, NamesThatWouldLeaveTheFolderAreRefused)
{
	// A name with a slash, a leading dot, or nothing at all is refused: the folder call returns
	// the main folder and the file call returns the Drivers folder without the name.
	for (const char *bad : {"../Escape", "a/b", ".hidden", "..", ""})
	{
		EXPECT_EQ(std::string(PrefFolderGetSubFolder(bad, 1)), main_folder) << bad;
		EXPECT_EQ(LastLogText(), " <ERROR>  ( PrefFolderGetSubFolder )    Invalid sub folder name") << bad;
		EXPECT_EQ(std::string(PrefFolderGetSubFolderWithFileAppended("Drivers", bad, 1)),
		          main_folder + "/Drivers")
			<< bad;
	}
	// A file name that climbs out is refused as well, and no Escape folder is made under
	// Brindlecot.
	EXPECT_EQ(std::string(PrefFolderGetMainFolderWithFileAppended("../../x")), main_folder);
	EXPECT_EQ(EngFileDirectoryExists((data_home + "/Brindlecot/Escape").c_str()), 0);
	EXPECT_EQ(PrefFolderIsSafeName("Ann Lee.drv"), 1);
	// A space and an inner dot are allowed in a safe name, but 128 characters are too many.
	EXPECT_EQ(PrefFolderIsSafeName(std::string(128, 'x').c_str()), 0);
}

TEST_F(PrefFolderTest, InvalidGameFolderFallsBackToTheWorkingFolder)
{
	// A 128-character game name is refused, so setup returns "." and sub-folders are built under
	// the working folder, as in "./Drivers".
	std::string long_name(128, 'g');
	EXPECT_STREQ(PrefFolderSetup(long_name.c_str(), 0, nullptr, 1), ".");
	EXPECT_TRUE(LogContains("Invalid folder name"));
	EXPECT_EQ(LastLogText(), " <ERROR>  ( PrefFolderGetMainFolder )    Folder name is empty");
	EXPECT_STREQ(PrefFolderGetSubFolder("Drivers", 0), "./Drivers");
}

TEST_F(PrefFolderTest, ApplicationDataFolders)
{
	// With 0 the application data directory is the config home; with 1 it is the data home, as the
	// sub-directory checks below show.
	EngMiscUseApplicationsSupportDirectoryForApplicationDataDirectory(0);
	char buffer[PREF_FOLDER_PATH_SIZE];
	ASSERT_EQ(EngMiscGetUserApplicationDataDirectory(buffer, sizeof(buffer)), 1);
	EXPECT_EQ(std::string(buffer), config_home);
	EngMiscUseApplicationsSupportDirectoryForApplicationDataDirectory(1);
	EXPECT_EQ(EngMiscIsApplicationsSupportDirectoryBeingUsed(), 1);

	// Exactly room for the folder, "/" and the name.
	std::string joined = data_home + "/Drivers";
	// The size is joined.size() + 1, the folder plus "/Drivers" plus the terminator; one byte less
	// makes the call return 0.
	std::vector<char> exact(joined.size() + 1);
	ASSERT_EQ(EngMiscGetUserApplicationDataSubDirectory("Drivers", exact.data(), (int)exact.size()), 1);
	EXPECT_EQ(std::string(exact.data()), joined);
	EXPECT_EQ(EngMiscGetUserApplicationDataSubDirectory("Drivers", exact.data(), (int)exact.size() - 1), 0);
	strcpy(buffer, "untouched");
	// An empty sub-directory name returns 0 and leaves the buffer as it was.
	EXPECT_EQ(EngMiscGetUserApplicationDataSubDirectory("", buffer, sizeof(buffer)), 0);
	EXPECT_STREQ(buffer, "untouched");
	// Creates <data home>/Maker/Game and writes that path into buffer.
	ASSERT_EQ(EngMiscCreateUserApplicationDataSubSubDirectoryIfNeeded("Maker", "Game", buffer, sizeof(buffer)), 1);
	EXPECT_EQ(std::string(buffer), data_home + "/Maker/Game");
	EXPECT_EQ(EngFileDirectoryExists(buffer), 1);
}

TEST_F(PrefFolderTest, UserFoldersAndTilde)
{
	std::string desktop = PrefFolderGetDesktopFolder();
	EXPECT_EQ(desktop[0], '/');
	EXPECT_EQ(std::string(PrefFolderGetDesktopFolderWithFileAppended("Download.part")), desktop + "/Download.part");
	EXPECT_EQ(PrefFolderGetMyDocsFolder()[0], '/');

	// A bare "~" and "~/" use HOME, "~root" uses that user's home, and a tilde that is not at the
	// start is left as it is; each result is heap memory, released with free.
	const char *home = getenv("HOME");
	ASSERT_NE(home, nullptr);
	struct Case
	{
		const char *path;
		std::string expected;
	} cases[] = {
		{"~", home},
		{"~/Downloads", std::string(home) + "/Downloads"},
		{"~root/x", "/root/x"},
		{"/abs/~", "/abs/~"},
	};
	for (const Case &c : cases)
	{
		char *expanded = CreatePathByExpandingTildePath(c.path);
		ASSERT_NE(expanded, nullptr) << c.path;
		EXPECT_EQ(std::string(expanded), c.expected);
		free(expanded);
	}
	// An unknown user name gives null.
	EXPECT_EQ(CreatePathByExpandingTildePath("~no_such_user_zq/x"), nullptr);
}

TEST_F(PrefFolderTest, OldDriverFilesMoveCompanionsFirst)
{
	// Old user files are in Brindlecot/Old Game/Users and go to Users inside the main folder.
	std::string old_users = data_home + "/Brindlecot/Old Game/Users";
	std::string new_users = main_folder + "/Users";
	ASSERT_EQ(EngFileCreateDirectory((data_home + "/Brindlecot/Old Game").c_str(), 1), 1);
	ASSERT_EQ(EngFileCreateDirectory(old_users.c_str(), 1), 1);
	for (const char *name : {"Ann.usr", "Ann.cfg", "Bob.cfg", "Cy.usr", "Cy.cfg"})
		WriteWholeFile(old_users + "/" + name, name);
	// Cy is already in the new folder: none of Cy's files move.
	ASSERT_EQ(EngFileCreateDirectory(new_users.c_str(), 1), 1);
	WriteWholeFile(new_users + "/Cy.usr", "new");

	// Returns 1; Ann.usr and Ann.cfg move, Bob.cfg stays in the old folder, and the new Cy.usr
	// keeps its content.
	EXPECT_EQ(PrefFolderMoveOldUsersIfAnyToNewFolder("Old Game", "Tarvo Tarvo"), 1);
	EXPECT_EQ(ReadWholeFile(new_users + "/Ann.usr"), "Ann.usr");
	EXPECT_EQ(ReadWholeFile(new_users + "/Ann.cfg"), "Ann.cfg");
	EXPECT_EQ(EngFileExists((old_users + "/Ann.usr").c_str(), 0), 0);
	EXPECT_EQ(EngFileExists((old_users + "/Bob.cfg").c_str(), 0), 1);
	EXPECT_EQ(EngFileExists((old_users + "/Cy.cfg").c_str(), 0), 1);
	EXPECT_EQ(ReadWholeFile(new_users + "/Cy.usr"), "new");

	// A missing old folder returns 0; a null old name returns 0 and logs "Bad parameters.".
	EXPECT_EQ(PrefFolderMoveOldUsersIfAnyToNewFolder("Missing", "Tarvo Tarvo"), 0);
	EXPECT_EQ(PrefFolderMoveOldUsersIfAnyToNewFolder(nullptr, "Tarvo Tarvo"), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( PrefFolderMoveOldUsersIfAnyToNewFolder )    Bad parameters.");
}

// Each test gets a fresh folder holding a.drv, b.txt and c.drv.
class DirListTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		folder = MakeTempFolder();
		for (const char *name : {"a.drv", "b.txt", "c.drv"})
			WriteWholeFile(folder + "/" + name, "x");
		DebugClearLog(0);
		CaptureStderr();
	}
	void TearDown() override { GetCapturedStderr(); }

	// Accepts any name that contains ".drv" anywhere, so a.drv and c.drv pass and b.txt does not.
	static char AcceptDrivers(int, const ENG_CHAR *name, const ENG_CHAR *, void *)
	{
		return strstr(name, ".drv") ? 1 : 0;
	}

	std::string folder;
};

TEST_F(DirListTest, FilteredListing)
{
	DirList list;
	ASSERT_EQ(list.OpenDir(folder.c_str(), AcceptDrivers, nullptr), 1);
	// Counting is done before PrepareToGetFilenamesInDir; once names are being read, counting
	// returns 0 and logs an error, as checked further down.
	EXPECT_EQ(list.CountMatchedFilesInDir(), 2);
	ASSERT_EQ(list.PrepareToGetFilenamesInDir(), 1);
	std::set<std::string> names;
	// The listing order is not fixed, so the names are gathered into a set.
	for (int i = 0; i < 2; i++)
		names.insert(list.GetNextFilenameInDir());
	EXPECT_EQ(names, (std::set<std::string>{"a.drv", "c.drv"}));
	// Once every match has been returned, further calls give an empty string, not null.
	EXPECT_STREQ(list.GetNextFilenameInDir(), "");
	EXPECT_STREQ(list.GetNextFilenameInDir(), "");
	EXPECT_EQ(std::string(list.GetFilenameWithPath("a.drv")), folder + "/a.drv");
	// A hidden name is joined to the path, but "..", "../x" and "sub/x" give "" when the parent
	// folder is not included.
	EXPECT_EQ(std::string(list.GetFilenameWithPath(".hidden")), folder + "/.hidden");
	for (const char *bad : {"..", "../x", "sub/x"})
		EXPECT_STREQ(list.GetFilenameWithPath(bad), "") << bad;
	EXPECT_EQ(list.CountMatchedFilesInDir(), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( DirList::CountMatchedFilesInDir )    Error - get filenames in progress");
	// The cleanup and CloseDir end the listing; afterwards the listing calls log that setup comes
	// first.
	list.CleanupAfterGettingFilenamesInDir();
	list.CloseDir();
	EXPECT_STREQ(list.GetNextFilenameInDir(), "");
	EXPECT_EQ(LastLogText(),
	          " <ERROR>  ( DirList::GetNextFilenameInDir )    Call DirList::PrepareToGetFilenamesInDir() first.");
	EXPECT_STREQ(list.GetFilenameWithPath("a"), "");
	EXPECT_EQ(LastLogText(), " <ERROR>  ( DirList::GetFilenameWithPath )    Not setup.");
}

TEST_F(DirListTest, ParentAndRoot)
{
	DirList list;
	// With the parent included, ".." is listed and can be joined to the path; with no filter,
	// every file is listed.
	list.IncludeParentDirectory(1);
	ASSERT_EQ(list.OpenDir(folder.c_str(), nullptr, nullptr), 1);
	ASSERT_EQ(list.PrepareToGetFilenamesInDir(), 1);
	std::set<std::string> names;
	// The loop ends at the first empty name.
	for (const char *name = list.GetNextFilenameInDir(); name[0]; name = list.GetNextFilenameInDir())
		names.insert(name);
	EXPECT_EQ(names, (std::set<std::string>{"..", "a.drv", "b.txt", "c.drv"}));
	EXPECT_EQ(std::string(list.GetFilenameWithPath("..")), folder + "/..");
	list.CleanupAfterGettingFilenamesInDir();
	list.CloseDir();

	ASSERT_EQ(list.OpenDir("/", nullptr, nullptr), 1);
	// For the root folder no second slash is added: "etc" gives "/etc".
	EXPECT_STREQ(list.GetFilenameWithPath("etc"), "/etc");
	list.CloseDir();

	// A missing folder returns 0 and its path appears in the log.
	EXPECT_EQ(list.OpenDir((folder + "/none").c_str(), nullptr, nullptr), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( DirList::OpenDir )    Directory does not exist [" + folder + "/none]");
	// After the failed open with "", PrepareToGetFilenamesInDir fails as well.
	EXPECT_EQ(list.OpenDir("", nullptr, nullptr), 0);
	EXPECT_EQ(list.PrepareToGetFilenamesInDir(), 0);
	EXPECT_EQ(LastLogText(),
	          " <ERROR>  ( DirList::PrepareToGetFilenamesInDir )    Directory not opened - call DirList::OpenDir() first.");
}
}

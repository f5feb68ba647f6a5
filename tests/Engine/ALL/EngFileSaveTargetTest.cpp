// Saves respect what the player set on a file: a link stays a link and its target is saved, the
// permission bits stay, a file the player may not write or the game could not read is never
// replaced, and the leftovers of saves cut short are cleared, nothing else. The permission cases
// run once as an ordinary user (a child that drops to nobody when the tests run as root) and
// once in this process with the file layer told to obey the owner's bits.
#include <gtest/gtest.h>

#include <dirent.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFileTarget.h"
#include "Engine/ALL/EngFileUnreadable.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

namespace
{
const uid_t nobody = 65534;

mode_t ModeOf(const std::string &path)
{
	return LinkStatOf(path).st_mode & 07777;
}

std::string LinkText(const std::string &path)
{
	char text[512];
	ssize_t length = readlink(path.c_str(), text, sizeof(text));
	return length < 0 ? std::string() : std::string(text, (size_t)length);
}

class FileSaveTargetTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		folder = MakeTempFolder();
		path = folder + "/Saved.dat";
		DebugClearLog(0);
		LastAlert() = RecordedAlert();
		EngFileForgetLeftAloneFilesForTests();
	}
	void TearDown() override
	{
		EngFileObeyOwnerModesForTests(0);
		EngFileForgetLeftAloneFilesForTests();
	}

	char Save(const std::string &to, EngFileSaveFailure *failure = nullptr)
	{
		return EngFileSaveWhole(to.c_str(), new_content.data(), (EngUInt32)new_content.size(), failure);
	}

	std::string folder, path;
	const std::string old_content = "the player's own file, kept as it was";
	const std::string new_content = std::string(700, 'n') + " saved anew";
};

TEST_F(FileSaveTargetTest, ALinkStaysALinkAndTheFileItLeadsToIsSaved)
{
	ASSERT_EQ(mkdir((folder + "/Synced").c_str(), 0755), 0);
	struct Case
	{
		const char *name;
		std::string link_text;   // what the link holds
		std::string target;      // the file it leads to
		bool target_exists;
	} cases[] = {
		{"relative", "Synced/One.dat", folder + "/Synced/One.dat", true},
		{"absolute", folder + "/Synced/Two.dat", folder + "/Synced/Two.dat", true},
		{"dangling", "Synced/Three.dat", folder + "/Synced/Three.dat", false},
		{"through a second link", "Synced/Hop.dat", folder + "/Synced/Four.dat", true},
	};
	ASSERT_EQ(symlink("Four.dat", (folder + "/Synced/Hop.dat").c_str()), 0);
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		if (c.target_exists)
			WriteWholeFile(c.target, old_content);
		remove(path.c_str());
		ASSERT_EQ(symlink(c.link_text.c_str(), path.c_str()), 0);
		ASSERT_EQ(Save(path), 1);
		EXPECT_TRUE(S_ISLNK(LinkStatOf(path).st_mode));
		EXPECT_EQ(LinkText(path), c.link_text);
		EXPECT_EQ(ReadWholeFile(c.target), new_content);
		// No temporary file is left beside the link or beside the target.
		EXPECT_EQ(FolderNames(folder), (std::set<std::string>{"Saved.dat", "Synced"}));
		for (const std::string &name : FolderNames(folder + "/Synced"))
			EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
	}

	// Links that go round in circles are no file to save: they stay as they are.
	remove(path.c_str());
	ASSERT_EQ(symlink("Saved.dat", path.c_str()), 0);
	EngFileSaveFailure failure = ENG_FILE_SAVE_NOT_WRITTEN;
	EXPECT_EQ(Save(path, &failure), 0);
	EXPECT_EQ(failure, ENG_FILE_SAVE_NOT_CREATED);
	EXPECT_EQ(LinkText(path), "Saved.dat");
	EXPECT_TRUE(LogContains("Could not save <" + path + ">"));
}

TEST_F(FileSaveTargetTest, AFileSavedAnewKeepsItsModeAndANewOneTakesTheUmask)
{
	for (mode_t mode : {0600, 0640, 0604, 0664, 0755})
	{
		SCOPED_TRACE("mode " + std::to_string(mode));
		WriteWholeFile(path, old_content);
		ASSERT_EQ(chmod(path.c_str(), mode), 0);
		ino_t old_inode = LinkStatOf(path).st_ino;
		ASSERT_EQ(Save(path), 1);
		EXPECT_EQ(ReadWholeFile(path), new_content);
		EXPECT_NE(LinkStatOf(path).st_ino, old_inode);
		EXPECT_EQ(ModeOf(path), mode);
	}

	// A new file: 0666 less the umask, whatever mode a crash's temporary file had.
	for (mode_t mask : {022, 077, 027})
	{
		SCOPED_TRACE("umask " + std::to_string(mask));
		remove(path.c_str());
		WriteWholeFile(path + ".tmp", "left by a crash");
		ASSERT_EQ(chmod((path + ".tmp").c_str(), 0400), 0);
		mode_t before = umask(mask);
		char saved = Save(path);
		umask(before);
		ASSERT_EQ(saved, 1);
		EXPECT_EQ(ModeOf(path), 0666 & ~mask);
		EXPECT_EQ(FolderNames(folder), std::set<std::string>{"Saved.dat"});
	}
}

// Run as an ordinary user: a read-only file is never replaced, one that cannot be read is left
// alone, and a file the user may write is saved with its mode.
TEST_F(FileSaveTargetTest, AnOrdinaryUserNeverReplacesAFileTheModesForbid)
{
	std::string own = std::string("/tmp/tarvo-ordinaryXXXXXX");
	ASSERT_NE(mkdtemp(&own[0]), nullptr);
	const bool root = geteuid() == 0;
	const std::string read_only = own + "/ReadOnly.dat", unreadable = own + "/Unreadable.dat",
	                  private_file = own + "/Private.dat";
	for (const std::string &file : {read_only, unreadable, private_file})
		WriteWholeFile(file, old_content);
	ASSERT_EQ(chmod(read_only.c_str(), 0444), 0);
	ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);
	ASSERT_EQ(chmod(private_file.c_str(), 0600), 0);
	if (root)
	{
		for (const std::string &file : {own, read_only, unreadable, private_file})
			ASSERT_EQ(chown(file.c_str(), nobody, nobody), 0);
	}
	const ino_t read_only_inode = LinkStatOf(read_only).st_ino, unreadable_inode = LinkStatOf(unreadable).st_ino;

	pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0)
	{
		if (root && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
			_exit(10);
		EngFileSaveFailure failure = ENG_FILE_SAVE_NOT_WRITTEN;
		if (Save(read_only, &failure) != 0 || failure != ENG_FILE_SAVE_NOT_CREATED)
			_exit(11);
		if (EngFileLeaveAloneIfUnreadable(unreadable.c_str()) != 1)
			_exit(12);
		if (Save(unreadable, &failure) != 0 || failure != ENG_FILE_SAVE_LEFT_ALONE)
			_exit(13);
		if (Save(private_file) != 1)
			_exit(14);
		_exit(0);
	}
	int status = -1;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child stopped at step " << WEXITSTATUS(status);

	EXPECT_EQ(ReadWholeFile(read_only), old_content);
	EXPECT_EQ(LinkStatOf(read_only).st_ino, read_only_inode);
	EXPECT_EQ(ModeOf(read_only), 0444u);
	EXPECT_EQ(ReadWholeFile(unreadable), old_content);
	EXPECT_EQ(LinkStatOf(unreadable).st_ino, unreadable_inode);
	EXPECT_EQ(ModeOf(unreadable), 0u);
	EXPECT_EQ(ReadWholeFile(private_file), new_content);
	EXPECT_EQ(ModeOf(private_file), 0600u);
	EXPECT_EQ(FolderNames(own), (std::set<std::string>{"ReadOnly.dat", "Unreadable.dat", "Private.dat"}));
	std::error_code ignored;
	std::filesystem::remove_all(own, ignored);
}

TEST_F(FileSaveTargetTest, AReadOnlyFileFailsAsOnAFullDiskAndIsKept)
{
	EngFileObeyOwnerModesForTests(1);
	WriteWholeFile(path, old_content);
	ASSERT_EQ(chmod(path.c_str(), 0444), 0);
	ino_t inode = LinkStatOf(path).st_ino;
	EngFileSaveFailure failure = ENG_FILE_SAVE_NOT_WRITTEN;
	EXPECT_EQ(Save(path, &failure), 0);
	EXPECT_EQ(failure, ENG_FILE_SAVE_NOT_CREATED);
	EXPECT_EQ(ReadWholeFile(path), old_content);
	EXPECT_EQ(LinkStatOf(path).st_ino, inode);
	EXPECT_EQ(ModeOf(path), 0444u);
	EXPECT_EQ(FolderNames(folder), std::set<std::string>{"Saved.dat"});
	EXPECT_TRUE(LogContains("Could not save <" + path + ">: the file may not be written"));
	// The player hears of it as of any failed save.
	EngFileSaveTellPlayerAbout(path.c_str());
	EXPECT_EQ(LastAlert().count, 1);
	EXPECT_EQ(LastAlert().title, "Problem Saving File");
}

TEST_F(FileSaveTargetTest, AFileThatCannotBeReadIsLeftAloneForTheRun)
{
	EngFileObeyOwnerModesForTests(1);
	const std::string other = folder + "/Other.dat", missing = folder + "/Missing.dat",
	                  readable = folder + "/Readable.dat", link = folder + "/Link.dat";
	for (const std::string &file : {path, other, readable})
		WriteWholeFile(file, old_content);
	ASSERT_EQ(chmod(path.c_str(), 0), 0);
	ASSERT_EQ(chmod(other.c_str(), 0200), 0);
	ASSERT_EQ(symlink("Saved.dat", link.c_str()), 0);

	// Missing and readable files are no fault.
	EXPECT_EQ(EngFileLeaveAloneIfUnreadable(missing.c_str()), 0);
	EXPECT_EQ(EngFileLeaveAloneIfUnreadable(readable.c_str()), 0);
	EXPECT_EQ(LastAlert().count, 0);

	EXPECT_EQ(EngFileLeaveAloneIfUnreadable(path.c_str()), 1);
	EXPECT_TRUE(LogContains("Could not read <" + path + ">: Permission denied"));
	EXPECT_EQ(LastAlert().count, 1);
	EXPECT_EQ(LastAlert().title, "Problem Reading File");
	EXPECT_NE(LastAlert().message.find(path), std::string::npos);
	// A second such file is logged; the player was told once.
	EXPECT_EQ(EngFileLeaveAloneIfUnreadable(other.c_str()), 1);
	EXPECT_TRUE(LogContains("Could not read <" + other + ">: Permission denied"));
	EXPECT_EQ(LastAlert().count, 1);

	// Neither is saved over, by its own name or through a link; the save's failure is not
	// shown again.
	for (const std::string &file : {path, other, link})
	{
		SCOPED_TRACE(file);
		EngFileSaveFailure failure = ENG_FILE_SAVE_NOT_CREATED;
		EXPECT_EQ(Save(file, &failure), 0);
		EXPECT_EQ(failure, ENG_FILE_SAVE_LEFT_ALONE);
		EngFileSaveTellPlayerAbout(file.c_str());
	}
	EXPECT_EQ(LastAlert().count, 1);
	EXPECT_EQ(ReadWholeFile(path), old_content);
	EXPECT_EQ(ModeOf(path), 0u);
	EXPECT_EQ(ModeOf(other), 0200u);
	EXPECT_TRUE(S_ISLNK(LinkStatOf(link).st_mode));
	EXPECT_TRUE(LogContains("Could not save <" + path + ">: it could not be read"));

	// The others save as ever.
	EXPECT_EQ(Save(readable), 1);
	EXPECT_EQ(Save(missing), 1);
	EXPECT_EQ(ReadWholeFile(missing), new_content);
}

TEST_F(FileSaveTargetTest, OnlyTheLeftoversOfTheGivenFilesAreRemoved)
{
	const char *const patterns[] = {"Settings.dat", "*.drv", "*_Champ[0-7].tch"};
	for (const char *name : {"Settings.dat.tmp", "PILOT.drv.tmp", "ANN_Champ3.tch.tmp", "Settings.dat", "PILOT.drv",
	                         "notes.txt.tmp", "ANN_Champ9.tch.tmp", "PILOT.drv.tmp.bak", ".drv.tmp", "Other.dat.tmp"})
		WriteWholeFile(folder + "/" + name, "x");
	// Something else of a leftover's name is not ours to remove.
	ASSERT_EQ(mkdir((folder + "/FOLDER.drv.tmp").c_str(), 0755), 0);
	ASSERT_EQ(symlink("Settings.dat", (folder + "/LINK.drv.tmp").c_str()), 0);

	EXPECT_EQ(EngFileSaveRemoveLeftovers(folder.c_str(), patterns, 3), 3);
	EXPECT_EQ(FolderNames(folder), (std::set<std::string>{"Settings.dat", "PILOT.drv", "notes.txt.tmp", "ANN_Champ9.tch.tmp",
	                                                "PILOT.drv.tmp.bak", "Other.dat.tmp", "FOLDER.drv.tmp",
	                                                "LINK.drv.tmp"}));
	EXPECT_EQ(ReadWholeFile(folder + "/.drv.tmp"), "x");
	EXPECT_EQ(EngFileSaveRemoveLeftovers((folder + "/none").c_str(), patterns, 3), 0);
}
} // namespace

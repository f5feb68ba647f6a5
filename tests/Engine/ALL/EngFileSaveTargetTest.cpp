// Saves respect what the player set on a file: a link stays a link and its target is saved, the
// permission bits stay, a file the player may not write or the game could not read is never
// replaced, a refused file's bytes are kept aside before it is written over, nothing but a regular
// file is read in a data file's place, and the leftovers of saves cut short are cleared beside the
// files and beside the targets of linked ones, nothing else. The permission cases
// run once as an ordinary user (a child that drops to nobody when the tests run as root) and
// once in this process with the file layer told to obey the owner's bits.
#include <gtest/gtest.h>

#include <dirent.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFileRefused.h"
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
		EngFileForgetRefusedFilesForTests();
	}
	void TearDown() override
	{
		EngFileSaveSetWriteLimitForTests(-1);
		EngFileObeyOwnerModesForTests(0);
		EngFileForgetLeftAloneFilesForTests();
		EngFileForgetRefusedFilesForTests();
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
TEST_F(FileSaveTargetTest, TheLeftoverOfALinkedFileIsRemovedBesideItsTargetOnly)
{
	const std::string synced = folder + "/Synced";
	ASSERT_EQ(mkdir(synced.c_str(), 0755), 0);
	const char *const patterns[] = {"*.drv"};
	for (const char *name : {"pilot.drv", "pilot.drv.tmp", "other.tmp", "notes", "notes.tmp", "ann"})
		WriteWholeFile(synced + "/" + name, "x");
	// The link's save wrote "<target>.tmp": that is its leftover, whatever the target's name.
	ASSERT_EQ(symlink("Synced/pilot.drv", (folder + "/PILOT.drv").c_str()), 0);
	// No file of ours: a link of another name, and a target whose ".tmp" is a folder.
	ASSERT_EQ(symlink("Synced/notes", (folder + "/notes.txt").c_str()), 0);
	ASSERT_EQ(mkdir((synced + "/ann.tmp").c_str(), 0755), 0);
	ASSERT_EQ(symlink((synced + "/ann").c_str(), (folder + "/ANN.drv").c_str()), 0);

	EXPECT_EQ(EngFileSaveRemoveLeftovers(folder.c_str(), patterns, 1), 1);
	EXPECT_EQ(FolderNames(synced), (std::set<std::string>{"pilot.drv", "other.tmp", "notes", "notes.tmp", "ann", "ann.tmp"}));
	EXPECT_EQ(FolderNames(folder), (std::set<std::string>{"Synced", "PILOT.drv", "notes.txt", "ANN.drv"}));
	EXPECT_TRUE(LogContains("Removed <" + synced + "/pilot.drv.tmp>"));
}

TEST_F(FileSaveTargetTest, ARefusedFileIsKeptAsDamagedBeforeItIsWrittenOver)
{
	const std::string damaged = path + ".damaged", refused = "what the player had, which the reader refused";
	WriteWholeFile(path, refused);
	ASSERT_EQ(chmod(path.c_str(), 0640), 0);
	EXPECT_EQ(EngFileNoteRefused(path.c_str()), 0);
	ASSERT_EQ(Save(path), 1);
	EXPECT_EQ(ReadWholeFile(path), new_content);
	EXPECT_EQ(ReadWholeFile(damaged), refused);
	EXPECT_EQ(ModeOf(damaged), 0640u);
	EXPECT_TRUE(LogContains("Kept what <" + path + "> held, which was refused, as <" + damaged + ">"));
	EXPECT_EQ(FolderNames(folder), (std::set<std::string>{"Saved.dat", "Saved.dat.damaged"}));
	// What the game saved is its own: saving it again keeps nothing more.
	ASSERT_EQ(Save(path), 1);
	EXPECT_EQ(ReadWholeFile(damaged), refused);

	// A newer refused file takes an older one's place.
	WriteWholeFile(path, "refused again");
	EngFileNoteRefused(path.c_str());
	ASSERT_EQ(Save(path), 1);
	EXPECT_EQ(ReadWholeFile(damaged), "refused again");

	// A file changed since it was refused is no longer what was refused.
	remove(damaged.c_str());
	WriteWholeFile(path, "refused once more");
	EngFileNoteRefused(path.c_str());
	WriteWholeFile(path, "mended by the player while the game ran");
	ASSERT_EQ(Save(path), 1);
	EXPECT_EQ(FolderNames(folder), std::set<std::string>{"Saved.dat"});

	// Through a link, the bytes are kept beside the file it leads to.
	const std::string synced = folder + "/Synced", target = synced + "/Target.dat", link = folder + "/Link.dat";
	ASSERT_EQ(mkdir(synced.c_str(), 0755), 0);
	WriteWholeFile(target, refused);
	ASSERT_EQ(symlink("Synced/Target.dat", link.c_str()), 0);
	EngFileNoteRefused(link.c_str());
	ASSERT_EQ(Save(link), 1);
	EXPECT_EQ(ReadWholeFile(target + ".damaged"), refused);
	EXPECT_EQ(FolderNames(synced), (std::set<std::string>{"Target.dat", "Target.dat.damaged"}));
	EXPECT_TRUE(S_ISLNK(LinkStatOf(link).st_mode));
	EXPECT_TRUE(LogContains("as <" + target + ".damaged>"));
}

TEST_F(FileSaveTargetTest, ARefusedFileWhoseBytesCannotBeKeptIsNotWrittenOver)
{
	WriteWholeFile(path, old_content);
	EngFileNoteRefused(path.c_str());
	for (long long limit : {0LL, 10LL})
	{
		SCOPED_TRACE("limit " + std::to_string(limit));
		DebugClearLog(0);
		EngFileSaveSetWriteLimitForTests(limit);
		EngFileSaveFailure failure = ENG_FILE_SAVE_LEFT_ALONE;
		EXPECT_EQ(Save(path, &failure), 0);
		EngFileSaveSetWriteLimitForTests(-1);
		EXPECT_EQ(failure, ENG_FILE_SAVE_NOT_WRITTEN);
		EXPECT_EQ(ReadWholeFile(path), old_content);
		EXPECT_EQ(FolderNames(folder), std::set<std::string>{"Saved.dat"});
		EXPECT_TRUE(LogContains("Could not save <" + path + ">: could not keep the refused file's bytes aside"));
	}
	// A folder where the kept bytes go.
	ASSERT_EQ(mkdir((path + ".damaged").c_str(), 0755), 0);
	EXPECT_EQ(Save(path), 0);
	EXPECT_EQ(ReadWholeFile(path), old_content);
	ASSERT_EQ(rmdir((path + ".damaged").c_str()), 0);
	// With room, both are written.
	ASSERT_EQ(Save(path), 1);
	EXPECT_EQ(ReadWholeFile(path + ".damaged"), old_content);
	EXPECT_EQ(ReadWholeFile(path), new_content);
}

// A named pipe in a file's place would block an open or a read for good; a device never ends.
// Each is named in the log as a file that could not be read and is never saved over. An alarm
// ends the test program should anything wait on them.
TEST_F(FileSaveTargetTest, NothingButARegularFileIsReadInADataFilesPlace)
{
	const std::string pipe = folder + "/Pipe.dat", sub = folder + "/Folder.dat", socket_file = folder + "/Socket.dat",
	                  device = folder + "/Device.dat", linked_pipe = folder + "/LinkedPipe.dat";
	ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
	ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
	// A device of the test's own, behind a link: a save that went through would replace only it.
	const bool root = geteuid() == 0;
	if (root)
	{
		ASSERT_EQ(mknod((folder + "/null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
		ASSERT_EQ(symlink("null", device.c_str()), 0);
	}
	ASSERT_EQ(mkfifo((folder + "/Synced.pipe").c_str(), 0644), 0);
	ASSERT_EQ(symlink("Synced.pipe", linked_pipe.c_str()), 0);
	int listener = socket(AF_UNIX, SOCK_STREAM, 0);
	ASSERT_GE(listener, 0);
	sockaddr_un address = {};
	address.sun_family = AF_UNIX;
	ASSERT_LT(socket_file.size(), sizeof(address.sun_path));
	memcpy(address.sun_path, socket_file.c_str(), socket_file.size() + 1);
	ASSERT_EQ(bind(listener, (sockaddr *)&address, sizeof(address)), 0);

	alarm(60);
	const struct
	{
		std::string path;
		const char *reason;
		mode_t type;
	} cases[] = {
		{pipe, "Is a named pipe, not a file", S_IFIFO},
		{sub, "Is a directory", S_IFDIR},
		{socket_file, "Is a socket, not a file", S_IFSOCK},
		{device, "Is a device, not a file", S_IFLNK},
		{linked_pipe, "Is a named pipe, not a file", S_IFLNK},
	};
	for (const auto &c : cases)
	{
		if (c.path == device && !root)
			continue;
		SCOPED_TRACE(c.path);
		EXPECT_EQ(EngFileLeaveAloneIfUnreadable(c.path.c_str()), 1);
		EXPECT_TRUE(LogContains("Could not read <" + c.path + ">: " + c.reason));
		EngFileSaveFailure failure = ENG_FILE_SAVE_NOT_CREATED;
		EXPECT_EQ(Save(c.path, &failure), 0);
		EXPECT_EQ(failure, ENG_FILE_SAVE_LEFT_ALONE);
		EXPECT_EQ(LinkStatOf(c.path).st_mode & S_IFMT, c.type);
	}
	// The player was told once.
	EXPECT_EQ(LastAlert().count, 1);
	EXPECT_EQ(LastAlert().title, "Problem Reading File");

	// The file layer's own opens never wait on a pipe without a writer or a reader.
	EXPECT_EQ(EngFileExists(pipe.c_str(), 0), 1);
	EXPECT_EQ(EngFileGetFileSize(pipe.c_str(), 0), 0u);
	char byte = 0;
	EXPECT_EQ(EngFileOpenReadAndCloseIfExists(pipe.c_str(), 0, &byte, 1), 0);
	EngFile file;
	ASSERT_EQ(file.OpenForReading(pipe.c_str(), 0, 1), 1);
	EXPECT_EQ(file.FRead(&byte, 1), 0u);
	file.Close();
	EXPECT_EQ(file.OpenForWriting(pipe.c_str(), 0), 0);

	// Nor is one saved over that was never read.
	const std::string unread = folder + "/Unread.dat";
	ASSERT_EQ(mkfifo((folder + "/unread.pipe").c_str(), 0644), 0);
	ASSERT_EQ(symlink("unread.pipe", unread.c_str()), 0);
	EngFileSaveFailure failure = ENG_FILE_SAVE_NOT_CREATED;
	EXPECT_EQ(Save(unread, &failure), 0);
	EXPECT_EQ(failure, ENG_FILE_SAVE_LEFT_ALONE);
	EXPECT_TRUE(LogContains("Could not read <" + folder + "/unread.pipe>: Is a named pipe, not a file"));
	EXPECT_EQ(LinkStatOf(folder + "/unread.pipe").st_mode & S_IFMT, (mode_t)S_IFIFO);
	alarm(0);
	close(listener);
	EXPECT_EQ(LinkStatOf(pipe).st_mode & S_IFMT, (mode_t)S_IFIFO);
	if (root)
	{
		EXPECT_TRUE(S_ISCHR(LinkStatOf(folder + "/null").st_mode));
	}
}
} // namespace

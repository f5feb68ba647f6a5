// Files: the handle's reads, writes and positions, the whole-file functions and the path
// functions, with their logged failures.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace
{
class FileTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		folder = MakeTempFolder();
		DebugClearLog(0);
		// Standard error is captured so that the errors these tests cause on purpose stay out of
		// the test output. TearDown takes the capture and discards it, which pairs each
		// CaptureStderr with a GetCapturedStderr before the next test starts a new capture.
		CaptureStderr();
	}
	void TearDown() override { GetCapturedStderr(); }
	// Names that contain a slash, such as "no/dir", point into subfolders that do not exist, which
	// is how the create failure below is caused.
	std::string PathOf(const char *name) { return folder + "/" + name; }

	std::string folder;
};

TEST_F(FileTest, ReadsReportShortAndEmptyReads)
{
	std::string path = PathOf("three.bin");
	WriteWholeFile(path, "abc");
	EngFile file;
	ASSERT_EQ(file.OpenForReading(path.c_str(), 0, 1), 1);
	EXPECT_EQ(file.GetSize(), 3u);
	char buffer[16];
	// Asking for 16 bytes from a 3-byte file answers 0 and logs both counts, so Read treats a
	// short read as a failure rather than a partial success.
	EXPECT_EQ(file.Read(buffer, 16, 1), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFile::Read )    Problem reading from file [ read 3 not 16 ]");
	int before = DebugGetNumMessages();
	// A zero-count read answers 0 but adds no message, as the unchanged message count shows.
	// IsAtEnd then answers 1 because the failed 16-byte read still used up all three bytes.
	EXPECT_EQ(file.Read(buffer, 1, 0), 0);
	EXPECT_EQ(DebugGetNumMessages(), before);
	EXPECT_EQ(file.IsAtEnd(), 1);
	// At the end a one-byte read fails with a message different from the short-read one.
	EXPECT_EQ(file.Read(buffer, 1, 1), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFile::Read )    Could not read from file");

	// The size query leaves the position where it was.
	ASSERT_EQ(file.Rewind(), 1);
	// After Rewind and one byte the position is 1. GetSize must still answer 3 and leave the
	// position at 1.
	ASSERT_EQ(file.Read(buffer, 1, 1), 1);
	EXPECT_EQ(file.GetSize(), 3u);
	EXPECT_EQ(file.GetPosition(), 1u);
	// Unlike Read, FRead answers with the count actually read: 2 of the 10 asked for, the bytes
	// left after position 1.
	EXPECT_EQ(file.FRead(buffer, 10), 2u);
	EXPECT_EQ(file.Write("x", 1), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFile::Write )    File is not open for writing");
	EXPECT_EQ(file.Read(nullptr, 1, 1), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFile::Read )    Nowhere to read to");
	file.Close();
	EXPECT_EQ(file.Read(buffer, 1, 1), 0);
	// After Close both Read and GetSize fail and log; GetSize says "opened" where Read says
	// "open".
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFile::Read )    File is not open");
	EXPECT_EQ(file.GetSize(), 0u);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFile::GetSize )    File is not opened");
}

TEST_F(FileTest, WritesLinesAndPositions)
{
	std::string path = PathOf("out.txt");
	EngFile file(path.c_str(), 1, 1);
	// A zero-length Write is refused and logged, just as a zero-count Read answers 0.
	EXPECT_EQ(file.Write("data", 0), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFile::Write )    Could not write to file");
	EXPECT_EQ(file.Printf("%s %d\n", "line", 1), 1);
	// An empty formatted result still answers 1, and it adds nothing to the file.
	EXPECT_EQ(file.Printf("%s", ""), 1);
	EXPECT_EQ(file.Write("second\n", 7), 1);
	EXPECT_EQ(file.FWrite("x", 1), 1u);
	file.Close();
	// Only the three real writes reach the file; the refused write and the empty Printf leave no
	// trace.
	EXPECT_EQ(ReadWholeFile(path), "line 1\nsecond\nx");

	ASSERT_EQ(file.OpenForReading(path.c_str(), 1, 1), 1);
	char line[5];
	EXPECT_EQ(file.ReadLine(line, sizeof(line)), 1);
	EXPECT_STREQ(line, "line");
	EXPECT_EQ(file.MoveToPosition(7), 1);
	EXPECT_EQ(file.MoveToPositionFromCurrentPosition(2), 1);
	EXPECT_EQ(file.GetPosition(), 9u);
	EXPECT_EQ(file.MoveToEnd(), 1);
	EXPECT_EQ(file.ReadLine(line, sizeof(line)), 0);

	// Opening an open file closes it first and says so.
	EXPECT_EQ(file.OpenForAppending(path.c_str(), 1), 1);
	// The reopened file is written at its end: the content only gains "!" after "x".
	EXPECT_NE(LastLogText().find("File was already opened"), std::string::npos);
	EXPECT_EQ(file.Write("!", 1), 1);
	file.Close();
	EXPECT_EQ(ReadWholeFile(path), "line 1\nsecond\nx!");

	// The IfExists variant answers 0 for a missing file. The plain open after it is the one whose
	// logged message is checked.
	EXPECT_EQ(file.OpenForReadingIfExists(PathOf("missing").c_str(), 0), 0);
	EXPECT_EQ(file.OpenForReading(PathOf("missing").c_str(), 0, 1), 0);
	EXPECT_NE(LastLogText().find("Could not open file <"), std::string::npos);
	// An empty name is reported as having no filename, not as a failed open.
	EXPECT_EQ(file.OpenForReading("", 0, 1), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFile::OpenForReading )    No filename specified");
	EXPECT_EQ(file.CreateForWriting(PathOf("no/dir").c_str(), 0), 0);
	EXPECT_NE(LastLogText().find("Could not create file <"), std::string::npos);
}

TEST_F(FileTest, WholeFileFunctions)
{
	std::string record = PathOf("record.dat");
	std::string bytes(412, '\x5A');
	ASSERT_EQ(EngFileOpenWriteAndClose(record.c_str(), 0, bytes.data(), 412), 1);
	char buffer[412];
	// The file holds 412 bytes, so asking for exactly 400 is refused as an invalid size instead of
	// reading the first 400. Only the exact size, 412, succeeds.
	EXPECT_EQ(EngFileOpenReadAndClose(record.c_str(), 0, buffer, 400), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileOpenReadAndClose )    Invalid file size in <" + record + ">");
	EXPECT_EQ(EngFileOpenReadAndClose(record.c_str(), 0, buffer, 412), 1);
	EXPECT_EQ(buffer[411], '\x5A');
	int before = DebugGetNumMessages();
	EXPECT_EQ(EngFileOpenReadAndCloseIfExists(PathOf("none").c_str(), 0, buffer, 4), 0);
	// A missing file makes the IfExists reader answer 0 without adding a log message.
	EXPECT_EQ(DebugGetNumMessages(), before);

	std::string ten = PathOf("ten.bin");
	ASSERT_EQ(EngFileWriteMemoryContentsToFile(ten.c_str(), 0, "0123456789", 10), 1);
	EngUInt32 size = 0;
	unsigned char *data = (unsigned char *)EngFileReadFileContentsToMemory(ten.c_str(), 0, 1, &size);
	ASSERT_NE(data, nullptr);
	// For the 10-byte file the reported size is 11, and bytes 10 and 11 are both zero. The count
	// therefore includes an added terminating zero, and the buffer reaches at least one byte past
	// it.
	EXPECT_EQ(size, 11u);
	EXPECT_EQ(data[9], '9');
	EXPECT_EQ(data[10], 0);
	EXPECT_EQ(data[11], 0);
	EngFree(data, 1, nullptr);

	EXPECT_EQ(EngFileReadFileContentsToMemory(PathOf("none").c_str(), 0, 0, &size), nullptr);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileReadFileContentsToMemory )    File does not exist.");
	WriteWholeFile(PathOf("empty"), "");
	// A missing file and an empty file both give nullptr, each with its own message.
	EXPECT_EQ(EngFileReadFileContentsToMemory(PathOf("empty").c_str(), 0, 0, &size), nullptr);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileReadFileContentsToMemory )    File is empty.");
	// A zero-length save is refused as bad parameters, so ten.bin keeps its 10 bytes, as the size
	// check that follows confirms.
	EXPECT_EQ(EngFileWriteMemoryContentsToFile(ten.c_str(), 0, "x", 0), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileWriteMemoryContentsToFile )    Bad parameters.");
	EXPECT_EQ(EngFileGetFileSize(ten.c_str(), 0), 10u);
	EXPECT_GT(EngFileGetLastModifiedTime(ten.c_str()), 1600000000u);
}

TEST_F(FileTest, PathFunctions)
{
	std::string dir = PathOf("dir");
	EXPECT_EQ(EngFileCreateDirectory(dir.c_str(), 1), 1);
	EXPECT_EQ(EngFileDirectoryExists(dir.c_str()), 1);
	EXPECT_EQ(EngFileExists(dir.c_str(), 1), 1);
	int before = DebugGetNumMessages();
	// Creating a directory that already exists fails either way. With 0 as the second argument it
	// adds no message; with 1 it logs the failure.
	EXPECT_EQ(EngFileCreateDirectory(dir.c_str(), 0), 0);
	EXPECT_EQ(DebugGetNumMessages(), before);
	EXPECT_EQ(EngFileCreateDirectory(dir.c_str(), 1), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileCreateDirectory )    Failed to create directory <" + dir + ">");

	std::string a = PathOf("a.txt"), b = PathOf("b.txt");
	EXPECT_EQ(EngFileExists(a.c_str(), 1), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileExists )    File not found: " + a);
	WriteWholeFile(a, "payload");
	EXPECT_EQ(EngFileCopyFile(a.c_str(), b.c_str(), 1), 1);
	EXPECT_EQ(ReadWholeFile(b), "payload");
	// With 1 as the third argument the copy refuses an existing target. A copy of a file onto
	// itself is refused as "same" even with 0.
	EXPECT_EQ(EngFileCopyFile(a.c_str(), b.c_str(), 1), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileCopyFile )    File <" + b + "> exists");
	EXPECT_EQ(EngFileCopyFile(a.c_str(), a.c_str(), 0), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileCopyFile )    Files are the same <" + a + ">");

	EXPECT_EQ(EngFileMoveFile(a.c_str(), b.c_str()), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileMoveFile )    File <" + b + "> exists");
	// A directory as target receives the file under its own name.
	EXPECT_EQ(EngFileMoveFile(a.c_str(), dir.c_str()), 1);
	EXPECT_EQ(ReadWholeFile(dir + "/a.txt"), "payload");
	// Once the file has moved into dir the source is gone, so the next move reports it missing.
	EXPECT_EQ(EngFileExists(a.c_str(), 0), 0);
	EXPECT_EQ(EngFileMoveFile(a.c_str(), PathOf("c.txt").c_str()), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileMoveFile )    File <" + a + "> does not exist");

	std::string renamed = PathOf("renamed");
	EXPECT_EQ(EngFileRenameDirectory(dir.c_str(), renamed.c_str()), 1);
	EXPECT_EQ(EngFileDirectoryExists(dir.c_str()), 0);
	// The second delete of the same path fails and logs, while DeleteIfExists answers 1 for the
	// already-missing file. The renamed directory is then empty, so it can be deleted.
	EXPECT_EQ(EngFileDelete((renamed + "/a.txt").c_str(), 1), 1);
	EXPECT_EQ(EngFileDelete((renamed + "/a.txt").c_str(), 1), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileDelete )    Deletion failed.");
	EXPECT_EQ(EngFileDeleteIfExists((renamed + "/a.txt").c_str(), 1), 1);
	EXPECT_EQ(EngFileDeleteDirectory(renamed.c_str()), 1);
	// A null name is refused with its own message.
	EXPECT_EQ(EngFileDelete(nullptr, 1), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileDelete )    No filename specified");
}

TEST_F(FileTest, MoveToTrash)
{
	std::string home = MakeTempFolder();
	// XDG_DATA_HOME is set to a fresh folder so the trash lands under its Trash/files and
	// Trash/info. The variable is not restored, so it stays set for later tests in the same
	// process.
	setenv("XDG_DATA_HOME", home.c_str(), 1);
	std::string doomed = PathOf("doomed.txt");
	WriteWholeFile(doomed, "bye");
	EXPECT_EQ(EngFileMoveToTrash(doomed.c_str()), 1);
	EXPECT_EQ(ReadWholeFile(home + "/Trash/files/doomed.txt"), "bye");
	std::string info = ReadWholeFile(home + "/Trash/info/doomed.txt.trashinfo");
	// rfind with start position 0 checks only the beginning, which makes this a starts-with test
	// on the info text.
	EXPECT_EQ(info.rfind("[Trash Info]\nPath=/", 0), 0u) << info;
	EXPECT_NE(info.find("/doomed.txt\nDeletionDate=20"), std::string::npos) << info;
	// A second trash of the same path fails because the file has already been moved away.
	EXPECT_EQ(EngFileMoveToTrash(doomed.c_str()), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngFileMoveToTrash )    File does not exist");
}
}

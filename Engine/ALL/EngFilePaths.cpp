// Whole-file reads and writes and the path functions: existence, size, time, deletion,
// directories, copying, moving and the trash.
#include <dirent.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/LNX/EngTrash_LNX.h"

namespace
{
bool IsEmpty(const char *text)
{
	return !text || !text[0];
}

// stat follows links, so a link to a folder counts as a folder.
bool IsDirectory(const char *path)
{
	struct stat info;
	return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// The file must hold exactly size bytes: a 101-byte file for a buffer of 100 is refused before
// anything is read. The EngFile closes itself on every return.
char ReadAndClose(const char *path, char text, void *buffer, EngUInt32 size, char report_missing,
                  const char *function)
{
	if (IsEmpty(path))
	{
		DebugErrorAlt(function, "No filename specified");
		return 0;
	}
	EngFile file;
	// A missing file is logged both by OpenForReading and here when report_missing is set.
	if (!file.OpenForReading(path, text, report_missing))
	{
		if (report_missing)
			DebugErrorAlt(function, "Could not open file <%s>", path);
		return 0;
	}
	if (file.GetSize() != size)
	{
		DebugErrorAlt(function, "Invalid file size in <%s>", path);
		return 0;
	}
	if (!file.Read(buffer, size, 1))
	{
		DebugErrorAlt(function, "Could not read from file <%s>", path);
		return 0;
	}
	return 1;
}

// Byte-for-byte copy through a fixed buffer.
bool CopyBytes(const char *from, const char *to)
{
	// Both ends go through EngFileOpenStream, so a pipe or device in either place does not hang
	// the copy.
	FILE *in = EngFileOpenStream(from, "rb");
	if (!in)
		return false;
	FILE *out = EngFileOpenStream(to, "wb");
	if (!out)
	{
		fclose(in);
		return false;
	}
	char buffer[65536];
	bool ok = true;
	size_t count;
	// Each chunk read is written in full or the copy stops.
	while ((count = fread(buffer, 1, sizeof(buffer), in)) > 0)
		if (fwrite(buffer, 1, count, out) != count)
		{
			ok = false;
			break;
		}
	if (ferror(in))
		ok = false;
	fclose(in);
	// Closing the output flushes its buffer, so a full disk can first show up here.
	if (fclose(out) != 0)
		ok = false;
	// A partial copy is removed, so no truncated target is left behind.
	if (!ok)
		remove(to);
	return ok;
}

// Returns the text after the last slash, or the whole path when there is none: "saves/a.dat" gives
// "a.dat".
const char *NamePart(const char *path)
{
	const char *slash = strrchr(path, '/');
	return slash ? slash + 1 : path;
}
}

char EngFileOpenReadAndClose(const char *path, char text, void *buffer, EngUInt32 size)
{
	return ReadAndClose(path, text, buffer, size, 1, ENG_FUNC);
}

char EngFileOpenReadAndCloseIfExists(const char *path, char text, void *buffer, EngUInt32 size)
{
	// A missing file returns 0 without a log; an empty path falls through so that ReadAndClose
	// logs it.
	if (!IsEmpty(path) && !EngFileExists(path, 0))
		return 0;
	return ReadAndClose(path, text, buffer, size, 1, ENG_FUNC);
}

char EngFileOpenWriteAndClose(const char *path, char text, const void *data, EngUInt32 size)
{
	if (IsEmpty(path))
	{
		DebugErrorAlt(ENG_FUNC, "No filename specified");
		return 0;
	}
	EngFile file;
	// OpenForWriting truncates any existing file before the write.
	if (!file.OpenForWriting(path, text))
	{
		DebugErrorAlt(ENG_FUNC, "Could not open file <%s>", path);
		return 0;
	}
	if (!file.Write(data, size))
	{
		DebugErrorAlt(ENG_FUNC, "Could not write to file <%s>", path);
		return 0;
	}
	return 1;
}

// On every failure size_out stays 0 and null comes back.
void *EngFileReadFileContentsToMemory(const char *path, char text, EngUInt32 extra, EngUInt32 *size_out)
{
	if (size_out)
		*size_out = 0;
	if (IsEmpty(path))
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return nullptr;
	}
	if (!EngFileExists(path, 0))
	{
		DebugErrorAlt(ENG_FUNC, "File does not exist.");
		return nullptr;
	}
	EngFile file;
	if (!file.OpenForReading(path, text, 1))
	{
		DebugErrorAlt(ENG_FUNC, "Could not open file.");
		return nullptr;
	}
	EngUInt32 size = file.GetSize();
	// An empty file gives null, as a failure does.
	if (size == 0)
	{
		DebugErrorAlt(ENG_FUNC, "File is empty.");
		return nullptr;
	}
	// Room for the file, the extra bytes and one more: a 10-byte file with extra 4 takes 15 bytes
	// and reports 14 through size_out.
	void *block = EngMalloc((size_t)size + extra + 1, "EngFileReadFileContentsToMemory", 1);
	if (!block)
		return nullptr;
	if (!file.Read(block, size, 1))
	{
		DebugErrorAlt(ENG_FUNC, "Could not read file");
		EngFree(block, 1, nullptr);
		return nullptr;
	}
	if (size_out)
		*size_out = size + extra;
	return block;
}

char EngFileWriteMemoryContentsToFile(const char *path, char text, const void *data, EngUInt32 size)
{
	// A size of 0 is refused, so this never creates an empty file.
	if (IsEmpty(path) || !data || size == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	EngFile file;
	if (!file.OpenForWriting(path, text))
	{
		DebugErrorAlt(ENG_FUNC, "Could not open file.");
		return 0;
	}
	if (!file.Write(data, size))
	{
		DebugErrorAlt(ENG_FUNC, "Could not write to file.");
		return 0;
	}
	return 1;
}

// Existence is tested by opening for reading, so a file that may not be read reports as missing.
char EngFileExists(const char *path, char report_missing)
{
	if (IsEmpty(path))
	{
		DebugErrorAlt(ENG_FUNC, "No filename specified");
		return 0;
	}
	// A directory opens for reading too, and counts as existing.
	FILE *stream = EngFileOpenStream(path, "rb");
	if (stream)
	{
		fclose(stream);
		return 1;
	}
	if (report_missing)
		DebugErrorAlt(ENG_FUNC, "File not found: %s", path);
	return 0;
}

EngUInt32 EngFileGetFileSize(const char *path, char text)
{
	if (IsEmpty(path))
	{
		DebugErrorAlt(ENG_FUNC, "No filename specified");
		return 0;
	}
	EngFile file;
	if (!file.OpenForReading(path, text, 1))
	{
		DebugErrorAlt(ENG_FUNC, "Could not open file <%s>", path);
		return 0;
	}
	return file.GetSize();
}

EngUInt32 EngFileGetLastModifiedTime(const char *path)
{
	if (!path)
	{
		DebugErrorAlt(ENG_FUNC, "No filename");
		return 0;
	}
	// The time comes from the opened stream's descriptor, so the file must also be readable; its
	// seconds since the epoch are cut to 32 bits.
	FILE *stream = EngFileOpenStream(path, "rb");
	if (!stream)
	{
		DebugErrorAlt(ENG_FUNC, "Could not open file <%s>", path);
		return 0;
	}
	struct stat info;
	int result = fstat(fileno(stream), &info);
	fclose(stream);
	if (result != 0)
	{
		DebugErrorAlt(ENG_FUNC, "fstat failed");
		return 0;
	}
	return (EngUInt32)info.st_mtime;
}

char EngFileDelete(const char *path, char report_error)
{
	if (IsEmpty(path))
	{
		DebugErrorAlt(ENG_FUNC, "No filename specified");
		return 0;
	}
	// unlink removes a file or a link, not a folder; a link is removed itself, not what it leads
	// to.
	if (unlink(path) != 0)
	{
		if (report_error)
			DebugErrorAlt(ENG_FUNC, "Deletion failed.");
		return 0;
	}
	return 1;
}

char EngFileDeleteIfExists(const char *path, char report_error)
{
	// A missing file counts as deleted and returns 1; an empty path goes on so that EngFileDelete
	// logs it.
	if (!IsEmpty(path) && !EngFileExists(path, 0))
		return 1;
	return EngFileDelete(path, report_error);
}

char EngFileCreateDirectory(const char *path, char report_errors)
{
	if (IsEmpty(path))
	{
		DebugErrorAlt(ENG_FUNC, "No filename specified");
		return 0;
	}
	// mkdir fails when the name already exists, so an existing folder returns 0.
	if (mkdir(path, 0777) != 0)
	{
		if (report_errors)
			DebugErrorAlt(ENG_FUNC, "Failed to create directory <%s>", path);
		return 0;
	}
	if (!IsDirectory(path))
	{
		if (report_errors)
			DebugErrorAlt(ENG_FUNC, "Directory was not created <%s>", path);
		return 0;
	}
	return 1;
}

char EngFileDirectoryExists(const char *path)
{
	if (IsEmpty(path))
	{
		DebugErrorAlt(ENG_FUNC, "No filename specified");
		return 0;
	}
	// Opening the folder is the test, so a folder that may not be read reports as absent.
	DIR *dir = opendir(path);
	if (!dir)
		return 0;
	closedir(dir);
	return 1;
}

char EngFileDeleteDirectory(const char *path)
{
	if (IsEmpty(path))
	{
		DebugErrorAlt(ENG_FUNC, "No name specified");
		return 0;
	}
	// rmdir removes only an empty folder.
	if (rmdir(path) != 0)
	{
		DebugErrorAlt(ENG_FUNC, "Deletion failed.");
		return 0;
	}
	return 1;
}

char EngFileCopyFile(const char *from, const char *to, char fail_if_target_exists)
{
	if (IsEmpty(from) || IsEmpty(to))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid parameters");
		return 0;
	}
	// Paths are compared as text only; two spellings of one file pass this check.
	if (strcmp(from, to) == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Files are the same <%s>", from);
		return 0;
	}
	if (fail_if_target_exists && EngFileExists(to, 0))
	{
		DebugErrorAlt(ENG_FUNC, "File <%s> exists", to);
		return 0;
	}
	if (!EngFileExists(from, 0))
	{
		DebugErrorAlt(ENG_FUNC, "File <%s> does not exist", from);
		return 0;
	}
	// An existing target is deleted before copying; with fail_if_target_exists it was already
	// refused above.
	if (EngFileExists(to, 0))
		EngFileDelete(to, 1);
	// Success needs both a complete copy and a target that opens afterwards.
	if (!CopyBytes(from, to) || !EngFileExists(to, 0))
	{
		DebugErrorAlt(ENG_FUNC, "File was not copied: <%s> to <%s>", from, to);
		return 0;
	}
	return 1;
}

char EngFileMoveFile(const char *from, const char *to)
{
	if (IsEmpty(from) || IsEmpty(to))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid parameters");
		return 0;
	}
	// A directory as target receives the file under its own name.
	char target[4096];
	if (IsDirectory(to))
	{
		// A joined path that would not fit is refused rather than cut short.
		if (snprintf(target, sizeof(target), "%s/%s", to, NamePart(from)) >= (int)sizeof(target))
		{
			DebugErrorAlt(ENG_FUNC, "Invalid parameters");
			return 0;
		}
		if (EngFileExists(target, 0))
		{
			DebugErrorAlt(ENG_FUNC, "File <%s> exists", target);
			return 0;
		}
	}
	else
	{
		if (EngFileExists(to, 0))
		{
			DebugErrorAlt(ENG_FUNC, "File <%s> exists", to);
			return 0;
		}
		snprintf(target, sizeof(target), "%s", to);
	}
	if (!EngFileExists(from, 0))
	{
		DebugErrorAlt(ENG_FUNC, "File <%s> does not exist", from);
		return 0;
	}
	// Only a move across file systems falls back to copying; any other rename failure is caught by
	// the existence checks below.
	if (rename(from, target) != 0 && errno == EXDEV)
	{
		// Another file system: copy, then remove the source.
		if (CopyBytes(from, target))
			unlink(from);
	}
	if (!EngFileExists(target, 0))
	{
		DebugErrorAlt(ENG_FUNC, "File was not moved: <%s> to <%s>", from, to);
		return 0;
	}
	// A move counts only when the source is gone as well, so a copy whose source could not be
	// unlinked returns 0 with the new file in place.
	if (EngFileExists(from, 0))
	{
		DebugErrorAlt(ENG_FUNC, "Existing file still exists: <%s> to <%s>", from, to);
		return 0;
	}
	return 1;
}

char EngFileRenameDirectory(const char *from, const char *to)
{
	if (IsEmpty(from) || IsEmpty(to))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid parameters");
		return 0;
	}
	if (EngFileDirectoryExists(to))
	{
		DebugErrorAlt(ENG_FUNC, "File <%s> exists", to);
		return 0;
	}
	if (!EngFileDirectoryExists(from))
	{
		DebugErrorAlt(ENG_FUNC, "File <%s> does not exist", from);
		return 0;
	}
	// The rename's result is judged by the two checks that follow.
	rename(from, to);
	if (!EngFileDirectoryExists(to))
	{
		DebugErrorAlt(ENG_FUNC, "Dir was not renamed: <%s> to <%s>", from, to);
		return 0;
	}
	if (EngFileDirectoryExists(from))
	{
		DebugErrorAlt(ENG_FUNC, "Existing directory still exists: <%s> to <%s>", from, to);
		return 0;
	}
	return 1;
}

char EngFileMoveToTrash(const char *path)
{
	if (IsEmpty(path))
	{
		DebugErrorAlt(ENG_FUNC, "No filename");
		return 0;
	}
	if (!EngFileExists(path, 0))
	{
		DebugErrorAlt(ENG_FUNC, "File does not exist");
		return 0;
	}
	char trash[512];
	if (!EngMiscGetTrashDirectory(trash, sizeof(trash)))
		return 0;
	char target[1024];
	if (snprintf(target, sizeof(target), "%s/%s", trash, NamePart(path)) >= (int)sizeof(target))
	{
		DebugErrorAlt(ENG_FUNC, "No filename");
		return 0;
	}
	// An older trash entry of the same name is replaced.
	if (EngFileExists(target, 0))
		EngFileDelete(target, 1);
	char original[1024];
	// The absolute path is taken before the move, while the file is still at path; the trash
	// record is written only if it was found.
	char have_original = EngFileGetAbsolutePath_LNX(path, original, sizeof(original));
	DebugInfoAlt(ENG_FUNC, "Moving <%s> to <%s>", path, target);
	if (!EngFileMoveFile(path, target))
		return 0;
	if (have_original)
		EngFileWriteTrashInfo_LNX(trash, NamePart(path), original);
	return 1;
}

// Does nothing: data is left in the order it was read.
void EngFileReverseWordBitsForPlatform(void *, EngUInt32)
{
	// Stored files are little-endian, as is every machine this builds for.
}

void EngFileOutputLastError(char *caller, char *, char, EngUInt32, char)
{
	if (caller)
		DebugErrorAlt(ENG_FUNC, "Not supported on Linux (called by %s)", caller);
	else
		DebugErrorAlt(ENG_FUNC, "Not supported on Linux");
}

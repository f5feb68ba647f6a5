#include "Engine/ALL/EngFileUnreadable.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFileTarget.h"

namespace
{
std::mutex left_alone_lock;
std::set<std::string> left_alone;

// One name for a file however it is reached, so the reader's path and the saver's meet.
std::string KeyOf(const char *path)
{
	std::string followed = EngFileFollowLinks(path);
	return followed.empty() ? std::string(path) : followed;
}

// Why a file that is there cannot be read as a file: anything in a data file's place that is not
// a regular file (a named pipe could block the reader for good, a device never ends). Null for a
// regular file.
const char *NotAFile(mode_t mode)
{
	if (S_ISREG(mode))
		return nullptr;
	if (S_ISDIR(mode))
		return "Is a directory";
	if (S_ISFIFO(mode))
		return "Is a named pipe, not a file";
	if (S_ISSOCK(mode))
		return "Is a socket, not a file";
	if (S_ISCHR(mode) || S_ISBLK(mode))
		return "Is a device, not a file";
	return "Is not a regular file";
}

// What kept the file from being read whole; null when it was, or is not there.
const char *ReadThrough(const char *path)
{
	struct stat info;
	if (stat(path, &info) != 0)
		return errno == ENOENT ? nullptr : strerror(errno);
	if (const char *reason = NotAFile(info.st_mode))
		return reason;
	int error = EngFileAccessError(path, R_OK);
	if (error)
		return error == ENOENT ? nullptr : strerror(error);
	// Not blocking: whatever took the file's place since must not hang the game.
	int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (fd < 0)
		return errno == ENOENT ? nullptr : strerror(errno);
	const char *reason = nullptr;
	if (fstat(fd, &info) != 0)
		reason = strerror(errno);
	else if ((reason = NotAFile(info.st_mode)) == nullptr)
	{
		char block[16384];
		for (;;)
		{
			ssize_t got = read(fd, block, sizeof(block));
			if (got > 0)
				continue;
			if (got < 0 && errno == EINTR)
				continue;
			if (got < 0)
				reason = strerror(errno);
			break;
		}
	}
	close(fd);
	return reason;
}
} // namespace

char EngFileLeaveAloneIfUnreadable(const char *path)
{
	if (!path || !path[0])
		return 0;
	const char *reason = ReadThrough(path);
	if (!reason)
		return 0;
	bool first_time;
	{
		std::lock_guard<std::mutex> hold(left_alone_lock);
		first_time = left_alone.insert(KeyOf(path)).second;
	}
	if (first_time)
	{
		DebugErrorAlt("EngFileLeaveAloneIfUnreadable", "Could not read <%s>: %s", path, reason);
		EngFileTellPlayerNotRead(path);
	}
	return 1;
}

char EngFileIsLeftAlone(const char *path)
{
	if (!path || !path[0])
		return 0;
	std::string key = KeyOf(path);
	std::lock_guard<std::mutex> hold(left_alone_lock);
	return left_alone.count(key) ? 1 : 0;
}

void EngFileForgetLeftAloneFilesForTests()
{
	std::lock_guard<std::mutex> hold(left_alone_lock);
	left_alone.clear();
}

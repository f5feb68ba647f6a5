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

// The errno that kept the file from being read whole; 0 when it was, or is not there.
int ReadThrough(const char *path)
{
	int error = EngFileAccessError(path, R_OK);
	if (error)
		return error == ENOENT ? 0 : error;
	// Not blocking: a pipe in the file's place must not hang the game.
	int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (fd < 0)
		return errno == ENOENT ? 0 : errno;
	struct stat info;
	if (fstat(fd, &info) != 0)
		error = errno;
	else if (S_ISREG(info.st_mode))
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
				error = errno;
			break;
		}
	}
	close(fd);
	return error;
}
} // namespace

char EngFileLeaveAloneIfUnreadable(const char *path)
{
	if (!path || !path[0])
		return 0;
	int error = ReadThrough(path);
	if (!error)
		return 0;
	bool first_time;
	{
		std::lock_guard<std::mutex> hold(left_alone_lock);
		first_time = left_alone.insert(KeyOf(path)).second;
	}
	if (first_time)
	{
		DebugErrorAlt("EngFileLeaveAloneIfUnreadable", "Could not read <%s>: %s", path, strerror(error));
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

/*
 * Resolves symbolic links one hop at a time with lstat and readlink until something that is not a
 * link, or not there, is reached, and gives up with an empty string after 40 hops. It also answers
 * whether the effective user may read or write a path, first checking the owner bits when the test
 * switch is on.
 */
#include "Engine/ALL/EngFileTarget.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <vector>

namespace
{
std::atomic<bool> owner_modes_for_tests(false);

// The kernel's own bound on links in one path.
const int most_links_followed = 40;
} // namespace

std::string EngFileFollowLinks(const char *path)
{
	if (!path)
		return std::string();
	std::string current = path;
	for (int hops = 0; hops < most_links_followed; hops++)
	{
		struct stat info;
		if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
			return current;
		// A link's st_size is its target's length, but it may read 0, so PATH_MAX stands in; the
		// extra byte lets a target longer than expected show as a full buffer, which stops
		// following.
		std::vector<char> target((size_t)(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
		ssize_t length = readlink(current.c_str(), target.data(), target.size());
		if (length < 0 || (size_t)length >= target.size())
			return current;
		std::string next(target.data(), (size_t)length);
		// A relative target is relative to the folder that holds the link.
		if (next.empty() || next[0] != '/')
		{
			// For example, "saves/ghost" pointing to "../sync/ghost" becomes
			// "saves/../sync/ghost".
			size_t slash = current.find_last_of('/');
			if (slash != std::string::npos)
				next = current.substr(0, slash + 1) + next;
		}
		current = next;
	}
	return std::string();
}

int EngFileAccessError(const char *path, int how)
{
	if (!path || !path[0])
		return ENOENT;
	if (owner_modes_for_tests.load())
	{
		struct stat info;
		if (stat(path, &info) != 0)
			return errno;
		mode_t needed = (how & W_OK ? S_IWUSR : 0) | (how & R_OK ? S_IRUSR : 0);
		if ((info.st_mode & needed) != needed)
			return EACCES;
	}
	return faccessat(AT_FDCWD, path, how, AT_EACCESS) == 0 ? 0 : errno;
}

void EngFileObeyOwnerModesForTests(char on)
{
	owner_modes_for_tests = on != 0;
}

// A save killed part-way leaves its temporary file. The next save of the same file writes over
// it, but a file never saved again (a ghost never beaten, a driver whose making was cut short)
// would keep its leftover for good: the game clears its own at start, beside its files and beside
// the files its linked ones lead to, where their saves write.
#include <dirent.h>
#include <errno.h>
#include <fnmatch.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFileTarget.h"

namespace
{
bool IsOneOf(const std::string &name, const char *const *patterns, int count)
{
	for (int i = 0; i < count; i++)
		if (patterns[i] && fnmatch(patterns[i], name.c_str(), FNM_PERIOD) == 0)
			return true;
	return false;
}

const char ending[] = ".tmp";
const size_t ending_length = sizeof(ending) - 1;

bool IsLeftoverOf(const std::string &name, const char *const *patterns, int count)
{
	if (name.size() <= ending_length || name.compare(name.size() - ending_length, ending_length, ending) != 0)
		return false;
	return IsOneOf(name.substr(0, name.size() - ending_length), patterns, count);
}

// Removes path when it is a plain file: a link or a folder of that name is no temporary file of ours.
bool RemoveLeftover(const std::string &path)
{
	struct stat info;
	if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
		return false;
	if (unlink(path.c_str()) != 0)
	{
		DebugErrorAlt("EngFileSaveRemoveLeftovers", "Could not remove <%s>, left by a save that was cut short: %s",
		              path.c_str(), strerror(errno));
		return false;
	}
	DebugInfoAlt("EngFileSaveRemoveLeftovers", "Removed <%s>, left by a save that was cut short", path.c_str());
	return true;
}

// The leftover of a save of the linked file at path: its temporary file was made beside the file
// the link leads to.
bool RemoveLeftoverOfLink(const std::string &path)
{
	struct stat info;
	if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
		return false;
	std::string target = EngFileFollowLinks(path.c_str());
	return !target.empty() && target != path && RemoveLeftover(target + ending);
}
} // namespace

int EngFileSaveRemoveLeftovers(const char *folder, const char *const *patterns, int count)
{
	if (!folder || !folder[0] || !patterns)
		return 0;
	DIR *dir = opendir(folder);
	if (!dir)
		return 0;
	int removed = 0;
	while (dirent *entry = readdir(dir))
	{
		std::string name = entry->d_name;
		std::string path = std::string(folder) + "/" + name;
		if (IsLeftoverOf(name, patterns, count) ? RemoveLeftover(path)
		                                        : IsOneOf(name, patterns, count) && RemoveLeftoverOfLink(path))
			removed++;
	}
	closedir(dir);
	return removed;
}

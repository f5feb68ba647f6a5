// A save killed part-way leaves its temporary file. The next save of the same file writes over
// it, but a file never saved again (a ghost never beaten, a driver whose making was cut short)
// would keep its leftover for good: the game clears its own at start.
#include <dirent.h>
#include <errno.h>
#include <fnmatch.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFileSave.h"

static bool IsLeftoverOf(const std::string &name, const char *const *patterns, int count)
{
	static const char ending[] = ".tmp";
	const size_t ending_length = sizeof(ending) - 1;
	if (name.size() <= ending_length || name.compare(name.size() - ending_length, ending_length, ending) != 0)
		return false;
	std::string saved = name.substr(0, name.size() - ending_length);
	for (int i = 0; i < count; i++)
		if (patterns[i] && fnmatch(patterns[i], saved.c_str(), FNM_PERIOD) == 0)
			return true;
	return false;
}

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
		if (!IsLeftoverOf(name, patterns, count))
			continue;
		std::string path = std::string(folder) + "/" + name;
		// Only a plain file is a temporary file of ours; a link or a folder of that name is not.
		struct stat info;
		if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
			continue;
		if (unlink(path.c_str()) == 0)
		{
			DebugInfoAlt(ENG_FUNC, "Removed <%s>, left by a save that was cut short", path.c_str());
			removed++;
		}
		else
			DebugErrorAlt(ENG_FUNC, "Could not remove <%s>, left by a save that was cut short: %s", path.c_str(),
			              strerror(errno));
	}
	closedir(dir);
	return removed;
}

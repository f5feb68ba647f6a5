/*
 * Keeps, under one mutex, a map from each refused file's link-free path to its device, inode, size
 * and modification time. EngFileNoteRefused records a regular file's identity,
 * EngFileIsRefusedAsItWas matches a fresh stat against it, and EngFileForgetRefused drops the
 * entry once the file is saved anew.
 */
#include "Engine/ALL/EngFileRefused.h"

#include <map>
#include <mutex>

#include "Engine/ALL/EngFileTarget.h"

namespace
{
// What tells one file's content from another's without reading it again.
struct Identity
{
	dev_t device;
	ino_t inode;
	off_t size;
	struct timespec modified;
};

bool Same(const Identity &a, const struct stat &b)
{
	// A change in any of these means another file or changed content.
	return a.device == b.st_dev && a.inode == b.st_ino && a.size == b.st_size &&
	       a.modified.tv_sec == b.st_mtim.tv_sec && a.modified.tv_nsec == b.st_mtim.tv_nsec;
}

std::mutex refused_lock;
std::map<std::string, Identity> refused;
} // namespace

char EngFileNoteRefused(const char *path)
{
	if (!path || !path[0])
		return 0;
	std::string target = EngFileFollowLinks(path);
	struct stat info;
	// Only a file has bytes to keep.
	if (target.empty() || stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
		return 0;
	std::lock_guard<std::mutex> hold(refused_lock);
	// Noting the same file again replaces its earlier identity.
	refused[target] = Identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
	return 0;
}

char EngFileIsRefusedAsItWas(const std::string &target, const struct stat &info)
{
	std::lock_guard<std::mutex> hold(refused_lock);
	auto found = refused.find(target);
	return found != refused.end() && Same(found->second, info) ? 1 : 0;
}

void EngFileForgetRefused(const std::string &target)
{
	std::lock_guard<std::mutex> hold(refused_lock);
	refused.erase(target);
}

void EngFileForgetRefusedFilesForTests()
{
	std::lock_guard<std::mutex> hold(refused_lock);
	refused.clear();
}

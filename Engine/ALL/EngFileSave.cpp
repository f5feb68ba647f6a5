// Whole-file saves through a temporary file in the same folder: write, force to the disk, close,
// rename. Every step is checked; a save that cannot complete leaves the old file untouched. The
// file saved is the one a link leads to, with the permission bits it had.
#include "Engine/ALL/EngFileSave.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFileRefused.h"
#include "Engine/ALL/EngFileTarget.h"
#include "Engine/ALL/EngFileUnreadable.h"
#include "Engine/ALL/EngMiscSystem.h"

namespace
{
// Set once the player has been told of a failed save; cleared by the next save that works.
std::atomic<bool> save_failure_shown(false);
// Set once the player has been told of a file that could not be read.
std::atomic<bool> read_failure_shown(false);
std::atomic<long long> write_limit_for_tests(-1);
EngFileSaveAlertHandler alert_handler = nullptr;

// Writes all of count bytes, going on after short writes; the test limit fails like a full disk.
bool WriteAll(int fd, const unsigned char *data, size_t count, long long *written_so_far)
{
	while (count > 0)
	{
		size_t chunk = count;
		long long limit = write_limit_for_tests.load();
		if (limit >= 0)
		{
			if (*written_so_far >= limit)
			{
				errno = ENOSPC;
				return false;
			}
			if ((long long)chunk > limit - *written_so_far)
				chunk = (size_t)(limit - *written_so_far);
		}
		ssize_t done = write(fd, data, chunk);
		if (done < 0 && errno == EINTR)
			continue;
		if (done <= 0)
		{
			if (done == 0)
				errno = ENOSPC;
			return false;
		}
		data += done;
		count -= (size_t)done;
		*written_so_far += done;
	}
	return true;
}

// The folder's own entry of the rename reaches the disk too. Not every file system can sync a
// folder, and the new file is complete either way, so this is only tried.
void SyncFolderOf(const std::string &path)
{
	size_t slash = path.find_last_of('/');
	std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
	int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0)
		return;
	fsync(fd);
	close(fd);
}

char Failed(const char *path, const char *what, int error, EngFileSaveFailure kind, EngFileSaveFailure *failure)
{
	DebugErrorAlt("EngFileSaveWhole", "Could not save <%s>: %s (%s)", path, what, strerror(error));
	if (failure)
		*failure = kind;
	return 0;
}

// Where writing through a temporary file stopped.
struct Stop
{
	const char *what;
	int error;
	EngFileSaveFailure kind;
};

// Makes the temporary file afresh, lets write fill it, forces it to the disk and renames it to
// destination. A temporary file left by a crash goes first, so that the new one is made with the
// default permissions (or mode, when given) and never through a link someone put in its place.
// On failure the temporary file is gone and *stop says why.
template <typename Write>
bool ReplaceThroughTemporary(const std::string &temporary, const std::string &destination, const mode_t *mode,
                             Write write, Stop *stop)
{
	unlink(temporary.c_str());
	int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
	if (fd < 0)
	{
		*stop = {"could not create the temporary file", errno, ENG_FILE_SAVE_NOT_CREATED};
		return false;
	}
	if (mode && fchmod(fd, *mode & 07777) != 0)
		DebugErrorAlt("EngFileSaveWhole", "Could not keep the permissions of <%s>: %s", destination.c_str(),
		              strerror(errno));
	const char *failed = nullptr;
	if (!write(fd))
		failed = "could not write";
	// The content must be on the disk before the name points at it.
	else if (fsync(fd) != 0)
		failed = "could not flush to the disk";
	int error = errno;
	if (close(fd) != 0 && !failed)
	{
		failed = "could not close";
		error = errno;
	}
	if (failed)
	{
		unlink(temporary.c_str());
		*stop = {failed, error, ENG_FILE_SAVE_NOT_WRITTEN};
		return false;
	}
	if (rename(temporary.c_str(), destination.c_str()) != 0)
	{
		error = errno;
		unlink(temporary.c_str());
		*stop = {"could not replace the file", error, ENG_FILE_SAVE_NOT_CREATED};
		return false;
	}
	SyncFolderOf(destination);
	return true;
}

// Copies what target holds, to its end, into fd.
bool CopyInto(int fd, const std::string &target)
{
	int in = open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (in < 0)
		return false;
	unsigned char block[65536];
	long long written = 0;
	bool ok = true;
	for (;;)
	{
		ssize_t got = read(in, block, sizeof(block));
		if (got < 0 && errno == EINTR)
			continue;
		if (got <= 0)
		{
			ok = got == 0;
			break;
		}
		if (!WriteAll(fd, block, (size_t)got, &written))
		{
			ok = false;
			break;
		}
	}
	int error = errno;
	close(in);
	errno = error;
	return ok;
}

// Keeps the bytes of a file this run refused as "<target>.damaged", in place of an older one,
// before the game's save writes over them. They pass through the save's own temporary file, so
// that a crash here leaves only what the next start clears.
bool KeepRefusedBytes(const char *path, const std::string &target, const struct stat &info, Stop *stop)
{
	std::string kept = target + ".damaged";
	mode_t mode = info.st_mode;
	if (!ReplaceThroughTemporary(target + ".tmp", kept, &mode, [&target](int fd) { return CopyInto(fd, target); },
	                             stop))
	{
		stop->what = stop->kind == ENG_FILE_SAVE_NOT_WRITTEN ? "could not keep the refused file's bytes aside"
		                                                     : "could not make the file that keeps the refused bytes";
		return false;
	}
	DebugInfoAlt("EngFileSaveWhole", "Kept what <%s> held, which was refused, as <%s>", path, kept.c_str());
	return true;
}
} // namespace

char EngFileSaveWholePieces(const char *path, const EngFilePiece *pieces, int count, EngFileSaveFailure *failure)
{
	if (!path || !path[0])
	{
		DebugErrorAlt(ENG_FUNC, "No filename specified");
		if (failure)
			*failure = ENG_FILE_SAVE_NOT_CREATED;
		return 0;
	}
	for (int i = 0; i < count; i++)
		if (!pieces || (!pieces[i].data && pieces[i].size))
		{
			DebugErrorAlt(ENG_FUNC, "Nothing to save in <%s>", path);
			if (failure)
				*failure = ENG_FILE_SAVE_NOT_WRITTEN;
			return 0;
		}

	// A link stays a link: the file it leads to is the one replaced.
	std::string target = EngFileFollowLinks(path);
	if (target.empty())
		return Failed(path, "its links go round in circles", ELOOP, ENG_FILE_SAVE_NOT_CREATED, failure);
	struct stat old_file;
	bool something_there = stat(target.c_str(), &old_file) == 0;
	bool replaces_a_file = something_there && S_ISREG(old_file.st_mode);
	// A pipe, socket or device in the file's place is one the game cannot read, even when it
	// never tried, and the rename would replace it: it is left alone too. (No rename replaces a
	// folder: that save fails as one that cannot be made.)
	bool other_thing = something_there && !replaces_a_file && !S_ISDIR(old_file.st_mode);
	if ((other_thing && EngFileLeaveAloneIfUnreadable(target.c_str())) || EngFileIsLeftAlone(target.c_str()))
	{
		DebugErrorAlt("EngFileSaveWhole", "Could not save <%s>: it could not be read, so it is left as it is", path);
		if (failure)
			*failure = ENG_FILE_SAVE_LEFT_ALONE;
		return 0;
	}
	// Renaming needs only the folder's permission: a file the player made read-only is kept.
	if (replaces_a_file)
	{
		int error = EngFileAccessError(target.c_str(), W_OK);
		if (error)
			return Failed(path, "the file may not be written", error, ENG_FILE_SAVE_NOT_CREATED, failure);
	}
	Stop stop = {nullptr, 0, ENG_FILE_SAVE_NOT_CREATED};
	if (replaces_a_file && EngFileIsRefusedAsItWas(target, old_file) &&
	    !KeepRefusedBytes(path, target, old_file, &stop))
		return Failed(path, stop.what, stop.error, stop.kind, failure);

	// The file saved anew keeps the permission bits the player gave it.
	auto write = [pieces, count](int fd) {
		long long written = 0;
		for (int i = 0; i < count; i++)
			if (!WriteAll(fd, (const unsigned char *)pieces[i].data, pieces[i].size, &written))
				return false;
		return true;
	};
	if (!ReplaceThroughTemporary(target + ".tmp", target, replaces_a_file ? &old_file.st_mode : nullptr, write, &stop))
		return Failed(path, stop.what, stop.error, stop.kind, failure);
	EngFileForgetRefused(target);
	save_failure_shown = false;
	return 1;
}

char EngFileSaveWhole(const char *path, const void *data, EngUInt32 size, EngFileSaveFailure *failure)
{
	EngFilePiece whole = {data, size};
	return EngFileSaveWholePieces(path, &whole, 1, failure);
}

// Shows the player the first alert since shown was cleared; later ones are only logged, under
// the caller's name.
static void EngFileTellOnce(std::atomic<bool> &shown, EngFileAlertKind kind, const char *function, const char *title,
                            const char *message)
{
	if (shown.exchange(true))
	{
		DebugErrorAlt(function, "%s: %s", title ? title : "", message ? message : "");
		return;
	}
	if (alert_handler)
		alert_handler(kind, title, message);
	else
		EngMiscShowPopupMessage(ENG_MISC_POPUP_ERROR, title, message);
}

void EngFileSaveTellPlayer(const char *title, const char *message)
{
	EngFileTellOnce(save_failure_shown, ENG_FILE_ALERT_NOT_SAVED, ENG_FUNC, title, message);
}

void EngFileSaveSetAlertHandler(EngFileSaveAlertHandler handler)
{
	alert_handler = handler;
}

void EngFileSaveTellPlayerAbout(const char *path)
{
	if (EngFileIsLeftAlone(path))
		return;
	char message[ENG_MISC_POPUP_MESSAGE_MAX + 1];
	snprintf(message, sizeof(message),
	         "Could not save file  %s  . \n\n Ensure the disk is not full and has writing permission.", path ? path : "");
	EngFileSaveTellPlayer("Problem Saving File", message);
}

void EngFileTellPlayerNotRead(const char *path)
{
	char message[ENG_MISC_POPUP_MESSAGE_MAX + 1];
	snprintf(message, sizeof(message),
	         "Could not read file  %s  . \n\n The game leaves it as it is and will not save over it.", path ? path : "");
	EngFileTellOnce(read_failure_shown, ENG_FILE_ALERT_NOT_READ, ENG_FUNC, "Problem Reading File", message);
}

void EngFileSaveSetWriteLimitForTests(long long limit)
{
	write_limit_for_tests = limit;
}

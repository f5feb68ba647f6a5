// The user's folders on Linux: XDG base directories for the data ("Application Support") and
// configuration ("Preferences") folders, GLib's XDG user directories for Desktop, Documents,
// Downloads and Pictures, each falling back to a folder of that name in the home folder.
// A path that does not fit the caller's buffer is refused rather than cut.
#include "Engine/LNX/EngFolders_LNX.h"

#include <glib.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "Engine/ALL/EngDebug.h"

namespace
{
// Chooses the data base directory (1) or the config base directory (0) for
// EngMiscGetUserApplicationDataDirectory_LNX; 0 until the setter below is called.
char use_application_support = 0;

// HOME counts only when it is an absolute path; otherwise the password entry of the real user id
// is used. On false, *home is left unchanged.
bool HomeFolder(std::string *home)
{
	const char *env = getenv("HOME");
	if (env && env[0] == '/')
	{
		*home = env;
		return true;
	}
	struct passwd *entry = getpwuid(getuid());
	if (entry && entry->pw_dir && entry->pw_dir[0] == '/')
	{
		*home = entry->pw_dir;
		return true;
	}
	return false;
}

// An XDG base directory: the variable when it holds an absolute path, else home + fallback.
bool BaseDirectory(const char *variable, const char *fallback, std::string *path)
{
	const char *env = getenv(variable);
	if (env && env[0] == '/')
	{
		*path = env;
		return true;
	}
	std::string home;
	if (!HomeFolder(&home))
		return false;
	*path = home + "/" + fallback;
	return true;
}

// XDG user directory from GLib, else home + fallback.
bool UserDirectory(GUserDirectory which, const char *fallback, std::string *path)
{
	const char *dir = g_get_user_special_dir(which);
	if (dir && dir[0] == '/')
	{
		*path = dir;
		return true;
	}
	std::string home;
	if (!HomeFolder(&home))
		return false;
	*path = home + "/" + fallback;
	return true;
}

// A missing XDG base directory is made (owner only), as the base-directory rules ask.
void MakeBaseDirectory(const std::string &path)
{
	// Creates each prefix in turn, starting past the root slash: for "/home/a/.config" it tries
	// "/home", "/home/a", then the whole path, because substr with npos takes it all. Errors such
	// as EEXIST are ignored, so folders that exist keep their modes.
	for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1))
	{
		std::string part = path.substr(0, slash);
		mkdir(part.c_str(), 0700);
		if (slash == std::string::npos)
			break;
	}
}

char CopyOut(const std::string &path, char *buffer, int size, const char *function)
{
	if (!buffer || size < 1)
	{
		DebugStandardError(function, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	// The size must include the terminating zero: a 10-character path needs a size of at least 11.
	if (path.size() + 1 > (size_t)size)
	{
		DebugErrorAlt(function, "Path too long [%s]", path.c_str());
		// On overflow the caller still gets a terminated, empty string.
		buffer[0] = 0;
		return 0;
	}
	memcpy(buffer, path.c_str(), path.size() + 1);
	return 1;
}

char UserDirectoryOut(GUserDirectory which, const char *fallback, char *buffer, int size, const char *function)
{
	std::string path;
	if (!UserDirectory(which, fallback, &path))
	{
		DebugErrorAlt(function, "Could not get home folder");
		return 0;
	}
	return CopyOut(path, buffer, size, function);
}

char DataSubDirectoryOut(const char *sub, char *buffer, int size, const char *function)
{
	std::string path;
	if (!BaseDirectory("XDG_DATA_HOME", ".local/share", &path))
	{
		DebugErrorAlt(function, "Could not get home folder");
		return 0;
	}
	return CopyOut(path + "/" + sub, buffer, size, function);
}
}

char EngMiscGetDesktopDirectory_LNX(char *buffer, int size)
{
	return UserDirectoryOut(G_USER_DIRECTORY_DESKTOP, "Desktop", buffer, size, ENG_FUNC);
}

char EngMiscGetDocumentsDirectory_LNX(char *buffer, int size)
{
	return UserDirectoryOut(G_USER_DIRECTORY_DOCUMENTS, "Documents", buffer, size, ENG_FUNC);
}

char EngMiscGetUserPhotosFolder_LNX(char *buffer, int size)
{
	return UserDirectoryOut(G_USER_DIRECTORY_PICTURES, "Pictures", buffer, size, ENG_FUNC);
}

char EngMiscGetApplicationsDirectory_LNX(char *buffer, int size)
{
	return DataSubDirectoryOut("applications", buffer, size, ENG_FUNC);
}

char EngMiscGetTrashDirectory_LNX(char *buffer, int size)
{
	// The desktop's trash keeps the files themselves in "files"; make it when missing.
	if (!DataSubDirectoryOut("Trash/files", buffer, size, ENG_FUNC))
		return 0;
	// The buffer ends in "/Trash/files"; dropping those six characters gives the trash folder.
	// mkdir makes no parents, so the trash folder comes first, then "info" and "files". Failures
	// are ignored, and the function still returns 1.
	std::string trash(buffer, strlen(buffer) - strlen("/files"));
	mkdir(trash.c_str(), 0700);
	mkdir((trash + "/info").c_str(), 0700);
	mkdir(buffer, 0700);
	return 1;
}

char EngMiscGetUserFontsDirectory_LNX(char *buffer, int size)
{
	return DataSubDirectoryOut("fonts", buffer, size, ENG_FUNC);
}

char EngMiscGetUserApplicationDataDirectory_LNX(char *buffer, int size)
{
	std::string path;
	bool found = use_application_support ? BaseDirectory("XDG_DATA_HOME", ".local/share", &path)
	                                     : BaseDirectory("XDG_CONFIG_HOME", ".config", &path);
	if (!found)
	{
		DebugErrorAlt(ENG_FUNC, "Could not get preferences folder");
		return 0;
	}
	// Checked before any folder is made, so a call that cannot receive the path creates nothing.
	if (!buffer || size < 1)
	{
		DebugErrorAlt(ENG_FUNC, "Could not get path");
		return 0;
	}
	// The base directory is made even when CopyOut then finds the buffer too small.
	MakeBaseDirectory(path);
	return CopyOut(path, buffer, size, ENG_FUNC);
}

char EngMiscGetDownloadsDirectory_LNX(char *buffer, int size)
{
	std::string path;
	if (!UserDirectory(G_USER_DIRECTORY_DOWNLOAD, "Downloads", &path))
	{
		DebugErrorAlt(ENG_FUNC, "Could not expand path.");
		return 0;
	}
	struct stat info;
	// Unlike the other user folders, Downloads must already exist as a directory. With no usable
	// buffer, the call only reports whether it exists.
	bool exists = stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
	if (!buffer || size < 1)
		return exists ? 1 : 0;
	if (!exists)
	{
		buffer[0] = 0;
		DebugErrorAlt(ENG_FUNC, "Folder does not exist [%s].", path.c_str());
		return 0;
	}
	return CopyOut(path, buffer, size, ENG_FUNC);
}

char EngMiscGetCurrentDirectory_LNX(char *buffer, int size)
{
	if (!buffer || size < 1)
		return 1;
	buffer[0] = 0;
	// getcwd gets one byte less than the buffer. On failure, such as a longer path, the buffer is
	// left empty and the function still returns 1.
	if (size > 1 && !getcwd(buffer, (size_t)size - 1))
		buffer[0] = 0;
	return 1;
}

void EngMiscUseApplicationsSupportDirectoryForApplicationDataDirectory_LNX(char use)
{
	use_application_support = use;
}

char EngMiscIsApplicationsSupportDirectoryBeingUsed_LNX()
{
	return use_application_support;
}

char *CreatePathByExpandingTildePath(const char *path)
{
	DebugAssertAlt(path != nullptr, ENG_FUNC, "path != NULL");
	if (!path)
		return nullptr;
	// A path without a tilde is copied too, so the caller always frees the result.
	if (path[0] != '~')
		return strdup(path);
	const char *rest = strchr(path, '/');
	// "~bob/x" gives user "bob" and rest "/x"; "~" and "~/x" give an empty user, which means the
	// current home folder.
	std::string user = rest ? std::string(path + 1, rest) : std::string(path + 1);
	std::string home;
	if (user.empty())
	{
		if (!HomeFolder(&home))
			return nullptr;
	}
	else
	{
		struct passwd *entry = getpwnam(user.c_str());
		if (!entry || !entry->pw_dir)
			return nullptr;
		home = entry->pw_dir;
	}
	if (rest)
		home += rest;
	return strdup(home.c_str());
}

char EngMiscGetResourcesDirectory_LNX(char *buffer, int size)
{
	char exe[4096];
	// readlink does not terminate the string, so one byte is kept free for the zero written below.
	ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
	if (length <= 0)
	{
		DebugErrorAlt(ENG_FUNC, "readlink(/proc/self/exe) failed");
		return 0;
	}
	exe[length] = 0;
	// Cutting at the last slash leaves the folder that holds the executable.
	char *slash = strrchr(exe, '/');
	if (!slash)
		return 0;
	*slash = 0;
	struct stat st;
	std::string candidate = std::string(exe) + "/Resources";
	if (stat(candidate.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
		candidate = std::string(exe) + "/../share/Tarvo Tarvo";
	// The path needs room for its terminator, so a size equal to its length is refused.
	if (stat(candidate.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || (int)candidate.size() >= size)
	{
		DebugErrorAlt(ENG_FUNC, "No resources folder beside <%s>", exe);
		return 0;
	}
	memcpy(buffer, candidate.c_str(), candidate.size() + 1);
	return 1;
}

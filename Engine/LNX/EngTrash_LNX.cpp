// The desktop trash keeps, beside each file in "files", an "info" record with its original
// path and the time it was deleted, so that file managers can show and restore it.
#include "Engine/LNX/EngTrash_LNX.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>

#include "Engine/ALL/EngFile.h"

char EngFileGetAbsolutePath_LNX(const char *path, char *buffer, int size)
{
	if (!path || !path[0] || !buffer || size < 1)
		return 0;
	std::string folder = ".", name = path;
	const char *slash = strrchr(path, '/');
	if (slash)
	{
		folder = slash == path ? "/" : std::string(path, slash);
		name = slash + 1;
	}
	char resolved[PATH_MAX];
	if (!realpath(folder.c_str(), resolved))
		return 0;
	std::string absolute = std::string(resolved) + (strcmp(resolved, "/") == 0 ? "" : "/") + name;
	if (absolute.size() + 1 > (size_t)size)
		return 0;
	memcpy(buffer, absolute.c_str(), absolute.size() + 1);
	return 1;
}

char EngFileWriteTrashInfo_LNX(const char *trash_files_folder, const char *name, const char *original_absolute_path)
{
	std::string files = trash_files_folder ? trash_files_folder : "";
	const std::string suffix = "/files";
	if (files.size() <= suffix.size() || files.compare(files.size() - suffix.size(), suffix.size(), suffix) != 0)
		return 0;
	std::string info = files.substr(0, files.size() - suffix.size()) + "/info/" + name + ".trashinfo";

	// The path is written as a URL path: bytes other than unreserved characters and "/" escaped.
	std::string encoded;
	for (const unsigned char *p = (const unsigned char *)original_absolute_path; *p; p++)
	{
		if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || strchr("/-_.~", *p))
			encoded += (char)*p;
		else
		{
			char escape[4];
			snprintf(escape, sizeof(escape), "%%%02X", *p);
			encoded += escape;
		}
	}
	time_t now = time(nullptr);
	struct tm local;
	localtime_r(&now, &local);
	char date[32];
	strftime(date, sizeof(date), "%Y-%m-%dT%H:%M:%S", &local);
	std::string record = "[Trash Info]\nPath=" + encoded + "\nDeletionDate=" + date + "\n";
	return EngFileWriteMemoryContentsToFile(info.c_str(), 0, record.c_str(), (EngUInt32)record.size());
}

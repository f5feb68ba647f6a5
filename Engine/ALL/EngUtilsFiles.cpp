// File-name parts of paths: the name after the last folder, extension, base name, root folder.
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngUtils.h"

namespace
{
inline bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The last "." of a name that has text on both sides of it; NULL after logging otherwise.
const char *FindExtensionDot(const char *filename, const char *function)
{
	if (!filename || !filename[0])
	{
		DebugErrorAlt(function, "No filename.");
		return nullptr;
	}
	const char *dot = strrchr(filename, '.');
	// Neither ".profile" (dot first) nor "name." (dot last) has an extension. For "pic.png" the
	// dot at index 3 is returned.
	if (!dot || dot == filename || dot[1] == 0)
	{
		DebugErrorAlt(function, "No extension in [%s].", filename);
		return nullptr;
	}
	return dot;
}
} // namespace

const char *EngMiscGetFilenameInPathWithFilenameString(const char *path, int *separator_index, int *length,
                                                       char report)
{
	if (separator_index)
		*separator_index = -1;
	if (!path || !path[0])
	{
		if (length)
			*length = 0;
		if (report)
			DebugErrorAlt(__PRETTY_FUNCTION__, "No path");
		return nullptr;
	}
	int path_length = (int)strlen(path);
	if (length)
		*length = path_length;
	// A one-character path still reports its length through length but returns null.
	if (path_length < 2)
	{
		if (report)
			DebugErrorAlt(__PRETTY_FUNCTION__, "Path too small");
		return nullptr;
	}
	// From the next-to-last character back: a trailing separator does not count.
	for (int i = path_length - 2; i >= 0; i--)
		if (IsSeparator(path[i]))
		{
			if (separator_index)
				*separator_index = i;
			// For example, "a/b/c.txt" sets separator_index to 3 and returns "c.txt". "dir/"
			// returns null, because the search starts at 'r'.
			return path + i + 1;
		}
	if (report)
		DebugErrorAlt(__PRETTY_FUNCTION__, "No path/filename found");
	return nullptr;
}

const char *EngMiscGetExtensionFromFilename(const char *filename)
{
	const char *dot = FindExtensionDot(filename, __PRETTY_FUNCTION__);
	return dot ? dot + 1 : nullptr;
}

char *EngMiscGetBasenameFromFilename(const char *filename)
{
	// For example, "photo.big.jpg" gives "photo.big", since only the last dot counts. The result
	// comes from EngMalloc and is freed with EngFree.
	const char *dot = FindExtensionDot(filename, __PRETTY_FUNCTION__);
	if (!dot)
		return nullptr;
	size_t length = (size_t)(dot - filename);
	char *base = (char *)EngMalloc(length + 1, __func__, 0);
	if (!base)
		return nullptr;
	memcpy(base, filename, length);
	base[length] = 0;
	return base;
}

char *EngMiscGetRootFolderFromPath(const char *path, int *length, char *allocated)
{
	if (!allocated || !path || !path[0])
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return nullptr;
	}
	*allocated = 0;
	int path_length = (int)strlen(path);
	// A backslash wins over a slash wherever it stands.
	const char *separator = strchr(path, '\\');
	// With no separator, or with only a trailing one, the path itself is returned with allocated
	// left at 0, and it must not be freed.
	if (!separator)
		separator = strchr(path, '/');
	if (!separator || separator == path + path_length - 1)
	{
		if (length)
			*length = path_length;
		return const_cast<char *>(path);
	}
	// A path that starts with its separator, such as "/usr", has no root name before it and is
	// reported as an error.
	if (separator == path)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_INTERNAL);
		return nullptr;
	}
	int root_length = (int)(separator - path);
	char *root = (char *)EngMalloc((size_t)root_length + 1, __func__, 0);
	if (!root)
		return nullptr;
	memcpy(root, path, (size_t)root_length);
	root[root_length] = 0;
	if (length)
		*length = root_length;
	*allocated = 1;
	// For example, "C:\Games/x" gives "C:" with length 2. This copy is the only case that sets
	// allocated to 1.
	return root;
}

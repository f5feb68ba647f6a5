// Directory listing in the file system's own order, filtered by the caller's callback.
#include "Multi_Engine/Misc/DirList.h"

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"

namespace
{
// Shared by every instance and returned after misuse, at the end of a listing and for a rejected
// name, so callers can test name[0] instead of null; writing into it would change what every
// DirList returns.
ENG_CHAR empty_name[1] = {0};
}

// Starts closed (state 0) with no buffers, so OpenDir must come before any count, listing or path
// call.
DirList::DirList()
	: m_path(nullptr), m_name(nullptr), m_full_path(nullptr), m_callback(nullptr), m_user_data(nullptr), m_state(0),
	  m_capacity(0), m_count(0), m_dir(nullptr), m_entry(nullptr), m_include_parent(0)
{
}

// Closes a handle left by an unfinished listing and frees the buffers, so dropping the object
// mid-listing still releases both.
DirList::~DirList()
{
	if (m_dir)
		closedir(m_dir);
	m_dir = nullptr;
	FreeBuffers();
}

// Only ".." depends on this; "." is always skipped. It is read on each entry, so a change also
// applies to a listing already running.
void DirList::IncludeParentDirectory(char include)
{
	m_include_parent = include;
}

char DirList::AllocBuffers(size_t path_length)
{
	FreeBuffers();
	// The 512 spare bytes leave room for "/" and an entry name after the path; a 40-character path
	// gives 552-byte buffers plus a terminator. All three share this size, so m_capacity bounds
	// every write into them.
	m_capacity = path_length + 512;
	m_path = (ENG_CHAR *)EngMalloc(m_capacity + 1, "AllocBuffers", 1);
	m_name = (ENG_CHAR *)EngMalloc(m_capacity + 1, "AllocBuffers", 1);
	m_full_path = (ENG_CHAR *)EngMalloc(m_capacity + 1, "AllocBuffers", 1);
	// When only some allocations succeed, they are released so no half-set buffers remain.
	if (!m_path || !m_name || !m_full_path)
	{
		FreeBuffers();
		return 0;
	}
	return 1;
}

void DirList::FreeBuffers()
{
	if (m_path)
		EngFree(m_path, 1, nullptr);
	if (m_name)
		EngFree(m_name, 1, nullptr);
	if (m_full_path)
		EngFree(m_full_path, 1, nullptr);
	// Nulled so a second call, such as the destructor after CloseDir, frees nothing twice.
	m_path = m_name = m_full_path = nullptr;
	m_capacity = 0;
}

char DirList::OpenDir(const ENG_CHAR *path, DIR_LIST_NEW_NAME_MATCH_CB callback, void *user_data)
{
	// Dropping any earlier listing first lets one object be reused; every failure below leaves it
	// closed in state 0.
	CloseDir();
	if (!path || !path[0])
	{
		DebugErrorAlt(ENG_FUNC, "Invalid Path Passed In");
		return 0;
	}
	size_t length = strlen(path);
	if (!AllocBuffers(length))
		return 0;
	if (!EngFileDirectoryExists(path))
	{
		DebugErrorAlt(ENG_FUNC, "Directory does not exist [%s]", path);
		FreeBuffers();
		return 0;
	}
	memcpy(m_path, path, length + 1);
	m_callback = callback;
	m_user_data = user_data;
	m_count = 0;
	// Opened but not listing: no directory handle is held until CountMatchedFilesInDir or
	// PrepareToGetFilenamesInDir opens one.
	m_state = 1;
	return 1;
}

const ENG_CHAR *DirList::ReadNextAccepted(DIR *dir)
{
	// Names the callback rejects do not advance m_count, so the callback sees 0, 1, 2 for the
	// names accepted so far.
	while ((m_entry = readdir(dir)) != nullptr)
	{
		const char *name = m_entry->d_name;
		if (strcmp(name, ".") == 0)
			continue;
		if (strcmp(name, "..") == 0 && !m_include_parent)
			continue;
		// The name is copied because readdir may overwrite the entry on its next call on the same
		// stream.
		snprintf(m_name, m_capacity + 1, "%s", name);
		if (m_callback && !m_callback(m_count, m_name, m_path, m_user_data))
			continue;
		m_count++;
		return m_name;
	}
	return nullptr;
}

int DirList::CountMatchedFilesInDir()
{
	// Refused during a listing because it resets m_count, which the running listing passes to the
	// callback.
	if (m_state == 2)
	{
		DebugErrorAlt(ENG_FUNC, "Error - get filenames in progress");
		return 0;
	}
	if (m_state != 1)
	{
		DebugErrorAlt(ENG_FUNC, "Directory not opened - call DirList::OpenDir() first.");
		return 0;
	}
	// A handle of its own, opened and closed here, leaves m_dir alone; the names can change
	// between this count and a later listing.
	DIR *dir = opendir(m_path);
	if (!dir)
	{
		DebugErrorAlt(ENG_FUNC, "Could not open directory");
		return 0;
	}
	m_count = 0;
	while (ReadNextAccepted(dir))
	{
	}
	closedir(dir);
	m_entry = nullptr;
	return m_count;
}

char DirList::PrepareToGetFilenamesInDir()
{
	if (m_state == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Directory not opened - call DirList::OpenDir() first.");
		return 0;
	}
	if (m_state == 2)
	{
		DebugErrorAlt(ENG_FUNC, "Error - get filenames in progress");
		return 0;
	}
	m_dir = opendir(m_path);
	if (!m_dir)
	{
		DebugErrorAlt(ENG_FUNC, "Could not open directory");
		return 0;
	}
	// Callback indexes restart at 0 for the listing.
	m_count = 0;
	m_state = 2;
	return 1;
}

const ENG_CHAR *DirList::GetNextFilenameInDir()
{
	if (m_state != 2)
	{
		DebugErrorAlt(ENG_FUNC, "Call DirList::PrepareToGetFilenamesInDir() first.");
		return empty_name;
	}
	if (!m_dir)
		return empty_name;
	// The name sits in m_name and is overwritten by the next call, so callers copy it first.
	const ENG_CHAR *name = ReadNextAccepted(m_dir);
	if (name)
		return name;
	// The end: release the handle; later calls keep answering the empty string.
	closedir(m_dir);
	m_dir = nullptr;
	m_name[0] = 0;
	return m_name;
}

ENG_CHAR *DirList::GetFilenameWithPath(const ENG_CHAR *name)
{
	if (!name || !name[0])
	{
		DebugErrorAlt(ENG_FUNC, "No filename");
		return empty_name;
	}
	if (m_state == 0 || !m_full_path)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return empty_name;
	}
	// The path stays inside the listed folder (its parent only when the listing shows it).
	if (strchr(name, '/') || (strcmp(name, "..") == 0 && !m_include_parent))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid filename [%s]", name);
		return empty_name;
	}
	// The root gets no extra slash: "/" and "etc" give "/etc", not "//etc".
	bool root = strcmp(m_path, "/") == 0;
	int length = snprintf(m_full_path, m_capacity + 1, "%s%s%s", m_path, root ? "" : "/", name);
	// snprintf reports the length it needed, so a length above m_capacity means the path was cut.
	if (length < 0 || (size_t)length > m_capacity)
	{
		// Never hand out a cut path.
		DebugErrorAlt(ENG_FUNC, "Filename too long");
		m_full_path[0] = 0;
	}
	return m_full_path;
}

void DirList::CleanupAfterGettingFilenamesInDir()
{
	if (m_state != 2)
	{
		DebugErrorAlt(ENG_FUNC, "Not getting files in dir");
		return;
	}
	if (m_dir)
		closedir(m_dir);
	m_dir = nullptr;
	m_entry = nullptr;
	// Back to opened: buffers and callback stay, so another count or listing can follow.
	m_state = 1;
}

void DirList::CloseDir()
{
	if (m_dir)
		closedir(m_dir);
	m_dir = nullptr;
	m_entry = nullptr;
	FreeBuffers();
	m_callback = nullptr;
	m_user_data = nullptr;
	m_count = 0;
	// A full reset; OpenDir is needed again before any other call.
	m_state = 0;
}

// Lists the names in one directory, optionally filtered by the caller's match callback.
#ifndef DIR_LIST_H
#define DIR_LIST_H

#include <dirent.h>

#include "Engine/ALL/EngTypes.h"

// index: names accepted so far; non-zero accepts the name.
typedef char (*DIR_LIST_NEW_NAME_MATCH_CB)(int index, const ENG_CHAR *name, const ENG_CHAR *directory_path,
                                           void *user_data);

class DirList
{
public:
	DirList();
	~DirList();

	void IncludeParentDirectory(char include);
	char OpenDir(const ENG_CHAR *path, DIR_LIST_NEW_NAME_MATCH_CB callback, void *user_data);
	int CountMatchedFilesInDir();
	char PrepareToGetFilenamesInDir();
	const ENG_CHAR *GetNextFilenameInDir();
	ENG_CHAR *GetFilenameWithPath(const ENG_CHAR *name);
	void CleanupAfterGettingFilenamesInDir();
	void CloseDir();

private:
	DirList(const DirList &) = delete;
	DirList &operator=(const DirList &) = delete;

	char AllocBuffers(size_t path_length);
	void FreeBuffers();
	// The next entry the listing accepts, or NULL at the end.
	const ENG_CHAR *ReadNextAccepted(DIR *dir);

	ENG_CHAR *m_path;
	ENG_CHAR *m_name;
	ENG_CHAR *m_full_path;
	DIR_LIST_NEW_NAME_MATCH_CB m_callback;
	void *m_user_data;
	int m_state; // 0 closed, 1 opened, 2 listing
	size_t m_capacity;
	int m_count;
	DIR *m_dir;
	struct dirent *m_entry;
	char m_include_parent;
};

#endif

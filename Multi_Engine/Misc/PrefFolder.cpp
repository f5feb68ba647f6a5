// The user's folders as absolute paths in three shared buffers: A for top folders, B for a
// sub-folder or a top folder with a file, C for a sub-folder with a file. No query fails outright:
// each falls back to a usable folder after logging what went wrong.
#include "Multi_Engine/Misc/PrefFolder.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscSystem.h"

namespace
{
// Filled by PrefFolderSetup; while empty, every main-folder query answers ".".
char game_folder_name[PREF_FOLDER_NAME_MAX];
// Top folders, and the sub-folder step of PrefFolderGetSubSubFolder; each query that writes here
// overwrites what an earlier result pointed to.
char buffer_a[PREF_FOLDER_PATH_SIZE];
// Sub-folders, the sub-sub folder and a top folder with a file. Chained queries work because each
// level reads one buffer and writes another.
char buffer_b[PREF_FOLDER_PATH_SIZE];
// A file in a sub-folder or sub-sub folder, and the documents sub-sub folder.
char buffer_c[PREF_FOLDER_PATH_SIZE];

const char kCommonFolder[] = "Common";

void SetDot(char *buffer)
{
	// A relative path, so the fallback points at the current working directory.
	snprintf(buffer, PREF_FOLDER_PATH_SIZE, ".");
}

// "folder/name" into out (which may be the folder's own buffer); false when it does not fit.
bool Join(char *out, const char *folder, const char *name)
{
	// Built in a local because writing into out while it is also folder would overwrite the text
	// being read; out is only touched on success.
	char joined[PREF_FOLDER_PATH_SIZE];
	int length = snprintf(joined, sizeof(joined), "%s/%s", folder, name);
	// A result of sizeof(joined) or more means it was cut: a 760-character folder, "/" and a
	// 10-character name need 771 bytes plus the terminator, more than 768.
	if (length < 0 || length >= (int)sizeof(joined))
		return false;
	memcpy(out, joined, (size_t)length + 1);
	return true;
}

bool EnsureDirectory(const char *path)
{
	// Creation is only tried when the directory is missing.
	return EngFileDirectoryExists(path) || EngFileCreateDirectory(path, 1);
}

// A top folder with a file appended: "Temp.dat" for an over-long name, the folder alone (in the
// folder's buffer) for a missing or unsafe name.
char *TopWithFile(char *folder, const char *name, const char *function)
{
	if (!name || !name[0])
	{
		DebugErrorAlt(function, "No file specified");
		return folder;
	}
	// Checked before safety, so a long name is replaced by "Temp.dat" even if it would be unsafe.
	if (strlen(name) >= PREF_FOLDER_NAME_MAX)
	{
		DebugErrorAlt(function, "Filename too long");
		name = "Temp.dat";
	}
	else if (!PrefFolderIsSafeName(name))
	{
		DebugErrorAlt(function, "Invalid file name [%s]", name);
		return folder;
	}
	if (!Join(buffer_b, folder, name))
	{
		DebugErrorAlt(function, "Path too long [%s]", name);
		return folder;
	}
	return buffer_b;
}

// A sub-folder (created on request) of a top folder, into out; the top folder on failure.
char *SubOf(char *folder, const char *name, char create, char *out, const char *invalid_message,
            const char *function)
{
	// A null or empty name fails here too, leaving the top folder as the answer.
	if (!PrefFolderIsSafeName(name))
	{
		DebugErrorAlt(function, "%s", invalid_message);
		return folder;
	}
	char path[PREF_FOLDER_PATH_SIZE];
	if (!Join(path, folder, name))
	{
		DebugErrorAlt(function, "%s", invalid_message);
		return folder;
	}
	// Without create the path is returned whether or not it exists.
	if (create && !EnsureDirectory(path))
	{
		DebugErrorAlt(function, "Could not create directory <%s>", path);
		return folder;
	}
	// Copied only after every check passed, so out keeps its earlier contents on failure.
	memcpy(out, path, strlen(path) + 1);
	return out;
}

// A sub-folder path with a file appended into buffer C.
char *SubWithFile(char *sub_folder, const char *name, const char *function)
{
	if (!name || !name[0])
	{
		DebugErrorAlt(function, "No file specified");
		return sub_folder;
	}
	if (strlen(name) >= PREF_FOLDER_NAME_MAX)
	{
		DebugErrorAlt(function, "Filename too long");
		name = "Temp.dat";
	}
	else if (!PrefFolderIsSafeName(name))
	{
		DebugErrorAlt(function, "Invalid file name [%s]", name);
		return sub_folder;
	}
	if (!Join(buffer_c, sub_folder, name))
	{
		DebugErrorAlt(function, "Path too long [%s]", name);
		return sub_folder;
	}
	return buffer_c;
}

typedef char (*FOLDER_GETTER)(char *buffer, int size);

char *PlatformFolder(FOLDER_GETTER getter, const char *function)
{
	if (!getter(buffer_a, PREF_FOLDER_PATH_SIZE))
	{
		DebugErrorAlt(function, "Could not get directory");
		SetDot(buffer_a);
	}
	return buffer_a;
}
}

char PrefFolderIsSafeName(const ENG_CHAR *name)
{
	// "Saves" passes; ".hidden", "..", "a/b" and any name of 128 or more characters fail.
	return name && name[0] && name[0] != '.' && strlen(name) < PREF_FOLDER_NAME_MAX && !strchr(name, '/') ? 1 : 0;
}

ENG_CHAR *PrefFolderSetup(const ENG_CHAR *game_folder, char set_log_file, const ENG_CHAR *log_name,
                          char use_application_support)
{
	// Set before the log file and main-folder lookups below so they use it; 0 leaves the earlier
	// setting as it was.
	if (use_application_support)
		EngMiscUseApplicationsSupportDirectoryForApplicationDataDirectory(1);
	if (PrefFolderIsSafeName(game_folder))
		snprintf(game_folder_name, sizeof(game_folder_name), "%s", game_folder);
	else
	{
		DebugErrorAlt(ENG_FUNC, "Invalid folder name");
		// An invalid name also forgets a previously valid one.
		game_folder_name[0] = 0;
	}
	if (set_log_file)
		PrefFolderSetDebugLogFile(log_name);
	// Creates the main folder if needed, as PrefFolderGetMainFolder does.
	return PrefFolderGetMainFolder();
}

void PrefFolderSetDebugLogFile(const ENG_CHAR *name)
{
	char path[PREF_FOLDER_PATH_SIZE];
	const char *folder = PrefFolderGetMainFolder();
	int length;
	// A null or unsafe name falls back to "LogFile.txt" in the main folder.
	if (name && PrefFolderIsSafeName(name))
		length = snprintf(path, sizeof(path), "%s%s%s", folder, "/", name);
	else
		length = snprintf(path, sizeof(path), "%s%sLogFile.txt", folder, "/");
	// A cut path would point the log at another file: keep the log where it is instead.
	if (length < 0 || length >= (int)sizeof(path))
	{
		DebugErrorAlt(ENG_FUNC, "Path too long [%s]", folder);
		return;
	}
	DebugSetLogFilename(path, 1);
}

ENG_CHAR *PrefFolderGetMainFolder()
{
	if (!game_folder_name[0])
	{
		DebugErrorAlt(ENG_FUNC, "Folder name is empty");
		SetDot(buffer_a);
		return buffer_a;
	}
	// Creates the game folder under the maker's folder when missing and writes its path into
	// buffer A.
	if (!EngMiscCreateUserApplicationDataSubSubDirectoryIfNeeded(PREF_FOLDER_MAKER_NAME, game_folder_name, buffer_a,
	                                                             PREF_FOLDER_PATH_SIZE))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create/get directory");
		SetDot(buffer_a);
	}
	return buffer_a;
}

ENG_CHAR *PrefFolderGetIntendedMainFolder()
{
	// A buffer of its own, so the answer survives later queries writing buffer A; nothing is
	// created.
	static char intended[PREF_FOLDER_PATH_SIZE];
	if (!game_folder_name[0] || !EngMiscGetUserApplicationDataSubSubDirectory(PREF_FOLDER_MAKER_NAME, game_folder_name,
	                                                                            intended, PREF_FOLDER_PATH_SIZE))
		SetDot(intended);
	return intended;
}

ENG_CHAR *PrefFolderGetMainFolderWithFileAppended(const ENG_CHAR *name)
{
	// The file path goes into buffer B; on failure the main folder in buffer A is returned.
	return TopWithFile(PrefFolderGetMainFolder(), name, ENG_FUNC);
}

ENG_CHAR *PrefFolderGetSubFolder(const ENG_CHAR *name, char create)
{
	// Main folder into buffer A, sub-folder into buffer B; any failure returns buffer A.
	return SubOf(PrefFolderGetMainFolder(), name, create, buffer_b, "Invalid sub folder name", ENG_FUNC);
}

ENG_CHAR *PrefFolderGetSubFolderWithFileAppended(const ENG_CHAR *sub, const ENG_CHAR *name, char create)
{
	// The file is joined onto buffer B (or A after a failure) into buffer C.
	return SubWithFile(PrefFolderGetSubFolder(sub, create), name, ENG_FUNC);
}

ENG_CHAR *PrefFolderGetSubSubFolder(const ENG_CHAR *sub, const ENG_CHAR *subsub, char create)
{
	char *main_folder = PrefFolderGetMainFolder();
	if (!PrefFolderIsSafeName(sub) || !PrefFolderIsSafeName(subsub))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid sub or sub sub folder name");
		return main_folder;
	}
	// Buffer A ends up holding the sub-folder.
	char sub_path[PREF_FOLDER_PATH_SIZE];
	// With sub "Users" and subsub "Ann", success leaves ".../Users" in buffer A and
	// ".../Users/Ann" in buffer B.
	if (!Join(sub_path, main_folder, sub))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid sub or sub sub folder name");
		return main_folder;
	}
	if (create && !EnsureDirectory(sub_path))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create directory <%s>", sub_path);
		return main_folder;
	}
	memcpy(buffer_a, sub_path, strlen(sub_path) + 1);
	if (!Join(buffer_b, buffer_a, subsub))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid sub or sub sub folder name");
		// From here a failure returns the sub-folder, not the main folder.
		return buffer_a;
	}
	if (create && !EnsureDirectory(buffer_b))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create directory <%s>", buffer_b);
		return buffer_a;
	}
	return buffer_b;
}

ENG_CHAR *PrefFolderGetSubSubFolderWithFileAppended(const ENG_CHAR *sub, const ENG_CHAR *subsub,
                                                     const ENG_CHAR *name, char create)
{
	// Buffer C on success, else whatever PrefFolderGetSubSubFolder returned.
	return SubWithFile(PrefFolderGetSubSubFolder(sub, subsub, create), name, ENG_FUNC);
}

ENG_CHAR *PrefFolderGetBrindlecotCommonFolder()
{
	// Uses the fixed "Common" name rather than the game folder, so it does not depend on
	// PrefFolderSetup.
	if (!EngMiscCreateUserApplicationDataSubSubDirectoryIfNeeded(PREF_FOLDER_MAKER_NAME, kCommonFolder, buffer_a,
	                                                             PREF_FOLDER_PATH_SIZE))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create/get directory");
		SetDot(buffer_a);
	}
	return buffer_a;
}

ENG_CHAR *PrefFolderGetBrindlecotCommonSubFolder(const ENG_CHAR *name, char create)
{
	return SubOf(PrefFolderGetBrindlecotCommonFolder(), name, create, buffer_b, "Invalid sub folder name", ENG_FUNC);
}

ENG_CHAR *PrefFolderGetMyDocsFolder()
{
	return PlatformFolder(EngMiscGetDocumentsDirectory, ENG_FUNC);
}

ENG_CHAR *PrefFolderGetMyDocsSubFolder(const ENG_CHAR *name, char create)
{
	return SubOf(PrefFolderGetMyDocsFolder(), name, create, buffer_b, "Invalid sub folder name", ENG_FUNC);
}

ENG_CHAR *PrefFolderGetMyDocsSubFolderWithFileAppended(const ENG_CHAR *sub, const ENG_CHAR *name)
{
	// The sub-folder is always created (create 1).
	return SubWithFile(PrefFolderGetMyDocsSubFolder(sub, 1), name, ENG_FUNC);
}

ENG_CHAR *PrefFolderGetMyDocsSubSubFolder(const ENG_CHAR *sub, const ENG_CHAR *subsub, char create)
{
	// Buffer B on success, or buffer A holding the documents folder when sub was rejected.
	char *sub_folder = PrefFolderGetMyDocsSubFolder(sub, create);
	if (!PrefFolderIsSafeName(subsub))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid sub sub folder name");
		return sub_folder;
	}
	if (!Join(buffer_c, sub_folder, subsub))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid sub sub folder name");
		return sub_folder;
	}
	if (create && !EnsureDirectory(buffer_c))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create directory <%s>", buffer_c);
		// Returns the documents folder fetched again into buffer A, not the sub-folder.
		return PrefFolderGetMyDocsFolder();
	}
	return buffer_c;
}

ENG_CHAR *PrefFolderGetDesktopFolder()
{
	return PlatformFolder(EngMiscGetDesktopDirectory, ENG_FUNC);
}

ENG_CHAR *PrefFolderGetDesktopFolderWithFileAppended(const ENG_CHAR *name)
{
	// The file path goes into buffer B.
	return TopWithFile(PrefFolderGetDesktopFolder(), name, ENG_FUNC);
}

ENG_CHAR *PrefFolderGetDesktopSubFolder(const ENG_CHAR *name, char create)
{
	// Desktop into buffer A, sub-folder into buffer B.
	return SubOf(PrefFolderGetDesktopFolder(), name, create, buffer_b, "Invalid sub folder name", ENG_FUNC);
}

ENG_CHAR *PrefFolderGetDownloadsFolder()
{
	return PlatformFolder(EngMiscGetDownloadsDirectory, ENG_FUNC);
}

ENG_CHAR *PrefFolderGetDownloadsFolderWithFileAppended(const ENG_CHAR *name)
{
	return TopWithFile(PrefFolderGetDownloadsFolder(), name, ENG_FUNC);
}

ENG_CHAR *PrefFolderGetDownloadsSubFolder(const ENG_CHAR *name, char create)
{
	// Downloads into buffer A, sub-folder into buffer B.
	return SubOf(PrefFolderGetDownloadsFolder(), name, create, buffer_b, "Invalid sub folder name", ENG_FUNC);
}

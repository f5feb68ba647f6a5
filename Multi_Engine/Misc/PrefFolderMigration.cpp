// Moves the driver files of an older game folder's "Users" folder into the current one: a
// driver's companion files first, the ".usr" file that shows the driver as present last.
#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngUtils.h"
#include "Multi_Engine/Misc/DirList.h"
#include "Multi_Engine/Misc/PrefFolder.h"

namespace
{
const int kFolderPartSize = 752;

// Path of a file in a folder; false when the name is unsafe or the path does not fit.
bool FilePath(char *out, const char *folder, const char *name)
{
	if (!PrefFolderIsSafeName(name))
		return false;
	int length = snprintf(out, PREF_FOLDER_PATH_SIZE, "%s/%s", folder, name);
	return length > 0 && length < PREF_FOLDER_PATH_SIZE;
}

// One pass over the old folder; the second pass moves the ".usr" files themselves.
char MovePass(const char *old_users, const char *new_users, bool usr_files)
{
	DirList list;
	if (!list.OpenDir(old_users, nullptr, nullptr) || !list.PrepareToGetFilenamesInDir())
		return 0;
	for (const char *name = list.GetNextFilenameInDir(); name[0]; name = list.GetNextFilenameInDir())
	{
		if (!PrefFolderIsSafeName(name))
			continue;
		char *base = EngMiscGetBasenameFromFilename(name);
		if (!base)
			continue;
		char usr_name[PREF_FOLDER_PATH_SIZE];
		int usr_length = snprintf(usr_name, sizeof(usr_name), "%s.usr", base);
		EngFree(base, 1, nullptr);
		if (usr_length <= 0 || usr_length >= PREF_FOLDER_NAME_MAX)
			continue;
		char old_usr[PREF_FOLDER_PATH_SIZE], new_usr[PREF_FOLDER_PATH_SIZE];
		char old_file[PREF_FOLDER_PATH_SIZE], new_file[PREF_FOLDER_PATH_SIZE];
		if (!FilePath(old_usr, old_users, usr_name) || !FilePath(new_usr, new_users, usr_name) ||
		    !FilePath(old_file, old_users, name) || !FilePath(new_file, new_users, name))
			continue;
		// A driver: the ".usr" file is in the old folder and not yet in the new one.
		if (!EngFileExists(old_usr, 0) || EngFileExists(new_usr, 0))
			continue;
		bool is_usr_file = strcmp(name, usr_name) == 0;
		if (is_usr_file != usr_files)
			continue;
		if (EngFileExists(old_file, 0) && !EngFileExists(new_file, 0))
			EngFileMoveFile(old_file, new_file);
	}
	list.CleanupAfterGettingFilenamesInDir();
	list.CloseDir();
	return 1;
}
}

char PrefFolderMoveOldUsersIfAnyToNewFolder(const ENG_CHAR *old_game_folder, const ENG_CHAR *new_game_folder)
{
	if (!PrefFolderIsSafeName(old_game_folder) || !PrefFolderIsSafeName(new_game_folder))
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	char old_game[PREF_FOLDER_PATH_SIZE], new_game[PREF_FOLDER_PATH_SIZE];
	if (!EngMiscGetUserApplicationDataSubSubDirectory(PREF_FOLDER_MAKER_NAME, old_game_folder, old_game,
	                                                  kFolderPartSize) ||
	    !EngMiscGetUserApplicationDataSubSubDirectory(PREF_FOLDER_MAKER_NAME, new_game_folder, new_game,
	                                                  kFolderPartSize))
		return 0;
	char old_users[PREF_FOLDER_PATH_SIZE], new_users[PREF_FOLDER_PATH_SIZE];
	if (!FilePath(old_users, old_game, "Users") || !FilePath(new_users, new_game, "Users"))
		return 0;
	if (!EngFileDirectoryExists(old_game) || !EngFileDirectoryExists(old_users))
		return 0;
	if (!EngFileDirectoryExists(new_game))
		return 0;
	if (!EngFileDirectoryExists(new_users) && !EngFileCreateDirectory(new_users, 1))
		return 0;
	if (!MovePass(old_users, new_users, false))
		return 0;
	if (!MovePass(old_users, new_users, true))
		return 0;
	return 1;
}

// The absolute paths of the user's folders: the per-user data folder and its sub-folders, the
// maker's common folder, documents, desktop and downloads. Results point into shared buffers.
#ifndef PREF_FOLDER_H
#define PREF_FOLDER_H

#include "Engine/ALL/EngTypes.h"

#define PREF_FOLDER_MAKER_NAME "Brindlecot"
#define PREF_FOLDER_PATH_SIZE 768
#define PREF_FOLDER_NAME_MAX 128

ENG_CHAR *PrefFolderSetup(const ENG_CHAR *game_folder, char set_log_file, const ENG_CHAR *log_name,
                          char use_application_support);
void PrefFolderSetDebugLogFile(const ENG_CHAR *name);

ENG_CHAR *PrefFolderGetMainFolder();
// The data folder's path whether or not it could be made, for messages (its own buffer; "."
// when not even the path can be had).
ENG_CHAR *PrefFolderGetIntendedMainFolder();
ENG_CHAR *PrefFolderGetMainFolderWithFileAppended(const ENG_CHAR *name);
ENG_CHAR *PrefFolderGetSubFolder(const ENG_CHAR *name, char create);
ENG_CHAR *PrefFolderGetSubFolderWithFileAppended(const ENG_CHAR *sub, const ENG_CHAR *name, char create);
ENG_CHAR *PrefFolderGetSubSubFolder(const ENG_CHAR *sub, const ENG_CHAR *subsub, char create);
ENG_CHAR *PrefFolderGetSubSubFolderWithFileAppended(const ENG_CHAR *sub, const ENG_CHAR *subsub,
                                                     const ENG_CHAR *name, char create);

ENG_CHAR *PrefFolderGetBrindlecotCommonFolder();
ENG_CHAR *PrefFolderGetBrindlecotCommonSubFolder(const ENG_CHAR *name, char create);

ENG_CHAR *PrefFolderGetMyDocsFolder();
ENG_CHAR *PrefFolderGetMyDocsSubFolder(const ENG_CHAR *name, char create);
ENG_CHAR *PrefFolderGetMyDocsSubFolderWithFileAppended(const ENG_CHAR *sub, const ENG_CHAR *name);
ENG_CHAR *PrefFolderGetMyDocsSubSubFolder(const ENG_CHAR *sub, const ENG_CHAR *subsub, char create);

ENG_CHAR *PrefFolderGetDesktopFolder();
ENG_CHAR *PrefFolderGetDesktopFolderWithFileAppended(const ENG_CHAR *name);
ENG_CHAR *PrefFolderGetDesktopSubFolder(const ENG_CHAR *name, char create);

ENG_CHAR *PrefFolderGetDownloadsFolder();
ENG_CHAR *PrefFolderGetDownloadsFolderWithFileAppended(const ENG_CHAR *name);
ENG_CHAR *PrefFolderGetDownloadsSubFolder(const ENG_CHAR *name, char create);

char PrefFolderMoveOldUsersIfAnyToNewFolder(const ENG_CHAR *old_game_folder, const ENG_CHAR *new_game_folder);

// 1 when a name may be joined to a folder path: not empty, shorter than the limit, no "/",
// not starting with "." (so it cannot leave its folder).
char PrefFolderIsSafeName(const ENG_CHAR *name);

#endif

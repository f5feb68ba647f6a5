// The desktop trash's record of where a trashed file came from.
#ifndef ENG_TRASH_LNX_H
#define ENG_TRASH_LNX_H

// The absolute form of a path (its folder resolved), into buffer; 0 when it cannot be had.
char EngFileGetAbsolutePath_LNX(const char *path, char *buffer, int size);
// Writes "<trash>/../info/<name>.trashinfo" for a file now in "<trash>" (a ".../Trash/files" folder).
char EngFileWriteTrashInfo_LNX(const char *trash_files_folder, const char *name, const char *original_absolute_path);

#endif

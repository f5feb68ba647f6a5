// The user's standard folders on Linux (XDG base and user directories).
#ifndef ENG_FOLDERS_LNX_H
#define ENG_FOLDERS_LNX_H

char EngMiscGetDesktopDirectory_LNX(char *buffer, int size);
char EngMiscGetDocumentsDirectory_LNX(char *buffer, int size);
char EngMiscGetApplicationsDirectory_LNX(char *buffer, int size);
char EngMiscGetTrashDirectory_LNX(char *buffer, int size);
char EngMiscGetUserFontsDirectory_LNX(char *buffer, int size);
char EngMiscGetUserPhotosFolder_LNX(char *buffer, int size);
// $XDG_DATA_HOME when Application Support is chosen, else $XDG_CONFIG_HOME ("Preferences").
char EngMiscGetUserApplicationDataDirectory_LNX(char *buffer, int size);
char EngMiscGetDownloadsDirectory_LNX(char *buffer, int size);
char EngMiscGetCurrentDirectory_LNX(char *buffer, int size);
// The game's read-only data: "Resources" beside the running program (the build tree), else the
// installed data folder. 0 when neither exists or the path does not fit.
char EngMiscGetResourcesDirectory_LNX(char *buffer, int size);
void EngMiscUseApplicationsSupportDirectoryForApplicationDataDirectory_LNX(char use);
char EngMiscIsApplicationsSupportDirectoryBeingUsed_LNX();

// "~" or "~user" at the start expanded by hand; a new string freed with free(), NULL on failure.
char *CreatePathByExpandingTildePath(const char *path);

#endif

// What a save has to respect of the file already there: the file a symbolic link names, and
// whether this user may read or write it.
#ifndef ENG_FILE_TARGET_H
#define ENG_FILE_TARGET_H

#include <string>

// The file path names once every symbolic link on the way is followed (a player may keep a file
// in a synced folder and link to it). The last link's target may not exist yet: it is still the
// file to save. path itself when it is no link; "" when the links go round in circles.
std::string EngFileFollowLinks(const char *path);

// 0 when this user may read (R_OK) or write (W_OK) the file at path, else the errno that says
// why not (ENOENT when there is no such file).
int EngFileAccessError(const char *path, int how);

// For tests, which run as root, who may read and write anything: from now on a file's owner bits
// decide as they would for an ordinary user who owns the file. 0 turns this off.
void EngFileObeyOwnerModesForTests(char on);

#endif

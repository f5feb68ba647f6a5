// A data file that is there but cannot be read (its permissions, an I/O error), or anything in a
// data file's place that is not a regular file (a folder, a named pipe, a device), is left alone for
// the rest of the run: the game goes on as without it and never saves over it, so a copy restored
// with the wrong permissions loses nothing. A missing file is no such fault.
#ifndef ENG_FILE_UNREADABLE_H
#define ENG_FILE_UNREADABLE_H

// Reads the file at path through before its reader does, never waiting on it. 1 when something is
// there that could not be opened or read as a regular file: it is then logged as "Could not read
// <path>: reason", the player is told (once a run), and every later save of it fails. 0 when it
// was read whole or is missing.
char EngFileLeaveAloneIfUnreadable(const char *path);

// 1 when path, or the file its links lead to, is one this run left alone.
char EngFileIsLeftAlone(const char *path);

// For tests: forget the files left alone so far.
void EngFileForgetLeftAloneFilesForTests();

#endif

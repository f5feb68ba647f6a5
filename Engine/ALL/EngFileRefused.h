// A data file its reader refused (the wrong size, another version, values out of range) is
// replaced by the game's defaults the next time the game saves it. What it held may still matter
// to the player (a settings file one byte too long holds every best time), so that save first
// keeps its bytes as "<name>.damaged" beside it, beside the file its links lead to.
#ifndef ENG_FILE_REFUSED_H
#define ENG_FILE_REFUSED_H

#include <sys/stat.h>

#include <string>

// Called by a reader that found the file at path there and refused what it held. Returns 0, a
// reader's answer for a file it refused.
char EngFileNoteRefused(const char *path);

// 1 when target (its links already followed), as info describes it now, is still the very file
// this run refused: no one has replaced or changed it since.
char EngFileIsRefusedAsItWas(const std::string &target, const struct stat &info);

// target was saved anew: what it holds now is the game's own.
void EngFileForgetRefused(const std::string &target);

// For tests: forget the files refused so far.
void EngFileForgetRefusedFilesForTests();

#endif

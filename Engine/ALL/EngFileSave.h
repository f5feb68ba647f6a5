// Saving a file whole or not at all. The new content goes to a temporary file beside the old one
// (its name with ".tmp" added), is forced to the disk and then renamed over the old file, so that
// a crash, a power cut or a full disk at any moment leaves either the old or the new complete
// file, never an empty or half-written one.
//
// A save respects what the player set on the file: a symbolic link stays a link and the file it
// points to is saved (the temporary file goes beside that one); the file keeps its permission bits
// (a new file gets 0666 less the umask); a file this user may not write, one the run could not
// read, and a pipe, socket or device in the file's place are never replaced. Before a file its
// reader refused this run is written over, what it held is kept as "<name>.damaged" beside it;
// when that cannot be done, the save fails.
#ifndef ENG_FILE_SAVE_H
#define ENG_FILE_SAVE_H

#include "Engine/ALL/EngTypes.h"

// One stretch of a file written in pieces.
struct EngFilePiece
{
	const void *data;
	EngUInt32 size;
};

// Why a save did not complete: the file could not be made or replaced (or may not be written),
// its content could not be written to the disk, or the file is one the run could not read and so
// leaves alone.
enum EngFileSaveFailure
{
	ENG_FILE_SAVE_NOT_CREATED = 0,
	ENG_FILE_SAVE_NOT_WRITTEN = 1,
	ENG_FILE_SAVE_LEFT_ALONE = 2,
};

// Writes size bytes as the whole new content of path. 1 when path holds them; on any failure the
// old file is left as it was, the temporary file is removed, a line naming the path is logged, 0
// is returned and *failure (when given) says what went wrong.
char EngFileSaveWhole(const char *path, const void *data, EngUInt32 size, EngFileSaveFailure *failure = nullptr);
// The same for a file made of several pieces, written one after the other.
char EngFileSaveWholePieces(const char *path, const EngFilePiece *pieces, int count,
                            EngFileSaveFailure *failure = nullptr);

// Tells the player that a file could not be saved. A full disk makes every save fail, so only the
// first failure since the last save that worked is shown; later ones are logged as
// "title: message".
void EngFileSaveTellPlayer(const char *title, const char *message);
// The same with the game's usual words for the file at path. Nothing is shown for a file the run
// left alone: the player was told when it could not be read.
void EngFileSaveTellPlayerAbout(const char *path);
// Tells the player that the file at path could not be read and is left as it is; only the first
// such file of a run is shown, later ones are logged.
void EngFileTellPlayerNotRead(const char *path);

// What the player is told of.
enum EngFileAlertKind
{
	ENG_FILE_ALERT_NOT_SAVED = 0,
	ENG_FILE_ALERT_NOT_READ = 1,
};

// How a failed save or read is shown: by default a critical native alert, which is for a program
// without its window or on its way out; a program whose window is up shows it its own way. NULL
// restores the default.
typedef void (*EngFileSaveAlertHandler)(EngFileAlertKind kind, const char *title, const char *message);
void EngFileSaveSetAlertHandler(EngFileSaveAlertHandler handler);

// Removes what saves cut short by a crash left behind in folder: each regular file named
// "<name>.tmp" where name matches one of the count shell patterns (the game's own file names),
// and for each of those files that is a link, the regular file "<target>.tmp" beside the file the
// link leads to. Anything else stays. Returns the number removed.
int EngFileSaveRemoveLeftovers(const char *folder, const char *const *patterns, int count);

// For tests: from now on every save may write only limit bytes into its temporary file, after
// which the write fails as on a full disk; a negative limit turns this off.
void EngFileSaveSetWriteLimitForTests(long long limit);

#endif

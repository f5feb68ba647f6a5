// Saving a file whole or not at all. The new content goes to a temporary file beside the old one
// (its name with ".tmp" added), is forced to the disk and then renamed over the old file, so that
// a crash, a power cut or a full disk at any moment leaves either the old or the new complete
// file, never an empty or half-written one.
#ifndef ENG_FILE_SAVE_H
#define ENG_FILE_SAVE_H

#include "Engine/ALL/EngTypes.h"

// One stretch of a file written in pieces.
struct EngFilePiece
{
	const void *data;
	EngUInt32 size;
};

// Why a save did not complete: the file could not be made or replaced, or its content could not
// be written to the disk.
enum EngFileSaveFailure
{
	ENG_FILE_SAVE_NOT_CREATED = 0,
	ENG_FILE_SAVE_NOT_WRITTEN = 1,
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
// The same with the game's usual words for the file at path.
void EngFileSaveTellPlayerAbout(const char *path);

// How a failed save is shown: by default a critical native alert, which is for a program without
// its window or on its way out; a program whose window is up shows it its own way. NULL restores
// the default.
typedef void (*EngFileSaveAlertHandler)(const char *title, const char *message);
void EngFileSaveSetAlertHandler(EngFileSaveAlertHandler handler);

// For tests: from now on every save may write only limit bytes into its temporary file, after
// which the write fails as on a full disk; a negative limit turns this off.
void EngFileSaveSetWriteLimitForTests(long long limit);

#endif

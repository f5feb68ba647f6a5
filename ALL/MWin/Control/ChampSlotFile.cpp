/*
 * Moves championship slot images between disk and memory. A read needs the whole file, the
 * expected version float at its start and a record that passes its own checks; any refusal is
 * noted with the engine. A write hands the whole image to the engine's save routine.
 */
#include "ALL/MWin/Control/ChampSlotFile.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFileRefused.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFileUnreadable.h"

char ChampSlotImageAccepted(const unsigned char (&image)[CHAMP_SLOT_BYTES], GameTrackLink* link)
{
	ChampClass probe(link);
	// A scratch record built on the same link takes the image, so the record's own checks judge it
	// without touching any live championship.
	memcpy(probe.GetSlotImage(), image, CHAMP_SLOT_BYTES);
	return probe.IsRecordValid() && probe.laps >= 1 && probe.laps <= CHAMP_MAX_LAPS;
}

char ChampSlotRead(const char* path, unsigned char (&image)[CHAMP_SLOT_BYTES], GameTrackLink* link)
{
	// The buffer is zeroed first, so a refused read leaves nothing from an earlier image in it.
	memset(image, 0, CHAMP_SLOT_BYTES);
	if (!path || !path[0] || EngFileLeaveAloneIfUnreadable(path) || !EngFileExists(path, 0)) return 0;
	EngFile file;
	if (!file.OpenForReading(path, 0, 1)) return 0;
	char whole = file.Read(image, CHAMP_SLOT_BYTES, 1);
	file.Close();
	// What a refused slot held is kept aside when a new championship is saved over it.
	if (!whole) return EngFileNoteRefused(path);
	float version;
	// The version is the first float of the image; memcpy reads it from the byte buffer without an
	// aligned float access.
	memcpy(&version, image, sizeof(version));
	if (version != CHAMP_VERSION) return EngFileNoteRefused(path);
	if (ChampSlotImageAccepted(image, link)) return 1;
	DebugErrorAlt(ENG_FUNC, "Championship slot <%s> holds values out of range", path);
	return EngFileNoteRefused(path);
}

char ChampSlotWrite(const char* path, const void* image)
{
	if (!path || !path[0] || !image) return 0;
	// The slot screen tells the player itself.
	if (EngFileSaveWhole(path, image, CHAMP_SLOT_BYTES)) return 1;
	DebugErrorAlt(ENG_FUNC, "Could not save the championship to <%s>", path);
	return 0;
}

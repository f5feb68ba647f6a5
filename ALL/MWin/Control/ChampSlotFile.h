// A championship save slot on disk: the championship record's image (CHAMP_SLOT_BYTES bytes from
// its version field on). Reading accepts only a record the game can use; writing never destroys
// the previous save.
#ifndef CHAMP_SLOT_FILE_H
#define CHAMP_SLOT_FILE_H

#include "ALL/Source/Main/ChampClass.h"

#define CHAMP_NUM_SLOTS 8
// The longest race of any track, class and length is about 55 laps.
#define CHAMP_MAX_LAPS 100

class GameTrackLink;

// Reads the slot file at path into image. 1 when the file holds a whole record of this version
// whose class, level, stage, length, laps and computer-car strengths are in range; a damaged
// slot must not index the name, licence and track tables.
char ChampSlotRead(const char* path, unsigned char (&image)[CHAMP_SLOT_BYTES], GameTrackLink* link);
// 1 when image (a slot image) holds a championship the game can use.
char ChampSlotImageAccepted(const unsigned char (&image)[CHAMP_SLOT_BYTES], GameTrackLink* link);
// Writes image to a temporary file beside path and renames it over path, so that a failed save
// leaves the earlier save as it was. 1 when the slot holds the new record.
char ChampSlotWrite(const char* path, const void* image);

#endif

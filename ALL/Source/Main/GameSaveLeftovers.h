// The temporary files of saves cut short by a crash, cleared at start.
#ifndef GAME_SAVE_LEFTOVERS_H
#define GAME_SAVE_LEFTOVERS_H

// Removes "<name>.tmp" beside the game's own files in the data folder and its Drivers, Ghosts and
// Scores folders, and nothing else.
void GameRemoveSaveLeftovers();

#endif

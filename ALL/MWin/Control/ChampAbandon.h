// The order of a championship race that the player abandoned.
#ifndef CHAMP_ABANDON_H
#define CHAMP_ABANDON_H

struct _CarRace;

// The player's car (car 0) becomes last of the race's cars, with no time; the cars that were
// behind it move up one place, so no two cars share a place.
void ChampMovePlayerLast(_CarRace* records, int number_of_cars);

#endif

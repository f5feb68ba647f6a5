// The licences and awards a finished championship gives its driver.
#ifndef CHAMP_AWARDS_H
#define CHAMP_AWARDS_H

#include "ALL/Source/Main/UserRecord.h"

// place: the driver's final row in the standings, 0 for the winner. Third place or better gives
// the next level of the class (at Expert, the award of that place); a win also gives the first
// level of the next class. Nothing is taken away. Sets the driver's licence news when anything
// new was given and returns 1 then.
char ChampGrantLicences(UserRecord* driver, int formula, int level, int place);

#endif

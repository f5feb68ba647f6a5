// The display-settings module's way to the online version check. The online modules install
// their two operations here; until they do, every check answers "not checked" (0) and changes
// nothing, so start-up goes on as if no newer version were found.
#ifndef UPDATER_LINK_H
#define UPDATER_LINK_H

#include "Engine/ALL/EngTypes.h"

typedef EngInt32 _UpdaterProgramName;
#define UPDATER_PROGRAM_TARVO 14

typedef EngInt32 _UpdaterProgramType;
#define UPDATER_PROGRAM_TYPE_FULL 1

typedef char (*UpdaterWeeklyVersionCheckFunc)(_EngMiscDate* last_check, _UpdaterProgramName program, float version,
                                              _UpdaterProgramType type);
typedef char (*UpdaterFunc)(_UpdaterProgramName program, float version, _UpdaterProgramType type);

// Null functions remove the link again.
void UpdaterLinkInstall(UpdaterWeeklyVersionCheckFunc weekly_check, UpdaterFunc updater);
char UpdaterLinkIsInstalled();

// Forwarded to the installed operations; "not checked" (0) without them.
char UpdaterLinkDoWeeklyVersionCheck(_EngMiscDate* last_check, _UpdaterProgramName program, float version,
                                     _UpdaterProgramType type);
char UpdaterLinkRunUpdater(_UpdaterProgramName program, float version, _UpdaterProgramType type);

#endif

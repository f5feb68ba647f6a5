/*
 * Holds the two operations installed by the online modules and forwards calls to them. Both start
 * null. Each forwarding call checks only its own pointer, so with just one installed that one
 * works while UpdaterLinkIsInstalled reports 0.
 */
#include "Multi_Engine/Modules/UpdaterLink.h"

#include "Engine/ALL/EngDebug.h"

static UpdaterWeeklyVersionCheckFunc updater_link_weekly = nullptr;
static UpdaterFunc updater_link_updater = nullptr;

void UpdaterLinkInstall(UpdaterWeeklyVersionCheckFunc weekly_check, UpdaterFunc updater)
{
  updater_link_weekly = weekly_check;
  updater_link_updater = updater;
}

char UpdaterLinkIsInstalled()
{
  return updater_link_weekly != nullptr && updater_link_updater != nullptr;
}

char UpdaterLinkDoWeeklyVersionCheck(_EngMiscDate* last_check, _UpdaterProgramName program, float version,
                                     _UpdaterProgramType type)
{
  if (!updater_link_weekly)
  {
    // Without the check, last_check is left untouched and the caller sees 0.
    DebugInfoAlt(ENG_FUNC, "Version not checked: no updater in this build.");
    return 0;
  }
  return updater_link_weekly(last_check, program, version, type);
}

char UpdaterLinkRunUpdater(_UpdaterProgramName program, float version, _UpdaterProgramType type)
{
  if (!updater_link_updater)
  {
    DebugInfoAlt(ENG_FUNC, "Version not checked: no updater in this build.");
    return 0;
  }
  return updater_link_updater(program, version, type);
}

#include "Engine/ALL/AL/EngALContext.h"

#include <AL/alut.h>

#include "Engine/ALL/EngDebug.h"

static int eng_al_users = 0;

char EngALContextAcquire()
{
  if (eng_al_users > 0)
  {
    eng_al_users++;
    return 1;
  }
  if (!alutInit(nullptr, nullptr))
  {
    // Without an audio device the game runs on silently.
    DebugErrorAlt(ENG_FUNC, "No audio device, the game is silent: %s", alutGetErrorString(alutGetError()));
    return 0;
  }
  eng_al_users = 1;
  return 1;
}

void EngALContextRelease()
{
  if (eng_al_users <= 0)
    return;
  if (--eng_al_users == 0)
    alutExit();
}

char EngALContextExists()
{
  return eng_al_users > 0;
}

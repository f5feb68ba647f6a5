#include "Engine/ALL/AL/EngALContext.h"

#include <AL/alc.h>
#include <AL/efx.h>
#include <AL/alut.h>

#include "Engine/ALL/EngDebug.h"

namespace
{
int eng_al_users = 0;
ALCdevice* eng_al_device = nullptr;
ALCcontext* eng_al_context = nullptr;

// OpenAL Soft sets aside (and clears) the mixing state of 256 voices when it makes a context,
// whatever number of sources is asked for, with room in each for the auxiliary effect sends: 2
// of them unless asked otherwise, about 3 KB a voice. The game sends nothing to effects.
const ALCint kContextAttributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};

void CloseDevice()
{
  alcMakeContextCurrent(nullptr);
  if (eng_al_context)
    alcDestroyContext(eng_al_context);
  if (eng_al_device)
    alcCloseDevice(eng_al_device);
  eng_al_context = nullptr;
  eng_al_device = nullptr;
}
}  // namespace

char EngALContextAcquire()
{
  if (eng_al_users > 0)
  {
    eng_al_users++;
    return 1;
  }
  // ALUT loads the sounds; the device and its context are made here, with the sources asked for.
  if (!alutInitWithoutContext(nullptr, nullptr))
  {
    DebugErrorAlt(ENG_FUNC, "No audio device, the game is silent: %s", alutGetErrorString(alutGetError()));
    return 0;
  }
  eng_al_device = alcOpenDevice(nullptr);
  if (eng_al_device)
    eng_al_context = alcCreateContext(eng_al_device, kContextAttributes);
  if (!eng_al_context || !alcMakeContextCurrent(eng_al_context))
  {
    DebugErrorAlt(ENG_FUNC, "No audio device, the game is silent: %s",
                  eng_al_device ? "could not create the context" : "could not open the device");
    CloseDevice();
    alutExit();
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
  {
    CloseDevice();
    alutExit();
  }
}

char EngALContextExists()
{
  return eng_al_users > 0;
}

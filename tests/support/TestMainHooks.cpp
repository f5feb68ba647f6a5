/*
 * Supplies the game's start-up hooks for test programs. The create hook builds the program through
 * the settable factory, or a plain EngProgram, and keeps it for the exit hook to delete. Window
 * parameters are filled with defaults once.
 */
#include "tests/support/TestMainHooks.h"

#include "Engine/ALL/EngDebug.h"

namespace
{
EngProgram* (*program_factory)() = nullptr;
EngProgram* hooks_program = nullptr;  // held here, as the game holds its program
_EngCreateWindowParms hooks_parms;
bool hooks_parms_set = false;
}  // namespace

void TestMainHooksSetProgramFactory(EngProgram* (*factory)())
{
  program_factory = factory;
}

EngProgram* TestMainHooksGetProgram()
{
  return hooks_program;
}

char MainCreateAndInitMainProgram(void* platform, int argc, char** argv, int* exit_code)
{
  hooks_program = program_factory ? program_factory() : new EngProgram();
  char result = hooks_program->Init(platform, argc, argv);
  // A negative Init result ends start-up with exit code 0 and no error, zero reports a failure
  // with -1, and a positive result carries on.
  if (result < 0)
  {
    *exit_code = 0;
    return 0;
  }
  if (result == 0)
  {
    DebugErrorAlt(ENG_FUNC, "Init Failed");
    *exit_code = -1;
    return 0;
  }
  return 1;
}

void MainExitAndDeleteMainProgram(char)
{
  if (!hooks_program)
    return;
  hooks_program->Exit(1);
  delete hooks_program;
  hooks_program = nullptr;
}

char const* MainGetGameName()
{
  return "Tarvo Tarvo !!!";
}

_EngCreateWindowParms* MainGetCreateWindowParms()
{
  // Defaults are written only on the first call, so a test's changes through the returned pointer
  // survive later calls.
  if (!hooks_parms_set)
  {
    EngWindowSetDefaultCreateWindowParms(&hooks_parms);
    hooks_parms_set = true;
  }
  return &hooks_parms;
}

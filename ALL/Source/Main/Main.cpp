// The game's entry and, until the race game takes over, a small program that opens the game
// window, runs the 60 frames-a-second loop clearing the screen, and quits on Escape.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMainHooks.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngWindow_LNX.h"
#include "Multi_Engine/Misc/PrefFolder.h"

namespace
{
class Program : public EngProgram
{
public:
  char InputCB(_EngDesktopInputType type, EngInputParm1 parm1, EngInputParm2) override
  {
    if (type == ENG_DESKTOP_INPUT_KEY_DOWN && parm1.i == ENG_KEY_ESCAPE)
    {
      SetExitingFlag();
      return 1;
    }
    return 0;
  }
};

Program* game_program = nullptr;
_EngCreateWindowParms game_window_parms;
bool game_window_parms_set = false;
bool game_first_start = true;
}  // namespace

char MainCreateAndInitMainProgram(void* platform, int argc, char** argv, int* exit_code)
{
  if (game_first_start)
  {
    game_first_start = false;
    PrefFolderSetup("Tarvo Tarvo", 1, "LogFile.txt", 1);
  }
  game_program = new Program();
  char result = game_program->Init(platform, argc, argv);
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
  if (!game_program)
    return;
  game_program->Exit(1);
  delete game_program;
  game_program = nullptr;
}

char const* MainGetGameName()
{
  return "Tarvo Tarvo !!!";
}

_EngCreateWindowParms* MainGetCreateWindowParms()
{
  if (!game_window_parms_set)
  {
    EngWindowSetDefaultCreateWindowParms(&game_window_parms);
    game_window_parms_set = true;
  }
  return &game_window_parms;
}

int main(int argc, char** argv)
{
  return EngMain_LNX(argc, argv);
}

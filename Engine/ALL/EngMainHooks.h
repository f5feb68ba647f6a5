// What the game supplies to the program frame: its program object, title, window parameters.
#ifndef ENG_MAIN_HOOKS_H
#define ENG_MAIN_HOOKS_H

#include "Engine/ALL/EngWindowParms.h"

char MainCreateAndInitMainProgram(void* platform, int argc, char** argv, int* exit_code);
void MainExitAndDeleteMainProgram(char ok);
char const* MainGetGameName();
_EngCreateWindowParms* MainGetCreateWindowParms();

#endif

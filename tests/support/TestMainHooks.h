// The game's start-up hooks, as a test program supplies them: a settable program factory and
// the game's window parameters.
#ifndef TEST_MAIN_HOOKS_H
#define TEST_MAIN_HOOKS_H

#include "Engine/ALL/EngMainHooks.h"
#include "Engine/ALL/EngProgram.h"

// Makes the program object that MainCreateAndInitMainProgram creates (a plain EngProgram when
// unset); the hooks own it.
void TestMainHooksSetProgramFactory(EngProgram* (*factory)());
EngProgram* TestMainHooksGetProgram();

#endif

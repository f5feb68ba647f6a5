// The game object for the fuzz targets of its files: made once, without a window, over a data
// folder of the process's own (as the game tests do).
#ifndef FUZZ_GAME_H
#define FUZZ_GAME_H

#include <stdlib.h>

#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {

inline Game* TheGame()
{
    static Game* game = [] {
        EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertToStandardError_LNX);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("XDG_DATA_HOME", (TempFolder() + "/data").c_str(), 1);
        FUZZ_CHECK(MainSetupMainSettings());
        static Program program;
        main_program = &program;
        return new Game(&program, "Game", 0);
    }();
    return game;
}

}  // namespace fuzz

#endif

// Controller files: the current driver's mapping file, loaded and applied to the devices.
#include "ALL/Source/Main/Input.h"
#include "ALL/Source/Main/UsersClass.h"
#include "Engine/ALL/EngString.h"
#include "tests/fuzz/FuzzGame.h"

// The game is made before the first input, so that its making never counts as a slow input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::TheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    Game* game = fuzz::TheGame();
    EngSafeStrcpy(game->users->users[0].name, "Fuzzer", USER_NAME_SIZE);
    const char* file = game->input->GetConfigFilename(0, 1);
    FUZZ_CHECK(file && file[0]);
    fuzz::WriteFile(file, data, size);
    game->input->LoadSettings(0);
    return 0;
}

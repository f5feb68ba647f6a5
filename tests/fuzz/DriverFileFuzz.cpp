// Driver files: one laid in the drivers folder and loaded into the current driver's slot as the
// game loads its last driver. A loaded driver must hold only values the game can use.
#include <string.h>

#include "ALL/Source/Main/TrackInfo.h"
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
    UsersClass* users = game->users;
    const char* file = users->GetFilename("Fuzzer", nullptr, 1);
    FUZZ_CHECK(file != nullptr);
    fuzz::WriteFile(file, data, size);
    users->SetDefaults(0);
    EngSafeStrcpy(users->users[0].name, "Fuzzer", USER_NAME_SIZE);
    if (users->LoadMainUser()) {
        const UserRecord& u = users->users[0];
        FUZZ_CHECK(memchr(u.name, 0, sizeof(u.name)) != nullptr);
        FUZZ_CHECK(u.formula_zzz >= 0 && u.formula_zzz < USER_NUM_FORMULAS);
        for (int f = 0; f < USER_NUM_FORMULAS; f++)
            FUZZ_CHECK(u.formulas[f].level_zzz >= 0 && u.formulas[f].level_zzz < USER_NUM_LEVELS);
        FUZZ_CHECK(u.time_trials_track >= 0 && u.time_trials_track < TRACK_INFO_NUM_TRACKS);
        // The quick race starts on this track and moves on to the next one after each race.
        FUZZ_CHECK(u.quick_race_track >= 0 && u.quick_race_track < TRACK_INFO_NUM_TRACKS);
        FUZZ_CHECK(u.quick_race_laps > 0);
        FUZZ_CHECK(u.time_trials_laps > 0);
    }
    return 0;
}

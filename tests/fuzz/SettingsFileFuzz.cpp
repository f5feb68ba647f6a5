// "Settings.dat": the last driver and the local best-times tables. The file is a fixed block
// of 384,496 bytes; inputs of another size are laid over a sound block (and their first four
// bytes spread over every table's count), so that the fuzzer reaches what the game reads.
#include <string.h>

#include <vector>

#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/UsersClass.h"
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
    SettingsClass* settings = game->settings;
    settings->Pre3dInit();
    if (size > 0 && data[0] == 'R') {
        // The raw bytes as the whole file.
        fuzz::WriteFile(settings->path, data + 1, size - 1);
    } else {
        std::vector<uint8_t> image(SETTINGS_FILE_SIZE, 0);
        SettingsFile* block = (SettingsFile*)image.data();
        memcpy(image.data() + 4, data, size < SETTINGS_FILE_SIZE - 4 ? size : SETTINGS_FILE_SIZE - 4);
        block->version = SETTINGS_VERSION;
        EngInt32 count = 0;
        memcpy(&count, data, size < 4 ? size : 4);
        for (auto& formula : block->tables)
            for (auto& track : formula)
                for (auto& table : track)
                    table.num_times = count;
        fuzz::WriteFile(settings->path, image.data(), image.size());
    }
    if (!settings->Load())
        return 0;
    const UserRecord* driver = &game->users->users[0];
    for (int f = 0; f < SETTINGS_NUM_FORMULAS; f++)
        for (int t = 0; t < SETTINGS_NUM_TRACKS; t++)
            for (int l = 0; l < SETTINGS_NUM_LAP_CHOICES; l++) {
                int n = settings->GetNumTimes(f, t, l);
                FUZZ_CHECK(n >= 0 && n <= SETTINGS_MAX_TIMES);
                settings->GetTrialFastestTimesForRange(f, t, l, (_ScoresRange)((f + t + l) % SCORES_NUM_RANGES));
                FUZZ_CHECK(settings->num_trial_times >= 0 && settings->num_trial_times <= SETTINGS_MAX_TIMES);
            }
    settings->InsertTrialTime(0, 0, 0, driver, 60000);
    settings->InsertTrialTime(3, 5, 4, driver, 1);
    return 0;
}

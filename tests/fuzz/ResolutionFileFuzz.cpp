// "Resolution.dat", the display settings, loaded as the game's start does (the values it takes
// become the window's size and place).
#include <string.h>

#include <vector>

#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    static bool ready = [] {
        setenv("XDG_DATA_HOME", (fuzz::TempFolder() + "/data").c_str(), 1);
        PrefFolderSetup("Tarvo Tarvo", 0, "LogFile.txt", 1);
        ResolutionSetupModule(UPDATER_PROGRAM_TARVO, UPDATER_PROGRAM_TYPE_FULL, 1.5f, 1.5f, nullptr, 0, 1, 1, 0, 0,
                              "Resolution", "License", "License.txt", "Resolution", "Title.jpg");
        return true;
    }();
    (void)ready;
    const char* path = ResolutionGetSettingsPath();
    FUZZ_CHECK(path && path[0]);
    if (size > 0 && data[0] == 'R') {
        fuzz::WriteFile(path, data + 1, size - 1);
    } else {
        // The whole file with this game's settings version, the rest from the fuzzer.
        std::vector<uint8_t> image(RESOLUTION_FILE_SIZE, 0);
        memcpy(image.data(), data, size < image.size() ? size : image.size());
        _ResolutionSettings* settings = (_ResolutionSettings*)image.data();
        settings->settings_version = 1.5f;
        fuzz::WriteFile(path, image.data(), image.size());
    }
    ResolutionLoadSettings();
    FUZZ_CHECK(memchr(resolution.language_name, 0, sizeof(resolution.language_name)) != nullptr);
    return 0;
}

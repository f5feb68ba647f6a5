// Language files: the game's texts folder with an English file (and a second language) made of
// the fuzzer's bytes, loaded and looked up as the game does.
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/ALL/EngLanguages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    static bool ready = [] {
        mkdir((fuzz::TempFolder() + "/Languages").c_str(), 0700);
        return chdir(fuzz::TempFolder().c_str()) == 0;
    }();
    FUZZ_CHECK(ready);
    // The first half is English, the rest French (a translation read beside the English file).
    size_t half = size / 2;
    fuzz::WriteFile("Languages/English.txt", data, half);
    fuzz::WriteFile("Languages/French.txt", data + half, size - half);
    if (EngLanguagesInit("Languages", "French", 0)) {
        EngLanguagesInitFinished();
        int n = EngLanguagesGetNumTokensForCurrentLanguage();
        for (int i = 0; i < n && i < 64; i++) {
            const char* token = EngLanguagesGetTokenAtPos(i);
            EngLanguagesGetTextAtPos(i);
            if (token) {
                EngLanguagesGetString(token);
                EngLanguagesGetString(token, 1);
                char out[256];
                EngLanguagesSetStringFromTokenWith3Args(token, "a", "b", "c", out, sizeof(out));
            }
        }
        EngLanguagesSetCurrentLanguage("English");
        EngLanguagesGetCurrentLanguageNameNative();
        EngLanguagesGetCurrentLanguageFlagCode();
    }
    EngLanguagesExit();
    return 0;
}

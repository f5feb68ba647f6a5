// The cached world-times list in the per-user "Scores" folder: a fresh cache (written now, of
// this game version) whose count and records are the fuzzer's bytes, loaded as the list does
// and read back through the filter; raw files too.
#include <string.h>

#include <string>

#include "Engine/ALL/EngMemory.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "tests/Multi_Engine/Scores/ScoresTestTime.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const EngUInt16 kVersion = 140;

char KeepEverySecond(_ScoresScore* score) { return score->v1 % 2 == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    static bool ready = [] {
        setenv("XDG_DATA_HOME", (fuzz::TempFolder() + "/data").c_str(), 1);
        return PrefFolderSetup("Tarvo Tarvo", 0, "LogFile.txt", 1) != nullptr;
    }();
    FUZZ_CHECK(ready);
    ScoresMain scores;
    FUZZ_CHECK(scores.Setup(SCORES_PROGRAM_TARVO, kVersion, 100, 12003, SCORES_RANGE_YEAR, nullptr, 0, 60) == 1);
    std::string bytes;
    if (size > 0 && data[0] == 'R') {
        bytes.assign((const char*)data + 1, size - 1);
    } else {
        _EngMiscDateAndTime written = ScoresTestTimeMinutesAgo(0);
        bytes.append((const char*)&kVersion, sizeof(kVersion));
        bytes.append((const char*)&written, sizeof(written));
        bytes.append((const char*)data, size);
    }
    fuzz::WriteFile(scores.GetCacheFileName(), (const uint8_t*)bytes.data(), bytes.size());
    // The first call arms the list's timer; the cache is read when it is due.
    scores.UpdateIfNeeded(1);
    scores.UpdateIfNeeded(1);
    int n = scores.GetNumScores();
    FUZZ_CHECK(n >= 0 && n <= 100);
    for (int i = 0; i < n; i++)
        FUZZ_CHECK(memchr(scores.GetScore(i)->name, 0, sizeof(scores.GetScore(i)->name)) != nullptr);
    int read = 0;
    _ScoresScore* kept = scores.GetSavedFileScores(KeepEverySecond, &read);
    FUZZ_CHECK(read >= 0);
    if (kept)
        EngFree(kept, 1, "ScoresCacheFuzz");
    scores.End();
    return 0;
}

// The world-times list reply, parsed as the download's end parses it (and its lines one by one).
#include <string.h>

#include <string>

#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

ScoresMain* TheList()
{
    // Made once on first use and never deleted, so the list and what earlier replies left in it
    // carry over from one input to the next. XDG_DATA_HOME is set before PrefFolderSetup runs.
    static ScoresMain* scores = [] {
        setenv("XDG_DATA_HOME", (fuzz::TempFolder() + "/data").c_str(), 1);
        PrefFolderSetup("Tarvo Tarvo", 0, "LogFile.txt", 1);
        ScoresMain* made = new ScoresMain();
        FUZZ_CHECK(made->Setup(SCORES_PROGRAM_TARVO, 140, 100, 12003, SCORES_RANGE_YEAR, nullptr, 0, 60) == 1);
        return made;
    }();
    return scores;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    ScoresMain* scores = TheList();
    std::string reply((const char*)data, size);
    EngInternetThreadReadResult result = 0;
    char message[SCORES_MESSAGE_SIZE];
    // result and message are outputs, and message must come back zero-terminated within
    // SCORES_MESSAGE_SIZE.
    scores->HandleReply(reply.c_str(), (EngUInt32)reply.size(), &result, message);
    FUZZ_CHECK(memchr(message, 0, sizeof(message)) != nullptr);
    int n = scores->GetNumScores();
    // The upper bound is the same 100 that Setup is given.
    FUZZ_CHECK(n >= 0 && n <= 100);
    for (int i = 0; i < n; i++) {
        _ScoresScore* score = scores->GetScore(i);
        FUZZ_CHECK(score != nullptr);
        FUZZ_CHECK(memchr(score->name, 0, sizeof(score->name)) != nullptr);
    }
    // Each line alone, as the list reader takes them.
    size_t start = 0;
    // Lines are cut at each newline. "ab\n" gives only "ab", because start then equals the size
    // and the loop ends, while "\n\n" gives two empty lines.
    while (start < reply.size()) {
        size_t end = reply.find('\n', start);
        if (end == std::string::npos)
            end = reply.size();
        _ScoresScore score;
        // The record is zeroed for each line, so nothing from the previous line's parse remains in
        // it.
        memset(&score, 0, sizeof(score));
        ScoresMainParseListLine(reply.substr(start, end - start).c_str(), &score);
        start = end + 1;
    }
    return 0;
}

// Helpers shared by the fuzz targets: a private temporary folder for readers that take a path,
// and files written into it from the fuzzer's bytes.
#ifndef FUZZ_SUPPORT_H
#define FUZZ_SUPPORT_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "Engine/ALL/EngDebug.h"

namespace fuzz {

// A folder of this process's own under $TMPDIR, made once and reused by every input.
inline const std::string& TempFolder()
{
    static std::string folder = [] {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/tarvo-fuzz.XXXXXX";
        char* made = mkdtemp(&pattern[0]);
        if (!made) {
            perror("mkdtemp");
            abort();
        }
        return std::string(made);
    }();
    return folder;
}

// Writes the bytes to a file (a name inside TempFolder() when not absolute); returns its path.
inline std::string WriteFile(const std::string& name, const uint8_t* data, size_t size)
{
    std::string path = name.empty() || name[0] != '/' ? TempFolder() + "/" + name : name;
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) {
        perror(path.c_str());
        abort();
    }
    if (size && fwrite(data, 1, size, f) != size)
        abort();
    fclose(f);
    return path;
}

// The in-memory log keeps its messages; clearing it per input keeps each run alike.
inline void ClearLog() { DebugClearLog(0); }

// Stops the target with a message when a reader hands back something its callers can not use.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);      \
            abort();                                                                           \
        }                                                                                      \
    } while (0)

}  // namespace fuzz

#endif

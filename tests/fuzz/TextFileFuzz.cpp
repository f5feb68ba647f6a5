// Text files with or without a byte-order mark (ANSI, UTF-8, UTF-16LE/BE), read line by line and
// character by character with small and default buffers.
#include "Engine/ALL/TextFiles/EzTextFile.h"
#include "Engine/ALL/TextFiles/EzTextFileUtils.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = fuzz::WriteFile("input.txt", data, size);
    // Readers of two-byte units need an even buffer.
    int bufsize = size % 2 ? 0 : 8;
    {
        TextFile file;
        if (file.Open(path.c_str(), TF_READ, 0, bufsize) == 0) {
            char* line = nullptr;
            char lost = 0;
            while (file.ReadLine(&lost, &line) == 0) {
            }
            free_block(line);
            file.Close();
        }
    }
    {
        TextFile file;
        if (file.Open(path.c_str(), TF_READ, 0, bufsize) == 0) {
            while (file.ReadChar() >= 0) {
            }
            file.Close();
        }
    }
    return 0;
}

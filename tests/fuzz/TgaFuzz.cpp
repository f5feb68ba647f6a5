// The engine's own TGA reader (EngTga), on a file made of the fuzzer's bytes.
#include "Engine/ALL/EngTga.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    std::string path = fuzz::WriteFile("input.tga", data, size);
    int width = 0, height = 0, bpp = 0;
    EngTga probe;
    probe.GetSizeFromFile(path.c_str(), &width, &height, &bpp);
    EngTga tga;
    if (tga.LoadFromFile(path.c_str(), 1)) {
        FUZZ_CHECK(tga.m_width > 0 && tga.m_height > 0 && tga.m_data);
        FUZZ_CHECK((size_t)tga.m_data_size == (size_t)tga.m_width * tga.m_height * 4);
        // Touch the first and last pixel, as every use of the image does.
        volatile EngUInt32 first = tga.m_data[0];
        volatile EngUInt32 last = tga.m_data[(size_t)tga.m_width * tga.m_height - 1];
        (void)first;
        (void)last;
    }
    return 0;
}

// The JPEG reader (libjpeg-turbo through EngJpeg): header query, decode, decode with alpha.
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/Jpeg/EngJpeg.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    std::string path = fuzz::WriteFile("input.jpg", data, size);
    unsigned int width = 0, height = 0, components = 0;
    if (!EngJpegGetFileInfo(path.c_str(), &width, &height, &components))
        return 0;
    unsigned char* rgb = EngJpegReadFileToBuffer(path.c_str(), &width, &height);
    if (rgb) {
        // The callers size the pixels by the header's component count.
        FUZZ_CHECK(width > 0 && height > 0 && components > 0);
        volatile unsigned char last = rgb[(size_t)width * height * components - 1];
        (void)last;
        EngFree(rgb, 1, "JpegFuzz");
    }
    // Only three-component files are given an alpha channel.
    unsigned char* rgba = EngJpegReadFileToBufferWithAlpha(path.c_str(), (char)(size % 10), &width, &height);
    if (rgba) {
        volatile unsigned char last = rgba[(size_t)width * height * 4 - 1];
        (void)last;
        EngFree(rgba, 1, "JpegFuzz");
    }
    return 0;
}

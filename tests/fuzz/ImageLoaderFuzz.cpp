// The general image loader behind every texture that is not a JPEG (PNG, TGA, BMP ...), with
// each channel count the textures ask for, and its JPEG signature test.
#include "Engine/ALL/EngImageLoader.h"
#include "Engine/ALL/EngMemory.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ClearLog();
    std::string path = fuzz::WriteFile("input.img", data, size);
    EngImageLoaderIsJpegFile(path.c_str());
    // The textures ask for the file's own channels, or for three or four.
    static const int kForce[] = {0, 3, 4};
    int force = kForce[size % 3];
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels =
        SOIL_load_OGL_texture_to_memory(path.c_str(), force, ENG_SOIL_FLAG_MULTIPLY_ALPHA, &width, &height, &channels);
    if (pixels) {
        FUZZ_CHECK(width > 0 && height > 0 && channels >= 1 && channels <= 4);
        volatile unsigned char last = pixels[(size_t)width * height * channels - 1];
        (void)last;
        EngFree(pixels, 1, "ImageLoaderFuzz");
    }
    return 0;
}

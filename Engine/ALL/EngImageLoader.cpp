#include "Engine/ALL/EngImageLoader.h"

#include <stdio.h>
#include <string.h>

#include <SOIL/SOIL.h>
#include <SOIL/stb_image_aug.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"

namespace {

char last_result[256] = "SOIL initialized";

void SetLastResult(const char* text)
{
    snprintf(last_result, sizeof(last_result), "%s", text ? text : "(none)");
}

unsigned char* ReadWholeFile(const char* file, EngUInt32* size)
{
    *size = 0;
    EngFile f;
    if (!file || !file[0] || !f.OpenForReading(file, 0, 0))
        return nullptr;
    EngUInt32 n = f.GetSize();
    if (n == 0)
        return nullptr;
    unsigned char* data = (unsigned char*)EngMalloc(n, "SOIL_load_OGL_texture_to_memory", 0);
    if (!data)
        return nullptr;
    if (f.FRead(data, n) != n) {
        EngFree(data, 1, "SOIL_load_OGL_texture_to_memory");
        return nullptr;
    }
    *size = n;
    return data;
}

}  // namespace

unsigned char* SOIL_load_OGL_texture_to_memory(const char* file, int forceChannels, unsigned int flags, int* width,
                                               int* height, int* channels)
{
    if (flags & ENG_SOIL_FLAG_DDS_LOAD_DIRECT) {
        SetLastResult("SOIL_load_OGL_texture_to_memory(): SOIL_FLAG_DDS_LOAD_DIRECT not supported");
        return nullptr;
    }
    EngUInt32 size = 0;
    unsigned char* content = ReadWholeFile(file, &size);
    if (!content) {
        SetLastResult("Unable to open file");
        return nullptr;
    }
    int w = 0, h = 0, fileChannels = 0;
    unsigned char* pixels = SOIL_load_image_from_memory(content, (int)size, &w, &h, &fileChannels, forceChannels);
    EngFree(content, 1, "SOIL_load_OGL_texture_to_memory");
    if (!pixels) {
        SetLastResult(SOIL_last_result());
        return nullptr;
    }
    int count = (forceChannels >= 1 && forceChannels <= 4) ? forceChannels : fileChannels;
    if (flags & ENG_SOIL_FLAG_MULTIPLY_ALPHA) {
        size_t n = (size_t)w * h;
        if (count == 2) {
            for (size_t i = 0; i < n; i++) {
                unsigned int a = pixels[i * 2 + 1];
                pixels[i * 2] = (unsigned char)((pixels[i * 2] * a + 128) >> 8);
            }
        } else if (count == 4) {
            for (size_t i = 0; i < n; i++) {
                unsigned int a = pixels[i * 4 + 3];
                for (int c = 0; c < 3; c++)
                    pixels[i * 4 + c] = (unsigned char)((pixels[i * 4 + c] * a + 128) >> 8);
            }
        }
    }
    SetLastResult("Image loaded");
    if (width)
        *width = w;
    if (height)
        *height = h;
    if (channels)
        *channels = count;
    // SOIL hands out malloc'd pixels, which EngFree releases.
    return pixels;
}

const char* EngImageLoaderLastResult() { return last_result; }

int EngImageLoaderIsJpegFile(const char* file)
{
    // The signature test looks at the start of the file only.
    EngFile f;
    if (!file || !file[0] || !f.OpenForReading(file, 0, 0))
        return -1;
    unsigned char head[1024];
    EngUInt32 n = f.FRead(head, sizeof(head));
    f.Close();
    if (n == 0)
        return -1;
    return stbi_jpeg_test_memory(head, (int)n) ? 1 : 0;
}

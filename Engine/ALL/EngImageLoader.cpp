/*
 * Loads image files into memory through stb_image after screening their bytes. ReadWholeFile reads
 * the file into an EngMalloc buffer. EngImageLoaderCheckHeader refuses JPEGs and accepts only a
 * known signature or a plausible TGA header, then asks stb_image for the size and checks it
 * against ENG_IMAGE_LOADER_MAX_SIDE. SOIL_load_OGL_texture_to_memory decodes the file, can
 * premultiply alpha, and leaves a status text that EngImageLoaderLastResult returns.
 * EngImageLoaderIsJpegFile tests only the start of a file.
 */
#include "Engine/ALL/EngImageLoader.h"

#include <stdio.h>
#include <string.h>

#include <stb_image.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"

namespace {

// One shared status buffer that each load call overwrites, so it must be read before the next
// call.
char last_result[256] = "Loader initialized";

void SetLastResult(const char* text)
{
    // Text longer than 255 characters is cut, and a null text is recorded as "(none)".
    snprintf(last_result, sizeof(last_result), "%s", text ? text : "(none)");
}

unsigned char* ReadWholeFile(const char* file, EngUInt32* size)
{
    *size = 0;
    EngFile f;
    if (!file || !file[0] || !f.OpenForReading(file, 0, 0))
        return nullptr;
    EngUInt32 n = f.GetSize();
    // A zero-length file fails like one that cannot be opened.
    if (n == 0)
        return nullptr;
    unsigned char* data = (unsigned char*)EngMalloc(n, "SOIL_load_OGL_texture_to_memory", 0);
    if (!data)
        return nullptr;
    // A short read frees the buffer and fails, so callers never see partial data.
    if (f.FRead(data, n) != n) {
        EngFree(data, 1, "SOIL_load_OGL_texture_to_memory");
        return nullptr;
    }
    *size = n;
    return data;
}

// A JPEG starts with its start-of-image marker, after any fill bytes (0xFF).
char IsJpegStart(const unsigned char* data, size_t size)
{
    // Bytes FF FF D8 pass, while a lone FF fails because i reaches size.
    if (size == 0 || data[0] != 0xFF)
        return 0;
    size_t i = 1;
    while (i < size && data[i] == 0xFF)
        i++;
    return i < size && data[i] == 0xD8;
}

char StartsWith(const unsigned char* data, size_t size, const char* signature, size_t length)
{
    return size >= length && memcmp(data, signature, length) == 0;
}

// The formats with a signature of their own; everything else the decoders could only take as
// a TGA.
char HasSignature(const unsigned char* data, size_t size)
{
    return StartsWith(data, size, "\x89PNG", 4) || StartsWith(data, size, "BM", 2) ||
           StartsWith(data, size, "GIF8", 4) || StartsWith(data, size, "8BPS", 4) ||
           StartsWith(data, size, "#?RADIANCE", 10) || StartsWith(data, size, "#?RGBE", 6) ||
           StartsWith(data, size, "P5", 2) || StartsWith(data, size, "P6", 2) ||
           StartsWith(data, size, "\x53\x80\xF6\x34", 4) || IsJpegStart(data, size);
}

// Little-endian 16-bit value: bytes 0x20 0x01 give 288.
int Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }

// Always returns 0, so callers can return its result directly; reason is optional.
char Refuse(char* reason, size_t reason_size, const char* text)
{
    if (reason && reason_size)
        snprintf(reason, reason_size, "%s", text);
    return 0;
}

// The 18-byte TGA header: image type, colour map and pixel size must make a picture the
// decoder reads as what it claims to be, and an uncompressed file must hold its pixels.
char CheckTgaHeader(const unsigned char* h, size_t size, char* reason, size_t reason_size)
{
    if (size < 18)
        return Refuse(reason, reason_size, "Damaged TGA header: file shorter than its header");
    // The header fields are the ID length at byte 0, colour map type at 1, image type at 2, map
    // length at 5, map entry bits at 7, width at 12, height at 14 and pixel depth at 16.
    const int id_length = h[0], map_type = h[1], type = h[2];
    const int map_length = Le16(h + 5), map_bits = h[7];
    const int width = Le16(h + 12), height = Le16(h + 14), bits = h[16];
    // Removing the run-length bit maps 9, 10 and 11 onto 1, 2 and 3.
    const int base = type & 7;
    if ((type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11) || map_type > 1)
        return Refuse(reason, reason_size, "Damaged TGA header: unknown image type");
    if (base == 1) {
        // Colour-mapped: a map of real colours and one- or two-byte indexes into it.
        if (map_type != 1 || map_length == 0 || (map_bits != 15 && map_bits != 16 && map_bits != 24 && map_bits != 32) ||
            (bits != 8 && bits != 16))
            return Refuse(reason, reason_size, "Damaged TGA header: bad colour map");
    } else if (base == 2) {
        if (bits != 15 && bits != 16 && bits != 24 && bits != 32)
            return Refuse(reason, reason_size, "Damaged TGA header: bad pixel size");
    } else if (bits != 8 && bits != 16) {
        return Refuse(reason, reason_size, "Damaged TGA header: bad pixel size");
    }
    if (width == 0 || height == 0)
        return Refuse(reason, reason_size, "Damaged TGA header: no pixels");
    // Run-length types (8 and above) get no length check, since their size cannot be worked out
    // from the header.
    if (type < 8) {
        // The sums use 64 bits because 65535 x 65535 x 4 overflows 32. A 2 x 2 24-bit file with no
        // ID or map needs 18 + 12 = 30 bytes.
        unsigned long long map_bytes = map_type ? (unsigned long long)map_length * ((map_bits + 7) / 8) : 0;
        unsigned long long need = 18ull + id_length + map_bytes + (unsigned long long)width * height * ((bits + 7) / 8);
        if ((unsigned long long)size < need)
            return Refuse(reason, reason_size, "Damaged TGA header: file too short for its pixels");
    }
    return 1;
}

}  // namespace

char EngImageLoaderCheckHeader(const unsigned char* data, size_t size, char* reason, size_t reason_size)
{
    if (!data || size == 0)
        return Refuse(reason, reason_size, "Empty file");
    // JPEGs are read by libjpeg-turbo (EngJpeg): the library's own JPEG decoder writes past its
    // Huffman tables on damaged ones, so it is never given one.
    if (IsJpegStart(data, size))
        return Refuse(reason, reason_size, "JPEG files are read by the JPEG reader");
    if (!HasSignature(data, size) && !CheckTgaHeader(data, size, reason, reason_size))
        return 0;
    int width = 0, height = 0, channels = 0;
    // stb_image takes an int size, so larger buffers are refused before the cast.
    if (size > 0x7FFFFFFF || !stbi_info_from_memory(data, (int)size, &width, &height, &channels)) {
        const char* why = stbi_failure_reason();
        return Refuse(reason, reason_size, why ? why : "Unknown image type");
    }
    if (width < 1 || height < 1 || width > ENG_IMAGE_LOADER_MAX_SIDE || height > ENG_IMAGE_LOADER_MAX_SIDE)
        return Refuse(reason, reason_size, "Image larger than the game could use");
    return 1;
}

unsigned char* SOIL_load_OGL_texture_to_memory(const char* file, int forceChannels, unsigned int flags, int* width,
                                               int* height, int* channels)
{
    if (flags & ENG_SOIL_FLAG_DDS_LOAD_DIRECT) {
        SetLastResult("SOIL_load_OGL_texture_to_memory(): SOIL_FLAG_DDS_LOAD_DIRECT not supported");
        return nullptr;
    }
    // 0 keeps the file's own channel count; 1 to 4 converts to that count.
    if (forceChannels < 0 || forceChannels > 4) {
        SetLastResult("Bad channel count asked for");
        return nullptr;
    }
    EngUInt32 size = 0;
    unsigned char* content = ReadWholeFile(file, &size);
    if (!content) {
        SetLastResult("Unable to open file");
        return nullptr;
    }
    char reason[160];
    // The refusal text in reason becomes the last result.
    if (!EngImageLoaderCheckHeader(content, size, reason, sizeof(reason))) {
        EngFree(content, 1, "SOIL_load_OGL_texture_to_memory");
        SetLastResult(reason);
        return nullptr;
    }
    int w = 0, h = 0, fileChannels = 0;
    // size fits an int here, because the header check refused anything larger.
    unsigned char* pixels = stbi_load_from_memory(content, (int)size, &w, &h, &fileChannels, forceChannels);
    EngFree(content, 1, "SOIL_load_OGL_texture_to_memory");
    if (!pixels) {
        SetLastResult(stbi_failure_reason());
        return nullptr;
    }
    // The reported channel count is the forced one when given, otherwise the file's.
    int count = forceChannels >= 1 ? forceChannels : fileChannels;
    if (flags & ENG_SOIL_FLAG_MULTIPLY_ALPHA) {
        size_t n = (size_t)w * h;
        // Premultiplies each colour value by alpha with rounding: value 200 and alpha 128 give
        // (25600 + 128) >> 8 = 100. One- and three-channel images are left as they are.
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
    // The decoder hands out malloc'd pixels, which EngFree releases.
    return pixels;
}

const char* EngImageLoaderLastResult() { return last_result; }

// Returns -1 when the file cannot be opened or is empty, 1 for a JPEG and 0 otherwise.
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
    return IsJpegStart(head, n) ? 1 : 0;
}

// Texture helpers that need no device: file kinds, alpha from brightness, pixel averaging and
// the halving reductions.
#include <string.h>
#include <strings.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngTexture.h"

// Returns the kind for a name that ends in a dot and a three- or four-letter extension, compared
// without regard to case. A "dat" ending returns the caller's datKind unchanged, so the caller
// decides what such files hold.
_EngTextureFileExt EngTexture_GetFileExt(const char* name, _EngTextureFileExt datKind)
{
    if (!name)
        return ENG_TEXTURE_FILE_EXT_UNKNOWN;
    size_t n = strlen(name);
    // Names shorter than four characters cannot hold a dot and three letters, so ".png" is the
    // shortest name that is accepted.
    if (n < 4)
        return ENG_TEXTURE_FILE_EXT_UNKNOWN;
    const char* ext;
    // The dot is looked for four places from the end first. For "a.jpeg" (length 6), name[2] is
    // 'j' and name[1] is '.', so the second branch gives ext "jpeg". No other four-letter
    // extension matches the names below.
    if (name[n - 4] == '.')
        ext = name + n - 3;
    else if (n >= 5 && name[n - 5] == '.')
        ext = name + n - 4;
    else
        return ENG_TEXTURE_FILE_EXT_UNKNOWN;
    if (strcasecmp(ext, "bmp") == 0)
        return ENG_TEXTURE_FILE_EXT_BMP;
    if (strcasecmp(ext, "tga") == 0)
        return ENG_TEXTURE_FILE_EXT_TGA;
    if (strcasecmp(ext, "jpg") == 0 || strcasecmp(ext, "jpeg") == 0)
        return ENG_TEXTURE_FILE_EXT_JPG;
    if (strcasecmp(ext, "png") == 0)
        return ENG_TEXTURE_FILE_EXT_PNG;
    if (strcasecmp(ext, "gif") == 0)
        return ENG_TEXTURE_FILE_EXT_GIF;
    if (strcasecmp(ext, "dat") == 0)
        return datKind;
    return ENG_TEXTURE_FILE_EXT_UNKNOWN;
}

// Derives an alpha byte from the pixel's brightest channel (mx) and darkest channel (mn),
// according to alphaType. The ramps multiply by 8, so a band of 32 steps spans 0 to 248.
unsigned char EngTexture_GetPixelAlphaFromBrightness(char alphaType, unsigned char r, unsigned char g,
                                                     unsigned char b)
{
    // These counters persist across calls and cap the logged messages at 20 and 5. After that, the
    // same inputs still return 0 but log nothing.
    static int fromFileMessages = 20;
    static int unknownMessages = 5;
    unsigned char mx = r > g ? r : g;
    mx = mx > b ? mx : b;
    unsigned char mn = r < g ? r : g;
    mn = mn < b ? mn : b;
    switch (alphaType) {
    case 0:
        return 255;
    case 1:
        return 0;
    case 2:
        if (fromFileMessages > 0) {
            fromFileMessages--;
            DebugErrorAlt(__PRETTY_FUNCTION__, "Alpha from file specified");
        }
        return 0;
    case 3:
        return mx;
    case 4:
        // Example: mx 40 gives (40-32)*8 = 64 and mx 63 gives 248; from 64 up the result jumps to
        // 255.
        if (mx < 32)
            return 0;
        if (mx < 64)
            return (unsigned char)((mx - 32) * 8);
        return 255;
    case 5:
        // Example: mx 10 gives 80. The ramp tops out at 31*8 = 248 before the jump to 255.
        return mx < 32 ? (unsigned char)(mx * 8) : 255;
    case 6:
        // Bright pixels become transparent: white (mn 255) gives 0, and any pixel with a zero
        // channel gives 255.
        return (unsigned char)(255 - mn);
    case 7:
        // An inverse ramp on the darkest channel: mn 192 gives 31*8 = 248, mn 223 gives 0, and
        // anything brighter is fully transparent.
        if (mn < 192)
            return 255;
        if (mn <= 223)
            return (unsigned char)((223 - mn) * 8);
        return 0;
    case 8:
        if (mn < 224)
            return 255;
        // mn 224 gives 31*8 = 248 and mn 255 gives 0, so only near-white pixels fade.
        return (unsigned char)((255 - mn) * 8);
    case 9:
        return 255;
    default:
        if (unknownMessages > 0) {
            unknownMessages--;
            DebugErrorAlt(__PRETTY_FUNCTION__, "Unknown alpha type %d", (int)alphaType);
        }
        return 0;
    }
}

// Each channel is the truncated mean: 255 and 0 give 127, and 3 and 4 give 3. The sum is done in
// int, so it cannot overflow a byte.
void EngTexture_AverageTwoRGBPixels(const _EngTextureRGBPixel* a, const _EngTextureRGBPixel* b,
                                    _EngTextureRGBPixel* out)
{
    out->r = (unsigned char)((a->r + b->r) >> 1);
    out->g = (unsigned char)((a->g + b->g) >> 1);
    out->b = (unsigned char)((a->b + b->b) >> 1);
}

void EngTexture_AverageTwoRGBAPixels(const _EngTextureRGBAPixel* a, const _EngTextureRGBAPixel* b,
                                     _EngTextureRGBAPixel* out)
{
    out->r = (unsigned char)((a->r + b->r) >> 1);
    out->g = (unsigned char)((a->g + b->g) >> 1);
    out->b = (unsigned char)((a->b + b->b) >> 1);
    out->a = (unsigned char)((a->a + b->a) >> 1);
}

// Averages the four bytes of two packed pixels separately. Each byte is masked before adding, so
// one channel's sum never carries into the next. Example: 0xFF000002 and 0x01000004 give
// 0x80000003.
EngUInt32 EngTexture_AverageTwoPixels(const EngUInt32* a, const EngUInt32* b)
{
    EngUInt32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        EngUInt32 x = (*a >> shift) & 255, y = (*b >> shift) & 255;
        out |= ((x + y) >> 1) << shift;
    }
    return out;
}

namespace {

// These overloads let the ReducePixels template choose the packed 32-bit averaging or the
// three-byte averaging by pixel type.
inline void Average(const EngUInt32* a, const EngUInt32* b, EngUInt32* out) { *out = EngTexture_AverageTwoPixels(a, b); }

inline void Average(const _EngTextureRGBPixel* a, const _EngTextureRGBPixel* b, _EngTextureRGBPixel* out)
{
    EngTexture_AverageTwoRGBPixels(a, b, out);
}

// Halves the source in whichever directions the destination is smaller: in both it takes a 2x2 box
// average, in one it averages a pair. It reads up to column 2*dstWidth-1 or row 2*dstHeight-1 in a
// halved direction, so the source must be at least twice as large there. A direction that is not
// smaller is read one to one.
template <class Pixel>
char ReducePixels(const char* function, int srcWidth, int srcHeight, const Pixel* src, int dstWidth, int dstHeight,
                  Pixel* dst)
{
    if (srcWidth <= 0 || srcHeight <= 0 || dstWidth < 1 || dstHeight < 1 || !src || !dst) {
        DebugStandardError(function, DEBUG_STD_ERR_BAD_PARAMETERS);
        return 0;
    }
    char narrower = dstWidth < srcWidth, lower = dstHeight < srcHeight;
    // When neither direction is smaller, the source is copied at its own size, so dst must hold
    // srcWidth x srcHeight pixels; 0 is still returned.
    if (!narrower && !lower) {
        DebugErrorAlt(function, "Nothing to do.");
        memcpy(dst, src, sizeof(Pixel) * (size_t)srcWidth * srcHeight);
        return 0;
    }
    for (int y = 0; y < dstHeight; y++) {
        for (int x = 0; x < dstWidth; x++) {
            Pixel* out = &dst[(size_t)y * dstWidth + x];
            if (narrower && lower) {
                const Pixel* top = &src[(size_t)(2 * y) * srcWidth + 2 * x];
                const Pixel* bottom = top + srcWidth;
                Pixel a, b;
                // Two horizontal pair averages are followed by their vertical average, each
                // truncating. The result can be one below the truncated mean of the four: 1,0 over
                // 1,2 gives 0 rather than 1.
                Average(top, top + 1, &a);
                Average(bottom, bottom + 1, &b);
                Average(&a, &b, out);
            } else if (narrower) {
                const Pixel* p = &src[(size_t)y * srcWidth + 2 * x];
                Average(p, p + 1, out);
            } else {
                const Pixel* p = &src[(size_t)(2 * y) * srcWidth + x];
                Average(p, p + srcWidth, out);
            }
        }
    }
    return 1;
}

// Halves both dimensions of parms->data on each pass, replacing the buffer, until neither side
// exceeds maxSize. Example: 1024x256 with maxSize 256 becomes 512x128 and then 256x64, so the side
// already in range shrinks too. On success, parms owns the new buffer, which is allocated under
// tag.
template <class Pixel>
char ReduceIfNeeded(const char* function, const char* tag, _EngTextureReduceTextureDataSizeParms* parms,
                    unsigned int maxSize)
{
    if (!parms || parms->width <= 0 || parms->height < 1 || !parms->data) {
        DebugStandardError(function, DEBUG_STD_ERR_BAD_PARAMETERS);
        return 0;
    }
    if (maxSize == 0) {
        DebugErrorAlt(function, "No max texture size.");
        return 0;
    }
    // The casts make the comparison unsigned; width and height were checked positive above.
    while ((unsigned int)parms->width > maxSize || (unsigned int)parms->height > maxSize) {
        int w = parms->width / 2, h = parms->height / 2;
        DebugInfoAlt(function, "Reducing size to %dx%d as %dx%d is too big (%d).", w, h, parms->width, parms->height,
                     (int)maxSize);
        // Halving a side of 1 gives 0, as with 4000x1 and maxSize 2048. This returns 0 with parms
        // still holding the last valid buffer.
        if (w < 1 || h < 1) {
            DebugStandardError(function, DEBUG_STD_ERR_BAD_PARAMETERS);
            return 0;
        }
        // An odd side drops its last row or column: width 5 becomes 2, and source column 4 is
        // never read.
        Pixel* out = (Pixel*)EngMalloc(sizeof(Pixel) * (size_t)w * h, tag, 0);
        if (!out)
            return 0;
        // Both sides are at least 2 here, so ReducePixels always takes its 2x2 branch.
        ReducePixels<Pixel>(function, parms->width, parms->height, (const Pixel*)parms->data, w, h, out);
        // The old buffer is freed only after the reduction has read it. parms is updated to the
        // new buffer and sizes before the loop tests again.
        EngFree(parms->data, 1, tag);
        parms->data = out;
        parms->width = w;
        parms->height = h;
    }
    return 1;
}

}  // namespace

char EngTexture_ReducePixelsDataSize(int srcWidth, int srcHeight, const EngUInt32* src, int dstWidth, int dstHeight,
                                     EngUInt32* dst)
{
    return ReducePixels<EngUInt32>(__PRETTY_FUNCTION__, srcWidth, srcHeight, src, dstWidth, dstHeight, dst);
}

char EngTexture_ReduceRGBPixelsDataSize(int srcWidth, int srcHeight, const _EngTextureRGBPixel* src, int dstWidth,
                                        int dstHeight, _EngTextureRGBPixel* dst)
{
    return ReducePixels<_EngTextureRGBPixel>(__PRETTY_FUNCTION__, srcWidth, srcHeight, src, dstWidth, dstHeight, dst);
}

// For packed 32-bit data; the tag string labels the allocations.
char EngTexture_ReduceTextureDataSizeIfNeeded(_EngTextureReduceTextureDataSizeParms* parms, unsigned int maxSize)
{
    return ReduceIfNeeded<EngUInt32>(__PRETTY_FUNCTION__, "EngTexture_ReduceTextureDataSizeIfNeeded", parms, maxSize);
}

// The same loop for three-byte RGB pixels, so data must hold width x height of them.
char EngTexture_Reduce24BitTextureDataSizeIfNeeded(_EngTextureReduceTextureDataSizeParms* parms, unsigned int maxSize)
{
    return ReduceIfNeeded<_EngTextureRGBPixel>(__PRETTY_FUNCTION__, "EngTexture_Reduce24BitTextureDataSizeIfNeeded",
                                               parms, maxSize);
}

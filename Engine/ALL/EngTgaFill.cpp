// EngTga fills: a scaled, optionally mirrored rectangle of a pixel source combined into the image.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngTga.h"
#include "Engine/ALL/Jpeg/EngJpeg.h"

namespace {

// Clamps only from above, because every value passed here is a sum of non-negative products.
inline int Sat255(int v) { return v > 255 ? 255 : v; }

// Gives the smallest of three channels: (255,255,200) gives 200, so the result is high only when
// all three channels are high.
inline int MinOf3(int a, int b, int c)
{
    int m = a < b ? a : b;
    return m < c ? m : c;
}

// Gives the largest of three channels, which mode 10 of the texture fill uses to scale its factor.
inline int MaxOf3(int a, int b, int c)
{
    int m = a > b ? a : b;
    return m > c ? m : c;
}

// The level scales an alpha-like factor; inverted, it scales the distance to opaque.
inline int ApplyLevel(int a, float level, char invertLevel)
{
    // A level of 1 or more leaves the value unchanged. Example with a 200 and level 0.5: the plain
    // result is 100, the inverted one is 255 - (int)(55*0.5) = 228, so the value moves towards 255
    // instead of towards 0.
    if (level < 1) {
        if (invertLevel)
            return 255 - (int)((255 - a) * level);
        return (int)(a * level);
    }
    return a;
}

}  // namespace

// Copies a fromWidth by fromHeight rectangle of a packed 24- or 32-bit B,G,R(,A) buffer into a
// toWidth by toHeight rectangle of this 32-bit image, picking pixels by nearest neighbour and
// combining each one by mode. Returns 1 on success, or logs and returns 0 on any bad argument.
char EngTga::FillFromData(int srcWidth, int srcHeight, int srcBpp, int fromX, int fromY, int fromWidth,
                          int fromHeight, unsigned char* data, int toX, int toY, int toWidth, int toHeight, char flipX,
                          char flipY, _EngTgaAlphaType mode, char alphaOnly, float level, char invertLevel)
{
    if (!data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No data");
        return 0;
    }
    // A negative width or height stands for the full source size; the defaults are set here so the
    // bounds check below uses them.
    if (fromWidth < 0)
        fromWidth = srcWidth;
    if (fromHeight < 0)
        fromHeight = srcHeight;
    if (srcWidth < 1 || (srcBpp != 24 && srcBpp != 32)) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid from data");
        return 0;
    }
    // The destination must be a 32-bit image with a buffer, since the writes below address byte 3
    // of each pixel.
    if (m_bpp != 32 || m_width <= 0 || m_height <= 0 || !m_data_size || !m_data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid dest");
        return 0;
    }
    // The source rectangle must lie wholly inside the source, which keeps every read below in
    // range, flipped or not.
    if (fromX < 0 || fromY < 0 || fromX + fromWidth > srcWidth || fromY + fromHeight > srcHeight) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid from sizes");
        return 0;
    }
    if (toWidth < 0)
        toWidth = m_width;
    if (toHeight < 0)
        toHeight = m_height;
    if (fromWidth < 1 || fromHeight < 1 || toWidth < 1 || toHeight < 1) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters");
        return 0;
    }
    // A negative toWidth has already become the full image width, so it only passes this check
    // when toX is 0.
    if (toX < 0 || toY < 0 || toX + toWidth > m_width || toY + toHeight > m_height) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid to sizes");
        return 0;
    }
    // With flipping, the rectangle start is mirrored here and each coordinate is mirrored again
    // below, so the same rectangle is read back to front. Example: srcWidth 10, fromX 2, fromWidth
    // 4 gives startX 4; sx runs 4..7 and srcCol = 9 - sx runs 5, 4, 3, 2.
    int startX = flipX ? srcWidth - fromX - fromWidth : fromX;
    int startY = flipY ? srcHeight - fromY - fromHeight : fromY;

    for (int r = toY; r < toY + toHeight; r++) {
        int i = r - toY;
        // Rows are scaled by truncation. Example: fromHeight 4 and toHeight 8 read rows
        // 0,0,1,1,2,2,3,3. Since i < toHeight, the offset stays below fromHeight.
        int sy = (int)((float)i * fromHeight / toHeight) + startY;
        int srcRow = flipY ? srcHeight - 1 - sy : sy;
        for (int j = 0; j < toWidth; j++) {
            int sx = (int)((float)j * fromWidth / toWidth) + startX;
            int srcCol = flipX ? srcWidth - 1 - sx : sx;
            // The source rows are tightly packed, with srcWidth pixels of 3 or 4 bytes each.
            const unsigned char* s = data + ((size_t)srcRow * srcWidth + srcCol) * (srcBpp / 8);
            int sb = s[0], sg = s[1], sr = s[2];
            // A 24-bit source counts as fully opaque.
            int sa = (srcBpp == 32) ? s[3] : 255;
            // m_data is indexed by pixel, so d addresses the four bytes of one destination pixel
            // in B, G, R, A order.
            unsigned char* d = (unsigned char*)&m_data[(size_t)r * m_width + toX + j];
            // The level is applied to the alpha only once, here. The default case and the full
            // copy in case 9 still write the raw source alpha sa.
            int a = ApplyLevel(sa, level, invertLevel);
            // An alpha-only fill writes the levelled alpha whatever the mode, and leaves the
            // colour alone.
            if (alphaOnly) {
                d[3] = (unsigned char)a;
                continue;
            }
            int s3[3] = {sb, sg, sr};
            switch ((int)mode) {
            // Copies the colour and keeps the destination alpha.
            case 1:
                d[0] = (unsigned char)sb;
                d[1] = (unsigned char)sg;
                d[2] = (unsigned char)sr;
                break;
            // Blends the colour by the levelled source alpha and keeps the destination alpha.
            // Example: a 128, source 255 and destination 0 give 255*128/255 + 0 = 128.
            case 4:
                for (int c = 0; c < 3; c++)
                    d[c] = (unsigned char)Sat255((s3[c] * a) / 255 + (d[c] * (255 - a)) / 255);
                break;
            case 5:
            case 6:
            case 7:
            case 8: {
                // The factor f comes from the darkest channel instead of the alpha. Mode 5 uses m
                // only when m is at least 191, otherwise 0; mode 6 uses 255 - m when m is above
                // 190, otherwise 255; mode 7 uses m and mode 8 uses 255 - m. Example: a white
                // source gives f 255 in modes 5 and 7, and 0 in modes 6 and 8.
                int m = MinOf3(sr, sg, sb);
                int f;
                if (mode == 5)
                    f = (m >= 191) ? m : 0;
                else if (mode == 6)
                    f = (255 - m < 65) ? 255 - m : 255;
                else if (mode == 7)
                    f = m;
                else
                    f = 255 - m;
                // Here the level scales this factor rather than the alpha, and the destination
                // alpha is not written.
                f = ApplyLevel(f, level, invertLevel);
                for (int c = 0; c < 3; c++)
                    d[c] = (unsigned char)Sat255((d[c] * (255 - f) + s3[c] * f) / 255);
                break;
            }
            case 9:
                // A fully opaque source replaces the whole pixel, alpha included. A fully
                // transparent one leaves the pixel as it is. Anything in between blends the colour
                // only.
                if (a == 255) {
                    d[0] = (unsigned char)sb;
                    d[1] = (unsigned char)sg;
                    d[2] = (unsigned char)sr;
                    d[3] = (unsigned char)sa;
                } else if (a != 0) {
                    for (int c = 0; c < 3; c++)
                        d[c] = (unsigned char)Sat255((s3[c] * a) / 255 + (d[c] * (255 - a)) / 255);
                }
                break;
            case 12: {
                // Multiplies the destination colour by the darkest source channel, so a black
                // source makes it black. An m of 255 would change nothing, so it is skipped. The
                // alpha is set to the levelled a in every case.
                int m = MinOf3(sr, sg, sb);
                if (m != 255)
                    for (int c = 0; c < 3; c++)
                        d[c] = (unsigned char)Sat255((d[c] * m) / 255);
                d[3] = (unsigned char)a;
                break;
            }
            default:
                // Any other mode, 0 included, copies all four channels without blending.
                d[0] = (unsigned char)sb;
                d[1] = (unsigned char)sg;
                d[2] = (unsigned char)sr;
                d[3] = (unsigned char)sa;
                break;
            }
        }
    }
    return 1;
}

char EngTga::FillFromOtherTga(int fromX, int fromY, int fromWidth, int fromHeight, EngTga* other, int toX, int toY,
                              int toWidth, int toHeight, char flipX, char flipY, _EngTgaAlphaType mode,
                              char alphaOnly, float level, char invertLevel)
{
    // FillFromData takes other's size and bpp as its source format, so other must be 24 or 32 bits
    // and at least one pixel wide.
    if (!other) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No other tga");
        return 0;
    }
    if (!other->m_data_size || !other->m_data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid other tga");
        return 0;
    }
    return FillFromData(other->m_width, other->m_height, other->m_bpp, fromX, fromY, fromWidth, fromHeight,
                        (unsigned char*)other->m_data, toX, toY, toWidth, toHeight, flipX, flipY, mode, alphaOnly,
                        level, invertLevel);
}

char EngTga::FillFromJpeg(int fromX, int fromY, int fromWidth, int fromHeight, const char* file, int toX, int toY,
                          int toWidth, int toHeight, char flipX, char flipY, _EngTgaAlphaType mode, char alphaOnly,
                          float level, char invertLevel)
{
    if (!file || !file[0]) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No filename.");
        return 0;
    }
    if (!EngFileExists(file, 0)) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "File does not exist <%s>", file);
        return 0;
    }
    // A mode other than 0 is logged, but the fill still goes ahead.
    if (mode != 0)
        DebugErrorAlt(__PRETTY_FUNCTION__, "Update this function.");
    unsigned int components = 0;
    if (!EngJpegGetFileInfo(file, nullptr, nullptr, &components))
        return 0;
    // Only 3-component images match the 24-bit layout passed to FillFromData.
    if (components != 3) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Not supported for jpegs with %u components <%s>", components, file);
        return 0;
    }
    unsigned int width = 0, height = 0;
    unsigned char* rgb = EngJpegReadFileToBuffer(file, &width, &height);
    if (!rgb)
        return 0;
    // Swaps bytes 0 and 2 of each pixel in place, turning the decoded R,G,B order into the B,G,R
    // order that FillFromData reads.
    for (size_t i = 0; i < (size_t)width * height; i++) {
        unsigned char t = rgb[i * 3];
        rgb[i * 3] = rgb[i * 3 + 2];
        rgb[i * 3 + 2] = t;
    }
    char result = FillFromData((int)width, (int)height, 24, fromX, fromY, fromWidth, fromHeight, rgb, toX, toY,
                               toWidth, toHeight, flipX, flipY, mode, alphaOnly, level, invertLevel);
    // The decoded buffer is freed whether or not the fill succeeded.
    EngFree(rgb, 1, __PRETTY_FUNCTION__);
    return result;
}

char EngTga::FillFromTextureData(int fromX, int fromY, int fromWidth, int fromHeight, int toX, int toY, int toWidth,
                                 int toHeight, char flipX, char flipY, _EngTgaAlphaType mode, float level,
                                 int texWidth, int texHeight, int texBpp, unsigned char* data)
{
    // Only device type 1 is handled; on any other device the call returns 0 and logs nothing.
    if (eng_main_device_type != 1)
        return 0;
    return FillFromTextureData_GL(fromX, fromY, fromWidth, fromHeight, toX, toY, toWidth, toHeight, flipX, flipY,
                                  mode, level, texWidth, texHeight, texBpp, data);
}

// Unlike FillFromData, the source here is R,G,B(,A), there is no alpha-only pass, a flip needs the
// flag to be exactly 1, and the modes are numbered differently.
char EngTga::FillFromTextureData_GL(int fromX, int fromY, int fromWidth, int fromHeight, int toX, int toY,
                                    int toWidth, int toHeight, char flipX, char flipY, _EngTgaAlphaType mode,
                                    float level, int texWidth, int texHeight, int texBpp, unsigned char* data)
{
    if (fromWidth < 1 || fromHeight < 1 || toWidth < 1 || toHeight < 1) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters");
        return 0;
    }
    if (texWidth < 1 || texHeight < 1) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid texture dimensions");
        return 0;
    }
    if (m_bpp != 32 || m_width <= 0 || m_height <= 0 || !m_data_size) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid data");
        return 0;
    }
    // Negative origins would read before the texture data or write before the image.
    if (fromX < 0 || fromY < 0 || toX < 0 || toY < 0 || fromX + fromWidth > texWidth ||
        fromY + fromHeight > texHeight || toX + toWidth > m_width || toY + toHeight > m_height) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid sizes");
        return 0;
    }
    if (!m_data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No data");
        return 0;
    }
    if (!data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No texture data");
        return 0;
    }
    if (texBpp != 24 && texBpp != 32) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Unsupported bpp: %d", texBpp);
        return 0;
    }
    int bytes = texBpp / 8;
    for (int r = toY; r < toY + toHeight; r++) {
        int i = r - toY;
        // Uses the same truncating scale as FillFromData, with the row clamped to the last texture
        // row.
        int sy = (int)((float)i * fromHeight / toHeight) + fromY;
        if (sy > texHeight - 1)
            sy = texHeight - 1;
        // Mirroring is about the whole texture, not the rectangle. Example: texWidth 10, fromX 2,
        // fromWidth 4 make sx run 2..5 and texCol 7..4.
        int texRow = (flipY == 1) ? texHeight - 1 - sy : sy;
        for (int j = 0; j < toWidth; j++) {
            int sx = (int)((float)j * fromWidth / toWidth) + fromX;
            if (sx > texWidth - 1)
                sx = texWidth - 1;
            int texCol = (flipX == 1) ? texWidth - 1 - sx : sx;
            const unsigned char* s = data + ((size_t)texRow * texWidth + texCol) * bytes;
            int R = s[0], G = s[1], B = s[2];
            int A = (bytes == 4) ? s[3] : 255;
            unsigned char* d = (unsigned char*)&m_data[(size_t)r * m_width + toX + j];
            // The destination alpha is read before the colour changes, for the alpha update at the
            // end.
            int dA = d[3];
            switch ((int)mode) {
            case 0:
            case 1:
            case 2:
            case 3:
                // Plain copies: mode 2 also takes the alpha, mode 3 its inverse.
                d[0] = (unsigned char)B;
                d[1] = (unsigned char)G;
                d[2] = (unsigned char)R;
                if (mode == 2)
                    d[3] = (unsigned char)A;
                else if (mode == 3)
                    d[3] = (unsigned char)(255 - A);
                break;
            default: {
                // A fully transparent 32-bit texel leaves the pixel untouched; 24-bit texels have
                // A 255 and never skip.
                if (bytes == 4 && A == 0)
                    break;
                int f;
                // Mode 11 weights the alpha by 255 minus the darkest channel, and mode 10 by the
                // brightest channel, both times level. In other modes, a level between 0 and 1
                // scales the alpha with rounding, -1 inverts it, and anything else uses it as is.
                // Example: mode 10 with max 255, A 255 and level 0.5 gives f 127.
                if (mode == 11)
                    f = (int)((255 - MinOf3(R, G, B)) * A * level / 255);
                else if (mode == 10)
                    f = (int)(MaxOf3(R, G, B) * A * level / 255);
                else if (level > 0 && level < 1)
                    f = (int)EngMathRound(A * level);
                else if (level == -1)
                    f = 255 - A;
                else
                    f = A;
                // Keeps only the low 8 bits, so a factor of 256 would become 0.
                f &= 255;
                d[0] = (unsigned char)Sat255((B * f) / 255 + (d[0] * (255 - f)) / 255);
                d[1] = (unsigned char)Sat255((G * f) / 255 + (d[1] * (255 - f)) / 255);
                d[2] = (unsigned char)Sat255((R * f) / 255 + (d[2] * (255 - f)) / 255);
                // The new alpha is dA*(1 + f/255), capped at 1. A factor of 255 roughly doubles it
                // (64 becomes about 128), a factor of 0 keeps it, and a destination alpha of 0
                // stays 0.
                float na = (f / 255.0f) * (dA / 255.0f) + dA / 255.0f;
                if (na > 1)
                    na = 1;
                d[3] = (unsigned char)(int)(255 * na);
                break;
            }
            }
        }
    }
    return 1;
}

// EngTga: creation, uncompressed TGA files, colouring and alpha operations.
#include "Engine/ALL/EngTga.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngTexture.h"

namespace {

// Identification length, colour-map type, image type 2 (uncompressed true colour), then zeros
// for the colour-map fields and the x and y origins.
const unsigned char kTgaStart[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Descriptor bits: low four give the alpha depth, bit 5 says the first stored row is the top row.
const unsigned char kTgaDescriptorTopFirst = 0x20;
// With bit 5 clear, a file written with this descriptor stores its bottom row first.
const unsigned char kTgaDescriptorAlpha8 = 8;

// Scales each component in 0..1 by 255 and truncates it to a byte. Example: (1, 0.5, 0, 1) gives
// 0xFFFF7F00.
EngUInt32 MakePixel(float r, float g, float b, float a)
{
    return ((EngUInt32)(int)(a * 255) << 24) | (((EngUInt32)(int)(r * 255) & 255) << 16) |
           (((EngUInt32)(int)(g * 255) & 255) << 8) | ((EngUInt32)(int)(b * 255) & 255);
}

// Opens the file and reads its header; `rest` gets the six bytes after the fixed start: width,
// height, bits per pixel and descriptor.
char OpenAndReadHeader(EngFile* f, const char* file, unsigned char rest[6], const char* function)
{
    if (!f->OpenForReading(file, 0, 1)) {
        DebugErrorAlt(function, "Could not open file <%s>", file ? file : "");
        return 0;
    }
    unsigned char start[12];
    // Only files whose first twelve bytes equal kTgaStart pass. A file with an identification
    // field or a colour map therefore fails here.
    if (!f->Read(start, 12, 0) || memcmp(start, kTgaStart, 12) != 0 || !f->Read(rest, 6, 0)) {
        DebugErrorAlt(function, "Problems [0] loading file <%s>", file);
        return 0;
    }
    return 1;
}

}  // namespace

// Each constructor zeroes the members first, so Create and Destroy start from an empty image.
EngTga::EngTga() { Clear(); }

EngTga::EngTga(const char* file)
{
    Clear();
    // create is 1, so the image is sized from the file. A failure shows only in the debug log and
    // leaves m_data null.
    LoadFromFile(file, 1);
}

EngTga::EngTga(int width, int height, int bpp)
{
    Clear();
    Create(width, height, bpp);
}

EngTga::EngTga(int width, int height, int bpp, float r, float g, float b, float a)
{
    Clear();
    CreateWithColour(width, height, bpp, r, g, b, a);
}

// Destroy frees m_data; copying is deleted, so no two objects hold the same block.
EngTga::~EngTga() { Destroy(); }

void EngTga::Clear()
{
    m_data = nullptr;
    m_width = 0;
    m_height = 0;
    m_bpp = 0;
    m_data_size = 0;
}

// Frees the buffer and nulls the pointer, but leaves width, height, bpp and data size as they
// were.
void EngTga::Destroy()
{
    if (m_data) {
        EngFree(m_data, 1, __PRETTY_FUNCTION__);
        m_data = nullptr;
    }
}

// Negative colour components make CreateWithColour skip the fill.
char EngTga::Create(int width, int height, int bpp) { return CreateWithColour(width, height, bpp, -1, -1, -1, -1); }

// Only 32 bits per pixel is accepted, and an image that already has data is refused. The fill runs
// only when all four components are non-negative.
char EngTga::CreateWithColour(int width, int height, int bpp, float r, float g, float b, float a)
{
    if (width < 1 || height < 1 || bpp != 32) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters");
        return 0;
    }
    if (m_data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Data already created");
        return 0;
    }
    // The byte count must fit the data size (and the int pixel counts); a file header of
    // 32768 x 32768 would otherwise wrap it to 0 and every row would land past the block.
    if ((unsigned long long)width * (unsigned long long)height * 4 > 0x7FFFFFFFull) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
        return 0;
    }
    m_width = width;
    m_height = height;
    m_bpp = 32;
    // Example: 640x480 gives 1,228,800 bytes.
    m_data_size = (unsigned int)width * (unsigned int)height * 4;
    m_data = (EngUInt32*)EngMalloc(m_data_size, __PRETTY_FUNCTION__, 0);
    if (!m_data) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
        return 0;
    }
    if (r >= 0 && g >= 0 && b >= 0 && a >= 0) {
        EngUInt32 value = MakePixel(r, g, b, a);
        for (int i = 0; i < width * height; i++)
            m_data[i] = value;
    }
    return 1;
}

// Reads an uncompressed 24- or 32-bit TGA. With create set, the image is made from the header
// sizes; without it, the existing image must already be 32-bit and the same size. 24-bit files are
// widened to 32 bits with opaque alpha.
char EngTga::LoadFromFile(const char* file, char create)
{
    EngFile f;
    unsigned char rest[6];
    if (!OpenAndReadHeader(&f, file, rest, __PRETTY_FUNCTION__))
        return 0;
    // Sizes are little-endian 16-bit values, so the bytes 0x80 0x02 give 640.
    int width = rest[0] | (rest[1] << 8);
    int height = rest[2] | (rest[3] << 8);
    int fileBits = rest[4];
    unsigned char descriptor = rest[5];
    // A 24-bit file fills a 32-bit image. A 16-bit file passes the test below but is then refused,
    // by Create when create is set or by the bpp checks when it is not.
    int bits = (fileBits == 24) ? 32 : fileBits;
    if (width == 0 || height == 0 || (bits != 16 && bits != 32)) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Bad Format in file: <%s>", file);
        return 0;
    }
    // A damaged header can declare up to 65535 x 65535 pixels: the file must hold them before
    // the image is made, or a few bytes would make the game take gigabytes.
    unsigned long long pixelBytes = (unsigned long long)width * (unsigned long long)height * (unsigned)(fileBits / 8);
    // 18 is the header length. Example: a 2x2 24-bit file needs at least 18 + 12 = 30 bytes.
    if ((unsigned long long)f.GetSize() < 18ull + pixelBytes) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "File too short for its %dx%d pixels: <%s>", width, height, file);
        return 0;
    }

    char created = 0;
    if (create) {
        if (m_data) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid Data [1]");
            return 0;
        }
        if (!Create(width, height, bits)) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Could not create m_data");
            return 0;
        }
        created = 1;
    } else {
        if (!m_data) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid Data [1]");
            return 0;
        }
        // bits is 32 for both 24- and 32-bit files, so only an existing 32-bit image of the file's
        // exact size is reused.
        if ((m_bpp != 24 && m_bpp != 32) || m_width != width || m_height != height || m_bpp != bits ||
            m_data_size != (unsigned int)(width * height * bits / 8)) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid Data [2]");
            return 0;
        }
    }

    // Files stored top row first are read the right way up; the others bottom row first.
    const char topFirst = (descriptor & kTgaDescriptorTopFirst) ? 1 : 0;
    // This equals width x 4 bytes, since the image is always 32-bit here.
    unsigned int rowSize = m_data_size / (unsigned int)height;
    unsigned char* image = (unsigned char*)m_data;
    char ok = 1;
    if (fileBits == 24) {
        unsigned char* row = (unsigned char*)EngMalloc((size_t)width * 3, __PRETTY_FUNCTION__, 0);
        if (!row) {
            DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
            ok = 0;
        }
        for (int i = 0; ok && i < height; i++) {
            // For a bottom-first file, file row 0 goes to memory row height-1, so memory row 0
            // holds the picture's top row in either case.
            int y = topFirst ? i : height - 1 - i;
            if (!f.Read(row, (EngUInt32)(width * 3), 0)) {
                DebugErrorAlt(__PRETTY_FUNCTION__, "Problems reading data [3] in file <%s>", file);
                ok = 0;
                break;
            }
            unsigned char* out = image + (size_t)y * rowSize;
            for (int x = 0; x < width; x++) {
                // Bytes are copied in file order, so the stored blue, green, red order carries
                // over, and alpha byte 3 is set to 255.
                out[x * 4 + 0] = row[x * 3 + 0];
                out[x * 4 + 1] = row[x * 3 + 1];
                out[x * 4 + 2] = row[x * 3 + 2];
                out[x * 4 + 3] = 255;
            }
        }
        if (row)
            EngFree(row, 1, __PRETTY_FUNCTION__);
    } else {
        for (int i = 0; i < height; i++) {
            int y = topFirst ? i : height - 1 - i;
            if (!f.Read(image + (size_t)y * rowSize, rowSize, 0)) {
                DebugErrorAlt(__PRETTY_FUNCTION__, "Problems reading data [2] in file <%s>", file);
                ok = 0;
                break;
            }
        }
    }
    f.Close();
    // An image made by this call is freed again after a read failure. A reused image keeps
    // whatever rows were already read.
    if (!ok) {
        if (created)
            Destroy();
        return 0;
    }
    return 1;
}

// Reads only the header. The sizes are written even when the result is 0. The result is 1 only for
// 32-bit files of non-zero size, so a 24-bit file that LoadFromFile accepts gives 0 here.
char EngTga::GetSizeFromFile(const char* file, int* width, int* height, int* bpp)
{
    EngFile f;
    unsigned char rest[6];
    if (!OpenAndReadHeader(&f, file, rest, __PRETTY_FUNCTION__))
        return 0;
    int w = rest[0] | (rest[1] << 8);
    int h = rest[2] | (rest[3] << 8);
    int b = rest[4];
    if (width)
        *width = w;
    if (height)
        *height = h;
    if (bpp)
        *bpp = b;
    return (b == 32 && w != 0 && h != 0) ? 1 : 0;
}

char EngTga::SaveToFile(const char* file) { return DoSaveToFile(file, nullptr); }

char EngTga::SaveToFileFromTexture(const char* file, EngTexture* texture) { return DoSaveToFile(file, texture); }

// Writes either a texture read back from the device or this image's own pixels. Exactly one must
// be present, so an image that has data cannot save a texture.
char EngTga::DoSaveToFile(const char* file, EngTexture* texture)
{
    if (!file || !file[0]) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No filename");
        return 0;
    }
    if ((texture && m_data) || (!texture && !m_data)) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters");
        return 0;
    }
    int width, height;
    // The header holds 16-bit sizes: a larger picture would be written with a wrong header.
    if (texture) {
        if (!texture->IsOk() || texture->GetWidth() <= 0 || texture->GetHeight() <= 0 ||
            texture->GetWidth() > 65535 || texture->GetHeight() > 65535) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid texture passed in (filename=%s)", file);
            return 0;
        }
        width = texture->GetWidth();
        height = texture->GetHeight();
    } else {
        if (m_width < 1 || m_height < 1 || m_bpp != 32 || m_width > 65535 || m_height > 65535) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid m_data passed in (filename=%s)", file);
            return 0;
        }
        width = m_width;
        height = m_height;
    }

    unsigned char header[18];
    memcpy(header, kTgaStart, 12);
    header[12] = (unsigned char)(width & 255);
    header[13] = (unsigned char)((width >> 8) & 255);
    header[14] = (unsigned char)(height & 255);
    header[15] = (unsigned char)((height >> 8) & 255);
    header[16] = 32;
    // Rows are stored bottom first; every pixel carries 8 bits of alpha.
    header[17] = kTgaDescriptorAlpha8;

    unsigned char* pixels = (unsigned char*)m_data;
    unsigned char* buffer = nullptr;
    if (texture) {
        unsigned int size = (unsigned int)width * (unsigned int)height * 4;
        buffer = (unsigned char*)EngMalloc(size, __PRETTY_FUNCTION__, 0);
        if (!buffer) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "No memory creating file <%s>", file);
            return 0;
        }
        // The read-back happens only when eng_main_device_type is 1; any other device type makes
        // this return 0 with no message of its own.
        if (eng_main_device_type != 1 || !UpdateTexCharBufferFromGlTexture_GL(texture, buffer, size)) {
            EngFree(buffer, 1, __PRETTY_FUNCTION__);
            return 0;
        }
        pixels = buffer;
    }

    EngFile f;
    char ok = 1;
    if (!f.CreateForWriting(file, 0)) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Could not create file <%s>", file);
        ok = 0;
    } else if (!f.Write(header, 18)) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Problems [0] creating file <%s>", file);
        ok = 0;
    } else {
        // Rows are written from the last memory row to the first. With bit 5 of the descriptor
        // clear, that is bottom first, so LoadFromFile reads the file back the same way up.
        for (int y = height - 1; y >= 0; y--) {
            if (!f.Write(pixels + (size_t)y * width * 4, (EngUInt32)(width * 4))) {
                DebugErrorAlt(__PRETTY_FUNCTION__, "Problems creating data [DP] in file <%s>", file);
                ok = 0;
                break;
            }
        }
    }
    f.Close();
    if (buffer)
        EngFree(buffer, 1, __PRETTY_FUNCTION__);
    return ok;
}

// Copies another 32-bit image of the same size. With create set, this image must be empty and the
// other at least 2x2.
char EngTga::CreateFromOtherTga(EngTga* other, char create)
{
    if (create) {
        if (!other || !other->m_data || other->m_bpp != 32 || other->m_width < 2 || other->m_height < 2 || m_data) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters [1]");
            return 0;
        }
        if (!Create(other->m_width, other->m_height, 32))
            return 0;
    } else if (!other || !other->m_data || other->m_bpp != 32 || !m_data || m_bpp != 32 ||
               other->m_width != m_width || other->m_height != m_height) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters [2]");
        return 0;
    }
    memcpy(m_data, other->m_data, (size_t)m_width * m_height * 4);
    return 1;
}

// Builds a half-size image by 2x2 box averaging. With create set, odd sides round down: a 5x5
// source gives 2x2, and its last row and column go unused. Without create, the other image must be
// exactly twice the size.
char EngTga::CreateFromTwiceSizeData(EngTga* other, char create)
{
    if (create) {
        if (!other || !other->m_data || other->m_bpp != 32 || other->m_width < 2 || other->m_height < 2 || m_data) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters [1]");
            return 0;
        }
        if (!Create(other->m_width / 2, other->m_height / 2, 32))
            return 0;
    } else if (!other || !other->m_data || other->m_bpp != 32 || !m_data || m_bpp != 32 ||
               other->m_width != m_width * 2 || other->m_height != m_height * 2) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters [2]");
        return 0;
    }
    int ow = other->m_width;
    for (int y = 0; y < m_height; y++) {
        for (int x = 0; x < m_width; x++) {
            EngUInt32* top = other->m_data + (size_t)(2 * y) * ow + 2 * x;
            EngUInt32* bottom = top + ow;
            EngUInt32 a = EngTexture_AverageTwoPixels(top, top + 1);
            EngUInt32 b = EngTexture_AverageTwoPixels(bottom, bottom + 1);
            // Example for one byte: 255 and 255 over 0 and 0 average to 255 and 0, then to 127.
            m_data[(size_t)y * m_width + x] = EngTexture_AverageTwoPixels(&a, &b);
        }
    }
    return 1;
}

// Replaces only the alpha bytes with the other image's alpha, scaling by nearest neighbour when
// the sizes differ; the colours stay.
char EngTga::CopyAlphaFromOtherTga(EngTga* other)
{
    if (!other) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
        return 0;
    }
    if (other->m_bpp != 32 || other->m_width < 1 || other->m_height < 1 || !other->m_data_size || !other->m_data ||
        m_bpp != 32 || m_width <= 0 || m_height <= 0 || !m_data) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_NOT_SETUP);
        return 0;
    }
    for (int y = 0; y < m_height; y++) {
        int sy = (int)((float)other->m_height * y / m_height);
        if (sy > other->m_height - 1)
            sy = other->m_height - 1;
        for (int x = 0; x < m_width; x++) {
            // Example: if the other image is 4 wide and this one 8 wide, x = 5 gives 4*5/8 = 2.5,
            // truncated to 2. The clamp keeps the index in range even if float rounding reaches
            // other->m_width.
            int sx = (int)((float)other->m_width * x / m_width);
            if (sx > other->m_width - 1)
                sx = other->m_width - 1;
            EngUInt32 src = other->m_data[(size_t)sy * other->m_width + sx];
            EngUInt32* dst = &m_data[(size_t)y * m_width + x];
            *dst = (*dst & 0x00FFFFFFu) | (src & 0xFF000000u);
        }
    }
    return 1;
}

// Example: with m_height 10, y = 0 writes memory row 9, the picture's bottom row. Alpha is forced
// to 0.
char EngTga::SetDataEntryToColour(int x, int y, float r, float g, float b)
{
    if (!m_data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid m_data");
        return 0;
    }
    if (x < 0 || x >= m_width || y < 0 || y >= m_height) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid pos [%d,%d]", x, y);
        return 0;
    }
    // y counts from the last row in memory.
    m_data[(size_t)(m_height - 1 - y) * m_width + x] = MakePixel(r, g, b, 0) & 0x00FFFFFFu;
    return 1;
}

// Unlike SetDataEntryToColour, y is the memory row itself, counted from the top, and nothing is
// checked. m_data must exist, and x and y must lie inside the image.
char EngTga::SetDataEntryToColourNoChecks(int x, int y, float r, float g, float b)
{
    m_data[(size_t)y * m_width + x] = MakePixel(r, g, b, 0) & 0x00FFFFFFu;
    return 1;
}

// Fills a rectangle with one colour, with y measured from the bottom row. A negative width or
// height means the whole side, so it passes the bounds test only with x or y at 0.
char EngTga::SetDataPartColour(int x, int y, int width, int height, float r, float g, float b, float a)
{
    if (width < 0 && m_data)
        width = m_width;
    if (height < 0) {
        if (!m_data) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters");
            return 0;
        }
        height = m_height;
    }
    if (!m_data || x < 0 || y < 0 || x >= m_width || y >= m_height || width < 0 || height < 0 ||
        x + width > m_width || y + height > m_height) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters");
        return 0;
    }
    EngUInt32 value = MakePixel(r, g, b, a);
    // Example: with m_height 10, y = 2 and height 3 fill memory rows 5 to 7.
    for (int row = m_height - y - height; row <= m_height - y - 1; row++)
        for (int col = x; col < x + width; col++)
            m_data[(size_t)row * m_width + col] = value;
    return 1;
}

void EngTga::InvertAlpha()
{
    if (m_bpp != 32 || !m_data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameter");
        return;
    }
    // Byte 3 of each pixel is its alpha in the byte order the header gives; the colour bytes are
    // left unchanged.
    unsigned char* p = (unsigned char*)m_data;
    for (int i = 0; i < m_width * m_height; i++)
        p[i * 4 + 3] = (unsigned char)(255 - p[i * 4 + 3]);
}

void EngTga::InvertAlphaWithFade(float level)
{
    if (m_bpp != 32 || !m_data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameter");
        return;
    }
    unsigned char* p = (unsigned char*)m_data;
    for (int i = 0; i < m_width * m_height; i++) {
        int inv = 255 - p[i * 4 + 3];
        // A level outside the range from 0 (inclusive) to 1 (exclusive) leaves the plain
        // inversion. Example: alpha 55 inverts to 200, and level 0.5 makes it 100.
        if (level >= 0 && level < 1)
            inv = (int)(inv * level);
        p[i * 4 + 3] = (unsigned char)inv;
    }
}

void EngTga::FadeAlpha(float level)
{
    if (m_bpp != 32 || !m_data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameter");
        return;
    }
    // An out-of-range level returns silently, unlike the missing-data case above. Example: alpha
    // 200 with level 0.25 becomes 50.
    if (level < 0 || level > 1)
        return;
    unsigned char* p = (unsigned char*)m_data;
    for (int i = 0; i < m_width * m_height; i++)
        p[i * 4 + 3] = (unsigned char)(int)(p[i * 4 + 3] * level);
}

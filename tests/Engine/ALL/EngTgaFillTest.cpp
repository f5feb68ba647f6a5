/*
 * Tests EngTga's fill routines. Each copies a rectangle of source pixels into a rectangle of the
 * image's own 32-bit data, scaling by nearest pixel. It combines them with what is already there
 * by an alpha type, a level, an inversion flag and an alpha-only flag. FillFromData takes raw 24-
 * or 32-bit source bytes, FillFromOtherTga takes another image's pixels, and
 * FillFromTextureData_GL takes texture bytes in red, green, blue order. Refused calls are checked
 * through the debug log, cleared before each case, and through the destination staying unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngTga.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

using namespace render_test;

namespace {

// Packs a pixel as 0xAARRGGBB: blue in the low byte, then green, red and alpha. The readers below
// take single bytes back out.
EngUInt32 Bgra(int b, int g, int r, int a) { return (EngUInt32)(a << 24 | r << 16 | g << 8 | b); }
int Blue(EngUInt32 p) { return (int)(p & 255); }
int Red(EngUInt32 p) { return (int)((p >> 16) & 255); }
int Alpha(EngUInt32 p) { return (int)(p >> 24); }

// A 4 x 4 source whose blue byte is 10 x column + row and whose red byte marks it as the source.
std::vector<EngUInt32> Source4x4()
{
    // Pixel (x, y) sits at index y x 4 + x, and its blue byte 10x + y names its coordinates; blue
    // 21 is (2, 1).
    std::vector<EngUInt32> s(16);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            s[y * 4 + x] = Bgra(10 * x + y, 0, 200, 255);
    return s;
}

}  // namespace

TEST(EngTgaFillTest, ScalesByNearestPixelAndMirrorsTheFromRectangle)
{
    std::vector<EngUInt32> src = Source4x4();
    EngTga tga(2, 2, 32, 0, 0, 0, 1);
    // Shrinking the whole 4 x 4 source into 2 x 2 gives each destination pixel (i, j) the source
    // pixel (2i, 2j).
    ASSERT_TRUE(tga.FillFromData(4, 4, 32, 0, 0, 4, 4, (unsigned char*)src.data(), 0, 0, 2, 2, 0, 0,
                                 (_EngTgaAlphaType)0, 0, 1, 0));
    EXPECT_EQ(Blue(tga.m_data[0]), 0);   // (0, 0)
    EXPECT_EQ(Blue(tga.m_data[1]), 20);  // (2, 0)
    EXPECT_EQ(Blue(tga.m_data[2]), 2);   // (0, 2)
    EXPECT_EQ(Blue(tga.m_data[3]), 22);  // (2, 2)
    // Sizes of -1 take the whole image on both sides. The flag after the destination rectangle
    // mirrors columns only. Destination x = 0 and 1 read source columns 3 and 1, and the rows stay
    // 0 and 2.
    ASSERT_TRUE(tga.FillFromData(4, 4, 32, 0, 0, -1, -1, (unsigned char*)src.data(), 0, 0, -1, -1, 1, 0,
                                 (_EngTgaAlphaType)0, 0, 1, 0));
    EXPECT_EQ(Blue(tga.m_data[0]), 30);  // (3, 0)
    EXPECT_EQ(Blue(tga.m_data[1]), 10);  // (1, 0)
    EXPECT_EQ(Blue(tga.m_data[2]), 32);  // (3, 2)
    EXPECT_EQ(Blue(tga.m_data[3]), 12);  // (1, 2)
}

TEST(EngTgaFillTest, CombineModes)
{
    struct Case
    {
        int mode;
        EngUInt32 src;
        EngUInt32 dst;
        float level;
        char invert;
        char alphaOnly;
        // mode is the alpha type, and level, invert and alphaOnly go to the last three arguments.
        // In the last three rows only alpha is written and the colour stays 9, 9, 9: alpha 200 at
        // level 0.5 gives 100.
        EngUInt32 expected;
    } cases[] = {
        {4, Bgra(0, 0, 200, 128), Bgra(0, 0, 100, 77), 1, 0, 0, Bgra(0, 0, 149, 77)},
        {1, Bgra(1, 2, 3, 9), Bgra(5, 5, 5, 77), 1, 0, 0, Bgra(1, 2, 3, 77)},
        {0, Bgra(1, 2, 3, 9), Bgra(5, 5, 5, 77), 0.5f, 0, 0, Bgra(1, 2, 3, 9)},
        {12, Bgra(255, 255, 255, 40), Bgra(100, 100, 100, 200), 1, 0, 0, Bgra(100, 100, 100, 40)},
        {12, Bgra(255, 200, 128, 255), Bgra(255, 100, 10, 0), 1, 0, 0, Bgra(128, 50, 5, 255)},
        {9, Bgra(1, 2, 3, 255), Bgra(50, 50, 50, 7), 1, 0, 0, Bgra(1, 2, 3, 255)},
        {9, Bgra(1, 2, 3, 0), Bgra(50, 50, 50, 7), 1, 0, 0, Bgra(50, 50, 50, 7)},
        {7, Bgra(255, 255, 255, 255), Bgra(0, 0, 0, 3), 1, 0, 0, Bgra(255, 255, 255, 3)},
        {5, Bgra(100, 100, 100, 255), Bgra(9, 9, 9, 3), 1, 0, 0, Bgra(9, 9, 9, 3)},
        {0, Bgra(1, 1, 1, 255), Bgra(9, 9, 9, 3), 0.5f, 1, 1, Bgra(9, 9, 9, 255)},
        {0, Bgra(1, 1, 1, 0), Bgra(9, 9, 9, 3), 0.5f, 1, 1, Bgra(9, 9, 9, 128)},
        {0, Bgra(1, 1, 1, 200), Bgra(9, 9, 9, 3), 0.5f, 0, 1, Bgra(9, 9, 9, 100)},
    };
    for (const Case& c : cases) {
        EngTga tga(1, 1, 32);
        tga.m_data[0] = c.dst;
        EngUInt32 src = c.src;
        // Both rectangles are 1 x 1, so each case combines exactly one source pixel with one
        // destination pixel.
        ASSERT_TRUE(tga.FillFromData(1, 1, 32, 0, 0, 1, 1, (unsigned char*)&src, 0, 0, 1, 1, 0, 0,
                                     (_EngTgaAlphaType)c.mode, c.alphaOnly, c.level, c.invert));
        EXPECT_EQ(tga.m_data[0], c.expected) << "mode " << c.mode;
    }
}

TEST(EngTgaFillTest, TwentyFourBitSourceIsOpaque)
{
    // 24-bit source bytes are blue, green, red, and the written alpha is 255.
    unsigned char src[3] = {10, 20, 30};  // blue, green, red
    EngTga tga(1, 1, 32, 0, 0, 0, 0);
    ASSERT_TRUE(tga.FillFromData(1, 1, 24, 0, 0, 1, 1, src, 0, 0, 1, 1, 0, 0, (_EngTgaAlphaType)0, 0, 1, 0));
    EXPECT_EQ(tga.m_data[0], Bgra(10, 20, 30, 255));
}

TEST(EngTgaFillTest, FailuresWriteNothing)
{
    std::vector<EngUInt32> src = Source4x4();
    unsigned char* data = (unsigned char*)src.data();
    // The 2 x 2 target starts as opaque black 0xFF000000. It still holds that after every refused
    // call.
    EngTga tga(2, 2, 32, 0, 0, 0, 1);
    EngTga empty;
    struct Case
    {
        EngTga* target;
        int srcW, srcBpp, fromX, fromW, toX, toW;
        unsigned char* data;
        const char* message;
    } cases[] = {
        {&tga, 4, 32, 0, 4, 0, 2, nullptr, "No data"},
        {&tga, 4, 16, 0, 4, 0, 2, data, "Invalid from data"},
        {&empty, 4, 32, 0, 4, 0, 2, data, "Invalid dest"},
        {&tga, 4, 32, 1, 4, 0, 2, data, "Invalid from sizes"},
        {&tga, 4, 32, 0, 0, 0, 2, data, "Invalid parameters"},
        {&tga, 4, 32, 0, 4, 1, 2, data, "Invalid to sizes"},
    };
    for (const Case& c : cases) {
        ClearLog();
        EXPECT_FALSE(c.target->FillFromData(c.srcW, 4, c.srcBpp, c.fromX, 0, c.fromW, 4, c.data, c.toX, 0, c.toW, 2,
                                            0, 0, (_EngTgaAlphaType)0, 0, 1, 0));
        EXPECT_TRUE(LogContains(c.message)) << c.message;
    }
    EXPECT_EQ(tga.m_data[0], 0xFF000000u);
    // A null other image and an empty one are both refused, each with its own message.
    EXPECT_FALSE(tga.FillFromOtherTga(0, 0, 1, 1, nullptr, 0, 0, 1, 1, 0, 0, (_EngTgaAlphaType)0, 0, 1, 0));
    EXPECT_TRUE(LogContains("No other tga"));
    EXPECT_FALSE(tga.FillFromOtherTga(0, 0, 1, 1, &empty, 0, 0, 1, 1, 0, 0, (_EngTgaAlphaType)0, 0, 1, 0));
    EXPECT_TRUE(LogContains("Invalid other tga"));
}

TEST(EngTgaFillTest, FromOtherTgaUsesItsPixels)
{
    EngTga other(2, 1, 32);
    other.m_data[0] = Bgra(1, 1, 1, 1);
    other.m_data[1] = Bgra(2, 2, 2, 2);
    EngTga tga(4, 1, 32, 0, 0, 0, 0);
    // Stretching 2 pixels over 4 gives destination x the source pixel x / 2, so pixels 0 and 1
    // copy the first source pixel and pixel 2 the second.
    ASSERT_TRUE(tga.FillFromOtherTga(0, 0, -1, -1, &other, 0, 0, -1, -1, 0, 0, (_EngTgaAlphaType)0, 0, 1, 0));
    EXPECT_EQ(tga.m_data[0], Bgra(1, 1, 1, 1));
    EXPECT_EQ(tga.m_data[1], Bgra(1, 1, 1, 1));
    EXPECT_EQ(tga.m_data[2], Bgra(2, 2, 2, 2));
}

TEST(EngTgaFillTest, TextureFamilyModesAndFlips)
{
    // A 2 x 1 texture: red, green, blue bytes.
    unsigned char rgb[6] = {10, 20, 30, 40, 50, 60};
    EngTga tga(2, 1, 32, 0, 0, 0, 0.5f);
    // Texture bytes 10, 20, 30 are red, green, blue, so they land as blue 30, green 20, red 10.
    // Alpha type 2 gives alpha 255.
    ASSERT_TRUE(tga.FillFromTextureData_GL(0, 0, 2, 1, 0, 0, 2, 1, 0, 0, (_EngTgaAlphaType)2, 1, 2, 1, 24, rgb));
    EXPECT_EQ(tga.m_data[0], Bgra(30, 20, 10, 255));
    ASSERT_TRUE(tga.FillFromTextureData_GL(0, 0, 2, 1, 0, 0, 2, 1, 1, 0, (_EngTgaAlphaType)3, 1, 2, 1, 24, rgb));
    EXPECT_EQ(tga.m_data[0], Bgra(60, 50, 40, 0));  // mirrored, alpha 255 - 255
    ASSERT_TRUE(tga.FillFromTextureData_GL(0, 0, 2, 1, 0, 0, 2, 1, 0, 0, (_EngTgaAlphaType)0, 1, 2, 1, 24, rgb));
    // Pixel 1 takes the second texel's colour and keeps the alpha 0 written by the mirrored call
    // above.
    EXPECT_EQ(tga.m_data[1], Bgra(60, 50, 40, 0));  // colour only, alpha kept

    // Mode 4 with full alpha, level 1 and an opaque destination: the source colour, alpha 255.
    unsigned char rgba[4] = {200, 100, 50, 255};
    EngTga opaque(1, 1, 32, 0, 0, 0, 1);
    // The bytes are red 200, green 100, blue 50 and alpha 255.
    ASSERT_TRUE(opaque.FillFromTextureData_GL(0, 0, 1, 1, 0, 0, 1, 1, 0, 0, (_EngTgaAlphaType)4, 1, 1, 1, 32, rgba));
    EXPECT_EQ(opaque.m_data[0], Bgra(50, 100, 200, 255));

    // A transparent 32-bit source pixel leaves the destination.
    unsigned char clear[4] = {200, 100, 50, 0};
    ASSERT_TRUE(opaque.FillFromTextureData_GL(0, 0, 1, 1, 0, 0, 1, 1, 0, 0, (_EngTgaAlphaType)4, 1, 1, 1, 32, clear));
    EXPECT_EQ(opaque.m_data[0], Bgra(50, 100, 200, 255));

    // Level 0.5: f = round(255 x 0.5) = 127 (the half goes toward zero).
    EngTga half(1, 1, 32, 0, 0, 0, 0);
    ASSERT_TRUE(half.FillFromTextureData_GL(0, 0, 1, 1, 0, 0, 1, 1, 0, 0, (_EngTgaAlphaType)4, 0.5f, 1, 1, 32, rgba));
    // 200 x 127 = 25400, and 25400 / 255 = 99 in integer division.
    EXPECT_EQ(Red(half.m_data[0]), (200 * 127) / 255);
    EXPECT_EQ(Alpha(half.m_data[0]), 0);

    ClearLog();
    // Only 24- and 32-bit textures are taken. A from width of 2 on a 1-wide texture is refused,
    // and so is null texture data.
    EXPECT_FALSE(half.FillFromTextureData_GL(0, 0, 1, 1, 0, 0, 1, 1, 0, 0, (_EngTgaAlphaType)4, 1, 1, 1, 16, rgba));
    EXPECT_TRUE(LogContains("Unsupported bpp: 16"));
    EXPECT_FALSE(half.FillFromTextureData_GL(0, 0, 2, 1, 0, 0, 1, 1, 0, 0, (_EngTgaAlphaType)4, 1, 1, 1, 32, rgba));
    EXPECT_TRUE(LogContains("Invalid sizes"));
    EXPECT_FALSE(half.FillFromTextureData_GL(0, 0, 1, 1, 0, 0, 1, 1, 0, 0, (_EngTgaAlphaType)4, 1, 1, 1, 32, nullptr));
    EXPECT_TRUE(LogContains("No texture data"));
}

TEST(EngTgaFillTest, TextureFamilyRefusesNegativeOrigins)
{
    unsigned char rgba[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EngTga tga(2, 1, 32, 0, 0, 0, 1);
    // Each row makes one of the four origin coordinates negative. Every one is refused with
    // "Invalid sizes" and leaves both pixels untouched.
    const int origins[][4] = {{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, -1}};
    for (const auto& o : origins) {
        ClearLog();
        EXPECT_FALSE(tga.FillFromTextureData_GL(o[0], o[1], 1, 1, o[2], o[3], 1, 1, 0, 0, (_EngTgaAlphaType)2, 1, 2, 1,
                                                32, rgba));
        EXPECT_TRUE(LogContains("Invalid sizes"));
    }
    EXPECT_EQ(tga.m_data[0], 0xFF000000u);
    EXPECT_EQ(tga.m_data[1], 0xFF000000u);
}

/*
 * Covers the texture helpers: picking a file kind from a name's extension, deriving alpha from a
 * pixel's brightness for each alpha type, averaging packed and per-channel pixels, shrinking pixel
 * data by averaging blocks, halving oversized textures until they fit a maximum, and padding
 * loaded image data up to powers of two. Each test calls the free functions or an EngTexture
 * directly and compares exact outputs. Error paths are checked through the debug log; ClearLog
 * empties it first, so LogContains sees only the calls that follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngTga.h"

#include <string>
#include "tests/Engine/ALL/RenderTestSupport.h"

using namespace render_test;

// The extension match ignores case (Png, JPEG) and accepts both jpg and jpeg. A bare ".bmp" still
// counts. Names with no dot, an unlisted extension, or fewer characters than any extension give 0.
// data.dat gives 2, the same kind as .tga.
TEST(EngTextureUtilsTest, FileKindByExtension)
{
    struct Case
    {
        const char* name;
        int expected;
    } cases[] = {{"picture.Png", 4}, {"x.JPEG", 3}, {"a.jpg", 3}, {".bmp", 1}, {"t.tga", 2}, {"g.gif", 5},
                 {"data.dat", 2},    {"abc", 0},    {"picture", 0}, {"image.tiff", 0}, {"ab", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(EngTexture_GetFileExt(c.name, ENG_TEXTURE_FILE_EXT_TGA), c.expected) << c.name;
    // A null name gives 0 rather than failing.
    EXPECT_EQ(EngTexture_GetFileExt(nullptr, ENG_TEXTURE_FILE_EXT_TGA), 0);
}

TEST(EngTextureUtilsTest, AlphaFromBrightness)
{
    struct Case
    {
        int type;
        unsigned char r, g, b;
        int expected;
    } cases[] = {
        {0, 9, 9, 9, 255},     {1, 9, 9, 9, 0},       {3, 10, 200, 30, 200}, {4, 40, 0, 0, 64},
        {4, 31, 0, 0, 0},      {4, 64, 0, 0, 255},    {5, 31, 0, 0, 248},    {5, 32, 0, 0, 255},
        {6, 0, 0, 0, 255},     {6, 255, 255, 250, 5}, {7, 191, 255, 255, 255}, {7, 192, 255, 255, 248},
        {7, 223, 255, 255, 0}, {7, 250, 250, 250, 0}, {8, 224, 255, 255, 248}, {8, 255, 255, 255, 0},
        {8, 100, 255, 255, 255}, {9, 0, 0, 0, 255},
    };
    // The type goes in as a char and the channels as unsigned chars. Each row pins the exact alpha
    // for one type and colour.
    for (const Case& c : cases)
        EXPECT_EQ(EngTexture_GetPixelAlphaFromBrightness((char)c.type, c.r, c.g, c.b), c.expected)
            << "type " << c.type << " rgb " << (int)c.r << "," << (int)c.g << "," << (int)c.b;
    ClearLog();
    // Type 2 is refused, since that alpha comes from the file. An unknown type is refused too;
    // both return 0 and log.
    EXPECT_EQ(EngTexture_GetPixelAlphaFromBrightness(2, 1, 2, 3), 0);
    EXPECT_TRUE(LogContains("Alpha from file specified"));
    EXPECT_EQ(EngTexture_GetPixelAlphaFromBrightness(-1, 1, 2, 3), 0);
    EXPECT_TRUE(LogContains("Unknown alpha type -1"));
}

TEST(EngTextureUtilsTest, Averaging)
{
    // Bytes are averaged one by one with truncation: (0x10 + 0x30) / 2 = 0x20 and (0x40 + 0x61) /
    // 2 = 0x50.
    EngUInt32 a = 0x10203040, b = 0x30405061;
    EXPECT_EQ(EngTexture_AverageTwoPixels(&a, &b), 0x20304050u);
    // Per-channel averages also truncate: (1 + 2) / 2 = 1, (3 + 4) / 2 = 3 and (255 + 254) / 2 =
    // 254.
    _EngTextureRGBPixel p = {1, 3, 255}, q = {2, 4, 254}, o;
    EngTexture_AverageTwoRGBPixels(&p, &q, &o);
    EXPECT_EQ(o.r, 1);
    EXPECT_EQ(o.g, 3);
    EXPECT_EQ(o.b, 254);
    // (0 + 255) / 2 = 127 for colour and alpha alike.
    _EngTextureRGBAPixel s = {0, 0, 0, 255}, t = {255, 255, 255, 0}, u;
    EngTexture_AverageTwoRGBAPixels(&s, &t, &u);
    EXPECT_EQ(u.r, 127);
    EXPECT_EQ(u.a, 127);
}

TEST(EngTextureUtilsTest, ReducingPixels)
{
    // 4 x 2 to 2 x 1: each output averages a 2 x 2 block.
    std::vector<EngUInt32> src = {0, 4, 8, 12, 2, 6, 10, 14};
    // The rows are {0, 4, 8, 12} and {2, 6, 10, 14}. The left block 0, 4, 2, 6 averages 3, and the
    // right block 8, 12, 10, 14 averages 11.
    std::vector<EngUInt32> dst(2);
    ASSERT_TRUE(EngTexture_ReducePixelsDataSize(4, 2, src.data(), 2, 1, dst.data()));
    EXPECT_EQ(dst[0], 3u);
    EXPECT_EQ(dst[1], 11u);
    std::vector<EngUInt32> narrow(2 * 2);
    // Only the width halves here. narrow[2] is row 1's first pair, (2 + 6) / 2 = 4.
    ASSERT_TRUE(EngTexture_ReducePixelsDataSize(4, 2, src.data(), 2, 2, narrow.data()));
    EXPECT_EQ(narrow[2], 4u);
    ClearLog();
    std::vector<EngUInt32> same(8);
    // An unchanged size returns false and logs, but still copies the pixels into the destination.
    EXPECT_FALSE(EngTexture_ReducePixelsDataSize(4, 2, src.data(), 4, 2, same.data()));
    EXPECT_TRUE(LogContains("Nothing to do."));
    EXPECT_EQ(same, src);
    // A zero source width is refused.
    EXPECT_FALSE(EngTexture_ReducePixelsDataSize(0, 2, src.data(), 1, 1, dst.data()));
    EXPECT_TRUE(LogContains("Bad parameters."));

    // The 2 x 2 source rows are {0, 2} and {4, 6}. Halving the height averages vertical pairs: (0
    // + 4) / 2 = 2 and (2 + 6) / 2 = 4.
    std::vector<_EngTextureRGBPixel> rgb = {{0, 0, 0}, {2, 2, 2}, {4, 4, 4}, {6, 6, 6}};
    std::vector<_EngTextureRGBPixel> lower(2);
    ASSERT_TRUE(EngTexture_ReduceRGBPixelsDataSize(2, 2, rgb.data(), 2, 1, lower.data()));
    EXPECT_EQ(lower[0].r, 2);
    EXPECT_EQ(lower[1].g, 4);
}

TEST(EngTextureUtilsTest, ReduceToMaximumHalvesRoundByRound)
{
    _EngTextureReduceTextureDataSizeParms parms;
    parms.width = 3000;
    parms.height = 1000;
    // The pixel values are left as allocated; only the sizes and the log are checked.
    parms.data = EngMalloc(sizeof(EngUInt32) * 3000 * 1000, "test", 1);
    ClearLog();
    // Each round halves both sides while the image is too big: 3000 x 1000, then 1500 x 500, then
    // 750 x 250, with one log line per round.
    ASSERT_TRUE(EngTexture_ReduceTextureDataSizeIfNeeded(&parms, 1024));
    EXPECT_EQ(parms.width, 750);
    EXPECT_EQ(parms.height, 250);
    EXPECT_TRUE(LogContains("Reducing size to 1500x500 as 3000x1000 is too big (1024)."));
    EXPECT_TRUE(LogContains("Reducing size to 750x250 as 1500x500 is too big (1024)."));
    // An image that already fits still returns true. A maximum of 0 is refused.
    EXPECT_TRUE(EngTexture_ReduceTextureDataSizeIfNeeded(&parms, 1024));
    EXPECT_FALSE(EngTexture_ReduceTextureDataSizeIfNeeded(&parms, 0));
    EXPECT_TRUE(LogContains("No max texture size."));
    EngFree(parms.data, 1, "test");

    // The fields are width, height and data, in that order. 8 x 4 with a maximum of 4 takes one
    // round, to 4 x 2.
    _EngTextureReduceTextureDataSizeParms rgb = {8, 4, EngMalloc(sizeof(_EngTextureRGBPixel) * 32, "test", 1)};
    ASSERT_TRUE(EngTexture_Reduce24BitTextureDataSizeIfNeeded(&rgb, 4));
    EXPECT_EQ(rgb.width, 4);
    EXPECT_EQ(rgb.height, 2);
    EngFree(rgb.data, 1, "test");
    EXPECT_FALSE(EngTexture_Reduce24BitTextureDataSizeIfNeeded(nullptr, 4));
}

TEST(EngTextureUtilsTest, FastPaddingFillsThePaddedArea)
{
    // Without a render device the padding to powers of two waits for the upload.
    std::string file = TempDir() + "/pad.tga";
    // A 3 x 3 image is saved to a temporary file and loaded back into memory.
    EngTga tga(3, 3, 32, 1, 1, 1, 1);
    ASSERT_TRUE(tga.SaveToFile(file.c_str()));
    EngTexture t;
    ASSERT_TRUE(t.LoadFromFileToMemory(file.c_str(), 1, ENG_TGA_ALPHA_FROM_FILE, 0, nullptr));
    _TexCoords coords;
    // 3 pads up to 4, and the right texture coordinate is 3 / 4 = 0.75, so the coordinates cover
    // only the picture.
    ASSERT_TRUE(t.UpscaleImageDataInMemoryToNearestPowerOfTwoFast_GL(&coords));
    EXPECT_FLOAT_EQ(coords.right, 0.75f);
    int w = 0, h = 0, ch = 0;
    ASSERT_TRUE(t.GetTexInMemoryInfo(&w, &h, nullptr, nullptr, &ch));
    ASSERT_EQ(w, 4);
    ASSERT_EQ(h, 4);
    ASSERT_EQ(ch, 4);
    const unsigned char* data = t.GetTexInMemoryData();
    ASSERT_NE(data, nullptr);
    // The loader multiplies colours by alpha: (255 x 255 + 128) >> 8 = 254.
    const unsigned char picture[4] = {254, 254, 254, 255};
    // The padded column x = 3 and row y = 3 read 255 in every channel.
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            for (int c = 0; c < 4; c++)
                EXPECT_EQ(data[(y * 4 + x) * 4 + c], (x < 3 && y < 3) ? picture[c] : 255) << x << "," << y;
}

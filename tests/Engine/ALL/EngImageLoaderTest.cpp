// The general image loader: good files of each kind decode to their pixels, and damaged TGA
// headers (the fuzzer's findings among them) are refused before anything is decoded.
#include <gtest/gtest.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngImageLoader.h"
#include "Engine/ALL/EngMemory.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

namespace {

// An 18-byte TGA header and what follows it.
std::vector<unsigned char> Tga(int type, int width, int height, int bits, const std::vector<unsigned char>& rest,
                               int map_type = 0, int map_length = 0, int map_bits = 0, int id_length = 0,
                               unsigned char descriptor = 0x20)
{
    std::vector<unsigned char> f = {(unsigned char)id_length, (unsigned char)map_type, (unsigned char)type, 0, 0,
                                    (unsigned char)(map_length & 255), (unsigned char)(map_length >> 8),
                                    (unsigned char)map_bits, 0, 0, 0, 0,
                                    (unsigned char)(width & 255), (unsigned char)(width >> 8),
                                    (unsigned char)(height & 255), (unsigned char)(height >> 8),
                                    (unsigned char)bits, descriptor};
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}

class EngImageLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override { dir = render_test::TempDir(); }

    std::string Write(const char* name, const std::vector<unsigned char>& bytes)
    {
        std::string path = dir + "/" + name;
        render_test::WriteFileBytes(path, bytes.data(), bytes.size());
        return path;
    }

    // The pixels of a file, or an empty list when it is refused.
    std::vector<unsigned char> Load(const std::string& path, int force, int* w = nullptr, int* h = nullptr)
    {
        int width = 0, height = 0, channels = 0;
        unsigned char* pixels = SOIL_load_OGL_texture_to_memory(path.c_str(), force, 0, &width, &height, &channels);
        if (!pixels)
            return {};
        std::vector<unsigned char> out(pixels, pixels + (size_t)width * height * channels);
        EngFree(pixels, 1, "EngImageLoaderTest");
        if (w)
            *w = width;
        if (h)
            *h = height;
        return out;
    }

    std::string dir;
};

}  // namespace

TEST_F(EngImageLoaderTest, GoodTgaFilesDecodeToTheirPixels)
{
    // Stored top row first; bytes blue, green, red (, alpha).
    std::string rgb = Write("rgb.tga", Tga(2, 2, 1, 24, {1, 2, 3, 4, 5, 6}));
    int w = 0, h = 0;
    EXPECT_EQ(Load(rgb, 3, &w, &h), (std::vector<unsigned char>{3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    // Run-length: one packet repeating a pixel three times.
    std::string rle = Write("rle.tga", Tga(10, 3, 1, 32, {0x82, 10, 20, 30, 40}));
    EXPECT_EQ(Load(rle, 4), (std::vector<unsigned char>{30, 20, 10, 40, 30, 20, 10, 40, 30, 20, 10, 40}));
    // Colour-mapped: a map of two colours and one-byte indexes into it.
    std::string mapped = Write("mapped.tga", Tga(1, 2, 1, 8, {9, 8, 7, 3, 2, 1, 1, 0}, 1, 2, 24));
    EXPECT_EQ(Load(mapped, 3), (std::vector<unsigned char>{1, 2, 3, 7, 8, 9}));
    EXPECT_STREQ(EngImageLoaderLastResult(), "Image loaded");
}

TEST_F(EngImageLoaderTest, PngAndJpegSignaturesAreKnown)
{
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0,    0,   0,   2,   0,    0,    0,    1,   8, 6, 0, 0,  0};
    std::string path = Write("cut.png", std::vector<unsigned char>(png, png + sizeof(png)));
    EXPECT_TRUE(Load(path, 4).empty());   // a cut PNG: refused by the decoder, not taken as a TGA
    std::string jpeg = Write("a.jpg", {0xFF, 0xFF, 0xD8, 0xFF});
    EXPECT_EQ(EngImageLoaderIsJpegFile(jpeg.c_str()), 1);
    // JPEGs are the JPEG reader's: this loader never decodes one.
    EXPECT_TRUE(Load(jpeg, 3).empty());
    EXPECT_STREQ(EngImageLoaderLastResult(), "JPEG files are read by the JPEG reader");
    EXPECT_EQ(EngImageLoaderIsJpegFile(path.c_str()), 0);
    EXPECT_EQ(EngImageLoaderIsJpegFile((dir + "/missing").c_str()), -1);
}

TEST_F(EngImageLoaderTest, DamagedTgaHeadersAreRefusedBeforeDecoding)
{
    struct Case
    {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* reason;
    } cases[] = {
        // 65535 x 65535 x 4 bytes overflows an int pixel count.
        {"overflow.tga", Tga(2, 65535, 65535, 32, {1, 2, 3, 4}), "file too short for its pixels"},
        // Colour-mapped without a usable map.
        {"no_map.tga", Tga(1, 4, 4, 8, std::vector<unsigned char>(16, 0)), "bad colour map"},
        {"map_bits.tga", Tga(1, 4, 4, 8, std::vector<unsigned char>(40, 0), 1, 8, 8), "bad colour map"},
        {"index_bits.tga", Tga(9, 4, 4, 24, std::vector<unsigned char>(40, 0), 1, 8, 24), "bad colour map"},
        // An identification field longer than the file.
        {"id_past_end.tga", Tga(2, 1, 1, 24, {1}, 0, 0, 0, 254), "file too short for its pixels"},
        // Run-length data can not be measured, but its size can: 65535 x 15670 is too big.
        {"huge_rle.tga", Tga(10, 65535, 15670, 32, {0x80, 1, 2, 3, 4}), "Image larger than the game could use"},
        {"type.tga", Tga(7, 1, 1, 24, {1, 2, 3}), "unknown image type"},
        {"bits.tga", Tga(2, 1, 1, 12, {1, 2, 3}), "bad pixel size"},
        {"grey_bits.tga", Tga(3, 1, 1, 24, {1, 2, 3}), "bad pixel size"},
        {"empty.tga", Tga(2, 0, 5, 24, {}), "no pixels"},
        {"short.tga", {0, 0, 2, 0, 0, 0}, "shorter than its header"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Load(Write(c.name, c.bytes), 4).empty()) << c.name;
        EXPECT_NE(std::string(EngImageLoaderLastResult()).find(c.reason), std::string::npos)
            << c.name << ": " << EngImageLoaderLastResult();
    }
}

TEST_F(EngImageLoaderTest, ImagesLargerThanTheGameCouldUseAreRefused)
{
    int side = ENG_IMAGE_LOADER_MAX_SIDE + 1;
    std::vector<unsigned char> row((size_t)side * 3, 7);
    EXPECT_TRUE(Load(Write("wide.tga", Tga(2, side, 1, 24, row)), 3).empty());
    EXPECT_STREQ(EngImageLoaderLastResult(), "Image larger than the game could use");
    row.resize((size_t)ENG_IMAGE_LOADER_MAX_SIDE * 3);
    int w = 0;
    EXPECT_EQ(Load(Write("widest.tga", Tga(2, ENG_IMAGE_LOADER_MAX_SIDE, 1, 24, row)), 3, &w).size(), row.size());
    EXPECT_EQ(w, ENG_IMAGE_LOADER_MAX_SIDE);
}

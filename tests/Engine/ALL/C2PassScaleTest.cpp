/*
 * Checks the bilinear two-pass scaler on tiny byte images with known outputs. As called here,
 * Scale takes the source pointer, bytes per pixel, width, bytes per row and height, then the same
 * five for the destination, then a flip flag, and returns the destination or null. ScaleRow turns
 * that into one row of one-byte pixels so the parameterised cases can list plain rows. The other
 * tests cover flipping, plain copies, scaling both ways, the pixel-size limit and an abort.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/ALL/C2PassScale.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

namespace {

// Bytes per row equal the width because each pixel is one byte, and height 1 leaves only the
// horizontal pass with work to do.
std::vector<unsigned char> ScaleRow(std::vector<unsigned char> src, unsigned int dstWidth)
{
    std::vector<unsigned char> dst(dstWidth);
    C2PassScale<CBilinearFilter> scaler;
    unsigned char* result = scaler.Scale(src.data(), 1, (unsigned int)src.size(), (unsigned int)src.size(), 1,
                                         dst.data(), dstWidth, dstWidth, 1, 0);
    EXPECT_EQ(result, dst.data());
    return dst;
}

}  // namespace

struct RowCase
{
    std::vector<unsigned char> src;
    unsigned int width;
    std::vector<unsigned char> expected;
};

class C2PassScaleRowTest : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(C2PassScaleRowTest, ResamplesOneRow)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(ScaleRow(c.src, c.width), c.expected);
}

// Once the filter runs, rows of 255 come out as 254 because the weights sum just under one; with
// equal sizes the bytes are copied and keep their values.
INSTANTIATE_TEST_SUITE_P(
    Rows, C2PassScaleRowTest,
    ::testing::Values(RowCase{{0, 255}, 4, {0, 127, 254, 254}},                         // widened
                      RowCase{{255, 255, 255}, 5, {254, 254, 254, 254, 254}},          // weights sum below 1
                      RowCase{{10, 20, 30, 40, 50, 60, 70, 80}, 4, {13, 29, 49, 69}},  // halved
                      RowCase{{0, 255, 0}, 2, {63, 127}},                              // narrowed
                      RowCase{{7, 200, 13}, 3, {7, 200, 13}}));                        // equal sizes copy

TEST(C2PassScaleTest, EqualHeightsWithFlipReverseRowsOneLower)
{
    // Two pixels of three bytes, three rows.
    std::vector<unsigned char> src = {1, 2, 3, 4, 5, 6, 10, 20, 30, 40, 50, 60, 100, 0, 255, 9, 8, 7};
    std::vector<unsigned char> dst(src.size());
    C2PassScale<CBilinearFilter> scaler;
    ASSERT_NE(scaler.Scale(src.data(), 3, 2, 6, 3, dst.data(), 2, 6, 3, 1), nullptr);
    // The last source row {100,0,255,9,8,7} comes first as {99,0,254,8,7,6}, one lower per byte
    // with 0 held at 0, and the first row goes last.
    std::vector<unsigned char> expected = {99, 0, 254, 8, 7, 6, 9, 19, 29, 39, 49, 59, 0, 1, 2, 3, 4, 5};
    EXPECT_EQ(dst, expected);
}

TEST(C2PassScaleTest, EqualSizesWithoutFlipCopyUnchanged)
{
    std::vector<unsigned char> src = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<unsigned char> dst(8);
    C2PassScale<CBilinearFilter> scaler;
    scaler.Scale(src.data(), 4, 1, 4, 2, dst.data(), 1, 4, 2, 0);
    EXPECT_EQ(dst, src);
}

TEST(C2PassScaleTest, BothDirectionsUniformImageStaysUniform)
{
    std::vector<unsigned char> src(5 * 3 * 4, 100);
    std::vector<unsigned char> dst(8 * 4 * 4, 0);
    C2PassScale<CBilinearFilter> scaler;
    ASSERT_NE(scaler.Scale(src.data(), 4, 5, 20, 3, dst.data(), 8, 32, 4, 0), nullptr);
    for (unsigned char v : dst)
        EXPECT_GE(v, 98);
}

TEST(C2PassScaleTest, PixelSizeAboveFourIsRefused)
{
    render_test::ClearLog();
    unsigned char src[5] = {0}, dst[5] = {0};
    C2PassScale<CBilinearFilter> scaler;
    EXPECT_EQ(scaler.Scale(src, 5, 1, 5, 1, dst, 1, 5, 1, 0), nullptr);
    EXPECT_TRUE(render_test::LogContains("size of pixel is too big"));
}

TEST(C2PassScaleTest, AbortFromProgressCallbackReturnsNull)
{
    std::vector<unsigned char> src(16, 9), dst(64, 0);
    // A progress callback that returns 0 stops the 4 x 4 to 8 x 8 scale part way.
    C2PassScale<CBilinearFilter> scaler([](char) -> char { return 0; });
    EXPECT_EQ(scaler.Scale(src.data(), 1, 4, 4, 4, dst.data(), 8, 8, 8, 0), nullptr);
    EXPECT_TRUE(scaler.IsAborted());
}

/*
 * Edits existing textures and checks the stored bytes that TexturePixels reads back, four a pixel
 * for the four-channel textures that MakeSolid builds. The pixel record works as a session:
 * PrepareToGetPixelData fills the record, and GetPixelData and SetPixelData work on its copy.
 * UpdateTextureFromModifiedPixelDataBuffer sends that copy to the texture, and
 * RestoreAfterGettingPixelData ends the session, zeroing data and pitch. The other tests cover
 * rectangle colour transforms, part and alpha copies between textures, whole copies, screen
 * capture, and saving to TGA and JPEG. Refusals are checked by the text they log, through
 * LogContains.
 */
#include <string>

#include "Engine/ALL/EngTga.h"
#include "Engine/ALL/Jpeg/EngJpeg.h"
#include "Engine/GL/EngTextureGL.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

using namespace render_test;

namespace {

// An empty fixture: every setup step comes from RenderGLTest.
class EngTextureEditTest : public RenderGLTest {};

}  // namespace

TEST_F(EngTextureEditTest, PixelRecordReadsAndWritesTheEditCopy)
{
    EngTexture t;
    // A 4 x 4 texture with bytes 10, 20, 30, 40 in each pixel, so a row is 4 x 4 = 16 bytes, the
    // pitch expected below.
    ASSERT_TRUE(MakeSolid(&t, 4, 10, 20, 30, 40));
    _EngTextureGetPixelDataInfo info;
    // The record starts zeroed before Prepare fills it.
    memset(&info, 0, sizeof(info));
    ASSERT_TRUE(t.PrepareToGetPixelData(&info, 0, 0));
    EXPECT_EQ(info.pitch, 16);
    EXPECT_EQ(t.GetPixelDataPitch(&info), 16);
    EXPECT_EQ(t.GetPixelDataBuffer(&info), info.data);
    unsigned char r, g, b, a;
    ASSERT_TRUE(t.GetPixelData(&info, 3, 2, &r, &g, &b, &a));
    EXPECT_EQ(r, 10);
    EXPECT_EQ(a, 40);
    ASSERT_TRUE(t.SetPixelData(&info, 3, 2, 1, 2, 3, 4));
    // The edit sits only in the record's copy until this call sends it to the texture, and Restore
    // must come after it.
    ASSERT_TRUE(t.UpdateTextureFromModifiedPixelDataBuffer(&info, 0));
    ASSERT_TRUE(t.RestoreAfterGettingPixelData(&info));
    EXPECT_EQ(info.data, nullptr);
    EXPECT_EQ(info.pitch, 0);
    std::vector<unsigned char> p = TexturePixels(&t);
    // Pixel (3, 2) of a 4-wide texture is at (row 2 x 4 + column 3) x 4 bytes = 44, and + 3 gives
    // byte 47, its alpha, now the 4 written above.
    EXPECT_EQ(p[(2 * 4 + 3) * 4 + 3], 4);
    // A null record gives pitch 0 and a log line.
    EXPECT_EQ(t.GetPixelDataPitch(nullptr), 0);
    EXPECT_TRUE(LogContains("No gpdi."));
    EXPECT_FALSE(t.PrepareToGetPixelData(nullptr, 0, 0));
    EXPECT_TRUE(LogContains("Bad parameters."));

    EngTexture rgb;
    // 12 bytes for 2 x 2 pixels means three channels; the 0 argument gives a texture without
    // alpha.
    ASSERT_TRUE(MakeTexture(&rgb, 2, 2, 0, std::vector<unsigned char>(12, 99)));
    ASSERT_TRUE(rgb.PrepareToGetPixelData(&info, 0, 0));
    // Null channel pointers are skipped, so only red and alpha are asked for.
    ASSERT_TRUE(rgb.GetPixelData(&info, 1, 1, &r, nullptr, nullptr, &a));
    EXPECT_EQ(r, 99);
    EXPECT_EQ(a, 1);  // three channels report alpha 1
    rgb.RestoreAfterGettingPixelData(&info);
}

TEST_F(EngTextureEditTest, PixelsOutsideTheTextureAreRefused)
{
    EngTexture t;
    ASSERT_TRUE(MakeSolid(&t, 4, 10, 20, 30, 40));
    _EngTextureGetPixelDataInfo info;
    memset(&info, 0, sizeof(info));
    ASSERT_TRUE(t.PrepareToGetPixelData(&info, 0, 0));
    // Each pair lies one step past an edge of the 4 x 4 texture, except the last, which lies far
    // below it.
    const int outside[][2] = {{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {3, 1000}};
    for (const auto& o : outside) {
        unsigned char r = 7;
        EXPECT_FALSE(t.GetPixelData(&info, o[0], o[1], &r, nullptr, nullptr, nullptr)) << o[0] << "," << o[1];
        // A refused read leaves the output byte as it was.
        EXPECT_EQ(r, 7);
        EXPECT_FALSE(t.SetPixelData(&info, o[0], o[1], 1, 2, 3, 4)) << o[0] << "," << o[1];
    }
    t.RestoreAfterGettingPixelData(&info);
    std::vector<unsigned char> p = TexturePixels(&t);
    // Every red byte is still 10, so no refused write reached the texture.
    for (size_t i = 0; i < p.size(); i += 4)
        EXPECT_EQ(p[i], 10);
}

TEST_F(EngTextureEditTest, RectangleTransforms)
{
    EngTexture t;
    ASSERT_TRUE(MakeSolid(&t, 4, 100, 150, 200, 250));
    // The rectangle is 2 x 1 at the origin. Red 1 becomes 255, -1 keeps green at 150, blue 0
    // becomes 0, and alpha 0.5 gives 0.5 x 255 = 127.5, stored as 127.
    ASSERT_TRUE(t.SetPartColour(0, 0, 2, 1, 1, -1, 0, 0.5f));
    std::vector<unsigned char> p = TexturePixels(&t);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 150);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 127);
    EXPECT_EQ(p[8], 100);  // outside the rectangle

    // Columns 2 and 3, all rows: flag 1 turns red 100 into 155 and blue 200 into 55, 0 keeps
    // green, and an alpha of 0.99 leaves 250.
    ASSERT_TRUE(t.InvertTexturePart(2, 0, 2, 4, 1, 0, 1, 0.99f));
    p = TexturePixels(&t);
    EXPECT_EQ(p[8], 155);
    EXPECT_EQ(p[9], 150);
    EXPECT_EQ(p[10], 55);
    EXPECT_EQ(p[11], 250);
    // An alpha argument of 1 inverts 250 to 5; only the alpha is checked after this call.
    ASSERT_TRUE(t.InvertTexturePart(2, 0, 2, 4, -1, -1, -1, 1));
    EXPECT_EQ(TexturePixels(&t)[11], 5);

    // The bottom row, 4 x 1 at y 3. Byte 48 is pixel (0, 3): red 100 x 2 = 200, green 150 x 0.5 =
    // 75, blue -1 keeps 200, and alpha x 0 = 0.
    ASSERT_TRUE(t.MultiplyTextPartColour(0, 3, 4, 1, 2, 0.5f, -1, 0));
    p = TexturePixels(&t);
    EXPECT_EQ(p[48], 200);
    EXPECT_EQ(p[49], 75);
    EXPECT_EQ(p[50], 200);
    EXPECT_EQ(p[51], 0);
    // Red is raised to the power 2 in the 0 to 1 range: (200 / 255)² x 255 = 156.9, truncated to
    // 156.
    ASSERT_TRUE(t.PowerTextPartColour(0, 3, 1, 1, 2, -1, -1, -1));
    EXPECT_EQ(TexturePixels(&t)[48], (int)(200.0 / 255 * 200.0 / 255 * 255));

    // Sizes of -1 stand for the whole texture.
    ASSERT_TRUE(t.ClearTexturePart(0, 0, -1, -1));
    for (unsigned char v : TexturePixels(&t))
        ASSERT_EQ(v, 0);
    // x 2 plus width 3 reaches column 5 of a 4-wide texture.
    EXPECT_FALSE(t.ClearTexturePart(2, 2, 3, 1));
    EXPECT_TRUE(LogContains("Invalid sizes"));
    EngTexture none;
    // A texture that was never created is refused too.
    EXPECT_FALSE(none.ClearTexturePart(0, 0, 1, 1));
}

TEST_F(EngTextureEditTest, PartCopyScalesAndBlends)
{
    EngTexture src, dst;
    std::vector<unsigned char> s(4 * 4 * 4);
    // Source pixel i has red i x 10, green 200, blue 0 and alpha 128, so pixel (x, y) has red (y x
    // 4 + x) x 10.
    for (int i = 0; i < 16; i++) {
        s[i * 4] = (unsigned char)(i * 10);
        s[i * 4 + 1] = 200;
        s[i * 4 + 2] = 0;
        s[i * 4 + 3] = 128;
    }
    // The third argument 1 gives a four-channel texture with alpha.
    ASSERT_TRUE(MakeTexture(&src, 4, 4, 1, s));
    ASSERT_TRUE(MakeSolid(&dst, 4, 100, 100, 100, 50));

    // Blend: 200 at alpha 128 over 100 gives 100 + 49; the alpha keeps the larger.
    ASSERT_TRUE(dst.CopyPartFromAnotherTexture(&src, 0, 0, 4, 4, 0, 0, 4, 4, 1, nullptr));
    std::vector<unsigned char> p = TexturePixels(&dst);
    EXPECT_EQ(p[1], 149);
    // The destination's alpha 50 gives way to the source's 128.
    EXPECT_EQ(p[3], 128);

    // A plain copy of the 2 x 2 block at (2, 2), doubled into the top-left quarter.
    ASSERT_TRUE(dst.CopyPartFromAnotherTexture(&src, 2, 2, 2, 2, 0, 0, 4, 4, 0, nullptr));
    p = TexturePixels(&dst);
    EXPECT_EQ(p[0], 100);   // source (2, 2): 10 x 10
    EXPECT_EQ(p[4], 100);   // (0.5 -> 2, 2)
    // Destination column 2 of 4 maps to source column 2 + 2 x 2 / 4 = 3 in row 2, which is pixel
    // 11 with red 110.
    EXPECT_EQ(p[8], 110);   // (3, 2)
    EXPECT_EQ(p[3], 128);

    // Multiply blend kind 2 scales the destination by the source's smallest colour byte.
    _EngTextureCopyPartSettings multiply = {2};
    EngTexture grey;
    ASSERT_TRUE(MakeSolid(&grey, 4, 128, 200, 255, 10));
    // The argument 1 turns blending on, and the settings choose kind 2. Destination green 200,
    // left by the plain copy, times the smallest of 128, 200, 255 gives 200 x 128 / 255 = 100.4,
    // stored as 100.
    ASSERT_TRUE(dst.CopyPartFromAnotherTexture(&grey, 0, 0, 1, 1, 0, 0, 1, 1, 1, &multiply));
    p = TexturePixels(&dst);
    EXPECT_EQ(p[1], (200 * 128) / 255);

    EXPECT_FALSE(dst.CopyPartFromAnotherTexture(nullptr, 0, 0, 1, 1, 0, 0, 1, 1, 0, nullptr));
    EXPECT_TRUE(LogContains("From texture not ok"));
    // A source width of 0 is refused before anything is copied.
    EXPECT_FALSE(dst.CopyPartFromAnotherTexture(&grey, 0, 0, 0, 1, 0, 0, 1, 1, 0, nullptr));
    EXPECT_TRUE(LogContains("Invalid from sizes"));
    EngTexture rgb;
    ASSERT_TRUE(MakeTexture(&rgb, 2, 2, 0, std::vector<unsigned char>(12, 7)));
    // A three-channel source cannot be copied into a four-channel destination.
    EXPECT_FALSE(dst.CopyPartFromAnotherTexture(&rgb, 0, 0, 1, 1, 0, 0, 1, 1, 0, nullptr));
    EXPECT_TRUE(LogContains("From BPP 24, To BPP 32 not supported"));
}

TEST_F(EngTextureEditTest, AlphaCopyNeverLowersAndCountsRowsFromTheBottom)
{
    EngTexture src, dst;
    std::vector<unsigned char> s(2 * 2 * 4, 0);
    // In a 2 x 2 four-channel texture, byte 3 is the alpha of pixel 0 and byte 15 is that of pixel
    // 3.
    s[3] = 200;   // top-left
    s[15] = 20;   // bottom-right
    ASSERT_TRUE(MakeTexture(&src, 2, 2, 1, s));
    ASSERT_TRUE(MakeSolid(&dst, 4, 1, 2, 3, 50));
    // Sizes of -1 take the whole of each texture, so the 2 x 2 source alpha is stretched over the
    // 4 x 4 destination.
    ASSERT_TRUE(dst.CopyAlphaChannelFromAnotherTexture(&src, 0, 0, -1, -1, 0, 0, -1, -1));
    std::vector<unsigned char> p = TexturePixels(&dst);
    EXPECT_EQ(p[3], 200);
    EXPECT_EQ(p[15 * 4 + 3], 50);  // 20 is lower than 50
    EXPECT_EQ(p[0], 1);

    // Destination rectangle (0, 0, 2, 2) in rows from the bottom: the last two copy rows.
    EngTexture fresh;
    ASSERT_TRUE(MakeSolid(&fresh, 4, 0, 0, 0, 0));
    ASSERT_TRUE(fresh.CopyAlphaChannelFromAnotherTexture(&src, 0, 0, 2, 2, 0, 0, 2, 2));
    p = TexturePixels(&fresh);
    // Byte (2 x 4 + 0) x 4 + 3 is the alpha of column 0, row 2: the source's top row lands on the
    // upper of the two bottom rows.
    EXPECT_EQ(p[(2 * 4 + 0) * 4 + 3], 200);
    EXPECT_EQ(p[3], 0);
    // A source width of 3 is wider than the 2-wide source.
    EXPECT_FALSE(fresh.CopyAlphaChannelFromAnotherTexture(&src, 0, 0, 3, 2, 0, 0, 2, 2));
    EXPECT_TRUE(LogContains("Invalid from sizes"));
}

TEST_F(EngTextureEditTest, WholeCopyExternalBufferAndScreenCapture)
{
    EngTexture src, copy;
    ASSERT_TRUE(MakeQuadrants(&src, 8));
    ASSERT_TRUE(copy.GetGL()->CopyFromTexture(&src));
    EXPECT_EQ(TexturePixels(&copy), TexturePixels(&src));
    EXPECT_TRUE(copy.AreFullTexCoordinatesSet());

    std::vector<unsigned char> buffer(8 * 8 * 3, 5);
    // The second argument gives the buffer's channel count. 0 against the texture's 4 is refused,
    // and the log shows both numbers.
    EXPECT_FALSE(copy.SetTextureFromExternalPixelDataBuffer(buffer.data(), 0));
    EXPECT_TRUE(LogContains("Num channels inconsistency (4,0)"));

    Clear(0, 1, 0);
    EngTexture screen;
    _TexCoords coords;
    // The 640 x 480 window is stored in a 1024 x 512 texture, the next powers of two. The
    // coordinates mark the window's part: top 1 - 480 / 512 = 0.0625 and right 640 / 1024 = 0.625.
    ASSERT_TRUE(screen.GetGL()->CreateFromScreen(&coords));
    EXPECT_EQ(screen.GetWidth(), 1024);
    EXPECT_EQ(screen.GetHeight(), 512);
    EXPECT_FLOAT_EQ(coords.left, 0);
    EXPECT_FLOAT_EQ(coords.top, 1.0f - 480.0f / 512);
    EXPECT_FLOAT_EQ(coords.right, 640.0f / 1024);
    std::vector<unsigned char> p = TexturePixels(&screen);
    EXPECT_EQ(p[1], 255);
    // Pixel (639, 479) is the window's last corner and still green.
    EXPECT_EQ(p[(479 * 1024 + 639) * 4 + 1], 255);
    EXPECT_EQ(p[(479 * 1024 + 640) * 4 + 1], 0);  // outside the window: zero
}

TEST_F(EngTextureEditTest, TgaImagesToAndFromTextures)
{
    EngTexture t;
    ASSERT_TRUE(MakeQuadrants(&t, 4));
    EngTga tga;
    // m_data holds one 32-bit word for each pixel, with alpha in the top byte, then red, green and
    // blue.
    ASSERT_TRUE(tga.CreateFromTexture(&t));
    EXPECT_EQ(tga.m_data[0], 0xFFFF0000u);   // red top-left
    EXPECT_EQ(tga.m_data[15], 0xFFFFFFFFu);  // white bottom-right

    // Alpha 0x80, red 1, green 2, blue 3, which FillTexture writes back to pixel 0.
    tga.m_data[0] = 0x80010203u;
    ASSERT_TRUE(tga.FillTexture(&t));
    std::vector<unsigned char> p = TexturePixels(&t);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[2], 3);
    EXPECT_EQ(p[3], 0x80);

    std::string dir = TempDir();
    EngTga empty;
    // A fresh EngTga saves straight from the texture, and the file is then read back.
    ASSERT_TRUE(empty.SaveToFileFromTexture((dir + "/t.tga").c_str(), &t));
    EngTga back;
    ASSERT_TRUE(back.LoadFromFile((dir + "/t.tga").c_str(), 1));
    EXPECT_EQ(back.m_data[0], 0x80010203u);
    EXPECT_EQ(back.m_data[15], 0xFFFFFFFFu);

    EngTga small(2, 2, 32);
    // A 2 x 2 image does not fit the 4 x 4 texture.
    EXPECT_FALSE(small.FillTexture(&t));
    EXPECT_TRUE(LogContains("Incompatible texure and data [4x4x32 != 2x2x32]"));

    EngTga fromData;
    unsigned char rgb[3] = {9, 8, 7};
    // With 24 bits, the bytes 9, 8, 7 become red, green and blue, and the alpha byte is filled
    // with 0xFF.
    ASSERT_TRUE(fromData.CreateFromTextureData(1, 1, 24, rgb));
    EXPECT_EQ(fromData.m_data[0], 0xFF090807u);
}

TEST_F(EngTextureEditTest, JpegFromTextureNeedsThreeChannels)
{
    std::vector<unsigned char> rgb(8 * 4 * 3);
    for (size_t i = 0; i < rgb.size(); i++)
        rgb[i] = (unsigned char)(i * 5);
    EngTexture t;
    ASSERT_TRUE(MakeTexture(&t, 8, 4, 0, rgb));
    std::string dir = TempDir();
    ASSERT_TRUE(EngJpegSaveToFileFromTexture((dir + "/t.jpg").c_str(), &t, 70, 0));
    WritePnm(dir + "/t.ppm", 8, 4, 3, rgb.data());
    int status = 0;
    // The reference is cjpeg run on the same pixels, written as PPM, at the same quality. The two
    // files must match byte for byte.
    RunCommand("cjpeg -baseline -quality 70 -outfile " + dir + "/ref.jpg " + dir + "/t.ppm", &status);
    EXPECT_EQ(ReadFileBytes(dir + "/t.jpg"), ReadFileBytes(dir + "/ref.jpg"));

    EngTexture rgba;
    // Only three colour values are given, yet the texture has four channels, as the log below
    // shows.
    ASSERT_TRUE(MakeSolid(&rgba, 4, 1, 1, 1));
    EXPECT_FALSE(EngJpegSaveToFileFromTexture((dir + "/x.jpg").c_str(), &rgba, 70, 0));
    EXPECT_TRUE(LogContains("Invalid Texture (channels: 4)"));
}

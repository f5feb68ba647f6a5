/*
 * Loads textures from image files, TGA objects and staged memory copies, then checks sizes,
 * channel counts, texture coordinates and stored bytes. Test images are made at run time in the
 * fixture's temporary folder, by a Python imaging script or by the libjpeg tools cjpeg and djpeg.
 * A texture that is already created refuses another load until Destroy. The staged path runs
 * LoadFromFileToMemory, then optional resampling, then LoadFromTextureInMemory, which uploads and
 * normally frees the memory copy. A second fixture makes the device demand power-of-two sizes and
 * resets that after each test.
 */
#include <string>

#include "Engine/ALL/EngTga.h"
#include "Engine/GL/EngDeviceGL.h"
#include "Engine/GL/EngTextureGL.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

using namespace render_test;

namespace {

class EngTextureLoadTest : public RenderGLTest
{
protected:
    // The folder is fixed when the fixture is built, so Path and the Python script share it.
    std::string dir = TempDir();
    std::string Path(const std::string& name) { return dir + "/" + name; }

    // Runs a small Python imaging script with the test folder as its working directory.
    void Python(const std::string& body)
    {
        std::string file = Path("make.py");
        // The script changes into the folder, so bare names given to save land where Path looks.
        std::string script = "import os\nos.chdir('" + dir + "')\nfrom PIL import Image\n" + body;
        WriteFileBytes(file, script.data(), script.size());
        int status = 0;
        RunCommand(std::string(SystemPython()) + " " + file, &status);
        // A failed assert here leaves only this helper; the calling test goes on.
        ASSERT_EQ(status, 0);
    }
};

}  // namespace

TEST_F(EngTextureLoadTest, PngWithAlphaKeepsItsAlphaAndArrivesPremultiplied)
{
    Python("im = Image.new('RGBA', (3, 2))\n"
           "im.putdata([(200,100,50,128),(255,255,255,255),(10,20,30,0),(0,0,0,255),(255,0,0,64),(1,2,3,4)])\n"
           "im.save('a.png')\n");
    EngTexture t;
    // The argument 1 asks for an alpha channel, taken from the file's own.
    ASSERT_TRUE(t.LoadFromPngFile(Path("a.png").c_str(), 1, ENG_TGA_ALPHA_FROM_FILE));
    ASSERT_TRUE(t.IsOk());
    EXPECT_EQ(t.GetWidth(), 3);
    EXPECT_EQ(t.GetHeight(), 2);
    EXPECT_EQ(t.GetNumChannels(), 4);
    std::vector<unsigned char> p = TexturePixels(&t);
    ASSERT_EQ(p.size(), 24u);
    // Colour is multiplied by alpha with rounding: (200 x 128 + 128) >> 8 = 25728 >> 8 = 100.
    EXPECT_EQ(p[0], (200 * 128 + 128) >> 8);
    EXPECT_EQ(p[1], (100 * 128 + 128) >> 8);
    EXPECT_EQ(p[3], 128);
    // Even full alpha changes the byte: (255 x 255 + 128) >> 8 = 65153 >> 8 = 254.
    EXPECT_EQ(p[4], (255 * 255 + 128) >> 8);
    EXPECT_EQ(p[8], 0);  // transparent: colour multiplied away
    EXPECT_EQ(p[11], 0);
    // (255 x 64 + 128) >> 8 = 16448 >> 8 = 64.
    EXPECT_EQ(p[16], (255 * 64 + 128) >> 8);
}

TEST_F(EngTextureLoadTest, NonPowerOfTwoImageKeepsItsSizeWithInsetCoordinates)
{
    Python("im = Image.new('RGB', (300, 200), (10, 200, 30))\nim.save('big.bmp')\n");
    EngTexture t;
    // The fixture's device does not need power-of-two sizes, so 300 x 200 is kept as it is.
    ASSERT_TRUE(t.LoadFromFile(Path("big.bmp").c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    EXPECT_EQ(t.GetWidth(), 300);
    EXPECT_EQ(t.GetHeight(), 200);
    EXPECT_EQ(t.GetOrigWidth(), 300);
    EXPECT_EQ(t.GetNumChannels(), 3);
    float l, tp, r, b;
    t.GetTCs(&l, &tp, &r, &b);
    // Each edge is moved in by one texel: 1 / 300 from left and right, and 1 / 200 from top and
    // bottom.
    EXPECT_FLOAT_EQ(l, 1.0f / 300);
    EXPECT_FLOAT_EQ(tp, 1.0f / 200);
    EXPECT_FLOAT_EQ(r, 1.0f - 1.0f / 300);
    EXPECT_FLOAT_EQ(b, 1.0f - 1.0f / 200);
    EXPECT_TRUE(t.AreFullTexCoordinatesSet());
    std::vector<unsigned char> p = TexturePixels(&t);
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], 200);
    // Rows are packed at 300 x 3 bytes, so byte (300 x 199 + 299) x 3 + 2 is the blue of the last
    // pixel.
    EXPECT_EQ(p[(300 * 199 + 299) * 3 + 2], 30);
}

TEST_F(EngTextureLoadTest, JpegGoesThroughTheJpegReader)
{
    std::vector<unsigned char> rgb(16 * 8 * 3);
    for (size_t i = 0; i < rgb.size(); i++)
        rgb[i] = (unsigned char)(i * 13);
    WritePnm(Path("p.ppm"), 16, 8, 3, rgb.data());
    int status = 0;
    // djpeg decodes the same file, so the expected pixels include the encoder's losses and the
    // comparison can be exact.
    RunCommand("cjpeg -quality 90 -outfile " + Path("p.jpg") + " " + Path("p.ppm") + " && djpeg -outfile " +
                   Path("d.ppm") + " " + Path("p.jpg"),
               &status);
    ASSERT_EQ(status, 0);
    int w, h, ch;
    std::vector<unsigned char> expected = ReadPnmPixels(Path("d.ppm"), &w, &h, &ch);
    // The name says TGA; the content decides.
    std::string renamed = Path("looks_like.tga");
    std::vector<unsigned char> bytes = ReadFileBytes(Path("p.jpg"));
    WriteFileBytes(renamed, bytes.data(), bytes.size());

    EngTexture t;
    // The TGA entry point still decodes these bytes as JPEG.
    ASSERT_TRUE(t.LoadFromTgaFile(renamed.c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    EXPECT_EQ(TexturePixels(&t), expected);

    // With alpha from the brightest channel.
    EngTexture a;
    // ENG_TGA_ALPHA_MAX sets each alpha to the largest of that pixel's three colour bytes, as the
    // loop below checks.
    ASSERT_TRUE(a.LoadFromJpegFile(Path("p.jpg").c_str(), 1, ENG_TGA_ALPHA_MAX));
    std::vector<unsigned char> p = TexturePixels(&a);
    ASSERT_EQ(p.size(), 16u * 8 * 4);
    for (int i = 0; i < 16 * 8; i++)
        ASSERT_EQ(p[i * 4 + 3], std::max(expected[i * 3], std::max(expected[i * 3 + 1], expected[i * 3 + 2])));
}

TEST_F(EngTextureLoadTest, GreyJpegNeedsLuminanceTextures)
{
    std::vector<unsigned char> grey(8 * 8, 77);
    WritePnm(Path("g.pgm"), 8, 8, 1, grey.data());
    int status = 0;
    RunCommand("cjpeg -grayscale -outfile " + Path("g.jpg") + " " + Path("g.pgm"), &status);
    ASSERT_EQ(status, 0);
    EngTexture t;
    // A one-channel image cannot be turned into three channels, and the whole load fails.
    EXPECT_FALSE(t.LoadFromFile(Path("g.jpg").c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    EXPECT_TRUE(LogContains(("Converting channels not supported for [ 1 to 3 ] <" + Path("g.jpg")).c_str()));
    EXPECT_TRUE(LogContains("Load failed <"));
    EXPECT_FALSE(t.IsOk());

    eng_main_device->SupportLuminanceOnlyTextures_GL(1);
    char ok = t.LoadFromFile(Path("g.jpg").c_str(), 0, ENG_TGA_ALPHA_OPAQUE);
    // The device setting is reset before the assert below, so a failed load cannot leave it on for
    // later tests.
    eng_main_device->SupportLuminanceOnlyTextures_GL(0);
    ASSERT_TRUE(ok);
    EXPECT_EQ(t.GetNumChannels(), 1);
}

TEST_F(EngTextureLoadTest, MissingAndUndecodableFiles)
{
    EngTexture t;
    EXPECT_FALSE(t.LoadFromFile(Path("none.png").c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    EXPECT_TRUE(LogContains("File does not exist <"));
    const char junk[] = "not a picture";
    WriteFileBytes(Path("junk.png"), junk, sizeof(junk));
    // Bytes that no decoder reads give "Load failed" and leave nothing in memory.
    EXPECT_FALSE(t.LoadFromFile(Path("junk.png").c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    EXPECT_TRUE(LogContains("Load failed <"));
    EXPECT_FALSE(t.IsTextureLoadedToMemory());
    EXPECT_FALSE(t.LoadFromFileToMemory(nullptr, 0, ENG_TGA_ALPHA_OPAQUE, 1, nullptr));
    EXPECT_TRUE(LogContains("Bad parameters."));
}

TEST_F(EngTextureLoadTest, CreatedTextureRefusesAnotherLoadUntilDestroyed)
{
    Python("Image.new('RGB', (4, 4), (1, 2, 3)).save('s.png')\n");
    EngTexture t;
    ASSERT_TRUE(t.LoadFromFile(Path("s.png").c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    // The second load is refused, but the first texture stays in place.
    EXPECT_FALSE(t.LoadFromFile(Path("s.png").c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    EXPECT_TRUE(LogContains("Texture already created [filename:"));
    EXPECT_TRUE(t.IsOk());
    t.Destroy();
    EXPECT_FALSE(t.IsOk());
    ASSERT_TRUE(t.LoadFromFile(Path("s.png").c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    // Byte 2 is the blue 3 of the first pixel, from the load after Destroy.
    EXPECT_EQ(TexturePixels(&t)[2], 3);
}

TEST_F(EngTextureLoadTest, AlphaGeneratedFromColours)
{
    Python("im = Image.new('RGB', (2, 1))\nim.putdata([(40, 0, 0), (10, 250, 3)])\nim.save('c.png')\n");
    EngTexture t;
    // Alpha comes from the largest colour byte: 40 lies in 32 to 63 and gives 64, while 250 lies
    // above that range and gives 255.
    ASSERT_TRUE(t.LoadFromFile(Path("c.png").c_str(), 1, ENG_TGA_ALPHA_MAX_RAMP_32_63));
    std::vector<unsigned char> p = TexturePixels(&t);
    EXPECT_EQ(p[3], 64);
    EXPECT_EQ(p[7], 255);
    EngTexture t2;
    ASSERT_TRUE(t2.LoadFromFile(Path("c.png").c_str(), 1, ENG_TGA_ALPHA_TRANSPARENT));
    // ENG_TGA_ALPHA_TRANSPARENT gives alpha 0 whatever the colour.
    EXPECT_EQ(TexturePixels(&t2)[7], 0);
}

TEST_F(EngTextureLoadTest, EmptyTexturesArePowerOfTwoZeros)
{
    EngTexture t;
    // Sizes are rounded up to powers of two, 100 to 128 and 60 to 64, and the argument 1 gives
    // four channels.
    ASSERT_TRUE(t.CreateEmptyTexture(100, 60, 1));
    EXPECT_EQ(t.GetWidth(), 128);
    EXPECT_EQ(t.GetHeight(), 64);
    EXPECT_EQ(t.GetNumChannels(), 4);
    std::vector<unsigned char> p = TexturePixels(&t);
    ASSERT_EQ(p.size(), 128u * 64 * 4);
    for (unsigned char v : p)
        ASSERT_EQ(v, 0);
    EXPECT_FALSE(t.CreateEmptyTexture(4, 4, 1));
    EXPECT_TRUE(LogContains("Texture already created"));
    EngTexture bad;
    // A zero width is refused.
    EXPECT_FALSE(bad.CreateEmptyTexture(0, 4, 0));
    EXPECT_TRUE(LogContains("Invalid parameters."));
}

TEST_F(EngTextureLoadTest, HalvingAveragesBlocksAndNeedsTwoPixels)
{
    Python("im = Image.new('RGB', (5, 3))\n"
           "im.putdata([(0,0,0),(2,0,0),(4,0,0),(6,0,0),(8,0,0),\n"
           "            (10,0,0),(12,0,0),(14,0,0),(16,0,0),(18,0,0),\n"
           "            (20,0,0),(22,0,0),(24,0,0),(26,0,0),(28,0,0)])\n"
           "im.save('h.png')\n"
           "Image.new('RGB', (1, 8)).save('thin.png')\n");
    EngTexture t;
    // 5 x 3 halves to 2 x 1, since sizes are halved downward; the fifth column and the third row
    // drop out.
    ASSERT_TRUE(t.LoadFromFileAndShrinkToHalfSize(Path("h.png").c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    EXPECT_EQ(t.GetWidth(), 2);
    EXPECT_EQ(t.GetHeight(), 1);
    std::vector<unsigned char> p = TexturePixels(&t);
    // Each output byte averages pairs across, then the two rows: ((0 + 2) / 2 + (10 + 12) / 2) / 2
    // = (1 + 11) / 2 = 6.
    EXPECT_EQ(p[0], ((0 + 2) / 2 + (10 + 12) / 2) / 2);
    // Byte 3 is the red of the second pixel in a three-channel texture, built from columns 2 and
    // 3: (5 + 15) / 2 = 10.
    EXPECT_EQ(p[3], ((4 + 6) / 2 + (14 + 16) / 2) / 2);
    EngTexture thin;
    // A width of 1 would halve to 0, and the load fails.
    EXPECT_FALSE(thin.LoadFromFileAndShrinkToHalfSize(Path("thin.png").c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    EXPECT_TRUE(LogContains("Internal error."));
    EXPECT_FALSE(thin.IsTextureLoadedToMemory());
}

TEST_F(EngTextureLoadTest, MemoryStagesResamplingAndPadding)
{
    Python("Image.new('RGB', (300, 200), (50, 60, 70)).save('m.png')\n");
    EngTexture t;
    ASSERT_TRUE(t.LoadFromFileToMemory(Path("m.png").c_str(), 0, ENG_TGA_ALPHA_OPAQUE, 0, nullptr));
    // The fixture's device takes any size, so the unchanged 300 x 200 copy counts as ready to
    // upload.
    EXPECT_TRUE(t.IsTextureLoadedToMemoryAndReadyToBeLoaded());
    int w, h, iw, ih, ch;
    ASSERT_TRUE(t.GetTexInMemoryInfo(&w, &h, &iw, &ih, &ch));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(ch, 3);

    // Resampled to the nearest powers of two by ratio: 300 -> 256, 200 -> 256.
    ASSERT_TRUE(t.GetGL()->UpscaleImageDataInMemoryToNearestPowerOfTwo(0));
    ASSERT_TRUE(t.GetTexInMemoryInfo(&w, &h, &iw, &ih, nullptr));
    EXPECT_EQ(w, 256);
    EXPECT_EQ(h, 256);
    // The in-memory image keeps its original width, 300, next to the new 256.
    EXPECT_EQ(iw, 300);
    unsigned char* data = t.GetTexInMemoryData();
    ASSERT_NE(data, nullptr);
    EXPECT_NEAR(data[0], 49, 1);  // each pass's weights sum to just under one
    _TexCoords coords;
    // The copy is already 256 x 256, so the coordinates span all of it: right is 1.0.
    ASSERT_TRUE(t.UpscaleImageDataInMemoryToNearestPowerOfTwoFast_GL(&coords));
    EXPECT_EQ(coords.right, 1.0f);
    // Uploading frees the memory copy, so the data pointer is then null and the lookup logs "Does
    // not exist."
    ASSERT_TRUE(t.LoadFromTextureInMemory(&coords));
    EXPECT_EQ(t.GetWidth(), 256);
    EXPECT_EQ(t.GetOrigWidth(), 300);
    EXPECT_FALSE(t.IsTextureLoadedToMemory());
    EXPECT_EQ(t.GetTexInMemoryData(), nullptr);
    EXPECT_TRUE(LogContains("Does not exist."));

    // Rows are {width, height, expected width}, and a height of 0 is replaced by 4. 362 and 363
    // fall on either side of 256 x 1.4142 ≈ 362.04, the width whose ratios to 256 and to 512 are
    // equal.
    int sizes[][3] = {{300, 200, 256}, {362, 0, 256}, {363, 0, 512}, {480, 640, 512}};
    for (auto& s : sizes) {
        int ow = 0, oh = 0;
        EngTextureGetClosestPowerOf2_GL(s[0], s[1] ? s[1] : 4, &ow, &oh);
        EXPECT_EQ(ow, s[2]) << s[0];
    }
}

TEST_F(EngTextureLoadTest, KeepPixelsOnceAndAfterLoadHook)
{
    Python("Image.new('RGBA', (4, 2), (1, 2, 3, 255)).save('k.png')\n");
    struct Seen
    {
        int width = 0, height = 0, bits = 0;
    } seen;
    EngTexture t;
    // The hook gets width, height, bits per pixel and the pixels, with the user pointer handed
    // over as given; here it records the first three.
    t.SetAfterLoadHook(
        [](int w, int h, int bpp, unsigned char*, void* user) {
            Seen* s = (Seen*)user;
            s->width = w;
            s->height = h;
            s->bits = bpp;
        },
        &seen);
    // The RGBA file, loaded with its alpha, gives 32 bits a pixel.
    ASSERT_TRUE(t.LoadFromFileToMemory(Path("k.png").c_str(), 1, ENG_TGA_ALPHA_FROM_FILE, 1, nullptr));
    EXPECT_EQ(seen.width, 4);
    EXPECT_EQ(seen.bits, 32);
    // The memory copy is kept for one upload only. The first upload below keeps it, the second
    // (logged as already created) frees it, and the third finds none.
    ASSERT_TRUE(t.DontFreeTextureInMemoryOnNextLoad_GL());
    ASSERT_TRUE(t.LoadFromTextureInMemory(nullptr));
    EXPECT_TRUE(t.IsTextureLoadedToMemory());
    ASSERT_TRUE(t.LoadFromTextureInMemory(nullptr));
    EXPECT_TRUE(LogContains("Texture already created. Continuing..."));
    EXPECT_FALSE(t.IsTextureLoadedToMemory());
    EXPECT_FALSE(t.LoadFromTextureInMemory(nullptr));
    EXPECT_TRUE(LogContains("No texture in memory"));
}

TEST_F(EngTextureLoadTest, FromTgaImage)
{
    EngTga tga(2, 2, 32);
    tga.m_data[0] = 0x80102030;  // alpha 128, red 0x10, green 0x20, blue 0x30
    tga.m_data[1] = 0xFF000000;
    tga.m_data[2] = 0xFFFFFFFF;
    tga.m_data[3] = 0x00000000;
    EngTexture t;
    ASSERT_TRUE(t.LoadFromTgaData(&tga, 1, ENG_TGA_ALPHA_FROM_FILE));
    std::vector<unsigned char> p = TexturePixels(&t);
    EXPECT_EQ(p[0], 0x10);
    EXPECT_EQ(p[1], 0x20);
    EXPECT_EQ(p[2], 0x30);
    EXPECT_EQ(p[3], 0x80);
    // A second load into the same texture is refused.
    EXPECT_FALSE(t.LoadFromTgaData(&tga, 1, ENG_TGA_ALPHA_FROM_FILE));
    EXPECT_TRUE(LogContains("Texture already created"));
    EngTexture u;
    // The TGA path refuses a texture without alpha (argument 0).
    EXPECT_FALSE(u.LoadFromTgaData(&tga, 0, ENG_TGA_ALPHA_FROM_FILE));
    EXPECT_TRUE(LogContains("Not supported for non-alpha textures yet."));
    EngTga empty;
    // An EngTga with no data is refused.
    EXPECT_FALSE(u.LoadFromTgaData(&empty, 1, ENG_TGA_ALPHA_FROM_FILE));
    EXPECT_TRUE(LogContains("Bad tga data."));
}

TEST_F(EngTextureLoadTest, FrontWithoutHalfDoesNothing)
{
    // Built this way the texture has no GL half, so its queries give zero and Draw does nothing;
    // Create builds the half later.
    EngTexture t(nullptr, 1);
    EXPECT_EQ(t.GetGL(), nullptr);
    EXPECT_FALSE(t.IsOk());
    EXPECT_EQ(t.GetWidth(), 0);
    t.Draw();
    EXPECT_TRUE(t.Create());
    EXPECT_NE(t.GetGL(), nullptr);
    // A name given to this constructor is logged as one that cannot be set.
    EngTexture named("x", 1);
    EXPECT_TRUE(LogContains("Cannot set name if not contstructing."));
}

namespace {

// The device as one that needs power-of-two textures, for the length of a test.
class EngTexturePowerOfTwoTest : public EngTextureLoadTest
{
protected:
    void SetUp() override
    {
        EngTextureLoadTest::SetUp();
        // From here on, each load sees a device that needs power-of-two sizes.
        eng_main_device_gl->SetPowerOfTwoTexturesNeeded(1);
        // Later tests expect 512-wide textures, so the device must allow at least that.
        ASSERT_GE(eng_main_device_gl->GetMaxTextureSize(), 512);
    }
    void TearDown() override
    {
        eng_main_device_gl->SetPowerOfTwoTexturesNeeded(0);
        // The load limit is put back too, since one test lowers it to 128.
        eng_main_device->SetMaxTextureSizeForLoadingImages_GL(0);
        EngTextureLoadTest::TearDown();
    }
};

}  // namespace

TEST_F(EngTexturePowerOfTwoTest, FileLoadResamplesToNearestPowers)
{
    Python("Image.new('RGB', (300, 200), (90, 90, 90)).save('p.png')\n");
    EngTexture t;
    ASSERT_TRUE(t.LoadFromFile(Path("p.png").c_str(), 0, ENG_TGA_ALPHA_OPAQUE));
    // 300 x 200 is resampled to the nearest powers, both 256, while the original sizes stay
    // available.
    EXPECT_EQ(t.GetWidth(), 256);
    EXPECT_EQ(t.GetHeight(), 256);
    EXPECT_EQ(t.GetOrigWidth(), 300);
    EXPECT_EQ(t.GetOrigHeight(), 200);
    // Inset by one texel of the resampled 256 width: 1 - 1 / 256.
    EXPECT_FLOAT_EQ(t.GetTCs()->right, 1.0f - 1.0f / 256);
}

TEST_F(EngTexturePowerOfTwoTest, UploadPadsWithOpaqueWhite)
{
    Python("Image.new('RGB', (300, 200), (10, 20, 30)).save('q.png')\n");
    EngTexture t;
    ASSERT_TRUE(t.LoadFromFileToMemory(Path("q.png").c_str(), 0, ENG_TGA_ALPHA_OPAQUE, 0, nullptr));
    // An unresampled 300 x 200 copy does not suit this device, so it is not ready, and uploading
    // without a coordinate record is refused.
    EXPECT_FALSE(t.IsTextureLoadedToMemoryAndReadyToBeLoaded());
    EXPECT_FALSE(t.LoadFromTextureInMemory(nullptr));
    EXPECT_TRUE(LogContains("Image was not converted to power of two"));
    _TexCoords coords;
    // With a record, the image is padded up to 512 x 256 instead. The coordinates cover only its
    // part: right 300 / 512 = 0.5859375, bottom 200 / 256 = 0.78125.
    ASSERT_TRUE(t.LoadFromTextureInMemory(&coords));
    EXPECT_EQ(t.GetWidth(), 512);
    EXPECT_EQ(t.GetHeight(), 256);
    EXPECT_FLOAT_EQ(coords.left, 0);
    EXPECT_FLOAT_EQ(coords.right, 0.5859375f);
    EXPECT_FLOAT_EQ(coords.bottom, 0.78125f);
    std::vector<unsigned char> p = TexturePixels(&t);
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[(199 * 512 + 299) * 3 + 2], 30);
    // Column 300, the first padded one, reads 255, and so does the far corner (511, 255).
    EXPECT_EQ(p[(199 * 512 + 300) * 3], 255);
    EXPECT_EQ(p[(255 * 512 + 511) * 3 + 1], 255);
}

TEST_F(EngTexturePowerOfTwoTest, LoadLimitCapsTheResampledSize)
{
    Python("Image.new('RGB', (300, 100), (0, 0, 0)).save('l.png')\n");
    // Loading is capped at 128 for the rest of this test; TearDown lifts the cap.
    eng_main_device->SetMaxTextureSizeForLoadingImages_GL(128);
    EngTexture t;
    ASSERT_TRUE(t.LoadFromFileToMemory(Path("l.png").c_str(), 0, ENG_TGA_ALPHA_OPAQUE, 0, nullptr));
    int w = 0, h = 0;
    ASSERT_TRUE(t.GetTexInMemoryInfo(&w, &h, nullptr, nullptr, nullptr));
    EXPECT_EQ(w, 128);  // above the limit: resampled at once
    EXPECT_EQ(h, 128);
    EXPECT_TRUE(t.IsTextureLoadedToMemoryAndReadyToBeLoaded());
}

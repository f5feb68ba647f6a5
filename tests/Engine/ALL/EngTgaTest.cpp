/*
 * Tests the TGA image class: uncompressed 24- and 32-bit files are loaded into 32-bit pixel memory
 * with the top row first, written back bottom row first, and malformed or oversized headers are
 * refused. The in-memory edits are also covered: colouring, alpha, halving and copying. TgaFile
 * builds each file byte by byte, the fixture writes it into a temporary folder, and the test loads
 * it from there. Failures are checked by their log text, so the fixture clears the log before
 * every test. One test round-trips a file through the Python imaging library to check it against
 * an outside reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngTga.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

using namespace render_test;

namespace {

// A TGA header followed by the rows exactly as given.
std::vector<unsigned char> TgaFile(int width, int height, int bits, unsigned char descriptor,
                                   const std::vector<unsigned char>& rows, unsigned char type = 2,
                                   unsigned char xOrigin = 0)
{
    // The twelve fixed header bytes: byte 2 is the image type and byte 8 is the low byte of the x
    // origin. The rest stay zero, so there is no ID field or colour map before the pixels.
    std::vector<unsigned char> f = {0, 0, type, 0, 0, 0, 0, 0, xOrigin, 0, 0, 0};
    // Width and height are stored little-endian, low byte first. For example, a width of 300 gives
    // 300 & 255 = 44 and then 300 >> 8 = 1.
    f.push_back((unsigned char)(width & 255));
    f.push_back((unsigned char)(width >> 8));
    f.push_back((unsigned char)(height & 255));
    f.push_back((unsigned char)(height >> 8));
    // Byte 16 is the bit depth and byte 17 the descriptor. In these tests, 8 in the descriptor
    // declares eight alpha bits and 0x20 marks the first stored row as the top row.
    f.push_back((unsigned char)bits);
    f.push_back(descriptor);
    f.insert(f.end(), rows.begin(), rows.end());
    return f;
}

// Alpha goes in the top byte and blue in the lowest, so Bgra(1, 2, 3, 255) is 0xFF030201. That
// matches the blue, green, red, alpha byte order the tests expect in the saved files.
EngUInt32 Bgra(int b, int g, int r, int a) { return (EngUInt32)(a << 24 | r << 16 | g << 8 | b); }

class EngTgaFileTest : public ::testing::Test
{
protected:
    std::string dir = TempDir();
    std::string Path(const char* name) { return dir + "/" + name; }
    // Returns the full path, so callers can hand the result straight to LoadFromFile.
    std::string Write(const char* name, const std::vector<unsigned char>& bytes)
    {
        WriteFileBytes(Path(name), bytes.data(), bytes.size());
        return Path(name);
    }
    // Clears the log before each test, so LogContains only sees messages from that test.
    void SetUp() override { ClearLog(); }
};

}  // namespace

TEST_F(EngTgaFileTest, Reads24BitBottomFirstFileTopRowFirstWithOpaqueAlpha)
{
    // Stored rows: bottom (B1, B2) then top (T1, T2), three bytes blue, green, red each.
    std::string file = Write("bottom.tga", TgaFile(2, 2, 24, 0, {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16}));
    EngTga tga;
    // A second argument of 1 lets LoadFromFile create an image that fits the file. With 0, the
    // image must already exist at the same size (see LoadIntoExistingImageNeedsMatchingSize).
    ASSERT_TRUE(tga.LoadFromFile(file.c_str(), 1));
    EXPECT_EQ(tga.m_width, 2);
    EXPECT_EQ(tga.m_height, 2);
    // A 24-bit file is widened to 32 bits per pixel in memory, and every alpha byte is set to 255.
    EXPECT_EQ(tga.m_bpp, 32);
    // Memory holds the top row first, so pixels 0 and 1 come from the second stored row (11 to 16)
    // and pixels 2 and 3 from the first (1 to 6).
    EXPECT_EQ(tga.m_data[0], Bgra(11, 12, 13, 255));
    EXPECT_EQ(tga.m_data[1], Bgra(14, 15, 16, 255));
    EXPECT_EQ(tga.m_data[2], Bgra(1, 2, 3, 255));
    EXPECT_EQ(tga.m_data[3], Bgra(4, 5, 6, 255));

    // Written back: 32 bits, bottom row first, declaring its 8 alpha bits.
    std::string out = Path("out.tga");
    // Descriptor 8 declares the alpha bits and leaves bit 5 clear, so the bottom row is written
    // first again. That restores the stored order, 1 to 6 then 11 to 16, with alpha 255 added
    // after each pixel.
    ASSERT_TRUE(tga.SaveToFile(out.c_str()));
    std::vector<unsigned char> expected =
        TgaFile(2, 2, 32, 8, {1, 2, 3, 255, 4, 5, 6, 255, 11, 12, 13, 255, 14, 15, 16, 255});
    EXPECT_EQ(ReadFileBytes(out), expected);
}

TEST_F(EngTgaFileTest, ReadsTopFirstFileTheRightWayUp)
{
    // Descriptor bit 5: the first stored row is the top row.
    std::string file = Write("top.tga", TgaFile(1, 2, 32, 0x28, {1, 2, 3, 4, 5, 6, 7, 8}));
    EngTga tga;
    ASSERT_TRUE(tga.LoadFromFile(file.c_str(), 1));
    // With bit 5 set the stored order is kept, so the first four bytes become pixel 0 unchanged.
    EXPECT_EQ(tga.m_data[0], Bgra(1, 2, 3, 4));
    EXPECT_EQ(tga.m_data[1], Bgra(5, 6, 7, 8));
}

TEST_F(EngTgaFileTest, RoundTripsWithPythonImaging)
{
    // Python writes a picture with a known top-left pixel; we read it, change it, write it, Python reads it.
    std::string src = Path("pil.tga"), ours = Path("ours.tga"), raw = Path("raw.bin");
    // Creates a 3x2 RGBA image with six distinct pixels, including alphas 128 and 0, and saves it
    // as a TGA file at src.
    std::string script = "from PIL import Image\n"
                         "im = Image.new('RGBA', (3, 2))\n"
                         "im.putdata([(255,0,0,255),(0,255,0,128),(0,0,255,0),(10,20,30,40),(50,60,70,80),(90,100,110,120)])\n"
                         "im.save('" + src + "')\n";
    std::string pyfile = Path("make.py");
    WriteFileBytes(pyfile, script.data(), script.size());
    int status = 0;
    RunCommand(std::string(SystemPython()) + " " + pyfile, &status);
    // A failed script would leave no file at src, so the test stops here rather than reporting a
    // misleading load failure.
    ASSERT_EQ(status, 0);

    EngTga tga;
    ASSERT_TRUE(tga.LoadFromFile(src.c_str(), 1));
    ASSERT_EQ(tga.m_width, 3);
    ASSERT_EQ(tga.m_height, 2);
    // The red top-left pixel (255, 0, 0, 255) comes back with red in bits 16 to 23. The last
    // pixel, RGB (90, 100, 110), comes back as Bgra(110, 100, 90, 120), which confirms the rows
    // are top first.
    EXPECT_EQ(tga.m_data[0], Bgra(0, 0, 255, 255));
    EXPECT_EQ(tga.m_data[1], Bgra(0, 255, 0, 128));
    EXPECT_EQ(tga.m_data[5], Bgra(110, 100, 90, 120));

    // Changes the third pixel of the top row so the round trip proves edits reach the file. Blue
    // 1, green 2, red 3 read back through PIL as RGBA bytes 3, 2, 1, 4.
    tga.m_data[2] = Bgra(1, 2, 3, 4);
    ASSERT_TRUE(tga.SaveToFile(ours.c_str()));
    std::string read = "from PIL import Image\n"
                       "im = Image.open('" + ours + "')\n"
                       "print(im.mode, im.size[0], im.size[1])\n"
                       "open('" + raw + "', 'wb').write(im.convert('RGBA').tobytes())\n";
    std::string readfile = Path("read.py");
    WriteFileBytes(readfile, read.data(), read.size());
    std::string out = RunCommand(std::string(SystemPython()) + " " + readfile, &status);
    ASSERT_EQ(status, 0);
    // PIL must report RGBA at 3x2, which shows the saved alpha bits and sizes were understood.
    EXPECT_EQ(out, "RGBA 3 2\n");
    std::vector<unsigned char> expected = {255, 0, 0, 255, 0, 255, 0, 128, 3, 2, 1, 4,
                                           10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    EXPECT_EQ(ReadFileBytes(raw), expected);
}

TEST_F(EngTgaFileTest, BadHeadersAreRefused)
{
    // Each case pairs a file with the log text its refusal must produce.
    struct Case
    {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* message;
    } cases[] = {
        {"xorigin.tga", TgaFile(1, 1, 32, 0, {1, 2, 3, 4}, 2, 5), "Problems [0] loading file <"},
        {"rle.tga", TgaFile(1, 1, 32, 0, {1, 2, 3, 4}, 10), "Problems [0] loading file <"},
        {"short.tga", {0, 0, 2, 0, 0}, "Problems [0] loading file <"},
        {"bits8.tga", TgaFile(1, 1, 8, 0, {1}), "Bad Format in file: <"},
        {"bits16.tga", TgaFile(1, 1, 16, 0, {1, 2}), "Could not create m_data"},
        // Files too short for their pixels are refused before the image is made.
        {"truncated.tga", TgaFile(2, 2, 32, 0, {1, 2, 3, 4}), "File too short for its 2x2 pixels: <"},
        {"truncated24.tga", TgaFile(2, 2, 24, 0, {1, 2, 3}), "File too short for its 2x2 pixels: <"},
        {"huge_header.tga", TgaFile(32777, 8704, 32, 0, {1, 2}), "File too short for its 32777x8704 pixels: <"},
    };
    // The log is cleared per case, so a message left by the previous case cannot satisfy
    // LogContains.
    for (const Case& c : cases) {
        ClearLog();
        std::string file = Write(c.name, c.bytes);
        EngTga tga;
        EXPECT_FALSE(tga.LoadFromFile(file.c_str(), 1)) << c.name;
        EXPECT_TRUE(LogContains(c.message)) << c.name;
        // After any refusal, no pixel memory is left allocated.
        EXPECT_EQ(tga.m_data, nullptr) << c.name;
    }
    // A missing file fails when opening, with its own message.
    EngTga missing;
    EXPECT_FALSE(missing.LoadFromFile(Path("none.tga").c_str(), 1));
    EXPECT_TRUE(LogContains("Could not open file <"));
}

TEST_F(EngTgaFileTest, HeaderSizesWhoseByteCountDoesNotFitAreRefused)
{
    // 32768 x 32768 x 4 bytes wraps a 32-bit count to 0; one stored row follows the header.
    std::string file = Write("huge.tga", TgaFile(32768, 32768, 24, 0, std::vector<unsigned char>(32768 * 3, 7)));
    EngTga tga;
    // The refusal still names the full 32768x32768 size. The wrapped count of 0 did not let the
    // single stored row pass as enough data.
    EXPECT_FALSE(tga.LoadFromFile(file.c_str(), 1));
    EXPECT_TRUE(LogContains("File too short for its 32768x32768 pixels"));
    EXPECT_EQ(tga.m_data, nullptr);
    EngTga direct;
    // Create refuses this size directly. 40000 x 30000 x 4 = 4,800,000,000 bytes, more than a
    // 32-bit count can hold (4,294,967,295).
    EXPECT_FALSE(direct.Create(40000, 30000, 32));
    EXPECT_EQ(direct.m_data, nullptr);
}

TEST_F(EngTgaFileTest, LoadIntoExistingImageNeedsMatchingSize)
{
    std::string file = Write("two.tga", TgaFile(2, 1, 32, 0, {1, 2, 3, 4, 5, 6, 7, 8}));
    EngTga empty;
    // With 0, there is no image to load into, giving "Invalid Data [1]". A 3x1 image fails with
    // "[2]" against a 2x1 file, and only the exact 2x1 size loads.
    EXPECT_FALSE(empty.LoadFromFile(file.c_str(), 0));
    EXPECT_TRUE(LogContains("Invalid Data [1]"));
    EngTga wrong(3, 1, 32);
    EXPECT_FALSE(wrong.LoadFromFile(file.c_str(), 0));
    EXPECT_TRUE(LogContains("Invalid Data [2]"));
    EngTga right(2, 1, 32);
    ASSERT_TRUE(right.LoadFromFile(file.c_str(), 0));
    EXPECT_EQ(right.m_data[1], Bgra(5, 6, 7, 8));
}

TEST_F(EngTgaFileTest, GetSizeFromFileReports24BitSizesButFails)
{
    // These files are headers only, with no pixel bytes, so only the header is read.
    std::string file24 = Write("s24.tga", TgaFile(5, 7, 24, 0, {}));
    std::string file32 = Write("s32.tga", TgaFile(5, 7, 32, 0, {}));
    EngTga tga;
    int w = 0, h = 0, b = 0;
    // For a 24-bit file, the sizes are still written out but the call returns false. The 32-bit
    // file succeeds, and a null bits pointer is accepted.
    EXPECT_FALSE(tga.GetSizeFromFile(file24.c_str(), &w, &h, &b));
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(b, 24);
    EXPECT_TRUE(tga.GetSizeFromFile(file32.c_str(), &w, &h, nullptr));
}

TEST_F(EngTgaFileTest, SaveNeedsNameAndExactlyOneSource)
{
    EngTga empty;
    // The checks run in this order: an empty name, then an image with no data, then a folder that
    // does not exist.
    EXPECT_FALSE(empty.SaveToFile(""));
    EXPECT_TRUE(LogContains("No filename"));
    EXPECT_FALSE(empty.SaveToFile(Path("x.tga").c_str()));
    EXPECT_TRUE(LogContains("Invalid parameters"));
    // The constructor arguments after width, height and bits are colour values. Here they give
    // black with alpha 1, as the colouring tests below show.
    EngTga image(1, 1, 32, 0, 0, 0, 1);
    EXPECT_FALSE(image.SaveToFile((dir + "/missing/x.tga").c_str()));
    EXPECT_TRUE(LogContains("Could not create file <"));
}

TEST_F(EngTgaFileTest, SizesBeyondTheHeaderFieldsAreNotWritten)
{
    // A 70000-pixel row does not fit the 16-bit width field.
    EngTga wide(70000, 1, 32, 0, 0, 0, 1);
    ASSERT_NE(wide.m_data, nullptr);
    EXPECT_FALSE(wide.SaveToFile(Path("wide.tga").c_str()));
    EXPECT_TRUE(LogContains("Invalid m_data passed in (filename="));
    // 65535 is the widest row that fits, and it round-trips through GetSizeFromFile.
    EngTga edge(65535, 1, 32, 0, 0, 0, 1);
    ASSERT_TRUE(edge.SaveToFile(Path("edge.tga").c_str()));
    int w = 0, h = 0;
    EXPECT_TRUE(EngTga().GetSizeFromFile(Path("edge.tga").c_str(), &w, &h, nullptr));
    EXPECT_EQ(w, 65535);
    EXPECT_EQ(h, 1);
}

TEST(EngTgaTest, CreateWithColour)
{
    EngTga unset(4, 4, 32, 1, 0, 0, -1);
    ASSERT_NE(unset.m_data, nullptr);
    // 4 x 4 pixels x 4 bytes = 64. A last argument of -1 is the case named unset; for it, only the
    // allocation is checked.
    EXPECT_EQ(unset.m_data_size, 64u);
    EngTga red(4, 4, 32, 1, 0, 0, 1);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(red.m_data[i], 0xFFFF0000u);
    ClearLog();
    EngTga bad;
    // Create accepts 32 bits here and refuses 24.
    EXPECT_FALSE(bad.Create(4, 4, 24));
    EXPECT_TRUE(LogContains("Invalid parameters"));
    // An image that already has data is not replaced by Create.
    EXPECT_FALSE(red.Create(2, 2, 32));
    EXPECT_TRUE(LogContains("Data already created"));
}

TEST(EngTgaTest, ColouringCountsRowsFromTheRightEnd)
{
    EngTga tga(3, 2, 32, 0, 0, 0, 1);
    // This call counts y from the last memory row, so (0, 0) on a 3x2 image lands on m_data[3].
    // The NoChecks variant below writes m_data[0] for the same position.
    ASSERT_TRUE(tga.SetDataEntryToColour(0, 0, 1, 0, 0));
    EXPECT_EQ(tga.m_data[3], 0x00FF0000u);  // first pixel of the last row, alpha 0
    ASSERT_TRUE(tga.SetDataEntryToColourNoChecks(0, 0, 0, 1, 0));
    EXPECT_EQ(tga.m_data[0], 0x0000FF00u);
    ClearLog();
    // Columns run 0 to 2, so x 3 is refused and the position is logged.
    EXPECT_FALSE(tga.SetDataEntryToColour(3, 0, 1, 1, 1));
    EXPECT_TRUE(LogContains("Invalid pos [3,0]"));

    // Rectangle (1, 0, 2, 1): columns 1 and 2 of the last memory row.
    ASSERT_TRUE(tga.SetDataPartColour(1, 0, 2, 1, 0, 0, 1, 0.5f));
    // Alpha 0.5 gives 0.5 x 255 = 127.5, stored as 127 (0x7F), and blue 1 fills the low byte.
    // m_data[1], outside the rectangle, keeps the constructor's opaque black.
    EXPECT_EQ(tga.m_data[4], 0x7F0000FFu);
    EXPECT_EQ(tga.m_data[5], 0x7F0000FFu);
    EXPECT_EQ(tga.m_data[1], 0xFF000000u);
    // Passing -1 for the last two coordinates is accepted, and the fill reaches m_data[0], turning
    // it white.
    EXPECT_TRUE(tga.SetDataPartColour(0, 0, -1, -1, 1, 1, 1, 1));
    EXPECT_EQ(tga.m_data[0], 0xFFFFFFFFu);
    // The same two-column shape moved to start at column 2 would run past the third and last
    // column, and the call is refused.
    EXPECT_FALSE(tga.SetDataPartColour(2, 0, 2, 1, 1, 1, 1, 1));
}

TEST(EngTgaTest, AlphaOperations)
{
    EngTga tga(2, 1, 32, 0, 0, 0, 1);
    // Alpha starts at 255 and 255 x 0.5 = 127.5 is stored as 127. A factor of 1.5 then leaves it
    // at 127.
    tga.FadeAlpha(0.5f);
    EXPECT_EQ(tga.m_data[0] >> 24, 127u);
    tga.FadeAlpha(1.5f);
    EXPECT_EQ(tga.m_data[0] >> 24, 127u);
    // Inversion gives 255 - 127 = 128. With a 0.5 fade, 255 - 128 = 127 x 0.5 = 63.5 is stored as
    // 63. With a 1.0 fade, 255 - 63 = 192.
    tga.InvertAlpha();
    EXPECT_EQ(tga.m_data[0] >> 24, 128u);
    tga.InvertAlphaWithFade(0.5f);
    EXPECT_EQ(tga.m_data[0] >> 24, 63u);
    tga.InvertAlphaWithFade(1.0f);
    EXPECT_EQ(tga.m_data[0] >> 24, 192u);
    ClearLog();
    EngTga empty;
    empty.InvertAlpha();
    // An image with no data is refused, and the refusal is logged.
    EXPECT_TRUE(LogContains("Invalid parameter"));
}

TEST(EngTgaTest, CopiesHalvesAndTransfersAlpha)
{
    EngTga big(5, 3, 32);
    for (int i = 0; i < 15; i++)
        big.m_data[i] = Bgra(i * 10, 0, 0, 200);
    EngTga half;
    // A 5x3 source halves to 2x1: 5 / 2 = 2 and 3 / 2 = 1, and the odd last column and row are
    // dropped.
    ASSERT_TRUE(half.CreateFromTwiceSizeData(&big, 1));
    ASSERT_EQ(half.m_width, 2);
    ASSERT_EQ(half.m_height, 1);
    // Pixels (0,0), (1,0), (0,1), (1,1): blues 0, 10, 50, 60 -> (5 + 55) / 2 = 30.
    EXPECT_EQ(half.m_data[0], Bgra(30, 0, 0, 200));
    // Blues 20, 30, 70, 80 pair to 25 and 75, which average to 50.
    EXPECT_EQ(half.m_data[1], Bgra(50, 0, 0, 200));

    EngTga copy;
    // With 1, the copy is created to the source's size, so the last pixel matches.
    ASSERT_TRUE(copy.CreateFromOtherTga(&big, 1));
    EXPECT_EQ(copy.m_data[14], big.m_data[14]);
    ClearLog();
    EngTga wrong(2, 2, 32);
    // With 0, the existing 2x2 image does not match the 5x3 source, and the copy is refused.
    EXPECT_FALSE(wrong.CreateFromOtherTga(&big, 0));
    EXPECT_TRUE(LogContains("Invalid parameters [2]"));

    EngTga alpha(2, 1, 32);
    alpha.m_data[0] = Bgra(0, 0, 0, 7);
    alpha.m_data[1] = Bgra(0, 0, 0, 9);
    EngTga target(4, 2, 32, 1, 1, 1, 1);
    // Each source pixel's alpha covers a 2x2 block of the 4x2 target, and the colours stay white.
    // Pixels 0 and 1 take alpha 7, and pixels 2 and 7 (columns 2 and 3 in either row) take alpha
    // 9.
    ASSERT_TRUE(target.CopyAlphaFromOtherTga(&alpha));
    EXPECT_EQ(target.m_data[0], Bgra(255, 255, 255, 7));
    EXPECT_EQ(target.m_data[1], Bgra(255, 255, 255, 7));
    EXPECT_EQ(target.m_data[2], Bgra(255, 255, 255, 9));
    EXPECT_EQ(target.m_data[7], Bgra(255, 255, 255, 9));
    // A null source is refused.
    EXPECT_FALSE(target.CopyAlphaFromOtherTga(nullptr));
}

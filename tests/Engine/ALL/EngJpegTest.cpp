/*
 * Checks the engine's JPEG reader and writer against the libjpeg-turbo command-line tools:
 * pictures are written as PNM files, turned into JPEGs by cjpeg and decoded by djpeg, and the
 * engine's results must match those outputs byte for byte. The fixture gives each test a scratch
 * directory and an empty log, so that LogContains only sees messages from the current test.
 * Hand-edited files test the limits on side lengths and on scan counts. Other tests cover damaged
 * or missing input, JFIF density, and TGA export and import.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngTga.h"
#include "Engine/ALL/Jpeg/EngJpeg.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

using namespace render_test;

namespace {

// A picture with gradients and hard edges, so both coders have work to do.
std::vector<unsigned char> TestPicture(int width, int height, int channels)
{
    // The size_t cast makes the product width*height*channels in 64 bits, so a large picture
    // cannot overflow int.
    std::vector<unsigned char> p((size_t)width * height * channels);
    // Each byte is (x*7 + y*3 + c*80 + 60 on alternating checker cells) & 255. The checker cell
    // flips every 5 columns and every 4 rows. For example, x=6, y=1, c=2 gives 42+3+160+60 = 265,
    // which masks to 9.
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            for (int c = 0; c < channels; c++)
                p[((size_t)y * width + x) * channels + c] =
                    (unsigned char)((x * 7 + y * 3 + c * 80 + ((x / 5 + y / 4) % 2) * 60) & 255);
    return p;
}

class EngJpegTest : public ::testing::Test
{
protected:
    // This is set when the fixture object is built, so every helper below resolves names inside
    // this one directory for the whole test.
    std::string dir = TempDir();
    std::string Path(const std::string& name) { return dir + "/" + name; }
    // The log is emptied first, so later LogContains checks cannot be satisfied by messages from
    // an earlier test.
    void SetUp() override { ClearLog(); }

    // A JPEG made by libjpeg-turbo's own encoder from a PPM or PGM.
    std::string MakeJpeg(const std::string& name, int width, int height, int channels, const char* options)
    {
        std::vector<unsigned char> pixels = TestPicture(width, height, channels);
        // cjpeg reads the file type from its contents, but the extension keeps grey (.pgm) and
        // colour (.ppm) sources apart on disk.
        std::string pnm = Path(name + (channels == 1 ? ".pgm" : ".ppm"));
        WritePnm(pnm, width, height, channels, pixels.data());
        std::string jpg = Path(name + ".jpg");
        int status = 0;
        RunCommand(std::string("cjpeg ") + options + " -outfile " + jpg + " " + pnm, &status);
        // This is EXPECT rather than ASSERT, so a failed encode is reported but the path is still
        // returned. The caller's later reads then fail too.
        EXPECT_EQ(status, 0);
        return jpg;
    }

    std::vector<unsigned char> Djpeg(const std::string& jpg, int* width, int* height, int* channels)
    {
        // Every call overwrites the same decoded.pnm, so the pixels must be read back before the
        // next call.
        std::string out = Path("decoded.pnm");
        int status = 0;
        RunCommand("djpeg -pnm -outfile " + out + " " + jpg, &status);
        EXPECT_EQ(status, 0);
        return ReadPnmPixels(out, width, height, channels);
    }
};

}  // namespace

// The sides 37x23 and 33x17 are not multiples of the 8-pixel block, so partial blocks at the right
// and bottom edges are exercised. The four cases cover baseline, 2x2 chroma subsampling,
// progressive and single-channel files.
TEST_F(EngJpegTest, ReadingMatchesTheCommandLineDecoder)
{
    struct Case
    {
        const char* name;
        int width, height, channels;
        const char* options;
    } cases[] = {
        {"colour", 37, 23, 3, "-quality 90"},
        {"subsampled", 64, 48, 3, "-quality 50 -sample 2x2"},
        {"progressive", 33, 17, 3, "-quality 80 -progressive"},
        {"grey", 20, 11, 1, "-quality 85 -grayscale"},
    };
    for (const Case& c : cases) {
        std::string jpg = MakeJpeg(c.name, c.width, c.height, c.channels, c.options);
        int w = 0, h = 0, ch = 0;
        std::vector<unsigned char> expected = Djpeg(jpg, &w, &h, &ch);
        unsigned int width = 0, height = 0, components = 0;
        // The header query must report the component count without decoding the picture. A grey
        // file must report 1 component, not 3.
        ASSERT_TRUE(EngJpegGetFileInfo(jpg.c_str(), &width, &height, &components)) << c.name;
        EXPECT_EQ((int)components, c.channels) << c.name;
        unsigned char* data = EngJpegReadFileToBuffer(jpg.c_str(), &width, &height);
        ASSERT_NE(data, nullptr) << c.name;
        EXPECT_EQ((int)width, w);
        EXPECT_EQ((int)height, h);
        // djpeg's output holds width*height*channels bytes. Checking that count first makes the
        // memcmp below read only as many bytes as the engine buffer is expected to hold.
        ASSERT_EQ(expected.size(), (size_t)width * height * c.channels) << c.name;
        // Exact equality means the engine must decode with the same inverse transform and
        // upsampling as djpeg's defaults.
        EXPECT_EQ(0, memcmp(data, expected.data(), expected.size())) << c.name;
        // The buffer comes from the engine allocator, so it is released with EngFree rather than
        // free().
        EngFree(data, 1, "test");
    }
}

TEST_F(EngJpegTest, ReadingWithAlphaMakesAlphaFromColours)
{
    std::string jpg = MakeJpeg("alpha", 16, 9, 3, "-quality 90");
    int w, h, ch;
    std::vector<unsigned char> rgb = Djpeg(jpg, &w, &h, &ch);
    unsigned int width = 0, height = 0;
    // Each type picks how the fourth byte is made. Type 2 gives 255, type 3 gives the largest of
    // r, g and b, and type 1 gives 0. For example, r=10, g=200, b=90 under type 3 gives alpha 200.
    for (int type : {2, 3, 1}) {
        unsigned char* data = EngJpegReadFileToBufferWithAlpha(jpg.c_str(), (char)type, &width, &height);
        ASSERT_NE(data, nullptr);
        for (int i = 0; i < w * h; i++) {
            unsigned char r = rgb[i * 3], g = rgb[i * 3 + 1], b = rgb[i * 3 + 2];
            unsigned char mx = std::max(r, std::max(g, b));
            ASSERT_EQ(data[i * 4], r);
            ASSERT_EQ(data[i * 4 + 2], b);
            ASSERT_EQ(data[i * 4 + 3], type == 2 ? 255 : type == 3 ? mx : 0) << "type " << type;
        }
        EngFree(data, 1, "test");
    }
    std::string grey = MakeJpeg("greyalpha", 8, 8, 1, "-grayscale");
    // A one-component source has no colours to derive alpha from, so the alpha reader refuses it
    // and returns null.
    EXPECT_EQ(EngJpegReadFileToBufferWithAlpha(grey.c_str(), 3, &width, &height), nullptr);
    EXPECT_TRUE(LogContains("Not supported (yet) for jpegs with 1 components <"));
}

TEST_F(EngJpegTest, WritingMatchesTheCommandLineEncoderByteForByte)
{
    const int width = 45, height = 31;
    std::vector<unsigned char> pixels = TestPicture(width, height, 3);
    WritePnm(Path("src.ppm"), width, height, 3, pixels.data());
    // The three qualities span low, default and high quantisation tables. The engine call uses dpi
    // 0 so its JFIF header matches cjpeg's default.
    for (int quality : {10, 75, 95}) {
        std::string ours = Path("ours" + std::to_string(quality) + ".jpg");
        std::string theirs = Path("theirs" + std::to_string(quality) + ".jpg");
        ASSERT_TRUE(EngJpegWriteFileFromBuffer(ours.c_str(), quality, 0, width, height, pixels.data()));
        int status = 0;
        // Our writer forces baseline-compatible tables, which matters at low qualities.
        RunCommand("cjpeg -baseline -quality " + std::to_string(quality) + " -outfile " + theirs + " " + Path("src.ppm"),
                   &status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(ReadFileBytes(ours), ReadFileBytes(theirs)) << "quality " << quality;
    }
}

TEST_F(EngJpegTest, DensityFollowsTheDpi)
{
    std::vector<unsigned char> pixels = TestPicture(8, 8, 3);
    std::string plain = Path("plain.jpg"), dpi = Path("dpi.jpg");
    ASSERT_TRUE(EngJpegWriteFileFromBuffer(plain.c_str(), 80, 0, 8, 8, pixels.data()));
    ASSERT_TRUE(EngJpegWriteFileFromBuffer(dpi.c_str(), 80, 72, 8, 8, pixels.data()));
    // JFIF header: units at byte 13, densities at 14 and 16 (big-endian).
    std::vector<unsigned char> a = ReadFileBytes(plain), b = ReadFileBytes(dpi);
    // The header offsets add up as SOI 2 + APP0 marker 2 + length 2 + identifier 5 + version 2 =
    // 13 for the units byte. The size check keeps index 17 inside the file.
    ASSERT_GT(a.size(), 18u);
    // With dpi 0 the units byte is 0, meaning aspect ratio only, and both densities are 1:1. Only
    // the low byte of each big-endian density is checked.
    EXPECT_EQ(a[13], 0);
    EXPECT_EQ(a[15], 1);
    EXPECT_EQ(a[17], 1);
    // With a nonzero dpi the units byte becomes 1 (dots per inch) and both densities carry the
    // dpi.
    EXPECT_EQ(b[13], 1);
    EXPECT_EQ(b[15], 72);
    EXPECT_EQ(b[17], 72);
}

TEST_F(EngJpegTest, TgaImageIsWrittenAsItsRgb)
{
    const int width = 19, height = 13;
    std::vector<unsigned char> rgb = TestPicture(width, height, 3);
    EngTga tga(width, height, 32);
    for (int i = 0; i < width * height; i++)
        tga.m_data[i] = 0x80000000u | rgb[i * 3] << 16 | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2];
    WritePnm(Path("tga.ppm"), width, height, 3, rgb.data());
    ASSERT_TRUE(EngJpegSaveToFileFromTga(Path("tga.jpg").c_str(), &tga, 60, 0));
    int status = 0;
    RunCommand("cjpeg -quality 60 -outfile " + Path("tga_ref.jpg") + " " + Path("tga.ppm"), &status);
    EXPECT_EQ(ReadFileBytes(Path("tga.jpg")), ReadFileBytes(Path("tga_ref.jpg")));

    // A default-built EngTga has no pixels, and the writer must refuse it rather than write a
    // file.
    EngTga empty;
    EXPECT_FALSE(EngJpegSaveToFileFromTga(Path("x.jpg").c_str(), &empty, 60, 0));
    EXPECT_TRUE(LogContains("Invalid Parameters"));
}

TEST_F(EngJpegTest, FailuresAreReportedNotFatal)
{
    unsigned int w = 0, h = 0;
    EXPECT_EQ(EngJpegReadFileToBuffer(Path("missing.jpg").c_str(), &w, &h), nullptr);
    EXPECT_TRUE(LogContains("Cannot open file "));
    // Null output pointers are passed. The missing file must make the query return false.
    EXPECT_FALSE(EngJpegGetFileInfo(Path("missing.jpg").c_str(), nullptr, nullptr, nullptr));

    // Not a JPEG at all, and a JPEG cut short: the library's errors end only the call.
    const char junk[] = "this is not a picture";
    WriteFileBytes(Path("junk.jpg"), junk, sizeof(junk));
    EXPECT_EQ(EngJpegReadFileToBuffer(Path("junk.jpg").c_str(), &w, &h), nullptr);
    EXPECT_FALSE(EngJpegGetFileInfo(Path("junk.jpg").c_str(), &w, &h, nullptr));
    std::string good = MakeJpeg("cut", 32, 32, 3, "-quality 90");
    std::vector<unsigned char> bytes = ReadFileBytes(good);
    // Keeping a third of a valid file removes most of the entropy data and the end marker.
    WriteFileBytes(Path("cut.jpg"), bytes.data(), bytes.size() / 3);
    unsigned char* data = EngJpegReadFileToBuffer(Path("cut.jpg").c_str(), &w, &h);
    // A short file decodes what it has (the library pads it), with a warning.
    if (data)
        EngFree(data, 1, "test");

    std::vector<unsigned char> pixels = TestPicture(4, 4, 3);
    // The write fails at the file open because the parent directory does not exist.
    EXPECT_FALSE(EngJpegWriteFileFromBuffer((dir + "/no/such/dir.jpg").c_str(), 80, 0, 4, 4, pixels.data()));
    EXPECT_TRUE(LogContains("Cannot open file "));
}

namespace {

// A real JPEG whose frame header is made to declare other sides, cut a little after the scan
// header: the library pads the missing data, so a decode would fill the whole declared picture.
std::vector<unsigned char> WithSides(std::vector<unsigned char> jpeg, unsigned int width, unsigned int height)
{
    // The bound i + 9 < size keeps every byte up to jpeg[i + 8] in range. Only the first scan
    // header ends the loop.
    for (size_t i = 0; i + 9 < jpeg.size(); i++) {
        // In an SOF0 segment (FF C0, length 2, precision 1), height is at offsets 5-6 and width at
        // 7-8, both big-endian. For example, 4097 = 0x1001 is written as 0x10, 0x01.
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = (unsigned char)(height >> 8);
            jpeg[i + 6] = (unsigned char)height;
            jpeg[i + 7] = (unsigned char)(width >> 8);
            jpeg[i + 8] = (unsigned char)width;
        }
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) {
            // The segment length counts its own two bytes, so i + 2 + length is the first byte
            // after the scan header. Two bytes of entropy data are kept after it.
            size_t scan = i + 2 + ((size_t)jpeg[i + 2] << 8 | jpeg[i + 3]);
            jpeg.resize(scan + 2);
            break;
        }
    }
    return jpeg;
}

}  // namespace

TEST_F(EngJpegTest, SidesLargerThanTheGameCouldUseAreRefusedBeforeDecoding)
{
    std::vector<unsigned char> small = ReadFileBytes(MakeJpeg("small", 8, 8, 3, "-quality 50"));
    struct Case
    {
        unsigned int width, height;
        bool decodes;
    } cases[] = {
        { 65479, 19205, false },   // 3.8 GB of pixels from a few hundred bytes
        { 4097, 8, false },
        { 8, 4097, false },
        { 65500, 65500, false },   // the largest the library reads
        { 4096, 8, true },         // the largest side still read
        { 8, 4096, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        std::string path = Path("sides.jpg");
        std::vector<unsigned char> bytes = WithSides(small, c.width, c.height);
        WriteFileBytes(path, bytes.data(), bytes.size());
        ClearLog();
        unsigned int w = 0, h = 0, comps = 0;
        // The header query still tells what the file says.
        ASSERT_TRUE(EngJpegGetFileInfo(path.c_str(), &w, &h, &comps));
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        unsigned char* rgb = EngJpegReadFileToBuffer(path.c_str(), &w, &h);
        // Both decoders are tried, so the side check must exist on the RGB path and on the alpha
        // path alike.
        unsigned char* rgba = EngJpegReadFileToBufferWithAlpha(path.c_str(), 0, &w, &h);
        EXPECT_EQ(rgb != nullptr, c.decodes);
        EXPECT_EQ(rgba != nullptr, c.decodes);
        // The log is cleared per case, so this holds in both directions: refused cases log the
        // message and accepted ones do not.
        EXPECT_EQ(LogContains("is larger than the game could use"), !c.decodes);
        if (rgb)
            EngFree(rgb, 1, "test");
        if (rgba)
            EngFree(rgba, 1, "test");
    }
}

TEST(EngJpegNameTest, JpegExtension)
{
    EXPECT_TRUE(EngJpegDoesFileHaveJpegExtension("a.JPG"));
    EXPECT_TRUE(EngJpegDoesFileHaveJpegExtension("picture.jpeg"));
    // A name that is only the extension, with nothing before the dot, is not taken as a JPEG name.
    EXPECT_FALSE(EngJpegDoesFileHaveJpegExtension(".jpg"));
    EXPECT_FALSE(EngJpegDoesFileHaveJpegExtension("a.png"));
    EXPECT_FALSE(EngJpegDoesFileHaveJpegExtension(nullptr));
    EXPECT_FALSE(EngJpegIsFilled());
}

TEST_F(EngJpegTest, TgaFillFromJpegSwapsToBlueGreenRed)
{
    std::string jpg = MakeJpeg("fill", 4, 4, 3, "-quality 95");
    int w, h, ch;
    std::vector<unsigned char> rgb = Djpeg(jpg, &w, &h, &ch);
    EngTga tga(4, 4, 32, 0, 0, 0, 1);
    // The packed expectation 0xFF<<24 | r<<16 | g<<8 | b puts blue in the low byte. Alpha is fully
    // opaque even though the source has no alpha.
    ASSERT_TRUE(tga.FillFromJpeg(0, 0, -1, -1, jpg.c_str(), 0, 0, -1, -1, 0, 0, (_EngTgaAlphaType)0, 0, 1, 0));
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(tga.m_data[i], 0xFF000000u | rgb[i * 3] << 16 | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2]);
    ClearLog();
    EXPECT_FALSE(tga.FillFromJpeg(0, 0, -1, -1, Path("none.jpg").c_str(), 0, 0, -1, -1, 0, 0, (_EngTgaAlphaType)0, 0,
                                  1, 0));
    EXPECT_TRUE(LogContains("File does not exist <"));
    // An empty name is rejected with its own message, before any existence check.
    EXPECT_FALSE(tga.FillFromJpeg(0, 0, -1, -1, "", 0, 0, -1, -1, 0, 0, (_EngTgaAlphaType)0, 0, 1, 0));
    EXPECT_TRUE(LogContains("No filename."));
}

namespace {

// The file with count more copies of its last scan's header put before its end: each one an
// empty scan the library still passes over the whole picture for.
std::vector<unsigned char> WithEmptyScans(const std::vector<unsigned char>& jpeg, int count)
{
    // The last scan header is found, so the copies repeat the final scan's component and spectral
    // selection.
    size_t last = 0;
    for (size_t i = 0; i + 3 < jpeg.size(); i++)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA)
            last = i;
    // The length field counts itself, so marker 2 + length gives the whole header to copy.
    size_t length = 2 + ((size_t)jpeg[last + 2] << 8 | jpeg[last + 3]);
    std::vector<unsigned char> header(jpeg.begin() + (long)last, jpeg.begin() + (long)(last + length));
    // The file is assumed to end with the two-byte FF D9 end marker. The copies go before it, and
    // it is appended again below. A count of 0 gives the bytes back unchanged.
    std::vector<unsigned char> out(jpeg.begin(), jpeg.end() - 2);   // without its end marker
    for (int i = 0; i < count; i++)
        out.insert(out.end(), header.begin(), header.end());
    out.push_back(0xFF);
    out.push_back(0xD9);
    return out;
}

int CountScans(const std::vector<unsigned char>& jpeg)
{
    int scans = 0;
    // Counting FF DA pairs finds scans only. In entropy-coded data, every FF byte is followed by a
    // stuffed 00, so FF DA can only be a marker.
    for (size_t i = 0; i + 1 < jpeg.size(); i++)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA)
            scans++;
    return scans;
}

}  // namespace

// A progressive file may hold any number of scans, each a pass over the whole picture: a small
// file of thousands of empty scans took minutes to decode. Past 100 scans a file is refused, with
// a log line; a progressive file as an encoder makes it (about ten scans) decodes as before.
TEST_F(EngJpegTest, FilesOfMoreScansThanAnEncoderMakesAreRefused)
{
    // The environment variable gives the source tree. Without it, the path is taken two levels up
    // from the working directory.
    std::string source = getenv("TARVO_SOURCE_DIR") ? getenv("TARVO_SOURCE_DIR") : "../..";
    std::string corpus = source + "/tests/fuzz/corpus/jpeg/progressive_then_300_empty_scans.jpg";
    // The count is pinned at 310, so the test fails if the corpus file is replaced. Its scans are
    // the encoder's own plus 300 empty ones.
    ASSERT_EQ(CountScans(ReadFileBytes(corpus)), 310);
    unsigned int w = 0, h = 0, comps = 0;
    ASSERT_TRUE(EngJpegGetFileInfo(corpus.c_str(), &w, &h, &comps));
    EXPECT_EQ(EngJpegReadFileToBuffer(corpus.c_str(), &w, &h), nullptr);
    EXPECT_TRUE(LogContains("JPEG of more than 100 scans refused <"));
    EXPECT_TRUE(LogContains("progressive_then_300_empty_scans.jpg>"));
    ClearLog();
    EXPECT_EQ(EngJpegReadFileToBufferWithAlpha(corpus.c_str(), 2, &w, &h), nullptr);
    EXPECT_TRUE(LogContains("JPEG of more than 100 scans refused <"));

    std::string jpg = MakeJpeg("scans", 48, 40, 3, "-quality 80 -progressive");
    std::vector<unsigned char> made = ReadFileBytes(jpg);
    const int encoded = CountScans(made);
    ASSERT_GT(encoded, 1);
    // Staying under 100 keeps the unmodified file in the accepted range, so the first case checks
    // that ordinary progressive files still decode.
    ASSERT_LT(encoded, 100);
    struct Case
    {
        int scans;
        bool decodes;
    } cases[] = {{encoded, true}, {100, true}, {101, false}, {1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scans) + " scans");
        std::string path = Path("many_scans.jpg");
        std::vector<unsigned char> bytes = WithEmptyScans(made, c.scans - encoded);
        ASSERT_EQ(CountScans(bytes), c.scans);
        WriteFileBytes(path, bytes.data(), bytes.size());
        ClearLog();
        unsigned char* rgb = EngJpegReadFileToBuffer(path.c_str(), &w, &h);
        EXPECT_EQ(rgb != nullptr, c.decodes);
        EXPECT_EQ(LogContains("scans refused"), !c.decodes);
        if (rgb) {
            // Read as the command-line decoder reads it (which warns of the empty scans: status 2).
            std::string out = Path("many_scans.pnm");
            int status = 0;
            RunCommand("djpeg -pnm -outfile " + out + " " + path, &status);
            // RunCommand reports a raw wait status, so djpeg's warning exit code 2 must be
            // unpacked with WIFEXITED and WEXITSTATUS.
            EXPECT_TRUE(status == 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 2)) << status;
            int dw = 0, dh = 0, dch = 0;
            std::vector<unsigned char> expected = ReadPnmPixels(out, &dw, &dh, &dch);
            ASSERT_EQ((int)w, dw);
            ASSERT_EQ((int)h, dh);
            ASSERT_EQ(expected.size(), (size_t)w * h * 3);
            // Matching djpeg shows that the empty scans leave the pixels unchanged, and that the
            // refusal applies only to files above the limit.
            EXPECT_EQ(0, memcmp(rgb, expected.data(), expected.size()));
            EngFree(rgb, 1, "test");
        }
    }
}

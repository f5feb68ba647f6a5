/*
 * Checks a font class against FreeType and a real OpenGL window: argument refusals, glyph sheet
 * packing, box composition with shadows, blur, measuring, aligned and wrapped drawing, and the
 * drawing-preparation calls. FreeTypeAdvances gives the expected whole-pixel widths, and the two
 * fixture readers turn the drawn window into lit column or row ranges. Fonts are rasterised at 150
 * dpi, so a size of s points is s × 150 / 72 pixels; a size of 20 is about 41.7. Drawing tests
 * either pass 1 as the last argument of DrawStringAlign, or wrap their drawing in
 * EngFontPrepareForDrawing and EngFontRestoreAfterDrawing.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngMemory.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

using namespace render_test;

namespace {

// Whole-pixel advances straight from FreeType at the size and resolution fonts are made with.
std::vector<int> FreeTypeAdvances(const char* file, int size)
{
    // Every code starts at 0, so characters outside 32..126, characters the face lacks, and a
    // FreeType failure all give a width of 0.
    std::vector<int> advances(256, 0);
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library))
        return advances;
    if (FT_New_Face(library, file, 0, &face) == 0) {
        // Sizes are 26.6 fixed point, hence × 64, at 150 dpi both ways.
        FT_Set_Char_Size(face, size * 64, size * 64, 150, 150);
        for (int c = 32; c < 127; c++) {
            FT_UInt index = FT_Get_Char_Index(face, c);
            // The >> 6 below truncates the 26.6 advance to whole pixels. For example, 1344 becomes
            // 21.
            if (index && FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0)
                advances[c] = (int)(face->glyph->advance.x >> 6);
        }
        // The face is released before the library, and both are released on every path that opened
        // them.
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return advances;
}

class EngFontTest : public RenderGLTest
{
protected:
    // The one font file every test loads. TestFontIsInstalled reports its path when it is absent.
    const char* font_file = TestFontPath();

    // A plain alpha font at one drawing unit per pixel, its line as tall as its em square.
    bool MakePlainFont(EngFont* font, int size = 20)
    {
        // With a y scale of 1, the height is size + size × (150/72 − 1) = size × 150/72, which is
        // the em square in pixels. Size 20 gives about 41.67.
        return font->CreateFromFontFile(font_file, 0, 0, size, 32, 126, nullptr, 0, 1, 1, 0,
                                        size * (150.0f / 72.0f - 1.0f));
    }

    // Columns of the window that hold lit pixels within rows [top, bottom).
    static void LitColumns(int top, int bottom, int* first, int* last)
    {
        // Assumes the 640 × 480 window of the fixture and reads only the red byte of each pixel.
        std::vector<unsigned char> rows((size_t)640 * 480 * 4);
        glFinish();
        // Rows are tightly packed, so the index below is (row × 640 + x) × 4 with no padding.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        *first = -1;
        *last = -1;
        for (int x = 0; x < 640; x++)
            for (int y = top; y < bottom; y++) {
                // GL rows run from the bottom.
                if (rows[((size_t)(479 - y) * 640 + x) * 4] > 100) {
                    // Columns are scanned left to right, so first is the leftmost lit column and
                    // last the rightmost. Both stay -1 when nothing in the band is lit.
                    if (*first < 0)
                        *first = x;
                    *last = x;
                    // One lit row is enough to mark the column, so the scan moves to the next
                    // column.
                    break;
                }
            }
    }

    // Same reading as LitColumns, but across the whole window. It gives the topmost and bottommost
    // rows, counted from the top, that have a red value above 100.
    static void LitRows(int* first, int* last)
    {
        *first = -1;
        *last = -1;
        std::vector<unsigned char> rows((size_t)640 * 480 * 4);
        glFinish();
        glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                if (rows[((size_t)(479 - y) * 640 + x) * 4] > 100) {
                    if (*first < 0)
                        *first = y;
                    *last = y;
                    break;
                }
    }
};

}  // namespace

// Most other tests load this file, so a missing font shows up here first, with its path.
TEST_F(EngFontTest, TestFontIsInstalled) { ASSERT_TRUE(EngFileExists(font_file, 0)) << font_file; }

TEST_F(EngFontTest, CreationRefusesBadArguments)
{
    // One refused creation: the arguments that differ, plus the log line expected for it.
    struct Case
    {
        const char* file;
        int twoChannels, size, minChar, maxChar;
        const char* message;
    } cases[] = {
        {nullptr, 0, 20, 32, 126, "No font file name specified"},
        {"", 0, 20, 32, 126, "No font file name specified"},
        {font_file, 0, 20, 40, 35, "Bad min_char_needed [40]"},
        {font_file, 0, 20, 0, 31, "Bad max_char_needed [31]"},
        {font_file, 0, 20, 32, 256, "Bad max_char_needed [256]"},
        {font_file, 0, 7, 32, 126, "Bad max bitmap size [7]"},
        {font_file, 0, 513, 32, 126, "Bad max bitmap size [513]"},
        {font_file, 2, 20, 32, 126, "Bad has_two_channels [2]"},
        {"/nonexistent/font.ttf", 0, 20, 32, 126, "Could not find file </nonexistent/font.ttf>"},
        {"/etc/hostname", 0, 20, 32, 126, "Problem loading font </etc/hostname>"},
    };
    // Each case uses a fresh font and a cleared log, so a message left by an earlier case cannot
    // satisfy the check.
    for (const Case& c : cases) {
        ClearLog();
        EngFont font;
        EXPECT_FALSE(font.CreateFromFontFile(c.file, (char)c.twoChannels, 0, c.size, c.minChar, c.maxChar, nullptr, 0,
                                             1, 1, 0, 0))
            << c.message;
        EXPECT_TRUE(LogContains(c.message)) << c.message;
        // A refused creation must leave the font uncreated, not half built.
        EXPECT_FALSE(font.IsCreated());
    }
    EngFont font;
    ASSERT_TRUE(MakePlainFont(&font));
    // A second creation on a created font is refused. Only Destroy makes it creatable again.
    EXPECT_FALSE(MakePlainFont(&font));
    EXPECT_TRUE(LogContains("FD already setup"));
    font.Destroy();
    EXPECT_TRUE(MakePlainFont(&font));
}

TEST_F(EngFontTest, GameStyleFontRecordsAndAdvances)
{
    EngFont font;
    // Zeroing first leaves every effect that is not set below off.
    _EngFontCreationEffects effects;
    memset(&effects, 0, sizeof(effects));
    effects.border = 1;
    effects.shadow_x = 9;
    effects.shadow_y = 7;
    effects.shadow_alpha = 0.803f;
    effects.luminance_blur_passes = 3;
    effects.alpha_blur_passes = 1;
    font.SetCreationEffects(&effects);
    // Presumably silences per-character warnings for glyphs left out of this large, bordered font.
    EngFontShowCharWarnings(0);
    ASSERT_TRUE(font.CreateFromFontFile(font_file, 1, 0, 31, 32, 126, nullptr, 0, 0.12f, 0.213f, 1.109f, 5.952f));
    EXPECT_TRUE(font.HasTwoChannels());
    EXPECT_GE(font.GetNumSheets(), 1);
    // Height is size × y scale + extra height: 31 × 0.213 + 5.952 ≈ 12.555.
    EXPECT_FLOAT_EQ(font.GetFontHeight(0), 31 * 0.213f + 5.952f);

    // The expected width is the FreeType pixel advance of each character times the x scale of
    // 0.12, summed.
    std::vector<int> adv = FreeTypeAdvances(font_file, 31);
    float expected = 0;
    for (const char* p = "Tarvo Tarvo !!!"; *p; p++)
        expected += adv[(unsigned char)*p] * 0.12f;
    EXPECT_NEAR(font.GetStringWidth("Tarvo Tarvo !!!"), expected, 1e-4);

    // The space: a present record with a 2 x 2 box and the face's advance.
    const _EngFontLetterInfo* space = font.GetLetterInfo(' ');
    ASSERT_NE(space, nullptr);
    // The space has no ink but still gets a present record, with a 2 × 2 pixel box scaled like the
    // others: 0.24 × 0.426.
    EXPECT_EQ(space->present, 1);
    EXPECT_FLOAT_EQ(space->quad_width, 2 * 0.12f);
    EXPECT_FLOAT_EQ(space->quad_height, 2 * 0.213f);
    EXPECT_FLOAT_EQ(space->advance, adv[' '] * 0.12f);
    // 31 is below the smallest character asked for, 32, so it is on no sheet.
    EXPECT_EQ(font.GetSheetNumber(31), -1);

    // Texture rectangles of glyphs on one sheet never overlap.
    for (int a = 32; a <= 126; a++)
        for (int b = a + 1; b <= 126; b++) {
            const _EngFontLetterInfo* p = font.GetLetterInfo(a);
            const _EngFontLetterInfo* q = font.GetLetterInfo(b);
            // Only present glyphs on the same sheet can collide. Pairs on different sheets are
            // skipped.
            if (!p->present || !q->present || p->sheet != q->sheet)
                continue;
            // Two rectangles are apart when one lies wholly left of, or wholly above, the other.
            // Top is the smaller coordinate here.
            bool apart = p->tex_right <= q->tex_left || q->tex_right <= p->tex_left ||
                         p->tex_bottom <= q->tex_top || q->tex_bottom <= p->tex_top;
            ASSERT_TRUE(apart) << (char)a << " and " << (char)b;
        }
}

TEST_F(EngFontTest, WantedTableAndSmallSheets)
{
    EngFont font;
    char wanted[128] = {0};
    // The table marks only A and B as wanted. Every other character in 32..126 is skipped.
    wanted['A'] = wanted['B'] = 1;
    font.SetSheetSize(64);
    ASSERT_TRUE(font.CreateFromFontFile(font_file, 0, 0, 40, 32, 126, wanted, 128, 1, 1, 0, 0));
    EXPECT_EQ(font.GetSheetSize(), 64);
    EXPECT_GE(font.GetSheetNumber('A'), 0);
    EXPECT_EQ(font.GetSheetNumber('C'), -1);
    // An unwanted character has no sheet and measures 0 wide.
    EXPECT_EQ(font.GetCharWidth('C'), 0);
    // Two 40-point glyphs at 150 dpi do not fit one 64 x 64 sheet.
    EXPECT_EQ(font.GetNumSheets(), 2);
    // Each of the two glyphs fills its own 64 × 64 sheet.
    EXPECT_NE(font.GetSheetNumber('A'), font.GetSheetNumber('B'));
}

TEST_F(EngFontTest, SheetPackerRowsAndSheets)
{
    EngFont font;
    font.SetSheetSize(32);  // border 0: boxes 2 apart
    int count = 0, x = 0, y = 0, row = 0, px = -1, py = -1;
    // Starts with no sheets (count 0), the cursor at the origin and no row height. The first box
    // opens sheet 1 at (2, 2).
    ASSERT_TRUE(font.AllocSheetPart(&count, &x, &y, &row, 10, 8, &px, &py, 1));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(px, 2);
    EXPECT_EQ(py, 2);
    ASSERT_TRUE(font.AllocSheetPart(&count, &x, &y, &row, 10, 12, &px, &py, 1));
    // The next box in the row starts 2 past the previous one: 2 + 10 + 2 = 14.
    EXPECT_EQ(px, 14);
    EXPECT_EQ(py, 2);
    // Wider than the rest of the row: a new row below the tallest box.
    ASSERT_TRUE(font.AllocSheetPart(&count, &x, &y, &row, 10, 5, &px, &py, 1));
    EXPECT_EQ(px, 2);
    // 14 + 10 + 2 leaves no room for 10 more in 32. The new row starts 2 below the tallest box so
    // far, which is 12 high: 2 + 12 + 2 = 16.
    EXPECT_EQ(py, 2 + 2 + 12);
    // Does not fit below the last row: a new sheet.
    ASSERT_TRUE(font.AllocSheetPart(&count, &x, &y, &row, 30, 20, &px, &py, 1));
    // 20 high at y = 16 + 5 + 2 would pass 32, so a second sheet is opened and the cursor goes
    // back to (2, 2).
    EXPECT_EQ(count, 2);
    EXPECT_EQ(px, 2);
    EXPECT_EQ(py, 2);
    // Building without sheet pixels fails.
    EXPECT_FALSE(font.AllocSheetPart(&count, &x, &y, &row, 20, 20, &px, &py, 0));
    // The message carries the sheet count, 2.
    EXPECT_TRUE(LogContains("Sheet data not created (2)"));
    // A box that cannot fit an empty sheet is refused, measuring or not, and changes nothing.
    int before[4] = {count, x, y, row};
    // 31 plus the gap of 2 cannot fit in 32 even on an empty sheet, whichever way the box is
    // turned.
    EXPECT_FALSE(font.AllocSheetPart(&count, &x, &y, &row, 31, 4, &px, &py, 1));
    EXPECT_FALSE(font.AllocSheetPart(&count, &x, &y, &row, 4, 31, &px, &py, 0));
    EXPECT_TRUE(LogContains("Glyph box 4x31 does not fit a sheet of 32"));
    // A refused box leaves the sheet count, cursor and row height as they were.
    EXPECT_EQ(count, before[0]);
    EXPECT_EQ(x, before[1]);
    EXPECT_EQ(y, before[2]);
    EXPECT_EQ(row, before[3]);
}

TEST_F(EngFontTest, GlyphsTooBigForTheSheetAreLeftOut)
{
    // 30 points at 150 dpi: capitals are taller than a 32 x 32 sheet, a full stop is not.
    EngFont font;
    font.SetSheetSize(32);
    // The font is still created. Glyphs that do not fit are logged and dropped, one at a time.
    ASSERT_TRUE(font.CreateFromFontFile(font_file, 0, 0, 30, 32, 126, nullptr, 0, 1, 1, 0, 0));
    EXPECT_EQ(font.GetSheetNumber('W'), -1);
    EXPECT_GE(font.GetSheetNumber('.'), 0);
    // 87 is the character code of W, as the message prints it.
    EXPECT_TRUE(LogContains("EngFont::ParseLetter Failed <87 - W>"));
}

TEST_F(EngFontTest, BlurPassKeepsEdgesEqualToInnerNeighbours)
{
    EngFont font;
    // 4 x 3, one channel.
    unsigned char px[12] = {0, 0, 0, 0, 0, 160, 16, 0, 32, 0, 0, 64};
    // Per the comment above, the image is 4 wide and 3 high with one pass. Inner pixels get the
    // 1-2-1 × 1-2-1 kernel divided by 16 (the >> 4).
    font.BinomColor(1, 0, 1, 4, 3, px, 12);
    // Inner (1, 1): (4 x 160 + 2 x 16 + 2 x 0 + 1 x 32 + 0...) / 16 over its neighbourhood.
    int inner11 = (0 + 2 * 0 + 0 + 2 * 0 + 4 * 160 + 2 * 16 + 32 + 2 * 0 + 0) >> 4;
    // Worked: (320 + 64 + 64) >> 4 = 448 >> 4 = 28.
    int inner21 = (0 + 2 * 0 + 0 + 2 * 160 + 4 * 16 + 2 * 0 + 0 + 2 * 0 + 64) >> 4;
    EXPECT_EQ(px[5], inner11);
    EXPECT_EQ(px[6], inner21);
    // Row 0 copies row 1 as it was before the pass; columns likewise.
    EXPECT_EQ(px[1], 160);
    EXPECT_EQ(px[2], 16);
    EXPECT_EQ(px[4], 160);   // (0, 1) from (1, 1) before
    EXPECT_EQ(px[7], 16);    // (3, 1) from (2, 1) before
    EXPECT_EQ(px[9], 160);   // (1, 2) from (1, 1) before
    // Nothing happens without passes.
    unsigned char same[12] = {9, 9, 9, 9, 9, 0, 0, 9, 9, 9, 9, 9};
    // Pixel 5 is an inner 0 among 9s. Any blur would raise it, so its staying 0 shows that no pass
    // ran.
    font.BinomColor(2, 0, 0, 2, 3, same, 12);
    EXPECT_EQ(same[5], 0);
}

TEST_F(EngFontTest, ShadowUnderGlyphsOnlyWhereTheyAreHalfCovered)
{
    _EngFontCreationEffects effects;
    memset(&effects, 0, sizeof(effects));
    effects.border = 1;
    effects.shadow_x = 2;
    effects.shadow_y = 1;
    effects.shadow_brightness = 0.5f;
    effects.shadow_alpha = 0.25f;
    // 127 is just under half coverage and 128 just at it. The pair shows where the glyph itself
    // starts to be written.
    const unsigned char bitmap[2] = {127, 128};
    // Box: 2 + 2 x 1 + 2 wide, 1 + 2 x 1 + 1 high.
    const int w = 6, h = 4;

    EngFont one;
    one.SetCreationEffects(&effects);
    ASSERT_TRUE(MakePlainFont(&one));
    std::vector<unsigned char> box(w * h, 0);
    // One channel: the shadow is offset by the border plus the shadow shift, (1 + 2, 1 + 1). Its
    // value is coverage × brightness: 127 × 0.5 → 63 and 128 × 0.5 = 64.
    one.ComposeGlyph(bitmap, 2, 2, 1, box.data(), w);
    EXPECT_EQ(box[2 * w + 3], 63);   // shadows at (border + shadow x + c, border + shadow y + r)
    EXPECT_EQ(box[2 * w + 4], 64);
    // The glyph goes in at the border, (1, 1) and (2, 1). Coverage 127 is not copied, so only
    // shadow or empty remains there.
    EXPECT_EQ(box[1 * w + 1], 0);    // 127: shadow only
    EXPECT_EQ(box[1 * w + 2], 128);  // 128: the glyph too

    EngFont two;
    two.SetCreationEffects(&effects);
    // Two-channel font: pixels are luminance and alpha pairs, hence the × 2 in every index below.
    ASSERT_TRUE(two.CreateFromFontFile(font_file, 1, 0, 20, 32, 126, nullptr, 0, 1, 1, 0, 0));
    std::vector<unsigned char> box2(w * h * 2, 0);
    two.ComposeGlyph(bitmap, 2, 2, 1, box2.data(), w);
    // Here neither the shadow nor the glyph is offset by the border. The shadow alpha is 127 ×
    // 0.25 → 31.
    EXPECT_EQ(box2[(1 * w + 2) * 2], 63);      // shadow luminance at (shadow x + c, shadow y + r)
    EXPECT_EQ(box2[(1 * w + 2) * 2 + 1], 31);  // and its alpha
    EXPECT_EQ(box2[(0 * w + 1) * 2], 128);     // glyph at (c, r)
    EXPECT_EQ(box2[(0 * w + 1) * 2 + 1], 128);
    // The 127-coverage glyph pixel is not written at (0, 0).
    EXPECT_EQ(box2[(0 * w + 0) * 2], 0);

    // Without a shadow the glyph sits inside its border, every value kept.
    EngFont plain;
    ASSERT_TRUE(MakePlainFont(&plain));
    std::vector<unsigned char> box3(2, 0);
    // With no effects the box is just the bitmap: 2 wide, with no border, and both values copied
    // unchanged.
    plain.ComposeGlyph(bitmap, 2, 2, 1, box3.data(), 2);
    EXPECT_EQ(box3[0], 127);
    EXPECT_EQ(box3[1], 128);
}

TEST_F(EngFontTest, GameStyleFontDraws)
{
    _EngFontCreationEffects effects = {1, 9, 7, 0, 0.803f, 3, 1};
    EngFont font;
    font.SetCreationEffects(&effects);
    ASSERT_TRUE(font.CreateFromFontFile(font_file, 1, 0, 31, 32, 126, nullptr, 0, 0.12f, 0.213f, 1.109f, 5.952f));
    font.SetScale(4, 4);
    font.SetColour(1, 1, 1, 1);
    // Align 1 centres the text on x = 320. The last argument 1 lets the call prepare and restore
    // drawing itself.
    font.DrawStringAlign(320, 240, 1, 1, "GO!", 1);
    int lo, hi;
    LitColumns(0, 480, &lo, &hi);
    EXPECT_GT(lo, 0);
    // The ink's midpoint lies within half the string width of the centre column.
    EXPECT_NEAR((lo + hi) / 2.0, 320, font.GetStringWidth("GO!") / 2);
    // The drawing call leaves no preparation behind.
    EXPECT_FALSE(EngFontIsReadyForDrawing());
}

TEST_F(EngFontTest, StateSetters)
{
    EngFont font;
    ASSERT_TRUE(MakePlainFont(&font));
    font.SetColour(0.2f, 0.4f, 0.6f, 1);
    // Negative colour components keep their old values. Only alpha changes, to 0.5.
    font.SetColour(-1, -1, -1, 0.5f);
    _ColourRGBA c;
    font.GetColour(&c);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);

    float w = font.GetStringWidth("ab");
    font.SetScale(1, 1);
    EXPECT_FLOAT_EQ(font.GetStringWidth("ab"), w);
    font.SetScale(2, 0);
    // A zero y scale leaves scaling off, although the x value 2 is still stored, as the next check
    // shows.
    EXPECT_FLOAT_EQ(font.GetStringWidth("ab"), w);  // the scaled flag stays clear
    float sx, sy;
    font.GetScale(&sx, &sy);
    EXPECT_EQ(sx, 2);
    font.SetScale(2, 3);
    // Scale (2, 3): widths double and the line height triples.
    EXPECT_FLOAT_EQ(font.GetStringWidth("ab"), 2 * w);
    EXPECT_FLOAT_EQ(font.GetFontHeight(1), 3 * font.GetFontHeight(0));
    EXPECT_FLOAT_EQ(font.GetScaledCharWidth('a'), 2 * font.GetCharWidth('a'));
    // A null vector turns scaling off again, back to the unscaled width.
    font.SetScale((const _Vector2d*)nullptr);
    EXPECT_FLOAT_EQ(font.GetStringWidth("ab"), w);
    EXPECT_TRUE(EngFont::IsCharWhitespace('\t'));
    EXPECT_FALSE(EngFont::IsCharWhitespace('\n'));
    EXPECT_FALSE(font.GetCharDrawingDimensions('a', nullptr, nullptr, nullptr));
    EXPECT_TRUE(LogContains("Not implemented."));
}

TEST_F(EngFontTest, AlignedStringsSitWhereTheAdvancesSay)
{
    EngFont font;
    ASSERT_TRUE(MakePlainFont(&font, 24));
    const char* text = "Tarvo";
    std::vector<int> adv = FreeTypeAdvances(font_file, 24);
    float width = 0;
    for (const char* p = text; *p; p++)
        width += adv[(unsigned char)*p];
    // At one drawing unit per pixel, the width is exactly the sum of the whole-pixel advances.
    ASSERT_FLOAT_EQ(font.GetStringWidth(text), width);
    const _EngFontLetterInfo* first = font.GetLetterInfo('T');
    const _EngFontLetterInfo* last = font.GetLetterInfo('o');

    struct Case
    {
        char align;
        float x;
        // Align 0 starts at x, 1 centres on x and 2 ends at x, so the pen starts at x, x − width /
        // 2 or x − width.
        float left;  // where the text's pen starts
    } cases[] = {{0, 100, 100}, {1, 320, 320 - width / 2}, {2, 600, 600 - width}};
    for (const Case& c : cases) {
        Clear(0, 0, 0);
        // Vertical align 2 with y = 300. The returned pen is where the next character would start.
        float pen = font.DrawStringAlign(c.x, 300, c.align, 2, text, 1);
        EXPECT_FALSE(EngFontIsReadyForDrawing());
        EXPECT_FLOAT_EQ(pen, c.left + width) << (int)c.align;
        int lo, hi;
        LitColumns(200, 320, &lo, &hi);
        // Ink starts at the first glyph's bearing and ends inside the last glyph's box.
        EXPECT_NEAR(lo, c.left + first->x_offset, 2) << (int)c.align;
        // The last glyph starts at its pen, width minus its advance. Its ink must lie between that
        // pen and the far edge of its box.
        EXPECT_LE(hi, c.left + width - last->advance + last->x_offset + last->quad_width + 1) << (int)c.align;
        EXPECT_GE(hi, c.left + width - last->advance) << (int)c.align;
        if (c.align == 2) {
            // Right-aligned ink does not pass the anchor column 600.
            EXPECT_LE(hi, 600);
        }
    }

    // Vertical align 0: the text's top is at y, its ink below it within the line height.
    Clear(0, 0, 0);
    font.DrawStringAlign(100, 100, 0, 0, "Tarvo", 1);
    int top, bottom;
    LitRows(&top, &bottom);
    EXPECT_GE(top, 100);
    // Ink may spread up to 10 pixels past the line height below y.
    EXPECT_LE(bottom, 100 + (int)font.GetFontHeight(1) + 10);
}

TEST_F(EngFontTest, CutToWidthSkipsCharactersThatDoNotFit)
{
    EngFont font;
    ASSERT_TRUE(MakePlainFont(&font, 24));
    std::vector<int> adv = FreeTypeAdvances(font_file, 24);
    // a + b + c plus one pixel leaves no room for d, e or f, so they are skipped.
    float maxWidth = (float)(adv['a'] + adv['b'] + adv['c']) + 1;
    EngFontPrepareForDrawing(1);
    // Arguments: count 0 (all characters) and a maximum width.
    float pen = font.DrawStringPart(0, 300, "abcdef", 0, maxWidth);
    EngFontRestoreAfterDrawing();
    EXPECT_FLOAT_EQ(pen, (float)(adv['a'] + adv['b'] + adv['c']));
    int lo, hi;
    LitColumns(200, 320, &lo, &hi);
    EXPECT_LT(hi, maxWidth);

    // A count draws only the first characters.
    Clear(0, 0, 0);
    EngFontPrepareForDrawing(1);
    // Count 2 with maximum width 0: only a and b are drawn.
    pen = font.DrawStringPart(10, 300, "abcdef", 2, 0);
    EngFontRestoreAfterDrawing();
    EXPECT_FLOAT_EQ(pen, 10 + adv['a'] + adv['b']);

    // Recording the pen before a character, and after the last one.
    EngFontPrepareForDrawing(1);
    // Asks for the pen before character 3, d, to be recorded on the next draw.
    font.RecordNextTextXPos(3);
    font.DrawStringPart(10, 300, "abcdef", 0, 0);
    // Returns what the draw before recorded (the pen before d) and arms index 6, past the last
    // character.
    float before_d = font.RecordNextTextXPos(6);
    font.DrawStringPart(10, 300, "abcdef", 0, 0);
    // Index 6 of "abcdef" is past f, so this is the pen after the whole string: 10 + its width.
    float after_f = font.RecordNextTextXPos(-1);
    EngFontRestoreAfterDrawing();
    EXPECT_FLOAT_EQ(before_d, 10 + adv['a'] + adv['b'] + adv['c']);
    EXPECT_FLOAT_EQ(after_f, 10 + font.GetStringWidth("abcdef"));
}

TEST_F(EngFontTest, MultilineTextWrapsAtBlanksAndInsideLongWords)
{
    EngFont font;
    ASSERT_TRUE(MakePlainFont(&font, 20));
    const float LH = font.GetFontHeight(0);
    float widest, total;
    int lines;
    char all;

    // An empty string still counts as one line one line-height tall. A null string, below, gives
    // no lines.
    font.DrawMultilineText(0, 0, 300, 400, 0, 0, "", 0, 0, &widest, &total, &lines, &all);
    EXPECT_EQ(lines, 1);
    EXPECT_FLOAT_EQ(total, LH);
    EXPECT_TRUE(all);
    font.DrawMultilineText(0, 0, 300, 400, 0, 0, "a\n\nb", 0, 0, &widest, &total, &lines, &all);
    EXPECT_EQ(lines, 3);
    EXPECT_FLOAT_EQ(total, 3 * LH);
    font.DrawMultilineText(0, 0, 300, 400, 0, 0, nullptr, 0, 0, &widest, &total, &lines, &all);
    EXPECT_EQ(lines, 0);

    // "one two" fits, "one two three" does not.
    float fits = font.GetStringWidth("one two") + 1;
    ASSERT_LT(fits, font.GetStringWidth("one two three"));
    font.DrawMultilineText(0, 0, fits, 400, 0, 0, "one two three", 0, 0, &widest, &total, &lines, &all);
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(all);
    // The blank after "two" is where the line breaks; it is not part of the first line.
    EXPECT_FLOAT_EQ(widest, font.GetStringWidth("one two"));

    // Drawn: the second line starts at x without its leading blank.
    Clear(0, 0, 0);
    EngFontPrepareForDrawing(1);
    font.DrawMultilineText(100, 100, fits, 400, 0, 0, "one two three", 1, 0, &widest, &total, &lines, &all);
    EngFontRestoreAfterDrawing();
    int lo, hi;
    // The band runs from just below the first line to the end of the second, so only "three" is
    // scanned.
    LitColumns(100 + (int)LH + 2, 100 + 2 * (int)LH, &lo, &hi);
    // The second line's ink starts at x plus the bearing of t, so the blank was dropped.
    EXPECT_NEAR(lo, 100 + font.GetLetterInfo('t')->x_offset, 2);
    EXPECT_LE(hi, 100 + font.GetStringWidth("three") + 1);

    // A word longer than the width breaks inside the word.
    font.DrawMultilineText(0, 0, font.GetStringWidth("abc") + 1, 400, 0, 0, "abcdefgh", 0, 0, &widest, &total,
                           &lines, &all);
    // Three characters fit per line, so abc, def and gh give at least three lines.
    EXPECT_GE(lines, 3);
    EXPECT_TRUE(all);
    // No broken line is wider than the given width.
    EXPECT_LE(widest, font.GetStringWidth("abc") + 1);

    // A line part of 256 characters or more is cut to 255.
    std::string longLine(300, 'i');
    // A width of 1e6 means the 300 characters never wrap. They are cut and logged instead, still
    // one line.
    font.DrawMultilineText(0, 0, 1e6f, 400, 0, 0, longLine.c_str(), 0, 0, &widest, &total, &lines, &all);
    EXPECT_TRUE(LogContains("Line part too long"));
    EXPECT_EQ(lines, 1);

    // The height limits the lines drawn.
    font.DrawMultilineText(0, 0, fits, LH * 1.5f, 0, 0, "one two three four five six", 0, 0, &widest, &total, &lines,
                           &all);
    // Only one line fits in 1.5 line-heights, so some text is left out and all is cleared.
    EXPECT_FALSE(all);
    EXPECT_LT(lines, 4);
}

TEST_F(EngFontTest, PreparationRulesAndMessages)
{
    EngFont font;
    ASSERT_TRUE(MakePlainFont(&font));
    // Drawing without any preparation or 2D mode returns 0 and logs.
    EXPECT_EQ(font.DrawString(0, 0, "a"), 0);
    EXPECT_TRUE(LogContains("2D Not setup"));
    EngFontRestoreAfterDrawing();
    EXPECT_TRUE(LogContains("Not setup."));

    char prepared = 0;
    // The first call prepares and reports it through prepared, returning false. The second,
    // already prepared, returns true and leaves prepared clear.
    EXPECT_FALSE(EngFontPrepareForDrawingIfNeeded(1, &prepared));
    EXPECT_TRUE(prepared);
    EXPECT_TRUE(eng_main_device->Is2dPrepared());
    EXPECT_TRUE(EngFontPrepareForDrawingIfNeeded(2, &prepared));
    EXPECT_FALSE(prepared);
    ClearLog();
    // A different ratio while prepared is refused, and the ratio in use is not changed.
    EXPECT_FALSE(EngFontPrepareForDrawingIfNeeded(0, &prepared));
    EXPECT_TRUE(LogContains("Ratio mix problem"));
    EXPECT_EQ(eng_font_using_ratio, 0);
    // 1 saves the preparation and takes it down. 0 restores it. Doing either twice logs instead.
    EngFontSaveAndUnPrepareStateOrRestoreAndPrepareState(1);
    EXPECT_FALSE(EngFontIsReadyForDrawing());
    EngFontSaveAndUnPrepareStateOrRestoreAndPrepareState(1);
    EXPECT_TRUE(LogContains("Already saved"));
    EngFontSaveAndUnPrepareStateOrRestoreAndPrepareState(0);
    EXPECT_TRUE(EngFontIsReadyForDrawing());
    EXPECT_EQ(eng_font_using_ratio, 0);
    EngFontSaveAndUnPrepareStateOrRestoreAndPrepareState(0);
    EXPECT_TRUE(LogContains("Not saved"));
    // Restoring succeeds once, and leaves 2D mode off because the font preparation entered it.
    EXPECT_TRUE(EngFontRestoreAfterDrawingIfNeeded());
    EXPECT_FALSE(EngFontRestoreAfterDrawingIfNeeded());
    EXPECT_FALSE(eng_main_device->Is2dPrepared());

    // Inside a 2D mode the caller made, drawing without a preparation is refused.
    eng_main_device->PrepareFor2D(1);
    EXPECT_EQ(font.DrawString(0, 0, "a"), 0);
    EXPECT_TRUE(LogContains("Not ready for drawings"));
    EngFontPrepareForDrawing(1);
    EXPECT_GT(font.DrawString(0, 100, "a"), 0);
    EngFontRestoreAfterDrawing();
    // Restoring leaves 2D mode as the caller set it.
    EXPECT_TRUE(eng_main_device->Is2dPrepared());  // the preparation did not enter 2D itself
}

TEST_F(EngFontTest, DrawsIntoATexture)
{
    EngFont font;
    ASSERT_TRUE(MakePlainFont(&font, 20));
    EngTexture target;
    // Presumably a 256 × 64 texture. The reading below treats it as 4 bytes a pixel, row by row.
    ASSERT_TRUE(target.CreateEmptyTexture(256, 64, 1));
    char text[] = "Hi";
    // Drawn at (128, 32). The check below expects all ink within half the string width, ±2, of
    // column 128.
    ASSERT_TRUE(font.DrawToTexture(&target, text, 128, 32, 1, 1, 0));
    _EngTextureGetPixelDataInfo info;
    memset(&info, 0, sizeof(info));
    ASSERT_TRUE(target.PrepareToGetPixelData(&info, 0, 0));
    int lit = 0, litOutside = 0;
    float half = font.GetStringWidth("Hi") / 2;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 256; x++)
            if (info.data[(y * 256 + x) * 4] > 100) {
                lit++;
                if (x < 128 - half - 2 || x > 128 + half + 2)
                    litOutside++;
            }
    target.RestoreAfterGettingPixelData(&info);
    // More than 20 lit pixels shows that the text was really drawn.
    EXPECT_GT(lit, 20);
    EXPECT_EQ(litOutside, 0);

    char empty[] = "";
    EXPECT_FALSE(font.DrawToTexture(&target, empty, 0, 0, 1, 1, 0));
    EXPECT_TRUE(LogContains("No string"));
    EXPECT_FALSE(font.DrawToTexture(nullptr, text, 0, 0, 1, 1, 0));
    EXPECT_TRUE(LogContains("No texture"));
    char space[] = " ";
    // A lone space has no ink but is still accepted.
    EXPECT_TRUE(font.DrawToTexture(&target, space, 0, 0, 1, 1, 0));
}

TEST_F(EngFontTest, FontFileDetails)
{
    char family[256], style[256];
    int cases = -1;
    ASSERT_TRUE(EngFontGetFontFileDetails(font_file, family, style, &cases));
    EXPECT_STREQ(family, "Play");
    EXPECT_STREQ(style, "Bold");
    // The expected family, style and count are those of the test font.
    EXPECT_EQ(cases, 3);
    EXPECT_FALSE(EngFontGetFontFileDetails("/nonexistent.ttf", family, style, &cases));
}

// EngFont creation: FreeType rasterises each wanted character at 150 dpi, the glyph is composed
// into its box with border and shadow, boxes are packed into square sheets, and sheets are blurred
// and uploaded. Also the font's drawing state and measuring helpers.
#include "Engine/ALL/EngFont.h"

#include <stdlib.h>
#include <string.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngUtilsGL.h"

namespace {

// Set by EngFontShowCharWarnings; when 0, ParseLetter says nothing of codes the face has no glyph
// for.
char show_char_warnings = 1;

// The glyph of one code, loaded and converted to an 8-bit bitmap when possible.
struct LoadedGlyph
{
    // Owned here: every caller must FT_Done_Glyph it on each path, including after LoadGlyph
    // failed once it was set.
    FT_Glyph glyph = nullptr;
    FT_BitmapGlyph bitmap = nullptr;  // null when the glyph could not become a bitmap
    int advance = 0;                  // whole pixels
};

// 1 on success, -1 when loading failed (logged).
int LoadGlyph(FT_Face face, FT_UInt index, int code, const char* function, LoadedGlyph* out)
{
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT)) {
        DebugErrorAlt(function, "FT_Load_Glyph failed");
        return -1;
    }
    if (FT_Get_Glyph(face->glyph, &out->glyph)) {
        DebugErrorAlt(function, "FT_Get_Glyph failed");
        return -1;
    }
    // advance.x is in 26.6 fixed point; shifting by 6 drops the fraction, so 832 becomes 13
    // pixels.
    out->advance = (int)(face->glyph->advance.x >> 6);
    if (out->glyph->format != FT_GLYPH_FORMAT_BITMAP) {
        // The final 1 makes FreeType destroy the outline glyph once the bitmap glyph replaces it
        // in out->glyph.
        if (FT_Glyph_To_Bitmap(&out->glyph, FT_RENDER_MODE_NORMAL, nullptr, 1)) {
            if (code != 32 && code != 160)
                DebugErrorAlt(function, "FT_Glyph_To_Bitmap failed");
            // Still a success, with bitmap left null; the box-size check then gives the glyph an
            // empty 2x2 box. The failure is not logged for codes 32 and 160.
            return 1;
        }
    }
    out->bitmap = (FT_BitmapGlyph)out->glyph;
    return 1;
}

// No table, or a code past its end, counts as wanted; only a zero entry inside the table leaves a
// code out. With wantedLength 128, code 200 is wanted.
char IsWanted(int code, const char* wanted, int wantedLength)
{
    return (!wanted || code >= wantedLength || wanted[code] != 0) ? 1 : 0;
}

EngMatrix MakeIdentity()
{
    EngMatrix m;
    // i % 5 == 0 picks 0, 5, 10 and 15, the diagonal of a 4x4 matrix.
    for (int i = 0; i < 16; i++)
        m.m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    return m;
}

}  // namespace

char eng_font_ready_for_drawing = 0;
char eng_font_using_ratio = 0;
char eng_font_prepared_2d = 0;
EngMatrix ef_save_proj_mat_gl = MakeIdentity();

void EngFontShowCharWarnings(char on) { show_char_warnings = on; }

// The pointers are nulled before ResetVars so that Destroy, which frees only non-null buffers,
// does nothing on a font never created.
EngFont::EngFont()
{
    m_sheet_numbers = nullptr;
    m_sheet_textures = nullptr;
    m_letters = nullptr;
    m_sheet_pixels = nullptr;
    m_created = 0;
    ResetVars();
}

EngFont::~EngFont() { Destroy(); }

// Only clears fields and frees nothing, so it must follow Destroy's frees while buffers are owned.
// It also puts the sheet size back to 512, which CreateFromFontFile has to undo after a failure.
void EngFont::ResetVars()
{
    m_created = 0;
    m_font_height = 0;
    memset(&m_effects, 0, sizeof(m_effects));
    m_sheet_numbers = nullptr;
    m_num_codes = 0;
    m_sheet_size = 512;
    m_num_sheets = 0;
    m_scale_x = m_scale_y = 1;
    m_scaled = 0;
    m_colour = _ColourRGBA{1, 1, 1, 1};
    m_colour_set = 0;
    m_multiline_gap = 0;
    memset(m_advance, 0, sizeof(m_advance));
    m_record_index = -1;
    m_recorded_x = 0;
    m_start_x_on = 0;
    m_start_x = 0;
    m_sheet_textures = nullptr;
    m_letters = nullptr;
    memset(m_corners, 0, sizeof(m_corners));
    memset(m_tcs, 0, sizeof(m_tcs));
    m_two_channels = 0;
    m_sheet_pixels = nullptr;
    m_horz_scale = m_vert_scale = 1;
    m_vert_offset = 0;
    m_pack_count = m_pack_x = m_pack_y = m_pack_row_height = 0;
}

// Textures are deleted only on a GL device with sheets counted, but the id array is freed either
// way. The closing ResetVars clears m_created, so the font can be created again.
void EngFont::Destroy()
{
    if (m_sheet_numbers)
        EngFree(m_sheet_numbers, 1, __PRETTY_FUNCTION__);
    if (m_sheet_textures) {
        if (eng_main_device_type == ENG_DEVICE_TYPE_GL && m_num_sheets > 0)
            DeleteSheetTextures_GL();
        EngFree(m_sheet_textures, 1, __PRETTY_FUNCTION__);
    }
    if (m_letters)
        EngFree(m_letters, 1, __PRETTY_FUNCTION__);
    if (m_sheet_pixels)
        EngFree(m_sheet_pixels, 1, __PRETTY_FUNCTION__);
    ResetVars();
}

// Copied by value; null zeroes everything, giving no border, shadow or blur. Effects must be set
// before creation because box sizes and blur passes read them.
void EngFont::SetCreationEffects(const _EngFontCreationEffects* effects)
{
    if (effects)
        m_effects = *effects;
    else
        memset(&m_effects, 0, sizeof(m_effects));
}

// -1 before creation or out of range, and also for a code never placed, since creation fills the
// table with -1.
int EngFont::GetSheetNumber(int code) const
{
    if (!m_sheet_numbers || code < 0 || code >= m_num_codes)
        return -1;
    return m_sheet_numbers[code];
}

const _EngFontLetterInfo* EngFont::GetLetterInfo(int code) const
{
    if (!m_letters || code < 0 || code >= m_num_codes)
        return nullptr;
    return &m_letters[code];
}

// A box is the bitmap plus the border on both sides plus the shadow offset on one side: a 10x12
// bitmap with border 2 and shadow (3,1) gives 17x17. Empty or absurd bitmaps get a 2x2 box marked
// invalid, so nothing is composed into it.
void EngFont::GetGlyphBoxSize(int bitmapWidth, int bitmapRows, int* w, int* h, char* valid) const
{
    *valid = (bitmapWidth > 0 && bitmapWidth <= 5000 && bitmapRows >= 1 && bitmapRows <= 5000) ? 1 : 0;
    if (!*valid) {
        *w = 2;
        *h = 2;
        return;
    }
    *w = bitmapWidth + 2 * m_effects.border + m_effects.shadow_x;
    *h = bitmapRows + 2 * m_effects.border + m_effects.shadow_y;
}

// Shelf packing with a gap p = border + 2 around boxes. The same code runs twice, measuring with
// local cursors and building with the m_pack_* ones, so both passes count the same sheets. A new
// sheet is started when a box fits neither the current row nor a new row below it.
char EngFont::AllocSheetPart(int* count, int* x, int* y, int* rowHeight, int w, int h, int* outX, int* outY,
                             char measuring)
{
    const int p = m_effects.border + 2;
    const int S = m_sheet_size;
    // A box that does not fit even an empty sheet would be copied past the sheet's rows; such a
    // glyph is left out (the measuring pass skips it too, so the sheet count agrees).
    if (w + p > S || h + p > S) {
        if (!measuring)
            DebugErrorAlt(__PRETTY_FUNCTION__, "Glyph box %dx%d does not fit a sheet of %d", w, h, S);
        return 0;
    }
    // A count of 0 means no sheet exists yet, so the box falls through to start the first one.
    if (*count > 0) {
        // The row is full, so a new row starts below the tallest box of this one. With S 512, p 4,
        // x 500 and w 20, the box goes to x 4 and the cursor moves to 28.
        if (*x + w > S) {
            *x = p;
            *y = *y + p + *rowHeight;
            *rowHeight = h;
            if (*y + h <= S) {
                if (outX)
                    *outX = p;
                if (outY)
                    *outY = *y;
                *x = w + 2 * p;
                return 1;
            }
        } else if (*y + h <= S) {
            if (outX)
                *outX = *x;
            if (outY)
                *outY = *y;
            *x += p + w;
            if (h > *rowHeight)
                *rowHeight = h;
            return 1;
        }
    }
    // A new sheet.
    *x = w + 2 * p;
    *y = p;
    *rowHeight = h;
    // While building, the sheet just filled (count - 1) is blurred and uploaded before the shared
    // pixel buffer is cleared for the next; measuring only counts sheets.
    if (!measuring) {
        if (!m_sheet_pixels) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Sheet data not created (%d)", *count);
            return 0;
        }
        if (*count > 0)
            CopySheetDataToTexture(*count - 1);
        memset(m_sheet_pixels, 0, (size_t)m_sheet_size * m_sheet_size * (m_two_channels ? 2 : 1));
    }
    (*count)++;
    if (outX)
        *outX = p;
    if (outY)
        *outY = p;
    return 1;
}

// Each pass is a 3x3 binomial blur (weights 1-2-1 in both directions, summing to 16, hence the
// shift by 4) over one channel. Channel 0 is luminance, and channel 1 is alpha when there are two
// channels. A lone 255 among zeros becomes 63 at its centre, 31 beside it and 15 at its corners.
void EngFont::BinomColor(int channels, int alphaPasses, int luminancePasses, int width, int height,
                         unsigned char* pixels, int byteCount)
{
    // Nothing to do when no pass would run.
    if (!(luminancePasses >= 1 || (channels == 2 && alphaPasses >= 1)))
        return;
    // At least one interior pixel is needed for the kernel to fit.
    if (width < 3 || height < 3 || !pixels)
        return;
    unsigned char* before = (unsigned char*)EngMalloc((size_t)byteCount, __PRETTY_FUNCTION__, 0);
    if (!before) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No memory (1)");
        return;
    }
    unsigned char* after = (unsigned char*)EngMalloc((size_t)byteCount, __PRETTY_FUNCTION__, 0);
    if (!after) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No memory (2)");
        EngFree(before, 1, __PRETTY_FUNCTION__);
        return;
    }
    // Each pass reads only from before, so blurred values never feed the same pass. Both copies
    // start from pixels, so the other channel passes through unchanged.
    auto pass = [&](int channel) {
        memcpy(before, pixels, (size_t)byteCount);
        memcpy(after, pixels, (size_t)byteCount);
        auto at = [&](unsigned char* buf, int x, int y) -> unsigned char& {
            return buf[((size_t)y * width + x) * channels + channel];
        };
        for (int y = 1; y < height - 1; y++)
            for (int x = 1; x < width - 1; x++) {
                int sum = at(before, x - 1, y - 1) + 2 * at(before, x, y - 1) + at(before, x + 1, y - 1) +
                          2 * at(before, x - 1, y) + 4 * at(before, x, y) + 2 * at(before, x + 1, y) +
                          at(before, x - 1, y + 1) + 2 * at(before, x, y + 1) + at(before, x + 1, y + 1);
                at(after, x, y) = (unsigned char)(sum >> 4);
            }
        // The outer columns and rows take their inner neighbours' values from before the pass.
        for (int y = 0; y < height; y++) {
            at(after, 0, y) = at(before, 1, y);
            at(after, width - 1, y) = at(before, width - 2, y);
        }
        for (int x = 0; x < width; x++) {
            at(after, x, 0) = at(before, x, 1);
            at(after, x, height - 1) = at(before, x, height - 2);
        }
        memcpy(pixels, after, (size_t)byteCount);
    };
    for (int i = 0; i < luminancePasses; i++)
        pass(0);
    if (channels == 2)
        for (int i = 0; i < alphaPasses; i++)
            pass(1);
    EngFree(after, 1, __PRETTY_FUNCTION__);
    EngFree(before, 1, __PRETTY_FUNCTION__);
}

void EngFont::ComposeGlyph(const unsigned char* bitmap, int pitch, int width, int rows, unsigned char* box,
                           int boxWidth) const
{
    const int b = m_effects.border, sx = m_effects.shadow_x, sy = m_effects.shadow_y;
    // Bytes per pixel in the box and the sheet.
    const int two = m_two_channels ? 2 : 1;
    // Rows are read with the bitmap's own pitch, so padded rows come out right.
    auto value = [&](int r, int c) -> int { return bitmap[(size_t)r * (size_t)pitch + c]; };
    auto put = [&](int X, int Y, int lum, int alpha) {
        size_t i = ((size_t)Y * boxWidth + X) * two;
        box[i] = (unsigned char)lum;
        if (two == 2)
            box[i + 1] = (unsigned char)alpha;
    };
    if (sx == 0 && sy == 0) {
        for (int r = 0; r < rows; r++)
            for (int c = 0; c < width; c++)
                put(b + c, b + r, value(r, c), value(r, c));
        return;
    }
    // With a shadow, the shadow is written first, its value scaled by shadow_brightness (and
    // shadow_alpha for the alpha byte), then the glyph overwrites it.
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < width; c++) {
            int v = value(r, c);
            if (two == 1)
                put(b + sx + c, b + sy + r, (int)(v * m_effects.shadow_brightness), 0);
            else
                put(sx + c, sy + r, (int)(v * m_effects.shadow_brightness), (int)(v * m_effects.shadow_alpha));
        }
    // The glyph goes over its shadow only where it is at least half covered.
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < width; c++) {
            int v = value(r, c);
            // A value of 100 leaves the shadow pixel showing, while 200 replaces it with the
            // glyph.
            if (v < 128)
                continue;
            if (two == 1)
                put(b + c, b + r, v, 0);
            else
                put(c, r, v, v);
        }
}

// Returns 0 when the face has no glyph for code, -1 on failure, 1 otherwise. It composes the
// glyph's box, records its advance and, on GL, hands the box to CreateTextureFromData_GL. The box
// and glyph are freed on every path.
int EngFont::ParseLetter(void* facePtr, int code)
{
    FT_Face face = (FT_Face)facePtr;
    FT_UInt index = FT_Get_Char_Index(face, (FT_ULong)code);
    if (index == 0) {
        if (show_char_warnings)
            DebugInfo("EngFont::ParseLetter - No char at %d", code);
        return 0;
    }
    LoadedGlyph g;
    if (LoadGlyph(face, index, code, __PRETTY_FUNCTION__, &g) < 0) {
        if (g.glyph)
            FT_Done_Glyph(g.glyph);
        return -1;
    }
    // A glyph without a bitmap measures 0x0, which GetGlyphBoxSize turns into an invalid 2x2 box
    // left blank.
    int bw = g.bitmap ? (int)g.bitmap->bitmap.width : 0;
    int rows = g.bitmap ? (int)g.bitmap->bitmap.rows : 0;
    int w, h;
    char valid;
    GetGlyphBoxSize(bw, rows, &w, &h, &valid);
    const int two = m_two_channels ? 2 : 1;
    unsigned char* box = (unsigned char*)EngMalloc((size_t)w * h * two, __PRETTY_FUNCTION__, 1);
    if (!box) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
        FT_Done_Glyph(g.glyph);
        return -1;
    }
    if (valid) {
        const FT_Bitmap& bm = g.bitmap->bitmap;
        ComposeGlyph(bm.buffer, abs(bm.pitch), bw, rows, box, w);
    }
    // Only codes below 256 have an advance slot. The stored advance already includes horzScale (13
    // with 0.5 gives 6.5), so GetStringWidth just sums these values.
    if (code >= 0 && code < 256)
        m_advance[code] = (float)g.advance * m_horz_scale;
    int result = 1;
    if (eng_main_device_type == ENG_DEVICE_TYPE_GL) {
        int left = g.bitmap ? g.bitmap->left : 0;
        int top = g.bitmap ? g.bitmap->top : 0;
        if (!CreateTextureFromData_GL(code, box, w, h, left, top, rows, g.advance))
            result = -1;
    }
    EngFree(box, 1, __PRETTY_FUNCTION__);
    FT_Done_Glyph(g.glyph);
    return result;
}

// The unnamed parameters are ignored. The steps run in a fixed order: validate, open the face,
// measure how many sheets are needed, allocate ids and pixels for that count, build, then upload
// the last sheet. GL sheet ids can only be made once the count is known.
char EngFont::CreateFromFontFile(const char* file, char twoChannels, int, int size, int minChar, int maxChar,
                                 const char* wanted, int wantedLength, float horzScale, float vertScale,
                                 float vertOffset, float heightAddend, float, float, float, float, char)
{
    const char* fn = __PRETTY_FUNCTION__;
    const char gl = (eng_main_device_type == ENG_DEVICE_TYPE_GL);
    if (gl)
        EngUtilsGL_ErrorCheck(fn, "Pre Create Start", 1);
    if (!file || !file[0]) {
        DebugErrorAlt(fn, "No font file name specified");
        return 0;
    }
    if (m_created) {
        DebugErrorAlt(fn, "FD already setup");
        return 0;
    }
    if (minChar < 0 || minChar > maxChar) {
        DebugErrorAlt(fn, "Bad min_char_needed [%d]", minChar);
        return 0;
    }
    // 255 at most, matching the 256 advance slots that GetStringWidth indexes by byte.
    if (maxChar < 32 || maxChar > 255) {
        DebugErrorAlt(fn, "Bad max_char_needed [%d]", maxChar);
        return 0;
    }
    if (size < 8 || size > m_sheet_size) {
        DebugErrorAlt(fn, "Bad max bitmap size [%d]", size);
        return 0;
    }
    if (twoChannels > 1) {
        DebugErrorAlt(fn, "Bad has_two_channels [%d]", (int)twoChannels);
        return 0;
    }
    FT_Library library;
    if (FT_Init_FreeType(&library)) {
        DebugErrorAlt(fn, "FT_Init_FreeType Failed");
        return 0;
    }
    if (!EngFileExists(file, 0)) {
        DebugErrorAlt(fn, "Could not find file <%s>", file);
        FT_Done_FreeType(library);
        return 0;
    }
    FT_Face face;
    if (FT_New_Face(library, file, 0, &face)) {
        DebugErrorAlt(fn, "Problem loading font <%s>", file);
        FT_Done_FreeType(library);
        return 0;
    }
    // Keep the sheet size chosen for this font; a failure below resets the rest.
    const int sheetSize = m_sheet_size;
    const _EngFontCreationEffects effects = m_effects;
    auto fail = [&]() -> char {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        Destroy();
        m_sheet_size = sheetSize;
        m_effects = effects;
        return 0;
    };

    // Tables are indexed directly by code; codes below minChar stay at -1.
    m_num_codes = maxChar + 1;
    m_two_channels = twoChannels;
    m_horz_scale = horzScale;
    m_vert_scale = vertScale;
    m_vert_offset = vertOffset;
    // Size 20 with vertScale 1.2 and heightAddend 2 gives a height of 26.
    m_font_height = (float)size * vertScale + heightAddend;
    // Sizes are in 26.6 fixed point, so size * 64 is size points, here at 150 dpi in both
    // directions.
    FT_Set_Char_Size(face, size * 64, size * 64, 150, 150);

    m_sheet_numbers = (int*)EngMalloc(sizeof(int) * (size_t)m_num_codes, fn, 0);
    if (!m_sheet_numbers) {
        DebugErrorAlt(fn, "No memory for sheet number list");
        return fail();
    }
    for (int i = 0; i < m_num_codes; i++)
        m_sheet_numbers[i] = -1;

    // Measuring pass: how many sheets the wanted glyphs need.
    int count = 0, x = 0, y = 0, rowHeight = 0;
    // The measuring pass places no pixels. A glyph failing to load here aborts creation, whereas
    // in the building pass a failed letter is only logged.
    for (int code = minChar; code <= maxChar; code++) {
        if (!IsWanted(code, wanted, wantedLength))
            continue;
        FT_UInt index = FT_Get_Char_Index(face, (FT_ULong)code);
        if (index == 0)
            continue;
        LoadedGlyph g;
        if (LoadGlyph(face, index, code, fn, &g) < 0) {
            if (g.glyph)
                FT_Done_Glyph(g.glyph);
            return fail();
        }
        int w, h;
        char valid;
        GetGlyphBoxSize(g.bitmap ? (int)g.bitmap->bitmap.width : 0, g.bitmap ? (int)g.bitmap->bitmap.rows : 0, &w,
                        &h, &valid);
        // The result is ignored: a box too big for a sheet is skipped here just as in the building
        // pass, so the sheet count agrees.
        AllocSheetPart(&count, &x, &y, &rowHeight, w, h, nullptr, nullptr, 1);
        FT_Done_Glyph(g.glyph);
    }
    m_num_sheets = count;
    if (m_num_sheets == 0) {
        DebugErrorAlt(fn, "No sheets");
        return fail();
    }
    if (gl) {
        EngUtilsGL_ErrorCheck(fn, "Pre Create Sheets", 1);
        // Letter info and texture ids exist only on GL; elsewhere m_letters stays null, so
        // GetLetterInfo returns null.
        m_letters = (_EngFontLetterInfo*)EngMalloc(sizeof(_EngFontLetterInfo) * (size_t)m_num_codes, fn, 1);
        if (!m_letters) {
            DebugErrorAlt(fn, "No memory for letter info list");
            return fail();
        }
        m_sheet_textures = (unsigned int*)EngMalloc(sizeof(unsigned int) * (size_t)m_num_sheets, fn, 1);
        if (!m_sheet_textures) {
            DebugErrorAlt(fn, "No memory for sheet texture ids list");
            return fail();
        }
        GenSheetTextures_GL();
        EngUtilsGL_ErrorCheck(fn, "Pre Create Letters", 1);
    }
    // One sheet's worth of pixels, reused for every sheet and cleared by AllocSheetPart each time
    // a new one starts.
    m_sheet_pixels =
        (unsigned char*)EngMalloc((size_t)m_sheet_size * m_sheet_size * (m_two_channels ? 2 : 1), fn, 1);
    if (!m_sheet_pixels) {
        DebugErrorAlt(fn, "Could not create sheet data");
        return fail();
    }

    // Building pass.
    m_pack_count = m_pack_x = m_pack_y = m_pack_row_height = 0;
    for (int code = minChar; code <= maxChar; code++) {
        if (!IsWanted(code, wanted, wantedLength))
            continue;
        if (ParseLetter(face, code) < 0) {
            DebugErrorAlt(fn, "EngFont::ParseLetter Failed <%d - %c>", code, (char)code);
            // The code is then treated as having no glyph.
            m_sheet_numbers[code] = -1;
        }
    }
    // No new sheet follows the last one, so it is blurred and uploaded here instead.
    if (m_pack_count > 0)
        CopySheetDataToTexture(m_pack_count - 1);
    // The pixels are needed only while building; afterwards CopySheetDataToTexture returns 0.
    EngFree(m_sheet_pixels, 1, fn);
    m_sheet_pixels = nullptr;
    m_scale_x = m_scale_y = 1;
    m_scaled = 0;
    m_colour = _ColourRGBA{1, 1, 1, 1};
    m_colour_set = 0;
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    m_created = 1;
    return 1;
}

// Blurs the shared pixel buffer in place and then uploads it as the given sheet. It returns 0 once
// the pixels have been freed or when the index is negative or out of range.
char EngFont::CopySheetDataToTexture(int sheet)
{
    if (sheet < 0 || !m_sheet_pixels)
        return 0;
    if (sheet >= m_num_sheets) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid sheet num %d (%d)", sheet, m_num_sheets);
        return 0;
    }
    const int channels = m_two_channels ? 2 : 1;
    BinomColor(channels, m_effects.alpha_blur_passes, m_effects.luminance_blur_passes, m_sheet_size, m_sheet_size,
               m_sheet_pixels, m_sheet_size * m_sheet_size * channels);
    if (eng_main_device_type == ENG_DEVICE_TYPE_GL)
        UploadSheet_GL(sheet);
    return 1;
}

// family and style are filled with strcpy, so the caller's buffers must hold the face's names.
// cases is 3 when A, Z, a and z all exist, 2 for upper case only, 1 for lower case only, and 0
// otherwise.
char EngFontGetFontFileDetails(const char* file, char* family, char* style, int* cases)
{
    FT_Library library;
    if (FT_Init_FreeType(&library))
        return 0;
    FT_Face face;
    if (!file || FT_New_Face(library, file, 0, &face)) {
        FT_Done_FreeType(library);
        return 0;
    }
    if (family)
        strcpy(family, face->family_name ? face->family_name : "");
    if (style)
        strcpy(style, face->style_name ? face->style_name : "");
    if (cases) {
        char upper = FT_Get_Char_Index(face, 'A') && FT_Get_Char_Index(face, 'Z');
        char lower = FT_Get_Char_Index(face, 'a') && FT_Get_Char_Index(face, 'z');
        *cases = (upper && lower) ? 3 : upper ? 2 : lower ? 1 : 0;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 1;
}

// Drawing state.
void EngFont::SetScale(float x, float y)
{
    if (!m_created)
        return;
    m_scale_x = x;
    m_scale_y = y;
    // Zero on either axis, or exactly (1,1), counts as unscaled: (2,0) leaves m_scaled 0, so
    // widths and heights come back unscaled.
    m_scaled = (x != 0 && y != 0 && !(x == 1 && y == 1)) ? 1 : 0;
}

void EngFont::SetScale(const _Vector2d* scale)
{
    // A null scale resets to (1,1) even before creation, unlike the float overload.
    if (!scale) {
        m_scale_x = m_scale_y = 1;
        m_scaled = 0;
        return;
    }
    SetScale(scale->x, scale->y);
}

// The widescreen ratio widens x only.
void EngFont::SetScaleIncWidescreen(float x, float y) { SetScale(x * eng_main_window_x_widescreen_ratio, y); }

void EngFont::SetScaleIncWidescreen(const _Vector2d* scale)
{
    if (!scale) {
        SetScale((const _Vector2d*)nullptr);
        return;
    }
    SetScaleIncWidescreen(scale->x, scale->y);
}

void EngFont::GetScale(_Vector2d* scale)
{
    if (scale)
        *scale = _Vector2d{m_scale_x, m_scale_y};
}

void EngFont::GetScale(float* x, float* y)
{
    if (x)
        *x = m_scale_x;
    if (y)
        *y = m_scale_y;
}

void EngFont::SetColour(float r, float g, float b, float a)
{
    if (!m_created)
        return;
    // A negative component leaves that channel as it was, so (-1,-1,-1,0.5) changes alpha alone.
    if (r >= 0)
        m_colour.r = r;
    if (g >= 0)
        m_colour.g = g;
    if (b >= 0)
        m_colour.b = b;
    if (a >= 0)
        m_colour.a = a;
    m_colour_set = 1;
}

void EngFont::SetColour(const _ColourRGBA* colour)
{
    if (!m_created || !colour)
        return;
    m_colour = *colour;
    m_colour_set = 1;
}

void EngFont::GetColour(_ColourRGBA* colour)
{
    // Reads as white until a colour has been set.
    if (colour)
        *colour = m_colour_set ? m_colour : _ColourRGBA{1, 1, 1, 1};
}

void EngFont::GetColour(float* r, float* g, float* b, float* a)
{
    _ColourRGBA c;
    GetColour(&c);
    if (r)
        *r = c.r;
    if (g)
        *g = c.g;
    if (b)
        *b = c.b;
    if (a)
        *a = c.a;
}

float EngFont::GetStringWidth(const char* text)
{
    if (!text || !m_created)
        return 0;
    float w = 0;
    // Each byte indexes m_advance; codes never built keep an advance of 0 and add nothing.
    for (const char* p = text; *p; p++)
        w += m_advance[(unsigned char)*p];
    return m_scaled ? w * m_scale_x : w;
}

float EngFont::GetFontHeight(char scaled)
{
    if (!m_created)
        return 0;
    // Scaling applies only when scaled is exactly 1.
    return (scaled == 1 && m_scaled) ? m_font_height * m_scale_y : m_font_height;
}

float EngFont::GetCharWidth(char c)
{
    if (!m_created)
        return 0;
    return m_advance[(unsigned char)c];
}

float EngFont::GetScaledCharWidth(char c)
{
    if (!m_created)
        return 0;
    return m_scaled ? m_advance[(unsigned char)c] * m_scale_x : m_advance[(unsigned char)c];
}

// Returns the x recorded so far and stores index for later recording.
float EngFont::RecordNextTextXPos(int index)
{
    float x = m_recorded_x;
    m_record_index = index;
    return x;
}

void EngFont::DrawStringPartSetXStartPos(char on, float x)
{
    m_start_x_on = on;
    m_start_x = x;
}

char EngFont::GetCharDrawingDimensions(int, float*, float*, float*)
{
    // On GL this reports not implemented and returns 0; on other devices it returns 1 and writes
    // nothing.
    if (eng_main_device_type == ENG_DEVICE_TYPE_GL) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_NOT_IMPLEMENTED);
        return 0;
    }
    return 1;
}

// EngFont on OpenGL: sheet textures, letter records, the text preparation and single-line drawing,
// and drawing a string into a texture's pixels.
#include <string.h>

#include <GL/glew.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/GL/EngDrawGL.h"
#include "Engine/GL/EngTextureGLDevice.h"

namespace {

// The one save slot of EngFontSaveAndUnPrepareStateOrRestoreAndPrepareState.
char save_slot_full = 0;
// Whether the font was ready for drawing when the slot was filled.
char saved_ready = 0;
// The eng_font_using_ratio value saved with it, used to pick how to prepare again.
char saved_units = 0;

}  // namespace

void EngFont::GenSheetTextures_GL()
{
    glGenTextures(m_num_sheets, m_sheet_textures);
}

void EngFont::DeleteSheetTextures_GL()
{
    if (eng_gl_3d_setup)
        glDeleteTextures(m_num_sheets, m_sheet_textures);
}

unsigned int EngFont::GetSheetTextureName_GL(int sheet) const
{
    // Out-of-range sheets and fonts without sheet textures give 0, which is not a texture name.
    if (!m_sheet_textures || sheet < 0 || sheet >= m_num_sheets)
        return 0;
    return m_sheet_textures[sheet];
}

void EngFont::UploadSheet_GL(int sheet)
{
    const char* fn = __PRETTY_FUNCTION__;
    if (!m_sheet_textures)
        return;
    EngUtilsGL_ErrorCheck(fn, "Pre Create Sheet", 1);
    glBindTexture(GL_TEXTURE_2D, m_sheet_textures[sheet]);
    EngUtilsGL_ErrorCheck(fn, "1", 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    EngUtilsGL_ErrorCheck(fn, "2", 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    EngUtilsGL_ErrorCheck(fn, "3", 0);
    // Two-channel sheets hold luminance and alpha pairs, the others alpha alone; the internal
    // format matches the data format.
    GLenum format = m_two_channels ? GL_LUMINANCE_ALPHA : GL_ALPHA;
    // With 1- or 2-byte pixels, a row of m_sheet_size pixels need not be a multiple of 4 bytes, so
    // rows are unpacked without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, (GLint)format, m_sheet_size, m_sheet_size, 0, format, GL_UNSIGNED_BYTE,
                 m_sheet_pixels);
    // Reports the upload so a frame signature drawn with this sheet changes.
    EngDrawTextureChangedGL(m_sheet_textures[sheet]);
    EngUtilsGL_ErrorCheck(fn, "Post Create Sheet", 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

char EngFont::CreateTextureFromData_GL(int code, unsigned char* box, int w, int h, int bitmapLeft, int bitmapTop,
                                       int bitmapRows, int advance)
{
    if (!EngTexDev_Exists() || !m_sheet_textures)
        return 0;
    int px = 0, py = 0;
    // AllocSheetPart picks the place (px, py) for a w by h box; the sheet in use is m_pack_count -
    // 1, as the lines after it record.
    if (!AllocSheetPart(&m_pack_count, &m_pack_x, &m_pack_y, &m_pack_row_height, w, h, &px, &py, 0))
        return 0;
    if (!m_sheet_pixels) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Sheet data not created");
        return 0;
    }
    const int two = m_two_channels ? 2 : 1;
    // Row by row, because the box is w pixels wide and the sheet m_sheet_size wide. For S 256, px
    // 10, py 20 and two channels, row 0 starts at byte (20*256+10)*2 = 10260.
    for (int r = 0; r < h; r++)
        memcpy(m_sheet_pixels + ((size_t)(py + r) * m_sheet_size + px) * two, box + (size_t)r * w * two,
               (size_t)w * two);
    m_sheet_numbers[code] = m_pack_count - 1;
    if (!m_letters) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "letter draw list not setup");
        return 0;
    }
    const float S = (float)m_sheet_size;
    // Half the border in texture units widens the sampled rectangle on each side; for border 2 and
    // a 256-pixel sheet that is 1/256.
    const float half = m_effects.border * 0.5f / S;
    _EngFontLetterInfo* l = &m_letters[code];
    l->sheet = (EngUInt8)(m_pack_count - 1);
    l->x_offset = (float)(bitmapLeft - m_effects.shadow_x) * m_horz_scale;
    // bitmapTop - bitmapRows is the bitmap's bottom edge relative to the baseline; the shadow
    // offset is taken off in both axes before scaling.
    l->y_offset = (float)(bitmapTop - bitmapRows - m_effects.shadow_y) * m_vert_scale + m_vert_offset;
    l->advance = (float)advance * m_horz_scale;
    l->tex_left = px / S - half;
    l->tex_top = py / S - half;
    l->tex_right = (px + w) / S + half;
    l->tex_bottom = (py + h) / S + half;
    l->quad_width = w * m_horz_scale;
    l->quad_height = h * m_vert_scale;
    l->present = 1;
    return 1;
}

// Preparation.
void EngFontPrepareForDrawingPure2()
{
    if (!eng_main_device)
        return;
    // Pure mode (units 2) saves blending but changes neither the projection nor the modelview
    // matrix, so Restore has nothing to pop.
    eng_main_device->SaveOrRestoreBlendingState(1);
    eng_main_device->EnableBlendingType(0);
    eng_font_prepared_2d = 0;
    eng_font_ready_for_drawing = 1;
    eng_font_using_ratio = 2;
}

void EngFontPrepareForDrawingWithOrientation(_EngOrientation, char units)
{
    if (!eng_main_device)
        return;
    if (units == 2) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Call EngFontPrepareForDrawingPure2() instead");
        EngFontPrepareForDrawingPure2();
        return;
    }
    // Remembered so EngFontRestoreAfterDrawing leaves 2D only if this call entered it.
    eng_font_prepared_2d = eng_main_device->PrepareFor2DIfNeeded(1);
    eng_main_device->SaveOrRestoreBlendingState(1);
    eng_main_device->EnableBlendingType(0);
    EngMatrix* projection = eng_main_device->GetProjectionMatrix();
    if (projection) {
        // Saved here and put back by EngFontRestoreAfterDrawing.
        ef_save_proj_mat_gl = *projection;
        EngMatrix rotation, ortho;
        rotation.SetOrientationMatrix();
        // Nonzero units use a fixed 640 by 480 space; 0 uses the window's size in pixels.
        float right = units ? 640.0f : (float)eng_main_window_width;
        float top = units ? 480.0f : (float)eng_main_window_height;
        ortho.SetOrthoMatrix(0, right, 0, top, -1, 1);
        EngMatrixMultiplyMatrixByMatrix(&rotation, &ortho, projection);
        eng_main_device->SetProjectionMatrixToCurrent();
    }
    glMatrixMode(GL_MODELVIEW);
    // Paired with the glPopMatrix in EngFontRestoreAfterDrawing for every units value but 2.
    glPushMatrix();
    glLoadIdentity();
    eng_font_ready_for_drawing = 1;
    eng_font_using_ratio = units;
}

void EngFontPrepareForDrawingWithOrientation(char units)
{
    EngFontPrepareForDrawingWithOrientation(eng_main_orientation_alt, units);
}

void EngFontPrepareForDrawing(char units) { EngFontPrepareForDrawingWithOrientation(ENG_ORIENTATION_PORTRAIT, units); }

static char PrepareIfNeeded(char units, char* prepared, char withOrientation)
{
    if (eng_font_ready_for_drawing) {
        // Only zero against nonzero is a mismatch: a font ready with units 2 that is asked for
        // units 1 counts as the same and is not prepared again.
        char same = (units == 0) ? (eng_font_using_ratio == 0) : (eng_font_using_ratio != 0);
        if (same) {
            if (prepared)
                *prepared = 0;
            return 1;
        }
        DebugErrorAlt("EngFontPrepareForDrawingIfNeeded", "Ratio mix problem");
        // On a mismatch the old preparation is undone and a new one is made below.
        EngFontRestoreAfterDrawing();
    }
    if (withOrientation)
        EngFontPrepareForDrawingWithOrientation(units);
    else
        EngFontPrepareForDrawing(units);
    if (prepared)
        *prepared = 1;
    // Returns 1 when the font was already prepared and 0 when this call prepared it; *prepared
    // gets the opposite.
    return 0;
}

char EngFontPrepareForDrawingIfNeeded(char units, char* prepared) { return PrepareIfNeeded(units, prepared, 0); }

char EngFontPrepareForDrawingWithOrientationIfNeeded(char units, char* prepared)
{
    return PrepareIfNeeded(units, prepared, 1);
}

void EngFontRestoreAfterDrawing()
{
    if (!eng_main_device)
        return;
    if (!eng_font_ready_for_drawing) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_NOT_SETUP);
        return;
    }
    // Units 2 changed neither matrix, so there is nothing to put back.
    if (eng_font_using_ratio != 2) {
        eng_main_device->SetProjectionMatrixToMatrix(&ef_save_proj_mat_gl);
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    // Resets the colour that DrawStringPart_GL may have set with glColor4f.
    glColor4f(1, 1, 1, 1);
    eng_main_device->SaveOrRestoreBlendingState(0);
    if (eng_font_prepared_2d)
        eng_main_device->RestoreAfter2D();
    eng_font_prepared_2d = 0;
    eng_font_ready_for_drawing = 0;
}

char EngFontRestoreAfterDrawingIfNeeded()
{
    if (!eng_font_ready_for_drawing)
        return 0;
    EngFontRestoreAfterDrawing();
    return 1;
}

char EngFontIsReadyForDrawing() { return eng_font_ready_for_drawing; }

void EngFontSaveAndUnPrepareStateOrRestoreAndPrepareState(char save)
{
    if (save) {
        // There is one slot, so a second save before a restore is refused and the first save is
        // kept.
        if (save_slot_full) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Already saved");
            return;
        }
        saved_ready = eng_font_ready_for_drawing;
        saved_units = eng_font_using_ratio;
        if (eng_font_ready_for_drawing)
            EngFontRestoreAfterDrawing();
        save_slot_full = 1;
    } else {
        if (!save_slot_full) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Not saved");
            return;
        }
        // Prepares again only if the font was ready when saved, using the saved units to choose
        // pure or ordinary preparation.
        if (saved_ready == 1) {
            if (saved_units == 2)
                EngFontPrepareForDrawingPure2();
            else
                EngFontPrepareForDrawing(saved_units);
        }
        save_slot_full = 0;
    }
}

// Single-line drawing.
void EngFont::DrawLetter_GL(int code)
{
    if (!m_letters || code < 0 || code >= m_num_codes)
        return;
    const _EngFontLetterInfo* l = &m_letters[code];
    if (!l->present || !m_sheet_textures || l->sheet >= m_num_sheets)
        return;
    glBindTexture(GL_TEXTURE_2D, m_sheet_textures[l->sheet]);
    // The quad is drawn at the letter's offset; the second translate takes the offset back off and
    // moves on by the advance, leaving the pen on the baseline.
    glTranslatef(l->x_offset, l->y_offset, 0);
    const float w = l->quad_width, h = l->quad_height;
    const float corners[8] = {0, 0, w, 0, 0, h, w, h};
    // The bottom texture edge goes to y 0 because y grows upward here while sheet rows run
    // downward.
    const float tcs[8] = {l->tex_left, l->tex_bottom, l->tex_right, l->tex_bottom,
                          l->tex_left, l->tex_top,    l->tex_right, l->tex_top};
    // DrawStringPart_GL points the vertex and texture coordinate arrays at m_corners and m_tcs, so
    // writing them supplies this draw's data.
    memcpy(m_corners, corners, sizeof(corners));
    memcpy(m_tcs, tcs, sizeof(tcs));
    EngDrawArraysGL(GL_TRIANGLE_STRIP, 0, 4);
    glTranslatef(l->advance - l->x_offset, -l->y_offset, 0);
}

float EngFont::DrawStringPart(float x, float y, const char* text, int count, float maxWidth)
{
    if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
        return 0;
    return DrawStringPart_GL(x, y, text, count, maxWidth);
}

float EngFont::DrawStringPart_GL(float x, float y, const char* text, int count, float maxWidth)
{
    if (!eng_main_device || !text || !m_created)
        return 0;
    // Pure mode (units 2) needs no 2D preparation; the other units do.
    if (eng_font_using_ratio != 2 && !eng_main_device->Is2dPrepared()) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "2D Not setup");
        return 0;
    }
    if (!eng_font_ready_for_drawing) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Not ready for drawings");
        return 0;
    }
    int n = (int)strlen(text);
    // A count of zero or less, or one longer than the string, draws the whole string.
    if (count > 0 && count <= n)
        n = count;

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    float penY;
    // Turns a top-down y into GL's bottom-up one: with units 1, y 100 becomes 380; pure mode only
    // negates y.
    if (eng_font_using_ratio == 2)
        penY = -y;
    else if (eng_font_using_ratio == 1)
        penY = 480.0f - y;
    else
        penY = (float)eng_main_window_height - y;
    glTranslatef(x, penY, 0);
    if (m_scaled)
        glScalef(m_scale_x, m_scale_y, 1);
    if (m_colour_set)
        glColor4f(m_colour.r, m_colour.g, m_colour.b, m_colour.a);

    float pen = x;
    if (m_letters) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, m_corners);
        glTexCoordPointer(2, GL_FLOAT, 0, m_tcs);
        for (int i = 0; i < n; i++) {
            int c = (unsigned char)text[i];
            // Codes at or past m_num_codes, and absent letters, advance by 0, and DrawLetter_GL
            // draws nothing for them.
            const _EngFontLetterInfo* l = (c < m_num_codes) ? &m_letters[c] : nullptr;
            float advance = (l && l->present) ? l->advance : 0;
            float next = pen + m_scale_x * advance;
            // The pen starts at x, so maxWidth is a position: a letter whose advance would reach
            // it is skipped without moving the pen, and the loop goes on to the next letter.
            if (maxWidth <= 0 || next < maxWidth) {
                // Letters starting left of m_start_x only move the matrix; the pen still advances,
                // so later letters keep their places.
                if (m_start_x_on && pen < m_start_x)
                    glTranslatef(advance, 0, 0);
                else
                    DrawLetter_GL(c);
                // m_recorded_x gets the pen position at the start of letter m_record_index, or the
                // end position when that index equals n.
                if (i == m_record_index)
                    m_recorded_x = pen;
                pen = next;
            }
        }
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    if (m_record_index == n)
        m_recorded_x = pen;
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopMatrix();
    return pen;
}

char EngFont::DrawToTexture(EngTexture* texture, char* text, float x, float y, float scaleX, float scaleY, char)
{
    if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
        return 0;
    return DrawToTexture_GL(texture, text, x, y, scaleX, scaleY);
}

char EngFont::DrawToTexture_GL(EngTexture* texture, char* text, float x, float y, float scaleX, float scaleY)
{
    const char* fn = __PRETTY_FUNCTION__;
    if (!text || !text[0]) {
        DebugErrorAlt(fn, "No string");
        return 0;
    }
    if (!texture) {
        DebugErrorAlt(fn, "No texture");
        return 0;
    }
    if (!m_sheet_numbers) {
        DebugErrorAlt(fn, "No sheets.");
        return 0;
    }
    if (!m_sheet_textures || !m_letters)
        return 0;
    float sum = 0;
    int sheetsUsed = 0;
    float maxHeight = 0;
    // Measuring pass: sums the advances, finds how many sheets the text needs (highest sheet index
    // plus one) and finds the tallest letter.
    for (const char* p = text; *p; p++) {
        int c = (unsigned char)*p;
        sum += m_advance[c];
        int sheet = (c < m_num_codes) ? m_sheet_numbers[c] : -1;
        if (sheet + 1 > sheetsUsed)
            sheetsUsed = sheet + 1;
        if (sheet >= 0 && m_letters[c].quad_height > maxHeight)
            maxHeight = m_letters[c].quad_height;
    }
    // A string with no total advance has nothing to draw and counts as success.
    if (sum <= 0)
        return 1;
    const float totalWidth = sum * scaleX;
    if (sheetsUsed == 0)
        return 0;

    // Value-initialised to null so freeSheets can run after a partial loop; deleting a null
    // pointer does nothing.
    EngTexture** sheets = new EngTexture*[sheetsUsed]();
    auto freeSheets = [&]() {
        for (int i = 0; i < sheetsUsed; i++)
            delete sheets[i];
        delete[] sheets;
    };
    const int S = m_sheet_size;
    // Two bytes per pixel fits either sheet layout.
    unsigned char* raw = new unsigned char[(size_t)S * S * 2];
    for (int i = 0; i < sheetsUsed; i++) {
        sheets[i] = new EngTexture();
        if (!sheets[i]->CreateEmptyTexture(S, S, 1)) {
            delete[] raw;
            freeSheets();
            return 0;
        }
        _EngTextureGetPixelDataInfo info;
        memset(&info, 0, sizeof(info));
        if (!sheets[i]->PrepareToGetPixelData(&info, 0, 0)) {
            delete[] raw;
            freeSheets();
            return 0;
        }
        glBindTexture(GL_TEXTURE_2D, m_sheet_textures[i]);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, m_two_channels ? GL_LUMINANCE_ALPHA : GL_ALPHA, GL_UNSIGNED_BYTE, raw);
        glBindTexture(GL_TEXTURE_2D, 0);
        // Each sheet pixel becomes 4 bytes: an alpha-only value of 128 becomes (128, 128, 128,
        // 255), grey and opaque.
        for (size_t k = 0; k < (size_t)S * S; k++) {
            unsigned char* d = info.data + k * 4;
            if (m_two_channels) {
                // Luminance-alpha sheets become grey with their own alpha.
                unsigned char lum = raw[k * 2], a = raw[k * 2 + 1];
                d[0] = d[1] = d[2] = lum;
                d[3] = a;
            } else {
                unsigned char a = raw[k];
                d[0] = d[1] = d[2] = a;
                d[3] = 255;
            }
        }
        sheets[i]->UpdateTextureFromModifiedPixelDataBuffer(&info, 0);
        sheets[i]->RestoreAfterGettingPixelData(&info);
    }
    delete[] raw;
    if (maxHeight <= 0) {
        DebugErrorAlt(fn, "Could not get max height.");
        freeSheets();
        return 0;
    }
    const float T = (float)texture->GetHeight();
    // The text is centred on x: with a total width of 200 and x 320, the pen starts at 220.
    float pen = x - totalWidth / 2;
    // T - y turns y into a row counted from the texture's bottom, and half the tallest scaled
    // letter is taken off so the text is centred on it vertically.
    const float baseLine = (T - y) - maxHeight * scaleY / 2;
    for (const char* p = text; *p; p++) {
        int c = (unsigned char)*p;
        int sheet = (c < m_num_codes) ? m_sheet_numbers[c] : -1;
        if (sheet < 0 || !m_letters[c].present)
            continue;
        const _EngFontLetterInfo* l = &m_letters[c];
        // Spaces copy no pixels but still move the pen.
        if (c != ' ') {
            // The source rectangle comes back from the letter's texture coordinates, so it
            // includes the half-border margin added when the letter was packed.
            int sx = (int)(l->tex_left * S), sy = (int)(l->tex_top * S);
            int sw = (int)((l->tex_right - l->tex_left) * S), sh = (int)((l->tex_bottom - l->tex_top) * S);
            int dw = (int)(l->quad_width * scaleX), dh = (int)(l->quad_height * scaleY);
            int dx = (int)(pen + l->x_offset * scaleX);
            int dy = (int)(T - dh - (int)(baseLine + l->y_offset * scaleY));
            texture->CopyPartFromAnotherTexture(sheets[sheet], sx, sy, sw, sh, dx, dy, dw, dh, 0, nullptr);
        }
        pen += m_advance[c] * scaleX;
    }
    freeSheets();
    return 1;
}

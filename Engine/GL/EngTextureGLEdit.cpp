// EngTextureGL pixel editing: the edit copy read back from OpenGL, pixel records, rectangle
// transforms, copies between textures and captures of the screen.
#include <math.h>
#include <string.h>

#include <GL/glew.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDrawSignature.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/GL/EngDrawGL.h"
#include "Engine/GL/EngTextureGL.h"
#include "Engine/GL/EngTextureGLDevice.h"

namespace {

// Values above 254 become 255 and the rest pass through; the callers here only pass sums that are
// 0 or more.
inline unsigned char Sat254(int v) { return (unsigned char)(v > 254 ? 255 : v); }

// The half of a front, or null.
EngTextureGL* HalfOf(EngTexture* t) { return t ? t->GetGL() : nullptr; }

// The source half of a copy between textures when both textures exist in OpenGL; null (and
// which one is not, in the log) otherwise.
EngTextureGL* CopySource(EngTexture* from, const EngTextureGL* to, const char* function)
{
    EngTextureGL* src = HalfOf(from);
    if (!src) {
        DebugErrorAlt(function, "From texture not ok");
        return nullptr;
    }
    if (!src->IsCreated() || !src->HasTextureName()) {
        DebugErrorAlt(function, "From texture not ok (2)");
        return nullptr;
    }
    // The destination is checked here too, so each copy needs one call for both sides.
    if (!to->IsCreated() || !to->HasTextureName()) {
        DebugErrorAlt(function, "To texture not ok");
        return nullptr;
    }
    return src;
}

// Reads both textures' pixels into their edit copies; on failure neither is left allocated.
char AllocBothEditCopies(EngTextureGL* src, EngTextureGL* dst)
{
    if (!src->AllocAndGetTextureImageData())
        return 0;
    if (!dst->AllocAndGetTextureImageData()) {
        src->FreeAllocatedTextureImageData();
        return 0;
    }
    return 1;
}

}  // namespace

// Reads level 0 of the texture into a new edit copy of channels*width*height bytes. An existing
// copy is freed first with a warning, so any edits in it are lost. The caller frees the result
// with FreeAllocatedTextureImageData.
unsigned char* EngTextureGL::AllocAndGetTextureImageData()
{
    if (!m_created || !m_texture_exists) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture not ok");
        return nullptr;
    }
    if (m_edit_allocated) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Warning - data already allocated");
        FreeAllocatedTextureImageData();
    }
    GLenum format = EngTextureGL_GetTypeFromNumChannels(m_channels);
    if (!format) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture not ok");
        return nullptr;
    }
    m_edit = (unsigned char*)EngMalloc((size_t)m_channels * m_tex_width * m_tex_height, __PRETTY_FUNCTION__, 0);
    if (!m_edit) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
        return nullptr;
    }
    glBindTexture(GL_TEXTURE_2D, m_texture_name);
    // Alignment 1 packs rows tightly to match that size: a 5-pixel RGB row is 15 bytes, where the
    // default of 4 would pad it to 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, m_edit);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_edit_allocated = 1;
    return m_edit;
}

// Allocates an edit copy without reading OpenGL, passing zero through to EngMalloc. It is refused
// while an in-memory image exists, and for channel counts other than 3 or 4.
unsigned char* EngTextureGL::AllocEmptyTextureImageData(char zero)
{
    if (!m_created || !m_texture_exists) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture not ok");
        return nullptr;
    }
    if (m_in_memory) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture is still in memory");
        return nullptr;
    }
    if (m_edit_allocated) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Warning - data already allocated");
        FreeAllocatedTextureImageData();
    }
    if (m_tex_width < 1 || m_tex_height < 1 || (m_channels != 3 && m_channels != 4) ||
        !EngTextureGL_GetTypeFromNumChannels(m_channels)) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Error: Unsupported texture [ %d x %d x %d]", m_tex_width, m_tex_height,
                      m_channels * 8);
        return nullptr;
    }
    size_t bytes = (size_t)m_channels * m_tex_width * m_tex_height;
    m_edit = (unsigned char*)EngMalloc(bytes, __PRETTY_FUNCTION__, zero);
    if (!m_edit) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No memory [%lu]", (unsigned long)bytes);
        return nullptr;
    }
    m_edit_allocated = 1;
    return m_edit;
}

char EngTextureGL::IsTextureImageDataAllocated()
{
    if (!m_created || !m_texture_exists) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture not setup");
        return 0;
    }
    return m_edit_allocated && m_edit;
}

unsigned char* EngTextureGL::GetAllocatedTextureImageData()
{
    if (!m_edit_allocated || !m_edit) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No data");
        return nullptr;
    }
    return m_edit;
}

unsigned int EngTextureGL::GetAllocatedTextureImageDataSize() const
{
    if (!m_edit_allocated || !m_edit)
        return 0;
    // The product is formed in int before the cast; the result is 0 when no copy exists.
    return (unsigned int)(m_channels * m_tex_width * m_tex_height);
}

char EngTextureGL::UpdateTextureFromAllocatedImageData()
{
    if (!m_created || !m_texture_exists) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture not setup");
        return 0;
    }
    if (!m_edit_allocated || !m_edit) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Data not allocated");
        return 0;
    }
    return UpdateTextureFromData(m_edit);
}

// Re-specifies the whole of level 0 at the stored texture size, with the format also used as the
// internal format. data must hold a full, tightly packed image, so every edit uploads the entire
// texture.
char EngTextureGL::UpdateTextureFromData(unsigned char* data)
{
    if (!m_created || !m_texture_exists) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture not setup");
        return 0;
    }
    if (!data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No data");
        return 0;
    }
    GLenum format = EngTextureGL_GetTypeFromNumChannels(m_channels);
    if (!format) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid num channels %d", m_channels);
        return 0;
    }
    glBindTexture(GL_TEXTURE_2D, m_texture_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, (GLint)format, m_tex_width, m_tex_height, 0, format, GL_UNSIGNED_BYTE, data);
    // Reported to EngDrawTextureChangedGL after the upload, while the texture is still bound.
    EngDrawTextureChangedGL(m_texture_name);
    glBindTexture(GL_TEXTURE_2D, 0);
    return 1;
}

void EngTextureGL::FreeAllocatedTextureImageData()
{
    // Does nothing without an allocation; a set flag with a null pointer is logged but cleared all
    // the same.
    if (!m_edit_allocated)
        return;
    if (!m_edit)
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_INTERNAL);
    else
        EngFree(m_edit, 1, __PRETTY_FUNCTION__);
    m_edit = nullptr;
    m_edit_allocated = 0;
}

// Reads the texture into the edit copy and records it in info; pitch is bytes per row, so 4
// channels at width 64 give 256. Pair with RestoreAfterGettingPixelData.
char EngTextureGL::PrepareToGetPixelData(_EngTextureGetPixelDataInfo* info)
{
    if (!info) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
        return 0;
    }
    if (!AllocAndGetTextureImageData())
        return 0;
    info->data = m_edit;
    info->pitch = m_channels * m_tex_width;
    return 1;
}

// Reads from the edit copy, not from OpenGL, and info is unused. For x=2, y=1, width 4 and 4
// channels, the pixel starts at byte (1*4+2)*4 = 24. A 3-channel texture reports alpha as 1.
char EngTextureGL::GetPixelData(_EngTextureGetPixelDataInfo*, int x, int y, unsigned char* r, unsigned char* g,
                                unsigned char* b, unsigned char* a)
{
    if (!m_edit_allocated || !m_edit || (m_channels != 3 && m_channels != 4))
        return 0;
    // A pixel outside the texture would be read from beyond the edit copy.
    if (x < 0 || y < 0 || x >= m_tex_width || y >= m_tex_height)
        return 0;
    const unsigned char* p = m_edit + ((size_t)y * m_tex_width + x) * m_channels;
    if (r)
        *r = p[0];
    if (g)
        *g = p[1];
    if (b)
        *b = p[2];
    if (a)
        *a = (m_channels == 4) ? p[3] : 1;
    return 1;
}

// Changes only the edit copy; the texture sees it after UpdateTextureFromAllocatedImageData. Alpha
// is dropped for 3 channels.
char EngTextureGL::SetPixelData(_EngTextureGetPixelDataInfo*, int x, int y, unsigned char r, unsigned char g,
                                unsigned char b, unsigned char a)
{
    if (!m_edit_allocated || !m_edit || (m_channels != 3 && m_channels != 4))
        return 0;
    if (x < 0 || y < 0 || x >= m_tex_width || y >= m_tex_height)
        return 0;
    unsigned char* p = m_edit + ((size_t)y * m_tex_width + x) * m_channels;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    if (m_channels == 4)
        p[3] = a;
    return 1;
}

// Frees the edit copy and zeroes info, returning 1 even when nothing was allocated.
char EngTextureGL::RestoreAfterGettingPixelData(_EngTextureGetPixelDataInfo* info)
{
    FreeAllocatedTextureImageData();
    if (info)
        memset(info, 0, sizeof(*info));
    return 1;
}

// rgba must agree with the channel count: 0 for 3 channels, 1 for 4. The buffer must hold the
// whole texture.
char EngTextureGL::SetTextureFromExternalPixelDataBuffer(unsigned char* buffer, char rgba)
{
    if (!EngTextureGL_GetTypeFromNumChannels(m_channels))
        return 0;
    if ((m_channels == 3 && rgba == 0) || (m_channels == 4 && rgba == 1))
        return UpdateTextureFromData(buffer);
    DebugErrorAlt(__PRETTY_FUNCTION__, "Num channels inconsistency (%d,%d)", m_channels, (int)rgba);
    return 0;
}

// Applies op to a rectangle of the texture through a temporary edit copy, then uploads the whole
// texture. r, g, b and a apply to channels 0-3 in order, so a 3-channel texture ignores a. A
// negative width or height means the full texture size, which passes the bounds check only when x
// or y is 0.
char EngTextureGL::TransformPixels(int op, int x, int y, int width, int height, float r, float g, float b, float a)
{
    if (!m_created || !m_texture_exists) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture not ok");
        return 0;
    }
    if (m_channels != 3 && m_channels != 4) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Unsupported bpp [%d]", m_channels * 8);
        return 0;
    }
    if (width < 0)
        width = m_tex_width;
    if (height < 0)
        height = m_tex_height;
    if (x < 0 || y < 0 || width < 1 || height < 1 || x + width > m_tex_width || y + height > m_tex_height) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid sizes");
        return 0;
    }
    // Any edit copy the caller held is replaced here and freed at the end.
    if (!AllocAndGetTextureImageData())
        return 0;
    const float values[4] = {r, g, b, a};
    for (int row = y; row < y + height; row++) {
        for (int col = x; col < x + width; col++) {
            unsigned char* p = m_edit + ((size_t)row * m_tex_width + col) * m_channels;
            for (int c = 0; c < m_channels; c++) {
                float v = values[c];
                switch (op) {
                // Set: value*255 is kept to 8 bits, so 0.5 gives 127; a negative value leaves the
                // channel alone.
                case 0:
                    if (v >= 0)
                        p[c] = (unsigned char)((int)(v * 255) & 255);
                    break;
                // Invert: only a value of exactly 1 flips the channel, turning 200 into 55.
                case 1:
                    if (v == 1)
                        p[c] = (unsigned char)(255 - p[c]);
                    break;
                // Scale: 200 times 1.5 is 300, which is clamped to 255.
                case 2:
                    if (v >= 0) {
                        float m = p[c] * v;
                        p[c] = (unsigned char)(int)(m > 255 ? 255 : m);
                    }
                    break;
                // Curve: 64 with value 2 gives (64/255)^2*255, about 16.06, stored as 16.
                case 3:
                    if (v >= 0) {
                        double m = pow(p[c] / 255.0, (double)v) * 255.0;
                        p[c] = (unsigned char)(int)(m > 255 ? 255 : m);
                    }
                    break;
                // Unknown ops change nothing, but the texture is still re-uploaded.
                default:
                    break;
                }
            }
        }
    }
    char result = UpdateTextureFromAllocatedImageData();
    FreeAllocatedTextureImageData();
    return result;
}

// Raises the destination's alpha from a scaled source rectangle; both textures must have 4
// channels. Negative sizes mean the full texture.
char EngTextureGL::CopyAlphaChannelFromAnotherTexture(EngTexture* from, int fromX, int fromY, int fromWidth,
                                                      int fromHeight, int toX, int toY, int toWidth, int toHeight)
{
    EngTextureGL* src = CopySource(from, this, __PRETTY_FUNCTION__);
    if (!src)
        return 0;
    if (src->m_channels != 4) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "%d channels (from) not supported", src->m_channels);
        return 0;
    }
    if (m_channels != 4) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "%d channels (to) not supported", m_channels);
        return 0;
    }
    if (fromWidth < 0)
        fromWidth = src->m_tex_width;
    if (fromHeight < 0)
        fromHeight = src->m_tex_height;
    if (toWidth < 0)
        toWidth = m_tex_width;
    if (toHeight < 0)
        toHeight = m_tex_height;
    if (fromX < 0 || fromY < 0 || fromWidth < 1 || fromHeight < 1 || fromX + fromWidth > src->m_tex_width ||
        fromY + fromHeight > src->m_tex_height) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid from sizes");
        return 0;
    }
    if (toX < 0 || toY < 0 || toWidth < 1 || toHeight < 1 || toX + toWidth > m_tex_width ||
        toY + toHeight > m_tex_height) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid to sizes");
        return 0;
    }
    if (!AllocBothEditCopies(src, this))
        return 0;
    // y counts from the copies' last row here.
    int srcStart = src->m_tex_height - fromY - fromHeight;
    int dstStart = m_tex_height - toY - toHeight;
    // Nearest-neighbour scaling by integer division: fromHeight 4 into toHeight 8 reads source
    // rows 0,0,1,1,2,2,3,3 counted from srcStart.
    for (int i = 0; i < toHeight; i++) {
        int sr = srcStart + (i * fromHeight) / toHeight;
        for (int j = 0; j < toWidth; j++) {
            int sc = fromX + (j * fromWidth) / toWidth;
            unsigned char sa = src->m_edit[((size_t)sr * src->m_tex_width + sc) * 4 + 3];
            unsigned char* d = m_edit + ((size_t)(dstStart + i) * m_tex_width + toX + j) * 4 + 3;
            // Alpha only rises: a destination of 100 with a source of 60 stays 100. Colour bytes
            // are untouched.
            if (sa > *d)
                *d = sa;
        }
    }
    char result = UpdateTextureFromAllocatedImageData();
    FreeAllocatedTextureImageData();
    src->FreeAllocatedTextureImageData();
    return result;
}

// Copies a scaled source rectangle into a destination rectangle with nearest sampling, in
// edit-copy row order and without the flip the alpha copy applies. Pixels falling outside either
// texture are skipped. The mode depends on the source channels, on blend and on
// settings->blend_type (0 without settings).
char EngTextureGL::CopyPartFromAnotherTexture(EngTexture* from, float fromX, float fromY, float fromWidth,
                                              float fromHeight, float toX, float toY, float toWidth, float toHeight,
                                              char blend, _EngTextureCopyPartSettings* settings)
{
    EngTextureGL* src = CopySource(from, this, __PRETTY_FUNCTION__);
    if (!src)
        return 0;
    if (src->m_channels != 3 && src->m_channels != 4) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "BPP %d (from) not supported", src->m_channels * 8);
        return 0;
    }
    if (m_channels != 3 && m_channels != 4) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "BPP %d (to) not supported", m_channels * 8);
        return 0;
    }
    if (fromWidth < 0)
        fromWidth = (float)src->m_tex_width;
    if (fromHeight < 0)
        fromHeight = (float)src->m_tex_height;
    if (toWidth < 0)
        toWidth = (float)m_tex_width;
    if (toHeight < 0)
        toHeight = (float)m_tex_height;
    if (fromWidth <= 0 || fromHeight <= 0) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid from sizes");
        return 0;
    }
    if (toWidth <= 0 || toHeight <= 0) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid to sizes");
        return 0;
    }
    if (!AllocBothEditCopies(src, this))
        return 0;
    const int kind = settings ? settings->blend_type : 0;
    const int sch = src->m_channels, dch = m_channels;
    char ok = 1;
    for (int y = (int)toY; ok && y < (int)(toY + toHeight); y++) {
        int sy = (int)((y - toY) * fromHeight / toHeight + fromY);
        if (sy < fromY)
            sy = (int)fromY;
        if (sy >= fromY + fromHeight)
            sy = (int)(fromY + fromHeight);
        for (int x = (int)toX; x < (int)(toX + toWidth); x++) {
            // For toX 0, toWidth 8, fromX 2 and fromWidth 4, x=5 samples 5*4/8+2 = 4.5, truncated
            // to 4.
            int sx = (int)((x - toX) * fromWidth / toWidth + fromX);
            if (sx < fromX)
                sx = (int)fromX;
            if (sx >= fromX + fromWidth)
                sx = (int)(fromX + fromWidth);
            if (x < 0 || y < 0 || x >= m_tex_width || y >= m_tex_height || sx < 0 || sy < 0 ||
                sx >= src->m_tex_width || sy >= src->m_tex_height)
                continue;
            const unsigned char* s = src->m_edit + ((size_t)sy * src->m_tex_width + sx) * sch;
            unsigned char* d = m_edit + ((size_t)y * m_tex_width + x) * dch;
            if (sch == 3) {
                if (kind == 1) {
                    DebugErrorAlt(__PRETTY_FUNCTION__, "Multiply blend type for 24-bit not implemented yet");
                    continue;
                }
                // A 3-to-4-channel copy stops the whole copy: ok=0 ends both loops and nothing is
                // uploaded.
                if (dch == 4) {
                    DebugErrorAlt(__PRETTY_FUNCTION__, "From BPP 24, To BPP %d not supported", dch * 8);
                    ok = 0;
                    break;
                }
                memcpy(d, s, 3);
            } else if (!blend) {
                if (kind == 1) {
                    DebugErrorAlt(__PRETTY_FUNCTION__, "Multiply blend type with non-alpha not implemented yet");
                    continue;
                }
                // Copies as many bytes as the destination has, so a 4-channel source copied into 3
                // channels keeps RGB.
                memcpy(d, s, (size_t)dch);
            } else if (kind != 1 && kind != 2) {
                // Alpha blend: with A=128, source 200 over destination 100 gives 200*128/255 = 100
                // plus 100*127/255 = 49, so 149. Fully clear pixels are skipped, and opaque ones
                // are copied whole.
                int A = s[3];
                if (A == 0)
                    continue;
                if (A == 255) {
                    memcpy(d, s, (size_t)dch);
                    continue;
                }
                for (int c = 0; c < 3; c++)
                    d[c] = Sat254((s[c] * A) / 255 + (d[c] * (255 - A)) / 255);
                if (dch == 4 && A > d[3])
                    d[3] = (unsigned char)A;
            } else {
                if (dch == 3) {
                    DebugErrorAlt(__PRETTY_FUNCTION__,
                                  "Multiply blend type with not implemented yet for 24 bit source tex");
                    continue;
                }
                // m is the smallest of the source's RGB values. Type 1 mixes toward the source by
                // 255-m. Type 2 only darkens the destination by m/255, so a black source pixel (m
                // 0) gives black.
                int m = s[0] < s[1] ? s[0] : s[1];
                m = m < s[2] ? m : s[2];
                for (int c = 0; c < 3; c++) {
                    if (kind == 1)
                        d[c] = Sat254((s[c] * (255 - m)) / 255 + (d[c] * m) / 255);
                    else
                        d[c] = Sat254((d[c] * m) / 255);
                }
                // Destination alpha is raised to the source's, as in the alpha blend.
                if (s[3] > d[3])
                    d[3] = s[3];
            }
        }
    }
    char result = ok ? UpdateTextureFromAllocatedImageData() : 0;
    FreeAllocatedTextureImageData();
    src->FreeAllocatedTextureImageData();
    return result;
}

// Rebuilds this texture as a byte copy of another. Its own state is discarded first, then an empty
// texture of the same size is made: RGBA for a 4-channel source, RGB otherwise. Both textures are
// read back and the bytes copied before one upload; on success the coordinates return to the
// defaults.
char EngTextureGL::CopyFromTexture(EngTexture* from)
{
    DebugInfoAlt(__PRETTY_FUNCTION__, "EngTextureGL::CopyFromTexture");
    EngTextureGL* src = HalfOf(from);
    if (!src || !src->m_created) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "From texture not ok");
        return 0;
    }
    FreeTextureInMemory();
    DestroyAllExceptTextureInMemory();
    int w = src->m_tex_width, h = src->m_tex_height;
    if (!CreateEmptyTexture(&w, &h, src->m_channels == 4 ? 1 : 0))
        return 0;
    // CreateEmptyTexture may change the size through its pointers; any change means the bytes
    // would not line up, so the copy stops.
    if (w != src->m_tex_width || h != src->m_tex_height) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_INTERNAL);
        return 0;
    }
    if (!AllocBothEditCopies(src, this))
        return 0;
    char result = 0;
    // The sizes include the channel count, so differing channel counts stop the copy here.
    if (GetAllocatedTextureImageDataSize() != src->GetAllocatedTextureImageDataSize()) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Internal Error (2)");
    } else {
        memcpy(m_edit, src->m_edit, GetAllocatedTextureImageDataSize());
        result = UpdateTextureFromAllocatedImageData();
    }
    FreeAllocatedTextureImageData();
    src->FreeAllocatedTextureImageData();
    if (result)
        SetDefaultTexCoords();
    return result;
}

// Captures the window into a new RGBA texture at least the window's size. It sets, and optionally
// returns, coordinates covering only the window part.
char EngTextureGL::CreateFromScreen(_TexCoords* coords)
{
    FreeTextureInMemory();
    DestroyAllExceptTextureInMemory();
    int ww = eng_main_window_width, wh = eng_main_window_height;
    if (ww <= 0 || wh <= 0)
        return 0;
    int w = ww, h = wh;
    if (!CreateEmptyTexture(&w, &h, 1))
        return 0;
    // The texture may be larger than the window but never smaller, or the read would overrun the
    // edit copy.
    if (w < ww || h < wh) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_INTERNAL);
        return 0;
    }
    if (!AllocEmptyTextureImageData(1))
        return 0;
    // A signature pass has drawn nothing: the picture read is not the frame's.
    EngDrawSignatureCannotFollow();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Only the window's own pixels are read; the rest of the power-of-two copy stays zero.
    glPixelStorei(GL_PACK_ROW_LENGTH, w);
    // Reads from the framebuffer's bottom-left corner, so the window lands in the copy's first wh
    // rows.
    glReadPixels(0, 0, ww, wh, GL_RGBA, GL_UNSIGNED_BYTE, m_edit);
    // Reset so later reads use their own width.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // The upload's result is not checked; the call returns 1 once the read has run.
    UpdateTextureFromAllocatedImageData();
    FreeAllocatedTextureImageData();
    // For example, an 800x600 window in a 1024x1024 texture gives left 0, top 1 - 600/1024 =
    // 0.4140625, right 800/1024 = 0.78125 and bottom 1.
    m_coords = _TexCoords{0, 1.0f - (float)wh / h, (float)ww / w, 1};
    m_full_coords = 0;
    if (coords)
        *coords = m_coords;
    return 1;
}

// EngTextureGL drawing: positioning, coordinates, colours, single quads and sliced draws.
#include <GL/glew.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/GL/EngDrawGL.h"
#include "Engine/GL/EngTextureGL.h"

void EngTextureGL::PositionRatioed(float x, float y, float width, float height)
{
    m_draw_x = x;
    m_draw_y = y;
    m_draw_w = width;
    m_draw_h = height;
    m_3d_mode = 0;
}

void EngTextureGL::PositionPure(float x, float y, float width, float height)
{
    // One countdown shared by every instance: after 20 rejected calls the log stays silent. A
    // rejected call leaves the previous rectangle in place.
    static int messages = 20;
    if (width <= 0 || height <= 0) {
        if (messages > 0) {
            messages--;
            DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid sizes");
        }
        return;
    }
    PositionRatioed(x, y, width, height);
}

// Unlike the four-float form, this needs m_created, ignores null and logs every rejection.
void EngTextureGL::PositionPure(const _Dimension* d)
{
    if (!m_created || !d)
        return;
    if (d->w <= 0 || d->h <= 0) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid sizes");
        return;
    }
    PositionRatioed(d->x, d->y, d->w, d->h);
}

// A null corner keeps the previous one; either way 3D mode is switched on for the next Draw or
// DrawPure.
void EngTextureGL::Position3dVec3(_EngTextureAxisType axis, const _Vector3d* a, const _Vector3d* b)
{
    m_3d_axis = (char)axis;
    if (a)
        m_3d_a = *a;
    if (b)
        m_3d_b = *b;
    m_3d_mode = 1;
}

void EngTextureGL::SetTextureCoordinates(float left, float top, float right, float bottom)
{
    m_coords = _TexCoords{left, top, right, bottom};
    m_full_coords = 0;
}

void EngTextureGL::SetTextureCoordinates(const _TexCoords* coords)
{
    if (coords) {
        m_coords = *coords;
        m_full_coords = 0;
    } else if (!m_full_coords) {
        RestoreTexCoordinates();
    }
}

void EngTextureGL::RestoreTexCoordinates() { SetDefaultTexCoords(); }

void EngTextureGL::SetColour(float r, float g, float b, float a)
{
    m_colour = _ColourRGBA{r, g, b, a};
    m_colour_set = 1;
}

// Without a colour set, it starts from opaque white, so SetAlphaLevel(0.5) gives (1,1,1,0.5).
void EngTextureGL::SetAlphaLevel(float a)
{
    if (!m_colour_set)
        m_colour = _ColourRGBA{1, 1, 1, a};
    else
        m_colour.a = a;
    m_colour_set = 1;
}

void EngTextureGL::RestoreColour()
{
    m_colour_set = 0;
    m_colour = _ColourRGBA{1, 1, 1, 1};
}

void EngTextureGL::SetCornerColour(int corner, float r, float g, float b, float a)
{
    // Corners run clockwise from the top-left; slots follow the strip's drawing order.
    static const int kSlotOfCorner[4] = {2, 3, 1, 0};
    // The flag is raised before the range check, so even an out-of-range corner turns corner
    // colouring on.
    m_corner_colours_set = 1;
    if (corner < 0 || corner > 3)
        return;
    m_corner_colours[kSlotOfCorner[corner]] = _ColourRGBA{r, g, b, a};
}

void EngTextureGL::SetNormal(float x, float y, float z)
{
    m_normal[0] = x;
    m_normal[1] = y;
    m_normal[2] = z;
    m_normal_set = 1;
}

// One strip of four vertices with the stored coordinates; colours per vertex when given.
void EngTextureGL::DrawQuad(const float* verts, const float* colours)
{
    // Texture coordinates follow the vertex order: bottom-left, bottom-right, top-left, top-right.
    const float tcs[8] = {m_coords.left, m_coords.bottom, m_coords.right, m_coords.bottom,
                          m_coords.left, m_coords.top,    m_coords.right, m_coords.top};
    if (m_normal_set)
        glNormal3f(m_normal[0], m_normal[1], -m_normal[2]);
    // Per-vertex colours replace the single colour; the single colour is sent only when none are
    // given.
    if (!colours && m_colour_set)
        glColor4f(m_colour.r, m_colour.g, m_colour.b, m_colour.a);
    glBindTexture(GL_TEXTURE_2D, m_texture_name);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, verts);
    glTexCoordPointer(2, GL_FLOAT, 0, tcs);
    if (colours) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, colours);
    }
    EngDrawArraysGL(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    if (colours)
        glDisableClientState(GL_COLOR_ARRAY);
    // Unbinds, then resets colour to white and the normal to (0,0,1), so the next drawer starts
    // from defaults.
    glBindTexture(GL_TEXTURE_2D, 0);
    if (colours || m_colour_set)
        glColor4f(1, 1, 1, 1);
    if (m_normal_set)
        glNormal3f(0, 0, 1);
}

void EngTextureGL::DrawRatioedQuad()
{
    // Maps the 640x480 space to clip coordinates with y pointing down. For example, x=160 and
    // w=320 give left -0.5 and right 0.5; y=120 and h=240 give top 0.5 and bottom -0.5. z is fixed
    // at 1.
    float left = m_draw_x / 320.0f - 1.0f;
    float right = left + m_draw_w / 320.0f;
    float top = (480.0f - m_draw_y) / 240.0f - 1.0f;
    float bottom = top - m_draw_h / 240.0f;
    const float verts[12] = {left, bottom, 1, right, bottom, 1, left, top, 1, right, top, 1};
    if (m_corner_colours_set)
        DrawQuad(verts, &m_corner_colours[0].r);
    else
        DrawQuad(verts, nullptr);
}

void EngTextureGL::DrawPureQuad()
{
    float x = m_draw_x, y = m_draw_y, w = m_draw_w, h = m_draw_h;
    // Raw units with y flipped: the quad spans -y-h up to -y at z 0, with no corner colours.
    const float verts[12] = {x, -y - h, 0, x + w, -y - h, 0, x, -y, 0, x + w, -y, 0};
    DrawQuad(verts, nullptr);
}

void EngTextureGL::Draw3dQuad()
{
    if (m_3d_axis == 0) {
        const _Vector3d& A = m_3d_a;
        const _Vector3d& B = m_3d_b;
        // A and B are opposite corners: x and y come from each, and z comes from B only.
        const float verts[12] = {B.x, A.y, B.z, A.x, A.y, B.z, B.x, B.y, B.z, A.x, B.y, B.z};
        DrawQuad(verts, nullptr);
        return;
    }
    if (m_3d_axis == 1 || m_3d_axis == 2) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Not implemented yet for axis %d", (int)m_3d_axis);
        // Still resets the colour, so a skipped draw leaves the same state a drawn one would.
        if (m_colour_set)
            glColor4f(1, 1, 1, 1);
        return;
    }
    DebugErrorAlt(__PRETTY_FUNCTION__, "Bad axis %d", (int)m_3d_axis);
}

void EngTextureGL::Draw()
{
    if (!m_created)
        return;
    // The 3D placement wins over the flat rectangle until a Position call clears it.
    if (m_3d_mode)
        Draw3dQuad();
    else
        DrawRatioedQuad();
}

void EngTextureGL::DrawPure()
{
    if (!m_created)
        return;
    if (m_3d_mode)
        Draw3dQuad();
    else
        DrawPureQuad();
}

// Overwrites the stored coordinates and rectangle; callers put them back through EndSlices.
void EngTextureGL::DrawSlicePiece(float x, float y, float w, float h, float l, float t, float r, float b, char pure)
{
    m_coords = _TexCoords{l, t, r, b};
    m_full_coords = 0;
    if (pure) {
        PositionPure(x, y, w, h);
        DrawPure();
    } else {
        PositionRatioed(x, y, w, h);
        Draw();
    }
}

// PositionRatioed also clears 3D mode, so every sliced draw ends in flat mode with its whole
// rectangle.
void EngTextureGL::EndSlices(float x, float y, float w, float h, const _TexCoords& saved, char wasFull)
{
    PositionRatioed(x, y, w, h);
    if (wasFull) {
        RestoreTexCoordinates();
    } else {
        m_coords = saved;
        m_full_coords = 0;
    }
}

// Nine-slice draw: cw and ch are screen cap sizes, and tw and th are cap sizes in texture
// coordinates. With w=100, cw=10, L=0, R=1 and tw=0.1, the columns are x..x+10, x+10..x+90 and
// x+90..x+100, over texture 0..0.1, 0.1..0.9 and 0.9..1. The centre piece is optional.
void EngTextureGL::DrawInParts(float cw, float ch, float tw, float th, char centre, char pure)
{
    float x = m_draw_x, y = m_draw_y, w = m_draw_w, h = m_draw_h;
    _TexCoords c = m_coords;
    char wasFull = m_full_coords;
    float L = c.left, T = c.top, R = c.right, B = c.bottom;
    // An uncreated texture draws nothing but still has its position and coordinates restored.
    if (m_created) {
        DrawSlicePiece(x, y, cw, ch, L, T, L + tw, T + th, pure);
        DrawSlicePiece(x + cw, y, w - 2 * cw, ch, L + tw, T, R - tw, T + th, pure);
        DrawSlicePiece(x + w - cw, y, cw, ch, R - tw, T, R, T + th, pure);
        DrawSlicePiece(x, y + ch, cw, h - 2 * ch, L, T + th, L + tw, B - th, pure);
        if (centre)
            DrawSlicePiece(x + cw, y + ch, w - 2 * cw, h - 2 * ch, L + tw, T + th, R - tw, B - th, pure);
        DrawSlicePiece(x + w - cw, y + ch, cw, h - 2 * ch, R - tw, T + th, R, B - th, pure);
        DrawSlicePiece(x, y + h - ch, cw, ch, L, B - th, L + tw, B, pure);
        DrawSlicePiece(x + cw, y + h - ch, w - 2 * cw, ch, L + tw, B - th, R - tw, B, pure);
        DrawSlicePiece(x + w - cw, y + h - ch, cw, ch, R - tw, B - th, R, B, pure);
    }
    EndSlices(x, y, w, h, c, wasFull);
}

void EngTextureGL::DrawInPartsHorz(float cw, float tw, char middle, char pure)
{
    float x = m_draw_x, y = m_draw_y, w = m_draw_w, h = m_draw_h;
    // When the two caps would fill the width, a pure draw uses one undivided quad instead.
    if (pure && 2 * cw >= w) {
        DrawPure();
        return;
    }
    _TexCoords c = m_coords;
    char wasFull = m_full_coords;
    if (m_created) {
        DrawSlicePiece(x, y, cw, h, c.left, c.top, c.left + tw, c.bottom, pure);
        if (middle)
            DrawSlicePiece(x + cw, y, w - 2 * cw, h, c.left + tw, c.top, c.right - tw, c.bottom, pure);
        DrawSlicePiece(x + w - cw, y, cw, h, c.right - tw, c.top, c.right, c.bottom, pure);
    }
    EndSlices(x, y, w, h, c, wasFull);
}

void EngTextureGL::DrawInPartsVert(float chh, float th, char middle, char pure)
{
    float x = m_draw_x, y = m_draw_y, w = m_draw_w, h = m_draw_h;
    _TexCoords c = m_coords;
    char wasFull = m_full_coords;
    if (m_created) {
        DrawSlicePiece(x, y, w, chh, c.left, c.top, c.right, c.top + th, pure);
        if (middle)
            DrawSlicePiece(x, y + chh, w, h - 2 * chh, c.left, c.top + th, c.right, c.bottom - th, pure);
        DrawSlicePiece(x, y + h - chh, w, chh, c.left, c.bottom - th, c.right, c.bottom, pure);
    }
    EndSlices(x, y, w, h, c, wasFull);
}

void EngTextureGL::DrawInPartsVertPureAlt(float capFraction, float th, char middle)
{
    // The cap height is a share of the current height: capFraction 0.25 with height 80 gives
    // 20-unit caps.
    DrawInPartsVert(capFraction * m_draw_h, th, middle, 1);
}

// Takes positions (3 floats), colours (4) and coordinates (2) for four strip vertices from the
// caller. The stored rectangle, coordinates and colour are ignored.
void EngTextureGL::DrawSpecifyingCorners(const _EngTextureCornersInfo* corners)
{
    if (!corners || !m_created)
        return;
    glBindTexture(GL_TEXTURE_2D, m_texture_name);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, corners->pos);
    glColorPointer(4, GL_FLOAT, 0, corners->col);
    glTexCoordPointer(2, GL_FLOAT, 0, corners->tc);
    EngDrawArraysGL(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4f(1, 1, 1, 1);
}

// Draws a vertical strip as a top cap, an optional middle and a bottom cap, through the EngTexture
// front. capStart, capEnd and middleEnd are fractions placing bands between top and bottom: with
// top 0, bottom 1, capStart 0 and capEnd 0.25, the cap band is 0..0.25.
char EngTexture_DrawVerticalTextureWithEndsPure(EngTexture* texture, float x, float y, float width, float height,
                                                float left, float top, float right, float bottom, float capStart,
                                                float capEnd, float middleEnd, float capRatio, char flipBottom,
                                                char middle)
{
    if (width <= 0 || height <= 0 || capRatio <= 0 || !texture) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
        return 0;
    }
    auto t = [&](float f) { return top + f * (bottom - top); };
    // The cap height follows the width and is limited to half the height: width 20 with capRatio
    // 0.5 gives 10, and height 15 cuts it to 7.5.
    float cap = capRatio * width;
    if (height < 2 * cap)
        cap = height / 2;
    texture->PositionPure(x, y, width, cap);
    texture->SetTextureCoordinates(left, t(capStart), right, t(capEnd));
    texture->DrawPure();
    // Tests the unlimited cap, so in the height-15 case above the middle is skipped and the two
    // 7.5 caps meet.
    if (middle && height >= 2 * capRatio * width) {
        texture->PositionPure(x, y + cap, width, height - 2 * cap);
        texture->SetTextureCoordinates(left, t(capEnd), right, t(middleEnd));
        texture->DrawPure();
    }
    texture->PositionPure(x, y + height - cap, width, cap);
    // The bottom cap reuses the top band, and flipBottom swaps its ends to mirror it. The texture
    // is left placed and mapped for this cap.
    if (flipBottom)
        texture->SetTextureCoordinates(left, t(capEnd), right, t(capStart));
    else
        texture->SetTextureCoordinates(left, t(capStart), right, t(capEnd));
    texture->DrawPure();
    return 1;
}

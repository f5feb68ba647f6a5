// Drawing texture buttons: stretched whole, end-capped along one axis, or nine-sliced.
#include "Engine/ALL/EngLayouts.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinTextures.h"

// Draws a texture button's chosen state into a screen rectangle, using that state's sub-rectangle
// of its texture. GetDrawableState picks the state, falling back to normal, and hands back the
// texture; MWinTexButColour merges the state's multiplier with the caller's colour.
// DrawTextureButton first grows the area by the button's extra sizes. When the draw styles ask for
// it and there is room, it splits each axis into two caps and a middle and draws up to nine quads,
// each placed with PositionRatioed and drawn with DrawPartWithColour. DrawTextureButtonPart draws
// one fraction of the state rectangle with no caps or extra size.
const _MWinTextureButtonState* MWinTextures::GetDrawableState(int num, _MWinTextureState state,
                                                             EngTexture** texture)
{
    _MWinTextureButton* texbut = GetTexBut(num);
    if (!texbut)
        return nullptr;
    const _MWinTextureButtonState* st = &texbut->states[MWIN_TEXTURE_STATE_NORMAL];
    // A state that is out of range or has no texture falls back to normal.
    if (state >= 0 && state < MWIN_NUM_TEXTURE_STATES && texbut->states[state].texture_num >= 0)
        st = &texbut->states[state];
    // Returns nullptr, leaving *texture unset, when even the chosen state has no loaded texture.
    if (st->texture_num < 0 || st->texture_num >= m_num_textures || !m_textures[st->texture_num].texture)
        return nullptr;
    *texture = m_textures[st->texture_num].texture;
    return st;
}

// The colour of every quad: multiplier and given colour combined, whichever exists, else white.
static _ColourRGBA MWinTexButColour(const _MWinTextureButtonState* st, const _ColourRGBA* colour)
{
    // Channels multiply; for example, multiplier (1,0.5,0.5,1) with colour (1,1,1,0.5) gives
    // (1,0.5,0.5,0.5).
    if (st->multiplier_on && colour)
        return {st->multiplier.r * colour->r, st->multiplier.g * colour->g, st->multiplier.b * colour->b,
                st->multiplier.a * colour->a};
    if (st->multiplier_on)
        return st->multiplier;
    if (colour)
        return *colour;
    return {1, 1, 1, 1};
}

char MWinTextures::DrawTextureButton(int num, _MWinTextureState state, float x, float y, float w, float h,
                                     const _ColourRGBA* colour)
{
    EngTexture* tex = nullptr;
    const _MWinTextureButtonState* st = GetDrawableState(num, state, &tex);
    if (!st)
        return 0;
    // num is known to be in range because GetDrawableState found it.
    const _MWinTextureButton* texbut = &m_texbuts[num];

    if (texbut->extra_width != 0)
    {
        // Half the extra width goes on each side; for example, x 100, w 50 with extra 10 becomes x
        // 95, w 60. Extra top moves the top edge up, and extra bottom only lengthens.
        x -= texbut->extra_width / 2;
        w += texbut->extra_width;
    }
    if (texbut->extra_top != 0)
    {
        y -= texbut->extra_top;
        h += texbut->extra_top;
    }
    if (texbut->extra_bottom != 0)
        h += texbut->extra_bottom;

    float cw = 0, ch = 0;
    char h_caps = 0, v_caps = 0;
    // Caps need style 2 or more, a positive size and room for a middle; with h_size 10 and ratio
    // 1, w must exceed 20.
    if (texbut->h_style >= 2)
    {
        cw = texbut->h_size * eng_main_window_x_widescreen_ratio;
        h_caps = (cw > 0 && 2 * cw < w) ? 1 : 0;
    }
    if (texbut->v_style >= 2)
    {
        ch = texbut->v_size * eng_main_window_y_narrowscreen_ratio;
        // The cap height is tested unscaled, then enlarged and tested again. For example, ch 12
        // with h 30 passes (24 < 30), becomes 16, then fails (32 < 30 is false), so no vertical
        // caps.
        if (ch > 0 && 2 * ch < h)
        {
            ch *= 1.333333f;
            v_caps = (2 * ch < h) ? 1 : 0;
        }
    }
    // Only the handheld and tablet portrait layouts: the engine's own portrait test counts the
    // desktop as portrait too.
    const _EngLayout layout = m_mwin->GetScreenLayout();
    if (layout == ENG_LAYOUT_HANDHELD_PORTRAIT || layout == ENG_LAYOUT_TABLET_PORTRAIT)
        cw *= 2.4f;

    const _ColourRGBA col = MWinTexButColour(st, colour);
    const float fh = texbut->h_fraction, fv = texbut->v_fraction;
    // Screen spans and fractions of the state's rectangle, per column and per row.
    float xs[3][2] = {{x, w}, {0, 0}, {0, 0}};
    float us[3][2] = {{0, 1}, {0, 0}, {0, 0}};
    int columns = 1;
    if (h_caps)
    {
        // Each xs entry is a start and a width; each us entry is a start and an end fraction. For
        // example, x 0, w 100, cw 10, fh 0.25 gives columns 0+10, 10+80 and 90+10, drawn from
        // fractions 0-0.25, 0.25-0.75 and 0.75-1.
        xs[0][0] = x, xs[0][1] = cw, us[0][0] = 0, us[0][1] = fh;
        xs[1][0] = x + cw, xs[1][1] = w - 2 * cw, us[1][0] = fh, us[1][1] = 1 - fh;
        xs[2][0] = x + w - cw, xs[2][1] = cw, us[2][0] = 1 - fh, us[2][1] = 1;
        columns = 3;
    }
    float ys[3][2] = {{y, h}, {0, 0}, {0, 0}};
    float vs[3][2] = {{0, 1}, {0, 0}, {0, 0}};
    int rows = 1;
    if (v_caps)
    {
        ys[0][0] = y, ys[0][1] = ch, vs[0][0] = 0, vs[0][1] = fv;
        ys[1][0] = y + ch, ys[1][1] = h - 2 * ch, vs[1][0] = fv, vs[1][1] = 1 - fv;
        ys[2][0] = y + h - ch, ys[2][1] = ch, vs[2][0] = 1 - fv, vs[2][1] = 1;
        rows = 3;
    }
    // Fractions map into the state's rectangle; with left 0.5 and right 1, fraction 0.25 lands at
    // 0.625.
    const float rw = st->right - st->left, rh = st->bottom - st->top;
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++)
        {
            // The same texture object is repositioned before each quad is drawn.
            tex->PositionRatioed(xs[c][0], ys[r][0], xs[c][1], ys[r][1]);
            tex->DrawPartWithColour(st->left + us[c][0] * rw, st->top + vs[r][0] * rh, st->left + us[c][1] * rw,
                                    st->top + vs[r][1] * rh, &col);
        }
    return 1;
}

char MWinTextures::DrawTextureButton(int num, _MWinTextureState state, const _Dimension* area,
                                     const _ColourRGBA* colour)
{
    if (!area)
        return 0;
    return DrawTextureButton(num, state, area->x, area->y, area->w, area->h, colour);
}

char MWinTextures::DrawTextureButton(int num, _MWinTextureState state, const _Dimension* area,
                                     const _Dimension* offset, const _ColourRGBA* colour)
{
    if (!area)
        return 0;
    // A null offset means no shift; only the position moves, not the size.
    float ox = offset ? offset->x : 0, oy = offset ? offset->y : 0;
    return DrawTextureButton(num, state, area->x + ox, area->y + oy, area->w, area->h, colour);
}

char MWinTextures::DrawTextureButtonPart(int num, _MWinTextureState state, float x, float y, float w, float h,
                                         float left, float top, float right, float bottom, const _ColourRGBA* colour)
{
    EngTexture* tex = nullptr;
    const _MWinTextureButtonState* st = GetDrawableState(num, state, &tex);
    if (!st)
        return 0;
    const _ColourRGBA col = MWinTexButColour(st, colour);
    const float rw = st->right - st->left, rh = st->bottom - st->top;
    // left, top, right and bottom are fractions of the state's rectangle, not of the whole
    // texture.
    tex->PositionRatioed(x, y, w, h);
    tex->DrawPartWithColour(st->left + left * rw, st->top + top * rh, st->left + right * rw, st->top + bottom * rh,
                            &col);
    return 1;
}

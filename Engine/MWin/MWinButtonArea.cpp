// MWinButton geometry: the set (original) area relative to the window, and the actual and render
// areas on the 640 x 480 screen that follow the window's place, size, auto-resize and scrolling.
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinTextures.h"
#include "Engine/MWin/MWinWindow.h"

// Maps the span from x to x + w, given in a total of orig_total, proportionally onto actual_total
// and then shifts it by origin + offset. The width is the mapped right edge minus the mapped left
// edge, so the two edges stay consistent. For example, x 10, w 20, orig_total 100, actual_total
// 200, origin 50 and offset 0 give out_x 70 and out_w 110 - 70 = 40. Either output may be null.
// The only caller here checks that orig_total > 0 first.
void MWinButton_CalcActualXPosAndWidth(float x, float w, float orig_total, float origin, float actual_total,
                                       float offset, float* out_x, float* out_w)
{
    float ax = x / orig_total * actual_total + (origin + offset);
    if (out_x)
        *out_x = ax;
    if (out_w)
        *out_w = (x + w) / orig_total * actual_total + (origin + offset) - ax;
}

// Returns null without m_mw. A button whose window belongs to a collection gets the settings for
// that collection's screen layout; any other button gets the default settings.
MWinLayoutSettings* MWinButton::GetLayoutSettings()
{
    if (!m_mw)
        return nullptr;
    if (m_window && m_window->GetCollection())
        return m_mw->GetLayoutSettings(m_window->GetCollection()->GetScreenLayout());
    return m_mw->GetLayoutSettings();
}

// A button outside any window is not scaled, hence 1.
float MWinButton::GetAutoResizeScaleX()
{
    return m_window ? m_window->GetAutoResizeScaleX() : 1.0f;
}

float MWinButton::GetAutoResizeScaleY()
{
    return m_window ? m_window->GetAutoResizeScaleY() : 1.0f;
}

// A negative width or height takes the layout's default button size, and anything under 2 becomes
// 2. For example, w -1 gives default_button_width and w 0.5 gives 2. Nothing changes when there is
// no m_mw or layout.
void MWinButton::SetOrigPos(float x, float y, float w, float h)
{
    if (!m_mw)
        return;
    MWinLayoutSettings* layout = GetLayoutSettings();
    if (!layout)
        return;
    if (w < 0.0f)
        w = layout->default_button_width;
    if (h < 0.0f)
        h = layout->default_button_height;
    if (w < 2.0f)
        w = 2.0f;
    if (h < 2.0f)
        h = 2.0f;
    m_orig_area = {x, y, w, h};
    UpdateActualArea();
}

// Moves only, keeping the stored size as it is, with no defaults or minimum applied, then
// recomputes the screen areas.
void MWinButton::SetOrigPos(float x, float y)
{
    m_orig_area.x = x;
    m_orig_area.y = y;
    UpdateActualArea();
}

// Recomputes the actual and render areas from the unchanged original area, for use after the
// window has moved, resized or scrolled.
void MWinButton::SetOrigPos()
{
    UpdateActualArea();
}

// These single-field setters go through the full SetOrigPos, so a negative width or height still
// becomes the layout default and the 2 minimum still applies.
void MWinButton::SetOrigXPos(float x)
{
    SetOrigPos(x, m_orig_area.y, m_orig_area.w, m_orig_area.h);
}

void MWinButton::SetOrigYPos(float y)
{
    SetOrigPos(m_orig_area.x, y, m_orig_area.w, m_orig_area.h);
}

void MWinButton::SetOrigWidth(float w)
{
    SetOrigPos(m_orig_area.x, m_orig_area.y, w, m_orig_area.h);
}

void MWinButton::SetOrigHeight(float h)
{
    SetOrigPos(m_orig_area.x, m_orig_area.y, m_orig_area.w, h);
}

void MWinButton::SetOrigArea(_Dimension area)
{
    SetOrigPos(area.x, area.y, area.w, area.h);
}

// A null area is ignored.
void MWinButton::SetOrigArea(const _Dimension* area)
{
    if (area)
        SetOrigPos(area->x, area->y, area->w, area->h);
}

// Stores the area exactly as given: no layout defaults, no 2 minimum and no need for m_mw.
// UpdateActualArea still raises a windowed button's actual size to at least 2.
void MWinButton::SetOrigPosNoBoundsCheck(float x, float y, float w, float h)
{
    m_orig_area = {x, y, w, h};
    UpdateActualArea();
}

void MWinButton::SetOrigPosNoBoundsCheck(_Dimension* area)
{
    if (area)
        SetOrigPosNoBoundsCheck(area->x, area->y, area->w, area->h);
}

// A side given as -9999 keeps its current value. Width and height are measured from the resolved
// left and top: with left -9999, a current x of 10 and right 50, w is 40. A right edge left of x
// gives a negative width, which SetOrigPos turns into the default width.
void MWinButton::SetOrigBoundingBox(int left, int top, int right, int bottom)
{
    float x = left == -9999 ? m_orig_area.x : (float)left;
    float y = top == -9999 ? m_orig_area.y : (float)top;
    float w = right == -9999 ? m_orig_area.w : (float)right - x;
    float h = bottom == -9999 ? m_orig_area.h : (float)bottom - y;
    SetOrigPos(x, y, w, h);
}

// Right and bottom are x + w and y + h, and each value is truncated to int.
void MWinButton::GetOrigBoundingBox(int* left, int* top, int* right, int* bottom)
{
    if (left)
        *left = (int)m_orig_area.x;
    if (top)
        *top = (int)m_orig_area.y;
    if (right)
        *right = (int)(m_orig_area.x + m_orig_area.w);
    if (bottom)
        *bottom = (int)(m_orig_area.y + m_orig_area.h);
}

// Null outputs are skipped, so a caller asks only for the fields it wants.
static void CopyAreaOut(const _Dimension* area, float* x, float* y, float* w, float* h)
{
    if (x)
        *x = area->x;
    if (y)
        *y = area->y;
    if (w)
        *w = area->w;
    if (h)
        *h = area->h;
}

// The casts truncate toward zero.
static void CopyAreaOut(const _Dimension* area, int* x, int* y, int* w, int* h)
{
    if (x)
        *x = (int)area->x;
    if (y)
        *y = (int)area->y;
    if (w)
        *w = (int)area->w;
    if (h)
        *h = (int)area->h;
}

void MWinButton::GetOrigPos(float* x, float* y, float* w, float* h)
{
    CopyAreaOut(&m_orig_area, x, y, w, h);
}

void MWinButton::GetOrigPos(int* x, int* y, int* w, int* h)
{
    CopyAreaOut(&m_orig_area, x, y, w, h);
}

void MWinButton::GetActualPos(float* x, float* y, float* w, float* h)
{
    CopyAreaOut(&m_actual_area, x, y, w, h);
}

void MWinButton::GetActualPos(int* x, int* y, int* w, int* h)
{
    CopyAreaOut(&m_actual_area, x, y, w, h);
}

// Returns 0 and copies nothing for a null area.
char MWinButton::GetOrigArea(_Dimension* area)
{
    if (!area)
        return 0;
    *area = m_orig_area;
    return 1;
}

char MWinButton::GetActualArea(_Dimension* area)
{
    if (!area)
        return 0;
    *area = m_actual_area;
    return 1;
}

// Clips an area to a limit, top and bottom first, then left and right (y grows downwards).
static void ClipAreaTo(_Dimension* a, const _Dimension* limit)
{
    if (a->y < limit->y)
    {
        a->h -= limit->y - a->y;
        a->y = limit->y;
    }
    if (a->y + a->h > limit->y + limit->h)
        a->h = limit->y + limit->h - a->y;
    if (a->x < limit->x)
    {
        if (a->w > 0.0f)
            a->w -= limit->x - a->x;
        a->x = limit->x;
    }
    if (a->w > 0.0f && a->x + a->w > limit->x + limit->w)
        a->w = limit->x + limit->w - a->x;
}

// Builds, in order, the actual area, the render area grown by the texture's extra size and clipped
// to the window, the text margin and the on-screen flag, and then calls PositionUpdated. It does
// nothing at all until the textures exist.
void MWinButton::UpdateActualArea()
{
    if (!m_mw || !m_mw->GetTextures())
        return;
    const _Dimension& o = m_orig_area;
    if (!m_window)
    {
        // A button outside any window uses its original area directly as screen coordinates, with
        // no 2 minimum.
        m_actual_area = o;
    }
    else
    {
        const _Dimension* wa = m_window->GetActualAreaP();
        const _Dimension* wo = m_window->GetOrigAreaP();
        float sx = m_window->GetContentOffsetX();
        float sy = m_window->GetContentOffsetY();
        // Offsets are taken from the window's actual origin plus its content offset, so scrolling
        // the window moves every button in it.
        m_actual_area = {wa->x + o.x + sx, wa->y + o.y + sy, o.w, o.h};
        if (m_window->GetAutoResizeFlag() && wo->w > 0.0f)
        {
            MWinButton_CalcActualXPosAndWidth(o.x, o.w, wo->w, wa->x, wa->w, sx, &m_actual_area.x,
                                              &m_actual_area.w);
            // The vertical scaling is skipped for the window's hide and extra buttons and when the
            // window's original height is 0. Those buttons keep their original height and are only
            // offset.
            if (wo->h > 0.0f && !IsHideButtonOfParentWindow() && !IsExtraButtonOfParentWindow())
                MWinButton_CalcActualXPosAndWidth(o.y, o.h, wo->h, wa->y, wa->h, sy, &m_actual_area.y,
                                                  &m_actual_area.h);
        }
        if (m_actual_area.w < 2.0f)
            m_actual_area.w = 2.0f;
        if (m_actual_area.h < 2.0f)
            m_actual_area.h = 2.0f;
    }

    // The render area can be larger than the hit area. For example, side 3, top 2 and bottom 4
    // move x by -3 and y by -2, and grow w by 6 and h by 6. Panel and script buttons never grow.
    m_render_area = m_actual_area;
    if (m_texbut_num >= 0 && m_type != MWIN_BUTTON_TYPE_PANEL && m_type != MWIN_BUTTON_TYPE_SCRIPT)
    {
        float side = 0.0f, top = 0.0f, bottom = 0.0f;
        if (m_mw->GetTextures()->GetTextureButtonExtraRenderSize(m_texbut_num, &side, &top, &bottom))
        {
            m_render_area.x -= side;
            m_render_area.w += 2.0f * side;
            m_render_area.y -= top;
            m_render_area.h += top + bottom;
        }
    }

    MWinLayoutSettings* layout = GetLayoutSettings();
    if (m_window)
    {
        // The crop limit is the window's actual area. Only when the window opts in and has a back
        // texture button is it inset by the crop margins, and only on an axis where the window's
        // original size is below the full 640 or 480.
        _Dimension limit = *m_window->GetActualAreaP();
        if (layout && m_window->UsesWindowMarginsForCroppingButtons() &&
            !MWinIsIDEmpty(m_window->GetCreateInfo()->back_texbut))
        {
            const _Dimension* wo = m_window->GetOrigAreaP();
            if (wo->w < 640.0f)
            {
                limit.x += layout->window_crop_margin_x;
                limit.w -= 2.0f * layout->window_crop_margin_x;
            }
            if (wo->h < 480.0f)
            {
                limit.y += layout->window_crop_margin_y;
                limit.h -= 2.0f * layout->window_crop_margin_y;
            }
        }
        ClipAreaTo(&m_render_area, &limit);
    }
    // A fully clipped button gets a zero-size render area rather than a negative one.
    if (m_render_area.w <= 0.0f || m_render_area.h <= 0.0f)
    {
        m_render_area.w = 0.0f;
        m_render_area.h = 0.0f;
    }

    // Push, static and horizontal scrollbar buttons that have a background get a margin that grows
    // with their original width. For example, text_margin_x 4, text_margin_y 0.05 and width 100
    // give 9. Every other button gets text_margin_x alone.
    if (layout)
    {
        char has_back = m_texbut_num >= 0 || m_custom_back_on;
        if ((m_type == MWIN_BUTTON_TYPE_PUSH || m_type == MWIN_BUTTON_TYPE_STATIC ||
             m_type == MWIN_BUTTON_TYPE_HORZ_SCROLLBAR) &&
            has_back)
            m_text_margin = layout->text_margin_x + layout->text_margin_y * o.w;
        else
            m_text_margin = layout->text_margin_x;
    }

    const _Dimension& a = m_actual_area;
    // The on-screen test uses the actual area, not the render area. An area touching the edge of
    // the 640 x 480 screen still counts as on screen.
    m_on_screen = !(a.y + a.h < 0.0f || a.y > 480.0f || a.x + a.w < 0.0f || a.x > 640.0f);

    // Called last so that it sees the finished areas, margin and flag.
    PositionUpdated();
}

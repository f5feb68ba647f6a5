// The colour picker: its three bars, the colour maths and the bars' pictures.
#include "Engine/MWin/MWinColour.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngUtils.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinSettings.h"
#include "Engine/MWin/MWinTextures.h"

// Clamps i to 0..255 and maps it onto six hue segments of about 42 steps each, with one channel
// ramping in each segment. For example, i=100 lies in 85..127, giving r=0, g=15/42≈0.357, b=1.
void MWinColourHueEntry(int i, float rgb[3])
{
    i = std::max(0, std::min(255, i));
    float r, g, b;
    if (i <= 42)
        r = 1, g = 0, b = i / 42.0f;
    else if (i <= 84)
        r = 1 - (i - 43) / 41.0f, g = 0, b = 1;
    else if (i <= 127)
        r = 0, g = (i - 85) / 42.0f, b = 1;
    else if (i <= 170)
        r = 0, g = 1, b = 1 - (i - 128) / 42.0f;
    else if (i <= 212)
        r = (i - 171) / 42.0f, g = 1, b = 0;
    else
        r = 1, g = 1 - (i - 213) / 42.0f, b = 0;
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

// A plain-function trampoline for the scrollbars: user is the picker given to SetCallback, and a
// is the bar index.
void MWinColour_ScrollbarsCallback(MWin* mw, _MWinButtonCallbackInfo* info, int a, int b, void* user)
{
    if (user)
        static_cast<MWinColour*>(user)->ScrollbarsCallback(mw, info, a, b);
}

MWinColour::MWinColour(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id, const char* text, float x,
                       float y, float w, float h)
    : MWinButton(mw, id, group, MWIN_BUTTON_TYPE_COLOUR, texbut_id, text, x, y, w, h)
{
    // The pointers are nulled before Reset so that HasAllBars sees no bars and Reset skips the
    // scrollbar update.
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
    {
        m_pictures[i] = nullptr;
        m_bars[i] = nullptr;
    }
    Reset();
    CreateScrollbarsIfNeeded();
}

MWinColour::~MWinColour() { DeleteBars(); }

void MWinColour::DeleteBars()
{
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
    {
        delete m_bars[i];
        m_bars[i] = nullptr;
        delete[] m_pictures[i];
        m_pictures[i] = nullptr;
    }
}

// Resets to a mid grey with the hue in the middle of the strip, then recomputes the colour. The
// bars are synced only when all of them exist.
void MWinColour::Reset()
{
    m_r = m_g = m_b = 0.5f;
    m_var_scale = 1;
    m_var_offset = 0;
    m_hue = 127.5f;
    m_saturation = 0.5f;
    m_brightness = 0.5f;
    m_ready = 1;
    CalcCurrentColour();
    if (HasAllBars())
        UpdateFromScrollbars(0);
}

// Without textures, any bars are deleted and 0 is returned; the following UpdateFromScrollbars
// then only logs. Only missing bars are created. Bar 0 runs 0..255 for hue, while bars 1 and 2 run
// 0..1. A failed picture allocation is logged and leaves that bar's picture null, which the
// drawing loop skips.
char MWinColour::CreateScrollbarsIfNeeded()
{
    if (!m_mw || !m_mw->GetTextures())
    {
        DeleteBars();
        UpdateFromScrollbars(0);
        return 0;
    }
    const _Dimension a = m_orig_area;
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
    {
        if (m_bars[i])
            continue;
        char id[MWIN_ID_SIZE];
        snprintf(id, sizeof(id), "Colour_HS_%d", i);
        // The picker owns its bars; they are not in the group's list of controls.
        MWinHorzScrollbar* bar = new MWinHorzScrollbar(m_mw, id, m_group, MWIN_TEXBUT_NONE, nullptr, a.x, a.y, a.w, a.h);
        bar->SetValuesFloat(0, i == 0 ? 255.0f : 1.0f, -1, -1);
        bar->SetCallback(MWinColour_ScrollbarsCallback, i, 0, this, 0);
        bar->SetTransparency(0.6f);
        m_bars[i] = bar;
        m_pictures[i] = new (std::nothrow) unsigned char[MWIN_COLOUR_PIC_BYTES];
        if (!m_pictures[i])
            DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
    }
    PositionUpdated();
    UpdateFromScrollbars(0);
    return 1;
}

void MWinColour::PositionUpdated()
{
    MWinButton::PositionUpdated();
    const _Dimension a = m_orig_area;
    // The three bars share the height, leaving two gaps of 2. For h=34, bar_h is 10 and the bars
    // sit at y, y+12 and y+24.
    const float bar_h = (a.h - 4) / 3;
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
        if (m_bars[i])
            m_bars[i]->SetOrigPos(a.x, a.y + i * (bar_h + 2), a.w, bar_h);
}

// Saturation blends the hue entry with white, and brightness scales the result. For hue 0 (1,0,0)
// with s=0.5 and v=0.5, this gives r=0.5, g=0.25, b=0.25.
void MWinColour::CalcCurrentColour()
{
    float e[3];
    MWinColourHueEntry((int)m_hue, e);
    const float k = 1 - std::max(e[0], std::max(e[1], e[2]));
    const float s = m_saturation, v = m_brightness;
    m_r = ((e[0] + k) * s + (1 - s)) * v;
    m_g = ((e[1] + k) * s + (1 - s)) * v;
    m_b = ((e[2] + k) * s + (1 - s)) * v;
}

// The scale and offset map the picker's 0..1 channels into the registered variable's range.
void MWinColour::UpdateVar()
{
    if (m_var.type != MWIN_VAR_COLOUR_RGB || !m_var.colour_p)
        return;
    m_var.colour_p->r = m_r * m_var_scale + m_var_offset;
    m_var.colour_p->g = m_g * m_var_scale + m_var_offset;
    m_var.colour_p->b = m_b * m_var_scale + m_var_offset;
}

char MWinColour::IsAnyBarDragging()
{
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
        if (m_bars[i] && m_bars[i]->IsDragging())
            return 1;
    return 0;
}

void MWinColour::CallBackWithDragging(char dragging)
{
    if (!HasCallback())
        return;
    _MWinButtonCallbackInfo info;
    FillCallbackInfo(&info);
    info.colour_dragging = dragging;
    CallCallback(&info);
}

void MWinColour::UpdateFromCurrentValues(char call_back)
{
    MWinLayoutSettings* l = m_mw ? GetLayoutSettings() : nullptr;
    if (!l)
        return;
    float e[3];
    MWinColourHueEntry((int)m_hue, e);
    const float s = m_saturation, v = m_brightness;
    const int bx = l->colour_picker_counts[0], by = l->colour_picker_counts[1];
    const float* border = m_mw->GetSettings()->colour_picker_defaults;
    for (int bar = 0; bar < MWIN_COLOUR_NUM_BARS; bar++)
    {
        unsigned char* pic = m_pictures[bar];
        if (!pic)
            continue;
        for (int x = 0; x < MWIN_COLOUR_PIC_WIDTH; x++)
        {
            const float f = x / 255.0f;
            float c[3];
            if (bar == 0)
                MWinColourHueEntry(x, c);
            else
                for (int n = 0; n < 3; n++)
                    c[n] = bar == 1 ? e[n] * f + (1 - f) * v : (e[n] * s + (1 - s)) * f;
            for (int y = 0; y < MWIN_COLOUR_PIC_HEIGHT; y++)
            {
                const char in_border = (bx >= 1 && (x < bx || x >= MWIN_COLOUR_PIC_WIDTH - bx)) ||
                                       (by >= 1 && (y < by || y >= MWIN_COLOUR_PIC_HEIGHT - by));
                const float* p = in_border ? border : c;
                unsigned char* out = pic + (y * MWIN_COLOUR_PIC_WIDTH + x) * 3;
                for (int n = 0; n < 3; n++)
                    out[n] = (unsigned char)(std::max(0.0f, std::min(1.0f, p[n])) * 255);
            }
        }
    }
    CalcCurrentColour();
    UpdateVar();
    if (call_back)
        CallBackWithDragging(IsAnyBarDragging());
}

// The hue is clamped to 0..255. When nothing changed and no callback is wanted, the pictures are
// not redrawn.
void MWinColour::UpdateFromScrollbars(char call_back)
{
    if (!m_mw)
        return;
    if (!HasAllBars())
    {
        DebugErrorAlt(ENG_FUNC, "No scrollbars");
        return;
    }
    const float hue = std::max(0.0f, std::min(255.0f, m_bars[0]->GetPosFloat()));
    const float sat = m_bars[1]->GetPosFloat(), bri = m_bars[2]->GetPosFloat();
    if (hue == m_hue && sat == m_saturation && bri == m_brightness && !call_back)
        return;
    m_hue = hue;
    m_saturation = sat;
    m_brightness = bri;
    UpdateFromCurrentValues(call_back);
}

// Black keeps the old hue and saturation, and grey (s=0) keeps the old hue. The hue is mirrored,
// so h=0.25 becomes 191.25. Bars are positioned before the redraw, and no callback is made.
void MWinColour::UpdatePartsFromValue()
{
    float h = 0, s = 0, v = 0;
    EngMiscRGB2HSV(m_r, m_g, m_b, &h, &s, &v);
    if (v == 0)
        m_brightness = 0;
    else
    {
        m_brightness = v;
        m_saturation = s;
        // The strip runs the other way round the colour circle.
        if (s != 0)
            m_hue = (1 - h) * 255;
    }
    const float values[MWIN_COLOUR_NUM_BARS] = {m_hue, m_saturation, m_brightness};
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
        if (m_bars[i])
            m_bars[i]->SetPosFloat(values[i], 0);
    UpdateFromCurrentValues(0);
}

// With a registered variable, the inputs are in the variable's units and converted back: with
// scale 255 and offset 0, r=127.5 becomes 0.5. A zero scale is replaced to avoid dividing by zero.
// Without a variable, any channel outside 0..1 is rejected.
void MWinColour::Set(float r, float g, float b, char call_back)
{
    if (m_var.type == MWIN_VAR_COLOUR_RGB && m_var.colour_p)
    {
        if (m_var_scale == 0)
            m_var_scale = 0.0001f;
        r = (r - m_var_offset) / m_var_scale;
        g = (g - m_var_offset) / m_var_scale;
        b = (b - m_var_offset) / m_var_scale;
    }
    else if (r < 0 || r > 1 || g < 0 || g > 1 || b < 0 || b > 1)
    {
        DebugErrorAlt(ENG_FUNC, "invalid col R:%f G:%f B:%f (ID: %s)", r, g, b, m_id);
        return;
    }
    if (r != m_r || g != m_g || b != m_b)
    {
        m_r = r;
        m_g = g;
        m_b = b;
        UpdatePartsFromValue();
    }
    UpdateVar();
    if (call_back)
        CallBackWithDragging(0);
}

void MWinColour::Set(const _ColourRGB* colour, char call_back)
{
    if (colour)
        Set(colour->r, colour->g, colour->b, call_back);
    else
        Set(1, 1, 1, call_back);
}

_ColourRGB* MWinColour::Get(_ColourRGB* out)
{
    if (!out)
        return nullptr;
    Get(&out->r, &out->g, &out->b);
    return out;
}

// The values are returned in the registered variable's units, using the same mapping as UpdateVar.
void MWinColour::Get(float* r, float* g, float* b)
{
    if (r)
        *r = m_r * m_var_scale + m_var_offset;
    if (g)
        *g = m_g * m_var_scale + m_var_offset;
    if (b)
        *b = m_b * m_var_scale + m_var_offset;
}

// A null variable restores the identity mapping. A zero scale is replaced before Set loads the
// variable's current colour, with no callback.
char MWinColour::RegisterVariableMult(_ColourRGB* var, float scale, float offset)
{
    RegisterColourRGBVariable(var);
    if (!var)
    {
        m_var_scale = 1;
        m_var_offset = 0;
        return 1;
    }
    m_var_scale = scale == 0 ? 0.00001f : scale;
    m_var_offset = offset;
    Set(var->r, var->g, var->b, 0);
    return 1;
}

void MWinColour::UpdateFromRegisteredVariable(char call_back)
{
    if (m_var.type == MWIN_VAR_COLOUR_RGB && m_var.colour_p)
        Set(m_var.colour_p->r, m_var.colour_p->g, m_var.colour_p->b, call_back);
}

// Only a valid bar index triggers an update, and the update always calls back.
void MWinColour::ScrollbarsCallback(MWin*, _MWinButtonCallbackInfo*, int a, int)
{
    if (a >= 0 && a < MWIN_COLOUR_NUM_BARS && m_bars[a])
        UpdateFromScrollbars(1);
}

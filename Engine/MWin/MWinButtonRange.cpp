// The range slider kind: a sub-range [low, high] of [minimum, maximum] picked with two handles on
// a bar. Never narrower than the minimum span; a range at that span counts as one value.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinSettings.h"
#include "Engine/MWin/MWinTextures.h"

namespace
{
// Zones along the bar, from the pointer's x.
enum : signed char
{
    // Zones run from left to right across the control; negative values are on the low side.
    RANGE_ZONE_LEFT_OF_CONTROL = -3,
    RANGE_ZONE_LEFT_OF_LOW = -2,
    RANGE_ZONE_LOW_HANDLE = -1,
    RANGE_ZONE_BAR = 0,
    RANGE_ZONE_HIGH_HANDLE = 1,
    RANGE_ZONE_RIGHT_OF_HIGH = 2,
    RANGE_ZONE_RIGHT_OF_CONTROL = 3,
};
// This equals RANGE_ZONE_LEFT_OF_LOW, which RangeHandleDragging has no case for, so it returns
// without change.
const signed char kRangeNothingDragged = -2;

// Handle width and the handles' distance at an empty range, from the layout.
void RangeHandleSizes(MWinButton* b, float* handle_w, float* span_w, float* margin)
{
    // Without layout settings, all three sizes are 0.
    MWinLayoutSettings* l = b->GetLayoutSettings();
    *handle_w = l ? l->range_values[0] : 0;
    *span_w = l ? l->range_values[1] : 0;
    *margin = l ? l->arrow_margin : 0;
}
}  // namespace

void MWinButton::RangeReset()
{
    // The default is limits [0, 1], a selection of [0.25, 0.75] and a minimum span of 0.1.
    m_range_min = 0;
    m_range_max = 1;
    m_range_low = 0.25f;
    m_range_high = 0.75f;
    m_range_min_span = 0.1f;
    m_range_auto_text = 0;
    m_range_prefix_len = 0;
    m_range_user_changed = 0;
    m_range_dragged_part = kRangeNothingDragged;
    m_range_drag_offset = 0;
}

void MWinButton::RangeSetLimits(float min, float max, float min_span)
{
    // Equal limits with a zero span pass this check but fail the span check below.
    if (min > max)
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
        return;
    }
    // A zero span means a tenth of the limits. For example, 0 to 50 gives 5.
    if (min_span == 0)
        min_span = (max - min) / 10;
    if (min_span >= max - min)
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
        return;
    }
    // The current low and high are not moved into the new limits here; that happens only on the
    // next RangeSetRange.
    m_left_arrow = 0;
    m_right_arrow = 0;
    m_range_min = min;
    m_range_max = max;
    m_range_min_span = min_span;
    m_ready = 1;
}

void MWinButton::RangeSetRange(float low, float high, char by_user, char call_back)
{
    // High is capped at the maximum. Low is capped at high and kept at or above the minimum.
    float hi = std::min(m_range_max, high);
    float lo = std::max(m_range_min, std::min(high, low));
    if (hi - lo < m_range_min_span)
    {
        // A narrow range grows equally on both sides and is then pushed back against a limit. For
        // example, with limits 0 to 1, span 0.1 and low = high = 0.02, low becomes -0.03, so the
        // result is [0, 0.1].
        const float grow = (m_range_min_span - (hi - lo)) / 2;
        lo -= grow;
        hi += grow;
        if (lo < m_range_min)
        {
            lo = m_range_min;
            hi = m_range_min + m_range_min_span;
        }
        else if (hi > m_range_max)
        {
            hi = m_range_max;
            lo = m_range_max - m_range_min_span;
        }
    }
    _MWinButtonCallbackInfo info;
    // When nothing changes, the text and variables are left alone, but the callback still runs.
    // RangeDraggingOver relies on this to send its final callback.
    if (lo == m_range_low && hi == m_range_high)
    {
        if (call_back && HasCallback())
        {
            FillCallbackInfo(&info);
            info.range_by_user = by_user;
            CallCallback(&info);
        }
        return;
    }
    m_range_low = lo;
    m_range_high = hi;
    RangeUpdateText();
    // Variables get the reported values divided by mult, the inverse of
    // RangeUpdateFromRegisteredVariables. A single-value range writes the same number to both
    // variables.
    if (m_var.type == MWIN_VAR_TWO_FLOATS && m_var.float_low_p && m_var.float_high_p && m_var.float_mult != 0)
    {
        float actual_low = 0, actual_high = 0;
        RangeGetAcualRangeValues(&actual_low, &actual_high);
        *m_var.float_low_p = actual_low / m_var.float_mult;
        *m_var.float_high_p = actual_high / m_var.float_mult;
    }
    // Marked before the callback, which may close this control's screen.
    if (by_user)
        m_range_user_changed = 1;
    if (call_back && HasCallback())
    {
        FillCallbackInfo(&info);
        info.range_by_user = by_user;
        CallCallback(&info);
    }
}

char MWinButton::RangeGetRange(float* low, float* high)
{
    if (!low || !high)
        return 0;
    // A range within a hair of the minimum span, allowing for float rounding, counts as one value
    // and returns 1. It takes the midpoint, or the limit it touches. For example, [0, 0.1] with
    // limit 0 gives 0.
    if (m_range_high - m_range_low <= m_range_min_span * 1.00001f)
    {
        float value = (m_range_low + m_range_high) / 2;
        if (m_range_low == m_range_min)
            value = m_range_min;
        else if (m_range_high == m_range_max)
            value = m_range_max;
        *low = *high = value;
        return 1;
    }
    *low = m_range_low;
    *high = m_range_high;
    // A true range returns 0 with both ends.
    return 0;
}

char MWinButton::RangeGetAcualRangeValues(float* low, float* high) { return RangeGetRange(low, high); }

void MWinButton::RangeSetAutoText(char on, char decimal_places, char keep_text_as_prefix)
{
    const char* text = m_text[0];  // an allocated text, empty or not
    // The prefix length is fixed from the text at the time of this call.
    m_range_prefix_len = (keep_text_as_prefix && text) ? (int)strlen(text) : 0;
    // Only 1 to 3 places are supported; anything else becomes 1.
    if (decimal_places < 1 || decimal_places > 3)
    {
        DebugErrorAlt(ENG_FUNC, "Decimal places=%d not supported", decimal_places);
        decimal_places = 1;
    }
    // The value is stored as places + 1, so 0 means auto text is off.
    m_range_auto_text = on ? (char)(decimal_places + 1) : 0;
    RangeUpdateText();
}

void MWinButton::RangeUpdateText()
{
    const char* text = m_text[0];
    if (!m_range_auto_text || !text)
        return;
    const int places = m_range_auto_text - 1;
    char out[MWIN_BUTTON_TEXT_LIMIT];
    // The prefix is capped at the text's length and leaves 64 characters for the numbers.
    const int prefix = std::min(m_range_prefix_len, (int)std::min(strlen(text), sizeof(out) - 64));
    int len = 0;
    if (prefix > 0)
        len = snprintf(out, sizeof(out), "%.*s ", prefix, text);
    float low = 0, high = 0;
    // With 2 places, a single value shows as "[0.50]" and a range as "[0.25,0.75]", after the
    // prefix and a space.
    if (RangeGetRange(&low, &high))
        snprintf(out + len, sizeof(out) - len, "[%.*f]", places, low);
    else
        snprintf(out + len, sizeof(out) - len, "[%.*f,%.*f]", places, low, places, high);
    SetText(out);
}

char MWinButton::RangeRegisterTwoFloatVariables(float* low, float* high, float mult, char call_back)
{
    // If registration fails, this returns 0 and nothing is read.
    if (!RegisterTwoFloatVariables(low, high, mult))
        return 0;
    RangeUpdateFromRegisteredVariables(call_back);
    return 1;
}

void MWinButton::RangeUpdateFromRegisteredVariables(char call_back)
{
    if (m_var.type != MWIN_VAR_TWO_FLOATS || !m_var.float_low_p || !m_var.float_high_p)
        return;
    // Reading variables counts as not by the user, so it never marks a user change.
    RangeSetRange(*m_var.float_low_p * m_var.float_mult, *m_var.float_high_p * m_var.float_mult, 0, call_back);
}

void MWinButton::RangeGetScreenXPos(float* low_x, float* high_x)
{
    float hw, hs, m;
    RangeHandleSizes(this, &hw, &hs, &m);
    const float x = m_actual_area.x, w = m_actual_area.w;
    // With equal limits, both handles sit at the left, hs apart.
    float lx = x + m, hx = x + m + hs;
    if (m_range_max != m_range_min)
    {
        // For example, with x 0, w 220, m 10 and hs 20, u is 180. Low 0.25 then maps to 55 and
        // high 0.75 to 165.
        const float u = w - 2 * m - hs;
        lx = (m_range_low - m_range_min) * u / (m_range_max - m_range_min) + x + m;
        hx = (m_range_high - m_range_min) * u / (m_range_max - m_range_min) + x + m + hs;
    }
    if (low_x)
        *low_x = lx;
    if (high_x)
        *high_x = hx;
}

float MWinButton::RangeGetXPosFromScreen(float px, signed char* zone)
{
    float hw, hs, m;
    RangeHandleSizes(this, &hw, &hs, &m);
    const float x = m_actual_area.x, w = m_actual_area.w;
    float lx, hx;
    RangeGetScreenXPos(&lx, &hx);
    if (zone)
    {
        // Checks run from the outside in: the control's edges, then beyond the handles, then a
        // handle width hw inside each end, and otherwise the bar between the handles.
        if (px < x)
            *zone = RANGE_ZONE_LEFT_OF_CONTROL;
        else if (px >= x + w)
            *zone = RANGE_ZONE_RIGHT_OF_CONTROL;
        else if (px < lx)
            *zone = RANGE_ZONE_LEFT_OF_LOW;
        else if (px >= hx)
            *zone = RANGE_ZONE_RIGHT_OF_HIGH;
        else if (px < lx + hw)
            *zone = RANGE_ZONE_LOW_HANDLE;
        else if (px >= hx - hw)
            *zone = RANGE_ZONE_HIGH_HANDLE;
        else
            *zone = RANGE_ZONE_BAR;
    }
    const char left_of_control = px < x, inside_right = px < x + w;
    // While a handle is dragged, the pointer is shifted by hw toward the other handle. A bar drag
    // uses it unchanged.
    if (m_dragging)
    {
        if (m_range_dragged_part == RANGE_ZONE_HIGH_HANDLE)
            px -= hw;
        else if (m_range_dragged_part == RANGE_ZONE_LOW_HANDLE)
            px += hw;
    }
    // A zero usable width returns 0 rather than dividing by zero.
    const float u = w - 2 * m - 2 * hw;
    if (u == 0)
        return 0;
    // For example, with x 0, w 220, m 10 and hw 20, u is 160, so px 110 maps to 0.5 on limits [0,
    // 1].
    float value = (m_range_max - m_range_min) * (px - (x + m + hw)) / u + m_range_min;
    // The value is clamped only on the side the pointer is still inside. Beyond the control it may
    // pass a limit, which RangeSetRange then clamps.
    if (!left_of_control)
        value = std::max(value, m_range_min);
    if (inside_right)
        value = std::min(value, m_range_max);
    return value;
}

char MWinButton::RangeHandleMouseButtonPressed(char other_button, char down)
{
    // A release, or any other button, ends the drag.
    if (other_button || !down)
    {
        RangeDraggingOver();
        return 1;
    }
    signed char zone = 0;
    const float value = RangeGetXPosFromScreen(m_mw->GetViewportMouseX(), &zone);
    switch (zone)
    {
    case RANGE_ZONE_LOW_HANDLE:
    case RANGE_ZONE_BAR:
    case RANGE_ZONE_HIGH_HANDLE:
        m_range_dragged_part = zone;
        // The offset keeps the grab point during a bar drag, so low follows the pointer without
        // jumping.
        m_range_drag_offset = m_range_low - value;
        m_dragging = 1;
        RangeHandleDragging();
        break;
    // A click beyond a handle only logs a message.
    case RANGE_ZONE_RIGHT_OF_HIGH:
        DebugInfo("JUMP RIGHT");
        break;
    case RANGE_ZONE_LEFT_OF_LOW:
        DebugInfo("JUMP LEFT");
        break;
    default:
        break;
    }
    return 1;
}

void MWinButton::RangeHandleDragging()
{
    const float v = RangeGetXPosFromScreen(m_mw->GetViewportMouseX(), nullptr);
    float low = m_range_low, high = m_range_high;
    switch (m_range_dragged_part)
    {
    case RANGE_ZONE_HIGH_HANDLE:
        high = v;
        // Dragging one handle past the span pushes the other handle along. Limits are applied
        // afterwards by RangeSetRange.
        if (v - low < m_range_min_span)
            low = v - m_range_min_span;
        break;
    case RANGE_ZONE_LOW_HANDLE:
        low = v;
        if (high - v < m_range_min_span)
            high = v + m_range_min_span;
        break;
    case RANGE_ZONE_BAR:
    {
        // A bar drag keeps the width d and stops against whichever limit it reaches.
        const float d = high - low;
        low = m_range_drag_offset + v;
        if (low < m_range_min)
        {
            low = m_range_min;
            high = m_range_min + d;
        }
        else
        {
            high = low + d;
            if (high > m_range_max)
            {
                low = m_range_max - d;
                high = m_range_max;
            }
        }
        break;
    }
    default:
        return;
    }
    RangeSetRange(low, high, 1, 1);
}

void MWinButton::RangeDraggingOver()
{
    // The final callback runs only if the user changed the range during the drag. It passes the
    // same range with by_user 0, so RangeSetRange takes its unchanged path and just calls back.
    m_dragging = 0;
    if (!m_range_user_changed)
        return;
    // Cleared first: the final callback may close this control's screen.
    m_range_user_changed = 0;
    RangeSetRange(m_range_low, m_range_high, 0, 1);
}

char MWinButton::RangeHandleKeyDown(int key)
{
    // Each arrow key step is 1% of the full span.
    const float step = (m_range_max - m_range_min) / 100;
    float low = m_range_low, high = m_range_high;
    switch (key)
    {
    // The down key centres the current width between the limits.
    case ENG_KEY_DOWN:
    {
        const float d = high - low;
        low = (m_range_min + m_range_max) / 2 - d / 2;
        high = low + d;
        break;
    }
    case ENG_KEY_UP:
        // The up key asks for 0 to 0, which RangeSetRange widens to the span. For example, limits
        // 0 to 1 give [0, 0.1].
        low = high = 0;
        break;
    case ENG_KEY_LEFT:
    case ENG_KEY_RIGHT:
    {
        const float delta = key == ENG_KEY_LEFT ? -step : step;
        // Control moves only low, shift moves only high, and with neither key both ends move.
        const char control = eng_key_down[ENG_KEY_CONTROL] != 0, shift = eng_key_down[ENG_KEY_SHIFT] != 0;
        if (control)
            low += delta;
        else if (shift)
            high += delta;
        else
        {
            low += delta;
            high += delta;
        }
        break;
    }
    default:
        return 0;
    }
    // Keys pass by_user 0, so they never set m_range_user_changed.
    RangeSetRange(low, high, 0, 1);
    return 1;
}

void MWinButton::RangeRenderButton(_MWinTextureState state)
{
    MWinLayoutSettings* l = GetLayoutSettings();
    MWinTextures* textures = m_mw->GetTextures();
    // Drawing needs layout settings, textures and a positive bar thickness.
    if (!l || !textures || !(l->hbar_thickness > 0))
        return;
    float lx, hx;
    RangeGetScreenXPos(&lx, &hx);
    if (!(lx < hx))
        return;
    const float hw = l->range_values[0], m = l->arrow_margin, bar_h = l->hbar_thickness;
    const float bar_y = m_actual_area.y + m_actual_area.h / 2 - bar_h / 2;
    const _ColourRGBA* tint = m_tint_mode ? &m_tint_colour : nullptr;
    const int bar = textures->GetStandardTexButNum(MWIN_STD_TEXBUT_SCROLL_BUTTON);
    // The middle of the scroll-button texture (u from 0.25 to 0.75) stretches between the handles,
    // and its two outer quarters form the handles.
    if (hx - lx > 2 * hw)
        textures->DrawTextureButtonPart(bar, state, lx + hw, bar_y, hx - lx - 2 * hw, bar_h, 0.25f, 0, 0.75f, 1, tint);
    if (hw > 0)
    {
        textures->DrawTextureButtonPart(bar, state, lx, bar_y, hw, bar_h, 0, 0, 0.25f, 1, tint);
        textures->DrawTextureButtonPart(bar, state, hx - hw, bar_y, hw, bar_h, 0.75f, 0, 1, 1, tint);
    }
    // Arrows are drawn only when the bar and handles exceed 4 pixels, inset by the margin.
    if (bar_h > 4 && hw > 4)
    {
        textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_LEFT_ARROW), state, lx + m,
                                    bar_y + m, hw - 2 * m, bar_h - 2 * m, tint);
        textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_RIGHT_ARROW), state,
                                    hx - hw + m, bar_y + m, hw - 2 * m, bar_h - 2 * m, tint);
    }
}

// Text is drawn the same way as for normal buttons.
void MWinButton::RangeRenderText() { RenderNormalText(); }

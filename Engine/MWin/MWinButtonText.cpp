// MWinButton texts and their look: the two texts, language tokens, the scrolling ticker, the
// font, text scale and colour, the tint and the button colour.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinFonts.h"
#include "Engine/MWin/MWinWindow.h"

// One buffer for all controls' printed texts; the text is copied out of it at once.
static char print_buffer[MWIN_BUTTON_PRINT_BUFFER_SIZE];

// Formats into the shared buffer bounded by its size, then cuts at the printed-text limit.
static const char* FormatIntoPrintBuffer(const char* format, va_list args)
{
    vsnprintf(print_buffer, sizeof(print_buffer), format, args);
    print_buffer[MWIN_BUTTON_PRINT_TEXT_LIMIT] = 0;
    return print_buffer;
}

// ---- Texts ----

char MWinButton::AllocAndSetText(int num, const char* text)
{
    // Each text operation first checks that the button is still created. If it is not, the call
    // returns 0 and leaves the texts unchanged.
    if (!AreWeStillCreatedOk())
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
        return 0;
    }
    // Only slots 0 and 1 exist. FreeText uses the same range check.
    if (num < 0 || num >= 2)
    {
        DebugError(ENG_FUNC, "Invalid text num");
        return 0;
    }
    // The old text is freed first. A null or empty text therefore just clears the slot and still
    // returns 1, and a failed allocation leaves the slot empty rather than holding the old text.
    FreeText(num);
    if (!text || !text[0])
        return 1;
    size_t length = strlen(text);
    // One extra byte holds the terminator that memcpy copies along with the text.
    char* copy = (char*)EngMalloc(length + 1, ENG_FUNC, 0);
    if (!copy)
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
        m_text_len[num] = 0;
        return 0;
    }
    memcpy(copy, text, length + 1);
    m_text[num] = copy;
    m_text_len[num] = (int)length;
    // m_text_alloc_count counts live text allocations. FreeText takes one off each time it frees a
    // slot, so the two calls stay paired.
    m_text_alloc_count++;
    // A text at or over the limit is still stored in full; the length is only reported.
    if (length >= MWIN_BUTTON_TEXT_LIMIT)
        DebugError(ENG_FUNC, "String too long");
    return 1;
}

void MWinButton::FreeText(int num)
{
    if (!AreWeStillCreatedOk())
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
        return;
    }
    if (num < 0 || num >= 2)
    {
        DebugError(ENG_FUNC, "Invalid text num");
        return;
    }
    // The length is reset even when the slot held nothing, so a freed slot always reads as empty.
    if (m_text[num])
    {
        EngFree(m_text[num], 0, ENG_FUNC);
        m_text[num] = nullptr;
        m_text_alloc_count--;
    }
    m_text_len[num] = 0;
}

void MWinButton::FreeTexts()
{
    FreeText(0);
    FreeText(1);
}

void MWinButton::SetText(const char* text)
{
    // Plain text turns language-token mode off, so a later NewLanguageSet no longer re-resolves a
    // token for this button.
    m_lang_on = 0;
    AllocAndSetText(0, text);
    RedrawNeeded();
}

void MWinButton::SetText2(const char* text)
{
    // Unlike SetText, this neither clears language mode nor asks for a redraw.
    AllocAndSetText(1, text);
}

void MWinButton::SetTexts(const char* text1, const char* text2)
{
    // Both slots are replaced, but no redraw is requested here.
    m_lang_on = 0;
    AllocAndSetText(0, text1);
    AllocAndSetText(1, text2);
}

char MWinButton::DoSetText(int num, const char* text)
{
    return AllocAndSetText(num, text);
}

void MWinButton::SetTextPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // SetText copies the formatted text straight away, so the next printf-style call can reuse the
    // shared buffer.
    FormatIntoPrintBuffer(format, args);
    va_end(args);
    SetText(print_buffer);
}

void MWinButton::SetMultilineTextPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatIntoPrintBuffer(format, args);
    va_end(args);
    SetMultilineText(print_buffer);
}

void MWinButton::SetMultilineText(const char* text)
{
    m_lang_on = 0;
    AllocAndSetText(0, text);
    // The multiline flag is set after the text is stored, and no redraw is requested.
    m_multiline = 1;
}

void MWinButton::SetTextToMultiline(char on)
{
    // Any nonzero argument is stored as 1.
    m_multiline = on ? 1 : 0;
}

char MWinButton::HasText(int num)
{
    // A slot counts as having text only when it is non-null and non-empty. AllocAndSetText never
    // stores an empty string, so a non-null slot is non-empty.
    if (num == 0)
        return m_text[0] && m_text[0][0];
    if (num == 1)
        return m_text[1] && m_text[1][0];
    // Any other slot number is logged and reported as having no text.
    DebugError(ENG_FUNC, "Invalid text number %d", num);
    return 0;
}

char MWinButton::HasText()
{
    return HasText(0);
}

char MWinButton::HasText2()
{
    return HasText(1);
}

const char* MWinButton::GetTextP(int num)
{
    if (num != 0 && num != 1)
    {
        DebugError(ENG_FUNC, "Invalid text number %d", num);
        return nullptr;
    }
    // An empty slot gives nullptr, so callers test HasText or HasText2 before reading.
    if (!m_text[num])
    {
        DebugError(ENG_FUNC, num == 0 ? "No text present. Ensure call HasText() first."
                                      : "No text present. Ensure call HasText2() first.");
        return nullptr;
    }
    return m_text[num];
}

const char* MWinButton::GetTextP()
{
    return GetTextP(0);
}

const char* MWinButton::GetTextP2()
{
    return GetTextP(1);
}

char MWinButton::SetTextLanguageToken(const char* token)
{
    // A token is accepted only when the language system is set up, the token is non-empty, it fits
    // m_lang_token with its terminator (length below MWIN_BUTTON_TOKEN_SIZE), and the language
    // system knows it.
    if (EngLanguagesIsSetup() && token && token[0] && strlen(token) < MWIN_BUTTON_TOKEN_SIZE &&
        EngLanguagesGetTokenNumForToken(token, 1) >= 0)
    {
        // NewLanguageSet passes m_lang_token itself. The pointer test skips a self-copy, and
        // memmove would cope with overlap anyway.
        if (token != m_lang_token)
            memmove(m_lang_token, token, strlen(token) + 1);
        eint sub_texts = 0;
        m_lang_token_num = EngLanguagesGetTokenNumAndNumSubTextsForToken(m_lang_token, &sub_texts);
        m_lang_num_sub_texts = sub_texts;
        m_lang_on = 1;
        // The lengths come from the current language's sub texts. A token with one sub text gives
        // m_text_len[0] its length and m_text_len[1] = 0. The m_text strings are left as they
        // were.
        m_text_len[0] = sub_texts > 0 ? (int)strlen(EngLanguagesGetString(m_lang_token, 0)) : 0;
        m_text_len[1] = sub_texts > 1 ? (int)strlen(EngLanguagesGetString(m_lang_token, 1)) : 0;
        RedrawNeeded();
        return 1;
    }
    // A rejected token clears all language state and returns 0, and it does not request a redraw.
    m_lang_on = 0;
    m_lang_token[0] = 0;
    m_lang_token_num = -1;
    m_lang_num_sub_texts = 0;
    return 0;
}

void MWinButton::NewLanguageSet()
{
    // Resolving the token again makes the stored lengths follow the newly chosen language.
    if (m_lang_on)
        SetTextLanguageToken(m_lang_token);
    RedrawNeeded();
}

void MWinButton::SetScrollingText(const char* text, float speed, char start_at_right)
{
    // The old ticker is freed first, so a null or empty text simply removes the ticker.
    if (m_scroll_text)
    {
        EngFree(m_scroll_text, 0, ENG_FUNC);
        m_scroll_text = nullptr;
        m_scroll_text_len = 0;
    }
    if (!text || !text[0])
        return;
    m_scroll_text = EngMallocStringFromString(text, 1, "SetScrollingText");
    if (!m_scroll_text)
        return;
    m_scroll_text_len = (int)strlen(m_scroll_text);
    // The start offset depends on start_at_right. A 200-wide area with start_at_right set gives
    // -225.0; otherwise the offset is 10.0.
    m_scroll_offset = start_at_right ? -25.0f - m_actual_area.w : 10.0f;
    m_scroll_speed = speed;
    // Left alignment is forced and both static texts are freed, so the button then carries only
    // the ticker.
    m_align = MWIN_TEXT_ALIGN_LEFT;
    FreeTexts();
}

// The offset grows by speed × 60 × frame time. At speed 2 and a 0.5 s frame it advances by 60.
void MWinButton::ScrollingTextTick()
{
    // eng_main_frames_per_second holds the seconds the last frame took.
    m_scroll_offset += m_scroll_speed * 60.0f * eng_main_frames_per_second;
}

float MWinButton::GetTextWidth()
{
    // Multiline text, an empty slot or any negative font number gives 0 here. GetTextFont would
    // serve a negative number through GetFont rather than as a user font.
    if (m_multiline || !HasText(0) || m_font_num < 0)
        return 0.0f;
    EngFont* font = GetTextFont();
    if (!font)
        return 0.0f;
    // The font object is shared, so this button's colour and scale are applied before measuring.
    // That way the width includes its text scale.
    UpdateTextFontColourAndScale();
    return font->GetStringWidth(m_text[0]);
}

char MWinButton::CalcMultilineTextBoxSize(float* width, float* height)
{
    // Both outputs are zeroed up front, so every early return leaves them at 0.
    if (width)
        *width = 0.0f;
    if (height)
        *height = 0.0f;
    // Only the "none" font is excluded here, unlike GetTextWidth, which excludes every negative
    // font number.
    if (!m_multiline || !HasText(0) || m_font_num == MWIN_FONT_NUM_NONE)
        return 0;
    EngFont* font = GetTextFont();
    if (!font)
        return 0;
    UpdateTextFontColourAndScale();
    float widest = 0.0f, total = 0.0f;
    int lines = 0;
    char all_shown = 0;
    // The call uses the area's x, y and width with a height of 480, and the results written to
    // widest and total become the box size.
    font->DrawMultilineText(m_actual_area.x, m_actual_area.y, m_actual_area.w, 480.0f, (char)m_align, 0, m_text[0], 0,
                            0, &widest, &total, &lines, &all_shown);
    if (width)
        *width = widest;
    if (height)
        *height = total;
    return 1;
}

void MWinButton::GetTextXLimits(float* left, float* right, float margin)
{
    // A negative margin means the button's own m_text_margin is used.
    if (margin < 0.0f)
        margin = m_text_margin;
    float l = m_actual_area.x + margin;
    float r = m_actual_area.x + m_actual_area.w - margin;
    // A checkbox reserves twice its gap plus its box width at the right edge.
    if (m_type == MWIN_BUTTON_TYPE_CHECKBOX)
    {
        MWinLayoutSettings* layout = GetLayoutSettings();
        if (layout)
            r -= 2.0f * (layout->checkbox_gap + layout->checkbox_width);
    }
    float inset_left = l - m_actual_area.x;
    float inset_right = m_actual_area.x + m_actual_area.w - r;
    // The larger inset is applied to both sides so the text range stays centred. For example, x=0,
    // w=100, margin 5 and a 20-unit checkbox reserve give insets 5 and 25, so left is 25 and right
    // is 75.
    float inset = inset_left > inset_right ? inset_left : inset_right;
    if (left)
        *left = m_actual_area.x + inset;
    if (right)
        *right = m_actual_area.x + m_actual_area.w - inset;
}

// ---- Font and text look ----

char MWinButton::SetFont(const char* font_id)
{
    // An empty id falls back to the default font and reports failure with 0.
    if (MWinIsIDEmpty(font_id))
    {
        DebugError(ENG_FUNC, "Font id is empty");
        MWinCopyID(m_font_id, MWIN_FONT_DEFAULT);
        m_font_num = MWIN_FONT_NUM_STANDARD;
        return 0;
    }
    if (!strcmp(font_id, MWIN_FONT_DEFAULT))
    {
        m_font_num = MWIN_FONT_NUM_STANDARD;
    }
    else if (!strcmp(font_id, MWIN_FONT_NONE))
    {
        m_font_num = MWIN_FONT_NUM_NONE;
    }
    else
    {
        // Other ids are looked up among the window's user fonts. A missing fonts object counts as
        // "not found" and falls back to the default font.
        int num = (m_mw && m_mw->GetFonts()) ? m_mw->GetFonts()->GetFontNumFromID(font_id) : -1;
        if (num < 0)
        {
            DebugError(ENG_FUNC, "User font <%s> not found", font_id);
            MWinCopyID(m_font_id, MWIN_FONT_DEFAULT);
            m_font_num = MWIN_FONT_NUM_STANDARD;
            return 0;
        }
        m_font_num = num;
    }
    // font_id may be m_font_id itself, so a self-copy is skipped. On failure m_font_id holds the
    // default id instead.
    if (font_id != m_font_id)
        MWinCopyID(m_font_id, font_id);
    return 1;
}

EngFont* MWinButton::GetTextFont()
{
    if (!m_mw || !m_mw->GetFonts())
        return nullptr;
    // Non-negative numbers index user fonts, and negative numbers go to GetFont.
    if (m_font_num >= 0)
        return m_mw->GetFonts()->GetUserFont(m_font_num);
    return m_mw->GetFonts()->GetFont(m_font_num);
}

void MWinButton::UpdateButtonsTextStylesFromFontStyleID(const char* style_id)
{
    if (MWinIsIDEmpty(style_id))
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
        return;
    }
    if (!m_mw || !m_mw->GetFonts())
        return;
    // The style is looked up for the current font number, so it follows whatever SetFont last
    // chose.
    _MWinFontStyle* style = m_mw->GetFonts()->GetFontsFontStyle(m_font_num, style_id);
    if (!style)
        return;
    // SetTextColour, called next, also moves tint mode 1 to mode 2.
    SetTextScale(style->scale_x, style->scale_y);
    SetTextColour(style->r, style->g, style->b, style->a);
}

void MWinButton::SetTextScale(float x, float y)
{
    m_text_scale_x = x;
    m_text_scale_y = y;
    RedrawNeeded();
}

void MWinButton::SetTextScale(const _Vector2d* scale)
{
    if (scale)
        SetTextScale(scale->x, scale->y);
    else
        SetTextScale(1.0f, 1.0f);
}

// The check flag only raises a debug message; the setting is stored either way.
void MWinButton::SetTextScaleRelative(char on, char check)
{
    if (check)
        DebugError(ENG_FUNC, "Check call.");
    m_text_scale_relative = on;
}

void MWinButton::GetTextScaleNoOrientation(float* x, float* y)
{
    if (x)
        *x = m_text_scale_x;
    if (y)
        *y = m_text_scale_y;
}

void MWinButton::GetTextScaleIncludingOrientation(float* x, float* y)
{
    MWinLayoutSettings* layout = GetLayoutSettings();
    // A missing layout counts as a scale of 1.
    float lx = layout ? layout->text_scale_x : 1.0f;
    float ly = layout ? layout->text_scale_y : 1.0f;
    if (x)
        *x = m_text_scale_x * lx;
    if (y)
        *y = m_text_scale_y * ly;
}

void MWinButton::SetTextAlign(_MWinTextAlign align)
{
    m_align = align;
    RedrawNeeded();
}

void MWinButton::SetTextColour(float r, float g, float b, float a)
{
    // A negative channel leaves that channel unchanged. The RGB forms pass -1 as alpha to keep the
    // existing alpha.
    if (r >= 0.0f)
        m_text_colour.r = r;
    if (g >= 0.0f)
        m_text_colour.g = g;
    if (b >= 0.0f)
        m_text_colour.b = b;
    if (a >= 0.0f)
        m_text_colour.a = a;
    // From now on the tint colours the background only.
    if (m_tint_mode == 1)
        m_tint_mode = 2;
    RedrawNeeded();
}

void MWinButton::SetTextColour(float r, float g, float b)
{
    SetTextColour(r, g, b, -1.0f);
}

void MWinButton::SetTextColour(const _ColourRGBA* colour)
{
    if (colour)
        SetTextColour(colour->r, colour->g, colour->b, colour->a);
}

void MWinButton::SetTextColour(const _ColourRGB* colour)
{
    if (colour)
        SetTextColour(colour->r, colour->g, colour->b, -1.0f);
}

void MWinButton::SetTextTransparency(float a)
{
    // Unlike SetTextColour, this does not change the tint mode.
    m_text_colour.a = a;
    RedrawNeeded();
}

void MWinButton::GetTextColour(_ColourRGBA* colour)
{
    if (colour)
        *colour = m_text_colour;
}

void MWinButton::RecomputeBackColour()
{
    // m_back_colour is recomputed only while a button colour is on; otherwise it keeps its last
    // value.
    if (!m_button_colour_on)
        return;
    m_back_colour = m_button_colour;
    // Tint modes 1 and 2 both scale the background. For example, a button channel of 0.8 with a
    // tint of 0.5 gives 0.4. Only mode 1 also scales the text (see UpdateTextFontColour).
    if (m_tint_mode != 0)
    {
        m_back_colour.r *= m_tint_colour.r;
        m_back_colour.g *= m_tint_colour.g;
        m_back_colour.b *= m_tint_colour.b;
        m_back_colour.a *= m_tint_colour.a;
    }
}

void MWinButton::SetColour(const _ColourRGBA* colour)
{
    if (!colour)
    {
        // Null switches the tint off without recomputing the background or asking for a redraw.
        // m_tint_colour keeps its values.
        m_tint_mode = 0;
        return;
    }
    m_tint_mode = 1;
    m_tint_colour = *colour;
    RecomputeBackColour();
    RedrawNeeded();
}

void MWinButton::SetColour(float r, float g, float b, float a)
{
    _ColourRGBA colour = {r, g, b, a};
    SetColour(&colour);
}

void MWinButton::SetColour(_ColourRGB* colour)
{
    // This form keeps the tint's alpha. Null resets the RGB to white and switches the tint off.
    if (colour)
    {
        m_tint_mode = 1;
        m_tint_colour.r = colour->r;
        m_tint_colour.g = colour->g;
        m_tint_colour.b = colour->b;
    }
    else
    {
        m_tint_colour.r = m_tint_colour.g = m_tint_colour.b = 1.0f;
        m_tint_mode = 0;
    }
    RecomputeBackColour();
    RedrawNeeded();
}

void MWinButton::SetTransparency(float a)
{
    // Full opacity with no tint changes nothing but the stored alpha, so the tint stays off.
    if (m_tint_mode == 0 && a == 1.0f)
    {
        m_tint_colour.a = 1.0f;
        return;
    }
    // Any other alpha switches the tint on, with whatever RGB m_tint_colour already holds.
    m_tint_mode = 1;
    if (m_tint_colour.a != a)
    {
        m_tint_colour.a = a;
        RecomputeBackColour();
        RedrawNeeded();
    }
}

void MWinButton::GetColour(_ColourRGBA* colour)
{
    if (!colour)
        return;
    // With the tint off, white is reported.
    if (m_tint_mode != 0)
        *colour = m_tint_colour;
    else
        *colour = {1.0f, 1.0f, 1.0f, 1.0f};
}

const _ColourRGBA* MWinButton::GetColour()
{
    // The static white gives a stable address to return when the tint is off.
    static const _ColourRGBA white = {1.0f, 1.0f, 1.0f, 1.0f};
    return m_tint_mode != 0 ? &m_tint_colour : &white;
}

float MWinButton::GetTransparency()
{
    return m_tint_mode != 0 ? m_tint_colour.a : 1.0f;
}

void MWinButton::SetButtonColour(_ColourRGBA* colour)
{
    if (colour)
    {
        m_button_colour_on = 1;
        m_button_colour = *colour;
        RecomputeBackColour();
    }
    else
    {
        // Null resets the button colour to white and switches it off, but m_back_colour is not
        // recomputed.
        m_button_colour = {1.0f, 1.0f, 1.0f, 1.0f};
        m_button_colour_on = 0;
    }
    RedrawNeeded();
}

void MWinButton::SetButtonColour(float r, float g, float b, float a)
{
    _ColourRGBA colour = {r, g, b, a};
    SetButtonColour(&colour);
}

// The value and user pointer are stored beside the callback. Nothing in this file calls the
// callback.
void MWinButton::SetExtraRenderCB(MWIN_BUTTON_RENDER_CB cb, int value, void* user)
{
    m_extra_render_cb = cb;
    m_extra_render_value = value;
    m_extra_render_user = user;
}

void MWinButton::UpdateTextFontColour(EngFont* font, _ColourRGBA* override_colour)
{
    if (!font || !m_mw)
        return;
    // The settings' multiplier scales only the alpha, and only for a disabled button.
    float multiplier = m_mw->GetSettings()->text_colour_multiplier;
    _ColourRGBA colour;
    if (override_colour)
    {
        colour = *override_colour;
    }
    else
    {
        colour = m_text_colour;
        // Only tint mode 1 scales the text. After a SetTextColour call, mode 2 leaves the text
        // colour as it was set.
        if (m_tint_mode == 1)
        {
            colour.r *= m_tint_colour.r;
            colour.g *= m_tint_colour.g;
            colour.b *= m_tint_colour.b;
            colour.a *= m_tint_colour.a;
        }
    }
    // For example, alpha 1.0 with a multiplier of 0.5 on a disabled button draws at 0.5.
    if (!m_enabled)
        colour.a *= multiplier;
    font->SetColour(&colour);
}

void MWinButton::UpdateTextFontColourAndScale()
{
    EngFont* font = GetTextFont();
    if (!font)
        return;
    UpdateTextFontColour(font, nullptr);
    float sx = m_text_scale_x, sy = m_text_scale_y;
    MWinLayoutSettings* layout = GetLayoutSettings();
    // The layout scale applies only when both of its axes are positive.
    if (layout && layout->text_scale_x > 0.0f && layout->text_scale_y > 0.0f)
    {
        sx *= layout->text_scale_x;
        sy *= layout->text_scale_y;
    }
    // Buttons in auto-resizing windows are further scaled by the main window's widescreen and
    // narrowscreen ratios.
    if (m_window && m_window->GetAutoResizeFlag())
    {
        sx *= eng_main_window_x_widescreen_ratio;
        sy *= eng_main_window_y_narrowscreen_ratio;
    }
    // Relative scaling multiplies by the inverse window ratios.
    if (m_text_scale_relative)
    {
        sx *= eng_main_window_x_ratio_inv;
        sy *= eng_main_window_y_ratio_inv;
    }
    // The factors multiply. For example, a button scale of 1.2 with a layout scale of 1.5 gives
    // 1.8 before the window ratios.
    font->SetScale(sx, sy);
}

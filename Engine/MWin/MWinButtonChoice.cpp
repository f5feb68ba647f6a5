// MWinButton choice (kind 9): one item of n, shown either as the selected item's text between a
// left and a right arrow, or as all items side by side as boxes with the selected one pressed.
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinTextures.h"

// The text of item `item` of a choice, list or panel, from whichever source supplies them; null
// for an index outside the list or when no source has it.
const char* MWinButton::GetItemText(MWIN_STR_CB cb, const char** strings, char from_token, int num, int item)
{
    // Sources are tried in order: callback, string array, then language token. A token gives null
    // for an item beyond its sub-text count.
    if (item < 0 || item >= num)
        return nullptr;
    if (cb)
        return cb(item, this, m_strings_cb_user);
    if (strings)
        return strings[item];
    // Setting a text drops the token's flag but keeps the token, so the items stay reachable.
    if (from_token && m_lang_token[0])
    {
        eint sub_texts = 0;
        if (EngLanguagesGetTokenNumAndNumSubTextsForToken(m_lang_token, &sub_texts) >= 0 && item < sub_texts)
            return EngLanguagesGetString(m_lang_token, item);
    }
    return nullptr;
}

const char* MWinButton::ChoiceGetItemString(int item)
{
    // Returns the selected source's text for one item, or null when the index is outside the list.
    return GetItemText(m_choice_str_cb, m_choice_strings, m_choice_from_token, m_choice_num, item);
}

void MWinButton::ChoiceReset()
{
    // Empty choice: no items, no source and selection 0. A highlighted value of -1 means no item
    // is under the pointer.
    m_choice_arrows = 0;
    m_choice_sel = 0;
    m_choice_num = 0;
    m_choice_str_cb = nullptr;
    m_choice_strings = nullptr;
    m_choice_from_token = 0;
    m_choice_highlight_cbs = 0;
    m_choice_highlighted = -1;
    m_choice_double_width = 0;
    m_choice_width_mult = 0.0f;
}

// Does nothing when the form is unchanged. The second argument is ignored.
void MWinButton::ChoiceUseArrows(char arrows, char)
{
    if (m_choice_arrows == arrows)
        return;
    m_choice_arrows = arrows;
    ChoiceUpdateArrows();
    m_ready = 1;
}

char MWinButton::ChoiceIsUsingArrows()
{
    return m_type == MWIN_BUTTON_TYPE_CHOICE && m_choice_arrows;
}

void MWinButton::ChoiceSetStrings(int num, const char** strings)
{
    // A bad count or a null array is logged and nothing changes. Otherwise the selection returns
    // to 0 without writing the bound variable or calling back, and any token is cleared so the
    // array is the only source.
    if (num < 1)
    {
        DebugError(ENG_FUNC, "invalid num %d (ID: %s)", num, MWinDisplayID(m_id));
        return;
    }
    if (!strings)
    {
        DebugError(ENG_FUNC, "Null strings (ID: %s)", MWinDisplayID(m_id));
        return;
    }
    m_choice_sel = 0;
    m_choice_num = num;
    m_choice_strings = strings;
    m_choice_str_cb = nullptr;
    m_choice_from_token = 0;
    SetTextLanguageToken("");
    m_ready = 1;
    ChoiceUpdateArrows();
}

void MWinButton::ChoiceSetStringsCallback(int num, MWIN_STR_CB cb, void* user)
{
    // A non-null user pointer is stored even when the call is then refused, and a null one keeps
    // the previous pointer.
    if (user)
        m_strings_cb_user = user;
    if (num < 1)
    {
        DebugError(ENG_FUNC, "invalid num entries %d (ID: %s)", num, MWinDisplayID(m_id));
        return;
    }
    if (!cb)
    {
        DebugError(ENG_FUNC, "Null callback entry (ID: %s)", MWinDisplayID(m_id));
        return;
    }
    m_choice_sel = 0;
    m_choice_num = num;
    m_choice_strings = nullptr;
    m_choice_str_cb = cb;
    m_choice_from_token = 0;
    SetTextLanguageToken("");
    m_ready = 1;
    ChoiceUpdateArrows();
}

void MWinButton::ChoiceSetStringsLanguageToken(int num, const char* token)
{
    if (num < 1)
    {
        DebugError(ENG_FUNC, "invalid num %d (ID: %s)", num, MWinDisplayID(m_id));
        return;
    }
    if (!token || !token[0])
    {
        DebugError(ENG_FUNC, "Null token (ID: %s)", MWinDisplayID(m_id));
        return;
    }
    m_choice_sel = 0;
    m_choice_num = num;
    m_choice_strings = nullptr;
    m_choice_str_cb = nullptr;
    m_choice_from_token = 1;
    // The token is stored as the button's text token, and GetItemText reads items from it.
    SetTextLanguageToken(token);
    m_ready = 1;
    ChoiceUpdateArrows();
}

void MWinButton::ChoiceSetNumItems(int num)
{
    m_choice_num = num;
    // Reapplies the current selection to the new count, without calling back.
    ChoiceSetSel(m_choice_sel, 0);
    ChoiceUpdateArrows();
}

void MWinButton::ChoiceSetSel(int sel)
{
    ChoiceSetSel(sel, 0);
}

void MWinButton::ChoiceSetSel(int sel, char call_back_mode)
{
    // The valid range is -1 to num - 1, where -1 selects nothing. call_back_mode 0 never calls
    // back, 2 calls back only when the selection changes, and any other value calls back always.
    if (sel < -1 || sel > m_choice_num - 1)
    {
        DebugError(ENG_FUNC, "invalid sel : %d (m_id: %s, entries = %d)", sel, MWinDisplayID(m_id), m_choice_num);
        return;
    }
    char changed = sel != m_choice_sel;
    m_choice_sel = sel;
    if (m_choice_arrows)
    {
        // Item -1 shows no text.
        SetText(ChoiceGetItemString(sel));
        ChoiceUpdateArrows();
    }
    // The bound variable is written for every integer kind; float and colour bindings are left
    // alone.
    WriteRegisteredVariableInt(sel, MWIN_VAR_BIT(MWIN_VAR_CHAR) | MWIN_VAR_BIT(MWIN_VAR_UNSIGNED_CHAR) |
                                        MWIN_VAR_BIT(MWIN_VAR_INT8) | MWIN_VAR_BIT(MWIN_VAR_UINT8) |
                                        MWIN_VAR_BIT(MWIN_VAR_INT) | MWIN_VAR_BIT(MWIN_VAR_LONG) |
                                        MWIN_VAR_BIT(MWIN_VAR_INT16) | MWIN_VAR_BIT(MWIN_VAR_UINT16));
    RedrawNeeded();
    if (call_back_mode == 0 || (call_back_mode == 2 && !changed) || !HasCallback())
        return;
    _MWinButtonCallbackInfo info;
    FillCallbackInfo(&info);
    info.choice_item = sel;
    info.choice_highlight = 0;
    CallCallback(&info);
}

// Only this overload checks that the button is a choice. The variable's value is applied at once
// as the selection.
char MWinButton::ChoiceRegisterCharVariable(char* var, char call_back_mode)
{
    if (m_type != MWIN_BUTTON_TYPE_CHOICE)
        return 0;
    char ok = RegisterCharVariable(var);
    if (ok && var)
        ChoiceSetSel(*var, call_back_mode);
    return ok;
}

// This overload ignores the mode and never calls back.
char MWinButton::ChoiceRegisterCharVariable(signed char* var, char)
{
    char ok = RegisterInt8Variable(var);
    if (ok && var)
        ChoiceSetSel(*var, 0);
    return ok;
}

char MWinButton::ChoiceRegisterIntVariable(int* var, char call_back_mode)
{
    char ok = RegisterIntVariable(var, 1);
    if (ok && var)
        ChoiceSetSel(*var, call_back_mode);
    return ok;
}

char MWinButton::ChoiceRegisterInt16Variable(short* var, char call_back_mode)
{
    char ok = RegisterInt16Variable(var, 1);
    if (ok && var)
        ChoiceSetSel(*var, call_back_mode);
    return ok;
}

char MWinButton::ChoiceRegisterInt8Variable(signed char* var, char call_back_mode)
{
    char ok = RegisterInt8Variable(var);
    if (ok && var)
        ChoiceSetSel(*var, call_back_mode);
    return ok;
}

char MWinButton::ChoiceRegisterLongVariable(int* var, char call_back_mode)
{
    char ok = RegisterLongVariable(var, 1);
    if (ok && var)
        ChoiceSetSel(*var, call_back_mode);
    return ok;
}

void MWinButton::ChoiceSetSelectionExtraWidthMultiplier(float mult)
{
    // Any value above 1 turns on double width. Values other than 2 are logged but still accepted.
    // ChoiceGetItemWidth gives the selected item two units whatever the stored multiplier.
    if (mult > 1.0f)
    {
        if (mult != 2.0f)
            DebugError(ENG_FUNC, "Not supported yet for other sizes (can be).");
        m_choice_double_width = 1;
        m_choice_width_mult = mult;
    }
    else
    {
        m_choice_double_width = 0;
        m_choice_width_mult = 0.0f;
    }
}

// Arrows show only in arrow form, and only while the button is enabled and shown. The left arrow
// shows when there is a previous item and the right when there is a next one. For example, 3 items
// with selection 0 show only the right arrow.
void MWinButton::ChoiceUpdateArrows()
{
    if (m_choice_arrows && m_enabled && m_shown)
    {
        m_left_arrow = m_choice_sel > 0;
        m_right_arrow = m_choice_sel < m_choice_num - 1;
    }
    else
    {
        m_left_arrow = 0;
        m_right_arrow = 0;
    }
}

// With fewer than two items, the one item spans the whole width. With double width, the width is
// split into num + 1 units and the selected item takes two: a width of 200 with 3 items gives 100
// for the selected item and 50 for each other. Otherwise all items are equal.
float MWinButton::ChoiceGetItemWidth(int item)
{
    float w = m_actual_area.w;
    if (m_choice_num < 2)
        return w;
    if (m_choice_double_width)
    {
        float unit = w / (float)(m_choice_num + 1);
        return item == m_choice_sel ? 2.0f * unit : unit;
    }
    return w / (float)m_choice_num;
}

// With clamp, a pointer left of the button maps to item 0 and one right of it maps to the last
// item; without clamp, both give -1. An empty list gives -1 and is logged only when clamping.
int MWinButton::ChoiceGetItemFromMousePos(char clamp)
{
    if (m_choice_num < 1)
    {
        if (clamp)
            DebugError(ENG_FUNC, "Empty Choice List (ID =  %s)", MWinDisplayID(m_id));
        return -1;
    }
    float px = m_mw ? m_mw->GetViewportMouseX() : 0.0f;
    const _Dimension& a = m_actual_area;
    if (px < a.x)
        return clamp ? 0 : -1;
    if (px >= a.x + a.w)
        return clamp ? m_choice_num - 1 : -1;
    float start = a.x;
    for (int i = 0; i < m_choice_num; i++)
    {
        float width = ChoiceGetItemWidth(i);
        if (px >= start && px < start + width)
            return i;
        start += width;
    }
    return clamp ? m_choice_num - 1 : -1;
}

char MWinButton::ChoiceHandleMouseButtonPressed(char other_button, char down)
{
    if (other_button || !down)
        return 0;
    return m_choice_arrows ? ChoiceArrowsHandleMousePress() : ChoiceBoxesHandleMousePress();
}

char MWinButton::ChoiceHandleMouseButtonDoubleClicked(char other_button)
{
    // A double click counts as one more press.
    return ChoiceHandleMouseButtonPressed(other_button, 1) ? 1 : 0;
}

// The hit zone for each visible arrow reaches arrow_width + arrow_margin in from its edge and is
// arrow_height tall, centred vertically. A press outside both zones, or one past either end of the
// list, returns 0.
char MWinButton::ChoiceArrowsHandleMousePress()
{
    MWinLayoutSettings* layout = GetLayoutSettings();
    if (m_choice_num < 1 || !layout || !m_mw)
        return 0;
    float px = m_mw->GetViewportMouseX(), py = m_mw->GetViewportMouseY();
    const _Dimension& a = m_actual_area;
    float cy = a.y + a.h / 2.0f;
    float span = layout->arrow_width + layout->arrow_margin;
    char in_rows = py >= cy - layout->arrow_height / 2.0f && py < cy + layout->arrow_height / 2.0f;
    int step = 0;
    if (m_left_arrow && in_rows && px >= a.x && px < a.x + span)
        step = -1;
    else if (m_right_arrow && in_rows && px >= a.x + a.w - span && px < a.x + a.w)
        step = 1;
    int sel = m_choice_sel + step;
    if (step == 0 || sel < 0 || sel > m_choice_num - 1)
        return 0;
    // Held in a local before ChoiceSetSel, because its callback may delete this button.
    MWin* mw = m_mw;
    ChoiceSetSel(sel, 2);
    mw->PlaySound(MWIN_SOUND_CLICK);
    return 1;
}

char MWinButton::ChoiceBoxesHandleMousePress()
{
    // With clamping on, any item is found in a non-empty list. The click sound plays only when the
    // selection changed and the MWin is still on.
    int item = ChoiceGetItemFromMousePos(1);
    if (item < 0)
        return 0;
    char changed = item != m_choice_sel;
    MWin* mw = m_mw;
    ChoiceSetSel(item, 2);
    if (changed && mw && mw->IsOn())
        mw->PlaySound(MWIN_SOUND_CLICK);
    return 1;
}

// Runs only when highlight callbacks are on. Leaving the items resets the highlight without a
// callback, and staying on the same item does not repeat one. The highlight is recorded even when
// there is no callback.
void MWinButton::ChoiceHandleMouseMove()
{
    if (!m_choice_highlight_cbs)
        return;
    int item = ChoiceGetItemFromMousePos(0);
    if (item == -1)
    {
        m_choice_highlighted = -1;
        return;
    }
    if (item == m_choice_highlighted)
        return;
    m_choice_highlighted = item;
    if (!HasCallback())
        return;
    _MWinButtonCallbackInfo info;
    FillCallbackInfo(&info);
    info.choice_item = item;
    info.choice_highlight = 1;
    CallCallback(&info);
}

// Left and up step back and right and down step forward, stopping at either end. Return cycles
// forward and wraps to 0: with 3 items, selection 2 becomes 0. These keys report handled even when
// the selection cannot move.
char MWinButton::ChoiceHandleKeyDown(int key)
{
    switch (key)
    {
    case ENG_KEY_LEFT:
    case ENG_KEY_UP:
        if (m_choice_sel >= 1)
            ChoiceSetSel(m_choice_sel - 1, 2);
        return 1;
    case ENG_KEY_RIGHT:
    case ENG_KEY_DOWN:
        if (m_choice_sel < m_choice_num - 1)
            ChoiceSetSel(m_choice_sel + 1, 2);
        return 1;
    case ENG_KEY_RETURN:
        if (m_choice_num > 0)
            ChoiceSetSel(m_choice_sel >= m_choice_num - 1 ? 0 : m_choice_sel + 1, 2);
        return 1;
    default:
        return 0;
    }
}

// ---- Drawing ----

void MWinButton::ChoiceRenderBacks(_MWinTextureState state)
{
    if (m_choice_arrows)
        ChoiceArrowsDraw(state);
    else
        ChoiceBoxesDraw(state);
}

void MWinButton::ChoiceRenderText(_MWinTextureState state)
{
    if (m_choice_arrows)
        ChoiceArrowsDrawTexts(state);
    else
        ChoiceBoxesDrawTexts(state);
}

// Draws the normal background first. The arrows, centred vertically and inset by the margin, are
// drawn only while the button is enabled.
void MWinButton::ChoiceArrowsDraw(_MWinTextureState state)
{
    RenderNormalBack(state);
    MWinLayoutSettings* layout = GetLayoutSettings();
    if (!m_enabled || !layout || !m_mw || !m_mw->GetTextures())
        return;
    MWinTextures* textures = m_mw->GetTextures();
    const _Dimension& a = m_actual_area;
    float y = a.y + a.h / 2.0f - layout->arrow_height / 2.0f;
    if (m_left_arrow)
        textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_LEFT_ARROW), state,
                                    a.x + layout->arrow_margin, y, layout->arrow_width, layout->arrow_height, nullptr);
    if (m_right_arrow)
        textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_RIGHT_ARROW), state,
                                    a.x + a.w - layout->arrow_width - layout->arrow_margin, y, layout->arrow_width,
                                    layout->arrow_height, nullptr);
}

void MWinButton::ChoiceArrowsDrawTexts(_MWinTextureState)
{
    MWinLayoutSettings* layout = GetLayoutSettings();
    if (!layout)
        return;
    // The text is inset by a full arrow on both sides whether or not the arrows show, so it does
    // not shift when an arrow hides. A button too narrow for that inset draws no text.
    float inset = layout->arrow_margin + layout->arrow_width;
    if (m_actual_area.w - 2.0f * inset <= 0.0f)
        return;
    _Dimension saved = m_actual_area;
    m_actual_area.x += inset;
    m_actual_area.w -= 2.0f * inset;
    RenderNormalText();
    m_actual_area = saved;
}

// The draw state of one box of a box-form choice.
static _MWinTextureState ChoiceBoxState(char style, char active, char enabled, char selected)
{
    if (!enabled)
        return MWIN_TEXTURE_STATE_DISABLED;
    if (selected)
        return MWIN_TEXTURE_STATE_PRESSED;
    // Handheld devices light the box under the pointer with style 0; the desktop does not.
    if (style != 2 && active && style != 0)
        return MWIN_TEXTURE_STATE_ACTIVE;
    return MWIN_TEXTURE_STATE_NORMAL;
}

void MWinButton::ChoiceBoxesDraw(_MWinTextureState state)
{
    if (m_choice_num < 1)
    {
        RenderNormalBack(state);
        return;
    }
    // Without an MWin the style is 2, which never lights a box. The boxes are laid out left to
    // right using ChoiceGetItemWidth, and the passed state is used only for an empty list.
    char style = m_mw ? m_mw->GetSettings()->choice_box_style : 2;
    float x = m_actual_area.x;
    for (int i = 0; i < m_choice_num; i++)
    {
        float w = ChoiceGetItemWidth(i);
        _Dimension span = {x, m_actual_area.y, w, m_actual_area.h};
        RenderNormalBack(ChoiceBoxState(style, m_active, m_enabled, i == m_choice_sel), &span);
        x += w;
    }
}

void MWinButton::ChoiceBoxesDrawTexts(_MWinTextureState)
{
    EngFont* font = GetTextFont();
    MWinLayoutSettings* layout = GetLayoutSettings();
    if (m_choice_num < 1 || !font || !layout || !m_mw)
        return;
    // The tint multiplies each channel of the text colour.
    _ColourRGBA colour = m_text_colour;
    if (m_tint_mode != 0)
    {
        colour.r *= m_tint_colour.r;
        colour.g *= m_tint_colour.g;
        colour.b *= m_tint_colour.b;
        colour.a *= m_tint_colour.a;
    }
    float x = m_actual_area.x;
    for (int i = 0; i < m_choice_num; i++)
    {
        float w = ChoiceGetItemWidth(i);
        const char* text = ChoiceGetItemString(i);
        // An item with no text is skipped, but its width still advances x so later items stay in
        // place. On a disabled button, unselected items are drawn at half alpha.
        if (text)
        {
            _ColourRGBA item_colour = colour;
            if (!m_enabled && i != m_choice_sel)
                item_colour.a *= 0.5f;
            font->SetColour(&item_colour);
            _Dimension span = {x, m_actual_area.y, w, m_actual_area.h};
            m_mw->RenderText(m_font_num, MWIN_TEXT_ALIGN_CENTRE, layout->choice_box_gap, &span, nullptr, text, 0, 1,
                             m_shrink);
        }
        x += w;
    }
}

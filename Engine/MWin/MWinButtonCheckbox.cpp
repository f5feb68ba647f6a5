// MWinButton checkbox (kind 8): an on/off state drawn as a box beside the control's text.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinTextures.h"
#include "Engine/MWin/MWinWindow.h"

void MWinButton::CheckboxReset()
{
    // A text end of 0 means the text has not been measured, and a centred box is not drawn until
    // it has been.
    m_cb_state = 0;
    m_cb_text_end_x = 0.0f;
    m_ready = 1;
}

// Only 0 and 1 are accepted; any other value is logged and changes nothing. The arrows warning is
// only logged. The bound variable is written and the callback called even when the state is
// unchanged.
void MWinButton::CheckboxSet(char state, char call_back)
{
    if (state != 0 && state != 1)
    {
        DebugError(ENG_FUNC, "Invalid check parameter: %d", state);
        return;
    }
    if (m_left_arrow || m_right_arrow)
        DebugError(ENG_FUNC, "Arrows must be 0");
    m_cb_state = state;
    WriteRegisteredVariableInt(state, MWIN_VAR_BIT(MWIN_VAR_INT) | MWIN_VAR_BIT(MWIN_VAR_UNSIGNED_CHAR) |
                                          MWIN_VAR_BIT(MWIN_VAR_CHAR));
    RedrawNeeded();
    if (call_back && HasCallback())
    {
        _MWinButtonCallbackInfo info;
        FillCallbackInfo(&info);
        info.checkbox_state = state;
        CallCallback(&info);
    }
}

// Returns 0 for a button that is not a checkbox. The state comes from the variable's low byte, and
// the variable is then written back. For example, 256 gives state 0 and is rewritten as 0, while 2
// is refused and left as it is.
char MWinButton::CheckboxRegisterIntVariable(int* var, char call_back)
{
    if (m_type != MWIN_BUTTON_TYPE_CHECKBOX)
        return 0;
    RegisterIntVariable(var, 1);
    if (var)
        CheckboxSet((char)(*var & 0xFF), call_back);
    return 1;
}

char MWinButton::CheckboxRegisterCharVariable(char* var, char call_back)
{
    if (m_type != MWIN_BUTTON_TYPE_CHECKBOX)
        return 0;
    RegisterCharVariable(var);
    if (var)
        CheckboxSet(*var, call_back);
    return 1;
}

// Each press toggles the state and calls back.
char MWinButton::CheckboxHandleMouseButtonPressed(char other_button, char down)
{
    // Toggles on the press; the release does nothing.
    if (other_button || !down)
        return 0;
    CheckboxSet(m_cb_state ? 0 : 1, 1);
    return 1;
}

char MWinButton::CheckboxHandleMouseButtonDoubleClicked(char other_button)
{
    // A double click toggles the state once more, with a callback.
    if (other_button)
        return 0;
    CheckboxSet(m_cb_state ? 0 : 1, 1);
    return 1;
}

char MWinButton::CheckboxHandleKeyPress(int)
{
    // A checkbox handles no keys.
    return 0;
}

// With right or left alignment, the box sits inside the margin on that side. With centred text, it
// sits the gap after the measured text end, held between the margins. Without text, it is centred.
// For example, a.x 100, a.w 200, box width 16 and margin 4 give 280 for right alignment, and a
// text end of 150 with a gap of 6 gives 156.
void MWinButton::CheckboxRenderButton(_MWinTextureState state)
{
    MWinLayoutSettings* layout = GetLayoutSettings();
    if (!m_mw || !m_mw->GetTextures() || !layout)
        return;
    // The working layout record has already widened these for a wide screen: no second ratio.
    float bw = layout->checkbox_width;
    float m = layout->checkbox_margin;
    float g = layout->checkbox_gap;
    float bh = layout->checkbox_height;
    const _Dimension& a = m_actual_area;
    float x;
    if (HasText(0))
    {
        if (m_align == MWIN_TEXT_ALIGN_RIGHT)
            x = a.x + a.w - bw - m;
        else if (m_align == MWIN_TEXT_ALIGN_LEFT)
            x = a.x + m;
        else
        {
            if (m_cb_text_end_x == 0.0f)
                return;  // the text has not been measured yet
            x = m_cb_text_end_x + g;
            if (x > a.x + a.w - bw - m)
                x = a.x + a.w - bw - m;
            if (x < a.x + m)
                x = a.x + m;
        }
    }
    else
    {
        x = a.x + a.w / 2.0f - bw / 2.0f;
    }
    float y = a.y + a.h / 2.0f - bh / 2.0f;
    MWinTextures* textures = m_mw->GetTextures();
    int num = textures->GetStandardTexButNum(m_cb_state ? MWIN_STD_TEXBUT_CHECK_BUTTON : MWIN_STD_TEXBUT_UNCHECK_BUTTON);
    textures->DrawTextureButton(num, state, x, y, bw, bh, m_tint_mode != 0 ? &m_tint_colour : nullptr);
}

// Narrows the actual area so the text avoids the box, draws the text, and then restores the area.
// Right alignment trims o from the right side, left alignment shifts the text by o, and centred
// text trims o from both sides.
void MWinButton::CheckboxRenderText(_MWinTextureState)
{
    MWinLayoutSettings* layout = GetLayoutSettings();
    EngFont* font = GetTextFont();
    if (!layout || !font || !HasText(0))
        return;
    float o = layout->checkbox_width + layout->checkbox_margin + layout->checkbox_gap;
    _Dimension saved = m_actual_area;
    switch (m_align)
    {
    case MWIN_TEXT_ALIGN_RIGHT:
        m_actual_area.w -= o;
        RenderNormalText();
        break;
    case MWIN_TEXT_ALIGN_LEFT:
        m_actual_area.x += o;
        m_actual_area.w -= o;
        RenderNormalText();
        break;
    case MWIN_TEXT_ALIGN_CENTRE:
    {
        m_actual_area.x += o;
        m_actual_area.w -= 2.0f * o;
        // Recording starts with the longer of the two text lengths. The value read back afterwards
        // becomes the text end that positions the centred box, so the box appears only after the
        // text has been drawn once.
        int longest = m_text_len[0] > m_text_len[1] ? m_text_len[0] : m_text_len[1];
        font->RecordNextTextXPos(longest);
        RenderNormalText();
        m_cb_text_end_x = font->RecordNextTextXPos(-1);
        break;
    }
    default:
        break;
    }
    m_actual_area = saved;
}

// The frame control: heading, main part and close button.
#include "Engine/MWin/MWinFrameButton.h"

#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinSettings.h"
#include "Engine/MWin/MWinTextures.h"

// The base button is built as MWIN_BUTTON_TYPE_FRAME, and Reset then leaves the frame without a
// close button until AddCloseButton is called.
MWinFrameButton::MWinFrameButton(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id,
                                 const char* text, float x, float y, float w, float h)
    : MWinButton(mw, id, group, MWIN_BUTTON_TYPE_FRAME, texbut_id, text, x, y, w, h)
{
    Reset();
}

MWinFrameButton::~MWinFrameButton() {}

void MWinFrameButton::Reset()
{
    m_close_on = 0;
    m_close_cb = nullptr;
    m_close_plain_cb = nullptr;
    m_close_escape = 0;
    m_close_pointer_over = 0;
}

// Each overload fills only its own callback slot and leaves the other as it was. If both slots end
// up set, CallCloseCallback calls only the one taking callback info. Setting m_ready marks the
// control ready.
char MWinFrameButton::AddCloseButton(MWIN_BUTTON_CB callback, char escape)
{
    m_close_on = 1;
    m_close_cb = callback;
    m_close_escape = escape;
    m_ready = 1;
    return 1;
}

char MWinFrameButton::AddCloseButton(MWIN_BUTTON_PLAIN_CB callback, char escape)
{
    m_close_on = 1;
    m_close_plain_cb = callback;
    m_close_escape = escape;
    m_ready = 1;
    return 1;
}

// The hover flag is cleared because the close button has moved under the pointer. It is drawn in
// its normal state until the next HandleMouseMove sets the flag again.
void MWinFrameButton::PositionUpdated() { m_close_pointer_over = 0; }

// Only the heading height is scaled by the narrowscreen ratio; the three close-button values are
// used as the layout gives them. Without layout settings this returns 0 and leaves the outputs
// unset, so callers must check the result before using them.
char MWinFrameButton::GetFrameMetrics(float* heading_h, float* close_w, float* close_dist, float* close_inset)
{
    MWinLayoutSettings* l = GetLayoutSettings();
    if (!l)
        return 0;
    *heading_h = l->frame_values[0] * eng_main_window_y_narrowscreen_ratio;
    *close_w = l->frame_values[1];
    *close_dist = l->frame_values[2];
    *close_inset = l->frame_values[3];
    return 1;
}

char MWinFrameButton::CallCloseCallback()
{
    // The existence check is armed before the callback runs, so the result afterwards tells
    // whether the callback destroyed this control.
    FillStillExistsCheckInfo(MWIN_EXIST_SLOT_CALLBACK);
    if (m_close_cb)
    {
        _MWinButtonCallbackInfo info;
        FillCallbackInfo(&info);
        m_close_cb(m_mw, &info, 0, 0);
    }
    else if (m_close_plain_cb)
        m_close_plain_cb();
    return DoesButtonStillExist(this, MWIN_EXIST_SLOT_CALLBACK);
}

void MWinFrameButton::Render()
{
    MWinTextures* textures = m_mw ? m_mw->GetTextures() : nullptr;
    float t, close_w, close_dist, inset;
    if (!textures || !GetFrameMetrics(&t, &close_w, &close_dist, &inset) || !PrepareForRender())
        return;
    const _ColourRGBA* tint = m_tint_mode ? &m_tint_colour : nullptr;
    // The area is copied because m_actual_area.h is changed below while the text is drawn and must
    // be restored from this copy.
    const _Dimension a = m_actual_area;
    const char* text = HasText(0) ? GetTextP(0) : nullptr;
    if (text)
    {
        CropRenderAreaToWindow();
        // The heading strip is cropped to the window, then the main part below it is cropped to
        // the button. The heading takes height t and the main part a.h - t.
        textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_BACK_HEADING),
                                    MWIN_TEXTURE_STATE_NORMAL, a.x, a.y, a.w, t, tint);
        CropRenderAreaToButtonNew2();
        textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_BACK_MAIN),
                                    MWIN_TEXTURE_STATE_NORMAL, a.x, a.y + t, a.w, a.h - t, tint);
        // The text sits in the heading: the control is as high as the heading for the call.
        UpdateTextFontColourAndScale();
        m_actual_area.h = t;
        RenderNormalText();
        m_actual_area.h = a.h;
    }
    else
    {
        CropRenderAreaToWindow();
        textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_BUTTON_BACK),
                                    MWIN_TEXTURE_STATE_NORMAL, a.x, a.y, a.w, a.h, tint);
        CropRenderAreaToButtonNew2();
    }
    // The close button fits inside the heading with the inset above and below it. For example, t =
    // 24 and inset = 3 give b = 18. When the insets exceed the heading, b is negative and no close
    // button is drawn.
    const float b = t - 2 * inset;
    if (m_close_on && m_window && b >= 0)
    {
        // The button is placed close_dist from the right edge. For example, a.x = 100, a.w = 200,
        // close_w = 20 and close_dist = 4 give bx = 276.
        const float bx = a.x + a.w - close_w - close_dist, by = a.y + inset;
        textures->DrawTextureButton(textures->GetStandardTexButNum(MWIN_STD_TEXBUT_PUSH_BUTTON),
                                    m_close_pointer_over ? MWIN_TEXTURE_STATE_ACTIVE : MWIN_TEXTURE_STATE_NORMAL, bx,
                                    by, close_w, b, tint);
        // Without heading text the font colour and scale have not been set yet in this call, so
        // they are set here before drawing the "X".
        if (!text)
            UpdateTextFontColourAndScale();
        m_mw->RenderTextPart(m_font_num, MWIN_TEXT_ALIGN_CENTRE, 0, bx, by, close_w, b, nullptr, "X", 1, 1, 1, 0);
    }
    RestoreAfterRender();
}

void MWinFrameButton::HandleMouseMove()
{
    float t, close_w, close_dist, inset;
    if (!ShouldHandleMouseMove() || !m_close_on || !m_window)
        return;
    if (!GetFrameMetrics(&t, &close_w, &close_dist, &inset))
    {
        m_close_pointer_over = 0;
        return;
    }
    const _Dimension a = m_actual_area;
    // The hit area is the whole heading height t from the top of the control, taller than the
    // drawn button, which is inset by close_inset and b high.
    const _Dimension close = {a.x + a.w - close_w - close_dist, a.y, close_w, t};
    m_close_pointer_over = m_mw->IsMouseViewportCursorInArea(&close) ? 1 : 0;
}

char MWinFrameButton::HandleMouseButtonPressed(char other_button, char down, char unused)
{
    if (!ShouldHandleMouseButtonPressed(other_button, down, unused) || !m_close_pointer_over)
        return 0;
    // A press over the close button is always consumed. The callback runs only on the release of
    // the main button; the press itself and other buttons are swallowed without calling it.
    if (down || other_button)
        return 1;
    CallCloseCallback();
    return 1;
}

char MWinFrameButton::HandleKeyDown(int key)
{
    if (!ShouldHandleKeyDown())
        return 0;
    // Escape closes only when AddCloseButton was given escape. Any other key, or Escape without
    // that flag, goes to PostHandleKeyDown with 0.
    if (key == ENG_KEY_ESCAPE && m_close_escape)
    {
        // The callback may close this control's screen: nothing more to do for a control that went.
        if (!CallCloseCallback())
            return 1;
        return PostHandleKeyDown(ENG_KEY_ESCAPE, 1);
    }
    return PostHandleKeyDown(key, 0);
}

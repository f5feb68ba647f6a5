// MWinFrameButton: a framed panel inside a window, the background of a group of controls, with a
// heading bar showing the control's text and an optional "X" close button (and Escape) that calls
// a callback.
#ifndef MWIN_FRAME_BUTTON_H
#define MWIN_FRAME_BUTTON_H

#include "Engine/MWin/MWinButton.h"

class MWinFrameButton : public MWinButton
{
public:
    MWinFrameButton(MWin* mw, const char* id, MWinGroup* group, const char* texbut_id, const char* text, float x,
                    float y, float w, float h);
    ~MWinFrameButton() override;

    void PositionUpdated() override;
    void Render() override;
    char HandleMouseButtonPressed(char other_button, char down, char unused) override;
    void HandleMouseButtonPressCanceled() override {}
    void HandleMouseMove() override;
    char HandleKeyDown(int key) override;
    char KeepFocusOnMouseMove() override { return 0; }
    void Activate() override { MWinButton::Activate(); }
    void Deactivate() override { MWinButton::Deactivate(); }

    void Reset();
    // Shows the close button calling this callback; with escape set the Escape key closes too.
    char AddCloseButton(MWIN_BUTTON_CB callback, char escape);
    char AddCloseButton(MWIN_BUTTON_PLAIN_CB callback, char escape);

    char HasCloseButton() const { return m_close_on; }
    char IsPointerOverClose() const { return m_close_pointer_over; }

private:
    // The layout's frame metrics: heading height, close width, distance from the right, inset.
    char GetFrameMetrics(float* heading_h, float* close_w, float* close_dist, float* close_inset);
    // Calls the close callback; 0 when this control did not survive it.
    char CallCloseCallback();

    char m_close_on;
    MWIN_BUTTON_CB m_close_cb;
    MWIN_BUTTON_PLAIN_CB m_close_plain_cb;
    char m_close_escape;
    char m_close_pointer_over;
};

#endif

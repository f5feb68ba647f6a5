// The colour picker's drawing and input, which it passes on to its three bars, and the shared
// graphics every picker draws its pictures through.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinColour.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "Engine/MWin/MWinTextures.h"
#include "Engine/MWin/MWinWindow.h"

// Draws the background, then for each bar that exists loads that picker's picture into the texture
// kept for the bar's index and stretches it over the bar's area. The bar is drawn on top
// afterwards. The three textures are shared by every picker, so the picture is loaded on each
// render; otherwise one picker would show colours another picker left in the texture. A missing
// bar skips both its picture and the bar.
void MWinColour::Render()
{
    MWinTextures* textures = m_mw ? m_mw->GetTextures() : nullptr;
    if (!textures || !PrepareForRender())
        return;
    RenderNormalBack(GetRenderState());
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
    {
        if (!m_bars[i])
            continue;
        EngTexture* tex = textures->GetColourPickerTexture(i);
        if (tex && tex->IsOk())
        {
            // With no picture, the texture is still drawn with whatever pixels it last held.
            if (m_pictures[i])
                tex->SetTextureFromExternalPixelDataBuffer(m_pictures[i], 0);
            tex->PositionRatioedAndDraw(m_bars[i]->GetActualArea());
        }
        m_bars[i]->RenderNoPrepare();
    }
    RestoreAfterRender();
}

void MWinColour::HandleMouseMove()
{
    if (!m_window || !m_mw)
        return;
    MWinHorzScrollbar* under = nullptr;
    // If bar areas overlap, the later index wins because the loop keeps overwriting `under`.
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
        if (m_bars[i] && m_mw->IsMouseViewportCursorInArea(m_bars[i]->GetActualArea()))
            under = m_bars[i];
    // A dragged bar takes the move even when the pointer has left its area, and hover changes are
    // skipped for the whole drag.
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
        if (m_bars[i] && m_bars[i]->IsDragging())
        {
            // While a bar is dragged only it follows the pointer.
            m_dragging = 1;
            m_bars[i]->HandleMouseMove();
            return;
        }
    m_dragging = 0;
    // Bars that are not under the pointer are deactivated before the one under it is activated, so
    // at most one bar ends up active from hovering.
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
        if (m_bars[i] && m_bars[i] != under && m_bars[i]->IsActive())
            m_bars[i]->Deactivate();
    if (!under)
        return;
    if (!under->IsActive())
        under->Activate();
    under->HandleMouseMove();
}

char MWinColour::HandleMouseButtonPressed(char other_button, char down, char unused)
{
    if (!ShouldHandleMouseButtonPressed(other_button, down, unused))
        return 0;
    char handled = 0;
    // Every bar is offered the press, not just the first that takes it. The return value is 1 if
    // any bar took it.
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
    {
        if (!m_bars[i])
            continue;
        // A bar's change calls the picker's owner back, which may close this screen.
        FillStillExistsCheckInfo(MWIN_EXIST_SLOT_SPARE);
        if (m_bars[i]->HandleMouseButtonPressed(other_button, down, unused))
            handled = 1;
        // If a bar's callback destroyed this picker, it returns at once without touching m_bars
        // again. The 1 tells the caller the press was used.
        if (!DoesButtonStillExist(this, MWIN_EXIST_SLOT_SPARE))
            return 1;
    }
    return handled;
}

char MWinColour::HandleMouseButtonDoubleClicked(char other_button)
{
    if (!ShouldHandleMouseButtonDoubleClicked(other_button))
        return 0;
    // Bars are only asked whether they would take the double click; the click itself is not passed
    // on, and a yes swallows it.
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
        if (m_bars[i] && m_bars[i]->ShouldHandleMouseButtonDoubleClicked(other_button))
            return 1;
    return 0;
}

void MWinColour::HandleMouseButtonPressCanceled()
{
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
        if (m_bars[i])
            m_bars[i]->HandleMouseButtonPressCanceled();
}

char MWinColour::HandleMouseWheel(int delta)
{
    if (!ShouldHandleMouseWheel())
        return 0;
    char handled = 0;
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
    {
        if (!m_bars[i])
            continue;
        // The existence check is refilled before each bar, as in the press handler, because each
        // bar's callback may close the screen.
        FillStillExistsCheckInfo(MWIN_EXIST_SLOT_SPARE);
        if (m_bars[i]->HandleMouseWheel(delta))
            handled = 1;
        if (!DoesButtonStillExist(this, MWIN_EXIST_SLOT_SPARE))
            return 1;
    }
    return handled;
}

// Keys are never taken, so they go on to whatever the caller tries next.
char MWinColour::HandleKeyDown(int) { return 0; }

char MWinColour::KeepFocusOnMouseMove()
{
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
        if (m_bars[i] && m_bars[i]->KeepFocusOnMouseMove())
            return 1;
    return 0;
}

void MWinColour::Activate() { MWinButton::Activate(); }

void MWinColour::Deactivate()
{
    // Bars are deactivated first, so none stays highlighted once the picker itself is deactivated.
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
        if (m_bars[i])
            m_bars[i]->Deactivate();
    MWinButton::Deactivate();
}

// ---- The shared graphics, kept by the toolkit ----

void MWin::ColourCreateGraphics()
{
    // Without the texture registry, nothing is created and no picker is redrawn.
    if (!m_textures)
    {
        DebugErrorAlt(ENG_FUNC, "No textures");
        return;
    }
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
    {
        // w and h are reset on every pass, so any size CreateEmptyTexture writes back through the
        // pointers does not carry into the next texture. The first failure returns at once:
        // earlier textures stay created, and no picker is redrawn.
        int w = MWIN_COLOUR_PIC_WIDTH, h = MWIN_COLOUR_PIC_HEIGHT;
        EngTexture* tex = m_textures->GetColourPickerTexture(i);
        if (!tex || !tex->CreateEmptyTexture(&w, &h, 0))
            return;
    }
    // The table has 256 entries, which matches the 0 to 255 range that m_hue indexes.
    for (int i = 0; i < 256; i++)
        MWinColourHueEntry(i, m_hue_table[i]);
    // Every ready picker draws its pictures again (the textures are new).
    if (!m_desktop)
        return;
    for (MWinCollection* c = m_desktop->GetFirstCollection(); c; c = c->GetNext())
        for (int n = 0; n < c->GetNumWindows(); n++)
        {
            MWinWindow* w = c->GetNthWindow(n);
            // A null window gives no first button, so the inner loop is skipped for it.
            for (MWinButton* b = w ? w->GetFirstButton() : nullptr; b; b = w->GetNextButton(b))
            {
                MWinColour* picker = dynamic_cast<MWinColour*>(b);
                // dynamic_cast picks the pickers out of all buttons. Passing 0 rebuilds their
                // pictures without calling their owners back.
                if (picker && picker->IsReady())
                    picker->UpdateFromCurrentValues(0);
            }
        }
}

void MWin::ColourDestroyGraphics()
{
    if (!m_textures)
        return;
    // Only the shared textures are destroyed; each picker keeps its own picture buffer, so a later
    // ColourCreateGraphics can draw again.
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
        if (EngTexture* tex = m_textures->GetColourPickerTexture(i))
            tex->Destroy();
}

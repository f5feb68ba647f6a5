// A collection's share of the input route: which of its windows is active and takes the pointer,
// presses, keys and the wheel, modal windows, and the collection-level Escape key.
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinGroup.h"
#include "Engine/MWin/MWinInputGuard.h"
#include "Engine/MWin/MWinWindow.h"

// Every window in the list is checked and the last match is kept, so when shown windows overlap,
// the one later in the list wins. With a modal open, only modal windows count. Example: if A and B
// both hold the pointer, this returns B.
MWinWindow* MWinCollection::GetWindowUnderMouse()
{
	MWinWindow* under = nullptr;
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
	{
		if (!w->IsShown() || (m_has_modal && w->GetType() != MWIN_WINDOW_TYPE_MODAL))
			continue;
		if (w->IsMouseCursorInWindow())
			under = w;
	}
	return under;
}

// Every control of the window's first group loses its pressed flag, active ones the focus.
// Returns 0 when a deactivation closed the window or its collection.
void MWinCollection::DropPressedOfFirstGroup(MWinWindow* window)
{
	// The ids are recorded before any control is deactivated, because Deactivate may call out and
	// free the window or the collection.
	MWinRouteGuard guard(m_mwin, this, window);
	MWinGroup* group = window->GetFirstGroup();
	if (!group)
		return;
	// This first pass makes no call-outs, so the list cannot change while every pressed flag is
	// cleared.
	for (MWinButton* b = group->GetFirstButton(); b; b = b->m_next)
		b->m_pressed = 0;
	MWinButton* b = group->GetFirstButton();
	while (b)
	{
		// The next control is saved before Deactivate because b may be freed. HasButton compares
		// it by address only, and a null next also gives 0, which ends the walk.
		MWinButton* next = b->m_next;
		if (b->IsActive())
		{
			b->Deactivate();
			if (!guard.HasButton(next))
				return; // the window, its collection or the next control went away
		}
		b = next;
	}
}

// Steps run in a fixed order: extra-size scrollbars, then the switch to the window under the
// pointer, then dropping the old window's presses, then routing to the active or modal window.
// After each call-out the collection is found again by id.
char MWinCollection::HandleMouseMove()
{
	if (!m_input_enabled)
		return 0;
	MWinRouteGuard self(m_mwin, this);
	MWinWindow* active = GetActiveWindow();
	if (active && active->ExtraSizeScrollbarsHandleMouseMove())
		return 1;
	// The old window is kept by id, not by pointer, because activating or deactivating may destroy
	// it. It is looked up again afterwards.
	MWinID old_id;
	old_id[0] = 0;
	if (active)
		MWinCopyID(old_id, active->GetID());
	// There is no switch while the active window's focused control keeps the focus or the window
	// is being dragged. So dragging across another window does not hand over the focus.
	if (m_mwin->GetSettings()->activate_window_under_mouse &&
	    !(active && (active->KeepFocusOnMouseMove() || active->IsDragging())))
	{
		MWinWindow* under = GetWindowUnderMouse();
		// Every other active window is deactivated first. If the pointer is over no window, all
		// active windows lose activity.
		for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
			if (w != under && w->IsActive())
				w->Deactivate();
		if (under && !under->IsActive())
		{
			under->Activate(); // runs the window's pointer handling
			// Collection() gives null once the collection is gone or replaced, so this also
			// catches deletion. The move then counts as consumed.
			if (self.Collection() != this)
				return 1;
		}
	}
	MWinWindow* now = GetActiveWindow();
	// Presses are dropped only when the active window actually changed and its id was captured.
	if (active && now != active && !MWinIsIDEmpty(old_id))
	{
		MWinWindow* old = GetWindowFromID(old_id, 0);
		if (old)
		{
			DropPressedOfFirstGroup(old);
			if (self.Collection() != this)
				return 1;
		}
		now = GetActiveWindow();
	}
	if (!m_has_modal)
		return now ? now->HandleMouseMove() : 0;
	if (now && now->GetType() == MWIN_WINDOW_TYPE_MODAL)
		return now->HandleMouseMove();
	// With a modal open, a non-modal active window is deactivated. The first modal window is then
	// marked active by setting its flag directly, not through Activate.
	if (now)
		now->Deactivate();
	MWinWindow* modal = FirstModalWindow();
	if (!modal)
		return 0;
	modal->m_active = 1;
	return modal->HandleMouseMove();
}

char MWinCollection::HandleButtonPressed(char button, char pressed, char third)
{
	if (!m_input_enabled || !GetFirstWindow())
		return 0;
	// While the overall area is on, presses outside it are ignored.
	if (m_overall_area_on && !m_mwin->IsMouseViewportCursorInArea(&m_overall_area))
		return 0;
	MWinRouteGuard self(m_mwin, this);
	MWinWindow* active = GetActiveWindow();
	// The active window gets the press itself when the pointer is inside it and, with a modal
	// open, when it is modal.
	if (active && active->IsMouseCursorInWindow() &&
	    (!m_has_modal || active->GetType() == MWIN_WINDOW_TYPE_MODAL))
		return active->HandleButtonPressed(button, pressed, third, 0);
	// A press outside a window that is being dragged only ends the drag.
	if (active && active->IsDragging())
	{
		active->m_dragging = 0;
		return 1;
	}
	if (active)
	{
		DropPressedOfFirstGroup(active);
		if (self.Collection() != this)
			return 0;
		active = GetActiveWindow();
	}
	// Only a left-button press going down (button 0) can change the active window. Releases and
	// other buttons stop here.
	if (button != 0 || !pressed)
		return 0;
	// A modal active window stays active unless another window is hit below.
	if (active && active->GetType() != MWIN_WINDOW_TYPE_MODAL)
	{
		active->Deactivate();
		active = nullptr;
	}
	// The first shown window in list order that holds the pointer is activated, unlike
	// GetWindowUnderMouse, which keeps the last match. The check is repeated on every pass because
	// the Deactivate above may have removed the collection or the window.
	for (MWinWindow* w = GetFirstWindow(); w; w = w->m_next)
	{
		if (self.Collection() != this || !IsWindowInList(w))
			return 0;
		if (m_has_modal && w->GetType() != MWIN_WINDOW_TYPE_MODAL)
			continue;
		if (!w->IsShown() || !w->IsMouseCursorInWindow())
			continue;
		if (active && active != w && active->IsActive())
			active->Deactivate();
		w->Activate();
		return 1;
	}
	return 0;
}

char MWinCollection::HandleMouseButtonDoubleClicked(char button)
{
	if (!m_input_enabled)
		return 0;
	MWinWindow* active = GetActiveWindow();
	// With no windows or no active window, the double click still counts as consumed. Only
	// disabled input returns 0.
	if (!GetFirstWindow() || !active)
		return 1;
	return active->HandleMouseButtonDoubleClicked(button);
}

char MWinCollection::HandleMouseWheel(int delta)
{
	if (!m_input_enabled)
		return 0;
	MWinWindow* active = GetActiveWindow();
	if (!active)
		return 0;
	return active->HandleMouseWheel(delta) ? 1 : 0;
}

char MWinCollection::HandleKeyDown(int key)
{
	if (!m_mwin)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	if (!m_input_enabled)
		return 0;
	// The collection's Escape window takes priority over the active window's own Escape handling.
	// It is skipped while text is edited or the focused list control is open, so Escape closes
	// those first.
	if (key == ENG_KEY_ESCAPE && m_escape_window && IsWindowInList(m_escape_window))
	{
		MWinButton* escape = m_escape_window->GetEscapeButton();
		MWinWindow* active = GetActiveWindow();
		MWinButton* focused = active ? active->GetActiveButton() : nullptr;
		const char list_open = focused && focused->GetType() == MWIN_BUTTON_TYPE_LIST && focused->ListIsOpen();
		if (escape && escape->IsShown() && !m_mwin->IsTextBeingEdited() && !list_open)
		{
			// The held flag is cleared so that the key is not seen again. The call-back is queued
			// rather than run here.
			eng_key_down[ENG_KEY_ESCAPE] = 0;
			m_escape_window->SendButtonCallCallbackMessage(escape, 1);
			return 1;
		}
	}
	MWinWindow* active = GetActiveWindow();
	// The key reaches the active window only when the window belongs to this toolkit and the
	// toolkit is on.
	if (!active || active->GetMWin() != m_mwin || !m_mwin->IsOn())
		return 0;
	return active->HandleKeyDown(key);
}

char MWinCollection::HandleKeyDownUChar(unsigned char c)
{
	if (!m_input_enabled)
		return 0;
	MWinWindow* active = GetActiveWindow();
	if (!active || active->GetMWin() != m_mwin || !m_mwin->IsOn())
		return 0;
	return active->HandleKeyDownUChar(c);
}

char MWinCollection::HandleKeyUp(int key)
{
	if (!m_input_enabled)
		return 0;
	MWinWindow* active = GetActiveWindow();
	if (!active || active->GetMWin() != m_mwin || !m_mwin->IsOn())
		return 0;
	return active->HandleKeyUp(key);
}

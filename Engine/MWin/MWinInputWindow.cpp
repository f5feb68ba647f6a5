// A window's share of the input route: the control under the pointer, presses and title-bar
// buttons, dragging, Escape, Enter and Tab, and the keys, wheel and double clicks of the focused
// control. After every call-out the window is found again by its ids before anything else.
#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinCollectionController.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinGroup.h"
#include "Engine/MWin/MWinInputGuard.h"
#include "Engine/MWin/MWinWindow.h"

// This caps the Tab search, so a window with no tab stop gives up instead of circling the groups
// forever.
#define MWIN_TAB_SEARCH_LIMIT 1000

namespace
{
char InArea(MWin* mwin, MWinButton* button)
{
	return mwin->IsMouseViewportCursorInArea(button->GetActualArea());
}

// The controls of the shown groups, last group first and in each its last control first: the
// order of hit-testing and key dispatch.
std::vector<MWinButton*> HitTestOrder(MWinGroup* last_group)
{
	// Hidden groups are skipped. Control visibility is not checked here; callers test IsShown.
	std::vector<MWinButton*> list;
	for (MWinGroup* g = last_group; g; g = g->GetPrev())
	{
		if (!g->IsShown())
			continue;
		for (MWinButton* b = g->GetLastButton(); b; b = b->m_prev)
			list.push_back(b);
	}
	return list;
}
} // namespace

// The walk follows HitTestOrder's order and returns the first active control. On the way it checks
// each group's and control's links, including hidden groups. It logs and returns null at the first
// broken link.
MWinButton* MWinWindow::GetActiveButton()
{
	if (!m_shown || !m_last_group || !m_last_group->GetFirstButton())
		return nullptr;
	for (MWinGroup* g = m_last_group; g; g = g->GetPrev())
	{
		if (g->IsCreated() != 1)
		{
			DebugError(ENG_FUNC, "Group not created ok.");
			return nullptr;
		}
		if (g->GetPrev() && g->GetPrev()->GetNext() != g)
		{
			DebugError(ENG_FUNC, "Group pointers not ok.");
			return nullptr;
		}
		if (!g->IsShown())
			continue;
		for (MWinButton* b = g->GetLastButton(); b; b = b->m_prev)
		{
			if (!b->AreWeStillCreatedOk())
			{
				DebugError(ENG_FUNC, "Button not created ok.");
				return nullptr;
			}
			if (b->m_prev && b->m_prev->m_next != b)
			{
				DebugError(ENG_FUNC, "Button pointers not ok.");
				return nullptr;
			}
			if (b->IsActive())
				return b;
		}
	}
	return nullptr;
}

char MWinWindow::KeepFocusOnMouseMove()
{
	MWinButton* active = GetActiveButton();
	return active ? active->KeepFocusOnMouseMove() : 0;
}

char MWinWindow::IsMouseCursorInWindow()
{
	if (!m_mwin)
		return 0;
	_Dimension area = m_actual_area;
	MWinLayoutSettings* ls = GetLayoutSettings();
	// The title bar sits above the client area, so the area is extended upward. Example: y 100, h
	// 200 with a 20 title bar tests y 80, h 220.
	if (m_info.has_title_bar && ls)
	{
		area.y -= ls->title_bar_height;
		area.h += ls->title_bar_height;
	}
	return m_mwin->IsMouseViewportCursorInArea(&area);
}

void MWinWindow::HandleMouseButtonPressCanceled()
{
	MWinButton* active = GetActiveButton();
	// Scrollbar dragging and paging are cancelled on both axes, indices 0 and 1, before the
	// focused control is told.
	for (int a = 0; a < 2; a++)
	{
		m_scroll[a].dragging = 0;
		m_scroll[a].page_direction = 0;
	}
	if (active)
		active->HandleMouseButtonPressCanceled();
}

// ---- Pointer ----

void MWinWindow::ApplyDrag()
{
	float vw, vh;
	GetVirtualSize(&vw, &vh);
	// The new position is the position at drag start plus the pointer's movement since then.
	// Example: a window at x 50 with the pointer moving from 200 to 230 gives x 80.
	float x = m_drag_window_x + (m_mwin->GetViewportMouseX() - m_drag_pointer_x);
	float y = m_drag_window_y + (m_mwin->GetViewportMouseY() - m_drag_pointer_y);
	if (x + m_actual_area.w > vw)
		x = vw - m_actual_area.w;
	if (x < 0)
		x = 0;
	if (y + m_actual_area.h > vh)
		y = vh - m_actual_area.h;
	if (y < 0)
		y = 0;
	MWinLayoutSettings* ls = GetLayoutSettings();
	// The window is pushed down so that its title bar stays in the virtual area. If the window is
	// too tall to fit below it, the check below fails. Example: vh 500, h 490, title 20 gives y
	// 10, then 20, and 20+490 > 500, so nothing moves.
	if (m_info.has_title_bar && ls && y < ls->title_bar_height)
		y = ls->title_bar_height;
	if (x < 0 || y < 0 || x + m_actual_area.w > vw || y + m_actual_area.h > vh)
		return; // does not fit: nothing moves
	m_actual_area.x = x;
	m_actual_area.y = y;
	UpdateButtonsActualAreas();
	UpdateTitleBar();
}

char MWinWindow::HandleMouseMove()
{
	if (!m_mwin)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	if (!m_shown)
		return 0;
	if (m_dragging)
	{
		ApplyDrag();
		return 1;
	}
	MWinButton* active = GetActiveButton();
	// A control that keeps the focus on moves gets every move. The title-bar buttons and other
	// controls are not hit-tested at all.
	if (active && active->KeepFocusOnMouseMove())
	{
		active->HandleMouseMove();
		return 1;
	}
	MWinRouteGuard self(m_mwin, m_collection, this);
	// The title-bar buttons are highlighted by the pointer independently of the group controls.
	// Hidden or disabled ones are skipped.
	MWinButton* title_buttons[] = {m_hide_button, m_extra_button};
	for (MWinButton* b : title_buttons)
	{
		if (!b || !b->IsShown() || !b->IsEnabled())
			continue;
		if (InArea(m_mwin, b))
			b->Activate();
		else if (b->IsActive())
			b->Deactivate();
	}

	// The control under the pointer: the first shown one that holds it, last drawn first.
	std::vector<MWinButton*> order = HitTestOrder(m_last_group);
	MWinButton* under = nullptr;
	for (MWinButton* b : order)
		if (b->IsShown() && InArea(m_mwin, b))
		{
			under = b;
			break;
		}
	// Every other control loses the focus. Deactivating may call out (a text field ends its
	// edit), so each step first checks that this window and the control are still there.
	for (MWinButton* b : order)
	{
		if (b == under)
			continue;
		if (self.Window() != this)
			return 0;
		if (!MWinWindowHasButton(this, b) || !b->IsActive())
			continue;
		b->Deactivate();
	}
	if (self.Window() != this)
		return 0;
	char activated = 0;
	// A control that has just taken the focus does not also get this move, and 0 is returned.
	if (under && MWinWindowHasButton(this, under) && !under->IsActive())
	{
		under->Activate();
		activated = 1;
		if (self.Window() != this)
			return 0;
		// The sound plays only for enabled tab stops, and only after checking that the control
		// survived Activate.
		if (MWinWindowHasButton(this, under) && under->IsEnabled() && under->IsATabStop())
		{
			m_mwin->PlaySound(MWIN_SOUND_ON);
			if (self.Window() != this)
				return 0;
		}
	}
	// Any control that is not active loses its pressed flag, so a press that slid off a control
	// ends there.
	for (MWinGroup* g = m_first_group; g; g = g->GetNext())
		for (MWinButton* b = g->GetFirstButton(); b; b = b->m_next)
			if (!b->IsActive())
				b->m_pressed = 0;
	if (activated)
		return 0;
	active = GetActiveButton();
	if (!active)
		return 0;
	active->HandleMouseMove();
	return 1;
}

// ---- Presses ----

char MWinWindow::HandleTitleBarButtonRelease(MWinButton* button, char is_hide)
{
	// The desktop is copied too. The sound plays only if the toolkit is on, this window is still
	// found and the desktop is unchanged.
	MWin* mwin = m_mwin; // this window may be gone after the controller's call
	MWinDesktop* desktop = mwin->GetDesktop();
	MWinRouteGuard self(mwin, m_collection, this);
	char handled = 0;
	MWIN_WINDOW_PLAIN_CB plain = is_hide ? m_hide_plain_cb : m_extra_plain_cb;
	void* user = is_hide ? m_hide_plain_user : m_extra_plain_user;
	// A plain call-back is attached to the button and queued. Otherwise the controller is called
	// at once and its result decides the sound. The release is consumed either way.
	if (plain)
	{
		// The call-back runs on the next tick, through the queue.
		button->SetPlainCallback(plain, user);
		SendButtonCallCallbackMessage(button, 1);
		handled = 1;
	}
	else if (MWinCollectionController* controller = GetController(0))
	{
		_MWinButtonCallbackInfo info;
		button->FillCallbackInfo(&info);
		handled = controller->ButtonsCallback(button, &info);
	}
	if (handled && mwin->IsOn() && self.Window() && mwin->GetDesktop() == desktop)
		mwin->PlaySound(MWIN_SOUND_PRESS);
	return 1;
}

// The first shown control under the pointer, last drawn first, gets the press. Controls passed
// before it that are editing text end their edit. Controls after the hit are not touched.
char MWinWindow::WalkControlsForPress(char button, char pressed, char third)
{
	MWinRouteGuard self(m_mwin, m_collection, this);
	std::vector<MWinButton*> order = HitTestOrder(m_last_group);
	for (MWinButton* b : order)
	{
		if (self.Window() != this || !m_mwin || MWinIsIDEmpty(m_id))
			return 0;
		if (!MWinWindowHasButton(this, b) || !b->IsShown())
			continue;
		if (InArea(m_mwin, b))
			return b->HandleMouseButtonPressed(button != 0, pressed, third);
		if (b->IsTextBeingEditing())
			b->TextEditTurnOffEditing(0);
	}
	if (self.Window() != this)
		return 0;
	// Only a left-button press going down can start a drag or reach the empty-press call-back.
	if (button != 0 || !pressed)
		return 0;
	MWinLayoutSettings* ls = GetLayoutSettings();
	char start_drag = 0;
	if (m_info.drag_mode == MWIN_WINDOW_DRAG_TITLE_BAR && m_info.has_title_bar && ls)
	{
		const _Dimension pos = {m_actual_area.x, m_actual_area.y, 0, 0};
		// The title text area is relative to the window, so the window position is passed as the
		// offset.
		start_drag = m_mwin->IsMouseViewportCursorInArea(&m_title_text_area, &pos);
	}
	else if (m_info.drag_mode == MWIN_WINDOW_DRAG_ANYWHERE)
		start_drag = 1;
	if (start_drag)
	{
		m_dragging = 1;
		m_drag_pointer_x = m_mwin->GetViewportMouseX();
		m_drag_pointer_y = m_mwin->GetViewportMouseY();
		m_drag_window_x = m_actual_area.x;
		m_drag_window_y = m_actual_area.y;
		return 1;
	}
	// The empty-press call-back gets the press only when no control holds the pointer and no drag
	// starts.
	if (m_empty_press_cb)
		return m_empty_press_cb(this, m_empty_press_user);
	return 0;
}

char MWinWindow::HandleButtonPressed(char button, char pressed, char third, char fourth)
{
	if (!m_mwin)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	if (!m_shown)
		return 0;
	// While dragging, every press is consumed, and only a left-button release ends the drag.
	if (m_dragging)
	{
		if (button == 0 && !pressed)
			m_dragging = 0;
		return 1;
	}
	// The extra-size scrollbars come before the title-bar buttons and the controls.
	if (ExtraSizeScrollbarsHandleButtonPressed(button, pressed, third, fourth))
		return 1;
	if (m_created != 1 || !m_collection)
		return 0;
	MWinButton* hit = nullptr;
	MWinButton* title_buttons[] = {m_hide_button, m_extra_button};
	for (MWinButton* b : title_buttons)
		if (b && b->IsShown() && InArea(m_mwin, b))
		{
			hit = b;
			break;
		}
	if (hit)
	{
		// A title-bar button acts on a left release only while it is highlighted by the move and
		// is enabled. Other presses on it are consumed.
		if (button == 0 && !pressed && hit->IsActive() && hit->IsEnabled())
			return HandleTitleBarButtonRelease(hit, hit == m_hide_button);
		return 1;
	}
	MWinButton* active = GetActiveButton();
	// A release goes to the focused control even when the pointer has left it, so a press started
	// on it always ends there.
	if (!pressed && active)
		return active->HandleMouseButtonPressed(button != 0, 0, third);
	if (active && active->KeepFocusOnMouseMove())
		return active->HandleMouseButtonPressed(button != 0, pressed, third);
	return WalkControlsForPress(button, pressed, third);
}

char MWinWindow::HandleMouseButtonDoubleClicked(char button)
{
	if (!m_shown)
		return 0;
	MWinButton* active = GetActiveButton();
	return active ? active->HandleMouseButtonDoubleClicked(button != 0) : 0;
}

char MWinWindow::HandleMouseWheel(int delta)
{
	if (!m_shown)
		return 0;
	MWinButton* active = GetActiveButton();
	if (active)
		return active->HandleMouseWheel(delta);
	// The wheel scrolls the window only when no control has the focus.
	return ExtraSizeScrollbarsHandleMouseWheel(delta);
}

// ---- Keys ----

char MWinWindow::HandleKeyDown(int key)
{
	if (!m_shown || eng_key_down[ENG_KEY_COMMAND] > 1)
		return 0; // with Ctrl (the Command key) held, the keys are the program's shortcuts
	MWinButton* active = GetActiveButton();
	const char list_open = active && active->GetType() == MWIN_BUTTON_TYPE_LIST && active->ListIsOpen();
	const char editing = m_mwin->IsTextBeingEdited();
	if (key == ENG_KEY_ESCAPE && !editing && !list_open)
	{
		// The Escape button is preferred over the hide button. The first one that is shown and
		// enabled is queued.
		MWinButton* candidates[] = {m_escape_button, m_hide_button};
		for (MWinButton* b : candidates)
			if (b && b->IsShown() && b->IsEnabled())
			{
				eng_key_down[ENG_KEY_ESCAPE] = 0;
				SendButtonCallCallbackMessage(b, 1);
				return 1;
			}
	}
	if (key == ENG_KEY_RETURN && !editing && !list_open && m_default_button && m_default_button->IsShown() &&
	    m_default_button->IsEnabled())
	{
		eng_key_down[ENG_KEY_RETURN] = 0;
		SendButtonCallCallbackMessage(m_default_button, 1);
		return 1;
	}
	if (key == ENG_KEY_TAB && TabToNextButton(eng_key_down[ENG_KEY_SHIFT] != 0))
		return 1;

	MWinRouteGuard self(m_mwin, m_collection, this);
	char handled = 0;
	// Every active control is offered the key, and more than one may take it. The window's key
	// call-back runs only when none did. If the window vanishes midway, what was handled so far is
	// returned.
	std::vector<MWinButton*> order = HitTestOrder(m_last_group);
	for (MWinButton* b : order)
	{
		if (self.Window() != this)
			return handled;
		if (!MWinWindowHasButton(this, b) || b->GetMWin() != m_mwin || !m_mwin->IsOn())
			continue;
		if (b->IsActive() && b->HandleKeyDown(key))
			handled = 1;
	}
	if (self.Window() != this || handled)
		return handled;
	if (m_key_down_cb && m_key_down_cb(key, this))
		return 1;
	return 0;
}

char MWinWindow::HandleKeyDownUChar(unsigned char c)
{
	if (!m_shown)
		return 0;
	MWinButton* active = GetActiveButton();
	return active ? active->HandleKeyDownUChar(c) : 0;
}

char MWinWindow::HandleKeyUp(int key)
{
	if (!m_shown)
		return 0;
	MWinButton* active = GetActiveButton();
	return active ? active->HandleKeyUp(key) : 0;
}

// Tab and Shift+Tab: the next (or previous) tab stop after the focused control, round the
// groups, at most MWIN_TAB_SEARCH_LIMIT steps. The pointer moves onto it so that it takes the
// focus, and a text field starts editing.
char MWinWindow::TabToNextButton(char backwards)
{
	if (!m_first_group)
		return 0;
	MWinButton* active = GetActiveButton();
	MWinButton* start = active;
	MWinGroup* group;
	// The start is the focused control. With no focus it is the first control of the first group
	// going forward, or the last control of the last group going backward.
	if (start)
		group = start->GetGroup();
	else if (!backwards)
	{
		group = m_first_group;
		start = group->GetFirstButton();
	}
	else
	{
		group = m_last_group;
		start = group->GetLastButton();
	}
	MWinButton* current = start;
	MWinButton* found = nullptr;
	int steps = 0;
	while (steps < MWIN_TAB_SEARCH_LIMIT)
	{
		steps++;
		// One step along the groups' lists, round from the last to the first and back.
		MWinButton* next = current ? (backwards ? current->m_prev : current->m_next) : nullptr;
		while (!next)
		{
			if (backwards)
				group = group->GetPrev() ? group->GetPrev() : m_last_group;
			else
				group = group->GetNext() ? group->GetNext() : m_first_group;
			next = backwards ? group->GetLastButton() : group->GetFirstButton();
			// Empty groups count as steps as well, so a window whose groups are all empty still
			// ends.
			if (!next && ++steps >= MWIN_TAB_SEARCH_LIMIT)
				break;
		}
		if (!next)
			break;
		current = next;
		if (current->IsATabStop())
		{
			found = current;
			break;
		}
	}
	if (!found)
	{
		DebugError(ENG_FUNC, backwards ? "Coult not get prev button" : "Could not get next button");
		return 0;
	}
	MWinRouteGuard self(m_mwin, m_collection, this);
	// The edit ends before the pointer moves. If that removed the window or the target, the Tab
	// still counts as consumed.
	if (active && active->IsTextBeingEditing())
	{
		active->TextEditTurnOffEditing(0);
		if (self.Window() != this || !MWinWindowHasButton(this, found))
			return 1;
	}
	const _Dimension* area = found->GetActualArea();
	// The pointer is warped to the centre of the target, and the next move gives it the focus.
	// Example: x 100, w 40, y 20, h 10 gives (120, 25).
	m_mwin->WarpCursorTo(area->x + area->w / 2, area->y + area->h / 2);
	if (self.Window() != this || !MWinWindowHasButton(this, found))
		return 1;
	if (found->GetType() == MWIN_BUTTON_TYPE_TEXTEDIT)
		found->TextEditTurnOnEditing(1);
	return 1;
}

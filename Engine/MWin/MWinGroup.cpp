// A button group: owns its controls in drawing order, adds and removes them, ticks and draws
// them, and centres or spaces them.
#include "Engine/MWin/MWinGroup.h"

#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinWindow.h"

// The window may be null; methods that need it then report a not-set-up error and do nothing. The
// group starts shown and created, with an empty control list and no neighbouring groups.
MWinGroup::MWinGroup(MWin* mwin, MWinWindow* window)
{
	DebugAssert(mwin != nullptr, ENG_FUNC, "No mw");
	m_mwin = mwin;
	m_shown = 1;
	m_created = 1;
	m_window = window;
	m_first = m_last = nullptr;
	m_prev = m_next = nullptr;
}

MWinGroup::~MWinGroup()
{
	// Deletes from the tail towards the head, unlinking each deleted control from its predecessor
	// and moving m_last back, so the list stays well formed for the next control's destructor.
	MWinButton* button = m_last;
	while (button)
	{
		MWinButton* prev = button->m_prev;
		// A predecessor that does not point back means the links are broken: the remaining
		// controls only lose their graphics objects, and the walk stops without deleting them.
		if (prev && prev->m_next != button)
		{
			DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
			for (MWinButton* b = button; b; b = b->m_prev)
				b->DestroyGraphicsObjects();
			break;
		}
		// Deleted while still linked, so that its destructor finds it and empties the queue.
		delete button;
		if (prev)
			prev->m_next = nullptr;
		else
			m_first = nullptr;
		m_last = prev;
		button = prev;
	}
	m_first = m_last = nullptr;
	m_window = nullptr;
	m_shown = m_created = 0;
	m_prev = m_next = nullptr;
}

char MWinGroup::CreateGraphicsObjects()
{
	// Every control is asked even after one fails; the result is 0 when any of them failed.
	char ok = 1;
	for (MWinButton* b = m_first; b; b = b->m_next)
		if (!b->CreateGraphicsObjects())
			ok = 0;
	return ok;
}

void MWinGroup::DestroyGraphicsObjects()
{
	for (MWinButton* b = m_first; b; b = b->m_next)
		b->DestroyGraphicsObjects();
}

MWinLayoutSettings* MWinGroup::GetScreenLayout()
{
	if (!m_window)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return nullptr;
	}
	return m_window->GetLayoutSettings();
}

void MWinGroup::UpdateButtonsActualAreas()
{
	for (MWinButton* b = m_first; b; b = b->m_next)
		b->UpdateActualArea();
}

void MWinGroup::NewLanguageSet()
{
	for (MWinButton* b = m_first; b; b = b->m_next)
		b->NewLanguageSet();
}

void MWinGroup::UpdateButtonsTextStylesFromFontStyleID(const char* id)
{
	if (MWinIsIDEmpty(id))
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	for (MWinButton* b = m_first; b; b = b->m_next)
		b->UpdateButtonsTextStylesFromFontStyleID(id);
}

char MWinGroup::Tick()
{
	// A hidden group ticks nothing. Disabled controls are skipped and every enabled one is ticked;
	// the result is 1 when at least one Tick returned nonzero.
	if (!m_shown)
		return 0;
	char any = 0;
	for (MWinButton* b = m_first; b; b = b->m_next)
		if (b->IsEnabled() && b->Tick())
			any = 1;
	return any;
}

char MWinGroup::Render()
{
	// Always returns 1, also when nothing is drawn. Drawing in list order makes later controls
	// paint over earlier ones.
	if (m_created != 1 || !m_window || !m_mwin->GetTextures() || !m_shown)
		return 1;
	for (MWinButton* b = m_first; b; b = b->m_next)
	{
		// A control that is not created stops the whole draw: later controls and the second pass
		// are skipped.
		if (b->m_created != 1)
		{
			DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
			return 1;
		}
		b->Render();
	}
	// Second pass: open drop-down lists and the like lie over every control of the group.
	for (MWinButton* b = m_first; b; b = b->m_next)
		b->RenderOnTopOfOtherButtons();
	return 1;
}

// ---- Adding ----

char MWinGroup::PreAddButton(const char* id, _MWinButtonType, float*)
{
	// Fails only when the group has no window; kind and the float pointer are not used.
	if (!m_window)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	// A second control with an existing id is allowed; lookups then find the first.
	m_window->GetButtonFromID(id, 0);
	return 1;
}

MWinButton* MWinGroup::AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x,
                                 float y, float w, float h)
{
	// DebugError here only reports: the call goes on and builds a plain MWinButton of that kind.
	if (kind == MWIN_BUTTON_TYPE_HORZ_SCROLLBAR || kind == MWIN_BUTTON_TYPE_VERT_SCROLLBAR ||
	    kind == MWIN_BUTTON_TYPE_GRAPH || kind == MWIN_BUTTON_TYPE_TABPANEL)
		DebugError(ENG_FUNC, "Use individual class buttons instead");
	if (!PreAddButton(id, kind, nullptr))
		return nullptr;
	return CompleteAddButton(new MWinButton(m_mwin, id, this, kind, texbut, text, x, y, w, h));
}

MWinButton* MWinGroup::AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x,
                                 float y, float w, float h, MWIN_BUTTON_CB cb, int a, int b)
{
	MWinButton* button = AddButton(id, kind, texbut, text, x, y, w, h);
	// Set only on success; a failed add returns null with no callback stored.
	if (button)
		button->SetCallback(cb, a, b, 1);
	return button;
}

MWinButton* MWinGroup::AddButton(const char* id, _MWinButtonType kind, const char* texbut, const char* text, float x,
                                 float y, float w, float h, MWIN_BUTTON_PLAIN_CB cb)
{
	MWinButton* button = AddButton(id, kind, texbut, text, x, y, w, h);
	if (button)
		button->SetPlainCallback(cb);
	return button;
}

MWinButton* MWinGroup::AddButton(MWinButton* source)
{
	if (!source)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return nullptr;
	}
	if (!PreAddButton(source->GetID(), source->GetType(), nullptr))
		return nullptr;
	MWinButton* button = new MWinButton(m_mwin, source->GetID(), this, source->GetType(), "MWIN_TEXBUT_DEFAULT",
	                                    nullptr, 0, 0, -1, -1);
	button->CopyFromOtherButton(source, 1);
	return CompleteAddButton(button);
}

MWinButton* MWinGroup::CompleteAddButton(MWinButton* button)
{
	if (!button)
	{
		DebugError(ENG_FUNC, "No button (no memory)");
		return nullptr;
	}
	// Appends at the tail, so the newest control is drawn last, over the others. The window is
	// told after every add.
	button->m_group = this;
	button->m_next = nullptr;
	button->m_prev = m_last;
	if (m_last)
		m_last->m_next = button;
	else
		m_first = button;
	m_last = button;
	TellWindow();
	return button;
}

void MWinGroup::TellWindow()
{
	if (m_window)
		m_window->ButtonsChanged();
}

// ---- Removing ----

char MWinGroup::IsButtonInGroup(const MWinButton* button)
{
	if (!button)
		return 0;
	for (MWinButton* b = m_first; b; b = b->m_next)
		if (b == button)
			return 1;
	return 0;
}

void MWinGroup::RecomputeLast()
{
	m_last = m_first;
	while (m_last && m_last->m_next)
		m_last = m_last->m_next;
}

char MWinGroup::RemoveButton(MWinButton* button)
{
	// Returns 0 without any message when the pointer is null, the group is empty or there is no
	// window.
	if (!button || !m_first || !m_window)
		return 0;
	if (!IsButtonInGroup(button))
	{
		DebugError(ENG_FUNC, "Button <%s> not in window <%s>", button->GetID(), m_window->GetID());
		return 0;
	}
	char links_ok = 1;
	// Neighbours that do not point back at the button mark the links as inconsistent; such a
	// button is then only detached, not deleted.
	if (button->m_prev && button->m_prev->m_next != button)
	{
		DebugError(ENG_FUNC, "Internal Error A");
		links_ok = 0;
	}
	if (button->m_next && button->m_next->m_prev != button)
	{
		DebugError(ENG_FUNC, "Internal Error B");
		links_ok = 0;
	}
	// Clearing the window's escape and default references first keeps the window from holding a
	// pointer to the deleted control.
	if (m_window->GetEscapeButton() == button)
		m_window->SetEscapeButton(nullptr);
	if (m_window->GetDefaultButton() == button)
		m_window->SetDefaultButton(nullptr);
	MWinButton* prev = button->m_prev;
	MWinButton* next = button->m_next;
	// Deleted while still linked, so that its destructor finds it and empties the queue.
	if (links_ok)
		delete button;
	else
		button->m_prev = button->m_next = nullptr;
	// The neighbours are joined from the saved pointers, since the button may already be gone.
	// Removing the head makes next the new m_first.
	if (prev)
		prev->m_next = next;
	else
		m_first = next;
	if (next)
		next->m_prev = prev;
	// m_last is found again by a walk rather than taken from prev, so it stays right whichever
	// control was removed.
	RecomputeLast();
	TellWindow();
	return 1;
}

char MWinGroup::RemoveAllButtonsAfterButton(MWinButton* button)
{
	if (!IsButtonInGroup(button))
	{
		DebugError(ENG_FUNC, "Button <%s> not in window <%s>", button ? button->GetID() : "",
		           m_window ? m_window->GetID() : "");
		return 0;
	}
	// Removes from the tail until the given control is last; that control stays. With A, B, C, D
	// and B given, D then C go, and the window is told once per removal.
	while (m_last && m_last != button)
		RemoveButton(m_last);
	return 1;
}

void MWinGroup::RemoveAllButtons()
{
	// Unlike RemoveButton, this needs no window and checks no links; the window is told once,
	// after the list is empty.
	while (m_last)
	{
		MWinButton* last = m_last;
		MWinButton* prev = last->m_prev;
		if (m_window && m_window->GetEscapeButton() == last)
			m_window->SetEscapeButton(nullptr);
		if (m_window && m_window->GetDefaultButton() == last)
			m_window->SetDefaultButton(nullptr);
		delete last;
		m_last = prev;
		if (m_last)
			m_last->m_next = nullptr;
		else
			m_first = nullptr;
	}
	m_first = m_last = nullptr;
	TellWindow();
}

int MWinGroup::GetNumButtons()
{
	int n = 0;
	for (MWinButton* b = m_first; b; b = b->m_next)
		n++;
	return n;
}

MWinButton* MWinGroup::GetNthButton(int n)
{
	if (!m_first)
	{
		DebugError(ENG_FUNC, "No buttons.");
		return nullptr;
	}
	MWinButton* b = m_first;
	// Zero-based. A negative n skips the walk and is caught below; with three controls, n = 3
	// walks past the tail to null and reports not found.
	for (int i = 0; b && i < n; i++)
		b = b->m_next;
	if (!b || n < 0)
	{
		DebugError(ENG_FUNC, "Button %d not found.", n);
		return nullptr;
	}
	return b;
}

// ---- Arranging ----

void MWinGroup::CenterAllShownButtons(char horizontally, char vertically)
{
	if (!m_window)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return;
	}
	// Hidden controls go in too, since MWinCenterButtons skips them itself; the trailing null ends
	// the array.
	std::vector<MWinButton*> list;
	for (MWinButton* b = m_first; b; b = b->m_next)
		list.push_back(b);
	list.push_back(nullptr);
	// 0 centres vertically over the whole window height, unlike CenterGroupOfButtons, which passes
	// 1.
	MWinCenterButtons(m_window, list.data(), horizontally, vertically, 0);
}

void MWinGroup::CenterGroupOfButtons(MWinButton** buttons, char horizontally, char vertically)
{
	if (!m_window)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return;
	}
	if (!buttons)
	{
		DebugError(ENG_FUNC, "No buttons");
		return;
	}
	MWinCenterButtons(m_window, buttons, horizontally, vertically, 1);
}

void MWinGroup::SpaceAllShownButtons(char horizontally, char vertically)
{
	std::vector<MWinButton*> list;
	for (MWinButton* b = m_first; b; b = b->m_next)
		list.push_back(b);
	list.push_back(nullptr);
	MWinSpaceButtons(list.data(), horizontally, vertically);
}

void MWinGroup::SpaceGroupOfButtons(MWinButton** buttons, char horizontally, char vertically)
{
	if (!buttons)
	{
		DebugError(ENG_FUNC, "No buttons");
		return;
	}
	MWinSpaceButtons(buttons, horizontally, vertically);
}

void MWinCenterButtons(MWinWindow* window, MWinButton** buttons, char horizontally, char vertically,
                       char centre_y_over_title)
{
	float left = 0, top = 0, right = 0, bottom = 0;
	char any = 0;
	for (MWinButton** p = buttons; *p; p++)
	{
		if (!(*p)->IsShown())
			continue;
		const _Dimension* a = (*p)->GetOrigArea();
		if (!any || a->x < left)
			left = a->x;
		if (!any || a->y < top)
			top = a->y;
		if (!any || a->x + a->w > right)
			right = a->x + a->w;
		if (!any || a->y + a->h > bottom)
			bottom = a->y + a->h;
		any = 1;
	}
	if (!any)
		return;
	const _Dimension* wa = window->GetOrigAreaP();
	float dx = 0, dy = 0;
	if (horizontally)
		dx = (wa->w - (right - left)) / 2 - left;
	if (vertically)
	{
		if (centre_y_over_title && window->HasTitleBar() && window->GetLayoutSettings())
		{
			// Centres the box's middle on half the height left after the title bar. Height 300,
			// title bar 20: centre 140; a box from 10 to 50 has middle 30, so dy = 110.
			const float centre = (wa->h - window->GetLayoutSettings()->title_bar_height) / 2;
			dy = centre - (top + bottom) / 2;
		}
		else
			dy = (wa->h - (bottom - top)) / 2 - top;
	}
	for (MWinButton** p = buttons; *p; p++)
	{
		if (!(*p)->IsShown())
			continue;
		_Dimension a = *(*p)->GetOrigArea();
		a.x += dx;
		a.y += dy;
		(*p)->SetOrigArea(&a);
	}
}

void MWinSpaceButtons(MWinButton** buttons, char horizontally, char vertically)
{
	std::vector<MWinButton*> shown;
	for (MWinButton** p = buttons; *p; p++)
		if ((*p)->IsShown())
			shown.push_back(*p);
	// With two controls the average gap is their only gap, so respacing would change nothing; with
	// fewer there is no gap at all.
	if (shown.size() < 3)
		return;
	float gap_x = 0, gap_y = 0;
	// Gaps are measured between neighbours in array order, on both axes, whichever axes are then
	// applied.
	for (size_t i = 1; i < shown.size(); i++)
	{
		const _Dimension* a = shown[i - 1]->GetOrigArea();
		const _Dimension* b = shown[i]->GetOrigArea();
		gap_x += b->x - (a->x + a->w);
		gap_y += b->y - (a->y + a->h);
	}
	gap_x /= (float)(shown.size() - 1);
	gap_y /= (float)(shown.size() - 1);
	// The first control stays put; each later one is placed after its already-moved predecessor.
	// Widths 10 at x 0, 15, 40: gaps 5 and 15, mean 10, giving 0, 20, 40.
	for (size_t i = 1; i < shown.size(); i++)
	{
		const _Dimension* prev = shown[i - 1]->GetOrigArea();
		_Dimension* a = shown[i]->GetOrigArea();
		if (horizontally)
			a->x = prev->x + prev->w + gap_x;
		if (vertically)
			a->y = prev->y + prev->h + gap_y;
		shown[i]->SetOrigPos();
	}
}

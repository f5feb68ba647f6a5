// Where every menu event enters the toolkit, and the desktop's share of the route: an open
// drop-down list takes everything, presses go to the collection under the pointer, keys, wheel
// and double clicks walk the active collections in order.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinWindow.h"

char MWin::ProcessInput(_EngDesktopInputType type, EngInputParm1 parm1, EngInputParm2 parm2)
{
	if (!IsOn() || !m_input_on || type < ENG_DESKTOP_INPUT_MOUSE_MOVE || type > ENG_DESKTOP_INPUT_KEY_CHAR)
		return 0;
	switch (type)
	{
	case ENG_DESKTOP_INPUT_MOUSE_MOVE:
		return MoveMouse(parm1.f, parm2.f);
	case ENG_DESKTOP_INPUT_MOUSE_BUTTON:
		return ButtonPressed((char)parm1.i, (char)parm2.i, 0);
	case ENG_DESKTOP_INPUT_MOUSE_DOUBLE_CLICK:
		return ButtonDoubleClicked((char)parm1.i);
	case ENG_DESKTOP_INPUT_MOUSE_WHEEL:
		return MouseWheelMoved(parm1.i);
	case ENG_DESKTOP_INPUT_KEY_DOWN:
		return m_keyboard_on ? KeyDown(parm1.i) : 0;
	case ENG_DESKTOP_INPUT_KEY_UP:
		return m_keyboard_on ? KeyUp(parm1.i) : 0;
	case ENG_DESKTOP_INPUT_KEY_CHAR:
		return m_keyboard_on ? KeyDownUChar((unsigned char)(parm1.i & 0xFF)) : 0;
	default:
		return 0;
	}
}

#define MWIN_NEED_DESKTOP()                           \
	do                                                \
	{                                                 \
		if (!m_desktop)                               \
		{                                             \
			DebugError(ENG_FUNC, "No desktop");       \
			return 0;                                 \
		}                                             \
	} while (0)

// A click that opens a screen or a popup puts new controls under the pointer: the second click
// of a double click must not press them (BACK twice would land on the EXIT of the screen behind).
char MWin::IsClickOnWhatTheLastClickOpened()
{
	return m_desktop->GetCollectionsAdded() != m_press_collections_added;
}

char MWin::ButtonPressed(char button, char pressed, char third)
{
	MWIN_NEED_DESKTOP();
	if (pressed)
	{
		m_drop_release = 0;
		if (eng_mouse_clicks >= 2 && IsClickOnWhatTheLastClickOpened())
		{
			m_drop_release = 1;
			return 1;
		}
		m_press_collections_added = m_desktop->GetCollectionsAdded();
	}
	else if (m_drop_release)
	{
		m_drop_release = 0;
		return 1;
	}
	return m_desktop->HandleButtonPressed(button, pressed, third);
}

char MWin::ButtonDoubleClicked(char button)
{
	MWIN_NEED_DESKTOP();
	if (IsClickOnWhatTheLastClickOpened())
		return 1;
	return m_desktop->HandleMouseButtonDoubleClicked(button);
}

char MWin::MouseWheelMoved(int delta)
{
	MWIN_NEED_DESKTOP();
	return m_desktop->HandleMouseWheel(delta);
}

char MWin::KeyDown(int key)
{
	MWIN_NEED_DESKTOP();
	return m_desktop->HandleKeyDown(key);
}

char MWin::KeyUp(int key)
{
	MWIN_NEED_DESKTOP();
	return m_desktop->HandleKeyUp(key);
}

char MWin::KeyDownUChar(unsigned char c)
{
	MWIN_NEED_DESKTOP();
	return m_desktop->HandleKeyDownUChar(c);
}

// ---- Desktop ----

MWinButton* MWinDesktop::GetActiveButtonWithOpenList()
{
	MWinButton* button = GetActiveButton();
	if (button && button->GetType() == MWIN_BUTTON_TYPE_LIST && button->ListIsOpen())
		return button;
	return nullptr;
}

char MWinDesktop::HandleMouseMove()
{
	if (MWinButton* list = GetActiveButtonWithOpenList())
	{
		list->HandleMouseMove();
		return 1;
	}
	if (m_mwin->GetSettings()->activate_collection_under_mouse)
	{
		MWinCollection* chosen = GetLastCollectionUnderMouse();
		if (!chosen)
		{
			for (MWinCollection* c = m_first; c; c = c->m_next)
				if (c->IsActive())
					c->Deactivate();
			return 0;
		}
		if (!chosen->IsActive())
		{
			chosen->Activate();
			chosen->ActivateWindowUnderMouse();
			if (!IsCollectionInList(chosen) || !chosen->IsActive())
				return 1; // the pointer handling changed the desktop under us
		}
	}
	MWinCollection* active = GetActiveCollection();
	return active ? active->HandleMouseMove() : 0;
}

char MWinDesktop::HandleButtonPressed(char button, char pressed, char third)
{
	if (MWinButton* list = GetActiveButtonWithOpenList())
		return list->HandleMouseButtonPressed(button != 0, pressed, third);
	MWinCollection* collection = GetLastCollectionUnderMouse();
	if (!collection)
		return 0;
	if (!collection->IsActive())
		collection->Activate();
	return collection->HandleButtonPressed(button, pressed, third);
}

// The walk of double clicks, wheel and keys over the active collections, in list order. A
// handler may remove collections (its own included) or switch the toolkit off: after each one the
// walk goes on only when the collection it handed the event to is still found by its id. A
// collection that a handler added (a popup opened by this very key) does not get the event too.
template <typename Handler>
static char WalkCollections(MWinDesktop* desktop, MWin* mwin, Handler handle, char* any_used)
{
	// The collections there at the start, by address and id (a new one may reuse an address).
	std::vector<std::pair<const MWinCollection*, std::string>> present;
	for (MWinCollection* c = desktop->GetFirstCollection(); c; c = c->GetNext())
		present.emplace_back(c, c->GetID());
	MWinCollection* c = desktop->GetFirstCollection();
	while (c)
	{
		if (!desktop->IsCollectionInList(c))
			return 1;
		const char was_present =
		    std::find(present.begin(), present.end(), std::make_pair((const MWinCollection*)c, std::string(c->GetID()))) !=
		    present.end();
		if (c->IsActive() && was_present)
		{
			MWinID id;
			id[0] = 0;
			MWinCopyID(id, c->GetID());
			const char used = handle(c);
			if (used)
				*any_used = 1;
			if (desktop->IsAlive() != 1 || !mwin->IsOn())
				return 1;
			c = desktop->GetCollectionFromID(id, 0);
			if (!c)
				return 1;
		}
		c = c->GetNext();
		if (!desktop->GetFirstCollection())
			return 1;
	}
	return 0;
}

char MWinDesktop::HandleMouseButtonDoubleClicked(char button)
{
	if (MWinButton* list = GetActiveButtonWithOpenList())
		return list->HandleMouseButtonDoubleClicked(button != 0);
	char last = 0, any = 0;
	if (WalkCollections(this, m_mwin, [&](MWinCollection* c) { return last = c->HandleMouseButtonDoubleClicked(button); },
	                    &any))
		return 1;
	return last;
}

char MWinDesktop::HandleMouseWheel(int delta)
{
	if (MWinButton* list = GetActiveButtonWithOpenList())
		return list->HandleMouseWheel(delta);
	int sum = 0;
	char any = 0;
	if (WalkCollections(this, m_mwin,
	                    [&](MWinCollection* c) {
		                    const char used = c->HandleMouseWheel(delta);
		                    sum += used;
		                    return used;
	                    },
	                    &any))
		return 1;
	return sum > 0 ? 1 : 0;
}

char MWinDesktop::HandleKeyDown(int key)
{
	if (MWinButton* list = GetActiveButtonWithOpenList())
		return list->HandleKeyDown(key);
	char any = 0;
	if (WalkCollections(this, m_mwin, [&](MWinCollection* c) { return c->HandleKeyDown(key); }, &any))
		return 1;
	return any;
}

char MWinDesktop::HandleKeyDownUChar(unsigned char ch)
{
	if (MWinButton* list = GetActiveButtonWithOpenList())
		return list->HandleKeyDownUChar(ch);
	char any = 0;
	if (WalkCollections(this, m_mwin, [&](MWinCollection* c) { return c->HandleKeyDownUChar(ch); }, &any))
		return 1;
	return any;
}

char MWinDesktop::HandleKeyUp(int key)
{
	if (MWinButton* list = GetActiveButtonWithOpenList())
		return list->HandleKeyUp(key);
	char any = 0;
	if (WalkCollections(this, m_mwin, [&](MWinCollection* c) { return c->HandleKeyUp(key); }, &any))
		return 1;
	return any;
}

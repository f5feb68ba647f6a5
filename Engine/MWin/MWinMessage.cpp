// The one-slot message queue that carries a control call-back to the next tick (Escape, Enter,
// title-bar buttons, confirming popup buttons), and the lookups by identifier it relies on.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinGroup.h"
#include "Engine/MWin/MWinWindow.h"

void MWin::ClearQueue()
{
	// Clearing empties all three ids and the count, and resets the kind to call-callback.
	m_msg_collection[0] = 0;
	m_msg_window[0] = 0;
	m_msg_button[0] = 0;
	m_msg_num = MWIN_MESSAGE_CALL_CALLBACK;
	m_num_messages = 0;
}

MWinCollection* MWin::GetCollectionFromID(const char* collection, char log)
{
	if (!m_desktop)
	{
		if (log)
			DebugError(ENG_FUNC, "No desktop");
		return nullptr;
	}
	return m_desktop->GetCollectionFromID(collection, log);
}

MWinWindow* MWin::GetWindowFromIDs(const char* collection, const char* window, char log)
{
	// An empty window id fails before any collection lookup.
	if (MWinIsIDEmpty(window))
	{
		if (log)
			DebugError(ENG_FUNC, "No Window ID");
		return nullptr;
	}
	MWinCollection* c = GetCollectionFromID(collection, log);
	return c ? c->GetWindowFromID(window, log) : nullptr;
}

MWinButton* MWin::GetButtonFromIDs(const char* collection, const char* window, const char* button, char log)
{
	if (MWinIsIDEmpty(button))
	{
		if (log)
			DebugError(ENG_FUNC, "No Button ID");
		return nullptr;
	}
	// Each level is looked up by id in turn. A miss at any level gives null, and it is logged only
	// when log is set.
	MWinWindow* w = GetWindowFromIDs(collection, window, log);
	return w ? w->GetButtonFromID(button, log) : nullptr;
}

char MWin::SetButtonCallback(const char* collection, const char* window, const char* button, MWIN_BUTTON_CB cb,
                             int a, int b)
{
	MWinButton* found = GetButtonFromIDs(collection, window, button, 1);
	if (!found)
	{
		DebugError(ENG_FUNC, "Could not find button %s:%s", MWinDisplayID(window), MWinDisplayID(button));
		return 0;
	}
	return found->SetCallback(cb, a, b, 1);
}

char MWin::AddMessageToQueue(const char* collection, const char* window, const char* button, _MWinMessageNum num)
{
	// All three ids must be non-empty.
	if (MWinIsIDEmpty(collection) || MWinIsIDEmpty(window) || MWinIsIDEmpty(button))
	{
		DebugError(ENG_FUNC, "ID(s) invalid");
		return 0;
	}
	// The queue holds one message. A second one is refused while the first is pending.
	if (m_num_messages > 0)
	{
		DebugError(ENG_FUNC, "Queue not empty");
		return 0;
	}
	// If any copy fails, the whole slot is cleared so that no partial message stays.
	if (!MWinCopyID(m_msg_collection, collection) || !MWinCopyID(m_msg_window, window) ||
	    !MWinCopyID(m_msg_button, button))
	{
		ClearQueue();
		return 0;
	}
	m_msg_num = num;
	m_num_messages = 1;
	return 1;
}

char MWin::ProcessQueueMessages()
{
	if (m_num_messages < 1)
		return 0;
	if (m_num_messages != 1)
		DebugError(ENG_FUNC, "Num messages != 1");
	// Empty the slot before the call-back: it may queue the next message or close the screen.
	MWinID collection, window, button;
	memcpy(collection, m_msg_collection, sizeof(collection));
	memcpy(window, m_msg_window, sizeof(window));
	memcpy(button, m_msg_button, sizeof(button));
	const _MWinMessageNum num = m_msg_num;
	ClearQueue();
	// The control is found by id only now, so one deleted since queueing is just logged. Only the
	// call-callback kind runs anything, but any found message returns 1.
	MWinButton* found = GetButtonFromIDs(collection, window, button, 1);
	if (!found)
	{
		DebugError(ENG_FUNC, "mwinp->GetButtonFromIDs() failed [%s, %s, %s]", collection, window, button);
		return 0;
	}
	if (num == MWIN_MESSAGE_CALL_CALLBACK)
		found->CallCallback();
	return 1;
}

void MWin::RemoveAnyQueuedMessagesForButton(MWinButton* button, MWinWindow* window, MWinCollection* collection)
{
	if (!button || !window || !collection)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	MWinButton* found = GetButtonFromIDs(collection->GetID(), window->GetID(), button->GetID(), 0);
	if (!found)
		return;
	// When the ids resolve to a different control, every control of the window is logged and the
	// queue is left as it is.
	if (found != button)
	{
		// Another control answers to these ids: list the window's controls to show the clash.
		for (int i = 0; i < window->GetNumButtons(); i++)
		{
			MWinButton* listed = window->GetNthButton(i);
			DebugError(ENG_FUNC, "(%s) [w:%s] [b:%s]", button->GetID(), window->GetID(),
			           listed ? listed->GetID() : "");
		}
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
		return;
	}
	// The queued ids are resolved to an address, and the queue is cleared only when that is this
	// very control.
	if (m_num_messages > 0 && GetButtonFromIDs(m_msg_collection, m_msg_window, m_msg_button, 0) == button)
		ClearQueue();
}

// The desktop's list of collections: adding, finding, removing, activating, ticking and drawing.
#include "Engine/MWin/MWinDesktop.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDim.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinWindow.h"

MWinDesktop::MWinDesktop(MWin* mwin)
{
	// IsAlive reports this flag. The destructor clears it first, so code that runs during teardown
	// sees 0.
	m_alive = 1;
	m_mwin = mwin;
	m_first = nullptr;
	m_collections_added = 0;
	m_darken = 0;
	m_darken_amount = 0.5f;
	if (!mwin)
		DebugExitPopup(ENG_FUNC, "Internal Error (MWinDesktop)");
}

MWinDesktop::~MWinDesktop()
{
	m_alive = 0;
	// Collections are deleted from the tail, newest added first. Each has its graphics destroyed
	// before it is unlinked and deleted. Unlike RemoveCollection, RemoveAllWindows is not called
	// here.
	while (m_first)
	{
		MWinCollection* last = m_first;
		while (last->m_next)
			last = last->m_next;
		last->DestroyGraphicsObjects();
		UnlinkCollection(last);
		delete last;
	}
}

MWinCollection* MWinDesktop::AddCollection(const char* id)
{
	// Duplicate IDs are refused. The lookup passes log 0 so that only this one error is written.
	if (GetCollectionFromID(id, 0))
	{
		DebugError(ENG_FUNC, "Collection already exists <%s>", MWinDisplayID(id));
		return nullptr;
	}
	// The new collection is appended at the tail. Later in the list means drawn later among
	// collections of the same active state, and chosen first by GetLastCollectionUnderMouse.
	MWinCollection* collection = new MWinCollection(m_mwin, id, this);
	if (!m_first)
		m_first = collection;
	else
	{
		MWinCollection* last = m_first;
		while (last->m_next)
			last = last->m_next;
		last->m_next = collection;
		collection->m_prev = last;
	}
	// The counter only grows: removals never lower it, so a change in its value shows that
	// something was added.
	m_collections_added++;
	collection->Activate(); // deactivates every other collection
	return collection;
}

char MWinDesktop::DoesCollectionExist(const char* id)
{
	if (MWinIsIDEmpty(id))
	{
		DebugError(ENG_FUNC, "No Collection ID");
		return 0;
	}
	return GetCollectionFromID(id, 0) ? 1 : 0;
}

MWinCollection* MWinDesktop::GetCollectionFromID(const char* id, char log)
{
	if (MWinIsIDEmpty(id))
	{
		if (log)
			DebugError(ENG_FUNC, "No Collection ID");
		return nullptr;
	}
	// The first match in list order is returned.
	for (MWinCollection* c = m_first; c; c = c->m_next)
		if (MWinAreIDsTheSame(c->m_id, id))
			return c;
	if (log)
		DebugError(ENG_FUNC, "ID <%s> not found", id);
	return nullptr;
}

void MWinDesktop::UnlinkCollection(MWinCollection* collection)
{
	// The head moves only when the collection has no previous entry and is the head. Its own links
	// are nulled afterwards, so it cannot later be followed into the list.
	if (collection->m_prev)
		collection->m_prev->m_next = collection->m_next;
	else if (m_first == collection)
		m_first = collection->m_next;
	if (collection->m_next)
		collection->m_next->m_prev = collection->m_prev;
	collection->m_next = collection->m_prev = nullptr;
}

char MWinDesktop::RemoveCollection(const char* id)
{
	MWinCollection* collection = GetCollectionFromID(id, 0);
	if (!collection)
	{
		DebugError(ENG_FUNC, "Could not find collection");
		return 0;
	}
	// Graphics are destroyed and windows removed while the collection is still linked. Only then
	// is it unlinked and deleted.
	collection->DestroyGraphicsObjects();
	collection->RemoveAllWindows();
	UnlinkCollection(collection);
	delete collection;
	return 1;
}

void MWinDesktop::RemoveAllCollections()
{
	// The popup's collection is among those deleted below, so the popup is turned off first.
	if (m_mwin->PopupIsOn())
	{
		DebugError(ENG_FUNC, "Popup was on - turning it off");
		m_mwin->PopupTurnOff();
	}
	while (m_first)
	{
		MWinCollection* last = m_first;
		while (last->m_next)
			last = last->m_next;
		last->DestroyGraphicsObjects();
		UnlinkCollection(last);
		delete last;
	}
	// A redraw is requested so the now empty desktop is shown.
	m_mwin->RenderNeeded();
}

char MWinDesktop::SetActiveCollection(const char* id)
{
	MWinCollection* collection = GetCollectionFromID(id, 0);
	if (!collection)
	{
		DebugError(ENG_FUNC, "Could not find collection %s", MWinDisplayID(id));
		return 0;
	}
	if (!collection->IsActive())
		collection->Activate();
	return 1;
}

MWinCollection* MWinDesktop::GetLastCollectionUnderMouse()
{
	MWinCollection* chosen = nullptr;
	// The last match in list order wins, which is the one drawn latest. A collection with no
	// overall area counts as under the pointer anywhere.
	for (MWinCollection* c = m_first; c; c = c->m_next)
		if (!c->m_overall_area_on || m_mwin->IsMouseScreenCursorInArea(&c->m_overall_area))
			chosen = c;
	return chosen;
}

char MWinDesktop::ActivateCollectionUnderMouse()
{
	// Deactivating everything first makes chosen->IsActive() false in
	// DoActivateCollectionUnderMouse. So the chosen collection is activated again and its window
	// under the pointer is activated too.
	for (MWinCollection* c = m_first; c; c = c->m_next)
		if (c->IsActive())
			c->Deactivate();
	return DoActivateCollectionUnderMouse();
}

char MWinDesktop::DoActivateCollectionUnderMouse()
{
	MWinCollection* chosen = GetLastCollectionUnderMouse();
	if (!chosen)
	{
		for (MWinCollection* c = m_first; c; c = c->m_next)
			if (c->IsActive())
				c->Deactivate();
		return 0;
	}
	// Called on its own, an already active choice returns 1 without changing which of its windows
	// is active.
	if (chosen->IsActive())
		return 1;
	chosen->Activate();
	chosen->ActivateWindowUnderMouse();
	return 1;
}

MWinCollection* MWinDesktop::GetActiveCollection()
{
	// Several collections can be active at once (Tick and the render passes loop over all of
	// them). This returns the first one in list order.
	for (MWinCollection* c = m_first; c; c = c->m_next)
		if (c->IsActive())
			return c;
	return nullptr;
}

MWinWindow* MWinDesktop::GetActiveWindow()
{
	MWinCollection* c = GetActiveCollection();
	return c ? c->GetActiveWindow() : nullptr;
}

MWinButton* MWinDesktop::GetActiveButton()
{
	MWinWindow* w = GetActiveWindow();
	return w ? w->GetActiveButton() : nullptr;
}

char MWinDesktop::IsCollectionInList(const MWinCollection* collection)
{
	if (!collection)
		return 0;
	for (MWinCollection* c = m_first; c; c = c->m_next)
		if (c == collection)
			return 1;
	return 0;
}

int MWinDesktop::GetNumCollections()
{
	int n = 0;
	for (MWinCollection* c = m_first; c; c = c->m_next)
		n++;
	return n;
}

char MWinDesktop::Tick()
{
	char any = 0;
	// Every active collection ticks, even after one has returned nonzero. The result is 1 if any
	// did.
	for (MWinCollection* c = m_first; c; c = c->m_next)
		if (c->IsActive() && c->Tick())
			any = 1;
	return any;
}

void MWinDesktop::RenderAllExceptPopupCollection()
{
	MWinCollection* popup = m_mwin->PopupGetCollection();
	// There are two passes: inactive collections first, then the optional darkening, then active
	// ones on top. So only inactive collections are dimmed. The popup is left out of both passes
	// and is drawn by RenderPopupCollection.
	for (MWinCollection* c = m_first; c; c = c->m_next)
		if (!c->IsActive() && c != popup)
			c->Render();
	if (m_darken)
		EngDimDarkenScreen(m_darken_amount);
	for (MWinCollection* c = m_first; c; c = c->m_next)
		if (c->IsActive() && c != popup)
			c->Render();
}

char MWinDesktop::RenderPopupCollection()
{
	MWinCollection* popup = m_mwin->PopupGetCollection();
	if (!popup)
		return 0;
	// A popup collection whose ID does not start with the checked character is refused and not
	// drawn.
	if (popup->GetID()[0] != 'M')
	{
		DebugError(ENG_FUNC, "Invalid popup collection");
		return 0;
	}
	popup->Render();
	return 1;
}

char MWinDesktop::CreateGraphicsObjects()
{
	char ok = 1;
	// A failure does not stop the loop, so every collection gets its try. The result is 0 if any
	// failed.
	for (MWinCollection* c = m_first; c; c = c->m_next)
		if (!c->CreateGraphicsObjects())
			ok = 0;
	return ok;
}

char MWinDesktop::CreateBgTextures()
{
	char ok = 1;
	for (MWinCollection* c = m_first; c; c = c->m_next)
		if (!c->CreateBgTexture())
			ok = 0;
	return ok;
}

void MWinDesktop::DestroyGraphicsObjects()
{
	for (MWinCollection* c = m_first; c; c = c->m_next)
		c->DestroyGraphicsObjects();
}

void MWinDesktop::DestroyBgTextures()
{
	for (MWinCollection* c = m_first; c; c = c->m_next)
		c->DestroyBgTexture();
}

void MWinDesktop::SetDarken(char on, float amount)
{
	// The one-argument SetDarken keeps the stored amount; this one replaces it.
	m_darken = on;
	m_darken_amount = amount;
}

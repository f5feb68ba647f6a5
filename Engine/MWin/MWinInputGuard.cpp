// Finding the route's collection and window again after a call-out.
#include "Engine/MWin/MWinInputGuard.h"

#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinGroup.h"
#include "Engine/MWin/MWinWindow.h"

MWinRouteGuard::MWinRouteGuard(MWin* mwin, MWinCollection* collection, MWinWindow* window)
{
	m_mwin = mwin;
	// The desktop pointer is kept so that Collection() can tell when the desktop has been
	// replaced, by comparing addresses.
	m_desktop = mwin ? mwin->GetDesktop() : nullptr;
	m_collection[0] = 0;
	m_window[0] = 0;
	// The address is kept so that, when windows share an id, the window originally walked is still
	// found while it remains in the list.
	m_window_address = window;
	if (collection)
		MWinCopyID(m_collection, collection->GetID());
	if (window)
		MWinCopyID(m_window, window->GetID());
}

MWinCollection* MWinRouteGuard::Collection() const
{
	// IsAlive must be exactly 1. The lookup by id does not log, so a vanished collection just
	// gives null.
	if (!m_mwin || !m_desktop || m_mwin->GetDesktop() != m_desktop || m_desktop->IsAlive() != 1 || !m_mwin->IsOn())
		return nullptr;
	return m_desktop->GetCollectionFromID(m_collection, 0);
}

MWinWindow* MWinRouteGuard::Window() const
{
	MWinCollection* collection = Collection();
	if (!collection)
		return nullptr;
	// Still in the list it was in (windows may share an id), else whichever now has the id.
	if (collection->IsWindowInList(m_window_address))
		return const_cast<MWinWindow*>(m_window_address);
	return collection->GetWindowFromID(m_window, 0);
}

char MWinRouteGuard::HasButton(const MWinButton* button) const
{
	return MWinWindowHasButton(Window(), button);
}

char MWinWindowHasButton(MWinWindow* window, const MWinButton* button)
{
	// A null window or control gives 0. The hide and extra title-bar buttons count as the window's
	// own, along with every control in any of its groups.
	if (!window || !button)
		return 0;
	if (button == window->GetHideButton() || button == window->GetExtraButton())
		return 1;
	for (MWinGroup* g = window->GetFirstGroup(); g; g = g->GetNext())
		for (MWinButton* b = g->GetFirstButton(); b; b = b->m_next)
			if (b == button)
				return 1;
	return 0;
}

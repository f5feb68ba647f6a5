// Handlers called by the input route may close their own screen: a push button that switches
// screens deletes the collection, window and control the route is walking. So the route copies
// the identifiers before every call-out and afterwards finds the objects again by them, and
// returns at once when they are gone. It never reads an object a callback may have freed.
#ifndef MWIN_INPUT_GUARD_H
#define MWIN_INPUT_GUARD_H

#include "Engine/MWin/MWinID.h"

class MWinRouteGuard
{
public:
	MWinRouteGuard(MWin* mwin, MWinCollection* collection, MWinWindow* window = nullptr);

	// The collection and window again, found by their ids; null when gone, when the desktop was
	// replaced or is being destroyed, or when the toolkit was switched off.
	MWinCollection* Collection() const;
	MWinWindow* Window() const;
	// Whether a control (compared by address, never read) is still in the window's groups.
	char HasButton(const MWinButton* button) const;

private:
	MWin* m_mwin;
	MWinDesktop* m_desktop;
	MWinID m_collection;
	MWinID m_window;
	const MWinWindow* m_window_address; // compared only, never read

};

// Whether a control is in any group of the window (by address only).
char MWinWindowHasButton(MWinWindow* window, const MWinButton* button);

#endif

// The code of one screen: builds the screen's collection on the desktop and drives it. The
// screen registry calls these operations; the controls of a window with a controller report to
// ButtonsCallback.
#ifndef MWIN_COLLECTION_CONTROLLER_H
#define MWIN_COLLECTION_CONTROLLER_H

#include "Engine/MWin/MWinTypes.h"

// The stage of a frame at which a screen may draw.
enum _MWinRenderStage : EngInt32
{
	MWIN_RENDER_STAGE_PRE_MWIN = 0,      // before the toolkit draws
	MWIN_RENDER_STAGE_POST_WINDOWS = 1,  // after the windows
	MWIN_RENDER_STAGE_POST_POPUPS = 2,   // after the popups
};

class MWinCollectionController
{
public:
	MWinCollectionController() : m_screens(nullptr) {}

	// Set once, before the controller is registered.
	void SetScreens(MWinScreens* screens) { m_screens = screens; }
	MWinScreens* GetScreens() const { return m_screens; }

	// Adds the screen's collection, windows and controls to the desktop; 1 when created.
	virtual char CreateCollection(MWin* mwin) = 0;
	// Forgets every pointer into the collection (the desktop deletes the collection itself).
	virtual void RemoveVars() = 0;
	// Right after CreateCollection each time the screen starts; data is the switch's (null when
	// going back, reloading or turning the screens on).
	virtual void StartingCB(void* data) = 0;
	virtual void TickCB() = 0;
	virtual void RenderCB(_MWinRenderStage stage) = 0;
	// A control of a window of this controller fired; nonzero when handled.
	virtual char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) = 0;

protected:
	// Controllers are owned and deleted by their concrete owners, never through this base.
	~MWinCollectionController() = default;

	MWinScreens* m_screens;
};

#endif

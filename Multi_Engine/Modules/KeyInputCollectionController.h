// The on-screen keyboard's page: one 640 x 480 window "MainWin" per handheld and tablet layout
// with a background, title, message, the text typed so far, the area the keys go into, and the
// Done, Shift and Delete keys. The popup code puts the window into the popup's collection and
// fills the key rows; as a page of its own it builds the collection "KeyInput".
#ifndef KEY_INPUT_COLLECTION_CONTROLLER_H
#define KEY_INPUT_COLLECTION_CONTROLLER_H

#include "Engine/MWin/MWinCollectionController.h"

#define KEY_INPUT_COLLECTION_ID "KeyInput"
#define KEY_INPUT_WINDOW_ID "MainWin"

class KeyInputCollectionController final : public MWinCollectionController
{
public:
	KeyInputCollectionController();
	~KeyInputCollectionController();

	char CreateCollection(MWin* mwin) override;
	void RemoveVars() override;
	void StartingCB(void*) override {}
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	// The keys work through their own callbacks.
	char ButtonsCallback(MWinButton*, _MWinButtonCallbackInfo*) override { return 0; }

	// Adds the window of a screen layout (1 to 4; any other gets the handheld portrait one) to the
	// collection and keeps pointers to it and its controls; null when it could not be built.
	MWinWindow* AddWindow(MWin* mwin, MWinCollection* collection, int layout);

	MWinCollection* collection;
	MWinWindow* main_win;
	MWinButton* Bg;
	MWinButton* Title;
	MWinButton* Message;
	MWinButton* Text;
	MWinButton* KeysBack;
	MWinButton* Done;
	MWinButton* Shift;
	MWinButton* Del;
};

#endif

// The championship save slots' layout: one row per slot with its description and its NEW, LOAD
// and DELETE buttons, MAIN MENU and OPTIONS.
#ifndef C_LOAD_COLLECTION_CONTROLLER_H
#define C_LOAD_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/ChampLayout.h"

#define C_LOAD_NUM_SLOTS CHAMP_LAYOUT_ROWS

class CLoadCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* Quit;
	MWinButton* Title;
	MWinButton* TimesBox;
	MWinButton* Options;
	MWinButton* Names[C_LOAD_NUM_SLOTS];           // Name1 to Name8
	MWinButton* NewButtons[C_LOAD_NUM_SLOTS];      // New1 to New8
	MWinButton* LoadButtons[C_LOAD_NUM_SLOTS];     // Load1 to Load8
	MWinButton* DeleteButtons[C_LOAD_NUM_SLOTS];   // Delete1 to Delete8

protected:
	CLoadCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~CLoadCollectionController() = default;
};

#endif

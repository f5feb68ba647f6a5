// The new championship's layout: its level and class, the race length choice and CONTINUE.
#ifndef C_NEW_COLLECTION_CONTROLLER_H
#define C_NEW_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/ChampLayout.h"

class CNewCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* Quit;
	MWinButton* Level;
	MWinButton* Title;
	MWinButton* NewBox;
	MWinButton* Options;
	MWinButton* LengthText;
	MWinButton* RaceLength;
	MWinButton* Cont;

protected:
	CNewCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~CNewCollectionController() = default;
};

#endif

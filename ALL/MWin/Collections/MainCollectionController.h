// The main menu's layout: the four racing modes, the driving test, the row of commands at the
// bottom, the two web pages, the licence-news line and the (never shown) class box.
#ifndef MAIN_COLLECTION_CONTROLLER_H
#define MAIN_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

class MainCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* ViewLicense;
	MWinButton* TimeTrial;
	MWinButton* QuickRace;
	MWinButton* Champ;
	MWinButton* LUpdate;
	MWinButton* Test;
	MWinButton* Exit;
	MWinButton* Driver;
	MWinButton* Games;
	MWinButton* About;
	MWinButton* Options;
	MWinButton* HomePage;
	MWinButton* Forums;
	MWinButton* StatsBg;
	MWinButton* CurLevel;
	MWinButton* CurClass;

protected:
	MainCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~MainCollectionController() = default;
};

#endif

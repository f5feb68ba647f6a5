// The driver screen's layout: continue with the last driver, a new driver, other drivers, exit.
#ifndef USERS_COLLECTION_CONTROLLER_H
#define USERS_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

class UsersCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* New;
	MWinButton* Other;
	MWinButton* Continue;
	MWinButton* Exit;

protected:
	UsersCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~UsersCollectionController() = default;
};

#endif

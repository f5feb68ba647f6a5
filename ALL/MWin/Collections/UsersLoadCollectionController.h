// The other-drivers screen's layout: the driver choice with LOAD and DELETE, and BACK.
#ifndef USERS_LOAD_COLLECTION_CONTROLLER_H
#define USERS_LOAD_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

class UsersLoadCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* Load;
	MWinButton* User;
	MWinButton* Back;
	MWinButton* UsersText;
	MWinButton* Delete;

protected:
	UsersLoadCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~UsersLoadCollectionController() = default;
};

#endif

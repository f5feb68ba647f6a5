// The pause screen's layout: the title, RESUME in the middle and QUIT and OPTIONS at the bottom.
#ifndef PAUSE_COLLECTION_CONTROLLER_H
#define PAUSE_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

class PauseCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* Quit;
	MWinButton* Title;
	MWinButton* Options;
	MWinButton* Resume;

protected:
	PauseCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~PauseCollectionController() = default;
};

#endif

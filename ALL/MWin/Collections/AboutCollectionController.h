// The credits screen's layout: three groups of a small heading over a large line, the first two
// with a web-address line, and BACK.
#ifndef ABOUT_COLLECTION_CONTROLLER_H
#define ABOUT_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

class AboutCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* Creator;
	MWinButton* CreatedText;
	MWinButton* Back;
	MWinButton* Font;
	MWinButton* FontText;
	MWinButton* Creator2;
	MWinButton* Font2;
	MWinButton* Music;
	MWinButton* MusicText;

protected:
	AboutCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~AboutCollectionController() = default;
};

#endif

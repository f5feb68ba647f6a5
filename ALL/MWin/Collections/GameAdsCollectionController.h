// The cross-promotion screen's layout: a product's title, three lines of description, one or two
// pictures, and the download, previous, next and back buttons.
#ifndef GAME_ADS_COLLECTION_CONTROLLER_H
#define GAME_ADS_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

class GameAdsCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* AlsoText;
	MWinButton* Title;
	MWinButton* Desc1;
	MWinButton* Pic1;
	MWinButton* Desc2;
	MWinButton* Desc3;
	MWinButton* Pic2;
	MWinButton* Download;
	MWinButton* Prev;
	MWinButton* Next;
	MWinButton* Back;
	MWinButton* PicCen;

protected:
	GameAdsCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~GameAdsCollectionController() = default;
};

#endif

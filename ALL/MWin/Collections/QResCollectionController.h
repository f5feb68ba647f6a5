// The quick race results' layout: a framed box of eight rows (place, driver, time) and the
// fastest lap under it, with DONE and OPTIONS at the bottom.
#ifndef QRES_COLLECTION_CONTROLLER_H
#define QRES_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

#define QRES_NUM_ROWS 8

class QResCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* Quit;
	MWinButton* Title;
	MWinButton* ResBox;
	MWinButton* Options;
	MWinButton* Names[QRES_NUM_ROWS];
	MWinButton* Positions[QRES_NUM_ROWS];
	MWinButton* Times[QRES_NUM_ROWS];
	MWinButton* FastestText;

protected:
	QResCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~QResCollectionController() = default;
};

#endif

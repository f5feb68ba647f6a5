// The championship race results' layout: per finishing place the driver, the time, this race's
// points and the new total, the fastest lap and CONTINUE  CHAMPIONSHIP.
#ifndef C_RES_COLLECTION_CONTROLLER_H
#define C_RES_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/ChampLayout.h"

class CResCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* Cont;
	MWinButton* Title;
	MWinButton* ResBox;
	MWinButton* Names[CHAMP_LAYOUT_ROWS];    // Name1 to Name8
	MWinButton* Pos[CHAMP_LAYOUT_ROWS];      // Pos1 to Pos8: "1." to "8.", never changed
	MWinButton* Times[CHAMP_LAYOUT_ROWS];    // Time1 to Time8
	MWinButton* FastestText;
	MWinButton* NameText;
	MWinButton* PosText;
	MWinButton* TimeText;
	MWinButton* PointsText;
	MWinButton* TotalText;
	MWinButton* Points[CHAMP_LAYOUT_ROWS];   // Points1 to Points8
	MWinButton* Totals[CHAMP_LAYOUT_ROWS];   // Total1 to Total8

protected:
	CResCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~CResCollectionController() = default;
};

#endif

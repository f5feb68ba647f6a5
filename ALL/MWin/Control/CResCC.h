// The championship race results: the cars in finishing order with their times, the points each
// earns and the new totals, and the fastest lap. CONTINUE books the points, moves the
// championship on a stage and saves it. Also decides what Escape does during a championship
// race and completes a race the player abandons.
#ifndef C_RES_CC_H
#define C_RES_CC_H

#include "ALL/MWin/Collections/CResCollectionController.h"

class CResCC final : public CResCollectionController
{
public:
	CResCC(MWinScreens* screens, MWin* mwin, Game* game);

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void ContCB();
	// Escape during a championship race, after the race has let go of the controls.
	void EscapePressed();
	// The player quits the race from the pause screen.
	void RaceAbandoned();

	int race_points[CHAMP_LAYOUT_ROWS];    // by car number, this race's points
	int points_table[CHAMP_LAYOUT_ROWS];   // by finishing place

private:
	void ShowFastestLap();
};

#endif

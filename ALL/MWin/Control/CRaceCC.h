// The championship standings: before each race the leaderboard, the stage, the next track and
// its laps, and the start of the race; after the last race the final placing, and on leaving,
// the licences and awards it earns.
#ifndef C_RACE_CC_H
#define C_RACE_CC_H

#include "ALL/MWin/Collections/CRaceCollectionController.h"

struct CRaceLeader
{
	int car;
	int points;
};

// More points first; equal points by car number, so the player heads any tie.
int CRaceSortLeadersCB(const void* a, const void* b);

class CRaceCC final : public CRaceCollectionController
{
public:
	CRaceCC(MWinScreens* screens, MWin* mwin, Game* game);

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void StartCB();
	void OptionsCB();
	void QuitCB();
	void SortTheLeaders();
	// For a grid in the order of the standings (the leader last); 0 at the first race and after
	// the last. The race's grid does not use it.
	char ControlSetStartingPoistion(int car, int* position);

	CRaceLeader leaders[CHAMP_LAYOUT_ROWS];
	int player_row;   // -1 before the first listing
};

#endif

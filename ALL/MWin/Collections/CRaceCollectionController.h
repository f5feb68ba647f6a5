// The championship standings' layout: the class and level, the next track's picture and stage,
// the leaderboard, the laps, RACE !!!, MAIN MENU and OPTIONS.
#ifndef C_RACE_COLLECTION_CONTROLLER_H
#define C_RACE_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/ChampLayout.h"

class CRaceCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* Quit;
	MWinButton* Level;
	MWinButton* Title;
	MWinButton* TrackBox;
	MWinButton* TrackPicBorder;
	MWinButton* TrackPic;
	MWinButton* Track;
	MWinButton* Start;
	MWinButton* TimesBox;
	MWinButton* OppText;
	MWinButton* Options;
	MWinButton* Names[CHAMP_LAYOUT_ROWS];   // Name1 to Name8
	MWinButton* Pos[CHAMP_LAYOUT_ROWS];     // Pos1 to Pos8: the points of each row
	MWinButton* Over;
	MWinButton* NumLaps;

protected:
	CRaceCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~CRaceCollectionController() = default;
};

#endif

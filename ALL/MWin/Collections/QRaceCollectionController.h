// The quick race set-up's layout: the class and level raced at, the track box with its thumbnail
// and choice, the opponents box with a ticked name per computer driver, the laps and RACE !!!.
#ifndef QRACE_COLLECTION_CONTROLLER_H
#define QRACE_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

#define QRACE_NUM_OPPONENTS 7

class QRaceCollectionController : public TarvoLayoutCollectionController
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
	MWinButton* Names[QRACE_NUM_OPPONENTS];
	MWinButton* NumLaps;

protected:
	QRaceCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~QRaceCollectionController() = default;
};

#endif

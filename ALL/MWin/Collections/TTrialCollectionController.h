// The time-trial screen's layout: the track box with its thumbnail, the race settings box (ghost,
// laps), the best-times table with its view and range choices, and the commands.
#ifndef TTRIAL_COLLECTION_CONTROLLER_H
#define TTRIAL_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

class MWinTabPanel;

class TTrialCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* OpionsBox;
	MWinButton* ShowGhost;
	MWinButton* Quit;
	MWinButton* Level;
	MWinButton* TrackBox;
	MWinButton* TrackPicBorder;
	MWinButton* TrackPic;
	MWinButton* Track;
	MWinButton* Start;
	MWinButton* TimesBox;
	MWinButton* TimesWhich;
	MWinButton* TimesRange;
	MWinButton* Times;           // an MWinTabPanel
	MWinButton* Options;
	MWinButton* OpionsText;
	MWinButton* TimesUpdate;
	MWinButton* TimesSubmit;
	MWinButton* TimesInfo;
	MWinButton* NumLaps;
	MWinButton* GhostReset;

	MWinTabPanel* GetTimesPanel();

protected:
	TTrialCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~TTrialCollectionController() = default;
};

#endif

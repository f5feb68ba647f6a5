// The options screen's layout: car set-up, race texts, controls, music and the start-up window.
#ifndef OPTIONS_COLLECTION_CONTROLLER_H
#define OPTIONS_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

// Holds one button pointer per options control. Each pointer is null until the screen is built,
// then set from the control at the same position in the constructor's binding list.
class OptionsCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* Title;
	MWinButton* CarText;
	MWinButton* SteeringText;
	MWinButton* Steering;
	MWinButton* AccelText;
	MWinButton* Accel;
	MWinButton* BrakeText;
	MWinButton* Brake;
	MWinButton* Back;
	MWinButton* Controls;
	MWinButton* ControlsText;
	MWinButton* GraphicsText;
	MWinButton* LeadersText;
	MWinButton* Leaders;
	MWinButton* LapTimeText;
	MWinButton* LapTime;
	MWinButton* NumLapsText;
	MWinButton* NumLaps;
	MWinButton* PositionText;
	MWinButton* Pos;
	MWinButton* MusicTitleText;
	MWinButton* MusicText;
	MWinButton* Music;
	MWinButton* VolText;
	MWinButton* Vol;
	MWinButton* StartupWindowText;
	MWinButton* StartupWindow;

protected:
	// Protected, so only a derived class can construct it; this constructor fixes the table and
	// the field order.
	OptionsCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~OptionsCollectionController() = default;
};

#endif

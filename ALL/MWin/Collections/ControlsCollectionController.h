// The controller mapping screen's layout: the device choice and one button per race action.
#ifndef CONTROLS_COLLECTION_CONTROLLER_H
#define CONTROLS_COLLECTION_CONTROLLER_H

#include "ALL/MWin/Collections/TarvoLayout.h"

// Each field is named after the table control it points at, and the constructor's binding fills
// it.
class ControlsCollectionController : public TarvoLayoutCollectionController
{
public:
	MWinButton* ControllerTitle;
	// The device choice, the only choice control on this screen.
	MWinButton* Controller;
	MWinButton* MappingsTitle;
	MWinButton* MoveLeftRightText;
	MWinButton* LeftRightAxis;
	MWinButton* MovePovText;
	MWinButton* LeftRightPOV;
	MWinButton* MoveLeftText;
	MWinButton* MoveLeft;
	MWinButton* MoveRightText;
	MWinButton* MoveRight;
	// Labels the ACCELERATE AXIS: row.
	MWinButton* LobKeyText;
	MWinButton* AccelAxis;
	// Labels the ACCELERATE: row.
	MWinButton* FastKeyText;
	MWinButton* Accel;
	MWinButton* PauseGameText;
	MWinButton* PauseGame;
	MWinButton* Reset;
	MWinButton* RedefinePopup;
	MWinButton* Back;
	MWinButton* MoveUpDownText;
	MWinButton* UpDownAxis;

protected:
	ControlsCollectionController(MWinScreens* screens, MWin* mwin, Game* game);
	~ControlsCollectionController() = default;
};

#endif

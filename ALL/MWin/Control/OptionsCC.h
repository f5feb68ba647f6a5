// The options screen: car set-up, race texts, music and the start-up settings window, bound
// straight to the driver record and the display settings.
#ifndef OPTIONS_CC_H
#define OPTIONS_CC_H

#include "ALL/MWin/Collections/OptionsCollectionController.h"

class OptionsCC final : public OptionsCollectionController
{
public:
	OptionsCC(MWinScreens* screens, MWin* mwin, Game* game) : OptionsCollectionController(screens, mwin, game) {}

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void ControlsCB();
	void VolCB();
	void MusicCB();
	void BackCB();
};

#endif

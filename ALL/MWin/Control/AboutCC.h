// The credits screen: BACK (or Escape) returns to the screen that opened it.
#ifndef ABOUT_CC_H
#define ABOUT_CC_H

#include "ALL/MWin/Collections/AboutCollectionController.h"

class AboutCC final : public AboutCollectionController
{
public:
	AboutCC(MWinScreens* screens, MWin* mwin, Game* game) : AboutCollectionController(screens, mwin, game) {}

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;
	void BackCB();
};

#endif

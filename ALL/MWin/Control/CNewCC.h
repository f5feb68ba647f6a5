// A new championship: names its class and level and takes the race length before the standings.
#ifndef C_NEW_CC_H
#define C_NEW_CC_H

#include "ALL/MWin/Collections/CNewCollectionController.h"

class CNewCC final : public CNewCollectionController
{
public:
	CNewCC(MWinScreens* screens, MWin* mwin, Game* game) : CNewCollectionController(screens, mwin, game) {}

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void ContCB();
	void OptionsCB();
	void QuitCB();
};

#endif

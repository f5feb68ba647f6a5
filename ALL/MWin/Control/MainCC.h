// The main menu: leads to every part of the game and ends it.
#ifndef MAIN_CC_H
#define MAIN_CC_H

#include "ALL/MWin/Collections/MainCollectionController.h"

class MainCC final : public MainCollectionController
{
public:
	// Keeps nothing of its own; every button comes from the base collection.
	MainCC(MWinScreens* screens, MWin* mwin, Game* game) : MainCollectionController(screens, mwin, game) {}

	void StartingCB(void* data) override;
	void TickCB() override;
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void ViewLicenseCB();
	void TimeTrialCB();
	void QuickRaceCB();
	void ChampCB();
	void OptionsCB();
	void AboutCB();
	void OtherGamesCB();
	void DriverCB();
	void HomePageCB();
	void ForumsCB();
	void ExitCB();
	void TestCB();
	void TestAfterPopupCB(char result);
	// Popup callback; forwards to TestAfterPopupCB on the MainCC passed as user, and does nothing
	// when user is null.
	static void TestAfterPopupCB_Static(MWin* mwin, char result, void* user);
};

#endif

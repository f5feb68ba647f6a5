// The driver screen: continue with the last driver, create one, or pick another.
#ifndef USERS_CC_H
#define USERS_CC_H

#include "ALL/MWin/Collections/UsersCollectionController.h"

#define USERS_CC_NAME_SIZE 12

class UsersCC final : public UsersCollectionController
{
public:
	UsersCC(MWinScreens* screens, MWin* mwin, Game* game);

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void NewCB();
	void OtherCB();
	void ContinueCB();
	void ExitCB();
	void NewAfterPopupCB(char result);
	static void NewAfterPopupCB_Static(MWin* mwin, char result, void* user);

	char name[USERS_CC_NAME_SIZE];   // what the player typed into the name popup
};

#endif

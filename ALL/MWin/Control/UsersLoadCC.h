// The other-drivers screen: load or delete any saved driver.
#ifndef USERS_LOAD_CC_H
#define USERS_LOAD_CC_H

#include "ALL/MWin/Collections/UsersLoadCollectionController.h"

class UsersLoadCC final : public UsersLoadCollectionController
{
public:
	UsersLoadCC(MWinScreens* screens, MWin* mwin, Game* game);

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void LoadCB();
	void DeleteCB();
	void BackCB();
	void AfterDeletePopupCB(char result);
	static void AfterDeletePopupCB_Static(MWin* mwin, char result, void* user);
	const char* FillUserChoiceCB(int index);
	static const char* FillUserChoiceCB_Static(int index, MWinButton* button, void* user);

	int selected;   // the driver chosen, an index of the driver files

private:
	char SelectedIsValid();
};

#endif

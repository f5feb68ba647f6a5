// The racing licence: the licences held per class and level, and the choice of the class and
// level the driver races at.
#ifndef LICENSE_CC_H
#define LICENSE_CC_H

#include "ALL/MWin/Collections/LicenseCollectionController.h"

class LicenseCC final : public LicenseCollectionController
{
public:
	LicenseCC(MWinScreens* screens, MWin* mwin, Game* game);

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void LevelCB();
	void InfoCB();
	void Info2CB(char result);
	static void Info2CB_Static(MWin* mwin, char result, void* user);
	void BackCB();

	int num_formulas;   // classes offered by the Formula choice
	int num_levels;     // levels offered by the Level choice
	char starting;      // set while StartingCB runs

private:
	int HighestHeldLevel(int formula);
	// The winner picture of the class's Expert award in its place, or the place hidden.
	void ShowAward(int formula);
};

#endif

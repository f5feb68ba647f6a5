// The country picker 'mCTY': the player picks a country from the list; Continue hands the code
// to the country module's continue callback, or goes back without one.
#ifndef COUNTRY_CC_H
#define COUNTRY_CC_H

#include "ALL/MWin/Collections/CountryCollectionController.h"

class CountryCC final : public CountryCollectionController
{
public:
	CountryCC(MWinScreens* screens, MWin* mwin, Game* game) : CountryCollectionController(screens, mwin, game) {}

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage stage) override;
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

private:
	void MoveForBorders();
	void DrawFlagsBesideRows();
};

// The continue step: refuses only an empty selection.
void CountryControlContinueCB(MWin* mwin, CountryCC* cc);

#endif

// The quick race set-up: track, opponents and laps at the driver's class and level, and the start
// of the race. Its choices are kept in the driver record.
#ifndef QRACE_CC_H
#define QRACE_CC_H

#include "ALL/MWin/Collections/QRaceCollectionController.h"

#define QRACE_NUM_LAPS_CHOICES 12

class QRaceCC final : public QRaceCollectionController
{
public:
	QRaceCC(MWinScreens* screens, MWin* mwin, Game* game);

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void SetOpponents();
	void TrackCB();
	void StartCB();
	void OptionsCB();
	void QuitCB();

	static const int laps_table[QRACE_NUM_LAPS_CHOICES];
	int laps_option;   // index into laps_table

private:
	int ChosenLaps() const;
	// Keeps the laps in the driver record and lets the thumbnails go, on leaving the screen.
	void StoreLapsAndFreePictures();
};

#endif

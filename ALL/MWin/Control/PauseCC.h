// The pause screen of a quick race or championship race: RESUME carries on as if the pause had
// not happened, OPTIONS opens the options, QUIT leaves the race.
#ifndef PAUSE_CC_H
#define PAUSE_CC_H

#include <cstdint>

#include "ALL/MWin/Collections/PauseCollectionController.h"

class PauseCC final : public PauseCollectionController
{
public:
	PauseCC(MWinScreens* screens, MWin* mwin, Game* game);

	void StartingCB(void* data) override;
	void TickCB() override;
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void ResumeCB();
	void OptionsCB();
	void QuitCB();
	void AfterQuitPopupCB(char result);
	static void AfterQuitPopupCB_Static(MWin* mwin, char result, void* user);

	// Game clock (ms) when the race stopped for this pause.
	uint64_t pause_start;

private:
	// The game's count of race runs when the pause start was taken: a start of the screen from
	// the options finds it unchanged and keeps the pause start, so the options count as pause.
	unsigned int pause_run;
	char to_time_trial;   // a time trial is not paused: its screen opens on the next tick
};

#endif

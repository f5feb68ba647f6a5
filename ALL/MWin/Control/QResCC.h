// The quick race results, what Escape does during a quick race, and the fast-forward that lets
// the computer drivers finish a race the player stops early (the championship uses it too).
#ifndef QRES_CC_H
#define QRES_CC_H

#include <cstdint>

#include "ALL/MWin/Collections/QResCollectionController.h"

// Car ticks the fast-forward runs at most before it gives up on cars that cannot finish.
#define QRES_MAX_FINISH_STEPS 100000

class QResCC final : public QResCollectionController
{
public:
	QResCC(MWinScreens* screens, MWin* mwin, Game* game) : QResCollectionController(screens, mwin, game) {}

	void StartingCB(void* data) override;
	void TickCB() override {}
	void RenderCB(_MWinRenderStage) override {}
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	void OptionsCB();
	void QuitCB();

	// Escape in a quick race, after the race has let the engines and the devices go: the pause
	// screen, or the results when there is nothing left to race for the player.
	void EscapePressed();
	// Races the cars still racing to the finish, silently and at once; the game clock is as before.
	void FinishCurrentRace();

	// The game clock `steps` race steps of `step_ms` after `start`. Whole milliseconds are taken
	// from the running total, so the fractions are carried and never lost step by step.
	static uint64_t ClockAfterSteps(uint64_t start, double step_ms, int steps);

private:
	char AllOpponentsFinished();
};

#endif

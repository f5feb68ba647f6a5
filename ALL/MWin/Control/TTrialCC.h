// The time-trial screen: picks the track, laps and ghost, starts the run (the main menu's driving
// test starts through it too), and shows the best times of the selection, local or world, for a
// date range. A finished run is put into the local table here and, when it is the driver's best
// in a range, offered for the world times.
#ifndef TTRIAL_CC_H
#define TTRIAL_CC_H

#include "ALL/MWin/Collections/TTrialCollectionController.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/TimesWorld.h"
#include "Multi_Engine/Scores/ScoresTypes.h"

#define TTRIAL_NUM_LAP_CHOICES 5
#define TTRIAL_MAX_TIMES 100
#define TTRIAL_TEXT_SIZE 128
#define TTRIAL_TIMES_LOCAL 0
#define TTRIAL_TIMES_WORLD 1

class MWinTabPanel;

// The just-added row's text colour; its alpha pulses with the screen's tick.
extern _ColourRGBA ttrial_just_added_colour;

class TTrialCC final : public TTrialCollectionController, public TimesWorldTrialLink
{
public:
	static const int laps_table[TTRIAL_NUM_LAP_CHOICES];

	int just_added;            // local row the last finished run took, -1 none
	int laps_option;           // index into laps_table; the driving test reads it before any visit
	LocalTimeRecord world_times[TTRIAL_MAX_TIMES];
	int num_world_times;
	double failure_time;       // engine seconds when UPDATE showed "FAILED", 0 none
	char text[TTRIAL_TEXT_SIZE];
	_ScoresScore score;

	TTrialCC(MWinScreens* screens, MWin* mwin, Game* game);

	void StartingCB(void* data) override;
	void TickCB() override;
	void RenderCB(_MWinRenderStage stage) override;
	char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override;

	// Selection changes.
	void WhichCB();
	void RangeCB();
	void TrackCB();
	void UpdateForNewGame();
	void UpdateTimes();

	// Commands.
	void StartCB();
	void OptionsCB();
	void QuitCB();
	void UpdateCB();
	void SubmitCB();
	void GhostResetCB();

	// The table's callbacks; the static forms find the controller through the panel's window.
	const char* FillScoresCB(int row, int column, MWinTabPanel* panel);
	const _ColourRGBA* GetScoresTextColoursCB(int row, int column, MWinTabPanel* panel);
	const _Vector2d* GetScoresTextScalesCB(int row, int column, MWinTabPanel* panel);
	static const char* FillScoresCB_Static(int row, int column, MWinTabPanel* panel);
	static const _ColourRGBA* GetScoresTextColoursCB_Static(int row, int column, MWinTabPanel* panel);
	static const _Vector2d* GetScoresTextScalesCB_Static(int row, int column, MWinTabPanel* panel);

	// Called by the game around a finished time trial.
	void JustFinishedRacing(char unused);
	void CheckSubmittingFastestTime();
	void AfterSubmitPopupCB(char result);
	static void AfterSubmitPopupCB_Static(MWin* mwin, char result, void* user);

	// Called by the world-times side.
	void SetInfoMessage(const char* message) override;
	int GetSetNumForOnlineTimes() override;
	void InternetDoneAddingLastTime(char ok) override;
	_ScoresScore* GetUsersBestTimeForCurrentTrack();
	_ScoresScore* GetUsersBestTimeForCurrentTrackAndRange(_ScoresRange range) override;
	char IsInternetTested(char) { return 1; }

	// The rows the table shows: the settings' filtered local list or the world list.
	const LocalTimeRecord* ShownTimes(int* count);
	// The ghost file of the current track, laps and formula.
	const char* CurrentGhostFilename();
	char IsWorldView();

private:
	// The world half, over the world-times glue: the list shown, the download, its polling, a
	// new selection and the submission.
	void FillWorldTimes();
	void DownloadWorldTimes();
	void TickWorldTimes();
	void WorldSelectionChanged();
	void SubmitBestTime();

	void StoreLaps();
	int CurrentRange();
	char RowIsDrivers(const LocalTimeRecord* row);
};

#endif

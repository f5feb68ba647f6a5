// The game's side of the online world times: one score-list client for the time trial chosen on
// the time-trial screen and the driver's date range, its downloads polled from the screen's tick,
// and the submission of the driver's best local time.
#ifndef TIMES_WORLD_H
#define TIMES_WORLD_H

#include "Multi_Engine/Scores/ScoresSubmit.h"
#include "Multi_Engine/Scores/ScoresTypes.h"

class Game;
class ScoresMain;

#define TIMES_WORLD_GAME_VERSION 140
#define TIMES_WORLD_MAX_SCORES 100
#define TIMES_WORLD_REFRESH_MINUTES 60

// What the world times need of the time-trial screen: its choice, its information line, and the
// driver's best local times.
class TimesWorldTrialLink
{
public:
	virtual int GetSetNumForOnlineTimes() = 0;
	virtual void SetInfoMessage(char const* text) = 0;
	virtual void InternetDoneAddingLastTime(char ok) = 0;
	// The driver's best local time of the chosen time trial in the range, or null.
	virtual _ScoresScore* GetUsersBestTimeForCurrentTrackAndRange(_ScoresRange range) = 0;

protected:
	~TimesWorldTrialLink() = default;
};

// The world-times set of a time trial: laps + 1000 x track + 10000 x formula + 11000.
int TimesWorldGetSetNumber(int formula, int track, int laps);

class TimesWorld
{
public:
	explicit TimesWorld(Game* game);
	~TimesWorld();

	// The time-trial screen that chooses the set and shows the messages; null until it exists.
	void SetTrialLink(TimesWorldTrialLink* link) { m_trial = link; }
	TimesWorldTrialLink* GetTrialLink() const { return m_trial; }

	void Exit();
	void NewTrackOrRangeSelected() { Exit(); }
	char CreateScoresMainInstance();
	// 2 when the fresh cached list was loaded, 1 when a download runs, else 0.
	char UpdateIfNeeded();
	char Update();
	char IsUpdating();
	// 0 still reading, 1 a list arrived, negative on failure.
	int IsUpdateFinished();
	int GetNumTimes();
	_ScoresScore* GetTimes();

	_ScoresSubmitResult SubmitTime(_ScoresScore* score);
	_ScoresSubmitResult SubmitBestTimeForCurrentTrackAndRange(_ScoresRange range);
	_ScoresSubmitResult SubmitBestTimeForCurrentTrack() { return SubmitBestTimeForCurrentTrackAndRange(SCORES_RANGE_ALL_TIME); }
	// Drops the cached lists of every range of the chosen time trial, so each is read afresh.
	void AllTimesForCurrentGameNeedToBeUpdated();
	static char FilterCB(_ScoresScore*) { return 1; }

	// The client, null until an update needs it.
	ScoresMain* GetScoresMain() const { return m_scores; }
	// The download's time-out in seconds for the clients made from now on (0: the client's own).
	void SetDownloadTimeout(int seconds) { m_timeout_s = seconds; }

private:
	TimesWorld(const TimesWorld&) = delete;
	TimesWorld& operator=(const TimesWorld&) = delete;

	int GetSetNumber();
	_ScoresRange GetDriverRange();

	Game* m_game;
	TimesWorldTrialLink* m_trial;
	ScoresMain* m_scores;
	int m_timeout_s;
};

#endif

/*
 * Keeps a single ScoresMain client, built lazily by UpdateIfNeeded or Update and deleted by Exit,
 * so the next update builds a fresh one for whatever set and range are current. The caller polls
 * IsUpdateFinished until it returns nonzero, and each poll forwards any server message to the
 * trial link. SubmitTime sends one score outside that client.
 * AllTimesForCurrentGameNeedToBeUpdated builds a throwaway client per range only to delete its
 * cached file.
 */
#include "ALL/Source/Main/TimesWorld.h"

#include <new>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWin.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "ALL/Source/Main/Game.h"

int TimesWorldGetSetNumber(int formula, int track, int laps)
{
	// Example: formula 2, track 3 and 5 laps give 5 + 3000 + 20000 + 11000 = 34005.
	return laps + track * 1000 + formula * 10000 + 11000;
}

TimesWorld::TimesWorld(Game* game) : m_game(game), m_trial(nullptr), m_scores(nullptr), m_timeout_s(0)
{
	DebugAssert(game != nullptr, ENG_FUNC, "No game.");
}

TimesWorld::~TimesWorld()
{
	Exit();
}

void TimesWorld::Exit()
{
	delete m_scores;
	m_scores = nullptr;
}

int TimesWorld::GetSetNumber()
{
	// When a trial link is set, it alone chooses the set.
	if (m_trial) return m_trial->GetSetNumForOnlineTimes();
	// Without the time-trial screen, the driver's own last choice.
	const UserRecord* driver = m_game->current_driver;
	// Laps of 0 or less count as 1, so formula 0, track 2 and 0 laps give 1 + 2000 + 0 + 11000 =
	// 13001.
	return TimesWorldGetSetNumber(driver->formula_zzz, driver->time_trials_track,
	                              driver->time_trials_laps > 0 ? driver->time_trials_laps : 1);
}

_ScoresRange TimesWorld::GetDriverRange()
{
	int range = m_game->current_driver->time_trials_times_range;
	// A stored range outside 0 to SCORES_NUM_RANGES - 1 falls back to all-time instead of being
	// passed on.
	return range >= 0 && range < SCORES_NUM_RANGES ? (_ScoresRange)range : SCORES_RANGE_ALL_TIME;
}

char TimesWorld::CreateScoresMainInstance()
{
	// Any previous client is deleted first, so repeated calls never leave two.
	Exit();
	m_scores = new (std::nothrow) ScoresMain();
	if (!m_scores)
	{
		DebugErrorAlt(ENG_FUNC, "No memory");
		return 0;
	}
	if (m_timeout_s > 0) m_scores->SetDownloadTimeout(m_timeout_s);
	// The set number and range are read only here, so a new choice takes effect only after Exit,
	// as NewTrackOrRangeSelected does.
	if (!m_scores->Setup(SCORES_PROGRAM_TARVO, TIMES_WORLD_GAME_VERSION, TIMES_WORLD_MAX_SCORES,
	                     (EngUInt32)GetSetNumber(), GetDriverRange(), nullptr, 1, TIMES_WORLD_REFRESH_MINUTES))
	{
		// A failed setup leaves m_scores null, so the next update tries again.
		Exit();
		return 0;
	}
	return 1;
}

char TimesWorld::UpdateIfNeeded()
{
	if (!m_scores && !CreateScoresMainInstance()) return 0;
	return m_scores->UpdateIfNeeded(0);
}

char TimesWorld::Update()
{
	if (!m_scores && !CreateScoresMainInstance()) return 0;
	return m_scores->Update();
}

char TimesWorld::IsUpdating()
{
	return m_scores ? m_scores->IsUpdating() : 0;
}

int TimesWorld::IsUpdateFinished()
{
	if (!m_scores)
	{
		DebugErrorAlt(ENG_FUNC, "Class not setup.");
		return 0;
	}
	EngInternetThreadReadResult read_result = ENG_INTERNET_READ_NONE;
	char message[SCORES_MESSAGE_SIZE] = {0};
	int result = m_scores->IsUpdateFinished(&read_result, message);
	// The message comes from the server's reply: keep it inside its buffer.
	message[SCORES_MESSAGE_SIZE - 1] = 0;
	if (m_trial)
	{
		if (message[0])
			m_trial->SetInfoMessage(message);
		else if ((int)read_result == SCORES_READ_OUT_OF_DATE)
			m_trial->SetInfoMessage("This game is out of date - you need to download the latest version.");
	}
	// When a list arrived, f1, f2 and f3 of each downloaded score are cleared before anyone reads
	// the list.
	if (result == 1)
	{
		int count = m_scores->GetNumScores();
		_ScoresScore* list = m_scores->GetScoresList(0);
		for (int i = 0; list && i < count; i++)
		{
			list[i].f1 = 0;
			list[i].f2 = 0;
			list[i].f3 = 0;
		}
	}
	return result;
}

int TimesWorld::GetNumTimes()
{
	return m_scores ? m_scores->GetNumScores() : 0;
}

_ScoresScore* TimesWorld::GetTimes()
{
	return m_scores ? m_scores->GetScoresList(1) : nullptr;
}

_ScoresSubmitResult TimesWorld::SubmitTime(_ScoresScore* score)
{
	if (!score || score->v1 == 0)
	{
		// No time, or one of an hour or more: nothing worth sending.
		if (!score) DebugErrorAlt(ENG_FUNC, "Internal Error");
		if (m_game->mwin) m_game->mwin->PopupMessage("Internal Error");
		return SCORES_SUBMIT_ERROR;
	}
	int minimum = 0;
	_ScoresSubmitResult result = ScoresSubmitScore(SCORES_PROGRAM_TARVO, TIMES_WORLD_GAME_VERSION,
	                                               (EngUInt32)GetSetNumber(), score, m_game->mwin, &minimum);
	if (ScoresSubmitIsSubmitResultCodeASubmission(result))
	{
		// After a submission is accepted the trial link is told; without a link, every range's
		// cached list is dropped so the next read fetches the new time.
		if (m_trial)
			m_trial->InternetDoneAddingLastTime(1);
		else
			AllTimesForCurrentGameNeedToBeUpdated();
	}
	else if (result == SCORES_SUBMIT_OUT_OF_DATE)
	{
		// The weekly version check runs again at the next start (the exit saves the settings).
		memset(&resolution.last_version_check, 0, sizeof(resolution.last_version_check));
	}
	return result;
}

_ScoresSubmitResult TimesWorld::SubmitBestTimeForCurrentTrackAndRange(_ScoresRange range)
{
	// Without a trial link a null score goes to SubmitTime, which reports an internal error.
	return SubmitTime(m_trial ? m_trial->GetUsersBestTimeForCurrentTrackAndRange(range) : nullptr);
}

void TimesWorld::AllTimesForCurrentGameNeedToBeUpdated()
{
	Exit();
	// CreateScoresMainInstance reads the range from the driver record, so the field is set to each
	// range in turn and then restored; a range whose client fails to set up keeps its cached file.
	EngInt32* range_field = &m_game->current_driver->time_trials_times_range;
	EngInt32 kept = *range_field;
	for (int range = 0; range < SCORES_NUM_RANGES; range++)
	{
		*range_field = range;
		if (CreateScoresMainInstance()) m_scores->DeleteScoresFile();
		Exit();
	}
	*range_field = kept;
}

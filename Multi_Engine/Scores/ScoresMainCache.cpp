// The cached list file: game version, date and time of writing, count and the records. A file
// is used only while it is younger than the refresh period and exactly of its stated size.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFileSave.h"
#include "Engine/ALL/EngFileUnreadable.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscDate.h"
#include "Multi_Engine/Scores/ScoresMain.h"

#define SCORES_CACHE_HEADER_SIZE (2 + 16 + 4)

namespace
{
// Texts read from a file end inside their fields whatever the file holds.
void ScoresTerminateTexts(_ScoresScore *score)
{
	score->name[SCORES_NAME_SIZE - 1] = 0;
	score->cc[SCORES_CC_SIZE - 1] = 0;
	score->fb[SCORES_FB_SIZE - 1] = 0;
}

// Opens the cache and reads its header; 0 when it is missing, of another version, or its count
// is outside 0 to maximum - 1 or does not match the file's size.
char ScoresOpenCache(EngFile *file, const char *path, EngUInt16 game_version, int maximum,
                     _EngMiscDateAndTime *written, EngInt32 *count)
{
	if (!path || EngFileLeaveAloneIfUnreadable(path) || !file->OpenForReadingIfExists(path, 0))
		return 0;
	EngUInt16 version = 0;
	if (!file->Read(&version, sizeof(version), 0) || version != game_version)
	{
		DebugNote(DEBUG_NOTE_TYPE_GAME, "Scores cache of another version <%s>", path);
		return 0;
	}
	if (!file->Read(written, sizeof(*written), 0) || !file->Read(count, sizeof(*count), 0))
		return 0;
	if (*count < 0 || *count >= maximum)
	{
		DebugNote(DEBUG_NOTE_TYPE_GAME, "Scores cache count out of range <%s>", path);
		return 0;
	}
	if (file->GetSize() != SCORES_CACHE_HEADER_SIZE + sizeof(_ScoresScore) * (EngUInt32)*count)
	{
		DebugNote(DEBUG_NOTE_TYPE_GAME, "Scores cache of a wrong size <%s>", path);
		return 0;
	}
	return 1;
}
} // namespace

char ScoresMain::LoadCacheIfFresh()
{
	if (m_program == SCORES_PROGRAM_TEST || !m_list)
		return 0;
	EngFile file;
	_EngMiscDateAndTime written;
	EngInt32 count = 0;
	if (!ScoresOpenCache(&file, m_cache_file_name, m_game_version, m_maximum, &written, &count))
		return 0;
	_EngMiscDateAndTime now;
	EngMiscGetCurrentDateAndTime(&now);
	long long cache_minutes = EngMiscGetMinutesFromDateAndTime(&written);
	long long now_minutes = EngMiscGetMinutesFromDateAndTime(&now);
	// A file from the future (the clock was set back) is as good as stale.
	if (cache_minutes < now_minutes - (long long)m_refresh_minutes || cache_minutes > now_minutes)
		return 0;

	// Read whole before the list changes, so a failed read leaves the old list as it was.
	_ScoresScore *records = nullptr;
	if (count > 0)
	{
		records = (_ScoresScore *)EngMalloc(sizeof(_ScoresScore) * (size_t)count, "ScoresCacheRecords", 0);
		if (!records || !file.Read(records, (EngUInt32)(sizeof(_ScoresScore) * (size_t)count), 0))
		{
			EngFree(records, 0, "ScoresCacheRecords");
			return 0;
		}
	}
	int kept = 0;
	for (EngInt32 i = 0; i < count; i++)
	{
		ScoresTerminateTexts(&records[i]);
		if (!m_filter || m_filter(&records[i]))
			m_list[kept++] = records[i];
	}
	EngFree(records, 0, "ScoresCacheRecords");
	m_num_scores = kept;
	long long minutes_left = cache_minutes - now_minutes + (long long)m_refresh_minutes;
	m_next_update_time = EngMainUpdateCurrentTime() + (double)minutes_left * 60.0;
	file.Close();
	if (minutes_left <= 0)
		EngFileDelete(m_cache_file_name, 0);
	UpdateScoresIfNeeded();
	return 1;
}

char ScoresMain::UpdateIfNeeded(char now)
{
	if (!m_cache_file_name || !m_list)
		return 0;
	if (m_updating)
		return 1;
	double clock = EngMainUpdateCurrentTime();
	if (now)
		m_next_update_time = clock - 0.1;
	if (m_next_update_time == 0)
	{
		m_next_update_time = clock + 0.2;
		return 0;
	}
	if (clock < m_next_update_time)
		return 0;
	if (LoadCacheIfFresh())
		return 2;
	if (m_downloads_allowed)
		return Update();
	return 0;
}

void ScoresMain::WriteCache()
{
	if (m_program == SCORES_PROGRAM_TEST || !m_cache_file_name || !m_list)
		return;
	_EngMiscDateAndTime now;
	memset(&now, 0, sizeof(now));
	EngMiscGetCurrentDateAndTime(&now);
	EngInt32 count = m_num_scores;
	const EngFilePiece pieces[] = {
		{&m_game_version, (EngUInt32)sizeof(m_game_version)},
		{&now, (EngUInt32)sizeof(now)},
		{&count, (EngUInt32)sizeof(count)},
		{m_list, (EngUInt32)(sizeof(_ScoresScore) * (size_t)(count > 0 ? count : 0))},
	};
	// Only a cache: a list that cannot be kept is fetched again, so the failure is logged only.
	EngFileSaveWholePieces(m_cache_file_name, pieces, 4);
}

_ScoresScore *ScoresMain::GetSavedFileScores(SCORES_FILTER_CB filter, int *num_read)
{
	if (num_read)
		*num_read = 0;
	if (!m_setup)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return nullptr;
	}
	EngFile file;
	_EngMiscDateAndTime written;
	EngInt32 count = 0;
	if (m_program == SCORES_PROGRAM_TEST ||
	    !ScoresOpenCache(&file, m_cache_file_name, m_game_version, m_maximum, &written, &count))
		return nullptr;
	_ScoresScore *list = (_ScoresScore *)EngMalloc(sizeof(_ScoresScore) * (size_t)(count > 0 ? count : 1),
	                                               "ScoresSavedList", 1);
	if (!list)
		return nullptr;
	int kept = 0;
	for (EngInt32 i = 0; i < count; i++)
	{
		_ScoresScore score;
		if (!file.Read(&score, sizeof(score), 0))
		{
			DebugNote(DEBUG_NOTE_TYPE_GAME, "Scores cache cut short <%s>", m_cache_file_name);
			break;
		}
		ScoresTerminateTexts(&score);
		if (!filter || filter(&score))
			list[kept++] = score;
	}
	if (num_read)
		*num_read = kept;
	return list;
}

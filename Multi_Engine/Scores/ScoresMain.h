// The client of one online score list (one program, one set, one date range): downloads the list
// on a worker thread, parses the reply into score records, and keeps the last list in a cache
// file in the per-user "Scores" folder while it is younger than the refresh period.
#ifndef SCORES_MAIN_H
#define SCORES_MAIN_H

#include "Engine/ALL/EngInternet.h"
#include "Multi_Engine/Misc/MakerWebSite.h"
#include "Multi_Engine/Scores/ScoresTypes.h"

#define SCORES_REPLY_BUFFER_SIZE 8192
#define SCORES_FILE_NAME_SIZE 512
#define SCORES_URL_SIZE 512
#define SCORES_NUM_WORKERS 20
#define SCORES_MESSAGE_SIZE 256
#define SCORES_DOWNLOAD_TIMEOUT_S 15

// Read results beyond the worker's own (ENG_INTERNET_READ_*).
#define SCORES_READ_SERVER_ERROR -4
#define SCORES_READ_OUT_OF_DATE -5

class ScoresMain
{
public:
	ScoresMain();
	~ScoresMain();

	char Setup(_ScoresProgram program, EngUInt16 game_version, int maximum, EngUInt32 set, _ScoresRange range,
	           SCORES_FILTER_CB filter, char downloads_allowed, EngUInt32 refresh_minutes);
	void End();
	char IsSetup() const { return m_setup; }
	void StopUpdating();
	void UseAllCaps(char all_caps) { m_all_caps = all_caps; }
	void ClearAllScores();
	char IsUpdating() const { return m_updating; }

	// 2 when the fresh cache was loaded, 1 when a download runs, else 0.
	char UpdateIfNeeded(char now);
	void UpdateScoresIfNeeded();
	char Update();
	void CancelReadingOfCurrentThreadAndGoOnToNextThread();
	// 0 still reading, 1 a list arrived, negative on failure; read_result gets the worker's status
	// or SCORES_READ_*; message (at least SCORES_MESSAGE_SIZE bytes) gets a server message or "".
	int IsUpdateFinished(EngInternetThreadReadResult *read_result, char *message);

	int GetNumScores();
	_ScoresScore *GetScoresList(char complain);
	_ScoresScore *GetScore(int index);
	// A new list (EngFree) of the cached records the filter accepts; the count through num_read.
	_ScoresScore *GetSavedFileScores(SCORES_FILTER_CB filter, int *num_read);
	void DeleteScoresFile();
	char DeleteOnlineScore(const _ScoresScore *score);

	// The download's time-out, SCORES_DOWNLOAD_TIMEOUT_S unless changed.
	void SetDownloadTimeout(int seconds) { m_timeout_s = seconds > 0 ? seconds : SCORES_DOWNLOAD_TIMEOUT_S; }
	const char *GetCacheFileName() const { return m_cache_file_name; }
	double GetNextUpdateTime() const { return m_next_update_time; }
	int GetCurrentWorkerNumber() const { return m_current_worker; }
	// The list request of this client, written into url (at least SCORES_URL_SIZE bytes).
	char BuildListRequest(char *url, int size);
	// Parses a whole reply as the download's end does; see IsUpdateFinished.
	int HandleReply(const char *reply, EngUInt32 length, EngInternetThreadReadResult *read_result, char *message);

private:
	ScoresMain(const ScoresMain &) = delete;
	ScoresMain &operator=(const ScoresMain &) = delete;

	char LoadCacheIfFresh();
	void WriteCache();
	void ParseList(const char *text);
	void UpperCaseNames();
	void SetNextUpdateAfterRefresh();

	char m_setup;
	_ScoresProgram m_program;
	EngUInt32 m_set;
	_ScoresRange m_range;
	SCORES_FILTER_CB m_filter;
	EngUInt16 m_game_version;
	int m_maximum;
	char m_downloads_allowed;
	EngUInt32 m_refresh_minutes;
	char m_all_caps;
	int m_num_scores;
	_ScoresScore *m_list;
	double m_next_update_time;
	char m_updating;
	char *m_reply;
	char *m_cache_file_name;
	EngUInt32 m_reply_length;
	int m_first_position, m_last_position;
	char *m_url;
	EngInternetThread *m_workers[SCORES_NUM_WORKERS];
	int m_current_worker;
	int m_timeout_s;
};

// The scores server's address ("http://host[:port]"): a setting, by default the maker's server.
// An empty address turns the online lists off.
#define SCORES_DEFAULT_SERVER MAKER_WEB_SERVER
void ScoresMainSetServerAddress(const char *address);
const char *ScoresMainGetServerAddress();

// The country-code check of list lines. The game installs the country module's lookup; without
// one, a code must be two capital letters or digits.
typedef char (*SCORES_COUNTRY_CHECK_CB)(const char *code);
void ScoresMainSetCountryCodeCheck(SCORES_COUNTRY_CHECK_CB check);
char ScoresMainIsCountryCodeKnown(const char *code);

char ScoresMainIsScoreValid(const _ScoresScore *score, char check_platform);
char ScoresMainGetRangesFromDate(const _EngMiscDate *reference, const _EngMiscDate *date, char *same_day,
                                 char *same_week, char *same_month, char *same_year);
char ScoresMainIsDateInRange(const _EngMiscDate *reference, const _EngMiscDate *date, _ScoresRange range);
int ScoresMainGetDatesWeekNumber(const _EngMiscDate *date);
int ScoresMainGetDatesYearDayNum(const _EngMiscDate *date);
char ScoresMainDoInternetTest(char *text, int size);

// Parses one list line ("v1 v2 v3 v4 uid name cc fb date plat") into score, leaving its flags as
// they are: 1 parsed, 0 skipped, -1 fewer than ten fields.
int ScoresMainParseListLine(const char *line, _ScoresScore *score);

#endif

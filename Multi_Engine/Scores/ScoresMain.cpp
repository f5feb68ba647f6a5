// The score-list client's life: set-up, end, the list and its accessors, and the module settings.
#include "Multi_Engine/Scores/ScoresMain.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Multi_Engine/Misc/PrefFolder.h"

// Holds the settings shared by every client (the server address and the country-code check) and
// the life of one ScoresMain. Setup checks its parameters, ends any earlier list, allocates the
// score array and builds the cache file name from program, set and range; End frees these and
// clears m_setup. The accessors check m_setup and log when they are called before Setup.
// scores_ranges_chars gives each range's letter in the cache file name and is indexed by the range
// value.
const char scores_ranges_chars[SCORES_NUM_RANGES + 1] = "AYMW";

namespace
{
// Sized at half of SCORES_URL_SIZE, so an address leaves the rest of a request buffer for the path
// and query.
char scores_server_address[SCORES_URL_SIZE / 2] = SCORES_DEFAULT_SERVER;
SCORES_COUNTRY_CHECK_CB scores_country_check = nullptr;
} // namespace

void ScoresMainSetServerAddress(const char *address)
{
	// Null is stored as empty. BuildListRequest and DeleteOnlineScore refuse to send anything
	// while the address is empty.
	EngSafeStrcpy(scores_server_address, address ? address : "", sizeof(scores_server_address));
	// A trailing "/" would double the one the request paths begin with.
	size_t length = strlen(scores_server_address);
	while (length > 0 && scores_server_address[length - 1] == '/')
		scores_server_address[--length] = 0;
}

const char *ScoresMainGetServerAddress()
{
	return scores_server_address;
}

void ScoresMainSetCountryCodeCheck(SCORES_COUNTRY_CHECK_CB check) { scores_country_check = check; }

char ScoresMainIsCountryCodeKnown(const char *code)
{
	// Only strings of exactly two characters pass: "G" and "GBR" fail here before any other check.
	if (!code || !code[0] || !code[1] || code[2])
		return 0;
	// An installed check has the final say, and the built-in rule below is then not applied.
	if (scores_country_check)
		return scores_country_check(code) ? 1 : 0;
	// Built-in rule: "G7" and "GB" pass, while "gb" fails because lower case is outside both
	// ranges.
	for (int i = 0; i < 2; i++)
		if (!((code[i] >= 'A' && code[i] <= 'Z') || (code[i] >= '0' && code[i] <= '9')))
			return 0;
	return 1;
}

// Members start cleared. Only the URL buffer is allocated here, so it lasts across Setup and End
// cycles and is freed by the destructor alone.
ScoresMain::ScoresMain()
    : m_setup(0), m_program(SCORES_PROGRAM_TARVO), m_set(0), m_range(SCORES_RANGE_ALL_TIME), m_filter(nullptr),
      m_game_version(0), m_maximum(0), m_downloads_allowed(0), m_refresh_minutes(0), m_all_caps(0), m_num_scores(0),
      m_list(nullptr), m_next_update_time(0), m_updating(0), m_reply(nullptr), m_cache_file_name(nullptr),
      m_reply_length(0), m_first_position(1), m_last_position(1), m_url(nullptr), m_current_worker(0),
      m_timeout_s(SCORES_DOWNLOAD_TIMEOUT_S)
{
	for (EngInternetThread *&worker : m_workers)
		worker = nullptr;
	m_url = (char *)EngMalloc(SCORES_URL_SIZE, "ScoresMainURL", 1);
}

ScoresMain::~ScoresMain()
{
	// End stops a running download first, when set up, and only then are the worker slots deleted
	// below.
	End();
	for (EngInternetThread *&worker : m_workers)
	{
		delete worker;
		worker = nullptr;
	}
	EngFree(m_url, 0, "ScoresMainURL");
	m_url = nullptr;
}

char ScoresMain::Setup(_ScoresProgram program, EngUInt16 game_version, int maximum, EngUInt32 set,
                       _ScoresRange range, SCORES_FILTER_CB filter, char downloads_allowed, EngUInt32 refresh_minutes)
{
	// A rejected call still runs End, so a failed Setup leaves the client not set up rather than
	// keeping an earlier list.
	if (program == 0 || maximum <= 0 || game_version == 0 || (int)range < 0 || (int)range >= SCORES_NUM_RANGES ||
	    refresh_minutes == 0)
	{
		End();
		DebugErrorAlt(ENG_FUNC, "Parameter Error");
		return 0;
	}
	// End frees a previous list and cache name, so calling Setup again does not leak them.
	End();
	m_program = program;
	m_game_version = game_version;
	m_maximum = maximum;
	m_set = set;
	m_range = range;
	m_filter = filter;
	m_downloads_allowed = downloads_allowed;
	m_refresh_minutes = refresh_minutes;
	m_next_update_time = 0;
	m_updating = 0;
	EngFree(m_reply, 0, "ScoresMainReply");
	m_reply = nullptr;
	m_first_position = 1;
	// These are the ranks sent as sp and ep in the list request. With maximum 3, positions 1 to 2
	// are asked for.
	m_last_position = maximum - 1;
	m_num_scores = 0;
	m_list = (_ScoresScore *)EngMalloc(sizeof(_ScoresScore) * (size_t)maximum, "ScoresMainList", 1);
	m_cache_file_name = (char *)EngMalloc(SCORES_FILE_NAME_SIZE, "ScoresMainCacheName", 1);
	// If either allocation fails, the client is ended and 0 is returned.
	if (!m_list || !m_cache_file_name)
	{
		End();
		return 0;
	}
	const char *folder = PrefFolderGetSubFolder("Scores", 1);
	int written;
	// Example: program 5, set 2, range index 0 gives "<folder>/Scores_5_2_A.sco", while the test
	// program always uses ScoresMainTest.sco.
	if (program == SCORES_PROGRAM_TEST)
		written = snprintf(m_cache_file_name, SCORES_FILE_NAME_SIZE, "%s%s", folder, "/ScoresMainTest.sco");
	else
		written = snprintf(m_cache_file_name, SCORES_FILE_NAME_SIZE, "%s%sScores_%d_%d_%c.sco", folder, "/",
		                   (int)program, (int)set, scores_ranges_chars[range]);
	// A cut name would name some other file.
	if (written < 0 || written >= SCORES_FILE_NAME_SIZE)
	{
		DebugErrorAlt(ENG_FUNC, "Cache file name too long");
		End();
		return 0;
	}
	// m_setup is set last, so every failure above returns with it clear.
	m_setup = 1;
	return 1;
}

void ScoresMain::End()
{
	if (m_setup)
		StopUpdating();
	EngFree(m_cache_file_name, 0, "ScoresMainCacheName");
	m_cache_file_name = nullptr;
	EngFree(m_list, 0, "ScoresMainList");
	m_list = nullptr;
	EngFree(m_reply, 0, "ScoresMainReply");
	m_reply = nullptr;
	m_num_scores = 0;
	m_updating = 0;
	m_setup = 0;
}

// m_next_update_time is left as it is, so a stopped download is retried at the time already
// scheduled.
void ScoresMain::StopUpdating()
{
	EngFree(m_reply, 0, "ScoresMainReply");
	m_reply = nullptr;
	CancelReadingOfCurrentThreadAndGoOnToNextThread();
	m_reply_length = 0;
	m_updating = 0;
}

// The list memory stays allocated. Only the count drops, so GetScore rejects every index until a
// new list arrives.
void ScoresMain::ClearAllScores()
{
	StopUpdating();
	m_num_scores = 0;
}

void ScoresMain::UpperCaseNames()
{
	if (!m_list)
		return;
	// The unsigned char cast keeps bytes above 127 from reaching toupper as negative values.
	for (int i = 0; i < m_num_scores; i++)
		for (char *c = m_list[i].name; *c; c++)
			*c = (char)toupper((unsigned char)*c);
}

// Called after a cache load and after a parsed reply. Its only work is the all-caps conversion.
void ScoresMain::UpdateScoresIfNeeded()
{
	if (m_all_caps)
		UpperCaseNames();
}

// Logs when not set up but still returns the count, which is 0 after End.
int ScoresMain::GetNumScores()
{
	if (!m_setup)
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
	return m_num_scores;
}

// complain controls only the "No scores" log. A call before Setup is always logged.
_ScoresScore *ScoresMain::GetScoresList(char complain)
{
	if (!m_setup)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return nullptr;
	}
	if (!m_list)
	{
		if (complain)
			DebugErrorAlt(ENG_FUNC, "No scores");
		return nullptr;
	}
	return m_list;
}

_ScoresScore *ScoresMain::GetScore(int index)
{
	if (!m_setup)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return nullptr;
	}
	if (!m_list)
	{
		DebugErrorAlt(ENG_FUNC, "No scores");
		return nullptr;
	}
	// The bound is m_num_scores, not m_maximum: slots past the count hold stale or zeroed records.
	if (index < 0 || index >= m_num_scores)
	{
		DebugErrorAlt(ENG_FUNC, "Bad num %d (%d)", index, m_num_scores);
		return nullptr;
	}
	return &m_list[index];
}

void ScoresMain::DeleteScoresFile()
{
	// A zero time makes the next UpdateIfNeeded schedule a check 0.2 s later instead of waiting
	// out the refresh period.
	m_next_update_time = 0;
	if (m_cache_file_name && EngFileExists(m_cache_file_name, 0))
		EngFileDelete(m_cache_file_name, 1);
}

// The score deletion request and the download self-test.
#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngString.h"
#include "Multi_Engine/Scores/ScoresMain.h"

// Sends the deletion of one score to the server, and runs the download self-test.
// DeleteOnlineScore checks the score and its country code and requests ScoresDelete.cgi with the
// score's values. On a reply starting with 'Y', it clears the list, deletes the cache and starts a
// new download. ScoresMainDoInternetTest sets up a temporary test client with three places and
// polls its download up to 600 times, 0.01 s apart.
char ScoresMain::DeleteOnlineScore(const _ScoresScore *score)
{
	if (!m_setup)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	if (!ScoresMainIsScoreValid(score, 0))
		return 0;
	const char *server = ScoresMainGetServerAddress();
	if (!server[0])
	{
		DebugErrorAlt(ENG_FUNC, "No scores server address set");
		return 0;
	}
	// The country code goes into the query: only a known code is sent, never raw bytes.
	char cc[SCORES_CC_SIZE];
	EngSafeStrcpy(cc, score->cc, sizeof(cc));
	if (!ScoresMainIsCountryCodeKnown(cc))
	{
		DebugErrorAlt(ENG_FUNC, "Invalid country code");
		return 0;
	}
	char url[SCORES_URL_SIZE];
	int written = snprintf(url, sizeof(url),
	                       "%s/cgi-bin/common/scores/ScoresDelete.cgi?gv=%u&pr=%d&st=%d&uid=%u&v1=%u&v2=%u&v3=%u&v4=%u&cc=%s",
	                       server, (unsigned)m_game_version, (int)m_program, (int)m_set, (unsigned)score->uid,
	                       (unsigned)score->v1, (unsigned)score->v2, (unsigned)score->v3, (unsigned)score->v4, cc);
	// A cut request would delete by an incomplete query, so it is refused.
	if (written < 0 || written >= (int)sizeof(url))
	{
		DebugErrorAlt(ENG_FUNC, "Request too long");
		return 0;
	}
	EngInternet internet;
	if (!internet.ConnectAndReadURL(url, nullptr, 128, 1, 10, 0))
	{
		DebugErrorAlt(ENG_FUNC, "StartReading() failed");
		return 0;
	}
	const char *data = internet.GetData();
	if (!data)
	{
		DebugErrorAlt(ENG_FUNC, "No Data");
		return 0;
	}
	// Up to two leading newlines are skipped before the 'Y' check.
	for (int i = 0; i < 2 && data[0] == '\n'; i++)
		data++;
	if (data[0] != 'Y')
	{
		DebugErrorAlt(ENG_FUNC, "Did not get ok result");
		return 0;
	}
	// The cache file is deleted before Update, so the removed score cannot come back from the
	// file. The result of Update is not checked.
	ClearAllScores();
	DeleteScoresFile();
	Update();
	return 1;
}

char ScoresMainDoInternetTest(char *text, int size)
{
	ScoresMain scores;
	char message[SCORES_MESSAGE_SIZE] = "";
	EngInternetThreadReadResult read_result = ENG_INTERNET_READ_NONE;
	const char *problem = nullptr;
	// Test client: version 100, maximum 3, set 1, all-time range, downloads off, refresh 60
	// minutes. The test program writes no cache.
	if (!scores.Setup(SCORES_PROGRAM_TEST, 100, 3, 1, SCORES_RANGE_ALL_TIME, nullptr, 0, 60))
		problem = "Setup problem (scores main)";
	else if (!scores.Update())
		problem = "Update failed (scores main)";
	else
	{
		for (int i = 0; i < 600; i++)
		{
			// Any nonzero result ends the wait. If the reply is still pending after the last poll,
			// read_result stays IN_PROGRESS and the test fails as an unknown error.
			if (scores.IsUpdateFinished(&read_result, message) != 0)
				break;
			EngMiscCallPlatformSleepFunc(0.01);
		}
		// Only a list counts as success. A server message, though it reports DONE, is returned as
		// the problem text.
		if (read_result == ENG_INTERNET_READ_DONE && !message[0])
			return 1;
		problem = message[0] ? message : "Unknown error (scores main)";
	}
	if (text && size > 0)
		EngSafeStrcpy(text, problem, (size_t)size);
	return 0;
}

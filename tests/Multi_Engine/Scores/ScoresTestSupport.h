// Shared by the scores tests: a data folder of the test's own, the stand-in world-times server,
// and cache files written by hand.
#ifndef SCORES_TEST_SUPPORT_H
#define SCORES_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscDate.h"
#include "Multi_Engine/Misc/PrefFolder.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"
#include "tests/Engine/ALL/LogCheck.h"
#include "tests/Multi_Engine/Scores/ScoresTestTime.h"

// Points the per-user folder into the test's own data home, once per program.
inline void ScoresTestPrepareFolder()
{
	static bool prepared = false;
	if (prepared)
		return;
	prepared = true;
	std::string home = MakeTempFolder();
	setenv("XDG_DATA_HOME", home.c_str(), 1);
	PrefFolderSetup("Tarvo Tarvo", 0, "LogFile.txt", 1);
}

inline _ScoresScore ScoresTestScore(int v1, const char *name)
{
	_ScoresScore score;
	memset(&score, 0, sizeof(score));
	score.v1 = v1;
	score.date.year = 2024;
	score.date.month = 3;
	score.date.day = 5;
	score.uid = 7;
	strncpy(score.name, name, sizeof(score.name) - 1);
	strcpy(score.cc, "IE");
	score.plat = 'L';
	return score;
}

// The bytes of a cache file: version, date and time, count (as stored) and the records.
inline std::string ScoresTestCacheBytes(EngUInt16 version, const _EngMiscDateAndTime &written, EngInt32 count,
                                        const std::vector<_ScoresScore> &scores)
{
	std::string bytes;
	bytes.append((const char *)&version, sizeof(version));
	bytes.append((const char *)&written, sizeof(written));
	bytes.append((const char *)&count, sizeof(count));
	for (const _ScoresScore &score : scores)
		bytes.append((const char *)&score, sizeof(score));
	return bytes;
}

#endif

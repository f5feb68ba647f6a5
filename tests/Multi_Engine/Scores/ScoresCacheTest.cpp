// The cached list file: written after a list, served while fresh, refused when stale or damaged.
#include <unistd.h>

#include "Engine/ALL/EngMain.h"
#include "tests/Multi_Engine/Scores/ScoresTestSupport.h"

namespace
{
// Each test starts from a fresh folder with a list of at most 5 scores for set 12003 over the year
// range. The last argument of 60 is the refresh period, in minutes, that the freshness test
// follows.
class ScoresCache : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ScoresTestPrepareFolder();
		// No download may start: the cache alone answers.
		ASSERT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 5, 12003, SCORES_RANGE_YEAR, nullptr, 0, 60), 1);
		scores.DeleteScoresFile();
		path = scores.GetCacheFileName();
		LogCheckClear();
	}
	void TearDown() override { scores.DeleteScoresFile(); }

	// Writes a cache file dated minutes_ago before now whose header claims count records while
	// records are actually written. This lets the header and the body disagree, and version makes
	// a file for another game version.
	void WriteCache(int minutes_ago, EngInt32 count, int records, EngUInt16 version = 140)
	{
		std::vector<_ScoresScore> list;
		for (int i = 0; i < records; i++)
			list.push_back(ScoresTestScore(1000 + i, ("Cached" + std::to_string(i)).c_str()));
		WriteWholeFile(path, ScoresTestCacheBytes(version, ScoresTestTimeMinutesAgo(minutes_ago), count, list));
	}

	ScoresMain scores;
	std::string path;
};
} // namespace

TEST_F(ScoresCache, FirstCallArmsTheTimerAndALaterOneLoads)
{
	WriteCache(1, 2, 2);
	// The first UpdateIfNeeded(0) only starts a timer and returns 0. Once 0.2 s have passed, it
	// reads the cache and returns 2, which in these tests means the list was served from the
	// cache.
	EXPECT_EQ(scores.UpdateIfNeeded(0), 0);
	EXPECT_EQ(scores.UpdateIfNeeded(0), 0); // still within 0.2 s
	usleep(250 * 1000);
	EXPECT_EQ(scores.UpdateIfNeeded(0), 2);
	ASSERT_EQ(scores.GetNumScores(), 2);
	EXPECT_STREQ(scores.GetScore(1)->name, "Cached1");
	EXPECT_EQ(scores.GetScore(1)->v1, 1001);
}

TEST_F(ScoresCache, FreshnessFollowsTheRefreshPeriod)
{
	// A file 59 minutes old under a 60-minute period is fresh and loads with 2. A file 61 minutes
	// old is stale, and a date in the future is refused too; both return 0.
	WriteCache(59, 1, 1);
	EXPECT_EQ(scores.UpdateIfNeeded(1), 2);
	// Due again when the cache turns stale, about a minute from now.
	double due = scores.GetNextUpdateTime() - EngMainUpdateCurrentTime();
	// The bounds are loose on purpose: about 60 s should remain, and -1 to 121 leaves slack around
	// that.
	EXPECT_GT(due, -1.0);
	EXPECT_LT(due, 121.0);

	WriteCache(61, 1, 1);
	EXPECT_EQ(scores.UpdateIfNeeded(1), 0);
	WriteCache(-5, 1, 1); // written in the future
	EXPECT_EQ(scores.UpdateIfNeeded(1), 0);
}

TEST_F(ScoresCache, DamagedFilesAreRefused)
{
	// Each case makes the header fail against the body or the setup. A count equal to the maximum
	// of 5 is expected to be refused as well, as are negative and huge counts, counts above or
	// below the records written, and version 139 against the 140 set up.
	struct Case
	{
		const char *what;
		EngInt32 count;
		int records;
		EngUInt16 version;
	} cases[] = {
		{"as many as the maximum", 5, 5, 140},
		{"negative count", -1, 0, 140},
		{"huge count", 0x7fffffff, 1, 140},
		{"short", 3, 2, 140},
		{"longer than its count", 1, 2, 140},
		{"other version", 1, 1, 139},
	};
	for (const Case &c : cases)
	{
		WriteCache(1, c.count, c.records, c.version);
		EXPECT_EQ(scores.UpdateIfNeeded(1), 0) << c.what;
		EXPECT_EQ(scores.GetNumScores(), 0) << c.what;
		// read starts at -1, so the check proves that GetSavedFileScores writes 0 when it refuses
		// the file rather than leaving read as it was.
		int read = -1;
		_ScoresScore *list = scores.GetSavedFileScores(nullptr, &read);
		EXPECT_EQ(list, nullptr) << c.what;
		EXPECT_EQ(read, 0) << c.what;
	}
	// A two-byte file is too short for any header and must be refused as well.
	WriteWholeFile(path, "xy");
	EXPECT_EQ(scores.UpdateIfNeeded(1), 0);
}

TEST_F(ScoresCache, NamesReadFromAFileEndInTheirFields)
{
	_ScoresScore score = ScoresTestScore(5, "x");
	// Fills each text field to its end with no terminator. After loading, name and fb must be cut
	// one byte short of their size and cc to two letters, so each field ends inside its own
	// storage.
	memset(score.name, 'N', sizeof(score.name));
	memset(score.cc, 'C', sizeof(score.cc));
	memset(score.fb, 'F', sizeof(score.fb));
	WriteWholeFile(path, ScoresTestCacheBytes(140, ScoresTestTimeMinutesAgo(1), 1, {score}));
	EXPECT_EQ(scores.UpdateIfNeeded(1), 2);
	ASSERT_EQ(scores.GetNumScores(), 1);
	EXPECT_EQ(strlen(scores.GetScore(0)->name), (size_t)SCORES_NAME_SIZE - 1);
	EXPECT_EQ(strlen(scores.GetScore(0)->cc), 2u);
	EXPECT_EQ(strlen(scores.GetScore(0)->fb), (size_t)SCORES_FB_SIZE - 1);
}

TEST_F(ScoresCache, ListReplyRoundTripsThroughTheCache)
{
	// The first object parses and caches this reply. A second object, set up with a filter that
	// keeps only uid 18 and with all caps on, then serves that same cache file.
	std::string reply = "Y \n3590000 0 0 0 17 Fast_Driver IE - 2024-03-05 L\n3580000 0 0 0 18 Slow GB - 2023-12-31 M\n*\n";
	EngInternetThreadReadResult result = 0;
	char message[SCORES_MESSAGE_SIZE];
	ASSERT_EQ(scores.HandleReply(reply.c_str(), (EngUInt32)reply.size(), &result, message), 1);

	ScoresMain again;
	ASSERT_EQ(again.Setup(SCORES_PROGRAM_TARVO, 140, 5, 12003, SCORES_RANGE_YEAR,
	                      [](_ScoresScore *s) -> char { return s->uid == 18; }, 0, 60),
	          1);
	again.UseAllCaps(1);
	EXPECT_EQ(again.UpdateIfNeeded(1), 2);
	ASSERT_EQ(again.GetNumScores(), 1);
	EXPECT_STREQ(again.GetScore(0)->name, "SLOW");
	EXPECT_EQ(memcmp(again.GetScore(0)->cc, "GB", 3), 0);

	int read = 0;
	// The saved file still holds both records unfiltered and byte for byte as the first object
	// kept them. This shows that the filter and the capitals apply only when the list is loaded.
	_ScoresScore *saved = again.GetSavedFileScores(nullptr, &read);
	ASSERT_NE(saved, nullptr);
	ASSERT_EQ(read, 2);
	EXPECT_EQ(memcmp(&saved[0], scores.GetScore(0), sizeof(_ScoresScore)), 0);
	EngFree(saved, 0, "test");

	again.DeleteScoresFile();
	EXPECT_FALSE(EngFileExists(path.c_str(), 0));
	// Deleting the cache also resets the next update time to 0.
	EXPECT_EQ(again.GetNextUpdateTime(), 0.0);
}

TEST_F(ScoresCache, ClearAllScoresKeepsTheStorage)
{
	WriteCache(1, 2, 2);
	EXPECT_EQ(scores.UpdateIfNeeded(1), 2);
	scores.ClearAllScores();
	EXPECT_EQ(scores.GetNumScores(), 0);
	// Clearing drops the count to 0, but GetScoresList(1) must still return the list storage
	// rather than null.
	EXPECT_NE(scores.GetScoresList(1), nullptr);
}

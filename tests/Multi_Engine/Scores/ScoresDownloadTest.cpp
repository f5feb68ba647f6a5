// Downloading lists from the stand-in world-times server on 127.0.0.1, polled to the end.
#include <unistd.h>

#include "Engine/ALL/EngInternet.h"
#include "tests/Engine/LNX/HttpTestServer.h"
#include "tests/Multi_Engine/Scores/ScoresTestServer.h"
#include "tests/Multi_Engine/Scores/ScoresTestSupport.h"

namespace
{
class ScoresDownload : public ::testing::Test
{
protected:
	static void SetUpTestSuite() { server = new ScoresTestServer(); }
	static void TearDownTestSuite()
	{
		delete server;
		server = nullptr;
	}
	void SetUp() override
	{
		ScoresTestPrepareFolder();
		ASSERT_GT(server->Port(), 0);
		ScoresMainSetServerAddress(server->Address().c_str());
		LogCheckClear();
	}

	// Sets up for a set, starts a download and polls it for up to 10 s.
	int Download(ScoresMain &scores, EngUInt32 set)
	{
		// A maximum of 100 with range all time; the cache is deleted first so that Update must
		// really download.
		EXPECT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 100, set, SCORES_RANGE_ALL_TIME, nullptr, 1, 60), 1);
		scores.DeleteScoresFile();
		EXPECT_EQ(scores.Update(), 1);
		EXPECT_EQ(scores.IsUpdating(), 1);
		return Poll(scores);
	}
	int Poll(ScoresMain &scores)
	{
		int done = 0;
		// Polls up to 1000 times, 10 ms apart, for about 10 s in all. IsUpdateFinished returns 0
		// while the download runs, 1 for a list, and -1 for a failure or for any answer that is
		// not a list.
		for (int i = 0; i < 1000 && done == 0; i++)
		{
			done = scores.IsUpdateFinished(&result, message);
			if (done == 0)
				usleep(10 * 1000);
		}
		return done;
	}
	std::string LastQuery(const char *which = "/last")
	{
		char reply[512] = "";
		EngInternetConnectAndReadURL((server->Address() + which).c_str(), reply, sizeof(reply), nullptr, nullptr,
		                             nullptr, 5, 0);
		return reply;
	}

	static ScoresTestServer *server;
	// Starts at 99 so that a test can tell whether polling ever wrote a result.
	EngInternetThreadReadResult result = 99;
	char message[SCORES_MESSAGE_SIZE] = "";
};
ScoresTestServer *ScoresDownload::server = nullptr;
} // namespace

TEST_F(ScoresDownload, GoodListArrivesAndIsCached)
{
	ScoresMain scores;
	ASSERT_EQ(Download(scores, 1), 1);
	EXPECT_EQ(result, ENG_INTERNET_READ_DONE);
	EXPECT_EQ(scores.IsUpdating(), 0);
	ASSERT_EQ(scores.GetNumScores(), 3);
	EXPECT_STREQ(scores.GetScore(0)->name, "Fast Driver");
	EXPECT_EQ(scores.GetScore(2)->v4, 3u);
	// The query carries zz=1, version 140, pr=40 for the Tarvo program, set 1, ra=0 for all time,
	// and fixed sp and ep values, in that order.
	EXPECT_EQ(LastQuery(), "zz=1&gv=140&pr=40&st=1&ra=0&sp=1&ep=99");
	EXPECT_TRUE(EngFileExists(scores.GetCacheFileName(), 0));
	// Not due again until the refresh period has passed.
	EXPECT_EQ(scores.UpdateIfNeeded(0), 0);
	// With no download started, IsUpdateFinished returns -1.
	EXPECT_EQ(scores.IsUpdateFinished(&result, message), -1);
	scores.DeleteScoresFile();
}

TEST_F(ScoresDownload, UpdateIfNeededDownloadsWithoutACache)
{
	ScoresMain scores;
	ASSERT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 100, 2, SCORES_RANGE_WEEK, nullptr, 1, 60), 1);
	scores.DeleteScoresFile();
	EXPECT_EQ(scores.UpdateIfNeeded(1), 1);
	EXPECT_EQ(scores.UpdateIfNeeded(1), 1); // already running
	EXPECT_EQ(Poll(scores), 1);
	EXPECT_EQ(scores.GetNumScores(), 0);
	// Set 2 sends an empty list, which gives no scores but a 22-byte cache holding the header
	// alone; that cache then answers with 2.
	EXPECT_EQ(EngFileGetFileSize(scores.GetCacheFileName(), 0), 22u);
	// The cache now answers.
	EXPECT_EQ(scores.UpdateIfNeeded(1), 2);
	scores.DeleteScoresFile();
}

TEST_F(ScoresDownload, ServerAnswersBecomeReadResults)
{
	struct Case
	{
		EngUInt32 set;
		int returned;
		EngInternetThreadReadResult result;
		const char *message;
	} cases[] = {
		{3, -1, SCORES_READ_SERVER_ERROR, ""},
		{4, -1, ENG_INTERNET_READ_DONE, "Hello players"},
		{5, -1, SCORES_READ_OUT_OF_DATE, ""},
		{6, -1, SCORES_READ_SERVER_ERROR, ""},
		{8, -1, ENG_INTERNET_READ_ERROR, ""}, // 8192 bytes: too long
	};
	// Every case ends the update with -1 and writes no cache. The message stays empty except for
	// set 4, which hands back the server's text.
	for (const Case &c : cases)
	{
		ScoresMain scores;
		EXPECT_EQ(Download(scores, c.set), c.returned) << c.set;
		EXPECT_EQ(result, c.result) << c.set;
		EXPECT_STREQ(message, c.message) << c.set;
		EXPECT_EQ(scores.IsUpdating(), 0) << c.set;
		EXPECT_FALSE(EngFileExists(scores.GetCacheFileName(), 0)) << c.set;
	}
	EXPECT_TRUE(LogCheckHas("Too much data read."));
}

TEST_F(ScoresDownload, TooManyEntriesAndDamagedLines)
{
	ScoresMain scores;
	ASSERT_EQ(Download(scores, 7), 1);
	// Set 7 sends more than 100 entries, and the list stops at the maximum of 100. Set 10 mixes
	// damaged lines with a single good line, which is the only one kept.
	EXPECT_EQ(scores.GetNumScores(), 100);
	ScoresMain mixed;
	ASSERT_EQ(Download(mixed, 10), 1);
	ASSERT_EQ(mixed.GetNumScores(), 1);
	EXPECT_STREQ(mixed.GetScore(0)->name, "Kept");
	scores.DeleteScoresFile();
	mixed.DeleteScoresFile();
}

TEST_F(ScoresDownload, HangingServerTimesOutAndLeavesItsWorker)
{
	ScoresMain scores;
	ASSERT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 100, 9, SCORES_RANGE_ALL_TIME, nullptr, 1, 60), 1);
	// A 1 s limit makes set 9, which never answers, fail with a timeout instead of holding the
	// poll for the full 10 s.
	scores.SetDownloadTimeout(1);
	ASSERT_EQ(scores.Update(), 1);
	EXPECT_EQ(Poll(scores), -1);
	EXPECT_EQ(result, ENG_INTERNET_READ_TIMEOUT);
	EXPECT_TRUE(LogCheckHas("Update failed [-1]"));

	// Two downloads while a worker hangs use two different slots.
	ASSERT_EQ(scores.Update(), 1);
	int second_slot = scores.GetCurrentWorkerNumber();
	scores.StopUpdating();
	ASSERT_EQ(scores.Update(), 1);
	EXPECT_NE(scores.GetCurrentWorkerNumber(), second_slot);
	scores.End();
}

TEST_F(ScoresDownload, ClosedPortFails)
{
	// ClosedPort gives a port that nothing listens on, so the download fails with a negative
	// result and leaves no scores.
	ScoresMainSetServerAddress(("http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort())).c_str());
	ScoresMain scores;
	EXPECT_LT(Download(scores, 1), 0);
	EXPECT_LT(result, 0);
	EXPECT_EQ(scores.IsUpdating(), 0);
	EXPECT_EQ(scores.GetNumScores(), 0);
}

TEST_F(ScoresDownload, DeleteOnlineScoreSendsItsQuery)
{
	ScoresMain scores;
	ASSERT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 100, 2, SCORES_RANGE_ALL_TIME, nullptr, 1, 60), 1);
	_ScoresScore score = ScoresTestScore(3590000, "Ann");
	EXPECT_EQ(scores.DeleteOnlineScore(&score), 1);
	// The delete query names the score by its uid, its four values and its country. The uid of 7
	// is the one in the record that ScoresTestScore makes.
	EXPECT_EQ(LastQuery("/lastdelete"), "gv=140&pr=40&st=2&uid=7&v1=3590000&v2=0&v3=0&v4=0&cc=IE");
	EXPECT_EQ(scores.IsUpdating(), 1);
	EXPECT_EQ(Poll(scores), 1);
	scores.DeleteScoresFile();

	// A score with v1 set to zero is invalid, so no delete request is started.
	score.v1 = 0;
	EXPECT_EQ(scores.DeleteOnlineScore(&score), 0);
}

TEST_F(ScoresDownload, SelfTestNeedsAList)
{
	char text[64] = "";
	// The test set 1 answers with a list.
	EXPECT_EQ(ScoresMainDoInternetTest(text, sizeof(text)), 1);
	ScoresMainSetServerAddress(("http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort())).c_str());
	EXPECT_EQ(ScoresMainDoInternetTest(text, sizeof(text)), 0);
	// Against a closed port, the self test fails and writes a generic error text into the buffer.
	EXPECT_STREQ(text, "Unknown error (scores main)");
}

TEST_F(ScoresDownload, WorkerRingWrapsAndClearsTheSlotItComesBackTo)
{
	ScoresMain scores;
	ASSERT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 100, 9, SCORES_RANGE_ALL_TIME, nullptr, 1, 60), 1);
	int first = -1;
	// Runs one more Update than there are worker slots, so the last call lands on (first +
	// SCORES_NUM_WORKERS) % SCORES_NUM_WORKERS, which is the first slot again. Each call hangs on
	// set 9 and is then abandoned.
	for (int i = 0; i <= SCORES_NUM_WORKERS; i++)
	{
		ASSERT_EQ(scores.Update(), 1) << i;
		int slot = scores.GetCurrentWorkerNumber();
		if (i == 0)
			first = slot;
		else
			EXPECT_EQ(slot, (first + i) % SCORES_NUM_WORKERS) << i;
		// Abandon the hanging read; its worker ends by itself or when its slot comes round.
		scores.StopUpdating();
	}
	EXPECT_EQ(scores.IsUpdating(), 0);
}

// Reading the server's replies: the one-letter answers, the list and its lines.
#include "tests/Multi_Engine/Scores/ScoresTestSupport.h"

namespace
{
class ScoresReply : public ::testing::Test
{
protected:
	// SetUp deletes any cache left from before, so the file checks see only what each reply
	// writes.
	void SetUp() override
	{
		ScoresTestPrepareFolder();
		ASSERT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, max, 11001, SCORES_RANGE_ALL_TIME, nullptr, 1, 60), 1);
		scores.DeleteScoresFile();
		LogCheckClear();
	}
	void TearDown() override
	{
		scores.DeleteScoresFile();
		ScoresMainSetCountryCodeCheck(nullptr);
	}
	int Handle(const std::string &reply)
	{
		// Feeds reply text straight into HandleReply with its length, so no network is involved.
		return scores.HandleReply(reply.c_str(), (EngUInt32)reply.size(), &result, message);
	}

	// The list maximum used in SetUp; it is kept small so the overflow test can pass it.
	int max = 5;
	ScoresMain scores;
	EngInternetThreadReadResult result = 99;
	char message[SCORES_MESSAGE_SIZE] = "";
};
} // namespace

TEST_F(ScoresReply, OneLetterAnswers)
{
	// X is a server error and M a message. V is out of date only for V 140 141: a first number
	// other than our 140, a second number not above it, or unreadable numbers count as a version
	// problem. An empty reply or a bare Y is an error with no data.
	struct Case
	{
		const char *reply;
		int returned;
		EngInternetThreadReadResult result;
		const char *logged;
	} cases[] = {
		{" X Database down", -1, SCORES_READ_SERVER_ERROR, "Error received: < X Database down>"},
		{" V 140 141 0", -1, SCORES_READ_OUT_OF_DATE, nullptr},
		{" V 140 140 0", -1, SCORES_READ_SERVER_ERROR, "Version problem: < V 140 140 0>  <140,140> <140> <0>"},
		{" V 139 141 0", -1, SCORES_READ_SERVER_ERROR, "Version problem"},
		{" V junk", -1, SCORES_READ_SERVER_ERROR, "Version problem"},
		{"garbage reply", -1, SCORES_READ_SERVER_ERROR, "Invalid data received: <garbage reply>"},
		{"Y", -1, ENG_INTERNET_READ_ERROR, "No data received"},
		{"", -1, ENG_INTERNET_READ_ERROR, "No data received"},
	};
	for (const Case &c : cases)
	{
		LogCheckClear();
		EXPECT_EQ(Handle(c.reply), c.returned) << c.reply;
		EXPECT_EQ(result, c.result) << c.reply;
		EXPECT_STREQ(message, "") << c.reply;
		if (c.logged)
		{
			EXPECT_TRUE(LogCheckHas(c.logged)) << c.reply;
		}
	}
	EXPECT_FALSE(EngFileExists(scores.GetCacheFileName(), 0));
}

TEST_F(ScoresReply, MessageIsHandedBackAndCut)
{
	// M hands its text back through message, returns -1 and reports READ_DONE. A 1000-character
	// message is cut to SCORES_MESSAGE_SIZE - 1 characters.
	EXPECT_EQ(Handle(" M Hello players"), -1);
	EXPECT_EQ(result, ENG_INTERNET_READ_DONE);
	EXPECT_STREQ(message, "Hello players");
	EXPECT_TRUE(LogCheckHas("Main scores message received: <Hello players>"));

	EXPECT_EQ(Handle(" M " + std::string(1000, 'a')), -1);
	EXPECT_EQ(strlen(message), (size_t)SCORES_MESSAGE_SIZE - 1);
}

TEST_F(ScoresReply, LongInvalidReplyIsLoggedCut)
{
	// A 200-byte invalid reply is logged with only its first 64 bytes.
	EXPECT_EQ(Handle(std::string(200, 'q')), -1);
	EXPECT_TRUE(LogCheckHas(("<" + std::string(64, 'q') + ">").c_str()));
}

// The server's text goes to the log with its control bytes, high bytes and backslashes written
// \xNN, so the log stays text.
TEST_F(ScoresReply, TheServersTextIsLoggedWithItsOddBytesEscaped)
{
	struct Case
	{
		std::string reply;
		const char *logged;
	} cases[] = {
		{" X down\x1b[2J\r\n\xff", "Error received: < X down\\x1B[2J\\x0D\\x0A\\xFF>"},
		{" M hi\x07\\there\xc3\xa9", "Main scores message received: <hi\\x07\\x5Cthere\\xC3\\xA9>"},
		{" V 140 140 0\x7f", "Version problem: < V 140 140 0\\x7F>"},
		{"\x1b]0;title\x07", "Invalid data received: <\\x1B]0;title\\x07>"},
	};
	for (const Case &c : cases)
	{
		LogCheckClear();
		EXPECT_EQ(Handle(c.reply), -1) << c.logged;
		EXPECT_TRUE(LogCheckHas(c.logged)) << c.logged;
	}
	// A list line that cannot be read is logged escaped as well.
	LogCheckClear();
	// A damaged list line is skipped and logged, but the reply still counts as a list and returns
	// 1.
	EXPECT_EQ(Handle("Y \n3590000 0 0\x1b[1m\xfe\n"), 1);
	EXPECT_TRUE(LogCheckHas("Invalid line received: <3590000 0 0\\x1B[1m\\xFE>"));
}

TEST_F(ScoresReply, GoodListIsParsedAndCached)
{
	// Underscores in names become spaces. cc keeps the first two characters of GB2, and a negative
	// v2 is allowed where v3 and v4 are read as unsigned.
	EXPECT_EQ(Handle("Y \n3590000 0 0 0 17 Fast_Driver IE - 2024-03-05 L\n3580000 -2 5 6 18 Slow GB2 ab 2023-12-31 M\n*\n"),
	          1);
	EXPECT_EQ(result, ENG_INTERNET_READ_DONE);
	ASSERT_EQ(scores.GetNumScores(), 2);
	_ScoresScore *first = scores.GetScore(0);
	EXPECT_EQ(first->v1, 3590000);
	EXPECT_EQ(first->uid, 17);
	EXPECT_STREQ(first->name, "Fast Driver");
	EXPECT_STREQ(first->cc, "IE");
	EXPECT_STREQ(first->fb, "-");
	EXPECT_EQ(first->date.year, 2024u);
	EXPECT_EQ(first->date.month, 3);
	EXPECT_EQ(first->date.day, 5);
	EXPECT_EQ(first->plat, 'L');
	_ScoresScore *second = scores.GetScore(1);
	EXPECT_EQ(second->v2, -2);
	EXPECT_EQ(second->v3, 5u);
	EXPECT_EQ(second->v4, 6u);
	EXPECT_STREQ(second->cc, "GB"); // the first two characters
	EXPECT_STREQ(second->fb, "ab");
	EXPECT_EQ(second->plat, 'M');
	// The cache is a 22-byte header plus 88 bytes for each record.
	EXPECT_EQ(EngFileGetFileSize(scores.GetCacheFileName(), 0), 22u + 2 * 88u);
}

TEST_F(ScoresReply, EmptyListWritesAnEmptyCache)
{
	EXPECT_EQ(Handle("Y \n3590000 0 0 0 17 A IE - 2024-03-05 L\n"), 1);
	EXPECT_EQ(scores.GetNumScores(), 1);
	// A later empty list replaces the earlier one and leaves a cache of the header alone.
	EXPECT_EQ(Handle("Y \n*\n"), 1);
	EXPECT_EQ(result, ENG_INTERNET_READ_DONE);
	EXPECT_EQ(scores.GetNumScores(), 0);
	EXPECT_EQ(EngFileGetFileSize(scores.GetCacheFileName(), 0), 22u);
}

TEST_F(ScoresReply, TooManyEntriesStopAtTheMaximum)
{
	std::string reply = "Y \n";
	// Fifty lines against a maximum of 5: reading keeps the first five, so the last name kept is
	// N4.
	for (int i = 0; i < 50; i++)
		reply += std::to_string(1000 + i) + " 0 0 0 1 N" + std::to_string(i) + " IE - 2024-01-01 L\n";
	EXPECT_EQ(Handle(reply), 1);
	ASSERT_EQ(scores.GetNumScores(), max);
	EXPECT_STREQ(scores.GetScore(max - 1)->name, "N4");
}

TEST_F(ScoresReply, DamagedLinesAreSkipped)
{
	// Each line breaks one rule. The faults are too few fields, uid 0, a bad country, the year
	// 1999, a name longer than its field, a uid of 70000 too big for two bytes, a negative v1,
	// trailing letters, a negative v3, month 13, slashes, no fb, a 20-character fb with no room
	// for its end, and v1 past 32 bits. The final line has no newline and is expected to be
	// dropped.
	std::string reply = "Y \n"
	                    "1 2 3\n"
	                    "5 0 0 0 0 Zero IE - 2024-01-01 L\n"
	                    "5 0 0 0 1 Bad Z! - 2024-01-01 L\n"
	                    "5 0 0 0 1 Old IE - 1999-01-01 L\n"
	                    "5 0 0 0 1 AVeryLongNameThatIsMuchTooLongForIt IE - 2024-01-01 L\n"
	                    "5 0 0 0 70000 Big IE - 2024-01-01 L\n"
	                    "-5 0 0 0 1 Neg IE - 2024-01-01 L\n"
	                    "5x 0 0 0 1 Hex IE - 2024-01-01 L\n"
	                    "5 0 -1 0 1 Minus IE - 2024-01-01 L\n"
	                    "5 0 0 0 1 Date IE - 2024-13-01 L\n"
	                    "5 0 0 0 1 Date IE - 2024/01/1x L\n"
	                    "5 0 0 0 1 NoFb IE  2024-01-01 L\n"
	                    "5 0 0 0 1 LongFb IE 12345678901234567890 2024-01-01 L\n"
	                    "9999999999 0 0 0 1 Huge IE - 2024-01-01 L\n"
	                    "7 0 0 0 2 Kept IE - 2024-02-29 L\n"
	                    "8 0 0 0 3 Tail IE - 2024-02-29 L";
	EXPECT_EQ(Handle(reply), 1);
	EXPECT_TRUE(LogCheckHas("Invalid line received: <1 2 3>"));
	ASSERT_EQ(scores.GetNumScores(), 1);
	EXPECT_STREQ(scores.GetScore(0)->name, "Kept");
}

TEST_F(ScoresReply, UnknownCountryIsSkippedByTheInstalledCheck)
{
	// The country check is installed for the whole program, which is why TearDown resets it to
	// nullptr.
	ScoresMainSetCountryCodeCheck([](const char *code) -> char { return strcmp(code, "IE") == 0; });
	EXPECT_EQ(Handle("Y \n5 0 0 0 1 A IE - 2024-01-01 L\n6 0 0 0 2 B FR - 2024-01-01 L\n"), 1);
	ASSERT_EQ(scores.GetNumScores(), 1);
	EXPECT_STREQ(scores.GetScore(0)->name, "A");
}

TEST_F(ScoresReply, FilterAndAllCaps)
{
	// The filter keeps scores whose uid is not 2, so bob is dropped, and all caps turns the kept
	// names to capitals.
	ASSERT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, max, 11001, SCORES_RANGE_ALL_TIME,
	                       [](_ScoresScore *s) -> char { return s->uid != 2; }, 1, 60),
	          1);
	scores.UseAllCaps(1);
	EXPECT_EQ(Handle("Y \n5 0 0 0 1 ann IE - 2024-01-01 L\n6 0 0 0 2 bob IE - 2024-01-01 L\n7 0 0 0 3 cy IE - 2024-01-01 L\n"),
	          1);
	ASSERT_EQ(scores.GetNumScores(), 2);
	EXPECT_STREQ(scores.GetScore(0)->name, "ANN");
	EXPECT_STREQ(scores.GetScore(1)->name, "CY");
}

TEST_F(ScoresReply, TestProgramWritesNoCache)
{
	ScoresMain test;
	ASSERT_EQ(test.Setup(SCORES_PROGRAM_TEST, 100, 3, 1, SCORES_RANGE_ALL_TIME, nullptr, 0, 60), 1);
	std::string reply = "Y \n5 0 0 0 1 A IE - 2024-01-01 L\n";
	// The test program parses the list and keeps it in memory but writes no cache file.
	EXPECT_EQ(test.HandleReply(reply.c_str(), (EngUInt32)reply.size(), &result, message), 1);
	EXPECT_EQ(test.GetNumScores(), 1);
	EXPECT_FALSE(EngFileExists(test.GetCacheFileName(), 0));
}

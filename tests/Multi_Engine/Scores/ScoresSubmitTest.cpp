// Submitting scores to the stand-in submission server on 127.0.0.1: the request it receives and
// the result of each reply.
#include <gtest/gtest.h>

#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "Engine/ALL/Compression/EngZlibPack.h"
#include "Engine/ALL/EngInternet.h"
#include "Engine/ALL/EngMemory.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "Multi_Engine/Scores/ScoresSubmit.h"
#include "tests/Engine/ALL/LogCheck.h"
#include "tests/Engine/LNX/HttpTestServer.h"

namespace
{
class SubmitTestServer : public HttpTestServer
{
public:
	SubmitTestServer() : HttpTestServer("tests/Multi_Engine/Scores/scores_submit_test_server.py") {}
};

// Every field is zeroed and then filled; the expected request text in
// SendsThePackedRecordToTheScoresPath lists these values, with f2 and f3 left at 0.
_ScoresScore MakeScore()
{
	_ScoresScore score;
	memset(&score, 0, sizeof(score));
	score.v1 = 3590000;
	score.v2 = 2;
	score.v3 = 3;
	score.v4 = 4;
	score.date.year = 2011;
	score.date.month = 1;
	score.date.day = 1;
	score.uid = 17;
	strcpy(score.name, "Fast Driver");
	strcpy(score.cc, "IE");
	strcpy(score.fb, "-");
	score.plat = 'M'; // the stored letter; the request carries this machine's
	score.f1 = 1;
	score.f4 = 9;
	return score;
}

// The server runs once per suite, and each test resets the server address, the key, the HTTP
// status the server answers with, and the log.
class ScoresSubmit : public ::testing::Test
{
protected:
	static void SetUpTestSuite() { server = new SubmitTestServer(); }
	static void TearDownTestSuite()
	{
		delete server;
		server = nullptr;
	}
	void SetUp() override
	{
		ASSERT_GT(server->Port(), 0);
		ScoresMainSetServerAddress(server->Address().c_str());
		// Resets the key because TheKeyIsASetting changes it.
		ScoresSubmitSetKey(SCORES_SUBMIT_DEFAULT_KEY);
		// Status 200 is restored because TheReplyDecidesWhateverTheStatus sets it to 500 and then
		// 503.
		ASSERT_EQ(Get("/status?200"), "ok");
		// Clearing the log means LogCheckHas sees only this test's lines.
		LogCheckClear();
	}
	void TearDown() override { ScoresMainSetServerAddress(SCORES_DEFAULT_SERVER); }

	// Fetches a path from the server and returns its text, at most 4095 bytes; the buffer starts
	// empty, so a read that writes nothing gives "".
	std::string Get(const std::string &path)
	{
		char reply[4096] = "";
		EngInternetConnectAndReadURL((server->Address() + path).c_str(), reply, sizeof(reply), nullptr, nullptr,
		                             nullptr, 5, 0);
		return reply;
	}
	// The server answers "ok" when it has stored the reply.
	void SetReply(const std::string &encoded) { ASSERT_EQ(Get("/reply?" + encoded), "ok"); }

	static SubmitTestServer *server;
};
SubmitTestServer *ScoresSubmit::server = nullptr;

// The name of the function in the stored log line that holds text ("( name )    text"); "" when
// the line has none, "(no line)" when there is no such line.
std::string LoggedFunction(const char *text)
{
	// Returns the name from the first stored message that holds " )    " followed by text; for "(
	// Foo )    CE: x", at is 5, open is 0, and the result is substr(2, 3), which is "Foo".
	for (int i = 0; i < DebugGetNumMessages(); i++)
	{
		std::string line = DebugGetMessage(i)->text;
		size_t at = line.find(std::string(" )    ") + text);
		size_t open = line.rfind("( ", at);
		// Both positions are checked because rfind with npos as its start searches the whole line
		// and can still find "( " when text is absent.
		if (at != std::string::npos && open != std::string::npos)
			return line.substr(open + 2, at - open - 2);
	}
	return "(no line)";
}
} // namespace

TEST_F(ScoresSubmit, DateNumber)
{
	_EngMiscDate date = {2011, 1, 1, {0, 0}};
	// The date number is year * 750 + month * 50 + day, so 2011 * 750 + 50 + 1 gives 1508301.
	EXPECT_EQ(ScoresSubmitGetDateNumber(&date), 1508301);
	date = {2026, 12, 31, {0, 0}};
	EXPECT_EQ(ScoresSubmitGetDateNumber(&date), 2026 * 750 + 12 * 50 + 31);
}

TEST_F(ScoresSubmit, SendsThePackedRecordToTheScoresPath)
{
	// The reply " A\n" means the score was submitted.
	SetReply("%20A%0A");
	_ScoresScore score = MakeScore();
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 3, &score, nullptr, nullptr), SCORES_SUBMIT_SUBMITTED);

	// /last holds the last request: a head line with path, content type, length and a final 0,
	// then the body.
	std::string last = Get("/last");
	size_t line_end = last.find('\n');
	ASSERT_NE(line_end, std::string::npos);
	std::string head = last.substr(0, line_end), packed = last.substr(line_end + 1);
	// The body is the packed text and its terminating zero byte.
	char expected_head[256];
	snprintf(expected_head, sizeof(expected_head), "/cgi-bin/common/scores/Scores.fcgi application/x-www-form-urlencoded %zu 0",
	         packed.size() + 1);
	EXPECT_EQ(head, expected_head);

	EngUInt32 size = 0;
	// Decodes with the same default key the submission used; the returned buffer is released with
	// EngFree below.
	char *text = (char *)EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt(SCORES_SUBMIT_DEFAULT_KEY, packed.c_str(),
	                                                                        &size);
	ASSERT_NE(text, nullptr);
	const char *expected = "{\n"
	                       "\t\"ac\" : \"Sub\",\n"
	                       "\t\"ver\" : 1,\n"
	                       "\t\"prog\" : 40,\n"
	                       "\t\"gver\" : 140,\n"
	                       "\t\"set\" : 3,\n"
	                       "\t\"uid\" : 17,\n"
	                       "\t\"name\" : \"Fast Driver\",\n"
	                       "\t\"cc\" : \"IE\",\n"
	                       "\t\"fb\" : \"-\",\n"
	                       "\t\"v1\" : 3590000,\n"
	                       "\t\"v2\" : 2,\n"
	                       "\t\"v3\" : 3,\n"
	                       "\t\"v4\" : 4,\n"
	                       "\t\"f1\" : 1,\n"
	                       "\t\"f2\" : 0,\n"
	                       "\t\"f3\" : 0,\n"
	                       "\t\"f4\" : 9,\n"
	                       "\t\"date\" : 1508301,\n"
	                       "\t\"plat\" : \"L\"\n"
	                       "}";
	// The request carries plat "L" although the stored score holds 'M', and date is the date
	// number of 2011-01-01.
	EXPECT_STREQ(text, expected);
	EXPECT_EQ(size, strlen(expected) + 1) << "the zero byte is packed too";
	EngFree(text, 1, nullptr);
}

TEST_F(ScoresSubmit, TheKeyIsASetting)
{
	SetReply("%20A%0A");
	ScoresSubmitSetKey("OTHER_KEY2");
	_ScoresScore score = MakeScore();
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, nullptr), SCORES_SUBMIT_SUBMITTED);
	std::string last = Get("/last");
	std::string packed = last.substr(last.find('\n') + 1);
	EngUInt32 size = 0;
	// Decoding only succeeds with the key that was set, so finding the "Sub" action proves the new
	// key was used.
	char *text = (char *)EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt("OTHER_KEY2", packed.c_str(), &size);
	ASSERT_NE(text, nullptr);
	EXPECT_NE(strstr(text, "\"ac\" : \"Sub\""), nullptr);
	EngFree(text, 1, nullptr);
}

TEST_F(ScoresSubmit, EachReplyGivesItsResult)
{
	struct Case
	{
		const char *reply; // URL-encoded
		EngInt32 result;
		// The minimum only changes for TOO_LOW replies: "%20B%20" with no digits gives 0, and
		// every other reply leaves -7.
		int minimum; // -7 when none is handed back
	} cases[] = {
	    {"%20A%0A", SCORES_SUBMIT_SUBMITTED, -7},
	    {"%20B%203589000", SCORES_SUBMIT_TOO_LOW, 3589000},
	    {"%20B%20", SCORES_SUBMIT_TOO_LOW, 0},
	    {"%20D%0A", SCORES_SUBMIT_BETTER_EXISTS, -7},
	    {"%20V%20140%20141", SCORES_SUBMIT_OUT_OF_DATE, -7},
	    {"%20V%20139%20141", SCORES_SUBMIT_ERROR, -7}, // not this game's version
	    {"%20V%20140%20140", SCORES_SUBMIT_ERROR, -7}, // same version
	    {"%20V%20140%20120", SCORES_SUBMIT_ERROR, -7}, // server behind
	    {"%20V%20x", SCORES_SUBMIT_ERROR, -7},
	    {"%20X%20Database", SCORES_SUBMIT_ERROR, -7},
	    {"A%20%20", SCORES_SUBMIT_ERROR, -7}, // no leading blank
	    {"%20Q%20", SCORES_SUBMIT_ERROR, -7},
	    {"%20A%00%00", SCORES_SUBMIT_SUBMITTED, -7},
	    {"%20B", SCORES_SUBMIT_COMMUNICATION_PROBLEM, -7}, // two bytes
	    {"", SCORES_SUBMIT_COMMUNICATION_PROBLEM, -7},
	};
	for (const Case &c : cases)
	{
		SetReply(c.reply);
		_ScoresScore score = MakeScore();
		int minimum = -7;
		EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, &minimum), c.result) << c.reply;
		EXPECT_EQ(minimum, c.minimum) << c.reply;
	}
	SetReply("%20X%20Database");
	LogCheckClear();
	_ScoresScore score = MakeScore();
	ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, nullptr);
	// An X reply logs "CE: " followed by the server's text.
	EXPECT_TRUE(LogCheckHas("CE: Database"));
}

// The server's text goes to the log with its control bytes, high bytes and backslashes written
// \xNN, so the log stays text.
TEST_F(ScoresSubmit, TheServersTextIsLoggedWithItsOddBytesEscaped)
{
	_ScoresScore score = MakeScore();
	SetReply("%20X%20b%1B%5B2J%07%0A%FF%5C"); // 12 bytes, within the 15 kept
	LogCheckClear();
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, nullptr), SCORES_SUBMIT_ERROR);
	// ESC and BEL are escaped, while the printable "[2J" stays as it is; a backslash becomes \x5C
	// so escapes cannot be forged.
	EXPECT_TRUE(LogCheckHas("CE: b\\x1B[2J\\x07\\x0A\\xFF\\x5C"));
	SetReply("%20Q%1B%FF");
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, nullptr), SCORES_SUBMIT_ERROR);
	// A reply letter that is not recognised, or a V reply without numbers, is logged whole as
	// "Unknown [" reply "]."
	EXPECT_TRUE(LogCheckHas("CE: Unknown [ Q\\x1B\\xFF]."));
	SetReply("%20V%07");
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, nullptr), SCORES_SUBMIT_ERROR);
	EXPECT_TRUE(LogCheckHas("CE: Unknown [ V\\x07]."));
}

// A server in trouble answers with an error status and still says what went wrong.
TEST_F(ScoresSubmit, TheReplyDecidesWhateverTheStatus)
{
	// The reply text is sent with status 500; "Problem submitting", which the no-data case logs,
	// must not appear.
	SetReply("%20X%20internal");
	ASSERT_EQ(Get("/status?500"), "ok");
	_ScoresScore score = MakeScore();
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, nullptr), SCORES_SUBMIT_ERROR);
	EXPECT_TRUE(LogCheckHas("CE: internal"));
	EXPECT_FALSE(LogCheckHas("Problem submitting"));
	SetReply("%20A%0A");
	ASSERT_EQ(Get("/status?503"), "ok");
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, nullptr), SCORES_SUBMIT_SUBMITTED);
}

TEST_F(ScoresSubmit, EachLogLineNamesItsFunction)
{
	SetReply("%20X%20server%20broke");
	_ScoresScore score = MakeScore();
	ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, nullptr);
	// Nothing listens on ClosedPort, so this second submission gets no data and logs "Problem
	// submitting [(no data)]."
	ScoresMainSetServerAddress(("http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort())).c_str());
	ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, nullptr);
	for (const char *text : {"CE: server broke", "Problem submitting [(no data)]."})
	{
		std::string name = LoggedFunction(text);
		EXPECT_NE(name, "(no line)") << text;
		EXPECT_FALSE(name.empty()) << text;
		// A function name holding no blanks or parentheses shows that the "( name )" prefix was
		// parsed as intended.
		EXPECT_EQ(name.find_first_of(" ()"), std::string::npos) << text << ": " << name;
	}
}

TEST_F(ScoresSubmit, ALongReplyIsCutToTheReplySize)
{
	// Only 15 bytes are kept; the answer is still read from them.
	SetReply("%20B%20000000000001234");
	_ScoresScore score = MakeScore();
	int minimum = -7;
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, &minimum), SCORES_SUBMIT_TOO_LOW);
	EXPECT_EQ(minimum, 1);
	// A minimum beyond an int is held at the largest int, never wrapped.
	SetReply("%20B%2099999999999");
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, &minimum), SCORES_SUBMIT_TOO_LOW);
	EXPECT_EQ(minimum, INT_MAX);
}

TEST_F(ScoresSubmit, RefusedBeforeAnyRequest)
{
	// The closed port means a request would give a communication problem, so a result of
	// SCORES_SUBMIT_ERROR proves these were refused first.
	ScoresMainSetServerAddress(("http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort())).c_str());
	_ScoresScore score = MakeScore();
	score.v1 = 0;
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, nullptr), SCORES_SUBMIT_ERROR);
	// A null score is refused in the same way as a v1 of 0.
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, nullptr, nullptr, nullptr), SCORES_SUBMIT_ERROR);
	EXPECT_TRUE(LogCheckHas("Parameters error"));
}

TEST_F(ScoresSubmit, NoServerIsACommunicationProblem)
{
	ScoresMainSetServerAddress(("http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort())).c_str());
	_ScoresScore score = MakeScore();
	EXPECT_EQ(ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, nullptr, nullptr),
	          SCORES_SUBMIT_COMMUNICATION_PROBLEM);
	EXPECT_TRUE(LogCheckHas("(no data)"));

	char text[16] = "unchanged";
	// Returns 0 on failure and writes its message cut to 15 characters and a zero byte.
	EXPECT_EQ(ScoresSubmitDoInternetTest(text, sizeof(text)), 0);
	EXPECT_STREQ(text, "Could not submi") << "bounded by the buffer's size";
}

TEST_F(ScoresSubmit, InternetTestSubmitsTheTestScore)
{
	SetReply("%20A%0A");
	// A null buffer of size 0 is accepted, and 1 means the test score was submitted.
	EXPECT_EQ(ScoresSubmitDoInternetTest(nullptr, 0), 1);
	std::string last = Get("/last");
	std::string packed = last.substr(last.find('\n') + 1);
	EngUInt32 size = 0;
	char *text = (char *)EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt(SCORES_SUBMIT_DEFAULT_KEY, packed.c_str(),
	                                                                        &size);
	ASSERT_NE(text, nullptr);
	for (const char *member : {"\"prog\" : 99,", "\"gver\" : 100,", "\"set\" : 1,", "\"uid\" : 1234,",
	                           "\"name\" : \"Test\",", "\"cc\" : \"IE\",", "\"fb\" : \"\",", "\"v1\" : 99,",
	                           "\"date\" : 1508301,"})
		EXPECT_NE(strstr(text, member), nullptr) << member;
	EngFree(text, 1, nullptr);
}

TEST_F(ScoresSubmit, ServerAndKeyFromTheEnvironment)
{
	setenv("TARVO_SCORES_SERVER", "http://127.0.0.1:1/", 1);
	setenv("TARVO_SCORES_KEY", "ENV_KEY_99", 1);
	ScoresSubmitApplyEnvironmentSettings();
	// The trailing slash of the environment address is dropped.
	EXPECT_STREQ(ScoresMainGetServerAddress(), "http://127.0.0.1:1");
	EXPECT_STREQ(ScoresSubmitGetKey(), "ENV_KEY_99");
	unsetenv("TARVO_SCORES_SERVER");
	unsetenv("TARVO_SCORES_KEY");
	ScoresSubmitSetKey("MUCH_TOO_LONG_KEY");
	// An overlong key is cut to SCORES_SUBMIT_KEY_SIZE - 1 characters.
	EXPECT_EQ(strlen(ScoresSubmitGetKey()), (size_t)SCORES_SUBMIT_KEY_SIZE - 1);
}

TEST(ScoresSubmitResults, Classifiers)
{
	struct Case
	{
		EngInt32 result;
		char error, submission;
	} cases[] = {{-3, 1, 0}, {-2, 1, 0}, {-1, 1, 0}, {0, 1, 0}, {1, 0, 1}, {2, 1, 0},
	             {3, 0, 0},  {4, 0, 1},  {5, 0, 1},  {6, 0, 0}, {7, 1, 0}};
	for (const Case &c : cases)
	{
		EXPECT_EQ(ScoresSubmitIsSubmitResultCodeAnError(c.result), c.error) << c.result;
		EXPECT_EQ(ScoresSubmitIsSubmitResultCodeASubmission(c.result), c.submission) << c.result;
	}
	LogCheckClear();
	// A code outside the table is logged as "Unexpected result" and counts as an error but never
	// as a submission.
	EXPECT_EQ(ScoresSubmitIsSubmitResultCodeAnError(42), 1);
	EXPECT_EQ(ScoresSubmitIsSubmitResultCodeASubmission(-9), 0);
	EXPECT_TRUE(LogCheckHas("Unexpected result 42"));
	EXPECT_TRUE(LogCheckHas("Unexpected result -9"));
}

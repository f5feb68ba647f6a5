// The player's popups of a submission, in a running toolkit, against the stand-in server.
#include <string.h>

#include "Engine/ALL/EngInternet.h"
#include "Engine/MWin/MWinPopupState.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "Multi_Engine/Scores/ScoresSubmit.h"
#include "tests/Engine/LNX/HttpTestServer.h"
#include "tests/Engine/MWin/MWinPopupTestSupport.h"

namespace
{
// Runs the submission test server script; a single object is made in the fixture's first SetUp and
// shared by every test until TearDownTestSuite deletes it.
class SubmitPopupServer : public HttpTestServer
{
public:
	SubmitPopupServer() : HttpTestServer("tests/Multi_Engine/Scores/scores_submit_test_server.py") {}
};

// Submits scores with a toolkit window, so each reply's outcome is also shown as a popup, which
// the tests read back through the popup's MSG button.
class ScoresSubmitPopup : public MWinToolkitTest
{
protected:
	// The server must stop with the suite: the test run waits for every process it started.
	static void TearDownTestSuite()
	{
		delete server;
		server = nullptr;
		// The server is deleted before the toolkit's own suite teardown runs.
		MWinToolkitTest::TearDownTestSuite();
	}
	void SetUp() override
	{
		MWinToolkitTest::SetUp();
		// The server is created here rather than in a suite set-up, and only once; later tests
		// reuse it.
		if (!server)
			server = new SubmitPopupServer();
		ASSERT_GT(server->Port(), 0);
		// The scores code is pointed at this server for each test, and TearDown puts the default
		// address back so other suites are unaffected.
		ScoresMainSetServerAddress(server->Address().c_str());
		// Zeroing first leaves every field not set below at 0.
		memset(&score, 0, sizeof(score));
		score.v1 = 3500000;
		score.date = {2024, 5, 6, {0, 0}};
		score.uid = 5;
		strcpy(score.name, "Driver");
		strcpy(score.cc, "IE");
		score.plat = 'L';
	}
	void TearDown() override
	{
		ScoresMainSetServerAddress(SCORES_DEFAULT_SERVER);
		MWinToolkitTest::TearDown();
	}
	// Tells the server which URL-encoded bytes to answer the next submission with, so " B 3589000"
	// is passed as "%20B%203589000".
	void SetReply(const std::string &encoded)
	{
		char reply[64] = "";
		EngInternetConnectAndReadURL((server->Address() + "/reply?" + encoded).c_str(), reply, sizeof(reply),
		                             nullptr, nullptr, nullptr, 5, 0);
		ASSERT_STREQ(reply, "ok");
	}
	// Returns "(no popup)" when no MSG button exists, so a missing popup fails the string check
	// with a readable value.
	const char *PopupText()
	{
		MWinButton *b = mw->GetButtonFromIDs(MWIN_POPUP_COLLECTION_ID, MWIN_POPUP_WINDOW_ID, "MSG", 0);
		return b ? b->GetTextP() : "(no popup)";
	}
	// Game version 140 and set 1 match the version numbers in the V replies of the cases.
	_ScoresSubmitResult Submit(int *minimum = nullptr)
	{
		return ScoresSubmitScore(SCORES_PROGRAM_TARVO, 140, 1, &score, mw, minimum);
	}

	static SubmitPopupServer *server;
	_ScoresScore score;
};
SubmitPopupServer *ScoresSubmitPopup::server = nullptr;
} // namespace

TEST_F(ScoresSubmitPopup, EachReplyShowsItsPopup)
{
	struct Case
	{
		const char *reply;
		EngInt32 result;
		const char *text;
	} cases[] = {
	    {"%20A%0A", SCORES_SUBMIT_SUBMITTED, "Your score was submitted successfully!"},
	    {"%20B%203589000", SCORES_SUBMIT_TOO_LOW,
	     "Your score is too low for the internet high scores list.\n\nThe current minimum score needed is: 3589000"},
	    {"%20D%0A", SCORES_SUBMIT_BETTER_EXISTS, "You have already submitted as good a score or better."},
	    {"%20V%20140%20141", SCORES_SUBMIT_OUT_OF_DATE,
	     "This game is out of date - you need to download the latest version."},
	    {"%20V%20139%20141", SCORES_SUBMIT_ERROR, "Problem reading high scores list  [GV140 > CGV139]"},
	    {"%20V%20140%20140", SCORES_SUBMIT_ERROR, "Problem reading high scores list  [V SAME 140]"},
	    {"%20X%20Down", SCORES_SUBMIT_ERROR, "There was a problem submitting your score."},
	    {"A%20%20", SCORES_SUBMIT_ERROR, "Unknown problem while submitting."},
	    {"%20B", SCORES_SUBMIT_COMMUNICATION_PROBLEM, "Problem encountered communicating with Brindlecot"},
	};
	for (const Case &c : cases)
	{
		SetReply(c.reply);
		// A value of -7 shows whether the submission wrote a minimum.
		int minimum = -7;
		EXPECT_EQ(Submit(&minimum), c.result) << c.reply;
		EXPECT_STREQ(PopupText(), c.text) << c.reply;
		// Closes each popup so that the next case reads its own message; the last test shows that
		// a popup already open is not replaced.
		mw->PopupTurnOff();
	}
}

// A v1 of 0 is refused before any request is made.
TEST_F(ScoresSubmitPopup, AnInvalidScoreIsRefusedWithInternalError1)
{
	score.v1 = 0;
	EXPECT_EQ(Submit(), SCORES_SUBMIT_ERROR);
	EXPECT_STREQ(PopupText(), "Internal Error 1");
}

TEST_F(ScoresSubmitPopup, APopupAlreadyShowingStaysAndTheResultIsTheSame)
{
	ASSERT_EQ(mw->PopupMessage("Busy", "The first message"), 1);
	SetReply("%20B%203589000");
	int minimum = -7;
	EXPECT_EQ(Submit(&minimum), SCORES_SUBMIT_TOO_LOW);
	// The minimum is still handed back when the new popup is not shown.
	EXPECT_EQ(minimum, 3589000);
	EXPECT_STREQ(PopupText(), "The first message");
}

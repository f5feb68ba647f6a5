// The world times of the time trials in the real game, against the stand-in server on 127.0.0.1:
// the server address taken from the environment at start-up, the list of a chosen time trial,
// the server's messages, and a submission with each of its endings.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/ALL/EngInternet.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinButton.h"
#include "Engine/MWin/MWinPopupState.h"
#include "Multi_Engine/Modules/Resolution.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "ALL/Source/Main/Game.h"
#include "ALL/Source/Main/Program.h"
#include "ALL/Source/Main/TimesWorld.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/ALL/Source/Main/WorldTimesTestServer.h"
#include "tests/support/GLTestWindow.h"

namespace
{
// Stands in for the time-trial screen: a fixed choice, and what the world times told it.
class FakeTrial : public TimesWorldTrialLink
{
public:
	// 11001 is formula 0, track 0, one lap, as TimesWorldGetSetNumber numbers them.
	int set = 11001;
	std::vector<std::string> messages;
	int done_adding = 0;
	// The best time is returned unless has_best is false; the null result tests the case of no
	// time.
	_ScoresScore best = {};
	bool has_best = true;

	int GetSetNumForOnlineTimes() override { return set; }
	void SetInfoMessage(const char* text) override { messages.push_back(text); }
	// Adds up the ok flags, so the count shows how many submissions the screen was told had
	// succeeded.
	void InternetDoneAddingLastTime(char ok) override { done_adding += ok; }
	_ScoresScore* GetUsersBestTimeForCurrentTrackAndRange(_ScoresRange) override
	{
		return has_best ? &best : nullptr;
	}
};

class TimesWorldTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		// The server is started before the Program, because OpenGame puts its address into the
		// environment only while the game starts.
		server = new WorldTimesTestServer();
		ASSERT_GT(server->Port(), 0);
		data_folder = GameTestPrepareDataFolder("timesworld");
		ASSERT_FALSE(data_folder.empty());
		program = new Program();
		// The popups need the menus, which come after the title pictures.
		ASSERT_TRUE(server->OpenGame(program));
		game = program->game;
		// Gives the game a current driver, whose range, formula, track and laps fields the tests
		// change and then restore.
		ASSERT_TRUE(game->LoadLastDriver());
	}

	static void TearDownTestSuite()
	{
		GLTestWindow::Close();
		main_program = nullptr;
		delete program;
		program = nullptr;
		// Restores the default address, so the game's scores setting does not keep the test server
		// after the suite.
		ScoresMainSetServerAddress(SCORES_DEFAULT_SERVER);
		delete server;
		server = nullptr;
		std::error_code ignored;
		std::filesystem::remove_all(data_folder, ignored);
	}

	// Resets the best time and drops any list left by the previous test with Exit. It also
	// restores the good list reply and the accepted submission reply " A\n".
	void SetUp() override
	{
		trial.best = {};
		// v1 is an hour in ms minus 65,000. Higher values come first in the server's list
		// (3,590,000 before 3,580,000).
		trial.best.v1 = 3600000 - 65000;
		trial.best.date = {2026, 12, 14, {0, 0}};
		trial.best.uid = 12;
		strcpy(trial.best.name, "ANN");
		strcpy(trial.best.cc, "IE");
		trial.best.plat = 'L';
		world().SetTrialLink(&trial);
		world().Exit();
		server->SetListReply(WorldTimesTestServer::GoodList());
		server->SetSubmitReply(" A\n");
	}

	// Unlinks trial, which is a fixture member destroyed after each test, so the world times keep
	// no pointer to it.
	void TearDown() override
	{
		if (game->mwin->PopupIsOn()) game->mwin->PopupTurnOff();
		world().Exit();
		world().SetTrialLink(nullptr);
	}

	static TimesWorld& world() { return *game->times_world; }

	// Polls the download as the time-trial screen does, until it ends (10 s at most).
	static int WaitForList()
	{
		// Polls up to 1,000 times at 10 ms each (10 s). A positive result is success, a negative
		// one failure, and 0 means it never finished.
		for (int i = 0; i < 1000; i++)
		{
			int result = world().IsUpdateFinished();
			if (result != 0) return result;
			usleep(10000);
		}
		return 0;
	}

	static const char* PopupText()
	{
		// Reads the text of the popup's "MSG" button, or a marker string when there is no popup.
		MWinButton* b = game->mwin->GetButtonFromIDs(MWIN_POPUP_COLLECTION_ID, MWIN_POPUP_WINDOW_ID, "MSG", 0);
		return b ? b->GetTextP() : "(no popup)";
	}

	static Program* program;
	static Game* game;
	static std::string data_folder;
	static WorldTimesTestServer* server;
	FakeTrial trial;
};

Program* TimesWorldTest::program = nullptr;
Game* TimesWorldTest::game = nullptr;
std::string TimesWorldTest::data_folder;
WorldTimesTestServer* TimesWorldTest::server = nullptr;

// The set number is (formula + 1) × 10,000 + (track + 1) × 1,000 + laps. For example, 3, 5, 20
// gives 40,000 + 6,000 + 20 = 46,020.
TEST(TimesWorldSet, NumbersEachTimeTrialOfFormulaTrackAndLaps)
{
	EXPECT_EQ(TimesWorldGetSetNumber(0, 0, 1), 11001);
	EXPECT_EQ(TimesWorldGetSetNumber(3, 5, 20), 46020);
	EXPECT_EQ(TimesWorldGetSetNumber(1, 2, 10), 23010);
}

TEST_F(TimesWorldTest, TheGameTakesTheServerAddressFromTheEnvironmentAtStartUp)
{
	EXPECT_EQ(std::string(ScoresMainGetServerAddress()), server->Address());
}

TEST_F(TimesWorldTest, NothingIsReadBeforeAnUpdateNeedsTheList)
{
	// Before any Update there is no scores object, no download and no times.
	EXPECT_EQ(world().GetScoresMain(), nullptr);
	EXPECT_EQ(world().IsUpdating(), 0);
	EXPECT_EQ(world().GetNumTimes(), 0);
	EXPECT_EQ(world().GetTimes(), nullptr);
	EXPECT_EQ(world().IsUpdateFinished(), 0);
}

TEST_F(TimesWorldTest, AnUpdateReadsTheChosenTimeTrialsListAndClearsTheMarks)
{
	game->current_driver->time_trials_times_range = SCORES_RANGE_MONTH;
	trial.set = 23010;
	// Update starts a download in the background. IsUpdating reports it at once, and WaitForList
	// waits for the end.
	ASSERT_EQ(world().Update(), 1);
	EXPECT_EQ(world().IsUpdating(), 1);
	ASSERT_EQ(WaitForList(), 1);
	ASSERT_EQ(world().GetNumTimes(), 3);
	const _ScoresScore* times = world().GetTimes();
	ASSERT_NE(times, nullptr);
	EXPECT_EQ(times[0].v1, 3590000);
	EXPECT_STREQ(times[1].cc, "GB");
	// Every row's f1, f2 and f3 must add to zero after the read.
	for (int i = 0; i < 3; i++) EXPECT_EQ(times[i].f1 + times[i].f2 + times[i].f3, 0) << i;
	// The request must carry the chosen set number as st.
	std::string query = server->LastListQuery();
	EXPECT_NE(query.find("st=23010"), std::string::npos) << query;
	EXPECT_NE(query.find("pr=40"), std::string::npos) << query;
	EXPECT_NE(query.find("gv=140"), std::string::npos) << query;
	EXPECT_TRUE(trial.messages.empty());
	game->current_driver->time_trials_times_range = SCORES_RANGE_ALL_TIME;
}

TEST_F(TimesWorldTest, AnotherChoiceDropsTheListAndTheNextUpdateReadsTheNewSet)
{
	ASSERT_EQ(world().Update(), 1);
	ASSERT_EQ(WaitForList(), 1);
	// A new choice drops the scores object and its times at once. Only the next Update downloads
	// again, with the new set.
	world().NewTrackOrRangeSelected();
	EXPECT_EQ(world().GetScoresMain(), nullptr);
	EXPECT_EQ(world().GetNumTimes(), 0);
	trial.set = 46020;
	ASSERT_EQ(world().Update(), 1);
	ASSERT_EQ(WaitForList(), 1);
	EXPECT_NE(server->LastListQuery().find("st=46020"), std::string::npos);
}

TEST_F(TimesWorldTest, AServerMessageGoesToTheInformationLine)
{
	struct Case
	{
		const char* reply;
		const char* message;
	} cases[] = {
		{ " M Server closed for the night", "Server closed for the night" },
		{ " V 140 141 0", "This game is out of date - you need to download the latest version." },
	};
	for (const Case& c : cases)
	{
		trial.messages.clear();
		// Exit drops the list from the previous case, so the next Update asks the server again.
		world().Exit();
		server->SetListReply(c.reply);
		ASSERT_EQ(world().Update(), 1);
		// A message reply ends the update with a failure and puts exactly one line on the screen's
		// information line.
		EXPECT_LT(WaitForList(), 0) << c.reply;
		ASSERT_EQ(trial.messages.size(), 1u) << c.reply;
		EXPECT_EQ(trial.messages[0], c.message);
	}
}

TEST_F(TimesWorldTest, AStoppedServerFailsTheUpdate)
{
	// Points the game at a port with nothing listening. The update must fail and stop reporting
	// itself as updating, and the address is then put back.
	ScoresMainSetServerAddress(("http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort())).c_str());
	ASSERT_EQ(world().Update(), 1);
	EXPECT_LT(WaitForList(), 0);
	EXPECT_EQ(world().IsUpdating(), 0);
	ScoresMainSetServerAddress(server->Address().c_str());
}

TEST_F(TimesWorldTest, ANoTimeOrAnHourOrMoreIsNotSent)
{
	int before = server->Submissions();
	trial.has_best = false;
	// With no best time, nothing is sent. The result is an error and the popup says "Internal
	// Error".
	EXPECT_EQ(world().SubmitBestTimeForCurrentTrackAndRange(SCORES_RANGE_ALL_TIME), SCORES_SUBMIT_ERROR);
	EXPECT_STREQ(PopupText(), "Internal Error");
	game->mwin->PopupTurnOff();
	trial.has_best = true;
	// A v1 of 0 is refused in the same way. The server's submission count and the screen's success
	// count stay unchanged.
	trial.best.v1 = 0;
	EXPECT_EQ(world().SubmitBestTimeForCurrentTrack(), SCORES_SUBMIT_ERROR);
	EXPECT_STREQ(PopupText(), "Internal Error");
	EXPECT_EQ(server->Submissions(), before);
	EXPECT_EQ(trial.done_adding, 0);
}

TEST_F(TimesWorldTest, ASubmittedTimeTellsTheScreenAndEveryCachedListOfTheTrialGoes)
{
	// A cached list for each range of the chosen time trial.
	std::vector<std::string> caches;
	EngInt32 kept = game->current_driver->time_trials_times_range;
	// Downloads the list for each range in turn, with Exit before each Update so that a new scores
	// object and its cache file are made.
	for (int range = 0; range < SCORES_NUM_RANGES; range++)
	{
		game->current_driver->time_trials_times_range = range;
		world().Exit();
		ASSERT_EQ(world().Update(), 1);
		ASSERT_EQ(WaitForList(), 1);
		caches.push_back(world().GetScoresMain()->GetCacheFileName());
		EXPECT_TRUE(std::filesystem::exists(caches.back())) << caches.back();
	}
	game->current_driver->time_trials_times_range = kept;

	// An accepted submission tells the screen once and shows the success popup.
	EXPECT_EQ(world().SubmitBestTimeForCurrentTrackAndRange(SCORES_RANGE_WEEK), SCORES_SUBMIT_SUBMITTED);
	EXPECT_EQ(trial.done_adding, 1);
	EXPECT_STREQ(PopupText(), "Your score was submitted successfully!");
	// The screen answers by dropping the lists, as the time-trial screen does.
	world().AllTimesForCurrentGameNeedToBeUpdated();
	for (const std::string& file : caches) EXPECT_FALSE(std::filesystem::exists(file)) << file;
	EXPECT_EQ(game->current_driver->time_trials_times_range, kept);
	EXPECT_EQ(world().GetScoresMain(), nullptr);
}

TEST_F(TimesWorldTest, EachSubmissionReplyEndsAsItShould)
{
	struct Case
	{
		const char* reply;
		_ScoresSubmitResult result;
		int done_adding;
	} cases[] = {
		{ " A\n", SCORES_SUBMIT_SUBMITTED, 1 },
		{ " D\n", SCORES_SUBMIT_BETTER_EXISTS, 0 },
		{ " B 3589000\n", SCORES_SUBMIT_TOO_LOW, 0 },
		{ " X broken\n", SCORES_SUBMIT_ERROR, 0 },
	};
	for (const Case& c : cases)
	{
		trial.done_adding = 0;
		server->SetSubmitReply(c.reply);
		// Only " A" counts as an addition for the screen. " D", " B" with a higher time, and an
		// unknown reply each give their own result without telling the screen.
		EXPECT_EQ(world().SubmitTime(&trial.best), c.result) << c.reply;
		EXPECT_EQ(trial.done_adding, c.done_adding) << c.reply;
		if (game->mwin->PopupIsOn()) game->mwin->PopupTurnOff();
	}
}

TEST_F(TimesWorldTest, AnOutOfDateReplyMakesTheVersionCheckRunAtTheNextStart)
{
	// A set last check date must be cleared to all zeros by an out-of-date reply.
	resolution.last_version_check = {2026, 12, 10, {0, 0}};
	server->SetSubmitReply(" V 140 141\n");
	EXPECT_EQ(world().SubmitTime(&trial.best), SCORES_SUBMIT_OUT_OF_DATE);
	EXPECT_EQ(resolution.last_version_check.year, 0);
	EXPECT_EQ(resolution.last_version_check.month, 0);
	EXPECT_EQ(resolution.last_version_check.day, 0);
	EXPECT_EQ(trial.done_adding, 0);
}

TEST_F(TimesWorldTest, WithoutTheTimeTrialScreenTheDriversOwnChoiceIsRead)
{
	// With no trial link, the set comes from the driver's formula, track and laps: 2, 4, 6 gives
	// 30,000 + 5,000 + 6 = 35,006. The fields are reset afterwards.
	world().SetTrialLink(nullptr);
	game->current_driver->formula_zzz = 2;
	game->current_driver->time_trials_track = 4;
	game->current_driver->time_trials_laps = 6;
	ASSERT_EQ(world().Update(), 1);
	ASSERT_EQ(WaitForList(), 1);
	EXPECT_NE(server->LastListQuery().find("st=35006"), std::string::npos) << server->LastListQuery();
	game->current_driver->formula_zzz = 0;
	game->current_driver->time_trials_track = 0;
	game->current_driver->time_trials_laps = 1;
}
}  // namespace

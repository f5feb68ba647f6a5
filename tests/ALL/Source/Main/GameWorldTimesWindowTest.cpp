// The world view of the time-trial screen in the real game window, against the stand-in
// world-times server on 127.0.0.1: "UPDATING..." and then the rows with their flags and platform icons, the
// failure of a stopped server shown and gone, a server message holding the automatic downloads
// back, and a submitted best time: the submitting notice, the result, and the cached list gone.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/ALL/EngMain.h"
#include "Engine/MWin/MWinPopupState.h"
#include "Engine/MWin/MWinTabPanel.h"
#include "Multi_Engine/Scores/ScoresMain.h"
#include "ALL/MWin/Control/TTrialCC.h"
#include "ALL/Source/Main/SettingsClass.h"
#include "ALL/Source/Main/TimesWorld.h"
#include "tests/ALL/Source/Main/GameTestDataFolder.h"
#include "tests/ALL/Source/Main/GameWindowDriving.h"
#include "tests/ALL/Source/Main/WorldTimesTestServer.h"
#include "tests/support/GLTestWindow.h"

namespace
{
const char* PopupText(Game* game)
{
	MWinButton* b = game->mwin->GetButtonFromIDs(MWIN_POPUP_COLLECTION_ID, MWIN_POPUP_WINDOW_ID, "MSG", 0);
	return b ? b->GetTextP() : "";
}

// The game, noting the popup texts of every frame it draws, also those drawn inside a blocking call.
class NoticeRecordingProgram : public Program
{
public:
	std::vector<std::string> popups;

	void RenderCB() override
	{
		if (game && game->mwin && game->mwin->PopupIsOn())
		{
			std::string text = PopupText(game);
			if (popups.empty() || popups.back() != text) popups.push_back(text);
		}
		Program::RenderCB();
	}
};

class GameWorldTimesWindowTest : public ::testing::Test, protected GameWindowDriving
{
protected:
	static void SetUpTestSuite()
	{
		server = new WorldTimesTestServer();
		ASSERT_GT(server->Port(), 0);
		data_folder = GameTestPrepareDataFolder("worldtimeswin");
		ASSERT_FALSE(data_folder.empty());
		recorder = new NoticeRecordingProgram();
		program = recorder;
		ASSERT_TRUE(server->OpenGame(program));
		ASSERT_TRUE(game()->LoadLastDriver());
		UserRecord* driver = game()->current_driver;
		driver->driving_test = DRIVER_TEST_PASSED;
		if (!driver->id) driver->id = 321;
		strcpy(driver->country, "IE");
		driver->formula_zzz = 0;
		driver->time_trials_track = 0;
		driver->time_trials_laps = 1;
		driver->time_trials_times_range = SCORES_RANGE_ALL_TIME;
	}

	static void TearDownTestSuite()
	{
		GLTestWindow::Close();
		main_program = nullptr;
		delete program;
		program = nullptr;
		recorder = nullptr;
		ScoresMainSetServerAddress(SCORES_DEFAULT_SERVER);
		delete server;
		server = nullptr;
		std::error_code ignored;
		std::filesystem::remove_all(data_folder, ignored);
	}

	static TTrialCC* Trial() { return game()->screens->ttrial_cc; }
	static std::string UpdateText() { return Trial()->TimesUpdate->GetTextP(); }

	static void OpenTimes(int shown)
	{
		game()->current_driver->time_trials_times_shown = shown;
		game()->screens->GotoScreen(TTRIAL_SCREEN_ID, nullptr);
		Frame();
		ASSERT_EQ(Screen(), "TTRL");
	}

	// Frames 0.1 s of engine clock apart, the downloads running in real time beside them, until
	// done() or about ten seconds; the texts UPDATE showed on the way are kept.
	template <typename Done>
	// Frames of a tenth of a second of engine clock; with `real_clock` the clock follows the real
	// one instead, as in the game's own loop (the download client also reads the real clock).
	static bool TickUntil(Done done, std::vector<std::string>* update_texts = nullptr, bool real_clock = false)
	{
		for (int i = 0; i < 500; i++)
		{
			if (real_clock) EngMainUpdateCurrentTime();
			else eng_main_current_time += 0.1;
			Frame();
			if (update_texts && (update_texts->empty() || update_texts->back() != UpdateText()))
				update_texts->push_back(UpdateText());
			if (done()) return true;
			usleep(20000);
		}
		return false;
	}

	// The pixels of an area of the window, row by row.
	static std::vector<unsigned char> Pixels(const _Dimension& area)
	{
		std::vector<unsigned char> pixels;
		for (int y = (int)area.y; y < (int)(area.y + area.h); y++)
			for (int x = (int)area.x; x < (int)(area.x + area.w); x++)
			{
				unsigned char rgba[4];
				GLTestWindow::ReadPixel(x, y, rgba);
				pixels.insert(pixels.end(), rgba, rgba + 3);
			}
		return pixels;
	}

	static inline WorldTimesTestServer* server = nullptr;
	static inline NoticeRecordingProgram* recorder = nullptr;
	static inline std::string data_folder;
};

TEST_F(GameWorldTimesWindowTest, TheWorldViewShowsUpdatingThenTheRowsWithFlagsAndPlatformIcons)
{
	std::vector<std::string> texts;
	OpenTimes(TTRIAL_TIMES_WORLD);
	ASSERT_TRUE(TickUntil([] { return Trial()->num_world_times == 3; }, &texts));
	ASSERT_TRUE(TickUntil([] { return UpdateText() == "UPDATE" && Trial()->TimesUpdate->IsEnabled(); }, &texts));
	ASSERT_GE(texts.size(), 2u);
	EXPECT_NE(std::find(texts.begin(), texts.end(), "UPDATING..."), texts.end());
	EXPECT_FALSE(Trial()->TimesSubmit->IsEnabled());

	// The request names this time trial: formula 0, track 0, the laps chosen.
	std::string set = "st=" + std::to_string(TimesWorldGetSetNumber(0, 0, TTrialCC::laps_table[Trial()->laps_option]));
	EXPECT_NE(server->LastListQuery().find(set), std::string::npos) << server->LastListQuery();

	MWinTabPanel* panel = Trial()->GetTimesPanel();
	EXPECT_STREQ(Trial()->FillScoresCB(0, 0, panel), "01.");
	EXPECT_EQ(strcasecmp(Trial()->FillScoresCB(0, 2, panel), "Fast Driver"), 0);   // "_" stands for a space
	EXPECT_STREQ(Trial()->FillScoresCB(1, 3, panel), "31.12.2023");
	EXPECT_EQ(Trial()->world_times[0].time_in_ms, 10000u);
	EXPECT_STREQ(Trial()->world_times[1].country, "GB");
	EXPECT_EQ(Trial()->world_times[1].platform, 'M');
	EXPECT_EQ(Trial()->world_times[2].platform, '?');

	// A row's flag is drawn in its second column and its platform icon in its last: without them
	// the cells look different.
	_Dimension flag_cell, icon_cell;
	ASSERT_TRUE(panel->GetNthDisplayedRowDimensionForColumn(0, 1, &flag_cell));
	ASSERT_TRUE(panel->GetNthDisplayedRowDimensionForColumn(0, 5, &icon_cell));
	Frame();
	std::vector<unsigned char> with_flag = Pixels(flag_cell), with_icon = Pixels(icon_cell);
	Trial()->world_times[0].platform = '?';
	strcpy(Trial()->world_times[0].country, "");
	Frame();
	EXPECT_NE(Pixels(icon_cell), with_icon);
	EXPECT_NE(Pixels(flag_cell), with_flag);
}

TEST_F(GameWorldTimesWindowTest, AStoppedServerShowsTheFailureForThreeSeconds)
{
	ScoresMainSetServerAddress(("http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort())).c_str());
	OpenTimes(TTRIAL_TIMES_WORLD);
	ASSERT_TRUE(TickUntil([] { return UpdateText() == "FAILED"; }, nullptr, true));
	EXPECT_FALSE(Trial()->TimesUpdate->IsEnabled());
	double failed_at = Trial()->failure_time;
	ASSERT_NE(failed_at, 0.0);
	ASSERT_TRUE(TickUntil([] { return UpdateText() == "UPDATE"; }, nullptr, true));
	// Never before three seconds; the upper bound only catches a failure that never goes.
	EXPECT_GT(eng_main_current_time - failed_at, 3.0);
	EXPECT_LT(eng_main_current_time - failed_at, 8.0);
	EXPECT_TRUE(Trial()->TimesUpdate->IsEnabled());
	EXPECT_EQ(Trial()->num_world_times, 0);
	ScoresMainSetServerAddress(server->Address().c_str());
}

TEST_F(GameWorldTimesWindowTest, AServerMessageHoldsTheAutomaticDownloadsBackButUpdateStillReads)
{
	server->SetListReply(" M Scores are resting today");
	OpenTimes(TTRIAL_TIMES_WORLD);
	ASSERT_TRUE(TickUntil([] { return Trial()->TimesInfo->IsShown(); }));
	EXPECT_STREQ(Trial()->TimesInfo->GetTextP(), "Scores are resting today");
	int requests = server->ListRequestCount();
	TickUntil([] { return false; });   // about ten seconds of frames: nothing is asked
	EXPECT_EQ(server->ListRequestCount(), requests);
	server->SetListReply(WorldTimesTestServer::GoodList());
	ASSERT_TRUE(TickUntil([] { return Trial()->TimesUpdate->IsEnabled(); }));
	Click(Trial()->TimesUpdate);
	ASSERT_TRUE(TickUntil([] { return Trial()->num_world_times == 3; }));
	EXPECT_EQ(server->ListRequestCount(), requests + 1);
}

TEST_F(GameWorldTimesWindowTest, SubmittingABestTimeShowsTheNoticeThenTheResultAndDropsTheCachedList)
{
	// The world list of this time trial, kept in its cache file.
	OpenTimes(TTRIAL_TIMES_WORLD);
	ASSERT_TRUE(TickUntil([] { return Trial()->num_world_times == 3; }));
	ASSERT_NE(game()->times_world->GetScoresMain(), nullptr);
	std::string cache = game()->times_world->GetScoresMain()->GetCacheFileName();
	ASSERT_TRUE(std::filesystem::exists(cache)) << cache;

	// A best time of the driver's in the local table.
	UserRecord* driver = game()->current_driver;
	ASSERT_GE(game()->settings->InsertTrialTime(0, 0, Trial()->laps_option, driver, 65000), 0);
	OpenTimes(TTRIAL_TIMES_LOCAL);
	ASSERT_TRUE(Trial()->TimesSubmit->IsEnabled());
	int submissions = server->Submissions();
	recorder->popups.clear();
	Click(Trial()->TimesSubmit);
	EXPECT_EQ(server->Submissions(), submissions + 1);
	ASSERT_GE(recorder->popups.size(), 2u);
	EXPECT_EQ(recorder->popups[0], "Submitting your score...");
	EXPECT_EQ(recorder->popups.back(), "Your score was submitted successfully!");
	EXPECT_FALSE(std::filesystem::exists(cache));
	Key(ENG_KEY_RETURN);
	EXPECT_FALSE(game()->mwin->PopupIsOn());

	// Back in the world view the list is read afresh.
	int requests = server->ListRequestCount();
	OpenTimes(TTRIAL_TIMES_WORLD);
	ASSERT_TRUE(TickUntil([&] { return server->ListRequestCount() > requests; }));
}
}  // namespace

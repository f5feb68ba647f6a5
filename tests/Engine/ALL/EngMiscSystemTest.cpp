// Popups, leaving the program, sleeping with the window's messages, memory use and the frame
// link, with a stand-in frame that records what the foundation asks of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFrameLink.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/LNX/EngClock_LNX.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace
{
// A stand-in program frame.
struct FakeFrame
{
	// These flags are what the link's query callbacks return. calls records, in order, every
	// action callback the foundation makes.
	bool program = false, exiting = false, window = false, device = false, windowed = true;
	// Counts down on each message pump, and the pump reports quit on the call that finds it at 0.
	// At -1 it never reaches 0 again.
	int quit_after_messages = -1;
	std::vector<std::string> calls;
};
// Global because the callbacks are lambdas without captures, which can reach only state outside
// themselves.
FakeFrame fake;

void InstallFakeFrame()
{
	_EngFrameLink link = {};
	link.program_exists = []() -> char { return fake.program; };
	link.program_is_exiting = []() -> char { return fake.exiting; };
	link.program_set_exiting_flag = []() { fake.calls.push_back("SetExitingFlag"); };
	link.program_exit = []() { fake.calls.push_back("Exit"); };
	// Writes to standard error so the death test can match the title and message in the child's
	// output.
	link.program_force_exit_now = [](const char *title, const char *message) {
		fprintf(stderr, "ForceExitNow <%s> <%s>\n", title, message);
	};
	link.program_render = []() { fake.calls.push_back("RenderCB"); };
	link.program_full_loop_calc_frame_rate = []() { fake.calls.push_back("FullLoopCalcFrameRate"); };
	link.window_exists = []() -> char { return fake.window; };
	link.window_is_windowed = []() -> char { return fake.windowed; };
	link.window_turn_on_cursor = []() { fake.calls.push_back("TurnOnCursor"); };
	link.window_destroy = []() { fake.calls.push_back("DestroyWindow"); };
	link.window_process_messages = []() -> char {
		fake.calls.push_back("ProcessMessages");
		return fake.quit_after_messages-- == 0 ? 0 : 1;
	};
	link.device_exists = []() -> char { return fake.device; };
	link.device_swap_buffers = []() { fake.calls.push_back("SwapBuffers"); };
	EngFrameLinkSet(&link);
}

class MiscSystemTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The fake is reset before the link is installed, so each test starts with no program,
		// window or device and an empty call list; TearDown removes the link.
		fake = FakeFrame();
		InstallFakeFrame();
		DebugClearLog(0);
		CaptureStderr();
	}
	void TearDown() override
	{
		GetCapturedStderr();
		EngFrameLinkSet(nullptr);
	}
};

TEST_F(MiscSystemTest, StoredPopupIsShownOnceAndCut)
{
	std::string long_title(150, 't');
	// The title is cut to 99 characters.
	EngMiscSetPopupMessageTexts(ENG_MISC_POPUP_WARNING, long_title.c_str(), "Body");
	EXPECT_EQ(EngMiscArePopupMessageTextsSet(), 1);
	_EngMiscPopupType type;
	const char *title = nullptr, *message = nullptr;
	EngMiscGetPopupMessageTexts(&type, &title, &message);
	EXPECT_EQ(type, ENG_MISC_POPUP_WARNING);
	EXPECT_EQ(std::string(title), std::string(99, 't'));
	EXPECT_STREQ(message, "Body");

	// With no type and null texts, the stored popup is shown and then cleared.
	EXPECT_EQ(EngMiscShowPopupMessage(ENG_MISC_POPUP_NONE, nullptr, nullptr), 1);
	EXPECT_EQ(LastAlert().type, ENG_MISC_POPUP_WARNING);
	EXPECT_EQ(LastAlert().title, std::string(99, 't'));
	EXPECT_EQ(LastAlert().message, "Body");
	EXPECT_EQ(EngMiscArePopupMessageTextsSet(), 0);
}

TEST_F(MiscSystemTest, PopupWithADeviceShutsTheProgramDownFirst)
{
	fake.program = fake.window = fake.device = true;
	fake.windowed = false;
	// Full screen with the device still up: the popup cannot be shown.
	EXPECT_EQ(EngMiscShowPopupMessage(ENG_MISC_POPUP_ERROR, "T", "M"), 0);
	EXPECT_TRUE(LogContains("POPUP: No device <T> <M>"));
	// Before giving up on the popup, the program is shut down in this order: exiting flag, window,
	// exit.
	EXPECT_EQ(fake.calls, (std::vector<std::string>{"SetExitingFlag", "DestroyWindow", "Exit"}));

	fake.calls.clear();
	fake.windowed = true;
	EXPECT_EQ(EngMiscShowPopupMessage(ENG_MISC_POPUP_ERROR, "T", "M"), 1);
	// With an argument of 1 the exit returns 1 and logs instead of ending the process; in the last
	// test an argument of 0 ends it.
	EXPECT_EQ(EngMiscExitProgramNow(1), 1);
	EXPECT_EQ(LastLogText(), " :  Exiting main program.");
}

// A save that fails while the window is torn down asks for a popup: it must wait for the end of
// the exit instead of starting the exit again.
TEST_F(MiscSystemTest, APopupDuringTheExitWaitsForItsEndInsteadOfExitingAgain)
{
	fake.program = fake.window = fake.device = true;
	_EngFrameLink link = EngFrameLinkGet();
	// Setting the exiting flag here lets the popup raised inside window_destroy see that the exit
	// is in progress.
	link.program_set_exiting_flag = []() {
		fake.exiting = true;
		fake.calls.push_back("SetExitingFlag");
	};
	link.program_show_popup_after_exiting = []() { fake.calls.push_back("PopupAfterExit"); };
	link.window_destroy = []() {
		fake.calls.push_back("DestroyWindow");
		EngMiscShowPopupMessage(ENG_MISC_POPUP_ERROR, "Save", "Failed");
	};
	EngFrameLinkSet(&link);
	int alerts = LastAlert().count;
	EXPECT_EQ(EngMiscExitProgramNow(1), 1);
	// The popup raised inside the exit is kept and handed to program_show_popup_after_exiting, not
	// shown: no alert is added and the texts stay set.
	EXPECT_EQ(fake.calls, (std::vector<std::string>{"SetExitingFlag", "DestroyWindow", "PopupAfterExit", "Exit"}));
	EXPECT_EQ(LastAlert().count, alerts);
	EXPECT_EQ(EngMiscArePopupMessageTextsSet(), 1);
	EXPECT_TRUE(LogContains("POPUP: No device <Save> <Failed>"));

	// An exit request from inside the exit does not start it again either.
	fake.calls.clear();
	link.window_destroy = []() {
		fake.calls.push_back("DestroyWindow");
		// A nested exit returns 0 and logs "Already exiting", and the outer sequence runs
		// unchanged.
		EXPECT_EQ(EngMiscExitProgramNow(1), 0);
	};
	EngFrameLinkSet(&link);
	EngMiscExitProgramNow(1);
	EXPECT_EQ(fake.calls, (std::vector<std::string>{"SetExitingFlag", "DestroyWindow", "Exit"}));
	EXPECT_TRUE(LogContains("Already exiting"));
	EngMiscSetPopupMessageTexts(ENG_MISC_POPUP_NONE, nullptr, nullptr);
}

TEST_F(MiscSystemTest, ProgramRequests)
{
	// Without a program or device both requests do nothing.
	EngMiscCloseProgram();
	EngMiscRenderAndSwapBuffers(1, 1);
	EXPECT_TRUE(fake.calls.empty());
	fake.program = fake.device = true;
	EngMiscCloseProgram();
	EngMiscRenderAndSwapBuffers(1, 1);
	// Closing only sets the exiting flag. Rendering calls the render callback, swaps buffers and
	// updates the frame rate, in that order.
	EXPECT_EQ(fake.calls,
	          (std::vector<std::string>{"SetExitingFlag", "RenderCB", "SwapBuffers", "FullLoopCalcFrameRate"}));
	// Returns 0 with or without a window; only with a window is the message logged.
	EXPECT_EQ(EngMiscMoveMainWindow(1, 2), 0);
	fake.window = true;
	EXPECT_EQ(EngMiscMoveMainWindow(1, 2), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngMiscMoveMainWindow )    Not implemented.");
}

TEST_F(MiscSystemTest, SleepStopsWhenTheWindowSaysQuit)
{
	fake.window = true;
	// The pump answers 1, 1, then 0, so the 5-second sleep ends after three pumps and returns 0.
	// With no quit, the short and the negative sleeps return 1.
	fake.quit_after_messages = 2;
	EXPECT_EQ(EngMiscSleep(5.0), 0);
	EXPECT_EQ(fake.calls.size(), 3u);
	fake.quit_after_messages = -1;
	EXPECT_EQ(EngMiscSleep(0.02), 1);
	EXPECT_EQ(EngMiscSleep(-1.0), 1);
}

TEST_F(MiscSystemTest, DebugPopupNeedsARunningProgram)
{
	// Without a running program nothing is logged. With a program and a window the message is
	// logged under the trimmed caller and the cursor is turned on. A null caller leaves out the
	// brackets, and once the program is exiting nothing more is logged.
	DebugPopup("void f()", "hidden");
	EXPECT_EQ(DebugGetNumMessages(), 0);
	fake.program = fake.window = true;
	DebugPopup("void f()", "shown %d", 1);
	EXPECT_EQ(LastLogText(), " <POPUP>  ( void f() )     shown 1");
	EXPECT_EQ(fake.calls, (std::vector<std::string>{"TurnOnCursor"}));
	DebugPopup(nullptr, "plain");
	EXPECT_EQ(LastLogText(), " <POPUP>  plain");
	fake.exiting = true;
	DebugPopup(nullptr, "late");
	EXPECT_EQ(LastLogText(), " <POPUP>  plain");
}

// Outside the fixture: the death test reads standard error itself.
TEST(MiscSystemExitTest, ExitPopupForcesTheProgramsExit)
{
	fake = FakeFrame();
	InstallFakeFrame();
	fake.program = true;
	// The child exits with status 255. The pattern escapes the brackets because it is a regular
	// expression.
	EXPECT_EXIT(DebugExitPopupAlt("void Game::Tick()", "Broken %s", "track"), ::testing::ExitedWithCode(255),
	            "ForceExitNow <INTERNAL PROGRAM ERROR> <\\( Game::Tick \\)     Broken track>");
	EngFrameLinkSet(nullptr);
}

TEST_F(MiscSystemTest, MemoryAndFrameRate)
{
	float megabytes = 0.0f;
	// The usage is written in megabytes; a null output still returns 1.
	EXPECT_EQ(EngMiscGetProgramsMemoryUsageMB(&megabytes), 1);
	EXPECT_GT(megabytes, 1.0f);
	EXPECT_EQ(EngMiscGetProgramsMemoryUsageMB(nullptr), 1);

	eng_main_current_time = 100.0;
	// The first call at time 100 starts a count. The five calls that follow within the same second
	// log nothing, and the call at 101 logs a count of 6.
	EngMiscOutputFrameRatePeriodically();
	for (int i = 0; i < 5; i++)
		EngMiscOutputFrameRatePeriodically();
	EXPECT_EQ(DebugGetNumMessages(), 0);
	eng_main_current_time = 101.0;
	EngMiscOutputFrameRatePeriodically();
	EXPECT_EQ(LastLogText(), " :  Calls per second: 6");
	// The clock is put back to 0 for the tests that follow.
	eng_main_current_time = 0.0;

	EngMiscOutputCurrentDirectory();
	// The logged directory must be an absolute path starting with '/'.
	EXPECT_EQ(LastLogText().rfind(" :  CWD: </", 0), 0u);
}
}

namespace
{
// Without returning, the program ends with status 0 after four seconds of pumped events.
TEST(MiscSystemExitTest, ExitProgramNowEndsTheProcess)
{
	// With no frame link installed, an argument of 0 ends the process with status 0, and its
	// "Exiting main program." line is matched on standard error.
	EngFrameLinkSet(nullptr);
	EXPECT_EXIT(EngMiscExitProgramNow(0), ::testing::ExitedWithCode(0), "Exiting main program.");
}
}

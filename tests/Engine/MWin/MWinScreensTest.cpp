// The screen registry and the screen manager with a real toolkit (no device): history, hooks,
// turning on and off, and a screen whose collection can not be built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngString.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinScreens.h"
#include "tests/Engine/ALL/LogCheck.h"

namespace
{
std::vector<std::string> calls;   // what the controllers and hooks were asked to do, in order

// Screens are keyed by the unsigned id made from a four-character name.
unsigned int Id(const char* four)
{
	return EngGetFourCharStringAsID(four);
}

// A screen that adds one collection named after it and records every call.
class RecordingController final : public MWinCollectionController
{
public:
	explicit RecordingController(const char* name_in) : name(name_in) {}

	// Records the call first, so an attempt shows in calls even when fail_create makes it report
	// 0; otherwise it returns 1 only when the collection was added.
	char CreateCollection(MWin* mwin) override
	{
		calls.push_back(name + ".create");
		if (fail_create) return 0;
		return mwin->GetDesktop()->AddCollection(name.c_str()) != nullptr;
	}
	void RemoveVars() override { calls.push_back(name + ".remove"); }
	void StartingCB(void* data) override
	{
		calls.push_back(name + ".start");
		last_data = data;
	}
	// Ticks and render stages are kept apart from calls, so the order checks see only switching
	// steps.
	void TickCB() override { ticks++; }
	void RenderCB(_MWinRenderStage stage) override { stages.push_back(stage); }
	char ButtonsCallback(MWinButton*, _MWinButtonCallbackInfo*) override { return 0; }

	std::string name;
	char fail_create = 0;
	void* last_data = nullptr;
	int ticks = 0;
	std::vector<int> stages;
};

// Registers the four controllers under ids made from their names, marks XXXX as unable to build
// its collection and sets AAAA as the current screen; every hook appends to calls.
class RecordingScreens final : public MWinScreens
{
public:
	explicit RecordingScreens(MWin* mwin) : MWinScreens(mwin, 0) {}
	// The controllers are members, so the screens are removed here, before the members themselves
	// are destroyed.
	~RecordingScreens() { RemoveAllScreens(); }

	char SetupProgramScreens() override
	{
		for (RecordingController* c : { &a, &b, &c_, &broken })
		{
			// Each controller is told its owner before it is added.
			c->SetScreens(this);
			AddScreen(Id(c->name.c_str()), c);
		}
		broken.fail_create = 1;
		return SetCurrentScreen(Id("AAAA"));
	}
	void PreScreensStartCB() override { calls.push_back("hook.prestart"); }
	void PostScreensStartCB(unsigned int id) override { calls.push_back(std::string("hook.poststart.") + Four(id)); }
	void PreScreenChangeCB() override { calls.push_back("hook.prechange"); }
	void PostScreenChangeCB(unsigned int id) override { calls.push_back(std::string("hook.postchange.") + Four(id)); }
	void PostScreensFinishCB() override { calls.push_back("hook.finish"); }

	static std::string Four(unsigned int id) { return EngGetFourCharIDAsString(id); }

	RecordingController a{ "AAAA" }, b{ "BBBB" }, c_{ "CCCC" }, broken{ "XXXX" };
};

class MWinScreensTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		mwin = new MWin(nullptr);
		screens = new RecordingScreens(mwin);
		// Calls made during setup are cleared so each test sees only its own.
		ASSERT_TRUE(screens->SetupAllScreens());
		calls.clear();
		LogCheckClear();
	}
	void TearDown() override
	{
		// A test may leave the toolkit on; it is shut down, then the screens deleted before the
		// MWin they were built on.
		if (mwin->IsOn()) mwin->Shutdown();
		delete screens;
		delete mwin;
	}
	EngScreens* Registry() { return screens->GetRegistry(); }
	std::string Current() { return RecordingScreens::Four(screens->GetCurrentScreen()); }

	MWin* mwin = nullptr;
	RecordingScreens* screens = nullptr;
};

TEST_F(MWinScreensTest, HistoryGoesBackTwiceFromCToA)
{
	screens->StartScreen(Id("AAAA"), -1);
	ASSERT_TRUE(mwin->IsOn());
	int data = 5;
	// The data pointer reaches the new screen's StartingCB; going back later passes null instead.
	screens->GotoScreen(Id("BBBB"), &data);
	EXPECT_EQ(screens->b.last_data, &data);
	screens->GotoScreen(Id("CCCC"), nullptr);
	screens->GoBack();
	EXPECT_EQ(Current(), "BBBB");
	// After going back from C to B, B's previous screen is A and the screen it came from is C.
	EXPECT_EQ(screens->GetPreviousScreen(), Id("AAAA"));
	EXPECT_EQ(screens->GetFromScreen(), Id("CCCC"));
	EXPECT_EQ(screens->b.last_data, nullptr);
	screens->GoBack();
	EXPECT_EQ(Current(), "AAAA");
	EXPECT_EQ(screens->GetFromScreen(), Id("BBBB"));
	// Only the current screen's collection is on the desktop.
	EXPECT_EQ(mwin->GetDesktop()->GetNumCollections(), 1);
	EXPECT_NE(mwin->GetDesktop()->GetCollectionFromID("AAAA", 0), nullptr);
	// A has no previous screen: going back reports an empty id and stays.
	LogCheckClear();
	screens->GoBack();
	EXPECT_TRUE(LogCheckHas("Screen [] not found."));
	EXPECT_EQ(Current(), "AAAA");
}

TEST_F(MWinScreensTest, ASwitchRunsItsStepsInOrder)
{
	screens->StartScreen(Id("AAAA"), -1);
	calls.clear();
	screens->GotoScreen(Id("BBBB"), nullptr);
	// Old screen's variables removed, then the change hook, then the new screen built and started,
	// then the post-change hook with the new id.
	const std::vector<std::string> expected = { "AAAA.remove", "hook.prechange", "BBBB.create", "BBBB.start",
		                                        "hook.postchange.BBBB" };
	EXPECT_EQ(calls, expected);
}

TEST_F(MWinScreensTest, UnknownAndDuplicateScreensAreRefused)
{
	// An id already registered is refused even with a different controller.
	EXPECT_FALSE(screens->AddScreen(Id("AAAA"), &screens->b));
	EXPECT_TRUE(LogCheckHas("Screen [AAAA] already exists."));
	screens->StartScreen(Id("AAAA"), -1);
	calls.clear();
	// An unknown id is logged and calls nothing, and AAAA stays current with its collection in
	// place.
	screens->GotoScreen(Id("ZZZZ"), nullptr);
	EXPECT_TRUE(LogCheckHas("Screen [ZZZZ] not found."));
	EXPECT_TRUE(calls.empty());
	EXPECT_EQ(Current(), "AAAA");
	EXPECT_NE(mwin->GetDesktop()->GetCollectionFromID("AAAA", 0), nullptr);
}

TEST_F(MWinScreensTest, AScreenThatCanNotBeBuiltLeavesThePlayerWhereTheyWere)
{
	screens->StartScreen(Id("AAAA"), -1);
	screens->GotoScreen(Id("BBBB"), nullptr);
	// XXXX fails to build: B stays current with A before it, B's collection is the only one, and
	// the screens remain on.
	screens->GotoScreen(Id("XXXX"), nullptr);
	EXPECT_TRUE(LogCheckHas("Screen [XXXX] could not be created."));
	EXPECT_EQ(Current(), "BBBB");
	EXPECT_EQ(screens->GetPreviousScreen(), Id("AAAA"));
	EXPECT_NE(mwin->GetDesktop()->GetCollectionFromID("BBBB", 0), nullptr);
	EXPECT_EQ(mwin->GetDesktop()->GetNumCollections(), 1);
	EXPECT_TRUE(screens->AreOn());
}

TEST_F(MWinScreensTest, EndAndStartAgainRebuildTheScreenWithTheStartHooks)
{
	screens->StartScreen(Id("AAAA"), -1);
	EXPECT_EQ(calls.front(), "hook.prestart");
	calls.clear();
	// Ending removes the current screen's variables, runs the finish hook and turns the toolkit
	// off.
	screens->End(-1);
	EXPECT_FALSE(mwin->IsOn());
	EXPECT_FALSE(screens->AreScreensOn());
	EXPECT_EQ(calls, (std::vector<std::string>{ "AAAA.remove", "hook.finish" }));
	calls.clear();
	// Starting again runs the start hook and then the same steps as a switch.
	screens->StartScreen(Id("BBBB"), -1);
	EXPECT_TRUE(screens->AreOn());
	const std::vector<std::string> expected = { "hook.prestart", "hook.prechange", "BBBB.create", "BBBB.start",
		                                        "hook.postchange.BBBB" };
	EXPECT_EQ(calls, expected);
	// While on, StartScreen only changes the current id.
	calls.clear();
	screens->StartScreen(Id("CCCC"), -1);
	EXPECT_TRUE(calls.empty());
	EXPECT_EQ(Current(), "CCCC");
}

TEST_F(MWinScreensTest, TurningOnAndOffLeavesAToolkitThatWasOnAlone)
{
	mwin->Startup();
	// A toolkit already on before TurnOn stays on after TurnOff; one that TurnOn switched on is
	// switched off again.
	Registry()->TurnOn(-1);
	Registry()->TurnOff(-1);
	EXPECT_TRUE(mwin->IsOn());
	mwin->Shutdown();
	Registry()->TurnOn(-1);
	EXPECT_TRUE(mwin->IsOn());
	Registry()->TurnOff(-1);
	EXPECT_FALSE(mwin->IsOn());
	// Mode 2 also forgets the current screen.
	Registry()->TurnOn(1);
	Registry()->TurnOff(2);
	EXPECT_EQ(screens->GetCurrentScreen(), 0u);
	LogCheckClear();
	Registry()->TurnOn(1);
	EXPECT_TRUE(LogCheckHas("No start screen set."));
}

TEST_F(MWinScreensTest, TheCurrentScreenTicksAndRendersOnlyWhileOn)
{
	// Rendered before any start, so no controller records this stage.
	screens->Render(MWIN_RENDER_STAGE_PRE_MWIN);
	screens->StartScreen(Id("AAAA"), -1);
	screens->Render(MWIN_RENDER_STAGE_POST_POPUPS);
	EXPECT_EQ(screens->a.stages, (std::vector<int>{ MWIN_RENDER_STAGE_POST_POPUPS }));
	screens->Tick();
	EXPECT_EQ(screens->a.ticks, 1);
	screens->End(-1);
	// After End, Tick returns 0 and the controller's count stays at 1.
	EXPECT_EQ(screens->Tick(), 0);
	EXPECT_EQ(screens->a.ticks, 1);
}
}  // namespace

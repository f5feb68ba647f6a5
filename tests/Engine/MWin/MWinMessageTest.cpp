// The one-slot message queue: refusing a second message, delivering on the next tick without
// ticking the desktop in that tick, and dropping messages of removed controls.
#include "tests/Engine/MWin/MWinCoreTestSupport.h"

using mwin_test::LogContains;

namespace
{
// calls counts callbacks by their first int: A is added with 1, B with 2, and QueueAgain uses slot
// 3.
int calls[4];

void CountCall(MWin*, _MWinButtonCallbackInfo*, int a, int)
{
	calls[a]++;
}

// A push control that counts its Tick calls, so a test can see whether the desktop was ticked.
class TickCounter : public MWinButton
{
public:
	TickCounter(MWin* mwin, MWinGroup* group)
	    : MWinButton(mwin, "TICK", group, MWIN_BUTTON_TYPE_PUSH, "MWIN_TEXBUT_NONE", "", 0, 0, 10, 10)
	{
	}
	char Tick() override
	{
		ticks++;
		return 0;
	}
	int ticks = 0;
};

class MWinMessageTest : public mwin_test::CoreTest
{
protected:
	void SetUp() override
	{
		CoreTest::SetUp();
		memset(calls, 0, sizeof(calls));
		window = AddScreen("C", "W");
		AddPush(window, "A", 10, 10, 50, 20, CountCall, 1);
		AddPush(window, "B", 10, 40, 50, 20, CountCall, 2);
		// The counter is made directly in the first group and then handed to CompleteAddButton to
		// finish adding it to the window.
		counter = new TickCounter(mwin, window->GetFirstGroup());
		window->CompleteAddButton(counter);
	}
	MWinWindow* window = nullptr;
	TickCounter* counter = nullptr;
};
} // namespace

TEST_F(MWinMessageTest, SecondMessageIsRefusedAndDeliveryTickSkipsTheDesktop)
{
	// The queue has one slot: the first message is accepted and the second refused with a log
	// while the first waits.
	ASSERT_EQ(mwin->AddMessageToQueue("C", "W", "A", MWIN_MESSAGE_CALL_CALLBACK), 1);
	EXPECT_EQ(mwin->AddMessageToQueue("C", "W", "B", MWIN_MESSAGE_CALL_CALLBACK), 0);
	EXPECT_TRUE(LogContains("Queue not empty"));

	// The tick that delivers a message returns 1 and does not tick the desktop; the next tick
	// does, which is why counter->ticks only reaches 1 then.
	EXPECT_EQ(mwin->Tick2(), 1);
	EXPECT_EQ(calls[1], 1) << "the first message is kept";
	EXPECT_EQ(calls[2], 0);
	EXPECT_EQ(counter->ticks, 0) << "the delivering tick does not tick the desktop";

	mwin->Tick2();
	EXPECT_EQ(counter->ticks, 1);
	EXPECT_EQ(calls[1], 1);
}

TEST_F(MWinMessageTest, EmptyIdsAreRefused)
{
	// An empty window ID makes the message invalid, so nothing is queued.
	EXPECT_EQ(mwin->AddMessageToQueue("C", "", "A", MWIN_MESSAGE_CALL_CALLBACK), 0);
	EXPECT_TRUE(LogContains("ID(s) invalid"));
	EXPECT_EQ(mwin->GetNumQueuedMessages(), 0);
}

TEST_F(MWinMessageTest, MessageForAVanishedControlIsDropped)
{
	ASSERT_EQ(mwin->AddMessageToQueue("C", "W", "A", MWIN_MESSAGE_CALL_CALLBACK), 1);
	// The message outlives its collection; the next Tick2 fails to find the control, logs, drops
	// the message and returns 0.
	mwin->GetDesktop()->RemoveCollection("C");
	EXPECT_EQ(mwin->Tick2(), 0);
	EXPECT_EQ(calls[1], 0);
	EXPECT_EQ(mwin->GetNumQueuedMessages(), 0);
	// Removed together with its collection, the control could not be found any more.
	EXPECT_TRUE(LogContains("mwinp->GetButtonFromIDs() failed [C, W, A]"));
}

TEST_F(MWinMessageTest, RemovingTheControlEmptiesTheQueue)
{
	ASSERT_EQ(mwin->AddMessageToQueue("C", "W", "A", MWIN_MESSAGE_CALL_CALLBACK), 1);
	// Removing the target control takes its queued message out at once, so no lookup ever fails.
	window->RemoveButton(window->GetButtonFromID("A"));
	EXPECT_EQ(mwin->GetNumQueuedMessages(), 0);
	EXPECT_FALSE(LogContains("failed ["));
	// A message for another control stays.
	ASSERT_EQ(mwin->AddMessageToQueue("C", "W", "B", MWIN_MESSAGE_CALL_CALLBACK), 1);
	// Removing a control other than the target keeps the queued message, and B is still called on
	// the next tick.
	window->RemoveButton(counter);
	EXPECT_EQ(mwin->GetNumQueuedMessages(), 1);
	mwin->Tick2();
	EXPECT_EQ(calls[2], 1);
}

namespace
{
MWin* queue_again_mwin = nullptr;
// Queues a message for B from inside A's callback; the queue accepts it because the slot is
// emptied before the callback runs.
void QueueAgain(MWin*, _MWinButtonCallbackInfo*, int, int)
{
	calls[3]++;
	queue_again_mwin->AddMessageToQueue("C", "W", "B", MWIN_MESSAGE_CALL_CALLBACK);
}
} // namespace

TEST_F(MWinMessageTest, ACallBackMayQueueTheNextMessage)
{
	queue_again_mwin = mwin;
	window->SetButtonCallback("A", QueueAgain, 0, 0);
	mwin->AddMessageToQueue("C", "W", "A", MWIN_MESSAGE_CALL_CALLBACK);
	mwin->Tick2();
	EXPECT_EQ(calls[3], 1);
	EXPECT_EQ(mwin->GetNumQueuedMessages(), 1) << "the slot was emptied before the call-back";
	mwin->Tick2();
	EXPECT_EQ(calls[2], 1);
}

// The drag scroller: threshold, drag, locking to one axis, wheel limits, spring-back and taps.
#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/ALL/EngMain.h"
#include "Engine/MWin/EngScroller.h"

namespace
{
// A 400 x 300 area at the origin; every press and wheel test below uses it.
const _Dimension kArea = {0, 0, 400, 300};

// Vertical only, 0..500, one area height of pointer movement scrolls 300 units.
void TurnOnVertical(EngScroller* s, char free_overshoot = 0)
{
	// The vertical position starts at 100, which is why untouched scrollers read back 100; the
	// last argument is the friction that AFlickStopsAtTheOvershootLimit lowers to 0.01.
	ASSERT_EQ(s->TurnOn(&kArea, 0, 0, 0, 0, 0, 1, -1, 0, 1, 100, 0, 500, 300, -1, free_overshoot, 1), 1);
}

// The pointer is first moved to the start point, then pressed with the main button, then moved in
// steps + 1 moves that end exactly at the end point.
void Drag(EngScroller* s, float x0, float y0, float x1, float y1, int steps)
{
	s->MouseMoved(x0, y0, 0);
	s->MouseButtonPressed(0, 1, x0, y0, 0, 0);
	for (int i = 0; i <= steps; i++)
		s->MouseMoved(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, 0);
}
} // namespace

TEST(EngScrollerTest, RefusesAnEmptyArea)
{
	EngScroller s;
	const _Dimension bad = {0, 0, 0, 100};
	// A width of 0 makes TurnOn return 0, and the scroller stays off.
	EXPECT_EQ(s.TurnOn(&bad, 0, 1, 0, 0, 1, 1, 3, 0, 0, 0, 0, 1, 1, 3, 0, 1), 0);
	EXPECT_FALSE(s.IsOn());
}

TEST(EngScrollerTest, ADragShorterThanTheThresholdDoesNotMove)
{
	EngScroller s;
	TurnOnVertical(&s);
	// Three pixels spread over three moves stay under the drag threshold, so the position keeps
	// its start value.
	Drag(&s, 100, 100, 100, 103, 3);
	EXPECT_FLOAT_EQ(s.GetYPos(), 100);
	EXPECT_FALSE(s.IsDragging(1));
}

TEST(EngScrollerTest, ContentFollowsTheDragWithinItsRange)
{
	EngScroller s;
	TurnOnVertical(&s);
	Drag(&s, 100, 200, 100, 170, 6); // 30 pixels up: 30 / 300 * 300 units
	EXPECT_TRUE(s.IsDragging(1));
	EXPECT_FLOAT_EQ(s.GetYPos(), 130);
	// From 200 to 400 is 200 pixels down, so 100 - 200 = -100, clamped to 0 because free overshoot
	// is off here.
	s.MouseMoved(100, 400, 0); // far down: clamped at the minimum
	EXPECT_FLOAT_EQ(s.GetYPos(), 0);
	s.MouseButtonPressed(0, 0, 100, 299, 0, 0);
	EXPECT_EQ(s.GetState(1), ENG_SCROLLER_IDLE);
	EXPECT_EQ(s.GetVelocity(1), 0) << "the desktop build never flicks";
}

TEST(EngScrollerTest, APressOutsideTheAreaIsIgnored)
{
	EngScroller s;
	TurnOnVertical(&s);
	// x = 500 lies right of the 400-wide area.
	EXPECT_EQ(s.MouseButtonPressed(0, 1, 500, 100, 0, 0), 0);
	EXPECT_EQ(s.MouseButtonPressed(1, 1, 10, 10, 0, 0), 0) << "only the main button drags";
}

TEST(EngScrollerTest, WheelStepsStayInTheRange)
{
	EngScroller s;
	TurnOnVertical(&s);
	EXPECT_EQ(s.MouseWheelMoved(3), 1);
	// Each wheel step moves one unit, and a positive count moves towards the minimum: 100 - 3 =
	// 97.
	EXPECT_FLOAT_EQ(s.GetYPos(), 97);
	s.MouseWheelMoved(-1000);
	EXPECT_FLOAT_EQ(s.GetYPos(), 500);
	s.MouseWheelMoved(1000);
	EXPECT_FLOAT_EQ(s.GetYPos(), 0);
	EngScroller off;
	// A scroller never turned on does not take wheel input.
	EXPECT_EQ(off.MouseWheelMoved(3), 0);
}

TEST(EngScrollerTest, PulledPastTheMaximumItSpringsBackExactly)
{
	EngScroller s;
	TurnOnVertical(&s, 1);
	// With free overshoot on, SetYPos accepts a position 50 past the maximum.
	s.SetYPos(550);
	eng_main_frames_per_second = 1.0f / 60;
	int ticks = 0;
	// Tick keeps returning nonzero while the content still moves; the cap of 1000 ends a spring
	// that never settles, and the check below catches that.
	while (s.Tick() && ticks < 1000)
		ticks++;
	EXPECT_LT(ticks, 1000);
	EXPECT_FLOAT_EQ(s.GetYPos(), 500);
}

TEST(EngScrollerTest, AFlickStopsAtTheOvershootLimit)
{
	EngScroller s;
	// Low friction, so that the spring (60 x friction) pulls back slowly.
	ASSERT_EQ(s.TurnOn(&kArea, 0, 0, 0, 0, 0, 1, -1, 0, 1, 400, 0, 500, 300, -1, 1, 0.01f), 1);
	// Negative velocity moves the content towards the maximum, from its start at 400.
	s.SetVelocity(1, -5); // fast towards the maximum
	eng_main_frames_per_second = 1.0f / 60;
	float furthest = 0;
	int ticks = 0;
	while (s.Tick() && ticks < 5000)
	{
		ticks++;
		if (s.GetYPos() > furthest)
			furthest = s.GetYPos();
	}
	EXPECT_LE(furthest, 600) << "at most 100 past the range";
	EXPECT_GT(furthest, 595) << "stopped there (the spring already pulls in the same tick)";
	EXPECT_FLOAT_EQ(s.GetYPos(), 500) << "then back to exactly the maximum";
}

TEST(EngScrollerTest, LockedDiagonalDragMovesOneAxis)
{
	EngScroller s;
	ASSERT_EQ(s.TurnOn(&kArea, 1, 1, 100, 0, 500, 400, -1, 0, 1, 100, 0, 500, 300, -1, 0, 1), 1);
	// 60 pixels across against 30 down, so the lock picks the horizontal axis; dragging right
	// lowers the x position.
	Drag(&s, 100, 100, 160, 130, 6); // more across than down
	EXPECT_TRUE(s.IsDragging(0));
	EXPECT_FALSE(s.IsDragging(1));
	EXPECT_LT(s.GetXPos(), 100);
	EXPECT_FLOAT_EQ(s.GetYPos(), 100);
}

namespace
{
// -1 stands for no tap reported yet.
int tap_count = -1;
void OnTap(int, int count, void*, float, float)
{
	tap_count = count;
}
} // namespace

TEST(EngScrollerTest, TwoQuickTapsReportCountTwo)
{
	EngScroller s;
	TurnOnVertical(&s);
	s.SetTapCallback(OnTap, nullptr);
	tap_count = -1;
	for (int i = 0; i < 2; i++)
	{
		s.MouseButtonPressed(0, 1, 50, 50, 0, 1);
		// Each release at the press point counts as a tap and returns 1.
		EXPECT_EQ(s.MouseButtonPressed(0, 0, 50, 50, 0, 1), 1);
	}
	// Tick still returns 1 while taps are waiting to be reported.
	EXPECT_EQ(s.Tick(), 1);
	EXPECT_EQ(tap_count, -1) << "the callback waits for further taps";
	// Waiting 350 ms lets the wait for further taps run out, so the next Tick reports both taps
	// together.
	usleep(350 * 1000);
	s.Tick();
	EXPECT_EQ(tap_count, 2);
}

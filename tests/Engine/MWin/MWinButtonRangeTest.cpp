// The range slider: limits and the minimum span, widening and single values, keys, dragging the
// bar through the pointer, callbacks, automatic text and bound floats.
#include <vector>

#include "tests/Engine/MWin/MWinButtonTestSupport.h"

using namespace mwin_test;

namespace
{
// Exercises the range slider on a control 120 wide at 10, 10 in the fixture's window, with limits
// 0 to 10 set in SetUp before each test. Expect compares both ends within 1e-4 to absorb float
// steps such as 0.1. RecordRange stores only each callback's range_by_user flag in by_user_flags,
// which SetUp empties, so a test can tell the reports sent during a drag from the one sent on
// release.
std::vector<char> by_user_flags;
void RecordRange(MWin*, _MWinButtonCallbackInfo* info, int, int) { by_user_flags.push_back(info->range_by_user); }

class MWinButtonRangeTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        by_user_flags.clear();
        // In the window at 100, 100: on screen 110 to 230 across.
        range = Add("Range", MWIN_BUTTON_TYPE_RANGE, 10, 10, 120, 20);
        ASSERT_NE(range, nullptr);
        range->RangeSetLimits(0, 10, 0);
    }
    void Expect(float low, float high)
    {
        EXPECT_NEAR(range->m_range_low, low, 1e-4f);
        EXPECT_NEAR(range->m_range_high, high, 1e-4f);
    }
    MWinButton* range = nullptr;
};
}  // namespace

TEST_F(MWinButtonRangeTest, LimitsTakeATenthAsSpanAndRefuseBadOnes)
{
    // A span of 0 asks for the default: a tenth of 0 to 10, which is 1.
    EXPECT_FLOAT_EQ(range->m_range_min_span, 1);
    EXPECT_EQ(range->IsReady(), 1);
    range->RangeSetLimits(0, 10, 10);
    range->RangeSetLimits(5, 1, 0);
    // A span as wide as the limits and a minimum above the maximum are both refused, and the
    // earlier settings stay.
    EXPECT_EQ(LogCount("Bad parameters."), 2);
    EXPECT_FLOAT_EQ(range->m_range_min, 0);
    EXPECT_FLOAT_EQ(range->m_range_max, 10);
    EXPECT_FLOAT_EQ(range->m_range_min_span, 1);
}

TEST_F(MWinButtonRangeTest, NarrowRangesWidenToTheSpanWithinTheLimits)
{
    // A narrow range is widened to the span of 1 around its centre and then shifted inside the
    // limits: 4 to 4.2 centres on 4.1, giving 3.6 to 4.6, while 0 to 0.5 would reach below 0 and
    // becomes 0 to 1. Ends outside the limits are cut to them, and a low above the high gives one
    // span centred on the high value, 2.
    struct
    {
        float low, high, want_low, want_high;
    } cases[] = {{4, 4.2f, 3.6f, 4.6f}, {0, 0.5f, 0, 1}, {9.8f, 10, 9, 10}, {-5, 20, 0, 10}, {6, 2, 1.5f, 2.5f}};
    for (auto& c : cases)
    {
        range->RangeSetRange(c.low, c.high, 0, 0);
        Expect(c.want_low, c.want_high);
    }
}

TEST_F(MWinButtonRangeTest, RangeAtTheSpanIsOneValue)
{
    float low = -1, high = -1;
    range->RangeSetRange(0, 0, 0, 0);
    // A range no wider than the span is reported as one value with a return of 1: 0 at the lower
    // limit, 10 at the upper limit, and 4.5, its centre, for 4 to 5.
    EXPECT_EQ(range->RangeGetRange(&low, &high), 1);
    EXPECT_FLOAT_EQ(low, 0);
    EXPECT_FLOAT_EQ(high, 0);
    range->RangeSetRange(10, 10, 0, 0);
    EXPECT_EQ(range->RangeGetAcualRangeValues(&low, &high), 1);
    EXPECT_FLOAT_EQ(low, 10);
    range->RangeSetRange(4, 5, 0, 0);
    EXPECT_EQ(range->RangeGetRange(&low, &high), 1);
    EXPECT_FLOAT_EQ(high, 4.5f);
    range->RangeSetRange(2, 5, 0, 0);
    // Wider than the span, the call returns 0 and gives both ends.
    EXPECT_EQ(range->RangeGetRange(&low, &high), 0);
    EXPECT_FLOAT_EQ(low, 2);
    EXPECT_FLOAT_EQ(high, 5);
    // A null output pointer gives 0.
    EXPECT_EQ(range->RangeGetRange(&low, nullptr), 0);
}

TEST_F(MWinButtonRangeTest, ArrowKeysStepShiftWidenCentreAndCollapse)
{
    range->RangeSetRange(2, 4, 0, 0);
    EXPECT_EQ(range->RangeHandleKeyDown(ENG_KEY_RIGHT), 1);
    // Each arrow step here is 0.1; Right moves both ends.
    Expect(2.1f, 4.1f);
    eng_key_down[ENG_KEY_SHIFT] = 2;
    // Shift moves only the high end, and Control below moves only the low end.
    range->RangeHandleKeyDown(ENG_KEY_RIGHT);
    Expect(2.1f, 4.2f);
    eng_key_down[ENG_KEY_SHIFT] = 0;
    eng_key_down[ENG_KEY_CONTROL] = 2;
    range->RangeHandleKeyDown(ENG_KEY_LEFT);
    Expect(2.0f, 4.2f);
    eng_key_down[ENG_KEY_CONTROL] = 0;
    range->RangeHandleKeyDown(ENG_KEY_DOWN);
    // Down keeps the width of 2.2 and puts the range in the middle of the limits, 5 plus or minus
    // 1.1.
    Expect(3.9f, 6.1f);
    range->RangeHandleKeyDown(ENG_KEY_UP);
    // Up leaves one span at the lower limit.
    Expect(0, 1);
    EXPECT_EQ(range->RangeHandleKeyDown('a'), 0);
}

TEST_F(MWinButtonRangeTest, DraggingTheBarKeepsItsWidthAndCallsBackUntilTheRelease)
{
    range->RangeSetRange(2, 4, 0, 0);
    range->SetCallback(RecordRange, 0, 0, 0);
    float low_x, high_x;
    range->RangeGetScreenXPos(&low_x, &high_x);
    EXPECT_FLOAT_EQ(low_x, 131);  // 2/10 of 90 from 113
    EXPECT_FLOAT_EQ(high_x, 173);
    signed char zone = 9;
    // Zones by screen x: 0 on the bar, -1 and 1 on the low and high handles, -2 in the track left
    // of the bar, -3 outside the control.
    range->RangeGetXPosFromScreen(150, &zone);
    EXPECT_EQ(zone, 0);
    range->RangeGetXPosFromScreen(135, &zone);
    EXPECT_EQ(zone, -1);
    range->RangeGetXPosFromScreen(170, &zone);
    EXPECT_EQ(zone, 1);
    range->RangeGetXPosFromScreen(120, &zone);
    EXPECT_EQ(zone, -2);
    range->RangeGetXPosFromScreen(100, &zone);
    EXPECT_EQ(zone, -3);

    Move(150, 120);
    Press(1);
    EXPECT_EQ(range->m_dragging, 1);
    Move(180, 120);
    Move(300, 120);  // well past the right end
    // The bar keeps its width of 2 and stops at the upper limit.
    Expect(8, 10);
    ASSERT_GE(by_user_flags.size(), 2u);
    for (char flag : by_user_flags)
        EXPECT_EQ(flag, 1);
    size_t during = by_user_flags.size();
    Press(0);
    EXPECT_EQ(range->m_dragging, 0);
    // The release adds exactly one report, with range_by_user 0.
    ASSERT_EQ(by_user_flags.size(), during + 1);
    EXPECT_EQ(by_user_flags.back(), 0);
    Expect(8, 10);
}

TEST_F(MWinButtonRangeTest, DraggingAHandleMovesOnlyItsEnd)
{
    range->RangeSetRange(2, 4, 0, 0);
    Move(170, 120);  // on the high handle
    Press(1);
    Move(200, 120);
    EXPECT_NEAR(range->m_range_low, 2, 1e-4f);
    // The low end stays at 2 while the high end follows the pointer.
    EXPECT_GT(range->m_range_high, 4);
    Press(0);
}

TEST_F(MWinButtonRangeTest, AutoTextKeepsThePrefixAndShowsOneOrTwoValues)
{
    range->SetText("Speed");
    range->RangeSetAutoText(1, 2, 1);
    range->RangeSetRange(1.25f, 3.5f, 0, 0);
    EXPECT_STREQ(range->GetTextP(), "Speed [1.25,3.50]");
    range->RangeSetRange(1.5f, 2.5f, 0, 0);
    // Two decimal places from the second argument; 1.5 to 2.5 is one span, shown as its single
    // value 2.00.
    EXPECT_STREQ(range->GetTextP(), "Speed [2.00]");
    range->RangeSetAutoText(1, 7, 0);
    EXPECT_TRUE(LogContains("Decimal places=7 not supported"));
    // After the refused seven places the text is expected without the prefix and with one decimal.
    EXPECT_STREQ(range->GetTextP(), "[2.0]");
}

TEST_F(MWinButtonRangeTest, BoundFloatsFollowTheRangeThroughTheMultiplier)
{
    float low = 0.2f, high = 0.5f;
    ASSERT_EQ(range->RangeRegisterTwoFloatVariables(&low, &high, 10, 0), 1);
    Expect(2, 5);
    range->RangeHandleKeyDown(ENG_KEY_RIGHT);
    // The 0.1 step on the range, 2 to 2.1, is 0.01 in the bound floats once divided by the
    // multiplier of 10.
    EXPECT_NEAR(low, 0.21f, 1e-5f);
    EXPECT_NEAR(high, 0.51f, 1e-5f);
    // A multiplier of 0 is refused.
    EXPECT_EQ(range->RangeRegisterTwoFloatVariables(&low, &high, 0, 0), 0);
}

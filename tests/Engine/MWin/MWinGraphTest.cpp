// The graph's marks and values, without a graphics device.
#include "Engine/MWin/MWinGraph.h"
#include "tests/Engine/MWin/MWinButtonTestSupport.h"

using namespace mwin_test;

namespace
{
// Each test gets a fresh graph of 200 by 150 at 10, 10 in the support window, with no marks set
// yet.
class MWinGraphTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        graph = static_cast<MWinGraph*>(window->AddGraph("Graph", "MWIN_TEXBUT_NONE", 10, 10, 200, 150));
        ASSERT_NE(graph, nullptr);
    }
    MWinGraph* graph = nullptr;
};
}  // namespace

TEST_F(MWinGraphTest, HorizontalMarksAreEvenlySpread)
{
    // The first three arguments give the horizontal range 0 to 10 and 5 marks, so the step is (10
    // - 0) / (5 - 1) = 2.5 and the marks fall at 0, 2.5, 5, 7.5 and 10.
    graph->SetMarks(0, 10, 5, 0, 100, 4);
    ASSERT_EQ(graph->GetNumHorzMarks(), 5);
    const double want[5] = {0, 2.5, 5, 7.5, 10};
    for (int i = 0; i < 5; i++)
        EXPECT_DOUBLE_EQ(graph->GetHorzMarkValue(i), want[i]);
}

TEST_F(MWinGraphTest, OneVerticalMarkOnlyForBlocks)
{
    // In the default style a single vertical mark is refused; the call logs and leaves the graph
    // without horizontal marks.
    graph->SetMarks(0, 10, 3, 0, 100, 1);
    EXPECT_TRUE(LogContains("Invalid Parameters"));
    EXPECT_EQ(graph->GetNumHorzMarks(), 0);
    // Only the style matters here; once it is blocks, the same call with one vertical mark is
    // accepted and gives 3 horizontal marks.
    graph->SetStyle(MWIN_GRAPH_STYLE_BLOCKS, -1, (_MWinGraphDrawMarksType)-1, -1, -1, -1, -1, -1, -1);
    graph->SetMarks(0, 10, 3, 0, 100, 1);
    EXPECT_EQ(graph->GetNumHorzMarks(), 3);
    // A start of 5 after an end of 1 is refused, which makes the second "Invalid Parameters" in
    // the log.
    graph->SetMarks(5, 1, 3, 0, 100, 2);
    EXPECT_EQ(LogCount("Invalid Parameters"), 2);
}

TEST_F(MWinGraphTest, ValuesOutsideTheRangeAreCropped)
{
    // Before any SetMarks a mark value is refused, and reading it back gives 0.
    graph->SetMarkValue(0, 1);
    EXPECT_TRUE(LogContains("Marks not setup"));
    EXPECT_EQ(graph->GetVertMarkValue(0), 0);
    graph->SetMarks(0, 10, 3, 0, 100, 4);
    // The vertical range is 0 to 100, so 150 is cropped to 100 with a warning and not refused.
    graph->SetMarkValue(1, 150);
    EXPECT_TRUE(LogContains("Warning - Invalid vert val 150.000000 - cropping"));
    EXPECT_DOUBLE_EQ(graph->GetVertMarkValue(1), 100);
    // With 3 horizontal marks the valid indices are 0 to 2, so index 3 is refused.
    graph->SetMarkValue(3, 10);
    EXPECT_TRUE(LogContains("Invalid horz mark num 3"));
    graph->SetMarkValue(2, 42.5);
    EXPECT_DOUBLE_EQ(graph->GetVertMarkValue(2), 42.5);
}

TEST_F(MWinGraphTest, TextsAreCutAndFreed)
{
    // A null text reads back as an empty string, and the long text is cut to its first 31
    // characters.
    graph->SetTexts("100", nullptr, "A text far longer than thirty-one characters", "end");
    EXPECT_STREQ(graph->GetGraphText(MWIN_GRAPH_TEXT_VERT_MAX), "100");
    EXPECT_STREQ(graph->GetGraphText(MWIN_GRAPH_TEXT_VERT_MIN), "");
    EXPECT_STREQ(graph->GetGraphText(MWIN_GRAPH_TEXT_HORZ_START), "A text far longer than thirty-o");
    // When every text is null, lookups return nullptr rather than an empty string, which shows
    // that the stored texts were freed.
    graph->SetTexts(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(graph->GetGraphText(0), nullptr);
}

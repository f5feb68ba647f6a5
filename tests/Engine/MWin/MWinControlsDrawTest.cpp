// The frame, graph, colour picker and range slider drawn under Xvfb and read back, with the
// standard texture buttons each made of one solid colour.
#include <string>

#include "Engine/ALL/EngTga.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinCollection.h"
#include "Engine/MWin/MWinColour.h"
#include "Engine/MWin/MWinDesktop.h"
#include "Engine/MWin/MWinFrameButton.h"
#include "Engine/MWin/MWinGraph.h"
#include "Engine/MWin/MWinSettings.h"
#include "Engine/MWin/MWinTextures.h"
#include "Engine/MWin/MWinWindow.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

namespace
{
class MWinControlsDrawTest : public RenderGLTest
{
protected:
    void SetUp() override
    {
        RenderGLTest::SetUp();
        saved_ratio_x = eng_main_window_x_widescreen_ratio;
        saved_ratio_y = eng_main_window_y_narrowscreen_ratio;
        eng_main_window_x_widescreen_ratio = 1;
        eng_main_window_y_narrowscreen_ratio = 1;
        dir = render_test::TempDir();
        mwin = new MWin(nullptr);
        MWinTextures* tex = mwin->GetTextures();
        struct
        {
            int slot;
            float r, g, b;
        } solids[] = {{MWIN_STD_TEXBUT_BUTTON_BACK, 1, 0, 0},    {MWIN_STD_TEXBUT_BACK_HEADING, 0, 1, 0},
                      {MWIN_STD_TEXBUT_BACK_MAIN, 0, 0, 1},      {MWIN_STD_TEXBUT_PUSH_BUTTON, 1, 1, 1},
                      {MWIN_STD_TEXBUT_SCROLL_BUTTON, 1, 1, 0}};
        for (auto& s : solids)
        {
            std::string file = dir + "/solid" + std::to_string(s.slot) + ".tga";
            EngTga tga(16, 16, 32, s.r, s.g, s.b, 1);
            ASSERT_TRUE(tga.SaveToFile(file.c_str()));
            ASSERT_EQ(tex->AddStandardTextureButton(s.slot, mwin_std_texbut_names[s.slot], file.c_str(), 1, 2), 1);
        }
        ASSERT_EQ(mwin->Startup(), 1);
        ASSERT_EQ(tex->AreTexturesLoaded(), 1);
        MWinCollection* c = mwin->GetDesktop()->AddCollection("Screen");
        ASSERT_NE(c, nullptr);
        _MWinWindowCreateInfo info;
        MWinSetDefaultWindowCreateInfo(&info);
        info.x = 100;
        info.y = 100;
        info.width = 400;
        info.height = 300;
        info.has_title_bar = 0;
        window = c->AddWindow("Window", &info);
        ASSERT_NE(window, nullptr);
        eng_main_device->PrepareFor2D(1);
        Clear(0, 0, 0);
    }
    void TearDown() override
    {
        delete mwin;
        eng_main_window_x_widescreen_ratio = saved_ratio_x;
        eng_main_window_y_narrowscreen_ratio = saved_ratio_y;
        RenderGLTest::TearDown();
    }
    static bool Is(int x, int y, int r, int g, int b)
    {
        std::vector<unsigned char> p = Pixel(x, y);
        return abs(p[0] - r) < 12 && abs(p[1] - g) < 12 && abs(p[2] - b) < 12;
    }

    std::string dir;
    MWin* mwin = nullptr;
    MWinWindow* window = nullptr;
    float saved_ratio_x = 1, saved_ratio_y = 1;
};
}  // namespace

TEST_F(MWinControlsDrawTest, FrameDrawsHeadingMainAndCloseButton)
{
    // On screen 110, 110 to 310, 260; heading 30 high; close button 277 to 307, 115 to 135.
    auto* frame = static_cast<MWinFrameButton*>(window->AddFrameButton("F", "MWIN_TEXBUT_NONE", "T", 10, 10, 200, 150));
    ASSERT_NE(frame, nullptr);
    frame->AddCloseButton((MWIN_BUTTON_PLAIN_CB) nullptr, 0);
    frame->Render();
    EXPECT_TRUE(Is(150, 120, 0, 255, 0));
    EXPECT_TRUE(Is(150, 200, 0, 0, 255));
    EXPECT_TRUE(Is(290, 125, 255, 255, 255));
    EXPECT_TRUE(Is(290, 112, 0, 255, 0));
    EXPECT_TRUE(Is(105, 200, 0, 0, 0));

    // An inset of more than half the heading leaves no room for the close button.
    mwin->GetLayoutSettings()->frame_values[3] = 20;
    Clear(0, 0, 0);
    frame->Render();
    EXPECT_TRUE(Is(290, 125, 0, 255, 0));

    // Without a text: one plain background over the whole area.
    auto* plain = window->AddFrameButton("P", "MWIN_TEXBUT_NONE", nullptr, 220, 10, 100, 100);
    ASSERT_NE(plain, nullptr);
    Clear(0, 0, 0);
    plain->Render();
    EXPECT_TRUE(Is(330, 112, 255, 0, 0));
    EXPECT_TRUE(Is(415, 205, 255, 0, 0));
}

TEST_F(MWinControlsDrawTest, GraphDrawsAxesTicksAndItsSeries)
{
    // On screen 110, 110 to 310, 260; axis line at 258.
    auto* graph = static_cast<MWinGraph*>(window->AddGraph("G", "MWIN_TEXBUT_NONE", 10, 10, 200, 150));
    ASSERT_NE(graph, nullptr);
    graph->SetStyle(MWIN_GRAPH_STYLE_LINE, 1, MWIN_GRAPH_MARKS_ENDS, 0, 4, 2, 2, 8, 0);
    graph->SetColours(1, 0, 0, 0, 1, 0, 0, 0, 1);
    graph->SetMarks(0, 10, 2, 0, 100, 4);
    EXPECT_FALSE(graph->GetSeriesList()->IsCreated());  // one segment draws no series
    graph->SetMarks(0, 10, 3, 0, 100, 4);
    ASSERT_TRUE(graph->GetSeriesList()->IsCreated());
    EXPECT_EQ(graph->GetSeriesList()->GetNumTriangles(), 4u);

    graph->SetStyle(MWIN_GRAPH_STYLE_AREA, -1, (_MWinGraphDrawMarksType)-1, -1, -1, -1, -1, -1, -1);
    graph->SetMarkValue(0, 0);
    graph->SetMarkValue(1, 100);
    graph->SetMarkValue(2, 50);
    graph->RenderGraph();
    EXPECT_TRUE(Is(111, 150, 255, 0, 0));   // vertical axis
    EXPECT_TRUE(Is(250, 259, 255, 0, 0));   // horizontal axis
    EXPECT_TRUE(Is(200, 200, 0, 0, 255));   // under the line
    EXPECT_TRUE(Is(120, 150, 0, 0, 0));     // above it
    EXPECT_TRUE(Is(111, 264, 0, 255, 0));   // first horizontal mark's tick
    EXPECT_TRUE(Is(210, 264, 0, 0, 0));     // the middle mark has none with ends only

    graph->SetStyle(MWIN_GRAPH_STYLE_AREA, -1, MWIN_GRAPH_MARKS_ALL, -1, -1, -1, -1, -1, -1);
    Clear(0, 0, 0);
    graph->RenderGraph();
    EXPECT_TRUE(Is(210, 264, 0, 255, 0));
}

TEST_F(MWinControlsDrawTest, GraphValueLinesFollowTheVerticalRange)
{
    auto* graph = static_cast<MWinGraph*>(window->AddGraph("G", "MWIN_TEXBUT_NONE", 10, 10, 200, 150));
    ASSERT_NE(graph, nullptr);
    _MWinGraphVerticalLinesInfo lines = {};
    lines.on = 1;
    lines.line_thickness = 1;
    lines.line_colour = {1, 1, 1, 1};
    lines.labels_on = 1;
    graph->SetVerticalLinesSettings(&lines);
    struct
    {
        double v_max;
        int labels;
        const char* first;
    } cases[] = {{50, 4, "10"}, {3000, 2, "1000"}, {0.001, 0, nullptr}, {500000, 4, "100000"}};
    for (auto& c : cases)
    {
        graph->SetMarks(0, 10, 3, 0, c.v_max, 4);
        ASSERT_EQ(graph->GetNumValueLabels(), c.labels) << c.v_max;
        if (c.first)
        {
            EXPECT_STREQ(graph->GetValueLabel(0)->text, c.first);
        }
    }
    graph->SetMarks(0, 10, 3, 0, 50, 4);
    EXPECT_STREQ(graph->GetValueLabel(3)->text, "40");
    // Label 10 of 0 to 50 sits a fifth of the way up from the bottom.
    EXPECT_NEAR(graph->GetValueLabel(0)->y, 259 - 148 / 5.0f, 0.01f);
}

TEST_F(MWinControlsDrawTest, ColourPickerDrawsItsPicturesUnderTheBars)
{
    // The hue bar on screen 110 to 366 across, 110 to 130 down.
    auto* picker = static_cast<MWinColour*>(window->AddColour("C", "MWIN_TEXBUT_NONE", "", 10, 10, 256, 64));
    ASSERT_NE(picker, nullptr);
    picker->Set(1, 0, 0, 0);
    picker->Render();
    EXPECT_TRUE(Is(238, 120, 0, 255, 255));  // column 127 of the hue strip
    EXPECT_TRUE(Is(110, 120, 0, 0, 0));      // its border
    EXPECT_TRUE(Is(300, 164, 190, 0, 0));    // the brightness bar runs from black to the full red
    EXPECT_TRUE(Is(355, 164, 255, 255, 0));  // the bars' thumbs at their ends
}

TEST_F(MWinControlsDrawTest, RangeDrawsHandlesAndTheBarBetween)
{
    // On screen 110 to 230 across; the range 2 to 4 of 10 puts the handles at 131 and 165.
    MWinButton* range = window->AddButton("R", MWIN_BUTTON_TYPE_RANGE, "MWIN_TEXBUT_NONE", "", 10, 10, 120, 20);
    ASSERT_NE(range, nullptr);
    range->RangeSetLimits(0, 10, 0);
    range->RangeSetRange(2, 4, 0, 0);
    range->RangeRenderButton(MWIN_TEXTURE_STATE_NORMAL);
    EXPECT_TRUE(Is(135, 120, 255, 255, 0));
    EXPECT_TRUE(Is(150, 120, 255, 255, 0));
    EXPECT_TRUE(Is(170, 120, 255, 255, 0));
    EXPECT_TRUE(Is(125, 120, 0, 0, 0));
    EXPECT_TRUE(Is(180, 120, 0, 0, 0));
    EXPECT_TRUE(Is(150, 112, 0, 0, 0));  // the bar is 12 high about the middle
}

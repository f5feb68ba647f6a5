// Pictures on controls and the pie: attaching and blending, borders, and the pie's values.
#include "Engine/ALL/EngTexture.h"
#include "tests/Engine/MWin/MWinButtonTestSupport.h"

using namespace mwin_test;

namespace
{
// Checks picture borders, texture attachment with its blend state, and the pie's value limits, on
// controls added through the shared fixture, reading log lines and public fields for the results.
// Each test uses only its own control.
class MWinButtonPictureTest : public ButtonTest
{
};

TEST_F(MWinButtonPictureTest, BordersArePercentagesOfTheSizeWhenSet)
{
    MWinButton* b = Add("Pic", MWIN_BUTTON_TYPE_PUSH, 10, 10, 200, 100);
    b->PictureSetBorders(10);
    // 10 percent of the 200 width gives 20 at the sides, and of the 100 height gives 10 above and
    // below.
    EXPECT_FLOAT_EQ(b->m_pic_border_left, 20.0f);
    EXPECT_FLOAT_EQ(b->m_pic_border_right, 20.0f);
    EXPECT_FLOAT_EQ(b->m_pic_border_top, 10.0f);
    EXPECT_FLOAT_EQ(b->m_pic_border_bottom, 10.0f);
    b->SetOrigWidth(100);  // a later resize keeps them
    EXPECT_FLOAT_EQ(b->m_pic_border_left, 20.0f);
    b->PictureSetBorders(5, 20);
    EXPECT_FLOAT_EQ(b->m_pic_border_left, 5.0f);
    EXPECT_FLOAT_EQ(b->m_pic_border_bottom, 20.0f);
}

TEST_F(MWinButtonPictureTest, AttachedTextureTakesItsBlendingPreset)
{
    MWinButton* b = Add("Pic", MWIN_BUTTON_TYPE_PUSH);
    EngTexture texture("Unloaded");
    b->PictureAttachTextureToButton(&texture, -1);
    EXPECT_TRUE(LogContains("Warning: texture is not loaded"));
    EXPECT_EQ(b->PictureExists(), 3);  // drawn without blending
    b->PictureSetBlendType(0);
    // Setting a blend type moves the result from 3 to 4; with no picture attached the same call
    // only logs.
    EXPECT_EQ(b->PictureExists(), 4);
    b->PictureSetTextureCoordinates(0, 0, 0.5f, 0.5f);
    EXPECT_TRUE(LogContains("Texture Not Ok"));
    EXPECT_EQ(b->m_pic_rect_flag, 0.0f);
    b->PictureRemoveTextureFromButton();
    EXPECT_EQ(b->PictureExists(), 0);
    b->PictureSetBlendType(0);
    EXPECT_TRUE(LogContains("No picture attached."));
    b->PictureAttachTextureToButton(nullptr, 0);
    EXPECT_TRUE(LogContains("No texture"));
    EXPECT_EQ(b->PictureAttachPictureToButton(nullptr, 1), 0);
    EXPECT_EQ(b->PictureExists(), 0);
}

TEST_F(MWinButtonPictureTest, PieTakesOnlyValuesWithinItsMaximum)
{
    MWinButton* pie = Add("Pie", MWIN_BUTTON_TYPE_PIE, 10, 10, 100, 100);
    EXPECT_FLOAT_EQ(pie->PieGetValue(), 0.5f);
    pie->PieSetValuesFloat(2, 1);
    // 2 is above the maximum of 1, so it is refused and the value stays 0.5.
    EXPECT_FLOAT_EQ(pie->PieGetValue(), 0.5f);
    pie->PieSetValuesFloat(0.25f, 1);
    EXPECT_FLOAT_EQ(pie->PieGetValue(), 0.25f);
    float v = 150;
    pie->PieRegisterFloatVariable(&v, 0.01f);
    EXPECT_FLOAT_EQ(pie->PieGetValue(), 1.0f);  // 1.5 held to the maximum
    v = 40;
    pie->PieUpdateFromRegisteredVariable(0);
    // 40 times the 0.01 multiplier is 0.4, within the maximum.
    EXPECT_FLOAT_EQ(pie->PieGetValue(), 0.4f);
}
}  // namespace

// The colour picker without a graphics device: its bars, the colour maths, the pictures, a bound
// colour with scale and offset, and callbacks through the bars.
#include "Engine/MWin/MWinColour.h"
#include "Engine/MWin/MWinScrollbar.h"
#include "tests/Engine/MWin/MWinButtonTestSupport.h"

using namespace mwin_test;

namespace
{
// Counts every call to Changed; SetUp sets it back to zero so each test counts only its own
// callbacks.
int calls = 0;
// Starts at -1 so a test can tell whether any callback ran: a call always overwrites it with the
// info's colour_dragging value.
char last_dragging = -1;
void Changed(MWin*, _MWinButtonCallbackInfo* info, int, int)
{
    calls++;
    last_dragging = info->colour_dragging;
}

class MWinColourTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        calls = 0;
        last_dragging = -1;
        // A picker 200 wide and 64 high at window position 10, 10; the bar layout test expects
        // these 64 units to hold three bars.
        picker = static_cast<MWinColour*>(window->AddColour("Colour", "MWIN_TEXBUT_NONE", "", 10, 10, 200, 64));
        ASSERT_NE(picker, nullptr);
    }
    // Reads the colour back through Get, so any bound scale and offset is applied before the
    // comparison; the looser tolerances some tests pass allow for the round trip through hue,
    // saturation and brightness.
    void ExpectColour(float r, float g, float b, float tolerance = 1e-4f)
    {
        float cr, cg, cb;
        picker->Get(&cr, &cg, &cb);
        EXPECT_NEAR(cr, r, tolerance);
        EXPECT_NEAR(cg, g, tolerance);
        EXPECT_NEAR(cb, b, tolerance);
    }
    MWinColour* picker = nullptr;
};
}  // namespace

// Strip index 0 to 255 goes red, magenta (42), blue (84), cyan (127), green (170), yellow (213)
// and back to red at 255. Index 212 sits one step before yellow, where red is 41/42, so near there
// one index moves a channel by 1/42.
TEST(MWinColourHueTest, StripRunsThroughTheColourCircle)
{
    struct
    {
        int i;
        float r, g, b;
    } cases[] = {{0, 1, 0, 0}, {42, 1, 0, 1}, {84, 0, 0, 1}, {127, 0, 1, 1}, {170, 0, 1, 0}, {212, 41 / 42.0f, 1, 0},
                 {213, 1, 1, 0}, {255, 1, 0, 0}};
    for (auto& c : cases)
    {
        float rgb[3];
        MWinColourHueEntry(c.i, rgb);
        // Streaming the index names the failing case in the message.
        EXPECT_NEAR(rgb[0], c.r, 1e-5f) << c.i;
        EXPECT_NEAR(rgb[1], c.g, 1e-5f) << c.i;
        EXPECT_NEAR(rgb[2], c.b, 1e-5f) << c.i;
    }
}

TEST_F(MWinColourTest, NewPickerTakesItsBarsMinimumAndStacksThem)
{
    ExpectColour(0, 0, 0);
    for (int i = 0; i < MWIN_COLOUR_NUM_BARS; i++)
    {
        MWinHorzScrollbar* bar = picker->GetBar(i);
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->GetOrigArea()->y, 10 + i * 22.0f);  // (64 - 4) / 3 high, 2 apart
        EXPECT_FLOAT_EQ(bar->GetOrigArea()->h, 20);
        EXPECT_NE(picker->GetPicture(i), nullptr);
    }
    // A bar's ID is the picker's ID with "_HS_" and the bar number after it.
    EXPECT_STREQ(picker->GetBar(2)->GetID(), "Colour_HS_2");
    // The hue bar runs to 255, the strip's width, while the saturation bar runs to 1.
    EXPECT_DOUBLE_EQ(picker->GetBar(0)->GetMax(), 255);
    EXPECT_DOUBLE_EQ(picker->GetBar(1)->GetMax(), 1);
}

TEST_F(MWinColourTest, OutOfRangeColourIsRefused)
{
    // A valid colour first, so the test can check that a refused Set keeps it.
    picker->Set(0.2f, 0.4f, 0.6f, 0);
    picker->Set(1.2f, 0, 0, 0);
    EXPECT_TRUE(LogContains("invalid col R:1.200000 G:0.000000 B:0.000000 (ID: Colour)"));
    float r, g, b;
    picker->Get(&r, &g, &b);
    // The colour comes back from hue, saturation and brightness, so it is checked to 0.01, not
    // exactly.
    EXPECT_NEAR(r, 0.2f, 0.01f);
    EXPECT_NEAR(b, 0.6f, 0.01f);
}

TEST_F(MWinColourTest, BoundAtScale255PureRedFillsTheVariable)
{
    _ColourRGB var = {0, 0, 0};
    // A scale of 255 and an offset of 0 make Set take and store components in 0 to 255.
    ASSERT_EQ(picker->RegisterVariableMult(&var, 255, 0), 1);
    picker->Set(255, 0, 0, 0);
    // Pure red reads back as hue 255, the strip's far end, not 0.
    EXPECT_NEAR(picker->GetHue(), 255, 1e-3f);
    EXPECT_NEAR(picker->GetBar(0)->GetPosFloat(), 255, 1e-3f);
    EXPECT_NEAR(var.r, 255, 1e-3f);
    EXPECT_NEAR(var.g, 0, 1e-3f);
    EXPECT_NEAR(var.b, 0, 1e-3f);
}

TEST_F(MWinColourTest, BlackKeepsTheHueAndSaturation)
{
    // Cyan first, so the hue and saturation that black must keep are not zero.
    picker->Set(0, 1, 1, 0);  // cyan
    const float hue = picker->GetHue(), saturation = picker->GetSaturation();
    picker->Set(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(picker->GetBrightness(), 0);
    EXPECT_FLOAT_EQ(picker->GetHue(), hue);
    EXPECT_FLOAT_EQ(picker->GetSaturation(), saturation);
    picker->GetBar(2)->SetPosFloat(1, 1);  // brightness back up through the bar
    ExpectColour(0, 1, 1, 0.03f);
}

TEST_F(MWinColourTest, PicturesShowTheStripAndTheBorder)
{
    picker->Set(1, 0, 0, 0);
    const unsigned char* hue = picker->GetPicture(0);
    ASSERT_NE(hue, nullptr);
    // Pictures are rows of 3-byte RGB pixels, MWIN_COLOUR_PIC_WIDTH wide; row 16, column 127 is
    // the cyan of strip index 127.
    const unsigned char* mid = hue + (16 * MWIN_COLOUR_PIC_WIDTH + 127) * 3;
    EXPECT_EQ(mid[0], 0);
    EXPECT_EQ(mid[1], 255);
    EXPECT_EQ(mid[2], 255);
    // Black border two pixels wide on each side (the standard settings).
    for (int x : {0, 1, 254, 255})
        EXPECT_EQ(hue[(16 * MWIN_COLOUR_PIC_WIDTH + x) * 3 + 1], 0) << x;
    // Rows 0, 1, 30 and 31 are the top and bottom border; the picture is 32 rows high.
    for (int y : {0, 1, 30, 31})
        EXPECT_EQ(hue[(y * MWIN_COLOUR_PIC_WIDTH + 127) * 3 + 1], 0) << y;
    // Brightness runs from black to the saturated hue: pure red at the right.
    const unsigned char* bri = picker->GetPicture(2) + (16 * MWIN_COLOUR_PIC_WIDTH + 253) * 3;
    // Column 253 is the last one inside the border at 254 and 255.
    EXPECT_GT(bri[0], 240);
    EXPECT_EQ(bri[1], 0);
}

TEST_F(MWinColourTest, ScaleAndOffsetApplyToGet)
{
    _ColourRGB var = {2, 2, 2};
    // With scale 2 and offset 1, a variable holding 2 reads back as 2, since Get applies the scale
    // and offset again.
    ASSERT_EQ(picker->RegisterVariableMult(&var, 2, 1), 1);
    ExpectColour(2, 2, 2);
    _ColourRGB out;
    EXPECT_EQ(picker->Get(&out), &out);
    EXPECT_NEAR(out.g, 2, 1e-4f);
    // The pointer form returns its argument, and nullptr for nullptr.
    EXPECT_EQ(picker->Get((_ColourRGB*)nullptr), nullptr);
    ASSERT_EQ(picker->RegisterVariableMult(nullptr, 5, 5), 1);
    // After binding nullptr, Get returns 0.5 unscaled; the 5 and 5 given do not apply.
    ExpectColour(0.5f, 0.5f, 0.5f);
}

TEST_F(MWinColourTest, BarChangesCallThePickerBack)
{
    picker->SetCallback(Changed, 0, 0, 0);
    picker->GetBar(1)->SetPosFloat(1, 1);
    picker->GetBar(2)->SetPosFloat(1, 1);
    // Each of the two bar moves calls back at least once.
    EXPECT_GE(calls, 2);
    EXPECT_EQ(last_dragging, 0);
    ExpectColour(1, 0, 0, 0.01f);  // hue 0 at full saturation and brightness
    calls = 0;
    // With its last argument 1, Set calls the callback exactly once.
    picker->Set(0, 0, 1, 1);
    EXPECT_EQ(calls, 1);
}

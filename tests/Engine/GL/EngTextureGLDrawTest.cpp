/*
 * Draws EngTexture quads on a device prepared for 2D and reads the pixels back from the 640 by 480
 * window. Each test builds a solid or quadrant texture and places it either as a pixel rectangle
 * (the ratioed calls) or in normalised units (the pure calls). It then draws and checks pixels
 * within a small tolerance. Beyond placement, the tests cover colour modulation, corner colours,
 * texture coordinates and their restoring, nine- and three-slice drawing, cropping, 3D
 * positioning, and the logging of bad input.
 */
#include "Engine/GL/EngTextureGL.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

using namespace render_test;

namespace {

class EngTextureDrawTest : public RenderGLTest
{
protected:
    void SetUp() override
    {
        RenderGLTest::SetUp();
        eng_main_device->PrepareFor2D(1);
    }

    // Compares only the first three channels, each within the tolerance, so alpha is ignored.
    static bool Near(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int tolerance = 3)
    {
        for (int i = 0; i < 3; i++)
            if (abs((int)a[i] - (int)b[i]) > tolerance)
                return false;
        return true;
    }
};

// Reads the pixel once for the check and three more times only to print it when the check fails.
#define EXPECT_PIXEL(x, y, r, g, b) EXPECT_TRUE(Near(Pixel(x, y), Rgb(r, g, b))) << "pixel " << (x) << "," << (y) \
    << " is " << (int)Pixel(x, y)[0] << "," << (int)Pixel(x, y)[1] << "," << (int)Pixel(x, y)[2]

}  // namespace

TEST_F(EngTextureDrawTest, RatioedQuadCoversItsRectangle)
{
    EngTexture t;
    ASSERT_TRUE(MakeSolid(&t, 4, 255, 0, 0));
    // Worked: x 100, width 64 covers columns 100 to 163, and y 50, height 32 covers rows 50 to 81.
    // So columns 99 and 164 and rows 49 and 82 fall just outside.
    t.PositionRatioed(100, 50, 64, 32);
    t.Draw();
    EXPECT_PIXEL(100, 50, 255, 0, 0);
    EXPECT_PIXEL(163, 81, 255, 0, 0);
    EXPECT_PIXEL(99, 60, 0, 0, 0);
    EXPECT_PIXEL(164, 60, 0, 0, 0);
    EXPECT_PIXEL(120, 49, 0, 0, 0);
    EXPECT_PIXEL(120, 82, 0, 0, 0);
    EXPECT_EQ(t.GetDrawWidth(), 64);
    EXPECT_EQ(t.GetDrawHeight(), 32);

    // The full 640 by 480 rectangle reaches both corner pixels.
    t.PositionRatioedAndDraw(0, 0, 640, 480);
    EXPECT_PIXEL(0, 0, 255, 0, 0);
    EXPECT_PIXEL(639, 479, 255, 0, 0);
}

TEST_F(EngTextureDrawTest, PictureIsUprightAndColoursModulate)
{
    EngTexture t;
    ASSERT_TRUE(MakeQuadrants(&t, 8));
    // Explicit 0-to-1 coordinates count as not full. The full default is inset, as the part test
    // below shows.
    t.SetTextureCoordinates(0, 0, 1, 1);
    EXPECT_FALSE(t.AreFullTexCoordinatesSet());
    t.PositionRatioedAndDraw(0, 0, 200, 200);
    EXPECT_PIXEL(50, 50, 255, 0, 0);
    EXPECT_PIXEL(150, 50, 0, 255, 0);
    EXPECT_PIXEL(50, 150, 0, 0, 255);
    EXPECT_PIXEL(150, 150, 255, 255, 255);

    t.DrawWithColour(0, 1, 1, 1);  // stays in force
    EXPECT_PIXEL(50, 50, 0, 0, 0);
    // The colour multiplies each texel: red times (0, 1, 1) is black and white becomes cyan. A
    // plain Draw keeps the colour until RestoreColour.
    EXPECT_PIXEL(150, 150, 0, 255, 255);
    t.Draw();
    EXPECT_PIXEL(150, 150, 0, 255, 255);
    t.RestoreColour();
    t.Draw();
    EXPECT_PIXEL(150, 150, 255, 255, 255);
}

TEST_F(EngTextureDrawTest, AlphaLevelWithoutColourIsHalfWhite)
{
    EngTexture t;
    ASSERT_TRUE(MakeSolid(&t, 4, 255, 255, 255));
    t.SetAlphaLevel(0.5f);
    eng_main_device->EnableBlendingType(0);
    t.PositionRatioedAndDraw(0, 0, 100, 100);
    eng_main_device->DisableBlending();
    // White at alpha 0.5 blended over black gives about 128 on each channel.
    EXPECT_PIXEL(50, 50, 128, 128, 128);
}

TEST_F(EngTextureDrawTest, CornerColoursStayInForceForRatioedDrawsOnly)
{
    EngTexture t;
    ASSERT_TRUE(MakeSolid(&t, 4, 255, 255, 255));
    t.SetCornerColour(0, 1, 0, 0, 1);
    _ColourRGBA green = {0, 1, 0, 1};
    t.SetCornerColour(1, &green);
    t.SetCornerColour(2, 0, 0, 1, 1);
    // Corner 3 (bottom-left) was never set: opaque black.
    t.PositionRatioedAndDraw(0, 0, 640, 480);
    // Each corner pixel takes nearly its own corner's colour, 254 rather than 255, as the colours
    // spread across the quad. The unset corner stays black, and a plain Draw keeps the corner
    // colours.
    EXPECT_PIXEL(0, 0, 254, 0, 0);
    EXPECT_PIXEL(639, 0, 0, 254, 0);
    EXPECT_PIXEL(639, 479, 0, 0, 254);
    EXPECT_PIXEL(0, 479, 0, 0, 0);
    t.Draw();
    EXPECT_PIXEL(639, 0, 0, 254, 0);

    // Pure draws ignore them: a quad in normalised units over the top-left quarter.
    Clear(0, 0, 0);
    // Pure units run from -1 to 1 across the window, with y from the top. So x -1, width 1 covers
    // pixels 0 to 320 and y -1, height 1 covers rows 0 to 240, drawn white without corner colours.
    t.PositionPure(-1, -1, 1, 1);
    t.DrawPure();
    EXPECT_PIXEL(10, 10, 255, 255, 255);
    EXPECT_PIXEL(300, 230, 255, 255, 255);
    EXPECT_PIXEL(330, 10, 0, 0, 0);
    EXPECT_PIXEL(10, 250, 0, 0, 0);
}

TEST_F(EngTextureDrawTest, PartCoordinatesStayUntilRestored)
{
    EngTexture t;
    ASSERT_TRUE(MakeQuadrants(&t, 8));
    t.PositionRatioed(0, 0, 100, 100);
    // Coordinates 0.5 to 1 each way pick the white bottom-right quadrant, and they stay in force
    // for the next Draw.
    t.DrawPart(0.5f, 0.5f, 1, 1);
    EXPECT_PIXEL(50, 50, 255, 255, 255);
    Clear(0, 0, 0);
    t.Draw();
    EXPECT_PIXEL(50, 50, 255, 255, 255);
    t.RestoreTexCoordinates();
    EXPECT_TRUE(t.AreFullTexCoordinatesSet());
    const _TexCoords* c = t.GetTCs();
    // The full coordinates are inset by one texel of the 8-texel texture: left 1/8 and bottom 1 -
    // 1/8.
    EXPECT_FLOAT_EQ(c->left, 1.0f / 8);
    EXPECT_FLOAT_EQ(c->bottom, 1.0f - 1.0f / 8);
    t.Draw();
    EXPECT_PIXEL(20, 20, 255, 0, 0);
    _TexCoords green = {0.5f, 0, 1, 0.5f};
    // Left 0.5, top 0, right 1, bottom 0.5 pick the green top-right quadrant. With no colour
    // given, the texels show unchanged.
    t.DrawPartWithColour(&green, nullptr);
    EXPECT_PIXEL(50, 50, 0, 255, 0);
}

TEST_F(EngTextureDrawTest, NineSliceKeepsCornersAndRestoresState)
{
    EngTexture t;
    ASSERT_TRUE(MakeQuadrants(&t, 8));
    t.SetTextureCoordinates(0, 0, 1, 1);
    t.PositionRatioed(0, 0, 400, 300);
    // Corners 40 pixels square each show a quarter of the texture each way, and the last argument
    // 0 leaves out the centre. The edges stretch the texture between the corners, so the top edge
    // is red left of x 200 and green right of it.
    t.DrawInParts(40, 40, 0.25f, 0.25f, 0);
    EXPECT_PIXEL(20, 20, 255, 0, 0);
    EXPECT_PIXEL(380, 20, 0, 255, 0);
    EXPECT_PIXEL(20, 280, 0, 0, 255);
    EXPECT_PIXEL(380, 280, 255, 255, 255);
    EXPECT_PIXEL(200, 150, 0, 0, 0);  // no centre
    EXPECT_PIXEL(100, 20, 255, 0, 0);  // top edge, left half of the picture
    EXPECT_PIXEL(300, 20, 0, 255, 0);
    // The rectangle and the 0-to-1 coordinates set before the call are kept afterwards.
    EXPECT_EQ(t.GetDrawWidth(), 400);
    EXPECT_EQ(t.GetTCs()->right, 1.0f);
    EXPECT_FALSE(t.AreFullTexCoordinatesSet());

    t.DrawInParts(40, 40, 0.25f, 0.25f, 1);
    EXPECT_PIXEL(100, 100, 255, 0, 0);  // centre drawn
    // Default coordinates in force before: restored after.
    t.RestoreTexCoordinates();
    // A pure nine-slice keeps the restored full coordinates and leaves the ratioed rectangle's
    // height at 300.
    t.DrawInPartsPure(0.1f, 0.1f, 0.25f, 0.25f, 1);
    EXPECT_TRUE(t.AreFullTexCoordinatesSet());
    EXPECT_EQ(t.GetDrawHeight(), 300);
}

TEST_F(EngTextureDrawTest, ThreeSlicesHorizontalAndVertical)
{
    EngTexture t;
    ASSERT_TRUE(MakeQuadrants(&t, 8));
    t.SetTextureCoordinates(0, 0, 1, 0.5f);  // red left, green right
    t.PositionRatioed(0, 0, 300, 50);
    // Ends 30 pixels wide each show a quarter of the texture. The middle of the 300 by 50 bar
    // stays black until the last argument is 1.
    t.DrawInPartsHorz(30, 0.25f, 0);
    EXPECT_PIXEL(10, 25, 255, 0, 0);
    EXPECT_PIXEL(290, 25, 0, 255, 0);
    EXPECT_PIXEL(150, 25, 0, 0, 0);
    t.DrawInPartsHorz(30, 0.25f, 1);
    EXPECT_PIXEL(100, 25, 255, 0, 0);
    EXPECT_PIXEL(200, 25, 0, 255, 0);

    Clear(0, 0, 0);
    t.SetTextureCoordinates(0, 0, 0.5f, 1);  // red top, blue bottom
    t.PositionRatioed(0, 100, 50, 300);
    // Rows 100 to 400 with 30-pixel ends: a red cap at the top, a blue cap at the bottom and an
    // empty middle, with the coordinates kept afterwards.
    t.DrawInPartsVert(30, 0.25f, 0);
    EXPECT_PIXEL(25, 110, 255, 0, 0);
    EXPECT_PIXEL(25, 390, 0, 0, 255);
    EXPECT_PIXEL(25, 250, 0, 0, 0);
    EXPECT_EQ(t.GetTCs()->right, 0.5f);
}

TEST_F(EngTextureDrawTest, PureHorizontalSlicesTooWideDrawTheWholeTexture)
{
    EngTexture t;
    ASSERT_TRUE(MakeQuadrants(&t, 8));
    t.SetTextureCoordinates(0, 0, 1, 1);
    t.PositionPure(-1, -1, 0.5f, 0.5f);
    // Two ends of 0.3 exceed the 0.5 width, so the texture is drawn whole instead. x -1, width 0.5
    // is pixels 0 to 160, and y -1, height 0.5 is rows 0 to 120.
    t.DrawInPartsHorzPure(0.3f, 0.25f, 1);
    // The whole picture in the top-left eighth: red top-left, white bottom-right.
    EXPECT_PIXEL(20, 20, 255, 0, 0);
    EXPECT_PIXEL(140, 100, 255, 255, 255);
}

TEST_F(EngTextureDrawTest, VerticalBarWithEnds)
{
    EngTexture t;
    ASSERT_TRUE(MakeQuadrants(&t, 8));
    // Height below twice the cap: two caps of half the height each.
    ASSERT_TRUE(EngTexture_DrawVerticalTextureWithEndsPure(&t, -1, -1, 0.5f, 0.4f, 0, 0, 0.5f, 1, 0, 0.5f, 1, 1, 1, 1));
    EXPECT_FLOAT_EQ(t.GetDrawHeight(), 0.2f);
    float l, tp, r, b;
    t.GetTCs(&l, &tp, &r, &b);
    EXPECT_FLOAT_EQ(tp, 0.5f);  // the flipped bottom cap
    EXPECT_FLOAT_EQ(b, 0.0f);
    // These arguments are refused with false and a log line.
    EXPECT_FALSE(EngTexture_DrawVerticalTextureWithEndsPure(&t, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0.5f, 1, 1, 0, 1));
    EXPECT_TRUE(LogContains("Bad parameters."));

    // A tall bar: top cap, middle and unflipped bottom cap.
    Clear(0, 0, 0);
    ASSERT_TRUE(EngTexture_DrawVerticalTextureWithEndsPure(&t, -1, -1, 0.5f, 1.5f, 0, 0, 0.5f, 1, 0, 0.25f, 0.75f,
                                                           0.2f, 0, 1));
    // The last part drawn is the bottom cap with coordinates 0 to 0.25, not flipped, while the top
    // cap shows red at the top of the bar.
    t.GetTCs(&l, &tp, &r, &b);
    EXPECT_FLOAT_EQ(tp, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_PIXEL(50, 12, 255, 0, 0);
}

TEST_F(EngTextureDrawTest, CroppingLimitsTheDrawing)
{
    EngTexture t;
    ASSERT_TRUE(MakeSolid(&t, 4, 0, 0, 255));
    // A ratioed crop to the top-left quarter: columns and rows up to 319 and 239 are drawn, while
    // 321 and 241 are not.
    eng_main_device->CropToAreaRatioed(0, 0, 320, 240);
    t.PositionRatioedAndDraw(0, 0, 640, 480);
    eng_main_device->TurnOffCrop();
    EXPECT_PIXEL(100, 100, 0, 0, 255);
    EXPECT_PIXEL(319, 239, 0, 0, 255);
    EXPECT_PIXEL(321, 100, 0, 0, 0);
    EXPECT_PIXEL(100, 241, 0, 0, 0);
}

TEST_F(EngTextureDrawTest, ThreeDimensionalQuadAndItsAxes)
{
    EngTexture t;
    ASSERT_TRUE(MakeSolid(&t, 4, 0, 255, 0));
    // Corners chosen so that the strip faces the viewer.
    _Vector3d a = {1, 0, 0}, b = {0, 1, 0};
    // On axis Z the two vectors place a quad over the top-right quarter: (480, 100) is green,
    // while (100, 100) and (480, 300) are black.
    t.Position3dVec3(ENG_TEXTURE_AXIS_Z, &a, &b);
    t.Draw();
    EXPECT_PIXEL(480, 100, 0, 255, 0);
    EXPECT_PIXEL(100, 100, 0, 0, 0);
    EXPECT_PIXEL(480, 300, 0, 0, 0);

    Clear(0, 0, 0);
    t.Position3dVec3(ENG_TEXTURE_AXIS_1, &a, &b);
    t.DrawPure();
    // Axis 1 is logged as not implemented and leaves the screen black, and axis 7 is logged as a
    // bad axis.
    EXPECT_TRUE(LogContains("Not implemented yet for axis 1"));
    EXPECT_PIXEL(480, 100, 0, 0, 0);
    t.Position3dVec3((_EngTextureAxisType)7, &a, &b);
    t.Draw();
    EXPECT_TRUE(LogContains("Bad axis 7"));
    // Ratioed positioning leaves 3D mode.
    t.PositionRatioedAndDraw(0, 0, 10, 10);
    EXPECT_PIXEL(5, 5, 0, 255, 0);
}

TEST_F(EngTextureDrawTest, InvalidPureSizesKeepThePreviousRectangle)
{
    EngTexture t;
    ASSERT_TRUE(MakeSolid(&t, 4, 255, 255, 255));
    t.PositionPure(0, 0, 0.5f, 0.5f);
    // A zero width is rejected with a log line, and the earlier 0.5 by 0.5 rectangle stays.
    t.PositionPure(0, 0, 0, 1);
    EXPECT_TRUE(LogContains("Invalid sizes"));
    EXPECT_EQ(t.GetDrawWidth(), 0.5f);
    _Dimension bad = {0, 0, 1, -1};
    // The log is cleared so the next message must come from the _Dimension form, which rejects the
    // negative height the same way.
    ClearLog();
    t.PositionPure(&bad);
    EXPECT_TRUE(LogContains("Invalid sizes"));
    EXPECT_EQ(t.GetDrawHeight(), 0.5f);
}

TEST_F(EngTextureDrawTest, CallerGivenCorners)
{
    EngTexture t;
    ASSERT_TRUE(MakeSolid(&t, 4, 255, 255, 255));
    _EngTextureCornersInfo c = {{{-1, -1, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 0}},
                                {{0, 1}, {1, 1}, {0, 0}, {1, 0}},
                                {{1, 1, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}}};
    // The corners, x and y from -1 to 0, each tint the white texture opaque yellow. The quad lands
    // in the bottom-left quarter, so here y -1 is the bottom, unlike with PositionPure above.
    t.DrawSpecifyingCorners(&c);
    EXPECT_PIXEL(100, 400, 255, 255, 0);
    EXPECT_PIXEL(100, 100, 0, 0, 0);
    EXPECT_PIXEL(400, 400, 0, 0, 0);
}

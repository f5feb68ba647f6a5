/*
 * Draws triangle lists and the screen-dimming functions, then reads the framebuffer back to check
 * what reached it. The fixture puts the device in 2D mode before each test, and EngDimTest shares
 * it under a second name. The triangle list tests cover creation rules, how ratioed window
 * positions and colours are stored, drawing a span of triangles, and unsupported types. The dim
 * tests check the darkening level, that the device's 2D and blending state come back as they were,
 * and that only the current viewport is darkened.
 */
#include "Engine/ALL/EngDim.h"
#include "Engine/ALL/EngTriangleList.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

using namespace render_test;

namespace {

class EngTriangleListTest : public RenderGLTest
{
protected:
    void SetUp() override
    {
        RenderGLTest::SetUp();
        // Each test starts in 2D mode, entered after the base fixture's own setup.
        eng_main_device->PrepareFor2D(1);
    }
};

using EngDimTest = EngTriangleListTest;

}  // namespace

TEST_F(EngTriangleListTest, CreationAndDefaults)
{
    EngTriangleList list;
    // Zero triangles are refused.
    EXPECT_FALSE(list.Create(ENG_TRIANGLE_LIST_POSITIONS_COLOURS, nullptr, 0));
    EXPECT_TRUE(LogContains("Invalid num triangles"));
    ASSERT_TRUE(list.Create(ENG_TRIANGLE_LIST_POSITIONS_NORMALS_TCS_COLOURS, nullptr, 2));
    EXPECT_EQ(list.GetColours()[0], 1);
    EXPECT_EQ(list.GetTexCoords()[0], 0);
    EXPECT_EQ(list.GetTexCoords()[1], 1);
    EXPECT_EQ(list.GetNormals()[2], 1);  // (0, 0, -1) stored with z negated
    ClearLog();
    // A second Create on the same list logs a warning and rebuilds it; the positions-only type has
    // no colour array.
    ASSERT_TRUE(list.Create(ENG_TRIANGLE_LIST_POSITIONS, nullptr, 5));
    EXPECT_TRUE(LogContains("Warning - Already created"));
    EXPECT_EQ(list.GetColours(), nullptr);
    EXPECT_EQ(list.GetNumTriangles(), 5u);
}

TEST_F(EngTriangleListTest, RatioedPositionsAreStoredWithCornersExchanged)
{
    EngTriangleList list;
    ASSERT_TRUE(list.Create(ENG_TRIANGLE_LIST_POSITIONS_COLOURS, nullptr, 5));
    // Window points (0, 0), (640, 0), (0, 480) become (-1, 1), (1, 1), (-1, -1) on the -1 to 1
    // range with y pointing up. They are stored with the second and third corners exchanged.
    list.SetPositionsRatioed(0, 0, 0, 0, 640, 0, 0, 0, 480, 0);
    const float expected[9] = {-1, 1, 0, -1, -1, 0, 1, 1, 0};
    for (int i = 0; i < 9; i++)
        EXPECT_FLOAT_EQ(list.GetPositions()[i], expected[i]) << i;
    // Triangles are numbered 0 to 4 here.
    list.SetColour(5, 1, 1, 1, 1);
    EXPECT_TRUE(LogContains("Invalid Triangle 5 (num=5)"));
    // A colour below 0 is refused.
    list.SetColour(0, -1, 1, 1, 1);
    EXPECT_TRUE(LogContains("Invalid values"));
    list.SetVertexColour(0, 3, 1, 1, 1, 1);
    EXPECT_TRUE(LogContains("Invalid vertex num 3"));
    list.SetVertexColour(0, 1, nullptr);
    EXPECT_TRUE(LogContains("No colour specified"));
    list.SetVertexColour(0, 2, 0.5f, 0.25f, 0, 1);
    // Four floats a vertex: vertex 2 of triangle 0 starts at float 8.
    EXPECT_FLOAT_EQ(list.GetColours()[8], 0.5f);
    EXPECT_FLOAT_EQ(list.GetColours()[9], 0.25f);
    // No normals in this type: the setter does nothing.
    list.SetNormals(0, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(list.GetNormals(), nullptr);
}

TEST_F(EngTriangleListTest, DrawsASetOfTriangles)
{
    // Four triangles, each the top half of a 100 x 100 square in a row, coloured apart.
    EngTriangleList list;
    ASSERT_TRUE(list.Create(ENG_TRIANGLE_LIST_POSITIONS_COLOURS, nullptr, 4));
    for (unsigned int t = 0; t < 4; t++) {
        // Squares start at x 20, 170, 320 and 470, with green 0, 0.25, 0.5 and 0.75.
        float x = 20.0f + 150.0f * t;
        list.SetPositionsRatioed(t, x, 100, 0, x + 100, 100, 0, x, 200, 0);
        list.SetColour(t, 1, t * 0.25f, 0, 1);
    }
    glDisable(GL_TEXTURE_2D);
    // Only triangles 2 and 3 are drawn, with texturing switched off around the call.
    list.SetupAndDrawPart(2, 2);
    glEnable(GL_TEXTURE_2D);
    EXPECT_EQ(Pixel(20 + 10, 110), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(170 + 10, 110), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(320 + 10, 110)[0], 255);
    // Green 0.75 x 255 = 191.25.
    EXPECT_NEAR(Pixel(470 + 10, 110)[1], 191, 1);
    EXPECT_EQ(Pixel(470 + 90, 190), Rgb(0, 0, 0));  // the other half of the square

    // A set running past the end is cut at the last triangle.
    Clear(0, 0, 0);
    glDisable(GL_TEXTURE_2D);
    // Triangles 3 to 12 are asked for; only triangle 3 exists.
    list.SetupAndDrawPart(3, 10);
    glEnable(GL_TEXTURE_2D);
    EXPECT_EQ(Pixel(480, 110)[0], 255);
}

TEST_F(EngTriangleListTest, TexturedTrianglesAndUnsupportedTypes)
{
    EngTexture t;
    ASSERT_TRUE(MakeSolid(&t, 4, 0, 0, 255));
    EngTriangleList list;
    ASSERT_TRUE(list.Create(ENG_TRIANGLE_LIST_POSITIONS_TCS_COLOURS, &t, 1));
    list.SetPositionsRatioed(0, 0, 0, 0, 200, 0, 0, 0, 200, 0);
    // Every corner samples the texture's centre, so the triangle shows the solid blue.
    list.SetTextureCoordinates(0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
    list.SetupAndDraw();
    EXPECT_EQ(Pixel(20, 20), Rgb(0, 0, 255));

    EngTriangleList normals;
    ASSERT_TRUE(normals.Create(ENG_TRIANGLE_LIST_POSITIONS_NORMALS_COLOURS, nullptr, 1));
    normals.SetPositionsRatioed(0, 300, 0, 0, 400, 0, 0, 300, 100, 0);
    normals.SetupAndDraw();
    // Type 4 only logs, and nothing is drawn.
    EXPECT_TRUE(LogContains("Type 4 not implemented yet"));
    EXPECT_EQ(Pixel(310, 10), Rgb(0, 0, 0));
}

TEST_F(EngDimTest, DarkeningAndThePersistentLevel)
{
    Clear(1, 1, 1);
    // Leaves 2D mode, so the dim functions run from outside it.
    eng_main_device->RestoreAfter2D();
    EngDimDarkenScreen(0);
    EXPECT_EQ(Pixel(10, 10), Rgb(255, 255, 255));
    EXPECT_FALSE(eng_main_device->Is2dPrepared());
    // Level 0 left the screen white; level 1 turns it black, and the device stays out of 2D mode.
    EngDimDarkenScreen(1);
    EXPECT_EQ(Pixel(10, 10), Rgb(0, 0, 0));

    // Inside 2D mode it stays in 2D mode; the blending state comes back as it was.
    Clear(1, 1, 1);
    eng_main_device->PrepareFor2D(1);
    // The blending state is read after this call and compared after the dim.
    eng_main_device->EnableBlendingType(3);
    char on;
    int src, dst;
    eng_main_device->GetBlendingState(&on, &src, &dst);
    EngDimSetLevel(0.25f);
    EXPECT_TRUE(EngDimIsOn());
    EngDimDo();
    // Level 0.25 leaves 255 x 0.25 ≈ 64.
    EXPECT_NEAR(Pixel(10, 10)[0], 64, 1);
    EXPECT_TRUE(eng_main_device->Is2dPrepared());
    char on2;
    int src2, dst2;
    eng_main_device->GetBlendingState(&on2, &src2, &dst2);
    EXPECT_EQ(on2, on);
    EXPECT_EQ(src2, src);
    EXPECT_EQ(dst2, dst);
    eng_main_device->DisableBlending();

    Clear(1, 1, 1);
    // Turning dimming off keeps the level, as checked below.
    EngDimTurnOff();
    EngDimDo();
    EXPECT_EQ(Pixel(10, 10), Rgb(255, 255, 255));
    EXPECT_FLOAT_EQ(EngDimGetLevel(), 0.25f);
    EXPECT_FALSE(EngDimIsOn());
    EngDimDeleteGraphics();
}

TEST_F(EngDimTest, OnlyTheCurrentViewportIsDarkened)
{
    Clear(1, 1, 1);
    eng_main_device->RestoreAfter2D();
    eng_main_device->SetViewportToSize(0, 0, 320, 240);
    // Only the 320 x 240 corner holding (10, 10) is darkened; (400, 300) lies outside it.
    EngDimDarkenScreen(1);
    eng_main_device->SetViewportFullScreen();
    EXPECT_EQ(Pixel(10, 10), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(400, 300), Rgb(255, 255, 255));
}

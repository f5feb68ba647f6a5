// Texture buttons drawn under Xvfb and read back: stretched, capped, nine-sliced, state fallback
// and colours.
#include <string>

#include "Engine/ALL/EngTga.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinTextures.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

namespace
{
// A 64 x 64 grid of 16, 32 and 16 pixels: red tells the column (250, 128, 5), green the row.
// The picture's rows are kept bottom-up.
const int kLevels[3] = {250, 128, 5};

class MWinTexturesDrawTest : public RenderGLTest
{
protected:
    void SetUp() override
    {
        RenderGLTest::SetUp();
        eng_main_device->PrepareFor2D(1);
        dir = render_test::TempDir();
        grid = dir + "/grid.tga";
        EngTga tga(64, 64, 32);
        const int starts[3] = {0, 16, 48}, sizes[3] = {16, 32, 16};
        for (int row = 0; row < 3; row++)
            for (int col = 0; col < 3; col++)
                tga.SetDataPartColour(starts[col], 64 - starts[row] - sizes[row], sizes[col], sizes[row],
                                      kLevels[col] / 255.0f,
                                      kLevels[row] / 255.0f, 0, 1);
        ASSERT_TRUE(tga.SaveToFile(grid.c_str()));
        mwin = new MWin(nullptr);
        tex = mwin->GetTextures();
        ASSERT_EQ(tex->AddTexture("Grid", grid.c_str(), 1, 2), 1);
        b = tex->AddTextureButton("B", "Grid");
        ASSERT_NE(b, nullptr);
    }
    void TearDown() override
    {
        if (tex->AreTexturesLoaded())
            tex->DestroyTextures();
        delete mwin;
        RenderGLTest::TearDown();
    }

    static bool Near(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
    {
        for (int i = 0; i < 3; i++)
            if (abs((int)a[i] - (int)b[i]) > 4)
                return false;
        return true;
    }
    // Which grid column and row the pixel shows, -1 when it is not one of the grid's colours.
    static int Level(int v)
    {
        for (int i = 0; i < 3; i++)
            if (abs(v - kLevels[i]) <= 4)
                return i;
        return -1;
    }
    static std::pair<int, int> Cell(int x, int y)
    {
        std::vector<unsigned char> p = Pixel(x, y);
        return {Level(p[0]), Level(p[1])};
    }

    std::string dir, grid;
    MWin* mwin = nullptr;
    MWinTextures* tex = nullptr;
    _MWinTextureButton* b = nullptr;
};

typedef std::pair<int, int> C;
}  // namespace

TEST_F(MWinTexturesDrawTest, HorizontalCapsOnlyWhenThereIsRoom)
{
    ASSERT_EQ(tex->CreateTextures(), 1);
    ASSERT_EQ(tex->SetTexButDrawStyle("B", 2, 0.25f, 12, 0, 0, 0), 1);

    // 2 x 12 = 24 is not less than 20: stretched, thirds of 20 on the texture's quarters.
    ASSERT_EQ(tex->DrawTextureButton(0, MWIN_TEXTURE_STATE_NORMAL, 100, 100, 20, 40, nullptr), 1);
    EXPECT_EQ(Cell(102, 102), C(0, 0));
    EXPECT_EQ(Cell(110, 102), C(1, 0));
    EXPECT_EQ(Cell(118, 102), C(2, 0));

    // At 30 wide: 12-unit caps each side showing the outer quarters, the middle in between.
    Clear(0, 0, 0);
    ASSERT_EQ(tex->DrawTextureButton(0, MWIN_TEXTURE_STATE_NORMAL, 100, 100, 30, 40, nullptr), 1);
    EXPECT_EQ(Cell(110, 102), C(0, 0));
    EXPECT_EQ(Cell(115, 102), C(1, 0));
    EXPECT_EQ(Cell(120, 102), C(2, 0));
    EXPECT_EQ(Cell(128, 138), C(2, 2));

    // In a portrait layout the caps chosen are 2.4 times as wide: 5 becomes 12.
    ASSERT_EQ(tex->SetTexButDrawStyle("B", 2, 0.25f, 5, 0, 0, 0), 1);
    Clear(0, 0, 0);
    ASSERT_EQ(tex->DrawTextureButton(0, MWIN_TEXTURE_STATE_NORMAL, 100, 100, 60, 40, nullptr), 1);
    EXPECT_EQ(Cell(108, 102), C(1, 0));
    mwin->SetScreenLayout(ENG_LAYOUT_TABLET_PORTRAIT);
    Clear(0, 0, 0);
    ASSERT_EQ(tex->DrawTextureButton(0, MWIN_TEXTURE_STATE_NORMAL, 100, 100, 60, 40, nullptr), 1);
    EXPECT_EQ(Cell(108, 102), C(0, 0));
    EXPECT_EQ(Cell(150, 102), C(2, 0));
    mwin->SetScreenLayout(ENG_LAYOUT_DESKTOP);
}

TEST_F(MWinTexturesDrawTest, NineSlicesKeepTheirCornersAndVerticalCapsAreTallerOrDropped)
{
    ASSERT_EQ(tex->CreateTextures(), 1);
    ASSERT_EQ(tex->SetTexButDrawStyle("B", 2, 0.25f, 10, 2, 0.25f, 9), 1);

    // Vertical caps 9 x 1.333333 = 12 high in a 60-high area; horizontal caps 10 wide.
    ASSERT_EQ(tex->DrawTextureButton(0, MWIN_TEXTURE_STATE_NORMAL, 200, 200, 100, 60, nullptr), 1);
    EXPECT_EQ(Cell(205, 205), C(0, 0));
    EXPECT_EQ(Cell(205, 214), C(0, 1));
    EXPECT_EQ(Cell(250, 230), C(1, 1));
    EXPECT_EQ(Cell(295, 250), C(2, 2));
    EXPECT_EQ(Cell(250, 256), C(1, 2));

    // 2 x 9 = 18 < 20 but 2 x 12 = 24 is not: no vertical caps, the rows are stretched.
    Clear(0, 0, 0);
    ASSERT_EQ(tex->DrawTextureButton(0, MWIN_TEXTURE_STATE_NORMAL, 200, 200, 100, 20, nullptr), 1);
    EXPECT_EQ(Cell(250, 203), C(1, 0));
    EXPECT_EQ(Cell(250, 210), C(1, 1));
    EXPECT_EQ(Cell(250, 217), C(1, 2));
    EXPECT_EQ(Cell(205, 210), C(0, 1));
}

TEST_F(MWinTexturesDrawTest, ExtrasGrowTheDrawnArea)
{
    ASSERT_EQ(tex->CreateTextures(), 1);
    ASSERT_EQ(tex->SetTexButDrawStyle("B", 0, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(tex->SetTexButDrawExtra("B", 20, 10, 10), 1);
    ASSERT_EQ(tex->DrawTextureButton(0, MWIN_TEXTURE_STATE_NORMAL, 100, 100, 40, 40, nullptr), 1);
    EXPECT_NE(Cell(92, 92), C(-1, -1));
    EXPECT_NE(Cell(148, 148), C(-1, -1));
    EXPECT_EQ(Pixel(88, 120), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(120, 152), Rgb(0, 0, 0));
}

TEST_F(MWinTexturesDrawTest, UnsetStateDrawsNormalAndColoursCombine)
{
    ASSERT_EQ(tex->CreateTextures(), 1);
    // Normal shows the top-left cell only; pressed is unset and falls back to it.
    ASSERT_EQ(tex->SetTextureButtonState("B", MWIN_TEXTURE_STATE_NORMAL, "Grid", 0, 0, 0.25f, 0.25f), 1);
    b->states[MWIN_TEXTURE_STATE_PRESSED].texture_num = -1;
    ASSERT_EQ(tex->DrawTextureButton(0, MWIN_TEXTURE_STATE_PRESSED, 10, 10, 20, 20, nullptr), 1);
    EXPECT_TRUE(Near(Pixel(20, 20), Rgb(250, 250, 0)));

    // Multiplier times given colour.
    ASSERT_EQ(tex->SetTextureButtonStateColourMultiplier("B", MWIN_TEXTURE_STATE_NORMAL, 0.5f, 1, 1, 1), 1);
    _ColourRGBA half_green = {1, 0.5f, 1, 1};
    ASSERT_EQ(tex->DrawTextureButton(0, MWIN_TEXTURE_STATE_NORMAL, 40, 10, 20, 20, &half_green), 1);
    EXPECT_TRUE(Near(Pixel(50, 20), Rgb(125, 125, 0)));

    // No state and no normal state: nothing drawn.
    Clear(0, 0, 0);
    b->states[MWIN_TEXTURE_STATE_NORMAL].texture_num = -1;
    b->states[MWIN_TEXTURE_STATE_ACTIVE].texture_num = -1;
    EXPECT_EQ(tex->DrawTextureButton(0, MWIN_TEXTURE_STATE_ACTIVE, 10, 10, 20, 20, nullptr), 0);
    EXPECT_EQ(tex->DrawTextureButton(5, MWIN_TEXTURE_STATE_NORMAL, 10, 10, 20, 20, nullptr), 0);
    EXPECT_EQ(Pixel(20, 20), Rgb(0, 0, 0));
}

TEST_F(MWinTexturesDrawTest, FailedLoadLeavesTheFlagClearButLoadsTheRest)
{
    std::string broken = dir + "/broken.tga";
    FILE* f = fopen(broken.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("not a picture", f);
    fclose(f);
    ASSERT_EQ(tex->AddTexture("Broken", broken.c_str()), 1);
    ASSERT_NE(tex->AddTextureButton("BrokenB", "Broken"), nullptr);
    EXPECT_EQ(tex->CreateTextures(), 0);
    EXPECT_EQ(tex->AreTexturesLoaded(), 0);
    EXPECT_EQ(tex->GetTextureFromID("Broken")->texture, nullptr);
    EXPECT_EQ(tex->DrawTextureButton(1, MWIN_TEXTURE_STATE_NORMAL, 10, 10, 20, 20, nullptr), 0);
    EXPECT_EQ(tex->DrawTextureButton(0, MWIN_TEXTURE_STATE_NORMAL, 10, 10, 20, 20, nullptr), 1);
    EXPECT_NE(Cell(20, 20), C(-1, -1));
    tex->DestroyTextures();
    EXPECT_EQ(tex->GetTextureFromID("Grid")->texture, nullptr);
}

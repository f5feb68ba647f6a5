// The game's skin against the generated resources: it registers without a single load failure,
// its atlas loads and draws, and the game font is built and lent to the toolkit as "Main".
#include <gtest/gtest.h>

#include <strings.h>

#include "ALL/MWin/Main/TarvoMWinMain.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinFonts.h"
#include "Engine/MWin/MWinTextures.h"
#include "tests/support/GLTestWindow.h"

namespace
{
// Goes through every message in the debug log and matches `text` anywhere in it, ignoring case
// with `strcasestr`; it returns true at the first hit and false when the log is empty.
bool LogHas(const char* text)
{
    for (int i = 0; i < DebugGetNumMessages(); i++)
        if (strcasestr(DebugGetMessage(i)->text, text))
            return true;
    return false;
}

// The GL window is opened once for the whole suite because creating textures and reading pixels
// both need a live device. Each test gets its own fresh `MWin` to work on.
class TarvoMWinMainTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(GLTestWindow::Open(640, 480)); }
    static void TearDownTestSuite() { GLTestWindow::Close(); }
    void SetUp() override
    {
        // The log is cleared before each test so that `LogHas` only sees what this test wrote to
        // it.
        DebugClearLog(0);
        mwin = new MWin(nullptr);
    }
    void TearDown() override
    {
        // Only destroys the textures when they were loaded, because several tests never create
        // any.
        if (mwin->GetTextures()->AreTexturesLoaded())
            mwin->GetTextures()->DestroyTextures();
        delete mwin;
    }
    MWin* mwin = nullptr;
};
}  // namespace

TEST_F(TarvoMWinMainTest, SkinRegistersAndLoadsWithoutFailures)
{
    ASSERT_EQ(TarvoMWinSetupTexturesAndTexButs(mwin), 1);
    MWinTextures* tex = mwin->GetTextures();
    ASSERT_EQ(tex->CreateTextures(), 1);
    // Both checks scan the whole log for the wording of a failed or missing load, so any single
    // failure during registration or creation fails the test.
    EXPECT_FALSE(LogHas("could not")) << DebugGetMessage(0)->text;
    EXPECT_FALSE(LogHas("does not exist"));
    EXPECT_EQ(tex->GetNumTextures(), 1);
    EXPECT_EQ(tex->GetNumTexButs(), 12 + 21);

    // The standard push button and the game's "Main" look the same.
    _MWinTextureButton* main = tex->GetTexButFromID("Main");
    _MWinTextureButton* push = tex->GetTexBut(tex->GetStandardTexButNum(MWIN_STD_TEXBUT_PUSH_BUTTON));
    ASSERT_NE(main, nullptr);
    ASSERT_NE(push, nullptr);
    // Each state's left and bottom coordinates are compared, so the push button and "Main" take
    // the same place in the atlas for every state.
    for (int s = 0; s < MWIN_NUM_TEXTURE_STATES; s++)
    {
        EXPECT_EQ(push->states[s].left, main->states[s].left);
        EXPECT_EQ(push->states[s].bottom, main->states[s].bottom);
    }
    EXPECT_EQ(push->h_size, main->h_size);
    EXPECT_EQ(push->v_style, main->v_style);
    EXPECT_STREQ(tex->GetIDFromTexButNum(tex->GetTexButNumFromID("Main"), 0), "Main");
    EXPECT_STREQ(tex->GetStandardTexButID(MWIN_STD_TEXBUT_LEFT_ARROW), "StdLeftArrow");

    // The right arrow's later states mirror the left arrow's; the box has only a normal state.
    _MWinTextureButton* arrow_r = tex->GetTexButFromID("ArrowR");
    ASSERT_NE(arrow_r, nullptr);
    EXPECT_GT(arrow_r->states[MWIN_TEXTURE_STATE_ACTIVE].left, arrow_r->states[MWIN_TEXTURE_STATE_ACTIVE].right);
    _MWinTextureButton* back = tex->GetTexButFromID("Back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->states[MWIN_TEXTURE_STATE_DISABLED].texture_num, -1);
    EXPECT_EQ(back->h_style, 2);
    EXPECT_EQ(back->v_size, 12);
    // The popups' body is cut and sliced as the box is.
    _MWinTextureButton* popup = tex->GetTexButFromID("PopupBack");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->h_style, back->h_style);
    EXPECT_EQ(popup->v_size, back->v_size);

    // The atlas draws.
    eng_main_device->SetClearColour(0, 0, 0);
    eng_main_device->ClearScreenBuffer();
    eng_main_device->PrepareFor2D(1);
    eng_main_device->EnableBlendingType(0);
    EXPECT_EQ(tex->DrawTextureButton(tex->GetTexButNumFromID("Start"), MWIN_TEXTURE_STATE_NORMAL, 100, 100, 200, 100,
                                     nullptr),
              1);
    eng_main_device->DisableBlending();
    int lit = 0;
    for (int y = 110; y < 200; y += 10)
        for (int x = 110; x < 300; x += 10)
        {
            unsigned char p[4];
            GLTestWindow::ReadPixel(x, y, p);
            lit += (p[0] + p[1] + p[2]) > 30;
        }
    EXPECT_GT(lit, 10);
    eng_main_device->RestoreAfter2DIfNeeded();
}

TEST_F(TarvoMWinMainTest, SettingsTakeTheGamesLook)
{
    // A null toolkit is refused with 0 rather than taken.
    ASSERT_EQ(TarvoMWinSetMWinSettings(mwin), 1);
    EXPECT_EQ(TarvoMWinSetMWinSettings(nullptr), 0);
    _MWinSettings s;
    mwin->GetSettings(&s);
    EXPECT_EQ(s.shrink_text_to_fit, 1);
    EXPECT_EQ(s.choice_box_style, 0);
    // Every layout shares the button, arrow and sidebar widths. The crop margin is 6 only for
    // layouts 1 and 2 and 3 for the rest, and the text margin is 0.09 only for layout 0.
    for (int l = 0; l < ENG_NUM_LAYOUTS; l++)
    {
        EXPECT_EQ(s.layouts[l].default_button_width, 60) << l;
        EXPECT_EQ(s.layouts[l].arrow_width, 12) << l;
        EXPECT_EQ(s.layouts[l].sidebar_width, 15) << l;
        EXPECT_EQ(s.layouts[l].window_crop_margin_y, (l == 1 || l == 2) ? 6 : 3) << l;
        EXPECT_FLOAT_EQ(s.layouts[l].text_margin_y, l == 0 ? 0.09f : 0) << l;
    }
}

TEST_F(TarvoMWinMainTest, GameFontIsBuiltAndLentAsMain)
{
    EngFont font;
    // Each bad argument fails on its own with 0: font number 1, an empty file name, or no font to
    // fill. Only number 0 with the real file is built.
    EXPECT_EQ(TarvoMWinCreateFontApart(1, TARVO_MWIN_FONT_FILE, &font), 0);
    EXPECT_TRUE(LogHas("Bad font number 1"));
    EXPECT_EQ(TarvoMWinCreateFontApart(0, "", &font), 0);
    EXPECT_EQ(TarvoMWinCreateFontApart(0, TARVO_MWIN_FONT_FILE, nullptr), 0);
    ASSERT_EQ(TarvoMWinCreateFontApart(0, TARVO_MWIN_FONT_FILE, &font), 1);
    EXPECT_TRUE(font.IsCreated());

    ASSERT_EQ(TarvoMWinRegisterMainFont(mwin, &font), 1);
    // Lending the same font twice succeeds both times and still leaves one user font, as the count
    // below shows.
    EXPECT_EQ(TarvoMWinRegisterMainFont(mwin, &font), 1);  // a second device build lends it again
    MWinFonts* fonts = mwin->GetFonts();
    EXPECT_EQ(fonts->GetFontNumFromID(TARVO_MWIN_MAIN_FONT_ID), 0);
    EXPECT_EQ(fonts->GetNumUserFonts(), 1);
    EXPECT_EQ(fonts->GetUserFont(TARVO_MWIN_MAIN_FONT_ID, 1), &font);
    // The lent font is still reachable as font 0 after the toolkit destroys its graphics objects.
    fonts->DestroyGraphicsObjects();
    EXPECT_EQ(fonts->GetFont(0), &font);
    EXPECT_FALSE(LogHas("could not"));
}

TEST_F(TarvoMWinMainTest, AlternativeFontSetUpBuildsMainWithItsStyles)
{
    // Here the toolkit builds "Main" itself, but only when `CreateGraphicsObjects` runs. The
    // "Small4" style is checked at 0.9 scale and alpha.
    ASSERT_EQ(TarvoMWinSetupFonts(mwin, 0, 1, TARVO_MWIN_FONT_FILE), 1);
    MWinFonts* fonts = mwin->GetFonts();
    ASSERT_EQ(fonts->CreateGraphicsObjects(), 1);
    EngFont* font = fonts->GetUserFont(TARVO_MWIN_MAIN_FONT_ID, 1);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsCreated());
    _MWinFontStyle* small4 = fonts->GetFontsFontStyle(0, "Small4");
    ASSERT_NE(small4, nullptr);
    EXPECT_FLOAT_EQ(small4->scale_y, 0.9f);
    EXPECT_FLOAT_EQ(small4->a, 0.9f);
    EXPECT_NE(fonts->GetFontsFontStyle(0, "Buttons"), nullptr);
    // A negative font number is refused and logged.
    EXPECT_EQ(TarvoMWinAddFirstUserFontsStylesToFont(mwin, -1), 0);
    EXPECT_TRUE(LogHas("Bad font num -1:"));
    EXPECT_EQ(TarvoMWinSetupFonts(nullptr, 0, 1, TARVO_MWIN_FONT_FILE), 0);
    // Unlike the lent font in the previous test, a font built by the set-up is gone once the
    // graphics objects are destroyed.
    fonts->DestroyGraphicsObjects();
    EXPECT_EQ(fonts->GetUserFont(0), nullptr);
}

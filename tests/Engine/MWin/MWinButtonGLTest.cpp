// Controls in a real window: push buttons drawn in their four states and read back as pixels,
// texts, transparent tints and crops; callbacks that close their own screen; the clipboard; the
// drop-down list's scroll rows; the panel's keys.
#include <string>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngTga.h"
#include "Engine/LNX/EngClock_LNX.h"
#include "Engine/MWin/MWinFonts.h"
#include "Engine/MWin/MWinTextures.h"
#include "Multi_Engine/Misc/Various.h"
#include "tests/Engine/ALL/RenderTestSupport.h"
#include "tests/Engine/MWin/MWinButtonTestSupport.h"
#include "tests/support/GLTestWindow.h"

using namespace mwin_test;

namespace
{
// The four draw states as four stripes of one texture: red, green, blue and grey.
const float kStateColours[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.5f, 0.5f, 0.5f}};

// Fixture for tests that draw controls into a real window and read the result back as pixels.
// SetUp builds a texture of four coloured stripes, binds each draw state of the texture button
// "StateBut" to one stripe and loads a standard font, so one pixel's colour tells which state a
// control drew.
class MWinButtonGLTest : public ButtonTest
{
protected:
    // One 640x480 window serves the whole suite; every pixel read in these tests comes from it,
    // and the coordinates used below assume that size.
    static void SetUpTestSuite() { ASSERT_TRUE(GLTestWindow::Open(640, 480)); }
    static void TearDownTestSuite() { GLTestWindow::Close(); }

    void SetUp() override
    {
        // The base set-up runs first because the texture and font work below goes through its mwin
        // and window.
        ButtonTest::SetUp();
        ASSERT_NE(eng_main_device, nullptr);
        file = render_test::TempDir() + "/states.tga";
        // 64x64 at 32 bits; each state gets a 16-pixel-wide stripe at x = s * 16 over the full
        // height, e.g. state 2 fills x 32..47 in blue.
        EngTga tga(64, 64, 32);
        for (int s = 0; s < 4; s++)
            tga.SetDataPartColour(s * 16, 0, 16, 64, kStateColours[s][0], kStateColours[s][1], kStateColours[s][2],
                                  1);
        ASSERT_TRUE(tga.SaveToFile(file.c_str()));
        MWinTextures* tex = mwin->GetTextures();
        ASSERT_EQ(tex->AddTexture("States", file.c_str(), 1, 2), 1);
        ASSERT_NE(tex->AddTextureButton("StateBut", "States"), nullptr);
        // Each state's rectangle sits inside its stripe with a margin of 0.05 in u (about 3
        // texels) and 0.1 in v, e.g. state 1 takes u 0.30..0.45 within its stripe's 0.25..0.50, so
        // a drawn face shows a single stripe's colour.
        for (int s = 0; s < 4; s++)
            tex->SetTextureButtonState("StateBut", (_MWinTextureState)s, "States", s * 0.25f + 0.05f, 0.1f,
                                       s * 0.25f + 0.2f, 0.9f);
        // Textures are created only after all four states are registered.
        ASSERT_EQ(tex->CreateTextures(), 1);

        _MWinFontParams params;
        // Zeroing first leaves every field not set below at 0.
        memset(&params, 0, sizeof(params));
        params.size = 31;
        // Glyphs 32..126 cover printable ASCII, enough for every text these tests draw.
        params.min_char = 32;
        params.max_char = 126;
        params.horz_scale = params.vert_scale = 1;
        ASSERT_EQ(mwin->GetFonts()->AddStandardFont("sandsped.ttf", &params), 1);
        // Graphics objects are made after the font is added; the two checks below prove the font
        // is ready before any test renders text.
        mwin->GetFonts()->CreateGraphicsObjects();
        ASSERT_NE(mwin->GetFonts()->GetStandardFont(), nullptr);
        ASSERT_TRUE(mwin->GetFonts()->GetStandardFont()->IsCreated());
        // 2D mode with no crop and no blending, so every test starts its drawing from the same
        // render state.
        eng_main_device->PrepareFor2D(1);
        eng_main_device->TurnOffCrop();
        eng_main_device->DisableBlending();
    }
    void TearDown() override
    {
        // Undoes the 2D state set at the end of SetUp.
        eng_main_device->TurnOffCrop();
        eng_main_device->RestoreAfter2DIfNeeded();
        // A failed ASSERT in SetUp can return before CreateTextures, yet TearDown still runs, so
        // textures are destroyed only when they were loaded.
        if (mwin->GetTextures()->AreTexturesLoaded())
            mwin->GetTextures()->DestroyTextures();
        mwin->GetFonts()->DestroyGraphicsObjects();
        ButtonTest::TearDown();
    }

    static void Clear()
    {
        // Black background: IsBlack then means the control drew nothing at that pixel.
        eng_main_device->SetClearColour(0, 0, 0);
        eng_main_device->ClearScreenBuffer();
    }
    static std::vector<int> Pixel(int x, int y)
    {
        unsigned char rgba[4];
        GLTestWindow::ReadPixel(x, y, rgba);
        // Alpha is dropped; every check compares RGB only.
        return {rgba[0], rgba[1], rgba[2]};
    }
    static bool IsBlack(int x, int y)
    {
        std::vector<int> p = Pixel(x, y);
        return p[0] < 8 && p[1] < 8 && p[2] < 8;
    }
    // Which state's colour the pixel shows, -1 for none.
    static int StateAt(int x, int y)
    {
        // Each channel may differ by at most 6 from the state's colour times 255, truncated: grey
        // becomes 127, so a pixel (130, 125, 128) reads as state 3, while pure white matches no
        // state.
        std::vector<int> p = Pixel(x, y);
        for (int s = 0; s < 4; s++)
        {
            bool match = true;
            for (int c = 0; c < 3; c++)
                match = match && abs(p[c] - (int)(kStateColours[s][c] * 255)) <= 6;
            if (match)
                return s;
        }
        return -1;
    }
    // Lit pixels in a rectangle of screen pixels, and the leftmost and rightmost columns lit.
    static int LitPixels(int x, int y, int w, int h, int* left = nullptr, int* right = nullptr)
    {
        // l starts beyond any column and r at -1, so with no lit pixel left stays 1 << 30 and
        // right stays -1; callers check the count before trusting them.
        int n = 0, l = 1 << 30, r = -1;
        // One ReadPixel per pixel, row by row, over a rectangle in screen pixels.
        for (int yy = y; yy < y + h; yy++)
            for (int xx = x; xx < x + w; xx++)
                if (!IsBlack(xx, yy))
                {
                    n++;
                    l = std::min(l, xx);
                    r = std::max(r, xx);
                }
        if (left)
            *left = l;
        if (right)
            *right = r;
        return n;
    }
    // Path of the stripe texture written in SetUp; CustomBackgroundOfOneStateServesTheOthers loads
    // it again as a custom background.
    std::string file;  // the four stripes

    MWinButton* Push(const char* id, const char* texbut, const char* text, float x, float y, float w, float h)
    {
        // White text: fully lit text pixels count for LitPixels and match none of the four stripe
        // colours.
        MWinButton* b = window->AddButton(id, MWIN_BUTTON_TYPE_PUSH, texbut, text, x, y, w, h);
        b->SetTextColour(1, 1, 1, 1);
        return b;
    }
};

TEST_F(MWinButtonGLTest, PushButtonDrawsEachStateDifferently)
{
    MWinButton* b = Push("B", "StateBut", "", 20, 20, 100, 40);  // screen 120, 120
    // The control's window sits at screen (100, 100), so the control spans 120..220 x 120..160 and
    // (170, 140) is its centre.
    int cx = 170, cy = 140;
    Clear();
    b->Render();
    // A fresh control draws state 0, the red stripe.
    EXPECT_EQ(StateAt(cx, cy), 0);
    // Activating draws state 1 (green).
    b->Activate();
    Clear();
    b->Render();
    EXPECT_EQ(StateAt(cx, cy), 1);
    // A press draws state 2 (blue); disabling then draws state 3 (grey).
    b->HandleMouseButtonPressed(0, 1, 0);
    Clear();
    b->Render();
    EXPECT_EQ(StateAt(cx, cy), 2);
    b->Disable();
    Clear();
    b->Render();
    EXPECT_EQ(StateAt(cx, cy), 3);
    // Nothing is drawn outside the control.
    EXPECT_TRUE(IsBlack(115, 140));
    EXPECT_TRUE(IsBlack(225, 140));
}

TEST_F(MWinButtonGLTest, TextOnlyButtonDrawsOnlyItsText)
{
    // "MWIN_TEXBUT_NONE" gives no background, so only the white "HH" can light pixels.
    MWinButton* b = Push("T", "MWIN_TEXBUT_NONE", "HH", 20, 20, 200, 60);  // screen 120..320, 120..180
    Clear();
    b->Render();
    int left, right;
    // More than 20 lit pixels proves the text was drawn at all; left and right only mean something
    // once that holds.
    EXPECT_GT(LitPixels(120, 120, 200, 60, &left, &right), 20);
    // The text is centred and leaves the control's corners and edges untouched.
    EXPECT_GT(left, 150);
    EXPECT_LT(right, 290);
    EXPECT_TRUE(IsBlack(122, 122));
    EXPECT_TRUE(IsBlack(317, 177));
    for (int x = 120; x < 320; x += 7)
        EXPECT_EQ(StateAt(x, 150), -1);  // no background anywhere
}

TEST_F(MWinButtonGLTest, FullyTransparentTintDrawsNothing)
{
    MWinButton* b = Push("B", "StateBut", "HH", 20, 20, 100, 40);
    // At 0 the whole 110x50 box around the control, 5 pixels beyond each edge, stays black; at 1
    // the red face is back at a corner pixel.
    b->SetTransparency(0.0f);
    Clear();
    b->Render();
    EXPECT_EQ(LitPixels(115, 115, 110, 50), 0);
    b->SetTransparency(1.0f);
    Clear();
    b->Render();
    EXPECT_EQ(StateAt(125, 125), 0);
}

TEST_F(MWinButtonGLTest, ControlOutsideItsWindowIsNotDrawn)
{
    // The window spans 100..400 x 100..300; this control lies right of it, still on the screen.
    MWinButton* b = Push("Out", "StateBut", "HH", 320, 20, 80, 40);
    // The control counts as on screen, yet its render area has zero width; the scanned box
    // 410..510 x 115..165 covers it and its surroundings and stays black.
    ASSERT_EQ(b->IsOnScreen(), 1);
    EXPECT_FLOAT_EQ(b->GetRenderArea()->w, 0.0f);
    Clear();
    b->Render();
    EXPECT_EQ(LitPixels(410, 115, 100, 50), 0);
    // Half inside: only the inside half is drawn.
    MWinButton* half = Push("Half", "StateBut", "", 260, 100, 80, 40);  // screen 360..440
    Clear();
    half->Render();
    // 380 lies inside the window's right edge at 400 and 420 beyond it, both on row 220 in the
    // middle of the control's 200..240.
    EXPECT_EQ(StateAt(380, 220), 0);
    EXPECT_TRUE(IsBlack(420, 220));
}

TEST_F(MWinButtonGLTest, ShrunkTextFitsItsRoomAndTheFontScaleIsRestored)
{
    // Static controls draw their text without a crop, so an unshrunk text runs over the edges.
    MWinButton* b = window->AddButton("S", MWIN_BUTTON_TYPE_STATIC, "MWIN_TEXBUT_NONE",
                                      "A RATHER LONG TEXT FOR SO SMALL A BOX", 100, 50, 100, 30);  // 200..300
    b->SetTextColour(1, 1, 1, 1);
    EngFont* font = mwin->GetFonts()->GetStandardFont();
    b->SetShrinkTextToFit(0);
    Clear();
    b->Render();
    int left, right;
    // Rows 150..180 across the whole screen width, so text running past either edge is still
    // counted.
    ASSERT_GT(LitPixels(0, 150, 640, 30, &left, &right), 0);
    // Running over by more than 5 pixels at both ends proves the unshrunk text is wider than the
    // 100-pixel box.
    EXPECT_LT(left, 195);
    EXPECT_GT(right, 305);

    b->SetShrinkTextToFit(1);
    Clear();
    b->Render();
    float sx, sy;
    // The scale is read straight after the shrunk drawing, before anything else sets it.
    font->GetScale(&sx, &sy);
    ASSERT_GT(LitPixels(0, 150, 640, 30, &left, &right), 0);
    EXPECT_GE(left, 198);
    // Two pixels of slack either side of 200..300.
    EXPECT_LE(right, 302);
    b->UpdateTextFontColourAndScale();
    float ux, uy;
    font->GetScale(&ux, &uy);
    EXPECT_FLOAT_EQ(sx, ux);  // the drawing left the control's own scale on the font
    EXPECT_FLOAT_EQ(sy, uy);
}

TEST_F(MWinButtonGLTest, ControllerDecidesThePressSound)
{
    MWinButton* b = Push("B", "StateBut", "", 20, 20, 100, 40);
    CountingController controller;
    window->SetController(&controller);
    EXPECT_EQ(b->CallCallback(), 1);
    EXPECT_EQ(SoundCount(MWIN_SOUND_PRESS), 1);
    // With result 0 the call still returns 1 but plays no press sound, so the count stays at 1.
    controller.result = 0;
    EXPECT_EQ(b->CallCallback(), 1);
    EXPECT_EQ(SoundCount(MWIN_SOUND_PRESS), 1);
    // The controller is local, so the window drops it before the test ends.
    window->SetController(nullptr);
}

// A screen whose controller leaves it for another one, as a menu button does.
class SwitchingController : public CountingController
{
public:
    char ButtonsCallback(MWinButton* button, _MWinButtonCallbackInfo* info) override
    {
        // The base call records the info first, so the test can see the callback ran before the
        // screen went away.
        CountingController::ButtonsCallback(button, info);
        // Removing the "Screen" collection while the button's callback is still running is the
        // case under test; mw must be set before any press.
        mw->GetDesktop()->RemoveCollection("Screen");
        return 1;
    }
    MWin* mw = nullptr;
};

TEST_F(MWinButtonGLTest, CallbackThatSwitchesScreensIsReportedAsGone)
{
    MWinButton* b = Push("B", "StateBut", "", 20, 20, 100, 40);
    SwitchingController controller;
    controller.mw = mwin;
    window->SetController(&controller);
    b->Activate();
    // With the screen gone mid-callback, CallCallback returns 0 instead of 1 and no press sound is
    // played, though the controller saw exactly one call.
    EXPECT_EQ(b->CallCallback(), 0);
    EXPECT_EQ(controller.infos.size(), 1u);
    EXPECT_EQ(SoundCount(MWIN_SOUND_PRESS), 0);
    EXPECT_EQ(mwin->GetCollectionFromID("Screen", 0), nullptr);
}

TEST_F(MWinButtonGLTest, EnterOnAButtonThatClosesItsScreenIsHandledCleanly)
{
    MWinButton* b = Push("B", "StateBut", "", 20, 20, 100, 40);
    // Static so the captureless lambda, passed as a plain callback, can reach the toolkit.
    static MWin* mw;
    mw = mwin;
    b->SetPlainCallback([] { mw->GetDesktop()->RemoveCollection("Screen"); });
    b->Activate();
    // Return on the active button runs the plain callback, which removes the screen; the key still
    // counts as handled and no sound follows.
    EXPECT_EQ(b->HandleKeyDown(ENG_KEY_RETURN), 1);
    EXPECT_EQ(SoundCount(MWIN_SOUND_PRESS), 0);
}

TEST_F(MWinButtonGLTest, PlainCallbackIsFollowedByThePressSound)
{
    MWinButton* b = Push("B", "StateBut", "", 20, 20, 100, 40);
    // Static for the same reason, and reset here because it outlives the test.
    static int calls;
    calls = 0;
    b->SetPlainCallback([] { calls++; });
    EXPECT_EQ(b->CallCallback(), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SoundCount(MWIN_SOUND_PRESS), 1);
}

TEST_F(MWinButtonGLTest, UnhandledKeyGoesToTheKeyDownCallback)
{
    // No texture button and no text: only the key path matters.
    MWinButton* b = window->AddButton("F", MWIN_BUTTON_TYPE_PUSH, "MWIN_TEXBUT_NONE", "", 10, 10, 50, 20);
    b->Activate();
    static int last_key;
    last_key = 0;
    b->SetKeyDownCB([](int key, MWinButton*) -> char {
        last_key = key;
        return 1;
    });
    // The push button does not handle 'q' itself, so the key reaches the callback, and
    // HandleKeyDown reports 1.
    EXPECT_EQ(b->HandleKeyDown('q'), 1);
    EXPECT_EQ(last_key, 'q');
}

TEST_F(MWinButtonGLTest, PasteIsCutToTheRoomLeft)
{
    MWinButton* field = window->AddButton("Field", MWIN_BUTTON_TYPE_TEXTEDIT, "MWIN_TEXBUT_NONE", "", 10, 10, 100, 20);
    // Room for 4 characters, so a 6-character clipboard is cut: "abcdef" becomes "abcd".
    field->TextEditSetup(4);
    field->Activate();
    ASSERT_EQ(VariousCopyClipboardFromString("abcdef"), 1);
    // Return starts the edit that receives the paste.
    field->HandleKeyDown(ENG_KEY_RETURN);
    eng_key_down[ENG_KEY_COMMAND] = 2;  // Ctrl held
    EXPECT_EQ(field->HandleKeyDownUChar('v'), 1);
    EXPECT_STREQ(field->TextEditGetText(), "abcd");
    // The shortcut key counts as released after a paste: the next 'v' is a letter.
    EXPECT_EQ(eng_key_down[ENG_KEY_COMMAND], 0);
    // Escape ends this edit before the next case.
    field->HandleKeyDown(ENG_KEY_ESCAPE);

    // With "z" in the field only 3 of the 4 places are left, so the paste adds "abc".
    field->TextEditSetText("z");
    field->Activate();  // ending the edit let the pointer take the focus elsewhere
    field->HandleKeyDown(ENG_KEY_RETURN);  // the caret goes to the end, after the one letter
    eng_key_down[ENG_KEY_COMMAND] = 2;
    field->HandleKeyDownUChar('v');
    EXPECT_STREQ(field->TextEditGetText(), "zabc");
    // Ctrl+C copies the whole field.
    eng_key_down[ENG_KEY_COMMAND] = 2;
    // The paste cleared the command key, which is why it is set again just before.
    EXPECT_EQ(field->HandleKeyDownUChar('c'), 1);
    // 16 bytes hold the 4 letters and the terminator with room to spare.
    char copied[16];
    ASSERT_EQ(VariousPasteClipboardToString(copied, sizeof(copied)), 1);
    EXPECT_STREQ(copied, "zabc");
}

TEST_F(MWinButtonGLTest, HoldingTheHighlightOnAScrollRowSpeedsUp)
{
    std::vector<std::string> names;
    std::vector<const char*> texts;
    // 200 entries, far more than the open list can show, so it needs scroll rows.
    for (int i = 0; i < 200; i++)
        names.push_back("Entry " + std::to_string(i));
    // texts takes pointers only after names is complete; a push_back on names afterwards could
    // move the strings and leave these pointers dangling.
    for (const std::string& n : names)
        texts.push_back(n.c_str());
    MWinButton* l = window->AddButton("List", MWIN_BUTTON_TYPE_LIST, "MWIN_TEXBUT_NONE", "", 10, 100, 150, 20);
    l->ListSetStrings(200, texts.data());
    l->ListSetPos(15);
    // The clock is set by hand, so each step below controls exactly how much time Tick sees
    // passing.
    double now = 5000.0;
    eng_main_current_time = now;
    l->ListOpen();
    l->ListSelectNewOpenPos(l->m_list_end, 0);  // onto the scroll-down row
    // Sounds from opening and moving are dropped, so the counts below are scroll clicks only.
    sounds.clear();
    l->Tick();
    EXPECT_EQ(SoundCount(MWIN_SOUND_CLICK), 0);  // not before 0.1 s
    // Gaps between scroll steps in ms: the first step comes after 100, then the gaps shrink by 70
    // from 330 to 50 and then stay at 5.
    const int intervals[] = {100, 330, 260, 190, 120, 50, 5, 5};
    int scrolled = 0;
    for (int ms : intervals)
    {
        // One millisecond short of each gap nothing scrolls yet.
        eng_main_current_time = now + (ms - 1) / 1000.0;
        l->Tick();
        EXPECT_EQ(l->m_list_scroll, scrolled) << ms;
        now += ms / 1000.0 + 1e-6;  // just past the delay, whatever the rounding
        eng_main_current_time = now;
        l->Tick();
        // Just past it the list has scrolled once more, with one click per step.
        EXPECT_EQ(l->m_list_scroll, ++scrolled) << ms;
        EXPECT_EQ(SoundCount(MWIN_SOUND_CLICK), scrolled);
    }
    // Off the scroll row the delay starts again.
    l->ListSelectNewOpenPos(l->m_list_end - 3, 0);
    l->Tick();
    EXPECT_EQ(l->m_list_scroll_delay, 400);
}

TEST_F(MWinButtonGLTest, PanelKeysConfirmAndClickEvenWhenTheyCannotMove)
{
    // Static so the captureless callback can append to it; cleared because it outlives the test.
    static std::vector<_MWinButtonCallbackInfo> infos;
    infos.clear();
    const char* rows[] = {"Ada", "Bo", "Cy", "Bea"};
    MWinButton* p = window->AddButton("Panel", MWIN_BUTTON_TYPE_PANEL, "MWIN_TEXBUT_NONE", "", 10, 10, 200, 100);
    p->PanelSetStrings(4, 4, rows);
    p->SetCallback([](MWin*, _MWinButtonCallbackInfo* info, int, int) { infos.push_back(*info); }, 0, 0, 1);
    p->Activate();
    // Up at position 0 cannot move, yet the key is handled and a click sounds; no callback runs.
    EXPECT_EQ(p->HandleKeyDown(ENG_KEY_UP), 1);
    EXPECT_EQ(p->PanelGetPos(), 0);
    EXPECT_EQ(SoundCount(MWIN_SOUND_CLICK), 1);
    EXPECT_EQ(infos.size(), 0u);
    // Return confirms with panel_event 1 and selection mode 0; a double click confirms the same
    // way with mode 2.
    p->HandleKeyDown(ENG_KEY_RETURN);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].panel_event, 1);
    EXPECT_EQ(infos[0].panel_sel_mode, 0);
    p->HandleMouseButtonDoubleClicked(0);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[1].panel_event, 1);
    EXPECT_EQ(infos[1].panel_sel_mode, 2);
    EXPECT_EQ(p->HandleKeyDown('B'), 1);  // the first letter, searching on from the position
    EXPECT_EQ(p->PanelGetPos(), 1);
    // From "Bo" at 1 the search goes on to "Bea" at 3, skipping "Cy"; 'Z' matches nothing and the
    // key is refused.
    EXPECT_EQ(p->HandleKeyDown('B'), 1);
    EXPECT_EQ(p->PanelGetPos(), 3);
    EXPECT_EQ(p->HandleKeyDown('Z'), 0);
}
TEST_F(MWinButtonGLTest, QuarterPieIsAWedgeFromNineToTwelve)
{
    MWinButton* pie = window->AddButton("Pie", MWIN_BUTTON_TYPE_PIE, "MWIN_TEXBUT_NONE", "", 20, 20, 160, 160);
    pie->PieSetValuesFloat(0.25f, 1);  // screen 120..280, centre (200, 200)
    Clear();
    pie->Render();
    // With y growing downward, (160, 160) lies up and left of the centre, inside the quarter from
    // nine to twelve; (240, 160) up-right and (160, 240) down-left lie outside it.
    std::vector<int> wedge = Pixel(160, 160), disk = Pixel(240, 160), below = Pixel(160, 240);
    EXPECT_GT(wedge[0], 180);  // the wedge's red
    EXPECT_LT(wedge[1], 130);
    EXPECT_GT(disk[1], 180);   // the disk's green
    EXPECT_LT(disk[0], 130);
    // Both pixels outside the wedge must show exactly the same disk colour.
    EXPECT_EQ(below, disk);
    // (125, 125) is about 106 pixels from the centre, beyond the 80-pixel radius.
    EXPECT_TRUE(IsBlack(125, 125));  // outside the round disk
}
TEST_F(MWinButtonGLTest, LanguageTokensSupplyTextsAndItems)
{
    // Language data is set up before any token is used: init, common texts, then finished, in that
    // order.
    ASSERT_TRUE(EngLanguagesInit("Languages", "English", 1));
    ASSERT_TRUE(EngLanguagesInitAddCommonTextsPath());
    EngLanguagesInitFinished();
    MWinButton* b = Push("B", "MWIN_TEXBUT_NONE", "", 10, 10, 100, 20);
    EXPECT_EQ(b->SetTextLanguageToken("Popup_Cancel"), 1);
    EXPECT_EQ(b->HasLanguageToken(), 1);
    // The token's text is 6 characters long in the English data.
    EXPECT_EQ(b->GetTextLength(0), 6);
    b->SetText("Plain");  // a plain text replaces the token's
    EXPECT_EQ(b->HasLanguageToken(), 0);

    MWinButton* c = window->AddButton("C", MWIN_BUTTON_TYPE_CHOICE, "MWIN_TEXBUT_NONE", "", 10, 40, 100, 20);
    // Two entries come from one token; the choice shows its selected entry as its text.
    c->ChoiceSetStringsLanguageToken(2, "Common_OffOnList");
    c->ChoiceUseArrows(1, 0);
    c->ChoiceSetSel(1);
    EXPECT_STREQ(c->GetTextP(), "On");
    c->ChoiceSetSel(0);
    EXPECT_STREQ(c->GetTextP(), "Off");

    MWinButton* l = window->AddButton("L", MWIN_BUTTON_TYPE_LIST, "MWIN_TEXBUT_NONE", "", 10, 70, 100, 20);
    l->ListSetStringsLanguageToken(2, "Common_OffOnList");
    l->ListSetPos(1);
    EXPECT_STREQ(l->ListGetString(), "On");
    // The language data is released so later tests start without it.
    EngLanguagesExit();
}
TEST_F(MWinButtonGLTest, CustomBackgroundOfOneStateServesTheOthers)
{
    // No texture button: the background comes only from the custom texture set next.
    MWinButton* b = Push("B", "MWIN_TEXBUT_NONE", "", 20, 20, 100, 40);  // centre (170, 140)
    // The custom normal state uses the stripe file at u 0.05..0.2, inside stripe 0 (red).
    ASSERT_EQ(b->SetBackTexButToCustom(MWIN_TEXTURE_STATE_NORMAL, file.c_str(), 1, 2, 0, 0.05f, 0.1f, 0.2f, 0.9f, 1,
                                       1, 1, 1),
              1);
    // Activated and pressed, yet with only the normal state set the face still shows red.
    b->Activate();
    b->HandleMouseButtonPressed(0, 1, 0);
    Clear();
    b->Render();
    EXPECT_EQ(StateAt(170, 140), 0);  // only state 0 is set: it draws for the pressed state too
    // The pressed state now takes u 0.55..0.70, inside stripe 2 (blue).
    ASSERT_EQ(b->SetBackTexButToCustom(MWIN_TEXTURE_STATE_PRESSED, file.c_str(), 1, 2, 0, 0.55f, 0.1f, 0.7f, 0.9f,
                                       1, 1, 1, 1),
              1);
    Clear();
    b->Render();
    EXPECT_EQ(StateAt(170, 140), 2);
    // Once the press is cancelled the face shows the normal state's red again.
    b->HandleMouseButtonPressCanceled();
    Clear();
    b->Render();
    EXPECT_EQ(StateAt(170, 140), 0);
    EXPECT_STREQ(b->GetBackCustomTexButFilename(), file.c_str());
    // A file that cannot be loaded returns 0, logs the failure and clears the stored filename.
    EXPECT_EQ(b->SetBackTexButToCustom("no such picture.png"), 0);
    EXPECT_TRUE(LogContains("Could not load custom texture state 0 <no such picture.png>"));
    EXPECT_EQ(b->GetBackCustomTexButFilename(), nullptr);
}

TEST_F(MWinButtonGLTest, DisabledTextFadesByTheToolkitsMultiplier)
{
    // A multiplier of 0.5 fades disabled text: alpha 0.8 becomes 0.8 × 0.5 = 0.4.
    mwin->GetSettings()->text_colour_multiplier = 0.5f;
    MWinButton* b = Push("B", "MWIN_TEXBUT_NONE", "Text", 20, 20, 100, 40);
    b->SetTextColour(1, 1, 1, 0.8f);
    b->Disable();
    // The colour is read back from the shared standard font after the button applied its own.
    b->UpdateTextFontColourAndScale();
    _ColourRGBA colour;
    mwin->GetFonts()->GetStandardFont()->GetColour(&colour);
    EXPECT_FLOAT_EQ(colour.a, 0.4f);
    b->Enable();
    b->SetColour(1, 1, 1, 0.5f);  // a tint colours the text too ...
    b->UpdateTextFontColourAndScale();
    mwin->GetFonts()->GetStandardFont()->GetColour(&colour);
    // 0.4 here is the text alpha 0.8 times the tint alpha 0.5.
    EXPECT_FLOAT_EQ(colour.a, 0.4f);
    b->SetTextColour(1, 1, 1, 0.8f);  // ... until the text has a colour of its own
    b->UpdateTextFontColourAndScale();
    mwin->GetFonts()->GetStandardFont()->GetColour(&colour);
    EXPECT_FLOAT_EQ(colour.a, 0.8f);
}

TEST_F(MWinButtonGLTest, ScrollingTextEntersAgainFromTheRight)
{
    MWinButton* b = Push("Ticker", "MWIN_TEXBUT_NONE", "", 20, 20, 100, 40);
    // Speed 2.0; the offset starts at -125 for the 100-wide control, and the text is aligned left
    // while it scrolls.
    b->SetScrollingText("NEWS", 2.0f, 1);
    EXPECT_FLOAT_EQ(b->m_scroll_offset, -125.0f);  // starts just beyond the right edge
    EXPECT_EQ(b->GetTextAlign(), MWIN_TEXT_ALIGN_LEFT);
    // At this value one tick moves the text by the speed: -125 becomes -123.
    eng_main_frames_per_second = 1.0f / 60.0f;
    b->ScrollingTextTick();
    EXPECT_FLOAT_EQ(b->m_scroll_offset, -123.0f);
    b->m_scroll_offset = 500.0f;  // long gone past the left edge
    Clear();
    // Drawing with the offset far past the text's end puts it back at its start value.
    b->Render();
    EXPECT_FLOAT_EQ(b->m_scroll_offset, -125.0f);
}
TEST_F(MWinButtonGLTest, CheckboxBoxSitsBesideItsText)
{
    MWinTextures* tex = mwin->GetTextures();
    // Both box textures point at the stripes, so the box draws in its state's stripe colour, red
    // for state 0.
    ASSERT_EQ(tex->SetStandardTextureToTexBut(MWIN_STD_TEXBUT_CHECK_BUTTON, "StateBut"), 1);
    ASSERT_EQ(tex->SetStandardTextureToTexBut(MWIN_STD_TEXBUT_UNCHECK_BUTTON, "StateBut"), 1);
    MWinButton* box = window->AddButton("Box", MWIN_BUTTON_TYPE_CHECKBOX, "MWIN_TEXBUT_NONE", "HH", 20, 20, 300, 40);
    box->SetTextColour(1, 1, 1, 1);
    // Box width, margin and gap come from the layout in the support fixture.
    float bw = layout->checkbox_width, m = layout->checkbox_margin, g = layout->checkbox_gap;
    int cy = 140;  // the control spans screen 120..420 x 120..160

    box->SetTextAlign(MWIN_TEXT_ALIGN_LEFT);
    Clear();
    box->Render();
    // Left aligned, the box sits at the left margin, its centre at 120 + m + bw / 2.
    EXPECT_EQ(StateAt((int)(120 + m + bw / 2), cy), 0);
    int left, right;
    // Scanning starts one pixel past the box so only text pixels are counted.
    LitPixels((int)(120 + m + bw + 1), 120, 200, 40, &left, &right);
    EXPECT_GE(left, (int)(120 + m + bw + g) - 1);  // the text follows the box

    box->SetTextAlign(MWIN_TEXT_ALIGN_CENTRE);
    Clear();
    box->Render();  // the first drawing measures where the text ends
    ASSERT_GT(box->m_cb_text_end_x, 0.0f);
    Clear();
    box->Render();
    // The box follows the measured end of the text by the gap.
    float x = box->m_cb_text_end_x + g;
    EXPECT_EQ(StateAt((int)(x + bw / 2), cy), 0);
    // The place at the left margin is now empty.
    EXPECT_EQ(StateAt((int)(120 + m + bw / 2), cy), -1);

    box->SetText(nullptr);
    Clear();
    box->Render();
    // 270 is the middle of 120..420.
    EXPECT_EQ(StateAt(270, cy), 0);  // no text: the box in the middle
}
TEST_F(MWinButtonGLTest, ClickInAFieldBeingEditedPlacesTheCaret)
{
    MWinButton* field = window->AddButton("Field", MWIN_BUTTON_TYPE_TEXTEDIT, "MWIN_TEXBUT_NONE", "ABCDEF", 20, 20,
                                          300, 40);
    // Room for 20 characters.
    field->TextEditSetup(20);
    field->Activate();
    field->HandleKeyDown(ENG_KEY_RETURN);
    // Return starts the edit with the caret after the six letters.
    ASSERT_EQ(field->TextEditGetCursorPos(), 6);
    // The font takes the field's scale before measuring, so the width of "ABC" matches what the
    // field draws.
    field->UpdateTextFontColourAndScale();
    EngFont* font = mwin->GetFonts()->GetStandardFont();
    // Half a pixel short of the end of "ABC", so the click lands just before 'D'.
    float x = field->GetActualArea()->x + layout->text_margin_x + font->GetStringWidth("ABC") - 0.5f;
    mwin->MoveMouse(x, 140.0f);
    field->Activate();
    // Press (1) then release (0) make one click.
    field->HandleMouseButtonPressed(0, 1, 0);
    field->HandleMouseButtonPressed(0, 0, 0);
    EXPECT_EQ(field->IsTextBeingEditing(), 1);
    EXPECT_EQ(field->TextEditGetCursorPos(), 3);
    // A click outside the field ends the edit as a cancel.
    mwin->MoveMouse(600.0f, 400.0f);
    field->Activate();
    field->HandleMouseButtonPressed(0, 1, 0);
    field->HandleMouseButtonPressed(0, 0, 0);
    EXPECT_EQ(field->IsTextBeingEditing(), 0);
}
TEST_F(MWinButtonGLTest, EditedFieldShowsItsCaretWhileItBlinks)
{
    MWinButton* field = window->AddButton("Field", MWIN_BUTTON_TYPE_TEXTEDIT, "MWIN_TEXBUT_NONE", "AB", 20, 20, 300,
                                          40);
    field->SetTextColour(1, 1, 1, 1);
    field->TextEditSetup(20);
    field->Activate();
    field->HandleKeyDown(ENG_KEY_RETURN);
    // The blink flag is set by hand so the two drawings differ only in it.
    field->m_te_caret_visible = 0;
    Clear();
    field->Render();
    int without = LitPixels(120, 120, 300, 40);
    field->m_te_caret_visible = 1;
    Clear();
    field->Render();
    int with = LitPixels(120, 120, 300, 40);
    // The extra lit pixels come from the caret alone.
    EXPECT_GT(with, without);
}
}  // namespace

// The control base: sizes and places, the on-screen flag, presses and keys, tab stops, the
// intactness check, texts, colours, callback setters and bound-variable registration.
#include <string>

#include "tests/Engine/MWin/MWinButtonTestSupport.h"

using namespace mwin_test;

namespace
{
// Checks behaviour that every kind of control shares: sizing and placement of its area, pointer
// and key input, focus and tab stops, texts, colours, callbacks and variable binding. calls counts
// the calls of both callback forms, CountCall for SetPlainCallback and CountCallCB for
// SetCallback, and SetUp zeroes it so each test counts from 0. Tests that put a CountingController
// on the window take it off before they end, because the controller is a local that dies with the
// test while the fixture's window outlives it.
int calls = 0;
void CountCall()
{
    calls++;
}
void CountCallCB(MWin*, _MWinButtonCallbackInfo*, int, int)
{
    calls++;
}

class MWinButtonTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        calls = 0;
    }
};

TEST_F(MWinButtonTest, NegativeSizeTakesTheLayoutDefaultAndNegativeXCentres)
{
    // -1 for width and height takes the layout's default size, and -1 for x centres the control
    // across the window.
    MWinButton* b = window->AddButton("B", MWIN_BUTTON_TYPE_PUSH, "MWIN_TEXBUT_NONE", "", -1, 10, -1, -1);
    ASSERT_NE(b, nullptr);
    float x, y, w, h;
    b->GetOrigPos(&x, &y, &w, &h);
    EXPECT_FLOAT_EQ(w, layout->default_button_width);
    EXPECT_FLOAT_EQ(h, layout->default_button_height);
    EXPECT_FLOAT_EQ(x, 150.0f - w / 2.0f);  // the window is 300 wide
    EXPECT_FLOAT_EQ(y, 10.0f);
    // The actual area sits in the window.
    EXPECT_FLOAT_EQ(b->GetActualArea()->x, window->GetActualAreaP()->x + x);
}

TEST_F(MWinButtonTest, SizesBelowTwoBecomeTwo)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    // Width 1 and height 0.5 are raised to the minimum of 2.
    b->SetOrigPos(10, 10, 1, 0.5f);
    EXPECT_FLOAT_EQ(b->GetOrigArea()->w, 2.0f);
    EXPECT_FLOAT_EQ(b->GetOrigArea()->h, 2.0f);
}

TEST_F(MWinButtonTest, AutoResizingWindowScalesPositionAndWidth)
{
    eng_main_window_x_widescreen_ratio = 2.0f;  // a window shown at twice its set width
    // The ratio takes effect only after UpdateLayoutSettings.
    mwin->UpdateLayoutSettings();
    MWinWindow* wide = AddScreen("Wide", "W", 0, 0, 320, 200);
    ASSERT_NE(wide, nullptr);
    ASSERT_TRUE(wide->GetAutoResizeFlag());
    ASSERT_FLOAT_EQ(wide->GetActualAreaP()->w, 640.0f);
    MWinButton* b = wide->AddButton("B", MWIN_BUTTON_TYPE_PUSH, "MWIN_TEXBUT_NONE", "", 80, 10, 40, 20);
    // Window x 80 times the ratio 2 is 160, and width 40 becomes 80.
    EXPECT_FLOAT_EQ(b->GetActualArea()->x, wide->GetActualAreaP()->x + 160.0f);
    EXPECT_FLOAT_EQ(b->GetActualArea()->w, 80.0f);
    // Recomputing does not scale again.
    b->UpdateActualArea();
    b->UpdateActualArea();
    EXPECT_FLOAT_EQ(b->GetActualArea()->w, 80.0f);
}

TEST_F(MWinButtonTest, WidescreenRatioWidensTheCheckboxMetricsOnce)
{
    MWinLayoutSettings* base = &mwin->GetSettings()->layouts[mwin->GetScreenLayout()];
    // The base metric is read before the ratio is applied.
    float base_width = base->checkbox_width;
    eng_main_window_x_widescreen_ratio = 1.5f;
    mwin->UpdateLayoutSettings();
    EXPECT_FLOAT_EQ(mwin->GetLayoutSettings()->checkbox_width, base_width * 1.5f);
    mwin->UpdateLayoutSettings();
    // A second update recomputes from the base rather than widening again, so it is still 1.5
    // times.
    EXPECT_FLOAT_EQ(mwin->GetLayoutSettings()->checkbox_width, base_width * 1.5f);
    // The text limits of a checkbox use the widened metrics as they stand.
    MWinButton* box = Add("Box", MWIN_BUTTON_TYPE_CHECKBOX, 0, 0, 200, 20);
    float left, right;
    box->GetTextXLimits(&left, &right, 0);
    MWinLayoutSettings* working = box->GetLayoutSettings();
    // Twice the gap plus the box width is kept clear on each side of the text.
    float inset = 2.0f * (working->checkbox_gap + working->checkbox_width);
    EXPECT_FLOAT_EQ(right, box->GetActualArea()->x + 200.0f - inset);
    EXPECT_FLOAT_EQ(left, box->GetActualArea()->x + inset);
}

TEST_F(MWinButtonTest, ControlOutsideTheScreenIsKeptButNotOnScreen)
{
    MWinButton* b = Add("Far", MWIN_BUTTON_TYPE_PUSH, 600, 10, 40, 20);  // window x 100: actual x 700
    ASSERT_FLOAT_EQ(b->GetActualArea()->x, 700.0f);
    EXPECT_EQ(b->IsOnScreen(), 0);
    // Being off screen does not remove it from the window's lookup by ID.
    EXPECT_EQ(window->GetButtonFromID("Far", 0), b);
    b->SetOrigXPos(10);
    // Back at window x 10 it is on screen again.
    EXPECT_EQ(b->IsOnScreen(), 1);
}

TEST_F(MWinButtonTest, PushButtonCallsBackOnceOnTheRelease)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    b->SetPlainCallback(CountCall);
    // A press is taken (1) and shows the pressed state, but nothing is called yet.
    EXPECT_EQ(b->HandleMouseButtonPressed(0, 1, 0), 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(b->GetRenderState(), MWIN_TEXTURE_STATE_PRESSED);
    EXPECT_EQ(b->HandleMouseButtonPressed(0, 0, 0), 1);
    EXPECT_EQ(calls, 1);
    // A release without a press calls nothing.
    EXPECT_EQ(b->HandleMouseButtonPressed(0, 0, 0), 1);
    EXPECT_EQ(calls, 1);
    // The other button neither presses nor calls.
    EXPECT_EQ(b->HandleMouseButtonPressed(1, 1, 0), 0);
    EXPECT_EQ(b->HandleMouseButtonPressed(1, 0, 0), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(MWinButtonTest, InactiveControlIgnoresPressesAndForgetsItsPress)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    b->SetPlainCallback(CountCall);
    b->HandleMouseButtonPressed(0, 1, 0);
    b->Deactivate();
    // Losing the focus clears the pressed state, so the later release is ignored (0) and nothing
    // is called.
    EXPECT_EQ(b->IsPressed(), 0);
    EXPECT_EQ(b->HandleMouseButtonPressed(0, 0, 0), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(MWinButtonTest, SpaceAndEnterCallAPushButtonButNotACheckbox)
{
    MWinButton* push = Add("Push", MWIN_BUTTON_TYPE_PUSH);
    push->SetPlainCallback(CountCall);
    EXPECT_EQ(push->HandleKeyDown(' '), 1);
    EXPECT_EQ(push->HandleKeyDown(ENG_KEY_RETURN), 1);
    EXPECT_EQ(push->HandleKeyDown('a'), 0);
    // Space and Enter each call once; 'a' is not handled.
    EXPECT_EQ(calls, 2);

    MWinButton* box = Add("Box", MWIN_BUTTON_TYPE_CHECKBOX, 10, 40);
    box->SetPlainCallback(CountCall);
    EXPECT_EQ(box->HandleKeyDown(' '), 0);
    EXPECT_EQ(box->HandleKeyDown(ENG_KEY_RETURN), 0);
    // A checkbox takes neither key and stays unchecked.
    EXPECT_EQ(box->CheckboxGet(), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(MWinButtonTest, TabStops)
{
    MWinButton* bare = Add("Bare", MWIN_BUTTON_TYPE_PUSH);
    EXPECT_EQ(bare->IsATabStop(), 0);  // no callback, no controller
    bare->SetPlainCallback(CountCall);
    EXPECT_EQ(bare->IsATabStop(), 1);
    bare->Disable();
    EXPECT_EQ(bare->IsATabStop(), 0);
    bare->Enable();
    bare->Hide();
    EXPECT_EQ(bare->IsATabStop(), 0);
    EXPECT_EQ(Add("Static", MWIN_BUTTON_TYPE_STATIC)->IsATabStop(), 0);
    EXPECT_EQ(Add("Frame", MWIN_BUTTON_TYPE_FRAME)->IsATabStop(), 0);
    // The focusable static kind is a tab stop without any callback.
    EXPECT_EQ(Add("Focus", MWIN_BUTTON_TYPE_STATIC_FOCUS)->IsATabStop(), 1);

    CountingController controller;
    window->SetController(&controller);
    // With a controller, a push control is a tab stop without its own callback.
    EXPECT_EQ(Add("Ruled", MWIN_BUTTON_TYPE_PUSH)->IsATabStop(), 1);
    window->SetController(nullptr);
}

TEST_F(MWinButtonTest, DisablingOrHidingDropsTheFocus)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    ASSERT_EQ(b->IsActive(), 1);
    b->Disable();
    EXPECT_EQ(b->IsActive(), 0);
    // Disabling drops the focus and renders as disabled.
    EXPECT_EQ(b->GetRenderState(), MWIN_TEXTURE_STATE_DISABLED);
    b->Enable();
    b->Activate();
    b->Hide();
    EXPECT_EQ(b->IsActive(), 0);
    b->SetOverrideRenderState(MWIN_TEXTURE_STATE_PRESSED);
    // An override state wins over what the hidden control would render.
    EXPECT_EQ(b->GetRenderState(), MWIN_TEXTURE_STATE_PRESSED);
}

TEST_F(MWinButtonTest, LiveControlsAreCounted)
{
    int live = MWinButton::GetNumLiveButtons();
    // Built with new rather than through AddButton, so that its deletion can be checked against
    // the live count.
    MWinButton* b = new MWinButton(mwin, "Counted", window->GetFirstGroup(), MWIN_BUTTON_TYPE_PUSH,
                                   "MWIN_TEXBUT_NONE", "Text", 0, 0, 50, 20);
    EXPECT_EQ(b->AreWeStillCreatedOk(), 1);
    EXPECT_EQ(MWinButton::GetNumLiveButtons(), live + 1);
    delete b;
    EXPECT_EQ(MWinButton::GetNumLiveButtons(), live);
    EXPECT_FALSE(LogContains("Text alloc count"));
}

TEST_F(MWinButtonTest, SetTypeRefusesKindsBeyondTheLast)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    EXPECT_EQ(b->SetType((_MWinButtonType)18), 0);
    EXPECT_TRUE(LogContains("Invalid Type 18"));
    // The refused kind is not kept: the type reads as -1 until a valid kind is set.
    EXPECT_EQ((int)b->GetType(), -1);
    EXPECT_EQ(b->SetType(MWIN_BUTTON_TYPE_CHOICE), 1);
}

TEST_F(MWinButtonTest, LongTextsAreKeptAndReportedAndPrintedTextsAreCut)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    std::string long_text(600, 'x');
    b->SetText(long_text.c_str());
    EXPECT_TRUE(LogContains("String too long"));
    // The 600 characters are logged as too long but stored whole.
    EXPECT_EQ(std::string(b->GetTextP()), long_text);

    std::string seven_hundred(700, 'y');
    b->SetTextPrintf("%s", seven_hundred.c_str());
    // Formatted text is cut to 510 characters.
    EXPECT_EQ(std::string(b->GetTextP()), std::string(510, 'y'));
    b->SetTexts("One", "Two");
    EXPECT_STREQ(b->GetTextP2(), "Two");
    b->FreeTexts();
    EXPECT_EQ(b->GetTextAllocCount(), 0);
    // After FreeTexts no text is held, and GetTextP logs before returning null.
    EXPECT_EQ(b->GetTextP(), nullptr);
    EXPECT_TRUE(LogContains("No text present. Ensure call HasText() first."));
}

TEST_F(MWinButtonTest, UnknownLanguageTokenIsRefusedAndCleared)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    b->SetText("Plain");
    EXPECT_EQ(b->SetTextLanguageToken("NO_SUCH_TOKEN_ANYWHERE"), 0);
    EXPECT_EQ(b->HasLanguageToken(), 0);
    // A refused token leaves no token behind and the plain text untouched.
    EXPECT_STREQ(b->GetLanguageToken(), "");
    EXPECT_STREQ(b->GetTextP(), "Plain");
}

TEST_F(MWinButtonTest, TextColourOnATintedControlLeavesTheTintToTheBackground)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    b->SetTransparency(1.0f);
    EXPECT_EQ(b->HasTextColour(), 0);  // opaque on an untinted control changes nothing
    b->SetColour(1.0f, 0.0f, 0.0f, 0.5f);
    // A tint with alpha below 1 gives 1, and an own text colour then gives 2.
    EXPECT_EQ(b->HasTextColour(), 1);
    b->SetTextColour(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(b->HasTextColour(), 2);
    _ColourRGBA tint;
    b->GetColour(&tint);
    EXPECT_FLOAT_EQ(tint.r, 1.0f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    _ColourRGBA text;
    b->GetTextColour(&text);
    EXPECT_FLOAT_EQ(text.b, 1.0f);
    EXPECT_FLOAT_EQ(text.a, 1.0f);  // the three-value form keeps the alpha
    b->SetColour((const _ColourRGBA*)nullptr);
    // A null colour clears the tint and the text colour and sets the transparency back to 1.
    EXPECT_EQ(b->HasTextColour(), 0);
    EXPECT_FLOAT_EQ(b->GetTransparency(), 1.0f);
}

TEST_F(MWinButtonTest, ButtonColourIsTintedByTheTint)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    b->SetButtonColour(0.5f, 1.0f, 1.0f, 1.0f);
    b->SetColour(1.0f, 0.5f, 1.0f, 0.5f);
    // The back colour is the button colour times the tint, channel by channel: r is 0.5 times 1, g
    // is 1 times 0.5, a is 1 times 0.5.
    EXPECT_FLOAT_EQ(b->m_back_colour.r, 0.5f);
    EXPECT_FLOAT_EQ(b->m_back_colour.g, 0.5f);
    EXPECT_FLOAT_EQ(b->m_back_colour.a, 0.5f);
}

TEST_F(MWinButtonTest, OwnCallbacksGiveWayToTheScreenController)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    CountingController controller;
    window->SetController(&controller);
    // With a controller, a callback asking to be checked (last argument 1) and a plain callback
    // are both refused.
    EXPECT_EQ(b->SetCallback(CountCallCB, 1, 2, 1), 0);
    EXPECT_TRUE(LogContains("Use controller"));
    EXPECT_EQ(b->SetPlainCallback(CountCall), 0);
    EXPECT_EQ(b->SetCallback(CountCallCB, 1, 2, 0), 1);  // stored unchecked, never called
    // The call goes to the controller, carrying the control's and the window's IDs.
    b->CallCallback();
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(controller.infos.size(), 1u);
    EXPECT_STREQ(controller.infos[0].button_id, "B");
    EXPECT_STREQ(controller.infos[0].window_id, "Window");
    window->SetController(nullptr);
}

TEST_F(MWinButtonTest, EachCallbackSetterClearsTheOthers)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    b->SetCallback(CountCallCB, 7, 8, 1);
    EXPECT_EQ(b->GetCallbackA(), 7);
    b->SetPlainCallback(CountCall);
    // Setting the plain callback drops the earlier callback and its A value of 7.
    EXPECT_EQ(b->m_cb, nullptr);
    EXPECT_EQ(b->GetCallbackA(), 0);
    EXPECT_EQ(b->HasCallback(), 1);
    EXPECT_EQ(b->RemoveAllCallbacks(), 0);
    EXPECT_EQ(b->HasCallback(), 0);
}

TEST_F(MWinButtonTest, ZeroMultiplierIsRefusedAndNullUnbinds)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    int v = 3;
    ASSERT_EQ(b->RegisterIntVariable(&v, 2), 1);
    // A multiplier of 0 is refused, and the earlier binding, int with multiplier 2, stays.
    EXPECT_EQ(b->RegisterIntVariable(&v, 0), 0);
    EXPECT_TRUE(LogContains("ID: B - 0 val passed as mult"));
    EXPECT_EQ(b->GetRegisteredVariable()->type, MWIN_VAR_INT);
    EXPECT_EQ(b->GetRegisteredVariable()->int_mult, 2);
    // A null pointer is accepted and unbinds.
    EXPECT_EQ(b->RegisterIntVariable(nullptr, 5), 1);
    EXPECT_EQ(b->GetRegisteredVariable()->type, MWIN_VAR_NONE);
}

TEST_F(MWinButtonTest, BadExistenceSlotIsAnInternalError)
{
    MWinButton* b = Add("B", MWIN_BUTTON_TYPE_PUSH);
    // Slot 4 is refused, with an internal-error log.
    EXPECT_EQ(b->DoWeStillExist(4), 0);
    EXPECT_TRUE(LogContains("Internal error."));
}
}  // namespace

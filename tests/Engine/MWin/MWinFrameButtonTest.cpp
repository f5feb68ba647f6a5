// The frame control's close button and Escape key, without a graphics device.
#include "Engine/MWin/MWinFrameButton.h"
#include "tests/Engine/MWin/MWinButtonTestSupport.h"

using namespace mwin_test;

namespace
{
// The counters are globals because the callbacks are plain functions, so SetUp zeroes them before
// each test; Close counts the callback form of the close button, ClosePlain counts the plain form,
// and KeyDown counts keys handed on and returns 1.
int closes = 0, plain_closes = 0, keys = 0;
void Close(MWin*, _MWinButtonCallbackInfo* info, int a, int b)
{
    closes++;
    // The callback info names the frame itself, and both trailing ints arrive as 0 for a close.
    EXPECT_STREQ(info->button_id, "Frame");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}
void ClosePlain() { plain_closes++; }
char KeyDown(int, MWinButton*)
{
    keys++;
    return 1;
}

class MWinFrameButtonTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        closes = plain_closes = keys = 0;
        // On screen 110, 110 to 310, 260; the close button 277 to 307 across, the heading 30 high.
        frame = static_cast<MWinFrameButton*>(window->AddFrameButton("Frame", "MWIN_TEXBUT_NONE", "Title", 10, 10, 200,
                                                                    150));
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->GetType(), MWIN_BUTTON_TYPE_FRAME);
        // The frame is activated here, so every test starts with an active frame.
        frame->Activate();
    }
    MWinFrameButton* frame = nullptr;
};
}  // namespace

TEST_F(MWinFrameButtonTest, ClosesOnTheReleaseOverTheCloseButton)
{
    // AddCloseButton returns 1 when the close button is set up.
    ASSERT_EQ(frame->AddCloseButton(Close, 0), 1);
    // By the layout comment above, x 290 lies inside 277 to 307 and y 135 lies inside the heading
    // rows 110 to 140, so the pointer is over the close button.
    Move(290, 135);
    frame->HandleMouseMove();
    EXPECT_EQ(frame->IsPointerOverClose(), 1);
    // The press is taken (returns 1) but does not close yet; only the following release over the
    // close button calls Close.
    EXPECT_EQ(frame->HandleMouseButtonPressed(0, 1, 0), 1);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(frame->HandleMouseButtonPressed(0, 0, 0), 1);
    EXPECT_EQ(closes, 1);

    // Off the close button presses are not the frame's.
    Move(200, 135);
    // x 200 is still inside the heading but left of 277, so the pointer is not over the close
    // button any more.
    frame->HandleMouseMove();
    EXPECT_EQ(frame->IsPointerOverClose(), 0);
    // A return of 0 means the frame leaves this release to other handlers, and no close happens.
    EXPECT_EQ(frame->HandleMouseButtonPressed(0, 0, 0), 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(MWinFrameButtonTest, MovingTheFrameForgetsThePointer)
{
    frame->AddCloseButton(ClosePlain, 0);
    Move(290, 120);
    frame->HandleMouseMove();
    ASSERT_EQ(frame->IsPointerOverClose(), 1);
    // Moving the frame clears the pointer-over-close state at once, with no new mouse move needed.
    frame->SetOrigPos(20, 10);
    EXPECT_EQ(frame->IsPointerOverClose(), 0);
}

TEST_F(MWinFrameButtonTest, EscapeClosesOnlyWhenAskedElseGoesToTheKeyCallback)
{
    frame->SetKeyDownCB(KeyDown);
    frame->AddCloseButton(ClosePlain, 0);
    // The close button was added with 0 as its second argument, so Escape is not a close and goes
    // to the key callback instead.
    frame->HandleKeyDown(ENG_KEY_ESCAPE);
    EXPECT_EQ(plain_closes, 0);
    EXPECT_EQ(keys, 1);

    // Adding the close button again with 1 replaces the earlier setting; from now on Escape closes
    // and the key callback no longer sees it.
    frame->AddCloseButton(ClosePlain, 1);
    frame->HandleKeyDown(ENG_KEY_ESCAPE);
    EXPECT_EQ(plain_closes, 1);
    EXPECT_EQ(keys, 1);
    // Keys other than Escape still reach the key callback.
    frame->HandleKeyDown('x');
    EXPECT_EQ(keys, 2);

    // The callback form wins when both are set.
    frame->AddCloseButton(Close, 1);
    // With Close now set as well, Escape calls only Close; plain_closes stays at 1.
    frame->HandleKeyDown(ENG_KEY_ESCAPE);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(plain_closes, 1);

    // Reset removes the close button, so a later Escape calls neither close form.
    frame->Reset();
    EXPECT_EQ(frame->HasCloseButton(), 0);
    frame->HandleKeyDown(ENG_KEY_ESCAPE);
    EXPECT_EQ(closes, 1);
}

// A still frame: drawn while it changes, kept once it came out alike twice, put back pixel for
// pixel after that, and drawn afresh as soon as it would change.
#include <vector>

#include "Engine/ALL/EngStillFrame.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

namespace
{
class EngStillFrameTest : public RenderGLTest
{
protected:
  EngTexture picture;
  float alpha = 0.5f;   // what the frame shows; a test changes it
  int draws = 0;        // times the drawing ran (the passes included)

  static void DrawFrame(void* user)
  {
    EngStillFrameTest* test = static_cast<EngStillFrameTest*>(user);
    test->draws++;
    eng_main_device->SetClearColour(0.2f, 0.3f, 0.4f);
    eng_main_device->ClearScreenBuffer();
    eng_main_device->PrepareFor2DIfNeeded(1);
    eng_main_device->EnableBlendingType(0);
    test->picture.SetColour(1, 1, 1, test->alpha);
    test->picture.PositionRatioedAndDraw(60, 40, 300, 200);
    eng_main_device->DisableBlending();
  }

  // One frame as the game draws it: the still frame, then what is on the screen.
  std::vector<unsigned char> Frame(EngStillFrame* frame)
  {
    Clear(1, 1, 1);   // what a swap leaves behind is no part of the next frame
    frame->Render(DrawFrame, this);
    return GLTestWindow::ReadWholeBuffer();
  }
};
}  // namespace

TEST_F(EngStillFrameTest, AFrameAlikeTwiceIsPutBackAfterwards)
{
  ASSERT_TRUE(MakeQuadrants(&picture, 8));
  EngStillFrame frame;
  std::vector<unsigned char> first = Frame(&frame);
  EXPECT_FALSE(frame.IsKept());
  EXPECT_TRUE(Frame(&frame) == first);
  EXPECT_TRUE(frame.IsKept()) << "kept once it came out alike twice";
  EXPECT_EQ(frame.Reused(), 0);
  draws = 0;
  for (int i = 0; i < 3; i++)
    EXPECT_TRUE(Frame(&frame) == first) << "put back " << i;
  EXPECT_EQ(frame.Reused(), 3);
  EXPECT_EQ(draws, 3) << "only the passes ran";
  frame.Destroy();
  EXPECT_FALSE(frame.IsKept());
}

TEST_F(EngStillFrameTest, AChangeIsDrawnAtOnceAndAMovingFrameIsNeverKept)
{
  ASSERT_TRUE(MakeQuadrants(&picture, 8));
  EngStillFrame frame;
  std::vector<unsigned char> still = Frame(&frame);
  Frame(&frame);
  Frame(&frame);
  ASSERT_EQ(frame.Reused(), 1);

  // Moving every frame: each is drawn, what shows is the new frame, and none is kept anew.
  std::vector<unsigned char> moved;
  for (int i = 1; i <= 4; i++)
  {
    alpha = 0.5f + 0.1f * i;
    moved = Frame(&frame);
    EXPECT_TRUE(moved != still) << i;
  }
  EXPECT_EQ(frame.Reused(), 1);
  EngStillFrame fresh;
  EXPECT_TRUE(Frame(&fresh) == moved) << "the changed frame as drawn afresh";

  // Back to the kept picture: put back at once.
  alpha = 0.5f;
  EXPECT_TRUE(Frame(&frame) == still);
  EXPECT_EQ(frame.Reused(), 2);
  frame.Destroy();
  fresh.Destroy();
}

TEST_F(EngStillFrameTest, NewPixelsInATextureAreDrawn)
{
  ASSERT_TRUE(MakeQuadrants(&picture, 8));
  EngStillFrame frame;
  std::vector<unsigned char> before = Frame(&frame);
  Frame(&frame);
  ASSERT_TRUE(Frame(&frame) == before);
  ASSERT_EQ(frame.Reused(), 1);
  picture.Destroy();
  ASSERT_TRUE(MakeSolid(&picture, 8, 0, 200, 0));
  std::vector<unsigned char> after = Frame(&frame);
  EXPECT_TRUE(after != before);
  EXPECT_EQ(frame.Reused(), 1);
  frame.Destroy();
}

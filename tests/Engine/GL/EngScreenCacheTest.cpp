// The screen cache: a kept picture comes back pixel for pixel, only for its own key, size and
// device, keeps inside a crop, and stands aside where block copies can not serve.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngScreenCache.h"
#include "Engine/ALL/EngWindow.h"
#include "tests/support/GLTestWindow.h"

namespace
{
using GLTestWindow::ReadWholeBuffer;

// A picture no two rows or columns of which are alike: a clear and four crops of other colours.
void DrawPattern()
{
  eng_main_device->SetClearColour(0.9f, 0.1f, 0.2f);
  eng_main_device->ClearScreenBuffer();
  for (int i = 0; i < 4; i++)
  {
    // Worked: i = 2 clears the 64 by 41 area at (139, 95) to colour (0.2, 0.4, 0.5).
    eng_main_device->CropToArea(17 + i * 61, 9 + i * 43, 50 + i * 7, 31 + i * 5);
    eng_main_device->SetClearColour(0.1f * i, 0.8f - 0.2f * i, 0.3f + 0.1f * i);
    eng_main_device->ClearScreenBuffer();
  }
  // The crop is off so that later clears and reads cover the whole buffer.
  eng_main_device->TurnOffCrop();
}

void ClearTo(float r, float g, float b)
{
  eng_main_device->SetClearColour(r, g, b);
  eng_main_device->ClearScreenBuffer();
}

class EngScreenCacheTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(GLTestWindow::Open(320, 240)); }
  void TearDown() override
  {
    // Destroy runs before Close, while the window's GL context still exists.
    cache.Destroy();
    GLTestWindow::Close();
  }
  EngScreenCache cache;
};

TEST_F(EngScreenCacheTest, AKeptPictureComesBackPixelForPixelForItsKeyOnly)
{
  EXPECT_EQ(cache.Draw(1), 0);   // nothing kept yet
  DrawPattern();
  std::vector<unsigned char> drawn = ReadWholeBuffer();
  ASSERT_TRUE(cache.Capture(1));
  ClearTo(0.0f, 0.0f, 1.0f);
  EXPECT_EQ(cache.Draw(2), 0);   // another picture
  // Key 2 drew nothing, so the blue clear is still on screen.
  EXPECT_TRUE(ReadWholeBuffer() != drawn);
  ASSERT_TRUE(cache.Draw(1));
  EXPECT_TRUE(ReadWholeBuffer() == drawn);
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);

  // After Invalidate even the captured key draws nothing.
  cache.Invalidate();
  EXPECT_EQ(cache.Draw(1), 0);
}

TEST_F(EngScreenCacheTest, TheCopyKeepsInsideACropAndTheWholePictureIsKept)
{
  DrawPattern();
  std::vector<unsigned char> drawn = ReadWholeBuffer();
  eng_main_device->CropToArea(100, 100, 50, 50);
  ASSERT_TRUE(cache.Capture(3));   // the crop does not cut what is kept
  eng_main_device->TurnOffCrop();
  ClearTo(0.0f, 0.0f, 0.0f);
  eng_main_device->CropToArea(0, 0, 10, 10);
  // Drawing inside the 10 by 10 crop changes only that corner.
  ASSERT_TRUE(cache.Draw(3));
  eng_main_device->TurnOffCrop();
  unsigned char inside[4], outside[4];
  GLTestWindow::ReadPixel(5, 5, inside);
  GLTestWindow::ReadPixel(200, 200, outside);
  // ReadWholeBuffer rows run bottom-up at 4 bytes per pixel, so pixel (5, 5) counted from the top
  // is at ((239 - 5) * 320 + 5) * 4 = 299540.
  EXPECT_EQ(inside[0], drawn[((239 - 5) * 320 + 5) * 4]);
  EXPECT_EQ(outside[0], 0);
  // Drawn again without a crop, the whole picture returns, so the capture taken under a crop kept
  // all of it.
  ASSERT_TRUE(cache.Draw(3));
  EXPECT_TRUE(ReadWholeBuffer() == drawn);
}

TEST_F(EngScreenCacheTest, ANewSizeOrANewDeviceNeedsThePictureDrawnAfresh)
{
  DrawPattern();
  ASSERT_TRUE(cache.Capture(1));
  _EngWindowResChangeSettings change = {};
  change.in_use = 1;
  change.windowed = 1;
  change.width = 400;
  change.height = 300;
  eng_main_window->ChangeDeviceResolutionOnNextTick(&change, nullptr, nullptr);
  // GetWindowEvents carries out the change asked for on the next tick. The old capture no longer
  // draws at the new size.
  eng_main_window->GetWindowEvents();
  ASSERT_EQ(eng_main_window_width, 400);
  EXPECT_EQ(cache.Draw(1), 0);
  DrawPattern();
  std::vector<unsigned char> drawn = ReadWholeBuffer();
  ASSERT_TRUE(cache.Capture(1));
  ClearTo(0.0f, 0.0f, 0.0f);
  ASSERT_TRUE(cache.Draw(1));
  EXPECT_TRUE(ReadWholeBuffer() == drawn);

  eng_main_window->RecreateDeviceOnNextTick();
  // Recreating the device likewise drops the capture. A fresh capture taken afterwards comes back
  // equal to the 400 by 300 picture.
  eng_main_window->GetWindowEvents();
  ASSERT_TRUE(eng_main_device && eng_main_device->IsReady());
  EXPECT_EQ(cache.Draw(1), 0);
  DrawPattern();
  ASSERT_TRUE(cache.Capture(1));
  ClearTo(0.0f, 0.0f, 0.0f);
  ASSERT_TRUE(cache.Draw(1));
  EXPECT_TRUE(ReadWholeBuffer() == drawn);
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST(EngScreenCacheFullScreenTest, TheOffScreenBufferIsKeptAndPutBack)
{
  ASSERT_TRUE(GLTestWindow::Open(400, 300, nullptr, 0));
  EngScreenCache cache;
  DrawPattern();
  std::vector<unsigned char> drawn = ReadWholeBuffer();
  ASSERT_TRUE(cache.Capture(1));
  ClearTo(0.0f, 0.0f, 0.0f);
  ASSERT_TRUE(cache.Draw(1));
  EXPECT_TRUE(ReadWholeBuffer() == drawn);
  // The cache is destroyed before the window closes, as in the fixture's TearDown.
  cache.Destroy();
  GLTestWindow::Close();
}

TEST(EngScreenCacheMultisampleTest, AMultisampledBufferIsLeftToOrdinaryDrawing)
{
  ASSERT_TRUE(GLTestWindow::Open(320, 240, nullptr, 1, 4));
  EngScreenCache cache;
  DrawPattern();
  // With this window, Capture and Draw both return 0 and leave no GL error, so the caller draws in
  // the ordinary way.
  EXPECT_EQ(cache.Capture(1), 0);
  EXPECT_EQ(cache.Draw(1), 0);
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
  cache.Destroy();
  GLTestWindow::Close();
}
}  // namespace

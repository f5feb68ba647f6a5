// The render device on a real OpenGL context: creation, the frame bracket, clearing, presenting,
// the GL error check and teardown.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngDeviceGL.h"
#include "Engine/GL/EngUtilsGL.h"
#include "tests/support/GLTestWindow.h"

namespace
{
// Each test gets a freshly opened 640 x 480 window, and the checks on eng_main_device and the
// window-size globals depend on that size.
class EngDeviceTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(GLTestWindow::Open(640, 480)); }
  void TearDown() override { GLTestWindow::Close(); }
};

// Reads one pixel through GLTestWindow and compares only red, green and blue, each within 2 of the
// expected value, so framebuffer rounding does not fail the test; alpha is ignored.
void ExpectPixel(int x, int y, int r, int g, int b)
{
  // Zeroed so that a failed read shows up as black rather than as indeterminate bytes.
  unsigned char rgba[4] = {0, 0, 0, 0};
  GLTestWindow::ReadPixel(x, y, rgba);
  EXPECT_NEAR(rgba[0], r, 2) << "at " << x << "," << y;
  EXPECT_NEAR(rgba[1], g, 2) << "at " << x << "," << y;
  EXPECT_NEAR(rgba[2], b, 2) << "at " << x << "," << y;
}
}  // namespace

TEST_F(EngDeviceTest, IsReadyWithTheWindowGlobalsAndLimits)
{
  EXPECT_TRUE(eng_main_device->IsReady());
  EXPECT_TRUE(eng_main_device->HasContext());
  EXPECT_EQ(eng_gl_3d_setup, 1);
  EXPECT_EQ(eng_main_window_width, 640);
  EXPECT_EQ(eng_main_window_height, 480);
  EXPECT_GT(eng_main_device_gl->GetMaxTextureSize(), 256);
  // A result of 0 means this context accepts textures whose sides are not powers of two.
  EXPECT_EQ(eng_main_device_gl->ArePowerOfTwoTexturesNeeded(), 0);
  EXPECT_GE(eng_main_device_gl->GetGLVersion(), 1.2f);
  _EngDeviceViewport* full = eng_main_device->GetFullScreenViewport();
  EXPECT_EQ(full->width, 640);
  EXPECT_EQ(full->height, 480);
}

TEST_F(EngDeviceTest, ClearColourReachesTheFramebuffer)
{
  eng_main_device->SetClearColour(1.0f, 0.0f, 0.0f);
  eng_main_device->ClearScreenAndDepthBuffers();
  ExpectPixel(0, 0, 255, 0, 0);
  ExpectPixel(639, 479, 255, 0, 0);
  _ColourRGB c;
  eng_main_device->GetClearColour(&c);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 0.0f);
  // Passing null resets the clear colour to black, as both the pixel check and the read-back below
  // confirm.
  eng_main_device->SetClearColour(nullptr);
  eng_main_device->ClearScreenBuffer();
  ExpectPixel(320, 240, 0, 0, 0);
  float r = -1, g = -1, b = -1;
  // Null out-pointers are skipped: g keeps its -1 sentinel, so the getter writes only the
  // components it is asked for.
  eng_main_device->GetClearColour(&r, nullptr, &b);
  EXPECT_EQ(r, 0.0f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(g, -1.0f);
  // Returns true when no GL error is pending after the clears.
  EXPECT_TRUE(EngUtilsGL_ErrorCheck("test", "after clearing", 1));
}

TEST_F(EngDeviceTest, ClearScreenClearsDepthOnlyWhenTheDepthBufferIsInUse)
{
  // Depth 0.5 everywhere, then ClearScreen without the depth buffer must keep it.
  glClearDepth(0.5);
  // ClearDepthBuffer uses GL's current clear depth, so this fills the depth buffer with 0.5.
  eng_main_device->ClearDepthBuffer();
  // With the clear depth back at 1.0, the two outcomes differ: a depth clear by ClearScreen gives
  // 1.0, while no depth clear leaves 0.5.
  glClearDepth(1.0);
  eng_main_device->UseDepthBuffer(0);
  eng_main_device->ClearScreen();
  float depth = 0.0f;
  glReadPixels(10, 10, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_NEAR(depth, 0.5f, 0.01f);
  eng_main_device->UseDepthBuffer(1);
  eng_main_device->ClearScreen();
  glReadPixels(10, 10, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_NEAR(depth, 1.0f, 0.01f);
}

TEST_F(EngDeviceTest, RenderingBracket)
{
  EXPECT_EQ(eng_main_device->IsRenderingOn(), 0);
  // Returns 1 when it opens a frame; BeginRenderingIfNeeded then returns 0 because a frame is
  // already open.
  EXPECT_EQ(eng_main_device->BeginRendering(), 1);
  EXPECT_EQ(eng_main_device->BeginRenderingIfNeeded(), 0);
  EXPECT_EQ(eng_main_device->IsRenderingOn(), 1);
  eng_main_device->EndRendering();
  EXPECT_EQ(eng_main_device->IsRenderingOn(), 0);
  // Ending twice only logs "Not rendering".
  eng_main_device->EndRendering();
  EXPECT_EQ(eng_main_device->IsRenderingOn(), 0);
  // With no frame open, the call opens one and returns 1, so the EndRendering that follows closes
  // it before the next test.
  EXPECT_EQ(eng_main_device->BeginRenderingIfNeeded(), 1);
  eng_main_device->EndRendering();
}

TEST_F(EngDeviceTest, SetCurrentColourWhiteChecksFirst)
{
  glColor4f(1, 1, 1, 1);
  // Returns 0 when the current colour is already white under checking, and 1 when it had to set
  // it.
  EXPECT_EQ(eng_main_device->SetCurrentColourWhite_GL(1), 0);
  glColor4f(0.5f, 1, 1, 1);
  EXPECT_EQ(eng_main_device->SetCurrentColourWhite_GL(1), 1);
  GLfloat c[4];
  glGetFloatv(GL_CURRENT_COLOR, c);
  EXPECT_EQ(c[0], 1.0f);
  // With 0 it returns 1 even though the colour is white, so 0 skips the check.
  EXPECT_EQ(eng_main_device->SetCurrentColourWhite_GL(0), 1);
}

TEST_F(EngDeviceTest, ErrorCheckReportsAtMostOneHundredErrors)
{
  // Lowers the report budget to 2 so the test can watch it run out.
  EngUtilsGL_SetErrorReportsLeft(2);
  glEnable(0x1234);  // GL_INVALID_ENUM
  EXPECT_EQ(EngUtilsGL_ErrorCheck("test", "first", 1), 0);
  EXPECT_EQ(EngUtilsGL_GetErrorReportsLeft(), 1);
  glEnable(0x1234);
  EXPECT_EQ(EngUtilsGL_ErrorCheck("test", "last", 1), 0);
  EXPECT_EQ(EngUtilsGL_GetErrorReportsLeft(), 0);
  glEnable(0x1234);
  // With the budget at 0, the pending error still makes the check return 0, but the budget does
  // not go below 0.
  EXPECT_EQ(EngUtilsGL_ErrorCheck("test", "not logged", 1), 0);
  EXPECT_EQ(EngUtilsGL_GetErrorReportsLeft(), 0);
  // Returns 1 because each earlier check consumed the pending error.
  EXPECT_EQ(EngUtilsGL_ErrorCheck("test", "none", 1), 1);
  // The budget persists across tests, so it is restored here.
  EngUtilsGL_SetErrorReportsLeft(100);
}

TEST_F(EngDeviceTest, SwapPresentsWithoutErrors)
{
  eng_main_device->SetClearColour(0.0f, 0.0f, 1.0f);
  eng_main_device->ClearScreenBuffer();
  eng_main_device->SwapBuffers();
  EXPECT_TRUE(EngUtilsGL_ErrorCheck("test", "after swap", 1));
}

TEST(EngDeviceNoWindowTest, OperationsBeforeSetUpDoNothing)
{
  EXPECT_EQ(eng_main_device, nullptr);
  // No fixture runs, so there is no window and no global device.
  EngDevice device(nullptr);
  // Without a back end every operation does nothing and returns 0.
  EXPECT_EQ(device.IsReady(), 0);
  EXPECT_EQ(device.BeginRendering(), 0);
  EXPECT_EQ(device.GetFullScreenViewport(), nullptr);
  // Without a window the back end cannot be created.
  EXPECT_EQ(device.Create(1, 640, 480, 32, 60), 0);
  ASSERT_NE(eng_main_device_gl, nullptr);
  EXPECT_EQ(eng_gl_3d_setup, 0);
  // Without a window the full viewport is 640 x 480.
  EXPECT_EQ(device.GetFullScreenViewport()->width, 640);
  EXPECT_EQ(device.GetFullScreenViewport()->height, 480);
  device.SetClearColour(0.25f, 0.5f, 0.75f);
  float r = 0;
  device.GetClearColour(&r, nullptr, nullptr);
  EXPECT_EQ(r, 0.25f);
  EXPECT_EQ(device.BeginRendering(), 0);
  device.Destroy();
  // Destroy releases the back end and clears the global.
  EXPECT_EQ(eng_main_device_gl, nullptr);
}

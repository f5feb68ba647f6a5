// The full-screen off-screen buffer keeps the BGRA pixel order where it is single-sampled (the
// order the software renderer's fast paths serve), and is drawn, read back and presented like the
// window's own buffer.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngDeviceGL.h"
#include "Engine/LNX/EngWindow_LNX.h"
#include "tests/support/GLTestWindow.h"

namespace
{
GLint ReadFormatOfDrawBuffer()
{
  GLint format = 0;
  glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
  return format;
}

TEST(EngOffscreenBufferTest, TheSingleSampledBufferHasTheWindowsPixelOrder)
{
  ASSERT_TRUE(GLTestWindow::Open(640, 480));
  GLint window_format = ReadFormatOfDrawBuffer();
  GLTestWindow::Close();

  ASSERT_TRUE(GLTestWindow::Open(640, 480, nullptr, 0));
  ASSERT_TRUE(eng_main_device_gl->HasOffscreenBuffer());
  // Mesa names a BGRA buffer's own order as the one to read it in (a 24-bit window's, without
  // alpha, it names as RGBA).
  EXPECT_EQ(ReadFormatOfDrawBuffer(), GL_BGRA) << "the window reads as " << window_format;
  GLint type = GL_NONE;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                        GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
  EXPECT_EQ(type, GL_TEXTURE);
  eng_main_device->SetClearColour(1.0f, 0.0f, 0.0f);
  eng_main_device->ClearScreenBuffer();
  unsigned char rgba[4];
  GLTestWindow::ReadPixel(5, 5, rgba);
  EXPECT_EQ(rgba[0], 255);
  EXPECT_EQ(rgba[2], 0);
  eng_main_device->SwapBuffers();
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
  GLTestWindow::Close();
}

// Draws a blue screen with a green box whose edges lie on whole pixels, so that anti-aliasing
// leaves it as it is, and presents it.
void DrawBoxAndPresent()
{
  eng_main_device->SetClearColour(0.0f, 0.0f, 1.0f);
  eng_main_device->ClearScreenBuffer();
  glEnable(GL_SCISSOR_TEST);
  glScissor(100, 80, 200, 150);
  glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  eng_main_device->SwapBuffers();
}

// What the swap sent to the window, at the window's own size. Mesa's software renderer copies
// the back buffer to the window and keeps it, so it still holds the presented picture (the
// window itself stays at its first size on an X server without a window manager).
std::vector<unsigned char> ReadPresentedPicture(int* width, int* height)
{
  SDL_GL_GetDrawableSize(EngWindow_GetSdlWindow(), width, height);
  std::vector<unsigned char> rgba((size_t)*width * *height * 4);
  GLint read_fbo = 0, read_buffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_fbo);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glGetIntegerv(GL_READ_BUFFER, &read_buffer);
  glReadBuffer(GL_BACK);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, *width, *height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glReadBuffer((GLenum)read_buffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, (GLuint)read_fbo);
  return rgba;
}

TEST(EngOffscreenBufferTest, AMultisampledBufferStaysARenderbuffer)
{
  ASSERT_TRUE(GLTestWindow::Open(640, 480, nullptr, 0, 4));
  ASSERT_TRUE(eng_main_device_gl->HasOffscreenBuffer());
  GLint type = GL_NONE;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                        GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
  EXPECT_EQ(type, GL_RENDERBUFFER);
  eng_main_device->SetClearColour(0.0f, 0.0f, 1.0f);
  eng_main_device->ClearScreenBuffer();
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
  GLTestWindow::Close();
}

// Full screen at a resolution other than the screen's is scaled up on every swap; with
// anti-aliasing the samples are resolved first, and the screen shows the same picture.
TEST(EngOffscreenBufferTest, AMultisampledBufferIsPresentedLikeASingleSampledOne)
{
  ASSERT_TRUE(GLTestWindow::Open(640, 480, nullptr, 0, 0));
  ASSERT_TRUE(eng_main_device_gl->HasOffscreenBuffer());
  DrawBoxAndPresent();
  ASSERT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
  int plain_w = 0, plain_h = 0;
  std::vector<unsigned char> plain = ReadPresentedPicture(&plain_w, &plain_h);
  GLTestWindow::Close();

  ASSERT_TRUE(GLTestWindow::Open(640, 480, nullptr, 0, 4));
  ASSERT_TRUE(eng_main_device_gl->HasOffscreenBuffer());
  // The samples are the off-screen buffer's; the window, which takes the scaled copy, has none.
  GLint offscreen = 0, offscreen_samples = 0, window_samples = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &offscreen);
  glGetIntegerv(GL_SAMPLES, &offscreen_samples);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glGetIntegerv(GL_SAMPLES, &window_samples);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, (GLuint)offscreen);
  EXPECT_GE(offscreen_samples, 4);
  EXPECT_EQ(window_samples, 0);
  for (int frame = 0; frame < 3; frame++)
  {
    DrawBoxAndPresent();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR) << "after swap " << frame;
  }
  int msaa_w = 0, msaa_h = 0;
  std::vector<unsigned char> msaa = ReadPresentedPicture(&msaa_w, &msaa_h);
  // The device goes on drawing into its own buffer after the swap.
  GLint draw_fbo = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_fbo);
  EXPECT_NE(draw_fbo, 0);
  GLTestWindow::Close();

  ASSERT_EQ(msaa_w, plain_w);
  ASSERT_EQ(msaa_h, plain_h);
  ASSERT_NE(plain_w, 640) << "the screen must differ from the chosen resolution";
  // The box, scaled to the screen, lands where it does without anti-aliasing.
  size_t differing = 0;
  for (size_t i = 0; i < plain.size(); i++)
    if (plain[i] != msaa[i])
      differing++;
  EXPECT_EQ(differing, 0u);
  // And it is really there: green in the box's middle, blue in a corner.
  auto at = [&](const std::vector<unsigned char>& rgba, int x, int y) {
    return &rgba[((size_t)y * plain_w + x) * 4];
  };
  const unsigned char* inside = at(msaa, 200 * plain_w / 640, 155 * plain_h / 480);
  EXPECT_EQ(inside[1], 255);
  EXPECT_EQ(inside[2], 0);
  const unsigned char* corner = at(msaa, 2, 2);
  EXPECT_EQ(corner[1], 0);
  EXPECT_EQ(corner[2], 255);
}
}  // namespace

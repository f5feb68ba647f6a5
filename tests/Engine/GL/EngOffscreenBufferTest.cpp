// The full-screen off-screen buffer keeps the BGRA pixel order where it is single-sampled (the
// order the software renderer's fast paths serve), and is drawn, read back and presented like the
// window's own buffer.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngDeviceGL.h"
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
}  // namespace

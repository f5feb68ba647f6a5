// The depth buffer is there unless the program asked for none before its window was made, in the
// window's own buffers and in the full-screen off-screen buffer alike.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngDeviceGL.h"
#include "tests/support/GLTestWindow.h"

namespace
{
// Depth bits of the buffer being drawn: the window's or the off-screen one.
int DepthBitsOfDrawBuffer()
{
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  if (framebuffer == 0)
  {
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    return bits;
  }
  GLint type = GL_NONE;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                        GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
  if (type == GL_NONE)
    return 0;
  GLint bits = 0;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                        GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
  return bits;
}

struct DepthCase
{
  char asked;
  char windowed;
};

TEST(EngDeviceGLDepthBufferTest, ADepthBufferOnlyWhenAskedFor)
{
  const DepthCase cases[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
  for (const DepthCase& c : cases)
  {
    EngWindowAskForDepthBuffer(c.asked);
    ASSERT_TRUE(GLTestWindow::Open(640, 480, nullptr, c.windowed));
    EXPECT_EQ(eng_main_device_gl->HasOffscreenBuffer(), c.windowed ? 0 : 1);
    if (c.asked)
      EXPECT_GE(DepthBitsOfDrawBuffer(), 16) << (int)c.windowed;
    else
      EXPECT_EQ(DepthBitsOfDrawBuffer(), 0) << (int)c.windowed;
    // Clearing and drawing work the same either way.
    eng_main_device->SetClearColour(0.0f, 0.0f, 1.0f);
    eng_main_device->ClearScreenAndDepthBuffers();
    unsigned char rgba[4];
    GLTestWindow::ReadPixel(5, 5, rgba);
    EXPECT_EQ(rgba[2], 255);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    GLTestWindow::Close();
  }
  EngWindowAskForDepthBuffer(1);
}
}  // namespace

// The texture-only copy program: built on a context with shaders, made current and put back,
// refused when not allowed, and a kept picture comes back the same through it and through the
// fixed-function path.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngScreenCache.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngCopyProgramGL.h"
#include "tests/support/GLTestWindow.h"

namespace
{
using GLTestWindow::ReadWholeBuffer;

// Every pixel of a different colour, so that a copy off by one row or column shows.
void DrawGradient()
{
  int w = eng_main_window_width, h = eng_main_window_height;
  std::vector<unsigned char> rgba((size_t)w * h * 4);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
    {
      unsigned char* p = &rgba[((size_t)y * w + x) * 4];
      p[0] = (unsigned char)(x * 3 + y);
      p[1] = (unsigned char)(y * 5);
      p[2] = (unsigned char)(x ^ y);
      p[3] = 255;
    }
  glWindowPos2i(0, 0);
  glDrawPixels(w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

class EngCopyProgramGLTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(GLTestWindow::Open(320, 240)); }
  void TearDown() override
  {
    EngCopyProgramGL_Allow(1);
    cache.Destroy();
    GLTestWindow::Close();
  }
  EngScreenCache cache;
};

TEST_F(EngCopyProgramGLTest, TheProgramIsMadeCurrentAndThePreviousOnePutBack)
{
  ASSERT_TRUE(GLEW_VERSION_2_0);   // Mesa's software renderer has shaders
  ASSERT_TRUE(EngCopyProgramGL_Use());
  GLint current = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  EXPECT_NE(current, 0);
  EngCopyProgramGL_Done();
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  EXPECT_EQ(current, 0);

  EngCopyProgramGL_Allow(0);
  EXPECT_EQ(EngCopyProgramGL_Use(), 0);
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(EngCopyProgramGLTest, AKeptPictureComesBackTheSameThroughTheProgramAndTheFixedFunctions)
{
  DrawGradient();
  std::vector<unsigned char> drawn = ReadWholeBuffer();
  ASSERT_TRUE(cache.Capture(1));
  eng_main_device->SetClearColour(0.0f, 0.0f, 0.0f);
  eng_main_device->ClearScreenBuffer();
  ASSERT_TRUE(cache.Draw(1));
  EXPECT_TRUE(ReadWholeBuffer() == drawn);

  EngCopyProgramGL_Allow(0);
  eng_main_device->ClearScreenBuffer();
  ASSERT_TRUE(cache.Draw(1));
  EXPECT_TRUE(ReadWholeBuffer() == drawn);
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(EngCopyProgramGLTest, ANewDeviceBuildsTheProgramAgain)
{
  ASSERT_TRUE(EngCopyProgramGL_Use());
  EngCopyProgramGL_Done();
  eng_main_window->RecreateDeviceOnNextTick();
  eng_main_window->GetWindowEvents();
  ASSERT_TRUE(eng_main_device && eng_main_device->IsReady());
  ASSERT_TRUE(EngCopyProgramGL_Use());
  GLint current = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  EXPECT_TRUE(glIsProgram((GLuint)current));
  EngCopyProgramGL_Done();
  DrawGradient();
  std::vector<unsigned char> drawn = ReadWholeBuffer();
  ASSERT_TRUE(cache.Capture(2));
  eng_main_device->ClearScreenBuffer();
  ASSERT_TRUE(cache.Draw(2));
  EXPECT_TRUE(ReadWholeBuffer() == drawn);
}
}  // namespace

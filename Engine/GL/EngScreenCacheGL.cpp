// The screen cache on OpenGL: a framebuffer object with one colour buffer of the drawing buffer's
// size, filled and put back with same-size, nearest-pixel framebuffer blits.
#include "Engine/ALL/EngScreenCache.h"

#include <GL/glew.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngDeviceGL.h"

EngScreenCache::EngScreenCache()
    : m_framebuffer(0), m_colour(0), m_context_serial(0), m_width(0), m_height(0), m_key(0), m_valid(0)
{
}

EngScreenCache::~EngScreenCache()
{
  // Without a device the buffers went with their context.
  if (eng_gl_3d_setup)
    Destroy();
}

void EngScreenCache::Destroy()
{
  m_valid = 0;
  if (m_context_serial == eng_gl_context_serial && eng_gl_3d_setup)
  {
    if (m_colour)
      glDeleteRenderbuffers(1, &m_colour);
    if (m_framebuffer)
      glDeleteFramebuffers(1, &m_framebuffer);
  }
  m_framebuffer = m_colour = 0;
  m_width = m_height = 0;
}

// Block copies serve a single-sampled drawing buffer of the window's size on a device with
// framebuffer objects.
char EngScreenCache::CanServeDrawBuffer(int* width, int* height)
{
  if (!eng_gl_3d_setup || !eng_main_device_gl || !eng_main_device_gl->HasContext())
    return 0;
  if (!GLEW_VERSION_3_0 && !GLEW_ARB_framebuffer_object)
    return 0;
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  if (samples > 0)
    return 0;
  *width = eng_main_window_width;
  *height = eng_main_window_height;
  return *width > 0 && *height > 0;
}

char EngScreenCache::MakeBuffer(int width, int height)
{
  if (m_context_serial != eng_gl_context_serial)
  {
    // Made on a device that has gone: its names mean nothing now.
    m_framebuffer = m_colour = 0;
    m_context_serial = eng_gl_context_serial;
  }
  if (m_framebuffer && m_width == width && m_height == height)
    return 1;
  Destroy();
  m_context_serial = eng_gl_context_serial;
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &m_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glGenRenderbuffers(1, &m_colour);
  glBindRenderbuffer(GL_RENDERBUFFER, m_colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
  char complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)previous);
  if (!complete)
  {
    DebugErrorAlt(ENG_FUNC, "Cache buffer of %d x %d incomplete", width, height);
    Destroy();
    return 0;
  }
  m_width = width;
  m_height = height;
  return 1;
}

char EngScreenCache::Capture(int key)
{
  int width = 0, height = 0;
  m_valid = 0;
  if (!CanServeDrawBuffer(&width, &height) || !MakeBuffer(width, height))
    return 0;
  GLint drawing = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  // The whole picture is kept, whatever part of it a crop leaves to later drawing.
  GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  if (scissor)
    glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, (GLuint)drawing);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)drawing);
  if (scissor)
    glEnable(GL_SCISSOR_TEST);
  m_key = key;
  m_valid = glGetError() == GL_NO_ERROR;
  return m_valid;
}

char EngScreenCache::Draw(int key)
{
  int width = 0, height = 0;
  if (!m_valid || m_key != key || m_context_serial != eng_gl_context_serial)
    return 0;
  if (!CanServeDrawBuffer(&width, &height) || width != m_width || height != m_height)
    return 0;
  GLint drawing = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  // Like any drawing, the copy keeps inside a crop.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)drawing);
  return 1;
}

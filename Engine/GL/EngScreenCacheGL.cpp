// The screen cache on OpenGL: a framebuffer object whose colour buffer is a texture of the
// drawing buffer's size, filled with a same-size blit and put back as one unscaled,
// nearest-texel, texture-only quad. The quad is drawn by the renderer's own threads (a blit back
// would be copied on the game's thread) and is the plain copy a software renderer does fastest:
// the texture is kept in the window's BGRA order, the quad is one screen-aligned rectangle (a
// fan, which llvmpipe takes as a rectangle, where a strip stays two triangles) and it is drawn by
// the texture-only copy program where the context has one.
#include "Engine/ALL/EngScreenCache.h"

#include <GL/glew.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDrawSignature.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngCopyProgramGL.h"
#include "Engine/GL/EngDrawGL.h"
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
      glDeleteTextures(1, &m_colour);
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
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  glGenTextures(1, &m_colour);
  glBindTexture(GL_TEXTURE_2D, m_colour);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // BGRA, the window's own order: the copies are plain memory copies. The internal format is the
  // unsized GL_RGBA (eight bits a channel here), which lets Mesa keep the order given; a sized
  // GL_RGBA8 is always stored as RGBA, off the fast path.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  EngDrawTextureChangedGL(m_colour);
  glBindTexture(GL_TEXTURE_2D, (GLuint)texture);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colour, 0);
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
  // A signature pass draws nothing: what the buffer holds then is not the frame.
  if (EngDrawSignatureIsRecording())
  {
    EngDrawSignatureCannotFollow();
    return 0;
  }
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
  EngDrawTextureChangedGL(m_colour);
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
  // Like any drawing, the copy keeps inside a crop; everything else it changes it puts back.
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_VIEWPORT_BIT);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glViewport(0, 0, width, height);
  glDisable(GL_BLEND);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_FOG);
  glDisable(GL_CULL_FACE);
  glDisable(GL_COLOR_SUM);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, m_colour);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  static const float verts[8] = {-1, -1, 1, -1, 1, 1, -1, 1};
  static const float coords[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, verts);
  glTexCoordPointer(2, GL_FLOAT, 0, coords);
  char program = EngCopyProgramGL_Use();
  EngDrawArraysGL(GL_TRIANGLE_FAN, 0, 4);
  if (program)
    EngCopyProgramGL_Done();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopClientAttrib();
  glPopAttrib();
  glBindTexture(GL_TEXTURE_2D, (GLuint)texture);
  return 1;
}

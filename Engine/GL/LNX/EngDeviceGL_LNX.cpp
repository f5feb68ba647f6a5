// The OpenGL context on SDL2. The window's visual (colour, depth, double buffer, samples) was
// chosen when the window was made (no depth when the program asked for none); here the context
// is made current, the loop paces itself (no vertical sync) and full screen gets its off-screen
// buffer of the chosen resolution.
#include <GL/glew.h>
#include <SDL2/SDL.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngDeviceGL.h"
#include "Engine/GL/EngDrawGL.h"
#include "Engine/GL/EngUtilsGL.h"
#include "Engine/LNX/EngWindow_LNX.h"

static const char* eng_context_label = "SetupContext_LNX";

char EngDeviceGL::SetupContext_LNX()
{
  for (;;)
  {
    char full_screen = !eng_main_window_windowed;
    SDL_Window* window = EngWindow_GetSdlWindow();
    if (!window)
    {
      DebugErrorAlt(ENG_FUNC, "No window");
      return 0;
    }
    if (!EngWindow_PixelFormatAccepted_LNX())
    {
      DebugErrorAlt(ENG_FUNC, "GetPixelFormat() failed:");
      if (!full_screen)
        return 0;
      DebugErrorAlt(ENG_FUNC, "Trying windowed mode...");
      if (!eng_main_window || !eng_main_window->RecreateWindow_LNX(1))
        return 0;
      continue;
    }

    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
    {
      DebugErrorAlt(ENG_FUNC, "OpenGL context creation failed. [%s]", SDL_GetError());
      return 0;
    }
    m_context = context;
    eng_gl_context_serial++;
    if (SDL_GL_MakeCurrent(window, context) != 0)
    {
      DebugErrorAlt(ENG_FUNC, "Could not make the context current. [%s]", SDL_GetError());
      DestroyContext_LNX();
      return 0;
    }

    // A context without the samples asked for counts as a refused pixel format. Scaled full
    // screen keeps its samples in the off-screen buffer instead: its window must have none, as
    // the scaled copy cannot go into a multisampled window.
    int drawable_w = 0, drawable_h = 0;
    SDL_GL_GetDrawableSize(window, &drawable_w, &drawable_h);
    char scaled = full_screen && (drawable_w != eng_main_window_width || drawable_h != eng_main_window_height);
    int samples = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    if (scaled ? samples > 0 : (eng_main_window_aa > 0 && samples < eng_main_window_aa))
    {
      if (scaled)
        DebugErrorAlt(ENG_FUNC, "GetPixelFormat() failed: %d samples on a scaled full-screen window", samples);
      else
        DebugErrorAlt(ENG_FUNC, "GetPixelFormat() failed: %d samples instead of %d", samples, eng_main_window_aa);
      DestroyContext_LNX();
      if (!full_screen)
        return 0;
      DebugErrorAlt(ENG_FUNC, "Trying windowed mode...");
      if (!eng_main_window || !eng_main_window->RecreateWindow_LNX(1))
        return 0;
      continue;
    }

    // The main loop paces itself.
    SDL_GL_SetSwapInterval(0);
    if (!EngUtilsGL_ErrorCheck(eng_context_label, "After making the context current", 0))
    {
      DestroyContext_LNX();
      return 0;
    }

    MiscInitGlew();
    if (scaled)
    {
      if (!CreateOffscreenBuffer_LNX(eng_main_window_width, eng_main_window_height, eng_main_window_aa))
      {
        DestroyContext_LNX();
        return 0;
      }
    }

    if (eng_app_delegate_is_ready)
      SetupView_LNX();
    else if (!eng_gl_3d_setup)
    {
      // Apply the defaults now; drawing starts once the window is set up and attaches us.
      eng_gl_3d_setup = 1;
      SetDefaultSettings();
      eng_gl_3d_setup = 0;
    }
    return 1;
  }
}

void EngDeviceGL::SetupView_LNX()
{
  if (!m_context)
    return;
  SDL_Window* window = EngWindow_GetSdlWindow();
  if (!window)
    return;
  SDL_GL_MakeCurrent(window, (SDL_GLContext)m_context);
  if (m_fbo)
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  EngUtilsGL_ErrorCheck("SetupView_LNX", "After attaching the context", 0);
  if (!eng_gl_3d_setup)
  {
    eng_gl_3d_setup = 1;
    SetDefaultSettings();
  }
}

void EngDeviceGL::DestroyContext_LNX()
{
  if (m_context)
  {
    DestroyOffscreenBuffer_LNX();
    SDL_Window* window = EngWindow_GetSdlWindow();
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext((SDL_GLContext)m_context);
    m_context = nullptr;
  }
  m_pixel_format = nullptr;
  eng_gl_3d_setup = 0;
}

// A colour texture in the window's BGRA order, attached to the bound framebuffer: the software
// renderer's fast paths draw into BGRA buffers only, and copies between buffers of one order are
// straight copies. The unsized GL_RGBA lets Mesa keep the order given; a sized GL_RGBA8 texture
// or renderbuffer is always stored as RGBA.
static GLuint AttachWindowOrderTexture(int width, int height)
{
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  EngDrawTextureChangedGL(texture);
  glBindTexture(GL_TEXTURE_2D, (GLuint)bound);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  return texture;
}

char EngDeviceGL::CreateOffscreenBuffer_LNX(int width, int height, int samples)
{
  if (!GLEW_VERSION_3_0 && !GLEW_ARB_framebuffer_object)
  {
    DebugErrorAlt(ENG_FUNC, "No framebuffer objects: full screen needs them");
    return 0;
  }
  GLint max_samples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
  if (samples > max_samples)
    samples = max_samples;
  m_fbo_width = width;
  m_fbo_height = height;
  glGenFramebuffers(1, &m_fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  if (samples > 0)
  {
    glGenRenderbuffers(1, &m_fbo_colour);
    glBindRenderbuffer(GL_RENDERBUFFER, m_fbo_colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_fbo_colour);
  }
  else
  {
    m_fbo_colour_texture = AttachWindowOrderTexture(width, height);
  }
  if (EngWindowIsDepthBufferAskedFor())
  {
    glGenRenderbuffers(1, &m_fbo_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_fbo_depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_fbo_depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
  {
    DebugErrorAlt(ENG_FUNC, "Off-screen buffer of %d x %d incomplete", width, height);
    DestroyOffscreenBuffer_LNX();
    return 0;
  }
  if (samples > 0)
  {
    // A multisampled buffer is resolved at its own size before it is scaled.
    glGenFramebuffers(1, &m_resolve_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_resolve_fbo);
    // The resolved frame is scaled from the same kind of buffer as a single-sampled one.
    m_resolve_colour_texture = AttachWindowOrderTexture(width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
      DebugErrorAlt(ENG_FUNC, "Resolve buffer of %d x %d incomplete", width, height);
      DestroyOffscreenBuffer_LNX();
      return 0;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  return EngUtilsGL_ErrorCheck(ENG_FUNC, "After making the off-screen buffer", 0);
}

void EngDeviceGL::DestroyOffscreenBuffer_LNX()
{
  if (!m_fbo && !m_resolve_fbo)
    return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (m_resolve_colour_texture)
    glDeleteTextures(1, &m_resolve_colour_texture);
  if (m_resolve_fbo)
    glDeleteFramebuffers(1, &m_resolve_fbo);
  if (m_fbo_colour)
    glDeleteRenderbuffers(1, &m_fbo_colour);
  if (m_fbo_colour_texture)
    glDeleteTextures(1, &m_fbo_colour_texture);
  if (m_fbo_depth)
    glDeleteRenderbuffers(1, &m_fbo_depth);
  if (m_fbo)
    glDeleteFramebuffers(1, &m_fbo);
  m_fbo = m_fbo_colour = m_fbo_colour_texture = m_fbo_depth = m_resolve_fbo = m_resolve_colour_texture = 0;
}

void EngDeviceGL::SwapWindow_LNX()
{
  SDL_Window* window = EngWindow_GetSdlWindow();
  if (!window)
    return;
  if (!m_fbo)
  {
    SDL_GL_SwapWindow(window);
    return;
  }
  // Scale the chosen resolution to the whole screen. Blits ignore the scissor only when it is off.
  GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  if (scissor)
    glDisable(GL_SCISSOR_TEST);
  GLuint source = m_fbo;
  if (m_resolve_fbo)
  {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolve_fbo);
    glBlitFramebuffer(0, 0, m_fbo_width, m_fbo_height, 0, 0, m_fbo_width, m_fbo_height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    source = m_resolve_fbo;
  }
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, m_fbo_width, m_fbo_height, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  SDL_GL_SwapWindow(window);
  glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  if (scissor)
    glEnable(GL_SCISSOR_TEST);
}

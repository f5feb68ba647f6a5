// The OpenGL back end: construction, creation and destruction, the default GL state, the frame
// bracket, clearing and presenting.
#include <GL/glew.h>

#include "Engine/GL/EngDeviceGL.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngLights.h"
#include "Engine/ALL/EngMaterials.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngDrawGL.h"
#include "Engine/GL/EngUtilsGL.h"

// Most frame, clear and state methods below return early or skip GL calls while this is 0.
char eng_gl_3d_setup = 0;
// EngCopyProgramGL compares the number it stored against this one and drops a program built under
// an older context.
unsigned int eng_gl_context_serial = 0;
EngDeviceGL* eng_main_device_gl = nullptr;

// Filled with the GL blend enums by MiscInitVars, so code outside the GL layer can hand them to
// EnableSpecificBlending. They hold 0 until an EngDeviceGL has been constructed.
int EDEV_BLEND_ZERO, EDEV_BLEND_ONE, EDEV_BLEND_SRC_COLOUR, EDEV_BLEND_INV_SRC_COLOUR, EDEV_BLEND_SRC_ALPHA,
    EDEV_BLEND_INV_SRC_ALPHA, EDEV_BLEND_DEST_ALPHA, EDEV_BLEND_INV_DEST_ALPHA, EDEV_BLEND_DEST_COLOUR,
    EDEV_BLEND_INV_DEST_COLOUR, EDEV_BLEND_SRC_ALPHA_SATURATE;

// Only sets fields and defaults here; the context itself comes later from Create.
EngDeviceGL::EngDeviceGL(EngDevice* owner)
{
  m_perspective.SetIdentityMatrix();
  m_view.SetIdentityMatrix();
  m_projection.SetIdentityMatrix();
  m_saved_projection.SetIdentityMatrix();
  m_owner = owner;
  m_pixel_format = nullptr;
  m_context = nullptr;
  m_fbo = m_fbo_colour = m_fbo_colour_texture = m_fbo_depth = 0;
  m_resolve_fbo = m_resolve_colour_texture = 0;
  m_fbo_width = m_fbo_height = 0;
  m_gl_version = 1.0f;
  MiscInitVars();
}

// Destroy forgets the cached blend factors, then tears down the context.
EngDeviceGL::~EngDeviceGL()
{
  Destroy();
}

// Resets the state cache to defaults without applying it; MiscResetVariables later pushes the
// cache into GL. Blend factors of -1 mark the GL factors as unknown.
void EngDeviceGL::MiscInitVars()
{
  EDEV_BLEND_ZERO = GL_ZERO;
  EDEV_BLEND_ONE = GL_ONE;
  EDEV_BLEND_SRC_COLOUR = GL_SRC_COLOR;
  EDEV_BLEND_INV_SRC_COLOUR = GL_ONE_MINUS_SRC_COLOR;
  EDEV_BLEND_SRC_ALPHA = GL_SRC_ALPHA;
  EDEV_BLEND_INV_SRC_ALPHA = GL_ONE_MINUS_SRC_ALPHA;
  EDEV_BLEND_DEST_ALPHA = GL_DST_ALPHA;
  EDEV_BLEND_INV_DEST_ALPHA = GL_ONE_MINUS_DST_ALPHA;
  EDEV_BLEND_DEST_COLOUR = GL_DST_COLOR;
  EDEV_BLEND_INV_DEST_COLOUR = GL_ONE_MINUS_DST_COLOR;
  EDEV_BLEND_SRC_ALPHA_SATURATE = GL_SRC_ALPHA_SATURATE;

  m_separate_specular = 0;
  EngDeviceResetViewportStruct(&m_current_viewport);
  m_crop_on = 0;
  m_clear_r = m_clear_g = m_clear_b = 0.0f;
  m_lighting_off_for_2d = 0;
  m_depth_off_for_2d = 0;
  m_viewport_is_full_window = 1;
  m_fov = 45.0f;
  m_aspect = 1.0f;
  m_near_plane = 0.01f;
  m_far_plane = 100.0f;
  m_use_depth_buffer = 1;
  m_2d_prepared = 0;
  m_lighting_on = 1;
  m_depth_test_on = 1;
  m_polygon_draw_order = 1;
  m_two_sided_polygons = 0;
  m_rendering = 0;
  m_transform_push_count = 0;
  m_blend_source = m_blend_destination = -1;
  m_blending_on = 0;
  // Placeholder until MiscResetVariables reads GL_MAX_TEXTURE_SIZE from a live context.
  m_max_texture_size = 256;
  m_max_load_size = 0;
  m_luminance_supported = 0;
  // Power-of-two texture sizes are assumed until MiscInitGlew succeeds and clears this.
  m_pow2_textures_needed = 1;
  // Runs last because it reads m_viewport_is_full_window, set to 1 just above, and so applies the
  // full viewport at once.
  SetFullViewportSize();
}

// Fails only when the context cannot be set up, since SetDefaultSettings always returns 1.
char EngDeviceGL::Create()
{
  if (!SetupCreate())
    return 0;
  return SetDefaultSettings();
}

char EngDeviceGL::SetupCreate()
{
  // Needs both an owning device and the main window before any context is attempted.
  if (!m_owner || !eng_main_window)
    return 0;
  if (!SetupContext_LNX())
  {
    // The advice depends on whether the window was asked for with anti-aliasing.
    EngMiscShowPopupMessage(ENG_MISC_POPUP_ERROR, "Error setting up display context",
                            eng_main_window_aa ? "Try turning off anti-aliasing and restarting."
                                               : "Try changing the graphics settings and restarting.");
    return 0;
  }
  return 1;
}

// With no 3D setup the GL state is left alone, and the call still reports success.
char EngDeviceGL::SetDefaultSettings()
{
  if (!eng_gl_3d_setup)
    return 1;
  MiscInitGlew();
  MiscResetVariables();
  return 1;
}

char EngDeviceGL::MiscInitGlew()
{
  // Static, so glewInit runs at most once per process; glew_ok keeps its outcome for every later
  // device and context.
  static char glew_started = 0;
  static char glew_ok = 0;
  if (!glew_started)
  {
    glew_started = 1;
    GLenum err = glewInit();
    // GLEW cannot tell GLX from EGL under some drivers; a missing GLX display is not fatal
    // when the GL entry points themselves resolved.
    if (err != GLEW_OK)
      DebugErrorAlt(ENG_FUNC, "%s", (const char*)glewGetErrorString(err));
    else
      glew_ok = 1;
    // glewInit may leave a GL error behind on core contexts; it is not ours.
    while (glGetError() != GL_NO_ERROR)
    {
    }
  }
  // After a failed glewInit, m_gl_version keeps its old value and the power-of-two need stays set.
  if (!glew_ok)
    return 0;
  // Takes the highest core version GLEW reports: a 3.1 context gets 3.1, and one with only 1.5
  // gets 1.5.
  if (GLEW_VERSION_4_0)
    m_gl_version = 4.0f;
  else if (GLEW_VERSION_3_3)
    m_gl_version = 3.3f;
  else if (GLEW_VERSION_3_2)
    m_gl_version = 3.2f;
  else if (GLEW_VERSION_3_1)
    m_gl_version = 3.1f;
  else if (GLEW_VERSION_3_0)
    m_gl_version = 3.0f;
  else if (GLEW_VERSION_2_1)
    m_gl_version = 2.1f;
  else if (GLEW_VERSION_2_0)
    m_gl_version = 2.0f;
  else if (GLEW_VERSION_1_5)
    m_gl_version = 1.5f;
  else if (GLEW_VERSION_1_4)
    m_gl_version = 1.4f;
  else if (GLEW_VERSION_1_3)
    m_gl_version = 1.3f;
  else if (GLEW_VERSION_1_2)
    m_gl_version = 1.2f;
  else if (GLEW_VERSION_1_1)
    m_gl_version = 1.1f;
  else
    m_gl_version = 1.0f;
  // Any context where GLEW loaded lifts the power-of-two need, whatever its version, even 1.0.
  m_pow2_textures_needed = 0;
  return 1;
}

// Replays the cached settings into the current GL state, so a new context picks up what the old
// one had.
void EngDeviceGL::MiscResetVariables()
{
  glShadeModel(GL_SMOOTH);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
  glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);

  if (m_lighting_on)
    glEnable(GL_LIGHTING);
  else
    glDisable(GL_LIGHTING);
  EngLightsInit();

  // Sets a known factor pair first. When blending was on, the cache is marked unknown and blending
  // off, so that EnableSpecificBlending sees a change and applies the saved pair again.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  if (m_blending_on)
  {
    int source = m_blend_source, destination = m_blend_destination;
    m_blend_source = m_blend_destination = -1;
    m_blending_on = 0;
    EnableSpecificBlending(source, destination);
  }
  else
  {
    glDisable(GL_BLEND);
    // The GL factors were just changed; the cache must not claim otherwise.
    m_blend_source = m_blend_destination = -1;
  }

  glEnable(GL_TEXTURE_2D);

  // Re-applies cached culling and draw order to the new GL state.
  ShowTwoSidedPolygons(m_two_sided_polygons);
  SetPolygonDrawOrder(m_polygon_draw_order);
  EngMaterialsApplyAdvancedMaterialsSetting();
  EngLightsSetSpecularColourLocalViewpoint_GL(-1);
  DrawSpecularHighlightsOnTopOfTexture(-1);

  if (eng_gl_3d_setup)
    glClearColor(m_clear_r, m_clear_g, m_clear_b, 1.0f);
  glClearDepth(1.0);
  glDepthFunc(GL_LEQUAL);

  // The depth test follows m_depth_test_on only while a depth buffer is in use; UseDepthBuffer
  // then applies the use flag itself.
  if (m_use_depth_buffer)
  {
    if (m_depth_test_on)
      TurnOnDepthBuffer();
    else
      TurnOffDepthBuffer();
  }
  UseDepthBuffer(m_use_depth_buffer);

  SetFullViewportSize();
  SetViewportFullScreen();

  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);

  if (eng_main_window_aa > 0)
  {
    glEnable(GL_MULTISAMPLE);
    if (GLEW_NV_multisample_filter_hint)
      glHint(GL_MULTISAMPLE_FILTER_HINT_NV, GL_NICEST);
  }
  else
  {
    glDisable(GL_MULTISAMPLE);
    if (GLEW_NV_multisample_filter_hint)
      glHint(GL_MULTISAMPLE_FILTER_HINT_NV, GL_FASTEST);
  }

  // Keeps the 256 default when the query leaves zero.
  GLint max_size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
  if (max_size > 0)
    m_max_texture_size = max_size;

  // Rows are byte-aligned, so pixel data of any width moves without padding: a 3-pixel RGB row is
  // 9 bytes, not 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

  // Scissoring is turned off in GL and in the cache together, so the two agree.
  glDisable(GL_SCISSOR_TEST);
  m_crop_on = 0;

  if (m_2d_prepared)
  {
    // Leaving 2D clears the flag: 2D is entered again as it was, lighting off when it was.
    char lighting_off = m_lighting_off_for_2d;
    RestoreAfter2D();
    PrepareFor2D(lighting_off);
  }
  else
    m_2d_prepared = 0;

  // Leaves the current colour white, which SetCurrentColourWhite_GL checks for.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  EngUtilsGL_ErrorCheck(ENG_FUNC, "After resetting the GL state", 1);
}

// Only the blend cache is forgotten, so the first blending call after a new context reaches GL.
void EngDeviceGL::GraphicsBeingDestroyed()
{
  m_blend_source = m_blend_destination = -1;
}

void EngDeviceGL::Destroy()
{
  GraphicsBeingDestroyed();
  DestroyContext_LNX();
}

// Recomputes the full viewport from the new window size. It is applied only while the current
// viewport is the full one; a smaller viewport set by a caller stays.
void EngDeviceGL::WindowResized()
{
  SetFullViewportSize();
}

void EngDeviceGL::SetFullViewportSize()
{
  if (eng_main_window)
    EngDeviceSetViewportStructToSize(&m_full_viewport, 0, 0, eng_main_window_width, eng_main_window_height);
  else
    EngDeviceSetViewportStructToSize(&m_full_viewport, 0, 0, 640, 480);
  if (m_viewport_is_full_window)
    SetViewportFullScreen();
}

// Fails with an error when no context has been made.
char EngDeviceGL::UseCurrentContext_GL()
{
  if (!m_context)
  {
    DebugErrorAlt(ENG_FUNC, "No context");
    return 0;
  }
  SetupView_LNX();
  return 1;
}

void EngDeviceGL::WindowDestroyed_GL()
{
  DebugInfo("1");
  if (m_owner && m_owner->GetOwnerWindow())
    m_owner->GetOwnerWindow()->DestroyGraphicsDevice();
}

// Not implemented; always returns 0.
int EngDeviceGL::GetFullScreenRefreshRate()
{
  DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED);
  return 0;
}

void EngDeviceGL::SetMaxTextureSizeForLoadingImages_GL(int size)
{
  // Only stored; GetMaxLoadSize reads it back, and it is 0 until set.
  m_max_load_size = size;
}

void EngDeviceGL::SupportLuminanceOnlyTextures_GL(char on)
{
  m_luminance_supported = on;
}

char EngDeviceGL::AreLuminanceOnlyTexturesSupported_GL()
{
  return m_luminance_supported;
}

// With check set, returns 0 without touching GL when the colour is already white, and otherwise
// logs the colour it found. It returns 1 whenever it set the colour.
char EngDeviceGL::SetCurrentColourWhite_GL(char check)
{
  if (check)
  {
    GLfloat c[4] = {0, 0, 0, 0};
    glGetFloatv(GL_CURRENT_COLOR, c);
    if (c[0] == 1.0f && c[1] == 1.0f && c[2] == 1.0f && c[3] == 1.0f)
      return 0;
    DebugErrorAlt(ENG_FUNC, "Current colour was: [ %f, %f, %f, %f ].", c[0], c[1], c[2], c[3]);
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  return 1;
}

// The frame.

char EngDeviceGL::BeginRendering()
{
  // Sets the flag even if a frame is already on, whereas BeginRenderingIfNeeded returns 0 then,
  // which tells its caller it does not own the matching EndRendering.
  if (!eng_gl_3d_setup)
    return 0;
  m_rendering = 1;
  return 1;
}

char EngDeviceGL::BeginRenderingIfNeeded()
{
  if (!eng_gl_3d_setup || m_rendering)
    return 0;
  m_rendering = 1;
  return 1;
}

void EngDeviceGL::EndRendering()
{
  if (!eng_gl_3d_setup)
    return;
  // An unmatched EndRendering logs an error but still clears the flag.
  if (!m_rendering)
    DebugErrorAlt(ENG_FUNC, "Not rendering");
  m_rendering = 0;
}

char EngDeviceGL::IsRenderingOn()
{
  return eng_gl_3d_setup ? m_rendering : 0;
}

void EngDeviceGL::ClearScreen()
{
  if (!eng_gl_3d_setup)
    return;
  // Depth is cleared only while a depth buffer is in use and the test is on; otherwise colour
  // alone is cleared.
  if (m_use_depth_buffer && m_depth_test_on)
    EngClearGL(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  else
    EngClearGL(GL_COLOR_BUFFER_BIT);
}

void EngDeviceGL::ClearScreenAndDepthBuffers()
{
  if (eng_gl_3d_setup)
    EngClearGL(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void EngDeviceGL::ClearScreenBuffer()
{
  if (eng_gl_3d_setup)
    EngClearGL(GL_COLOR_BUFFER_BIT);
}

void EngDeviceGL::ClearDepthBuffer()
{
  if (eng_gl_3d_setup)
    EngClearGL(GL_DEPTH_BUFFER_BIT);
}

void EngDeviceGL::ForceClearDepthBuffer()
{
  if (!eng_gl_3d_setup)
    return;
  // Errors left from before are reported apart from any the clear itself raises.
  EngUtilsGL_ErrorCheck(ENG_FUNC, "Existing Error Before Function Call", 1);
  EngClearGL(GL_DEPTH_BUFFER_BIT);
  EngUtilsGL_ErrorCheck(ENG_FUNC, "Existing Error After Function Call", 1);
}

// Always cached, so MiscResetVariables can give the colour to a later context even when it was set
// before 3D setup.
void EngDeviceGL::SetClearColour(float r, float g, float b)
{
  m_clear_r = r;
  m_clear_g = g;
  m_clear_b = b;
  if (eng_gl_3d_setup)
    glClearColor(r, g, b, 1.0f);
}

void EngDeviceGL::SetClearColour(const _ColourRGB* colour)
{
  // Null means black.
  if (colour)
    SetClearColour(colour->r, colour->g, colour->b);
  else
    SetClearColour(0.0f, 0.0f, 0.0f);
}

void EngDeviceGL::GetClearColour(_ColourRGB* colour)
{
  // A null out-pointer is reported as an error, whereas the float overload just skips null parts.
  if (!colour)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return;
  }
  colour->r = m_clear_r;
  colour->g = m_clear_g;
  colour->b = m_clear_b;
}

void EngDeviceGL::GetClearColour(float* r, float* g, float* b)
{
  if (r)
    *r = m_clear_r;
  if (g)
    *g = m_clear_g;
  if (b)
    *b = m_clear_b;
}

void EngDeviceGL::SwapBuffers()
{
  // Does nothing before 3D setup or without a context.
  if (eng_gl_3d_setup && m_context)
    SwapWindow_LNX();
}

// Unlike ClearScreenBuffer there is no eng_gl_3d_setup check, so a current context is needed.
void EngDeviceGL_ClearScreenBuffer()
{
  EngClearGL(GL_COLOR_BUFFER_BIT);
}

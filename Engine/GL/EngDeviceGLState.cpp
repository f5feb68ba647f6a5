// Render state of the OpenGL back end: blending presets with save slots, depth, lighting,
// culling, separate specular colour and the 2D mode. GL is called only when the cached state
// changes, so per-quad calls cost nothing when nothing changes.
#include <GL/glew.h>

#include "Engine/GL/EngDeviceGL.h"

#include "Engine/ALL/EngDebug.h"

// Source and destination factors of the 19 presets.
static const int eng_blend_source[EDEV_NUM_BLEND_TYPES] = {
    GL_SRC_ALPHA, GL_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE, GL_SRC_COLOR, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
    GL_ONE, GL_SRC_ALPHA, GL_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR, GL_DST_COLOR,
    GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_COLOR, GL_ONE, GL_DST_COLOR};
// Paired with eng_blend_source by index: preset i blends with eng_blend_source[i] and
// eng_blend_destination[i], so both arrays must keep EDEV_NUM_BLEND_TYPES entries in the same
// order.
static const int eng_blend_destination[EDEV_NUM_BLEND_TYPES] = {
    GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_DST_COLOR, GL_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR,
    GL_ONE_MINUS_SRC_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE,
    GL_ZERO, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE};

// The two program-wide save slots; neither nests.
struct EngBlendSlot
{
  // A save sets saved and a restore clears it. A second save before a restore, or a restore
  // without a save, is reported and returns 0.
  char saved;
  char on;
  int source, destination;
  // lighting_on and prepared_2d are filled only by SaveOrRestoreBlendingLightingAnd2DStates; the
  // plain blending slot leaves them at zero.
  char lighting_on;
  char prepared_2d;
};
static EngBlendSlot eng_blend_slot = {0, 0, 0, 0, 0, 0};
static EngBlendSlot eng_blend_lighting_2d_slot = {0, 0, 0, 0, 0, 0};

// Blending.

void EngDeviceGL::EnableBlendingType(int preset)
{
  // Without the 3D setup the call is dropped. An out-of-range preset is reported and never used as
  // a table index.
  if (!eng_gl_3d_setup)
    return;
  if (preset < 0 || preset >= EDEV_NUM_BLEND_TYPES)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid Type %d", preset);
    return;
  }
  EnableSpecificBlending(eng_blend_source[preset], eng_blend_destination[preset]);
}

void EngDeviceGL::EnableSpecificBlending(int source, int destination)
{
  // The cached factors and flag mirror GL, so glBlendFunc and glEnable run only on a change. Code
  // that changes GL blending directly can resync the cache with OverwriteBlendingFlags.
  if (source != m_blend_source || destination != m_blend_destination)
  {
    m_blend_source = source;
    m_blend_destination = destination;
    glBlendFunc((GLenum)source, (GLenum)destination);
  }
  if (!m_blending_on)
  {
    glEnable(GL_BLEND);
    m_blending_on = 1;
  }
}

void EngDeviceGL::DisableBlending()
{
  if (m_blending_on)
  {
    glDisable(GL_BLEND);
    m_blending_on = 0;
  }
}

char EngDeviceGL::IsBlendingEnabled()
{
  return m_blending_on;
}

// Any out pointer may be null. The return value repeats the on flag, so a caller can test it
// without passing on.
char EngDeviceGL::GetBlendingState(char* on, int* source, int* destination)
{
  if (on)
    *on = m_blending_on;
  if (source)
    *source = m_blend_source;
  if (destination)
    *destination = m_blend_destination;
  return m_blending_on;
}

void EngDeviceGL::SetBlendingState(char on, int source, int destination)
{
  if (on)
    EnableSpecificBlending(source, destination);
  else
    DisableBlending();
}

// save=1 copies the flag and factors into the one program-wide slot. save=0 replays them through
// SetBlendingState, which calls GL only for values that differ, and then frees the slot.
char EngDeviceGL::SaveOrRestoreBlendingState(char save)
{
  if (save)
  {
    if (eng_blend_slot.saved)
    {
      DebugErrorAlt(ENG_FUNC, "Already saved");
      return 0;
    }
    eng_blend_slot.saved = 1;
    eng_blend_slot.on = m_blending_on;
    eng_blend_slot.source = m_blend_source;
    eng_blend_slot.destination = m_blend_destination;
    return 1;
  }
  if (!eng_blend_slot.saved)
  {
    DebugErrorAlt(ENG_FUNC, "Not saved");
    return 0;
  }
  SetBlendingState(eng_blend_slot.on, eng_blend_slot.source, eng_blend_slot.destination);
  eng_blend_slot.saved = 0;
  return 1;
}

// Restore order is blending, then 2D mode, then lighting. Lighting goes last because
// RestoreAfter2D turns lighting back on if Prepare2D had turned it off, and the saved lighting
// flag must win over that.
char EngDeviceGL::SaveOrRestoreBlendingLightingAnd2DStates(char save)
{
  EngBlendSlot& slot = eng_blend_lighting_2d_slot;
  if (save)
  {
    if (slot.saved)
    {
      DebugErrorAlt(ENG_FUNC, "Already saved");
      return 0;
    }
    slot.saved = 1;
    slot.on = m_blending_on;
    slot.source = m_blend_source;
    slot.destination = m_blend_destination;
    slot.lighting_on = m_lighting_on;
    slot.prepared_2d = m_2d_prepared;
    return 1;
  }
  if (!slot.saved)
  {
    DebugErrorAlt(ENG_FUNC, "Not saved");
    return 0;
  }
  SetBlendingState(slot.on, slot.source, slot.destination);
  if (slot.prepared_2d && !m_2d_prepared)
  {
    // Re-entering 2D passes lighting_off 0, so Prepare2D leaves lighting alone and the lighting
    // step below settles it.
    if (eng_gl_3d_setup)
      PrepareFor2D(0);
  }
  else if (!slot.prepared_2d && m_2d_prepared)
    RestoreAfter2D();
  if (slot.lighting_on && !m_lighting_on)
  {
    glEnable(GL_LIGHTING);
    m_lighting_on = 1;
  }
  else if (!slot.lighting_on && m_lighting_on)
  {
    glDisable(GL_LIGHTING);
    m_lighting_on = 0;
  }
  slot.saved = 0;
  return 1;
}

// Sets only the cache, with no GL call, so the next enable or disable compares against state that
// was changed elsewhere.
void EngDeviceGL::OverwriteBlendingFlags(char on, int source, int destination)
{
  m_blending_on = on;
  m_blend_source = source;
  m_blend_destination = destination;
}

// Depth.

void EngDeviceGL::ApplyDepthTest(char on)
{
  if (!eng_gl_3d_setup)
    return;
  if (on)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
}

void EngDeviceGL::UseDepthBuffer(char use)
{
  // use != 0 folds any nonzero char to 1. Turning the buffer off also clears m_depth_test_on, and
  // TurnOnDepthBuffer and Prepare2D then ignore depth until it is enabled again.
  ApplyDepthTest(use != 0);
  m_use_depth_buffer = (use != 0);
  m_depth_test_on = (use != 0);
}

void EngDeviceGL::TurnOnDepthBuffer()
{
  if (!m_use_depth_buffer)
    return;
  ApplyDepthTest(1);
  m_depth_test_on = 1;
}

void EngDeviceGL::TurnOffDepthBuffer()
{
  if (!m_use_depth_buffer)
    return;
  ApplyDepthTest(0);
  m_depth_test_on = 0;
  // Clearing m_depth_off_for_2d keeps RestoreAfter2D from turning depth back on after an explicit
  // turn-off inside a 2D block.
  m_depth_off_for_2d = 0;
}

// Returns 1 only when it actually turned depth off, so a caller can call TurnOnDepthBuffer
// afterwards just in that case.
char EngDeviceGL::TurnOffDepthBufferIfNeeded()
{
  if (!m_use_depth_buffer || !m_depth_test_on)
    return 0;
  ApplyDepthTest(0);
  m_depth_test_on = 0;
  m_depth_off_for_2d = 0;
  return 1;
}

char EngDeviceGL::IsDepthBufferOn()
{
  return m_depth_test_on;
}

// Lighting.

void EngDeviceGL::TurnOnLighting()
{
  if (!eng_gl_3d_setup)
    return;
  glEnable(GL_LIGHTING);
  m_lighting_on = 1;
}

void EngDeviceGL::TurnOffLighting()
{
  if (!eng_gl_3d_setup)
    return;
  glDisable(GL_LIGHTING);
  m_lighting_on = 0;
}

// Returns 1 only if this call changed the state. With lighting already on it returns 0 and makes
// no GL call.
char EngDeviceGL::TurnOnLightingIfNeeded()
{
  if (m_lighting_on)
    return 0;
  glEnable(GL_LIGHTING);
  m_lighting_on = 1;
  return 1;
}

char EngDeviceGL::TurnOffLightingIfNeeded()
{
  if (!m_lighting_on)
    return 0;
  glDisable(GL_LIGHTING);
  m_lighting_on = 0;
  return 1;
}

char EngDeviceGL::IsLightingOn()
{
  return m_lighting_on;
}

// Face culling and winding.

void EngDeviceGL::ShowTwoSidedPolygons(char on)
{
  if (!eng_gl_3d_setup)
    return;
  // Two-sided means no culling: on=1 disables GL_CULL_FACE and on=0 enables it.
  if (on)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  m_two_sided_polygons = on;
}

// Returns the setting from before the call, so passing that value back later restores it. GL is
// touched only when the value differs.
char EngDeviceGL::ShowTwoSidedPolygonsIfNeeded(char on)
{
  char previous = m_two_sided_polygons;
  if (eng_gl_3d_setup && on != m_two_sided_polygons)
    ShowTwoSidedPolygons(on);
  return previous;
}

char EngDeviceGL::AreTwoSidedPolygonsOn()
{
  return m_two_sided_polygons;
}

void EngDeviceGL::SetPolygonDrawOrder(char order)
{
  m_polygon_draw_order = order;
  if (eng_gl_3d_setup)
    glFrontFace(order ? GL_CCW : GL_CW);
}

char EngDeviceGL::DrawSpecularHighlightsOnTopOfTexture(char on)
{
  // The light-model colour control needs GL 1.2 or the separate-specular extension. Without
  // either, 0 is returned and nothing changes.
  if (m_gl_version < 1.2f && !GLEW_EXT_separate_specular_color)
  {
    DebugErrorAlt(ENG_FUNC, "Not supported for your GL version %.1f", m_gl_version);
    if (!glewIsSupported("GL_EXT_separate_specular_color"))
      DebugErrorAlt(ENG_FUNC, "Not supported for your GL version %.1f (B)", m_gl_version);
    return 0;
  }
  // A negative on keeps the stored choice and just reapplies it to GL.
  if (on >= 0)
    m_separate_specular = on;
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, m_separate_specular ? GL_SEPARATE_SPECULAR_COLOR : GL_SINGLE_COLOR);
  return 1;
}

// 2D mode: both GL matrices identity, so quads come in normalised device coordinates.

void EngDeviceGL::Prepare2D(char lighting_off, char with_orientation)
{
  if (!eng_gl_3d_setup)
    return;
  // 2D mode does not nest: a second call before RestoreAfter2D is reported and ignored, which
  // keeps the saved projection and the model-view push matched.
  if (m_2d_prepared)
  {
    DebugErrorAlt(ENG_FUNC, "Already prepared");
    return;
  }
  // Only lighting_off == 1 turns lighting off, and only lighting that this call disabled is
  // flagged for RestoreAfter2D to re-enable.
  if (lighting_off == 1 && m_lighting_on)
  {
    glDisable(GL_LIGHTING);
    m_lighting_on = 0;
    m_lighting_off_for_2d = 1;
  }
  if (m_use_depth_buffer && m_depth_test_on)
  {
    glDisable(GL_DEPTH_TEST);
    m_depth_test_on = 0;
    m_depth_off_for_2d = 1;
  }
  else
    m_depth_off_for_2d = 0;
  // The 3D projection is kept in m_saved_projection. The model-view goes onto GL's own stack
  // through glPushMatrix, and RestoreAfter2D pops it.
  m_saved_projection = m_projection;
  if (with_orientation)
    m_projection.SetOrientationMatrix();
  else
    m_projection.SetIdentityMatrix();
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(m_projection.m);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  m_2d_prepared = 1;
}

void EngDeviceGL::PrepareFor2D(char lighting_off)
{
  Prepare2D(lighting_off, 0);
}

void EngDeviceGL::PrepareFor2DWithOrientation(char lighting_off)
{
  Prepare2D(lighting_off, 1);
}

char EngDeviceGL::PrepareFor2DIfNeeded(char lighting_off)
{
  if (!eng_gl_3d_setup || m_2d_prepared)
    return 0;
  Prepare2D(lighting_off, 0);
  return 1;
}

char EngDeviceGL::PrepareFor2DWithOrientationIfNeeded(char lighting_off)
{
  if (!eng_gl_3d_setup || m_2d_prepared)
    return 0;
  Prepare2D(lighting_off, 1);
  return 1;
}

void EngDeviceGL::RestoreAfter2D()
{
  if (!eng_gl_3d_setup)
  {
    m_2d_prepared = 0;
    return;
  }
  if (!m_2d_prepared)
  {
    DebugErrorAlt(ENG_FUNC, "Not prepared");
    return;
  }
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  m_projection = m_saved_projection;
  LoadProjection();
  if (m_lighting_off_for_2d)
  {
    glEnable(GL_LIGHTING);
    m_lighting_on = 1;
    m_lighting_off_for_2d = 0;
  }
  if (m_depth_off_for_2d)
  {
    // Depth is re-enabled only if the buffer is still in use. After UseDepthBuffer(0) inside the
    // 2D block, depth stays off.
    if (m_use_depth_buffer)
    {
      glEnable(GL_DEPTH_TEST);
      m_depth_test_on = 1;
    }
    m_depth_off_for_2d = 0;
  }
  m_2d_prepared = 0;
}

char EngDeviceGL::RestoreAfter2DIfNeeded()
{
  if (!m_2d_prepared)
    return 0;
  RestoreAfter2D();
  return 1;
}

char EngDeviceGL::Is2dPrepared()
{
  return m_2d_prepared;
}

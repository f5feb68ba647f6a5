// The lights on OpenGL: the module's data and the fixed-function light calls.
#include <GL/glew.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngLights.h"

// Selects the lighting mode: 0 drives GL_LIGHT0 as the directional light, and 1 or 2 drive that
// many point lights on GL_LIGHT0 and GL_LIGHT1. EngLightsSetLightSystem_GL accepts only these
// three values.
char elgl_light_system = 0;
// EngLightsSetLightSystem_GL sets this to the same value as elgl_light_system, so it is 0 under
// the directional system; CheckPointLight bounds light numbers by it.
int elgl_num_point_lights = 0;
// Scene-wide ambient term given to GL_LIGHT_MODEL_AMBIENT, separate from each light's own ambient
// colour.
float elgl_ambient_light[4] = {0.2f, 0.2f, 0.2f, 1.0f};
// A position w of 0 makes OpenGL treat pos as a direction towards the light rather than a point;
// the flags after the colours start cleared.
_EngLightsDirectionalInfo elgl_directional_light = {
    {0, 1, 5, 0}, {0.8f, 0.8f, 0.8f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, 0, 0};
// Both point lights have w of 1 (positional) and attenuation {1, 0, 0}, a constant factor only, so
// their light does not fall off with distance until that is changed.
_EngLightsPointInfo elgl_point_lights[2] = {
    {{0, 10, 10, 1}, {0.8f, 0.8f, 0.8f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0}, 0, 0},
    {{-10, 10, 10, 1}, {0.8f, 0.8f, 0.8f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0}, 0, 0}};
// Read only by EngLightsSetSpecularColourLocalViewpoint_GL, which keeps it unchanged when passed a
// negative value.
char elgl_use_local_specular_view_model = 0;

static void SetFour(float* out, float a, float b, float c, float d)
{
  out[0] = a;
  out[1] = b;
  out[2] = c;
  out[3] = d;
}

static void CopyFour(float* out, const float* in)
{
  for (int i = 0; i < 4; i++)
    out[i] = in[i];
}

static void ScaleRgb(float* colour, float factor)
{
  for (int i = 0; i < 3; i++)
    colour[i] *= factor;
}

// Light numbers map straight onto OpenGL's, 0 to GL_LIGHT0 and 1 to GL_LIGHT1, so GL_LIGHT0 is
// shared by the directional light and point light 0.
static GLenum LightId(int light) { return (GLenum)(GL_LIGHT0 + light); }

// Gives OpenGL a light's position in world space: the model-view matrix is reset first, since
// lights placed relative to a camera are not supported any more.
static void PlaceLight(int light, const float* pos, char relative_to_camera)
{
  // The flag is reported as an internal error, and OpenGL keeps the light's previous position.
  if (relative_to_camera)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
    return;
  }
  // Loading identity leaves the model-view matrix as identity for the caller too, so any matrix
  // loaded before this call has to be set again afterwards.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glLightfv(LightId(light), GL_POSITION, pos);
}

// Returns 1 only under system 0; the calling function's name goes into the error message.
static char CheckDirectionalSystem(const char* function)
{
  if (elgl_light_system != 0)
  {
    DebugErrorAlt(function, "Directional light system not setup");
    return 0;
  }
  return 1;
}

// Needs a point system and 0 <= light < elgl_num_point_lights, so under system 1 only light 0
// passes.
static char CheckPointLight(const char* function, int light)
{
  if (elgl_light_system == 0)
  {
    DebugErrorAlt(function, "Point light system not setup");
    return 0;
  }
  if (light < 0 || light >= elgl_num_point_lights)
  {
    DebugErrorAlt(function, "Invalid point light number <%d>", light);
    return 0;
  }
  return 1;
}

// Makes no OpenGL calls: the reset values reach OpenGL only through EngLightsSetupLights_GL or a
// setter. elgl_num_point_lights, the ambient colour and the relative_to_camera flags are left as
// they were.
void EngLightsInit_GL()
{
  elgl_light_system = 0;
  _EngLightsDirectionalInfo& d = elgl_directional_light;
  SetFour(d.pos, 0, 1, 5, 0);
  SetFour(d.diffuse, 0.8f, 0.8f, 0.8f, 1);
  SetFour(d.ambient, 0, 0, 0, 1);
  SetFour(d.specular, 0, 0, 0, 1);
  d.specular_locked_to_diffuse = 0;
  for (int i = 0; i < 2; i++)
  {
    _EngLightsPointInfo& p = elgl_point_lights[i];
    // x is 0 for light 0 and -10 for light 1, the same positions as the static initialisers.
    SetFour(p.pos, -10.0f * (float)i, 10, 10, 1);
    SetFour(p.diffuse, 0.8f, 0.8f, 0.8f, 1);
    SetFour(p.ambient, 0, 0, 0, 1);
    SetFour(p.specular, 0, 0, 0, 1);
    p.attenuation[0] = 1;
    p.attenuation[1] = 0;
    p.attenuation[2] = 0;
    p.specular_locked_to_diffuse = 0;
  }
}

void EngLightsSetLightSystem_GL(char system)
{
  // Range check on the char value: for example, 3 is rejected and the current system stays.
  if (system < 0 || system > 2)
  {
    DebugErrorAlt(ENG_FUNC, "Unknown light sytem (%d)", (int)system);
    return;
  }
  // The system number doubles as the point light count: 2 gives two point lights, 0 gives none.
  elgl_num_point_lights = system;
  elgl_light_system = system;
  // Pushes the chosen system's lights to OpenGL straight away, enabling and disabling GL_LIGHT0
  // and GL_LIGHT1 to match.
  EngLightsSetupLights_GL();
  EngLightsUpdateOverallAmbientLight_GL();
}

char EngLightsGetLightSystem_GL() { return elgl_light_system; }

void EngLightsSetupLights_GL()
{
  // Dispatches on the stored system; an out-of-range value returns before the ambient update.
  switch (elgl_light_system)
  {
  case 0:
    EngLightsSetupDirectionalLight_GL();
    break;
  case 1:
  case 2:
    EngLightsSetupPointLights_GL();
    break;
  default:
    DebugErrorAlt(ENG_FUNC, "Unknown ligh type <%d>", (int)elgl_light_system);
    return;
  }
  EngLightsUpdateOverallAmbientLight_GL();
}

void EngLightsSetupDirectionalLight_GL()
{
  _EngLightsDirectionalInfo& d = elgl_directional_light;
  PlaceLight(0, d.pos, d.relative_to_camera);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, d.diffuse);
  glLightfv(GL_LIGHT0, GL_AMBIENT, d.ambient);
  // With the lock on, the diffuse array doubles as specular, so both follow one colour.
  glLightfv(GL_LIGHT0, GL_SPECULAR, d.specular_locked_to_diffuse ? d.diffuse : d.specular);
  glEnable(GL_LIGHT0);
  // GL_LIGHT1 may still be on from a two-point-light system; the directional system uses GL_LIGHT0
  // alone.
  glDisable(GL_LIGHT1);
}

static void UpdatePointLight(int light)
{
  // No range check here: EngLightsSetupPointLights_GL passes numbers below both the count and 2,
  // and the exported callers pass through CheckPointLight first.
  _EngLightsPointInfo& p = elgl_point_lights[light];
  GLenum id = LightId(light);
  PlaceLight(light, p.pos, p.relative_to_camera);
  glLightfv(id, GL_DIFFUSE, p.diffuse);
  glLightfv(id, GL_AMBIENT, p.ambient);
  glLightfv(id, GL_SPECULAR, p.specular_locked_to_diffuse ? p.diffuse : p.specular);
  // OpenGL divides the light by constant + linear*d + quadratic*d*d for distance d, so {1, 0, 0}
  // leaves it undimmed.
  glLightf(id, GL_CONSTANT_ATTENUATION, p.attenuation[0]);
  glLightf(id, GL_LINEAR_ATTENUATION, p.attenuation[1]);
  glLightf(id, GL_QUADRATIC_ATTENUATION, p.attenuation[2]);
}

void EngLightsSetupPointLights_GL()
{
  // First turns off the unused slots: a count of 1 disables GL_LIGHT1 only, and a count of 0
  // disables both. The second loop then uploads and enables the rest.
  for (int i = elgl_num_point_lights; i < 2; i++)
    glDisable(LightId(i));
  for (int i = 0; i < elgl_num_point_lights && i < 2; i++)
  {
    UpdatePointLight(i);
    glEnable(LightId(i));
  }
}

void EngLightsSetOverallAmbientLightColour_GL(float r, float g, float b)
{
  // Alpha is fixed at 1, and the new colour is sent to OpenGL at once.
  SetFour(elgl_ambient_light, r, g, b, 1);
  EngLightsUpdateOverallAmbientLight_GL();
}

void EngLightsUpdateOverallAmbientLight_GL() { glLightModelfv(GL_LIGHT_MODEL_AMBIENT, elgl_ambient_light); }

void EngLightsSetSpecularColourLocalViewpoint_GL(char on)
{
  // A negative value only re-sends the stored setting; 0 or 1 replaces it.
  if (on >= 0)
    elgl_use_local_specular_view_model = on;
  // A local viewer makes OpenGL compute specular from the real eye direction at each vertex,
  // instead of assuming a viewer at infinity.
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, elgl_use_local_specular_view_model ? 1 : 0);
}

// Directional light.

void EngLightsSetDirectionalLightDirection_GL(float x, float y, float z)
{
  // Only x, y and z change; w stays 0, so the vector remains a direction.
  if (!CheckDirectionalSystem(ENG_FUNC))
    return;
  _EngLightsDirectionalInfo& d = elgl_directional_light;
  d.pos[0] = x;
  d.pos[1] = y;
  d.pos[2] = z;
  PlaceLight(0, d.pos, d.relative_to_camera);
}

// Reads the stored direction whatever system is active; a null out is ignored without an error.
void EngLightsGetDirectionalLightDirection_GL(_Vector3d* out)
{
  if (!out)
    return;
  out->x = elgl_directional_light.pos[0];
  out->y = elgl_directional_light.pos[1];
  out->z = elgl_directional_light.pos[2];
}

// Sends whichever of diffuse or specular the lock selects.
static void ApplyDirectionalSpecular()
{
  _EngLightsDirectionalInfo& d = elgl_directional_light;
  glLightfv(GL_LIGHT0, GL_SPECULAR, d.specular_locked_to_diffuse ? d.diffuse : d.specular);
}

void EngLightsSetDirectionalLightColour_GL(float r, float g, float b)
{
  if (!CheckDirectionalSystem(ENG_FUNC))
    return;
  _EngLightsDirectionalInfo& d = elgl_directional_light;
  // Diffuse is stored boosted by ENG_LIGHTS_COLOUR_BOOST; alpha is left as it was.
  d.diffuse[0] = r * ENG_LIGHTS_COLOUR_BOOST;
  d.diffuse[1] = g * ENG_LIGHTS_COLOUR_BOOST;
  d.diffuse[2] = b * ENG_LIGHTS_COLOUR_BOOST;
  glLightfv(GL_LIGHT0, GL_DIFFUSE, d.diffuse);
  // When the lock is on, specular is the same array, so it is re-sent to pick up the new colour.
  if (d.specular_locked_to_diffuse)
    glLightfv(GL_LIGHT0, GL_SPECULAR, d.diffuse);
}

void EngLightsSetDirectionalLightLevels_GL(float dr, float dg, float db, float ar, float ag, float ab)
{
  if (!CheckDirectionalSystem(ENG_FUNC))
    return;
  _EngLightsDirectionalInfo& d = elgl_directional_light;
  d.diffuse[0] = dr * ENG_LIGHTS_COLOUR_BOOST;
  d.diffuse[1] = dg * ENG_LIGHTS_COLOUR_BOOST;
  d.diffuse[2] = db * ENG_LIGHTS_COLOUR_BOOST;
  // Ambient is stored unboosted, unlike diffuse.
  d.ambient[0] = ar;
  d.ambient[1] = ag;
  d.ambient[2] = ab;
  glLightfv(GL_LIGHT0, GL_DIFFUSE, d.diffuse);
  glLightfv(GL_LIGHT0, GL_AMBIENT, d.ambient);
  if (d.specular_locked_to_diffuse)
    glLightfv(GL_LIGHT0, GL_SPECULAR, d.diffuse);
}

void EngLightsSetDirectionalSpecularColour_GL(float r, float g, float b)
{
  if (!CheckDirectionalSystem(ENG_FUNC))
    return;
  _EngLightsDirectionalInfo& d = elgl_directional_light;
  // Giving an explicit specular colour cancels any lock to diffuse.
  d.specular_locked_to_diffuse = 0;
  d.specular[0] = r * ENG_LIGHTS_COLOUR_BOOST;
  d.specular[1] = g * ENG_LIGHTS_COLOUR_BOOST;
  d.specular[2] = b * ENG_LIGHTS_COLOUR_BOOST;
  glLightfv(GL_LIGHT0, GL_SPECULAR, d.specular);
}

void EngLightsLockDirectionalSpecularColourWithMainColour_GL(char lock)
{
  if (!CheckDirectionalSystem(ENG_FUNC))
    return;
  elgl_directional_light.specular_locked_to_diffuse = lock;
  ApplyDirectionalSpecular();
}

void EngLightsSetDirectionalLightRelativeToCamera_GL(char on)
{
  if (!CheckDirectionalSystem(ENG_FUNC))
    return;
  // Stored only; it is read at the next PlaceLight for this light, which then reports an error
  // instead of placing the light.
  elgl_directional_light.relative_to_camera = on;
}

// Point lights.

void EngLightsSetPointLightAttributesEx_GL(int light, _EngLightsPointInfo* info)
{
  if (!CheckPointLight(ENG_FUNC, light))
    return;
  if (!info)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid parameter");
    return;
  }
  _EngLightsPointInfo& p = elgl_point_lights[light];
  // Copies the whole record, then boosts the diffuse and specular rgb;
  // EngLightsGetPointLightAttributes_GL divides them back out. Ambient, alpha and attenuation are
  // used as given.
  p = *info;
  ScaleRgb(p.diffuse, ENG_LIGHTS_COLOUR_BOOST);
  ScaleRgb(p.specular, ENG_LIGHTS_COLOUR_BOOST);
  UpdatePointLight(light);
}

void EngLightsGetPointLightAttributes_GL(int light, _EngLightsPointInfo* out)
{
  // A null out returns silently, before the light number is checked.
  if (!out || !CheckPointLight(ENG_FUNC, light))
    return;
  *out = elgl_point_lights[light];
  // Dividing undoes the boost more often to the exact float than multiplying by its inverse.
  for (int i = 0; i < 3; i++)
  {
    out->diffuse[i] /= ENG_LIGHTS_COLOUR_BOOST;
    out->specular[i] /= ENG_LIGHTS_COLOUR_BOOST;
  }
}

void EngLightsSetPointInfoAttrDefaults_GL(_EngLightsPointInfo* info)
{
  if (!info)
    return;
  // Defaults only fill the caller's record; nothing reaches OpenGL until it is passed to
  // EngLightsSetPointLightAttributesEx_GL.
  SetFour(info->pos, 10, 10, 10, 1);
  SetFour(info->diffuse, 1.3f, 1.3f, 1.3f, 1);
  SetFour(info->ambient, 0.2f, 0.2f, 0.2f, 1);
  SetFour(info->specular, 0, 0, 0, 0);
  info->attenuation[0] = 1;
  info->attenuation[1] = 0;
  info->attenuation[2] = 0;
  info->specular_locked_to_diffuse = 0;
  info->relative_to_camera = 0;
}

void EngLightsSetPointInfoAttrColours_GL(_EngLightsPointInfo* info, float dr, float dg, float db, float ar, float ag,
                                         float ab)
{
  if (!info)
    return;
  // Diffuse is boosted here and ambient is not; both get alpha 1.
  SetFour(info->diffuse, dr * ENG_LIGHTS_COLOUR_BOOST, dg * ENG_LIGHTS_COLOUR_BOOST, db * ENG_LIGHTS_COLOUR_BOOST, 1);
  SetFour(info->ambient, ar, ag, ab, 1);
}

void EngLightsSetPointInfoAttrSpecularColours_GL(_EngLightsPointInfo* info, float r, float g, float b)
{
  if (!info)
    return;
  SetFour(info->specular, r * ENG_LIGHTS_COLOUR_BOOST, g * ENG_LIGHTS_COLOUR_BOOST, b * ENG_LIGHTS_COLOUR_BOOST, 1);
}

void EngLightsSetPointInfoAttrSpecularColoursSameAsMainColours_GL(_EngLightsPointInfo* info, float factor)
{
  if (!info)
    return;
  // Factor 1 copies all four values, and any other factor scales rgb only: diffuse 0.8 with factor
  // 0.5 gives 0.4. Alpha is then forced to 1 in both cases.
  if (factor == 1.0f)
    CopyFour(info->specular, info->diffuse);
  else
    for (int i = 0; i < 3; i++)
      info->specular[i] = info->diffuse[i] * factor;
  info->specular[3] = 1;
}

void EngLightsSetPointInfoAttrPos_GL(_EngLightsPointInfo* info, float x, float y, float z)
{
  // A w of 1 keeps the light positional.
  if (info)
    SetFour(info->pos, x, y, z, 1);
}

void EngLightsSetPointInfoAttrAttenuation_GL(_EngLightsPointInfo* info, float constant, float linear,
                                             float quadratic)
{
  if (!info)
    return;
  info->attenuation[0] = constant;
  info->attenuation[1] = linear;
  info->attenuation[2] = quadratic;
}

void EngLightsSetPointLightPos_GL(int light, float x, float y, float z)
{
  if (!CheckPointLight(ENG_FUNC, light))
    return;
  _EngLightsPointInfo& p = elgl_point_lights[light];
  p.pos[0] = x;
  p.pos[1] = y;
  p.pos[2] = z;
  // The new position is sent at once; w keeps its earlier value.
  PlaceLight(light, p.pos, p.relative_to_camera);
}

void EngLightsGetPointLightPos_GL(int light, _Vector3d* out)
{
  if (!out)
    return;
  // The bounds are the array's 0..1, not the active count, so this also reads a light that is not
  // in use.
  if (light < 0 || light > 1)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid point light number <%d>", light);
    return;
  }
  out->x = elgl_point_lights[light].pos[0];
  out->y = elgl_point_lights[light].pos[1];
  out->z = elgl_point_lights[light].pos[2];
}

void EngLightsLockPointLightSpecularColourWithMainColour_GL(int light, char lock)
{
  if (!CheckPointLight(ENG_FUNC, light))
    return;
  _EngLightsPointInfo& p = elgl_point_lights[light];
  p.specular_locked_to_diffuse = lock;
  // lock selects which array OpenGL receives; the stored specular is kept for when the lock is
  // released.
  glLightfv(LightId(light), GL_SPECULAR, lock ? p.diffuse : p.specular);
}

void EngLightsSetPointLightSpecularColour_GL(int light, float r, float g, float b)
{
  if (!CheckPointLight(ENG_FUNC, light))
    return;
  _EngLightsPointInfo& p = elgl_point_lights[light];
  p.specular_locked_to_diffuse = 0;
  // Stored as given, with no ENG_LIGHTS_COLOUR_BOOST scaling.
  p.specular[0] = r;
  p.specular[1] = g;
  p.specular[2] = b;
  glLightfv(LightId(light), GL_SPECULAR, p.specular);
}

void EngLightsSetPointLightRelativeToCamera_GL(int light, char on)
{
  if (!CheckPointLight(ENG_FUNC, light))
    return;
  if (on)
    DebugErrorAlt(ENG_FUNC, "Not implmented anymore - add if needed");
}

// The lights front: each call reaches the OpenGL half only on the OpenGL device.
#include "Engine/ALL/EngLights.h"

#include "Engine/ALL/EngMain.h"

// Every public call is gated on this. On any other device type the setters do nothing, and the
// getters either leave their outputs untouched or return 0.
static bool IsGL() { return eng_main_device_type == ENG_DEVICE_TYPE_GL; }

void EngLightsInit()
{
  if (IsGL())
    EngLightsInit_GL();
}

void EngLightsSetLightSystem(char system)
{
  if (IsGL())
    EngLightsSetLightSystem_GL(system);
}

// These numbers match elgl_light_system: 0 for directional, 1 for one point light, 2 for two point
// lights.
void EngLightsSetDirectionalLightSystem() { EngLightsSetLightSystem(0); }
void EngLightsSetOnePointLightSystem() { EngLightsSetLightSystem(1); }
void EngLightsSetTwoPointsLightSystem() { EngLightsSetLightSystem(2); }

// Off OpenGL this reports system 0, the directional system.
char EngLightsGetLightSystem() { return IsGL() ? EngLightsGetLightSystem_GL() : 0; }

void EngLightsSetupLights()
{
  if (IsGL())
    EngLightsSetupLights_GL();
}

void EngLightsSetupDirectionalLight()
{
  if (IsGL())
    EngLightsSetupDirectionalLight_GL();
}

void EngLightsSetupPointLights()
{
  if (IsGL())
    EngLightsSetupPointLights_GL();
}

void EngLightsSetOverallAmbientLightColour(float r, float g, float b)
{
  if (IsGL())
    EngLightsSetOverallAmbientLightColour_GL(r, g, b);
}

// Gives a grey ambient light with the same level on all three channels; for example, 0.2 gives
// (0.2, 0.2, 0.2).
void EngLightsSetOverallAmbientLightLevel(float level) { EngLightsSetOverallAmbientLightColour(level, level, level); }

void EngLightsUpdateOverallAmbientLight()
{
  if (IsGL())
    EngLightsUpdateOverallAmbientLight_GL();
}

void EngLightsSetDirectionalLightDirection(float x, float y, float z)
{
  if (IsGL())
    EngLightsSetDirectionalLightDirection_GL(x, y, z);
}

// A null pointer is ignored; otherwise the float overload applies the device check.
void EngLightsSetDirectionalLightDirection(const _Vector3d* direction)
{
  if (direction)
    EngLightsSetDirectionalLightDirection(direction->x, direction->y, direction->z);
}

// Off OpenGL, out is not written, so callers need to initialise it themselves.
void EngLightsGetDirectionalLightDirection(_Vector3d* out)
{
  if (IsGL())
    EngLightsGetDirectionalLightDirection_GL(out);
}

void EngLightsSetDirectionalLightColour(float r, float g, float b)
{
  if (IsGL())
    EngLightsSetDirectionalLightColour_GL(r, g, b);
}

// A null colour is ignored; otherwise the float overload applies the device check.
void EngLightsSetDirectionalLightColour(const _ColourRGB* colour)
{
  if (colour)
    EngLightsSetDirectionalLightColour(colour->r, colour->g, colour->b);
}

// The first three values are the diffuse colour and the next three the ambient colour.
void EngLightsSetDirectionalLightLevels(float dr, float dg, float db, float ar, float ag, float ab)
{
  if (IsGL())
    EngLightsSetDirectionalLightLevels_GL(dr, dg, db, ar, ag, ab);
}

void EngLightsSetDirectionalSpecularColour(float r, float g, float b)
{
  if (IsGL())
    EngLightsSetDirectionalSpecularColour_GL(r, g, b);
}

void EngLightsLockDirectionalSpecularColourWithMainColour(char lock)
{
  if (IsGL())
    EngLightsLockDirectionalSpecularColourWithMainColour_GL(lock);
}

// Applies levels, then specular colour, then direction, each through its public wrapper, so each
// step repeats the device check.
void EngLightsSetDirectionalLightAttributes(float dr, float dg, float db, float ar, float ag, float ab, float sr,
                                            float sg, float sb, float x, float y, float z)
{
  EngLightsSetDirectionalLightLevels(dr, dg, db, ar, ag, ab);
  EngLightsSetDirectionalSpecularColour(sr, sg, sb);
  EngLightsSetDirectionalLightDirection(x, y, z);
}

// Passes the caller's record straight through; off OpenGL it is never read.
void EngLightsSetPointLightAttributesEx(int light, _EngLightsPointInfo* info)
{
  if (IsGL())
    EngLightsSetPointLightAttributesEx_GL(light, info);
}

// The final unnamed float is accepted and ignored. The record is filled with the same helpers
// callers use on their own records, and any field those helpers leave alone, such as the two flags
// here, stays zero.
void EngLightsSetPointLightAttributes(int light, float dr, float dg, float db, float ar, float ag, float ab,
                                      float sr, float sg, float sb, float x, float y, float z, float constant,
                                      float linear, float quadratic, float)
{
  // The record's colours are brightened here and again by the Ex call, as callers expect.
  _EngLightsPointInfo info = {};
  EngLightsSetPointInfoAttrColours(&info, dr, dg, db, ar, ag, ab);
  EngLightsSetPointInfoAttrSpecularColours(&info, sr, sg, sb);
  EngLightsSetPointInfoAttrPos(&info, x, y, z);
  EngLightsSetPointInfoAttrAttenuation(&info, constant, linear, quadratic);
  EngLightsSetPointLightAttributesEx(light, &info);
}

void EngLightsSetPointInfoAttrColours(_EngLightsPointInfo* info, float dr, float dg, float db, float ar, float ag,
                                      float ab)
{
  if (IsGL())
    EngLightsSetPointInfoAttrColours_GL(info, dr, dg, db, ar, ag, ab);
}

void EngLightsSetPointInfoAttrSpecularColours(_EngLightsPointInfo* info, float r, float g, float b)
{
  if (IsGL())
    EngLightsSetPointInfoAttrSpecularColours_GL(info, r, g, b);
}

void EngLightsSetPointInfoAttrSpecularColoursSameAsMainColours(_EngLightsPointInfo* info, float factor)
{
  if (IsGL())
    EngLightsSetPointInfoAttrSpecularColoursSameAsMainColours_GL(info, factor);
}

void EngLightsSetPointInfoAttrPos(_EngLightsPointInfo* info, float x, float y, float z)
{
  if (IsGL())
    EngLightsSetPointInfoAttrPos_GL(info, x, y, z);
}

void EngLightsSetPointInfoAttrAttenuation(_EngLightsPointInfo* info, float constant, float linear, float quadratic)
{
  if (IsGL())
    EngLightsSetPointInfoAttrAttenuation_GL(info, constant, linear, quadratic);
}

// light indexes one of the point lights, and elgl_point_lights holds two entries.
void EngLightsSetPointLightPos(int light, float x, float y, float z)
{
  if (IsGL())
    EngLightsSetPointLightPos_GL(light, x, y, z);
}

// A null position is ignored; otherwise the float overload applies the device check.
void EngLightsSetPointLightPos(int light, const _Vector3d* pos)
{
  if (pos)
    EngLightsSetPointLightPos(light, pos->x, pos->y, pos->z);
}

// Off OpenGL, out is not written.
void EngLightsGetPointLightPos(int light, _Vector3d* out)
{
  if (IsGL())
    EngLightsGetPointLightPos_GL(light, out);
}

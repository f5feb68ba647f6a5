// Fixed-function lighting of the render device: one light system at a time (a directional light,
// or one or two point lights), a global ambient colour and the local-viewer switch. Diffuse and
// specular colours are brightened by 1.3 before OpenGL sees them. The EngLights... functions act
// only on the OpenGL device, through their _GL twins.
#ifndef ENG_LIGHTS_H
#define ENG_LIGHTS_H

#include "Engine/ALL/EngTypes.h"

#define ENG_LIGHTS_COLOUR_BOOST 1.3f

// The directional light (GL light 0 in system 0).
struct _EngLightsDirectionalInfo
{
  float pos[4];      // w 0: a direction
  float diffuse[4];
  float ambient[4];
  float specular[4];
  char specular_locked_to_diffuse;
  char relative_to_camera;
};

// One point light; callers also pass whole lights in this record.
struct _EngLightsPointInfo
{
  float pos[4];
  float diffuse[4];
  float ambient[4];
  float specular[4];
  float attenuation[3];  // constant, linear, quadratic
  char specular_locked_to_diffuse;
  char relative_to_camera;
};
typedef _EngLightsPointInfo EngLightsPointInfo;

// The module's data, kept by the OpenGL half.
extern char elgl_light_system;  // 0 directional, 1 one point light, 2 two point lights
extern int elgl_num_point_lights;
extern float elgl_ambient_light[4];
extern _EngLightsDirectionalInfo elgl_directional_light;
extern _EngLightsPointInfo elgl_point_lights[2];
extern char elgl_use_local_specular_view_model;

// Systems.
void EngLightsInit();
void EngLightsSetLightSystem(char system);
void EngLightsSetDirectionalLightSystem();
void EngLightsSetOnePointLightSystem();
void EngLightsSetTwoPointsLightSystem();
char EngLightsGetLightSystem();
void EngLightsSetupLights();
void EngLightsSetupDirectionalLight();
void EngLightsSetupPointLights();
void EngLightsSetOverallAmbientLightColour(float r, float g, float b);
void EngLightsSetOverallAmbientLightLevel(float level);
void EngLightsUpdateOverallAmbientLight();

// Directional light.
void EngLightsSetDirectionalLightDirection(float x, float y, float z);
void EngLightsSetDirectionalLightDirection(const _Vector3d* direction);
void EngLightsGetDirectionalLightDirection(_Vector3d* out);
void EngLightsSetDirectionalLightColour(float r, float g, float b);
void EngLightsSetDirectionalLightColour(const _ColourRGB* colour);
void EngLightsSetDirectionalLightLevels(float dr, float dg, float db, float ar, float ag, float ab);
void EngLightsSetDirectionalSpecularColour(float r, float g, float b);
void EngLightsLockDirectionalSpecularColourWithMainColour(char lock);
void EngLightsSetDirectionalLightAttributes(float dr, float dg, float db, float ar, float ag, float ab, float sr,
                                            float sg, float sb, float x, float y, float z);

// Point lights.
void EngLightsSetPointLightAttributesEx(int light, _EngLightsPointInfo* info);
void EngLightsSetPointLightAttributes(int light, float dr, float dg, float db, float ar, float ag, float ab,
                                      float sr, float sg, float sb, float x, float y, float z, float constant,
                                      float linear, float quadratic, float unused);
void EngLightsSetPointInfoAttrColours(_EngLightsPointInfo* info, float dr, float dg, float db, float ar, float ag,
                                      float ab);
void EngLightsSetPointInfoAttrSpecularColours(_EngLightsPointInfo* info, float r, float g, float b);
void EngLightsSetPointInfoAttrSpecularColoursSameAsMainColours(_EngLightsPointInfo* info, float factor);
void EngLightsSetPointInfoAttrPos(_EngLightsPointInfo* info, float x, float y, float z);
void EngLightsSetPointInfoAttrAttenuation(_EngLightsPointInfo* info, float constant, float linear, float quadratic);
void EngLightsSetPointLightPos(int light, float x, float y, float z);
void EngLightsSetPointLightPos(int light, const _Vector3d* pos);
void EngLightsGetPointLightPos(int light, _Vector3d* out);

// The OpenGL twins of the above, and the operations that exist only for OpenGL.
void EngLightsInit_GL();
void EngLightsSetLightSystem_GL(char system);
char EngLightsGetLightSystem_GL();
void EngLightsSetupLights_GL();
void EngLightsSetupDirectionalLight_GL();
void EngLightsSetupPointLights_GL();
void EngLightsSetOverallAmbientLightColour_GL(float r, float g, float b);
void EngLightsUpdateOverallAmbientLight_GL();
void EngLightsSetSpecularColourLocalViewpoint_GL(char on);
void EngLightsSetDirectionalLightDirection_GL(float x, float y, float z);
void EngLightsGetDirectionalLightDirection_GL(_Vector3d* out);
void EngLightsSetDirectionalLightColour_GL(float r, float g, float b);
void EngLightsSetDirectionalLightLevels_GL(float dr, float dg, float db, float ar, float ag, float ab);
void EngLightsSetDirectionalSpecularColour_GL(float r, float g, float b);
void EngLightsLockDirectionalSpecularColourWithMainColour_GL(char lock);
void EngLightsSetDirectionalLightRelativeToCamera_GL(char on);
void EngLightsSetPointLightAttributesEx_GL(int light, _EngLightsPointInfo* info);
void EngLightsGetPointLightAttributes_GL(int light, _EngLightsPointInfo* out);
void EngLightsSetPointInfoAttrDefaults_GL(_EngLightsPointInfo* info);
void EngLightsSetPointInfoAttrColours_GL(_EngLightsPointInfo* info, float dr, float dg, float db, float ar, float ag,
                                         float ab);
void EngLightsSetPointInfoAttrSpecularColours_GL(_EngLightsPointInfo* info, float r, float g, float b);
void EngLightsSetPointInfoAttrSpecularColoursSameAsMainColours_GL(_EngLightsPointInfo* info, float factor);
void EngLightsSetPointInfoAttrPos_GL(_EngLightsPointInfo* info, float x, float y, float z);
void EngLightsSetPointInfoAttrAttenuation_GL(_EngLightsPointInfo* info, float constant, float linear,
                                             float quadratic);
void EngLightsSetPointLightPos_GL(int light, float x, float y, float z);
void EngLightsGetPointLightPos_GL(int light, _Vector3d* out);
void EngLightsLockPointLightSpecularColourWithMainColour_GL(int light, char lock);
void EngLightsSetPointLightSpecularColour_GL(int light, float r, float g, float b);
void EngLightsSetPointLightRelativeToCamera_GL(int light, char on);

#endif

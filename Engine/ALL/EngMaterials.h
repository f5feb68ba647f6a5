// Materials: the engine has no advanced material system. These operations accept the calls of
// one and do nothing, so that callers written for it still run.
#ifndef ENG_MATERIALS_H
#define ENG_MATERIALS_H

#include "Engine/ALL/EngTypes.h"

void EngMaterialsUseAdvancedMaterials(char on);
char EngMaterialsAreAdvancedMaterialsOn();
void EngMaterialsApplyAdvancedMaterialsSetting();
void EngMaterialsSetAdvancedMaterialFull(const _ColourRGBA* ambient, const _ColourRGBA* diffuse,
                                         const _ColourRGBA* specular, float shininess, const _ColourRGBA* emission);
void EngMaterialsSetAdvancedMaterial(float r, float g, float b, float a);
void EngMaterialsSetAdvancedMaterialArray(const float* ambient, const float* diffuse, const float* specular,
                                          float shininess, const float* emission);
void EngMaterialsSetAdvancedMaterialWithFade(float r, float g, float b, float a, float fade);
void EngMaterialsSetAdvancedMaterialWithFadeArray(const float* colour, float fade);
void EngMaterialsSetDefaultAdvancedMaterial();
void EngMaterialsSetAdvancedMaterialColourAndSpecular(float r, float g, float b, float a, float sr, float sg, float sb,
                                                      float shininess);
void EngMaterialsSetDefaultAdvancedMaterialColourAndSpecular();
void EngMaterialsSetDefaultMaterialColour();

#endif

// The material filler: no advanced materials exist, so turning them on is only reported.
#include "Engine/ALL/EngMaterials.h"

#include "Engine/ALL/EngDebug.h"

// Only a request to turn them on is reported, as an error; turning them off is silent, and nothing
// is stored either way.
void EngMaterialsUseAdvancedMaterials(char on)
{
  if (on)
    DebugErrorAlt(ENG_FUNC, "Not present");
}

// Always 0, whatever EngMaterialsUseAdvancedMaterials was last given.
char EngMaterialsAreAdvancedMaterialsOn() { return 0; }
void EngMaterialsApplyAdvancedMaterialsSetting() {}
// Every setter below discards its arguments and changes no state, so they may be called in any
// order or not at all.
void EngMaterialsSetAdvancedMaterialFull(const _ColourRGBA*, const _ColourRGBA*, const _ColourRGBA*, float,
                                         const _ColourRGBA*)
{
}
void EngMaterialsSetAdvancedMaterial(float, float, float, float) {}
void EngMaterialsSetAdvancedMaterialArray(const float*, const float*, const float*, float, const float*) {}
void EngMaterialsSetAdvancedMaterialWithFade(float, float, float, float, float) {}
void EngMaterialsSetAdvancedMaterialWithFadeArray(const float*, float) {}
void EngMaterialsSetDefaultAdvancedMaterial() {}
void EngMaterialsSetAdvancedMaterialColourAndSpecular(float, float, float, float, float, float, float, float) {}
void EngMaterialsSetDefaultAdvancedMaterialColourAndSpecular() {}
void EngMaterialsSetDefaultMaterialColour() {}

// The device values and globals that textures, fonts and the other drawers of the OpenGL back
// end read, gathered in one place.
#ifndef ENG_TEXTURE_GL_DEVICE_H
#define ENG_TEXTURE_GL_DEVICE_H

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngDeviceGL.h"
#include "Engine/GL/EngUtilsGL.h"

inline char EngTexDev_Exists() { return eng_main_device != nullptr && eng_main_device_gl != nullptr; }
inline int EngTexDev_MaxTextureSize() { return eng_main_device_gl ? eng_main_device_gl->GetMaxTextureSize() : 256; }
inline int EngTexDev_MaxLoadSize() { return eng_main_device_gl ? eng_main_device_gl->GetMaxLoadSize() : 0; }
inline char EngTexDev_LuminanceSupported()
{
    return eng_main_device_gl ? eng_main_device_gl->AreLuminanceOnlyTexturesSupported_GL() : 0;
}
inline char EngTexDev_PowerOfTwoNeeded()
{
    return eng_main_device_gl ? eng_main_device_gl->ArePowerOfTwoTexturesNeeded() : 1;
}

#endif

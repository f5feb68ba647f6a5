// Process entry, engine clock, device type and screen orientation: the free functions of the
// program frame that every part of the engine reads.
#ifndef ENG_MAIN_H
#define ENG_MAIN_H

#include "Engine/ALL/EngTypes.h"
#include "Engine/LNX/EngClock_LNX.h"  // the engine clock: EngMainUpdateCurrentTime and its global

// The kind of graphics device; OpenGL is the only one built.
typedef EngInt32 _EngDeviceType;
#define ENG_DEVICE_TYPE_NONE 0
#define ENG_DEVICE_TYPE_GL 1

typedef enum
{
  ENG_STARTUP_ORIENTATION_ANY = 0,
  ENG_STARTUP_ORIENTATION_PORTRAIT = 1,
  ENG_STARTUP_ORIENTATION_LANDSCAPE = 2
} _EngStartupOrientation;

extern float eng_main_frames_per_second;      // seconds taken by the last pass: the time step
extern float eng_main_frame_rate;             // passes per second
extern _EngDeviceType eng_main_device_type;
extern _EngOrientation eng_main_orientation;
extern _EngOrientation eng_main_orientation_alt;

// Start-up and shut-down.
char EngMainCreateMainProgram(void* platform, int argc, char** argv);
void EngMainExit(char ok);
void EngMainShowErrorAndLogFilePopupOnExit();
void EngMainCheckInternals();
char EngMainCreateMainWindow();
char EngMainCreateMainGraphicsDevice();
void EngMainDestroyMainWindowAndDevice();

char EngMainIsCurrentDeviceTypeGL();
char EngMainIsCurrentDeviceTypeDX9();
char EngMainIsCurrentDeviceTypeDX11();

// Orientation.
void EngMainSetOrientation(_EngOrientation orientation);
_EngOrientation EngMainGetOrientation();
_EngOrientation EngMainGetOrientationAlt();
_EngOrientation EngMainUpdateOrientationFromDevice();
char EngMainIsOrientationPortraitOrPortraitUpsideDown();
char EngMainIsOrientationLandscapeLeftOrLandscapeRight();
char EngMainIsOrientationPortraitOrPortraitUpsideDown(_EngOrientation orientation);
char EngMainIsOrientationLandscapeLeftOrLandscapeRight(_EngOrientation orientation);
void EngMainSetOrientationFromStartupOrientation(_EngStartupOrientation startup);

// Window pixels to the 640 x 480 space (and the other rotations), by eng_main_orientation_alt.
char EngMainChangeMousePosRatioedForOrientation(float x, float y, float* out_x, float* out_y);
char EngMainChangeMousePosRatioedForOrientation(int x, int y, int* out_x, int* out_y);
char EngMainChangeMousePosRatioedForOrientation(float* x, float* y);
char EngMainChangeMousePosScreenForOrientation(float x, float y, float* out_x, float* out_y);
char EngMainChangeRatioedPosForOrientation(float x, float y, float* out_x, float* out_y);

#endif

/*
 * Holds the engine's global frame, device and orientation state, and wraps the main program's
 * lifecycle: creating and initialising it through MainCreateAndInitMainProgram, creating its
 * window and graphics device, and tearing them down. The orientation functions keep
 * eng_main_orientation, which the layout code reads to pick a layout, and a second value,
 * eng_main_orientation_alt, which the converters use to rotate positions. Positions are rotated
 * into a 640 by 480 reference space or into the window's own pixel space. Of the three device
 * checks, only the OpenGL one can return nonzero.
 */
#include "Engine/ALL/EngMain.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMainHooks.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngAlert_LNX.h"

// Holds seconds per frame, the reciprocal of eng_main_frame_rate.
float eng_main_frames_per_second = 1.0f / 60.0f;
float eng_main_frame_rate = 60.0f;
_EngDeviceType eng_main_device_type = ENG_DEVICE_TYPE_GL;
_EngOrientation eng_main_orientation = ENG_ORIENTATION_PORTRAIT;
_EngOrientation eng_main_orientation_alt = ENG_ORIENTATION_PORTRAIT;

char EngMainCreateMainProgram(void* platform, int argc, char** argv)
{
  int exit_code = 0;
  // Init returns 1 on success; for any other result, exit_code decides how the failure is handled.
  char result = MainCreateAndInitMainProgram(platform, argc, argv, &exit_code);
  if (result == 1)
  {
    // Init reported success but left no program. This counts as a failure: the program is torn
    // down with ok 0 and the call returns -1.
    if (!eng_main_program)
    {
      DebugErrorAlt(ENG_FUNC, "eng_main_program was not created.");
      EngMainShowErrorAndLogFilePopupOnExit();
      MainExitAndDeleteMainProgram(0);
      return -1;
    }
    // The type size checks run only after a successful creation.
    EngMainCheckInternals();
    return 1;
  }
  if (exit_code != 0)
  {
    DebugErrorAlt(ENG_FUNC, "Init returned %d,  Exit %d.", (int)result, exit_code);
    EngMainShowErrorAndLogFilePopupOnExit();
  }
  // Every unsuccessful path tears down. ok is 1 only when exit_code is 0, so a stop without an
  // exit code returns 0 with no popup. The return value is the exit code cast to char.
  MainExitAndDeleteMainProgram(exit_code == 0 ? 1 : 0);
  return (char)exit_code;
}

void EngMainExit(char ok)
{
  MainExitAndDeleteMainProgram(ok);
}

void EngMainShowErrorAndLogFilePopupOnExit()
{
  // The popup appears only when EngMiscExitProgramNow(1) returns nonzero.
  if (EngMiscExitProgramNow(1))
    EngMisc_ShowNativePopup_LNX(ENG_MISC_POPUP_ERROR, "Error Running Program",
                                "The program had to terminate prematurely.");
}

void EngMainCheckInternals()
{
  DebugAssertAlt(sizeof(EngInt8) == 1, ENG_FUNC, "sizeof(EngInt8) == 1");
  DebugAssertAlt(sizeof(EngUInt8) == 1, ENG_FUNC, "sizeof(EngUInt8) == 1");
  DebugAssertAlt(sizeof(EngInt16) == 2, ENG_FUNC, "sizeof(EngInt16) == 2");
  DebugAssertAlt(sizeof(EngUInt16) == 2, ENG_FUNC, "sizeof(EngUInt16) == 2");
  DebugAssertAlt(sizeof(EngInt32) == 4, ENG_FUNC, "sizeof(EngInt32) == 4");
  DebugAssertAlt(sizeof(EngUInt32) == 4, ENG_FUNC, "sizeof(EngUInt32) == 4");
  // EngMainCreateMainProgram returns -1 through a char, which needs char to be signed.
  char c = (char)-1;
  DebugAssertAlt(c < 0, ENG_FUNC, "char is not signed.");
}

char EngMainCreateMainWindow()
{
  if (!eng_main_program)
  {
    DebugErrorAlt(ENG_FUNC, "No main program");
    return 0;
  }
  return eng_main_program->CreateMainWindow(MainGetGameName(), nullptr, MainGetCreateWindowParms());
}

char EngMainCreateMainGraphicsDevice()
{
  if (!eng_main_program)
  {
    DebugErrorAlt(ENG_FUNC, "No main program");
    return 0;
  }
  return eng_main_program->CreateMainGraphicsDevice();
}

void EngMainDestroyMainWindowAndDevice()
{
  if (!eng_main_program)
  {
    DebugErrorAlt(ENG_FUNC, "No main program");
    return;
  }
  if (!eng_main_window)
  {
    DebugErrorAlt(ENG_FUNC, "No main window");
    return;
  }
  eng_main_program->DestroyMainWindowAndDevice();
  // Clears the global pointer, so a second call reports "No main window" instead of destroying
  // again.
  eng_main_window = nullptr;
}

char EngMainIsCurrentDeviceTypeGL()
{
  return eng_main_device_type == ENG_DEVICE_TYPE_GL;
}

char EngMainIsCurrentDeviceTypeDX9()
{
  return 0;
}

char EngMainIsCurrentDeviceTypeDX11()
{
  return 0;
}

// Orientation.

void EngMainSetOrientation(_EngOrientation orientation)
{
  eng_main_orientation = orientation;
  // Any orientation change resets the alternate orientation to portrait, under which the
  // converters do no rotation.
  eng_main_orientation_alt = ENG_ORIENTATION_PORTRAIT;
}

_EngOrientation EngMainGetOrientation()
{
  return eng_main_orientation;
}

_EngOrientation EngMainGetOrientationAlt()
{
  return eng_main_orientation_alt;
}

_EngOrientation EngMainUpdateOrientationFromDevice()
{
  // Returns the stored value; no device is queried here.
  return eng_main_orientation;
}

char EngMainIsOrientationPortraitOrPortraitUpsideDown(_EngOrientation orientation)
{
  // Values below 2 count as portrait, the same split the layout tables use.
  return orientation < 2;
}

char EngMainIsOrientationLandscapeLeftOrLandscapeRight(_EngOrientation orientation)
{
  return orientation > 1;
}

char EngMainIsOrientationPortraitOrPortraitUpsideDown()
{
  return EngMainIsOrientationPortraitOrPortraitUpsideDown(eng_main_orientation);
}

char EngMainIsOrientationLandscapeLeftOrLandscapeRight()
{
  return EngMainIsOrientationLandscapeLeftOrLandscapeRight(eng_main_orientation);
}

void EngMainSetOrientationFromStartupOrientation(_EngStartupOrientation startup)
{
  // ANY leaves the orientation untouched.
  if (startup == ENG_STARTUP_ORIENTATION_ANY)
    return;
  if (startup == ENG_STARTUP_ORIENTATION_PORTRAIT)
  {
    // An unset orientation is forced to portrait even when it passes the portrait test.
    if (!EngMainIsOrientationPortraitOrPortraitUpsideDown() || eng_main_orientation == ENG_ORIENTATION_UNSET)
      EngMainSetOrientation(ENG_ORIENTATION_PORTRAIT);
  }
  else if (!EngMainIsOrientationLandscapeLeftOrLandscapeRight())
    EngMainSetOrientation(ENG_ORIENTATION_LANDSCAPE_LEFT);
}

// Scales window pixels into the 640 by 480 reference space and rotates them by
// eng_main_orientation_alt. For example, in a 320 × 480 window, (160, 240) maps to (320, 240) in
// portrait, and also to (320, 240) in landscape left (240 × 640 / 480, 480 − 160 × 480 / 320). A
// window with no size returns 0 without writing the outputs.
char EngMainChangeMousePosRatioedForOrientation(float x, float y, float* out_x, float* out_y)
{
  float w = (float)eng_main_window_width, h = (float)eng_main_window_height;
  if (w <= 0.0f || h <= 0.0f)
    return 0;
  float rx, ry;
  switch (eng_main_orientation_alt)
  {
  case ENG_ORIENTATION_PORTRAIT:
    rx = x * 640.0f / w;
    ry = y * 480.0f / h;
    break;
  case ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN:
    rx = 640.0f - x * 640.0f / w;
    ry = 480.0f - y * 480.0f / h;
    break;
  case ENG_ORIENTATION_LANDSCAPE_LEFT:
    rx = y * 640.0f / h;
    ry = 480.0f - x * 480.0f / w;
    break;
  case ENG_ORIENTATION_LANDSCAPE_RIGHT:
    rx = (h - y) * 640.0f / h;
    ry = x * 480.0f / w;
    break;
  default:
    // An unknown orientation returns 1 but leaves the outputs unwritten.
    return 1;
  }
  if (out_x)
    *out_x = rx;
  if (out_y)
    *out_y = ry;
  return 1;
}

char EngMainChangeMousePosRatioedForOrientation(int x, int y, int* out_x, int* out_y)
{
  float fx = 0.0f, fy = 0.0f;
  if (!EngMainChangeMousePosRatioedForOrientation((float)x, (float)y, &fx, &fy))
    return 0;
  // The cast truncates toward zero.
  if (out_x)
    *out_x = (int)fx;
  if (out_y)
    *out_y = (int)fy;
  return 1;
}

char EngMainChangeMousePosRatioedForOrientation(float* x, float* y)
{
  // Converts in place. A null pointer is read as 0, and its result is discarded.
  float in_x = x ? *x : 0.0f, in_y = y ? *y : 0.0f;
  return EngMainChangeMousePosRatioedForOrientation(in_x, in_y, x, y);
}

// Performs the same rotations in window pixels; the window must be at least 1 pixel each way. For
// example, with landscape right in a 480 × 320 window, (100, 80) becomes (480 × 240 / 320, 320 ×
// 100 / 480) = (360, ≈66.7).
char EngMainChangeMousePosScreenForOrientation(float x, float y, float* out_x, float* out_y)
{
  float w = (float)eng_main_window_width, h = (float)eng_main_window_height;
  if (w < 1.0f || h < 1.0f)
    return 0;
  float rx, ry;
  switch (eng_main_orientation_alt)
  {
  case ENG_ORIENTATION_PORTRAIT:
    rx = x;
    ry = y;
    break;
  case ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN:
    rx = w - x;
    ry = h - y;
    break;
  case ENG_ORIENTATION_LANDSCAPE_LEFT:
    rx = w * y / h;
    ry = h - x * h / w;
    break;
  case ENG_ORIENTATION_LANDSCAPE_RIGHT:
    rx = w * (h - y) / h;
    ry = h * x / w;
    break;
  default:
    return 1;
  }
  if (out_x)
    *out_x = rx;
  if (out_y)
    *out_y = ry;
  return 1;
}

// Performs the same rotations for positions already in the 640 by 480 space. It needs no window
// size, so it never returns 0. For example, with landscape left, the centre (320, 240) maps to
// (240 × 640 / 480, 480 − 320 × 480 / 640) = (320, 240).
char EngMainChangeRatioedPosForOrientation(float x, float y, float* out_x, float* out_y)
{
  float rx, ry;
  switch (eng_main_orientation_alt)
  {
  case ENG_ORIENTATION_PORTRAIT:
    rx = x;
    ry = y;
    break;
  case ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN:
    rx = 640.0f - x;
    ry = 480.0f - y;
    break;
  case ENG_ORIENTATION_LANDSCAPE_LEFT:
    rx = y * 640.0f / 480.0f;
    ry = 480.0f - x * 480.0f / 640.0f;
    break;
  case ENG_ORIENTATION_LANDSCAPE_RIGHT:
    rx = (480.0f - y) * 640.0f / 480.0f;
    ry = x * 480.0f / 640.0f;
    break;
  default:
    return 1;
  }
  if (out_x)
    *out_x = rx;
  if (out_y)
    *out_y = ry;
  return 1;
}

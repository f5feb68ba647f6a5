// Viewports and scissor cropping of the OpenGL back end. Callers give rectangles from the
// window's top-left corner; GL counts from the bottom.
#include <GL/glew.h>

#include "Engine/GL/EngDeviceGL.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngWindow.h"

void EngDeviceResetViewportStruct(_EngDeviceViewport* viewport)
{
  EngDeviceSetViewportStructToSize(viewport, 0, 0, 0, 0);
}

// A null struct is ignored. The depth range is reset to 0..1 whatever it held.
void EngDeviceSetViewportStructToSize(_EngDeviceViewport* viewport, int x, int y, int width, int height)
{
  if (!viewport)
    return;
  viewport->x = x;
  viewport->y = y;
  viewport->width = width;
  viewport->height = height;
  viewport->min_depth = 0.0f;
  viewport->max_depth = 1.0f;
}

// Each value is multiplied by the window's X or Y ratio and rounded. With ratio 2.5, x 10 becomes
// 25.
void EngDeviceSetViewportStructToSizeRatioed(_EngDeviceViewport* viewport, int x, int y, int width, int height)
{
  EngDeviceSetViewportStructToSize(viewport, EngMathRound(x * eng_main_window_x_ratio),
                                   EngMathRound(y * eng_main_window_y_ratio),
                                   EngMathRound(width * eng_main_window_x_ratio),
                                   EngMathRound(height * eng_main_window_y_ratio));
}

// Viewports.

void EngDeviceGL::SetViewportFullScreen()
{
  if (!eng_gl_3d_setup)
    return;
  // Sets only the flag and leaves m_current_viewport alone; GetCurrentViewport returns
  // m_full_viewport in this mode.
  glViewport(0, 0, eng_main_window_width, eng_main_window_height);
  m_viewport_is_full_window = 1;
}

void EngDeviceGL::SetViewportToSize(int x, int y, int width, int height)
{
  if (!eng_gl_3d_setup)
    return;
  m_current_viewport.x = x;
  m_current_viewport.y = y;
  m_current_viewport.width = width;
  m_current_viewport.height = height;
  // The struct keeps top-left-based values, and only the GL call is flipped to GL's bottom origin.
  // In a 600-pixel window, y 100 and height 200 give GL y 600 - 300 = 300.
  glViewport(x, eng_main_window_height - (y + height), width, height);
  m_viewport_is_full_window = 0;
}

void EngDeviceGL::SetViewportToSize(const _Dimension* area)
{
  if (!area)
    SetViewportFullScreen();
  else
    SetViewportToSize((int)area->x, (int)area->y, (int)area->w, (int)area->h);
}

void EngDeviceGL::SetViewportToSizeRatioed(int x, int y, int width, int height)
{
  float xr = eng_main_window_x_ratio, yr = eng_main_window_y_ratio;
  SetViewportToSize(EngMathRound(x * xr), EngMathRound(y * yr), EngMathRound(width * xr), EngMathRound(height * yr));
}

void EngDeviceGL::SetViewportToSizeRatioed(const _Dimension* area)
{
  if (!area)
    SetViewportFullScreen();
  else
    SetViewportToSizeRatioed((int)area->x, (int)area->y, (int)area->w, (int)area->h);
}

void EngDeviceGL::SetViewportToSizeWithOrientationRatioed(int x, int y, int width, int height)
{
  int W = eng_main_window_width, H = eng_main_window_height;
  float xr = eng_main_window_x_ratio, yr = eng_main_window_y_ratio;
  switch (eng_main_orientation_alt)
  {
  case ENG_ORIENTATION_PORTRAIT:
    SetViewportToSizeRatioed(x, y, width, height);
    break;
  case ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN:
  {
    // Upside down mirrors the rectangle in both axes. With W 800, X 100 and Wd 200, the new x is
    // 800 - 300 = 500.
    int X = EngMathRound(x * xr), Y = EngMathRound(y * yr);
    int Wd = EngMathRound(width * xr), Ht = EngMathRound(height * yr);
    SetViewportToSize(W - (X + Wd), H - (Y + Ht), Wd, Ht);
    break;
  }
  case ENG_ORIENTATION_LANDSCAPE_LEFT:
  case ENG_ORIENTATION_LANDSCAPE_RIGHT:
  {
    // Landscape swaps the axes: x and width are scaled by H/640 and span the window vertically,
    // while y and height are scaled by W/480 and span it horizontally. LEFT measures the new x
    // from the right edge, and RIGHT measures the new y from the bottom.
    float a = H / 640.0f, b = W / 480.0f;
    int A = EngMathRound(x * a), B = EngMathRound(y * b);
    int C = EngMathRound(width * a), D = EngMathRound(height * b);
    if (eng_main_orientation_alt == ENG_ORIENTATION_LANDSCAPE_LEFT)
      SetViewportToSize(W - (B + D), A, D, C);
    else
      SetViewportToSize(B, H - (A + C), D, C);
    break;
  }
  default:
    break;
  }
}

void EngDeviceGL::SetViewportToSizeWithOrientationRatioed(const _Dimension* area)
{
  if (!area)
    SetViewportFullScreen();
  else
    SetViewportToSizeWithOrientationRatioed((int)area->x, (int)area->y, (int)area->w, (int)area->h);
}

void EngDeviceGL::SetViewportToViewportStruct(const _EngDeviceViewport* viewport)
{
  if (viewport)
    SetViewportToSize(viewport->x, viewport->y, viewport->width, viewport->height);
}

void EngDeviceGL::SetViewportToViewportStructRatioed(const _EngDeviceViewport* viewport)
{
  if (viewport)
    SetViewportToSizeRatioed(viewport->x, viewport->y, viewport->width, viewport->height);
}

void EngDeviceGL::SetViewportToViewportStructWithOrientationRatioed(const _EngDeviceViewport* viewport)
{
  if (viewport)
    SetViewportToSizeWithOrientationRatioed(viewport->x, viewport->y, viewport->width, viewport->height);
}

_EngDeviceViewport* EngDeviceGL::GetFullScreenViewport()
{
  return &m_full_viewport;
}

_EngDeviceViewport* EngDeviceGL::GetCurrentViewport()
{
  return m_viewport_is_full_window ? &m_full_viewport : &m_current_viewport;
}

void EngDeviceGL::GetCurrentViewport(_EngDeviceViewport* out)
{
  if (out)
    *out = *GetCurrentViewport();
}

char EngDeviceGL::IsViewportFullScreen()
{
  return m_viewport_is_full_window;
}

// Cropping.

void EngDeviceGL::SetScissor(int x, int y, int width, int height)
{
  // Takes GL's bottom-left-based coordinates; every caller converts before arriving here.
  // m_crop_on mirrors GL_SCISSOR_TEST until TurnOffCrop.
  glScissor(x, y, width, height);
  glEnable(GL_SCISSOR_TEST);
  m_crop_on = 1;
}

void EngDeviceGL::CropToArea(int x, int y, int width, int height)
{
  if (!eng_gl_3d_setup)
    return;
  // Applies the same top-to-bottom flip as SetViewportToSize. The rectangle is in window pixels,
  // not relative to the current viewport.
  SetScissor(x, eng_main_window_height - (y + height), width, height);
}

void EngDeviceGL::CropToArea(const _Dimension* area)
{
  if (!eng_gl_3d_setup || !area)
    return;
  SetScissor((int)area->x, (int)(eng_main_window_height - area->y - area->h), (int)area->w, (int)area->h);
}

void EngDeviceGL::CropToAreaRatioed(float x, float y, float width, float height)
{
  if (!eng_gl_3d_setup)
    return;
  // W and H are the area being cropped in, either the window or the current viewport, and VX, VY
  // are its corner. x and width are scaled from a 640-wide space, y and height from a 480-high
  // one.
  float W, H, VX, VY;
  if (m_viewport_is_full_window)
  {
    W = (float)eng_main_window_width;
    H = (float)eng_main_window_height;
    VX = VY = 0.0f;
  }
  else
  {
    W = (float)m_current_viewport.width;
    H = (float)m_current_viewport.height;
    VX = (float)m_current_viewport.x;
    VY = (float)m_current_viewport.y;
  }

  // A rotated sub-viewport with an offset corner is not placed by the rotation yet.
  static int unfinished_reports = 0;
  _EngOrientation o = eng_main_orientation_alt;
  if (((o == ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN && VX != 0.0f) ||
       ((o == ENG_ORIENTATION_LANDSCAPE_LEFT || o == ENG_ORIENTATION_LANDSCAPE_RIGHT) && VY != 0.0f)) &&
      unfinished_reports < 100)
  {
    unfinished_reports++;
    DebugErrorAlt(ENG_FUNC, "Not finished for viewports in orientations [%d, %.0f, %.0f]", (int)eng_main_orientation,
                  VX, VY);
  }

  switch (o)
  {
  case ENG_ORIENTATION_PORTRAIT:
    // Portrait trace: an 800×600 window and the rectangle (64, 48, 320, 240) give x 80, width 400,
    // height 300 and GL y 600 - 60 - 300 = 240.
    SetScissor(EngMathRound(VX + x * W / 640.0f),
               EngMathRound(eng_main_window_height - (VY + y * H / 480.0f) - height * H / 480.0f),
               EngMathRound(width * W / 640.0f), EngMathRound(height * H / 480.0f));
    break;
  case ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN:
    SetScissor(EngMathRound(VX + eng_main_window_width - x * W / 640.0f - width * W / 640.0f),
               EngMathRound(VY + y * H / 480.0f), EngMathRound(width * W / 640.0f), EngMathRound(height * H / 480.0f));
    break;
  case ENG_ORIENTATION_LANDSCAPE_LEFT:
    // In the landscape cases the rectangle's y and height span the scissor's width and its x and
    // width span its height, the same swap as SetViewportToSizeWithOrientationRatioed.
    SetScissor(EngMathRound(VX + W - y * W / 480.0f - height * W / 480.0f),
               EngMathRound(VY + H - x * H / 640.0f - width * H / 640.0f), EngMathRound(height * W / 480.0f),
               EngMathRound(width * H / 640.0f));
    break;
  case ENG_ORIENTATION_LANDSCAPE_RIGHT:
    SetScissor(EngMathRound(VX + y * W / 480.0f), EngMathRound(VY + x * H / 640.0f), EngMathRound(height * W / 480.0f),
               EngMathRound(width * H / 640.0f));
    break;
  default:
    DebugErrorAlt(ENG_FUNC, "Not implemented for orientation");
    break;
  }
}

void EngDeviceGL::CropToAreaRatioed(const _Dimension* area)
{
  if (area)
    CropToAreaRatioed(area->x, area->y, area->w, area->h);
}

void EngDeviceGL::CropToAreaInViewportRatioed(float x, float y, float width, float height)
{
  if (!eng_gl_3d_setup)
    return;
  if (m_viewport_is_full_window)
  {
    CropToAreaRatioed(x, y, width, height);
    return;
  }
  float W = (float)eng_main_window_width, H = (float)eng_main_window_height;
  float vw = (float)m_current_viewport.width, vh = (float)m_current_viewport.height;
  float VX = (float)m_current_viewport.x, VY = (float)m_current_viewport.y;
  float xr = eng_main_window_x_ratio, yr = eng_main_window_y_ratio;
  // Scales by the window ratio and then by the viewport-to-window size, so the rectangle shrinks
  // into the viewport. The int casts truncate instead of rounding.
  SetScissor((int)(VX + x * xr * vw / W), (int)(H - (VY + y * yr * vh / H) - height * yr * vh / H),
             (int)(width * xr * vw / W), (int)(height * yr * vh / H));
}

void EngDeviceGL::CropToAreaInViewportRatioed(const _Dimension* area)
{
  if (area)
    CropToAreaInViewportRatioed(area->x, area->y, area->w, area->h);
}

char EngDeviceGL::IsCropOn()
{
  return m_crop_on;
}

void EngDeviceGL::TurnOffCrop()
{
  // The flag clears even without the 3D setup, when GL is not called.
  if (eng_gl_3d_setup)
    glDisable(GL_SCISSOR_TEST);
  m_crop_on = 0;
}

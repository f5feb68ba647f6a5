// The Linux shell on SDL2: start-up, the native window (windowed, or a desktop-sized full-screen
// window showing the chosen resolution scaled), its geometry and the cursor.
#include "Engine/LNX/EngWindow_LNX.h"

#include <SDL2/SDL.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMainHooks.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngDeviceGL.h"
#include "Engine/LNX/EngAlert_LNX.h"

char eng_app_delegate_has_launched = 0;
char eng_app_delegate_is_ready = 0;
char eng_app_delegate_main_window_setup = 0;

// The one native window and whether it got the multisampled visual it asked for.
static SDL_Window* eng_sdl_window = nullptr;
static char eng_sdl_pixel_format_accepted = 1;
static char eng_window_depth_buffer_wanted = 1;

void EngWindowAskForDepthBuffer(char on)
{
  eng_window_depth_buffer_wanted = on ? 1 : 0;
}

char EngWindowIsDepthBufferAskedFor()
{
  return eng_window_depth_buffer_wanted;
}

SDL_Window* EngWindow_GetSdlWindow()
{
  return eng_sdl_window;
}

char EngWindow_PixelFormatAccepted_LNX()
{
  return eng_sdl_pixel_format_accepted;
}

void EngWindow_SetSdlWindow_LNX(SDL_Window* window, char pixel_format_accepted)
{
  eng_sdl_window = window;
  eng_sdl_pixel_format_accepted = pixel_format_accepted;
}

// Start-up.

char EngMain_LaunchApp_LNX()
{
  if (SDL_WasInit(SDL_INIT_VIDEO))
    return 1;
  // Signals follow the frame's own rules; SDL must not turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A click that activates the window is also a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Losing focus in full screen must not minimise the window behind the player's back.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
  {
    DebugErrorAlt(ENG_FUNC, "SDL_Init failed: %s", SDL_GetError());
    return 0;
  }
  SDL_StartTextInput();
  eng_app_delegate_has_launched = 1;
  return 1;
}

int EngMain_LNX(int argc, char** argv)
{
  if (!EngMain_LaunchApp_LNX())
  {
    EngMisc_ShowNativePopup_LNX(ENG_MISC_POPUP_ERROR, "Error Running Program", "Could not open the display.");
    return -1;
  }
  EngWindow_EventsProcessAnyExisting_LNX(0.0);
  char created = EngMainCreateMainProgram(nullptr, argc, argv);
  if (created <= 0)
    return created;
  char result = EngMain_CreateMainWindowAndDevice_LNX();
  if (result < 0)
    return 1;
  if (result == 0)
  {
    EngMainShowErrorAndLogFilePopupOnExit();
    EngMainExit(0);
    return -1;
  }
  if (eng_main_program)
    eng_main_program->RunMainLoop();
  EngMainExit(1);
  // SDL stays up until the process ends: shutting it down would unload the GL driver while its
  // caches are still referenced, and the window is already gone.
  return 0;
}

char EngMain_CreateMainWindowAndDevice_LNX()
{
  char result = EngMainCreateMainWindow();
  if (result < 1)
    return result;
  if (!eng_sdl_window)
  {
    DebugErrorAlt(ENG_FUNC, "|%s|Window does not exist.", "createMainWindowAndDevice");
    return 0;
  }
  EngMain_SetupMainWindowIfNeeded_LNX();
  return EngMainCreateMainGraphicsDevice() ? 1 : 0;
}

void EngMain_AfterWindowCreated_LNX()
{
  if (EngMain_SetupMainWindowIfNeeded_LNX())
    EngWindow_EventsProcessAnyExisting_LNX(0.0);
}

char EngMain_SetupMainWindowIfNeeded_LNX()
{
  if (eng_app_delegate_main_window_setup)
    return 1;
  if (!eng_sdl_window)
    return 0;
  eng_app_delegate_main_window_setup = 1;
  eng_app_delegate_is_ready = 1;
  SDL_ShowWindow(eng_sdl_window);
  SDL_RaiseWindow(eng_sdl_window);
  if (eng_main_device_gl)
    eng_main_device_gl->SetupView_LNX();
  SDL_version version;
  SDL_GetVersion(&version);
  DebugInfo("SDL Version = %d.%d.%d", version.major, version.minor, version.patch);
  return 1;
}

// Screen geometry.

int EngWindow_GetScreenRectIsOn(int x, int y, int w, int h, int* out_x, int* out_y, int* out_w, int* out_h)
{
  int displays = SDL_GetNumVideoDisplays();
  SDL_Rect bounds;
  SDL_zero(bounds);
  int found = -1;
  if (displays < 1)
    DebugErrorAlt(ENG_FUNC, "No screens.");
  float cx = x + w / 2.0f, cy = y + h / 2.0f;
  for (int i = 0; i < displays; i++)
  {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(i, &r) != 0)
      continue;
    if (cx >= r.x && cx < r.x + r.w && cy >= r.y && cy < r.y + r.h)
    {
      bounds = r;
      found = i;
      break;
    }
  }
  if (found < 0)
  {
    if (displays >= 1)
      DebugNoteAlt(0, ENG_FUNC, "Point is not in any screen.");
    SDL_zero(bounds);
    if (displays >= 1)
      SDL_GetDisplayBounds(0, &bounds);
  }
  if (out_x)
    *out_x = bounds.x;
  if (out_y)
    *out_y = bounds.y;
  if (out_w)
    *out_w = bounds.w;
  if (out_h)
    *out_h = bounds.h;
  return found;
}

char EngWindow_GetCurrentScreenDimension(int* x, int* y, int* w, int* h, char visible)
{
  int index = eng_sdl_window ? SDL_GetWindowDisplayIndex(eng_sdl_window) : 0;
  if (index < 0)
    index = 0;
  SDL_Rect r;
  SDL_zero(r);
  if (visible)
  {
    if (SDL_GetDisplayUsableBounds(index, &r) != 0)
      SDL_zero(r);
  }
  else if (SDL_GetDisplayBounds(index, &r) != 0)
    SDL_zero(r);
  if (x)
    *x = r.x;
  if (y)
    *y = r.y;
  if (w)
    *w = r.w;
  if (h)
    *h = r.h;
  return 1;
}

// The SDL half of EngWindow.

void EngWindow::OnCreate_LNX()
{
  m_corner_x = m_corner_y = 0;
  m_view_in_full_screen = 0;
  m_style_flags = 0;
}

void EngWindow::OnDestroy_LNX()
{
  if (eng_sdl_window)
  {
    SDL_DestroyWindow(eng_sdl_window);
    eng_sdl_window = nullptr;
  }
  m_view_in_full_screen = 0;
  // The next window of this process is a new native window: show and attach it again.
  eng_app_delegate_main_window_setup = 0;
  eng_app_delegate_is_ready = 0;
}

char EngWindow::Create_LNX(_EngCreateWindowParms parms)
{
  if (!m_program)
  {
    DebugErrorAlt(ENG_FUNC, "No parent");
    return 0;
  }
  if (eng_main_window)
  {
    EngMisc_ShowNativePopup_LNX(ENG_MISC_POPUP_ERROR, "CreateWindow", "More than one window not supported (yet)");
    return 0;
  }
  if (!DoCreateWindow_LNX(parms, 0))
  {
    DebugErrorAlt(ENG_FUNC, "DoCreateWindow_LNX() failed");
    return 0;
  }
  m_window_exists = 1;
  m_parms = parms;
  return 1;
}

// Sets the OpenGL attributes that SDL reads when it picks the window's visual.
static void EngWindowSetGLAttributes(int samples, char double_buffer)
{
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, eng_window_depth_buffer_wanted ? 24 : 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, double_buffer ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

char EngWindowFullScreenIsScaled_LNX(int width, int height)
{
  // A desktop-sized full-screen window covers the screen it is put on, the one at the corner.
  int sx = 0, sy = 0, sw = 0, sh = 0;
  EngWindow_GetScreenRectIsOn(0, 0, width, height, &sx, &sy, &sw, &sh);
  return (sw > 0 && sh > 0 && (sw != width || sh != height)) ? 1 : 0;
}

char EngWindow::DoCreateWindow_LNX(_EngCreateWindowParms parms, char remake)
{
  if (!EngMain_LaunchApp_LNX())
    return 0;
  int w = parms.width, h = parms.height;
  char windowed = parms.windowed ? 1 : 0;
  int x = 0, y = 0;
  if (windowed)
  {
    // A window larger than its screen is cut to the screen, for the window variables too.
    int sx, sy, sw, sh;
    int screen = EngWindow_GetScreenRectIsOn(0, 0, w, h, &sx, &sy, &sw, &sh);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(screen < 0 ? 0 : screen, &usable) == 0 && usable.w > 0 && usable.h > 0)
    {
      sw = usable.w;
      sh = usable.h;
    }
    if (sw > 0 && w > sw)
      w = sw;
    if (sh > 0 && h > sh)
      h = sh;
    if (parms.x == -1 && parms.y == -1)
      x = y = SDL_WINDOWPOS_CENTERED;
    else
    {
      x = parms.x;
      y = parms.y;
    }
  }

  EngUInt32 flags = SDL_WINDOW_OPENGL | (windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!remake)
    flags |= SDL_WINDOW_HIDDEN;  // shown when the main window is set up

  // The GL context is gone before any remake, so the window is simply made anew: that also
  // lets a changed sample count pick a new visual.
  if (eng_sdl_window)
  {
    SDL_DestroyWindow(eng_sdl_window);
    eng_sdl_window = nullptr;
  }

  // Full screen at another resolution than the screen's draws into an off-screen buffer that
  // holds the samples and is scaled onto the window at each swap. A scaled copy cannot go into a
  // multisampled window, so that window gets a single-sampled visual.
  int window_samples = parms.anti_aliasing;
  if (!windowed && EngWindowFullScreenIsScaled_LNX(w, h))
    window_samples = 0;

  const char* title = m_title[0] ? m_title : MainGetGameName();
  char accepted = 1;
  EngWindowSetGLAttributes(window_samples, 1);
  SDL_Window* window = SDL_CreateWindow(title, x, y, w, h, flags);
  if (!window && window_samples > 0)
  {
    // No visual with that many samples: make the window anyway and let the device report it.
    DebugErrorAlt(ENG_FUNC, "No visual with %d samples: %s", window_samples, SDL_GetError());
    accepted = 0;
    EngWindowSetGLAttributes(0, 1);
    window = SDL_CreateWindow(title, x, y, w, h, flags);
  }
  if (!window && windowed)
  {
    EngWindowSetGLAttributes(accepted ? window_samples : 0, 0);
    window = SDL_CreateWindow(title, x, y, w, h, flags);
  }
  if (!window && !windowed)
  {
    // A real mode switch when the desktop-sized window cannot be had: the screen then takes the
    // chosen resolution and the window holds the samples itself.
    flags = (flags & ~SDL_WINDOW_FULLSCREEN_DESKTOP) | SDL_WINDOW_FULLSCREEN;
    EngWindowSetGLAttributes(accepted ? parms.anti_aliasing : 0, 1);
    window = SDL_CreateWindow(title, 0, 0, w, h, flags);
  }
  if (!window)
  {
    DebugErrorAlt(ENG_FUNC, "Could not create window [%s]", SDL_GetError());
    return 0;
  }
  EngWindow_SetSdlWindow_LNX(window, accepted);
  m_style_flags = flags;
  m_view_in_full_screen = !windowed;
  UpdateWindowVariables(windowed, w, h, parms.bit_depth, parms.refresh_rate);
  UpdateWindowCorner_LNX();
  return 1;
}

char EngWindow::RecreateWindow_LNX(char force_windowed)
{
  _EngCreateWindowParms* parms = MainGetCreateWindowParms();
  if (force_windowed)
    parms->windowed = 1;
  m_parms = *parms;
  return DoCreateWindow_LNX(*parms, 1);
}

void EngWindow::UpdateWindowCorner_LNX()
{
  m_corner_x = m_corner_y = 0;
  if (eng_main_window_windowed && eng_sdl_window)
    SDL_GetWindowPosition(eng_sdl_window, &m_corner_x, &m_corner_y);
}

void EngWindow::WindowWasResized_LNX(int width, int height)
{
  if (!eng_sdl_window)
    return;
  WindowResized(width, height);
  UpdateWindowCorner_LNX();
}

void EngWindow::WindowWasMoved_LNX()
{
  UpdateWindowCorner_LNX();
}

char EngWindow::ProcessMessages_LNX()
{
  // The pump may close the window and delete this object: only globals are read after it.
  EngWindow_EventsRunLoop_LNX();
  return (eng_main_program && !eng_main_program->m_exiting) ? 1 : 0;
}

void EngWindow::UpdateTitle_LNX()
{
  if (eng_sdl_window)
    SDL_SetWindowTitle(eng_sdl_window, m_title);
}

// The window's drawable size, which differs from the engine's size in full screen.
static void EngWindowDrawableSize(int* w, int* h)
{
  *w = eng_main_window_width;
  *h = eng_main_window_height;
  if (eng_sdl_window && !eng_main_window_windowed)
    SDL_GetWindowSize(eng_sdl_window, w, h);
  if (*w < 1)
    *w = 1;
  if (*h < 1)
    *h = 1;
}

void EngWindow::SetCursorPos_LNX(int x, int y)
{
  if (!eng_sdl_window)
    return;
  int dw, dh;
  EngWindowDrawableSize(&dw, &dh);
  SDL_WarpMouseInWindow(eng_sdl_window, x * dw / eng_main_window_width, y * dh / eng_main_window_height);
  HandleMouseMoveEvent_LNX(1, (float)x, (float)y);
}

void EngWindow::GetCursorPos_LNX(int* x, int* y)
{
  int gx = 0, gy = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  if (eng_sdl_window)
  {
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(eng_sdl_window, &wx, &wy);
    gx -= wx;
    gy -= wy;
    int dw, dh;
    EngWindowDrawableSize(&dw, &dh);
    gx = gx * eng_main_window_width / dw;
    gy = gy * eng_main_window_height / dh;
  }
  if (x)
    *x = gx;
  if (y)
    *y = gy;
}

void EngWindow::TurnOnCursor_LNX()
{
  SDL_ShowCursor(SDL_ENABLE);
}

void EngWindow::TurnOffCursor_LNX()
{
  SDL_ShowCursor(SDL_DISABLE);
}

char EngWindow::GetWindowPos_LNX(int* x, int* y)
{
  if (!eng_main_window_windowed || !eng_sdl_window)
  {
    DebugErrorAlt(ENG_FUNC, "No window or not in windowed mode");
    if (x)
      *x = 0;
    if (y)
      *y = 0;
    return 0;
  }
  UpdateWindowCorner_LNX();
  if (x)
    *x = m_corner_x;
  if (y)
    *y = m_corner_y;
  return 1;
}

void EngWindow::Show_LNX(char show)
{
  if (!eng_main_window_windowed || !eng_sdl_window)
  {
    DebugErrorAlt(ENG_FUNC, "No window or not in windowed mode");
    return;
  }
  if (show)
  {
    SDL_ShowWindow(eng_sdl_window);
    SDL_RaiseWindow(eng_sdl_window);
  }
  else
    SDL_HideWindow(eng_sdl_window);
}

void EngWindow::Minimize_LNX(char minimize)
{
  if (!eng_main_window_windowed || !eng_sdl_window)
  {
    DebugErrorAlt(ENG_FUNC, "No window or not in windowed mode");
    return;
  }
  if (minimize)
    SDL_MinimizeWindow(eng_sdl_window);
  else
    SDL_RestoreWindow(eng_sdl_window);
}

// Linux windows can be sized: the change arrives as a resize and settles like one.
char EngWindow::SetWindowClientSize_LNX(int width, int height)
{
  if (!eng_main_window_windowed || !eng_sdl_window)
  {
    DebugErrorAlt(ENG_FUNC, "No window or not in windowed mode");
    return 0;
  }
  if (width < 1 || height < 1)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return 0;
  }
  SDL_SetWindowSize(eng_sdl_window, width, height);
  return 1;
}

char EngWindow::PrepareDisplayForFullscreenOrWindowed_LNX(char, int, int, int, int, char)
{
  return 1;
}

void EngWindow::RestoreDisplayAfterFullscreenOrWindowed_LNX(char) {}

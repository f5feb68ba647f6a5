// The main window: window globals and the device sequences with the program's callbacks.
#include "Engine/ALL/EngWindow.h"

#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/LNX/EngDisplayModes_LNX.h"
#include "Engine/LNX/EngWindow_LNX.h"

// Set only by a successful Create and cleared by Destroy of the same window; the mode switchers
// check it for null.
EngWindow* eng_main_window = nullptr;
EngInt32 eng_main_window_width = 640, eng_main_window_height = 480;
EngInt32 eng_main_window_bitdepth = 0, eng_main_window_frequency = 0;
char eng_main_window_windowed = 1;
float eng_main_window_x_ratio = 1.0f, eng_main_window_y_ratio = 1.0f;
float eng_main_window_x_ratio_inv = 1.0f, eng_main_window_y_ratio_inv = 1.0f;
float eng_main_window_x_widescreen_ratio = 1.0f, eng_main_window_y_narrowscreen_ratio = 1.0f;
EngInt32 eng_main_window_aa = 0;
EngUInt8 eng_key_down[256];
EngUInt8 eng_mouse_clicks = 0;

void EngWindowSetDefaultCreateWindowParms(_EngCreateWindowParms* parms)
{
  if (!parms)
    return;
  // Every field starts at zero, including double_click, before the defaults are filled in.
  memset(parms, 0, sizeof(*parms));
  parms->x = parms->y = -1;
  parms->width = 1024;
  parms->height = 768;
  parms->bit_depth = 32;
  parms->windowed = 1;
  parms->refresh_rate = 60;
  EngSafeStrcpy(parms->class_name, "EngineClass", sizeof(parms->class_name));
}

EngWindow::EngWindow(EngProgram* program, char const* title)
{
  m_program = program;
  m_title[0] = 0;
  m_active = 1;
  m_recreating_device = 0;
  m_recreate_device_request = 0;
  m_res_change_in_progress = 0;
  // All slots start at -1 so that a toggle without SetVarsForFullscreenModeToggle uses the current
  // window values.
  for (int i = 0; i < 10; i++)
    m_toggle[i] = -1;
  m_disable_widescreen = 0;
  m_disable_narrowscreen = 0;
  m_cursor_visible = 1;
  m_keyboard_hook = nullptr;
  memset(&m_res_change, 0, sizeof(m_res_change));
  m_res_change_request = 0;
  m_res_change_done_cb = nullptr;
  m_res_change_done_data = nullptr;
  m_device = nullptr;
  m_minimized = 0;
  m_window_exists = 0;
  EngWindowSetDefaultCreateWindowParms(&m_parms);
  m_double_click = m_parms.double_click;
  memset(eng_key_down, 0, sizeof(eng_key_down));
  if (title)
    EngSafeStrcpy(m_title, title, sizeof(m_title));
  OnCreate_LNX();
}

EngWindow::~EngWindow()
{
  Destroy();
}

char EngWindow::Create(_EngCreateWindowParms* parms)
{
  if (!m_program || !parms)
    return 0;
  // A negative callback result is passed back unchanged, while 0 is reported. The parameters are
  // kept and this window becomes the main one only after the platform window exists.
  char result = m_program->PreCreateWindowCB(parms);
  if (result < 0)
    return result;
  if (result == 0)
  {
    DebugErrorAlt(ENG_FUNC, "PreCreateWindowCB() failed");
    return 0;
  }
  if (!Create_LNX(*parms))
    return 0;
  m_parms = *parms;
  eng_main_window_aa = parms->anti_aliasing;
  eng_main_window = this;
  m_double_click = parms->double_click;
  return 1;
}

// Device sequences.

char EngWindow::CreateGraphicsDevice()
{
  if (!m_program)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  // During a resolution change the device init callbacks are skipped. A callback result below 1
  // stops here, and a result of 0 is also reported.
  if (!m_res_change_in_progress)
  {
    char result = m_program->PreDeviceInitCB();
    if (result == 0)
      DebugErrorAlt(ENG_FUNC, "PreDeviceInitCB() failed");
    if (result < 1)
      return 0;
  }
  // An EngDevice that survived, as after DoRecreateDevice, is reused. DestroyGraphicsDevice
  // deletes it, so a resolution change gets a new one.
  if (!m_device)
    m_device = new EngDevice(this);
  if (!DoCreateGraphicsDevice(1))
  {
    DebugErrorAlt(ENG_FUNC, "DoCreateGraphicsDevice() failed");
    return 0;
  }
  if (m_res_change_in_progress)
    return 1;
  char result = m_program->PostDeviceInitCB();
  if (result > 0)
    return 1;
  if (result == 0)
    DebugErrorAlt(ENG_FUNC, "PostDeviceInitCB() failed");
  return 0;
}

char EngWindow::DoCreateGraphicsDevice(char create)
{
  if (!m_device)
  {
    DebugErrorAlt(ENG_FUNC, "No device");
    return 0;
  }
  // With create, a context is built from the window globals. Without it the existing main device
  // stays and only the program's graphics objects are rebuilt.
  if (create)
  {
    // An existing context counts as success but skips every object callback.
    if (m_device->HasContext())
    {
      DebugErrorAlt(ENG_FUNC, "Device already created");
      return 1;
    }
    if (!m_device->Create(eng_main_window_windowed, eng_main_window_width, eng_main_window_height,
                          eng_main_window_bitdepth, eng_main_window_frequency))
      return 0;
    eng_main_device = m_device;
  }
  else if (!eng_main_device)
  {
    DebugErrorAlt(ENG_FUNC, "No device.");
    return 0;
  }
  // Pre, Create and Post run in order and the first failure stops the chain. WindowResizedCB comes
  // last so the program sizes itself to the device.
  char result = m_program->PreCreateGraphicsObjectsCB();
  if (result == 0)
    DebugErrorAlt(ENG_FUNC, "PreCreateGraphicsObjectsCB() failed");
  if (result < 1)
    return 0;
  if (!m_program->CreateGraphicsObjectsCB())
  {
    DebugErrorAlt(ENG_FUNC, "CreateGraphicsObjectsCB() failed");
    return 0;
  }
  result = m_program->PostCreateGraphicsObjectsCB();
  if (result == 0)
    DebugErrorAlt(ENG_FUNC, "PostCreateGraphicsObjectsCB() failed");
  if (result < 1)
    return 0;
  if (create)
    m_program->DeviceJustBeenCreated();
  m_program->WindowResizedCB();
  return 1;
}

void EngWindow::DoDestroyGraphicsDevice(char destroy)
{
  if (!m_program)
    return;
  if (!m_device)
  {
    DebugErrorAlt(ENG_FUNC, "No device");
    return;
  }
  // With destroy 0 the context survives; with 1 it is dropped between DestroyGraphicsObjectsCB and
  // PostDestroyGraphicsObjectsCB.
  m_device->GoingToBeDestroyed();
  m_program->DeviceAboutToBeDestroyed();
  m_program->PreDestroyGraphicsDeviceCB();
  m_program->DestroyGraphicsObjectsCB();
  if (destroy)
    m_device->Destroy();
  m_program->PostDestroyGraphicsObjectsCB();
}

void EngWindow::DestroyGraphicsDevice()
{
  if (!m_program || !m_device)
    return;
  if (!m_res_change_in_progress)
    m_program->PreDeviceExitCB();
  // The EngDevice is also deleted here, and the exit callbacks are skipped during a resolution
  // change, matching the skipped init callbacks.
  DoDestroyGraphicsDevice(1);
  delete m_device;
  m_device = nullptr;
  if (!m_res_change_in_progress)
    m_program->PostDeviceExitCB();
}

void EngWindow::Destroy()
{
  DestroyGraphicsDevice();
  OnDestroy_LNX();
  m_window_exists = 0;
  // The global is cleared only when it points at this window; the destructor runs this too.
  if (eng_main_window == this)
    eng_main_window = nullptr;
}

char EngWindow::GetWindowEvents()
{
  // A recreate request wins, so a resolution change waiting at the same time stays flagged until
  // the next call.
  if (m_recreate_device_request)
  {
    m_recreate_device_request = 0;
    DoRecreateDevice(eng_main_device_type);
  }
  else if (m_res_change_request)
  {
    m_res_change_request = 0;
    DoChangeResolution();
    if (m_res_change_done_cb)
    {
      // The callback is taken and cleared before it runs, so it can queue another change with a
      // new callback.
      void (*cb)(void*) = m_res_change_done_cb;
      void* data = m_res_change_done_data;
      m_res_change_done_cb = nullptr;
      m_res_change_done_data = nullptr;
      cb(data);
    }
  }
  // The pump may close the window and delete this object: return straight after it.
  return EngWindow_EventsRunLoop_LNX();
}

char EngWindow::ProcessMessages()
{
  if (!m_window_exists)
    return 0;
  return ProcessMessages_LNX();
}

// Window variables.

void EngWindow::UpdateWindowVariables(char windowed, int width, int height, int bit_depth, int refresh_rate)
{
  // A negative argument, or a windowed value other than 0 or 1, keeps the current global, so the
  // no-argument overload only refreshes the derived values.
  if (windowed == 0 || windowed == 1)
    eng_main_window_windowed = windowed;
  if (width > 0)
    eng_main_window_width = width;
  if (height > 0)
    eng_main_window_height = height;
  if (bit_depth > 0)
    eng_main_window_bitdepth = bit_depth;
  if (refresh_rate > 0)
    eng_main_window_frequency = refresh_rate;
  if (eng_main_window_width < 1)
    eng_main_window_width = 1;
  if (eng_main_window_height < 1)
    eng_main_window_height = 1;

  // Ratios map a virtual 640x480 screen onto the window: at 1280x960 both ratios are 2 and the
  // inverses are 0.5.
  float w = (float)eng_main_window_width, h = (float)eng_main_window_height;
  eng_main_window_x_ratio = w / 640.0f;
  eng_main_window_y_ratio = h / 480.0f;
  eng_main_window_x_ratio_inv = 640.0f / w;
  eng_main_window_y_ratio_inv = 480.0f / h;

  if (m_disable_widescreen)
    eng_main_window_x_widescreen_ratio = 1.0f;
  else
  {
    // A window wider than 4:3 gets a ratio under 1: 1280x720 gives 720/1280*4/3 = 0.75. 4:3 and
    // taller windows get 1.
    float r = h / w * 4.0f / 3.0f;
    eng_main_window_x_widescreen_ratio = r < 1.0f ? r : 1.0f;
  }

  EngMainSetOrientation(eng_main_window_height > eng_main_window_width ? ENG_ORIENTATION_PORTRAIT
                                                                       : ENG_ORIENTATION_LANDSCAPE_LEFT);

  // Taller-than-wide windows get width/height, so 480x640 gives 0.75.
  float narrow = w / h;
  eng_main_window_y_narrowscreen_ratio = narrow < 1.0f ? narrow : 1.0f;
  if (IS_MOBILE())
  {
    float product = eng_main_window_y_narrowscreen_ratio * 4.0f / 3.0f;
    eng_main_window_y_narrowscreen_ratio = product < 0.75f ? product : 1.0f;
  }
  if (m_disable_narrowscreen)
    eng_main_window_y_narrowscreen_ratio = 1.0f;

  if (m_device)
    m_device->SetFullViewportSize();
}

void EngWindow::UpdateWindowVariables()
{
  UpdateWindowVariables(-1, -1, -1, -1, -1);
}

// Both flags apply at once and the ratios are recomputed, which forces each disabled ratio to 1.
void EngWindow::DisableWidescreenOrNarrowscreenCalculations(char widescreen, char narrowscreen)
{
  m_disable_widescreen = widescreen;
  m_disable_narrowscreen = narrowscreen;
  UpdateWindowVariables();
}

void EngWindow::SetTitle(char const* title)
{
  m_title[0] = 0;
  if (title)
    EngSafeStrcpy(m_title, title, sizeof(m_title));
  UpdateTitle_LNX();
}

char EngWindow::GetWindowPos(int* x, int* y)
{
  // In full screen, both outputs are set to 0 and the call fails.
  if (!eng_main_window_windowed)
  {
    DebugErrorAlt(ENG_FUNC, "Not running in windowed mode");
    if (x)
      *x = 0;
    if (y)
      *y = 0;
    return 0;
  }
  return GetWindowPos_LNX(x, y);
}

char EngWindow::SetWindowClientSize(int width, int height)
{
  if (!eng_main_window_windowed)
  {
    DebugErrorAlt(ENG_FUNC, "Not windowed.");
    return 0;
  }
  return SetWindowClientSize_LNX(width, height);
}

void EngWindow::Show(char show)
{
  Show_LNX(show);
}

void EngWindow::Minimize(char minimize)
{
  Minimize_LNX(minimize);
}

// Device changes requested by other parts.

char EngWindow::RecreateDevice()
{
  return DoRecreateDevice(eng_main_device_type);
}

char EngWindow::ChangeDeviceType(_EngDeviceType type)
{
  // Asking for the current type succeeds without touching the device.
  if (type == eng_main_device_type)
    return 1;
  return DoRecreateDevice(type);
}

void EngWindow::ChangeDeviceResolutionOnNextTick(_EngWindowResChangeSettings* settings, void (*done_cb)(void*),
                                                 void* data)
{
  if (!settings || !settings->in_use)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid parameter");
    return;
  }
  // The request is only recorded, and GetWindowEvents carries it out on its next call. The
  // settings are copied, and a newer request replaces a waiting one, including its callback.
  m_res_change_done_cb = done_cb;
  m_res_change_done_data = data;
  m_res_change = *settings;
  m_res_change_request = 1;
}

char EngWindow::DoRecreateDevice(_EngDeviceType type)
{
  if (!m_device)
  {
    DebugErrorAlt(ENG_FUNC, "No device");
    return 0;
  }
  // Only the context is dropped and the EngDevice object is kept, without the device init or exit
  // callbacks. m_recreating_device makes activation and minimize messages be ignored meanwhile,
  // and every exit path clears it.
  if (m_device->HasContext())
  {
    m_recreating_device = 1;
    DoDestroyGraphicsDevice(1);
    RestoreDisplayAfterFullscreenOrWindowed(-1);
  }
  eng_main_device_type = type;
  if (!PrepareDisplayForFullscreenOrWindowed(-1, -1, -1, -1, -1, 0))
    DebugErrorAlt(ENG_FUNC, "Could not prepare mode");
  else if (DoCreateGraphicsDevice(1))
  {
    m_recreating_device = 0;
    UpdateWindowVariables();
    return 1;
  }
  DebugErrorAlt(ENG_FUNC, "Could not re-create graphics device and/or objects");
  m_recreating_device = 0;
  return 0;
}

// Fits the kept parameters to an available display mode.
void EngWindow::PickDisplayMode()
{
  // In full screen all four values are passed by address for adjustment; in windowed mode only
  // depth and refresh are, so the size is kept.
  if (!m_parms.windowed)
    EngDisplayModes_LNX_ClosestFullScreenMode(&m_parms.width, &m_parms.height, &m_parms.bit_depth,
                                              &m_parms.refresh_rate);
  else
    EngDisplayModes_LNX_DesktopMode(nullptr, nullptr, &m_parms.bit_depth, &m_parms.refresh_rate);
}

// The shared end of a resolution change and a full-screen switch: new window, new device.
char EngWindow::RemakeWindowAndDevice(char)
{
  // Every failure clears m_res_change_in_progress. On success it stays set, so
  // CreateGraphicsDevice skipped its init callbacks and the caller clears it after the update.
  if (!EngDisplayModes_LNX_HaveModes())
  {
    DebugErrorAlt(ENG_FUNC, "No modes.");
    m_res_change_in_progress = 0;
    return 0;
  }
  PickDisplayMode();
  if (!DoCreateWindow_LNX(m_parms, 1))
  {
    DebugErrorAlt(ENG_FUNC, "Could not setup the window.");
    m_res_change_in_progress = 0;
    return 0;
  }
  if (!CreateGraphicsDevice())
  {
    DebugErrorAlt(ENG_FUNC, "Could not re-create graphics device and/or objects");
    m_res_change_in_progress = 0;
    return 0;
  }
  return 1;
}

char EngWindow::DoChangeResolution()
{
  if (!m_device || !m_device->HasContext())
  {
    DebugErrorAlt(ENG_FUNC, "Device not created");
    return 0;
  }
  if (!m_res_change.in_use)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
    return 0;
  }
  // Set before DestroyGraphicsDevice so that the program's device exit callbacks, and later its
  // init callbacks, are skipped for the rebuild.
  m_res_change_in_progress = 1;
  DestroyGraphicsDevice();
  m_parms.windowed = m_res_change.windowed;
  m_parms.width = m_res_change.width;
  m_parms.height = m_res_change.height;
  m_parms.bit_depth = m_res_change.bit_depth;
  m_parms.x = m_res_change.x;
  m_parms.y = m_res_change.y;
  m_parms.refresh_rate = m_res_change.refresh_rate;
  m_parms.anti_aliasing = m_res_change.anti_aliasing;
  m_parms.multisample_type = m_res_change.multisample_type;
  m_parms.multisample_quality = m_res_change.multisample_quality;
  eng_main_window_aa = m_parms.anti_aliasing;
  // On failure the settings stay in m_res_change; on success they are cleared, so in_use is 0
  // again.
  if (!RemakeWindowAndDevice(0))
    return 0;
  m_res_change_in_progress = 0;
  UpdateWindowVariables();
  UpdateWindowCorner_LNX();
  memset(&m_res_change, 0, sizeof(m_res_change));
  return 1;
}

char EngWindow::ToggleFullscreenMode(char force_windowed)
{
  if (!m_device || !m_device->HasContext())
  {
    DebugErrorAlt(ENG_FUNC, "Device not created");
    return 0;
  }
  // The old orientation is saved so that OrientationChangedCB fires only when the new size flips
  // it.
  _EngOrientation orientation = eng_main_orientation;
  m_res_change_in_progress = 1;
  DestroyGraphicsDevice();
  // force_windowed gives windowed mode even when already windowed; otherwise the current mode
  // flips.
  m_parms.windowed = force_windowed ? 1 : !eng_main_window_windowed;
  // Toggle values: windowed 0..5 (width, height, bits, refresh, x, y), full screen 6..9.
  if (m_parms.windowed)
  {
    // Size and depth slots accept only positive values; refresh and position also accept 0. With
    // slots 800, 600, 32, 0, 10, 20, going windowed gives 800x600, 32 bits, refresh 0 and position
    // 10, 20.
    m_parms.width = m_toggle[0] > 0 ? m_toggle[0] : eng_main_window_width;
    m_parms.height = m_toggle[1] > 0 ? m_toggle[1] : eng_main_window_height;
    m_parms.bit_depth = m_toggle[2] > 0 ? m_toggle[2] : eng_main_window_bitdepth;
    m_parms.refresh_rate = m_toggle[3] >= 0 ? m_toggle[3] : eng_main_window_frequency;
    m_parms.x = m_toggle[4] >= 0 ? m_toggle[4] : 0;
    m_parms.y = m_toggle[5] >= 0 ? m_toggle[5] : 0;
  }
  else
  {
    m_parms.width = m_toggle[6] > 0 ? m_toggle[6] : eng_main_window_width;
    m_parms.height = m_toggle[7] > 0 ? m_toggle[7] : eng_main_window_height;
    m_parms.bit_depth = m_toggle[8] > 0 ? m_toggle[8] : eng_main_window_bitdepth;
    m_parms.refresh_rate = m_toggle[9] >= 0 ? m_toggle[9] : eng_main_window_frequency;
  }
  // The size, depth and refresh slots are used once and reset to -1. The position slots 4 and 5
  // are kept for later toggles.
  m_toggle[0] = m_toggle[1] = m_toggle[2] = m_toggle[3] = -1;
  m_toggle[6] = m_toggle[7] = m_toggle[8] = m_toggle[9] = -1;
  if (!RemakeWindowAndDevice(1))
    return 0;
  m_res_change_in_progress = 0;
  UpdateWindowVariables();
  m_program->WindowResizedCB();
  if (eng_main_orientation != orientation)
    m_program->OrientationChangedCB(eng_main_orientation);
  return 1;
}

void EngWindow::SetVarsForFullscreenModeToggle(int w_width, int w_height, int w_bits, int w_refresh, int w_x, int w_y,
                                               int f_width, int f_height, int f_bits, int f_refresh)
{
  // The values are packed in the slot order that ToggleFullscreenMode reads.
  int values[10] = {w_width, w_height, w_bits, w_refresh, w_x, w_y, f_width, f_height, f_bits, f_refresh};
  memcpy(m_toggle, values, sizeof(m_toggle));
}

void EngWindow::WindowResized(int width, int height)
{
  _EngOrientation orientation = eng_main_orientation;
  // The globals change first, so the recreated device and the program's handlers see the new size.
  UpdateWindowVariables(-1, width, height, -1, -1);
  DoRecreateDevice(eng_main_device_type);
  if (m_device)
    m_device->WindowResized();
  if (m_program)
  {
    m_program->WindowResized();
    if (eng_main_orientation != orientation)
      m_program->OrientationChangedCB(eng_main_orientation);
  }
}

void EngWindow::GotActiveMsg(char active)
{
  // Messages during a device rebuild, a resolution change or an exit are dropped, as are repeats
  // of the current state.
  if (!m_program || m_program->m_exiting || m_recreating_device || m_res_change_in_progress || active == m_active)
    return;
  m_active = active;
  // Only full screen drops the context when focus is lost and rebuilds it when focus returns. A
  // failed rebuild ends the process after ForceExitNow.
  if (!eng_main_window_windowed)
  {
    if (!active && m_device && m_device->HasContext())
    {
      DoDestroyGraphicsDevice(1);
      RestoreDisplayAfterFullscreenOrWindowed(-1);
    }
    else if (active && m_device && !m_device->HasContext())
    {
      if (!PrepareDisplayForFullscreenOrWindowed(-1, -1, -1, -1, -1, 0))
      {
        m_program->ForceExitNow("ERROR", "Could not prepare for fullscreen mode", 0);
        exit(-1);
      }
      if (!DoCreateGraphicsDevice(1))
      {
        m_program->ForceExitNow("ERROR", "Could not re-create graphics device and/or objects", 0);
        exit(-1);
      }
    }
  }
  m_program->WindowActivated(active);
}

void EngWindow::GotMinimizedMsg(char minimized)
{
  if (!m_program || m_program->m_exiting || m_recreating_device || m_res_change_in_progress)
    return;
  m_minimized = minimized;
  m_program->WindowWasMinimized(minimized);
}

char EngWindow::PrepareDisplayForFullscreenOrWindowed(char windowed, int width, int height, int bits, int refresh,
                                                      char unused)
{
  // Only windowed and width fall back to the current values; height, bits and refresh are passed
  // on as given.
  if (windowed < 0)
    windowed = eng_main_window_windowed;
  if (width < 0)
    width = eng_main_window_width;
  return PrepareDisplayForFullscreenOrWindowed_LNX(windowed, width, height, bits, refresh, unused);
}

void EngWindow::RestoreDisplayAfterFullscreenOrWindowed(char windowed)
{
  if (windowed < 0)
    windowed = eng_main_window_windowed;
  RestoreDisplayAfterFullscreenOrWindowed_LNX(windowed);
}

// Cursor.

void EngWindow::SetCursorPos(int x, int y)
{
  if (m_window_exists)
    SetCursorPos_LNX(x, y);
}

void EngWindow::SetCursorPosRatioed(float x, float y)
{
  // Converts from the virtual 640x480 space: x 320 in a 1280-wide window becomes pixel 640.
  SetCursorPos((int)(x * eng_main_window_width / 640.0f), (int)(y * eng_main_window_height / 480.0f));
}

void EngWindow::GetCursorPos(int* x, int* y)
{
  if (!m_window_exists)
    return;
  int px = 0, py = 0;
  GetCursorPos_LNX(&px, &py);
  if (x)
    *x = px;
  if (y)
    *y = py;
}

void EngWindow::GetCursorPosRatioed(float* x, float* y)
{
  if (!m_window_exists)
    return;
  int px = 0, py = 0;
  GetCursorPos(&px, &py);
  // The inverse of SetCursorPosRatioed: pixel 640 in a 1280-wide window gives 320.
  if (x)
    *x = px * 640.0f / eng_main_window_width;
  if (y)
    *y = py * 480.0f / eng_main_window_height;
}

void EngWindow::GetCursorPosRatioedForOrientation(float* x, float* y)
{
  if (!m_window_exists)
    return;
  int px = 0, py = 0;
  GetCursorPos(&px, &py);
  EngMainChangeMousePosRatioedForOrientation((float)px, (float)py, x, y);
}

void EngWindow::TurnOnCursor()
{
  // m_cursor_visible keeps the platform calls paired, so showing the cursor twice calls the
  // platform only once.
  if (m_window_exists && !m_cursor_visible)
  {
    TurnOnCursor_LNX();
    m_cursor_visible = 1;
  }
}

void EngWindow::TurnOffCursor()
{
  if (m_window_exists && m_cursor_visible)
  {
    TurnOffCursor_LNX();
    m_cursor_visible = 0;
  }
}

// The one main window: its size globals, and every creation and teardown of the graphics
// device with the program's callbacks in a fixed order. The SDL half is in Engine/LNX/.
#ifndef ENG_WINDOW_H
#define ENG_WINDOW_H

#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindowParms.h"

class EngProgram;
class EngDevice;

#define ENG_WINDOW_TITLE_MAX 254

class EngWindow
{
public:
  EngWindow(EngProgram* program, char const* title);
  ~EngWindow();

  char Create(_EngCreateWindowParms* parms);
  char CreateGraphicsDevice();
  void DestroyGraphicsDevice();
  char DoCreateGraphicsDevice(char create);
  void DoDestroyGraphicsDevice(char destroy);
  void Destroy();
  char GetWindowEvents();
  char ProcessMessages();

  void UpdateWindowVariables(char windowed, int width, int height, int bit_depth, int refresh_rate);
  void UpdateWindowVariables();
  void DisableWidescreenOrNarrowscreenCalculations(char widescreen, char narrowscreen);
  void SetTitle(char const* title);
  char const* GetTitle() const { return m_title; }
  char GetWindowPos(int* x, int* y);
  char SetWindowClientSize(int width, int height);
  void Show(char show);
  void Minimize(char minimize);

  char RecreateDevice();
  char ChangeDeviceType(_EngDeviceType type);
  void RecreateDeviceOnNextTick() { m_recreate_device_request = 1; }
  void ChangeDeviceResolutionOnNextTick(_EngWindowResChangeSettings* settings, void (*done_cb)(void*), void* data);
  char ToggleFullscreenMode(char force_windowed);
  void SetVarsForFullscreenModeToggle(int w_width, int w_height, int w_bits, int w_refresh, int w_x, int w_y,
                                      int f_width, int f_height, int f_bits, int f_refresh);
  void WindowResized(int width, int height);
  void GotActiveMsg(char active);
  void GotMinimizedMsg(char minimized);
  char PrepareDisplayForFullscreenOrWindowed(char windowed, int width, int height, int bits, int refresh, char unused);
  void RestoreDisplayAfterFullscreenOrWindowed(char windowed);

  // Cursor (nothing until the platform window exists).
  void SetCursorPos(int x, int y);
  void SetCursorPosRatioed(float x, float y);
  void GetCursorPos(int* x, int* y);
  void GetCursorPosRatioed(float* x, float* y);
  void GetCursorPosRatioedForOrientation(float* x, float* y);
  void TurnOnCursor();
  void TurnOffCursor();

  EngDevice* GetDevice() { return m_device; }
  EngProgram* GetProgram() { return m_program; }
  char IsMinimized() const { return m_minimized; }
  char IsActive() const { return m_active; }
  char IsRecreatingDevice() const { return m_recreating_device; }
  char IsResolutionChangeInProgress() const { return m_res_change_in_progress; }
  char DoesWindowExist() const { return m_window_exists; }
  char GetDoubleClickFlag() const { return m_double_click; }
  _EngCreateWindowParms* GetCreateWindowParms() { return &m_parms; }
  void SetKeyboardHook(void (*hook)(EngInt32 key, char down)) { m_keyboard_hook = hook; }
  void (*GetKeyboardHook())(EngInt32, char) { return m_keyboard_hook; }

  // Linux platform half (Engine/LNX/EngWindow_LNX.cpp).
  void OnCreate_LNX();
  void OnDestroy_LNX();
  char Create_LNX(_EngCreateWindowParms parms);
  char DoCreateWindow_LNX(_EngCreateWindowParms parms, char remake);
  char RecreateWindow_LNX(char force_windowed);
  void UpdateWindowCorner_LNX();
  void WindowWasResized_LNX(int width, int height);
  void WindowWasMoved_LNX();
  char ProcessMessages_LNX();
  void UpdateTitle_LNX();
  void SetCursorPos_LNX(int x, int y);
  void GetCursorPos_LNX(int* x, int* y);
  void TurnOnCursor_LNX();
  void TurnOffCursor_LNX();
  char GetWindowPos_LNX(int* x, int* y);
  void Show_LNX(char show);
  void Minimize_LNX(char minimize);
  char SetWindowClientSize_LNX(int width, int height);
  char PrepareDisplayForFullscreenOrWindowed_LNX(char windowed, int width, int height, int bits, int refresh, char unused);
  void RestoreDisplayAfterFullscreenOrWindowed_LNX(char windowed);
  int GetCornerX() const { return m_corner_x; }
  int GetCornerY() const { return m_corner_y; }

  // Event pump (Engine/LNX/EngEvents_LNX.cpp).
  char EventsRunLoop_LNX();
  char EventsRunLoopWithWait_LNX(double seconds);
  char EventsClearInput_LNX();
  void HandleMousePressEvent_LNX(int sdl_button, char pressed, int clicks, EngUInt32 modifiers);
  void HandleMouseMoveEvent_LNX(char have_pos, float x, float y);
  void HandleMouseWheelScrollEvent_LNX(float delta_y, char flipped);
  // repeat: the window system's auto-repeat of a held key.
  char HandleKeyEvent_LNX(EngInt32 scancode, EngInt32 keycode, EngUInt32 modifiers, char pressed, char repeat = 0);
  void HandleTextInputEvent_LNX(char const* utf8);
  void KeyModifiersChanged_LNX(EngUInt32 modifiers);
  char GetCurrentMouseLocation_LNX(float* x, float* y);

private:
  char DoRecreateDevice(_EngDeviceType type);
  char DoChangeResolution();
  char RemakeWindowAndDevice(char orientation_changed_cb);
  void PickDisplayMode();

  EngProgram* m_program;
  char m_title[ENG_WINDOW_TITLE_MAX + 1];
  char m_active;
  char m_recreating_device;
  char m_recreate_device_request;
  char m_res_change_in_progress;
  int m_toggle[10];
  char m_disable_widescreen;
  char m_disable_narrowscreen;
  char m_cursor_visible;
  char m_double_click;
  void (*m_keyboard_hook)(EngInt32 key, char down);
  _EngWindowResChangeSettings m_res_change;
  char m_res_change_request;
  void (*m_res_change_done_cb)(void*);
  void* m_res_change_done_data;
  EngDevice* m_device;
  char m_minimized;
  // Platform state: the window's top-left corner on the desktop, full-screen flag.
  int m_corner_x, m_corner_y;
  char m_view_in_full_screen;
  EngUInt32 m_style_flags;
  char m_window_exists;
  _EngCreateWindowParms m_parms;
};

extern EngWindow* eng_main_window;

// Whether the window's drawing buffers (and the full-screen off-screen buffer) get a depth
// buffer; yes by default. A program that draws only flat pictures says no before its window is
// made: software renderers keep their fast copy paths without one, and it saves the memory.
void EngWindowAskForDepthBuffer(char on);
char EngWindowIsDepthBufferAskedFor();
extern EngInt32 eng_main_window_width, eng_main_window_height;
extern EngInt32 eng_main_window_bitdepth, eng_main_window_frequency;
extern char eng_main_window_windowed;
extern float eng_main_window_x_ratio, eng_main_window_y_ratio;
extern float eng_main_window_x_ratio_inv, eng_main_window_y_ratio_inv;
extern float eng_main_window_x_widescreen_ratio, eng_main_window_y_narrowscreen_ratio;
extern EngInt32 eng_main_window_aa;

// Key-state array, indexed by engine key code: 2 while held, 0 otherwise.
extern EngUInt8 eng_key_down[256];
// While a mouse press or release is handed to the program: its place in a run of quick clicks
// as the platform counts them (1 a single click, 2 the second click of a double click); 0 at
// other times and for presses that do not come from the platform.
extern EngUInt8 eng_mouse_clicks;

#define ENG_KEY_DELETE 8
#define ENG_KEY_TAB 9
#define ENG_KEY_RETURN 13
#define ENG_KEY_ESCAPE 27
#define ENG_KEY_BACKSPACE 127
#define ENG_KEY_SHIFT 228
#define ENG_KEY_CONTROL 229
#define ENG_KEY_OPTION 230
#define ENG_KEY_COMMAND 231
#define ENG_KEY_F1 232
#define ENG_KEY_F2 233
#define ENG_KEY_F3 234
#define ENG_KEY_F4 235
#define ENG_KEY_F5 236
#define ENG_KEY_F6 237
#define ENG_KEY_F7 238
#define ENG_KEY_F8 239
#define ENG_KEY_F9 240
#define ENG_KEY_F10 241
#define ENG_KEY_F11 242
#define ENG_KEY_F12 243
#define ENG_KEY_LEFT 244
#define ENG_KEY_RIGHT 245
#define ENG_KEY_UP 246
#define ENG_KEY_DOWN 247
#define ENG_KEY_PAGE_UP 248
#define ENG_KEY_PAGE_DOWN 249
#define ENG_KEY_HOME 250
#define ENG_KEY_END 251
#define ENG_KEY_INSERT 252
#define ENG_KEY_MOUSE_LEFT 253
#define ENG_KEY_MOUSE_RIGHT 254
#define ENG_KEY_MOUSE_OTHER 255

#endif

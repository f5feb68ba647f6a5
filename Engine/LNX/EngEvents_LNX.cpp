// The event pump: drains SDL's pending events once per pass, turns mouse, keyboard and wheel
// events into the engine's input events, keeps eng_key_down and wakes the loop early on input.
#include <SDL2/SDL.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngWindow_LNX.h"

#include "Engine/LNX/EngPowerEvents_LNX.h"

// Window managers report no end of a live resize: a size settles after this long unchanged.
static const double eng_resize_settle_seconds = 0.25;
static char eng_resize_pending = 0;
static int eng_resize_width = 0, eng_resize_height = 0;
static double eng_resize_time = 0.0;

static EngProgram* EngEventsProgram(EngWindow* window)
{
  return window ? window->GetProgram() : nullptr;
}

// The notifications of the window and the application, handled with or without translation.
static void EngEventsHandleWindowEvent(const SDL_Event& e)
{
  EngWindow* window = eng_main_window;
  if (e.type == SDL_QUIT)
  {
    if (eng_main_program)
      eng_main_program->Exit(1);
    return;
  }
  if (e.type != SDL_WINDOWEVENT)
    return;
  switch (e.window.event)
  {
  case SDL_WINDOWEVENT_CLOSE:
    if (eng_main_program)
      eng_main_program->Exit(1);
    break;
  case SDL_WINDOWEVENT_SIZE_CHANGED:
    if (window && eng_main_window_windowed &&
        (e.window.data1 != eng_main_window_width || e.window.data2 != eng_main_window_height || eng_resize_pending))
    {
      eng_resize_pending = 1;
      eng_resize_width = e.window.data1;
      eng_resize_height = e.window.data2;
      eng_resize_time = EngMainUpdateCurrentTime();
    }
    break;
  case SDL_WINDOWEVENT_MOVED:
    if (window)
      window->WindowWasMoved_LNX();
    break;
  case SDL_WINDOWEVENT_FOCUS_GAINED:
    if (eng_main_program && eng_app_delegate_has_launched)
      eng_main_program->WindowActivated(1);
    break;
  case SDL_WINDOWEVENT_FOCUS_LOST:
    if (eng_main_program)
      eng_main_program->WindowActivated(0);
    break;
  case SDL_WINDOWEVENT_MINIMIZED:
    if (window)
      window->GotMinimizedMsg(1);
    break;
  case SDL_WINDOWEVENT_RESTORED:
  case SDL_WINDOWEVENT_SHOWN:
    if (window && window->IsMinimized())
    {
      window->GotMinimizedMsg(0);
      window->WindowWasMoved_LNX();
    }
    break;
  default:
    break;
  }
}

static void EngEventsServeSettledResize()
{
  if (!eng_resize_pending)
    return;
  if (!eng_main_window || !eng_main_window_windowed)
  {
    eng_resize_pending = 0;
    return;
  }
  if (EngMainUpdateCurrentTime() - eng_resize_time < eng_resize_settle_seconds)
    return;
  eng_resize_pending = 0;
  if (eng_resize_width != eng_main_window_width || eng_resize_height != eng_main_window_height)
    eng_main_window->WindowWasResized_LNX(eng_resize_width, eng_resize_height);
}

// The application menu's shortcuts: Ctrl+Q quits through the normal exit, Ctrl+M minimises.
// They come before the program, so that no control (a text field being edited) can take the
// key as a letter; 1 when the key was one of them.
static char EngEventsShortcut(const SDL_KeyboardEvent& key)
{
  if (key.type != SDL_KEYDOWN || !(key.keysym.mod & KMOD_CTRL))
    return 0;
  if (key.keysym.sym == SDLK_q)
  {
    if (eng_main_program && !key.repeat)
      eng_main_program->Exit(1);
    return 1;
  }
  if (key.keysym.sym == SDLK_m)
  {
    SDL_Window* window = EngWindow_GetSdlWindow();
    if (window && eng_main_window_windowed && !key.repeat)
      SDL_MinimizeWindow(window);
    return 1;
  }
  return 0;
}

char EngWindow_EventsRunLoop_LNX()
{
  SDL_Event e;
  while (SDL_PollEvent(&e))
  {
    // Looked up for every event: handling one may close the window.
    EngWindow* window = eng_main_window;
    if (!window)
    {
      EngEventsHandleWindowEvent(e);
      continue;
    }
    switch (e.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID)
        window->HandleMousePressEvent_LNX(e.button.button, e.type == SDL_MOUSEBUTTONDOWN, e.button.clicks,
                                          SDL_GetModState());
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        window->HandleMouseMoveEvent_LNX(0, 0.0f, 0.0f);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID)
        window->HandleMouseWheelScrollEvent_LNX(e.wheel.preciseY, e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!EngEventsShortcut(e.key))
        window->HandleKeyEvent_LNX(e.key.keysym.scancode, e.key.keysym.sym, e.key.keysym.mod,
                                   e.type == SDL_KEYDOWN, e.key.repeat != 0);
      break;
    case SDL_TEXTINPUT:
      window->HandleTextInputEvent_LNX(e.text.text);
      break;
    default:
      EngEventsHandleWindowEvent(e);
      break;
    }
  }
  EngEventsServeSettledResize();
  EngPowerEventsServe_LNX();
  return 1;
}

char EngWindow::EventsRunLoop_LNX()
{
  EngWindow_EventsRunLoop_LNX();
  return 1;
}

char EngWindow::EventsRunLoopWithWait_LNX(double seconds)
{
  if (seconds <= 0.0)
  {
    EngWindow_EventsRunLoop_LNX();
    return 1;
  }
  double end = EngMainUpdateCurrentTime() + seconds;
  while (EngMainUpdateCurrentTime() <= end)
    EngWindow_EventsRunLoop_LNX();
  return 1;
}

void EngWindow_EventsProcessAnyExisting_LNX(double seconds)
{
  double end = EngMainUpdateCurrentTime() + (seconds > 0.0 ? seconds : 0.0);
  do
  {
    SDL_Event e;
    if (!SDL_WasInit(SDL_INIT_EVENTS))
      return;
    while (SDL_PollEvent(&e))
      EngEventsHandleWindowEvent(e);
  } while (seconds > 0.0 && EngMainUpdateCurrentTime() <= end);
}

char EngWindow::EventsClearInput_LNX()
{
  char took_any = 0;
  double start = EngMainUpdateCurrentTime();
  for (;;)
  {
    SDL_PumpEvents();
    int keys = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYMAPCHANGED);
    int mouse = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
    if (keys <= 0 && mouse <= 0)
      return took_any;
    took_any = 1;
    SDL_FlushEvents(SDL_KEYDOWN, SDL_KEYMAPCHANGED);
    SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
    if (EngMainUpdateCurrentTime() - start > 2.0)
    {
      DebugErrorAlt(ENG_FUNC, "Clear input timed out.");
      return 1;
    }
  }
}

// Handlers.

void EngWindow::HandleMousePressEvent_LNX(int sdl_button, char pressed, int clicks, EngUInt32 modifiers)
{
  // A release belongs to its press: SDL's modifier state may already be newer than the event,
  // and a Control-click must not end as a left release.
  static int pressed_as[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  int slot = (sdl_button >= 0 && sdl_button < 8) ? sdl_button : 0;
  if (!pressed && pressed_as[slot] >= 0)
    modifiers = pressed_as[slot] == 1 ? KMOD_GUI : 0;
  pressed_as[slot] = pressed ? ((sdl_button == SDL_BUTTON_LEFT && (modifiers & KMOD_GUI)) ? 1 : 0) : -1;
  int button;
  int entry;
  if (sdl_button == SDL_BUTTON_LEFT && !(modifiers & KMOD_GUI))
  {
    button = 0;
    entry = ENG_KEY_MOUSE_LEFT;
  }
  else if (sdl_button == SDL_BUTTON_LEFT || sdl_button == SDL_BUTTON_RIGHT)
  {
    // A left click with the engine's Control held is a right click.
    button = 1;
    entry = ENG_KEY_MOUSE_RIGHT;
  }
  else
  {
    button = 2;
    entry = ENG_KEY_MOUSE_OTHER;
  }
  eng_key_down[entry] = pressed ? 2 : 0;
  EngProgram* program = EngEventsProgram(this);
  if (!program)
    return;
  program->EventDrivenLoopDoTimerActionNow(0);
  eng_mouse_clicks = (EngUInt8)(clicks < 1 ? 1 : clicks > 255 ? 255 : clicks);
  if (!m_double_click)
    program->InputCB(ENG_DESKTOP_INPUT_MOUSE_BUTTON, EngInputParmInt(button), EngInputParmInt(pressed ? 1 : 0));
  else if (pressed)
    program->InputCB(clicks < 2 ? ENG_DESKTOP_INPUT_MOUSE_BUTTON : ENG_DESKTOP_INPUT_MOUSE_DOUBLE_CLICK,
                     EngInputParmInt(button), EngInputParmInt(1));
  else if (clicks < 2)
    program->InputCB(ENG_DESKTOP_INPUT_MOUSE_BUTTON, EngInputParmInt(button), EngInputParmInt(0));
  eng_mouse_clicks = 0;
}

char EngWindow::GetCurrentMouseLocation_LNX(float* x, float* y)
{
  SDL_Window* window = EngWindow_GetSdlWindow();
  if (!window)
    return 0;
  int mx = 0, my = 0;
  SDL_GetMouseState(&mx, &my);
  float fx = (float)mx, fy = (float)my;
  if (!eng_main_window_windowed)
  {
    // The full-screen window is the desktop's size; the engine sees the chosen resolution.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (ww > 0 && ww != eng_main_window_width)
      fx = fx * eng_main_window_width / ww;
    if (wh > 0 && wh != eng_main_window_height)
      fy = fy * eng_main_window_height / wh;
  }
  if (x)
    *x = fx;
  if (y)
    *y = fy;
  return 1;
}

void EngWindow::HandleMouseMoveEvent_LNX(char have_pos, float x, float y)
{
  if (!have_pos && !GetCurrentMouseLocation_LNX(&x, &y))
    return;
  EngProgram* program = EngEventsProgram(this);
  if (!program)
    return;
  program->EventDrivenLoopDoTimerActionNow(1);
  program->InputCB(ENG_DESKTOP_INPUT_MOUSE_MOVE, EngInputParmFloat(x), EngInputParmFloat(y));
}

void EngWindow::HandleMouseWheelScrollEvent_LNX(float delta_y, char flipped)
{
  EngInt32 delta = (EngInt32)delta_y;  // truncated toward zero
  if (flipped)
    delta = -delta;
  EngProgram* program = EngEventsProgram(this);
  if (!program)
    return;
  program->EventDrivenLoopDoTimerActionNow(0);
  program->InputCB(ENG_DESKTOP_INPUT_MOUSE_WHEEL, EngInputParmInt(delta), EngInputParmInt(0));
}

void EngWindow::KeyModifiersChanged_LNX(EngUInt32 modifiers)
{
  EngWindow_SetModifierEntries_LNX(modifiers);
}

// Set by a repeat of a key already down, for the text that the same keystroke sends next.
static char eng_events_text_of_repeat = 0;

// Any input ends the frame wait early, except a held key's repeat: it changes no key state.
static void EngEventsWake(EngProgram* program, char repeat)
{
  if (!program)
    return;
  if (repeat)
    program->EventDrivenLoopDoTimerActionOnKeyRepeat();
  else
    program->EventDrivenLoopDoTimerActionNow(0);
}

static char EngEventsIsModifierKey(EngInt32 scancode)
{
  return scancode == SDL_SCANCODE_LSHIFT || scancode == SDL_SCANCODE_RSHIFT || scancode == SDL_SCANCODE_LCTRL ||
         scancode == SDL_SCANCODE_RCTRL || scancode == SDL_SCANCODE_LALT || scancode == SDL_SCANCODE_RALT ||
         scancode == SDL_SCANCODE_LGUI || scancode == SDL_SCANCODE_RGUI;
}

char EngWindow::HandleKeyEvent_LNX(EngInt32 scancode, EngInt32 keycode, EngUInt32 modifiers, char pressed, char repeat)
{
  // A modifier alone only changes the modifier entries, as a flags change does.
  if (EngEventsIsModifierKey(scancode))
  {
    KeyModifiersChanged_LNX(modifiers);
    return 0;
  }
  EngUInt8 code = EngWindow_ConvertKey_LNX(scancode, keycode, modifiers);
  if (code == 0)
    return 0;
  EngUInt8 key = (code >= 'a' && code <= 'z') ? (EngUInt8)(code - 'a' + 'A') : code;
  // A repeat of a key not known to be down (pressed before the window had the keyboard) is news.
  char held_repeat = pressed && repeat && eng_key_down[key] == 2;
  eng_events_text_of_repeat = held_repeat;
  if (m_keyboard_hook)
    m_keyboard_hook(key, pressed);
  eng_key_down[key] = pressed ? 2 : 0;
  EngProgram* program = EngEventsProgram(this);
  char command = eng_key_down[ENG_KEY_COMMAND] == 2, shift = eng_key_down[ENG_KEY_SHIFT] == 2;
  char option = eng_key_down[ENG_KEY_OPTION] == 2;
  char r = 0;
  EngEventsWake(program, held_repeat);
  // Command+Shift+F toggles full screen on its release, whichever key is let go first.
  // The program never sees the keys of the toggle, so a text field does not take the F.
  static char fullscreen_toggle_armed = 0;
  if (pressed && key == 'F' && command && shift)
  {
    fullscreen_toggle_armed = 1;
    return 1;
  }
  if (!pressed && key == 'F' && fullscreen_toggle_armed)
  {
    fullscreen_toggle_armed = 0;
    ToggleFullscreenMode(0);
    return 1;
  }
  if (!pressed)
  {
    if (program)
      r = program->InputCB(ENG_DESKTOP_INPUT_KEY_UP, EngInputParmInt(key), EngInputParmInt(0));
    // An F pressed before Ctrl+Shift was not armed; let go with them held it still toggles.
    if (key == 'F' && r == 0 && command && shift)
    {
      ToggleFullscreenMode(0);
      return 1;
    }
  }
  else
  {
    if (program)
    {
      r = program->InputCB(ENG_DESKTOP_INPUT_KEY_DOWN, EngInputParmInt(key), EngInputParmInt(0));
      EngUInt8 ch = EngWindow_KeyCharWithoutText_LNX(scancode, keycode, modifiers, code);
      if (ch)
      {
        char rc = program->InputCB(ENG_DESKTOP_INPUT_KEY_CHAR, EngInputParmInt(ch), EngInputParmInt(0));
        if (rc)
          r = rc;
      }
    }
  }
  if (!command && !option)
    return 1;
  return r != 0;
}

void EngWindow::HandleTextInputEvent_LNX(const char* utf8)
{
  char repeat = eng_events_text_of_repeat;
  eng_events_text_of_repeat = 0;
  // With Ctrl held the key event has already sent its character.
  if (SDL_GetModState() & KMOD_CTRL)
    return;
  EngProgram* program = EngEventsProgram(this);
  if (!program)
    return;
  // One character at a time: a character the engine has no code for (outside Latin-1, or among
  // the codes above 243 that name keys) still reaches the program, as one that no font draws,
  // so that a text field refuses it with its key sound instead of losing it unheard.
  const unsigned char* p = (const unsigned char*)utf8;
  while (p && *p)
  {
    int length = *p < 0x80 ? 1 : (*p & 0xE0) == 0xC0 ? 2 : (*p & 0xF0) == 0xE0 ? 3 : (*p & 0xF8) == 0xF0 ? 4 : 1;
    char one[5] = {0};
    for (int i = 0; i < length && p[i]; i++)
      one[i] = (char)p[i];
    p += strlen(one);
    EngUInt8 ch;
    if (EngWindow_Utf8ToLatin1_LNX(one, &ch, 1) != 1 || ch > 243)
      ch = ENG_EVENTS_UNTYPEABLE_CHAR;
    if (ch < 32 || ch == 127)
      continue;
    EngEventsWake(program, repeat);
    program->InputCB(ENG_DESKTOP_INPUT_KEY_CHAR, EngInputParmInt(ch), EngInputParmInt(0));
  }
}

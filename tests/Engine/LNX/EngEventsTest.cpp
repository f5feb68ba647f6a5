// Input injected into the X server with xdotool arrives as the engine's input events, key codes
// and key states.
#include <gtest/gtest.h>
// After gtest: the X headers behind SDL_syswm.h define macros such as None.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/LNX/EngMiscPlatform_LNX.h"
#include "Engine/LNX/EngWindow_LNX.h"
#include "tests/Engine/ALL/RecordingProgram.h"
#include "tests/support/GLTestWindow.h"

namespace
{
struct Event
{
  int type;
  int a;
  int b;
  bool operator==(const Event& o) const { return type == o.type && a == o.a && b == o.b; }
};

std::ostream& operator<<(std::ostream& os, const Event& e)
{
  return os << "{" << e.type << ", " << e.a << ", " << e.b << "}";
}

class EngEventsTest : public ::testing::Test
{
protected:
  RecordingProgram program;
  unsigned long window_id = 0;

  void Open(char double_click)
  {
    _EngCreateWindowParms parms;
    EngWindowSetDefaultCreateWindowParms(&parms);
    parms.width = 640;
    parms.height = 480;
    parms.x = 0;
    parms.y = 0;
    parms.double_click = double_click;
    ASSERT_TRUE(GLTestWindow::OpenWithParms(&parms, &program));
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(EngWindow_GetSdlWindow(), &info));
    window_id = (unsigned long)info.info.x11.window;
    GLTestWindow::PumpEvents(0.2);
    Xdotool("mousemove --window %lu 20 20 windowfocus --sync %lu", window_id, window_id);
    GLTestWindow::PumpEvents(0.2);
    program.inputs.clear();
  }

  void TearDown() override { GLTestWindow::Close(); }

  template <typename... Args>
  void Xdotool(const char* fmt, Args... args)
  {
    char command[512];
    std::string full = std::string("xdotool ") + fmt + " 2>/dev/null";
    snprintf(command, sizeof(command), full.c_str(), args...);
    ASSERT_EQ(system(command), 0) << command;
  }

  // Keys go to the focused window: take the focus back first, in case another program's
  // window took it on the shared server.
  void Keys(const char* keys) { Xdotool("windowfocus --sync %lu %s", window_id, keys); }
  // Clicks go to the window under the pointer: raise ours first, for the same reason.
  void Mouse(const char* actions)
  {
    char expanded[256];
    snprintf(expanded, sizeof(expanded), actions, window_id);
    Xdotool("windowraise %lu %s", window_id, expanded);
  }

  // Other test programs on the shared server show windows, and SDL gives a window the focus when
  // it is shown without a window manager; a lost focus also lets go of the held keys. A scenario
  // that met such interference is tried again (a real fault fails every time).
  template <typename Scenario>
  void WithRetries(Scenario scenario)
  {
    for (int attempt = 1; attempt <= 4; attempt++)
    {
      program.inputs.clear();
      if (scenario(attempt == 4))
        return;
      Xdotool("keyup shift keyup ctrl keyup alt keyup super keyup b");
      GLTestWindow::PumpEvents(0.2);
    }
  }

  // Pumps until the program has seen at least n events (or 3 s passed); the events, moves left out
  // unless asked for.
  std::vector<Event> Collect(size_t n, bool with_moves = false)
  {
    double end = EngMainUpdateCurrentTime() + 3.0;
    std::vector<Event> out;
    for (;;)
    {
      out.clear();
      for (const RecordedInput& in : program.inputs)
      {
        if (in.type == ENG_DESKTOP_INPUT_MOUSE_MOVE)
        {
          if (with_moves)
            out.push_back({in.type, (int)in.parm1.f, (int)in.parm2.f});
          continue;
        }
        out.push_back({in.type, in.parm1.i, in.parm2.i});
      }
      if (out.size() >= n || EngMainUpdateCurrentTime() > end)
        break;
      GLTestWindow::PumpEvents(0.02);
    }
    GLTestWindow::PumpEvents(0.05);
    return out;
  }
};
}  // namespace

TEST_F(EngEventsTest, TypedKeysGiveKeyCodesAndCharacters)
{
  Open(0);
  struct Case
  {
    const char* keys;
    std::vector<Event> events;
  };
  const Case cases[] = {
      {"a", {{5, 65, 0}, {7, 97, 0}, {6, 65, 0}}},
      {"shift+a", {{5, 65, 0}, {7, 65, 0}, {6, 65, 0}}},
      {"F5", {{5, 236, 0}, {7, 236, 0}, {6, 236, 0}}},
      {"Left", {{5, 244, 0}, {6, 244, 0}}},
      {"BackSpace", {{5, 127, 0}, {7, 127, 0}, {6, 127, 0}}},
      {"Delete", {{5, 8, 0}, {6, 8, 0}}},
      {"Home", {{5, 250, 0}, {6, 250, 0}}},
      {"End", {{5, 251, 0}, {6, 251, 0}}},
      {"Return", {{5, 13, 0}, {6, 13, 0}}},
      {"Escape", {{5, 27, 0}, {6, 27, 0}}},
      {"space", {{5, 32, 0}, {7, 32, 0}, {6, 32, 0}}},
  };
  for (const Case& c : cases)
  {
    WithRetries([&](bool last) {
      Keys((std::string("key ") + c.keys).c_str());
      std::vector<Event> events = Collect(c.events.size());
      if (events != c.events && !last)
        return false;
      EXPECT_EQ(events, c.events) << c.keys;
      return true;
    });
  }
  EXPECT_EQ(eng_key_down[65], 0);
  EXPECT_EQ(eng_key_down[ENG_KEY_SHIFT], 0);
}

TEST_F(EngEventsTest, HeldKeysAndModifiersShowInTheKeyStates)
{
  Open(0);
  // The key states are read as each event arrives; Ctrl is the engine's Command, Alt its Option.
  WithRetries([&](bool last) {
    Keys("keydown shift keydown b keyup b keyup shift keydown ctrl keydown alt keydown c keyup c keyup alt keyup ctrl");
    std::vector<Event> events = Collect(6);
    std::vector<Event> expected = {{5, 'B', 0}, {7, 'B', 0}, {6, 'B', 0}, {5, 'C', 0}, {7, 'c', 0}, {6, 'C', 0}};
    if (!last && events != expected)
      return false;
    EXPECT_EQ(events, expected);
    if (program.inputs.size() < 6)
      return true;
    const RecordedInput& b_down = program.inputs[0];
    const RecordedInput& b_up = program.inputs[2];
    const RecordedInput& c_down = program.inputs[3];
    EXPECT_EQ(b_down.keys['B'], 2);
    EXPECT_EQ(b_down.keys[ENG_KEY_SHIFT], 2);
    EXPECT_EQ(b_down.keys[ENG_KEY_COMMAND], 0);
    EXPECT_EQ(b_up.keys['B'], 0);
    EXPECT_EQ(c_down.keys['C'], 2);
    EXPECT_EQ(c_down.keys[ENG_KEY_COMMAND], 2);
    EXPECT_EQ(c_down.keys[ENG_KEY_OPTION], 2);
    EXPECT_EQ(c_down.keys[ENG_KEY_SHIFT], 0);
    return true;
  });
  EXPECT_EQ(eng_key_down[ENG_KEY_COMMAND], 0);
}

// The window system's auto-repeat, as SDL reports it: a key-down marked as a repeat and its text.
TEST_F(EngEventsTest, AHeldKeysRepeatsArriveWithoutEndingTheFrameWait)
{
  Open(0);
  Uint32 id = SDL_GetWindowID(EngWindow_GetSdlWindow());
  auto push = [id](Uint32 type, Uint8 repeat) {
    SDL_Event e;
    SDL_zero(e);
    e.key.type = type;
    e.key.windowID = id;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = SDL_SCANCODE_A;
    e.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&e);
    if (type != SDL_KEYDOWN)
      return;
    SDL_Event text;
    SDL_zero(text);
    text.text.type = SDL_TEXTINPUT;
    text.text.windowID = id;
    strcpy(text.text.text, "a");
    SDL_PushEvent(&text);
  };
  struct Step
  {
    Uint32 type;
    int repeats;  // of the key, after the press or alone
    char wakes;
    std::vector<Event> events;
  };
  const Step steps[] = {
      {SDL_KEYDOWN, 0, 1, {{5, 'A', 0}, {7, 'a', 0}}},
      {SDL_KEYDOWN, 3, 0, {{5, 'A', 0}, {7, 'a', 0}, {5, 'A', 0}, {7, 'a', 0}, {5, 'A', 0}, {7, 'a', 0}}},
      {SDL_KEYUP, 0, 1, {{6, 'A', 0}}},
  };
  // Another program's window on the shared server may send ours a stray event: tried again.
  WithRetries([&](bool last) {
    for (const Step& s : steps)
    {
      GLTestWindow::PumpEvents(0.05);
      program.inputs.clear();
      program.TakeInputArrived();
      if (s.repeats == 0)
        push(s.type, 0);
      for (int i = 0; i < s.repeats; i++)
        push(s.type, 1);
      EngWindow_EventsRunLoop_LNX();
      char woke = program.TakeInputArrived();
      std::vector<Event> events;
      for (const RecordedInput& in : program.inputs)
        if (in.type != ENG_DESKTOP_INPUT_MOUSE_MOVE)
          events.push_back({in.type, in.parm1.i, in.parm2.i});
      if (!last && (woke != s.wakes || events != s.events))
      {
        push(SDL_KEYUP, 0);
        return false;
      }
      EXPECT_EQ(woke, s.wakes) << s.repeats;
      EXPECT_EQ(events, s.events) << s.repeats;
    }
    return true;
  });
  EXPECT_EQ(eng_key_down['A'], 0);
}

// Typed text the engine has a code for arrives as it is; a character it has none for (one whose
// Latin-1 code names a key, or one outside Latin-1) arrives as one no font draws, so that a text
// field can refuse it audibly.
TEST_F(EngEventsTest, TypedTextWithoutAnEngineCodeArrivesAsACharacterNoFontDraws)
{
  Open(0);
  SDL_Event text;
  SDL_zero(text);
  text.text.type = SDL_TEXTINPUT;
  text.text.windowID = SDL_GetWindowID(EngWindow_GetSdlWindow());
  strcpy(text.text.text, "a\xC3\xA9\xC3\xBC\xF0\x9F\x98\x80\xE2\x82\xAC!");  // a é ü, an emoji, €, !
  const std::vector<Event> expected = {{7, 'a', 0},
                                       {7, 0xE9, 0},
                                       {7, ENG_EVENTS_UNTYPEABLE_CHAR, 0},
                                       {7, ENG_EVENTS_UNTYPEABLE_CHAR, 0},
                                       {7, ENG_EVENTS_UNTYPEABLE_CHAR, 0},
                                       {7, '!', 0}};
  WithRetries([&](bool last) {
    GLTestWindow::PumpEvents(0.05);
    program.inputs.clear();
    SDL_PushEvent(&text);
    EngWindow_EventsRunLoop_LNX();
    std::vector<Event> events;
    for (const RecordedInput& in : program.inputs)
      if (in.type == ENG_DESKTOP_INPUT_KEY_CHAR)
        events.push_back({in.type, in.parm1.i, in.parm2.i});
    if (!last && events != expected)
      return false;
    EXPECT_EQ(events, expected);
    return true;
  });
}

TEST_F(EngEventsTest, MouseMovesButtonsAndWheel)
{
  Open(0);
  WithRetries([&](bool last) {
    Xdotool("windowraise %lu mousemove --window %lu 100 50", window_id, window_id);
    std::vector<Event> moves = Collect(1, true);
    bool ok = !moves.empty() && moves.back() == Event{1, 100, 50};
    if (!last && !ok)
      return false;
    EXPECT_TRUE(ok) << (moves.empty() ? "no move" : "wrong move");
    return true;
  });
  struct Case
  {
    const char* actions;
    std::vector<Event> events;
  };
  const Case cases[] = {
      {"mousedown 1 mouseup 1", {{2, 0, 1}, {2, 0, 0}}},
      {"click 3", {{2, 1, 1}, {2, 1, 0}}},
      {"click 2", {{2, 2, 1}, {2, 2, 0}}},
      {"click 4 click 5", {{4, 1, 0}, {4, -1, 0}}},  // up and down the wheel
  };
  for (const Case& c : cases)
  {
    WithRetries([&](bool last) {
      Mouse(c.actions);
      std::vector<Event> events = Collect(c.events.size());
      if (!last && events != c.events)
        return false;
      EXPECT_EQ(events, c.events) << c.actions;
      return true;
    });
  }
  // The button entries follow the presses.
  Mouse("mousedown 1");
  Collect(1);
  EXPECT_EQ(eng_key_down[ENG_KEY_MOUSE_LEFT], 2);
  Mouse("mouseup 1");
  Collect(2);
  EXPECT_EQ(eng_key_down[ENG_KEY_MOUSE_LEFT], 0);
}

TEST_F(EngEventsTest, LeftClickWithTheEngineControlIsARightClick)
{
  Open(0);
  WithRetries([&](bool last) {
    Mouse("windowfocus --sync %lu keydown super mousedown 1");
    Collect(1);
    char held = eng_key_down[ENG_KEY_MOUSE_RIGHT] == 2;
    Keys("mouseup 1 keyup super");
    std::vector<Event> events = Collect(2);
    std::vector<Event> expected = {{2, 1, 1}, {2, 1, 0}};
    if (!last && !(held && events == expected))
      return false;
    EXPECT_TRUE(held);
    EXPECT_EQ(events, expected);
    return true;
  });
}

TEST_F(EngEventsTest, DoubleClickWithTheFlag)
{
  Open(1);
  Mouse("click --repeat 2 --delay 80 1");
  EXPECT_EQ(Collect(3), (std::vector<Event>{{2, 0, 1}, {2, 0, 0}, {3, 0, 1}}));
}

TEST_F(EngEventsTest, DoubleClickWithoutTheFlagIsTwoClicks)
{
  Open(0);
  Mouse("click --repeat 2 --delay 80 1");
  EXPECT_EQ(Collect(4), (std::vector<Event>{{2, 0, 1}, {2, 0, 0}, {2, 0, 1}, {2, 0, 0}}));
}

// The program's shortcuts come before the program: a control that takes every key (a text field
// being edited) never sees them as letters, and Ctrl+Q quits whatever the program answers.
TEST_F(EngEventsTest, CtrlQQuitsBeforeTheProgramSeesTheKey)
{
  Open(0);
  program.input_result = 1;  // the program takes every key
  for (int attempt = 0; attempt < 4 && eng_main_program; attempt++)
  {
    Keys("key ctrl+q");
    double end = EngMainUpdateCurrentTime() + 1.0;
    while (eng_main_program && EngMainUpdateCurrentTime() < end)
      GLTestWindow::PumpEvents(0.02);
  }
  EXPECT_EQ(eng_main_program, nullptr);
  EXPECT_TRUE(program.IsExiting());
  EXPECT_EQ(eng_main_window, nullptr);
  for (const RecordedInput& in : program.inputs)
    if (in.type >= ENG_DESKTOP_INPUT_KEY_DOWN)
    {
      EXPECT_NE(in.parm1.i, 'Q');
      EXPECT_NE(in.parm1.i, 'q');
    }
}

TEST_F(EngEventsTest, AWindowCloseRequestExits)
{
  Open(0);
  // What the window manager's close button sends, as SDL reports it.
  SDL_Event close;
  SDL_zero(close);
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(EngWindow_GetSdlWindow());
  SDL_PushEvent(&close);
  double end = EngMainUpdateCurrentTime() + 3.0;
  while (eng_main_program && EngMainUpdateCurrentTime() < end)
    GLTestWindow::PumpEvents(0.02);
  EXPECT_EQ(eng_main_program, nullptr);
}

TEST_F(EngEventsTest, WarpingThePointerDeliversAMove)
{
  Open(0);
  eng_main_window->SetCursorPosRatioed(320.0f, 240.0f);
  ASSERT_FALSE(program.inputs.empty());
  EXPECT_EQ(program.inputs[0].type, ENG_DESKTOP_INPUT_MOUSE_MOVE);
  EXPECT_EQ(program.inputs[0].parm1.f, 320.0f);
  EXPECT_EQ(program.inputs[0].parm2.f, 240.0f);
  GLTestWindow::PumpEvents(0.1);
  int x = 0, y = 0;
  eng_main_window->GetCursorPos(&x, &y);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 240);
}

TEST_F(EngEventsTest, CtrlShiftFTogglesFullScreenOnTheRelease)
{
  Open(0);
  // xdotool lets go of the modifiers before the F: the toggle still belongs to that press.
  for (int attempt = 0; attempt < 4 && eng_main_window_windowed; attempt++)
  {
    Keys("key ctrl+shift+f");
    double end = EngMainUpdateCurrentTime() + 1.0;
    while (eng_main_window_windowed && EngMainUpdateCurrentTime() < end)
      GLTestWindow::PumpEvents(0.02);
  }
  EXPECT_EQ(eng_main_window_windowed, 0);
  // The F of the toggle never reaches the program, as a key or as a letter.
  for (const RecordedInput& in : program.inputs)
    if (in.type >= ENG_DESKTOP_INPUT_KEY_DOWN)
    {
      EXPECT_NE(in.parm1.i, 'F');
      EXPECT_NE(in.parm1.i, 'f');
    }
  ASSERT_NE(eng_main_device, nullptr);
  EXPECT_TRUE(eng_main_device->IsReady());
  // Full screen keeps the chosen size and scales the pointer back to it.
  int screen_w = 0, screen_h = 0;
  SDL_GetWindowSize(EngWindow_GetSdlWindow(), &screen_w, &screen_h);
  program.inputs.clear();
  Xdotool("mousemove %d %d", screen_w / 2, screen_h / 2);
  std::vector<Event> moves = Collect(1, true);
  ASSERT_FALSE(moves.empty());
  EXPECT_NEAR(moves.back().a, eng_main_window_width / 2, 1);
  EXPECT_NEAR(moves.back().b, eng_main_window_height / 2, 1);
}

TEST_F(EngEventsTest, ClearingInputDropsPendingKeysAndMoves)
{
  Open(0);
  Xdotool("key x y z mousemove --window %lu 60 60", window_id);
  EngMiscCallPlatformSleepFunc(0.3);  // the X server has delivered them to SDL's queue
  program.ClearInput();
  GLTestWindow::PumpEvents(0.2);
  EXPECT_TRUE(program.inputs.empty()) << program.inputs.size() << " events left";
}

TEST_F(EngEventsTest, CursorVisibilityDoesNotNestAndWindowPosition)
{
  Open(0);
  eng_main_window->TurnOffCursor();
  eng_main_window->TurnOffCursor();
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  eng_main_window->TurnOnCursor();
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  int x = -1, y = -1;
  EXPECT_EQ(eng_main_window->GetWindowPos(&x, &y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(EngDesktopTest, DesktopDimensions)
{
  ASSERT_TRUE(EngMain_LaunchApp_LNX());
  SDL_Rect bounds;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
  int x = -1, y = -1, w = 0, h = 0;
  ASSERT_EQ(EngMiscGetDesktopDimensions_LNX(&x, &y, &w, &h, 0, 0), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(w, bounds.w);
  EXPECT_EQ(h, bounds.h);
  ASSERT_EQ(EngMiscGetDesktopDimensions_LNX(nullptr, nullptr, &w, &h, 1, 0), 1);
  EXPECT_EQ(h, bounds.h - 50);
  ASSERT_EQ(EngMiscGetDesktopDimensions_LNX(&x, &y, &w, &h, 0, 1), 1);  // the screen of the window
  EXPECT_EQ(w, bounds.w);
  // A rectangle centred on the right edge lies on no screen: the main one is reported.
  int sw = 0;
  EXPECT_EQ(EngWindow_GetScreenRectIsOn(bounds.w - 5, 0, 10, 10, nullptr, nullptr, &sw, nullptr), -1);
  EXPECT_EQ(sw, bounds.w);
  EXPECT_EQ(EngWindow_GetScreenRectIsOn(10, 10, 10, 10, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(EngDesktopTest, PointerAccelerationIsReadAndWritten)
{
  // A connection held open: a server whose last client leaves resets its pointer settings.
  ASSERT_TRUE(EngMain_LaunchApp_LNX());
  _EngMiscCursorSpeed saved;
  ASSERT_EQ(EngMiscGetCursorSpeed_LNX(&saved), 1);
  _EngMiscCursorSpeed speed = {1.5, 1.5};
  ASSERT_EQ(EngMiscSetCursorSpeed_LNX(speed), 1);
  _EngMiscCursorSpeed read = {0, 0};
  ASSERT_EQ(EngMiscGetCursorSpeed_LNX(&read), 1);
  EXPECT_DOUBLE_EQ(read.mouse, 1.5);
  EXPECT_DOUBLE_EQ(read.trackpad, 1.5);
  // Values X would refuse (and so end the program) or that overflow the factor are kept in range.
  ASSERT_EQ(EngMiscSetCursorSpeed_LNX(_EngMiscCursorSpeed{-1.0, -0.5}), 1);
  ASSERT_EQ(EngMiscGetCursorSpeed_LNX(&read), 1);
  EXPECT_GE(read.mouse, 0.0);
  ASSERT_EQ(EngMiscSetCursorSpeed_LNX(_EngMiscCursorSpeed{1e12, 1e12}), 1);
  ASSERT_EQ(EngMiscGetCursorSpeed_LNX(&read), 1);
  EXPECT_DOUBLE_EQ(read.mouse, 1000.0);
  EngMiscSetCursorSpeed_LNX(saved);
}

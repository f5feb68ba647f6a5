// SDL keys to engine key codes, the characters of keys without text, and UTF-8 to Latin-1.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngMiscPlatform_LNX.h"
#include "Engine/LNX/EngWindow_LNX.h"
#include "tests/Engine/ALL/RecordingProgram.h"

TEST(EngKeysTest, KeyCodeTable)
{
  // Each case pairs an SDL scancode, keycode and modifier mask with the engine code expected from
  // EngWindow_ConvertKey_LNX.
  struct Case
  {
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    Uint16 mod;
    int code;
  };
  // Some of the expected codes are not the obvious ones. Delete maps to 8 and Backspace to 127.
  // Return and keypad Enter both give 13. Shift+Tab stays 9. Keypad 7 gives the character '7'.
  // Caps Lock gives 0. Left Shift turns 'a' into 'A'.
  const Case cases[] = {
      {SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 'a'},
      {SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, 'A'},
      {SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, ENG_KEY_F1},
      {SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, ENG_KEY_F12},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, ENG_KEY_LEFT},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, ENG_KEY_DOWN},
      {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, ENG_KEY_PAGE_UP},
      {SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, ENG_KEY_INSERT},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, 8},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, 127},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, 13},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, 13},
      {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, 9},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 27},
      {SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NONE, '7'},
      {SDL_SCANCODE_1, SDLK_1, KMOD_NONE, '1'},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, ' '},
      {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, KMOD_NONE, 0},
      {SDL_SCANCODE_SEMICOLON, 0xF6, KMOD_NONE, 0xF6},    // a Latin-1 key of another layout
      {SDL_SCANCODE_A, 0x0444, KMOD_NONE, 0x44},          // beyond Latin-1: the low 8 bits
  };
  // The scancode name is streamed into the failure message so a failing row can be identified.
  for (const Case& c : cases)
    EXPECT_EQ(EngWindow_ConvertKey_LNX(c.scancode, c.keycode, c.mod), c.code) << SDL_GetScancodeName(c.scancode);
}

TEST(EngKeysTest, ModifierEntries)
{
  // Converting a key also records its modifiers in eng_key_down. Left Ctrl sets the Command entry
  // to 2 and Right Alt sets the Option entry to 2, while Shift and Control stay 0.
  EngWindow_ConvertKey_LNX(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL | KMOD_RALT);
  EXPECT_EQ(eng_key_down[ENG_KEY_COMMAND], 2);
  EXPECT_EQ(eng_key_down[ENG_KEY_OPTION], 2);
  EXPECT_EQ(eng_key_down[ENG_KEY_SHIFT], 0);
  EXPECT_EQ(eng_key_down[ENG_KEY_CONTROL], 0);
  // SetModifierEntries sets the entries from the mask alone and clears the ones not in it. Left
  // GUI sets Control, Right Shift sets Shift, and Command drops back to 0.
  EngWindow_SetModifierEntries_LNX(KMOD_LGUI | KMOD_RSHIFT);
  EXPECT_EQ(eng_key_down[ENG_KEY_CONTROL], 2);
  EXPECT_EQ(eng_key_down[ENG_KEY_SHIFT], 2);
  EXPECT_EQ(eng_key_down[ENG_KEY_COMMAND], 0);
  // eng_key_down outlives this test, so all modifier entries are cleared before the next one.
  EngWindow_SetModifierEntries_LNX(0);
}

TEST(EngKeysTest, CharactersOfKeysWithoutText)
{
  // This function returns the character for keys that SDL sends no text for. F5 and Backspace
  // return their own codes. Plain 'a' returns 0. With Left Ctrl held, 'q' returns 'q', but Left
  // and Return return 0.
  EXPECT_EQ(EngWindow_KeyCharWithoutText_LNX(SDL_SCANCODE_F5, SDLK_F5, 0, ENG_KEY_F5), ENG_KEY_F5);
  EXPECT_EQ(EngWindow_KeyCharWithoutText_LNX(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, 127), 127);
  EXPECT_EQ(EngWindow_KeyCharWithoutText_LNX(SDL_SCANCODE_A, SDLK_a, 0, 'a'), 0);  // text input types it
  EXPECT_EQ(EngWindow_KeyCharWithoutText_LNX(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL, 'q'), 'q');
  EXPECT_EQ(EngWindow_KeyCharWithoutText_LNX(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, ENG_KEY_LEFT), 0);
  EXPECT_EQ(EngWindow_KeyCharWithoutText_LNX(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, 13), 0);
}

TEST(EngKeysTest, Utf8ToLatin1)
{
  EngUInt8 out[16];
  // Each code point up to 0xFF becomes one byte, and the euro sign, being beyond Latin-1, is
  // dropped. So five characters give four bytes: 'a', 0xE9, 0xFF, '!'.
  int n = EngWindow_Utf8ToLatin1_LNX("a\xC3\xA9\xE2\x82\xAC\xC3\xBF!", out, 16);  // a é € ÿ !
  ASSERT_EQ(n, 4);
  EXPECT_EQ(out[0], 'a');
  EXPECT_EQ(out[1], 0xE9);
  EXPECT_EQ(out[2], 0xFF);
  EXPECT_EQ(out[3], '!');
  EXPECT_EQ(EngWindow_Utf8ToLatin1_LNX("\xC3", out, 16), 0);  // cut short
  // The output size caps the count: "abc" into 2 bytes gives 2.
  EXPECT_EQ(EngWindow_Utf8ToLatin1_LNX("abc", out, 2), 2);
}

TEST(EngMiscPlatformTest, UserNamesArePresented)
{
  char buffer[16];
  // "alice" comes back capitalised as "Alice". "mcDonald", which already has a capital, and
  // "1user", which starts with a digit, are kept as given. An empty name succeeds and stays empty.
  EXPECT_EQ(EngMiscFormatUsersName_LNX("alice", buffer, sizeof(buffer)), 1);
  EXPECT_STREQ(buffer, "Alice");
  EXPECT_EQ(EngMiscFormatUsersName_LNX("mcDonald", buffer, sizeof(buffer)), 1);
  EXPECT_STREQ(buffer, "mcDonald");
  EXPECT_EQ(EngMiscFormatUsersName_LNX("1user", buffer, sizeof(buffer)), 1);
  EXPECT_STREQ(buffer, "1user");
  EXPECT_EQ(EngMiscFormatUsersName_LNX("", buffer, sizeof(buffer)), 1);
  EXPECT_STREQ(buffer, "");
  // A name with a non-ASCII letter, and a 21-character name that cannot fit in 16 bytes, both
  // return 0.
  EXPECT_EQ(EngMiscFormatUsersName_LNX("j\xC3\xB6rg", buffer, sizeof(buffer)), 0);
  EXPECT_EQ(EngMiscFormatUsersName_LNX("averyveryverylongname", buffer, sizeof(buffer)), 0);
  // A null buffer or a zero size returns 0.
  EXPECT_EQ(EngMiscGetDefaultUsersName_LNX(nullptr, 10), 0);
  EXPECT_EQ(EngMiscGetDefaultUsersName_LNX(buffer, 0), 0);
}

TEST(EngMiscPlatformTest, CursorSpeedSteps)
{
  // Each case starts from the same speeds, then checks them after a change. A change of 2 steps
  // lands on mouse 1.0 and trackpad 0.5. A change of 20 steps stops the mouse at 3.0, and a change
  // of -5 steps stops the trackpad at 0.0.
  _EngMiscCursorSpeed speed = {0.125, 0.6875};
  ASSERT_EQ(EngMiscChangeCursorSpeed_LNX(&speed, 2), 1);
  EXPECT_EQ(speed.mouse, 1.0);
  EXPECT_EQ(speed.trackpad, 0.5);
  speed = {0.125, 0.6875};
  EngMiscChangeCursorSpeed_LNX(&speed, 20);
  EXPECT_EQ(speed.mouse, 3.0);
  speed = {0.125, 0.6875};
  EngMiscChangeCursorSpeed_LNX(&speed, -5);
  EXPECT_EQ(speed.trackpad, 0.0);
  speed = {0.3, 0.9};  // not standard: placed at the nearest step
  EngMiscChangeCursorSpeed_LNX(&speed, 1);
  EXPECT_EQ(speed.trackpad, 0.5);
  EXPECT_EQ(speed.mouse, 1.0);
  // A null speed returns 0 from both the change and the read.
  EXPECT_EQ(EngMiscChangeCursorSpeed_LNX(nullptr, 1), 0);
  EXPECT_EQ(EngMiscGetCursorSpeed_LNX(nullptr), 0);
}

TEST(EngMiscPlatformTest, SystemVersionReadsAsItsParts)
{
  // This only checks that a version above 0x200 comes back and that the limited call returns the
  // same value.
  long version = EngUtilsGetOsxVersion_LNX();
  EXPECT_GT(version, 0x200);
  EXPECT_EQ(EngMiscGetOsxVersion_LNX_Limited(), version);
}

TEST(EngMiscPlatformTest, CpuAndFrameRateLineEveryTwoSeconds)
{
  // The frame-rate line needs ps, so the test is skipped where ps is not installed.
  if (access("/bin/ps", X_OK) != 0 && access("/usr/bin/ps", X_OK) != 0)
    GTEST_SKIP() << "no ps on this system";
  EngMainUpdateCurrentTime();
  int before = DebugGetNumMessages();
  EngMiscShowFrameRatePeriodically_LNX("platform_fra");  // this test program, as ps shortens it
  // The first call logs one line. A second call within two seconds adds none, and a null process
  // name adds none either.
  EXPECT_EQ(DebugGetNumMessages(), before + 1);
  EngMiscShowFrameRatePeriodically_LNX("platform_fra");  // within 2 s: nothing
  EXPECT_EQ(DebugGetNumMessages(), before + 1);
  EngMiscShowFrameRatePeriodically_LNX(nullptr);
  EXPECT_EQ(DebugGetNumMessages(), before + 1);
}

TEST(EngWheelTest, DeltasAreTruncatedAndFlippedToTheDevice)
{
  RecordingProgram program;
  EngWindow window(&program, "wheel");
  const struct
  {
    float delta;
    char flipped;
    int expected;
  } cases[] = {{0.4f, 0, 0}, {1.0f, 0, 1}, {-2.7f, 0, -2}, {-2.7f, 1, 2}, {3.0f, 1, -3}};
  for (const auto& c : cases)
  {
    program.inputs.clear();
    window.HandleMouseWheelScrollEvent_LNX(c.delta, c.flipped);
    // Every call gives exactly one wheel input, always with parm2 0.
    ASSERT_EQ(program.inputs.size(), 1u);
    EXPECT_EQ(program.inputs[0].type, ENG_DESKTOP_INPUT_MOUSE_WHEEL);
    EXPECT_EQ(program.inputs[0].parm1.i, c.expected) << c.delta;
    EXPECT_EQ(program.inputs[0].parm2.i, 0);
  }
}

TEST(EngKeyEventTest, HookStatesCharactersAndWhatTheMenusMaySee)
{
  RecordingProgram program;
  EngWindow window(&program, "keys");
  // hooked is static so the lambda, which captures nothing, can append to it. It is cleared first
  // because a static keeps its contents across runs.
  static std::vector<std::pair<int, int>> hooked;
  hooked.clear();
  window.SetKeyboardHook([](EngInt32 key, char down) { hooked.push_back({key, down}); });

  // A plain key is the program's: consumed.
  EXPECT_EQ(window.HandleKeyEvent_LNX(SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 1), 1);
  // Pressing 'a' sets the entry under uppercase 'A' to 2, and releasing clears it. The hook sees
  // 'A' with down 1, then with 0.
  EXPECT_EQ(eng_key_down['A'], 2);
  EXPECT_EQ(window.HandleKeyEvent_LNX(SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 0), 1);
  EXPECT_EQ(eng_key_down['A'], 0);
  EXPECT_EQ(hooked, (std::vector<std::pair<int, int>>{{'A', 1}, {'A', 0}}));
  ASSERT_EQ(program.inputs.size(), 2u);  // its character comes from the text input
  // The UTF-8 text for é becomes one KEY_CHAR input carrying the Latin-1 value 0xE9.
  window.HandleTextInputEvent_LNX("\xC3\xA9");
  ASSERT_EQ(program.inputs.size(), 3u);
  EXPECT_EQ(program.inputs[2].type, ENG_DESKTOP_INPUT_KEY_CHAR);
  EXPECT_EQ(program.inputs[2].parm1.i, 0xE9);

  // With Command (Ctrl) held, only a key the program took is kept from the menus' shortcuts.
  EXPECT_EQ(window.HandleKeyEvent_LNX(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL, 1), 0);
  program.input_result = 1;
  EXPECT_EQ(window.HandleKeyEvent_LNX(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL, 1), 1);
  // A modifier alone makes no input event.
  size_t before = program.inputs.size();
  // Left Shift alone returns 0 and adds no input, but sets the Shift entry to 2.
  // KeyModifiersChanged_LNX(0) then clears it.
  EXPECT_EQ(window.HandleKeyEvent_LNX(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, 1), 0);
  EXPECT_EQ(program.inputs.size(), before);
  EXPECT_EQ(eng_key_down[ENG_KEY_SHIFT], 2);
  window.KeyModifiersChanged_LNX(0);
  EXPECT_EQ(eng_key_down[ENG_KEY_SHIFT], 0);
}

// A held key's repeats reach the program as keys do (the menus' text fields type and delete with
// them), but only a press, a release or new text ends the frame wait early.
TEST(EngKeyEventTest, AHeldKeysRepeatReachesTheProgramWithoutEndingTheWait)
{
  RecordingProgram program;
  EngWindow window(&program, "keys");
  // These entries are shared with earlier tests. The first "press" must find A up, or it would
  // count as already held.
  eng_key_down['A'] = eng_key_down[ENG_KEY_BACKSPACE] = 0;
  struct Step
  {
    const char* what;
    SDL_Scancode scancode;  // SDL_SCANCODE_UNKNOWN: the text "a"
    SDL_Keycode keycode;
    char pressed, repeat;
    char wakes;
    std::vector<std::pair<int, int>> inputs;  // (type, parm1)
  };
  const Step steps[] = {
      {"press", SDL_SCANCODE_A, SDLK_a, 1, 0, 1, {{ENG_DESKTOP_INPUT_KEY_DOWN, 'A'}}},
      {"its text", SDL_SCANCODE_UNKNOWN, 0, 0, 0, 1, {{ENG_DESKTOP_INPUT_KEY_CHAR, 'a'}}},
      {"repeat", SDL_SCANCODE_A, SDLK_a, 1, 1, 0, {{ENG_DESKTOP_INPUT_KEY_DOWN, 'A'}}},
      {"the repeat's text", SDL_SCANCODE_UNKNOWN, 0, 0, 0, 0, {{ENG_DESKTOP_INPUT_KEY_CHAR, 'a'}}},
      {"release", SDL_SCANCODE_A, SDLK_a, 0, 0, 1, {{ENG_DESKTOP_INPUT_KEY_UP, 'A'}}},
      // Held before the window had the keyboard: its first repeat is news.
      {"repeat of a key not down", SDL_SCANCODE_A, SDLK_a, 1, 1, 1, {{ENG_DESKTOP_INPUT_KEY_DOWN, 'A'}}},
      {"its text", SDL_SCANCODE_UNKNOWN, 0, 0, 0, 1, {{ENG_DESKTOP_INPUT_KEY_CHAR, 'a'}}},
      {"release", SDL_SCANCODE_A, SDLK_a, 0, 0, 1, {{ENG_DESKTOP_INPUT_KEY_UP, 'A'}}},
      {"backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 1, 0, 1,
       {{ENG_DESKTOP_INPUT_KEY_DOWN, 127}, {ENG_DESKTOP_INPUT_KEY_CHAR, 127}}},
      {"backspace repeat", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 1, 1, 0,
       {{ENG_DESKTOP_INPUT_KEY_DOWN, 127}, {ENG_DESKTOP_INPUT_KEY_CHAR, 127}}},
      {"backspace release", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, 0, 1, {{ENG_DESKTOP_INPUT_KEY_UP, 127}}},
  };
  // This clears any arrival flag left from building the window, so the first step's wakes value
  // belongs to that step alone.
  program.TakeInputArrived();
  for (const Step& s : steps)
  {
    program.inputs.clear();
    if (s.scancode == SDL_SCANCODE_UNKNOWN)
      window.HandleTextInputEvent_LNX("a");
    else
      window.HandleKeyEvent_LNX(s.scancode, s.keycode, KMOD_NONE, s.pressed, s.repeat);
    // wakes is whether the step set the arrival flag. A repeat and its text reach the program but
    // leave the flag clear. A repeat of a key that is not down does set it.
    EXPECT_EQ(program.TakeInputArrived(), s.wakes) << s.what;
    std::vector<std::pair<int, int>> got;
    for (const RecordedInput& in : program.inputs)
      got.push_back({in.type, in.parm1.i});
    // Backspace has no text event, so its press and its repeats each give a KEY_CHAR of 127 along
    // with the KEY_DOWN.
    EXPECT_EQ(got, s.inputs) << s.what;
  }

  // The event-driven loop acts on a repeat as on any key.
  program.SetMainLoopType(ENG_PROGRAM_MAIN_LOOP_EVENT_DRIVEN);
  window.HandleKeyEvent_LNX(SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 1, 0);
  // This clears the timer action left by the press, so the check after the repeat sees only what
  // the repeat caused.
  program.TakeTimerAction();
  window.HandleKeyEvent_LNX(SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 1, 1);
  EXPECT_EQ(program.TakeTimerAction(), 1);
  // A is released so the shared eng_key_down entry is not left held.
  window.HandleKeyEvent_LNX(SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 0, 0);
}

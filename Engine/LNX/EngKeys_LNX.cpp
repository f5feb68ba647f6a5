// SDL keys to the engine's 8-bit key codes. Modifiers: Shift is Shift, Super is the engine's
// Control, Alt its Option and Ctrl its Command, so the Command shortcuts are Ctrl shortcuts.
#include <SDL2/SDL.h>

#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngWindow_LNX.h"

struct EngScancodeKey
{
  SDL_Scancode scancode;
  EngUInt8 code;
};

// Keys told apart by their position, whatever the layout.
static const EngScancodeKey eng_scancode_keys[] = {
    {SDL_SCANCODE_F1, ENG_KEY_F1},
    {SDL_SCANCODE_F2, ENG_KEY_F2},
    {SDL_SCANCODE_F3, ENG_KEY_F3},
    {SDL_SCANCODE_F4, ENG_KEY_F4},
    {SDL_SCANCODE_F5, ENG_KEY_F5},
    {SDL_SCANCODE_F6, ENG_KEY_F6},
    {SDL_SCANCODE_F7, ENG_KEY_F7},
    {SDL_SCANCODE_F8, ENG_KEY_F8},
    {SDL_SCANCODE_F9, ENG_KEY_F9},
    {SDL_SCANCODE_F10, ENG_KEY_F10},
    {SDL_SCANCODE_F11, ENG_KEY_F11},
    {SDL_SCANCODE_F12, ENG_KEY_F12},
    {SDL_SCANCODE_LEFT, ENG_KEY_LEFT},
    {SDL_SCANCODE_RIGHT, ENG_KEY_RIGHT},
    {SDL_SCANCODE_UP, ENG_KEY_UP},
    {SDL_SCANCODE_DOWN, ENG_KEY_DOWN},
    {SDL_SCANCODE_PAGEUP, ENG_KEY_PAGE_UP},
    {SDL_SCANCODE_PAGEDOWN, ENG_KEY_PAGE_DOWN},
    {SDL_SCANCODE_HOME, ENG_KEY_HOME},
    {SDL_SCANCODE_END, ENG_KEY_END},
    {SDL_SCANCODE_INSERT, ENG_KEY_INSERT},
    {SDL_SCANCODE_DELETE, ENG_KEY_DELETE},
    {SDL_SCANCODE_BACKSPACE, ENG_KEY_BACKSPACE},
    {SDL_SCANCODE_RETURN, ENG_KEY_RETURN},
    {SDL_SCANCODE_KP_ENTER, ENG_KEY_RETURN},
    {SDL_SCANCODE_TAB, ENG_KEY_TAB},
    {SDL_SCANCODE_ESCAPE, ENG_KEY_ESCAPE},
    {SDL_SCANCODE_KP_0, '0'},
    {SDL_SCANCODE_KP_1, '1'},
    {SDL_SCANCODE_KP_2, '2'},
    {SDL_SCANCODE_KP_3, '3'},
    {SDL_SCANCODE_KP_4, '4'},
    {SDL_SCANCODE_KP_5, '5'},
    {SDL_SCANCODE_KP_6, '6'},
    {SDL_SCANCODE_KP_7, '7'},
    {SDL_SCANCODE_KP_8, '8'},
    {SDL_SCANCODE_KP_9, '9'},
    {SDL_SCANCODE_KP_PERIOD, '.'},
    {SDL_SCANCODE_KP_DIVIDE, '/'},
    {SDL_SCANCODE_KP_MULTIPLY, '*'},
    {SDL_SCANCODE_KP_MINUS, '-'},
    {SDL_SCANCODE_KP_PLUS, '+'},
    {SDL_SCANCODE_KP_EQUALS, '='},
};

void EngWindow_SetModifierEntries_LNX(EngUInt32 modifiers)
{
  eng_key_down[ENG_KEY_SHIFT] = (modifiers & KMOD_SHIFT) ? 2 : 0;
  eng_key_down[ENG_KEY_CONTROL] = (modifiers & KMOD_GUI) ? 2 : 0;
  eng_key_down[ENG_KEY_OPTION] = (modifiers & KMOD_ALT) ? 2 : 0;
  eng_key_down[ENG_KEY_COMMAND] = (modifiers & KMOD_CTRL) ? 2 : 0;
}

EngUInt8 EngWindow_ConvertKey_LNX(EngInt32 scancode, EngInt32 keycode, EngUInt32 modifiers)
{
  EngWindow_SetModifierEntries_LNX(modifiers);
  for (const EngScancodeKey& key : eng_scancode_keys)
  {
    if (key.scancode == (SDL_Scancode)scancode)
      return key.code;
  }
  if (keycode >= 'a' && keycode <= 'z')
  {
    if (modifiers & KMOD_SHIFT)
    {
      eng_key_down[ENG_KEY_SHIFT] = 2;
      return (EngUInt8)(keycode - 'a' + 'A');
    }
    return (EngUInt8)keycode;
  }
  // Keys without a character (modifiers alone, media keys, F13 and up) have no engine code.
  if (keycode & SDLK_SCANCODE_MASK)
    return 0;
  if (keycode == 127)
    return ENG_KEY_DELETE;
  return (EngUInt8)(keycode & 0xFF);
}

EngUInt8 EngWindow_KeyCharWithoutText_LNX(EngInt32 scancode, EngInt32 keycode, EngUInt32 modifiers, EngUInt8 code)
{
  if (code < 32 || code > 243)
    return 0;
  // Function keys and Backspace type a character of their own that SDL's text input omits.
  if ((code >= ENG_KEY_F1 && code <= ENG_KEY_F12) || scancode == SDL_SCANCODE_BACKSPACE)
    return code;
  // With Ctrl held SDL types nothing (its text is ignored then): the key's own character.
  (void)keycode;
  if (modifiers & KMOD_CTRL)
    return code;
  return 0;
}

int EngWindow_Utf8ToLatin1_LNX(const char* utf8, EngUInt8* out, int out_size)
{
  int n = 0;
  const unsigned char* p = (const unsigned char*)utf8;
  while (p && *p && n < out_size)
  {
    unsigned int cp;
    int extra;
    if (*p < 0x80)
    {
      cp = *p;
      extra = 0;
    }
    else if ((*p & 0xE0) == 0xC0)
    {
      cp = *p & 0x1F;
      extra = 1;
    }
    else if ((*p & 0xF0) == 0xE0)
    {
      cp = *p & 0x0F;
      extra = 2;
    }
    else if ((*p & 0xF8) == 0xF0)
    {
      cp = *p & 0x07;
      extra = 3;
    }
    else
    {
      p++;  // a stray continuation byte
      continue;
    }
    p++;
    int i = 0;
    for (; i < extra && (*p & 0xC0) == 0x80; i++, p++)
      cp = (cp << 6) | (*p & 0x3F);
    if (i < extra)
      continue;  // cut short
    if (cp < 256)
      out[n++] = (EngUInt8)cp;
  }
  return n;
}

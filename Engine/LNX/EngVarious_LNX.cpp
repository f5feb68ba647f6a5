// Opening web pages through the desktop's default handler (GIO) and the clipboard (SDL2).
#include <SDL2/SDL.h>
#include <gio/gio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/LNX/EngWindow_LNX.h"
#include "Multi_Engine/Misc/Various.h"

// Characters that may not stand in an address: blanks, quotes, controls and anything beyond ASCII.
static char VariousNeedsEscaping(unsigned char c)
{
  return c <= 0x20 || c >= 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '^' ||
         c == '`' || c == '{' || c == '|' || c == '}';
}

static char VariousIsWebAddress(const char* url)
{
  return g_ascii_strncasecmp(url, "http://", 7) == 0 || g_ascii_strncasecmp(url, "https://", 8) == 0;
}

char VariousOpenUrl_LNX(char const* url)
{
  if (!VariousIsWebAddress(url))
  {
    DebugErrorAlt(ENG_FUNC, "Only web addresses (http, https) are opened: <%s>", url);
    return 0;
  }
  GString* escaped = g_string_new(nullptr);
  for (const unsigned char* p = (const unsigned char*)url; *p; p++)
  {
    if (VariousNeedsEscaping(*p))
      g_string_append_printf(escaped, "%%%02X", *p);
    else
      g_string_append_c(escaped, (char)*p);
  }
  // The address goes to the handler as data: no shell ever sees it.
  GError* error = nullptr;
  gboolean ok = g_app_info_launch_default_for_uri(escaped->str, nullptr, &error);
  if (!ok)
  {
    DebugErrorAlt(ENG_FUNC, "Could not open <%s>: %s", escaped->str, error ? error->message : "no handler");
    g_clear_error(&error);
  }
  g_string_free(escaped, TRUE);
  return ok ? 1 : 0;
}

char VariousCopyClipboardFromString_LNX(char const* text)
{
  if (!EngMain_LaunchApp_LNX())
    return 0;
  size_t length = strlen(text);
  char* utf8 = (char*)EngMalloc(length * 2 + 1, "VariousCopyClipboardFromString_LNX", 0);
  if (!utf8)
    return 0;
  size_t n = 0;
  for (const unsigned char* p = (const unsigned char*)text; *p; p++)
  {
    if (*p < 0x80)
      utf8[n++] = (char)*p;
    else
    {
      utf8[n++] = (char)(0xC0 | (*p >> 6));
      utf8[n++] = (char)(0x80 | (*p & 0x3F));
    }
  }
  utf8[n] = 0;
  int result = SDL_SetClipboardText(utf8);
  EngFree(utf8, 0, "VariousCopyClipboardFromString_LNX");
  if (result != 0)
  {
    DebugErrorAlt(ENG_FUNC, "Could not set the clipboard: %s", SDL_GetError());
    return 0;
  }
  return 1;
}

char VariousPasteClipboardToString_LNX(char* buffer, int size)
{
  buffer[0] = 0;
  if (!EngMain_LaunchApp_LNX() || !SDL_HasClipboardText())
    return 1;
  char* utf8 = SDL_GetClipboardText();
  if (!utf8)
    return 1;
  // Characters beyond Latin-1 are left out, as with typed text.
  int n = EngWindow_Utf8ToLatin1_LNX(utf8, (EngUInt8*)buffer, size - 1);
  buffer[n] = 0;
  SDL_free(utf8);
  return 1;
}

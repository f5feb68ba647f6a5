/*
 * Answers display-mode questions for the display that holds the engine's SDL window, using display
 * 0 when there is no window or SDL reports an error. Each query first calls EngMain_LaunchApp_LNX
 * and returns 0 if that fails. Found modes go through one helper that writes only the out-pointers
 * that are not null.
 */
#include "Engine/LNX/EngDisplayModes_LNX.h"

#include <SDL2/SDL.h>

#include "Engine/LNX/EngWindow_LNX.h"

static int EngDisplayModesCurrentDisplay()
{
  SDL_Window* window = EngWindow_GetSdlWindow();
  int index = window ? SDL_GetWindowDisplayIndex(window) : 0;
  return index < 0 ? 0 : index;
}

char EngDisplayModes_LNX_HaveModes()
{
  if (!EngMain_LaunchApp_LNX())
    return 0;
  return SDL_GetNumDisplayModes(EngDisplayModesCurrentDisplay()) > 0;
}

static void EngDisplayModesStore(const SDL_DisplayMode& mode, int* width, int* height, int* bits, int* refresh)
{
  if (width)
    *width = mode.w;
  if (height)
    *height = mode.h;
  if (bits)
    *bits = SDL_BITSPERPIXEL(mode.format) == 24 ? 32 : (int)SDL_BITSPERPIXEL(mode.format);
  // An unknown rate (0) leaves the caller's value unchanged.
  if (refresh && mode.refresh_rate > 0)
    *refresh = mode.refresh_rate;
}

char EngDisplayModes_LNX_DesktopMode(int* width, int* height, int* bits, int* refresh)
{
  SDL_DisplayMode mode;
  if (!EngMain_LaunchApp_LNX() || SDL_GetDesktopDisplayMode(EngDisplayModesCurrentDisplay(), &mode) != 0)
    return 0;
  EngDisplayModesStore(mode, width, height, bits, refresh);
  return 1;
}

char EngDisplayModes_LNX_ClosestFullScreenMode(int* width, int* height, int* bits, int* refresh)
{
  if (!EngMain_LaunchApp_LNX())
    return 0;
  SDL_DisplayMode wanted, closest;
  SDL_zero(wanted);
  wanted.w = width ? *width : 0;
  wanted.h = height ? *height : 0;
  wanted.refresh_rate = refresh ? *refresh : 0;
  if (SDL_GetClosestDisplayMode(EngDisplayModesCurrentDisplay(), &wanted, &closest))
  {
    EngDisplayModesStore(closest, width, height, bits, refresh);
    return 1;
  }
  // SDL gives no mode when none is large enough, so the desktop mode answers instead.
  return EngDisplayModes_LNX_DesktopMode(width, height, bits, refresh);
}

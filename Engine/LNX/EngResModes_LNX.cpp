// The display-mode back end on SDL2: the main display's mode list, its current mode and the
// best full-screen mode for a wish. SDL reports 8-bit-per-channel modes as 24 bits; the engine
// calls them 32.
#include <SDL2/SDL.h>
#include <stdlib.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngResModes.h"
#include "Engine/LNX/EngWindow_LNX.h"

// Every query in this back end goes to SDL display index 0.
static const int eng_res_modes_main_display = 0;

static int EngResModes_BitDepth_LNX(Uint32 format)
{
  int bits = (int)SDL_BITSPERPIXEL(format);
  // Only 24 is changed, to 32; any other depth, such as 16, passes through unchanged.
  return bits == 24 ? 32 : bits;
}

// One mode of the main display's list: width, height, bit depth and refresh rate.
char EngResModes_GetModeDetails_LNX(int index, int* width, int* height, int* bitdepth, float* refresh)
{
  SDL_DisplayMode mode;
  // A non-zero result, for example from an index out of range, leaves all four outputs untouched.
  if (SDL_GetDisplayMode(eng_res_modes_main_display, index, &mode) != 0)
    return 0;
  *width = mode.w;
  *height = mode.h;
  *bitdepth = EngResModes_BitDepth_LNX(mode.format);
  *refresh = (float)mode.refresh_rate;
  return 1;
}

char EngResModes::GetModesAvailable_GL()
{
  // A failed launch counts as zero modes and is reported like an empty list.
  int count = EngMain_LaunchApp_LNX() ? SDL_GetNumDisplayModes(eng_res_modes_main_display) : 0;
  if (count <= 0)
  {
    DebugErrorAlt(ENG_FUNC, "No modes [%d]", count);
    return 0;
  }
  _EngResPlatformMode* platform =
      (_EngResPlatformMode*)EngMalloc(sizeof(_EngResPlatformMode) * (size_t)count, "GetModesAvailable", 1);
  if (!platform)
    return 0;
  int listed = 0;
  for (int i = 0; i < count; i++)
  {
    // The slot at 'listed' is filled in place, and a failed read leaves it to be overwritten by
    // the next index, so the array stays dense. For example, with count 5 and index 2 failing,
    // indexes 0, 1, 3 and 4 land in slots 0 to 3 and listed ends at 4.
    _EngResPlatformMode& p = platform[listed];
    if (EngResModes_GetModeDetails_LNX(i, &p.width, &p.height, &p.bitdepth, &p.refresh))
      listed++;
  }
  char kept = FillModesFromPlatformList_GL(platform, listed);
  // The temporary array is freed whether or not the fill succeeded.
  EngFree(platform, 0, "GetModesAvailable");
  if (!kept)
    return 0;
  if (!m_windowed_mode)
  {
    DebugErrorAlt(ENG_FUNC, "No windowed mode.");
    return 0;
  }
  // The windowed mode starts as 1024x768 at 32 bits with no frequencies. When SDL reports the
  // desktop's current mode, that mode replaces it with exactly one frequency.
  EngZeroMemory(m_windowed_mode, sizeof(_EngResMode));
  m_windowed_mode->width = 1024;
  m_windowed_mode->height = 768;
  m_windowed_mode->bitdepth = 32;
  SDL_DisplayMode current;
  if (SDL_GetCurrentDisplayMode(eng_res_modes_main_display, &current) == 0)
  {
    m_windowed_mode->width = current.w;
    m_windowed_mode->height = current.h;
    m_windowed_mode->bitdepth = EngResModes_BitDepth_LNX(current.format);
    m_windowed_mode->freqs[0] = current.refresh_rate;
    m_windowed_mode->num_freqs = 1;
  }
  return 1;
}

char EngResModes::GetClosestFullScreenModeToMode_GL(int* width, int* height, int* bitdepth, int* frequency)
{
  if (!width || !height || !bitdepth)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid Parameters");
    return 0;
  }
  if (!m_modes || m_num_modes < 1)
  {
    DebugErrorAlt(ENG_FUNC, "No resolution modes");
    return 0;
  }
  SDL_DisplayMode wanted, closest;
  SDL_zero(wanted);
  wanted.w = *width;
  wanted.h = *height;
  wanted.refresh_rate = frequency ? *frequency : 0;
  // A zero frequency in 'wanted' leaves the refresh rate free. SDL gives no result when no listed
  // mode is at least as large as the wish.
  if (SDL_GetClosestDisplayMode(eng_res_modes_main_display, &wanted, &closest))
  {
    *width = closest.w;
    *height = closest.h;
    *bitdepth = EngResModes_BitDepth_LNX(closest.format);
    if (frequency)
      *frequency = closest.refresh_rate;
    return 1;
  }
  // Nothing as large as wished: the nearest listed mode, at its highest rate.
  const _EngResMode& m = m_modes[GetFullscreenModeNumberFromSettings(*width, *height, *bitdepth)];
  *width = m.width;
  *height = m.height;
  *bitdepth = m.bitdepth;
  if (frequency)
    *frequency = m.num_freqs > 0 ? m.freqs[m.num_freqs - 1] : 0;
  return 1;
}

char EngResModes::EnsureWindowedModeOk_GL(int* width, int* height, int* bitdepth, int* frequency)
{
  if (!width || !height || !bitdepth)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid Parameters");
    return 0;
  }
  if (!m_modes || m_num_modes < 1 || !m_windowed_mode)
  {
    DebugErrorAlt(ENG_FUNC, "No resolution modes");
    return 0;
  }
  const _EngResMode& w = *m_windowed_mode;
  // A zero width, height or depth means no wish and stays 0. Larger values are clamped to the
  // windowed mode: a width of 1920 against a 1600 desktop becomes 1600, while 1280 stays 1280.
  if (*width && *width > w.width)
    *width = w.width;
  if (*height && *height > w.height)
    *height = w.height;
  if (*bitdepth && *bitdepth != w.bitdepth)
    *bitdepth = w.bitdepth;
  if (!frequency)
    return 1;
  if (w.num_freqs <= 0)
  {
    DebugErrorAlt(ENG_FUNC, "Warning - No frequencies present.");
    *frequency = 0;
    return 1;
  }
  if (m_use_highest_freqs)
  {
    *frequency = w.freqs[w.num_freqs - 1];
    return 1;
  }
  // Picks the nearest rate. A wish of 75 against {60, 144} gives differences of 15 and 69, so 60
  // is chosen. Because the comparison is strict, a tie keeps the earlier entry.
  int best = -1;
  long best_diff = 1000000;
  for (int i = 0; i < w.num_freqs; i++)
  {
    long diff = labs((long)w.freqs[i] - *frequency);
    if (diff < best_diff)
    {
      best_diff = diff;
      best = i;
    }
  }
  if (best < 0)
  {
    DebugErrorAlt(ENG_FUNC, "Could not get a frequency");
    return 0;
  }
  *frequency = w.freqs[best];
  return 1;
}

char EngResModes::GetWindowedModeDetails_GL(int* width, int* height, int* bitdepth, int* frequency)
{
  if (!m_setup || !m_windowed_mode)
  {
    DebugErrorAlt(ENG_FUNC, "Modes not setup");
    return 0;
  }
  const _EngResMode& w = *m_windowed_mode;
  if (bitdepth)
    *bitdepth = w.bitdepth;
  if (frequency)
    *frequency = w.num_freqs == 1 ? w.freqs[0] : 0;
  int x, y, desk_w = w.width, desk_h = w.height;
  // Uses the usable area of the window's current screen. A failed query may already have written
  // its outputs, so both are reset to the stored mode.
  if (!EngMiscGetDesktopDimensions(&x, &y, &desk_w, &desk_h, 1, 1))
  {
    desk_w = w.width;
    desk_h = w.height;
  }
  if (width)
    *width = desk_w;
  if (height)
    *height = desk_h;
  return 1;
}

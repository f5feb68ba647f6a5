// The platform-neutral half of the display-mode list: queries, matching and texts. The modes
// themselves come from the OpenGL back end (Engine/LNX/EngResModes_LNX.cpp).
#include "Engine/ALL/EngResModes.h"

#include <stdio.h>
#include <stdlib.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngWindow.h"

#define ENG_RES_MODES_TEXT_SIZE 128

// The text buffer is made first, and then the modes are queried at once. If that query fails,
// m_setup stays 0 and every query reports not set up until GetModesAvailable succeeds.
EngResModes::EngResModes()
    : m_setup(0), m_num_modes(0), m_modes(nullptr), m_windowed_mode(nullptr), m_text(nullptr),
      m_use_highest_freqs(0)
{
  m_text = (char*)EngMalloc(ENG_RES_MODES_TEXT_SIZE, "EngResModes", 1);
  GetModesAvailable();
}

EngResModes::~EngResModes()
{
  Destroy();
  EngFree(m_text, 0, "EngResModes");
  m_text = nullptr;
}

// Frees both lists but keeps m_text, and nulls each pointer so the object can be rebuilt or
// destroyed again.
void EngResModes::Destroy()
{
  EngFree(m_modes, 0, "EngResModes");
  m_modes = nullptr;
  EngFree(m_windowed_mode, 0, "EngResModes");
  m_windowed_mode = nullptr;
  m_num_modes = 0;
  m_setup = 0;
}

char EngResModes::GetModesAvailable()
{
  // Starts from nothing, so a failed query never leaves part of an old list behind.
  Destroy();
  if (eng_main_device_type == ENG_DEVICE_TYPE_NONE)
  {
    DebugErrorAlt(ENG_FUNC, "Device type not set");
    return 0;
  }
  // The windowed record exists before the back end runs, so the GL query can fill it in.
  m_windowed_mode = (_EngResMode*)EngMalloc(sizeof(_EngResMode), "GetModesAvailable", 1);
  if (!m_windowed_mode)
  {
    Destroy();
    return 0;
  }
  m_num_modes = 0;
  // Only the GL back end fills the list. Any other device type arrives at the check below with no
  // list and fails with "No modes.".
  if (eng_main_device_type == ENG_DEVICE_TYPE_GL && !GetModesAvailable_GL())
  {
    Destroy();
    return 0;
  }
  if (m_modes && m_num_modes >= 1)
  {
    m_setup = 1;
    return 1;
  }
  DebugErrorAlt(ENG_FUNC, "No modes.");
  Destroy();
  return 0;
}

char EngResModes::IsSetup()
{
  // Not being set up is returned quietly. A set-up object with no modes is torn down so later
  // calls see it as not set up.
  if (!m_setup || !m_modes || !m_windowed_mode)
    return 0;
  if (m_num_modes <= 0)
  {
    DebugErrorAlt(ENG_FUNC, "No modes.");
    Destroy();
    return 0;
  }
  return 1;
}

// Any old list is freed first, even when count is rejected. m_num_modes is set to the full
// capacity, so callers that fill entries one by one must reset it, as FillModesFromPlatformList_GL
// does.
char EngResModes::AllocModesList(int count)
{
  EngFree(m_modes, 0, "AllocModesList");
  m_modes = nullptr;
  m_num_modes = 0;
  if (count < 1)
  {
    DebugErrorAlt(ENG_FUNC, "Bad num %d.", count);
    return 0;
  }
  m_modes = (_EngResMode*)EngMalloc(sizeof(_EngResMode) * (size_t)count, "AllocModesList", 1);
  if (!m_modes)
    return 0;
  m_num_modes = count;
  return 1;
}

int EngResModes::GetNumModes()
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  return m_num_modes;
}

_EngResMode* EngResModes::GetMode(int index)
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return nullptr;
  }
  if (index < 0 || index >= m_num_modes)
  {
    DebugErrorAlt(ENG_FUNC, "Bad mode num %d (%d).", index, m_num_modes);
    return nullptr;
  }
  return &m_modes[index];
}

_EngResMode* EngResModes::GetWindowedMode()
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return nullptr;
  }
  return m_windowed_mode;
}

char EngResModes::GetClosestFullScreenModeToMode(int* width, int* height, int* bitdepth, int* frequency)
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
    return 0;
  return GetClosestFullScreenModeToMode_GL(width, height, bitdepth, frequency);
}

char EngResModes::EnsureWindowedModeOk(int* width, int* height, int* bitdepth, int* frequency)
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
    return 0;
  return EnsureWindowedModeOk_GL(width, height, bitdepth, frequency);
}

char EngResModes::GetWindowedModeDetails(int* width, int* height, int* bitdepth, int* frequency)
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
    return 0;
  return GetWindowedModeDetails_GL(width, height, bitdepth, frequency);
}

int EngResModes::GetFullscreenModeNumberFromSettings(int width, int height, int bitdepth)
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  // Distance is the width difference plus the height difference plus 10 per bit of depth
  // difference; frequency is ignored. Example: for a wish of 1280x720x32, the mode 1280x800x32
  // scores 80 and 1280x720x16 scores 160, so the first wins. Strict < keeps the earliest of equal
  // scores.
  int best = -1;
  long best_distance = 1000000;
  for (int i = 0; i < m_num_modes; i++)
  {
    const _EngResMode& m = m_modes[i];
    long distance = labs((long)m.width - width) + labs((long)m.height - height) + 10 * labs((long)m.bitdepth - bitdepth);
    if (distance < best_distance)
    {
      best_distance = distance;
      best = i;
    }
  }
  // With an empty list, or no mode closer than 1000000, the result is 0, the same as a match on
  // index 0.
  return best < 0 ? 0 : best;
}

int EngResModes::GetFullScreenModeNumberForCurrentFullscreenMode()
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  if (eng_main_window_windowed)
  {
    DebugErrorAlt(ENG_FUNC, "Not fullscreen");
    return 0;
  }
  // The current full-screen size and depth come from the window globals; their frequency is not
  // used.
  return GetFullscreenModeNumberFromSettings(eng_main_window_width, eng_main_window_height, eng_main_window_bitdepth);
}

int EngResModes::GetClosestFullScreenModeNumberToCurrentWindowedMode()
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  if (!eng_main_window_windowed)
  {
    DebugErrorAlt(ENG_FUNC, "Not windowed");
    return 0;
  }
  // Starts from the current windowed settings, lets the back end move them to a nearby full-screen
  // mode, and then finds that mode's index in the list.
  int width = eng_main_window_width, height = eng_main_window_height;
  int bits = eng_main_window_bitdepth, freq = eng_main_window_frequency;
  if (!GetClosestFullScreenModeToMode(&width, &height, &bits, &freq))
  {
    DebugErrorAlt(ENG_FUNC, "GetClosestFullScreenModeToMode() failed.");
    return 0;
  }
  return GetFullscreenModeNumberFromSettings(width, height, bits);
}

char EngResModes::SetCurrentSettingsToFullscreenModeEntry(int index)
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  if (index < 0 || index >= m_num_modes)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid mode number %d", index);
    return 0;
  }
  // Only size and depth are copied into the window settings; the frequency global is left as it
  // was.
  eng_main_window_width = m_modes[index].width;
  eng_main_window_height = m_modes[index].height;
  eng_main_window_bitdepth = m_modes[index].bitdepth;
  return 1;
}

_EngResMode* EngResModes::GetCurrentFullscreenOrWindowedModeP()
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return nullptr;
  }
  if (eng_main_window_windowed)
    return m_windowed_mode;
  // The lookup returns 0 on failure, so this falls back to the first mode. That entry always
  // exists while set up, because IsSetup requires at least one mode.
  return &m_modes[GetFullScreenModeNumberForCurrentFullscreenMode()];
}

int EngResModes::GetNumAAEntriesForWindowedMode()
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
    return 0;
  return GetNumAAEntriesForWindowedMode_GL();
}

int EngResModes::GetNumAAEntriesForFullscreenMode(int index)
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
    return 0;
  return GetNumAAEntriesForFullscreenMode_GL(index);
}

int EngResModes::GetNumAAEntriesForMode(_EngResMode* mode)
{
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return 0;
  }
  if (!mode)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid parameter");
    return 0;
  }
  if (mode == m_windowed_mode)
    return GetNumAAEntriesForWindowedMode();
  // A pointer inside the list is turned back into its index by pointer difference; any other
  // pointer is reported as unknown.
  if (mode >= m_modes && mode < m_modes + m_num_modes)
    return GetNumAAEntriesForFullscreenMode((int)(mode - m_modes));
  DebugErrorAlt(ENG_FUNC, "Unknown mode");
  return 0;
}

const char* EngResModes::GetFullScreenResModeEntryAsString(int index)
{
  if (!IsSetup() || !m_text)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return "";
  }
  if (index < 0 || index >= m_num_modes)
  {
    DebugErrorAlt(ENG_FUNC, "Bad mode num");
    return "";
  }
  // The text is built in the one shared m_text buffer, so each call overwrites the previous
  // result. snprintf cuts it at 127 characters.
  snprintf(m_text, ENG_RES_MODES_TEXT_SIZE, "%d x %d x %d", m_modes[index].width, m_modes[index].height,
           m_modes[index].bitdepth);
  return m_text;
}

// There is no setup check here, because the GL version returns "Not Setup." itself.
const char* EngResModes::GetAAEntryForWindowedModeAsString(int level)
{
  if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
    return "";
  return GetAAEntryForWindowedModeAsString_GL(level);
}

const char* EngResModes::GetAAEntryForFullscreenModeAsString(int index, int level)
{
  // The index is checked only when set up. Otherwise the call passes through, and the GL version
  // answers "Not Setup.".
  if (IsSetup() && (index < 0 || index >= m_num_modes))
  {
    DebugErrorAlt(ENG_FUNC, "Bad mode num %d (%d).", index, m_num_modes);
    return "";
  }
  if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
    return "";
  return GetAAEntryForFullscreenModeAsString_GL(index, level);
}

const char* EngResModes::GetAAEntryForModeAsString(_EngResMode* mode, int level)
{
  if (!mode)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid parameters");
    return "";
  }
  if (!IsSetup())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
    return "";
  }
  // The mode must be either the windowed record or an entry of the list. The level is then checked
  // against that mode's own count before its text is fetched.
  char windowed = mode == m_windowed_mode;
  char listed = mode >= m_modes && mode < m_modes + m_num_modes;
  if (!windowed && !listed)
  {
    DebugErrorAlt(ENG_FUNC, "Unknown mode");
    return "";
  }
  int count = windowed ? GetNumAAEntriesForWindowedMode() : GetNumAAEntriesForFullscreenMode((int)(mode - m_modes));
  if (level < 0 || level >= count)
  {
    DebugErrorAlt(ENG_FUNC, "Bad aa num");
    return "";
  }
  return windowed ? GetAAEntryForWindowedModeAsString(level)
                  : GetAAEntryForFullscreenModeAsString((int)(mode - m_modes), level);
}

// Back-end pieces that need no platform call.

static const char* const eng_res_modes_aa_names[ENG_RES_MODES_NUM_AA] = {"Off", "Low [2x2]", "Medium [4x4]",
                                                                        "High [8x8]"};

// Every mode, windowed or listed, offers the same four anti-aliasing levels named in the table
// above.
int EngResModes::GetNumAAEntriesForWindowedMode_GL()
{
  return ENG_RES_MODES_NUM_AA;
}

int EngResModes::GetNumAAEntriesForFullscreenMode_GL(int index)
{
  if (index < 0 || index >= m_num_modes)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid Mode Number %d", index);
    return 0;
  }
  return ENG_RES_MODES_NUM_AA;
}

const char* EngResModes::GetAAEntryForWindowedModeAsString_GL(int level)
{
  if (!IsSetup())
    return "Not Setup.";
  if (level < 0 || level >= ENG_RES_MODES_NUM_AA)
    return "???";
  return eng_res_modes_aa_names[level];
}

const char* EngResModes::GetAAEntryForFullscreenModeAsString_GL(int index, int level)
{
  if (!IsSetup())
    return "Not Setup.";
  if (index < 0 || index >= m_num_modes)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid Mode Number %d", index);
    return "";
  }
  if (level < 0 || level >= ENG_RES_MODES_NUM_AA)
    return "???";
  return eng_res_modes_aa_names[level];
}

void EngResModes::AddPlatformMode_GL(int width, int height, int bitdepth, float refresh)
{
  // Modes below 16 bits are dropped, and nothing is added before a list exists.
  if (!m_modes || bitdepth < 16)
    return;
  // The refresh rate is rounded to an integer. A size and depth already listed gains this rate, up
  // to 19 rates; further rates are dropped silently. The same rate reported twice is stored twice.
  int rate = EngMathRound(refresh);
  for (int i = 0; i < m_num_modes; i++)
  {
    _EngResMode& m = m_modes[i];
    if (m.width == width && m.height == height && m.bitdepth == bitdepth)
    {
      if (m.num_freqs < ENG_RES_MODES_USED_FREQS)
        m.freqs[m.num_freqs++] = rate;
      return;
    }
  }
  // Once 512 distinct modes are listed, further new size and depth combinations are dropped.
  if (m_num_modes >= ENG_RES_MODES_MAX_MODES)
    return;
  _EngResMode& m = m_modes[m_num_modes++];
  // Zeroing clears the unused frequency slots, which may hold data from earlier.
  EngZeroMemory(&m, sizeof(m));
  m.width = width;
  m.height = height;
  m.bitdepth = bitdepth;
  m.num_freqs = 1;
  m.freqs[0] = rate;
}

// Ascending by depth, then width, then height, so the list's first entry is the smallest mode of
// the lowest depth.
int EngResModes_SortCallback_GL(const void* a, const void* b)
{
  const _EngResMode* x = (const _EngResMode*)a;
  const _EngResMode* y = (const _EngResMode*)b;
  if (x->bitdepth != y->bitdepth)
    return x->bitdepth < y->bitdepth ? -1 : 1;
  if (x->width != y->width)
    return x->width < y->width ? -1 : 1;
  if (x->height != y->height)
    return x->height < y->height ? -1 : 1;
  return 0;
}

int EngResModes_FreqSortCallback_GL(const void* a, const void* b)
{
  EngInt32 x = *(const EngInt32*)a, y = *(const EngInt32*)b;
  return x < y ? -1 : (x > y ? 1 : 0);
}

void EngResModes::SortModes_GL()
{
  if (!m_modes || m_num_modes <= 0)
    return;
  // After the modes are ordered, each mode's own frequencies are sorted ascending, giving the
  // rising order the record promises.
  qsort(m_modes, (size_t)m_num_modes, sizeof(_EngResMode), EngResModes_SortCallback_GL);
  for (int i = 0; i < m_num_modes; i++)
    qsort(m_modes[i].freqs, (size_t)m_modes[i].num_freqs, sizeof(EngInt32), EngResModes_FreqSortCallback_GL);
}

char EngResModes::FillModesFromPlatformList_GL(const _EngResPlatformMode* platform, int count)
{
  // Allocates the maximum and resets the count, so AddPlatformMode_GL appends from index 0.
  // m_num_modes ends up counting only the filled entries. When nothing was kept, 0 is returned but
  // the allocation stays.
  if (!AllocModesList(ENG_RES_MODES_MAX_MODES))
    return 0;
  m_num_modes = 0;
  for (int i = 0; i < count; i++)
    AddPlatformMode_GL(platform[i].width, platform[i].height, platform[i].bitdepth, platform[i].refresh);
  if (m_num_modes <= 0)
    return 0;
  SortModes_GL();
  return 1;
}

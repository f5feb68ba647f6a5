// The main display's full-screen modes, the windowed (desktop) mode, the best match for a wished
// mode and the names of the anti-aliasing levels. Display questions go to the OpenGL back end.
#ifndef ENG_RES_MODES_H
#define ENG_RES_MODES_H

#include "Engine/ALL/EngTypes.h"

#define ENG_RES_MODES_MAX_MODES 512
#define ENG_RES_MODES_MAX_FREQS 20      // room in a record; at most 19 are filled
#define ENG_RES_MODES_USED_FREQS 19
#define ENG_RES_MODES_NUM_AA 4

typedef struct
{
  EngInt32 width;
  EngInt32 height;
  EngInt32 bitdepth;
  EngInt32 num_freqs;
  EngInt32 freqs[ENG_RES_MODES_MAX_FREQS];  // rising
} _EngResMode;

// A mode as the platform reports it.
typedef struct
{
  EngInt32 width, height, bitdepth;
  float refresh;
} _EngResPlatformMode;

class EngResModes
{
public:
  EngResModes();
  ~EngResModes();

  char GetModesAvailable();
  void Destroy();
  char IsSetup();
  char AllocModesList(int count);

  int GetNumModes();
  _EngResMode* GetMode(int index);
  _EngResMode* GetWindowedMode();
  char GetClosestFullScreenModeToMode(int* width, int* height, int* bitdepth, int* frequency);
  char EnsureWindowedModeOk(int* width, int* height, int* bitdepth, int* frequency);
  char GetWindowedModeDetails(int* width, int* height, int* bitdepth, int* frequency);
  int GetFullscreenModeNumberFromSettings(int width, int height, int bitdepth);
  int GetFullScreenModeNumberForCurrentFullscreenMode();
  int GetClosestFullScreenModeNumberToCurrentWindowedMode();
  char SetCurrentSettingsToFullscreenModeEntry(int index);
  _EngResMode* GetCurrentFullscreenOrWindowedModeP();

  int GetNumAAEntriesForWindowedMode();
  int GetNumAAEntriesForFullscreenMode(int index);
  int GetNumAAEntriesForMode(_EngResMode* mode);
  const char* GetFullScreenResModeEntryAsString(int index);
  const char* GetAAEntryForWindowedModeAsString(int level);
  const char* GetAAEntryForFullscreenModeAsString(int index, int level);
  const char* GetAAEntryForModeAsString(_EngResMode* mode, int level);

  void UseHighestFreqenciesForCalcs_GL(char flag) { m_use_highest_freqs = flag; }

  // OpenGL back end (the display questions go to the platform).
  char GetModesAvailable_GL();
  char GetClosestFullScreenModeToMode_GL(int* width, int* height, int* bitdepth, int* frequency);
  char EnsureWindowedModeOk_GL(int* width, int* height, int* bitdepth, int* frequency);
  char GetWindowedModeDetails_GL(int* width, int* height, int* bitdepth, int* frequency);
  int GetNumAAEntriesForWindowedMode_GL();
  int GetNumAAEntriesForFullscreenMode_GL(int index);
  const char* GetAAEntryForWindowedModeAsString_GL(int level);
  const char* GetAAEntryForFullscreenModeAsString_GL(int index, int level);

  // The list from the platform's modes in its order: merged by size and depth, modes below 16
  // bits left out, then sorted; 0 when no mode was kept.
  char FillModesFromPlatformList_GL(const _EngResPlatformMode* platform, int count);

private:
  void AddPlatformMode_GL(int width, int height, int bitdepth, float refresh);
  void SortModes_GL();

  char m_setup;
  EngInt32 m_num_modes;
  _EngResMode* m_modes;
  _EngResMode* m_windowed_mode;
  char* m_text;
  char m_use_highest_freqs;
};

int EngResModes_SortCallback_GL(const void* a, const void* b);
// One of the main display's modes from the platform (Engine/LNX/EngResModes_LNX.cpp).
char EngResModes_GetModeDetails_LNX(int index, int* width, int* height, int* bitdepth, float* refresh);
int EngResModes_FreqSortCallback_GL(const void* a, const void* b);

#endif

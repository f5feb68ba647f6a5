// The records that describe how the main window is made or changed.
#ifndef ENG_WINDOW_PARMS_H
#define ENG_WINDOW_PARMS_H

#include "Engine/ALL/EngTypes.h"

typedef struct
{
  EngInt32 x, y;                 // both -1: centred
  EngInt32 width, height;        // client size (full screen: the chosen resolution)
  EngInt32 bit_depth;
  char windowed;
  EngInt32 refresh_rate;
  EngInt32 anti_aliasing;        // sample count, 0 for none
  EngInt32 multisample_type;     // kept, unused on this platform
  EngInt32 multisample_quality;  // kept, unused on this platform
  char double_click;             // a repeated press becomes a double-click event
  char class_name[256];          // unused on this platform
} _EngCreateWindowParms;

typedef struct
{
  char in_use;
  char windowed;
  EngInt32 width, height, bit_depth, x, y, refresh_rate, anti_aliasing, multisample_type,
      multisample_quality;
} _EngWindowResChangeSettings;

// The defaults every record starts from: centred 1024 x 768, 32 bits, windowed, 60 Hz.
void EngWindowSetDefaultCreateWindowParms(_EngCreateWindowParms* parms);

#endif

// The screen layouts of desktop, handheld and tablet screens, with their sizes and the text and
// button scales the toolkit applies in each.
#ifndef ENG_LAYOUTS_H
#define ENG_LAYOUTS_H

#include "Engine/ALL/EngTypes.h"

enum _EngLayout : EngInt32
{
  ENG_LAYOUT_UNSET = -1,
  ENG_LAYOUT_DESKTOP = 0,
  ENG_LAYOUT_HANDHELD_PORTRAIT = 1,
  ENG_LAYOUT_HANDHELD_LANDSCAPE = 2,
  ENG_LAYOUT_TABLET_PORTRAIT = 3,
  ENG_LAYOUT_TABLET_LANDSCAPE = 4
};
#define ENG_NUM_LAYOUTS 5

// A negative layout means the current one.
_EngLayout EngLayoutsGetLayout(_EngLayout layout);
char EngLayoutsIsMobile(_EngLayout layout);
char EngLayoutsIsHandheld(_EngLayout layout);
char EngLayoutsIsHandheldPotrait(_EngLayout layout);
char EngLayoutsIsTablet(_EngLayout layout);
char EngLayoutsIsPortrait(_EngLayout layout);
char EngLayoutsIsLandscape(_EngLayout layout);
int EngLayoutsGetWidth(_EngLayout layout);
int EngLayoutsGetHeight(_EngLayout layout);
float EngLayoutsGetRatio(_EngLayout layout);
_Vector2d EngLayoutsGetTextSizeRatios(_EngLayout layout);
float EngLayoutsGetTextSizeRatio(_EngLayout layout);
_Vector2d EngLayoutsGetButtonTextSize(_EngLayout layout);
_Vector2d EngLayoutsGetButtonSize(_EngLayout layout);
const char* EngLayoutsGetLayoutName(_EngLayout layout);

#endif

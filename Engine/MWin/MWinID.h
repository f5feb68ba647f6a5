// Identifiers of collections, windows, controls, textures and fonts, and the small free helpers
// that copy and compare them and step through controls.
#ifndef MWIN_ID_H
#define MWIN_ID_H

#include "Engine/MWin/MWinTypes.h"

// A name of at most 31 characters and its terminating zero.
#define MWIN_ID_SIZE 32
typedef char MWinID[MWIN_ID_SIZE];

// Copies a name shorter than MWIN_ID_SIZE; a longer one is refused and dest left alone.
char MWinCopyID(char* dest, const char* source);
// 1 for a null or empty id.
char MWinIsIDEmpty(const char* id);
// Exact, case-sensitive; an empty id never matches anything, not even another empty id.
char MWinAreIDsTheSame(const char* a, const char* b);
// The id, or "(empty id)" for messages.
const char* MWinDisplayID(const char* id);

_Dimension* MWinCopyArea(_Dimension* dest, const _Dimension* source);
_Dimension* MWinSetArea(_Dimension* area, float x, float y, float w, float h);

// The control n steps along its group's list (0: the control itself); null past the end.
MWinButton* MWinGetNextButton(MWinButton* button, int n);
MWinButton* MWinGetPrevButton(MWinButton* button, int n);

void MWinShowButton(MWinButton* button, char show);
void MWinHideButton(MWinButton* button);
void MWinEnableButton(MWinButton* button, char enable);
void MWinDisableButton(MWinButton* button);

#endif

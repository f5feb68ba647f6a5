// The GTK 3 half of the small native dialog: the window, its controls and the event pump.
// Windows and controls are passed as untyped handles (GtkWidget*).
#ifndef SWIN_LNX_H
#define SWIN_LNX_H

#include "Engine/MWin/SWin.h"

// Starts GTK once (keeping the C library's number format); 0 without a display.
char SWinGtkReady_LNX();
// The primary monitor's size; 0 when it cannot be told.
char SWinGetDesktopSize_LNX(int *width, int *height);

void *SWinCreateWindow_LNX(SWin *win, const char *title, int width, int height);
void SWinDestroyWindow_LNX(void *window);
// Handles the pending events (a bounded number); 1 while the window still exists.
char SWinPumpEvents_LNX(void *window);

// The control of a kind the platform builds (text, push button, text field), else null.
void *SWinAddControl_LNX(SWin *win, void *window, SWinButtonType type, int index, int x, int y, int width,
                         int height, const char *text);
void SWinSetControlText_LNX(void *control, SWinButtonType type, const char *text);
// The control's text as Latin-1 (g_free it).
char *SWinGetControlText_LNX(void *control, SWinButtonType type);
void SWinSetControlAlign_LNX(void *control, SWinButtonType type, SWinTextAlign align);

#endif

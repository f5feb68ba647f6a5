// The few display-mode answers the window needs when it remakes itself.
#ifndef ENG_DISPLAY_MODES_LNX_H
#define ENG_DISPLAY_MODES_LNX_H

char EngDisplayModes_LNX_HaveModes();
// The closest full-screen mode at least as large as asked; the desktop mode when none is.
char EngDisplayModes_LNX_ClosestFullScreenMode(int* width, int* height, int* bits, int* refresh);
char EngDisplayModes_LNX_DesktopMode(int* width, int* height, int* bits, int* refresh);

#endif

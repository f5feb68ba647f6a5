// Web links (with an optional confirmation and leaving full screen or the program first) and the
// system clipboard.
#ifndef VARIOUS_H
#define VARIOUS_H

#include <stddef.h>

class MWin;

#define VARIOUS_LINK_BUFFER_SIZE 512
#define VARIOUS_LINK_MAX_LENGTH 507  // addresses this long or longer are refused

// Questions, address, then: ask in full screen, ask in windowed mode, end the program in full
// screen, end the program in windowed mode.
void VariousGoOnline(MWin* mwin, char const* question, char const* url, char ask_fullscreen, char ask_windowed,
                     char end_fullscreen, char end_windowed);
void VariousGoOnlineToBrindlecot(MWin* mwin, char const* question, char const* path, char ask_fullscreen,
                                 char ask_windowed, char end_fullscreen, char end_windowed);
void VariousGoOnlineNow(char const* url);
void VariousGoOnline2(MWin* mwin, char ok, void* data);
void VariousGoOnline3(MWin* mwin, char ok, void* data);
void VariousGoOnline4(MWin* mwin);
void VariousGoOnline5();

// The maker's web-site address used by VariousGoOnlineToBrindlecot (a setting).
void VariousSetMakerWebSite(char const* url);
char const* VariousGetMakerWebSite();
// The maker's site and a path on it, joined by one slash, into out; 0 (and out empty) when it
// does not fit in size characters with its terminator.
char VariousMakeMakerWebSiteLink(char* out, size_t size, char const* path);
// The address of the last request.
char const* VariousGetLinkBuffer();

// The toolkit operations the confirmations use. The toolkit installs them; without them a
// request is treated as made without a toolkit (no question, no notice).
typedef struct
{
  char (*popup_ok_cancel)(MWin* mwin, char const* title, char const* text, void (*cb)(MWin*, char, void*), void* data);
  char (*is_on)(MWin* mwin);
  char (*popup_is_on)(MWin* mwin);
  char (*popup_notice_show_it_and_remove_it)(MWin* mwin, char const* title, char const* text);
} _VariousToolkitLink;
void VariousSetToolkitLink(const _VariousToolkitLink* link);

char VariousAreClipboardFunctionsImplemented();
char VariousCopyClipboardFromString(char const* text);
char VariousPasteClipboardToString(char* buffer, int size);

// Platform halves (Engine/LNX/EngVarious_LNX.cpp): the default handler opens the address (only
// http and https); the clipboard holds UTF-8 and the engine's text is Latin-1.
char VariousOpenUrl_LNX(char const* url);
char VariousCopyClipboardFromString_LNX(char const* text);
char VariousPasteClipboardToString_LNX(char* buffer, int size);

#endif

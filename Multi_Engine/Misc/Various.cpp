// Web links with their confirmations, and the clipboard front end.
#include "Multi_Engine/Misc/Various.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngWindow.h"
#include "Multi_Engine/Misc/MakerWebSite.h"

// The confirm callbacks read the address from here after the popup closes, so a new request
// overwrites the one still waiting.
static char various_link[VARIOUS_LINK_BUFFER_SIZE];
static char various_maker_site[VARIOUS_LINK_BUFFER_SIZE] = MAKER_WEB_SERVER;
// All null: no popups are shown and links open directly.
static _VariousToolkitLink various_toolkit = {nullptr, nullptr, nullptr, nullptr};

void VariousSetToolkitLink(const _VariousToolkitLink* link)
{
  // Copied by value, so the caller's struct need not outlive the call.
  if (link)
    various_toolkit = *link;
  else
    memset(&various_toolkit, 0, sizeof(various_toolkit));
}

void VariousSetMakerWebSite(char const* url)
{
  EngSafeStrcpy(various_maker_site, url ? url : "", VARIOUS_LINK_BUFFER_SIZE);
}

char const* VariousGetMakerWebSite()
{
  return various_maker_site;
}

char const* VariousGetLinkBuffer()
{
  return various_link;
}

static char VariousFullScreen()
{
  return eng_main_window_windowed == 0;
}

// Steps 2 to 5 of a request, with the address already in the link buffer.
static void VariousGoOnlineWithLinkBuffer(MWin* mwin, char const* question, char ask_fullscreen, char ask_windowed,
                                          char end_fullscreen, char end_windowed)
{
  char full = VariousFullScreen();
  // Chosen for the current mode: ask_fullscreen 1 and ask_windowed 0 in a window means no popup.
  char ask = (ask_windowed && !full) || (ask_fullscreen && full);
  char end = (end_windowed && !full) || (end_fullscreen && full);
  // Without a window or popup function the request goes on unasked. After confirming, ending exits
  // first, otherwise full screen is left first.
  if (mwin && ask && various_toolkit.popup_ok_cancel)
  {
    char const* text = question;
    if (!text)
    {
      char const* token = end ? "Misc_ExitProgramAndGoOnline" : "Misc_GoOnline";
      if (EngLangTokenExists(token))
        text = EngLanguagesGetString(token);
      else
        text = end ? "Exit Program and Go Online ?" : "Go Online ?";
    }
    various_toolkit.popup_ok_cancel(mwin, nullptr, text, end ? VariousGoOnline2 : VariousGoOnline3, nullptr);
    return;
  }
  // The browser is opened by VariousGoOnline5 after the program has exited.
  if (end && eng_main_program)
  {
    eng_main_program->SetAfterExitCB(VariousGoOnline5);
    eng_main_program->SetExitingFlag();
    return;
  }
  VariousGoOnline4(mwin);
}

void VariousGoOnline(MWin* mwin, char const* question, char const* url, char ask_fullscreen, char ask_windowed,
                     char end_fullscreen, char end_windowed)
{
  // The url may be the link buffer itself, as VariousGoOnlineToBrindlecot passes it; then it is
  // only checked, not copied.
  if (url != various_link)
  {
    // A refused url leaves the earlier link in place; a null url stores "", which
    // VariousGoOnlineNow later refuses.
    if (url && strlen(url) >= VARIOUS_LINK_MAX_LENGTH)
    {
      DebugErrorAlt(ENG_FUNC, "Path too long");
      return;
    }
    EngSafeStrcpy(various_link, url ? url : "", VARIOUS_LINK_BUFFER_SIZE);
  }
  else if (strlen(various_link) >= VARIOUS_LINK_MAX_LENGTH)
  {
    DebugErrorAlt(ENG_FUNC, "Path too long");
    return;
  }
  VariousGoOnlineWithLinkBuffer(mwin, question, ask_fullscreen, ask_windowed, end_fullscreen, end_windowed);
}

char VariousMakeMakerWebSiteLink(char* out, size_t size, char const* path)
{
  if (!out || size == 0)
    return 0;
  // The site may end in a slash and the path begin with one: exactly one goes between them.
  size_t site = strlen(various_maker_site);
  while (site > 0 && various_maker_site[site - 1] == '/')
    site--;
  while (path && *path == '/')
    path++;
  size_t rest = path && path[0] ? strlen(path) : 0;
  // The terminator is not counted, so total must stay below size.
  size_t total = site + (rest ? 1 + rest : 0);
  if (total >= size)
  {
    out[0] = 0;
    return 0;
  }
  memcpy(out, various_maker_site, site);
  if (rest)
  {
    out[site] = '/';
    memcpy(out + site + 1, path, rest);
  }
  out[total] = 0;
  return 1;
}

void VariousGoOnlineToBrindlecot(MWin* mwin, char const* question, char const* path, char ask_fullscreen,
                                 char ask_windowed, char end_fullscreen, char end_windowed)
{
  // Sized to the limit so the result is always shorter than what VariousGoOnline accepts.
  if (!VariousMakeMakerWebSiteLink(various_link, VARIOUS_LINK_MAX_LENGTH, path))
  {
    DebugErrorAlt(ENG_FUNC, "Path too long");
    return;
  }
  VariousGoOnlineWithLinkBuffer(mwin, question, ask_fullscreen, ask_windowed, end_fullscreen, end_windowed);
}

void VariousGoOnline2(MWin* mwin, char ok, void*)
{
  // Any answer other than 1 cancels.
  if (ok != 1)
    return;
  if (eng_main_program)
  {
    eng_main_program->SetAfterExitCB(VariousGoOnline5);
    eng_main_program->SetExitingFlag();
    return;
  }
  VariousGoOnline4(mwin);
}

void VariousGoOnline3(MWin* mwin, char ok, void*)
{
  if (ok != 1)
    return;
  if (VariousFullScreen() && eng_main_window)
    eng_main_window->ToggleFullscreenMode(0);
  VariousGoOnline4(mwin);
}

void VariousGoOnline4(MWin* mwin)
{
  // The notice appears only when the toolkit is on and no other popup is showing.
  if (mwin && various_toolkit.is_on && various_toolkit.popup_is_on && various_toolkit.popup_notice_show_it_and_remove_it &&
      various_toolkit.is_on(mwin) && !various_toolkit.popup_is_on(mwin))
    various_toolkit.popup_notice_show_it_and_remove_it(mwin, nullptr, "Opening browser...");
  VariousGoOnlineNow(various_link);
}

void VariousGoOnline5()
{
  VariousGoOnlineNow(various_link);
}

void VariousGoOnlineNow(char const* url)
{
  if (!url || !url[0])
  {
    DebugErrorAlt(ENG_FUNC, "No url");
    return;
  }
  VariousOpenUrl_LNX(url);
}

char VariousAreClipboardFunctionsImplemented()
{
  return 1;
}

char VariousCopyClipboardFromString(char const* text)
{
  if (!text)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid parameters");
    return 0;
  }
  // An empty text returns 0 without logging and leaves the clipboard as it was.
  if (!text[0])
    return 0;
  return VariousCopyClipboardFromString_LNX(text);
}

char VariousPasteClipboardToString(char* buffer, int size)
{
  // At least one character and the terminator must fit.
  if (!buffer || size < 2)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid parameters");
    return 0;
  }
  return VariousPasteClipboardToString_LNX(buffer, size);
}

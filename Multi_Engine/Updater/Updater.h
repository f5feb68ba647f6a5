// The version check and the update download: asks the maker's web server whether a newer version
// exists and, when the player wants it, downloads it to the Desktop. Everything runs on the main
// thread in small native windows. Downloaded files are never run, only placed on the Desktop.
#ifndef UPDATER_H
#define UPDATER_H

#include "Engine/ALL/EngTypes.h"
#include "Engine/MWin/SWin.h"
#include "Multi_Engine/Misc/MakerWebSite.h"
#include "Multi_Engine/Modules/UpdaterLink.h"

// The maker's programs 1 to 16 (15 is not used); this program is UPDATER_PROGRAM_TARVO.
#define UPDATER_PROGRAM_FIRST 1
#define UPDATER_PROGRAM_LAST 16

#define UPDATER_REPLY_SIZE 2048
#define UPDATER_URL_SIZE 512
#define UPDATER_LINK_SIZE 256
#define UPDATER_SERVER_SIZE 256
#define UPDATER_CHECK_PATH "/cgi-bin/common/updater/CheckVersionV2.cgi"
#define UPDATER_DEFAULT_SERVER MAKER_WEB_SERVER
#define UPDATER_PART_FILE "Download.part"
#define UPDATER_OUT_OF_DATE_TEXT "is out of date."
#define UPDATER_DOWNLOAD_TAG "#DL:<"

// The scheme and host of the maker's web server ("https://host[:port]"); only http and https are
// taken. 1 when set.
char UpdaterSetServerAddress(const char *scheme_and_host);
const char *UpdaterGetServerAddress();

char UpdaterDoWeeklyVersionCheck(_EngMiscDate *last_check, _UpdaterProgramName program, float version,
                                 _UpdaterProgramType edition);
char Updater(_UpdaterProgramName program, float version, _UpdaterProgramType edition);
char UpdaterSetupUrl(_UpdaterProgramName program, float version, _UpdaterProgramType edition);
char UpdaterReadURL(char *url, char raw);
char UpdaterStartDownload(const char *link);
const char *UpdaterGetProgramName(char);
const char *UpdaterGetURL();
char UpdaterDoInternetCheck(char *buffer, int size);

void UpdaterClearText();
void UpdaterAppendText(const char *text);
void UpdaterProcessWindowMessages();

void UpdaterCloseCB(SWin *win, void *context);
void UpdaterDownloadCB(SWin *win, void *context);
void UpdaterCancelDownloadCB(SWin *win, void *context);

size_t UpdaterCurlWriteFunctionCB(void *data, size_t size, size_t count, void *file);
int UpdaterCurlProgressCB(void *context, double total, double now, double upload_total, double upload_now);

// The last reply (cut at the download tag) and its link; for the dialog and for tests.
const char *UpdaterGetReplyText();
const char *UpdaterGetDownloadLink();
// The one dialog of the module (tests press its buttons).
SWin *UpdaterGetDialog();

#endif

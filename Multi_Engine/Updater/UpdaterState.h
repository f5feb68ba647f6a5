// The updater's module-wide state, shared by its check and its download halves.
#ifndef UPDATER_STATE_H
#define UPDATER_STATE_H

#include "Multi_Engine/Updater/Updater.h"

#define UPDATER_ERROR_TEXT_SIZE 128
#define UPDATER_WORK_TEXT_SIZE 6024
#define UPDATER_APPEND_LIMIT 5000

extern SWin updater_win;
extern int updater_text_button;
extern char updater_reply[UPDATER_REPLY_SIZE];
extern char updater_url[UPDATER_URL_SIZE];
extern _UpdaterProgramName updater_program;
extern _UpdaterProgramType updater_edition;
extern char updater_link[UPDATER_LINK_SIZE];
extern char *updater_link_file_name;
extern char updater_download_requested; // 0 none, 1 asked for, 2 transfer complete
extern char updater_other_product;
extern char updater_error_text[UPDATER_ERROR_TEXT_SIZE];

// A language text when its token exists, else the default text.
const char *UpdaterText(const char *token, const char *default_text);
// Judges the reply read into updater_reply (a server error gives 0 and the error text) and takes
// its download tag and link off it.
char UpdaterTakeReply();
// A new dialog of that size with the module's standard look; 1 when it opened.
char UpdaterCreateDialog(int width, int height);
void UpdaterDestroyDialog();
// Pumps the dialog's events for that many seconds.
void UpdaterPause(double seconds);

#endif

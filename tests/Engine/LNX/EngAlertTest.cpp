// Native alerts: GTK message dialogs answered through the X server, and standard error when
// there is no desktop to show them on.
#include <gtest/gtest.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>

#include <gtk/gtk.h>

#include "Engine/LNX/EngAlert_LNX.h"

namespace
{
// Waits for the dialog titled title and presses a key in it until it closes: a key pressed the
// moment the dialog shows can come before GTK takes it, and is then lost.
std::thread AnswerDialog(const char* title, const char* key)
{
  std::string command = std::string("seen=; for i in $(seq 1 300); do "
                                    "w=$(xdotool search --onlyvisible --name '") + title + "' 2>/dev/null | head -n 1); "
                        "if [ -z \"$w\" ]; then [ -n \"$seen\" ] && exit 0; sleep 0.1; continue; fi; "
                        "seen=1; xdotool windowfocus \"$w\" key --delay 50 " + key + " >/dev/null 2>&1; sleep 0.5; "
                        "done; exit 1";
  return std::thread([command] { (void)!system(command.c_str()); });
}
}  // namespace

TEST(EngAlertTest, OkCancelDialogAnswersByItsButtons)
{
  EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertDialog_LNX);
  std::thread answer = AnswerDialog("Alert to confirm", "Return");
  EXPECT_EQ(EngMisc_ShowNativeOkCancelPopup_LNX(ENG_MISC_POPUP_WARNING, "Alert to confirm", "Go on?", nullptr, nullptr), 1);
  answer.join();
  answer = AnswerDialog("Alert to cancel", "Escape");
  EXPECT_EQ(EngMisc_ShowNativeOkCancelPopup_LNX(ENG_MISC_POPUP_INFO, "Alert to cancel", "Go on?", "Yes", "No"), 0);
  answer.join();
}

TEST(EngAlertTest, OneButtonAlertWaitsUntilClosed)
{
  EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertDialog_LNX);
  std::thread answer = AnswerDialog("Alert with", "Return");  // the title is Latin-1: matched by its start
  EngMisc_ShowNativePopup_LNX(ENG_MISC_POPUP_ERROR, "Alert with \xE9", "Something went wrong.");
  answer.join();
  SUCCEED();
}

namespace
{
// Tests whose forked children must start GTK themselves: a fork of a process whose GTK already
// runs shares its display connection. Then a fresh copy of this program runs the test instead.
bool RanInAFreshProcess(const char* filter)
{
  if (!gdk_display_get_default())
    return false;
  char self[4096];
  ssize_t len = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (len <= 0)
  {
    ADD_FAILURE() << "no path of the test program";
    return true;
  }
  self[len] = 0;
  std::string command = std::string("'") + self + "' --gtest_filter=" + filter + " >/dev/null 2>&1";
  EXPECT_EQ(system(command.c_str()), 0) << filter;
  return true;
}

// Runs the default alerts in a child process (with or without a display) and returns what it
// wrote to standard error; the child's status tells whether OK/Cancel came back 0.
std::string DefaultAlertsInChild(bool with_display, int* status)
{
  int fds[2];
  if (pipe(fds) != 0)
    return "";
  pid_t child = fork();
  if (child == 0)
  {
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    if (!with_display)
    {
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
    }
    EngMisc_SetNativeAlertHandler_LNX(nullptr);  // the real alert, not the test support's
    char confirmed = EngMisc_ShowNativeOkCancelPopup_LNX(ENG_MISC_POPUP_ERROR, "No desktop", "Text", nullptr, nullptr);
    EngMisc_ShowNativePopup_LNX(ENG_MISC_POPUP_WARNING, "Second", nullptr);
    _exit(confirmed == 0 ? 0 : 1);
  }
  close(fds[1]);
  std::string err;
  char buf[256];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof(buf))) > 0)
    err.append(buf, (size_t)n);
  close(fds[0]);
  waitpid(child, status, 0);
  return err;
}
}  // namespace

TEST(EngAlertTest, WithoutADisplayOrWindowManagerTheAlertGoesToStandardError)
{
  if (RanInAFreshProcess("EngAlertTest.WithoutADisplayOrWindowManager*"))
    return;
  // The test server has no window manager: no dialog there either.
  for (bool with_display : {false, true})
  {
    int status = -1;
    std::string err = DefaultAlertsInChild(with_display, &status);
    ASSERT_TRUE(WIFEXITED(status)) << with_display;
    EXPECT_EQ(WEXITSTATUS(status), 0) << with_display;  // not confirmed
    EXPECT_NE(err.find("[CRITICAL] No desktop\nText\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[WARNING] Second\n"), std::string::npos) << err;
  }
}

TEST(EngAlertTest, AHandlerAnswersInsteadOfTheDialog)
{
  static std::string seen;
  EngMisc_SetNativeAlertHandler_LNX([](_EngMiscPopupType type, const char* title, const char*, const char* ok,
                                       const char* cancel) -> char {
    seen = std::string(title) + "|" + ok + "|" + cancel + "|" + std::to_string((int)type);
    return 1;
  });
  EXPECT_EQ(EngMisc_ShowNativeOkCancelPopup_LNX(ENG_MISC_POPUP_INFO, nullptr, "m", nullptr, nullptr), 1);
  EXPECT_EQ(seen, "|Ok|Cancel|1");
  EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertToStandardError_LNX);
}

TEST(EngAlertTest, ASheetReturnsAtOnceAndClosesByItsButton)
{
  EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertDialog_LNX);
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
  GtkWidget* owner = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_show(owner);
  EngMisc_ShowNativePopupAsSheet_LNX(owner, ENG_MISC_POPUP_INFO, "Anti-aliasing", "Smooths the edges.");
  GtkWidget* sheet = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_MESSAGE_DIALOG(w->data))
      sheet = GTK_WIDGET(w->data);
  g_list_free(windows);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(sheet)), GTK_WINDOW(owner));
  EXPECT_TRUE(gtk_widget_get_visible(sheet));
  gtk_dialog_response(GTK_DIALOG(sheet), GTK_RESPONSE_OK);  // its button
  windows = gtk_window_list_toplevels();
  int dialogs = 0;
  for (GList* w = windows; w; w = w->next)
    dialogs += GTK_IS_MESSAGE_DIALOG(w->data) ? 1 : 0;
  g_list_free(windows);
  EXPECT_EQ(dialogs, 0);
  gtk_widget_destroy(owner);
  while (gtk_events_pending())
    gtk_main_iteration();
  EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertToStandardError_LNX);
}

TEST(EngAlertTest, StartingTheDialogsKeepsTheCLocale)
{
  if (RanInAFreshProcess("EngAlertTest.StartingTheDialogsKeepsTheCLocale"))
    return;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0)
  {
    // A desktop whose user has a locale of their own (a decimal comma in many of them).
    setenv("LC_ALL", "C.UTF-8", 1);
    std::thread answer = AnswerDialog("Locale check", "Return");
    EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertDialog_LNX);
    EngMisc_ShowNativePopup_LNX(ENG_MISC_POPUP_INFO, "Locale check", nullptr);
    answer.join();
    const char* numeric = setlocale(LC_NUMERIC, nullptr);
    _exit(numeric && strcmp(numeric, "C") == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

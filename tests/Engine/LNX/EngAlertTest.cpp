// Native alerts: GTK message dialogs answered through the X server, and standard error when
// there is no display.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "Engine/LNX/EngAlert_LNX.h"


TEST(EngAlertTest, WithoutADisplayTheAlertGoesToStandardErrorAndIsNotConfirmed)
{
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0)
  {
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    unsetenv("DISPLAY");
    EngMisc_SetNativeAlertHandler_LNX(nullptr);  // the real alert, not the test support's
    unsetenv("WAYLAND_DISPLAY");
    char confirmed = EngMisc_ShowNativeOkCancelPopup_LNX(ENG_MISC_POPUP_ERROR, "No display", "Text", nullptr, nullptr);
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
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(err.find("[CRITICAL] No display\nText\n"), std::string::npos) << err;
  EXPECT_NE(err.find("[WARNING] Second\n"), std::string::npos) << err;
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
  EngMisc_SetNativeAlertHandler_LNX(nullptr);
}

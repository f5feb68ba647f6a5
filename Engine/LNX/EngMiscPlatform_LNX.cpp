#include "Engine/LNX/EngMiscPlatform_LNX.h"

#include <X11/Xlib.h>
#include <math.h>
#include <SDL2/SDL.h>
#include <pwd.h>
#include <spawn.h>
#include <stdio.h>
#include <string.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/LNX/EngWindow_LNX.h"

extern char** environ;

// Desktop dimensions.

char EngMiscGetDesktopDimensions_LNX(int* x, int* y, int* width, int* height, char usable, char window_screen)
{
  if (!EngMain_LaunchApp_LNX())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OPERATION_FAILED);
    return 0;
  }
  if (window_screen)
    return EngWindow_GetCurrentScreenDimension(x, y, width, height, usable);
  SDL_Rect bounds;
  SDL_zero(bounds);
  SDL_GetDisplayBounds(0, &bounds);
  int w = bounds.w, h = bounds.h - (usable ? 50 : 0);
  if (x)
    *x = 0;
  if (y)
    *y = 0;
  if (width)
    *width = w;
  if (height)
    *height = h;
  if (w >= 2 && h >= 2)
    return 1;
  DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OPERATION_FAILED);
  return 0;
}

// User name.

char EngMiscFormatUsersName_LNX(const char* login, char* buffer, int size)
{
  size_t len = strlen(login);
  if ((int)len >= size)
    return 0;
  char has_capital = 0;
  for (size_t i = 0; i < len; i++)
  {
    unsigned char c = (unsigned char)login[i];
    if (c >= 0x80)
      return 0;
    if (c >= 'A' && c <= 'Z')
      has_capital = 1;
  }
  memcpy(buffer, login, len + 1);
  if (!has_capital && buffer[0] >= 'a' && buffer[0] <= 'z')
    buffer[0] = (char)(buffer[0] - 'a' + 'A');
  return 1;
}

char EngMiscGetDefaultUsersName_LNX(char* buffer, int size)
{
  if (!buffer || size < 1)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return 0;
  }
  struct passwd* pw = getpwuid(getuid());
  if (!pw || !pw->pw_name)
  {
    DebugErrorAlt(ENG_FUNC, "Unable to get session dictionary.");
    return 0;
  }
  if (!EngMiscFormatUsersName_LNX(pw->pw_name, buffer, size))
  {
    DebugErrorAlt(ENG_FUNC, "Could not copy the user name.");
    return 0;
  }
  return 1;
}

// System version.

long EngUtilsGetOsxVersion_LNX()
{
  struct utsname u;
  int major = 0, minor = 0, patch = 0;
  if (uname(&u) != 0 || sscanf(u.release, "%d.%d.%d", &major, &minor, &patch) < 2)
  {
    DebugErrorAlt(ENG_FUNC, "Call to get version failed [%ld]", 0L);
    return 0;
  }
  // Each part is one hexadecimal digit at most; later versions read as the last one known.
  if (minor > 15)
    minor = 15;
  if (patch > 15)
    patch = 15;
  if (major > 255)
    major = 255;
  return ((long)major << 8) | ((long)minor << 4) | (long)patch;
}

long EngMiscGetOsxVersion_LNX_Limited()
{
  return EngUtilsGetOsxVersion_LNX();
}

// Pointer acceleration: X has one pointer, so the trackpad and the mouse share its value.

static const double eng_cursor_speed_steps[11] = {0, 0.125, 0.3125, 0.5, 0.6875, 0.875, 1, 1.5, 2, 2.5, 3};

char EngMiscGetCursorSpeed_LNX(_EngMiscCursorSpeed* speed)
{
  if (!speed)
  {
    DebugErrorAlt(ENG_FUNC, "Parameters Error.");
    return 0;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display)
  {
    DebugErrorAlt(ENG_FUNC, "Could not open the display.");
    return 0;
  }
  int numerator = 0, denominator = 1, threshold = 0;
  XGetPointerControl(display, &numerator, &denominator, &threshold);
  double value = denominator ? (double)numerator / (double)denominator : 0.0;
  speed->trackpad = value;
  speed->mouse = value;
  XCloseDisplay(display);
  return 1;
}

char EngMiscSetCursorSpeed_LNX(_EngMiscCursorSpeed speed)
{
  Display* display = XOpenDisplay(nullptr);
  if (!display)
  {
    DebugErrorAlt(ENG_FUNC, "Could not open the display.");
    return 0;
  }
  // X refuses a negative factor with an error that would end the program: a negative value
  // (acceleration off, as some systems store it) restores the server's default instead, and a
  // huge one is held where the int cannot overflow.
  double mouse = speed.mouse;
  int numerator = -1;
  if (mouse >= 0.0)
    numerator = mouse > 1000.0 ? 16000 : (int)(mouse * 16.0 + 0.5);
  XChangePointerControl(display, True, False, numerator, numerator < 0 ? -1 : 16, 0);
  XSync(display, False);
  XCloseDisplay(display);
  return 1;
}

// The position of a value among the standard steps; a value between steps takes the nearest.
static int EngCursorSpeedStep(double value, int which)
{
  int best = 0;
  for (int i = 0; i < 11; i++)
  {
    if (eng_cursor_speed_steps[i] == value)
      return i;
    if (fabs(eng_cursor_speed_steps[i] - value) < fabs(eng_cursor_speed_steps[best] - value))
      best = i;
  }
  DebugErrorAlt(ENG_FUNC, "speed[%d] = %f is not standard", which, value);
  return best;
}

char EngMiscChangeCursorSpeed_LNX(_EngMiscCursorSpeed* speed, int steps)
{
  if (!speed)
  {
    DebugErrorAlt(ENG_FUNC, "Parameters Error.");
    return 0;
  }
  int mouse = EngCursorSpeedStep(speed->mouse, 0) + steps;
  int trackpad = EngCursorSpeedStep(speed->trackpad, 1) + steps;
  mouse = mouse < 0 ? 0 : (mouse > 10 ? 10 : mouse);
  trackpad = trackpad < 0 ? 0 : (trackpad > 10 ? 10 : trackpad);
  speed->mouse = eng_cursor_speed_steps[mouse];
  speed->trackpad = eng_cursor_speed_steps[trackpad];
  return 1;
}

// CPU and frame-rate line, every 2 s at most. The process list comes from ps, run without a
// shell; the name is only compared with its output.

void EngMiscShowFrameRatePeriodically_LNX(const char* process_name)
{
  static double next_check = 0.0;
  if (!process_name || eng_main_current_time < next_check)
    return;
  next_check = eng_main_current_time + 2.0;
  int fds[2];
  if (pipe(fds) != 0)
    return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  char arg0[] = "ps", arg1[] = "-eo", arg2[] = "comm:12,pcpu";
  char* argv[] = {arg0, arg1, arg2, nullptr};
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, "ps", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  FILE* out = fdopen(fds[0], "r");
  if (!out)
  {
    close(fds[0]);
    return;
  }
  char line[256];
  char found = 0;
  while (fgets(line, sizeof(line), out))
  {
    if (!found && strstr(line, process_name))
    {
      found = 1;
      line[strcspn(line, "\n")] = 0;
      DebugInfo("CPU: %s   FR: %.2f", strlen(line) > 12 ? line + 12 : "", eng_main_frame_rate);
    }
  }
  fclose(out);
  if (spawned == 0)
    waitpid(pid, nullptr, 0);
}

/*
 * Opens a real window with its render device for OpenGL tests and tears it down again, keeping the
 * program in use in file-level state that every function shares. Open fills the default window
 * parameters and hands them to OpenWithParms. OpenWithParms closes any earlier program, launches
 * the platform, then initialises the program, creates and sets up the main window and creates the
 * graphics device. The pixel readers wait for drawing to finish and read the current buffer.
 * Alerts are sent to standard error from static start-up, and leak suppressions for system
 * libraries are built in.
 */
#include "tests/support/GLTestWindow.h"

#include <GL/glew.h>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngAlert_LNX.h"
#include "Engine/LNX/EngWindow_LNX.h"

namespace
{
// Set only by OpenWithParms and cleared by Close. The owned flag tells Close whether this file
// made the program and so must delete it.
EngProgram* test_program = nullptr;
bool test_program_owned = false;
}  // namespace

namespace GLTestWindow
{
bool OpenWithParms(_EngCreateWindowParms* parms, EngProgram* program)
{
  if (test_program)
    Close();
  if (!EngMain_LaunchApp_LNX())
    return false;
  test_program_owned = (program == nullptr);
  test_program = program ? program : new EngProgram();
  // Short-circuit order runs each step only after the earlier ones succeed. On any failure Close
  // exits the half-made program.
  if (test_program->Init(nullptr, 0, nullptr) < 1 ||
      test_program->CreateMainWindow("Tarvo Tarvo !!!", nullptr, parms) < 1 ||
      !EngMain_SetupMainWindowIfNeeded_LNX() || !test_program->CreateMainGraphicsDevice())
  {
    Close();
    return false;
  }
  return eng_main_device && eng_main_device->IsReady();
}

bool Open(int width, int height, EngProgram* program, char windowed, int anti_aliasing)
{
  _EngCreateWindowParms parms;
  EngWindowSetDefaultCreateWindowParms(&parms);
  parms.width = width;
  parms.height = height;
  parms.windowed = windowed;
  parms.anti_aliasing = anti_aliasing;
  return OpenWithParms(&parms, program);
}

void Close()
{
  if (!test_program)
    return;
  test_program->Exit(1);
  if (test_program_owned)
    delete test_program;
  test_program = nullptr;
  test_program_owned = false;
}

EngProgram* Program()
{
  return test_program;
}

void ReadPixel(int x, int y, unsigned char rgba[4])
{
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // OpenGL counts rows from the bottom, so y from the top is flipped: in a 480-high window, y = 0
  // reads row 479.
  glReadPixels(x, eng_main_window_height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

std::vector<unsigned char> ReadWholeBuffer()
{
  std::vector<unsigned char> rgba((size_t)eng_main_window_width * eng_main_window_height * 4);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, eng_main_window_width, eng_main_window_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

void PumpEvents(double seconds)
{
  double end = EngMainUpdateCurrentTime() + seconds;
  // The do-while handles events at least once, even for zero seconds, sleeping 2 ms each pass.
  do
  {
    if (eng_main_window)
      eng_main_window->GetWindowEvents();
    else
      EngWindow_EventsProcessAnyExisting_LNX(0.0);
    EngMiscCallPlatformSleepFunc(0.002);
  } while (EngMainUpdateCurrentTime() < end);
}
}  // namespace GLTestWindow

// Leaks kept until exit inside the system's graphics, display and toolkit libraries. The same
// list as tests/lsan.supp, built in so that GL tests do not depend on the environment's options.
extern "C" const char* __lsan_default_suppressions()
{
  return "leak:libGLX_mesa.so\nleak:libGL.so\nleak:libGLX.so\nleak:swrast_dri.so\nleak:libLLVM\n"
         "leak:libfontconfig.so\nleak:libX11.so\nleak:libdbus-1.so\nleak:libSDL2\nleak:libgtk-3.so\n"
         "leak:libgdk-3.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgio-2.0.so\nleak:libopenal.so\n";
}

// Test programs never wait for a dialog: alerts go to standard error unless a test asks for
// the real ones.
namespace
{
struct AlertsToStandardError
{
  AlertsToStandardError() { EngMisc_SetNativeAlertHandler_LNX(EngMisc_NativeAlertToStandardError_LNX); }
} alerts_to_standard_error;
}  // namespace

// A real window with the render device ready, for OpenGL tests under Xvfb.
//
//   TEST(MyGLTest, Draws) {
//     ASSERT_TRUE(GLTestWindow::Open(640, 480));   // a default EngProgram
//     eng_main_device->ClearScreenBuffer();
//     unsigned char rgba[4]; GLTestWindow::ReadPixel(10, 10, rgba);
//     GLTestWindow::Close();
//   }
//
// Link the library `tarvo_gl_test_support` and label the test "gl"; it also supplies the game's
// start-up hooks (tests/support/TestMainHooks.h). Tests that link the game, which supplies its
// own hooks, link `tarvo_gl_test_window` instead. The program object's
// constructor makes the working directory the resources folder (build/tests/Resources is a link
// to the build's resources). Pixels are read from the buffer being drawn, y from the top.
#ifndef GL_TEST_WINDOW_H
#define GL_TEST_WINDOW_H

#include <vector>

#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindowParms.h"

namespace GLTestWindow
{
// Opens the main window and creates the device. With no program a plain EngProgram is made and
// owned; a given program stays the caller's (Close exits it but does not delete it).
bool Open(int width = 640, int height = 480, EngProgram* program = nullptr, char windowed = 1, int anti_aliasing = 0);
// The same with full window parameters.
bool OpenWithParms(_EngCreateWindowParms* parms, EngProgram* program = nullptr);
// Exits the program (device and window torn down) and deletes it when owned.
void Close();
// The program in use (null when closed).
EngProgram* Program();
// One pixel of the current drawing buffer, window pixels from the top-left corner.
void ReadPixel(int x, int y, unsigned char rgba[4]);
// The whole drawing buffer, RGBA rows from the bottom as OpenGL reads them.
std::vector<unsigned char> ReadWholeBuffer();
// Runs the platform event pump for the given time, so that X events reach the program.
void PumpEvents(double seconds);
}  // namespace GLTestWindow

#endif

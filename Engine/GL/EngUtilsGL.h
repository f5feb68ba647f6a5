// The GL error check used by every module of the rendering engine.
#ifndef ENG_UTILS_GL_H
#define ENG_UTILS_GL_H

// Takes one OpenGL error; logs it under the label (at most 100 reports per run) and returns 0,
// or returns 1 when there is none. With only_when_setup 1 it does nothing before set-up.
char EngUtilsGL_ErrorCheck(const char* label, const char* where, char only_when_setup);

// The number of reports still allowed (for tests).
int EngUtilsGL_GetErrorReportsLeft();
void EngUtilsGL_SetErrorReportsLeft(int count);

#endif

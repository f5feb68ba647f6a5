/*
 * Checks for OpenGL errors and writes them to the debug log, with one counter shared by every
 * caller to cap how many reports are written. The counter can be read and set from outside.
 */
#include <GL/glew.h>
#include <GL/glu.h>

#include "Engine/GL/EngUtilsGL.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/GL/EngDeviceGL.h"

// A broken frame would otherwise flood the log with the same error every pass.
static int eng_gl_error_reports_left = 100;

// Returns 0 for every error it finds, even after the cap has stopped the logging. The last report
// allowed ends with "(no more errors)".
char EngUtilsGL_ErrorCheck(const char* label, const char* where, char only_when_setup)
{
  // With only_when_setup set and eng_gl_3d_setup still clear, no error flag is read, so any
  // pending error stays for a later check.
  if (only_when_setup && !eng_gl_3d_setup)
    return 1;
  GLenum error = glGetError();
  if (error == GL_NO_ERROR)
    return 1;
  if (eng_gl_error_reports_left > 0)
  {
    const GLubyte* text = gluErrorString(error);
    DebugErrorAlt(label ? label : "", "%s : OpenGL error: %s%s", where ? where : "",
                  text ? (const char*)text : "(none)", eng_gl_error_reports_left == 1 ? " (no more errors)" : "");
    eng_gl_error_reports_left--;
  }
  return 0;
}

int EngUtilsGL_GetErrorReportsLeft()
{
  return eng_gl_error_reports_left;
}

void EngUtilsGL_SetErrorReportsLeft(int count)
{
  eng_gl_error_reports_left = count;
}

#include "Engine/GL/EngCopyProgramGL.h"

#include <GL/glew.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/GL/EngDeviceGL.h"

namespace
{
// The texture coordinate stays a four-part varying read as .xy: Mesa's llvmpipe only takes its
// fast path for a texture read whose coordinate comes straight from an input in that shape.
const char* const kVertexSource =
    "#version 110\n"
    "varying vec4 coord;\n"
    "void main()\n"
    "{\n"
    "  coord = gl_MultiTexCoord0;\n"
    "  gl_Position = gl_Vertex;\n"
    "}\n";

const char* const kFragmentSource =
    "#version 110\n"
    "uniform sampler2D picture;\n"
    "varying vec4 coord;\n"
    "void main()\n"
    "{\n"
    "  gl_FragColor = texture2D(picture, coord.xy);\n"
    "}\n";

GLuint copy_program = 0;
unsigned int program_serial = 0;   // the context the program (or its failure) belongs to
char program_failed = 0;
char program_allowed = 1;
GLint previous_program = 0;

}  // namespace

static GLuint CompileShader(GLenum type, const char* source)
{
  GLuint shader = glCreateShader(type);
  if (!shader)
    return 0;
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled)
  {
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    DebugErrorAlt(ENG_FUNC, "Copy shader did not compile: %s", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

static GLuint BuildProgram()
{
  GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexSource);
  GLuint fragment = vertex ? CompileShader(GL_FRAGMENT_SHADER, kFragmentSource) : 0;
  GLuint program = fragment ? glCreateProgram() : 0;
  if (program)
  {
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
    {
      DebugErrorAlt(ENG_FUNC, "Copy program did not link");
      glDeleteProgram(program);
      program = 0;
    }
  }
  // The program keeps what it needs; the shaders go with it.
  if (vertex)
    glDeleteShader(vertex);
  if (fragment)
    glDeleteShader(fragment);
  // This is the only shader the game compiles. A software renderer keeps megabytes of compiler
  // tables after a compile until they are given back; a later compile loads them again.
  if (glReleaseShaderCompiler)
    glReleaseShaderCompiler();
  if (program)
  {
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous_program);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);
    glUseProgram((GLuint)previous_program);
  }
  if (!program)
    glGetError();   // a refused build leaves the fixed-function path, not an error for the next caller
  return program;
}

char EngCopyProgramGL_Use()
{
  if (!program_allowed || !eng_gl_3d_setup || !GLEW_VERSION_2_0)
    return 0;
  if (program_serial != eng_gl_context_serial)
  {
    // Made on a context that has gone: the name means nothing now.
    copy_program = 0;
    program_failed = 0;
    program_serial = eng_gl_context_serial;
  }
  if (!copy_program && !program_failed)
  {
    copy_program = BuildProgram();
    program_failed = !copy_program;
  }
  if (!copy_program)
    return 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous_program);
  glUseProgram(copy_program);
  return 1;
}

void EngCopyProgramGL_Done()
{
  glUseProgram((GLuint)previous_program);
}

void EngCopyProgramGL_Allow(char allow)
{
  program_allowed = allow;
}

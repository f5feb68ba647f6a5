// A texture-only shader program for plain 1:1 copies of a texture into the drawing buffer.
// Software renderers recognise its one unfiltered texture read as a straight copy and take their
// fast path, which the fixed-function pipeline's generated shaders never reach. Contexts without
// GLSL keep the fixed-function path.
#ifndef ENG_COPY_PROGRAM_GL_H
#define ENG_COPY_PROGRAM_GL_H

// Makes the program current (built once per context) and returns 1; returns 0 where the context
// has no shaders or the program would not build, and the caller draws with fixed functions. The
// copy's vertices are taken as they are (no matrices) and its colour is the texture's alone.
char EngCopyProgramGL_Use();
// Puts back the program that was current before Use.
void EngCopyProgramGL_Done();
// Lets tests draw the same copies through the fixed-function path (1 = the program may serve).
void EngCopyProgramGL_Allow(char allow);

#endif

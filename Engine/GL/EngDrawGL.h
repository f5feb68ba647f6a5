// The engine's drawing and clearing calls on OpenGL, through which a frame signature pass
// (EngDrawSignature.h) sees what would be drawn. Every texture upload reports itself, so that a
// texture whose pixels changed makes another signature.
#ifndef ENG_DRAW_GL_H
#define ENG_DRAW_GL_H

#include <GL/glew.h>

void EngDrawArraysGL(GLenum mode, GLint first, GLsizei count);
void EngClearGL(GLbitfield mask);
void EngDrawTextureChangedGL(GLuint texture);

#endif

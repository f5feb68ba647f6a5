// Frame signatures on OpenGL: during a pass the engine's draws and clears read back the state
// that decides their pixels and fold it, with the vertices they would send, into the signature.
#include "Engine/ALL/EngDrawSignature.h"

#include <string.h>

#include <unordered_map>

#include "Engine/GL/EngDrawGL.h"

namespace
{
// Nonzero between EngDrawSignatureBegin and EngDrawSignatureEnd; while it is set, draws and clears
// fold their inputs and nothing reaches the screen.
char recording = 0;
// Cleared by EngDrawSignatureCannotFollow during a pass; End returns it so the caller can tell
// whether the signature covers everything the pass drew.
char followed = 0;
uint64_t hash = 0;
// Draw framebuffer bound at Begin; SameTarget compares each draw and clear against it.
GLint target_framebuffer = 0;
// Only grows, so every upload gets a version no earlier upload had; a texture with no reported
// upload counts as version 0.
uint64_t texture_version_counter = 0;
// The version of each texture's pixels: a new one at every upload into it.
std::unordered_map<GLuint, uint64_t> texture_versions;

const uint64_t kHashStart = 1469598103934665603ull;

// Each byte is xored into hash and then hash is multiplied, so the result depends on byte order:
// the same calls in another order give another signature. Folding a block in pieces gives the same
// hash as folding it whole.
void Fold(const void* data, size_t size)
{
  const unsigned char* bytes = (const unsigned char*)data;
  for (size_t i = 0; i < size; i++)
  {
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
}

GLint DrawFramebuffer()
{
  GLint framebuffer = 0;
  // Without GL 3.0 or ARB_framebuffer_object the binding is not queried and 0, the default
  // framebuffer, is returned.
  if (GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object)
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  return framebuffer;
}

// What is drawn into is what the pass began on; anything else (a texture drawn into) the
// signature does not follow.
char SameTarget()
{
  if (DrawFramebuffer() == target_framebuffer)
    return 1;
  EngDrawSignatureCannotFollow();
  return 0;
}

GLint Integer(GLenum name)
{
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

size_t TypeSize(GLenum type)
{
  switch (type)
  {
  case GL_BYTE:
  case GL_UNSIGNED_BYTE:
    return 1;
  case GL_SHORT:
  case GL_UNSIGNED_SHORT:
    return 2;
  case GL_INT:
  case GL_UNSIGNED_INT:
  case GL_FLOAT:
    return 4;
  case GL_DOUBLE:
    return 8;
  default:
    return 0;
  }
}

// One client array, when it is on: its layout and the elements the draw reads.
void FoldArray(GLenum enabled, GLenum size_name, GLenum type_name, GLenum stride_name, GLenum pointer_name,
               GLenum buffer_name, int fixed_size, GLint first, GLsizei count)
{
  // The first word is the array's own enum, so a disabled vertex array and a disabled colour array
  // fold differently.
  GLint layout[4] = {(GLint)enabled, 0, 0, 0};
  if (!glIsEnabled(enabled))
  {
    Fold(layout, sizeof(layout));
    return;
  }
  // Every call in this file passes 0, so the component count is always queried.
  layout[1] = fixed_size ? fixed_size : Integer(size_name);
  layout[2] = Integer(type_name);
  layout[3] = Integer(stride_name);
  Fold(layout, sizeof(layout));
  // Bytes in one element, e.g. 3 components of GL_FLOAT give 12; a type TypeSize does not know
  // gives 0.
  const size_t element = (size_t)layout[1] * TypeSize((GLenum)layout[2]);
  void* pointer = nullptr;
  glGetPointerv(pointer_name, &pointer);
  // With a buffer object bound, the pointer is an offset into that buffer, not client memory that
  // can be read here, so the pass is marked as not followed.
  if (Integer(buffer_name) != 0 || element == 0 || !pointer)
  {
    EngDrawSignatureCannotFollow();
    return;
  }
  // Stride 0 means tightly packed. For 2 floats at stride 16, only the 8 data bytes at each
  // 16-byte step are folded.
  const size_t step = layout[3] ? (size_t)layout[3] : element;
  const unsigned char* bytes = (const unsigned char*)pointer;
  // Packed data folds in one call; strided data is folded element by element so the gaps between
  // elements are left out.
  if (step == element)
    Fold(bytes + (size_t)first * step, (size_t)count * element);
  else
    for (GLsizei i = 0; i < count; i++)
      Fold(bytes + (size_t)(first + i) * step, element);
}

// Everything of the fixed pipeline and the blending that decides a draw's pixels. Lighting,
// fog, stencil, logic operations and generated texture coordinates are not followed.
struct DrawState
{
  GLfloat modelview[16], projection[16], texture_matrix[16];
  GLfloat colour[4];
  GLint viewport[4], scissor_box[4];
  // Indexed like capabilities in FoldDrawState: 0 blend, 2 alpha test, 3 depth test, 4 cull face,
  // 7 scissor.
  GLboolean enables[8];
  GLboolean colour_mask[4];
  GLboolean depth_mask;
  GLint blend[6];
  GLfloat blend_colour[4];
  GLint alpha_func;
  GLfloat alpha_ref;
  GLint depth_func, cull_face, front_face, shade_model, polygon_mode[2];
  GLint program, texture, env_mode, filters[4];
  GLfloat env_colour[4];
  uint64_t texture_version;
};

void FoldDrawState()
{
  static const GLenum unfollowed[] = {GL_LIGHTING, GL_FOG, GL_STENCIL_TEST, GL_COLOR_LOGIC_OP, GL_TEXTURE_GEN_S,
                                      GL_TEXTURE_GEN_T, GL_COLOR_SUM};
  for (GLenum capability : unfollowed)
    if (glIsEnabled(capability))
      EngDrawSignatureCannotFollow();
  if (Integer(GL_ACTIVE_TEXTURE) != GL_TEXTURE0 || Integer(GL_CLIENT_ACTIVE_TEXTURE) != GL_TEXTURE0)
    EngDrawSignatureCannotFollow();

  DrawState s;
  // Fields left unread because their feature is off also stay zero, so changing them while it is
  // off does not change the signature.
  memset(&s, 0, sizeof(s));   // the padding folds as zeros
  glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
  glGetFloatv(GL_PROJECTION_MATRIX, s.projection);
  glGetFloatv(GL_TEXTURE_MATRIX, s.texture_matrix);
  glGetFloatv(GL_CURRENT_COLOR, s.colour);
  glGetIntegerv(GL_VIEWPORT, s.viewport);
  static const GLenum capabilities[8] = {GL_BLEND,     GL_TEXTURE_2D, GL_ALPHA_TEST,     GL_DEPTH_TEST,
                                         GL_CULL_FACE, GL_DITHER,     GL_POLYGON_SMOOTH, GL_SCISSOR_TEST};
  for (int i = 0; i < 8; i++)
    s.enables[i] = glIsEnabled(capabilities[i]);
  // Parameters are read only when their feature is on, for the reason given on the memset.
  if (s.enables[7])
    glGetIntegerv(GL_SCISSOR_BOX, s.scissor_box);
  glGetBooleanv(GL_COLOR_WRITEMASK, s.colour_mask);
  if (s.enables[0])
  {
    static const GLenum blend_names[6] = {GL_BLEND_SRC_RGB,      GL_BLEND_DST_RGB,     GL_BLEND_SRC_ALPHA,
                                          GL_BLEND_DST_ALPHA,    GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA};
    for (int i = 0; i < 6; i++)
      s.blend[i] = Integer(blend_names[i]);
    glGetFloatv(GL_BLEND_COLOR, s.blend_colour);
  }
  if (s.enables[2])
  {
    s.alpha_func = Integer(GL_ALPHA_TEST_FUNC);
    glGetFloatv(GL_ALPHA_TEST_REF, &s.alpha_ref);
  }
  if (s.enables[3])
  {
    s.depth_func = Integer(GL_DEPTH_FUNC);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depth_mask);
  }
  if (s.enables[4])
  {
    s.cull_face = Integer(GL_CULL_FACE_MODE);
    s.front_face = Integer(GL_FRONT_FACE);
  }
  s.shade_model = Integer(GL_SHADE_MODEL);
  glGetIntegerv(GL_POLYGON_MODE, s.polygon_mode);
  s.program = Integer(GL_CURRENT_PROGRAM);
  s.texture = Integer(GL_TEXTURE_BINDING_2D);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.env_mode);
  glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, s.env_colour);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &s.filters[0]);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &s.filters[1]);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &s.filters[2]);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &s.filters[3]);
  // Including the version means a new upload into the same texture name changes the signature even
  // though the binding is unchanged.
  auto version = texture_versions.find((GLuint)s.texture);
  s.texture_version = version == texture_versions.end() ? 0 : version->second;
  Fold(&s, sizeof(s));
}
}  // namespace

void EngDrawSignatureBegin()
{
  recording = 1;
  followed = 1;
  // Each pass starts from the same value, so equal passes give equal signatures.
  hash = kHashStart;
  target_framebuffer = DrawFramebuffer();
}

char EngDrawSignatureEnd(uint64_t* signature)
{
  recording = 0;
  if (signature)
    *signature = hash;
  // The hash is written even when the pass was not followed; the return value says whether it can
  // be relied on.
  return followed;
}

char EngDrawSignatureIsRecording()
{
  return recording;
}

void EngDrawSignatureCannotFollow()
{
  if (recording)
    followed = 0;
}

void EngDrawArraysGL(GLenum mode, GLint first, GLsizei count)
{
  if (!recording)
  {
    glDrawArrays(mode, first, count);
    return;
  }
  // A draw into another framebuffer, or with a negative first or count, folds nothing; SameTarget
  // has already marked the pass for the first case.
  if (!SameTarget() || first < 0 || count < 0)
    return;
  // The leading 1 marks a draw and EngClearGL uses 2, so a draw and a clear with the same other
  // words still fold differently.
  const GLint call[4] = {1, (GLint)mode, first, count};
  Fold(call, sizeof(call));
  FoldDrawState();
  FoldArray(GL_VERTEX_ARRAY, GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_TYPE, GL_VERTEX_ARRAY_STRIDE,
            GL_VERTEX_ARRAY_POINTER, GL_VERTEX_ARRAY_BUFFER_BINDING, 0, first, count);
  FoldArray(GL_TEXTURE_COORD_ARRAY, GL_TEXTURE_COORD_ARRAY_SIZE, GL_TEXTURE_COORD_ARRAY_TYPE,
            GL_TEXTURE_COORD_ARRAY_STRIDE, GL_TEXTURE_COORD_ARRAY_POINTER, GL_TEXTURE_COORD_ARRAY_BUFFER_BINDING, 0,
            first, count);
  FoldArray(GL_COLOR_ARRAY, GL_COLOR_ARRAY_SIZE, GL_COLOR_ARRAY_TYPE, GL_COLOR_ARRAY_STRIDE, GL_COLOR_ARRAY_POINTER,
            GL_COLOR_ARRAY_BUFFER_BINDING, 0, first, count);
  // Normals light nothing while lighting is off (a pass with lighting is not followed at all).
}

void EngClearGL(GLbitfield mask)
{
  if (!recording)
  {
    glClear(mask);
    return;
  }
  if (!SameTarget())
    return;
  struct
  {
    GLint call, mask;
    GLfloat colour[4];
    GLfloat depth;
    GLboolean scissor, colour_mask[4], depth_mask;
    GLint scissor_box[4];
  } clear;
  memset(&clear, 0, sizeof(clear));
  clear.call = 2;
  clear.mask = (GLint)mask;
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear.colour);
  glGetFloatv(GL_DEPTH_CLEAR_VALUE, &clear.depth);
  clear.scissor = glIsEnabled(GL_SCISSOR_TEST);
  if (clear.scissor)
    glGetIntegerv(GL_SCISSOR_BOX, clear.scissor_box);
  glGetBooleanv(GL_COLOR_WRITEMASK, clear.colour_mask);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &clear.depth_mask);
  // The stencil clear value is not read, so clearing stencil makes the pass unfollowed.
  if (mask & GL_STENCIL_BUFFER_BIT)
    EngDrawSignatureCannotFollow();
  Fold(&clear, sizeof(clear));
}

void EngDrawTextureChangedGL(GLuint texture)
{
  // Pre-increment makes the first version 1, so it never equals the 0 used for textures never
  // reported.
  texture_versions[texture] = ++texture_version_counter;
}

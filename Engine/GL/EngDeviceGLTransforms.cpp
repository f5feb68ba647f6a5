// Matrices of the OpenGL back end: perspective, camera, the model-view transforms and the
// conversions between world points and screen pixels.
#include <GL/glew.h>

#include "Engine/GL/EngDeviceGL.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngWhichDevice.h"
#include "Engine/ALL/EngWindow.h"

// Degrees per radian (180/π). The radian-taking transforms multiply by it because glRotatef takes
// degrees.
static const float eng_rad_to_deg = 57.29578f;

// Projection and perspective.

void EngDeviceGL::LoadProjection()
{
  if (!eng_gl_3d_setup)
    return;
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(m_projection.m);
  glMatrixMode(GL_MODELVIEW);
}

// m_projection is m_perspective combined with m_view and is loaded as GL's projection matrix. The
// camera therefore lives in GL's projection, and the model-view holds only per-object transforms.
void EngDeviceGL::RebuildProjection()
{
  m_projection = m_perspective;
  m_projection.PreMultiplyByMatrix(&m_view);
  LoadProjection();
}

// With update 0 only the field changes. Several setters can be batched, with the last one passing
// 1 or a call to UpdatePerspectiveMatrix, so the matrix is rebuilt once.
void EngDeviceGL::SetPerspectiveFOV(float fov_deg, char update)
{
  m_fov = fov_deg;
  if (update)
    UpdatePerspectiveMatrix();
}

void EngDeviceGL::SetPerspectiveAspect(float aspect, char update)
{
  m_aspect = aspect;
  if (update)
    UpdatePerspectiveMatrix();
}

void EngDeviceGL::SetPerspectiveAspectRelative(float aspect, char update)
{
  // On the desktop the aspect is meant for a 1.28 screen and widens with wider windows.
  if (IS_DESKTOP())
  {
    // The aspect is scaled by max(window ratio, 1.28) / 1.28. A 1600×900 window (ratio about 1.78)
    // turns aspect 1.0 into about 1.39, and a 1024×768 window gives about 1.04. A ratio at or
    // below 1.28 leaves it unchanged, and a zero height counts as ratio 1.
    float window_ratio = eng_main_window_height ? (float)eng_main_window_width / (float)eng_main_window_height : 1.0f;
    float wide = window_ratio > 1.28f ? window_ratio : 1.28f;
    aspect = wide * aspect / 1.28f;
  }
  SetPerspectiveAspect(aspect, update);
}

void EngDeviceGL::SetPerspectiveNearAndFarPlanes(float near_plane, float far_plane, char update)
{
  m_near_plane = near_plane;
  m_far_plane = far_plane;
  if (update)
    UpdatePerspectiveMatrix();
}

float EngDeviceGL::GetPerspectiveFOV()
{
  return m_fov;
}

float EngDeviceGL::GetPerspectiveAspect()
{
  return m_aspect;
}

void EngDeviceGL::GetPerspectiveNearAndFarPlanes(float* near_plane, float* far_plane)
{
  if (near_plane)
    *near_plane = m_near_plane;
  if (far_plane)
    *far_plane = m_far_plane;
}

// Rebuilds the perspective from the four stored values and then the combined projection. While 2D
// is prepared it warns, because this replaces the projection that Prepare2D loaded.
void EngDeviceGL::UpdatePerspectiveMatrix()
{
  if (m_2d_prepared)
    DebugErrorAlt(ENG_FUNC, "Warning: 2d is prepared.");
  m_perspective.SetPerspectiveMatrix(m_fov, m_aspect, m_near_plane, m_far_plane);
  RebuildProjection();
}

// Overrides the combined projection directly. The next perspective or camera change rebuilds it
// from m_perspective and m_view, and this matrix is dropped.
void EngDeviceGL::SetProjectionMatrixToMatrix(const EngMatrix* matrix)
{
  if (!matrix)
  {
    DebugErrorAlt(ENG_FUNC, "No matrix.");
    return;
  }
  m_projection = *matrix;
  LoadProjection();
}

void EngDeviceGL::SetProjectionMatrixToCurrent()
{
  LoadProjection();
}

void EngDeviceGL::SetProjectionMatrixFor2D()
{
  if (m_2d_prepared)
    DebugErrorAlt(ENG_FUNC, "Warning: 2d is prepared.");
  m_projection.SetOrientationMatrix();
  LoadProjection();
}

void EngDeviceGL::GetProjectionMatrix(EngMatrix* out)
{
  if (out)
    *out = m_projection;
}

// Returns the live member. Writes through it change the cached projection but reach GL only at the
// next LoadProjection.
EngMatrix* EngDeviceGL::GetProjectionMatrix()
{
  return &m_projection;
}

void EngDeviceGL::GetViewMatrix(EngMatrix* out)
{
  if (out)
    *out = m_view;
}

void EngDeviceGL::GetPerspectiveMatrix(EngMatrix* out)
{
  if (out)
    *out = m_perspective;
}

// Camera.

void EngDeviceGL::SetupLookAtView(const _Vector3d* eye, const _Vector3d* target)
{
  // Up is +Z. SetupLookAtViewInvUp uses -Z, which turns the picture upside down.
  _Vector3d up = {0.0f, 0.0f, 1.0f};
  SetupLookAtViewAxisUp(eye, target, &up);
}

void EngDeviceGL::SetupLookAtViewInvUp(const _Vector3d* eye, const _Vector3d* target)
{
  _Vector3d up = {0.0f, 0.0f, -1.0f};
  SetupLookAtViewAxisUp(eye, target, &up);
}

void EngDeviceGL::SetupLookAtViewAxisUp(const _Vector3d* eye, const _Vector3d* target, const _Vector3d* up)
{
  m_view.SetLookAtMatrix(eye, target, up);
  RebuildProjection();
}

void EngDeviceGL::SetupLookAtViewAxisUpLH(const _Vector3d* eye, const _Vector3d* target, const _Vector3d* up)
{
  m_view.SetLookAtMatrixLH(eye, target, up);
  RebuildProjection();
}

// Portrait uses the plain look-at. The other orientations insert a Z rotation of 180, 270 or 90
// degrees between perspective and view. m_view itself stays unrotated, so Convert3DPointTo2D and
// ScreenPointToWorldRay, which read only m_perspective and m_view, do not include this rotation.
void EngDeviceGL::SetupLookAtViewForOrientation(const _Vector3d* eye, const _Vector3d* target)
{
  float angle;
  switch (eng_main_orientation_alt)
  {
  case ENG_ORIENTATION_PORTRAIT:
    SetupLookAtView(eye, target);
    return;
  case ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN:
    angle = 180.0f;
    break;
  case ENG_ORIENTATION_LANDSCAPE_LEFT:
    angle = 270.0f;
    break;
  case ENG_ORIENTATION_LANDSCAPE_RIGHT:
    angle = 90.0f;
    break;
  default:
    DebugErrorAlt(ENG_FUNC, "Unknown orientation %d", (int)eng_main_orientation_alt);
    SetupLookAtView(eye, target);
    return;
  }
  _Vector3d up = {0.0f, 0.0f, 1.0f};
  EngMatrix rotation;
  rotation.SetRotateZMatrixDeg(angle);
  m_view.SetLookAtMatrix(eye, target, &up);
  // The projection is built by hand here to slip the rotation in. Any later RebuildProjection,
  // through a perspective or camera setter, drops the rotation.
  m_projection = m_perspective;
  m_projection.PreMultiplyByMatrix(&rotation);
  m_projection.PreMultiplyByMatrix(&m_view);
  LoadProjection();
}

// Model-view transforms: identity, then translation, rotations and scaling in the listed order.

static void EngGLRotateXYZDeg(float ax, float ay, float az)
{
  // Zero angles are skipped to save GL calls. Because OpenGL post-multiplies, calling X, then Y,
  // then Z means a vertex is rotated about Z first, then Y, then X.
  if (ax != 0.0f)
    glRotatef(ax, 1.0f, 0.0f, 0.0f);
  if (ay != 0.0f)
    glRotatef(ay, 0.0f, 1.0f, 0.0f);
  if (az != 0.0f)
    glRotatef(az, 0.0f, 0.0f, 1.0f);
}

// Reverse call order of EngGLRotateXYZDeg, so the vertex gets X first, then Y, then Z. The
// arguments stay in x, y, z order.
static void EngGLRotateZYXDeg(float ax, float ay, float az)
{
  if (az != 0.0f)
    glRotatef(az, 0.0f, 0.0f, 1.0f);
  if (ay != 0.0f)
    glRotatef(ay, 0.0f, 1.0f, 0.0f);
  if (ax != 0.0f)
    glRotatef(ax, 1.0f, 0.0f, 0.0f);
}

// Returns 0 without the 3D setup, and every SetTransformMatrix* caller then does nothing.
// Otherwise it selects the model-view and replaces its top with the identity.
static char EngGLStartTransform()
{
  if (!eng_gl_3d_setup)
    return 0;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  return 1;
}

void EngDeviceGL::SetTransformMatrixIdentity()
{
  EngGLStartTransform();
}

void EngDeviceGL::SetTransformMatrixIdentityWithOrientation()
{
  if (!EngGLStartTransform())
    return;
  if (eng_main_orientation_alt == ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN)
    glRotatef(180.0f, 0.0f, 0.0f, 1.0f);
  else if (eng_main_orientation_alt == ENG_ORIENTATION_LANDSCAPE_LEFT)
    glRotatef(270.0f, 0.0f, 0.0f, 1.0f);
  else if (eng_main_orientation_alt == ENG_ORIENTATION_LANDSCAPE_RIGHT)
    glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
}

// Translation is issued first, so after post-multiplication the object is rotated or scaled about
// its own origin and then moved. The same holds for every Pos variant below.
void EngDeviceGL::SetTransformMatrixPos(float x, float y, float z)
{
  if (EngGLStartTransform())
    glTranslatef(x, y, z);
}

void EngDeviceGL::SetTransformMatrixPos(const _Vector3d* pos)
{
  if (EngGLStartTransform() && pos)
    glTranslatef(pos->x, pos->y, pos->z);
}

// Angles are in radians and are converted with eng_rad_to_deg; the Deg variants pass degrees
// straight through. For example, rz = 1.5707964 gives glRotatef(90, 0, 0, 1).
void EngDeviceGL::SetTransformMatrixRot(float rx, float ry, float rz)
{
  if (EngGLStartTransform())
    EngGLRotateXYZDeg(rx * eng_rad_to_deg, ry * eng_rad_to_deg, rz * eng_rad_to_deg);
}

void EngDeviceGL::SetTransformMatrixRot(const _Vector3d* rot)
{
  if (EngGLStartTransform() && rot)
    EngGLRotateXYZDeg(rot->x * eng_rad_to_deg, rot->y * eng_rad_to_deg, rot->z * eng_rad_to_deg);
}

void EngDeviceGL::SetTransformMatrixRotDeg(float rx, float ry, float rz)
{
  if (EngGLStartTransform())
    EngGLRotateXYZDeg(rx, ry, rz);
}

void EngDeviceGL::SetTransformMatrixPosRot(float x, float y, float z, float rx, float ry, float rz)
{
  if (!EngGLStartTransform())
    return;
  glTranslatef(x, y, z);
  EngGLRotateXYZDeg(rx * eng_rad_to_deg, ry * eng_rad_to_deg, rz * eng_rad_to_deg);
}

// A null pos or rot just skips that step; the identity is still loaded.
void EngDeviceGL::SetTransformMatrixPosRot(const _Vector3d* pos, const _Vector3d* rot)
{
  if (!EngGLStartTransform())
    return;
  if (pos)
    glTranslatef(pos->x, pos->y, pos->z);
  if (rot)
    EngGLRotateXYZDeg(rot->x * eng_rad_to_deg, rot->y * eng_rad_to_deg, rot->z * eng_rad_to_deg);
}

void EngDeviceGL::SetTransformMatrixPosRotDeg(const _Vector3d* pos, const _Vector3d* rot)
{
  if (!EngGLStartTransform())
    return;
  if (pos)
    glTranslatef(pos->x, pos->y, pos->z);
  if (rot)
    EngGLRotateXYZDeg(rot->x, rot->y, rot->z);
}

void EngDeviceGL::SetTransformMatrixPosRotZyx(const _Vector3d* pos, const _Vector3d* rot)
{
  if (!EngGLStartTransform())
    return;
  if (pos)
    glTranslatef(pos->x, pos->y, pos->z);
  if (rot)
    EngGLRotateZYXDeg(rot->x * eng_rad_to_deg, rot->y * eng_rad_to_deg, rot->z * eng_rad_to_deg);
}

void EngDeviceGL::SetTransformMatrixPosRotZyxDeg(const _Vector3d* pos, const _Vector3d* rot)
{
  if (!EngGLStartTransform())
    return;
  if (pos)
    glTranslatef(pos->x, pos->y, pos->z);
  if (rot)
    EngGLRotateZYXDeg(rot->x, rot->y, rot->z);
}

void EngDeviceGL::SetTransformMatrixPosRotZDeg(float x, float y, float z, float angle_deg)
{
  if (!EngGLStartTransform())
    return;
  glTranslatef(x, y, z);
  if (angle_deg != 0.0f)
    glRotatef(angle_deg, 0.0f, 0.0f, 1.0f);
}

void EngDeviceGL::SetTransformMatrixPosScale(float x, float y, float z, float sx, float sy, float sz)
{
  if (!EngGLStartTransform())
    return;
  glTranslatef(x, y, z);
  glScalef(sx, sy, sz);
}

void EngDeviceGL::SetTransformMatrixPosRotScale(float x, float y, float z, float rx, float ry, float rz, float sx,
                                                float sy, float sz)
{
  if (!EngGLStartTransform())
    return;
  glTranslatef(x, y, z);
  EngGLRotateXYZDeg(rx * eng_rad_to_deg, ry * eng_rad_to_deg, rz * eng_rad_to_deg);
  glScalef(sx, sy, sz);
}

void EngDeviceGL::SetTransformMatrixPosRotScale(const _Vector3d* pos, const _Vector3d* rot, const _Vector3d* scale)
{
  if (!EngGLStartTransform())
    return;
  if (pos)
    glTranslatef(pos->x, pos->y, pos->z);
  if (rot)
    EngGLRotateXYZDeg(rot->x * eng_rad_to_deg, rot->y * eng_rad_to_deg, rot->z * eng_rad_to_deg);
  if (scale)
    glScalef(scale->x, scale->y, scale->z);
}

void EngDeviceGL::SetTransformMatrixPosRotScaleDeg(const _Vector3d* pos, const _Vector3d* rot, const _Vector3d* scale)
{
  if (!EngGLStartTransform())
    return;
  if (pos)
    glTranslatef(pos->x, pos->y, pos->z);
  if (rot)
    EngGLRotateXYZDeg(rot->x, rot->y, rot->z);
  if (scale)
    glScalef(scale->x, scale->y, scale->z);
}

// Scale is issued before rotation, so vertices are rotated first and then scaled along the
// object's axes. With unequal factors the result differs from PosRotScale.
void EngDeviceGL::SetTransformMatrixPosScaleRot(float x, float y, float z, float sx, float sy, float sz, float rx,
                                                float ry, float rz)
{
  if (!EngGLStartTransform())
    return;
  glTranslatef(x, y, z);
  glScalef(sx, sy, sz);
  EngGLRotateXYZDeg(rx * eng_rad_to_deg, ry * eng_rad_to_deg, rz * eng_rad_to_deg);
}

// The call order is translate, scale X, rotate Z, so vertices are rotated about Z, then stretched
// along X, then moved.
void EngDeviceGL::SetTransformMatrixXScaleZRotPos(float x_scale, float z_angle_deg, float x, float y, float z)
{
  if (!EngGLStartTransform())
    return;
  glTranslatef(x, y, z);
  glScalef(x_scale, 1.0f, 1.0f);
  glRotatef(z_angle_deg, 0.0f, 0.0f, 1.0f);
}

void EngDeviceGL::SetTransformMatrixForOrientation()
{
  SetTransformMatrixForOrientation(eng_main_orientation_alt);
}

// Radians are passed: pi becomes 180 degrees, 3·pi/2 becomes 270 and pi/2 becomes 90, the same
// angles as the other orientation code. An unknown orientation leaves the model-view untouched.
void EngDeviceGL::SetTransformMatrixForOrientation(_EngOrientation orientation)
{
  switch (orientation)
  {
  case ENG_ORIENTATION_PORTRAIT:
    SetTransformMatrixIdentity();
    break;
  case ENG_ORIENTATION_PORTRAIT_UPSIDE_DOWN:
    SetTransformMatrixRot(0.0f, 0.0f, 3.1415927f);
    break;
  case ENG_ORIENTATION_LANDSCAPE_LEFT:
    SetTransformMatrixRot(0.0f, 0.0f, 3.0f * 3.1415927f / 2.0f);
    break;
  case ENG_ORIENTATION_LANDSCAPE_RIGHT:
    SetTransformMatrixRot(0.0f, 0.0f, 3.1415927f / 2.0f);
    break;
  default:
    break;
  }
}

// A null matrix loads the identity.
void EngDeviceGL::SetTransformMatrix(const EngMatrix* matrix)
{
  if (!eng_gl_3d_setup)
    return;
  glMatrixMode(GL_MODELVIEW);
  if (matrix)
    glLoadMatrixf(matrix->m);
  else
    glLoadIdentity();
}

// Reads the matrix back from GL. Without the 3D setup, out is left untouched.
void EngDeviceGL::GetTransformMatrix(EngMatrix* out)
{
  if (out && eng_gl_3d_setup)
    glGetFloatv(GL_MODELVIEW_MATRIX, out->m);
}

// Multiplying onto the current model-view matrix.

void EngDeviceGL::MultTransformMatrixResetToIdentity(char)
{
  // The Mult* calls act on GL's current matrix mode without selecting the model-view first, and
  // they ignore their char parameter. Each multiplies onto the current matrix instead of starting
  // from identity.
  if (eng_gl_3d_setup)
    glLoadIdentity();
}

void EngDeviceGL::MultTransformMatrixPos(float x, float y, float z, char)
{
  if (eng_gl_3d_setup)
    glTranslatef(x, y, z);
}

void EngDeviceGL::MultTransformMatrixRot(float rx, float ry, float rz, char)
{
  if (eng_gl_3d_setup)
    EngGLRotateXYZDeg(rx * eng_rad_to_deg, ry * eng_rad_to_deg, rz * eng_rad_to_deg);
}

void EngDeviceGL::MultTransformMatrixRotX(float angle, char)
{
  if (eng_gl_3d_setup)
    glRotatef(angle * eng_rad_to_deg, 1.0f, 0.0f, 0.0f);
}

void EngDeviceGL::MultTransformMatrixRotY(float angle, char)
{
  if (eng_gl_3d_setup)
    glRotatef(angle * eng_rad_to_deg, 0.0f, 1.0f, 0.0f);
}

void EngDeviceGL::MultTransformMatrixRotZ(float angle, char)
{
  if (eng_gl_3d_setup)
    glRotatef(angle * eng_rad_to_deg, 0.0f, 0.0f, 1.0f);
}

void EngDeviceGL::MultTransformMatrixScale(float sx, float sy, float sz, char)
{
  if (eng_gl_3d_setup)
    glScalef(sx, sy, sz);
}

// m_transform_push_count counts only pushes made here, so PopTransformMatrix can refuse to pop
// below them. Pushes made elsewhere, such as in Prepare2D, are not counted.
void EngDeviceGL::PushTransformMatrix()
{
  if (!eng_gl_3d_setup)
    return;
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  m_transform_push_count++;
}

void EngDeviceGL::PopTransformMatrix()
{
  if (!eng_gl_3d_setup)
    return;
  // An unmatched pop is reported and ignored, so GL's model-view stack is never popped past the
  // pushes counted here.
  if (m_transform_push_count <= 0)
  {
    DebugErrorAlt(ENG_FUNC, "Too many pops");
    m_transform_push_count = 0;
    return;
  }
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  m_transform_push_count--;
}

void EngDeviceGL::PushAllMatrices() {}

void EngDeviceGL::PopAllMatrices() {}

// Saves both GL matrices, sets both to identity and leaves the model-view selected. It works on GL
// directly, updates neither m_projection nor the 2D flags, and is undone by
// EngDeviceGL_PopMatrices in reverse order.
void EngDeviceGL_SetMatricesToIdentitiyAndPushThem()
{
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

void EngDeviceGL_PopMatrices()
{
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

// Point conversion.

char EngDeviceGL::Convert3DPointTo2D(const _Vector3d* point, _Vector2d* out, char ratioed)
{
  if (!point || !out)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid parameters");
    return 0;
  }
  // Built from m_perspective and m_view, not m_projection, so neither the orientation rotation nor
  // a matrix set by SetProjectionMatrixToMatrix is applied.
  EngMatrix m;
  EngMatrixMultiplyMatrixByMatrix(&m_perspective, &m_view, &m);
  _Vector3d n;
  m.TransformVectorByMatrix2(point, &n);
  float W = (float)eng_main_window_width, H = (float)eng_main_window_height;
  // n.x from -1 to 1 maps to pixels 0 to W, and n.y is flipped so that 1 lands at the top. In an
  // 800×600 window, n = (0.5, 0.5) gives (600, 150).
  out->x = n.x * W / 2.0f + W / 2.0f;
  out->y = H / 2.0f - n.y * H / 2.0f;
  // ratioed multiplies by the inverse window ratios, giving coordinates in the scaled space that
  // the Ratioed setters take.
  if (ratioed)
  {
    out->x *= eng_main_window_x_ratio_inv;
    out->y *= eng_main_window_y_ratio_inv;
  }
  return 1;
}

// The ray from the camera through the pixel: origin and direction in world space.
char EngDeviceGL::ScreenPointToWorldRay(const _EngDeviceViewport* viewport, int x, int y, _Vector3d* origin,
                                        _Vector3d* direction)
{
  int x0 = 0, y0 = 0, w = eng_main_window_width, h = eng_main_window_height;
  if (viewport)
  {
    x0 = viewport->x;
    y0 = viewport->y;
    w = viewport->width;
    h = viewport->height;
  }
  float dx = (float)(x - x0), dy = (float)(y - y0);
  // A zero-sized viewport or a perspective with a zero scale term returns 0 and leaves the outputs
  // untouched.
  if (w <= 0 || h <= 0)
    return 0;
  float p0 = m_perspective.m[0], p5 = m_perspective.m[5];
  if (p0 == 0.0f || p5 == 0.0f)
    return 0;
  // u and t are the pixel's offset divided by the perspective's X and Y scale terms, and the
  // centre pixel gives u = t = 0. In an 800×600 viewport, pixel (800, 300) gives u = -1/p0 and t =
  // 0.
  float u = (1.0f - 2.0f * dx / (float)w) / p0;
  float t = (2.0f * dy / (float)h - 1.0f) / p5;
  EngMatrix inv;
  m_view.GetInverseMatrix(&inv);
  const float* M = inv.m;
  // The inverse view's upper 3x3 turns the view-space vector (u, t, 1) into world space, and its
  // translation column is the camera position. The direction is not normalised.
  direction->x = M[0] * u + M[4] * t + M[8];
  direction->y = M[1] * u + M[5] * t + M[9];
  direction->z = M[2] * u + M[6] * t + M[10];
  origin->x = M[12];
  origin->y = M[13];
  origin->z = M[14];
  return 1;
}

char EngDeviceGL::GetScreenPointInViewportStruct(const _EngDeviceViewport* viewport, int x, int y, float z,
                                                 float* out_x, float* out_y)
{
  _Vector3d c, d;
  // A ray with a zero z component never meets the plane, so 0 is returned.
  if (!ScreenPointToWorldRay(viewport, x, y, &c, &d) || d.z == 0.0f)
    return 0;
  // k is the ray parameter at the plane. With the camera at z 10, d.z -2 and plane 0, k = 5 and
  // the point is c + 5d.
  float k = (z - c.z) / d.z;
  if (out_x)
    *out_x = c.x + d.x * k;
  if (out_y)
    *out_y = c.y + d.y * k;
  return 1;
}

// Edges are inclusive: x = v->x + v->width still counts as inside.
static char EngPixelInViewport(const _EngDeviceViewport* v, int x, int y)
{
  return !(x < v->x || x > v->x + v->width || y < v->y || y > v->y + v->height);
}

char EngDeviceGL::GetScreenPointInViewportStructXZ(const _EngDeviceViewport* viewport, int x, int y, float y_plane,
                                                   float* out_x, float* out_z)
{
  // Unlike the Z-plane version, a pixel outside a given viewport is rejected here before the ray
  // is cast.
  if (viewport && !EngPixelInViewport(viewport, x, y))
    return 0;
  _Vector3d c, d;
  if (!ScreenPointToWorldRay(viewport, x, y, &c, &d) || d.y == 0.0f)
    return 0;
  float k = (y_plane - c.y) / d.y;
  if (out_x)
    *out_x = c.x + d.x * k;
  if (out_z)
    *out_z = c.z + d.z * k;
  return 1;
}

char EngDeviceGL::GetScreenPointInViewportStructYZ(const _EngDeviceViewport* viewport, int x, int y, float x_plane,
                                                   float* out_y, float* out_z)
{
  if (viewport && !EngPixelInViewport(viewport, x, y))
    return 0;
  _Vector3d c, d;
  if (!ScreenPointToWorldRay(viewport, x, y, &c, &d) || d.x == 0.0f)
    return 0;
  float k = (x_plane - c.x) / d.x;
  if (out_y)
    *out_y = c.y + d.y * k;
  if (out_z)
    *out_z = c.z + d.z * k;
  return 1;
}

char EngDeviceGL::GetScreenPointInFullScreen(int x, int y, float z, float* out_x, float* out_y)
{
  return GetScreenPointInViewportStruct(nullptr, x, y, z, out_x, out_y);
}

char EngDeviceGL::GetScreenPointInCurrentViewport(int x, int y, float z, float* out_x, float* out_y)
{
  // For a sub-viewport the ray is built from m_current_viewport. A static counter limits the
  // report to five per run.
  if (m_viewport_is_full_window)
    return GetScreenPointInViewportStruct(nullptr, x, y, z, out_x, out_y);
  static int not_tested_reports = 0;
  if (not_tested_reports < 5)
  {
    not_tested_reports++;
    DebugErrorAlt(ENG_FUNC, "Not tested");
  }
  return GetScreenPointInViewportStruct(&m_current_viewport, x, y, z, out_x, out_y);
}

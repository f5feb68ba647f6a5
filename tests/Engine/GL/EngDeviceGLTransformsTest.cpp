// Projection, camera, model-view transforms and point conversion against the standard OpenGL
// formulas (GLU's perspective and look-at on the same context).
#include <GL/glew.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngWindow.h"
#include "tests/support/GLTestWindow.h"

namespace
{
class EngDeviceGLTransformsTest : public ::testing::Test
{
protected:
  // Every test here runs on a 1280 x 960 window, twice the 640 x 480 virtual space.
  void SetUp() override { ASSERT_TRUE(GLTestWindow::Open(1280, 960)); }
  void TearDown() override { GLTestWindow::Close(); }

  // The allowed error grows with the expected element's size. For example, with 1e-4 an element of
  // 30 may be off by 0.0031, which covers rounding in large look-at translations.
  static void ExpectMatrixNear(const float* a, const float* b, float tolerance = 1e-5f)
  {
    for (int i = 0; i < 16; i++)
      EXPECT_NEAR(a[i], b[i], tolerance * (1.0f + std::fabs(b[i]))) << "element " << i;
  }

  // GLU's perspective times look-at, built on GL's own projection stack.
  static void GluProjection(double fov, double aspect, double n, double f, const _Vector3d* eye,
                            const _Vector3d* target, const _Vector3d* up, float* out)
  {
    glMatrixMode(GL_PROJECTION);
    // The reference is built on GL's own projection stack between a push and a pop, so the
    // device's projection is left as it was. The mode is set back to model-view afterwards.
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(fov, aspect, n, f);
    // A null eye gives the perspective matrix alone.
    if (eye)
      gluLookAt(eye->x, eye->y, eye->z, target->x, target->y, target->z, up->x, up->y, up->z);
    glGetFloatv(GL_PROJECTION_MATRIX, out);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
  }
};
}  // namespace

TEST_F(EngDeviceGLTransformsTest, PerspectiveAndLookAtMatchGlu)
{
  // Only the last of these three calls passes 1. The matrix compared afterwards must still reflect
  // the field of view and aspect stored by the first two.
  eng_main_device->SetPerspectiveFOV(60.0f, 0);
  eng_main_device->SetPerspectiveAspect(1.5f, 0);
  eng_main_device->SetPerspectiveNearAndFarPlanes(0.5f, 200.0f, 1);
  float expected[16], actual[16];
  GluProjection(60.0, 1.5, 0.5, 200.0, nullptr, nullptr, nullptr, expected);
  glGetFloatv(GL_PROJECTION_MATRIX, actual);
  ExpectMatrixNear(actual, expected);
  EXPECT_FLOAT_EQ(eng_main_device->GetPerspectiveFOV(), 60.0f);
  float n = 0, f = 0;
  eng_main_device->GetPerspectiveNearAndFarPlanes(&n, &f);
  EXPECT_FLOAT_EQ(n, 0.5f);
  EXPECT_FLOAT_EQ(f, 200.0f);

  _Vector3d eye = {3.0f, -10.0f, 6.0f}, target = {1.0f, 2.0f, 0.0f}, up = {0.0f, 0.0f, 1.0f};
  // The look-at is folded into the projection matrix and uses +Z as up. That is why it is compared
  // against GL_PROJECTION_MATRIX and GLU's look-at with up (0, 0, 1).
  eng_main_device->SetupLookAtView(&eye, &target);
  GluProjection(60.0, 1.5, 0.5, 200.0, &eye, &target, &up, expected);
  glGetFloatv(GL_PROJECTION_MATRIX, actual);
  ExpectMatrixNear(actual, expected, 1e-4f);
  EngMatrix stored;
  eng_main_device->GetProjectionMatrix(&stored);
  ExpectMatrixNear(stored.m, expected, 1e-4f);

  _Vector3d down = {0.0f, 0.0f, -1.0f};
  // This form uses -Z as up.
  eng_main_device->SetupLookAtViewInvUp(&eye, &target);
  GluProjection(60.0, 1.5, 0.5, 200.0, &eye, &target, &down, expected);
  glGetFloatv(GL_PROJECTION_MATRIX, actual);
  ExpectMatrixNear(actual, expected, 1e-4f);
}

TEST_F(EngDeviceGLTransformsTest, TransformsReplaceTheModelViewMatrix)
{
  GLfloat m[16];
  eng_main_device->SetTransformMatrixPos(1.0f, 2.0f, 3.0f);
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  EXPECT_EQ(m[12], 1.0f);
  EXPECT_EQ(m[13], 2.0f);
  EXPECT_EQ(m[14], 3.0f);
  // Zero rotation yields the identity, so the translation set just before was replaced rather than
  // multiplied.
  eng_main_device->SetTransformMatrixRot(0.0f, 0.0f, 0.0f);
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  for (int i = 0; i < 16; i++)
    EXPECT_EQ(m[i], (i % 5 == 0) ? 1.0f : 0.0f);
  // The angles are in degrees. A quarter turn about Z sends the x axis to (0, 1, 0), the matrix's
  // first column.
  eng_main_device->SetTransformMatrixRotDeg(0.0f, 0.0f, 90.0f);
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  EXPECT_NEAR(m[0], 0.0f, 1e-6f);
  EXPECT_NEAR(m[1], 1.0f, 1e-6f);
  // Translate, then rotate about Z, then scale: a point (1, 0, 0) lands at (2, 4, 0) + (1, 2, 3).
  eng_main_device->SetTransformMatrixPosRotScale(1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 1.5707964f, 4.0f, 2.0f, 1.0f);
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  // Point (1, 0, 0) must land at x = 1 and y = 6. That is 0 and 4 from the scaled, rotated matrix
  // part plus the translation (1, 2).
  EXPECT_NEAR(m[0] * 1.0f + m[12], 1.0f, 1e-5f);
  EXPECT_NEAR(m[1] * 1.0f + m[13], 6.0f, 1e-5f);
  EngMatrix read;
  eng_main_device->GetTransformMatrix(&read);
  ExpectMatrixNear(read.m, m);
  // A null matrix loads the identity, clearing the translation.
  eng_main_device->SetTransformMatrix(nullptr);
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  EXPECT_EQ(m[12], 0.0f);
  // The Mult form multiplies onto the current matrix, so two steps of 5 add up to 10.
  eng_main_device->MultTransformMatrixPos(5.0f, 0.0f, 0.0f, 0);
  eng_main_device->MultTransformMatrixPos(5.0f, 0.0f, 0.0f, 0);
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  EXPECT_EQ(m[12], 10.0f);
}

TEST_F(EngDeviceGLTransformsTest, PopsNeverOutnumberPushes)
{
  // A pop with no matching push is refused before it reaches GL, so GL reports no stack underflow.
  eng_main_device->PopTransformMatrix();  // "Too many pops"
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
  eng_main_device->PushTransformMatrix();
  eng_main_device->SetTransformMatrixPos(7.0f, 0.0f, 0.0f);
  eng_main_device->PopTransformMatrix();
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  EXPECT_EQ(m[12], 0.0f);
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(EngDeviceGLTransformsTest, AspectRelativeWidensForWideWindows)
{
  struct Case
  {
    int w, h;
    float aspect;
    float expected;
  };
  // A square window keeps 1.28. A 1920 x 1080 window, with a ratio of about 1.778, scales the
  // given aspect by 1.778 / 1.28, so 1.28 becomes 1.778 and 1.0 becomes about 1.389.
  const Case cases[] = {
      {1000, 1000, 1.28f, 1.28f},
      {1920, 1080, 1.28f, 1920.0f / 1080.0f},
      {1920, 1080, 1.0f, (1920.0f / 1080.0f) / 1.28f},
  };
  // The window size is a global, so it is saved here and restored after the cases.
  int w = eng_main_window_width, h = eng_main_window_height;
  for (const Case& c : cases)
  {
    eng_main_window_width = c.w;
    eng_main_window_height = c.h;
    eng_main_device->SetPerspectiveAspectRelative(c.aspect, 0);
    EXPECT_NEAR(eng_main_device->GetPerspectiveAspect(), c.expected, 1e-5f) << c.w << "x" << c.h;
  }
  eng_main_window_width = w;
  eng_main_window_height = h;
}

TEST_F(EngDeviceGLTransformsTest, PointsConvertBetweenWorldAndScreen)
{
  eng_main_device->SetPerspectiveAspect(1280.0f / 960.0f, 1);
  // Straight ahead of a camera at the origin: the window's centre.
  _Vector3d ahead = {0.0f, 0.0f, -5.0f};
  _Vector2d out;
  // The last argument 0 gives window pixels, with the centre at (640, 480). With 1 the result is
  // in the 640 x 480 space, with the centre at (320, 240).
  ASSERT_EQ(eng_main_device->Convert3DPointTo2D(&ahead, &out, 0), 1);
  EXPECT_NEAR(out.x, 640.0f, 1e-3f);
  EXPECT_NEAR(out.y, 480.0f, 1e-3f);
  ASSERT_EQ(eng_main_device->Convert3DPointTo2D(&ahead, &out, 1), 1);
  EXPECT_NEAR(out.x, 320.0f, 1e-3f);
  EXPECT_NEAR(out.y, 240.0f, 1e-3f);
  EXPECT_EQ(eng_main_device->Convert3DPointTo2D(nullptr, &out, 0), 0);

  float x = 9, y = 9;
  // The ray through the centre pixel meets the plane at -1 on the axis the camera looks along at
  // (0, 0), the camera's own axis.
  ASSERT_EQ(eng_main_device->GetScreenPointInFullScreen(640, 480, -1.0f, &x, &y), 1);
  EXPECT_NEAR(x, 0.0f, 1e-5f);
  EXPECT_NEAR(y, 0.0f, 1e-5f);

  // A camera above the ground: a ground point to the screen and back.
  _Vector3d eye = {0.0f, -10.0f, 10.0f}, target = {0.0f, 0.0f, 0.0f};
  eng_main_device->SetupLookAtView(&eye, &target);
  _Vector3d ground = {2.0f, 3.0f, 0.0f};
  ASSERT_EQ(eng_main_device->Convert3DPointTo2D(&ground, &out, 0), 1);
  // The round trip goes through whole pixels via lround, so the recovered ground point may be off
  // by a pixel's worth. Hence the 0.05 slack.
  ASSERT_EQ(eng_main_device->GetScreenPointInFullScreen((int)std::lround(out.x), (int)std::lround(out.y), 0.0f, &x, &y), 1);
  EXPECT_NEAR(x, 2.0f, 0.05f);
  EXPECT_NEAR(y, 3.0f, 0.05f);
  // The same point found on the plane y = 3.
  float z = 9;
  // The XZ form intersects the plane y = 3 instead of a z plane. The same pixel should then give x
  // = 2 and z = 0.
  ASSERT_EQ(eng_main_device->GetScreenPointInViewportStructXZ(nullptr, (int)std::lround(out.x),
                                                              (int)std::lround(out.y), 3.0f, &x, &z), 1);
  EXPECT_NEAR(x, 2.0f, 0.05f);
  EXPECT_NEAR(z, 0.0f, 0.05f);
  // A pixel outside a viewport record is refused by the plane forms.
  _EngDeviceViewport small;
  EngDeviceSetViewportStructToSize(&small, 0, 0, 10, 10);
  // Pixel (100, 100) lies outside the 10 x 10 record, and a record of zero width refuses even
  // pixel (0, 0).
  EXPECT_EQ(eng_main_device->GetScreenPointInViewportStructYZ(&small, 100, 100, 0.0f, &y, &z), 0);
  EngDeviceSetViewportStructToSize(&small, 0, 0, 0, 10);
  EXPECT_EQ(eng_main_device->GetScreenPointInViewportStruct(&small, 0, 0, 0.0f, &x, &y), 0);
}

TEST_F(EngDeviceGLTransformsTest, TwoDProjectionIsIdentityOnTheDesktop)
{
  eng_main_device->UpdatePerspectiveMatrix();
  // The 2D projection is the identity. The Quad helper in the state tests does the mapping from
  // the 640 x 480 space itself.
  eng_main_device->SetProjectionMatrixFor2D();
  GLfloat m[16];
  glGetFloatv(GL_PROJECTION_MATRIX, m);
  for (int i = 0; i < 16; i++)
    EXPECT_EQ(m[i], (i % 5 == 0) ? 1.0f : 0.0f);
  EngMatrix scale;
  scale.SetScaleMatrix(2.0f);
  eng_main_device->SetProjectionMatrixToMatrix(&scale);
  glGetFloatv(GL_PROJECTION_MATRIX, m);
  EXPECT_EQ(m[0], 2.0f);
  // A null matrix leaves the stored projection untouched, so its scale of 2 remains.
  eng_main_device->SetProjectionMatrixToMatrix(nullptr);  // "No matrix."
  EXPECT_EQ(eng_main_device->GetProjectionMatrix()->m[0], 2.0f);
}

TEST_F(EngDeviceGLTransformsTest, ADrawnPointLandsWhereTheConversionSays)
{
  eng_main_device->SetPerspectiveAspect(1280.0f / 960.0f, 1);
  _Vector3d eye = {1.0f, -12.0f, 8.0f}, target = {0.0f, 0.0f, 0.0f};
  eng_main_device->SetupLookAtView(&eye, &target);
  eng_main_device->SetTransformMatrixIdentity();
  // Lighting and depth testing are off so the point shows as plain white whatever the scene holds.
  eng_main_device->TurnOffLighting();
  eng_main_device->TurnOffDepthBuffer();
  eng_main_device->SetClearColour(0, 0, 0);
  eng_main_device->ClearScreenAndDepthBuffers();
  glDisable(GL_TEXTURE_2D);
  // A 5-pixel point covers about 2 pixels on each side of its centre. The pixel 8 to the right of
  // the projected position must therefore stay black.
  glPointSize(5.0f);
  glColor3f(1, 1, 1);
  glBegin(GL_POINTS);
  glVertex3f(2.0f, 3.0f, 0.0f);
  glEnd();
  glEnable(GL_TEXTURE_2D);
  _Vector3d point = {2.0f, 3.0f, 0.0f};
  _Vector2d screen;
  // Argument 0 gives window pixels counted from the top, the same frame ReadPixel uses.
  ASSERT_EQ(eng_main_device->Convert3DPointTo2D(&point, &screen, 0), 1);
  unsigned char rgba[4];
  GLTestWindow::ReadPixel((int)screen.x, (int)screen.y, rgba);
  EXPECT_EQ(rgba[0], 255);
  GLTestWindow::ReadPixel((int)screen.x + 8, (int)screen.y, rgba);
  EXPECT_EQ(rgba[0], 0);
}

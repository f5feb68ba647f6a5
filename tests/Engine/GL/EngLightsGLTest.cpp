// Lights on a real OpenGL device: what OpenGL is given, the refusals, and the material filler.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "Engine/ALL/EngLights.h"
#include "Engine/ALL/EngMaterials.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

class EngLightsGLTest : public RenderGLTest
{
protected:
  // Each test starts from the directional system with default values, and a cleared log so it sees
  // only its own messages.
  void SetUp() override
  {
    RenderGLTest::SetUp();
    EngLightsInit();
    EngLightsSetDirectionalLightSystem();
    render_test::ClearLog();
  }

  static void ExpectLight(GLenum light, GLenum what, float r, float g, float b, float a)
  {
    // The -1 preset makes any component that glGetLightfv leaves unwritten fail the check.
    float v[4] = {-1, -1, -1, -1};
    glGetLightfv(light, what, v);
    EXPECT_NEAR(v[0], r, 1e-5);
    EXPECT_NEAR(v[1], g, 1e-5);
    EXPECT_NEAR(v[2], b, 1e-5);
    EXPECT_NEAR(v[3], a, 1e-5);
  }
};

TEST_F(EngLightsGLTest, DefaultsGoToOpenGLWithTheDirectionalSystem)
{
  EXPECT_EQ(EngLightsGetLightSystem(), 0);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
  ExpectLight(GL_LIGHT0, GL_DIFFUSE, 0.8f, 0.8f, 0.8f, 1);
  // The w component is 0, so OpenGL treats the light as a direction, not a position.
  ExpectLight(GL_LIGHT0, GL_POSITION, 0, 1, 5, 0);
  float ambient[4];
  glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
  EXPECT_NEAR(ambient[0], 0.2f, 1e-5);
  EXPECT_NEAR(ambient[3], 1.0f, 1e-5);
}

TEST_F(EngLightsGLTest, UnknownSystemIsRefusedAndTheOldOneKept)
{
  EngLightsSetOnePointLightSystem();
  // System 3 is refused with a log line. The one-point system and its single light stay in place.
  EngLightsSetLightSystem(3);
  EXPECT_TRUE(render_test::LogContains("Unknown light sytem (3)"));
  EXPECT_EQ(EngLightsGetLightSystem(), 1);
  EXPECT_EQ(elgl_num_point_lights, 1);
}

TEST_F(EngLightsGLTest, DirectionalColourIsBrightenedAndCanLockTheSpecular)
{
  EngLightsSetDirectionalLightColour(1, 1, 1);
  // The given colour is multiplied by 1.3: 1 → 1.3. Specular stays black until it is locked.
  ExpectLight(GL_LIGHT0, GL_DIFFUSE, 1.3f, 1.3f, 1.3f, 1);
  ExpectLight(GL_LIGHT0, GL_SPECULAR, 0, 0, 0, 1);
  EngLightsLockDirectionalSpecularColourWithMainColour(1);
  // Locked, the specular follows the brightened main colour.
  ExpectLight(GL_LIGHT0, GL_SPECULAR, 1.3f, 1.3f, 1.3f, 1);
  // An own specular colour unlocks it again.
  EngLightsSetDirectionalSpecularColour(0.5f, 0, 0);
  // Setting a specular colour of its own brightens it too: 0.5 × 1.3 = 0.65.
  ExpectLight(GL_LIGHT0, GL_SPECULAR, 0.65f, 0, 0, 1);
  EngLightsSetDirectionalLightLevels(0.5f, 0.5f, 0.5f, 0.1f, 0.2f, 0.3f);
  // The levels' ambient part goes to OpenGL unbrightened. Diffuse 0.5 becomes 0.65.
  ExpectLight(GL_LIGHT0, GL_AMBIENT, 0.1f, 0.2f, 0.3f, 1);
  ExpectLight(GL_LIGHT0, GL_DIFFUSE, 0.65f, 0.65f, 0.65f, 1);
}

TEST_F(EngLightsGLTest, PlacingALightResetsTheModelViewMatrix)
{
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(3, 4, 5);
  EngLightsSetDirectionalLightDirection(0, 0, 1);
  float m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  // After placing the light, the modelview has no translation left. The direction is therefore
  // passed in eye space as given.
  EXPECT_FLOAT_EQ(m[12], 0);
  EXPECT_FLOAT_EQ(m[13], 0);
  EXPECT_FLOAT_EQ(m[14], 0);
  ExpectLight(GL_LIGHT0, GL_POSITION, 0, 0, 1, 0);
  _Vector3d dir;
  EngLightsGetDirectionalLightDirection(&dir);
  EXPECT_FLOAT_EQ(dir.z, 1);
}

TEST_F(EngLightsGLTest, DirectionalSettersNeedTheDirectionalSystem)
{
  EngLightsSetTwoPointsLightSystem();
  EngLightsSetDirectionalLightColour(1, 0, 0);
  EXPECT_TRUE(render_test::LogContains("Directional light system not setup"));
  // The refused setter leaves the stored diffuse at its default of 0.8.
  EXPECT_FLOAT_EQ(elgl_directional_light.diffuse[0], 0.8f);
}

TEST_F(EngLightsGLTest, PointLightNumbersAreChecked)
{
  EngLightsSetPointLightPos(0, 1, 2, 3);
  EXPECT_TRUE(render_test::LogContains("Point light system not setup"));
  render_test::ClearLog();

  EngLightsSetOnePointLightSystem();
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
  EngLightsSetPointLightPos(1, 1, 2, 3);
  EXPECT_TRUE(render_test::LogContains("Invalid point light number <1>"));
  // The refused position leaves light 1's stored x at its default of -10.
  EXPECT_FLOAT_EQ(elgl_point_lights[1].pos[0], -10);

  EngLightsSetTwoPointsLightSystem();
  EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
  EngLightsSetPointLightPos(1, 1, 2, 3);
  // Point lights have w = 1, so OpenGL treats them as positions.
  ExpectLight(GL_LIGHT1, GL_POSITION, 1, 2, 3, 1);
  EngLightsSetPointLightRelativeToCamera_GL(1, 1);
  EXPECT_TRUE(render_test::LogContains("Not implmented anymore - add if needed"));
}

TEST_F(EngLightsGLTest, APointRecordComesBackAsItWasGiven)
{
  EngLightsSetTwoPointsLightSystem();
  _EngLightsPointInfo info;
  EngLightsSetPointInfoAttrDefaults_GL(&info);
  EngLightsSetPointInfoAttrColours(&info, 0.5f, 0.25f, 0.125f, 0.1f, 0.2f, 0.3f);
  EngLightsSetPointInfoAttrSpecularColoursSameAsMainColours(&info, 1);
  EngLightsSetPointInfoAttrPos(&info, 4, 5, 6);
  EngLightsSetPointInfoAttrAttenuation(&info, 1, 0.5f, 0.25f);
  EngLightsSetPointLightAttributesEx(1, &info);
  // The attribute setter and the Ex call each apply the 1.3 boost, so 0.5 reaches OpenGL as 0.5 ×
  // 1.69.
  ExpectLight(GL_LIGHT1, GL_DIFFUSE, 0.5f * 1.3f * 1.3f, 0.25f * 1.3f * 1.3f, 0.125f * 1.3f * 1.3f, 1);
  float linear = 0;
  glGetLightfv(GL_LIGHT1, GL_LINEAR_ATTENUATION, &linear);
  EXPECT_FLOAT_EQ(linear, 0.5f);

  _EngLightsPointInfo back;
  EngLightsGetPointLightAttributes_GL(1, &back);
  // Reading back undoes the boost, so the values match what was given, within float rounding.
  for (int i = 0; i < 4; i++)
  {
    EXPECT_NEAR(back.diffuse[i], info.diffuse[i], 1e-5);
    EXPECT_NEAR(back.specular[i], info.specular[i], 1e-5);
    EXPECT_FLOAT_EQ(back.ambient[i], info.ambient[i]);
    EXPECT_FLOAT_EQ(back.pos[i], info.pos[i]);
  }

  // The boost is divided out again: 0.65 comes back as the very same float.
  info.diffuse[0] = 0.65f;
  EngLightsSetPointLightAttributesEx(1, &info);
  EngLightsGetPointLightAttributes_GL(1, &back);
  EXPECT_EQ(back.diffuse[0], 0.65f);

  // A null record is refused with a log line.
  EngLightsSetPointLightAttributesEx(0, nullptr);
  EXPECT_TRUE(render_test::LogContains("Invalid parameter"));
}

TEST_F(EngLightsGLTest, SixteenFloatFormBrightensTwice)
{
  EngLightsSetOnePointLightSystem();
  EngLightsSetPointLightAttributes(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 1, 0, 0, 0);
  // Same double boost through the sixteen-float call: 1 × 1.3 × 1.3 = 1.69.
  EXPECT_NEAR(elgl_point_lights[0].diffuse[0], 1.69f, 1e-5);
  EXPECT_FLOAT_EQ(elgl_point_lights[0].pos[3], 1);
}

TEST_F(EngLightsGLTest, LocalViewerAndAmbientLevel)
{
  EngLightsSetSpecularColourLocalViewpoint_GL(1);
  GLint local = 0;
  glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &local);
  EXPECT_EQ(local, 1);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
  // Setting OpenGL to 0 directly first shows that -1 rewrites the stored value, not OpenGL's own.
  EngLightsSetSpecularColourLocalViewpoint_GL(-1);  // reapplies the stored switch
  glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &local);
  EXPECT_EQ(local, 1);
  EngLightsSetSpecularColourLocalViewpoint_GL(0);

  EngLightsSetOverallAmbientLightLevel(0.5f);
  float ambient[4];
  glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
  EXPECT_FLOAT_EQ(ambient[1], 0.5f);
  // Puts back the 0.2 default so later tests start as usual.
  EngLightsSetOverallAmbientLightLevel(0.2f);
}

TEST_F(EngLightsGLTest, LightColourReachesALitQuad)
{
  // A white quad facing the light: the light's colour shows on screen.
  EngLightsSetOverallAmbientLightLevel(0);
  EngLightsSetDirectionalLightColour(0, 0.5f, 0);
  EngLightsSetDirectionalLightDirection(0, 0, 1);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_COLOR_MATERIAL);
  float white[4] = {1, 1, 1, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
  // Depth and culling are switched off for the draw and restored afterwards, so later tests find
  // them as they were.
  char depth = eng_main_device->TurnOffDepthBufferIfNeeded();
  GLboolean culling = glIsEnabled(GL_CULL_FACE);
  glDisable(GL_CULL_FACE);
  eng_main_device->TurnOnLighting();
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  glVertex3f(-1, -1, 0);
  glVertex3f(1, -1, 0);
  glVertex3f(1, 1, 0);
  glVertex3f(-1, 1, 0);
  glEnd();
  eng_main_device->TurnOffLighting();
  if (culling)
    glEnable(GL_CULL_FACE);
  if (depth)
    eng_main_device->TurnOnDepthBuffer();
  std::vector<unsigned char> p = Pixel(320, 240);
  EXPECT_LE(p[0], 2);
  // The lit green is 0.5 × 1.3 = 0.65 of 255 ≈ 165.75. Red and blue stay near 0.
  EXPECT_NEAR(p[1], 166, 3);  // 0.5 x 1.3 of 255
  EXPECT_LE(p[2], 2);
  EngLightsSetOverallAmbientLightLevel(0.2f);
}

TEST_F(EngLightsGLTest, MaterialsAreNotPresent)
{
  EngMaterialsUseAdvancedMaterials(0);
  EXPECT_FALSE(render_test::LogContains("Not present"));
  // Only asking to turn advanced materials on logs. They stay off either way.
  EngMaterialsUseAdvancedMaterials(1);
  EXPECT_TRUE(render_test::LogContains("Not present"));
  EXPECT_EQ(EngMaterialsAreAdvancedMaterialsOn(), 0);
}

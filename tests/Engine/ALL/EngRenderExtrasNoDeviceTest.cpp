// Without the OpenGL device the lights and meshes do nothing and report nothing.
#include <gtest/gtest.h>

#include "Engine/ALL/EngLights.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngXfile.h"
#include "tests/Engine/ALL/RenderTestSupport.h"

// With no device, the light setters leave their globals as they were: the light system stays 0 and
// point light 1 keeps its x of -10. Loading a mesh returns 0, it is not OK, and rendering writes
// nothing to the debug log.
TEST(EngRenderExtrasNoDeviceTest, LightsAndMeshesNeedTheOpenGLDevice)
{
  // The device type is a global that other tests read, so it is saved here and put back at the
  // end.
  _EngDeviceType kept = eng_main_device_type;
  eng_main_device_type = ENG_DEVICE_TYPE_NONE;
  render_test::ClearLog();
  EngLightsSetLightSystem(3);
  EngLightsSetTwoPointsLightSystem();
  EngLightsSetPointLightPos(1, 1, 2, 3);
  EXPECT_EQ(EngLightsGetLightSystem(), 0);
  EXPECT_EQ(elgl_light_system, 0);
  EXPECT_FLOAT_EQ(elgl_point_lights[1].pos[0], -10);

  EngXfile mesh;
  EXPECT_EQ(mesh.LoadFromFile(nullptr, (char*)"any.x", 1, 1, 1, nullptr, 0, 0, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(mesh.IsOk(), 0);
  EXPECT_EQ(mesh.RenderPart(0, 0, 0, 0, 0, nullptr, nullptr), 0);
  mesh.Render();
  EXPECT_EQ(DebugGetNumMessages(), 0);
  // The checks above are EXPECTs, which do not stop the test, so this restore always runs.
  eng_main_device_type = kept;
}

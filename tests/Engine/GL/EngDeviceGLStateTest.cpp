// Render state on a real context: 2D mode, the 19 blending presets and their cache and save
// slots, depth, lighting, culling, viewports and cropping, checked by drawing and reading back.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/GL/EngDeviceGL.h"
#include "tests/support/GLTestWindow.h"

namespace
{
class EngDeviceGLStateTest : public ::testing::Test
{
protected:
  // Each test picks its own window size here rather than in SetUp, because 2D mode maps one fixed
  // 640 x 480 space onto whatever size the window has. TearDown closes the window after every
  // test, so each test starts on a new context.
  void Open(int w, int h) { ASSERT_TRUE(GLTestWindow::Open(w, h)); }
  void SetUp() override {}
  void TearDown() override { GLTestWindow::Close(); }

  // A flat quad of the 640 x 480 space, drawn in 2D mode.
  static void Quad(float x, float y, float w, float h, float r, float g, float b, float a)
  {
    // Texturing is switched off so the quad shows its flat colour. It is switched back on
    // afterwards, and the colour is reset to white, so later textured drawing is not tinted.
    glDisable(GL_TEXTURE_2D);
    glColor4f(r, g, b, a);
    // This turns the 640 x 480 space, whose y runs down, into normalised device coordinates, whose
    // y runs up. It relies on 2D mode's projection leaving these values as they are. For example,
    // x = 100 gives 100 / 320 - 1 = -0.6875, and y = 100 gives a top edge of (480 - 100) / 240 - 1
    // ≈ 0.583.
    float l = x / 320.0f - 1.0f, rr = (x + w) / 320.0f - 1.0f;
    float t = (480.0f - y) / 240.0f - 1.0f, bt = (480.0f - (y + h)) / 240.0f - 1.0f;
    glBegin(GL_QUADS);
    glVertex2f(l, bt);
    glVertex2f(rr, bt);
    glVertex2f(rr, t);
    glVertex2f(l, t);
    glEnd();
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
  }

  // Only red, green and blue are compared, and alpha is ignored. The default slack of 2 absorbs
  // 8-bit rounding. Pixel coordinates count from the window's top-left, as the viewport test below
  // shows.
  static void ExpectPixel(int x, int y, int r, int g, int b, int tolerance = 2)
  {
    unsigned char rgba[4];
    GLTestWindow::ReadPixel(x, y, rgba);
    EXPECT_NEAR(rgba[0], r, tolerance) << "red at " << x << "," << y;
    EXPECT_NEAR(rgba[1], g, tolerance) << "green at " << x << "," << y;
    EXPECT_NEAR(rgba[2], b, tolerance) << "blue at " << x << "," << y;
  }

  static void ClearTo(float r, float g, float b)
  {
    eng_main_device->SetClearColour(r, g, b);
    eng_main_device->ClearScreenAndDepthBuffers();
  }
};

// One GL blend factor for one channel.
float Factor(int factor, float src, float src_alpha, float dst, float dst_alpha)
{
  // This mirrors GL's per-channel blend factor so the test can predict the blended result. Any
  // factor not listed gives -1, which drives the expected value far off so the check fails loudly.
  switch (factor)
  {
  case GL_ZERO:
    return 0.0f;
  case GL_ONE:
    return 1.0f;
  case GL_SRC_COLOR:
    return src;
  case GL_ONE_MINUS_SRC_COLOR:
    return 1.0f - src;
  case GL_SRC_ALPHA:
    return src_alpha;
  case GL_ONE_MINUS_SRC_ALPHA:
    return 1.0f - src_alpha;
  case GL_DST_ALPHA:
    return dst_alpha;
  case GL_ONE_MINUS_DST_ALPHA:
    return 1.0f - dst_alpha;
  case GL_DST_COLOR:
    return dst;
  case GL_ONE_MINUS_DST_COLOR:
    return 1.0f - dst;
  default:
    return -1.0f;
  }
}
}  // namespace

TEST_F(EngDeviceGLStateTest, TwoDModeMapsTheVirtualSpaceOntoTheWindow)
{
  Open(1280, 960);
  ClearTo(0, 0, 0);
  // Quad 100..150 in the virtual space becomes pixels 200..300 on a 1280 x 960 window. Pixels 201
  // and 298 fall just inside that span, while 198 and 302 fall just outside it.
  eng_main_device->PrepareFor2D(1);
  Quad(100, 100, 50, 50, 1, 0, 0, 1);
  eng_main_device->RestoreAfter2D();
  // 640 x 480 units scaled by 2.
  ExpectPixel(201, 201, 255, 0, 0);
  ExpectPixel(298, 298, 255, 0, 0);
  ExpectPixel(198, 250, 0, 0, 0);
  ExpectPixel(250, 302, 0, 0, 0);
}

TEST_F(EngDeviceGLStateTest, EveryBlendingPresetBlendsAsItsFactorsSay)
{
  Open(640, 480);
  struct Pair
  {
    int source, destination;
  };
  // The presets are indexed by preset number 0..18. Each pair is the source and destination factor
  // that EnableBlendingType must report for that index.
  const Pair presets[19] = {{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},   {GL_SRC_ALPHA, GL_SRC_ALPHA},
                            {GL_SRC_ALPHA, GL_DST_COLOR},             {GL_ONE, GL_SRC_ALPHA},
                            {GL_SRC_COLOR, GL_SRC_ALPHA},             {GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR},
                            {GL_ONE_MINUS_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR}, {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
                            {GL_SRC_ALPHA, GL_ONE},                   {GL_SRC_COLOR, GL_ONE_MINUS_SRC_ALPHA},
                            {GL_ONE, GL_ONE},                         {GL_ONE_MINUS_SRC_ALPHA, GL_ONE},
                            {GL_ONE_MINUS_SRC_COLOR, GL_ONE},         {GL_DST_COLOR, GL_ZERO},
                            {GL_ZERO, GL_ONE_MINUS_SRC_COLOR},        {GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA},
                            {GL_SRC_COLOR, GL_ONE},                   {GL_ONE, GL_ONE_MINUS_SRC_COLOR},
                            {GL_DST_COLOR, GL_ONE}};
  const float src[4] = {0.8f, 0.4f, 0.2f, 0.6f};
  const float dst[3] = {0.1f, 0.5f, 0.9f};
  for (int preset = 0; preset < 19; preset++)
  {
    ClearTo(dst[0], dst[1], dst[2]);
    eng_main_device->PrepareFor2D(1);
    eng_main_device->EnableBlendingType(preset);
    char on = 0;
    int s = 0, d = 0;
    // The factors read back from the device are also the ones that feed the expected colour below.
    // The check therefore covers both the device's report and what GL actually drew.
    EXPECT_EQ(eng_main_device->GetBlendingState(&on, &s, &d), 1);
    EXPECT_EQ(s, presets[preset].source) << preset;
    EXPECT_EQ(d, presets[preset].destination) << preset;
    Quad(0, 0, 640, 480, src[0], src[1], src[2], src[3]);
    eng_main_device->DisableBlending();
    eng_main_device->RestoreAfter2D();
    unsigned char rgba[4];
    GLTestWindow::ReadPixel(320, 240, rgba);
    for (int c = 0; c < 3; c++)
    {
      // The blend result is src times its factor plus dst times its factor, with destination alpha
      // taken as 1. For preset 0 on red this gives 0.8 * 0.6 + 0.1 * 0.4 = 0.52, about 133 out of
      // 255.
      float expected = src[c] * Factor(s, src[c], src[3], dst[c], 1.0f) + dst[c] * Factor(d, src[c], src[3], dst[c], 1.0f);
      // The framebuffer saturates, so the expected value is clamped. For preset 10 (ONE, ONE) on
      // blue, 0.2 + 0.9 = 1.1 becomes 1.0, which reads as 255.
      expected = expected > 1.0f ? 1.0f : expected;
      EXPECT_NEAR(rgba[c], expected * 255.0f, 2.5f) << "preset " << preset << " channel " << c;
    }
  }
}

TEST_F(EngDeviceGLStateTest, BlendingCacheAndItsInvalidPreset)
{
  Open(640, 480);
  eng_main_device->EnableBlendingType(0);
  // The second call asks for the preset already in the cache, and GL blending must still end up
  // enabled.
  eng_main_device->EnableBlendingType(0);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  // Only presets 0..18 exist, so the factors from preset 0 must survive this call.
  eng_main_device->EnableBlendingType(19);  // "Invalid Type 19": nothing changes
  int s = 0, d = 0;
  eng_main_device->GetBlendingState(nullptr, &s, &d);
  EXPECT_EQ(s, GL_SRC_ALPHA);
  EXPECT_EQ(d, GL_ONE_MINUS_SRC_ALPHA);
  // Code that changes GL blending itself reports it.
  glDisable(GL_BLEND);
  // Code outside the device disabled GL_BLEND by itself. This call brings the cache into line,
  // recording blending as off with factors ONE, ONE, and makes no GL blend call of its own.
  eng_main_device->OverwriteBlendingFlags(0, GL_ONE, GL_ONE);
  EXPECT_EQ(eng_main_device->IsBlendingEnabled(), 0);
  // Blending is enabled, but the cached factors already equal ONE, ONE, so glBlendFunc is skipped.
  // GL is left holding SRC_ALPHA from preset 0, which the next check exposes.
  eng_main_device->SetBlendingState(1, GL_ONE, GL_ONE);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  GLint gl_src = 0;
  glGetIntegerv(GL_BLEND_SRC, &gl_src);
  EXPECT_EQ(gl_src, GL_SRC_ALPHA);  // the cache thought GL_ONE was set: no call was made
  eng_main_device->SetBlendingState(0, 0, 0);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));

  // A rebuilt device forgets the factors, so the first preset on it always sets them.
  eng_main_device->EnableBlendingType(0);
  // After the device is rebuilt, both cached factors read -1. That matches no real factor, so
  // re-selecting preset 0 cannot be mistaken for a cache hit.
  ASSERT_TRUE(eng_main_window->RecreateDevice());
  eng_main_device->GetBlendingState(nullptr, &s, &d);
  EXPECT_EQ(s, -1);
  EXPECT_EQ(d, -1);
  eng_main_device->EnableBlendingType(0);
  glGetIntegerv(GL_BLEND_SRC, &gl_src);
  EXPECT_EQ(gl_src, GL_SRC_ALPHA);
}

TEST_F(EngDeviceGLStateTest, SaveSlotsDoNotNest)
{
  Open(640, 480);
  // Preset 10 is ONE, ONE in the table above. It is the state the save slot must later bring back.
  eng_main_device->EnableBlendingType(10);
  EXPECT_EQ(eng_main_device->SaveOrRestoreBlendingState(1), 1);
  eng_main_device->EnableBlendingType(0);
  // A full slot refuses a second save and keeps its first contents. That is why the restore below
  // yields ONE, ONE rather than preset 0.
  EXPECT_EQ(eng_main_device->SaveOrRestoreBlendingState(1), 0);  // "Already saved"
  EXPECT_EQ(eng_main_device->SaveOrRestoreBlendingState(0), 1);
  int s = 0, d = 0;
  eng_main_device->GetBlendingState(nullptr, &s, &d);
  EXPECT_EQ(s, GL_ONE);
  EXPECT_EQ(d, GL_ONE);
  // Restoring empties the slot, so a second restore finds nothing to bring back.
  EXPECT_EQ(eng_main_device->SaveOrRestoreBlendingState(0), 0);  // "Not saved"

  // The second slot also brings back lighting and 2D mode.
  eng_main_device->TurnOnLighting();
  // This slot holds the blending, lighting and 2D-mode flags together. Like the first slot, it can
  // be restored only once per save.
  EXPECT_EQ(eng_main_device->SaveOrRestoreBlendingLightingAnd2DStates(1), 1);
  eng_main_device->PrepareFor2D(1);
  eng_main_device->DisableBlending();
  // The restore leaves 2D mode, switches GL lighting back on and re-enables blending, undoing the
  // three changes made since the save.
  EXPECT_EQ(eng_main_device->SaveOrRestoreBlendingLightingAnd2DStates(0), 1);
  EXPECT_EQ(eng_main_device->Is2dPrepared(), 0);
  EXPECT_EQ(eng_main_device->IsLightingOn(), 1);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_EQ(eng_main_device->IsBlendingEnabled(), 1);
  EXPECT_EQ(eng_main_device->SaveOrRestoreBlendingLightingAnd2DStates(0), 0);
}

TEST_F(EngDeviceGLStateTest, TwoDModeSwitchesLightingAndDepthAndRestoresThem)
{
  Open(640, 480);
  eng_main_device->TurnOnLighting();
  ASSERT_EQ(eng_main_device->IsDepthBufferOn(), 1);
  eng_main_device->PrepareFor2D(1);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  // Returning 0 tells the caller that 2D mode was already active, so the caller must not call
  // RestoreAfter2D itself.
  EXPECT_EQ(eng_main_device->PrepareFor2DIfNeeded(1), 0);  // already in 2D: do not restore
  GLfloat m[16];
  glGetFloatv(GL_PROJECTION_MATRIX, m);
  // In 2D mode the projection has a scale of 1 on x and no z translation, so the Quad helper's
  // device coordinates pass through unchanged.
  EXPECT_EQ(m[0], 1.0f);
  EXPECT_EQ(m[14], 0.0f);
  eng_main_device->RestoreAfter2D();
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(eng_main_device->RestoreAfter2DIfNeeded(), 0);

  // With argument 0, the 2D switch leaves GL lighting on. Only depth testing is turned off.
  eng_main_device->PrepareFor2D(0);  // lighting left alone
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  eng_main_device->RestoreAfter2D();
  // Restoring when not in 2D mode changes nothing.
  eng_main_device->RestoreAfter2D();  // "Not prepared"
  // The IfNeeded forms return 1 only when they actually entered or left 2D mode.
  EXPECT_EQ(eng_main_device->PrepareFor2DIfNeeded(0), 1);
  EXPECT_EQ(eng_main_device->RestoreAfter2DIfNeeded(), 1);
}

TEST_F(EngDeviceGLStateTest, AStateResetIn2DKeepsLightingOffAsTwoDModeLeftIt)
{
  Open(640, 480);
  eng_main_device->TurnOnLighting();
  eng_main_device->PrepareFor2D(1);
  // The reset keeps the 2D flag and reports lighting as off, matching what GL has. RestoreAfter2D
  // still re-enables lighting, so the state saved before 2D survives the reset.
  eng_main_device->MiscResetVariables();
  EXPECT_EQ(eng_main_device->Is2dPrepared(), 1);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_EQ(eng_main_device->IsLightingOn(), 0);
  eng_main_device->RestoreAfter2D();
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

TEST_F(EngDeviceGLStateTest, DepthLightingAndCullingSwitches)
{
  Open(640, 480);
  // While the depth buffer is marked as not in use, TurnOnDepthBuffer must leave GL_DEPTH_TEST
  // off. Marking it in use turns the test on at once.
  eng_main_device->UseDepthBuffer(0);
  eng_main_device->TurnOnDepthBuffer();  // not in use: nothing
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(eng_main_device->IsDepthBufferOn(), 0);
  eng_main_device->UseDepthBuffer(1);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  // The IfNeeded forms return 1 only when they changed something, so a second call in the same
  // state returns 0.
  EXPECT_EQ(eng_main_device->TurnOffDepthBufferIfNeeded(), 1);
  EXPECT_EQ(eng_main_device->TurnOffDepthBufferIfNeeded(), 0);
  eng_main_device->TurnOnDepthBuffer();
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

  eng_main_device->TurnOffLighting();
  EXPECT_EQ(eng_main_device->TurnOffLightingIfNeeded(), 0);
  EXPECT_EQ(eng_main_device->TurnOnLightingIfNeeded(), 1);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));

  // Argument 0 means one-sided polygons, which turns culling on. Argument 1 turns culling off.
  eng_main_device->ShowTwoSidedPolygons(0);
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_EQ(eng_main_device->ShowTwoSidedPolygonsIfNeeded(1), 0);
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
  EXPECT_EQ(eng_main_device->AreTwoSidedPolygonsOn(), 1);
  // Draw order 0 maps to clockwise front faces and 1 maps to counter-clockwise.
  eng_main_device->SetPolygonDrawOrder(0);
  GLint front = 0;
  glGetIntegerv(GL_FRONT_FACE, &front);
  EXPECT_EQ(front, GL_CW);
  eng_main_device->SetPolygonDrawOrder(1);
  glGetIntegerv(GL_FRONT_FACE, &front);
  EXPECT_EQ(front, GL_CCW);
  EXPECT_EQ(eng_main_device->DrawSpecularHighlightsOnTopOfTexture_GL(1), 1);
  GLint control = 0;
  glGetIntegerv(GL_LIGHT_MODEL_COLOR_CONTROL, &control);
  EXPECT_EQ(control, GL_SEPARATE_SPECULAR_COLOR);
}

TEST_F(EngDeviceGLStateTest, ViewportsCountFromTheTopAndLimitDrawing)
{
  Open(640, 480);
  eng_main_device->SetViewportToSize(10, 20, 100, 50);
  GLint v[4];
  glGetIntegerv(GL_VIEWPORT, v);
  EXPECT_EQ(v[0], 10);
  // The viewport's y counts from the top, but GL's counts from the bottom. So 480 - 20 - 50 = 410.
  EXPECT_EQ(v[1], 410);
  EXPECT_EQ(v[2], 100);
  EXPECT_EQ(v[3], 50);
  EXPECT_EQ(eng_main_device->IsViewportFullScreen(), 0);
  _EngDeviceViewport current;
  eng_main_device->GetCurrentViewport(&current);
  // The stored record keeps the top-based y of 20, not GL's 410.
  EXPECT_EQ(current.x, 10);
  EXPECT_EQ(current.y, 20);
  EXPECT_EQ(current.max_depth, 1.0f);

  // A full-window quad fills only the viewport.
  ClearTo(0, 0, 0);
  eng_main_device->PrepareFor2D(1);
  Quad(0, 0, 640, 480, 0, 1, 0, 1);
  eng_main_device->RestoreAfter2D();
  // The viewport covers pixels 10..110 across and 20..70 down. (11, 21) and (108, 68) lie inside
  // it; (8, 21) lies to its left and (50, 72) lies below it.
  ExpectPixel(11, 21, 0, 255, 0);
  ExpectPixel(108, 68, 0, 255, 0);
  ExpectPixel(8, 21, 0, 0, 0);
  ExpectPixel(50, 72, 0, 0, 0);

  // A null size means the whole window.
  eng_main_device->SetViewportToSize((const _Dimension*)nullptr);
  EXPECT_EQ(eng_main_device->IsViewportFullScreen(), 1);
  EXPECT_EQ(eng_main_device->GetCurrentViewport()->width, 640);
  _EngDeviceViewport record;
  EngDeviceSetViewportStructToSize(&record, 1, 2, 3, 4);
  eng_main_device->SetViewportToViewportStruct(&record);
  glGetIntegerv(GL_VIEWPORT, v);
  // The record (1, 2, 3, 4) becomes GL y = 480 - 2 - 4 = 474.
  EXPECT_EQ(v[1], 480 - 6);
}

TEST_F(EngDeviceGLStateTest, RatioedViewportsAndCropsScaleWithTheWindow)
{
  Open(1280, 960);
  // On a 1280 x 960 window the ratio is 2, so this becomes x 20, y 40, width 200 and height 100.
  // GL's y is then 960 - 40 - 100 = 820.
  eng_main_device->SetViewportToSizeRatioed(10, 20, 100, 50);
  GLint v[4];
  glGetIntegerv(GL_VIEWPORT, v);
  EXPECT_EQ(v[0], 20);
  EXPECT_EQ(v[1], 960 - 140);
  EXPECT_EQ(v[2], 200);
  EXPECT_EQ(v[3], 100);
  eng_main_device->SetViewportFullScreen();

  // The ratioed crop (0, 0, 320, 240) covers pixels 0..640 by 0..480 from the top. Its GL scissor
  // y is therefore 960 - 0 - 480 = 480.
  eng_main_device->CropToAreaRatioed(0, 0, 320, 240);
  EXPECT_EQ(eng_main_device->IsCropOn(), 1);
  GLint box[4];
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_EQ(box[0], 0);
  EXPECT_EQ(box[1], 480);
  EXPECT_EQ(box[2], 640);
  EXPECT_EQ(box[3], 480);
  // Clearing with the crop on touches only the top-left quarter.
  eng_main_device->TurnOffCrop();
  ClearTo(0, 0, 0);
  eng_main_device->CropToAreaRatioed(0, 0, 320, 240);
  ClearTo(1, 1, 1);
  eng_main_device->TurnOffCrop();
  EXPECT_EQ(eng_main_device->IsCropOn(), 0);
  ExpectPixel(10, 10, 255, 255, 255);
  ExpectPixel(639, 479, 255, 255, 255);
  ExpectPixel(641, 10, 0, 0, 0);
  ExpectPixel(10, 481, 0, 0, 0);

  // Unratioed values are used as pixels: 960 - 20 - 50 = 890.
  eng_main_device->CropToArea(10, 20, 100, 50);
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_EQ(box[1], 960 - 70);
  _Dimension area = {10.5f, 20.5f, 100.7f, 50.2f};
  // Fractional sizes are truncated: 10.5 gives 10, 100.7 gives 100, and the GL y is (int) 889.3 =
  // 889.
  eng_main_device->CropToArea(&area);
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_EQ(box[0], 10);
  EXPECT_EQ(box[1], (int)(960 - 20.5f - 50.2f));
  EXPECT_EQ(box[2], 100);

  // Inside a sub-viewport the crop is scaled by the viewport's share of the window.
  eng_main_device->SetViewportToSize(640, 0, 640, 480);
  // The viewport is the window's top-right quarter, half its width. The window ratio of 2 times
  // that share of 0.5 leaves a scale of 1. The 320 x 240 crop therefore stays 320 x 240, moved
  // right by the viewport's x of 640.
  eng_main_device->CropToAreaInViewportRatioed(0, 0, 320, 240);
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_EQ(box[0], 640);
  EXPECT_EQ(box[1], 960 - 240);
  EXPECT_EQ(box[2], 320);
  EXPECT_EQ(box[3], 240);
  eng_main_device->TurnOffCrop();
  eng_main_device->SetViewportFullScreen();
}

TEST(EngDeviceViewportStructTest, RecordHelpers)
{
  _EngDeviceViewport v;
  EngDeviceSetViewportStructToSize(&v, 1, 2, 3, 4);
  EXPECT_EQ(v.x, 1);
  EXPECT_EQ(v.height, 4);
  // A record set by size always spans the full 0..1 depth range.
  EXPECT_EQ(v.min_depth, 0.0f);
  EXPECT_EQ(v.max_depth, 1.0f);
  EngDeviceResetViewportStruct(&v);
  EXPECT_EQ(v.width, 0);
  // A null record is accepted without effect.
  EngDeviceResetViewportStruct(nullptr);
  // The window ratios are globals shared with other tests, so they are saved here and put back at
  // the end.
  float saved_x = eng_main_window_x_ratio, saved_y = eng_main_window_y_ratio;
  eng_main_window_x_ratio = 1.5f;
  eng_main_window_y_ratio = 2.0f;
  // Each value is multiplied by its ratio and truncated: 3 * 1.5 = 4.5 gives 4, 5 * 2 = 10, 7 *
  // 1.5 = 10.5 gives 10, and 9 * 2 = 18.
  EngDeviceSetViewportStructToSizeRatioed(&v, 3, 5, 7, 9);
  EXPECT_EQ(v.x, 4);  // 4.5 rounds toward zero
  EXPECT_EQ(v.y, 10);
  EXPECT_EQ(v.width, 10);  // 10.5
  EXPECT_EQ(v.height, 18);
  eng_main_window_x_ratio = saved_x;
  eng_main_window_y_ratio = saved_y;
}

// Animated pictures drawn on a real OpenGL device and read back: placement in the draw area,
// rotation, fades, blending and the loading of their textures.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngPicture.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"
#include "tests/Engine/GL/TgaTestFile.h"

namespace {

// Shared between RedirectTexture and the test that installs it: the number of calls and the file
// name handed back.
char eng_picture_test_cb_calls = 0;
std::string eng_picture_test_cb_file;

// Texture-file callback that ignores both names it is given. It writes the stored file name into
// out (snprintf cuts it to size bytes with a terminating zero) and returns 1.
char RedirectTexture(const char*, const char*, char* out, int size)
{
  eng_picture_test_cb_calls++;
  snprintf(out, (size_t)size, "%s", eng_picture_test_cb_file.c_str());
  return 1;
}

class EngPictureGLTest : public RenderGLTest
{
protected:
  void SetUp() override
  {
    RenderGLTest::SetUp();
    dir = render_test::TempDir();
    // Each test gets an 8 by 8 quadrant picture, read back below as red top-left, green top-right,
    // blue bottom-left and white bottom-right.
    tga_test::WriteQuadrants(dir + "/quad.tga", 8);
    // The clock starts at 50; the fade test sets its times as offsets from it.
    eng_main_current_time = 50;
    eng_main_frames_per_second = 0;
    eng_main_device->PrepareFor2D(1);
    // Culling is off, so a quad is drawn whichever way its corners wind.
    glDisable(GL_CULL_FACE);
  }

  // A picture of one set whose single stage shows the quadrant texture.
  void MakePicture(EngPicture* p)
  {
    // Textures are found relative to this path. The stage must name texture 0 before
    // CreateGraphics, which loads only the textures a stage uses.
    p->SetPath(dir.c_str());
    ASSERT_EQ(p->AddTexture(nullptr, "quad.tga"), 1);
    ASSERT_EQ(p->AddSet("Main"), 1);
    Stage(p)->tex_num = 0;
    ASSERT_EQ(p->CreateGraphics(), 1);
  }

  // Texel colours may come back one step darker than full.
  static void ExpectRgb(int x, int y, int r, int g, int b)
  {
    std::vector<unsigned char> px = Pixel(x, y);
    EXPECT_NEAR(px[0], r, 2) << x << "," << y;
    EXPECT_NEAR(px[1], g, 2) << x << "," << y;
    EXPECT_NEAR(px[2], b, 2) << x << "," << y;
  }

  static EngPictureStage* Stage(EngPicture* p, int set = 0, int stage = 0)
  {
    return p->GetStage(p->GetSet(set), stage);
  }

  std::string dir;
};

}  // namespace

TEST_F(EngPictureGLTest, AFullStageFillsTheDrawAreaTheRightWayUp)
{
  EngPicture p;
  MakePicture(&p);
  p.Draw();
  // Each check sits at the centre of one quarter of the 640 by 480 window. The viewport is
  // full-screen again afterwards.
  ExpectRgb(160, 120, 255, 0, 0);
  ExpectRgb(480, 120, 0, 255, 0);
  ExpectRgb(160, 360, 0, 0, 255);
  ExpectRgb(480, 360, 255, 255, 255);
  EXPECT_TRUE(eng_main_device->IsViewportFullScreen());
}

TEST_F(EngPictureGLTest, StageAreasAreFractionsOfTheDrawArea)
{
  EngPicture p;
  MakePicture(&p);
  Stage(&p)->pos.main_area = {0.5f, 0, 0.5f, 0.5f};
  p.SetDrawArea(0, 240, 640, 240);  // the bottom half of the window
  // Worked: area x 0.5 and width 0.5 of the 640-wide draw area give x 320 to 640. Height 0.5 of
  // the 240 rows starting at 240 gives y 240 to 360. So (400, 420) below it and (160, 270) left of
  // it stay black.
  p.Draw();
  // The whole texture in the right half of the bottom half.
  ExpectRgb(400, 270, 255, 0, 0);
  ExpectRgb(600, 270, 0, 255, 0);
  ExpectRgb(400, 330, 0, 0, 255);
  ExpectRgb(400, 420, 0, 0, 0);
  ExpectRgb(160, 270, 0, 0, 0);
  ExpectRgb(400, 100, 0, 0, 0);
  EXPECT_TRUE(eng_main_device->IsViewportFullScreen());
}

TEST_F(EngPictureGLTest, PositiveAnglesTurnClockwise)
{
  EngPicture p;
  MakePicture(&p);
  EngPictureStage* s = Stage(&p);
  s->rot_flags[0] = 1;
  s->rot_values[0] = 90;
  // ResetStageVars runs after the rotation is changed, then one tick applies it before drawing.
  p.ResetStageVars(s);
  p.Tick(1);
  p.Draw();
  // Red, top-left before, is now top-right.
  ExpectRgb(480, 120, 255, 0, 0);
  ExpectRgb(480, 360, 0, 255, 0);
  ExpectRgb(160, 120, 0, 0, 255);
}

TEST_F(EngPictureGLTest, AlphaLevelWithBlendingDimsThePicture)
{
  EngPicture p;
  MakePicture(&p);
  Stage(&p)->alpha.level = 0.5f;
  Stage(&p)->alpha.blend_type = 1;
  // The stage level and the drawing alpha multiply: white 255 times 0.5 times 0.5 is about 64.
  p.DrawWithAlpha(0.5f);
  std::vector<unsigned char> px = Pixel(480, 360);
  EXPECT_NEAR(px[0], 64, 2);
  EXPECT_FALSE(eng_main_device->IsBlendingEnabled());
}

TEST_F(EngPictureGLTest, TwoStagesFadeInShowFadeOutAndHide)
{
  EngPicture p;
  MakePicture(&p);
  EngPictureSet* set = p.GetSet(0);
  // A second stage in the same set; the loop gives both stages the same texture and the same fade
  // times.
  p.AddStage(set);
  for (int i = 0; i < 2; i++)
  {
    EngPictureStage* s = Stage(&p, 0, i);
    s->tex_num = 0;
    s->alpha.blend_type = 1;
    const float times[4] = {0.5f, 0.5f, 1, 1};
    memcpy(s->alpha.times, times, sizeof(times));
    // ResetStageVars runs after the times are set so that each stage starts from them.
    p.ResetStageVars(s);
  }
  struct Case
  {
    double at;  // the second stage starts on the tick at 3.25
    int white;
  } cases[] = {{0.25, 128}, {1.0, 255}, {1.75, 128}, {2.5, 0}, {3.25, 0}, {3.5, 128}};
  for (const Case& c : cases)
  {
    // Cleared every round so the pixel read shows only this frame's blended picture over black.
    Clear(0, 0, 0);
    // Times are offsets from the 50 set in SetUp. At 3.5 the second stage is fading in, and at the
    // end it is the current stage.
    eng_main_current_time = 50 + c.at;
    p.Tick(1);
    p.Draw();
    EXPECT_NEAR(Pixel(480, 360)[0], c.white, 2) << "at " << c.at;
  }
  EXPECT_EQ(set->vars.current_stage, 1);
}

TEST_F(EngPictureGLTest, BlendTypeTwentyIsRefusedAndBlendingLeftAsItWas)
{
  EngPicture p;
  MakePicture(&p);
  Stage(&p)->alpha.blend_type = 20;
  Stage(&p)->alpha.level = 0.25f;
  // Blend type 20 is rejected with a log line. The stage is then drawn full white despite its 0.25
  // level, and blending stays off.
  p.Draw();
  EXPECT_TRUE(render_test::LogContains("Invalid blend num"));
  ExpectRgb(480, 360, 255, 255, 255);  // drawn without blending
  EXPECT_FALSE(eng_main_device->IsBlendingEnabled());
}

TEST_F(EngPictureGLTest, HiddenOrTexturelessStagesDrawNothing)
{
  EngPicture p;
  MakePicture(&p);
  // Three ways for a stage to draw nothing: hidden, no texture index, or zero width, the last
  // logged as No pos. Both checked quadrants stay black through all three draws.
  Stage(&p)->alpha.show = 0;
  p.Draw();
  Stage(&p)->alpha.show = 1;
  Stage(&p)->tex_num = -1;
  p.Draw();
  Stage(&p)->tex_num = 0;
  Stage(&p)->pos.main_area.w = 0;
  p.Draw();
  EXPECT_TRUE(render_test::LogContains("No pos."));
  ExpectRgb(480, 360, 0, 0, 0);
  ExpectRgb(160, 120, 0, 0, 0);
}

TEST_F(EngPictureGLTest, OnlyUsedTexturesAreLoadedAndASecondCreateKeepsThem)
{
  EngPicture p;
  p.SetPath(dir.c_str());
  ASSERT_EQ(p.AddTexture(nullptr, "quad.tga"), 1);
  // Two entries for the same file. The stage uses only entry 1, so only that entry is loaded.
  ASSERT_EQ(p.AddTexture(nullptr, "quad.tga"), 1);
  p.AddSet(nullptr);
  Stage(&p)->tex_num = 1;
  ASSERT_EQ(p.CreateGraphics(), 1);
  EXPECT_EQ(p.GetTexture(0)->texture, nullptr);
  ASSERT_NE(p.GetTexture(1)->texture, nullptr);
  EngTexture* loaded = p.GetTexture(1)->texture;
  // A second CreateGraphics logs and keeps the texture pointer already loaded.
  EXPECT_EQ(p.CreateGraphics(), 1);
  EXPECT_TRUE(render_test::LogContains("Graphics already created (continuing...)"));
  EXPECT_EQ(p.GetTexture(1)->texture, loaded);

  // Removing the texture drops its graphics and loads the rest again.
  ASSERT_EQ(p.RemoveTexture(0), 1);
  EXPECT_TRUE(p.AreGraphicsCreated());
  // The used entry moved down to index 0 and, with graphics still created, is loaded there.
  // DestroyGraphics then releases it.
  ASSERT_NE(p.GetTexture(0)->texture, nullptr);
  p.DestroyGraphics();
  EXPECT_EQ(p.GetTexture(0)->texture, nullptr);
}

TEST_F(EngPictureGLTest, MissingFilesFailAndTheCallbackChoosesFiles)
{
  EngPicture p;
  p.SetPath(dir.c_str());
  ASSERT_EQ(p.AddTexture(nullptr, "quad.tga"), 1);
  p.AddSet(nullptr);
  Stage(&p)->tex_num = 0;
  std::string moved = dir + "/moved.tga";
  // The file is moved away, so loading fails and the full path is logged.
  ASSERT_EQ(rename((dir + "/quad.tga").c_str(), moved.c_str()), 0);
  EXPECT_EQ(p.CreateGraphics(), 0);
  EXPECT_TRUE(render_test::LogContains(("File not found: <" + dir + "/quad.tga>").c_str()));
  p.DestroyGraphics();

  eng_picture_test_cb_file = moved;
  // The callback supplies the moved file's path and ran once, for the one used texture. It is
  // removed right after, so no other test loads through it.
  EngPicture_SetTextureFileOverwriteCB(RedirectTexture);
  EXPECT_EQ(p.CreateGraphics(), 1);
  EngPicture_SetTextureFileOverwriteCB(nullptr);
  EXPECT_EQ(eng_picture_test_cb_calls, 1);
  p.Draw();
  ExpectRgb(160, 120, 255, 0, 0);
}

TEST_F(EngPictureGLTest, InsideAPartialViewportTheDrawAreaIsScaledIntoIt)
{
  EngPicture p;
  MakePicture(&p);
  p.SetDrawArea(320, 0, 320, 480);  // the right half of the space ...
  // Worked: the draw area is scaled from 640 by 480 into the 320 by 240 viewport. So x 320, width
  // 320 becomes x 160 to 320, and the full height becomes y 240 to 480. Red lands at (200, 300),
  // blue at (200, 420) and green at (300, 300).
  eng_main_device->SetViewportToSize(0, 240, 320, 240);  // ... of the bottom-left quarter
  p.Draw();
  _EngDeviceViewport now;
  // Draw leaves the partial viewport as it found it.
  eng_main_device->GetCurrentViewport(&now);
  EXPECT_EQ(now.x, 0);
  EXPECT_EQ(now.y, 240);
  EXPECT_EQ(now.width, 320);
  // The viewport is set back to full screen before pixels are read in window coordinates.
  eng_main_device->SetViewportFullScreen();
  ExpectRgb(200, 300, 255, 0, 0);
  ExpectRgb(200, 420, 0, 0, 255);
  ExpectRgb(300, 300, 0, 255, 0);
  ExpectRgb(100, 300, 0, 0, 0);
  ExpectRgb(200, 100, 0, 0, 0);
}

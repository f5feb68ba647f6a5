// Frame signatures: a pass draws nothing, the same drawing gives the same signature, and every
// change that would show on the screen gives another; what a pass can not follow leaves it unknown.
#include <stdint.h>

#include <functional>
#include <vector>

#include "Engine/ALL/EngDrawSignature.h"
#include "Engine/ALL/EngScreenCache.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

namespace
{
class EngDrawSignatureTest : public RenderGLTest
{
protected:
  // A small frame: a clear, a half-transparent red quad and a blue one over it, with whatever a
  // case changes done just before the blue quad is drawn.
  struct Scene
  {
    EngTexture red, blue;
    _Dimension blue_area = {100, 80, 120, 160};
    std::function<void(Scene*)> change = [](Scene*) {};

    void Draw()
    {
      eng_main_device->SetClearColour(0.1f, 0.2f, 0.3f);
      eng_main_device->ClearScreenBuffer();
      eng_main_device->PrepareFor2DIfNeeded(1);
      eng_main_device->EnableBlendingType(0);
      glMatrixMode(GL_MODELVIEW);
      glPushMatrix();
      red.SetColour(1, 1, 1, 0.5f);
      red.PositionRatioedAndDraw(40, 30, 200, 100);
      change(this);
      blue.PositionRatioedAndDraw(&blue_area);
      glMatrixMode(GL_MODELVIEW);
      glPopMatrix();
      eng_main_device->TurnOffCrop();
      eng_main_device->DisableBlending();
    }
    uint64_t Signature(char* known = nullptr)
    {
      uint64_t signature = 0;
      EngDrawSignatureBegin();
      Draw();
      char followed = EngDrawSignatureEnd(&signature);
      if (known)
        *known = followed;
      return signature;
    }
  };

  static bool Make(Scene* scene)
  {
    return MakeSolid(&scene->red, 4, 255, 0, 0) && MakeSolid(&scene->blue, 4, 0, 0, 255);
  }
  static bool Refill(EngTexture* texture, int blue)
  {
    texture->Destroy();
    return MakeSolid(texture, 4, 0, 0, blue);
  }
};
}  // namespace

TEST_F(EngDrawSignatureTest, APassDrawsNothingAndTheSameDrawingSignsAlike)
{
  Scene scene;
  ASSERT_TRUE(Make(&scene));
  Clear(0.0f, 1.0f, 0.0f);
  std::vector<unsigned char> before = GLTestWindow::ReadWholeBuffer();
  char known = 0;
  uint64_t first = scene.Signature(&known);
  EXPECT_TRUE(known);
  EXPECT_FALSE(EngDrawSignatureIsRecording());
  EXPECT_TRUE(GLTestWindow::ReadWholeBuffer() == before) << "a pass put something on the screen";
  EXPECT_EQ(scene.Signature(), first);
  // Outside a pass the same drawing draws, and signs as before.
  scene.Draw();
  EXPECT_TRUE(GLTestWindow::ReadWholeBuffer() != before);
  EXPECT_EQ(scene.Signature(), first);
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(EngDrawSignatureTest, EveryChangeThatShowsSignsOtherwise)
{
  struct Case
  {
    const char* name;
    std::function<void(Scene*)> change;
  };
  const std::vector<Case> cases = {
    {"colour", [](Scene* s) { s->blue.SetColour(1, 1, 1, 0.9f); }},
    {"place", [](Scene* s) { s->blue_area.x += 1; }},
    {"size", [](Scene* s) { s->blue_area.h += 1; }},
    {"part of the texture", [](Scene* s) { s->blue.SetTextureCoordinates(0, 0, 0.5f, 1); }},
    {"blending", [](Scene*) { eng_main_device->DisableBlending(); }},
    {"crop", [](Scene*) { eng_main_device->CropToAreaRatioed(0, 0, 320, 240); }},
    {"moved", [](Scene*) { glTranslatef(1, 0, 0); }},
    {"the texture's pixels", [](Scene* s) { ASSERT_TRUE(Refill(&s->blue, 254)); }},
    {"the same pixels again", [](Scene* s) { ASSERT_TRUE(Refill(&s->blue, 255)); }},
    {"a clear", [](Scene*) { eng_main_device->ClearScreenBuffer(); }},
  };
  for (const Case& c : cases)
  {
    Scene scene;
    ASSERT_TRUE(Make(&scene));
    const uint64_t plain = scene.Signature();
    scene.change = c.change;
    char known = 0;
    EXPECT_NE(scene.Signature(&known), plain) << c.name;
    EXPECT_TRUE(known) << c.name;
  }
}

TEST_F(EngDrawSignatureTest, WhatAPassCanNotFollowLeavesItUnknown)
{
  Scene scene;
  ASSERT_TRUE(Make(&scene));
  char known = 1;
  scene.change = [](Scene*) { glEnable(GL_LIGHTING); };
  scene.Signature(&known);
  glDisable(GL_LIGHTING);
  EXPECT_FALSE(known) << "lighting";

  // A copy of the screen taken during a pass would keep a frame that was never drawn.
  EngScreenCache cache;
  scene.change = [&cache](Scene*) { EXPECT_EQ(cache.Capture(1), 0); };
  known = 1;
  scene.Signature(&known);
  EXPECT_FALSE(known) << "copy of the screen";
  EXPECT_FALSE(cache.IsValid());

  scene.change = [](Scene*) {};
  EXPECT_EQ(scene.Signature(&known), scene.Signature());
  EXPECT_TRUE(known);
  cache.Destroy();
}

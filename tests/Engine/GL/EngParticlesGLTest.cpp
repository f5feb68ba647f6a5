// Particles drawn on a real OpenGL device and read back: colours, blending, textures, spin and
// the render state put back afterwards.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "Engine/ALL/Particles/EngParticles.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"

class EngParticlesGLTest : public RenderGLTest
{
protected:
  // One particle of size 1 (half the screen in each direction) in the middle, not moving.
  static _EngParticleSystemParms OneParticle(float r, float g, float b, float alpha, char blend)
  {
    // Zero-initialising leaves every field not set below at 0. Equal start and end values keep
    // colour, alpha and size the same however old the particle gets.
    _EngParticleSystemParms p = {};
    p.emission_mode = 2;
    p.blend_type = blend;
    p.colours_on = 1;
    p.life_min = p.life_max = 100;
    p.speed = 1;
    p.start_colour = p.end_colour = {r, g, b};
    p.start_alpha = p.end_alpha = alpha;
    p.start_size = p.end_size = 1;
    p.spread_factor = 1;
    p.start_count = 1;
    return p;
  }

  static void Emit(EngParticles* s, _EngParticleSystemParms* p)
  {
    ASSERT_EQ(s->Create(1, p, 0), 1);
    ASSERT_EQ(s->TickUpdate(0.5f, 1), 1);
    ASSERT_EQ(s->TickUpdate(1.0f, 0), 1);  // the first tick kept the clock at 0: one second old
  }
};

TEST_F(EngParticlesGLTest, AParticleIsAQuadInItsColour)
{
  eng_main_device->PrepareFor2D(1);
  EngParticles s;
  _EngParticleSystemParms p = OneParticle(1, 0, 0, 1, 4);
  Emit(&s, &p);
  // The quad spans half the screen each way from the centre, so on 640 by 480 it covers x 160 to
  // 480 and y 120 to 360. (170, 130) lies just inside its corner, while (150, 240) and (320, 100)
  // lie just outside.
  EXPECT_EQ(s.Render(), 1);
  EXPECT_EQ(Pixel(320, 240), Rgb(255, 0, 0));
  EXPECT_EQ(Pixel(170, 130), Rgb(255, 0, 0));
  EXPECT_EQ(Pixel(150, 240), Rgb(0, 0, 0));
  EXPECT_EQ(Pixel(320, 100), Rgb(0, 0, 0));
  // After drawing, blending is off again and the current colour's green is 1, so the particle's
  // red was not left in force.
  EXPECT_FALSE(eng_main_device->IsBlendingEnabled());
  float colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[1], 1);
}

TEST_F(EngParticlesGLTest, AdditiveBlendingAddsTheAlphaWeightedColour)
{
  // Over a background of blue 0.5, the red at alpha 0.5 adds about 128 to red, while blue stays
  // about 128 and green stays 0.
  Clear(0, 0, 0.5f);
  eng_main_device->PrepareFor2D(1);
  EngParticles s;
  _EngParticleSystemParms p = OneParticle(1, 0, 0, 0.5f, 0);
  Emit(&s, &p);
  s.Render();
  std::vector<unsigned char> px = Pixel(320, 240);
  EXPECT_NEAR(px[0], 128, 2);
  EXPECT_EQ(px[1], 0);
  EXPECT_NEAR(px[2], 128, 2);
}

TEST_F(EngParticlesGLTest, WithoutColoursTheTextureShowsWhiteTinted)
{
  eng_main_device->PrepareFor2D(1);
  EngTexture texture;
  ASSERT_TRUE(MakeSolid(&texture, 8, 0, 255, 0));
  EngParticles s;
  _EngParticleSystemParms p = OneParticle(1, 0, 0, 1, 4);
  p.colours_on = 0;
  p.texture = &texture;
  Emit(&s, &p);
  s.Render();
  EXPECT_EQ(Pixel(320, 240), Rgb(0, 255, 0));
  GLint bound = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);
}

TEST_F(EngParticlesGLTest, SpinTurnsTheQuadByItsAge)
{
  eng_main_device->PrepareFor2D(1);
  EngParticles s;
  _EngParticleSystemParms p = OneParticle(1, 1, 1, 1, 4);
  p.spin = {0, 0, 0, 0, ENG_MATH_PI / 4, ENG_MATH_PI / 4};
  Emit(&s, &p);
  // After one second of age the square has turned by a quarter of pi. The spot at (464, 132), near
  // the square's old top-right corner at (480, 120), is now empty. A point 215 pixels right of
  // centre, past the square's 160-pixel half-width, is now lit.
  s.Render();
  // A diamond now: the square's corner area is empty, the tips reach further out.
  EXPECT_EQ(Pixel(464, 132), Rgb(0, 0, 0));
  EXPECT_EQ(Pixel(320 + 215, 240), Rgb(255, 255, 255));
}

TEST_F(EngParticlesGLTest, AnUnknownBlendTypeKeepsTheBlendFunctionAndIsLogged)
{
  eng_main_device->PrepareFor2D(1);
  // This blending function is set beforehand. With the particle's blend value 6, the pixel comes
  // out pure blue, as ONE and ZERO give, rather than a quarter-alpha blend, and blending ends up
  // off.
  eng_main_device->EnableSpecificBlending(EDEV_BLEND_ONE, EDEV_BLEND_ZERO);
  EngParticles s;
  _EngParticleSystemParms p = OneParticle(0, 0, 1, 0.25f, 6);
  Emit(&s, &p);
  // Clearing first makes the log check see only what Render wrote.
  render_test::ClearLog();
  s.Render();
  EXPECT_TRUE(render_test::LogContains("Invalid Type 99"));
  EXPECT_EQ(Pixel(320, 240), Rgb(0, 0, 255));
  EXPECT_FALSE(eng_main_device->IsBlendingEnabled());
}

TEST_F(EngParticlesGLTest, DepthAndLightingComeBackAfterDrawing)
{
  eng_main_device->PrepareFor2D(0);
  eng_main_device->TurnOnDepthBuffer();
  eng_main_device->TurnOnLighting();
  EngParticles s;
  _EngParticleSystemParms p = OneParticle(1, 1, 0, 1, 4);
  // Asking for the opposite of the device's current two-sided setting forces Render to change it,
  // so the check below shows that it was put back.
  p.two_sided = !eng_main_device->AreTwoSidedPolygonsOn();
  Emit(&s, &p);
  char two_sided = eng_main_device->AreTwoSidedPolygonsOn();
  s.Render();
  EXPECT_EQ(Pixel(320, 240), Rgb(255, 255, 0));
  EXPECT_TRUE(eng_main_device->IsDepthBufferOn());
  EXPECT_TRUE(eng_main_device->IsLightingOn());
  EXPECT_EQ(eng_main_device->AreTwoSidedPolygonsOn(), two_sided);
  // Undoes this test's own setup so the shared device does not carry 2D mode, lighting or depth
  // into later tests.
  eng_main_device->RestoreAfter2D();
  eng_main_device->TurnOffLighting();
  eng_main_device->TurnOffDepthBuffer();
}

// EngParticles drawing on OpenGL: one four-vertex strip per live particle from client arrays.
#include <GL/glew.h>

#include "Engine/ALL/EngMatrix.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/Particles/EngParticles.h"
#include "Engine/GL/EngDrawGL.h"

void EngParticles::Render_GL()
{
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  EngTexture* texture = m_parms.texture;
  if (texture)
    texture->BindTexture_GL();

  // 0.99 keeps the strip off the texture's bottom edge.
  static const float tcs[8] = {0, 0, 0, 0.99f, 1, 0, 1, 0.99f};
  float corners[12];
  // Walks every slot up to m_max_particles. Slots with age <= -1 are skipped as not live, but
  // still get their alpha written first.
  for (int i = 0; i < m_max_particles; i++)
  {
    _EngParticle& p = m_particles[i];
    // While fading in, fade_level stands in for alpha, and both colour records carry it.
    float drawn = p.fading_in ? p.fade_level : p.alpha;
    p.colour.a = drawn;
    p.white.a = drawn;
    if (p.age <= -1)
      continue;

    float half = p.size * 0.5f;
    // Blend type 1 premultiplies rgb by alpha, so red 1.0 at alpha 0.5 is sent as 0.5; without
    // colours the particle is white.
    if (m_parms.blend_type == 1)
      glColor4f(p.colour.r * drawn, p.colour.g * drawn, p.colour.b * drawn, drawn);
    else if (m_parms.colours_on)
      glColor4f(p.colour.r, p.colour.g, p.colour.b, drawn);
    else
      glColor4f(1, 1, 1, drawn);

    // Corner order top-left, bottom-left, top-right, bottom-right forms a strip of two triangles
    // and matches tcs pair by pair.
    const float offsets[4][2] = {{-half, half}, {-half, -half}, {half, half}, {half, -half}};
    EngMatrix spin;
    if (m_parms.spin_active)
      spin.SetRotationXYZMatrix(p.spin.x * p.age, p.spin.y * p.age, p.spin.z * p.age);
    for (int c = 0; c < 4; c++)
    {
      _Vector3d v = {offsets[c][0], offsets[c][1], 0};
      if (m_parms.spin_active)
        spin.TransformVectorByMatrix(&v);
      corners[c * 3] = p.pos.x + v.x;
      corners[c * 3 + 1] = p.pos.y + v.y;
      corners[c * 3 + 2] = p.pos.z + v.z;
    }
    // corners is reused for every particle, so the pointer is set and the draw issued before the
    // next iteration overwrites it.
    glVertexPointer(3, GL_FLOAT, 0, corners);
    glTexCoordPointer(2, GL_FLOAT, 0, tcs);
    EngDrawArraysGL(GL_TRIANGLE_STRIP, 0, 4);
  }

  if (texture)
    glBindTexture(GL_TEXTURE_2D, 0);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  // Puts the default colour back so later drawing is not tinted by the last particle.
  glColor4fv(&eps_default_colour.r);
}

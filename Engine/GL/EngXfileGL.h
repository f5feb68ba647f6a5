// EngXfileGL: the OpenGL half of a mesh object. It loads the model through the reader, keeps the
// part settings and draws each part with one glDrawArrays of triangles from client arrays.
#ifndef ENG_XFILE_GL_H
#define ENG_XFILE_GL_H

#include "Engine/ALL/EngXfileTypes.h"

// Only a pointer to EngXfile is held here, so a forward declaration is enough.
class EngXfile;

// Global flags: one value shared by every EngXfileGL rather than kept per object.
extern char exfgl_use_advanced_materials;
extern char exfgl_use_colour_with_textures;

class EngXfileGL
{
public:
  EngXfileGL();
  ~EngXfileGL();

  char LoadFromFile(char* folder, char* filename, float scale_x, float scale_y, float scale_z,
                    _XfileConvert* convert, char texture_alpha, char texture_alpha_type,
                    XFILE_MATERIAL_OVERWRITE_FUNC overwrite, void* user1, void* user2);
  void Destroy();
  void Init();
  void SetMaterialColour(int part, float r, float g, float b);
  void SetMaterialColourWithAlpha(int part, float r, float g, float b, float a);
  void SetMaterialTransparency(int part, float alpha);
  void SetMaterialSpecularColour(int part, float r, float g, float b, float shininess);
  void SetMaterialColours(int part, float r, float g, float b, float a, float sr, float sg, float sb,
                          float shininess, float er, float eg, float eb, char transparency_mode, int blend_type);
  char SetMaterialTextureFromFile(int part, char* file, char alpha, char unused, char only_when_missing);
  char GetPartMaterialTexture(int part, EngTexture** out);
  void PrepareToRender();
  void RestoreAfterRendering();
  void Render();
  char RenderPart(int part, char texture_bound, char colour_set, char unbind_after, char restore_colour_after,
                  char* out_texture_bound, char* out_colour_set);
  void CleanupTexAndColour(char texture_bound, char colour_set);
  void ClearTexture();
  void RestoreDefaultColour();
  void SetTexture(int part);
  void RenderPartNoColour(int part);
  void RenderPartNoColourNoTexture(int part);
  void RenderNoColourNoTexture();

  EngXfile* m_owner;
  char m_use_normals;
  char m_use_tcs;
  char m_verbose_load_log;
  char m_write_gl_listing;

private:
  // Copying and assignment are deleted, so any attempt fails to compile and each object stays the
  // single holder of its state.
  EngXfileGL(const EngXfileGL&) = delete;
  EngXfileGL& operator=(const EngXfileGL&) = delete;
};

#endif

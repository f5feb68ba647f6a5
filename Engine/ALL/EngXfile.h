// EngXfile: a 3D model loaded from a DirectX .x text file, a list of parts each drawn as one
// triangle list with its own material and optional texture. Every operation forwards to the
// OpenGL half (EngXfileGL) on the OpenGL device and does nothing otherwise.
#ifndef ENG_XFILE_H
#define ENG_XFILE_H

#include "Engine/ALL/EngXfileTypes.h"
#include "Engine/GL/EngXfileGL.h"

class EngXfile : public EngXfileGL
{
public:
  EngXfile();
  ~EngXfile();

  char LoadFromFile(char* folder, char* filename, float scale_x, float scale_y, float scale_z,
                    _XfileConvert* convert, char texture_alpha, char texture_alpha_type,
                    XFILE_MATERIAL_OVERWRITE_FUNC overwrite, void* user1, void* user2);
  void Destroy();
  void Init();
  void SetColour(float r, float g, float b);
  void SetMaterialColour(int part, float r, float g, float b);
  void SetColourWithAlpha(float r, float g, float b, float a);
  void SetMaterialColourWithAlpha(int part, float r, float g, float b, float a);
  void SetTransparency(float alpha);
  void SetMaterialTransparency(int part, float alpha);
  void SetSpecularColour(float r, float g, float b, float shininess);
  void SetMaterialSpecularColour(int part, float r, float g, float b, float shininess);
  void SetColours(float r, float g, float b, float a, float sr, float sg, float sb, float shininess, float er,
                  float eg, float eb, char transparency_mode, int blend_type);
  void SetMaterialColours(int part, float r, float g, float b, float a, float sr, float sg, float sb,
                          float shininess, float er, float eg, float eb, char transparency_mode, int blend_type);
  char SetAllMaterialsTexturesFromFile(char* file, char alpha, char unused, char only_when_missing);
  char SetMaterialTextureFromFile(int part, char* file, char alpha, char unused, char only_when_missing);
  int GetNumMaterials();
  char GetPartMaterialTexture(int part, EngTexture** out);
  void PrepareToRender();
  void RestoreAfterRendering();
  void Render();
  char RenderPart(int part, char texture_bound, char colour_set, char unbind_after, char restore_colour_after,
                  char* out_texture_bound, char* out_colour_set);
  void CleanupTexAndColour(char texture_bound, char colour_set);
  void ClearTexture();
  char IsOk();

  char CheckPartNum(const char* label, int part);
  void FreeAllMaterialLists();
  void FreePartMaterialLists(int part);

  _EngXfilePart* m_parts;  // room for XFILE_MAX_PARTS, made at each load
  int m_num_parts;
};

void EngXfileUseAdvancedMaterials(char on);
void EngXfileUseColourWhenRenderingPartsThatHaveTextures(char on);
void EngXfileDatFilesHaveType(char type);
extern char exf_dat_file_type;

#endif

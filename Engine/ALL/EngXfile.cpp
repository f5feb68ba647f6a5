// EngXfile: the platform-neutral front of a mesh, its part checks and the part arrays.
#include "Engine/ALL/EngXfile.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMaterials.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngTexture.h"

// Image file type used for .dat files; it starts as BMP and EngXfileDatFilesHaveType changes it.
char exf_dat_file_type = ENG_TEXTURE_FILE_EXT_BMP;

// Read on every call, so each forwarding method below follows the current device type; on any
// other device those methods do nothing, and the ones returning char give 0.
static bool IsGL() { return eng_main_device_type == ENG_DEVICE_TYPE_GL; }

// Starts with no part array and zero parts, so IsOk gives 0 and every per-part loop runs no times
// until a load; the base's m_owner is pointed at this object.
EngXfile::EngXfile() : m_parts(nullptr), m_num_parts(0) { m_owner = this; }

EngXfile::~EngXfile() { EngXfileGL::Destroy(); }

char EngXfile::LoadFromFile(char* folder, char* filename, float scale_x, float scale_y, float scale_z,
                            _XfileConvert* convert, char texture_alpha, char texture_alpha_type,
                            XFILE_MATERIAL_OVERWRITE_FUNC overwrite, void* user1, void* user2)
{
  // No load is tried on other devices; 0 tells the caller nothing was loaded.
  if (!IsGL())
    return 0;
  return EngXfileGL::LoadFromFile(folder, filename, scale_x, scale_y, scale_z, convert, texture_alpha,
                                  texture_alpha_type, overwrite, user1, user2);
}

void EngXfile::Destroy()
{
  if (IsGL())
    EngXfileGL::Destroy();
}

void EngXfile::Init()
{
  if (IsGL())
    EngXfileGL::Init();
}

// Applies the colour part by part; with no parts loaded the loop does nothing. The other
// whole-model setters below follow the same pattern.
void EngXfile::SetColour(float r, float g, float b)
{
  for (int i = 0; i < m_num_parts; i++)
    SetMaterialColour(i, r, g, b);
}

void EngXfile::SetMaterialColour(int part, float r, float g, float b)
{
  if (IsGL())
    EngXfileGL::SetMaterialColour(part, r, g, b);
}

void EngXfile::SetColourWithAlpha(float r, float g, float b, float a)
{
  for (int i = 0; i < m_num_parts; i++)
    SetMaterialColourWithAlpha(i, r, g, b, a);
}

void EngXfile::SetMaterialColourWithAlpha(int part, float r, float g, float b, float a)
{
  if (IsGL())
    EngXfileGL::SetMaterialColourWithAlpha(part, r, g, b, a);
}

void EngXfile::SetTransparency(float alpha)
{
  for (int i = 0; i < m_num_parts; i++)
    SetMaterialTransparency(i, alpha);
}

void EngXfile::SetMaterialTransparency(int part, float alpha)
{
  if (IsGL())
    EngXfileGL::SetMaterialTransparency(part, alpha);
}

void EngXfile::SetSpecularColour(float r, float g, float b, float shininess)
{
  for (int i = 0; i < m_num_parts; i++)
    SetMaterialSpecularColour(i, r, g, b, shininess);
}

void EngXfile::SetMaterialSpecularColour(int part, float r, float g, float b, float shininess)
{
  if (IsGL())
    EngXfileGL::SetMaterialSpecularColour(part, r, g, b, shininess);
}

void EngXfile::SetColours(float r, float g, float b, float a, float sr, float sg, float sb, float shininess, float er,
                          float eg, float eb, char transparency_mode, int blend_type)
{
  for (int i = 0; i < m_num_parts; i++)
    SetMaterialColours(i, r, g, b, a, sr, sg, sb, shininess, er, eg, eb, transparency_mode, blend_type);
}

void EngXfile::SetMaterialColours(int part, float r, float g, float b, float a, float sr, float sg, float sb,
                                  float shininess, float er, float eg, float eb, char transparency_mode,
                                  int blend_type)
{
  if (IsGL())
    EngXfileGL::SetMaterialColours(part, r, g, b, a, sr, sg, sb, shininess, er, eg, eb, transparency_mode,
                                   blend_type);
}

char EngXfile::SetAllMaterialsTexturesFromFile(char* file, char alpha, char unused, char only_when_missing)
{
  // Keeps going after a failed part so every part is tried, and returns 1 only if none failed, so
  // also 1 with zero parts. Example: three parts where part 1 fails gives 0, with parts 0 and 2
  // still set.
  char ok = 1;
  for (int i = 0; i < m_num_parts; i++)
    if (!SetMaterialTextureFromFile(i, file, alpha, unused, only_when_missing))
      ok = 0;
  return ok;
}

char EngXfile::SetMaterialTextureFromFile(int part, char* file, char alpha, char unused, char only_when_missing)
{
  return IsGL() ? EngXfileGL::SetMaterialTextureFromFile(part, file, alpha, unused, only_when_missing) : 0;
}

// One material per part, so the part count is the material count.
int EngXfile::GetNumMaterials() { return m_num_parts; }

char EngXfile::GetPartMaterialTexture(int part, EngTexture** out)
{
  return IsGL() ? EngXfileGL::GetPartMaterialTexture(part, out) : 0;
}

void EngXfile::PrepareToRender()
{
  if (IsGL())
    EngXfileGL::PrepareToRender();
}

void EngXfile::RestoreAfterRendering()
{
  if (IsGL())
    EngXfileGL::RestoreAfterRendering();
}

void EngXfile::Render()
{
  if (IsGL())
    EngXfileGL::Render();
}

char EngXfile::RenderPart(int part, char texture_bound, char colour_set, char unbind_after, char restore_colour_after,
                          char* out_texture_bound, char* out_colour_set)
{
  // On other devices nothing is drawn and 0 is returned; the out flags are left untouched.
  if (!IsGL())
    return 0;
  return EngXfileGL::RenderPart(part, texture_bound, colour_set, unbind_after, restore_colour_after,
                                out_texture_bound, out_colour_set);
}

void EngXfile::CleanupTexAndColour(char texture_bound, char colour_set)
{
  if (IsGL())
    EngXfileGL::CleanupTexAndColour(texture_bound, colour_set);
}

void EngXfile::ClearTexture()
{
  if (IsGL())
    EngXfileGL::ClearTexture();
}

// Loaded means a part array exists and holds at least one part.
char EngXfile::IsOk() { return m_parts && m_num_parts >= 1 ? 1 : 0; }

// Validates a part index before use and reports under label. Example: with 3 parts, part 3 logs
// "XFile only has 3 materials (num = 3)" and returns 0; part 2 returns 1.
char EngXfile::CheckPartNum(const char* label, int part)
{
  if (!m_parts || m_num_parts <= 0)
  {
    DebugError(label, "Parts are not created.");
    return 0;
  }
  if (part < 0 || part >= m_num_parts)
  {
    DebugError(label, "XFile only has %d materials (num = %d)", m_num_parts, part);
    return 0;
  }
  return 1;
}

void EngXfile::FreeAllMaterialLists()
{
  for (int i = 0; i < m_num_parts; i++)
    FreePartMaterialLists(i);
}

void EngXfile::FreePartMaterialLists(int part)
{
  if (!m_parts)
  {
    DebugErrorAlt(ENG_FUNC, "No parts.");
    return;
  }
  // The index is tested against the array's room, XFILE_MAX_PARTS, so slots beyond the loaded
  // count are accepted.
  if (part < 0 || part >= XFILE_MAX_PARTS)
  {
    DebugErrorAlt(ENG_FUNC, "Bad part num %d (%d).", part, m_num_parts);
    return;
  }
  _EngXfilePart& p = m_parts[part];
  // Each of the three vertex arrays is freed only if present, so a part that never received one is
  // passed over.
  float* arrays[3] = {p.positions, p.normals, p.tcs};
  for (float* a : arrays)
    if (a)
      EngFree(a, 0, ENG_FUNC);
  // Nulling the pointers and zeroing the count means a repeated call, or FreeAllMaterialLists
  // after it, frees nothing twice.
  p.positions = p.normals = p.tcs = nullptr;
  p.num_vertices = 0;
}

void EngXfileUseAdvancedMaterials(char on)
{
  // Turning on needs the material system's advanced mode to be on already; otherwise an error is
  // logged and the flag stays. Turning off is always accepted.
  if (on && !EngMaterialsAreAdvancedMaterialsOn())
  {
    DebugErrorAlt(ENG_FUNC, "Call EngMaterialsUseAdvancedMaterials(1) first");
    return;
  }
  exfgl_use_advanced_materials = on;
}

// Sets the OpenGL half's flag directly, with no check.
void EngXfileUseColourWhenRenderingPartsThatHaveTextures(char on) { exfgl_use_colour_with_textures = on; }

void EngXfileDatFilesHaveType(char type)
{
  // Only types 1 to 4 are accepted; any other value logs an error and keeps the current type.
  if (type < 1 || type > 4)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid type");
    return;
  }
  exf_dat_file_type = type;
}

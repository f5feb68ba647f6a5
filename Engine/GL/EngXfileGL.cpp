// EngXfileGL: loading a mesh through the reader, the part materials and textures, and drawing
// each part as one triangle list from client arrays.
#include <GL/glew.h>

#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngDevice.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMaterials.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngXfile.h"
#include "Engine/ALL/EngXfileParse.h"
#include "Engine/GL/EngDrawGL.h"
#include "Engine/GL/EngUtilsGL.h"

// This flag switches every part between full material arrays (ambient, diffuse, specular,
// shininess, emission) and a plain glColor4f of the diffuse colour. It is read by the setters and
// by RenderPart.
char exfgl_use_advanced_materials = 0;
// When this is 0, textured parts are drawn under the default colour, not under their material
// colour.
char exfgl_use_colour_with_textures = 0;

#define EXFGL_NAME_SIZE 512

EngXfileGL::EngXfileGL() : m_owner(nullptr), m_use_normals(0), m_use_tcs(0), m_verbose_load_log(0), m_write_gl_listing(0)
{
}

EngXfileGL::~EngXfileGL() {}

char EngXfileGL::LoadFromFile(char* folder, char* filename, float scale_x, float scale_y, float scale_z,
                              _XfileConvert* convert, char texture_alpha, char texture_alpha_type,
                              XFILE_MATERIAL_OVERWRITE_FUNC overwrite, void* user1, void* user2)
{
  if (!filename)
  {
    DebugErrorAlt(ENG_FUNC, "No file name");
    return 0;
  }
  // An empty folder is no folder: "/name" would be a file at the root.
  if (folder && !folder[0])
    folder = nullptr;
  // The folder, one slash and the file name, plus a terminator, must fit in 512 bytes. A
  // 10-character folder with a 501-character name totals 512 and is refused.
  if ((folder ? strlen(folder) + 1 : 0) + strlen(filename) >= EXFGL_NAME_SIZE)
  {
    DebugErrorAlt(ENG_FUNC, "Invalid file name <%s><%s>", folder ? folder : "", filename);
    return 0;
  }
  char name[EXFGL_NAME_SIZE];
  // Any error still pending from earlier is logged here, so it is not taken for a failure of this
  // load.
  EngUtilsGL_ErrorCheck(ENG_FUNC, "Existing Error Before Function Call", 0);
  if (folder)
    snprintf(name, sizeof(name), "%s/%s", folder, filename);
  else
    snprintf(name, sizeof(name), "%s", filename);
  // The previous mesh is freed before the open, so a failed open still leaves the owner with no
  // parts.
  Destroy();

  EngFile file;
  if (!file.OpenForReading(name, 1, 0))
  {
    DebugErrorAlt(ENG_FUNC, "Could not open file <%s>", name);
    return 0;
  }
  EngXfile* mesh = m_owner;
  // Room for XFILE_MAX_PARTS parts is allocated at once. The parser fills it, and every
  // texture_name_index starts at -1.
  mesh->m_parts = (_EngXfilePart*)EngMalloc(sizeof(_EngXfilePart) * XFILE_MAX_PARTS, "LoadFromFile", 1);
  if (!mesh->m_parts)
    return 0;
  for (int i = 0; i < XFILE_MAX_PARTS; i++)
    mesh->m_parts[i].texture_name_index = -1;
  EngXfileParse* reader = new EngXfileParse();
  reader->SetVerboseLog(m_verbose_load_log);
  reader->SetListing(m_write_gl_listing, 0);
  char ok = reader->LoadFile(mesh, &file, folder, scale_x, scale_y, scale_z, convert, texture_alpha,
                             texture_alpha_type, overwrite, user1, user2);
  if (!ok)
    DebugErrorAlt(ENG_FUNC, "Failed to parse the xfile");
  // The file is closed and the reader deleted whether or not parsing succeeded. The parser's
  // result is returned.
  file.Close();
  delete reader;
  return ok;
}

// Frees the material lists and textures of all XFILE_MAX_PARTS slots, not only the first
// m_num_parts, and then frees the part array. It is called at the start of every load.
void EngXfileGL::Destroy()
{
  EngXfile* mesh = m_owner;
  if (mesh && mesh->m_parts)
  {
    // The part arrays are plain memory: they go whatever the state of the device.
    for (int i = 0; i < XFILE_MAX_PARTS; i++)
    {
      mesh->FreePartMaterialLists(i);
      _EngXfilePart& p = mesh->m_parts[i];
      if (p.texture)
      {
        p.texture->Destroy();
        delete p.texture;
        p.texture = nullptr;
      }
    }
    EngFree(mesh->m_parts, 0, ENG_FUNC);
    mesh->m_parts = nullptr;
  }
  // The part count is reset even when there were no parts, so the render loops see an empty mesh.
  if (mesh)
    mesh->m_num_parts = 0;
  m_use_normals = 0;
  m_use_tcs = 0;
}

void EngXfileGL::Init()
{
  m_use_normals = 0;
  m_use_tcs = 0;
}

// The diffuse alpha is kept. Ambient follows diffuse only in advanced mode, because only that mode
// sends ambient to GL.
void EngXfileGL::SetMaterialColour(int part, float r, float g, float b)
{
  if (!m_owner->CheckPartNum(ENG_FUNC, part))
    return;
  _EngXfilePart& p = m_owner->m_parts[part];
  p.diffuse.r = r, p.diffuse.g = g, p.diffuse.b = b;
  if (exfgl_use_advanced_materials)
    p.ambient.r = r, p.ambient.g = g, p.ambient.b = b;
}

void EngXfileGL::SetMaterialColourWithAlpha(int part, float r, float g, float b, float a)
{
  if (!m_owner->CheckPartNum(ENG_FUNC, part))
    return;
  _EngXfilePart& p = m_owner->m_parts[part];
  p.diffuse = {r, g, b, a};
  if (exfgl_use_advanced_materials)
    p.ambient = {r, g, b, a};
}

void EngXfileGL::SetMaterialTransparency(int part, float alpha)
{
  if (!m_owner->CheckPartNum(ENG_FUNC, part))
    return;
  _EngXfilePart& p = m_owner->m_parts[part];
  p.diffuse.a = alpha;
  if (exfgl_use_advanced_materials)
    p.ambient.a = alpha;
}

// Logs when advanced mode is off but still stores the values. They have no effect until advanced
// mode is on.
void EngXfileGL::SetMaterialSpecularColour(int part, float r, float g, float b, float shininess)
{
  if (!m_owner->CheckPartNum(ENG_FUNC, part))
    return;
  if (!exfgl_use_advanced_materials)
    DebugErrorAlt(ENG_FUNC, "Advanced Materials not on");
  _EngXfilePart& p = m_owner->m_parts[part];
  p.specular = {r, g, b, 1};
  p.shininess = shininess;
}

void EngXfileGL::SetMaterialColours(int part, float r, float g, float b, float a, float sr, float sg, float sb,
                                    float shininess, float er, float eg, float eb, char transparency_mode,
                                    int blend_type)
{
  if (!m_owner->CheckPartNum(ENG_FUNC, part))
    return;
  if (!exfgl_use_advanced_materials)
    DebugErrorAlt(ENG_FUNC, "Advanced Materials not turned on");
  _EngXfilePart& p = m_owner->m_parts[part];
  p.ambient = p.diffuse = {r, g, b, a};
  p.specular = {sr, sg, sb, 1};
  p.shininess = shininess;
  p.emission = {er, eg, eb, 1};
  // Mode 2 always marks the part transparent. Mode 1 marks it transparent only for a partial
  // alpha: 0.5 is transparent, while 0 and 1 are not. Any other mode leaves the part opaque.
  p.transparent = (transparency_mode == 2 || (transparency_mode == 1 && a != 0 && a != 1)) ? 1 : 0;
  p.blend_type = blend_type;
}

char EngXfileGL::SetMaterialTextureFromFile(int part, char* file, char alpha, char, char only_when_missing)
{
  if (alpha)
    DebugErrorAlt(ENG_FUNC, "Alpha not supported yet");
  EngXfile* mesh = m_owner;
  // With only_when_missing set, a part at or past the count, or a part that already has a valid
  // texture, is left alone and reported as success. A negative part goes on to the range check.
  if (only_when_missing)
  {
    if (part >= mesh->m_num_parts)
      return 1;
    if (part >= 0 && mesh->m_parts && mesh->m_parts[part].texture && mesh->m_parts[part].texture->IsOk())
      return 1;
  }
  if (!mesh->CheckPartNum(ENG_FUNC, part))
    return 0;
  _EngXfilePart& p = mesh->m_parts[part];
  // The old texture is destroyed first. Its object is reused for a new file, or deleted when the
  // name is null or empty.
  if (p.texture)
    p.texture->Destroy();
  if (file && file[0])
  {
    if (!p.texture)
      p.texture = new EngTexture("EngXfile");
    if (!p.texture->LoadFromFileUsingExt(file, 0, ENG_TGA_ALPHA_OPAQUE, ENG_TEXTURE_FILE_EXT_UNKNOWN, 0))
    {
      DebugErrorAlt(ENG_FUNC, "Could not load texture <%s> for mat_num %d of model", file, part);
      delete p.texture;
      p.texture = nullptr;
      return 0;
    }
  }
  else if (p.texture)
  {
    delete p.texture;
    p.texture = nullptr;
  }
  return 1;
}

char EngXfileGL::GetPartMaterialTexture(int part, EngTexture** out)
{
  EngXfile* mesh = m_owner;
  if (!mesh->m_parts || mesh->m_num_parts <= 0)
  {
    DebugErrorAlt(ENG_FUNC, "Parts not created.");
    return 0;
  }
  if (part < 0 || part >= mesh->m_num_parts)
  {
    DebugErrorAlt(ENG_FUNC, "Bad part num %d (num = %d)", part, mesh->m_num_parts);
    return 0;
  }
  // A part with no texture returns 0 without logging, and *out is left untouched.
  if (!mesh->m_parts[part].texture)
    return 0;
  if (out)
    *out = mesh->m_parts[part].texture;
  return 1;
}

// Enables the arrays that RenderPart's pointers feed. m_use_normals and m_use_tcs must not change
// before RestoreAfterRendering, or arrays are left enabled or disabled twice.
void EngXfileGL::PrepareToRender()
{
  glEnableClientState(GL_VERTEX_ARRAY);
  if (m_use_normals)
    glEnableClientState(GL_NORMAL_ARRAY);
  if (m_use_tcs)
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

void EngXfileGL::RestoreAfterRendering()
{
  glDisableClientState(GL_VERTEX_ARRAY);
  if (m_use_normals)
    glDisableClientState(GL_NORMAL_ARRAY);
  if (m_use_tcs)
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void EngXfileGL::RestoreDefaultColour()
{
  if (exfgl_use_advanced_materials)
    EngMaterialsSetDefaultAdvancedMaterial();
  else
    glColor4f(1, 1, 1, 1);
}

void EngXfileGL::CleanupTexAndColour(char texture_bound, char colour_set)
{
  if (texture_bound)
    glBindTexture(GL_TEXTURE_2D, 0);
  if (colour_set)
    RestoreDefaultColour();
}

void EngXfileGL::ClearTexture() { glBindTexture(GL_TEXTURE_2D, 0); }

void EngXfileGL::SetTexture(int part)
{
  if (!m_owner->CheckPartNum(ENG_FUNC, part))
    return;
  if (!m_owner->m_parts[part].texture)
  {
    DebugErrorAlt(ENG_FUNC, "No texture.");
    return;
  }
  m_owner->m_parts[part].texture->BindTexture_GL();
}

// texture_bound and colour_set describe the GL state left by the previous part and come back
// through the out pointers. This lets a run of parts skip resets between them and clean up once at
// the end.
char EngXfileGL::RenderPart(int part, char texture_bound, char colour_set, char unbind_after,
                            char restore_colour_after, char* out_texture_bound, char* out_colour_set)
{
  if (!eng_main_device)
    return 0;
  EngXfile* mesh = m_owner;
  bool valid = mesh->CheckPartNum(ENG_FUNC, part);
  // A hidden or out-of-range part draws nothing and only performs the requested cleanup. It
  // returns 1 when hidden and 0 when out of range.
  if (!valid || mesh->m_parts[part].hidden)
  {
    if (texture_bound && unbind_after)
    {
      glBindTexture(GL_TEXTURE_2D, 0);
      texture_bound = 0;
    }
    if (colour_set && restore_colour_after)
    {
      RestoreDefaultColour();
      colour_set = 0;
    }
    if (out_texture_bound)
      *out_texture_bound = texture_bound;
    if (out_colour_set)
      *out_colour_set = colour_set;
    return valid ? 1 : 0;
  }
  _EngXfilePart& p = mesh->m_parts[part];

  char blending_saved = 0;
  // A textured part resets any colour left by an earlier part, so the texture is drawn under the
  // default colour.
  if (p.texture && !exfgl_use_colour_with_textures)
  {
    if (colour_set)
      RestoreDefaultColour();
    colour_set = 0;
  }
  else
  {
    if (exfgl_use_advanced_materials)
    {
      if (p.transparent)
      {
        // The blending state is saved only for transparent parts in advanced mode and restored
        // right after the draw. Other parts leave blending as they found it.
        blending_saved = eng_main_device->SaveOrRestoreBlendingState(1);
        eng_main_device->EnableBlendingType(p.blend_type);
      }
      EngMaterialsSetAdvancedMaterialArray(&p.ambient.r, &p.diffuse.r, &p.specular.r, p.shininess, &p.emission.r);
    }
    else
      glColor4f(p.diffuse.r, p.diffuse.g, p.diffuse.b, p.diffuse.a);
    colour_set = 1;
  }

  // A part with a texture binds it on every call. A part without one unbinds whatever the previous
  // part left bound.
  if (p.texture)
  {
    p.texture->BindTexture_GL();
    texture_bound = 1;
  }
  else if (texture_bound)
  {
    glBindTexture(GL_TEXTURE_2D, 0);
    texture_bound = 0;
  }

  // Every num_vertices vertices form consecutive triangles starting at vertex 0. Normal and
  // coordinate pointers are set only when PrepareToRender enabled their arrays.
  if (p.positions && p.num_vertices > 0)
  {
    glVertexPointer(3, GL_FLOAT, 0, p.positions);
    if (m_use_normals && p.normals)
      glNormalPointer(GL_FLOAT, 0, p.normals);
    if (m_use_tcs && p.tcs)
      glTexCoordPointer(2, GL_FLOAT, 0, p.tcs);
    EngDrawArraysGL(GL_TRIANGLES, 0, p.num_vertices);
  }

  if (blending_saved)
    eng_main_device->SaveOrRestoreBlendingState(0);
  if (restore_colour_after && colour_set)
  {
    RestoreDefaultColour();
    colour_set = 0;
  }
  if (unbind_after && texture_bound)
  {
    glBindTexture(GL_TEXTURE_2D, 0);
    texture_bound = 0;
  }
  if (out_texture_bound)
    *out_texture_bound = texture_bound;
  if (out_colour_set)
    *out_colour_set = colour_set;
  return 1;
}

void EngXfileGL::Render()
{
  EngXfile* mesh = m_owner;
  if (!mesh || mesh->m_num_parts < 1)
    return;
  PrepareToRender();
  char texture_bound = 0, colour_set = 0;
  // Passing 0 for both cleanup flags lets texture and colour state carry from part to part.
  // CleanupTexAndColour then clears them once after the last part.
  for (int i = 0; i < mesh->m_num_parts; i++)
    RenderPart(i, texture_bound, colour_set, 0, 0, &texture_bound, &colour_set);
  CleanupTexAndColour(texture_bound, colour_set);
  RestoreAfterRendering();
}

void EngXfileGL::RenderPartNoColour(int) { DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED); }

void EngXfileGL::RenderPartNoColourNoTexture(int) { DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_IMPLEMENTED); }

void EngXfileGL::RenderNoColourNoTexture()
{
  EngXfile* mesh = m_owner;
  if (!mesh || mesh->m_num_parts < 1)
  {
    DebugErrorAlt(ENG_FUNC, "No parts.");
    return;
  }
  // RenderPartNoColourNoTexture only logs its not-implemented error, so each part produces one log
  // entry here.
  for (int i = 0; i < mesh->m_num_parts; i++)
    RenderPartNoColourNoTexture(i);
}

// EngXfileParse: loading a whole file, turning each finished mesh into the part's flat arrays,
// the optional listing of equivalent immediate-mode calls, and the read-back of the last mesh.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngXfile.h"
#include "Engine/ALL/EngXfileParse.h"

// Path of the listing file. When listing to file is on, LoadFile deletes and recreates it on each
// load.
static char exfp_listing_path[1024] = "/Projects/XFP.inc";

void EngXfileParse::SetListingPath(const char* path)
{
  // A null path leaves the current one in place.
  if (path)
    EngSafeStrcpy(exfp_listing_path, path, sizeof(exfp_listing_path));
}

static const char* const kBanner = "##########################################################";

// Formats one piece of the listing into a 512-byte buffer, so longer text is cut, then sends it to
// the file, the log or both. With both switches off it returns before formatting anything.
void EngXfileParse::Listing(const char* format, ...)
{
  if (!m_listing_to_file && !m_listing_to_log)
    return;
  char text[512];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  // The file switch alone is not enough: text reaches the file only once LoadFile has opened it.
  if (m_listing_to_file && m_listing_file.IsOpen())
    m_listing_file.Write(text, (EngUInt32)strlen(text));
  if (m_listing_to_log)
    DebugPrintf(DEBUG_MSG_PLAIN, "%s", text);
}

// Lists one corner as normal, optional texture-coordinate and position calls. The texture
// coordinate is looked up by the vertex index, since m_tcs holds one pair per vertex. Each number
// gets a trailing f so the output reads as float literals.
void EngXfileParse::ListVertex(EngUInt32 vertex, EngUInt32 normal)
{
  const _Vector3d& n = m_normals[normal];
  const _Vector3d& v = m_vertices[vertex];
  Listing("\tglNormal3f(%06.6ff,%06.6ff,%06.6ff);\r\n", n.x, n.y, n.z);
  if (m_has_tcs)
    Listing("\tglTexCoord2f(%06.6ff,%06.6ff);\r\n", m_tcs[vertex * 2], m_tcs[vertex * 2 + 1]);
  Listing("\tglVertex3f(%06.6ff,%06.6ff,%06.6ff);\r\n", v.x, v.y, v.z);
}

// Rejects absolute names and any path segment that is exactly "..", for example "../a.tga" and
// "tex/../a.tga", while "tex/a.tga" passes. The loop steps from the start of one segment to the
// character after the next '/'.
static bool IsSafeTextureName(const char* name)
{
  // Names come from the model file: they may not leave the model's folder. Only a ".." part of
  // the path climbs out; "a..b.tga" is an ordinary name.
  if (name[0] == '/')
    return false;
  for (const char* part = name; part; part = strchr(part, '/') ? strchr(part, '/') + 1 : nullptr)
    if (part[0] == '.' && part[1] == '.' && (part[2] == '/' || part[2] == 0))
      return false;
  return true;
}

// Fills the current part's lighting colours once its mesh is finished.
void EngXfileParse::SetPartMaterial()
{
  _EngXfilePart* part = CurrentPart();
  if (!part)
    return;
  // A textured part ignores the mesh material and takes a fixed white ambient and diffuse, black
  // specular and no emission.
  if (part->texture_name_index >= 0)
  {
    part->ambient = {1, 1, 1, 1};
    part->diffuse = {1, 1, 1, 1};
    part->specular = {0, 0, 0, 1};
    part->shininess = 127;
    part->emission = {0, 0, 0, 0};
    return;
  }
  // An index outside the material list is logged and replaced by material 0.
  int index = m_mesh_material_index;
  if (index < 0 || index >= m_num_mesh_materials)
  {
    DebugErrorAlt(ENG_FUNC, "m_mesh_materials_index = %d (%d)", index, m_num_mesh_materials);
    index = 0;
  }
  const _XfileMeshMaterial& m = m_mesh_materials[index];
  // The face colour, alpha included, serves as both ambient and diffuse. Specular and emission get
  // alpha 1, and the material's power becomes the shininess.
  part->ambient = {m.face_colour[0], m.face_colour[1], m.face_colour[2], m.face_colour[3]};
  part->diffuse = part->ambient;
  part->specular = {m.specular[0], m.specular[1], m.specular[2], 1};
  part->shininess = m.power;
  part->emission = {m.emissive[0], m.emissive[1], m.emissive[2], 1};
  if (m_verbose)
  {
    DebugInfo("MATERIAL:  <%s> (%d of %d)", m.name, index, m_num_mesh_materials);
    DebugInfo("           AMBIENT:   %.2f %.2f %.2f %.2f", part->ambient.r, part->ambient.g, part->ambient.b,
              part->ambient.a);
    DebugInfo("           DIFFUSE:   %.2f %.2f %.2f %.2f", part->diffuse.r, part->diffuse.g, part->diffuse.b,
              part->diffuse.a);
    DebugInfo("           SPECULAR:  %.2f %.2f %.2f %.2f    SHININESS: %.2f", part->specular.r, part->specular.g,
              part->specular.b, part->specular.a, part->shininess);
    DebugInfo("           EMMISSION: %.2f %.2f %.2f %.2f", part->emission.r, part->emission.g, part->emission.b,
              part->emission.a);
  }
}

// Reads the file twice. The first pass counts meshes to size the part list. The second feeds every
// line to ParseLine and finishes a part each time ParseLine returns 2. Textures are loaded only
// after the whole file has parsed without error. Returns 1 on success and 0 otherwise.
char EngXfileParse::LoadFile(EngXfile* mesh, EngFile* file, char* folder, float scale_x, float scale_y,
                             float scale_z, _XfileConvert* convert, char texture_alpha, char texture_alpha_type,
                             XFILE_MATERIAL_OVERWRITE_FUNC overwrite, void* user1, void* user2)
{
  // Buffers are allocated on the first load and kept for later ones.
  if (!m_memory_ready && !AllocMemory())
    return 0;
  // An empty folder is no folder: textures would be looked for at the root.
  if (folder && !folder[0])
    folder = nullptr;
  if (!mesh || !file || !file->IsOpen())
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
    return 0;
  }
  if (m_listing_to_file)
  {
    EngFileDeleteIfExists(exfp_listing_path, 0);
    m_listing_file.CreateForWriting(exfp_listing_path, 1);
  }
  if (m_verbose)
  {
    DebugInfo("%s", kBanner);
    if (folder)
      DebugInfo("###  PARSING MODEL     Path: <%s>", folder);
    else
      DebugInfo("###  PARSING MODEL");
    DebugInfo("###");
  }
  // Without a conversion every field is zero, so no flag is set and no rotation is applied.
  if (convert)
    m_convert = *convert;
  else
    memset(&m_convert, 0, sizeof(m_convert));
  if (!mesh->m_parts)
  {
    DebugErrorAlt(ENG_FUNC, "No parts.");
    m_listing_file.Close();
    return 0;
  }
  // Every part slot loses its texture and texture index before reading, not only the slots this
  // file will use.
  for (int i = 0; i < XFILE_MAX_PARTS; i++)
  {
    _EngXfilePart& p = mesh->m_parts[i];
    p.texture_name_index = -1;
    if (p.texture)
    {
      p.texture->Destroy();
      delete p.texture;
      p.texture = nullptr;
    }
  }

  // First pass: one part per mesh.
  char raw[XFILE_LINE_SIZE];
  char line[XFILE_LINE_SIZE];
  int meshes = 0;
  // FormatLine normalises each line before the test. "Mesh " with its space matches only Mesh
  // headers, so "MeshNormals" or "MeshMaterialList" lines are not counted. Reading also stops at a
  // line that comes back empty.
  while (file->ReadLine(raw, sizeof(raw)) && raw[0])
  {
    FormatLine(raw, line);
    if (strstr(line, "Mesh "))
      meshes++;
  }
  if (meshes == 0)
  {
    DebugErrorAlt(ENG_FUNC, "Could not find any meshes in model");
    m_listing_file.Close();
    return 0;
  }
  // At most XFILE_MAX_PARTS - 1 meshes are accepted, which is 149 with the limit of 150.
  if (meshes >= XFILE_MAX_PARTS)
  {
    DebugErrorAlt(ENG_FUNC, "Too many parts in model");
    m_listing_file.Close();
    return 0;
  }
  // The second pass starts again from the first line.
  file->Rewind();
  m_mesh = mesh;
  mesh->m_num_parts = meshes;
  m_num_parts = meshes;
  m_part_num = 0;
  m_num_texture_names = 0;
  m_line_count = 0;

  m_scale[0] = scale_x;
  m_scale[1] = scale_y;
  m_scale[2] = scale_z;
  // Scaling is skipped only when all three factors are exactly 1; a scale of (2, 1, 1) still turns
  // it on.
  m_scale_needed = !(scale_x == 1 && scale_y == 1 && scale_z == 1);
  Listing("\t// generate all display lists for this model\r\n");
  Listing("\tm_display_list_id = glGenLists(%d);\r\n", meshes);
  Listing("\r\n");
  Listing("\t// init the first display list\r\n");
  Listing("\tglNewList(m_display_list_id,_COMPILE);\r\n");
  Listing("\r\n");
  Listing("\r\n");
  // Part state is cleared before the first mesh, and every frame level starts as an unset
  // identity.
  Reset(1);
  m_level = 0;
  for (int i = 0; i < XFILE_MAX_FRAME_LEVELS; i++)
  {
    m_frame_set[i] = 0;
    m_frames[i].SetIdentityMatrix();
  }

  // Second pass.
  char ok = 1;
  while (file->ReadLine(raw, sizeof(raw)) && raw[0])
  {
    // ParseLine returns 0 to refuse the line and 2 when a mesh has just been finished into the
    // current part. Any other value means keep reading.
    char r = ParseLine(raw);
    if (r == 0)
    {
      // A refused line leaves the model incomplete: that is a failed load.
      ok = 0;
      break;
    }
    if (r != 2)
      continue;
    SetPartMaterial();
    if (m_verbose)
    {
      DebugInfo("###");
      DebugInfo("###  END PART %d  ##########################################", m_part_num);
      DebugInfo("###");
    }
    // The caller's callback sees each finished part number and can end the load by returning 0.
    if (m_part_function && !m_part_function(m_part_num))
    {
      ok = 0;
      break;
    }
    m_part_num++;
    if (m_part_num > m_num_parts)
    {
      DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
      ok = 0;
      break;
    }
    // The argument tells Reset whether another part follows.
    Reset(m_part_num < m_num_parts);
    Listing("\r\n");
    Listing("\t// end current list\r\n");
    Listing("\tglEndList();\r\n");
    for (int i = 0; i < 6; i++)
      Listing("\r\n");
    Listing("\t// init the next display list\r\n");
    Listing("\tglNewList(m_display_list_id+%d,_COMPILE);\r\n", m_part_num);
    Listing("\r\n");
    Listing("\r\n");
  }
  // A mesh still being read when the file ends never became drawable.
  if (ok && m_state >= 1 && m_state <= 21)
  {
    DebugErrorAlt(ENG_FUNC, "Mesh %d not finished (state %d)", m_part_num, (int)m_state);
    ok = 0;
  }
  if (ok && m_part_num == 0)
  {
    DebugErrorAlt(ENG_FUNC, "No mesh finished");
    ok = 0;
  }
  if (m_verbose)
  {
    DebugInfo("%s", kBanner);
    DebugInfo("###  END MODEL  ##########################################");
    DebugInfo("%s", kBanner);
  }
  // Texture loading runs only if parsing succeeded, and its result becomes the load's result.
  if (ok)
    ok = LoadTextures(folder, texture_alpha, texture_alpha_type, overwrite, user1, user2);
  if (m_verbose)
  {
    DebugInfo("%s", kBanner);
    DebugInfo("###  END TEXTURES  #######################################");
    DebugInfo("%s", kBanner);
    // Verbose logging is switched off after each load, so it must be set again for the next one.
    m_verbose = 0;
  }
  Listing("\r\n");
  Listing("\t// end current list\r\n");
  Listing("\tglEndList();\r\n");
  Listing("\r\n");
  m_listing_file.Close();
  return ok;
}

// For each part whose texture name index falls inside the stored names, works out the file to load
// and loads it into the part's texture. The first failure returns 0 and leaves earlier parts'
// textures loaded.
char EngXfileParse::LoadTextures(char* folder, char alpha, char alpha_type, XFILE_MATERIAL_OVERWRITE_FUNC overwrite,
                                 void* user1, void* user2)
{
  char file[1024];
  for (int i = 0; i < m_num_parts; i++)
  {
    _EngXfilePart& part = m_mesh->m_parts[i];
    int index = part.texture_name_index;
    if (index < 0 || index >= m_num_texture_names)
      continue;
    char* name = m_texture_names[index];
    // The overwrite callback may replace the name. Null keeps the file's own name, and an empty
    // string leaves the part untextured.
    char* chosen = overwrite ? overwrite(m_mesh, i, folder, name, user1, user2) : nullptr;
    if (chosen)
    {
      // A replacement longer than 255 characters fails the whole load.
      if (strlen(chosen) > XFILE_NAME_SIZE - 1)
      {
        DebugErrorAlt(ENG_FUNC, "Material name to long <%s>", chosen);
        return 0;
      }
      if (!chosen[0])
      {
        part.texture_name_index = -1;
        continue;
      }
      // A replacement name is used as given, without the folder being added.
      EngSafeStrcpy(file, chosen, sizeof(file));
    }
    else
    {
      if (!IsSafeTextureName(name))
      {
        DebugErrorAlt(ENG_FUNC, "Bad texture name <%s>", name);
        return 0;
      }
      // The file's own name is joined to the folder with '/': folder "models" and name "car.tga"
      // give "models/car.tga".
      if (folder)
        snprintf(file, sizeof(file), "%s/%s", folder, name);
      else
        EngSafeStrcpy(file, name, sizeof(file));
    }
    // A texture object is created only if the part has none yet.
    if (!part.texture)
      part.texture = new EngTexture("EngXfile");
    if (!part.texture->LoadFromFileUsingExt(file, alpha, (_EngTgaAlphaType)alpha_type,
                                            (_EngTextureFileExt)exf_dat_file_type, 0))
    {
      DebugErrorAlt(ENG_FUNC, "Could not load texture <%s> for part %d of model", file, i);
      delete part.texture;
      part.texture = nullptr;
      return 0;
    }
    part.texture->NotEditingDataAnymore();
  }
  return 1;
}

void EngXfileParse::FreeCurrentMaterialLists()
{
  if (m_mesh)
    m_mesh->FreePartMaterialLists(m_part_num);
}

char EngXfileParse::FillList()
{
  // Frame matrices of the enclosing levels, the deepest applying first.
  int levels = m_level < XFILE_MAX_FRAME_LEVELS ? m_level : XFILE_MAX_FRAME_LEVELS;
  EngMatrix frame;
  frame.SetIdentityMatrix();
  bool any_frame = false;
  for (int i = 0; i < levels; i++)
    if (m_frame_set[i])
    {
      frame.PreMultiplyByMatrix(&m_frames[i]);
      any_frame = true;
      if (m_verbose)
        DebugInfo("###   Applying frame matrix level %d to part.", i);
    }
  if (any_frame)
  {
    // Normals turn with the frame but do not move with it.
    EngMatrix turn = frame;
    // Entries 12 to 14 are cleared so normals get the frame's rotation and scale but not its
    // translation. They are made unit length again afterwards, because a scaling frame changes
    // their length.
    turn.m[12] = turn.m[13] = turn.m[14] = 0;
    for (EngUInt32 i = 0; i < m_num_vertices; i++)
      frame.TransformVectorByMatrix(&m_vertices[i]);
    for (EngUInt32 i = 0; i < m_num_normals; i++)
    {
      turn.TransformVectorByMatrix(&m_normals[i]);
      EngMathUnifyNormal(&m_normals[i]);
    }
  }
  // After use, the flags of the two deepest enclosing levels are cleared. With levels 3, the flags
  // of levels 2 and 1 are reset, and level 0 keeps its matrix for the next mesh.
  for (int i = levels - 1; i >= levels - 2 && i >= 0; i--)
    m_frame_set[i] = 0;

  const float* angles = m_convert.rotation;
  // The rotation is built only when some angle is non-zero.
  if (angles[0] != 0 || angles[1] != 0 || angles[2] != 0)
  {
    EngMatrix rotation, step;
    rotation.SetIdentityMatrix();
    for (int k = 0; k < 3; k++)
    {
      // With rotate_zyx the axes are taken in the order z, y, x, otherwise x, y, z. Each step
      // multiplies onto the rotation built so far.
      int axis = m_convert.rotate_zyx ? 2 - k : k;
      if (axis == 0)
        step.SetRotateXMatrix(angles[0]);
      else if (axis == 1)
        step.SetRotateYMatrix(angles[1]);
      else
        step.SetRotateZMatrix(angles[2]);
      rotation.MultiplyByMatrix(&step);
    }
    for (EngUInt32 i = 0; i < m_num_vertices; i++)
      rotation.TransformVectorByMatrix(&m_vertices[i]);
    // Normals are rotated without re-normalising, since a rotation keeps their length.
    for (EngUInt32 i = 0; i < m_num_normals; i++)
      rotation.TransformVectorByMatrix(&m_normals[i]);
  }

  // These conversions run after the rotation. Negation comes first, then the y/z swap. Vertices
  // also get the texture flips and finally the scaling, which never touches normals.
  for (EngUInt32 i = 0; i < m_num_normals; i++)
  {
    _Vector3d& n = m_normals[i];
    if (m_convert.negate_normal[0])
      n.x = -n.x;
    if (m_convert.negate_normal[1])
      n.y = -n.y;
    if (m_convert.negate_normal[2])
      n.z = -n.z;
    if (m_convert.swap_yz_normals)
    {
      float y = n.y;
      n.y = n.z;
      n.z = y;
    }
  }
  for (EngUInt32 i = 0; i < m_num_vertices; i++)
  {
    _Vector3d& v = m_vertices[i];
    if (m_convert.negate_vertex[0])
      v.x = -v.x;
    if (m_convert.negate_vertex[1])
      v.y = -v.y;
    if (m_convert.negate_vertex[2])
      v.z = -v.z;
    if (m_convert.swap_yz_vertices)
    {
      float y = v.y;
      v.y = v.z;
      v.z = y;
    }
    if (m_has_tcs)
    {
      // Texture coordinates are stored per vertex, so they are flipped in the vertex loop: a u of
      // 0.25 becomes 0.75.
      if (m_convert.flip_u)
        m_tcs[i * 2] = 1 - m_tcs[i * 2];
      if (m_convert.flip_v)
        m_tcs[i * 2 + 1] = 1 - m_tcs[i * 2 + 1];
    }
    if (m_scale_needed)
    {
      v.x *= m_scale[0];
      v.y *= m_scale[1];
      v.z *= m_scale[2];
    }
  }

  Listing("\t// fill the current display list\r\n");
  Listing("\r\n");
  Listing("\tglBegin(_TRIANES);\r\n");
  Listing("\r\n");
  char ok = DoFillList();
  Listing("\tglEnd();\r\n");
  return ok;
}

// Expands the indexed faces into the part's flat arrays, three corners per triangle, each with a
// position, normal and texture coordinate. Returns 0 when the mesh is empty, the part's arrays are
// already set, memory runs out or an index is out of range.
char EngXfileParse::DoFillList()
{
  if (!m_num_vertices)
  {
    DebugErrorAlt(ENG_FUNC, "No vertices");
    return 0;
  }
  if (!m_num_faces)
  {
    DebugErrorAlt(ENG_FUNC, "No faces");
    return 0;
  }
  _EngXfilePart* part = CurrentPart();
  if (!part)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
    return 0;
  }
  // The part's arrays must be empty: a part that was already filled is refused rather than
  // overwritten.
  if (part->positions)
  {
    DebugErrorAlt(ENG_FUNC, "Memory not free (verts)");
    return 0;
  }
  if (part->normals)
  {
    DebugErrorAlt(ENG_FUNC, "Memory not free (norms)");
    return 0;
  }
  if (part->tcs)
  {
    DebugErrorAlt(ENG_FUNC, "Memory not free (tcs)");
    return 0;
  }
  // A quad becomes two triangles.
  EngUInt32 triangles = 0;
  // Sizes the output. For example, 5 triangles and 2 quads give 9 triangles and 27 corners, which
  // is 81 floats each of positions and normals and 54 of texture coordinates.
  for (EngUInt32 f = 0; f < m_num_faces; f++)
  {
    int points = m_faces[f].num_points;
    if (points != 3 && points != 4)
    {
      DebugErrorAlt(ENG_FUNC, "%d point faces not supported", points);
      return 0;
    }
    triangles += points == 4 ? 2 : 1;
  }
  part->positions = (float*)EngMalloc(sizeof(float) * 9 * triangles, "DoFillList", 1);
  if (!part->positions)
  {
    DebugErrorAlt(ENG_FUNC, "No memory (verts)");
    return 0;
  }
  part->normals = (float*)EngMalloc(sizeof(float) * 9 * triangles, "DoFillList", 1);
  if (!part->normals)
  {
    DebugErrorAlt(ENG_FUNC, "No memory (norms)");
    FreeCurrentMaterialLists();
    return 0;
  }
  part->tcs = (float*)EngMalloc(sizeof(float) * 6 * triangles, "DoFillList", 1);
  if (!part->tcs)
  {
    DebugErrorAlt(ENG_FUNC, "No memory (tcs)");
    FreeCurrentMaterialLists();
    return 0;
  }
  part->num_vertices = (int)(3 * triangles);
  if (!m_has_tcs)
    DebugErrorAlt(ENG_FUNC, "Not verified ok for non-tex parts");

  EngUInt32 out = 0;
  for (EngUInt32 f = 0; f < m_num_faces; f++)
  {
    const _XfileFace& face = m_faces[f];
    const _XfileFace& nface = m_normal_faces[f];
    const EngUInt32* v = face.index;
    const EngUInt32* n = nface.index;
    bool quad = face.num_points == 4;
    // Every vertex index of the face must lie inside the vertex list.
    for (int i = 0; i < face.num_points; i++)
      if (v[i] >= m_num_vertices)
      {
        if (quad)
          DebugErrorAlt(ENG_FUNC, "Bad Vertices (%u %u %u %u)", v[0], v[1], v[2], v[3]);
        else
          DebugErrorAlt(ENG_FUNC, "Bad Vertices (%u %u %u)", v[0], v[1], v[2]);
        FreeCurrentMaterialLists();
        return 0;
      }
    // The normal face must have as many points as the face, and each of its indices must lie
    // inside the normal list.
    bool normals_ok = nface.num_points == face.num_points;
    for (int i = 0; i < face.num_points && normals_ok; i++)
      normals_ok = n[i] < m_num_normals;
    if (!normals_ok)
    {
      if (quad)
        DebugErrorAlt(ENG_FUNC, "Bad Normals (%u %u %u %u)", n[0], n[1], n[2], n[3]);
      else
        DebugErrorAlt(ENG_FUNC, "Bad Normals (%u %u %u)", n[0], n[1], n[2]);
      FreeCurrentMaterialLists();
      return 0;
    }
    // Corners of each triangle: (0, 1, 2) and, for a quad, (0, 2, 3); reversed winding swaps the
    // last two of each.
    static const int corners[2][3] = {{0, 1, 2}, {0, 2, 3}};
    // With reversed winding the triangles become (0, 2, 1) and, for a quad, (0, 3, 2).
    for (int t = 0; t < (quad ? 2 : 1); t++)
    {
      int c[3] = {corners[t][0], corners[t][1], corners[t][2]};
      if (m_convert.reverse_winding)
      {
        int swap = c[1];
        c[1] = c[2];
        c[2] = swap;
      }
      // out counts corners written across all faces. Corner out fills floats 3*out to 3*out+2 of
      // positions and normals, and 2*out and 2*out+1 of texture coordinates.
      for (int k = 0; k < 3; k++, out++)
      {
        const _Vector3d& pos = m_vertices[v[c[k]]];
        const _Vector3d& nor = m_normals[n[c[k]]];
        part->positions[out * 3] = pos.x;
        part->positions[out * 3 + 1] = pos.y;
        part->positions[out * 3 + 2] = pos.z;
        part->normals[out * 3] = nor.x;
        part->normals[out * 3 + 1] = nor.y;
        part->normals[out * 3 + 2] = nor.z;
        // Without texture coordinates in the mesh, the part's texture array is left as allocated.
        if (m_has_tcs)
        {
          part->tcs[out * 2] = m_tcs[v[c[k]] * 2];
          part->tcs[out * 2 + 1] = m_tcs[v[c[k]] * 2 + 1];
        }
        // Each corner is also written to the listing.
        ListVertex(v[c[k]], n[c[k]]);
      }
    }
  }
  return 1;
}

// Read-back of the last mesh.

char EngXfileParse::CheckReadBack(const char* function, EngUInt32 index, EngUInt32 count)
{
  // Errors are logged under the caller's function name. Read-back fails before the buffers exist
  // and for any index at or past the count.
  if (!m_memory_ready)
  {
    DebugErrorAlt(function, "Not setup ok");
    return 0;
  }
  if (index >= count)
  {
    DebugErrorAlt(function, "Invalid num %u (%u)", index, count);
    return 0;
  }
  return 1;
}

// The counts read 0 until the buffers exist.
EngUInt32 EngXfileParse::GetLastLoadedModelPartNumVertices() { return m_memory_ready ? m_num_vertices : 0; }

char EngXfileParse::GetLastLoadedModelPartVertex(EngUInt32 index, _Vector3d* out)
{
  if (!out || !CheckReadBack(ENG_FUNC, index, m_num_vertices))
    return 0;
  *out = m_vertices[index];
  return 1;
}

EngUInt32 EngXfileParse::GetLastLoadedModelPartNumNormals() { return m_memory_ready ? m_num_normals : 0; }

char EngXfileParse::GetLastLoadedModelPartNormal(EngUInt32 index, _Vector3d* out)
{
  if (!out || !CheckReadBack(ENG_FUNC, index, m_num_normals))
    return 0;
  *out = m_normals[index];
  return 1;
}

EngUInt32 EngXfileParse::GetLastLoadedModelPartNumFaces() { return m_memory_ready ? m_num_faces : 0; }

// Gives the three indices of a triangle face; null outputs are skipped. Quads are refused, so this
// read-back works only on faces of three points.
static char TriangleOf(const char* function, const _XfileFace& face, EngUInt32 index, EngUInt32* a, EngUInt32* b,
                       EngUInt32* c)
{
  if (face.num_points != 3)
  {
    DebugErrorAlt(function, "Face %u does not have 3 points (%d)", index, face.num_points);
    return 0;
  }
  if (a)
    *a = face.index[0];
  if (b)
    *b = face.index[1];
  if (c)
    *c = face.index[2];
  return 1;
}

char EngXfileParse::GetLastLoadedModelPartFace(EngUInt32 index, EngUInt32* a, EngUInt32* b, EngUInt32* c)
{
  if (!CheckReadBack(ENG_FUNC, index, m_num_faces))
    return 0;
  return TriangleOf(ENG_FUNC, m_faces[index], index, a, b, c);
}

char EngXfileParse::GetLastLoadedModelPartFaceNormals(EngUInt32 index, EngUInt32* a, EngUInt32* b, EngUInt32* c)
{
  if (!CheckReadBack(ENG_FUNC, index, m_num_faces))
    return 0;
  return TriangleOf(ENG_FUNC, m_normal_faces[index], index, a, b, c);
}

char EngXfileParse::GetLastLoadedModelPartVertexTexCoord(EngUInt32 index, float* u, float* v)
{
  if (!u || !v)
    return 0;
  // Without texture coordinates, both outputs still receive a fixed value, but the call returns 0.
  if (!m_has_tcs)
  {
    *u = *v = 0.9999f;
    return 0;
  }
  if (!CheckReadBack(ENG_FUNC, index, m_num_vertices))
    return 0;
  *u = m_tcs[index * 2];
  *v = m_tcs[index * 2 + 1];
  return 1;
}

// Looks up the current part's texture name among the stored names. Returns null when the part has
// none or its index is outside them.
const char* EngXfileParse::GetLastLoadedModelPartMaterialFilename()
{
  _EngXfilePart* part = CurrentPart();
  if (!part)
  {
    DebugErrorAlt(ENG_FUNC, "No part");
    return nullptr;
  }
  int index = part->texture_name_index;
  if (!m_texture_names || index < 0 || index >= m_num_texture_names)
    return nullptr;
  return m_texture_names[index];
}

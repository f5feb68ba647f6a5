// EngXfileParse: the work memory, the two passes over the file and the line-driven state
// machine of the DirectX text reader.
#include "Engine/ALL/EngXfileParse.h"

#include <ctype.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngXfile.h"

// States of the reader.
enum
{
  // ParseLine moves through these states one trimmed line at a time. A mesh runs vertex count,
  // vertices, face count and faces, then normals, material list and texture coordinates in the
  // order the file gives them; 30 and 31 read a top-level material, 40 and 41 a frame matrix. Any
  // other state value is reported once by the default case.
  XS_IDLE = 0,
  XS_VERTEX_COUNT = 1,
  XS_VERTICES = 2,
  XS_FACE_COUNT = 3,
  XS_FACES = 4,
  XS_AFTER_FACES = 5,
  XS_NORMAL_COUNT = 6,
  XS_NORMALS = 7,
  XS_NORMAL_FACE_COUNT = 8,
  XS_NORMAL_FACES = 9,
  XS_AFTER_NORMALS = 10,
  XS_MATERIAL_COUNT = 11,
  XS_FACE_MATERIAL_COUNT = 12,
  XS_FACE_MATERIALS = 13,
  XS_MATERIAL = 14,
  XS_FACE_COLOUR = 15,
  XS_POWER = 16,
  XS_SPECULAR = 17,
  XS_EMISSIVE = 18,
  XS_AFTER_MATERIALS = 19,
  XS_TC_COUNT = 20,
  XS_TCS = 21,
  XS_TOP_MATERIAL = 30,
  XS_TOP_TEXTURE_NAME = 31,
  XS_FRAME_MATRIX = 40,
  XS_FRAME_END = 41,
};

// Starts with no work memory, unit scale, no frames set and m_allow_reset on;
// m_mesh_material_index -1 means no face material has been read.
EngXfileParse::EngXfileParse()
    : m_memory_ready(0), m_state(0), m_level(0), m_material_list_stage(0), m_num_mesh_materials(0),
      m_cur_material(0), m_unexpected_reported(0), m_has_tcs(0), m_normals_read(0), m_scale_needed(0),
      m_vertex_counter(0), m_normal_counter(0), m_face_counter(0), m_face_material_counter(0),
      m_num_face_materials(0), m_mesh_material_index(-1), m_mesh_materials(nullptr), m_mesh(nullptr), m_part_num(0),
      m_num_parts(0), m_num_texture_names(0), m_material_names(nullptr), m_texture_names(nullptr), m_allow_reset(1),
      m_part_function(nullptr), m_listing_to_file(0), m_listing_to_log(0), m_verbose(0), m_line_count(0),
      m_num_vertices(0), m_vertices(nullptr), m_num_normals(0), m_normals(nullptr), m_num_faces(0),
      m_faces(nullptr), m_normal_faces(nullptr), m_tcs(nullptr)
{
  memset(m_frame_set, 0, sizeof(m_frame_set));
  memset(&m_convert, 0, sizeof(m_convert));
  m_scale[0] = m_scale[1] = m_scale[2] = 1;
  // Every frame level starts as identity, so a level whose matrix is never read still holds an
  // identity matrix.
  for (int i = 0; i < XFILE_MAX_FRAME_LEVELS; i++)
    m_frames[i].SetIdentityMatrix();
}

EngXfileParse::~EngXfileParse()
{
  // Releases the work buffers and closes the listing file, whether or not a load finished.
  FreeMemory();
  m_listing_file.Close();
}

char EngXfileParse::AllocMemory()
{
  // A second call without FreeMemory is reported, and the old buffers are freed before new ones
  // are made.
  if (m_memory_ready || m_vertices)
  {
    DebugErrorAlt(ENG_FUNC, "Memory not freed ok");
    FreeMemory();
  }
  m_mesh_materials = (_XfileMeshMaterial*)EngMalloc(sizeof(_XfileMeshMaterial) * XFILE_MAX_MESH_MATERIALS,
                                                    "AllocMemory", 1);
  // Material and texture names share one index, so both tables get XFILE_MAX_TEXTURE_NAMES rows of
  // XFILE_NAME_SIZE bytes.
  m_material_names = (char(*)[XFILE_NAME_SIZE])EngMalloc(XFILE_NAME_SIZE * XFILE_MAX_TEXTURE_NAMES, "AllocMemory", 1);
  m_texture_names = (char(*)[XFILE_NAME_SIZE])EngMalloc(XFILE_NAME_SIZE * XFILE_MAX_TEXTURE_NAMES, "AllocMemory", 1);
  m_vertices = (_Vector3d*)EngMalloc(sizeof(_Vector3d) * XFILE_MAX_VERTICES, "AllocMemory", 1);
  m_normals = (_Vector3d*)EngMalloc(sizeof(_Vector3d) * XFILE_MAX_NORMALS, "AllocMemory", 1);
  m_faces = (_XfileFace*)EngMalloc(sizeof(_XfileFace) * XFILE_MAX_FACES, "AllocMemory", 1);
  m_normal_faces = (_XfileFace*)EngMalloc(sizeof(_XfileFace) * XFILE_MAX_FACES, "AllocMemory", 1);
  // Two floats, u and v, per vertex.
  m_tcs = (float*)EngMalloc(sizeof(float) * 2 * XFILE_MAX_VERTICES, "AllocMemory", 1);
  // If any block failed, all are freed and 0 is returned, so ParseLine refuses to run until a
  // later call succeeds.
  if (!m_mesh_materials || !m_material_names || !m_texture_names || !m_vertices || !m_normals || !m_faces ||
      !m_normal_faces || !m_tcs)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
    FreeMemory();
    return 0;
  }
  m_memory_ready = 1;
  return 1;
}

void EngXfileParse::FreeMemory()
{
  // Null blocks are skipped, so this runs after a partial AllocMemory or twice in a row; the
  // pointers are nulled and m_memory_ready cleared so AllocMemory sees a fresh start.
  void* blocks[] = {m_mesh_materials, m_material_names, m_texture_names, m_vertices,
                    m_normals,        m_faces,          m_normal_faces,  m_tcs};
  for (void* block : blocks)
    if (block)
      EngFree(block, 0, "FreeMemory");
  m_mesh_materials = nullptr;
  m_material_names = nullptr;
  m_texture_names = nullptr;
  m_vertices = nullptr;
  m_normals = nullptr;
  m_faces = nullptr;
  m_normal_faces = nullptr;
  m_tcs = nullptr;
  m_memory_ready = 0;
}

void EngXfileParse::FormatLine(const char* in, char* out)
{
  // Normalises a raw line: leading blanks and tabs go, inner tabs become spaces, the copy stops at
  // XFILE_LINE_SIZE - 1 characters, and trailing newline and carriage-return characters are cut.
  // Example: "\t 1.5;\t2;\r\n" becomes "1.5; 2;".
  while (*in == ' ' || *in == '\t')
    in++;
  size_t n = 0;
  for (; in[n] && n < XFILE_LINE_SIZE - 1; n++)
    out[n] = in[n] == '\t' ? ' ' : in[n];
  out[n] = 0;
  while (n > 0 && (out[n - 1] == '\n' || out[n - 1] == '\r'))
    out[--n] = 0;
}

void EngXfileParse::Reset(char next_part_exists)
{
  // The parse state and every counter are always cleared, so the next line starts in XS_IDLE.
  m_state = XS_IDLE;
  m_material_list_stage = 0;
  m_num_mesh_materials = 0;
  m_cur_material = 0;
  m_unexpected_reported = 0;
  m_vertex_counter = m_normal_counter = m_face_counter = 0;
  m_face_material_counter = 0;
  // With m_allow_reset off, materials and geometry from earlier lines stay in place.
  if (!m_allow_reset)
    return;
  if (m_mesh_materials)
    memset(m_mesh_materials, 0, sizeof(_XfileMeshMaterial) * XFILE_MAX_MESH_MATERIALS);
  if (next_part_exists)
  {
    // Geometry, texture coordinates and the normals and face-material flags are cleared only when
    // another part follows.
    m_num_vertices = m_num_normals = m_num_faces = 0;
    if (m_memory_ready)
    {
      memset(m_vertices, 0, sizeof(_Vector3d) * XFILE_MAX_VERTICES);
      memset(m_normals, 0, sizeof(_Vector3d) * XFILE_MAX_NORMALS);
      memset(m_faces, 0, sizeof(_XfileFace) * XFILE_MAX_FACES);
      memset(m_normal_faces, 0, sizeof(_XfileFace) * XFILE_MAX_FACES);
      memset(m_tcs, 0, sizeof(float) * 2 * XFILE_MAX_VERTICES);
    }
    m_has_tcs = 0;
    m_normals_read = 0;
    m_num_face_materials = 0;
    m_mesh_material_index = -1;
  }
}

_EngXfilePart* EngXfileParse::CurrentPart()
{
  // Null when there is no mesh, no part array, or m_part_num is out of range; ParseLine guards
  // each use of the part.
  if (!m_mesh || !m_mesh->m_parts || m_part_num < 0 || m_part_num >= m_num_parts)
    return nullptr;
  return &m_mesh->m_parts[m_part_num];
}

// A line counts as numeric only if it begins with a minus or a digit; the state handlers skip
// other lines without error.
static bool IsNumeric(const char* line) { return line[0] == '-' || isdigit((unsigned char)line[0]); }

// Reads a face line "3;a,b,c;" or "4;a,b,c,d;".
char EngXfileParse::ParseFace(const char* line, _XfileFace* face, EngUInt32 limit, const char* bad_three,
                              const char* bad_four, const char* not_supported)
{
  int v[4] = {0, 0, 0, 0};
  // The face is zeroed first, so a failed parse leaves no stale data, and a triangle's unused
  // fourth index stays 0.
  memset(face, 0, sizeof(*face));
  // Only 3- and 4-point faces are accepted, and every index must lie in 0 to limit - 1, or the
  // matching message is logged with the indices. Example: "4;0,1,2,9;" with limit 8 logs bad_four
  // with 0,1,2,9 and returns 0.
  if (line[0] == '3' && line[1] == ';')
  {
    if (sscanf(line, "3;%d,%d,%d;", &v[0], &v[1], &v[2]) != 3)
    {
      DebugErrorAlt(ENG_FUNC, "Bad face line <%s>", line);
      return 0;
    }
    for (int i = 0; i < 3; i++)
      if (v[i] < 0 || (EngUInt32)v[i] >= limit)
      {
        DebugErrorAlt(ENG_FUNC, bad_three, v[0], v[1], v[2]);
        return 0;
      }
    face->num_points = 3;
  }
  else if (line[0] == '4' && line[1] == ';')
  {
    if (sscanf(line, "4;%d,%d,%d,%d;", &v[0], &v[1], &v[2], &v[3]) != 4)
    {
      DebugErrorAlt(ENG_FUNC, "Bad face line <%s>", line);
      return 0;
    }
    for (int i = 0; i < 4; i++)
      if (v[i] < 0 || (EngUInt32)v[i] >= limit)
      {
        DebugErrorAlt(ENG_FUNC, bad_four, v[0], v[1], v[2], v[3]);
        return 0;
      }
    face->num_points = 4;
  }
  else
  {
    // atoi reads the leading point count, so "5;0,1,2,3,4;" reports 5 through not_supported.
    DebugErrorAlt(ENG_FUNC, not_supported, atoi(line));
    return 0;
  }
  for (int i = 0; i < 4; i++)
    face->index[i] = (EngUInt32)v[i];
  // 2 means a face was stored; callers advance their face counter only on 2 and stop the load on
  // 0.
  return 2;
}

// Adds the quoted name of a TextureFilename line; its index matches the material name read last.
char EngXfileParse::AddTextureName(const char* line)
{
  const char* quote = strchr(line, '"');
  // A line without a quote adds nothing and returns 0.
  if (!quote)
    return 0;
  // The table is refused once it holds XFILE_MAX_TEXTURE_NAMES - 1 names.
  if (m_num_texture_names >= XFILE_MAX_TEXTURE_NAMES - 1)
  {
    DebugErrorAlt(ENG_FUNC, "Too many materials");
    return 0;
  }
  char name[XFILE_NAME_SIZE] = "";
  // Reads from the quote up to the first white space, then strips a trailing semicolon and then a
  // trailing quote. Example: "wood.bmp"; yields wood.bmp, while a quoted name with a space keeps
  // only its first word.
  if (sscanf(quote, "\"%255s", name) != 1)
    name[0] = 0;
  size_t n = strlen(name);
  if (n > 0 && name[n - 1] == ';')
    name[--n] = 0;
  if (n > 0 && name[n - 1] == '"')
    name[--n] = 0;
  // The name goes in the slot whose index matches the last material name read, and then the count
  // moves on.
  EngSafeStrcpy(m_texture_names[m_num_texture_names], name, XFILE_NAME_SIZE);
  m_num_texture_names++;
  return 1;
}

char EngXfileParse::ParseLine(const char* raw)
{
  // The states write straight into the work buffers.
  if (!m_memory_ready)
  {
    DebugErrorAlt(ENG_FUNC, "Not setup ok");
    return 0;
  }
  char line[XFILE_LINE_SIZE];
  FormatLine(raw, line);
  // Blank lines still count toward m_line_count, which the verbose trace prints.
  m_line_count++;
  if (!line[0])
    return 1;
  if (m_verbose && m_state > 0)
    DebugInfo("### LC: %u  ST: %02d  LE: %d     %s", m_line_count, (int)m_state, m_level, line);
  // Braces on any line move m_level, whatever the state; a line holding both, such as "{ name }",
  // leaves it unchanged. The frame-matrix state uses this level to pick its slot.
  if (strchr(line, '{'))
    m_level++;
  if (strchr(line, '}'))
  {
    m_level--;
    if (m_level < 0)
      DebugErrorAlt(ENG_FUNC, "Level: %d", m_level);
  }

  size_t length = strlen(line);
  bool numeric = IsNumeric(line);
  // Return values: 0 stops the load on an error, 1 asks for the next line, and 2 means FillList
  // succeeded for the current part.
  _EngXfilePart* part = CurrentPart();
  // A part counts as textured once it has a texture-name index; from then on the reader waits for
  // texture coordinates before finishing the part.
  bool textured = part && part->texture_name_index >= 0;
  int value = 0;
  switch (m_state)
  {
  case XS_IDLE:
    // Only three openings leave the idle state: a mesh, a top-level material and a frame matrix.
    // Every other line between blocks is ignored.
    if (length >= 6 && strncmp(line, "Mesh ", 5) == 0)
      m_state = XS_VERTEX_COUNT;
    else if (length >= 11 && strncmp(line, "Material ", 9) == 0)
    {
      if (m_num_texture_names < XFILE_MAX_TEXTURE_NAMES)
      {
        // The top-level material's name goes in the slot its TextureFilename will later fill in
        // the texture table, which keeps both on one index; an anonymous "Material {" leaves the
        // name empty.
        char* slot = m_material_names[m_num_texture_names];
        if (sscanf(line, "Material %255s {", slot) != 1 || strcmp(slot, "{") == 0)
          slot[0] = 0;
      }
      m_state = XS_TOP_MATERIAL;
    }
    else if (strncmp(line, "FrameTransformMatrix {", 22) == 0)
      m_state = XS_FRAME_MATRIX;
    return 1;

  case XS_VERTEX_COUNT:
    if (!numeric || sscanf(line, "%d;", &value) != 1)
      return 1;
    // The count must be below XFILE_MAX_VERTICES; a count of 0 goes straight to the face count.
    if (value >= XFILE_MAX_VERTICES || value < 0)
    {
      DebugErrorAlt(ENG_FUNC, "Too many m_vertices");
      return 0;
    }
    m_num_vertices = (EngUInt32)value;
    m_vertex_counter = 0;
    m_state = value ? XS_VERTICES : XS_FACE_COUNT;
    return 1;

  case XS_VERTICES:
  {
    _Vector3d v;
    // Header, brace and short lines are skipped; each "x;y;z;" line fills the next slot until the
    // declared count is reached. Example: with 2 vertices, "1.0;2.0;3.0;," fills slot 0, and the
    // second such line moves the state on.
    if (!numeric || length < 4 || sscanf(line, "%f;%f;%f;", &v.x, &v.y, &v.z) != 3)
      return 1;
    m_vertices[m_vertex_counter++] = v;
    if (m_vertex_counter >= m_num_vertices)
      m_state = XS_FACE_COUNT;
    return 1;
  }

  case XS_FACE_COUNT:
    if (!numeric || sscanf(line, "%d;", &value) != 1)
      return 1;
    // Same rule as the vertex count: the value must be below XFILE_MAX_FACES, and 0 skips the face
    // lines.
    if (value >= XFILE_MAX_FACES || value < 0)
    {
      DebugErrorAlt(ENG_FUNC, "Too many m_faces (%d)", value);
      return 0;
    }
    m_num_faces = (EngUInt32)value;
    m_face_counter = 0;
    m_state = value ? XS_FACES : XS_AFTER_FACES;
    return 1;

  case XS_FACES:
  {
    if (!numeric || length < 4)
      return 1;
    // Face indices are checked against XFILE_MAX_VERTICES, the size of the vertex buffer.
    char r = ParseFace(line, &m_faces[m_face_counter], XFILE_MAX_VERTICES, "Bad Vertices <%d,%d,%d>",
                       "Bad Vertices <%d,%d,%d,%d>", "<%d> point m_faces not supported");
    if (r == 0)
      return 0;
    if (r == 2 && ++m_face_counter >= m_num_faces)
      m_state = XS_AFTER_FACES;
    return 1;
  }

  case XS_AFTER_FACES:
    // Between blocks only the normals header or the material-list header matters, and either may
    // come first.
    if (strstr(line, "MeshNormals "))
      m_state = XS_NORMAL_COUNT;
    else if (strstr(line, "MeshMaterialList "))
      m_state = XS_MATERIAL_COUNT;
    return 1;

  case XS_NORMAL_COUNT:
    if (!numeric || sscanf(line, "%d;", &value) != 1)
      return 1;
    if (value >= XFILE_MAX_NORMALS || value < 0)
    {
      DebugErrorAlt(ENG_FUNC, "Too many m_normals");
      return 0;
    }
    m_num_normals = (EngUInt32)value;
    m_normal_counter = 0;
    m_state = value ? XS_NORMALS : XS_NORMAL_FACE_COUNT;
    return 1;

  case XS_NORMALS:
  {
    _Vector3d n;
    if (!numeric || length < 4 || sscanf(line, "%f;%f;%f;", &n.x, &n.y, &n.z) != 3)
      return 1;
    // Each normal is made unit length before it is stored.
    EngMathUnifyNormal(&n);
    m_normals[m_normal_counter++] = n;
    if (m_normal_counter >= m_num_normals)
      m_state = XS_NORMAL_FACE_COUNT;
    return 1;
  }

  case XS_NORMAL_FACE_COUNT:
    if (!numeric || sscanf(line, "%d;", &value) != 1)
      return 1;
    // The normal-face count must equal the face count, so normal face i pairs with vertex face i;
    // a count of 0 marks normals as read straight away.
    if (value < 0 || (EngUInt32)value != m_num_faces)
    {
      DebugErrorAlt(ENG_FUNC, "Num normal m_faces (%d) is not equal num m_faces(%d)", value, (int)m_num_faces);
      return 0;
    }
    m_face_counter = 0;
    m_state = value ? XS_NORMAL_FACES : XS_AFTER_NORMALS;
    if (!value)
      m_normals_read = 1;
    return 1;

  case XS_NORMAL_FACES:
  {
    if (!numeric || length < 4)
      return 1;
    char r = ParseFace(line, &m_normal_faces[m_face_counter], XFILE_MAX_NORMALS, "Bad Normals <%d,%d,%d>",
                       "Bad Normals <%d,%d,%d,%d>", "<%d> point normal m_faces not supported");
    if (r == 0)
      return 0;
    if (r == 2 && ++m_face_counter >= m_num_faces)
    {
      m_state = XS_AFTER_NORMALS;
      m_normals_read = 1;
    }
    return 1;
  }

  case XS_AFTER_NORMALS:
    // With no material list yet, the reader waits for one. Once a list exists, an untextured part
    // is finished by the first nonblank line after the normals, while a textured part waits for
    // its texture coordinates.
    if (m_material_list_stage == 0)
    {
      if (strstr(line, "MeshMaterialList "))
        m_state = XS_MATERIAL_COUNT;
      return 1;
    }
    if (!textured)
      return FillList() ? 2 : 0;
    if (strstr(line, "MeshTextureCoords "))
      m_state = XS_TC_COUNT;
    return 1;

  case XS_MATERIAL_COUNT:
    if (!numeric || sscanf(line, "%d;", &value) != 1)
      return 1;
    // Between 1 and XFILE_MAX_MESH_MATERIALS materials are allowed; stage 1 records that a list
    // has started.
    if (value < 1 || value > XFILE_MAX_MESH_MATERIALS)
    {
      DebugErrorAlt(ENG_FUNC, "Invalid num. mesh materials (%d)", value);
      return 0;
    }
    m_num_mesh_materials = value;
    m_cur_material = 0;
    m_material_list_stage = 1;
    m_state = XS_FACE_MATERIAL_COUNT;
    return 1;

  case XS_FACE_MATERIAL_COUNT:
  {
    unsigned int count = 0;
    if (!numeric || sscanf(line, "%u;", &count) != 1)
      return 1;
    m_num_face_materials = count;
    m_face_material_counter = 0;
    m_mesh_material_index = -1;
    // When there are no per-face indices, the material blocks follow directly.
    m_state = count ? XS_FACE_MATERIALS : XS_MATERIAL;
    return 1;
  }

  case XS_FACE_MATERIALS:
    if (!numeric || sscanf(line, "%d", &value) != 1)
      return 1;
    // The first face index names the mesh's material; a different later index is only warned
    // about, so the part keeps the first one.
    if (m_face_material_counter == 0)
      m_mesh_material_index = value;
    else if (value != m_mesh_material_index)
      DebugErrorAlt(ENG_FUNC, "Warning more than one material defined in a mesh - not supported yet. (%d,%d)",
                    m_mesh_material_index, value);
    if (++m_face_material_counter >= m_num_face_materials)
      m_state = strstr(line, "Material {") ? XS_FACE_COLOUR : XS_MATERIAL;
    return 1;

  case XS_MATERIAL:
    // An inline "Material name {" fills the next mesh-material slot; a block beyond the count the
    // list declared stops the load.
    if (strstr(line, "Material") && strstr(line, " {"))
    {
      if (m_cur_material >= m_num_mesh_materials)
      {
        DebugErrorAlt(ENG_FUNC, "Invalid cur material num (%d,%d)", m_cur_material, m_num_mesh_materials);
        return 0;
      }
      _XfileMeshMaterial& m = m_mesh_materials[m_cur_material];
      m.index = m_cur_material;
      const char* after = strstr(line, "Material");
      if (sscanf(after, "Material %255s {", m.name) != 1 || strcmp(m.name, "{") == 0)
        m.name[0] = 0;
      // Stage 2 records that a material block has been read for this list.
      m_material_list_stage = 2;
      m_state = XS_FACE_COLOUR;
      return 1;
    }
    if (const char* open = strchr(line, '{'))
    {
      // A reference to a top-level material: "{ name }".
      char name[XFILE_NAME_SIZE] = "";
      // A reference names a top-level material. The name table is searched, the last match wins,
      // and the part takes that index as its texture-name index, which makes it textured.
      if (sscanf(open + 1, " %255[^} ]", name) == 1 && name[0])
      {
        int found = -1;
        for (int i = 0; i < m_num_texture_names; i++)
          if (strcmp(m_material_names[i], name) == 0)
            found = i;
        if (found < 0)
          DebugErrorAlt(ENG_FUNC, "Could not find m_material <%s> in file", name);
        else if (part)
          part->texture_name_index = found;
      }
      m_state = XS_AFTER_MATERIALS;
    }
    return 1;

  case XS_FACE_COLOUR:
  {
    float* c = m_mesh_materials[m_cur_material].face_colour;
    // The four face-colour values must parse from one numeric line; any other line leaves the
    // state waiting.
    if (numeric && sscanf(line, "%f;%f;%f;%f", &c[0], &c[1], &c[2], &c[3]) == 4)
      m_state = XS_POWER;
    return 1;
  }

  case XS_POWER:
    // The power, then the specular and emissive colours, are each taken from the next numeric line
    // that parses.
    if (numeric && sscanf(line, "%f", &m_mesh_materials[m_cur_material].power) == 1)
      m_state = XS_SPECULAR;
    return 1;

  case XS_SPECULAR:
  {
    float* c = m_mesh_materials[m_cur_material].specular;
    if (numeric && sscanf(line, "%f;%f;%f", &c[0], &c[1], &c[2]) == 3)
      m_state = XS_EMISSIVE;
    return 1;
  }

  case XS_EMISSIVE:
  {
    float* c = m_mesh_materials[m_cur_material].emissive;
    if (numeric && sscanf(line, "%f;%f;%f", &c[0], &c[1], &c[2]) == 3)
    {
      // After the emissive colour the material is complete; the reader loops back to XS_MATERIAL
      // until every declared material is read.
      m_cur_material++;
      m_state = m_cur_material < m_num_mesh_materials ? XS_MATERIAL : XS_AFTER_MATERIALS;
    }
    return 1;
  }

  case XS_AFTER_MATERIALS:
    // Normals may follow the material list. A textured part waits for coordinates; an untextured
    // one becomes textured on a quoted TextureFilename line; otherwise, once normals are in, the
    // next line finishes the part.
    if (strstr(line, "MeshNormals "))
      m_state = XS_NORMAL_COUNT;
    else if (textured)
    {
      if (strstr(line, "MeshTextureCoords "))
        m_state = XS_TC_COUNT;
    }
    else if (strstr(line, "TextureFilename ") && strchr(line, '"'))
    {
      if (!AddTextureName(line))
        return 0;
      if (part)
        part->texture_name_index = m_num_texture_names - 1;
    }
    else if (m_normals_read)
      return FillList() ? 2 : 0;
    return 1;

  case XS_TC_COUNT:
  {
    unsigned int count = 0;
    if (!numeric || sscanf(line, "%u;", &count) != 1)
      return 1;
    // There must be exactly one coordinate pair per vertex; a count of 0, with no vertices,
    // finishes the part at once.
    if (count != m_num_vertices)
    {
      DebugErrorAlt(ENG_FUNC, "Invalid num. text coordinates (%u not %u)", count, m_num_vertices);
      return 0;
    }
    m_vertex_counter = 0;
    if (count == 0)
    {
      m_has_tcs = 1;
      return FillList() ? 2 : 0;
    }
    m_state = XS_TCS;
    return 1;
  }

  case XS_TCS:
  {
    float u, v;
    if (!numeric || sscanf(line, "%f;%f;", &u, &v) != 2)
      return 1;
    // Pairs are stored interleaved, so vertex 3 uses m_tcs[6] and m_tcs[7].
    m_tcs[m_vertex_counter * 2] = u;
    m_tcs[m_vertex_counter * 2 + 1] = v;
    if (++m_vertex_counter >= m_num_vertices)
    {
      m_has_tcs = 1;
      return FillList() ? 2 : 0;
    }
    return 1;
  }

  case XS_TOP_MATERIAL:
    if (strstr(line, "TextureFilename"))
    {
      m_state = XS_TOP_TEXTURE_NAME;
      // The name on the same line ends the material first: the block is over before it is read.
    }
    else if (strchr(line, '}'))
      m_state = XS_IDLE;
    return 1;

  case XS_TOP_TEXTURE_NAME:
    // The line after TextureFilename is stored if it holds a quote; either way the reader returns
    // to idle.
    if (strchr(line, '"') && !AddTextureName(line))
      return 0;
    m_state = XS_IDLE;
    return 1;

  case XS_FRAME_MATRIX:
  {
    // Only a line containing ";;" is read as the matrix.
    if (!strstr(line, ";;"))
      return 1;
    // m_level counts the braces open at this point, so under one Frame block the matrix lands in
    // m_frames[1]; levels outside 1 to XFILE_MAX_FRAME_LEVELS stop the load.
    if (m_level < 1 || m_level > XFILE_MAX_FRAME_LEVELS)
    {
      DebugErrorAlt(ENG_FUNC, "Invalid level (%d) for frame transform", m_level);
      return 0;
    }
    float* m = m_frames[m_level - 1].m;
    if (sscanf(line, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f;;", &m[0], &m[1], &m[2], &m[3], &m[4], &m[5],
               &m[6], &m[7], &m[8], &m[9], &m[10], &m[11], &m[12], &m[13], &m[14], &m[15]) != 16)
    {
      // Fewer than 16 comma-separated values reset that level to identity, and the state keeps
      // waiting for another ";;" line.
      m_frames[m_level - 1].SetIdentityMatrix();
      return 1;
    }
    // m_frame_set marks which levels hold a matrix read from the file.
    m_frame_set[m_level - 1] = 1;
    m_state = XS_FRAME_END;
    return 1;
  }

  case XS_FRAME_END:
    // Lines are skipped until the closing brace of the matrix block.
    if (strchr(line, '}'))
      m_state = XS_IDLE;
    return 1;

  default:
    // Reported only once until the next Reset clears m_unexpected_reported; the line is otherwise
    // ignored.
    if (!m_unexpected_reported)
    {
      DebugErrorAlt(ENG_FUNC, "Unexpected parse state: %d", (int)m_state);
      m_unexpected_reported = 1;
    }
    return 1;
  }
}

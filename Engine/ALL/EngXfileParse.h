// EngXfileParse: reads a DirectX .x text file line by line into the parts of an EngXfile. It
// understands the subset the engine's models use: Mesh blocks with their vertex and face lists,
// MeshNormals, MeshMaterialList with inline or referenced materials, TextureFilename,
// MeshTextureCoords and nested FrameTransformMatrix blocks. Each line is matched against what
// the current state expects, so the file's layout matters as much as its syntax.
#ifndef ENG_XFILE_PARSE_H
#define ENG_XFILE_PARSE_H

#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMatrix.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngXfileTypes.h"

// A face or normal face: its point count (3 or 4) and indices.
struct _XfileFace
{
  int num_points;
  EngUInt32 index[4];
};

// One material of a mesh's material list.
struct _XfileMeshMaterial
{
  int index;
  char name[XFILE_NAME_SIZE];
  float face_colour[4];
  float power;
  float specular[3];
  float emissive[3];
};

class EngXfileParse
{
public:
  EngXfileParse();
  ~EngXfileParse();

  char AllocMemory();
  void FreeMemory();
  char LoadFile(EngXfile* mesh, EngFile* file, char* folder, float scale_x, float scale_y, float scale_z,
                _XfileConvert* convert, char texture_alpha, char texture_alpha_type,
                XFILE_MATERIAL_OVERWRITE_FUNC overwrite, void* user1, void* user2);
  char ParseLine(const char* line);
  void FormatLine(const char* in, char* out);
  void Reset(char next_part_exists);
  void AllowReset(char allow) { m_allow_reset = allow; }
  char FillList();
  char DoFillList();
  void FreeCurrentMaterialLists();

  // Settings.
  void SetPartFunction(XFILE_PART_FUNC function) { m_part_function = function; }
  void SetListing(char to_file, char to_log) { m_listing_to_file = to_file, m_listing_to_log = to_log; }
  void SetVerboseLog(char on) { m_verbose = on; }
  static void SetListingPath(const char* path);

  // The last mesh read.
  EngUInt32 GetLastLoadedModelPartNumVertices();
  char GetLastLoadedModelPartVertex(EngUInt32 index, _Vector3d* out);
  EngUInt32 GetLastLoadedModelPartNumNormals();
  char GetLastLoadedModelPartNormal(EngUInt32 index, _Vector3d* out);
  EngUInt32 GetLastLoadedModelPartNumFaces();
  char GetLastLoadedModelPartFace(EngUInt32 index, EngUInt32* a, EngUInt32* b, EngUInt32* c);
  char GetLastLoadedModelPartFaceNormals(EngUInt32 index, EngUInt32* a, EngUInt32* b, EngUInt32* c);
  char GetLastLoadedModelPartVertexTexCoord(EngUInt32 index, float* u, float* v);
  const char* GetLastLoadedModelPartMaterialFilename();

private:
  EngXfileParse(const EngXfileParse&) = delete;
  EngXfileParse& operator=(const EngXfileParse&) = delete;

  char ParseFace(const char* line, _XfileFace* face, EngUInt32 limit, const char* bad_three, const char* bad_four,
                 const char* not_supported);
  char AddTextureName(const char* line);
  void SetPartMaterial();
  char LoadTextures(char* folder, char alpha, char alpha_type, XFILE_MATERIAL_OVERWRITE_FUNC overwrite,
                    void* user1, void* user2);
  void Listing(const char* format, ...) ENG_PRINTF_FORMAT(2, 3);
  void ListVertex(EngUInt32 vertex, EngUInt32 normal);
  char CheckReadBack(const char* function, EngUInt32 index, EngUInt32 count);
  _EngXfilePart* CurrentPart();

  char m_memory_ready;
  char m_state;
  int m_level;
  char m_frame_set[XFILE_MAX_FRAME_LEVELS];
  EngMatrix m_frames[XFILE_MAX_FRAME_LEVELS];
  char m_material_list_stage;  // 0 none, 1 count read, 2 an inline material read
  int m_num_mesh_materials;
  int m_cur_material;
  _XfileConvert m_convert;
  char m_unexpected_reported;
  char m_has_tcs;
  char m_normals_read;
  char m_scale_needed;
  float m_scale[3];
  EngUInt32 m_vertex_counter, m_normal_counter, m_face_counter, m_face_material_counter;
  EngUInt32 m_num_face_materials;
  int m_mesh_material_index;
  _XfileMeshMaterial* m_mesh_materials;
  EngXfile* m_mesh;
  int m_part_num;
  int m_num_parts;
  int m_num_texture_names;
  char (*m_material_names)[XFILE_NAME_SIZE];
  char (*m_texture_names)[XFILE_NAME_SIZE];
  char m_allow_reset;
  XFILE_PART_FUNC m_part_function;
  EngFile m_listing_file;
  char m_listing_to_file, m_listing_to_log, m_verbose;
  EngUInt32 m_line_count;
  EngUInt32 m_num_vertices;
  _Vector3d* m_vertices;
  EngUInt32 m_num_normals;
  _Vector3d* m_normals;
  EngUInt32 m_num_faces;
  _XfileFace* m_faces;
  _XfileFace* m_normal_faces;
  float* m_tcs;
};

#endif

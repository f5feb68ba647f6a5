// Records shared by the DirectX text mesh reader and the mesh object: the caller's conversion,
// the texture-name override callback, one drawable part, and the reader's fixed limits.
#ifndef ENG_XFILE_TYPES_H
#define ENG_XFILE_TYPES_H

#include "Engine/ALL/EngTypes.h"

class EngXfile;
class EngTexture;

#define XFILE_MAX_PARTS 150             // meshes in one file: fewer than this
#define XFILE_MAX_VERTICES 10000        // vertices per mesh: fewer than this
#define XFILE_MAX_NORMALS 10000
#define XFILE_MAX_FACES 4000
#define XFILE_MAX_MESH_MATERIALS 20
#define XFILE_MAX_TEXTURE_NAMES 20      // at most 19 are stored
#define XFILE_NAME_SIZE 256             // material and texture names: 255 characters
#define XFILE_MAX_FRAME_LEVELS 10
#define XFILE_LINE_SIZE 512

// The caller's optional conversion of a model while it is read.
struct _XfileConvert
{
  char negate_normal[3];   // x, y, z of every normal
  char negate_vertex[3];   // x, y, z of every vertex
  char rotate_zyx;         // 0 rotates in the order x, y, z
  char unused1;
  float rotation[3];       // radians about x, y and z
  char swap_yz_vertices;
  char swap_yz_normals;
  char unused2;
  char flip_u;             // u becomes 1 - u
  char flip_v;
  char reverse_winding;    // the second and third index of every face swap places
  char unused3[3];
};
typedef _XfileConvert XfileConvert;

// Returns the texture file to load for a part instead of the usual one, an empty string for no
// texture, or null for the usual name.
typedef char* (*XFILE_MATERIAL_OVERWRITE_FUNC)(EngXfile* mesh, int part, char* folder, char* texture_file,
                                               void* user1, void* user2);

// Called with each finished part's number while reading; 0 ends the load.
typedef char (*XFILE_PART_FUNC)(int part);

// One part of a mesh: a flat triangle list with its material and optional texture.
struct _EngXfilePart
{
  _ColourRGBA ambient;
  _ColourRGBA diffuse;
  _ColourRGBA specular;
  float shininess;
  _ColourRGBA emission;
  char transparent;
  int texture_name_index;  // used while reading; -1 for none
  EngTexture* texture;     // owned
  char hidden;
  int blend_type;          // the device's blending preset for a transparent part
  float* positions;        // three per vertex
  float* normals;          // three per vertex
  float* tcs;              // two per vertex
  int num_vertices;        // three per triangle
};
typedef _EngXfilePart EngXfilePart;

#endif

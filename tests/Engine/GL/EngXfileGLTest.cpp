// DirectX text meshes: triangles compared with an independent reader (Assimp's command-line
// tool), the reader's limits and refusals, and drawing read back from the screen.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngXfile.h"
#include "Engine/ALL/EngXfileParse.h"
#include "tests/Engine/GL/RenderGLTestSupport.h"
#include "tests/Engine/GL/TgaTestFile.h"

namespace {

// One triangle corner: three position floats and two texture coordinates. Both readers' output is
// compared in this unit.
struct Corner
{
  float pos[3];
  float tc[2];
};
typedef std::vector<Corner> Triangles;  // three corners a triangle

// The frame of Root translates by 1 along x, the inner frame by 2 and 0.5: the mesh moves by 3.
const char* const kFramedQuad = R"(xof 0302txt 0032

Frame Root {
 FrameTransformMatrix {
  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,1.0,0.0,0.0,1.0;;
 }
 Frame Inner {
  FrameTransformMatrix {
   1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,2.0,0.5,0.0,1.0;;
  }
  Mesh Box {
   5;
   0.0;0.0;0.0;,
   1.0;0.0;0.0;,
   1.0;1.0;0.0;,
   0.0;1.0;0.0;,
   0.5;2.0;0.25;;
   2;
   4;0,1,2,3;,
   3;3,2,4;;
   MeshNormals {
    1;
    0.0;0.0;2.0;;
    2;
    4;0,0,0,0;,
    3;0,0,0;;
   }
   MeshMaterialList {
    1;
    2;
    0,
    0;;
    Material Red {
     1.0;0.0;0.0;1.0;;
     5.0;
     0.5;0.5;0.5;;
     0.0;0.0;0.0;;
    }
   }
  }
 }
}
)";

// A textured plate through a top-level material, then a green triangle whose material list
// comes before its normals.
const char* const kTwoParts = R"(xof 0302txt 0032

Material Skin {
 1.0;1.0;1.0;1.0;;
 0.0;
 0.0;0.0;0.0;;
 0.0;0.0;0.0;;
 TextureFilename {
  "quad.tga";
 }
}

Mesh Plate {
 4;
 -0.5;-0.5;0.0;,
 0.5;-0.5;0.0;,
 0.5;0.5;0.0;,
 -0.5;0.5;0.0;;
 2;
 3;0,1,2;,
 3;0,2,3;;
 MeshNormals {
  4;
  0.0;0.0;1.0;,
  0.0;0.0;1.0;,
  0.0;0.0;1.0;,
  0.0;0.0;1.0;;
  2;
  3;0,1,2;,
  3;0,2,3;;
 }
 MeshMaterialList {
  1;
  2;
  0,
  0;;
  { Skin }
 }
 MeshTextureCoords {
  4;
  0.0;1.0;,
  1.0;1.0;,
  1.0;0.0;,
  0.0;0.25;;
 }
}

Mesh Tri {
 3;
 -1.0;-1.0;-0.5;,
 0.0;-1.0;-0.5;,
 -1.0;0.0;-0.5;;
 1;
 3;0,1,2;;
 MeshMaterialList {
  1;
  1;
  0;;
  Material {
   0.0;1.0;0.0;0.5;;
   2.0;
   0.1;0.2;0.3;;
   0.4;0.5;0.6;;
  }
 }
 MeshNormals {
  1;
  0.0;0.0;1.0;;
  1;
  3;0,0,0;;
 }
}
)";

// A mesh of given faces over the unit square's corners, with normals and a red material.
std::string SimpleMesh(const std::string& faces, int num_faces, bool with_normals = true)
{
  // The header gives the four corners of the unit square at z 0 and the face count; the face text
  // is inserted as given.
  std::string x = "xof 0302txt 0032\nMesh M {\n 4;\n -0.5;-0.5;0.0;,\n 0.5;-0.5;0.0;,\n 0.5;0.5;0.0;,\n"
                  " -0.5;0.5;0.0;;\n " +
                  std::to_string(num_faces) + ";\n" + faces + "\n";
  if (with_normals)
  {
    // One normal, (0, 0, 1), used by every corner of every face.
    x += " MeshNormals {\n  1;\n  0.0;0.0;1.0;;\n  " + std::to_string(num_faces) + ";\n";
    std::istringstream lines(faces);
    std::string line;
    int i = 0;
    while (std::getline(lines, line))
    {
      size_t start = line.find_first_not_of(' ');
      // The point count is read from the first digit of each face line, so only counts below 10
      // work. For example, " 4;0,1,2,3;;" gives "  4;0,0,0,0;;".
      int points = line[start] - '0';
      x += "  " + std::to_string(points) + ";";
      for (int p = 0; p < points; p++)
        x += std::string(p ? "," : "") + "0";
      // Faces are separated by "," and the last ends with ";;". With no faces the text is empty,
      // and no line is read.
      x += std::string(";") + (++i == num_faces ? ";" : ",") + "\n";
    }
    x += " }\n";
  }
  // One red material, and a single face index naming it.
  x += " MeshMaterialList {\n  1;\n  1;\n  0;;\n  Material {\n   1.0;0.0;0.0;1.0;;\n   1.0;\n   0.0;0.0;0.0;;\n"
       "   0.0;0.0;0.0;;\n  }\n }\n}\n";
  return x;
}

class EngXfileGLTest : public RenderGLTest
{
protected:
  void SetUp() override
  {
    RenderGLTest::SetUp();
    // Each test works in its own temporary folder, taken after the base setup.
    dir = render_test::TempDir();
  }

  std::string Write(const std::string& name, const std::string& text)
  {
    render_test::WriteFileBytes(dir + "/" + name, text.data(), text.size());
    // Only the bare name is returned, since Load joins it to the folder itself.
    return name;
  }

  char Load(EngXfile* mesh, const std::string& name, _XfileConvert* convert = nullptr, float scale = 1,
            XFILE_MATERIAL_OVERWRITE_FUNC overwrite = nullptr)
  {
    // The one scale is used for all three axes, and the remaining arguments stay zero or null.
    return mesh->LoadFromFile((char*)dir.c_str(), (char*)name.c_str(), scale, scale, scale, convert, 0, 0,
                              overwrite, nullptr, nullptr);
  }

  static Triangles Ours(EngXfile* mesh)
  {
    Triangles out;
    // Parts are flattened in order. Each part's vertices are already separate triangle corners,
    // three a triangle, so the result lines up with the list from Assimps.
    for (int p = 0; p < mesh->m_num_parts; p++)
    {
      const _EngXfilePart& part = mesh->m_parts[p];
      for (int v = 0; v < part.num_vertices; v++)
      {
        Corner c;
        memcpy(c.pos, &part.positions[v * 3], sizeof(c.pos));
        memcpy(c.tc, &part.tcs[v * 2], sizeof(c.tc));
        out.push_back(c);
      }
    }
    return out;
  }

  // The triangles Assimp reads from the file, turned back into the file's own left-handed space
  // (Assimp negates z, flips v and reverses the winding), polygons split as fans.
  Triangles Assimps(const std::string& name)
  {
    std::string obj = dir + "/" + name + ".obj";
    int status = 0;
    // Assimp's command-line tool converts the model to Wavefront OBJ in the same folder; a
    // non-zero status marks the file as unreadable to it.
    render_test::RunCommand("cd '" + dir + "' && assimp export '" + name + "' '" + obj + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << "assimp could not read " << name;
    std::vector<std::vector<float>> v, vt;
    Triangles out;
    std::istringstream in(std::string((const char*)render_test::ReadFileBytes(obj).data(),
                                      render_test::ReadFileBytes(obj).size()));
    std::string line;
    while (std::getline(in, line))
    {
      std::istringstream words(line);
      std::string kind;
      words >> kind;
      // Vertex and texture lines are kept in file order, since faces refer to them by one-based
      // index.
      if (kind == "v" || kind == "vt")
      {
        std::vector<float> values;
        float f;
        while (words >> f)
          values.push_back(f);
        (kind == "v" ? v : vt).push_back(values);
      }
      else if (kind == "f")
      {
        std::vector<Corner> face;
        std::string ref;
        while (words >> ref)
        {
          Corner c = {};
          int vi = atoi(ref.c_str()) - 1;
          c.pos[0] = v[vi][0];
          c.pos[1] = v[vi][1];
          // z is negated back into the file's left-handed space.
          c.pos[2] = -v[vi][2];
          size_t slash = ref.find('/');
          // A texture index exists only when something other than a second slash follows the
          // first; otherwise the coordinates stay zero.
          if (slash != std::string::npos && ref[slash + 1] != '/')
          {
            int ti = atoi(ref.c_str() + slash + 1) - 1;
            c.tc[0] = vt[ti][0];
            // v is flipped back: v' = 1 - v.
            c.tc[1] = 1 - vt[ti][1];
          }
          // Inserting at the front reverses the corner order, which undoes the winding change.
          face.insert(face.begin(), c);
        }
        // The reversed polygon is split as a fan from its first corner. OBJ corners 1 2 3 4 become
        // 4 3 2 1, giving triangles (4, 3, 2) and (4, 2, 1).
        for (size_t k = 1; k + 1 < face.size(); k++)
        {
          out.push_back(face[0]);
          out.push_back(face[k]);
          out.push_back(face[k + 1]);
        }
      }
    }
    return out;
  }

  static void ExpectSame(const Triangles& ours, const Triangles& theirs, bool with_tcs)
  {
    // The sizes must match before any corner is compared; a failed assert ends only this helper.
    ASSERT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < ours.size(); i++)
    {
      for (int k = 0; k < 3; k++)
        EXPECT_NEAR(ours[i].pos[k], theirs[i].pos[k], 1e-5) << "corner " << i << " axis " << k;
      // Coordinates are compared only on request; Assimps leaves them zero where the file gives
      // none.
      if (with_tcs)
      {
        for (int k = 0; k < 2; k++)
          EXPECT_NEAR(ours[i].tc[k], theirs[i].tc[k], 1e-5) << "corner " << i << " tc " << k;
      }
    }
  }

  // Draws with identity matrices so that the mesh's x and y are the screen's -1 to 1.
  static void DrawFlat(EngXfile* mesh)
  {
    eng_main_device->PrepareFor2D(1);
    mesh->Render();
  }

  std::string dir;
};

char* NoTexture(EngXfile*, int, char*, char*, void*, void*)
{
  // A static buffer, so the returned pointer stays valid after the call. Returning an empty name
  // drops the part's texture, as the last check of MaterialReferencesAndTextureNames shows.
  static char empty[1] = "";
  return empty;
}

}  // namespace

TEST_F(EngXfileGLTest, FramesQuadsAndTrianglesMatchAssimp)
{
  EngXfile mesh;
  // Load returns 1 on success.
  ASSERT_EQ(Load(&mesh, Write("framed.x", kFramedQuad)), 1);
  ASSERT_EQ(mesh.GetNumMaterials(), 1);
  Triangles ours = Ours(&mesh);
  EXPECT_EQ(ours.size(), 9u) << "the quad is two triangles";
  ExpectSame(ours, Assimps("framed.x"), false);
  // Two nested frames moving by 1 and 2 along x move the mesh by 3.
  EXPECT_FLOAT_EQ(ours[0].pos[0], 3);
  // y 0.5 comes from the inner frame: corner 0 at (0, 0, 0) moves by (1 + 2, 0.5, 0).
  EXPECT_FLOAT_EQ(ours[0].pos[1], 0.5f);
  // The normals stay unit length and unmoved.
  const _EngXfilePart& part = mesh.m_parts[0];
  // The file's normal (0, 0, 2) reads back with z 1.
  EXPECT_FLOAT_EQ(part.normals[2], 1);
  EXPECT_FLOAT_EQ(part.diffuse.r, 1);
  EXPECT_FLOAT_EQ(part.diffuse.g, 0);
  EXPECT_FLOAT_EQ(part.shininess, 5);
  EXPECT_FLOAT_EQ(part.specular.r, 0.5f);
  // The file gives three specular values, and alpha is filled with 1.
  EXPECT_FLOAT_EQ(part.specular.a, 1);
}

TEST_F(EngXfileGLTest, TexturedAndPlainPartsMatchAssimp)
{
  // quad.tga must exist before loading, since Skin names it and a texture that fails to load fails
  // the load.
  tga_test::WriteQuadrants(dir + "/quad.tga", 8);
  EngXfile mesh;
  ASSERT_EQ(Load(&mesh, Write("two.x", kTwoParts)), 1);
  // Two materials: Skin through its reference, and the green one inside Tri.
  ASSERT_EQ(mesh.GetNumMaterials(), 2);
  Triangles ours = Ours(&mesh);
  Triangles theirs = Assimps("two.x");
  // Six corners for the plate's two triangles, and three for Tri.
  ASSERT_EQ(ours.size(), 9u);
  // Texture coordinates only for the textured plate.
  ExpectSame(Triangles(ours.begin(), ours.begin() + 6), Triangles(theirs.begin(), theirs.begin() + 6), true);
  ExpectSame(Triangles(ours.begin() + 6, ours.end()), Triangles(theirs.begin() + 6, theirs.end()), false);

  EngTexture* texture = nullptr;
  EXPECT_EQ(mesh.GetPartMaterialTexture(0, &texture), 1);
  EXPECT_NE(texture, nullptr);
  // The green part has no texture, and the call returns 0.
  EXPECT_EQ(mesh.GetPartMaterialTexture(1, &texture), 0);
  // Skin's power is 0.0 in the file, yet the part's shininess reads 127.
  EXPECT_FLOAT_EQ(mesh.m_parts[0].shininess, 127);
  EXPECT_FLOAT_EQ(mesh.m_parts[1].diffuse.g, 1);
  EXPECT_FLOAT_EQ(mesh.m_parts[1].diffuse.a, 0.5f);
  EXPECT_FLOAT_EQ(mesh.m_parts[1].emission.b, 0.6f);
  // The emissive colour gets alpha 1, while the diffuse keeps its own 0.5.
  EXPECT_FLOAT_EQ(mesh.m_parts[1].emission.a, 1);
}

TEST_F(EngXfileGLTest, ConversionsScaleReverseAndFlip)
{
  tga_test::WriteQuadrants(dir + "/quad.tga", 8);
  _XfileConvert convert = {};
  // Winding reversed, v flipped and x negated, with scale 2 on all axes.
  convert.reverse_winding = 1;
  convert.flip_v = 1;
  convert.negate_vertex[0] = 1;
  EngXfile mesh;
  ASSERT_EQ(Load(&mesh, Write("two.x", kTwoParts), &convert, 2), 1);
  Triangles ours = Ours(&mesh);
  Triangles theirs = Assimps("two.x");
  ASSERT_EQ(ours.size(), theirs.size());
  for (size_t t = 0; t < ours.size(); t += 3)
  {
    // Corners 0, 1, 2 come out as 0, 2, 1.
    const int order[3] = {0, 2, 1};
    for (int k = 0; k < 3; k++)
    {
      const Corner& a = ours[t + k];
      const Corner& b = theirs[t + order[k]];
      // x is negated and scaled, -2 x Assimp's x; y and z are only scaled.
      EXPECT_NEAR(a.pos[0], -2 * b.pos[0], 1e-5);
      EXPECT_NEAR(a.pos[1], 2 * b.pos[1], 1e-5);
      EXPECT_NEAR(a.pos[2], 2 * b.pos[2], 1e-5);
      // Only the first six corners, the textured plate's, have coordinates.
      if (t < 6)
      {
        EXPECT_NEAR(a.tc[1], 1 - b.tc[1], 1e-5);
      }
    }
  }
}

TEST_F(EngXfileGLTest, ConversionRotationOrderAndAxisSwaps)
{
  // Quarter turns about x and z: which applies first decides where the corner (-0.5, -0.5, 0)
  // and the normal (0, 0, 1) end up, whatever the turning sense.
  const float quarter = 1.5707964f;
  for (char zyx : {0, 1})
  {
    _XfileConvert convert = {};
    convert.rotation[0] = quarter;
    convert.rotation[2] = quarter;
    convert.rotate_zyx = zyx;
    EngXfile mesh;
    // The single triangle starts at corner (-0.5, -0.5, 0) with normal (0, 0, 1).
    ASSERT_EQ(Load(&mesh, Write("rot.x", SimpleMesh(" 3;0,1,2;;", 1)), &convert), 1);
    const float* pos = mesh.m_parts[0].positions;
    const float* nor = mesh.m_parts[0].normals;
    // With rotate_zyx 0 the x turn comes first: (-0.5, -0.5, 0) goes to (-0.5, 0, -0.5), then (0,
    // -0.5, -0.5), and the normal goes to (0, -1, 0), then (1, 0, 0). With 1 the z turn comes
    // first: (0.5, -0.5, 0), then (0.5, 0, -0.5), with the normal ending along y. fabsf allows
    // either turning sense.
    if (!zyx)
    {
      EXPECT_NEAR(pos[0], 0, 1e-5);
      EXPECT_NEAR(fabsf(pos[1]), 0.5f, 1e-5);
      EXPECT_NEAR(fabsf(nor[0]), 1, 1e-5);
    }
    else
    {
      EXPECT_NEAR(fabsf(pos[0]), 0.5f, 1e-5);
      EXPECT_NEAR(pos[1], 0, 1e-5);
      EXPECT_NEAR(fabsf(nor[1]), 1, 1e-5);
    }
    EXPECT_NEAR(fabsf(pos[2]), 0.5f, 1e-5);
  }

  // Swapping y and z of the vertices, and of the normals after negating their z.
  _XfileConvert convert = {};
  convert.swap_yz_vertices = 1;
  convert.swap_yz_normals = 1;
  convert.negate_normal[2] = 1;
  EngXfile mesh;
  ASSERT_EQ(Load(&mesh, Write("swap.x", SimpleMesh(" 3;0,1,2;;", 1)), &convert), 1);
  const float* pos = mesh.m_parts[0].positions;
  const float* nor = mesh.m_parts[0].normals;
  // The third stored corner is the file's vertex 2, (0.5, 0.5, 0), which becomes (0.5, 0, 0.5).
  EXPECT_FLOAT_EQ(pos[6], 0.5f);
  EXPECT_FLOAT_EQ(pos[7], 0);
  EXPECT_FLOAT_EQ(pos[8], 0.5f);
  // (0, 0, 1) negated in z is (0, 0, -1), which the swap turns into (0, -1, 0).
  EXPECT_FLOAT_EQ(nor[1], -1);
  EXPECT_FLOAT_EQ(nor[2], 0);
}

TEST_F(EngXfileGLTest, VertexLimitAndRefusedLinesFailTheLoad)
{
  // 9999 vertices load, while 10000 are refused.
  for (int count : {9999, 10000})
  {
    std::string x = "xof 0302txt 0032\nMesh Big {\n " + std::to_string(count) + ";\n";
    // Vertex i lies at (i % 100, i / 100, 0) on a 100-wide grid, so vertex 100, used by the face,
    // is (0, 1, 0).
    for (int i = 0; i < count; i++)
      x += " " + std::to_string(i % 100) + ".0;" + std::to_string(i / 100) + ".0;0.0;" +
           (i + 1 == count ? ";" : ",") + "\n";
    x += " 1;\n 3;0,1,100;;\n MeshNormals {\n  1;\n  0.0;0.0;1.0;;\n  1;\n  3;0,0,0;;\n }\n"
         " MeshMaterialList {\n  1;\n  1;\n  0;;\n  Material {\n   1.0;1.0;1.0;1.0;;\n   0.0;\n   0.0;0.0;0.0;;\n"
         "   0.0;0.0;0.0;;\n  }\n }\n}\n";
    EngXfile mesh;
    render_test::ClearLog();
    char ok = Load(&mesh, Write("big.x", x));
    if (count == 9999)
    {
      EXPECT_EQ(ok, 1);
      // Parts hold triangle corners, so the one face gives 3 vertices. The third, vertex 100, has
      // y 1 at positions[7].
      EXPECT_EQ(mesh.m_parts[0].num_vertices, 3);
      EXPECT_FLOAT_EQ(mesh.m_parts[0].positions[7], 1);
    }
    else
    {
      EXPECT_EQ(ok, 0);
      EXPECT_TRUE(render_test::LogContains("Too many m_vertices"));
      EXPECT_TRUE(render_test::LogContains("Failed to parse the xfile"));
      // A failed load leaves part 0 with no vertices.
      EXPECT_EQ(mesh.m_parts[0].num_vertices, 0);
    }
  }

  EngXfile mesh;
  render_test::ClearLog();
  // A five-point face is refused.
  EXPECT_EQ(Load(&mesh, Write("five.x", SimpleMesh(" 5;0,1,2,3,0;;", 1, false))), 0);
  EXPECT_TRUE(render_test::LogContains("<5> point m_faces not supported"));
  // Index 10000 is past the four vertices.
  EXPECT_EQ(Load(&mesh, Write("badindex.x", SimpleMesh(" 3;0,1,10000;;", 1))), 0);
  EXPECT_TRUE(render_test::LogContains("Bad Vertices <0,1,10000>"));
  // The face announces 3 points but lists 2.
  EXPECT_EQ(Load(&mesh, Write("short.x", SimpleMesh(" 3;0,1;;", 1))), 0);
  EXPECT_TRUE(render_test::LogContains("Bad face line <3;0,1;;>"));
}

TEST_F(EngXfileGLTest, AMeshWithoutNormalsIsAFailedLoad)
{
  EngXfile mesh;
  EXPECT_EQ(Load(&mesh, Write("nonormals.x", SimpleMesh(" 3;0,1,2;;", 1, false))), 0);
  EXPECT_TRUE(render_test::LogContains("not finished"));
  // A mesh without normals leaves positions null.
  EXPECT_EQ(mesh.m_parts[0].positions, nullptr);

  // Normals that do not cover the faces are refused too.
  std::string x = SimpleMesh(" 3;0,1,2;;", 1);
  // 11 is the length of "  3;0,0,0;;". The face now points at normal 7, while only normal 0
  // exists.
  x.replace(x.find("  3;0,0,0;;"), 11, "  3;0,0,7;;");
  render_test::ClearLog();
  EXPECT_EQ(Load(&mesh, Write("badnormal.x", x)), 0);
  EXPECT_TRUE(render_test::LogContains("Bad Normals (0 0 7)"));

  // So is a mesh without faces or without vertices.
  render_test::ClearLog();
  EXPECT_EQ(Load(&mesh, Write("nofaces.x", SimpleMesh("", 0))), 0);
  EXPECT_TRUE(render_test::LogContains("No faces"));
  std::string empty = SimpleMesh(" 3;0,1,2;;", 1);
  // Everything from the vertex count up to the face count is replaced by a count of 0, which
  // removes the four vertex lines.
  empty.replace(empty.find(" 4;\n"), empty.find(" 1;\n 3;0,1,2;;") - empty.find(" 4;\n"), " 0;\n");
  render_test::ClearLog();
  EXPECT_EQ(Load(&mesh, Write("novertices.x", empty)), 0);
  EXPECT_TRUE(render_test::LogContains("No vertices"));
  EXPECT_TRUE(render_test::LogContains("Failed to parse the xfile"));
}

TEST_F(EngXfileGLTest, OpeningAndCountingFailures)
{
  EngXfile mesh;
  EXPECT_EQ(Load(&mesh, "missing.x"), 0);
  EXPECT_TRUE(render_test::LogContains("Could not open file <"));
  // A header with no mesh in it.
  EXPECT_EQ(Load(&mesh, Write("empty.x", "xof 0302txt 0032\n")), 0);
  EXPECT_TRUE(render_test::LogContains("Could not find any meshes in model"));
  EXPECT_EQ(mesh.LoadFromFile(nullptr, nullptr, 1, 1, 1, nullptr, 0, 0, nullptr, nullptr, nullptr), 0);
  EXPECT_TRUE(render_test::LogContains("No file name"));
  EXPECT_EQ(mesh.IsOk(), 0);
  std::string many;
  // 150 empty meshes, more than the part limit.
  for (int i = 0; i < 150; i++)
    many += "Mesh M {\n}\n";
  EXPECT_EQ(Load(&mesh, Write("many.x", many)), 0);
  EXPECT_TRUE(render_test::LogContains("Too many parts in model"));
}

TEST_F(EngXfileGLTest, AnEmptyFolderIsNoFolder)
{
  // With an empty folder the model and its texture are found by their own names, not at the root.
  tga_test::WriteQuadrants(dir + "/quad.tga", 8);
  // The file is written inside the folder; the load below gives only bare names.
  Write("two.x", kTwoParts);
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
  // Bare names resolve against the working folder, so the test moves into the temporary folder for
  // the load.
  ASSERT_EQ(chdir(dir.c_str()), 0);
  EngXfile mesh;
  char ok = mesh.LoadFromFile((char*)"", (char*)"two.x", 1, 1, 1, nullptr, 0, 0, nullptr, nullptr, nullptr);
  EngTexture* texture = nullptr;
  // The texture lookup runs before the folder is restored, and the asserts come after it, so a
  // failed assert never leaves the process in the temporary folder.
  char textured = ok ? mesh.GetPartMaterialTexture(0, &texture) : 0;
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(textured, 1);
}

TEST_F(EngXfileGLTest, MaterialReferencesAndTextureNames)
{
  // A top-level material without a texture cannot be referenced: the part gets zero colours.
  std::string x = std::string("xof 0302txt 0032\nMaterial Plain {\n 1.0;1.0;1.0;1.0;;\n 0.0;\n 0.0;0.0;0.0;;\n"
                              " 0.0;0.0;0.0;;\n}\n") +
                  SimpleMesh(" 3;0,1,2;;", 1).substr(17);
  // The text above drops SimpleMesh's 17-character first line, "xof 0302txt 0032\n", with
  // substr(17), since it already starts with a header. This call swaps the inline red material for
  // a reference to Plain.
  x.replace(x.find("  Material {"), std::string("  Material {\n   1.0;0.0;0.0;1.0;;\n   1.0;\n   0.0;0.0;0.0;;\n"
                                                "   0.0;0.0;0.0;;\n  }")
                                        .size(),
            "  { Plain }");
  EngXfile mesh;
  // The load itself still succeeds.
  ASSERT_EQ(Load(&mesh, Write("ref.x", x)), 1);
  EXPECT_TRUE(render_test::LogContains("Could not find m_material <Plain> in file"));
  EXPECT_FLOAT_EQ(mesh.m_parts[0].diffuse.r, 0);
  EXPECT_FLOAT_EQ(mesh.m_parts[0].diffuse.a, 0);

  // A texture name on the material's own line is not read.
  std::string one_line = kTwoParts;
  // The texture block is written on one line. The load succeeds, but Skin cannot be found, so the
  // plate has no texture.
  one_line.replace(one_line.find(" TextureFilename {\n  \"quad.tga\";\n }"), 34, " TextureFilename { \"quad.tga\"; }");
  ASSERT_EQ(Load(&mesh, Write("oneline.x", one_line)), 1);
  EXPECT_TRUE(render_test::LogContains("Could not find m_material <Skin> in file"));
  EXPECT_EQ(mesh.m_parts[0].texture, nullptr);
  EXPECT_EQ(mesh.m_parts[0].num_vertices, 6);

  // Names from the file stay inside the model's folder.
  std::string escape = kTwoParts;
  // 10 is the length of "quad.tga" with its two quotes.
  escape.replace(escape.find("\"quad.tga\""), 10, "\"../quad.tga\"");
  render_test::ClearLog();
  EXPECT_EQ(Load(&mesh, Write("escape.x", escape)), 0);
  EXPECT_TRUE(render_test::LogContains("Bad texture name <../quad.tga>"));
  // Also refused: climbing out through a subfolder, an absolute path, and a name ending in "..".
  for (const char* name : {"sub/../../quad.tga", "/tmp/quad.tga", "sub/.."})
  {
    std::string bad = kTwoParts;
    bad.replace(bad.find("\"quad.tga\""), 10, std::string("\"") + name + "\"");
    render_test::ClearLog();
    EXPECT_EQ(Load(&mesh, Write("escape.x", bad)), 0) << name;
    EXPECT_TRUE(render_test::LogContains((std::string("Bad texture name <") + name + ">").c_str())) << name;
  }
  // Two dots inside a name are not a step up.
  tga_test::WriteQuadrants(dir + "/a..b.tga", 8);
  std::string dots = kTwoParts;
  dots.replace(dots.find("\"quad.tga\""), 10, "\"a..b.tga\"");
  EXPECT_EQ(Load(&mesh, Write("dots.x", dots)), 1);
  EXPECT_NE(mesh.m_parts[0].texture, nullptr);

  // A texture file that does not load fails the load.
  render_test::ClearLog();
  // No quad.tga was written in this test, so Skin's texture does not load.
  EXPECT_EQ(Load(&mesh, Write("two.x", kTwoParts)), 0);
  EXPECT_TRUE(render_test::LogContains("for part 0 of model"));

  // The override function may drop the texture.
  EXPECT_EQ(Load(&mesh, "two.x", nullptr, 1, NoTexture), 1);
  // With NoTexture on the same file, the texture is dropped, its name index is -1, and the load
  // succeeds.
  EXPECT_EQ(mesh.m_parts[0].texture, nullptr);
  EXPECT_EQ(mesh.m_parts[0].texture_name_index, -1);
}

namespace {
// Holds the last texture name handed to RecordTexture.
std::string exf_test_texture_seen;
// Records the texture name it is handed and returns an empty name, so no file is looked for.
char* RecordTexture(EngXfile*, int, char*, char* texture_file, void*, void*)
{
  exf_test_texture_seen = texture_file;
  static char empty[1] = "";
  return empty;
}
}  // namespace

TEST_F(EngXfileGLTest, NamesLongerThanTheirTablesAreCut)
{
  // A 300-character material name and texture name: both tables keep the first 255 characters,
  // and the reference, cut the same way, still finds its material.
  std::string long_name(300, 'm');
  // 296 characters plus ".tga" makes 300.
  std::string long_file(296, 't');
  long_file += ".tga";
  std::string x = kTwoParts;
  x.replace(x.find("Material Skin {"), 15, "Material " + long_name + " {");
  x.replace(x.find("{ Skin }"), 8, "{ " + long_name + " }");
  x.replace(x.find("\"quad.tga\""), 10, "\"" + long_file + "\"");
  EngXfile mesh;
  exf_test_texture_seen.clear();
  ASSERT_EQ(Load(&mesh, Write("long.x", x), nullptr, 1, RecordTexture), 1);
  // The name reached the override cut to its first 255 characters.
  EXPECT_EQ(exf_test_texture_seen, long_file.substr(0, 255));
  // Both triangles of the plate are still there, so the cut reference found its material.
  EXPECT_EQ(mesh.m_parts[0].num_vertices, 6);
}

TEST_F(EngXfileGLTest, ReaderReadBackAndListing)
{
  std::string listing = dir + "/listing.inc";
  // The listing path is set on EngXfileParse itself; the load writes there because
  // m_write_gl_listing is set.
  EngXfileParse::SetListingPath(listing.c_str());
  EngXfile mesh;
  mesh.m_write_gl_listing = 1;
  ASSERT_EQ(Load(&mesh, Write("framed.x", kFramedQuad)), 1);
  std::vector<unsigned char> bytes = render_test::ReadFileBytes(listing);
  std::string text(bytes.begin(), bytes.end());
  // The listing starts with this text, and its lines end in "\r\n".
  EXPECT_EQ(text.find("\t// generate all display lists for this model\r\n\tm_display_list_id = glGenLists(1);\r\n"), 0u);
  EXPECT_NE(text.find("\tglBegin(_TRIANES);\r\n"), std::string::npos);
  // The framed quad's corner 0 after both frames, at (3, 0.5, 0).
  EXPECT_NE(text.find("\tglVertex3f(3.000000f,0.500000f,0.000000f);\r\n"), std::string::npos);
  EXPECT_NE(text.find("\tglNormal3f(0.000000f,0.000000f,1.000000f);\r\n"), std::string::npos);
  EXPECT_NE(text.find("\tglNewList(m_display_list_id+1,_COMPILE);\r\n"), std::string::npos);

  // The reader on its own keeps the last mesh.
  EngXfile target;
  // The reader writes into the target's part array, so the test supplies one sized for
  // XFILE_MAX_PARTS.
  target.m_parts = (_EngXfilePart*)EngMalloc(sizeof(_EngXfilePart) * XFILE_MAX_PARTS, "test", 1);
  EngXfileParse reader;
  EngFile file;
  ASSERT_TRUE(file.OpenForReading((dir + "/framed.x").c_str(), 1, 1));
  ASSERT_EQ(reader.LoadFile(&target, &file, nullptr, 1, 1, 1, nullptr, 0, 0, nullptr, nullptr, nullptr), 1);
  // The counts are those of the file's last mesh, Box: 5 vertices, 1 normal, 2 faces.
  EXPECT_EQ(reader.GetLastLoadedModelPartNumVertices(), 5u);
  EXPECT_EQ(reader.GetLastLoadedModelPartNumNormals(), 1u);
  EXPECT_EQ(reader.GetLastLoadedModelPartNumFaces(), 2u);
  _Vector3d v;
  ASSERT_EQ(reader.GetLastLoadedModelPartVertex(4, &v), 1);
  // Vertex 4, (0.5, 2, 0.25) in the file, has x 3.5 after the frames' move of 3.
  EXPECT_FLOAT_EQ(v.x, 3.5f);
  // Indices run from 0 to 4.
  EXPECT_EQ(reader.GetLastLoadedModelPartVertex(5, &v), 0);
  EXPECT_TRUE(render_test::LogContains("Invalid num 5 (5)"));
  EngUInt32 a, b, c;
  // Face 0 is the four-point quad; face 1 is the triangle 3, 2, 4.
  EXPECT_EQ(reader.GetLastLoadedModelPartFace(0, &a, &b, &c), 0);
  EXPECT_TRUE(render_test::LogContains("Face 0 does not have 3 points (4)"));
  ASSERT_EQ(reader.GetLastLoadedModelPartFace(1, &a, &b, &c), 1);
  EXPECT_EQ(a, 3u);
  EXPECT_EQ(c, 4u);
  float tu, tv;
  EXPECT_EQ(reader.GetLastLoadedModelPartVertexTexCoord(0, &tu, &tv), 0);
  EXPECT_FLOAT_EQ(tu, 0.9999f);

  // A reader without its work memory refuses lines instead of writing through null buffers.
  EngXfileParse bare;
  render_test::ClearLog();
  // A reader never given a load has no work memory and refuses every line.
  EXPECT_EQ(bare.ParseLine("Material Red {"), 0);
  EXPECT_EQ(bare.ParseLine("3;0,1,2;;"), 0);
  EXPECT_TRUE(render_test::LogContains("Not setup ok"));
}

namespace {
// Starts at zero, and only StopAfterFirstPart changes it.
int exf_test_parts_seen = 0;
// Counts every call and returns 1 only for a negative part number, so part 0 gets 0.
char StopAfterFirstPart(int part)
{
  exf_test_parts_seen++;
  return part < 0 ? 1 : 0;
}
}  // namespace

TEST_F(EngXfileGLTest, VerboseLogAndThePerPartFunction)
{
  EngXfile mesh;
  mesh.m_verbose_load_log = 1;
  ASSERT_EQ(Load(&mesh, Write("framed.x", kFramedQuad)), 1);
  EXPECT_TRUE(render_test::LogContains(("###  PARSING MODEL     Path: <" + dir + ">").c_str()));
  EXPECT_TRUE(render_test::LogContains("MATERIAL:  <Red> (0 of 1)"));
  EXPECT_TRUE(render_test::LogContains("SHININESS: 5.00"));
  EXPECT_TRUE(render_test::LogContains("###  END PART 0  ####"));
  // Level 2: the mesh sits inside two frames.
  EXPECT_TRUE(render_test::LogContains("###   Applying frame matrix level 2 to part."));

  EngXfile target;
  target.m_parts = (_EngXfilePart*)EngMalloc(sizeof(_EngXfilePart) * XFILE_MAX_PARTS, "test", 1);
  EngXfileParse reader;
  reader.SetPartFunction(StopAfterFirstPart);
  EngFile file;
  ASSERT_TRUE(file.OpenForReading((dir + "/framed.x").c_str(), 1, 1));
  // The 0 returned for part 0 fails the load, and the count shows the function was called only
  // once.
  EXPECT_EQ(reader.LoadFile(&target, &file, nullptr, 1, 1, 1, nullptr, 0, 0, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(exf_test_parts_seen, 1);
}

TEST_F(EngXfileGLTest, DrawsInItsMaterialColourAndWindingDecidesCulling)
{
  EngXfile mesh;
  ASSERT_EQ(Load(&mesh, Write("square.x", SimpleMesh(" 4;0,1,2,3;;", 1))), 1);
  // The culling state and front face are saved here and put back after the winding checks.
  GLboolean culling = glIsEnabled(GL_CULL_FACE);
  GLint front = 0;
  glGetIntegerv(GL_FRONT_FACE, &front);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Counter-clockwise front faces with back faces culled: the square, as written, faces the
  // viewer.
  glFrontFace(GL_CCW);
  DrawFlat(&mesh);
  // The square covers -0.5 to 0.5, which is pixels 160 to 480 across and 120 to 360 down on the
  // 640 x 480 window.
  EXPECT_EQ(Pixel(320, 240), Rgb(255, 0, 0));
  EXPECT_EQ(Pixel(200, 150), Rgb(255, 0, 0)) << "both triangles of the quad";
  EXPECT_EQ(Pixel(100, 240), Rgb(0, 0, 0));
  float colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[1], 1) << "the default colour comes back";

  _XfileConvert convert = {};
  convert.reverse_winding = 1;
  // Reloading into the same object with reversed winding turns the square away.
  ASSERT_EQ(Load(&mesh, "square.x", &convert), 1);
  Clear(0, 0, 0);
  DrawFlat(&mesh);
  EXPECT_EQ(Pixel(320, 240), Rgb(0, 0, 0)) << "turned away and culled";
  glFrontFace((GLenum)front);
  if (!culling)
    glDisable(GL_CULL_FACE);

  // A hidden part is not drawn; a part number past the end is refused.
  mesh.m_parts[0].hidden = 1;
  // Two-sided drawing is on, so a blank screen comes from the hidden flag and not from culling.
  eng_main_device->ShowTwoSidedPolygons(1);
  Clear(0, 0, 0);
  DrawFlat(&mesh);
  EXPECT_EQ(Pixel(320, 240), Rgb(0, 0, 0));
  render_test::ClearLog();
  // Part 1 is past the single part.
  EXPECT_EQ(mesh.RenderPart(1, 0, 0, 1, 1, nullptr, nullptr), 0);
  EXPECT_TRUE(render_test::LogContains("XFile only has 1 materials (num = 1)"));
  EXPECT_EQ(mesh.RenderPart(0, 0, 0, 1, 1, nullptr, nullptr), 1);
}

TEST_F(EngXfileGLTest, TexturedPartsUseTheirCoordinatesOnlyWhenAsked)
{
  tga_test::WriteQuadrants(dir + "/quad.tga", 8);
  EngXfile mesh;
  ASSERT_EQ(Load(&mesh, Write("two.x", kTwoParts)), 1);
  EXPECT_EQ(mesh.m_use_tcs, 0) << "a load clears the setting";
  glDisable(GL_CULL_FACE);
  // Texture coordinates and normals are turned on after the load, since a load clears them.
  mesh.m_use_tcs = 1;
  mesh.m_use_normals = 1;
  DrawFlat(&mesh);
  // The plate covers -0.5 to 0.5; its v runs from 1 at the bottom to 0 at the top.
  std::vector<unsigned char> top_right = Pixel(400, 150);
  EXPECT_GE(top_right[1], 250);
  EXPECT_LE(top_right[0], 5);
  std::vector<unsigned char> bottom_right = Pixel(400, 300);
  EXPECT_GE(bottom_right[0], 250);
  EXPECT_GE(bottom_right[2], 250);
  // The green, half transparent triangle in the bottom-left corner, drawn untextured.
  std::vector<unsigned char> tri = Pixel(20, 460);
  // Tri's corners (-1, -1), (0, -1), (-1, 0) cover the bottom-left quarter of the window, and (20,
  // 460) lies inside it.
  EXPECT_EQ(tri[1], 255);
  EXPECT_EQ(tri[0], 0);
  GLint bound = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  // No texture is left bound once drawing ends.
  EXPECT_EQ(bound, 0);
}

TEST_F(EngXfileGLTest, MaterialSettersAndTextures)
{
  tga_test::WriteQuadrants(dir + "/quad.tga", 8);
  EngXfile mesh;
  ASSERT_EQ(Load(&mesh, Write("two.x", kTwoParts)), 1);
  // Alpha 0.5 marks part 1 transparent, with blend type 4. The values are stored even though the
  // log says advanced materials are off.
  mesh.SetMaterialColours(1, 0.2f, 0.3f, 0.4f, 0.5f, 0, 0, 0, 10, 0, 0, 0, 1, 4);
  EXPECT_TRUE(render_test::LogContains("Advanced Materials not turned on"));
  EXPECT_EQ(mesh.m_parts[1].transparent, 1);
  EXPECT_EQ(mesh.m_parts[1].blend_type, 4);
  EXPECT_FLOAT_EQ(mesh.m_parts[1].ambient.g, 0.3f);
  mesh.SetMaterialColours(1, 0.2f, 0.3f, 0.4f, 1, 0, 0, 0, 10, 0, 0, 0, 1, 4);
  // Alpha 1 clears the transparent flag.
  EXPECT_EQ(mesh.m_parts[1].transparent, 0);
  // The colour goes to every part.
  mesh.SetColourWithAlpha(0.5f, 0.5f, 0.5f, 0.25f);
  EXPECT_FLOAT_EQ(mesh.m_parts[0].diffuse.a, 0.25f);
  EXPECT_FLOAT_EQ(mesh.m_parts[1].diffuse.r, 0.5f);
  mesh.SetMaterialTransparency(7, 0.5f);
  EXPECT_TRUE(render_test::LogContains("XFile only has 2 materials (num = 7)"));

  // Only when missing: a usable texture stays.
  EngTexture* before = mesh.m_parts[0].texture;
  // The last argument 1 replaces only a missing texture, so part 0 keeps its texture and the call
  // returns 1.
  EXPECT_EQ(mesh.SetMaterialTextureFromFile(0, (char*)"nothing.png", 0, 0, 1), 1);
  EXPECT_EQ(mesh.m_parts[0].texture, before);
  EXPECT_EQ(mesh.SetMaterialTextureFromFile(5, (char*)"nothing.png", 0, 0, 1), 1);
  std::string file = dir + "/quad.tga";
  // Part 1 has no texture, so the file is loaded for it.
  EXPECT_EQ(mesh.SetMaterialTextureFromFile(1, (char*)file.c_str(), 0, 0, 1), 1);
  EXPECT_NE(mesh.m_parts[1].texture, nullptr);
  // With 0, an empty name removes the texture.
  EXPECT_EQ(mesh.SetMaterialTextureFromFile(1, (char*)"", 0, 0, 0), 1);
  EXPECT_EQ(mesh.m_parts[1].texture, nullptr);
  // With 0, a file that does not exist fails the call.
  EXPECT_EQ(mesh.SetMaterialTextureFromFile(1, (char*)"nothing.png", 0, 0, 0), 0);
  EXPECT_TRUE(render_test::LogContains("Could not load texture <nothing.png> for mat_num 1 of model"));

  EngXfileDatFilesHaveType(5);
  EXPECT_TRUE(render_test::LogContains("Invalid type"));
  // Advanced materials need EngMaterialsUseAdvancedMaterials(1) first, so the flag stays 0.
  EngXfileUseAdvancedMaterials(1);
  EXPECT_TRUE(render_test::LogContains("Call EngMaterialsUseAdvancedMaterials(1) first"));
  EXPECT_EQ(exfgl_use_advanced_materials, 0);

  // After Destroy the model is no longer OK and counts no materials.
  mesh.Destroy();
  EXPECT_EQ(mesh.IsOk(), 0);
  EXPECT_EQ(mesh.GetNumMaterials(), 0);
}

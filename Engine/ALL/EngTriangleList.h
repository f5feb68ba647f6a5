// EngTriangleList: a fixed number of separate triangles in client-side arrays, drawn whole or in
// sets with one GL call.
#ifndef ENG_TRIANGLE_LIST_H
#define ENG_TRIANGLE_LIST_H

#include "Engine/ALL/EngTypes.h"

class EngTexture;

// The layout of a list, fixed by Create: which of positions, normals, texture coordinates and
// colours its arrays carry. The values are numbered from 1.
enum _EngTriangleListType : EngInt32
{
    ENG_TRIANGLE_LIST_POSITIONS = 1,
    ENG_TRIANGLE_LIST_POSITIONS_TCS = 2,
    ENG_TRIANGLE_LIST_POSITIONS_NORMALS_TCS = 3,
    ENG_TRIANGLE_LIST_POSITIONS_NORMALS_COLOURS = 4,
    ENG_TRIANGLE_LIST_POSITIONS_TCS_COLOURS = 5,
    ENG_TRIANGLE_LIST_POSITIONS_NORMALS_TCS_COLOURS = 6,
    ENG_TRIANGLE_LIST_POSITIONS_COLOURS = 7,
};
typedef _EngTriangleListType EngTriangleListType;

class EngTriangleList
{
public:
    EngTriangleList();
    ~EngTriangleList();
    // Copying and assignment are deleted, so each list's array pointers belong to one object only.
    EngTriangleList(const EngTriangleList&) = delete;
    EngTriangleList& operator=(const EngTriangleList&) = delete;

    char Create(_EngTriangleListType type, EngTexture* texture, unsigned int count);
    void Destroy();
    char IsCreated() const { return m_created; }
    unsigned int GetNumTriangles() const { return m_num_triangles; }

    // Every setter takes a triangle index first. The per-triangle float counts given by the
    // read-access comment tell where each triangle's values sit in its array.
    void SetPositions(unsigned int triangle, float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                      float y3, float z3);
    void SetPositionsP(unsigned int triangle, const _Vector3d* p1, const _Vector3d* p2, const _Vector3d* p3);
    void SetPositionsRatioed(unsigned int triangle, float x1, float y1, float z1, float x2, float y2, float z2,
                             float x3, float y3, float z3);
    void SetNormals(unsigned int triangle, float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                    float y3, float z3);
    void SetNormalsP(unsigned int triangle, const _Vector3d* n1, const _Vector3d* n2, const _Vector3d* n3);
    void SetTextureCoordinates(unsigned int triangle, float u1, float v1, float u2, float v2, float u3, float v3);
    void SetColour(unsigned int triangle, float r, float g, float b, float a);
    void SetColour(unsigned int triangle, const _ColourRGBA* colour);
    // corner picks one vertex of the triangle, each of which has its own four colour floats.
    void SetVertexColour(unsigned int triangle, int corner, float r, float g, float b, float a);
    void SetVertexColour(unsigned int triangle, int corner, const _ColourRGBA* colour);
    void SetTexture(EngTexture* texture) { m_texture = texture; }
    // Both are empty: the arrays live in client memory, so setter writes need no step before or
    // after them.
    char PrepareToAlterData() { return 0; }
    void DoneAlteringData() {}

    // The split calls go SetupForDrawing, then one or more draws, then CleanupAfterDrawing.
    // SetupAndDraw and SetupAndDrawPart are the one-call forms.
    void SetupForDrawing();
    void DrawTriangles();
    // first and count count triangles, not floats. For example, first 2 with count 3 covers
    // triangles 2 to 4, whose positions start at float 18.
    void DrawTrianglesSet(unsigned int first, unsigned int count);
    void CleanupAfterDrawing();
    void SetupAndDraw();
    void SetupAndDrawPart(unsigned int first, unsigned int count);

    // Read access to the arrays (positions 9, normals 9, coordinates 6, colours 12 floats a triangle).
    const float* GetPositions() const { return m_positions; }
    const float* GetNormals() const { return m_normals; }
    const float* GetTexCoords() const { return m_tcs; }
    const float* GetColours() const { return m_colours; }

private:
    char m_created;
    _EngTriangleListType m_type;
    // SetTexture writes only m_texture. m_bound_texture is a separate pointer that it leaves as it
    // was.
    EngTexture* m_texture;
    unsigned int m_num_triangles;
    EngTexture* m_bound_texture;
    // Values are stored triangle by triangle. For example, 10 triangles need 90 position floats
    // and 120 colour floats.
    float* m_positions;
    float* m_normals;
    float* m_tcs;
    float* m_colours;

    // Takes the calling function's name for its report, the triangle index, and the array the
    // caller is about to write.
    char CheckTriangle(const char* function, unsigned int triangle, const float* array) const;
    void FreeArrays();
    void DrawTrianglesSet_GL(unsigned int first, unsigned int count);
    void CleanupAfterDrawing_GL();
};

#endif

// EngTriangleList: creation and the setters of its client-side arrays.
#include "Engine/ALL/EngTriangleList.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMemory.h"

// Nothing is allocated until Create runs.
EngTriangleList::EngTriangleList()
    : m_created(0), m_type((_EngTriangleListType)0), m_texture(nullptr), m_num_triangles(0),
      m_bound_texture(nullptr), m_positions(nullptr), m_normals(nullptr), m_tcs(nullptr), m_colours(nullptr)
{
}

EngTriangleList::~EngTriangleList() { Destroy(); }

// Frees whichever arrays exist and nulls all four, so it works on an empty or partly built list.
void EngTriangleList::FreeArrays()
{
    float** arrays[4] = {&m_positions, &m_normals, &m_tcs, &m_colours};
    for (float** a : arrays) {
        if (*a)
            EngFree(*a, 1, __PRETTY_FUNCTION__);
        *a = nullptr;
    }
}

void EngTriangleList::Destroy()
{
    FreeArrays();
    m_created = 0;
}

// Allocates the arrays the type needs for count triangles and fills in defaults. It returns 0 on a
// non-GL device, on a count of zero or when memory runs out. Calling it again rebuilds the list
// and drops its old contents.
char EngTriangleList::Create(_EngTriangleListType type, EngTexture* texture, unsigned int count)
{
    const char* fn = __PRETTY_FUNCTION__;
    // Lists exist only for the OpenGL device.
    if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
        return 0;
    if (m_created)
        DebugErrorAlt(fn, "Warning - Already created");
    if (count == 0) {
        DebugErrorAlt(fn, "Invalid num triangles");
        return 0;
    }
    FreeArrays();
    m_created = 0;
    m_type = type;
    // Positions are always kept, and the type picks the rest: normals for 3, 4 and 6, texture
    // coordinates for 2, 3, 5 and 6, colours for 4, 5, 6 and 7.
    const char hasNormals = (type == 3 || type == 4 || type == 6);
    const char hasTcs = (type == 2 || type == 3 || type == 5 || type == 6);
    const char hasColours = (type == 4 || type == 5 || type == 6 || type == 7);
    // Sizes per triangle: 9 floats of positions or normals (three corners of x,y,z), 6 of texture
    // coordinates (u,v) and 12 of colours (r,g,b,a).
    m_positions = (float*)EngMalloc(sizeof(float) * 9 * count, fn, 1);
    if (!m_positions) {
        DebugErrorAlt(fn, "No memory (verts - num triangles=%u)", count);
        // Any failed allocation frees the arrays already made and leaves m_created at 0.
        FreeArrays();
        return 0;
    }
    if (hasNormals && !(m_normals = (float*)EngMalloc(sizeof(float) * 9 * count, fn, 1))) {
        DebugErrorAlt(fn, "No memory (normals - num triangles=%u)", count);
        FreeArrays();
        return 0;
    }
    if (hasTcs && !(m_tcs = (float*)EngMalloc(sizeof(float) * 6 * count, fn, 1))) {
        DebugErrorAlt(fn, "No memory (tcs - num triangles=%u)", count);
        FreeArrays();
        return 0;
    }
    if (hasColours && !(m_colours = (float*)EngMalloc(sizeof(float) * 12 * count, fn, 1))) {
        DebugErrorAlt(fn, "No memory (cols - num triangles=%u)", count);
        FreeArrays();
        return 0;
    }
    m_num_triangles = count;
    // Set before the defaults are written, because CheckTriangle lets SetNormals write only into a
    // created list.
    m_created = 1;
    for (unsigned int t = 0; t < count; t++) {
        // The defaults are opaque white and texture coordinates (0, 1) at each corner.
        if (m_colours)
            for (int i = 0; i < 12; i++)
                m_colours[t * 12 + i] = 1;
        if (m_tcs)
            for (int c = 0; c < 3; c++) {
                m_tcs[t * 6 + c * 2] = 0;
                m_tcs[t * 6 + c * 2 + 1] = 1;
            }
        // The normal (0,0,-1) is stored as (0,0,1) because SetNormals negates z. For types without
        // normals this call does nothing.
        SetNormals(t, 0, 0, -1, 0, 0, -1, 0, 0, -1);
    }
    m_texture = texture;
    return 1;
}

// Returns a silent 0 when the list is not created or the type has no such array; only an
// out-of-range triangle is logged.
char EngTriangleList::CheckTriangle(const char* function, unsigned int triangle, const float* array) const
{
    if (!m_created || !array)
        return 0;
    if (triangle >= m_num_triangles) {
        DebugErrorAlt(function, "Invalid Triangle %u (num=%u)", triangle, m_num_triangles);
        return 0;
    }
    return 1;
}

void EngTriangleList::SetPositions(unsigned int t, float x1, float y1, float z1, float x2, float y2, float z2,
                                   float x3, float y3, float z3)
{
    if (!CheckTriangle(__PRETTY_FUNCTION__, t, m_positions))
        return;
    // The second and third corners are stored exchanged.
    const float v[9] = {x1, y1, z1, x3, y3, z3, x2, y2, z2};
    memcpy(m_positions + t * 9, v, sizeof(v));
}

void EngTriangleList::SetPositionsP(unsigned int t, const _Vector3d* p1, const _Vector3d* p2, const _Vector3d* p3)
{
    if (!p1 || !p2 || !p3)
        return;
    SetPositions(t, p1->x, p1->y, p1->z, p2->x, p2->y, p2->z, p3->x, p3->y, p3->z);
}

// Maps 640 by 480 screen pixels onto -1..1 with y pointing up: (0,0) gives (-1,1), (320,240) gives
// (0,0) and (640,480) gives (1,-1). z is unchanged.
void EngTriangleList::SetPositionsRatioed(unsigned int t, float x1, float y1, float z1, float x2, float y2, float z2,
                                          float x3, float y3, float z3)
{
    const _Vector3d p1 = {x1 / 320 - 1, -(y1 / 240 - 1), z1};
    const _Vector3d p2 = {x2 / 320 - 1, -(y2 / 240 - 1), z2};
    const _Vector3d p3 = {x3 / 320 - 1, -(y3 / 240 - 1), z3};
    SetPositionsP(t, &p1, &p2, &p3);
}

void EngTriangleList::SetNormals(unsigned int t, float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                                 float y3, float z3)
{
    if (!CheckTriangle(__PRETTY_FUNCTION__, t, m_normals))
        return;
    // Uses the same corner exchange as the positions, with z negated.
    const float v[9] = {x1, y1, -z1, x3, y3, -z3, x2, y2, -z2};
    memcpy(m_normals + t * 9, v, sizeof(v));
}

void EngTriangleList::SetNormalsP(unsigned int t, const _Vector3d* n1, const _Vector3d* n2, const _Vector3d* n3)
{
    if (!n1 || !n2 || !n3)
        return;
    SetNormals(t, n1->x, n1->y, n1->z, n2->x, n2->y, n2->z, n3->x, n3->y, n3->z);
}

void EngTriangleList::SetTextureCoordinates(unsigned int t, float u1, float v1, float u2, float v2, float u3, float v3)
{
    if (!CheckTriangle(__PRETTY_FUNCTION__, t, m_tcs))
        return;
    // Texture coordinates keep the order given, unlike positions and normals.
    const float v[6] = {u1, v1, u2, v2, u3, v3};
    memcpy(m_tcs + t * 6, v, sizeof(v));
}

void EngTriangleList::SetColour(unsigned int t, float r, float g, float b, float a)
{
    if (!CheckTriangle(__PRETTY_FUNCTION__, t, m_colours))
        return;
    // Any negative component rejects the whole call, while values above 1 are accepted.
    if (r < 0 || g < 0 || b < 0 || a < 0) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid values");
        return;
    }
    for (int c = 0; c < 3; c++) {
        float* p = m_colours + t * 12 + c * 4;
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    }
}

void EngTriangleList::SetColour(unsigned int t, const _ColourRGBA* colour)
{
    // A null colour means opaque white.
    if (colour)
        SetColour(t, colour->r, colour->g, colour->b, colour->a);
    else
        SetColour(t, 1, 1, 1, 1);
}

void EngTriangleList::SetVertexColour(unsigned int t, int corner, float r, float g, float b, float a)
{
    if (!CheckTriangle(__PRETTY_FUNCTION__, t, m_colours))
        return;
    if (corner < 0 || corner > 2) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid vertex num %d", corner);
        return;
    }
    // corner indexes the stored slots directly. Because positions store the second and third
    // corners exchanged, corner 1 here pairs with the position passed third. The values are not
    // range-checked, unlike in SetColour.
    float* p = m_colours + t * 12 + corner * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

void EngTriangleList::SetVertexColour(unsigned int t, int corner, const _ColourRGBA* colour)
{
    if (!colour) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No colour specified");
        return;
    }
    SetVertexColour(t, corner, colour->r, colour->g, colour->b, colour->a);
}

void EngTriangleList::SetupForDrawing() { m_bound_texture = nullptr; }

void EngTriangleList::DrawTriangles() { DrawTrianglesSet(0, m_num_triangles); }

// Does nothing on a non-GL device or before Create.
void EngTriangleList::DrawTrianglesSet(unsigned int first, unsigned int count)
{
    if (eng_main_device_type != ENG_DEVICE_TYPE_GL || !m_created)
        return;
    DrawTrianglesSet_GL(first, count);
}

void EngTriangleList::CleanupAfterDrawing()
{
    if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
        return;
    CleanupAfterDrawing_GL();
}

// Runs setup, draw and cleanup in that order, and skips all three before Create.
void EngTriangleList::SetupAndDraw()
{
    if (!m_created)
        return;
    SetupForDrawing();
    DrawTriangles();
    CleanupAfterDrawing();
}

void EngTriangleList::SetupAndDrawPart(unsigned int first, unsigned int count)
{
    if (!m_created)
        return;
    SetupForDrawing();
    DrawTrianglesSet(first, count);
    CleanupAfterDrawing();
}

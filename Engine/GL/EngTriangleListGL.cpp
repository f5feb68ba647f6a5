// EngTriangleList drawing on OpenGL: one glDrawArrays per set from the client arrays.
#include <GL/glew.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngTriangleList.h"
#include "Engine/GL/EngDrawGL.h"

// Draws triangles first to first+count-1. It binds the texture only when it differs from
// m_bound_texture, the last one bound. That cache is cleared when there is no texture, so the next
// textured set binds again.
void EngTriangleList::DrawTrianglesSet_GL(unsigned int first, unsigned int count)
{
    if (m_texture) {
        if (m_texture != m_bound_texture) {
            m_texture->BindTexture_GL();
            m_bound_texture = m_texture;
        }
    } else {
        m_bound_texture = nullptr;
    }
    // Positions always; normals, texture coordinates and colours as the type has them.
    if (m_type != 1 && m_type != 3 && m_type != 5 && m_type != 7) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Type %d not implemented yet", (int)m_type);
        return;
    }
    // Type 3 has normals and texture coordinates, type 5 has texture coordinates and colours, type
    // 7 has colours, and type 1 has positions only.
    const bool normals = m_type == 3;
    const bool tcs = m_type == 3 || m_type == 5;
    const bool colours = m_type == 5 || m_type == 7;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, m_positions);
    if (normals) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, m_normals);
    }
    if (tcs) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, m_tcs);
    }
    if (colours) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, m_colours);
    }
    // Never read past the arrays.
    if (first < m_num_triangles) {
        // With 10 triangles, first 8 and count 5, count becomes 2 and vertices 24 to 29 are drawn.
        if (count > m_num_triangles - first)
            count = m_num_triangles - first;
        EngDrawArraysGL(GL_TRIANGLES, (GLint)(3 * first), (GLsizei)(3 * count));
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    if (normals)
        glDisableClientState(GL_NORMAL_ARRAY);
    if (tcs)
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    if (colours)
        glDisableClientState(GL_COLOR_ARRAY);
    if (m_type == 1)
        glEnable(GL_TEXTURE_2D);
}

// Unbinds the texture and clears the cache, so the next DrawTrianglesSet_GL binds again. It also
// resets the current colour to opaque white.
void EngTriangleList::CleanupAfterDrawing_GL()
{
    if (m_texture)
        m_texture->UnbindTexture_GL();
    glColor4f(1, 1, 1, 1);
    m_bound_texture = nullptr;
}

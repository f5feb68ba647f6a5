// Screen dimming on OpenGL.
#include <GL/glew.h>

#include "Engine/ALL/EngDim.h"
#include "Engine/GL/EngDrawGL.h"
#include "Engine/GL/EngTextureGLDevice.h"

// Set by EngDimSetLevel_GL and cleared only by EngDimTurnOff_GL; while it is zero EngDimDo_GL
// draws nothing.
char eng_gl_dim_on = 0;
// Share of brightness kept: 1 leaves the screen as it is, 0 turns it black.
float eng_gl_dim_level = 1.0f;

void EngDimDarkenScreen_GL(float alpha)
{
    if (!eng_main_device)
        return;
    // Nonzero only if this call switched into 2D, so the restore at the end undoes just what was
    // done here.
    char entered2d = eng_main_device->PrepareFor2DIfNeeded(1);
    char on = 0;
    int source = 0, destination = 0;
    // The blending in force is read first and put back after the quad, so callers keep their own
    // blend mode.
    eng_main_device->GetBlendingState(&on, &source, &destination);
    eng_main_device->EnableBlendingType(0);

    // Four corners at plus and minus one, in triangle-strip order, so one strip covers the square.
    const float verts[12] = {-1, -1, 1, 1, -1, 1, -1, 1, 1, 1, 1, 1};
    const float colours[16] = {0, 0, 0, alpha, 0, 0, 0, alpha, 0, 0, 0, alpha, 0, 0, 0, alpha};
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, verts);
    glColorPointer(4, GL_FLOAT, 0, colours);
    EngDrawArraysGL(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4f(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);

    eng_main_device->SetBlendingState(on, source, destination);
    if (entered2d)
        eng_main_device->RestoreAfter2D();
}

void EngDimSetLevel_GL(float level)
{
    eng_gl_dim_level = level;
    eng_gl_dim_on = 1;
}

float EngDimGetLevel_GL() { return eng_gl_dim_level; }

void EngDimTurnOff_GL() { eng_gl_dim_on = 0; }

char EngDimIsOn_GL() { return eng_gl_dim_on; }

void EngDimDo_GL()
{
    // The quad's alpha is the darkness, so level 0.25 draws black at alpha 0.75.
    if (eng_gl_dim_on)
        EngDimDarkenScreen_GL(1.0f - eng_gl_dim_level);
}

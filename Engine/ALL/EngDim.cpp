// Screen dimming front: acts only on the OpenGL device.
#include "Engine/ALL/EngDim.h"

#include "Engine/ALL/EngMain.h"

static char DimOnGL() { return eng_main_device_type == ENG_DEVICE_TYPE_GL; }

void EngDimDarkenScreen(float alpha)
{
    if (DimOnGL())
        EngDimDarkenScreen_GL(alpha);
}

void EngDimSetLevel(float level)
{
    if (DimOnGL())
        EngDimSetLevel_GL(level);
}

float EngDimGetLevel() { return DimOnGL() ? EngDimGetLevel_GL() : 0; }

void EngDimTurnOff()
{
    if (DimOnGL())
        EngDimTurnOff_GL();
}

char EngDimIsOn() { return DimOnGL() ? EngDimIsOn_GL() : 0; }

void EngDimDo()
{
    if (DimOnGL())
        EngDimDo_GL();
}

// Dimming holds no device objects.
void EngDimDeleteGraphics() {}

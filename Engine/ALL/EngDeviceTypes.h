// Plain records and constants of the render device, shared by the front end and its back end.
#ifndef ENG_DEVICE_TYPES_H
#define ENG_DEVICE_TYPES_H

#include "Engine/ALL/EngTypes.h"

// A viewport: x, y from the window's top-left corner, size in pixels, depth range.
struct _EngDeviceViewport
{
  int x, y, width, height;
  float min_depth, max_depth;
};

// The 19 blending presets, each a fixed pair of source and destination factors.
typedef int EngDeviceBlendType;
#define EDEV_NUM_BLEND_TYPES 19

// Blend factors as OpenGL numbers them; set when the back end is constructed.
extern int EDEV_BLEND_ZERO, EDEV_BLEND_ONE, EDEV_BLEND_SRC_COLOUR, EDEV_BLEND_INV_SRC_COLOUR,
    EDEV_BLEND_SRC_ALPHA, EDEV_BLEND_INV_SRC_ALPHA, EDEV_BLEND_DEST_ALPHA, EDEV_BLEND_INV_DEST_ALPHA,
    EDEV_BLEND_DEST_COLOUR, EDEV_BLEND_INV_DEST_COLOUR, EDEV_BLEND_SRC_ALPHA_SATURATE;

void EngDeviceResetViewportStruct(_EngDeviceViewport* viewport);
void EngDeviceSetViewportStructToSize(_EngDeviceViewport* viewport, int x, int y, int width, int height);
void EngDeviceSetViewportStructToSizeRatioed(_EngDeviceViewport* viewport, int x, int y, int width, int height);

#endif

/*
 * Maps the running device and orientation to one of five fixed screen layouts and answers
 * questions about that layout from a static table: reference size, aspect ratio, text scale
 * ratios, button size and button text size. Most queries first resolve a negative layout to the
 * current one through EngLayoutsGetLayout, which reads the device kind and eng_main_orientation.
 * EngLayoutsInfo then clamps anything out of range to the desktop row. Button text sizes are
 * computed lazily per layout into a static cache and kept from then on.
 */
#include "Engine/ALL/EngLayouts.h"

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngWhichDevice.h"

// One row of the layout table: the reference screen size in pixels, the horizontal and vertical
// text scales, the factor applied to those scales for button labels, and the button width and
// height.
struct EngLayoutInfo
{
  const char* name;
  int width, height;
  float text_x, text_y;
  float button_text_multiplier;
  float button_w, button_h;
};

// Indexed directly by _EngLayout value, so the row order must match the enum: desktop 0, handheld
// portrait 1, handheld landscape 2, tablet portrait 3, tablet landscape 4.
static const EngLayoutInfo eng_layouts[ENG_NUM_LAYOUTS] = {
    {"Desktop", 640, 480, 1.0f, 1.1f, 0.9f, 60.0f, 20.0f},
    {"Handheld Portrait", 320, 480, 1.0f, 0.55f, 2.6f, 120.0f, 30.0f},
    {"Handheld Landscape", 480, 320, 1.0f, 1.0f, 1.8f, 90.0f, 40.0f},
    {"Tablet Portrait", 768, 1024, 1.0f, 0.55f, 1.8f, 100.0f, 24.0f},
    {"Tablet Landscape", 1024, 768, 1.0f, 1.0f, 1.3f, 72.0f, 32.0f},
};

// Button text sizes, worked out on the first request for each layout.
static _Vector2d eng_layouts_button_text_size[ENG_NUM_LAYOUTS];
// Nonzero once the matching entry of eng_layouts_button_text_size has been filled; static storage
// starts at zero, so every layout begins unknown.
static char eng_layouts_button_text_size_known[ENG_NUM_LAYOUTS];

// Resolves the layout, then clamps any out-of-range value to desktop, so callers always receive a
// valid row, even for a bad layout number.
static const EngLayoutInfo& EngLayoutsInfo(_EngLayout layout)
{
  layout = EngLayoutsGetLayout(layout);
  if (layout < 0 || layout >= ENG_NUM_LAYOUTS)
    layout = ENG_LAYOUT_DESKTOP;
  return eng_layouts[layout];
}

_EngLayout EngLayoutsGetLayout(_EngLayout layout)
{
  if (layout >= 0)
    return layout;
  // Desktop ignores orientation entirely.
  if (IS_DESKTOP())
    return ENG_LAYOUT_DESKTOP;
  // Indexed by orientation value 0 to 3, with the first two treated as portrait and the last two
  // as landscape. For example, orientation 2 on a tablet gives ENG_LAYOUT_TABLET_LANDSCAPE.
  static const _EngLayout tablet[4] = {ENG_LAYOUT_TABLET_PORTRAIT, ENG_LAYOUT_TABLET_PORTRAIT,
                                       ENG_LAYOUT_TABLET_LANDSCAPE, ENG_LAYOUT_TABLET_LANDSCAPE};
  static const _EngLayout handheld[4] = {ENG_LAYOUT_HANDHELD_PORTRAIT, ENG_LAYOUT_HANDHELD_PORTRAIT,
                                         ENG_LAYOUT_HANDHELD_LANDSCAPE, ENG_LAYOUT_HANDHELD_LANDSCAPE};
  int o = (int)eng_main_orientation;
  // An orientation outside 0 to 3 falls back to desktop instead of indexing past the arrays.
  if (o < 0 || o > 3)
    return ENG_LAYOUT_DESKTOP;
  return IS_TABLET() ? tablet[o] : handheld[o];
}

char EngLayoutsIsMobile(_EngLayout layout)
{
  // Relies on desktop being 0 and every other resolved layout being positive.
  return EngLayoutsGetLayout(layout) > 0;
}

char EngLayoutsIsHandheld(_EngLayout layout)
{
  layout = EngLayoutsGetLayout(layout);
  return layout == ENG_LAYOUT_HANDHELD_PORTRAIT || layout == ENG_LAYOUT_HANDHELD_LANDSCAPE;
}

char EngLayoutsIsHandheldPotrait(_EngLayout layout)
{
  return EngLayoutsGetLayout(layout) == ENG_LAYOUT_HANDHELD_PORTRAIT;
}

char EngLayoutsIsTablet(_EngLayout layout)
{
  layout = EngLayoutsGetLayout(layout);
  return layout == ENG_LAYOUT_TABLET_PORTRAIT || layout == ENG_LAYOUT_TABLET_LANDSCAPE;
}

char EngLayoutsIsPortrait(_EngLayout layout)
{
  layout = EngLayoutsGetLayout(layout);
  // Desktop counts as portrait here, so between them IsPortrait and IsLandscape cover all five
  // layouts.
  return layout == ENG_LAYOUT_DESKTOP || layout == ENG_LAYOUT_HANDHELD_PORTRAIT || layout == ENG_LAYOUT_TABLET_PORTRAIT;
}

char EngLayoutsIsLandscape(_EngLayout layout)
{
  layout = EngLayoutsGetLayout(layout);
  return layout == ENG_LAYOUT_HANDHELD_LANDSCAPE || layout == ENG_LAYOUT_TABLET_LANDSCAPE;
}

int EngLayoutsGetWidth(_EngLayout layout)
{
  // Asking for the desktop size is reported as an error, because these sizes are meant for mobile
  // layouts.
  if (EngLayoutsGetLayout(layout) == ENG_LAYOUT_DESKTOP)
    DebugErrorAlt(ENG_FUNC, "Not mobile.");
  return EngLayoutsInfo(layout).width;
}

int EngLayoutsGetHeight(_EngLayout layout)
{
  if (EngLayoutsGetLayout(layout) == ENG_LAYOUT_DESKTOP)
    DebugErrorAlt(ENG_FUNC, "Not mobile.");
  return EngLayoutsInfo(layout).height;
}

float EngLayoutsGetRatio(_EngLayout layout)
{
  const EngLayoutInfo& info = EngLayoutsInfo(layout);
  // For example, handheld portrait gives 320 / 480 ≈ 0.667 and tablet landscape gives 1024 / 768 ≈
  // 1.333.
  return (float)info.width / (float)info.height;
}

_Vector2d EngLayoutsGetTextSizeRatios(_EngLayout layout)
{
  const EngLayoutInfo& info = EngLayoutsInfo(layout);
  _Vector2d v = {info.text_x, info.text_y};
  return v;
}

float EngLayoutsGetTextSizeRatio(_EngLayout layout)
{
  const EngLayoutInfo& info = EngLayoutsInfo(layout);
  // Vertical over horizontal text scale: 1.1 for desktop, 0.55 for both portrait mobile layouts
  // and 1.0 for both landscape ones.
  return info.text_y / info.text_x;
}

_Vector2d EngLayoutsGetButtonTextSize(_EngLayout layout)
{
  // Repeats EngLayoutsInfo's clamp because the index is also needed for the two cache arrays.
  int index = EngLayoutsGetLayout(layout);
  if (index < 0 || index >= ENG_NUM_LAYOUTS)
    index = ENG_LAYOUT_DESKTOP;
  // On the first call for a layout, both text scales are multiplied by the button multiplier. For
  // example, handheld portrait gives (1.0 × 2.6, 0.55 × 2.6) = (2.6, 1.43).
  if (!eng_layouts_button_text_size_known[index])
  {
    const EngLayoutInfo& info = eng_layouts[index];
    eng_layouts_button_text_size[index].x = info.text_x * info.button_text_multiplier;
    eng_layouts_button_text_size[index].y = info.text_y * info.button_text_multiplier;
    eng_layouts_button_text_size_known[index] = 1;
  }
  return eng_layouts_button_text_size[index];
}

_Vector2d EngLayoutsGetButtonSize(_EngLayout layout)
{
  const EngLayoutInfo& info = EngLayoutsInfo(layout);
  _Vector2d v = {info.button_w, info.button_h};
  return v;
}

const char* EngLayoutsGetLayoutName(_EngLayout layout)
{
  layout = EngLayoutsGetLayout(layout);
  // Unlike the other queries, an out-of-range layout is reported and named "?" instead of falling
  // back to desktop.
  if (layout < 0 || layout >= ENG_NUM_LAYOUTS)
  {
    DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
    return "?";
  }
  return eng_layouts[layout].name;
}

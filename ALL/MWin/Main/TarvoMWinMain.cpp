// The game's skin: one atlas, the game's texture buttons, replaced standard slots and metrics.
#include "ALL/MWin/Main/TarvoMWinMain.h"

#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFont.h"
#include "Engine/MWin/MWin.h"
#include "Engine/MWin/MWinFonts.h"
#include "Engine/MWin/MWinTextures.h"

namespace
{
// One atlas region: left, top, right, bottom. A region whose left is -1 is an unset state.
struct Region
{
    // Every coordinate in the tables below lies between 0 and 1. A right smaller than its left, as
    // in the ArrowR entry, is passed on unchanged.
    float l, t, r, b;
};
// The negative left is what StateTexture tests. Any state filled with kUnset is passed with an
// empty texture id, and its -1 coordinates are passed unchanged.
const Region kUnset = {-1, -1, -1, -1};

// Slicing per axis: mode, end-piece fraction, end-piece size on screen.
struct Style
{
    // The three values of each axis go unchanged, in this order, to SetTexButDrawStyle, horizontal
    // first.
    int mode;
    float fraction, size;
};

// AddSkinTexBut reads slot to choose between replacing a standard slot and adding a named game
// button. It then applies h and v as the button's draw style.
struct SkinTexBut
{
    int slot;  // standard slot replaced, or -1 for a game texture button
    const char* id;
    Region states[4];  // normal, active, pressed, disabled
    Style h, v;
};

// Four regions of equal width in one band, one per state. The game's Main button and the
// StdPushButton slot both use them, so the two look alike.
const Region kMain[4] = {{0.003f, 0.507f, 0.25f, 0.748f},
                         {0.253f, 0.507f, 0.5f, 0.748f},
                         {0.503f, 0.507f, 0.75f, 0.748f},
                         {0.753f, 0.507f, 1.0f, 0.748f}};
// Shared by the game's Panel button and the StdPanel slot in the same way as kMain.
const Region kPanel[4] = {{0.501f, 0.189f, 0.749f, 0.311f},
                          {0.501f, 0.314f, 0.749f, 0.435f},
                          {0.751f, 0.189f, 0.999f, 0.311f},
                          {0.751f, 0.314f, 0.999f, 0.435f}};

// Each entry has slot -1, so it is added by its id as a game texture button. Most set only the
// normal state. Box sets normal and disabled, and the arrows, Main, Panel and Start set all four.
const SkinTexBut kGameTexButs[] = {
    {-1, "ArrowL",
     {{0.005f, 0.328f, 0.061f, 0.359f},
      {0.127f, 0.627f, 0.249f, 0.874f},
      {0.251f, 0.628f, 0.374f, 0.875f},
      {0.376f, 0.627f, 0.498f, 0.874f}},
     {0, 0, 0},
     {0, 0, 0}},
    // The right arrow's later states are the left arrow's pictures mirrored.
    {-1, "ArrowR",
     {{0.064f, 0.328f, 0.12f, 0.359f},
      {0.25f, 0.628f, 0.127f, 0.874f},
      {0.374f, 0.628f, 0.251f, 0.876f},
      {0.499f, 0.627f, 0.377f, 0.873f}},
     {1, 0, 0},
     {0, 0, 0}},
    {-1, "Back", {{0, 0.001f, 0.25f, 0.249f}, kUnset, kUnset, kUnset}, {2, 0.12f, 10}, {2, 0.12f, 12}},
    {-1, "Back1", {{0, 0, 0.25f, 0.25f}, kUnset, kUnset, kUnset}, {2, 0.09f, 12}, {2, 0.09f, 12}},
    // The popups' body: the framed box with an opaque fill.
    {-1, "PopupBack", {{0.375f, 0.001f, 0.5f, 0.249f}, kUnset, kUnset, kUnset}, {2, 0.12f, 10}, {2, 0.12f, 12}},
    {-1, "Back2", {{0, 0.511f, 0.248f, 0.749f}, kUnset, kUnset, kUnset}, {2, 0.13f, 16}, {2, 0.17f, 11}},
    {-1, "Black", {{0.752f, 0.752f, 0.873f, 0.873f}, kUnset, kUnset, kUnset}, {2, 0.13f, 3}, {2, 0.13f, 3}},
    {-1, "Box",
     {{0.001f, 0.378f, 0.249f, 0.435f}, kUnset, kUnset, {0.003f, 0.379f, 0.245f, 0.434f}},
     {2, 0.18f, 13},
     {1, 0.18f, 13}},
    {-1, "Main", {kMain[0], kMain[1], kMain[2], kMain[3]}, {2, 0.11f, 11}, {1, 0.16f, 4}},
    {-1, "Panel", {kPanel[0], kPanel[1], kPanel[2], kPanel[3]}, {1, 0, 0}, {1, 0, 0}},
    {-1, "Start",
     {{0, 0.75f, 0.25f, 1}, {0.251f, 0.75f, 0.499f, 1}, {0.501f, 0.75f, 0.749f, 1}, {0.751f, 0.75f, 0.999f, 1}},
     {0, 0, 0},
     {0, 0, 0}},
    {-1, "TitleBack", {{0.033f, 0.022f, 0.47f, 0.447f}, kUnset, kUnset, kUnset}, {2, 0.13f, 7}, {2, 0.11f, 4}},
};

// Each entry replaces the toolkit's standard button at its slot number. StdPushButton and StdPanel
// reuse the regions and styles of the game's Main and Panel.
const SkinTexBut kStdTexButs[] = {
    {5, "StdLeftArrow", {{0.001f, 0.255f, 0.124f, 0.37f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {0, 0, 0}},
    {6, "StdRightArrow", {{0.126f, 0.255f, 0.249f, 0.37f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {0, 0, 0}},
    {7, "StdUpArrow", {{0.755f, 0.879f, 0.871f, 0.999f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {0, 0, 0}},
    {8, "StdDownArrow", {{0.879f, 0.875f, 0.996f, 0.999f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {0, 0, 0}},
    {9, "StdScrollButton", {{0.189f, 0.392f, 0.25f, 0.421f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {0, 0, 0}},
    {10, "StdScrollBack", {{0, 0.375f, 0.187f, 0.437f}, kUnset, kUnset, kUnset}, {2, 0.1f, 5}, {0, 0, 0}},
    {11, "StdVScrollButton", {{0.252f, 0, 0.314f, 0.124f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {2, 0.16f, 13}},
    {12, "StdVScrollBack", {{0.318f, 0.001f, 0.374f, 0.249f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {2, 0.16f, 13}},
    {13, "StdListOpenMain", {{0.5f, 0.05f, 1, 0.107f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {0, 0, 0}},
    {14, "StdListOpenTop", {{0.5f, 0, 1, 0.038f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {0, 0, 0}},
    {15, "StdListOpenBot", {{0.5f, 0.159f, 1, 0.187f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {0, 0, 0}},
    {16, "StdListOpenSel", {{0.5f, 0, 1, 0.187f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {0, 0, 0}},
    {17, "StdCheckButton", {{0.252f, 0.25f, 0.377f, 0.375f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {0, 0, 0}},
    {18, "StdUnCheckButton", {{0.378f, 0.25f, 0.501f, 0.375f}, kUnset, kUnset, kUnset}, {0, 0, 0}, {0, 0, 0}},
    {19, "StdTabPanelHeading", {{0, 0, 0.251f, 0.251f}, kUnset, kUnset, kUnset}, {2, 0.35f, 31}, {2, 0.11f, 5}},
    {20, "StdTabPanelVertDiv", {{0.317f, 0.038f, 0.375f, 0.225f}, kUnset, kUnset, kUnset}, {1, 0, 0},
     {2, 0.21f, 4}},
    {21, "StdTabPanelRowBack1", {{0.295f, 0.563f, 0.463f, 0.695f}, kUnset, kUnset, kUnset}, {2, 0.1f, 9},
     {0, 0, 0}},
    {22, "StdTabPanelRowBack2", {{0.07f, 0.6f, 0.221f, 0.674f}, kUnset, kUnset, kUnset}, {2, 0.1f, 9}, {0, 0, 0}},
    {23, "StdTabPanelRowSel", {{0.516f, 0.287f, 0.991f, 0.339f}, kUnset, kUnset, kUnset}, {2, 0.1f, 9},
     {0, 0, 0}},
    {27, "StdPushButton", {kMain[0], kMain[1], kMain[2], kMain[3]}, {2, 0.11f, 11}, {1, 0.16f, 4}},
    {30, "StdPanel", {kPanel[0], kPanel[1], kPanel[2], kPanel[3]}, {1, 0, 0}, {1, 0, 0}},
};

// The atlas id for a set state, nothing for an unset one.
const char* StateTexture(const Region& r) { return r.l < 0 ? "" : TARVO_MWIN_ATLAS_ID; }

}  // namespace

// Every step is attempted even after an earlier one fails, and each failure is logged. The result
// is 1 only when all of them succeeded. The draw style and the draw extra are then set by id,
// whichever kind of button was added.
static char AddSkinTexBut(MWinTextures* textures, const SkinTexBut& tb)
{
    const Region* s = tb.states;
    char ok = 1;
    if (tb.slot >= 0)
    {
        // The slot's current button is removed before the replacement is added under the same slot
        // number and the entry's id.
        textures->RemoveStandardTextureButton(tb.slot);
        if (!textures->AddStandardTextureButton(tb.slot, tb.id, StateTexture(s[0]), s[0].l, s[0].t, s[0].r, s[0].b,
                                                StateTexture(s[1]), s[1].l, s[1].t, s[1].r, s[1].b,
                                                StateTexture(s[2]), s[2].l, s[2].t, s[2].r, s[2].b,
                                                StateTexture(s[3]), s[3].l, s[3].t, s[3].r, s[3].b))
        {
            DebugErrorAlt(ENG_FUNC, "Could not load standard texbut <%s>", tb.id);
            ok = 0;
        }
    }
    else if (!textures->AddTextureButton(tb.id, StateTexture(s[0]), s[0].l, s[0].t, s[0].r, s[0].b,
                                         StateTexture(s[1]), s[1].l, s[1].t, s[1].r, s[1].b, StateTexture(s[2]),
                                         s[2].l, s[2].t, s[2].r, s[2].b, StateTexture(s[3]), s[3].l, s[3].t,
                                         s[3].r, s[3].b))
    {
        DebugErrorAlt(ENG_FUNC, "Could not load texbut <%s>", tb.id);
        ok = 0;
    }
    // This runs even when the add above failed, so a missing button also logs a draw-style failure
    // under its id.
    if (!textures->SetTexButDrawStyle(tb.id, tb.h.mode, tb.h.fraction, tb.h.size, tb.v.mode, tb.v.fraction,
                                      tb.v.size))
    {
        DebugErrorAlt(ENG_FUNC, tb.slot >= 0 ? "Could not set standard texbut draw style <%s>"
                                             : "Could not set texbut draw style <%s>",
                      tb.id);
        ok = 0;
    }
    // Every skinned button gets the same zero draw extra.
    if (!textures->SetTexButDrawExtra(tb.id, 0, 0, 0))
    {
        DebugErrorAlt(ENG_FUNC, "Could not set texbut draw extra <%s>", tb.id);
        ok = 0;
    }
    return ok;
}

namespace
{

// The game font's build values, shared by the font made apart and the registry's alternative.
const _EngFontCreationEffects kFontEffects = {1, 9, 7, 0.0f, 0.803f, 3, 1};

// Name, horizontal and vertical scale, then red, green, blue and alpha, passed in that order to
// AddFontStyleToFont.
struct FontStyle
{
    const char* name;
    float sx, sy, r, g, b, a;
};
// All of these are added to a single font number. A style that fails clears the result but does
// not stop the rest.
const FontStyle kFontStyles[] = {
    {"Buttons", 1, 1.2f, 1, 1, 1, 0.7f},      {"Title", 1, 1.5f, 0, 0, 0, 0.8f},
    {"Small", 0.9f, 1, 1, 1, 1, 0.7f},        {"Small2", 0.9f, 1, 0.5f, 0.6f, 0.6f, 0.8f},
    {"Heading1", 1.6f, 1.95f, 1, 1, 1, 0.8f}, {"Heading2", 1.3f, 1.5f, 1, 1, 1, 0.7f},
    {"Thin", 0.75f, 1, 1, 1, 1, 0.7f},        {"Text1", 1, 2, 0.7f, 0.7f, 0.7f, 1},
    {"Low", 0.7f, 0.6f, 1, 1, 1, 0.7f},       {"Small3", 0.5f, 1.2f, 0, 0, 0, 0.7f},
    {"SmallWhite", 0.5f, 1, 1, 1, 1, 1},      {"WhiteMed", 1, 1, 1, 1, 1, 1},
    {"GetFile", 0.6f, 0.9f, 0, 0, 0, 1},      {"Heading", 1.7f, 1.5f, 0, 0, 0, 0.8f},
    {"Thin2", 0.8f, 1, 1, 1, 1, 0.7f},        {"Options", 0.7f, 0.9f, 0.8f, 0.9f, 1, 1},
    {"Options2", 0.9f, 0.9f, 1, 0.9f, 0.3f, 1}, {"Select", 0.9f, 1.6f, 1, 1, 1, 1},
    {"Heading3", 0.8f, 1.2f, 1, 1, 0.3f, 1},  {"Thin1", 0.8f, 1, 0.6f, 0.6f, 0.8f, 1},
    {"Small4", 0.5f, 0.9f, 1, 1, 1, 0.9f},
};
}  // namespace

// A missing toolkit or texture set returns 0 at once. After that, a failed atlas load does not
// stop the buttons from being added, and the result only records that something failed.
char TarvoMWinSetupTexturesAndTexButs(MWin* mwin)
{
    if (!mwin)
    {
        DebugErrorAlt(ENG_FUNC, "No mwinp");
        return 0;
    }
    MWinTextures* textures = mwin->GetTextures();
    if (!textures)
    {
        DebugErrorAlt(ENG_FUNC, "No mwin textures");
        return 0;
    }
    char ok = 1;
    if (!textures->AddTexture(TARVO_MWIN_ATLAS_ID, TARVO_MWIN_ATLAS_FILE, 1, 2))
    {
        DebugErrorAlt(ENG_FUNC, "Could not load texture <%s>", TARVO_MWIN_ATLAS_FILE);
        ok = 0;
    }
    // The result is a char of 0 or 1, so &= keeps a 0 once any step has returned 0, while every
    // later step still runs.
    for (const SkinTexBut& tb : kGameTexButs)
        ok &= AddSkinTexBut(textures, tb);
    for (const SkinTexBut& tb : kStdTexButs)
        ok &= AddSkinTexBut(textures, tb);
    return ok;
}

// Reads the current settings, changes the look fields and writes them all back, so fields not
// named here keep their values. Every layout gets the same metrics except two. The vertical crop
// margin is 6 on the two handheld layouts and 3 elsewhere. The vertical text margin is 0.09 on the
// desktop layout and 0 elsewhere.
char TarvoMWinSetMWinSettings(MWin* mwin)
{
    if (!mwin)
        return 0;
    _MWinSettings settings;
    mwin->GetSettings(&settings);
    settings.shrink_text_to_fit = 1;
    settings.choice_box_style = 0;
    for (int layout = 0; layout < ENG_NUM_LAYOUTS; layout++)
    {
        MWinLayoutSettings* l = &settings.layouts[layout];
        // True for both handheld orientations.
        const char handheld = (layout == ENG_LAYOUT_HANDHELD_PORTRAIT || layout == ENG_LAYOUT_HANDHELD_LANDSCAPE);
        l->default_button_width = 60;
        l->default_button_height = 20;
        l->window_crop_margin_x = 3;
        l->window_crop_margin_y = handheld ? 6 : 3;
        l->text_scale_x = 0;
        l->text_scale_y = 0;
        l->text_margin_x = 3;
        l->text_margin_y = (layout == ENG_LAYOUT_DESKTOP) ? 0.09f : 0;
        l->two_line_gap = 10;
        l->arrow_width = 12;
        l->arrow_height = 12;
        l->arrow_margin = 3;
        l->hbar_thickness = 12;
        l->hthumb_length = 24;
        l->vbar_thickness = 12;
        l->vthumb_length = 24;
        l->sidebar_width = 15;
        l->sidebar_margin = 3;
        l->hbar_track_margin = 3;
        l->vbar_track_margin = 3;
        l->list_arrow_width = 12;
        l->list_arrow_height = 12;
        l->list_arrow_margin = 3;
        l->checkbox_width = 12;
        l->checkbox_height = 12;
        l->checkbox_gap = 3;
        l->checkbox_margin = 3;
    }
    mwin->SetSettings(&settings);
    return 1;
}

// The creation effects are set before the font is built so that CreateFromFontFile uses them. The
// numbers passed repeat the values TarvoMWinSetupFonts puts into _MWinFontParams (size 31,
// characters 32 to 126 and the four scale and offset values), so the two routes must be changed
// together.
char TarvoMWinCreateFontApart(int font_num, const char* file, EngFont* font)
{
    if (!file || !file[0] || !font)
        return 0;
    // Only font number 0 is built; any other number is logged and refused.
    if (font_num != 0)
    {
        DebugErrorAlt(ENG_FUNC, "Bad font number %d", font_num);
        return 0;
    }
    font->SetCreationEffects(&kFontEffects);
    if (!font->CreateFromFontFile(file, 1, 1, 31, 32, 126, nullptr, 0, 0.12f, 0.213f, 1.109f, 5.952f, 0, 0, 0, 0, 1))
    {
        DebugErrorAlt(ENG_FUNC, "EngFont::Create failed <Main>");
        return 0;
    }
    return 1;
}

// If a font is already registered under the main id, the call returns 1 without adding it again.
// Repeated calls therefore leave a single registration.
char TarvoMWinRegisterMainFont(MWin* mwin, EngFont* font)
{
    if (!mwin || !mwin->GetFonts() || !font)
        return 0;
    MWinFonts* fonts = mwin->GetFonts();
    // The graphics objects are rebuilt on every display change; the loan stands across them.
    if (fonts->GetUserFont(TARVO_MWIN_MAIN_FONT_ID, 0))
        return 1;
    // AddUserFontPointer reports failure with a negative number.
    return fonts->AddUserFontPointer(TARVO_MWIN_MAIN_FONT_ID, font) >= 0 ? 1 : 0;
}

// A negative font number is refused. Otherwise every style in kFontStyles is tried, and the result
// is 0 if any of them returned a negative number.
char TarvoMWinAddFirstUserFontsStylesToFont(MWin* mwin, int font_num)
{
    if (!mwin || !mwin->GetFonts())
        return 0;
    if (font_num < 0)
    {
        DebugErrorAlt(ENG_FUNC, "Bad font num %d:", font_num);
        return 0;
    }
    char ok = 1;
    for (const FontStyle& s : kFontStyles)
        if (mwin->GetFonts()->AddFontStyleToFont(font_num, s.name, s.sx, s.sy, s.r, s.g, s.b, s.a) < 0)
            ok = 0;
    return ok;
}

// The default font is set up only when asked for, and a failure there ends the call. With
// user_font 0 the call succeeds after that step. With no file name it returns 0 without logging.
// Otherwise the font is registered under the main id and gets every style of kFontStyles.
char TarvoMWinSetupFonts(MWin* mwin, char default_font, char user_font, const char* file)
{
    if (!mwin)
    {
        DebugErrorAlt(ENG_FUNC, "No mwinp");
        return 0;
    }
    MWinFonts* fonts = mwin->GetFonts();
    if (!fonts)
    {
        DebugErrorAlt(ENG_FUNC, "No mwin fonts");
        return 0;
    }
    if (default_font && !mwin->SetupDefaultFont())
    {
        DebugErrorAlt(ENG_FUNC, "Could not load default font");
        return 0;
    }
    if (!user_font)
        return 1;
    if (!file || !file[0])
        return 0;
    _MWinFontParams params;
    // Zeroed first, so every field not set below is 0.
    memset(&params, 0, sizeof(params));
    params.two_channels = 1;
    params.unused1 = 1;
    params.size = 31;
    params.min_char = 32;
    params.max_char = 126;
    params.horz_scale = 0.12f;
    params.vert_scale = 0.213f;
    params.vert_offset = 1.109f;
    params.height_addend = 5.952f;
    params.unused6 = 1;
    params.effects = kFontEffects;
    // A negative number is a failure. Otherwise it is the new font's number, which the styles are
    // added to.
    int num = fonts->AddUserFont(TARVO_MWIN_MAIN_FONT_ID, file, &params);
    if (num < 0)
    {
        DebugErrorAlt(ENG_FUNC, "Could not load user font <%s>", TARVO_MWIN_MAIN_FONT_ID);
        return 0;
    }
    return TarvoMWinAddFirstUserFontsStylesToFont(mwin, num);
}

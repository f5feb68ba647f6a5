// MWinTextures: the toolkit's skin registry. Textures are image files loaded with the graphics
// objects; texture buttons are up to four rectangles of those textures (one per draw state) with
// rules for stretching or end-capping; 34 standard slots name the texture button each kind of
// control draws when its layout asks for "MWIN_TEXBUT_DEFAULT". Fixed tables, refused when full.
#ifndef MWIN_TEXTURES_H
#define MWIN_TEXTURES_H

#include "Engine/ALL/EngTga.h"
#include "Engine/ALL/EngTypes.h"
#include "Engine/MWin/MWinID.h"  // also the draw states, _MWinTextureState

class EngTexture;
class MWin;

#define MWIN_TEXBUT_DEFAULT "MWIN_TEXBUT_DEFAULT"  // the standard texture button of the control's kind
#define MWIN_TEXBUT_NONE "MWIN_TEXBUT_NONE"        // no texture button at all

enum
{
    MWIN_MAX_TEXTURES = 64,
    MWIN_MAX_TEXTURE_BUTTONS = 256,
    MWIN_TEXTURE_FILENAME_SIZE = 256,
};

// The standard texture-button slots, one per part of the toolkit that draws a default look.
enum _MWinStdTexBut : EngInt32
{
    MWIN_STD_TEXBUT_WIN_BACK = 0,
    MWIN_STD_TEXBUT_WIN_TITLE = 1,
    MWIN_STD_TEXBUT_BUTTON_HIDE = 2,
    MWIN_STD_TEXBUT_BUTTON_BACK = 3,
    MWIN_STD_TEXBUT_BUTTON_BACK2 = 4,
    MWIN_STD_TEXBUT_LEFT_ARROW = 5,
    MWIN_STD_TEXBUT_RIGHT_ARROW = 6,
    MWIN_STD_TEXBUT_UP_ARROW = 7,
    MWIN_STD_TEXBUT_DOWN_ARROW = 8,
    MWIN_STD_TEXBUT_SCROLL_BUTTON = 9,
    MWIN_STD_TEXBUT_SCROLL_BACK = 10,
    MWIN_STD_TEXBUT_VSCROLL_BUTTON = 11,
    MWIN_STD_TEXBUT_VSCROLL_BACK = 12,
    MWIN_STD_TEXBUT_LIST_OPEN_MAIN = 13,
    MWIN_STD_TEXBUT_LIST_OPEN_TOP = 14,
    MWIN_STD_TEXBUT_LIST_OPEN_BOT = 15,
    MWIN_STD_TEXBUT_LIST_OPEN_SEL = 16,
    MWIN_STD_TEXBUT_CHECK_BUTTON = 17,
    MWIN_STD_TEXBUT_UNCHECK_BUTTON = 18,
    MWIN_STD_TEXBUT_TAB_PANEL_HEADING = 19,
    MWIN_STD_TEXBUT_TAB_PANEL_VERT_DIV = 20,
    MWIN_STD_TEXBUT_TAB_PANEL_ROW_BACK1 = 21,
    MWIN_STD_TEXBUT_TAB_PANEL_ROW_BACK2 = 22,
    MWIN_STD_TEXBUT_TAB_PANEL_ROW_SEL = 23,
    MWIN_STD_TEXBUT_TAB_PANEL_ROW_EMPTY = 24,
    MWIN_STD_TEXBUT_BACK_HEADING = 25,
    MWIN_STD_TEXBUT_BACK_MAIN = 26,
    MWIN_STD_TEXBUT_PUSH_BUTTON = 27,
    MWIN_STD_TEXBUT_TEXT_EDIT = 28,
    MWIN_STD_TEXBUT_CHOICE = 29,
    MWIN_STD_TEXBUT_PANEL = 30,
    MWIN_STD_TEXBUT_BLACK = 31,
    MWIN_STD_TEXBUT_WHITE = 32,
    MWIN_STD_TEXBUT_PROGRESS = 33,
    MWIN_NUM_STD_TEXBUTS = 34,
};
typedef _MWinStdTexBut MWinStdTexBut;

// The names the standard set-up gives the texture buttons of the standard slots.
extern const char* const mwin_std_texbut_names[MWIN_NUM_STD_TEXBUTS];

struct _MWinTexture
{
    MWinID id;
    char file[MWIN_TEXTURE_FILENAME_SIZE];
    char with_alpha;   // 1 loads the image as RGBA
    char alpha_type;   // an _EngTgaAlphaType
    EngTexture* texture;  // owned; null until CreateTextures or after a failed load
};
typedef _MWinTexture MWinTexture;

struct _MWinTextureButtonState
{
    int texture_num;  // index into the texture table, -1 when the state is not set
    float left, top, right, bottom;  // fractions of the texture; left > right mirrors
    char multiplier_on;
    _ColourRGBA multiplier;
};
typedef _MWinTextureButtonState MWinTextureButtonState;

struct _MWinTextureButton
{
    MWinID id;
    _MWinTextureButtonState states[MWIN_NUM_TEXTURE_STATES];
    int h_style, v_style;        // 2 or more: end caps along that axis; less: stretched
    float h_fraction, v_fraction;  // share of the state's rectangle each end cap takes
    float h_size, v_size;        // one end cap's size on screen (virtual units)
    float extra_width, extra_top, extra_bottom;  // drawn this much larger than the control
};
typedef _MWinTextureButton MWinTextureButton;

class MWinTextures
{
public:
    explicit MWinTextures(MWin* mwin);
    ~MWinTextures();
    MWinTextures(const MWinTextures&) = delete;
    MWinTextures& operator=(const MWinTextures&) = delete;

    // Textures.
    char AddTexture(const char* id, const char* file, char with_alpha, char alpha_type);
    char AddTexture(const char* id, const char* file) { return AddTexture(id, file, 0, 0); }
    char AddTextureWithOneTextureButton(const char* id, const char* file, char with_alpha, char alpha_type);
    char AddTextureWithOneTextureButton(const char* id, const char* file)
    {
        return AddTextureWithOneTextureButton(id, file, 0, 0);
    }
    int GetTextureNumFromID(const char* id);
    _MWinTexture* GetTextureFromID(const char* id);
    _MWinTexture* GetTexture(int num);
    int GetNumTextures() const { return m_num_textures; }
    char CreateTextures();
    void DestroyTextures();
    char AreTexturesLoaded() const { return m_loaded; }

    // Texture buttons.
    _MWinTextureButton* AddTextureButton(const char* id, const char* normal_tex, float n_left, float n_top,
                                         float n_right, float n_bottom, const char* active_tex, float a_left,
                                         float a_top, float a_right, float a_bottom, const char* pressed_tex,
                                         float p_left, float p_top, float p_right, float p_bottom,
                                         const char* disabled_tex, float d_left, float d_top, float d_right,
                                         float d_bottom);
    _MWinTextureButton* AddTextureButton(const char* id, const char* tex, float left, float top, float right,
                                         float bottom);
    _MWinTextureButton* AddTextureButton(const char* id, const char* normal_tex, const char* active_tex,
                                         const char* pressed_tex, const char* disabled_tex);
    _MWinTextureButton* AddTextureButton(const char* id, const char* tex);
    char SetTextureButtonState(_MWinTextureButton* texbut, _MWinTextureState state, const char* tex, float left,
                               float top, float right, float bottom);
    char SetTextureButtonState(const char* texbut_id, _MWinTextureState state, const char* tex, float left,
                               float top, float right, float bottom);
    char CopyAllStatesFromNormalState(const char* id);
    char SetTexButDrawStyle(const char* id, int h_style, float h_fraction, float h_size, int v_style,
                            float v_fraction, float v_size);
    char SetTexButDrawExtra(const char* id, float extra_width, float extra_top, float extra_bottom);
    // Total extra width and height; the height is split evenly between top and bottom.
    char SetTexButDrawExtra(const char* id, float extra_width, float extra_height, float unused1, float unused2);
    char SetTextureButtonStateColourMultiplier(const char* id, _MWinTextureState state, const _ColourRGBA* colour);
    char SetTextureButtonStateColourMultiplier(const char* id, _MWinTextureState state, float r, float g, float b,
                                               float a);
    char SetTextureButtonStateColourMultiplier(const char* id, _MWinTextureState state, float grey);
    char SetTextureButtonStateColourMultiplier(int std_slot, _MWinTextureState state, const _ColourRGBA* colour);
    char SetTextureButtonStateColourMultiplier(int std_slot, _MWinTextureState state, float r, float g, float b,
                                               float a);
    char SetTextureButtonStateColourMultiplier(int std_slot, _MWinTextureState state, float grey);
    int GetTexButNumFromID(const char* id);
    _MWinTextureButton* GetTexButFromID(const char* id);
    _MWinTextureButton* GetTexBut(int num);
    int GetNumTexButs() const { return m_num_texbuts; }
    // "MWIN_TEXBUT_NONE" for a number outside the table; "MWIN_TEXBUT_DEFAULT" for a button in a
    // standard slot unless its own id is asked for.
    const char* GetIDFromTexButNum(int num, char own_id);
    char GetTextureButtonExtraRenderSize(int num, float* extra_width, float* extra_top, float* extra_bottom);

    // Standard slots 0 to 33.
    char SetStandardTextureToTexBut(int n, const char* id);
    char SetStandardTextureToTexBut(int n, _MWinTextureButton* texbut);
    char AddStandardTextureButton(int n, const char* id, const char* normal_tex, float n_left, float n_top,
                                  float n_right, float n_bottom, const char* active_tex, float a_left, float a_top,
                                  float a_right, float a_bottom, const char* pressed_tex, float p_left, float p_top,
                                  float p_right, float p_bottom, const char* disabled_tex, float d_left,
                                  float d_top, float d_right, float d_bottom);
    char AddStandardTextureButton(int n, const char* id, const char* normal_tex, float n_left, float n_top,
                                  float n_right, float n_bottom, const char* active_tex, float a_left, float a_top,
                                  float a_right, float a_bottom, const char* pressed_tex, float p_left, float p_top,
                                  float p_right, float p_bottom, const char* disabled_tex, float d_left,
                                  float d_top, float d_right, float d_bottom, int h_style, float h_fraction,
                                  float h_size, int v_style, float v_fraction, float v_size);
    char AddStandardTextureButton(int n, const char* id, const char* file, char with_alpha, char alpha_type);
    char AddStandardTextureButton(int n, const char* id, const char* file)
    {
        return AddStandardTextureButton(n, id, file, 0, 0);
    }
    int RemoveStandardTextureButton(int n);
    int GetStandardTexButNum(int n);
    const char* GetStandardTexButID(int n);

    // Clearing whole tables.
    void RemoveAllTexButs();
    void RemoveAllTexturesAndTexButs();

    // Drawing in the 640 x 480 virtual space; 1 when something was drawn.
    char DrawTextureButton(int num, _MWinTextureState state, float x, float y, float w, float h,
                           const _ColourRGBA* colour);
    char DrawTextureButton(int num, _MWinTextureState state, const _Dimension* area, const _ColourRGBA* colour);
    char DrawTextureButton(int num, _MWinTextureState state, const _Dimension* area, const _Dimension* offset,
                           const _ColourRGBA* colour);
    char DrawTextureButtonPart(int num, _MWinTextureState state, float x, float y, float w, float h, float left,
                               float top, float right, float bottom, const _ColourRGBA* colour);

    // The colour picker's three textures: made, filled and drawn by the colour picker alone.
    EngTexture* GetColourPickerTexture(int n);

    MWin* GetMWin() { return m_mwin; }

private:
    // The state actually drawn (the requested one, or normal when unset) or null when nothing can be.
    const _MWinTextureButtonState* GetDrawableState(int num, _MWinTextureState state, EngTexture** texture);
    void ClearTextureButton(_MWinTextureButton* texbut);
    void ClearStandardSlots();
    _MWinTextureButton* FindTexButForMultiplier(const char* function, const char* id);

    MWin* m_mwin;
    char m_loaded;
    _MWinTexture m_textures[MWIN_MAX_TEXTURES];
    _MWinTextureButton m_texbuts[MWIN_MAX_TEXTURE_BUTTONS];
    int m_std_slots[MWIN_NUM_STD_TEXBUTS];
    int m_num_textures;
    int m_num_texbuts;
    EngTexture* m_colour_picker_textures[3];
};

#endif

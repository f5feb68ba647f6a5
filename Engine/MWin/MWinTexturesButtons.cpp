// The texture-button table and the standard slots.
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/MWin/MWinTextures.h"

// Keeps a table of texture buttons. Each button has an id and four drawing states: normal, active,
// pressed and disabled. Each state points into the texture table by number and holds a
// sub-rectangle, a colour multiplier and draw-style and extra-size settings. Records are appended
// in order and found by a linear id search, and a record's index is the number other code holds,
// so nothing here moves a record once it is added. A separate array of standard slots maps slot
// numbers to record numbers, so callers can reach a slot's button by number or id. Textures must
// already be registered before a state names them, because the number is resolved when the state
// is set.
static char MWinIsStdSlot(int n) { return (n >= 0 && n < MWIN_NUM_STD_TEXBUTS) ? 1 : 0; }

_MWinTextureButton* MWinTextures::AddTextureButton(const char* id, const char* normal_tex, float n_left,
                                                   float n_top, float n_right, float n_bottom,
                                                   const char* active_tex, float a_left, float a_top,
                                                   float a_right, float a_bottom, const char* pressed_tex,
                                                   float p_left, float p_top, float p_right, float p_bottom,
                                                   const char* disabled_tex, float d_left, float d_top,
                                                   float d_right, float d_bottom)
{
    // Each guard returns nullptr without touching the table: an empty id, an id already in use
    // (ids stay unique), or a table already holding MWIN_MAX_TEXTURE_BUTTONS records.
    if (MWinIsIDEmpty(id))
    {
        DebugErrorAlt(ENG_FUNC, "Invalid ID passed in");
        return nullptr;
    }
    if (GetTexButNumFromID(id) >= 0)
    {
        DebugErrorAlt(ENG_FUNC, "Texture button alread exits <%s>", id);
        return nullptr;
    }
    if (m_num_texbuts >= MWIN_MAX_TEXTURE_BUTTONS)
    {
        DebugErrorAlt(ENG_FUNC, "Too many texture buttons");
        return nullptr;
    }
    // The new record is the next free entry. The count only grows once the id copy succeeds, so a
    // failed copy leaves the table size unchanged and the cleared entry is reused by the next add.
    _MWinTextureButton* texbut = &m_texbuts[m_num_texbuts];
    ClearTextureButton(texbut);
    if (!MWinCopyID(texbut->id, id))
        return nullptr;
    m_num_texbuts++;
    // The four arguments are packed in enum order, so index s here is the _MWinTextureState value
    // s.
    const char* texs[MWIN_NUM_TEXTURE_STATES] = {normal_tex, active_tex, pressed_tex, disabled_tex};
    const float rects[MWIN_NUM_TEXTURE_STATES][4] = {{n_left, n_top, n_right, n_bottom},
                                                     {a_left, a_top, a_right, a_bottom},
                                                     {p_left, p_top, p_right, p_bottom},
                                                     {d_left, d_top, d_right, d_bottom}};
    // An unknown texture leaves its state unset (and is reported) but the button still exists.
    for (int s = 0; s < MWIN_NUM_TEXTURE_STATES; s++)
        if (!MWinIsIDEmpty(texs[s]))
            SetTextureButtonState(texbut, (_MWinTextureState)s, texs[s], rects[s][0], rects[s][1], rects[s][2],
                                  rects[s][3]);
    // The record is returned even when some states failed to resolve; only the failed states lack
    // a texture.
    return texbut;
}

// One texture and one rectangle serve all four states; for example, tex "A" with 0,0,0.5,1 draws
// the left half of A in every state.
_MWinTextureButton* MWinTextures::AddTextureButton(const char* id, const char* tex, float left, float top,
                                                   float right, float bottom)
{
    return AddTextureButton(id, tex, left, top, right, bottom, tex, left, top, right, bottom, tex, left, top, right,
                            bottom, tex, left, top, right, bottom);
}

_MWinTextureButton* MWinTextures::AddTextureButton(const char* id, const char* normal_tex, const char* active_tex,
                                                   const char* pressed_tex, const char* disabled_tex)
{
    // Normal is added through the single-texture overload, so all four states start out as the
    // whole normal texture. The loop then replaces only those later states given a non-empty name.
    // For example, passing only pressed_tex leaves active and disabled drawing the normal texture.
    _MWinTextureButton* texbut = AddTextureButton(id, normal_tex, 0, 0, 1, 1);
    if (!texbut)
        return nullptr;
    // later[s - 1] lines up state 1..3 with index 0..2.
    const char* later[3] = {active_tex, pressed_tex, disabled_tex};
    for (int s = 1; s < MWIN_NUM_TEXTURE_STATES; s++)
        if (!MWinIsIDEmpty(later[s - 1]))
            SetTextureButtonState(texbut, (_MWinTextureState)s, later[s - 1], 0, 0, 1, 1);
    return texbut;
}

_MWinTextureButton* MWinTextures::AddTextureButton(const char* id, const char* tex)
{
    // The whole texture (0,0 to 1,1) is used for every state.
    return AddTextureButton(id, tex, 0, 0, 1, 1);
}

char MWinTextures::SetTextureButtonState(_MWinTextureButton* texbut, _MWinTextureState state, const char* tex,
                                         float left, float top, float right, float bottom)
{
    // An invalid pointer or an out-of-range state returns before any state is modified.
    if (!texbut || state < 0 || state >= MWIN_NUM_TEXTURE_STATES)
    {
        DebugErrorAlt(ENG_FUNC, "Invalid parameters passed in");
        return 0;
    }
    _MWinTextureButtonState* st = &texbut->states[state];
    // The texture number is cleared before the name is checked. An empty or unknown texture
    // therefore leaves this state with no texture (-1) rather than its old one, while its
    // rectangle keeps the old values.
    st->texture_num = -1;
    if (MWinIsIDEmpty(tex))
    {
        DebugErrorAlt(ENG_FUNC, "Invalid parameters passed in");
        return 0;
    }
    // The name is resolved once, here; the state keeps only the number, so later changes to the
    // texture table's numbering are not followed.
    int num = GetTextureNumFromID(tex);
    if (num < 0)
    {
        DebugErrorAlt(ENG_FUNC, "Texture <%s> does not exist", tex);
        return 0;
    }
    st->texture_num = num;
    st->left = left;
    st->top = top;
    st->right = right;
    st->bottom = bottom;
    return 1;
}

char MWinTextures::SetTextureButtonState(const char* texbut_id, _MWinTextureState state, const char* tex,
                                         float left, float top, float right, float bottom)
{
    if (MWinIsIDEmpty(texbut_id) || MWinIsIDEmpty(tex))
    {
        DebugErrorAlt(ENG_FUNC, "Invalid parameters passed in");
        return 0;
    }
    // The id form only finds the record and then defers to the pointer form for all state checks.
    _MWinTextureButton* texbut = GetTexButFromID(texbut_id);
    if (!texbut)
    {
        DebugErrorAlt(ENG_FUNC, "Texture Button <%s> does not exist", texbut_id);
        return 0;
    }
    return SetTextureButtonState(texbut, state, tex, left, top, right, bottom);
}

char MWinTextures::CopyAllStatesFromNormalState(const char* id)
{
    if (MWinIsIDEmpty(id))
    {
        DebugErrorAlt(ENG_FUNC, "Invalid ID passed in");
        return 0;
    }
    _MWinTextureButton* texbut = GetTexButFromID(id);
    if (!texbut)
    {
        DebugErrorAlt(ENG_FUNC, "Could not find texture button <%s>", id);
        return 0;
    }
    // A normal texture is required. The copy then replaces the whole state of active, pressed and
    // disabled, including rectangle and multiplier, overwriting anything set on them before.
    if (texbut->states[MWIN_TEXTURE_STATE_NORMAL].texture_num < 0)
    {
        DebugErrorAlt(ENG_FUNC, "No normal state texture set on button <%s>", id);
        return 0;
    }
    for (int s = 1; s < MWIN_NUM_TEXTURE_STATES; s++)
        texbut->states[s] = texbut->states[MWIN_TEXTURE_STATE_NORMAL];
    return 1;
}

char MWinTextures::SetTexButDrawStyle(const char* id, int h_style, float h_fraction, float h_size, int v_style,
                                      float v_fraction, float v_size)
{
    // An unknown id gives nullptr and is reported through MWinDisplayID. The values are stored
    // unchecked; styles of 2 or more switch on end caps when drawing.
    _MWinTextureButton* texbut = GetTexButFromID(id);
    if (!texbut)
    {
        DebugErrorAlt(ENG_FUNC, "Texture Button <%s> does not exist", MWinDisplayID(id));
        return 0;
    }
    texbut->h_style = h_style;
    texbut->h_fraction = h_fraction;
    texbut->h_size = h_size;
    texbut->v_style = v_style;
    texbut->v_fraction = v_fraction;
    texbut->v_size = v_size;
    return 1;
}

char MWinTextures::SetTexButDrawExtra(const char* id, float extra_width, float extra_top, float extra_bottom)
{
    _MWinTextureButton* texbut = GetTexButFromID(id);
    if (!texbut)
    {
        DebugErrorAlt(ENG_FUNC, "Texture Button <%s> does not exist", MWinDisplayID(id));
        return 0;
    }
    // When drawn, extra_width is split across both sides, extra_top is added above and
    // extra_bottom below.
    texbut->extra_width = extra_width;
    texbut->extra_top = extra_top;
    texbut->extra_bottom = extra_bottom;
    return 1;
}

char MWinTextures::SetTexButDrawExtra(const char* id, float extra_width, float extra_height, float, float)
{
    // The height is split evenly, so extra_height 10 gives 5 above and 5 below. The last two
    // arguments are ignored.
    return SetTexButDrawExtra(id, extra_width, extra_height / 2, extra_height / 2);
}

// This is the shared lookup for the multiplier setters. Errors are reported under the caller's
// function name, so messages name the public entry point.
_MWinTextureButton* MWinTextures::FindTexButForMultiplier(const char* function, const char* id)
{
    if (MWinIsIDEmpty(id))
    {
        DebugErrorAlt(function, "Empty texbut ID");
        return nullptr;
    }
    _MWinTextureButton* texbut = GetTexButFromID(id);
    if (!texbut)
        DebugErrorAlt(function, "Unknown texbut ID <%s>", id);
    return texbut;
}

char MWinTextures::SetTextureButtonStateColourMultiplier(const char* id, _MWinTextureState state,
                                                         const _ColourRGBA* colour)
{
    _MWinTextureButton* texbut = FindTexButForMultiplier(ENG_FUNC, id);
    if (!texbut)
        return 0;
    if (state < 0 || state >= MWIN_NUM_TEXTURE_STATES)
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
        return 0;
    }
    _MWinTextureButtonState* st = &texbut->states[state];
    // A null colour or alpha of 0 or less switches the multiplier off; the old multiplier value
    // stays stored but unused. For example, {1,0,0,0} turns it off.
    if (colour && colour->a > 0)
    {
        st->multiplier = *colour;
        st->multiplier_on = 1;
    }
    else
        st->multiplier_on = 0;
    return 1;
}

char MWinTextures::SetTextureButtonStateColourMultiplier(const char* id, _MWinTextureState state, float r, float g,
                                                         float b, float a)
{
    _ColourRGBA colour = {r, g, b, a};
    return SetTextureButtonStateColourMultiplier(id, state, &colour);
}

char MWinTextures::SetTextureButtonStateColourMultiplier(const char* id, _MWinTextureState state, float grey)
{
    // r, g and b all take grey and alpha is always 1, so this form always switches the multiplier
    // on; for example, 0.5 halves every channel.
    return SetTextureButtonStateColourMultiplier(id, state, grey, grey, grey, 1.0f);
}

char MWinTextures::SetTextureButtonStateColourMultiplier(int std_slot, _MWinTextureState state,
                                                         const _ColourRGBA* colour)
{
    // The slot is turned into its button's id at call time, so the change lands on whichever
    // button the slot holds now.
    return SetTextureButtonStateColourMultiplier(GetStandardTexButID(std_slot), state, colour);
}

char MWinTextures::SetTextureButtonStateColourMultiplier(int std_slot, _MWinTextureState state, float r, float g,
                                                         float b, float a)
{
    return SetTextureButtonStateColourMultiplier(GetStandardTexButID(std_slot), state, r, g, b, a);
}

char MWinTextures::SetTextureButtonStateColourMultiplier(int std_slot, _MWinTextureState state, float grey)
{
    return SetTextureButtonStateColourMultiplier(GetStandardTexButID(std_slot), state, grey);
}

int MWinTextures::GetTexButNumFromID(const char* id)
{
    // The first record whose id matches wins; its index is the button number stored by slots,
    // windows and controls.
    for (int i = 0; i < m_num_texbuts; i++)
        if (MWinAreIDsTheSame(m_texbuts[i].id, id))
            return i;
    return -1;
}

_MWinTextureButton* MWinTextures::GetTexButFromID(const char* id) { return GetTexBut(GetTexButNumFromID(id)); }

_MWinTextureButton* MWinTextures::GetTexBut(int num)
{
    // Any number outside 0..count-1, including -1 from a failed lookup, gives nullptr.
    return (num >= 0 && num < m_num_texbuts) ? &m_texbuts[num] : nullptr;
}

const char* MWinTextures::GetIDFromTexButNum(int num, char own_id)
{
    _MWinTextureButton* texbut = GetTexBut(num);
    // An unknown number reads as MWIN_TEXBUT_NONE.
    if (!texbut)
        return MWIN_TEXBUT_NONE;
    // With own_id 0, a button held by any standard slot reads as MWIN_TEXBUT_DEFAULT rather than
    // its own id; the window code resolves that marker back through a slot. own_id 1 always gives
    // the real id.
    if (!own_id)
        for (int i = 0; i < MWIN_NUM_STD_TEXBUTS; i++)
            if (m_std_slots[i] == num)
                return MWIN_TEXBUT_DEFAULT;
    return texbut->id;
}

char MWinTextures::GetTextureButtonExtraRenderSize(int num, float* extra_width, float* extra_top,
                                                   float* extra_bottom)
{
    _MWinTextureButton* texbut = GetTexBut(num);
    // An unknown number reports zero for all three; each output pointer may be null. The return
    // value is 1 only when the button exists.
    float w = texbut ? texbut->extra_width : 0;
    float t = texbut ? texbut->extra_top : 0;
    float b = texbut ? texbut->extra_bottom : 0;
    if (extra_width)
        *extra_width = w;
    if (extra_top)
        *extra_top = t;
    if (extra_bottom)
        *extra_bottom = b;
    return texbut ? 1 : 0;
}

// ---- Standard slots ----

char MWinTextures::SetStandardTextureToTexBut(int n, const char* id)
{
    // Slots run from 0 to MWIN_NUM_STD_TEXBUTS - 1.
    if (!MWinIsStdSlot(n))
    {
        DebugErrorAlt(ENG_FUNC, "Invalid std tex num %d", n);
        return 0;
    }
    // An empty id empties the slot and counts as success.
    if (MWinIsIDEmpty(id))
    {
        m_std_slots[n] = -1;
        return 1;
    }
    int num = GetTexButNumFromID(id);
    if (num < 0)
    {
        DebugErrorAlt(ENG_FUNC, "Texture Button <%s> does not exist", id);
        return 0;
    }
    // The slot keeps the record number, not the id.
    m_std_slots[n] = num;
    return 1;
}

char MWinTextures::SetStandardTextureToTexBut(int n, _MWinTextureButton* texbut)
{
    // The record's id is forwarded, so the slot ends up with whatever number the id search finds
    // for it.
    return SetStandardTextureToTexBut(n, texbut ? texbut->id : nullptr);
}

char MWinTextures::AddStandardTextureButton(int n, const char* id, const char* normal_tex, float n_left,
                                            float n_top, float n_right, float n_bottom, const char* active_tex,
                                            float a_left, float a_top, float a_right, float a_bottom,
                                            const char* pressed_tex, float p_left, float p_top, float p_right,
                                            float p_bottom, const char* disabled_tex, float d_left, float d_top,
                                            float d_right, float d_bottom)
{
    // If the add fails, the slot is not touched. If the add succeeds but the slot number is bad,
    // the button stays in the table unassigned and 0 is returned.
    if (!AddTextureButton(id, normal_tex, n_left, n_top, n_right, n_bottom, active_tex, a_left, a_top, a_right,
                          a_bottom, pressed_tex, p_left, p_top, p_right, p_bottom, disabled_tex, d_left, d_top,
                          d_right, d_bottom))
        return 0;
    return SetStandardTextureToTexBut(n, id);
}

char MWinTextures::AddStandardTextureButton(int n, const char* id, const char* normal_tex, float n_left,
                                            float n_top, float n_right, float n_bottom, const char* active_tex,
                                            float a_left, float a_top, float a_right, float a_bottom,
                                            const char* pressed_tex, float p_left, float p_top, float p_right,
                                            float p_bottom, const char* disabled_tex, float d_left, float d_top,
                                            float d_right, float d_bottom, int h_style, float h_fraction,
                                            float h_size, int v_style, float v_fraction, float v_size)
{
    if (!AddStandardTextureButton(n, id, normal_tex, n_left, n_top, n_right, n_bottom, active_tex, a_left, a_top,
                                  a_right, a_bottom, pressed_tex, p_left, p_top, p_right, p_bottom, disabled_tex,
                                  d_left, d_top, d_right, d_bottom))
        return 0;
    // The draw style is only applied when both the add and the slot assignment succeed.
    return SetTexButDrawStyle(id, h_style, h_fraction, h_size, v_style, v_fraction, v_size);
}

char MWinTextures::AddStandardTextureButton(int n, const char* id, const char* file, char with_alpha,
                                            char alpha_type)
{
    // The texture and its one button share the id, which is then put in slot n.
    if (!AddTextureWithOneTextureButton(id, file, with_alpha, alpha_type))
        return 0;
    return SetStandardTextureToTexBut(n, id);
}

// Returns -1 for a bad slot, 0 for an already empty slot and 1 when a button was removed.
int MWinTextures::RemoveStandardTextureButton(int n)
{
    if (!MWinIsStdSlot(n))
    {
        DebugErrorAlt(ENG_FUNC, "Invalid standard texbut num: %d", n);
        return -1;
    }
    int num = m_std_slots[n];
    if (num < 0)
        return 0;
    // The record keeps its place (numbers held by controls stay valid); only its id goes.
    if (num < m_num_texbuts)
        memset(m_texbuts[num].id, 0, sizeof(m_texbuts[num].id));
    // The slot is emptied even when its stored number is past the current count.
    m_std_slots[n] = -1;
    return 1;
}

int MWinTextures::GetStandardTexButNum(int n)
{
    if (!MWinIsStdSlot(n))
    {
        DebugErrorAlt(ENG_FUNC, "Invalid standard texbut num: %d", n);
        return -1;
    }
    // Gives -1 both for a bad slot and for an empty one.
    return m_std_slots[n];
}

const char* MWinTextures::GetStandardTexButID(int n)
{
    int num = GetStandardTexButNum(n);
    _MWinTextureButton* texbut = GetTexBut(num);
    // An empty or bad slot gives nullptr.
    return texbut ? texbut->id : nullptr;
}

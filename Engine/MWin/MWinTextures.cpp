// The texture registry: the two fixed tables, the standard slots and loading.
#include "Engine/MWin/MWinTextures.h"

#include <cstdio>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngTexture.h"

// Keeps the skin tables declared in the header: texture records, texture buttons, the standard
// slots and the three colour-picker textures made in the constructor. AddTexture only records a
// file. CreateTextures loads each record into an EngTexture, and DestroyTextures frees them but
// keeps the records, so the pair can run again. m_loaded is 1 only after a load in which every
// file succeeded, and the clearing calls free loaded textures before wiping the tables. The names
// below are the standard slots' texture-button ids, in slot order.
const char* const mwin_std_texbut_names[MWIN_NUM_STD_TEXBUTS] = {
    "StdWinBack",          "StdWinTitle",         "StdButtonHide",       "StdButtonBack",
    "StdButtonBack2",      "StdLeftArrow",        "StdRightArrow",       "StdUpArrow",
    "StdDownArrow",        "StdScrollButton",     "StdScrollBack",       "StdVScrollButton",
    "StdVScrollBack",      "StdListOpenMain",     "StdListOpenTop",      "StdListOpenBot",
    "StdListOpenSel",      "StdCheckButton",      "StdUnCheckButton",    "StdTabPanelHeading",
    "StdTabPanelVertDiv",  "StdTabPanelRowBack1", "StdTabPanelRowBack2", "StdTabPanelRowSel",
    "StdTabPanelRowEmpty", "StdBackHeading",      "StdBackMain",         "StdPushButton",
    "StdTextEdit",         "StdChoice",           "StdPanel",            "StdBlack",
    "StdWhite",            "StdProgress",
};

MWinTextures::MWinTextures(MWin* mwin) : m_mwin(mwin), m_loaded(0), m_num_textures(0), m_num_texbuts(0)
{
    if (!mwin)
        DebugExitPopup(ENG_FUNC, "Internal Error (MWinTextures)");
    // The tables start empty: null texture pointers, cleared buttons and every standard slot at
    // -1.
    memset(m_textures, 0, sizeof(m_textures));
    for (int i = 0; i < MWIN_MAX_TEXTURE_BUTTONS; i++)
        ClearTextureButton(&m_texbuts[i]);
    ClearStandardSlots();
    // These live for the object's whole life, unlike the table textures.
    for (int i = 0; i < 3; i++)
        m_colour_picker_textures[i] = new EngTexture("MWinTextures:ColourPicker");
}

MWinTextures::~MWinTextures()
{
    DebugCheckOk(m_loaded == 0, ENG_FUNC, "Textures still loaded");
    for (int i = 0; i < 3; i++)
    {
        delete m_colour_picker_textures[i];
        m_colour_picker_textures[i] = nullptr;
    }
    // Whatever a forgotten DestroyTextures left behind is still ours to free.
    for (int i = 0; i < m_num_textures; i++)
    {
        delete m_textures[i].texture;
        m_textures[i].texture = nullptr;
    }
}

// An unset button: each state's texture_num is -1, both axes are stretched (style below 2), end
// caps are 16 units, and the rest is zero.
void MWinTextures::ClearTextureButton(_MWinTextureButton* texbut)
{
    memset(texbut, 0, sizeof(*texbut));
    for (int s = 0; s < MWIN_NUM_TEXTURE_STATES; s++)
        texbut->states[s].texture_num = -1;
    texbut->h_style = 1;
    texbut->v_style = 1;
    texbut->h_size = 16;
    texbut->v_size = 16;
}

void MWinTextures::ClearStandardSlots()
{
    for (int i = 0; i < MWIN_NUM_STD_TEXBUTS; i++)
        m_std_slots[i] = -1;
}

EngTexture* MWinTextures::GetColourPickerTexture(int n)
{
    return (n >= 0 && n < 3) ? m_colour_picker_textures[n] : nullptr;
}

// ---- Textures ----

char MWinTextures::AddTexture(const char* id, const char* file, char with_alpha, char alpha_type)
{
    if (!file || !file[0])
    {
        DebugErrorAlt(ENG_FUNC, "No filename passed in");
        return 0;
    }
    // A name of up to MWIN_TEXTURE_FILENAME_SIZE - 1 characters fits with its terminator, so the
    // snprintf below never cuts it.
    if (strlen(file) >= MWIN_TEXTURE_FILENAME_SIZE)
    {
        DebugErrorAlt(ENG_FUNC, "Filename too long");
        return 0;
    }
    if (m_num_textures >= MWIN_MAX_TEXTURES)
    {
        DebugErrorAlt(ENG_FUNC, "Too many textures");
        return 0;
    }
    if (!EngFileExists(file, 0))
    {
        DebugErrorAlt(ENG_FUNC, "File does not exist <%s>", file);
        return 0;
    }
    // The record is built in the free slot and counted only at the end, so a bad id leaves the
    // count as it was. The file is only checked to exist; CreateTextures loads it.
    _MWinTexture* rec = &m_textures[m_num_textures];
    memset(rec, 0, sizeof(*rec));
    if (!MWinCopyID(rec->id, id))
        return 0;
    snprintf(rec->file, sizeof(rec->file), "%s", file);
    rec->with_alpha = with_alpha;
    rec->alpha_type = alpha_type;
    rec->texture = nullptr;
    m_num_textures++;
    return 1;
}

char MWinTextures::AddTextureWithOneTextureButton(const char* id, const char* file, char with_alpha,
                                                  char alpha_type)
{
    if (!AddTexture(id, file, with_alpha, alpha_type))
        return 0;
    // The button takes the texture's id. If it can't be added, the texture stays registered and 0
    // is returned.
    return AddTextureButton(id, id) ? 1 : 0;
}

// The first matching record wins if an id was added twice.
int MWinTextures::GetTextureNumFromID(const char* id)
{
    for (int i = 0; i < m_num_textures; i++)
        if (MWinAreIDsTheSame(m_textures[i].id, id))
            return i;
    return -1;
}

// GetTexture(-1) is null, so an unknown id gives null.
_MWinTexture* MWinTextures::GetTextureFromID(const char* id)
{
    return GetTexture(GetTextureNumFromID(id));
}

_MWinTexture* MWinTextures::GetTexture(int num)
{
    return (num >= 0 && num < m_num_textures) ? &m_textures[num] : nullptr;
}

// Reloads every record, freeing any earlier texture first.
char MWinTextures::CreateTextures()
{
    if (m_loaded)
    {
        DebugCheckOk(0, ENG_FUNC, "Textures already loaded");
        DestroyTextures();
    }
    char result = 1;
    for (int i = 0; i < m_num_textures; i++)
    {
        _MWinTexture* rec = &m_textures[i];
        delete rec->texture;
        char name[32];
        // Each engine texture is named after its index, e.g. MWinTextures:5.
        snprintf(name, sizeof(name), "MWinTextures:%d", i);
        rec->texture = new EngTexture(name);
        if (!rec->texture->LoadFromFileUsingExt(rec->file, rec->with_alpha, (_EngTgaAlphaType)rec->alpha_type,
                                                ENG_TEXTURE_FILE_EXT_UNKNOWN))
        {
            delete rec->texture;
            rec->texture = nullptr;
            // A failed file leaves a null texture and clears the result, but the remaining files
            // are still loaded.
            result = 0;
        }
    }
    // After any failure m_loaded stays 0 even though the other textures are loaded.
    m_loaded = result;
    return result;
}

void MWinTextures::DestroyTextures()
{
    DebugCheckOk(m_loaded != 0, ENG_FUNC, "Textures not loaded");
    for (int i = 0; i < m_num_textures; i++)
    {
        delete m_textures[i].texture;
        m_textures[i].texture = nullptr;
    }
    m_loaded = 0;
}

// ---- Clearing ----

void MWinTextures::RemoveAllTexButs()
{
    // Loaded textures are freed as well, while the texture records remain.
    if (m_loaded)
        DestroyTextures();
    for (int i = 0; i < MWIN_MAX_TEXTURE_BUTTONS; i++)
        ClearTextureButton(&m_texbuts[i]);
    m_num_texbuts = 0;
    ClearStandardSlots();
}

void MWinTextures::RemoveAllTexturesAndTexButs()
{
    if (m_loaded)
        DestroyTextures();
    // After DestroyTextures these pointers are null. This pass frees textures left behind when a
    // partial load kept m_loaded at 0.
    for (int i = 0; i < m_num_textures; i++)
        delete m_textures[i].texture;
    memset(m_textures, 0, sizeof(m_textures));
    m_num_textures = 0;
    for (int i = 0; i < MWIN_MAX_TEXTURE_BUTTONS; i++)
        ClearTextureButton(&m_texbuts[i]);
    m_num_texbuts = 0;
    ClearStandardSlots();
}

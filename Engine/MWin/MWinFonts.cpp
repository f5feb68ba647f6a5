// The font registry: records, registration, lookups, building and removal.
#include "Engine/MWin/MWinFonts.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"

// ---- One record ----

MWinFontC::MWinFontC() : file(nullptr), owned_font(nullptr), borrowed_font(nullptr), state(0)
{
    // The record starts with a cleared id, no pointers and state 0.
    memset(id, 0, sizeof(id));
    memset(&params, 0, sizeof(params));
}

MWinFontC::~MWinFontC() { Clear(); }

// Delegating to the default constructor first gives null pointers, so the Clear inside the move
// assignment frees nothing.
MWinFontC::MWinFontC(MWinFontC&& other) noexcept : MWinFontC() { *this = std::move(other); }

MWinFontC& MWinFontC::operator=(MWinFontC&& other) noexcept
{
    // Without this guard, Clear would free the record's own file and font before copying them.
    if (this == &other)
        return *this;
    Clear();
    memcpy(id, other.id, sizeof(id));
    file = other.file;
    params = other.params;
    styles = std::move(other.styles);
    // Ownership of file and owned_font moves to this record, and the source's pointers are nulled
    // so its destructor does not delete them. Vector growth in m_user_fonts relies on this move.
    owned_font = other.owned_font;
    borrowed_font = other.borrowed_font;
    state = other.state;
    other.file = nullptr;
    other.owned_font = nullptr;
    other.borrowed_font = nullptr;
    other.state = 0;
    memset(other.id, 0, sizeof(other.id));
    return *this;
}

EngFont* MWinFontC::GetEngFont()
{
    // The state decides which pointer is returned. A record that is not loaded gives null even if
    // a pointer is still set.
    if (state == MWIN_FONT_STATE_BORROWED)
        return borrowed_font;
    if (state == MWIN_FONT_STATE_LOADED)
        return owned_font;
    return nullptr;
}

void MWinFontC::Clear()
{
    // Only the owned font is deleted; a borrowed font is forgotten, never deleted.
    delete owned_font;
    owned_font = nullptr;
    delete[] file;
    file = nullptr;
    memset(&params, 0, sizeof(params));
    styles.clear();
    borrowed_font = nullptr;
    state = MWIN_FONT_STATE_NOT_LOADED;
    memset(id, 0, sizeof(id));
}

// ---- The registry ----

MWinFonts::MWinFonts(MWin* mwin) : m_mwin(mwin), m_loaded(0)
{
    if (!mwin)
        DebugExitPopup(ENG_FUNC, "Internal Error (MWinFonts)");
}

MWinFonts::~MWinFonts()
{
    // Loaded fonts are freed first, then the records themselves, whose destructors call Clear.
    DestroyGraphicsObjects();
    m_user_fonts.clear();
    m_standard.Clear();
}

MWinFontC* MWinFonts::GetRecord(int num)
{
    // The standard number is checked before the user indices. Any other number outside 0 to size-1
    // gives null.
    if (num == MWIN_FONT_NUM_STANDARD)
        return &m_standard;
    if (num >= 0 && num < (int)m_user_fonts.size())
        return &m_user_fonts[num];
    return nullptr;
}

MWinFontC* MWinFonts::ChooseRecord(const char* function, const char* id, int* num)
{
    // A null id always selects the standard record, whether it is already used or not. The callers
    // check its state.
    if (!id)
    {
        *num = MWIN_FONT_NUM_STANDARD;
        return &m_standard;
    }
    if (!id[0])
    {
        DebugErrorAlt(function, "Empty id");
        return nullptr;
    }
    if (strlen(id) >= MWIN_ID_SIZE)
    {
        DebugErrorAlt(function, "Source string Too Long <%s>", id);
        return nullptr;
    }
    // Duplicate user ids are refused before a slot is chosen.
    for (size_t i = 0; i < m_user_fonts.size(); i++)
        if (MWinAreIDsTheSame(m_user_fonts[i].id, id))
        {
            DebugErrorAlt(function, "Font <%s> already created", id);
            return nullptr;
        }
    // The first free slot is reused before appending. This keeps the numbers of the other fonts
    // stable. Example: with fonts at 0, 1 and 2 and font 1 removed, slot 1 stays free (it is not
    // at the end) and the next font gets number 1.
    for (size_t i = 0; i < m_user_fonts.size(); i++)
        if (MWinIsIDEmpty(m_user_fonts[i].id))
        {
            *num = (int)i;
            return &m_user_fonts[i];
        }
    m_user_fonts.emplace_back();
    if (m_user_fonts.empty())
    {
        DebugStandardError(function, DEBUG_STD_ERR_INTERNAL);
        return nullptr;
    }
    *num = (int)m_user_fonts.size() - 1;
    return &m_user_fonts.back();
}

void MWinFonts::DropFreeRecordsAtEnd()
{
    // Only free records at the end are dropped, so no surviving font changes number. Example:
    // slots 0 (used), 1 (free) and 2 (free) shrink to one slot.
    while (!m_user_fonts.empty() && MWinIsIDEmpty(m_user_fonts.back().id))
        m_user_fonts.pop_back();
}

int MWinFonts::AddFont(const char* id, const char* file, const _MWinFontParams* params)
{
    // The file name, params and the file's existence are checked before any record is touched. The
    // font is only recorded here; LoadFont builds it later.
    if (!file || !file[0])
    {
        DebugErrorAlt(ENG_FUNC, "No filename passed in");
        return MWIN_FONT_NUM_NONE;
    }
    if (strlen(file) >= MWIN_FONT_FILENAME_SIZE)
    {
        DebugErrorAlt(ENG_FUNC, "Filename too long");
        return MWIN_FONT_NUM_NONE;
    }
    if (!params)
    {
        DebugErrorAlt(ENG_FUNC, "Invalid Params");
        return MWIN_FONT_NUM_NONE;
    }
    if (!EngFileExists(file, 0))
    {
        DebugErrorAlt(ENG_FUNC, "File does not exist <%s>", file);
        return MWIN_FONT_NUM_NONE;
    }
    int num = MWIN_FONT_NUM_NONE;
    MWinFontC* rec = ChooseRecord(ENG_FUNC, id, &num);
    if (!rec)
        return MWIN_FONT_NUM_NONE;
    // A user record reaching here is free or new. The standard record is refused only once loaded
    // or borrowed; a standard font registered but not yet loaded passes and is overwritten.
    if (rec->state != MWIN_FONT_STATE_NOT_LOADED)
    {
        DebugErrorAlt(ENG_FUNC, "Font is already loaded");
        // Trims any empty records left at the end of the user list.
        DropFreeRecordsAtEnd();
        return MWIN_FONT_NUM_NONE;
    }
    // A file buffer is allocated only when the record has none; Clear frees it.
    if (!rec->file)
        rec->file = new char[MWIN_FONT_FILENAME_SIZE];
    snprintf(rec->file, MWIN_FONT_FILENAME_SIZE, "%s", file);
    rec->params = *params;
    MWinCopyID(rec->id, id ? id : MWIN_STANDARD_FONT_ID);
    // The standard font returns 1 rather than its number. AddStandardFont only compares the result
    // with MWIN_FONT_NUM_NONE.
    return id ? num : 1;
}

int MWinFonts::AddFontPointer(const char* id, EngFont* font)
{
    if (!font)
    {
        DebugErrorAlt(ENG_FUNC, "No font passed in");
        return MWIN_FONT_NUM_NONE;
    }
    int num = MWIN_FONT_NUM_NONE;
    MWinFontC* rec = ChooseRecord(ENG_FUNC, id, &num);
    if (!rec)
        return MWIN_FONT_NUM_NONE;
    if (rec->state != MWIN_FONT_STATE_NOT_LOADED)
    {
        DebugErrorAlt(ENG_FUNC, "Font is already loaded");
        DropFreeRecordsAtEnd();
        return MWIN_FONT_NUM_NONE;
    }
    // A borrowed font is marked BORROWED at once. LoadFont then skips it, and
    // DestroyGraphicsObjects leaves it alone.
    rec->borrowed_font = font;
    rec->state = MWIN_FONT_STATE_BORROWED;
    MWinCopyID(rec->id, id ? id : MWIN_STANDARD_FONT_ID);
    return id ? num : 1;
}

char MWinFonts::AddStandardFont(const char* file, const _MWinFontParams* params)
{
    return AddFont(nullptr, file, params) != MWIN_FONT_NUM_NONE ? 1 : 0;
}

int MWinFonts::AddUserFont(const char* id, const char* file, const _MWinFontParams* params)
{
    if (MWinIsIDEmpty(id))
    {
        DebugErrorAlt(ENG_FUNC, "No id specified");
        return MWIN_FONT_NUM_NONE;
    }
    return AddFont(id, file, params);
}

int MWinFonts::AddUserFontPointer(const char* id, EngFont* font)
{
    if (MWinIsIDEmpty(id))
    {
        DebugErrorAlt(ENG_FUNC, "No id specified");
        return MWIN_FONT_NUM_NONE;
    }
    return AddFontPointer(id, font);
}

int MWinFonts::AddFontStyleToFont(int font_num, const char* name, float scale_x, float scale_y, float r, float g,
                                  float b, float a)
{
    MWinFontC* rec = GetRecord(font_num);
    if (!rec)
    {
        DebugErrorAlt(ENG_FUNC, "Bad font num %d (%d)", font_num, GetNumUserFonts());
        return -1;
    }
    // Writing !(scale > 0) also rejects NaN. The colour values are not range-checked.
    if (!name || !name[0] || !(scale_x > 0) || !(scale_y > 0))
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
        return -1;
    }
    _MWinFontStyle style;
    memset(&style, 0, sizeof(style));
    snprintf(style.name, sizeof(style.name), "%s", name);
    style.scale_x = scale_x;
    style.scale_y = scale_y;
    style.r = r;
    style.g = g;
    style.b = b;
    style.a = a;
    // Styles with the same name may be added. GetFontsFontStyle returns the first of them.
    rec->styles.push_back(style);
    return (int)rec->styles.size() - 1;
}

// ---- Lookups ----

int MWinFonts::GetFontNumFromID(const char* id)
{
    // The "none" and "default" ids are mapped before the user list is searched. An unknown id is
    // logged and gives MWIN_FONT_NUM_NONE.
    if (MWinIsIDEmpty(id) || MWinAreIDsTheSame(id, MWIN_FONT_NONE))
        return MWIN_FONT_NUM_NONE;
    if (MWinAreIDsTheSame(id, MWIN_FONT_DEFAULT))
        return MWIN_FONT_NUM_STANDARD;
    for (size_t i = 0; i < m_user_fonts.size(); i++)
        if (MWinAreIDsTheSame(m_user_fonts[i].id, id))
            return (int)i;
    DebugErrorAlt(ENG_FUNC, "Font <%s> does not exist", id);
    return MWIN_FONT_NUM_NONE;
}

EngFont* MWinFonts::GetFont(int num)
{
    if (num == MWIN_FONT_NUM_STANDARD)
        return GetStandardFont();
    // Negative numbers other than the standard one give null.
    if (num >= 0)
        return GetUserFont(num);
    return nullptr;
}

EngFont* MWinFonts::GetStandardFont() { return m_standard.GetEngFont(); }

EngFont* MWinFonts::GetUserFont(int num)
{
    if (num < 0 || num >= (int)m_user_fonts.size())
        return nullptr;
    return m_user_fonts[num].GetEngFont();
}

EngFont* MWinFonts::GetUserFont(const char* id, char report)
{
    if (MWinIsIDEmpty(id))
    {
        DebugErrorAlt(ENG_FUNC, "No id specified");
        return nullptr;
    }
    for (size_t i = 0; i < m_user_fonts.size(); i++)
        if (MWinAreIDsTheSame(m_user_fonts[i].id, id))
            return m_user_fonts[i].GetEngFont();
    // report silences only the not-found message; an empty id is still logged.
    if (report)
        DebugErrorAlt(ENG_FUNC, "Font <%s> does not exist", id);
    return nullptr;
}

_MWinFontStyle* MWinFonts::GetFontsFontStyle(int font_num, const char* name)
{
    MWinFontC* rec = GetRecord(font_num);
    if (!rec)
    {
        DebugErrorAlt(ENG_FUNC, "Bad font num %d (%d)", font_num, GetNumUserFonts());
        return nullptr;
    }
    if (!name || !name[0])
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
        return nullptr;
    }
    // Style names are compared exactly with strcmp, while font ids go through MWinAreIDsTheSame.
    for (size_t i = 0; i < rec->styles.size(); i++)
        if (strcmp(rec->styles[i].name, name) == 0)
            return &rec->styles[i];
    DebugErrorAlt(ENG_FUNC, "Font style \"%s\" not found in font %d.", name, font_num);
    return nullptr;
}

// ---- Graphics objects ----

char MWinFonts::LoadFont(MWinFontC* rec)
{
    if (!rec || MWinIsIDEmpty(rec->id))
    {
        DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
        return 0;
    }
    // Records already loaded or borrowed succeed without work, so repeated CreateGraphicsObjects
    // calls are cheap.
    if (rec->state != MWIN_FONT_STATE_NOT_LOADED)
        return 1;
    delete rec->owned_font;
    rec->owned_font = new EngFont();
    const _MWinFontParams* p = &rec->params;
    rec->owned_font->SetCreationEffects(&p->effects);
    // A record without a file fails here too. On failure the font is deleted and the state stays
    // NOT_LOADED, so a later CreateGraphicsObjects tries again.
    if (!rec->file || !rec->owned_font->CreateFromFontFile(rec->file, p->two_channels, p->unused1, p->size,
                                                           p->min_char, p->max_char, p->wanted, p->wanted_length,
                                                           p->horz_scale, p->vert_scale, p->vert_offset,
                                                           p->height_addend, p->unused2, p->unused3, p->unused4,
                                                           p->unused5, p->unused6))
    {
        delete rec->owned_font;
        rec->owned_font = nullptr;
        DebugErrorAlt(ENG_FUNC, "Could not create font <%s>", rec->id);
        return 0;
    }
    rec->state = MWIN_FONT_STATE_LOADED;
    return 1;
}

char MWinFonts::CreateGraphicsObjects()
{
    // The standard font's outcome does not count: controls fall back to drawing no text.
    if (!MWinIsIDEmpty(m_standard.id))
        LoadFont(&m_standard);
    // A free user slot counts as a failure, so m_loaded is 0 whenever a font was removed from the
    // middle of the list.
    char result = 1;
    for (size_t i = 0; i < m_user_fonts.size(); i++)
        if (MWinIsIDEmpty(m_user_fonts[i].id) || !LoadFont(&m_user_fonts[i]))
            result = 0;
    m_loaded = result;
    return result;
}

void MWinFonts::DestroyGraphicsObjects()
{
    // Only LOADED records are unloaded. Registrations, styles and borrowed fonts stay, so
    // CreateGraphicsObjects can rebuild the same fonts.
    auto destroy = [](MWinFontC* rec) {
        if (rec->state != MWIN_FONT_STATE_LOADED)
            return;
        delete rec->owned_font;
        rec->owned_font = nullptr;
        rec->state = MWIN_FONT_STATE_NOT_LOADED;
    };
    destroy(&m_standard);
    for (size_t i = 0; i < m_user_fonts.size(); i++)
        destroy(&m_user_fonts[i]);
    m_loaded = 0;
}

// ---- Removal ----

char MWinFonts::RemoveFont(const char* id)
{
    MWinFontC* rec = nullptr;
    // A null id means the standard record, which need not be registered; that case is caught by
    // the empty-id check below.
    if (!id)
        rec = &m_standard;
    else
    {
        for (size_t i = 0; i < m_user_fonts.size() && !rec; i++)
            if (MWinAreIDsTheSame(m_user_fonts[i].id, id))
                rec = &m_user_fonts[i];
        if (!rec)
        {
            DebugErrorAlt(ENG_FUNC, "Font <%s> does not exist", MWinDisplayID(id));
            return 0;
        }
    }
    if (MWinIsIDEmpty(rec->id))
    {
        DebugErrorAlt(ENG_FUNC, "Font does not exist");
        return 0;
    }
    // Clear frees the owned font and the file buffer and empties the id, making the slot free for
    // ChooseRecord.
    rec->Clear();
    // Only the user list is trimmed; the standard record is a member and is never removed.
    if (id)
        DropFreeRecordsAtEnd();
    return 1;
}

char MWinFonts::RemoveUserFont(const char* id)
{
    if (MWinIsIDEmpty(id))
    {
        DebugErrorAlt(ENG_FUNC, "No id specified");
        return 0;
    }
    return RemoveFont(id);
}

void MWinFonts::RemoveAllUserFonts()
{
    // Records are cleared in place and then the trailing ones are dropped. Every user record is
    // free afterwards, so the list ends up empty.
    for (size_t i = 0; i < m_user_fonts.size(); i++)
        if (!MWinIsIDEmpty(m_user_fonts[i].id))
            m_user_fonts[i].Clear();
    DropFreeRecordsAtEnd();
}

void MWinFonts::RemoveAllFonts()
{
    // Unlike RemoveAllUserFonts, this also clears the standard font.
    m_standard.Clear();
    m_user_fonts.clear();
}

// Rebuilds one font from its registration, which it keeps (file, params and styles): clearing the
// id first, as an earlier form did, would make the following load refuse the record.
char MWinFonts::ReloadFont(const char* id)
{
    int num = GetFontNumFromID(id);
    // Any number below the standard font's number is treated as nothing to reload and reported as
    // success.
    if (num < MWIN_FONT_NUM_STANDARD)
        return 1;
    MWinFontC* rec = GetRecord(num);
    if (!rec)
        return 0;
    // A borrowed font is left as it is; LoadFont then returns 1 for it without loading anything.
    if (rec->state == MWIN_FONT_STATE_LOADED)
    {
        delete rec->owned_font;
        rec->owned_font = nullptr;
        rec->state = MWIN_FONT_STATE_NOT_LOADED;
    }
    return LoadFont(rec);
}

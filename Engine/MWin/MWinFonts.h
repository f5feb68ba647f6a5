// MWinFonts: the fonts the toolkit draws text with. One standard font and any number of user
// fonts, each known by an id, each built from a TrueType file with the graphics objects or
// borrowed from its owner. Font numbers: -1 the standard font, -2 no font, 0 and up user fonts,
// which keep their numbers when another font is removed.
#ifndef MWIN_FONTS_H
#define MWIN_FONTS_H

#include <vector>

#include "Engine/ALL/EngFont.h"
#include "Engine/ALL/EngTypes.h"
#include "Engine/MWin/MWinID.h"

class MWin;

#define MWIN_FONT_DEFAULT "MWIN_FONT_DEFAULT"  // the standard font
#define MWIN_FONT_NONE "MWIN_FONT_NONE"        // no font
#define MWIN_STANDARD_FONT_ID "MWIN_STANDARD_FONT"

enum
{
    MWIN_FONT_NUM_STANDARD = -1,
    MWIN_FONT_NUM_NONE = -2,
    MWIN_FONT_FILENAME_SIZE = 256,
    MWIN_FONT_STYLE_NAME_SIZE = 32,
};

// The arguments of EngFont::CreateFromFontFile in their order, then the creation effects.
struct _MWinFontParams
{
    char two_channels;
    int unused1;
    int size;
    int min_char, max_char;
    const char* wanted;  // may be null
    int wanted_length;
    float horz_scale, vert_scale, vert_offset, height_addend;
    float not_passed;  // kept, never handed to the font
    float unused2, unused3, unused4, unused5;
    char unused6;
    _EngFontCreationEffects effects;
};
typedef _MWinFontParams MWinFontParams;

// A named look controls can take: a text scale and a colour.
struct _MWinFontStyle
{
    char name[MWIN_FONT_STYLE_NAME_SIZE];
    float scale_x, scale_y;
    float r, g, b, a;
};
typedef _MWinFontStyle MWinFontStyle;

enum _MWinFontState : char
{
    MWIN_FONT_STATE_NOT_LOADED = 0,
    MWIN_FONT_STATE_LOADED = 1,    // built from its file; the owned font is valid
    MWIN_FONT_STATE_BORROWED = 2,  // the borrowed font is used
};

class MWinFontC
{
public:
    MWinFontC();
    ~MWinFontC();
    MWinFontC(const MWinFontC&) = delete;
    MWinFontC& operator=(const MWinFontC&) = delete;
    MWinFontC(MWinFontC&& other) noexcept;
    MWinFontC& operator=(MWinFontC&& other) noexcept;

    // The font to draw with by the state rule: borrowed, owned, or null.
    EngFont* GetEngFont();
    // Back to a free record: owned font deleted, file, params and styles cleared, id emptied.
    void Clear();

    MWinID id;  // empty: a free record
    char* file;  // 256-character buffer owned by the record, null until registered from a file
    _MWinFontParams params;
    std::vector<_MWinFontStyle> styles;
    EngFont* owned_font;
    EngFont* borrowed_font;  // never deleted here
    char state;  // _MWinFontState
};

class MWinFonts
{
public:
    explicit MWinFonts(MWin* mwin);
    ~MWinFonts();
    MWinFonts(const MWinFonts&) = delete;
    MWinFonts& operator=(const MWinFonts&) = delete;

    // Registration; results are font numbers (1 for the standard font), -2 when refused.
    // A null id means the standard font.
    int AddFont(const char* id, const char* file, const _MWinFontParams* params);
    int AddFontPointer(const char* id, EngFont* font);
    char AddStandardFont(const char* file, const _MWinFontParams* params);
    int AddUserFont(const char* id, const char* file, const _MWinFontParams* params);
    int AddUserFontPointer(const char* id, EngFont* font);
    // The style's number, or -1 when refused. Font -1 is the standard font.
    int AddFontStyleToFont(int font_num, const char* name, float scale_x, float scale_y, float r, float g, float b,
                           float a);

    // Lookups.
    int GetFontNumFromID(const char* id);
    EngFont* GetFont(int num);
    EngFont* GetStandardFont();
    EngFont* GetUserFont(int num);
    EngFont* GetUserFont(const char* id, char report);
    _MWinFontStyle* GetFontsFontStyle(int font_num, const char* name);
    int GetNumUserFonts() const { return (int)m_user_fonts.size(); }
    char AreFontsLoaded() const { return m_loaded; }

    // Graphics objects.
    char CreateGraphicsObjects();
    char CreateFonts() { return CreateGraphicsObjects(); }
    char LoadFont(MWinFontC* record);
    void DestroyGraphicsObjects();

    // Removal; numbers of the other fonts never change.
    char RemoveFont(const char* id);
    char RemoveStandardFont() { return RemoveFont(nullptr); }
    char RemoveUserFont(const char* id);
    void RemoveAllUserFonts();
    void RemoveAllFonts();
    char ReloadFont(const char* id);

    MWin* GetMWin() { return m_mwin; }

private:
    // The record a registration of this id goes to (null and reported when refused).
    MWinFontC* ChooseRecord(const char* function, const char* id, int* num);
    MWinFontC* GetRecord(int num);
    void DropFreeRecordsAtEnd();

    MWin* m_mwin;
    char m_loaded;
    std::vector<MWinFontC> m_user_fonts;
    MWinFontC m_standard;
};

#endif

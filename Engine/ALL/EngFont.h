// EngFont: TrueType fonts rasterised by FreeType into glyph sheets (with baked border, shadow and
// blur effects) and drawn as textured quads, single lines aligned and cut, or wrapped in a box.
#ifndef ENG_FONT_H
#define ENG_FONT_H

#include "Engine/ALL/EngMatrix.h"
#include "Engine/ALL/EngTypes.h"

class EngTexture;

// Effects baked into the glyph sheets; callers clear the whole record before filling it.
struct _EngFontCreationEffects
{
    int border;                   // margin on every side of a glyph's box
    int shadow_x;                 // shadow offset to the right
    int shadow_y;                 // shadow offset downwards
    float shadow_brightness;      // factor for the shadow's grey value
    float shadow_alpha;           // factor for the shadow's alpha (two-channel sheets)
    int luminance_blur_passes;    // over luminance, or the only channel
    int alpha_blur_passes;        // over alpha of a two-channel sheet
};
typedef _EngFontCreationEffects EngFontCreationEffects;

// Where one character's quad comes from and how it sits on the pen line.
struct _EngFontLetterInfo
{
    EngUInt8 present;
    EngUInt8 sheet;
    float x_offset;   // from the pen to the quad's lower-left corner
    float y_offset;   // upwards
    float advance;
    float tex_left, tex_top, tex_right, tex_bottom;
    float quad_width, quad_height;
};

class EngFont
{
public:
    EngFont();
    ~EngFont();
    EngFont(const EngFont&) = delete;
    EngFont& operator=(const EngFont&) = delete;

    // Creation.
    void Destroy();
    void SetSheetSize(int size) { m_sheet_size = size; }
    void SetCreationEffects(const _EngFontCreationEffects* effects);
    char CreateFromFontFile(const char* file, char twoChannels, int unused1, int size, int minChar, int maxChar,
                            const char* wanted, int wantedLength, float horzScale, float vertScale, float vertOffset,
                            float heightAddend, float unused2 = 0, float unused3 = 0, float unused4 = 0,
                            float unused5 = 0, char unused6 = 0);
    char IsCreated() const { return m_created; }
    int GetNumSheets() const { return m_num_sheets; }
    int GetSheetSize() const { return m_sheet_size; }
    int GetSheetNumber(int code) const;
    const _EngFontLetterInfo* GetLetterInfo(int code) const;
    unsigned int GetSheetTextureName_GL(int sheet) const;
    char HasTwoChannels() const { return m_two_channels; }

    // State.
    void SetScale(float x, float y);
    void SetScale(const _Vector2d* scale);
    void SetScaleIncWidescreen(float x, float y);
    void SetScaleIncWidescreen(const _Vector2d* scale);
    void GetScale(_Vector2d* scale);
    void GetScale(float* x, float* y);
    void SetColour(float r, float g, float b, float a);
    void SetColour(const _ColourRGBA* colour);
    void GetColour(_ColourRGBA* colour);
    void GetColour(float* r, float* g, float* b, float* a);
    float GetStringWidth(const char* text);
    float GetFontHeight(char scaled);
    float GetCharWidth(char c);
    float GetScaledCharWidth(char c);
    void SetMultilineYgap(float gap) { m_multiline_gap = gap; }
    float RecordNextTextXPos(int index);
    void DrawStringPartSetXStartPos(char on, float x);
    static char IsCharWhitespace(char c) { return (c == '\t' || c == ' ') ? 1 : 0; }
    char GetCharDrawingDimensions(int c, float* width, float* height, float* advance);
    void UseTransparentFonts(char) {}

    // Drawing.
    float DrawStringPart(float x, float y, const char* text, int count, float maxWidth);
    float DrawString(float x, float y, const char* text);
    float DoDrawStringPartAlign(float x, float y, char align, const char* text, int count, float maxWidth,
                                char prepare);
    float DrawStringPartAlignGetYPos(float y, char verticalAlign);
    float DrawStringAlign(float x, float y, char align, char verticalAlign, const char* text, char prepare);
    float DrawStringAlignInt(int x, int y, char align, char verticalAlign, const char* text, char prepare);
    float DrawStringPartAlign(float x, float y, char align, char verticalAlign, const char* text, int count,
                              float maxWidth, char prepare);
    void DrawMultilineText(float x, float y, float width, float height, char align, char verticalAlign,
                           const char* text, char draw, int firstLine, float* widestLine, float* totalHeight,
                           int* lineCount, char* allShown);
    char DrawToTexture(EngTexture* texture, char* text, float x, float y, float scaleX, float scaleY, char unused);

    // OpenGL twins.
    float DrawStringPart_GL(float x, float y, const char* text, int count, float maxWidth);
    void DrawLetter_GL(int code);
    char DrawToTexture_GL(EngTexture* texture, char* text, float x, float y, float scaleX, float scaleY);
    char CreateTextureFromData_GL(int code, unsigned char* box, int w, int h, int bitmapLeft, int bitmapTop,
                                  int bitmapRows, int advance);
    char CopySheetDataToTexture(int sheet);

    // The sheet packer: places a w x h box, opening rows and sheets as needed.
    char AllocSheetPart(int* count, int* x, int* y, int* rowHeight, int w, int h, int* outX, int* outY,
                        char measuring);
    // Composes a glyph's grey bitmap into its zeroed box with the border and shadow effects.
    void ComposeGlyph(const unsigned char* bitmap, int pitch, int width, int rows, unsigned char* box,
                      int boxWidth) const;
    // 3 x 3 binomial blur of a sheet's channels.
    void BinomColor(int channels, int alphaPasses, int luminancePasses, int width, int height,
                    unsigned char* pixels, int byteCount);

private:
    void ResetVars();
    void GenSheetTextures_GL();
    void DeleteSheetTextures_GL();
    void UploadSheet_GL(int sheet);
    int ParseLetter(void* face, int code);
    void GetGlyphBoxSize(int bitmapWidth, int bitmapRows, int* w, int* h, char* valid) const;

    char m_created;
    float m_font_height;
    _EngFontCreationEffects m_effects;
    int* m_sheet_numbers;
    int m_num_codes;
    int m_sheet_size;
    int m_num_sheets;
    float m_scale_x, m_scale_y;
    char m_scaled;
    _ColourRGBA m_colour;
    char m_colour_set;
    float m_multiline_gap;
    float m_advance[256];
    int m_record_index;
    float m_recorded_x;
    char m_start_x_on;
    float m_start_x;
    unsigned int* m_sheet_textures;
    _EngFontLetterInfo* m_letters;
    float m_corners[8];
    float m_tcs[8];
    char m_two_channels;
    unsigned char* m_sheet_pixels;

    // Creation scratch.
    float m_horz_scale, m_vert_scale, m_vert_offset;
    int m_pack_count, m_pack_x, m_pack_y, m_pack_row_height;
};

// Text preparation: global, one at a time.
extern char eng_font_ready_for_drawing;
extern char eng_font_using_ratio;
extern char eng_font_prepared_2d;
extern EngMatrix ef_save_proj_mat_gl;

void EngFontShowCharWarnings(char on);
char EngFontGetFontFileDetails(const char* file, char* family, char* style, int* cases);
void EngFontPrepareForDrawingWithOrientation(_EngOrientation orientation, char units);
void EngFontPrepareForDrawingWithOrientation(char units);
void EngFontPrepareForDrawing(char units);
void EngFontPrepareForDrawingPure2();
char EngFontPrepareForDrawingIfNeeded(char units, char* prepared);
char EngFontPrepareForDrawingWithOrientationIfNeeded(char units, char* prepared);
void EngFontRestoreAfterDrawing();
char EngFontRestoreAfterDrawingIfNeeded();
char EngFontIsReadyForDrawing();
void EngFontSaveAndUnPrepareStateOrRestoreAndPrepareState(char save);

#endif

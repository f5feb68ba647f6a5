// An in-memory 32-bit image (bytes blue, green, red, alpha; row 0 the picture's top row) with
// uncompressed TGA reading and writing, colouring, alpha operations, fills and texture conversions.
#ifndef ENG_TGA_H
#define ENG_TGA_H

#include "Engine/ALL/EngTypes.h"

class EngTexture;

// How a pixel's alpha (or a fill's combine mode) is made from its colour.
enum _EngTgaAlphaType : EngInt32
{
    // The numbers match the cases of EngTexture_GetPixelAlphaFromBrightness, where 0 gives alpha
    // 255 and 1 gives 0.
    ENG_TGA_ALPHA_OPAQUE = 0,
    ENG_TGA_ALPHA_TRANSPARENT = 1,
    // In that switch, this value logs up to 20 times and yields 0, since no alpha is derived from
    // the colour.
    ENG_TGA_ALPHA_FROM_FILE = 2,
    // There, the brightest channel becomes the alpha directly.
    ENG_TGA_ALPHA_MAX = 3,
    // There, a brightest channel below 32 gives 0, 32 to 63 ramps to 248 in steps of 8, and
    // anything higher gives 255.
    ENG_TGA_ALPHA_MAX_RAMP_32_63 = 4,
    ENG_TGA_ALPHA_MAX_RAMP_0_31 = 5,
    // There, alpha is 255 minus the darkest channel, so white turns transparent.
    ENG_TGA_ALPHA_INV_MIN = 6,
    ENG_TGA_ALPHA_MIN_RAMP_192_223 = 7,
    ENG_TGA_ALPHA_MIN_RAMP_224_255 = 8,
    // There, this value yields 255, like ENG_TGA_ALPHA_OPAQUE.
    ENG_TGA_ALPHA_FROM_FILE_OR_OPAQUE = 9,
};
typedef _EngTgaAlphaType EngTgaAlphaType;

// Owns one heap block of pixels. Most operations require m_bpp 32 and a non-null m_data; in any
// other state they write to the debug log and return 0.
class EngTga
{
public:
    // Null until Create succeeds; freed by Destroy and by the destructor.
    EngUInt32* m_data;         // alpha << 24 | red << 16 | green << 8 | blue
    // Pixels per row; the m_width x m_height pixels follow each other row by row.
    int m_width;
    int m_height;
    int m_bpp;                 // 32 once created
    unsigned int m_data_size;  // bytes: width x height x 4

    EngTga();
    explicit EngTga(const char* file);
    EngTga(int width, int height, int bpp);
    EngTga(int width, int height, int bpp, float r, float g, float b, float a);
    ~EngTga();
    // Copying is deleted because each object frees its m_data on destruction, so a copy would free
    // the same block twice.
    EngTga(const EngTga&) = delete;
    EngTga& operator=(const EngTga&) = delete;

    void Destroy();
    char Create(int width, int height, int bpp);
    char CreateWithColour(int width, int height, int bpp, float r, float g, float b, float a);

    // create 1 sizes a new image from the file; create 0 loads into an existing 32-bit image of
    // the same size.
    char LoadFromFile(const char* file, char create);
    char GetSizeFromFile(const char* file, int* width, int* height, int* bpp);
    char SaveToFile(const char* file);
    char SaveToFileFromTexture(const char* file, EngTexture* texture);

    // create has the same meaning in both methods: 1 makes this image from other's size, and 0
    // requires a matching existing image.
    char CreateFromOtherTga(EngTga* other, char create);
    char CreateFromTwiceSizeData(EngTga* other, char create);
    char CopyAlphaFromOtherTga(EngTga* other);

    // The checked setter measures y from the bottom row and the NoChecks one from the top; both
    // set alpha to 0.
    char SetDataEntryToColour(int x, int y, float r, float g, float b);
    char SetDataEntryToColourNoChecks(int x, int y, float r, float g, float b);
    char SetDataPartColour(int x, int y, int width, int height, float r, float g, float b, float a);

    void InvertAlpha();
    void InvertAlphaWithFade(float level);
    void FadeAlpha(float level);

    char CreateFromTexture(EngTexture* texture);
    char CreateFromTextureData(int width, int height, int bpp, unsigned char* data);
    char FillTexture(EngTexture* texture);
    char FillTexture_GL(EngTexture* texture);
    char UpdateTexCharBufferFromGlTexture_GL(EngTexture* texture, unsigned char* buffer, unsigned int size);

    // Fills (rectangles are x, y, width, height; "from" in the source, "to" in this image).
    char FillFromData(int srcWidth, int srcHeight, int srcBpp, int fromX, int fromY, int fromWidth, int fromHeight,
                      unsigned char* data, int toX, int toY, int toWidth, int toHeight, char flipX, char flipY,
                      _EngTgaAlphaType mode, char alphaOnly, float level, char invertLevel);
    char FillFromOtherTga(int fromX, int fromY, int fromWidth, int fromHeight, EngTga* other, int toX, int toY,
                          int toWidth, int toHeight, char flipX, char flipY, _EngTgaAlphaType mode, char alphaOnly,
                          float level, char invertLevel);
    char FillFromJpeg(int fromX, int fromY, int fromWidth, int fromHeight, const char* file, int toX, int toY,
                      int toWidth, int toHeight, char flipX, char flipY, _EngTgaAlphaType mode, char alphaOnly,
                      float level, char invertLevel);
    char FillFromTexture(int fromX, int fromY, int fromWidth, int fromHeight, EngTexture* texture, int toX, int toY,
                         int toWidth, int toHeight, char flipX, char flipY, _EngTgaAlphaType mode, float level);
    char FillFromTexture_GL(int fromX, int fromY, int fromWidth, int fromHeight, EngTexture* texture, int toX,
                            int toY, int toWidth, int toHeight, char flipX, char flipY, _EngTgaAlphaType mode,
                            float level);
    char FillFromTextureData(int fromX, int fromY, int fromWidth, int fromHeight, int toX, int toY, int toWidth,
                             int toHeight, char flipX, char flipY, _EngTgaAlphaType mode, float level, int texWidth,
                             int texHeight, int texBpp, unsigned char* data);
    char FillFromTextureData_GL(int fromX, int fromY, int fromWidth, int fromHeight, int toX, int toY, int toWidth,
                                int toHeight, char flipX, char flipY, _EngTgaAlphaType mode, float level,
                                int texWidth, int texHeight, int texBpp, unsigned char* data);

private:
    // Shared by both save methods; texture is null when saving this image's own data.
    char DoSaveToFile(const char* file, EngTexture* texture);
    void Clear();
};

#endif

// EngTexture: the front of every picture the engine draws. It forwards each operation to its
// OpenGL half (EngTextureGL) when the device type is OpenGL; otherwise it does nothing and returns 0.
#ifndef ENG_TEXTURE_H
#define ENG_TEXTURE_H

#include "Engine/ALL/EngTga.h"
#include "Engine/ALL/EngTypes.h"

// A forward declaration is enough because EngTexture only holds and returns a pointer to it.
class EngTextureGL;

// Image kind by file-name extension.
enum _EngTextureFileExt : EngInt32
{
    // Each value is spelled out. The UsingExt loaders in EngTexture accept a kind but do not pass
    // it on.
    ENG_TEXTURE_FILE_EXT_UNKNOWN = 0,
    ENG_TEXTURE_FILE_EXT_BMP = 1,
    ENG_TEXTURE_FILE_EXT_TGA = 2,
    ENG_TEXTURE_FILE_EXT_JPG = 3,
    ENG_TEXTURE_FILE_EXT_PNG = 4,
    ENG_TEXTURE_FILE_EXT_GIF = 5,
};
typedef _EngTextureFileExt EngTextureFileExt;

// The plane of a 3D quad; only 0 (constant z) is drawable.
enum _EngTextureAxisType : EngInt32
{
    // Position3dVec3 hands the axis value to the OpenGL half unchanged.
    ENG_TEXTURE_AXIS_Z = 0,
    ENG_TEXTURE_AXIS_1 = 1,
    ENG_TEXTURE_AXIS_2 = 2,
};
typedef _EngTextureAxisType EngTextureAxisType;

// Caller-owned record of a texture's edit copy.
struct _EngTextureGetPixelDataInfo
{
    int pitch;            // bytes per row: channels x texture width
    unsigned char* data;  // the edit copy
};

// Settings of a part copy; blend kinds 1 and 2 are the multiply blends.
struct _EngTextureCopyPartSettings
{
    // Reaches the OpenGL half through CopyPartFromAnotherTexture, next to that method's separate
    // blend flag.
    int blend_type;
};

// Three bytes per pixel, the layout EngTexture_AverageTwoRGBPixels and
// EngTexture_ReduceRGBPixelsDataSize take.
struct _EngTextureRGBPixel
{
    unsigned char r, g, b;
};

// Four bytes per pixel, the layout EngTexture_AverageTwoRGBAPixels takes.
struct _EngTextureRGBAPixel
{
    unsigned char r, g, b, a;
};

// Pixels reduced in place; owned through EngMalloc/EngFree.
struct _EngTextureReduceTextureDataSizeParms
{
    // width and height describe the pixels in data.
    int width;
    int height;
    void* data;  // 32-bit pixels, or _EngTextureRGBPixel for the 24-bit form
};

// One quad from caller-given corners, each set of four in the quad's drawing order.
struct _EngTextureCornersInfo
{
    // Per corner: three position floats, two texture-coordinate floats and four colour floats,
    // matching the inner array sizes.
    float pos[4][3];
    float tc[4][2];
    float col[4][4];
};

// The hook receives the image size, bits per pixel, a pixel pointer and the user pointer given to
// SetAfterLoadHook. On non-OpenGL devices it is never stored.
typedef void (*EngTextureAfterLoadHook)(int width, int height, int bitsPerPixel, unsigned char* pixels, void* user);

class EngTexture
{
public:
    // By default the OpenGL half is built at once on an OpenGL device. dontConstruct defers that
    // to the first loader or SetAfterLoadHook call; a name must not be given with it.
    explicit EngTexture(const char* name = nullptr, char dontConstruct = 0);
    ~EngTexture();
    // Copying is deleted because each texture deletes its OpenGL half in the destructor, and a
    // copy would share that pointer.
    EngTexture(const EngTexture&) = delete;
    EngTexture& operator=(const EngTexture&) = delete;

    char Construct(const char* name);
    void SetName(const char* name);
    char Create();
    void Destroy();
    char IsOk();
    // The pointer may be null; the texture keeps ownership and deletes it when destroyed.
    EngTextureGL* GetGL() { return m_gl; }

    // Loading and upload.
    char LoadFromFile(const char* file, char withAlpha, _EngTgaAlphaType alphaType, char unused = 0);
    char LoadFromBmpFile(const char* file, char withAlpha, _EngTgaAlphaType alphaType, char unused = 0);
    char LoadFromJpegFile(const char* file, char withAlpha, _EngTgaAlphaType alphaType, char unused = 0);
    char LoadFromTgaFile(const char* file, char withAlpha, _EngTgaAlphaType alphaType, char unused = 0);
    char LoadFromPngFile(const char* file, char withAlpha, _EngTgaAlphaType alphaType, char unused = 0);
    char LoadFromFileUsingExt(const char* file, char withAlpha, _EngTgaAlphaType alphaType, _EngTextureFileExt kind,
                              char unused = 0);
    char LoadFromFileToMemory(const char* file, char withAlpha, _EngTgaAlphaType alphaType, char resampleNow,
                              EngTga* tga);
    char LoadFromFileToMemoryUsingExt(const char* file, char withAlpha, _EngTgaAlphaType alphaType,
                                      _EngTextureFileExt kind);
    char LoadFromFileAndShrinkToHalfSize(const char* file, char withAlpha, _EngTgaAlphaType alphaType,
                                         char unused = 0);
    char LoadFromTgaData(EngTga* tga, char withAlpha, _EngTgaAlphaType alphaType, char unused = 0);
    char LoadFromTextureInMemory(_TexCoords* coords);
    char LoadEmptyTextureToMemory(int* width, int* height, char rgba);
    // The by-value overload does not report a size change; the pointer overload passes the
    // caller's variables on.
    char CreateEmptyTexture(int width, int height, char rgba);
    char CreateEmptyTexture(int* width, int* height, char rgba);
    char UpscaleImageDataInMemoryToNearestPowerOfTwoFast_GL(_TexCoords* coords);
    char ShrinkDataInMemoryToHalfSize_GL();
    // True for the OpenGL device type, even before the half exists.
    char IsLoadToMemorySupported();
    char IsTextureLoadedToMemory();
    char IsTextureLoadedToMemoryAndReadyToBeLoaded();
    char GetTexInMemoryInfo(int* width, int* height, int* imageWidth, int* imageHeight, int* channels);
    unsigned char* GetTexInMemoryData();
    char FreeTextureInMemory();
    char DontFreeTextureInMemoryOnNextLoad_GL();
    char DestroyAllExceptTextureInMemory_GL();
    char BindTexture_GL();
    char UnbindTexture_GL();
    // Always returns 0.
    char NotEditingDataAnymore();
    int GetWidth();
    int GetHeight();
    int GetOrigWidth();
    int GetOrigHeight();
    int GetNumChannels();
    void Set3dDrawDir(char dir);
    char Get3dDrawDir();
    void SetAfterLoadHook(EngTextureAfterLoadHook hook, void* user);

    // Positioning.
    void PositionRatioed(int x, int y, int width, int height);
    void PositionRatioed(float x, float y, float width, float height);
    void PositionRatioed(const _Dimension* d);
    void PositionPure(float x, float y, float width, float height);
    void PositionPure(const _Dimension* d);
    void PositionRatioedAndDraw(int x, int y, int width, int height);
    void PositionRatioedAndDraw(float x, float y, float width, float height);
    void PositionRatioedAndDraw(const _Dimension* d);
    void PositionPureAndDraw(float x, float y, float width, float height);
    void PositionPureAndDraw(const _Dimension* d);
    void Position3dVec3(_EngTextureAxisType axis, const _Vector3d* a, const _Vector3d* b);

    // Texture coordinates, colours and normal.
    void SetTextureCoordinates(float left, float top, float right, float bottom);
    void SetTextureCoordinates(const _TexCoords* coords);
    void RestoreTexCoordinates();
    char AreFullTexCoordinatesSet();
    _TexCoords* GetTCs();
    _TexCoords* GetTexCoordinates();
    char GetTCs(float* left, float* top, float* right, float* bottom);
    void SetColour(float r, float g, float b, float a);
    void SetColour(const _ColourRGBA* colour);
    void SetAlphaLevel(float a);
    void RestoreColour();
    void RestoreColourAndAlpha();
    void SetCornerColour(int corner, const _ColourRGBA* colour);
    void SetCornerColour(int corner, float r, float g, float b, float a);
    void SetNormal(float x, float y, float z);
    void SetNormal(const _Vector3d* normal);
    // Accepted and ignored.
    void SetSpecularColour(float r, float g, float b, float a);
    float GetDrawWidth();
    float GetDrawHeight();

    // Drawing.
    void Draw();
    void DrawPure();
    void DrawWithColour(float r, float g, float b, float a);
    void DrawWithColour(const _ColourRGBA* colour);
    void DrawWithColourPure(float r, float g, float b, float a);
    void DrawPart(float left, float top, float right, float bottom);
    void DrawPart(const _TexCoords* coords);
    void DrawPartPure(float left, float top, float right, float bottom);
    void DrawPartPure(const _TexCoords* coords);
    void DrawPartWithColour(float left, float top, float right, float bottom, float r, float g, float b, float a);
    void DrawPartWithColour(float left, float top, float right, float bottom, const _ColourRGBA* colour);
    void DrawPartWithColour(const _TexCoords* coords, const _ColourRGBA* colour);
    void DrawPartWithColourPure(float left, float top, float right, float bottom, float r, float g, float b,
                                float a);
    void DrawPartWithColourPure(const _TexCoords* coords, float r, float g, float b, float a);
    void DrawInParts(float capWidth, float capHeight, float texCapWidth, float texCapHeight, char centre);
    void DrawInPartsPure(float capWidth, float capHeight, float texCapWidth, float texCapHeight, char centre);
    void DrawInPartsHorz(float capWidth, float texCapWidth, char middle);
    void DrawInPartsHorzPure(float capWidth, float texCapWidth, char middle);
    void DrawInPartsVert(float capHeight, float texCapHeight, char middle);
    void DrawInPartsVertPure(float capHeight, float texCapHeight, char middle);
    void DrawSpecifyingCorners(const _EngTextureCornersInfo* corners);

    // Pixel editing.
    char PrepareToGetPixelData(_EngTextureGetPixelDataInfo* info, char unused1, char unused2);
    char GetPixelData(_EngTextureGetPixelDataInfo* info, int x, int y, unsigned char* r, unsigned char* g,
                      unsigned char* b, unsigned char* a);
    char SetPixelData(_EngTextureGetPixelDataInfo* info, int x, int y, unsigned char r, unsigned char g,
                      unsigned char b, unsigned char a);
    unsigned char* GetPixelDataBuffer(_EngTextureGetPixelDataInfo* info);
    // Reads pitch from info and does not consult the texture's own data.
    int GetPixelDataPitch(_EngTextureGetPixelDataInfo* info);
    char UpdateTextureFromModifiedPixelDataBuffer(_EngTextureGetPixelDataInfo* info, char unused);
    char RestoreAfterGettingPixelData(_EngTextureGetPixelDataInfo* info);
    char SetTextureFromExternalPixelDataBuffer(unsigned char* buffer, char rgba);
    char TransformPixels(int op, int x, int y, int width, int height, float r, float g, float b, float a);
    char ClearTexturePart(int x, int y, int width, int height);
    char SetPartColour(int x, int y, int width, int height, float r, float g, float b, float a);
    char InvertTexturePart(int x, int y, int width, int height, float r, float g, float b, float a);
    char MultiplyTextPartColour(int x, int y, int width, int height, float r, float g, float b, float a);
    char PowerTextPartColour(int x, int y, int width, int height, float r, float g, float b, float a);
    char CopyAlphaChannelFromAnotherTexture(EngTexture* from, int fromX, int fromY, int fromWidth, int fromHeight,
                                            int toX, int toY, int toWidth, int toHeight);
    char CopyPartFromAnotherTexture(EngTexture* from, float fromX, float fromY, float fromWidth, float fromHeight,
                                    float toX, float toY, float toWidth, float toHeight, char blend,
                                    _EngTextureCopyPartSettings* settings);
    char CopyPartFromAnotherTexture(EngTexture* from, int fromX, int fromY, int fromWidth, int fromHeight, int toX,
                                    int toY, int toWidth, int toHeight, char blend,
                                    _EngTextureCopyPartSettings* settings);

private:
    // Null until MakeHalf runs on an OpenGL device. It is owned by this texture and deleted by the
    // destructor.
    EngTextureGL* m_gl;
    // Ready() guards forwarding to m_gl; MakeHalf is the only place m_gl is created.
    char Ready() const;
    char MakeHalf();
};

// Free functions.
_EngTextureFileExt EngTexture_GetFileExt(const char* name, _EngTextureFileExt datKind);
unsigned char EngTexture_GetPixelAlphaFromBrightness(char alphaType, unsigned char r, unsigned char g,
                                                     unsigned char b);
void EngTextureGetClosestPowerOf2_GL(int width, int height, int* outWidth, int* outHeight);
unsigned int EngTextureGL_GetTypeFromNumChannels(int channels);
char EngTexture_DrawVerticalTextureWithEndsPure(EngTexture* texture, float x, float y, float width, float height,
                                                float left, float top, float right, float bottom, float capStart,
                                                float capEnd, float middleEnd, float capRatio, char flipBottom,
                                                char middle);

void EngTexture_AverageTwoRGBPixels(const _EngTextureRGBPixel* a, const _EngTextureRGBPixel* b,
                                    _EngTextureRGBPixel* out);
void EngTexture_AverageTwoRGBAPixels(const _EngTextureRGBAPixel* a, const _EngTextureRGBAPixel* b,
                                     _EngTextureRGBAPixel* out);
EngUInt32 EngTexture_AverageTwoPixels(const EngUInt32* a, const EngUInt32* b);
char EngTexture_ReducePixelsDataSize(int srcWidth, int srcHeight, const EngUInt32* src, int dstWidth, int dstHeight,
                                     EngUInt32* dst);
char EngTexture_ReduceRGBPixelsDataSize(int srcWidth, int srcHeight, const _EngTextureRGBPixel* src, int dstWidth,
                                        int dstHeight, _EngTextureRGBPixel* dst);
char EngTexture_ReduceTextureDataSizeIfNeeded(_EngTextureReduceTextureDataSizeParms* parms, unsigned int maxSize);
char EngTexture_Reduce24BitTextureDataSizeIfNeeded(_EngTextureReduceTextureDataSizeParms* parms,
                                                   unsigned int maxSize);

#endif

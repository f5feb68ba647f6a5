// EngTextureGL: the OpenGL half of EngTexture, holding every piece of a texture's state.
#ifndef ENG_TEXTURE_GL_H
#define ENG_TEXTURE_GL_H

#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngTypes.h"

// Holds one texture's OpenGL object, its on-screen placement, texture coordinates, colours and two
// pixel buffers. The edit copy is read back from OpenGL for pixel changes. The in-memory image is
// used by the loaders. Drawing reads the placement set by the Position calls and the coordinates
// and colours set beforehand. Each edit-copy allocation must be paired with
// FreeAllocatedTextureImageData.
class EngTextureGL
{
public:
    explicit EngTextureGL(EngTexture* owner);
    ~EngTextureGL();
    // Copying is deleted, so no two objects ever hold the same edit-buffer pointer and OpenGL
    // texture name.
    EngTextureGL(const EngTextureGL&) = delete;
    EngTextureGL& operator=(const EngTextureGL&) = delete;

    // Loading and upload.
    char LoadFromFile(const char* file, char withAlpha, _EngTgaAlphaType alphaType);
    char LoadFromTgaData(EngTga* tga, char withAlpha, _EngTgaAlphaType alphaType);
    char LoadFromFileAndShrinkToHalfSize(const char* file, char withAlpha, _EngTgaAlphaType alphaType);
    char LoadFromFileToMemory(const char* file, char withAlpha, _EngTgaAlphaType alphaType, char resampleNow,
                              EngTga* tga);
    char LoadFromTextureInMemory(_TexCoords* coords);
    char LoadEmptyTextureToMemory(int* width, int* height, char rgba);
    char CreateEmptyTexture(int* width, int* height, char rgba);
    char UpscaleImageDataInMemoryToNearestPowerOfTwo(char flip);
    char UpscaleImageDataInMemoryToNearestPowerOfTwoFast(_TexCoords* coords);
    char ShrinkDataInMemoryToHalfSize();
    char InvertImageDataInMemory();
    char IsTextureLoadedToMemory() const { return m_in_memory; }
    // Ready only when pixels are in memory and m_pow2_pending is clear.
    char IsTextureLoadedToMemoryAndReadyToBeLoaded() const { return m_in_memory && !m_pow2_pending; }
    char GetTexInMemoryInfo(int* width, int* height, int* imageWidth, int* imageHeight, int* channels);
    unsigned char* GetTexInMemoryData();
    void FreeTextureInMemory();
    void DontFreeTextureInMemoryOnNextLoad() { m_keep_pixels_once = 1; }
    void Destroy();
    void DestroyAllExceptTextureInMemory();
    char BindTexture();
    void UnbindTexture();
    char IsCreated() const { return m_created; }
    int GetWidth() const { return m_tex_width; }
    int GetHeight() const { return m_tex_height; }
    int GetOrigWidth() const { return m_image_width; }
    int GetOrigHeight() const { return m_image_height; }
    int GetNumChannels() const { return m_channels; }
    // Reports 0 unless m_texture_exists is set, whatever m_texture_name holds.
    unsigned int GetTextureName() const { return m_texture_exists ? m_texture_name : 0; }
    char HasTextureName() const { return m_texture_exists; }
    void Set3dDrawDir(char dir) { m_3d_draw_dir = dir; }
    char Get3dDrawDir() const { return m_3d_draw_dir; }
    // The hook and its user pointer are stored as a pair; a new call replaces both.
    void SetAfterLoadHook(EngTextureAfterLoadHook hook, void* user)
    {
        m_after_load_hook = hook;
        m_after_load_user = user;
    }

    // Positioning, coordinates and colours.
    void PositionRatioed(float x, float y, float width, float height);
    void PositionPure(float x, float y, float width, float height);
    void PositionPure(const _Dimension* d);
    void Position3dVec3(_EngTextureAxisType axis, const _Vector3d* a, const _Vector3d* b);
    void SetTextureCoordinates(float left, float top, float right, float bottom);
    void SetTextureCoordinates(const _TexCoords* coords);
    void RestoreTexCoordinates();
    char AreFullTexCoordinatesSet() const { return m_full_coords; }
    // Writes through this pointer change the coordinates the next draw uses but leave
    // m_full_coords as it was.
    _TexCoords* GetTCs() { return &m_coords; }
    void SetColour(float r, float g, float b, float a);
    void SetAlphaLevel(float a);
    void RestoreColour();
    void SetCornerColour(int corner, float r, float g, float b, float a);
    void SetNormal(float x, float y, float z);
    float GetDrawWidth() const { return m_draw_w; }
    float GetDrawHeight() const { return m_draw_h; }
    // Null until SetColour or SetAlphaLevel has run; RestoreColour makes it null again.
    const _ColourRGBA* GetColour() const { return m_colour_set ? &m_colour : nullptr; }

    // Drawing.
    void Draw();
    void DrawPure();
    void DrawInParts(float capWidth, float capHeight, float texCapWidth, float texCapHeight, char centre, char pure);
    void DrawInPartsHorz(float capWidth, float texCapWidth, char middle, char pure);
    void DrawInPartsVert(float capHeight, float texCapHeight, char middle, char pure);
    void DrawInPartsVertPureAlt(float capFraction, float texCapHeight, char middle);
    void DrawSpecifyingCorners(const _EngTextureCornersInfo* corners);

    // Pixel editing.
    unsigned char* AllocAndGetTextureImageData();
    unsigned char* AllocEmptyTextureImageData(char zero);
    char IsTextureImageDataAllocated();
    unsigned char* GetAllocatedTextureImageData();
    unsigned int GetAllocatedTextureImageDataSize() const;
    char UpdateTextureFromAllocatedImageData();
    char UpdateTextureFromData(unsigned char* data);
    void FreeAllocatedTextureImageData();
    char CopyFromTexture(EngTexture* from);
    char CreateFromScreen(_TexCoords* coords);
    char PrepareToGetPixelData(_EngTextureGetPixelDataInfo* info);
    char GetPixelData(_EngTextureGetPixelDataInfo* info, int x, int y, unsigned char* r, unsigned char* g,
                      unsigned char* b, unsigned char* a);
    char SetPixelData(_EngTextureGetPixelDataInfo* info, int x, int y, unsigned char r, unsigned char g,
                      unsigned char b, unsigned char a);
    char RestoreAfterGettingPixelData(_EngTextureGetPixelDataInfo* info);
    char SetTextureFromExternalPixelDataBuffer(unsigned char* buffer, char rgba);
    char TransformPixels(int op, int x, int y, int width, int height, float r, float g, float b, float a);
    char CopyAlphaChannelFromAnotherTexture(EngTexture* from, int fromX, int fromY, int fromWidth, int fromHeight,
                                            int toX, int toY, int toWidth, int toHeight);
    char CopyPartFromAnotherTexture(EngTexture* from, float fromX, float fromY, float fromWidth, float fromHeight,
                                    float toX, float toY, float toWidth, float toHeight, char blend,
                                    _EngTextureCopyPartSettings* settings);

private:
    EngTexture* m_owner;
    // Every draw, and most edit calls, return early while this is 0.
    char m_created;
    // Rectangle of the next flat draw, in a 640x480 space for Draw or in raw units for DrawPure.
    float m_draw_x, m_draw_y, m_draw_w, m_draw_h;
    // Size of the OpenGL texture in pixels; the edit copy and every pixel index use these, not the
    // image size.
    int m_tex_width, m_tex_height;
    // Size reported by GetOrigWidth and GetOrigHeight, kept apart from the texture size.
    int m_image_width, m_image_height;
    // Cleared by every explicit coordinate set. EndSlices uses it to choose between
    // RestoreTexCoordinates and the saved coordinates. SetTextureCoordinates(nullptr) restores
    // only while it is clear.
    char m_full_coords;
    _TexCoords m_coords;
    // Bytes per pixel; the pixel-editing calls accept only 3 and 4.
    int m_channels;
    char m_colour_set;
    _ColourRGBA m_colour;
    // Set by Position3dVec3 and cleared by PositionRatioed (and so by PositionPure); it makes Draw
    // and DrawPure use Draw3dQuad.
    char m_3d_mode;
    // Only 0, a quad in the plane z = m_3d_b.z, is drawn; 1 and 2 log and draw nothing.
    char m_3d_axis;
    _Vector3d m_3d_a, m_3d_b;
    char m_3d_draw_dir;
    char m_normal_set;
    // z is negated when sent to OpenGL, and the normal goes back to (0,0,1) after each quad.
    float m_normal[3];
    char m_corner_colours_set;
    // Stored in triangle-strip order (bottom-left, bottom-right, top-left, top-right), not corner
    // order; only ratioed flat draws use them.
    _ColourRGBA m_corner_colours[4];
    char m_edit_allocated;
    // Holds m_channels * m_tex_width * m_tex_height tightly packed bytes while m_edit_allocated is
    // set; null otherwise.
    unsigned char* m_edit;
    char m_in_memory;
    int m_mem_width, m_mem_height;
    int m_mem_image_width, m_mem_image_height;
    int m_mem_channels;
    char m_pow2_pending;
    unsigned char* m_pixels;
    char m_keep_pixels_once;
    int m_up_tex_width, m_up_tex_height, m_up_image_width, m_up_image_height, m_up_channels;
    unsigned int m_texture_name;
    // Guards m_texture_name: GetTextureName and the edit calls treat the name as absent while this
    // is 0.
    char m_texture_exists;
    EngTextureAfterLoadHook m_after_load_hook;
    void* m_after_load_user;

    void ReleaseTexture();
    void SetDefaultTexCoords();
    void DrawQuad(const float* verts, const float* colours);
    void DrawRatioedQuad();
    void DrawPureQuad();
    void Draw3dQuad();
    void DrawSlicePiece(float x, float y, float w, float h, float l, float t, float r, float b, char pure);
    void EndSlices(float x, float y, float w, float h, const _TexCoords& saved, char wasFull);
};

// Device values the loader reads (0 / defaults without a device).
char EngTextureGL_DeviceExists();
int EngTextureGL_GetLoadLimit();
char EngTextureGL_LuminanceAllowed();
char EngTextureGL_PowerOfTwoNeeded();

#endif

// EngTga conversions to and from OpenGL textures, through the textures' edit copies.
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngTga.h"
#include "Engine/GL/EngTextureGL.h"

// Copies four-byte pixels between the image's BGRA order and the texture's RGBA order (the same
// swap both ways).
static void CopySwappingRedAndBlue(const unsigned char* from, unsigned char* to, size_t pixels)
{
    // For example, the bytes 10,20,30,40 become 30,20,10,40: the first and third bytes change
    // places and alpha stays put.
    for (size_t i = 0; i < pixels; i++) {
        to[i * 4] = from[i * 4 + 2];
        to[i * 4 + 1] = from[i * 4 + 1];
        to[i * 4 + 2] = from[i * 4];
        to[i * 4 + 3] = from[i * 4 + 3];
    }
}

// Reads the texture's current pixels through a temporary edit copy and writes them, with red and
// blue swapped, into the caller's buffer. Returns 1 on success and 0 after logging otherwise.
char EngTga::UpdateTexCharBufferFromGlTexture_GL(EngTexture* texture, unsigned char* buffer, unsigned int size)
{
    if (!texture || !buffer || size == 0) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters");
        return 0;
    }
    EngTextureGL* gl = texture->GetGL();
    if (!gl || !gl->IsCreated() || gl->GetWidth() <= 0 || gl->GetHeight() <= 0) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid texure");
        return 0;
    }
    if (!gl->HasTextureName()) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid texture (2)");
        return 0;
    }
    // The buffer must hold width*height*4 bytes; a 64x32 texture needs 8192. A larger buffer is
    // accepted, and only its start is written.
    unsigned int needed = (unsigned int)(gl->GetWidth() * gl->GetHeight() * 4);
    if (size < needed) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters");
        return 0;
    }
    unsigned char* copy = gl->AllocAndGetTextureImageData();
    if (!copy)
        return 0;
    // The copy is freed on this failure path as well, so each fetch of the copy has exactly one
    // free.
    if (gl->GetNumChannels() != 4) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Unsupported bpp: %d", gl->GetNumChannels() * 8);
        gl->FreeAllocatedTextureImageData();
        return 0;
    }
    CopySwappingRedAndBlue(copy, buffer, needed / 4);
    gl->FreeAllocatedTextureImageData();
    return 1;
}

// Only the GL device can fill a texture; on any other device type this returns 0 without logging.
char EngTga::FillTexture(EngTexture* texture)
{
    if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
        return 0;
    return FillTexture_GL(texture);
}

// Uploads this image's pixels into an existing texture of the same size and depth. It fetches the
// edit copy, overwrites it with the swapped pixels, sends it back, then frees it, and returns the
// result of the upload.
char EngTga::FillTexture_GL(EngTexture* texture)
{
    EngTextureGL* gl = texture ? texture->GetGL() : nullptr;
    if (!m_data || !m_data_size || !gl || !gl->IsCreated()) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters");
        return 0;
    }
    if (gl->GetWidth() <= 0 || gl->GetHeight() <= 0) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid texure");
        return 0;
    }
    if (!gl->HasTextureName()) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid texture (2)");
        return 0;
    }
    int bits = gl->GetNumChannels() * 8;
    // Width, height and bits must all match. A 256x256 texture with 32 bits is refused for a
    // 256x256 image with 24 bits.
    if (gl->GetWidth() != m_width || gl->GetHeight() != m_height || bits != m_bpp) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Incompatible texure and data [%dx%dx%d != %dx%dx%d]", gl->GetWidth(),
                      gl->GetHeight(), bits, m_width, m_height, m_bpp);
        return 0;
    }
    unsigned char* copy = gl->AllocAndGetTextureImageData();
    if (!copy)
        return 0;
    if (gl->GetNumChannels() != 4) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Unsupported bpp: %d", bits);
        gl->FreeAllocatedTextureImageData();
        return 0;
    }
    // The sizes match, so this overwrites all width*height*4 bytes of the copy.
    CopySwappingRedAndBlue((const unsigned char*)m_data, copy, (size_t)m_width * m_height);
    char result = gl->UpdateTextureFromAllocatedImageData();
    gl->FreeAllocatedTextureImageData();
    return result;
}

// Makes this image a 32-bit copy of the whole texture, with no flipping, the alpha mode
// ENG_TGA_ALPHA_FROM_FILE and a level of 1.
char EngTga::CreateFromTexture(EngTexture* texture)
{
    if (!texture || !texture->IsOk()) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture not ok");
        return 0;
    }
    int w = texture->GetWidth(), h = texture->GetHeight();
    if (!Create(w, h, 32))
        return 0;
    return FillFromTexture(0, 0, w, h, texture, 0, 0, w, h, 0, 0, ENG_TGA_ALPHA_FROM_FILE, 1);
}

// Works like CreateFromTexture but takes raw pixels of the given bpp instead of a texture. The
// image is created before the device type is checked.
char EngTga::CreateFromTextureData(int width, int height, int bpp, unsigned char* data)
{
    if (!Create(width, height, 32))
        return 0;
    if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
        return 0;
    return FillFromTextureData_GL(0, 0, width, height, 0, 0, width, height, 0, 0, ENG_TGA_ALPHA_FROM_FILE, 1, width,
                                  height, bpp, data);
}

// A source size of -1 means the texture's full size. Any negative destination size means this
// image's full size, so the default call copies the whole texture over the whole image.
char EngTga::FillFromTexture(int fromX, int fromY, int fromWidth, int fromHeight, EngTexture* texture, int toX,
                             int toY, int toWidth, int toHeight, char flipX, char flipY, _EngTgaAlphaType mode,
                             float level)
{
    if (texture) {
        if (fromWidth == -1)
            fromWidth = texture->GetWidth();
        if (fromHeight == -1)
            fromHeight = texture->GetHeight();
    }
    if (toWidth < 0)
        toWidth = m_width;
    if (toHeight < 0)
        toHeight = m_height;
    if (eng_main_device_type != ENG_DEVICE_TYPE_GL)
        return 0;
    return FillFromTexture_GL(fromX, fromY, fromWidth, fromHeight, texture, toX, toY, toWidth, toHeight, flipX, flipY,
                              mode, level);
}

// Fetches the texture's edit copy and passes it to FillFromTextureData_GL, together with the
// texture's own size and bits per pixel. The copy is freed afterwards, whatever the result.
char EngTga::FillFromTexture_GL(int fromX, int fromY, int fromWidth, int fromHeight, EngTexture* texture, int toX,
                                int toY, int toWidth, int toHeight, char flipX, char flipY, _EngTgaAlphaType mode,
                                float level)
{
    EngTextureGL* gl = texture ? texture->GetGL() : nullptr;
    if (!gl || !gl->IsCreated()) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid texture");
        return 0;
    }
    if (!gl->HasTextureName()) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid GL texture");
        return 0;
    }
    unsigned char* copy = gl->AllocAndGetTextureImageData();
    if (!copy)
        return 0;
    char result = FillFromTextureData_GL(fromX, fromY, fromWidth, fromHeight, toX, toY, toWidth, toHeight, flipX,
                                         flipY, mode, level, gl->GetWidth(), gl->GetHeight(),
                                         gl->GetNumChannels() * 8, copy);
    gl->FreeAllocatedTextureImageData();
    return result;
}

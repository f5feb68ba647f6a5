// EngTextureGL: loading images to memory, power-of-two handling, upload and release.
#include "Engine/GL/EngTextureGL.h"

#include <math.h>
#include <string.h>

#include <GL/glew.h>

#include "Engine/ALL/C2PassScale.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngImageLoader.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/Jpeg/EngJpeg.h"
#include "Engine/GL/EngDrawGL.h"
#include "Engine/GL/EngTextureGLDevice.h"

namespace {

// Callers pad an image up to this size and copy rows into it, so they rely on it being no smaller
// than n.
unsigned int NextPowerOfTwo(int n) { return EngMathGetClosestPowerOf2Max((EngUInt32)n); }

// JPEG files go through the JPEG reader, which makes its own alpha.
unsigned char* JpegLoadTextureToData(const char* file, int force, _EngTgaAlphaType alphaType, int* width, int* height,
                                     int* channels)
{
    const char* function = "EngTextureGL_JpegLoadTextureToData";
    if (!file)
        return nullptr;
    // 0 keeps the file's own channel count; 1, 3 and 4 ask for that many channels.
    if (force != 0 && force != 1 && force != 3 && force != 4) {
        DebugErrorAlt(function, "Force channels %d not supported <%s>", force, file);
        return nullptr;
    }
    unsigned int w = 0, h = 0, comps = 0;
    if (!EngJpegGetFileInfo(file, &w, &h, &comps))
        return nullptr;
    if (w == 0 || h == 0) {
        DebugErrorAlt(function, "Invalid JPEG size [%d,%d] in <%s>", (int)w, (int)h, file);
        return nullptr;
    }
    // A 3-channel JPEG with force 4 goes through the alpha-making read. Force 3 on a 1-channel
    // JPEG has no conversion and fails.
    int target = force ? force : (int)comps;
    unsigned char* data = nullptr;
    if (target == (int)comps) {
        data = EngJpegReadFileToBuffer(file, &w, &h);
        if (!data)
            DebugErrorAlt(function, "Could not read picture <%s>", file);
    } else if (comps == 3 && target == 4) {
        data = EngJpegReadFileToBufferWithAlpha(file, (char)alphaType, &w, &h);
        if (!data)
            DebugErrorAlt(function, "Could not read picture [fc: %d] <%s>", target, file);
    } else {
        DebugErrorAlt(function, "Converting channels not supported for [ %d to %d ] <%s>", (int)comps, target, file);
    }
    if (!data)
        return nullptr;
    // Outputs are written only on success, so on failure the caller's values are left untouched.
    if (width)
        *width = (int)w;
    if (height)
        *height = (int)h;
    if (channels)
        *channels = target;
    return data;
}

// Uploads the pixels a loader has just put in memory, halved first when asked; on failure the
// texture is left empty and without them.
char UploadLoadedPixels(EngTextureGL* texture, char halve)
{
    // Halving runs first, and a failure there skips the upload. Either failure frees the pixels
    // and any GL texture, leaving the object empty.
    if ((halve && !texture->ShrinkDataInMemoryToHalfSize()) || !texture->LoadFromTextureInMemory(nullptr)) {
        texture->FreeTextureInMemory();
        texture->DestroyAllExceptTextureInMemory();
        return 0;
    }
    return 1;
}

}  // namespace

char EngTextureGL_DeviceExists() { return EngTexDev_Exists(); }

int EngTextureGL_GetLoadLimit()
{
    // A nonzero load size no larger than the texture limit wins: 4096 and 2048 give 2048. A load
    // size of 0 means there is no separate load limit.
    int maxTex = EngTexDev_MaxTextureSize();
    int maxLoad = EngTexDev_MaxLoadSize();
    return (maxLoad != 0 && maxLoad <= maxTex) ? maxLoad : maxTex;
}

char EngTextureGL_LuminanceAllowed() { return EngTexDev_Exists() && EngTexDev_LuminanceSupported(); }

// Without a device, power-of-two sizes are assumed to be needed.
char EngTextureGL_PowerOfTwoNeeded() { return !EngTexDev_Exists() || EngTexDev_PowerOfTwoNeeded(); }

void EngTextureGetClosestPowerOf2_GL(int width, int height, int* outWidth, int* outHeight)
{
    // Without a device, both outputs fall back to 256.
    if (!EngTexDev_Exists()) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "GL not setup");
        if (outWidth)
            *outWidth = 256;
        if (outHeight)
            *outHeight = 256;
        return;
    }
    int limit = EngTextureGL_GetLoadLimit();
    int* outs[2] = {outWidth, outHeight};
    int ins[2] = {width, height};
    for (int i = 0; i < 2; i++) {
        if (!outs[i])
            continue;
        int n = ins[i];
        // Rounds to the nearest power of two on a log scale: 300 has log2 8.23 and gives 256,
        // while 400 has 8.64 and gives 512, so this can shrink an image. Sizes over the limit take
        // the limit itself.
        if (n > limit)
            *outs[i] = limit;
        else
            *outs[i] = (int)pow(2.0, floor(log((double)n) / log(2.0) + 0.5));
    }
}

unsigned int EngTextureGL_GetTypeFromNumChannels(int channels)
{
    // Returns 0 for any unsupported count; 1 and 2 channels also need luminance support on the
    // device.
    switch (channels) {
    case 3:
        return GL_RGB;
    case 4:
        return GL_RGBA;
    case 1:
        return EngTextureGL_LuminanceAllowed() ? GL_LUMINANCE : 0;
    case 2:
        return EngTextureGL_LuminanceAllowed() ? GL_LUMINANCE_ALPHA : 0;
    default:
        return 0;
    }
}

EngTextureGL::EngTextureGL(EngTexture* owner)
{
    // Zeroing the whole object clears every pointer, flag and size before the owner and the opaque
    // black corner colours are set.
    memset(static_cast<void*>(this), 0, sizeof(*this));
    m_owner = owner;
    for (int i = 0; i < 4; i++)
        m_corner_colours[i] = _ColourRGBA{0, 0, 0, 1};
}

EngTextureGL::~EngTextureGL() { Destroy(); }

void EngTextureGL::FreeTextureInMemory()
{
    if (m_pixels)
        EngFree(m_pixels, 1, __PRETTY_FUNCTION__);
    m_pixels = nullptr;
    m_in_memory = 0;
}

// The GL name is deleted only while 3D is set up and the device exists; otherwise the failure is
// logged and the name is only forgotten. Either way, all uploaded-size fields are zeroed.
void EngTextureGL::ReleaseTexture()
{
    if (m_texture_exists) {
        if (eng_gl_3d_setup && EngTexDev_Exists()) {
            EngUtilsGL_ErrorCheck(__PRETTY_FUNCTION__, "error before function call", 1);
            glDeleteTextures(1, &m_texture_name);
            EngUtilsGL_ErrorCheck(__PRETTY_FUNCTION__, "glDeleteTextures", 1);
        } else {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Image was not released when 3d active.");
        }
    }
    m_up_tex_width = m_up_tex_height = m_up_image_width = m_up_image_height = m_up_channels = 0;
    m_texture_name = 0;
    m_texture_exists = 0;
}

void EngTextureGL::DestroyAllExceptTextureInMemory()
{
    ReleaseTexture();
    // Edit data still held on a created texture is freed here with a warning.
    if (m_created && m_edit_allocated) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Warning: Texture image data was not freed");
        FreeAllocatedTextureImageData();
    }
    m_created = 0;
    m_colour_set = 0;
    m_normal_set = 0;
    m_3d_mode = 0;
}

void EngTextureGL::Destroy()
{
    // Order matters: the memory pixels go first, then the GL texture and flags, then the edit
    // buffer.
    if (m_in_memory || m_pixels)
        FreeTextureInMemory();
    DestroyAllExceptTextureInMemory();
    if (m_edit) {
        EngFree(m_edit, 1, __PRETTY_FUNCTION__);
        m_edit = nullptr;
        m_edit_allocated = 0;
    }
}

char EngTextureGL::LoadFromFileToMemory(const char* file, char withAlpha, _EngTgaAlphaType alphaType,
                                        char resampleNow, EngTga* tga)
{
    if (m_in_memory) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Memory already setup - continuing...");
        FreeTextureInMemory();
    }
    // With no owner, nothing is loaded and 0 is returned.
    if (!m_owner)
        return 0;
    // Exactly one source is taken: a file path or decoded TGA data.
    if ((file && tga) || (!file && !tga)) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
        return 0;
    }
    if (file && !EngFileExists(file, 0)) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "File does not exist <%s>", file);
        return 0;
    }
    const char luminance = EngTextureGL_LuminanceAllowed();
    // With alpha, four channels are forced. Otherwise the loader's count is kept when luminance
    // textures are allowed, and three channels are forced when they are not.
    int force = withAlpha ? 4 : (luminance ? 0 : 3);
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = nullptr;
    char generateAlpha = 0;
    const char* reason = "";

    if (tga) {
        // TGA data is accepted only with alpha and with alpha types 2 or 9.
        if (!withAlpha || force != 4 || (alphaType != 2 && alphaType != 9)) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Not supported for non-alpha textures yet.");
            return 0;
        }
        // The size must be exactly width * height * 4 bytes, so 64x32 needs 8192.
        if (!tga->m_data || tga->m_data_size != (unsigned int)(tga->m_width * tga->m_height * 4)) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Bad tga data.");
            return 0;
        }
        pixels = (unsigned char*)EngMalloc(tga->m_data_size, __PRETTY_FUNCTION__, 0);
        if (!pixels)
            return 0;
        const unsigned char* src = (const unsigned char*)tga->m_data;
        // Swaps the first and third bytes of each pixel, keeping the second byte and the alpha.
        for (size_t i = 0; i < (size_t)tga->m_width * tga->m_height; i++) {
            pixels[i * 4] = src[i * 4 + 2];
            pixels[i * 4 + 1] = src[i * 4 + 1];
            pixels[i * 4 + 2] = src[i * 4];
            pixels[i * 4 + 3] = src[i * 4 + 3];
        }
        width = tga->m_width;
        height = tga->m_height;
        channels = 4;
    } else {
        int isJpeg = EngImageLoaderIsJpegFile(file);
        // The JPEG reader is used only while EngJpegIsFilled() reports 0; otherwise every file,
        // JPEG or not, goes through the image loader.
        if (isJpeg == 1 && EngJpegIsFilled() == 0) {
            pixels = JpegLoadTextureToData(file, force, alphaType, &width, &height, &channels);
            reason = "JPEG reader failed";
        } else {
            pixels = SOIL_load_OGL_texture_to_memory(file, force, ENG_SOIL_FLAG_MULTIPLY_ALPHA, &width, &height,
                                                     &channels);
            reason = EngImageLoaderLastResult();
            // The loader path builds its own alpha afterwards for alpha types other than 2 and 9;
            // the JPEG path builds alpha inside the reader.
            generateAlpha = withAlpha && alphaType != 2 && alphaType != 9;
        }
        if (!pixels) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Load failed <%s>", reason);
            return 0;
        }
    }

    // Channel check.
    char pass;
    if (luminance) {
        // Reachable only on the file path, since TGA data always arrives with 4 channels: a
        // 2-channel file, for example, is loaded again forced to 3 or 4.
        if (channels != 1 && channels != 3 && channels != 4) {
            DebugErrorAlt(__PRETTY_FUNCTION__, "Unsupported num channels <%d>. Loading again...", channels);
            EngFree(pixels, 1, __PRETTY_FUNCTION__);
            pixels = SOIL_load_OGL_texture_to_memory(file, withAlpha ? 4 : 3, ENG_SOIL_FLAG_MULTIPLY_ALPHA, &width,
                                                     &height, &channels);
            if (!pixels) {
                DebugErrorAlt(__PRETTY_FUNCTION__, "Second load failed <%s>", EngImageLoaderLastResult());
                return 0;
            }
        }
        // With luminance allowed, any count from 1 to 4 passes, but an alpha load needs 2 or 4.
        // Without luminance only 3 or 4 pass, and alpha needs 4.
        pass = channels >= 1 && channels <= 4 && (!withAlpha || channels == 2 || channels == 4);
    } else {
        pass = (channels == 3 || channels == 4) && (!withAlpha || channels == 4);
    }
    if (!pass) {
        EngFree(pixels, 1, __PRETTY_FUNCTION__);
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid num channels <%d> returned.", channels);
        return 0;
    }

    if (generateAlpha) {
        // Generated alpha writes the fourth byte of each pixel, so it needs four channels.
        if (channels != 4) {
            EngFree(pixels, 1, __PRETTY_FUNCTION__);
            DebugErrorAlt(__PRETTY_FUNCTION__, "Custom alpha [%d] with num channels [%d] not supported (yet)",
                          (int)alphaType, channels);
            return 0;
        }
        for (size_t i = 0; i < (size_t)width * height; i++) {
            unsigned char* p = pixels + i * 4;
            // Type 0 makes every pixel opaque and type 1 fully transparent; other types derive
            // alpha from the pixel's rgb.
            if (alphaType == 0)
                p[3] = 255;
            else if (alphaType == 1)
                p[3] = 0;
            else
                p[3] = EngTexture_GetPixelAlphaFromBrightness((char)alphaType, p[0], p[1], p[2]);
        }
    }

    m_pixels = pixels;
    // Memory and image sizes start equal. Later resampling, padding or halving changes only the
    // memory size, so the image size keeps the picture's own.
    m_mem_width = m_mem_image_width = width;
    m_mem_height = m_mem_image_height = height;
    m_mem_channels = channels;
    m_in_memory = 1;

    // A device without the power-of-two rule keeps the size. resampleNow, or an image over the
    // load limit, is scaled now. Otherwise padding waits for the upload through m_pow2_pending.
    if (EngTexDev_Exists() && !EngTexDev_PowerOfTwoNeeded()) {
        m_pow2_pending = 0;
    } else if (resampleNow) {
        m_pow2_pending = 0;
        if (!UpscaleImageDataInMemoryToNearestPowerOfTwo(0)) {
            FreeTextureInMemory();
            return 0;
        }
    } else if (EngTexDev_Exists() && (width > EngTextureGL_GetLoadLimit() || height > EngTextureGL_GetLoadLimit())) {
        m_pow2_pending = 0;
        if (!UpscaleImageDataInMemoryToNearestPowerOfTwo(0)) {
            FreeTextureInMemory();
            return 0;
        }
    } else {
        m_pow2_pending = 1;
    }

    // The hook gets bits per pixel (32 for four channels) and the final in-memory size.
    if (m_after_load_hook)
        m_after_load_hook(m_mem_width, m_mem_height, m_mem_channels * 8, m_pixels, m_after_load_user);
    return 1;
}

char EngTextureGL::UpscaleImageDataInMemoryToNearestPowerOfTwo(char flip)
{
    if (!m_pixels || m_mem_width <= 0 || m_mem_height <= 0 || m_mem_channels <= 0) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Data in memory not setup");
        return 0;
    }
    int tw = 0, th = 0;
    // Target sizes come from nearest-power-of-two rounding clamped to the load limit, so the
    // picture may be scaled down as well as up.
    EngTextureGetClosestPowerOf2_GL(m_mem_width, m_mem_height, &tw, &th);
    // Already at the target size: there is no scaling, only the optional flip.
    if (tw == m_mem_width && th == m_mem_height) {
        if (flip)
            return InvertImageDataInMemory();
        return 1;
    }
    unsigned char* out = (unsigned char*)EngMalloc((size_t)tw * th * m_mem_channels, __PRETTY_FUNCTION__, 0);
    if (!out) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
        return 0;
    }
    C2PassScale<CBilinearFilter> scaler;
    // Bilinear two-pass scale. The stride arguments are width * channels because rows are tightly
    // packed, and flip is passed through.
    scaler.Scale(m_pixels, (unsigned int)m_mem_channels, (unsigned int)m_mem_width,
                 (unsigned int)(m_mem_width * m_mem_channels), (unsigned int)m_mem_height, out, (unsigned int)tw,
                 (unsigned int)(tw * m_mem_channels), (unsigned int)th, flip);
    EngFree(m_pixels, 1, __PRETTY_FUNCTION__);
    m_pixels = out;
    m_mem_width = tw;
    m_mem_height = th;
    m_pow2_pending = 0;
    return 1;
}

char EngTextureGL::InvertImageDataInMemory()
{
    DebugErrorAlt(__PRETTY_FUNCTION__, "Still being called");
    if (!m_pixels || m_mem_width <= 0 || m_mem_height <= 0 || m_mem_channels <= 0) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Data in memory not setup");
        return 0;
    }
    // Row y of the copy takes row height-1-y of the source, so with 4 rows, 0 swaps with 3 and 1
    // swaps with 2.
    size_t row = (size_t)m_mem_width * m_mem_channels;
    unsigned char* copy = (unsigned char*)EngMalloc(row * m_mem_height, __PRETTY_FUNCTION__, 0);
    if (!copy) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
        return 0;
    }
    for (int y = 0; y < m_mem_height; y++)
        memcpy(copy + (size_t)y * row, m_pixels + (size_t)(m_mem_height - 1 - y) * row, row);
    EngFree(m_pixels, 1, __PRETTY_FUNCTION__);
    m_pixels = copy;
    return 1;
}

char EngTextureGL::UpscaleImageDataInMemoryToNearestPowerOfTwoFast(_TexCoords* coords)
{
    if (!m_pixels) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No texture in memory");
        return 0;
    }
    if (!coords) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Parameter error");
        return 0;
    }
    *coords = _TexCoords{0, 0, 1, 1};
    // Nothing is padded unless padding is pending; the full 0..1 coordinates are returned.
    if (!m_pow2_pending)
        return 1;
    int tw = (int)NextPowerOfTwo(m_mem_width), th = (int)NextPowerOfTwo(m_mem_height);
    if (tw == m_mem_width && th == m_mem_height) {
        m_pow2_pending = 0;
        return 1;
    }
    size_t row = (size_t)m_mem_width * m_mem_channels;
    // The padding is uploaded with the picture and filtering samples its edge, so it gets the
    // same 255 bytes as the upload's own padding rather than whatever the allocator held.
    unsigned char* out = (unsigned char*)EngMalloc((size_t)tw * th * m_mem_channels, __PRETTY_FUNCTION__, 0);
    if (!out) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
        return 0;
    }
    // Each source row is copied to the start of a wider destination row, so the picture sits at
    // the origin. For example, 300x200 padded to 512x256 gives right 300/512 ≈ 0.586 and bottom
    // 200/256 = 0.78125.
    memset(out, 255, (size_t)tw * th * m_mem_channels);
    for (int y = 0; y < m_mem_height; y++)
        memcpy(out + (size_t)y * tw * m_mem_channels, m_pixels + (size_t)y * row, row);
    *coords = _TexCoords{0, 0, (float)m_mem_width / tw, (float)m_mem_height / th};
    EngFree(m_pixels, 1, __PRETTY_FUNCTION__);
    m_pixels = out;
    m_mem_width = tw;
    m_mem_height = th;
    m_pow2_pending = 0;
    return 1;
}

char EngTextureGL::ShrinkDataInMemoryToHalfSize()
{
    if (!m_pixels) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No texture in memory");
        return 0;
    }
    int ch = m_mem_channels;
    if (ch != 3 && ch != 4) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Not supported for %d channels.", ch);
        return 0;
    }
    // At least 2x2 is needed so that one 2x2 block exists.
    if (m_mem_width < 2 || m_mem_height < 2) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_INTERNAL);
        return 0;
    }
    // Odd sizes drop the last row or column, so 5x3 becomes 2x1.
    int nw = m_mem_width / 2, nh = m_mem_height / 2;
    unsigned char* out = (unsigned char*)EngMalloc((size_t)nw * nh * ch, __PRETTY_FUNCTION__, 0);
    if (!out) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
        return 0;
    }
    size_t row = (size_t)m_mem_width * ch;
    for (int y = 0; y < nh; y++) {
        for (int x = 0; x < nw; x++) {
            const unsigned char* p = m_pixels + (size_t)(2 * y) * row + (size_t)(2 * x) * ch;
            for (int c = 0; c < ch; c++) {
                // Averages each 2x2 block pairwise with truncation, across first and then down.
                // For example, 10,11 over 20,21 gives 10 and 20, then 15.
                int top = (p[c] + p[ch + c]) >> 1;
                int bottom = (p[row + c] + p[row + ch + c]) >> 1;
                out[((size_t)y * nw + x) * ch + c] = (unsigned char)((top + bottom) >> 1);
            }
        }
    }
    EngFree(m_pixels, 1, __PRETTY_FUNCTION__);
    m_pixels = out;
    m_mem_width = nw;
    m_mem_height = nh;
    return 1;
}

void EngTextureGL::SetDefaultTexCoords()
{
    // One texel inset on each side: a texture 256 wide gives left 1/256 ≈ 0.0039 and right ≈
    // 0.9961. With no size set, m_full_coords is cleared.
    if (m_tex_width > 0 && m_tex_height > 0) {
        // Inset by one whole texel on each side.
        m_coords.left = 1.0f / m_tex_width;
        m_coords.top = 1.0f / m_tex_height;
        m_coords.right = 1.0f - 1.0f / m_tex_width;
        m_coords.bottom = 1.0f - 1.0f / m_tex_height;
        m_full_coords = 1;
    } else {
        m_full_coords = 0;
    }
}

char EngTextureGL::LoadFromTextureInMemory(_TexCoords* coords)
{
    // The keep flag applies to one call only and is cleared even when the call fails.
    char keep = m_keep_pixels_once;
    m_keep_pixels_once = 0;
    if (!m_in_memory || !m_pixels) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "No texture in memory");
        return 0;
    }
    // Padding at upload needs a coords out to say which part holds the picture, so a pending image
    // with no coords is refused.
    if (m_pow2_pending && !coords) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Image was not converted to power of two");
        return 0;
    }
    // A texture from earlier is released first, so one object owns at most one GL name.
    if (m_texture_exists) {
        DebugInfoAlt(__PRETTY_FUNCTION__, "Texture already created. Continuing...");
        ReleaseTexture();
    }
    GLenum format = EngTextureGL_GetTypeFromNumChannels(m_mem_channels);
    if (!format) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid num channels %d", m_mem_channels);
        return 0;
    }
    int tw = m_mem_width, th = m_mem_height;
    // Pending means the memory is still the picture's size, so the texture is made at the padded
    // size instead.
    if (m_pow2_pending) {
        tw = (int)NextPowerOfTwo(m_mem_width);
        th = (int)NextPowerOfTwo(m_mem_height);
    }
    // Sizes are staged in the m_up_* fields and copied to m_tex_* and the other live fields after
    // the upload calls.
    m_up_tex_width = tw;
    m_up_tex_height = th;
    m_up_image_width = m_mem_image_width;
    m_up_image_height = m_mem_image_height;
    m_up_channels = m_mem_channels;

    glGenTextures(1, &m_texture_name);
    glBindTexture(GL_TEXTURE_2D, m_texture_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Byte alignment is needed because rows of 1- or 3-channel images need not be multiples of
    // four bytes: 3 channels times 5 wide is 15.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (m_pow2_pending) {
        size_t bytes = (size_t)tw * th * m_mem_channels;
        unsigned char* white = (unsigned char*)EngMalloc(bytes, __PRETTY_FUNCTION__, 0);
        if (!white) {
            DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
            glBindTexture(GL_TEXTURE_2D, 0);
            glDeleteTextures(1, &m_texture_name);
            m_texture_name = 0;
            return 0;
        }
        // The padding is filled with 255 to match what
        // UpscaleImageDataInMemoryToNearestPowerOfTwoFast puts there; the picture then goes in at
        // the origin.
        memset(white, 255, bytes);
        glTexImage2D(GL_TEXTURE_2D, 0, (GLint)format, tw, th, 0, format, GL_UNSIGNED_BYTE, white);
        EngFree(white, 1, __PRETTY_FUNCTION__);
        EngUtilsGL_ErrorCheck(__PRETTY_FUNCTION__, "glTexImage2D() error", 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_mem_width, m_mem_height, format, GL_UNSIGNED_BYTE, m_pixels);
        EngUtilsGL_ErrorCheck(__PRETTY_FUNCTION__, "glTexSubImage2D() error", 0);
        *coords = _TexCoords{0, 0, (float)m_mem_width / tw, (float)m_mem_height / th};
    } else {
        // Size and format already fit, so the pixels go up as the whole level.
        glTexImage2D(GL_TEXTURE_2D, 0, (GLint)format, tw, th, 0, format, GL_UNSIGNED_BYTE, m_pixels);
        if (coords)
            *coords = _TexCoords{0, 0, 1, 1};
    }
    EngDrawTextureChangedGL(m_texture_name);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_texture_exists = 1;
    // Unless kept, the memory copy is freed once OpenGL has it.
    if (!keep)
        FreeTextureInMemory();
    m_created = 1;

    m_tex_width = m_up_tex_width;
    m_tex_height = m_up_tex_height;
    m_image_width = m_up_image_width;
    m_image_height = m_up_image_height;
    m_channels = m_up_channels;
    SetDefaultTexCoords();
    return 1;
}

char EngTextureGL::LoadFromFile(const char* file, char withAlpha, _EngTgaAlphaType alphaType)
{
    if (m_created) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture already created [filename:%s]", file ? file : "(none)");
        return 0;
    }
    // resampleNow is 1, so the pixels leave with no padding pending and the upload needs no
    // coords.
    if (!LoadFromFileToMemory(file, withAlpha, alphaType, 1, nullptr))
        return 0;
    return UploadLoadedPixels(this, 0);
}

char EngTextureGL::LoadFromTgaData(EngTga* tga, char withAlpha, _EngTgaAlphaType alphaType)
{
    if (m_created) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture already created");
        return 0;
    }
    if (!LoadFromFileToMemory(nullptr, withAlpha, alphaType, 1, tga))
        return 0;
    return UploadLoadedPixels(this, 0);
}

char EngTextureGL::LoadFromFileAndShrinkToHalfSize(const char* file, char withAlpha, _EngTgaAlphaType alphaType)
{
    if (m_created) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture already created [filename:%s]", file ? file : "(none)");
        return 0;
    }
    // Loaded as in LoadFromFile, then halved before upload, which needs 3 or 4 channels; a 512
    // square memory image uploads as 256.
    if (!LoadFromFileToMemory(file, withAlpha, alphaType, 1, nullptr))
        return 0;
    return UploadLoadedPixels(this, 1);
}

char EngTextureGL::GetTexInMemoryInfo(int* width, int* height, int* imageWidth, int* imageHeight, int* channels)
{
    if (!m_in_memory || !m_pixels) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_DOES_NOT_EXIST);
        return 0;
    }
    if (width)
        *width = m_mem_width;
    if (height)
        *height = m_mem_height;
    if (imageWidth)
        *imageWidth = m_mem_image_width;
    if (imageHeight)
        *imageHeight = m_mem_image_height;
    if (channels)
        *channels = m_mem_channels;
    return 1;
}

unsigned char* EngTextureGL::GetTexInMemoryData()
{
    if (!m_in_memory) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_DOES_NOT_EXIST);
        return nullptr;
    }
    if (!m_pixels) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_INTERNAL);
        return nullptr;
    }
    return m_pixels;
}

char EngTextureGL::LoadEmptyTextureToMemory(int* width, int* height, char rgba)
{
    if (m_in_memory) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Memory already setup - continuing...");
        FreeTextureInMemory();
    }
    if (!width || !height || *width <= 0 || *height <= 0) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters.");
        return 0;
    }
    if (!m_owner)
        return 0;
    *width = (int)NextPowerOfTwo(*width);
    *height = (int)NextPowerOfTwo(*height);
    // The requested sizes are rounded with NextPowerOfTwo and written back, so the caller learns
    // the real size; rgba picks 4 channels, otherwise 3.
    int ch = rgba ? 4 : 3;
    m_pixels = (unsigned char*)EngMalloc((size_t)*width * *height * ch, __PRETTY_FUNCTION__, 1);
    if (!m_pixels) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
        return 0;
    }
    m_mem_channels = ch;
    m_mem_width = m_mem_image_width = *width;
    m_mem_height = m_mem_image_height = *height;
    // The size is already rounded, so nothing is pending and the upload needs no coords.
    m_pow2_pending = 0;
    m_in_memory = 1;
    return 1;
}

char EngTextureGL::CreateEmptyTexture(int* width, int* height, char rgba)
{
    if (m_created) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Texture already created");
        return 0;
    }
    if (!LoadEmptyTextureToMemory(width, height, rgba))
        return 0;
    // Uploads the new buffer and frees it unless m_keep_pixels_once is set.
    return LoadFromTextureInMemory(nullptr);
}

char EngTextureGL::BindTexture()
{
    // Returns 0 and leaves the current binding alone when no GL texture exists.
    if (!m_texture_exists)
        return 0;
    glBindTexture(GL_TEXTURE_2D, m_texture_name);
    return 1;
}

void EngTextureGL::UnbindTexture() { glBindTexture(GL_TEXTURE_2D, 0); }

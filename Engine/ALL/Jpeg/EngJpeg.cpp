// JPEG reading and writing. The library's fatal errors come back through an error manager of our
// own that jumps out of the failing call, so a damaged file fails the operation instead of ending
// the program. No C++ object with a destructor lives across the jump points.
#include "Engine/ALL/Jpeg/EngJpeg.h"

#include <setjmp.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <jpeglib.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngImageLoader.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngTexture.h"
#include "Engine/ALL/EngTga.h"

namespace {

// The library only knows pub. Because pub comes first, the err pointer the library hands back can
// be cast to the whole record to reach the jump buffer and the caller's name.
struct JpegErrorManager
{
    jpeg_error_mgr pub;
    jmp_buf jump;
    const char* function;
};

// Replaces the library's default fatal handler, which would end the program. It logs the formatted
// message under the caller's function name and jumps back to that caller's setjmp. It never
// returns, as the library requires of this hook.
void JpegErrorExit(j_common_ptr cinfo)
{
    JpegErrorManager* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    DebugErrorAlt(err->function, "JPEG library error: %s", text);
    longjmp(err->jump, 1);
}

// Library warnings and trace messages go to the info log.
void JpegOutputMessage(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    DebugInfo("JPEG library: %s", text);
}

// Must run before jpeg_create_*, which can already report errors through cinfo.err.
void SetupErrorManager(JpegErrorManager* err, const char* function)
{
    jpeg_std_error(&err->pub);
    err->pub.error_exit = JpegErrorExit;
    err->pub.output_message = JpegOutputMessage;
    err->function = function;
}

// A progressive file may hold any number of scans, each one a pass over the whole picture, so a
// small file of many empty scans takes minutes to decode. As djpeg does with -maxscans, a file is
// refused once it starts a scan past this bound: the game's pictures, baseline or progressive as
// an encoder makes them (about ten scans), pass it by far.
const int kMaxScans = 100;

// pub comes first for the same cast as in the error manager, and err supplies the jump buffer to
// leave by.
struct JpegScanLimit
{
    jpeg_progress_mgr pub;
    JpegErrorManager* err;
    const char* name;
};

// Called by the library as it reads and decodes: refuses the file by the error manager's jump.
void JpegCountScans(j_common_ptr cinfo)
{
    // Only a decoder has a scan number to check.
    if (!cinfo->is_decompressor)
        return;
    JpegScanLimit* limit = reinterpret_cast<JpegScanLimit*>(cinfo->progress);
    int scans = reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number;
    // input_scan_number counts the scans begun so far, so the 101st scan is the first one refused.
    if (scans <= kMaxScans)
        return;
    DebugErrorAlt(limit->err->function, "JPEG of more than %d scans refused <%s>", kMaxScans,
                  limit->name ? limit->name : "(none)");
    longjmp(limit->err->jump, 1);
}

// Decodes a whole file. With alpha the output has 4 bytes a pixel (colour files only).
unsigned char* ReadFile(const char* function, const char* name, char withAlpha, char alphaType, unsigned int* width,
                        unsigned int* height)
{
    jpeg_decompress_struct cinfo;
    JpegErrorManager err;
    JpegScanLimit limit;
    // These two change between setjmp and a possible jump. Being volatile keeps their values
    // reliable afterwards for the error branch, which closes the file and frees the buffer.
    FILE* volatile file = nullptr;
    unsigned char* volatile buffer = nullptr;

    SetupErrorManager(&err, function);
    cinfo.err = &err.pub;
    memset(&limit, 0, sizeof(limit));
    limit.pub.progress_monitor = JpegCountScans;
    limit.err = &err;
    limit.name = name;
    // setjmp returns 0 on the way through. On a library error, control comes back here with 1,
    // releases whatever exists and returns null.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        if (file)
            fclose(file);
        if (buffer)
            EngFree(buffer, 1, function);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    // The progress hook is set after jpeg_create_decompress, because that call clears the struct
    // apart from err.
    cinfo.progress = &limit.pub;
    file = name ? fopen(name, "rb") : nullptr;
    if (!file) {
        DebugErrorAlt(function, "Cannot open file %s", name ? name : "(none)");
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    jpeg_stdio_src(&cinfo, file);
    // With TRUE, a file holding no image counts as an error and takes the jump.
    jpeg_read_header(&cinfo, TRUE);
    // The sizes are reported even when the picture is then refused.
    if (width)
        *width = cinfo.image_width;
    if (height)
        *height = cinfo.image_height;
    // The header alone decides the buffers, and the library pads a short file with grey, so a few
    // bytes could ask for gigabytes: refuse sides no picture of the game could have.
    if (cinfo.image_width > ENG_IMAGE_LOADER_MAX_SIDE || cinfo.image_height > ENG_IMAGE_LOADER_MAX_SIDE) {
        DebugErrorAlt(function, "JPEG of %u x %u is larger than the game could use <%s>", cinfo.image_width,
                      cinfo.image_height, name);
        jpeg_destroy_decompress(&cinfo);
        fclose(file);
        return nullptr;
    }
    // The alpha expansion below reads three bytes per pixel, so only three-component files are
    // accepted with alpha.
    if (withAlpha && cinfo.num_components != 3) {
        DebugErrorAlt(function, "Not supported (yet) for jpegs with %d components <%s>", cinfo.num_components, name);
        jpeg_destroy_decompress(&cinfo);
        fclose(file);
        return nullptr;
    }

    jpeg_start_decompress(&cinfo);
    const unsigned int comps = (unsigned int)cinfo.output_components;
    const unsigned int outW = cinfo.output_width;
    const unsigned int outH = cinfo.output_height;
    // One row of library samples, allocated from the image pool, which the library frees itself.
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)((j_common_ptr)&cinfo, JPOOL_IMAGE, outW * comps, 1);
    const unsigned int outBytes = withAlpha ? 4 : comps;
    // For example, 640 x 480 with alpha gives 4 * 640 * 480 = 1,228,800 bytes.
    buffer = (unsigned char*)EngMalloc((size_t)outBytes * outW * outH, function, 0);
    if (!buffer) {
        DebugStandardError(function, DEBUG_STD_ERR_OUT_OF_MEMORY);
        // jpeg_abort_decompress stops the decompression already started before the object is
        // destroyed.
        jpeg_abort_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        fclose(file);
        return nullptr;
    }
    unsigned int rows = 0;
    while (cinfo.output_scanline < outH) {
        unsigned int got = jpeg_read_scanlines(&cinfo, row, 1);
        // The loop stops at a call that yields no row. The short count is logged below, and the
        // buffer is still returned.
        if (got == 0)
            break;
        unsigned char* out = buffer + (size_t)rows * outW * outBytes;
        if (!withAlpha) {
            memcpy(out, row[0], (size_t)outW * comps);
        } else {
            const unsigned char* in = row[0];
            for (unsigned int x = 0; x < outW; x++) {
                unsigned char r = in[x * 3], g = in[x * 3 + 1], b = in[x * 3 + 2];
                out[x * 4] = r;
                out[x * 4 + 1] = g;
                out[x * 4 + 2] = b;
                unsigned char a;
                // These alpha types give fully opaque pixels and type 1 fully transparent ones.
                // Any other type derives alpha from the pixel's colour.
                if (alphaType == 0 || alphaType == 2 || alphaType == 9)
                    a = 255;
                else if (alphaType == 1)
                    a = 0;
                else
                    a = EngTexture_GetPixelAlphaFromBrightness(alphaType, r, g, b);
                out[x * 4 + 3] = a;
            }
        }
        rows++;
    }
    if (rows != outH)
        DebugErrorAlt(function, "Warning: Read %d lines not %d.", (int)rows, (int)outH);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    fclose(file);
    return buffer;
}

}  // namespace

char EngJpegIsFilled() { return 0; }

// Accepts a case-insensitive ".jpg" or ".jpeg" ending. Names under 5 characters are refused, so
// ".jpg" alone fails while "a.jpg" passes.
char EngJpegDoesFileHaveJpegExtension(const char* name)
{
    if (!name)
        return 0;
    size_t n = strlen(name);
    if (n < 5)
        return 0;
    if (strcasecmp(name + n - 4, ".jpg") == 0)
        return 1;
    return strcasecmp(name + n - 5, ".jpeg") == 0 ? 1 : 0;
}

// Reads only the header and starts no decompression. Each output that is given receives the file's
// sizes or component count.
char EngJpegGetFileInfo(const char* name, unsigned int* width, unsigned int* height, unsigned int* components)
{
    const char* function = __PRETTY_FUNCTION__;
    jpeg_decompress_struct cinfo;
    JpegErrorManager err;
    FILE* volatile file = nullptr;

    SetupErrorManager(&err, function);
    cinfo.err = &err.pub;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        if (file)
            fclose(file);
        return 0;
    }
    jpeg_create_decompress(&cinfo);
    file = name ? fopen(name, "rb") : nullptr;
    if (!file) {
        DebugErrorAlt(function, "Cannot open file %s", name ? name : "(none)");
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    if (width)
        *width = cinfo.image_width;
    if (height)
        *height = cinfo.image_height;
    if (components)
        *components = (unsigned int)cinfo.num_components;
    jpeg_destroy_decompress(&cinfo);
    fclose(file);
    return 1;
}

// A plain read keeps the file's own number of components per pixel.
unsigned char* EngJpegReadFileToBuffer(const char* name, unsigned int* width, unsigned int* height)
{
    if (!width || !height) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
        return nullptr;
    }
    return ReadFile(__PRETTY_FUNCTION__, name, 0, 0, width, height);
}

// An alpha read needs a three-component file and gives 4 bytes per pixel.
unsigned char* EngJpegReadFileToBufferWithAlpha(const char* name, char alphaType, unsigned int* width,
                                                unsigned int* height)
{
    if (!width || !height) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
        return nullptr;
    }
    return ReadFile(__PRETTY_FUNCTION__, name, 1, alphaType, width, height);
}

// Writes packed RGB: 3 bytes per pixel, width * 3 bytes per row, top row first.
char EngJpegWriteFileFromBuffer(const char* name, int quality, int dpi, unsigned int width, unsigned int height,
                                unsigned char* rgb)
{
    const char* function = __PRETTY_FUNCTION__;
    jpeg_compress_struct cinfo;
    JpegErrorManager err;
    FILE* volatile file = nullptr;

    if (!rgb || width == 0 || height == 0) {
        DebugStandardError(function, DEBUG_STD_ERR_BAD_PARAMETERS);
        return 0;
    }
    SetupErrorManager(&err, function);
    cinfo.err = &err.pub;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        if (file)
            fclose(file);
        return 0;
    }
    jpeg_create_compress(&cinfo);
    file = name ? fopen(name, "wb") : nullptr;
    if (!file) {
        DebugErrorAlt(function, "Cannot open file %s", name ? name : "(none)");
        jpeg_destroy_compress(&cinfo);
        return 0;
    }
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // in_color_space must be set before jpeg_set_defaults, which chooses its settings from it.
    jpeg_set_defaults(&cinfo);
    // Density unit 1 marks the values as dots per inch. A dpi of 0 or less keeps the defaults.
    if (dpi > 0) {
        cinfo.density_unit = 1;
        cinfo.X_density = (UINT16)dpi;
        cinfo.Y_density = (UINT16)dpi;
    }
    // TRUE limits the quantisation values to the baseline range.
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = rgb + (size_t)cinfo.next_scanline * width * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    fclose(file);
    // Cleared once closed so the error branch cannot close it a second time.
    file = nullptr;
    jpeg_destroy_compress(&cinfo);
    return 1;
}

// Needs 32-bit pixels and drops the top byte of each: 0xFF102030 gives red 0x10, green 0x20 and
// blue 0x30.
char EngJpegSaveToFileFromTga(const char* name, EngTga* tga, int quality, int dpi)
{
    if (!name || !name[0] || !tga || !tga->m_data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid Parameters");
        return 0;
    }
    if (tga->m_bpp != 32) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid data Bpp (%d)", tga->m_bpp);
        return 0;
    }
    size_t n = (size_t)tga->m_width * tga->m_height;
    unsigned char* rgb = (unsigned char*)EngMalloc(n * 3, __PRETTY_FUNCTION__, 0);
    if (!rgb) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
        return 0;
    }
    for (size_t i = 0; i < n; i++) {
        EngUInt32 p = tga->m_data[i];
        rgb[i * 3] = (unsigned char)((p >> 16) & 255);
        rgb[i * 3 + 1] = (unsigned char)((p >> 8) & 255);
        rgb[i * 3 + 2] = (unsigned char)(p & 255);
    }
    char result = EngJpegWriteFileFromBuffer(name, quality, dpi, (unsigned int)tga->m_width,
                                             (unsigned int)tga->m_height, rgb);
    EngFree(rgb, 1, __PRETTY_FUNCTION__);
    return result;
}

// Copies a 3-channel texture row by row, because the texture's pitch can exceed width * 3, then
// writes it. Every path after a successful PrepareToGetPixelData calls
// RestoreAfterGettingPixelData.
char EngJpegSaveToFileFromTexture(const char* name, EngTexture* texture, int quality, int dpi)
{
    if (!name || !name[0] || !texture || !texture->IsOk()) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid Parameters");
        return 0;
    }
    if (texture->GetNumChannels() != 3) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid Texture (channels: %d)", texture->GetNumChannels());
        return 0;
    }
    int w = texture->GetWidth(), h = texture->GetHeight();
    unsigned char* rgb = (unsigned char*)EngMalloc((size_t)w * h * 3, __PRETTY_FUNCTION__, 0);
    if (!rgb) {
        DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
        return 0;
    }
    _EngTextureGetPixelDataInfo info;
    memset(&info, 0, sizeof(info));
    if (!texture->PrepareToGetPixelData(&info, 0, 0)) {
        EngFree(rgb, 1, __PRETTY_FUNCTION__);
        return 0;
    }
    if (!info.data) {
        DebugErrorAlt(__PRETTY_FUNCTION__, "Could not get texture data");
        texture->RestoreAfterGettingPixelData(&info);
        EngFree(rgb, 1, __PRETTY_FUNCTION__);
        return 0;
    }
    for (int y = 0; y < h; y++)
        memcpy(rgb + (size_t)y * w * 3, info.data + (size_t)y * info.pitch, (size_t)w * 3);
    texture->RestoreAfterGettingPixelData(&info);
    char result = EngJpegWriteFileFromBuffer(name, quality, dpi, (unsigned int)w, (unsigned int)h, rgb);
    EngFree(rgb, 1, __PRETTY_FUNCTION__);
    return result;
}

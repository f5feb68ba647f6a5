// The general image loader: stb_image's decoders (PNG, TGA, BMP and the others it reads, from
// Debian's maintained library) fed from the engine's file layer, so relative names start from
// the resources folder. Headers are checked before anything is decoded.
#ifndef ENG_IMAGE_LOADER_H
#define ENG_IMAGE_LOADER_H

#include <stddef.h>

#define ENG_SOIL_FLAG_MULTIPLY_ALPHA 8
#define ENG_SOIL_FLAG_DDS_LOAD_DIRECT 64

// The largest side the game's images could ever have (its own are at most 1024).
#define ENG_IMAGE_LOADER_MAX_SIDE 4096

// Decodes a file to pixels (rows top first); force 0 keeps the file's own channel count.
// With ENG_SOIL_FLAG_MULTIPLY_ALPHA the colours come out multiplied by their alpha.
// The buffer is freed with EngFree.
unsigned char* SOIL_load_OGL_texture_to_memory(const char* file, int forceChannels, unsigned int flags, int* width,
                                               int* height, int* channels);

// The reason of the last failure of the loader.
const char* EngImageLoaderLastResult();

// The JPEG signature test on the file's content, read through the engine's file layer.
// Returns -1 when the file could not be read.
int EngImageLoaderIsJpegFile(const char* file);

// 1 when a file's content may be handed to the decoders: not a JPEG (those go to EngJpeg), a
// size the game could use and, for a TGA (the one format without a signature), a header whose
// type, colour map and pixel size agree. Otherwise 0, with the reason in reason (at least 128
// bytes).
char EngImageLoaderCheckHeader(const unsigned char* data, size_t size, char* reason, size_t reason_size);

#endif

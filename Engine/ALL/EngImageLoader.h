// The general image loader: SOIL's stb_image decoders (PNG, TGA, BMP and the others SOIL reads)
// fed from the engine's file layer, so relative names start from the resources folder.
#ifndef ENG_IMAGE_LOADER_H
#define ENG_IMAGE_LOADER_H

#define ENG_SOIL_FLAG_MULTIPLY_ALPHA 8
#define ENG_SOIL_FLAG_DDS_LOAD_DIRECT 64

// Decodes a file to pixels (rows top first); force 0 keeps the file's own channel count.
// With ENG_SOIL_FLAG_MULTIPLY_ALPHA the colours come out multiplied by their alpha.
// The buffer is freed with EngFree.
unsigned char* SOIL_load_OGL_texture_to_memory(const char* file, int forceChannels, unsigned int flags, int* width,
                                               int* height, int* channels);

// The reason of the last failure of the loader.
const char* EngImageLoaderLastResult();

// stb_image's JPEG signature test on the file's content, read through the engine's file layer.
// Returns -1 when the file could not be read.
int EngImageLoaderIsJpegFile(const char* file);

#endif

// JPEG files through libjpeg-turbo's classic interface: header queries, decoding to pixel buffers
// (optionally with an alpha channel made from the colours) and encoding RGB pixels, textures and
// TGA images. Decoded buffers are rows top first, tightly packed; the caller frees them with EngFree.
#ifndef ENG_JPEG_H
#define ENG_JPEG_H

class EngTexture;
class EngTga;

char EngJpegIsFilled();
char EngJpegDoesFileHaveJpegExtension(const char* name);
char EngJpegGetFileInfo(const char* name, unsigned int* width, unsigned int* height, unsigned int* components);
unsigned char* EngJpegReadFileToBuffer(const char* name, unsigned int* width, unsigned int* height);
unsigned char* EngJpegReadFileToBufferWithAlpha(const char* name, char alphaType, unsigned int* width,
                                                unsigned int* height);
char EngJpegWriteFileFromBuffer(const char* name, int quality, int dpi, unsigned int width, unsigned int height,
                                unsigned char* rgb);
char EngJpegSaveToFileFromTexture(const char* name, EngTexture* texture, int quality, int dpi);
char EngJpegSaveToFileFromTga(const char* name, EngTga* tga, int quality, int dpi);

#endif

/* stb_image's decoders from Debian's libstb-dev header, compiled into the fuzz build only (the
   game links the library itself). */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

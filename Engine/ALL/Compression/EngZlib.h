// One-shot deflate into a caller's buffer and inflate into a growing buffer, over zlib.
#ifndef ENG_ZLIB_H
#define ENG_ZLIB_H

#include "Engine/ALL/EngTypes.h"

// The zlib version these wrappers were written against; others of the same major version work.
#define ENG_ZLIB_EXPECTED_VERSION "1.2.5"

// On entry *out_size is the output capacity; on success it becomes the bytes written.
// A negative level means 9. gzip selects the gzip wrapper instead of the zlib one.
char EngZlibDeflateData(const void *in, EngUInt32 in_size, void *out, EngUInt32 *out_size, EngInt32 level, char gzip);

// A new buffer (free with EngFree) with a zero byte after the inflated bytes, or NULL.
void *EngZlibInflateData(const void *in, EngUInt32 in_size, EngUInt32 *out_size, char gzip);

#endif

// Heap allocation that names its caller and logs every failure, plus the memory fill and copy
// helpers and the colour setters.
#ifndef ENG_MEMORY_H
#define ENG_MEMORY_H

#include "Engine/ALL/EngTypes.h"

// tag: the caller's signature or name; failures are logged under its short name.
void *EngMalloc(size_t size, const char *tag, char zero_fill);
void *EngRealloc(void *block, size_t size, const char *tag);
void EngFree(void *block, char report_null, const char *tag);
char *EngMallocStringFromString(const char *text, char must_exist, const char *tag);

void EngZeroMemory(void *block, size_t size);
void EngCopyMemory(void *dest, const void *src, size_t size);

void EngSetColourRGB(_ColourRGB *colour, float r, float g, float b);
void EngSetColourRGBA(_ColourRGBA *colour, float r, float g, float b, float a);

#endif

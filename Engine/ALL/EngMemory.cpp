// Tagged allocation: every failure is logged under the caller's short name.
#include "Engine/ALL/EngMemory.h"

#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"

// A zero size is logged and returns null without allocating, so any non-null result has room for
// at least one byte; zero_fill picks calloc for zeroed bytes, otherwise malloc leaves them unset.
void *EngMalloc(size_t size, const char *tag, char zero_fill)
{
	if (size == 0)
	{
		if (tag)
			DebugErrorAlt(tag, "EngMalloc: Zero size");
		else
			DebugErrorAlt(ENG_FUNC, "Zero size");
		return nullptr;
	}
	void *block = zero_fill ? calloc(1, size) : malloc(size);
	// A failure is logged but null is still returned, so the caller must check the result.
	if (!block)
	{
		if (tag)
			DebugErrorAlt(tag, "EngMalloc: No memory");
		else
			DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
	}
	return block;
}

// A zero size or a null block is refused before realloc is reached, so this call never frees a
// block or starts a fresh one the way realloc can in those cases.
void *EngRealloc(void *block, size_t size, const char *tag)
{
	if (size == 0)
	{
		if (tag)
			DebugErrorAlt(tag, "EngRealloc: Zero size");
		else
			DebugErrorAlt(ENG_FUNC, "Zero size");
		return nullptr;
	}
	if (!block)
	{
		if (tag)
			DebugErrorAlt(tag, "EngRealloc: No old memory pointer");
		else
			DebugErrorAlt(ENG_FUNC, "No old memory pointer");
		return nullptr;
	}
	// On failure the old block stays valid and the caller's.
	void *resized = realloc(block, size);
	if (!resized)
	{
		if (tag)
			DebugErrorAlt(tag, "EngRealloc: No memory");
		else
			DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
	}
	return resized;
}

// A null block is always a no-op; report_null only decides whether it is logged.
void EngFree(void *block, char report_null, const char *tag)
{
	if (!block)
	{
		if (report_null)
		{
			if (tag)
				DebugErrorAlt(tag, "EngFree: Zero size");
			else
				DebugErrorAlt(ENG_FUNC, "Zero size");
		}
		return;
	}
	free(block);
}

// The returned copy belongs to the caller. Null text, or empty text when must_exist is set,
// returns null; with must_exist clear, empty text gives a one-byte copy holding just the
// terminator.
char *EngMallocStringFromString(const char *text, char must_exist, const char *tag)
{
	if (!text)
	{
		if (must_exist)
			DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_DOES_NOT_EXIST);
		return nullptr;
	}
	if (!text[0] && must_exist)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_VALID);
		return nullptr;
	}
	size_t length = strlen(text);
	char *copy = (char *)EngMalloc(length + 1, tag, 0);
	if (!copy)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
		return nullptr;
	}
	// Copying length + 1 bytes carries the terminator along.
	memcpy(copy, text, length + 1);
	return copy;
}

void EngZeroMemory(void *block, size_t size)
{
	if (!block || size == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	memset(block, 0, size);
}

void EngCopyMemory(void *dest, const void *src, size_t size)
{
	if (!dest || !src || size == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	// memmove, so the source and destination ranges may overlap.
	memmove(dest, src, size);
}

void EngSetColourRGB(_ColourRGB *colour, float r, float g, float b)
{
	if (!colour)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	colour->r = r;
	colour->g = g;
	colour->b = b;
}

void EngSetColourRGBA(_ColourRGBA *colour, float r, float g, float b, float a)
{
	if (!colour)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	colour->r = r;
	colour->g = g;
	colour->b = b;
	colour->a = a;
}

// Blocks with a header, string copies and the last-error string for the text files.
#include "Engine/ALL/TextFiles/EzTextFileUtils.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"

namespace
{
char *last_error_string = nullptr;
}

// Steps back over the header that alloc_block puts in front of every pointer it hands out. The
// assert catches a pointer whose header lacks the signature, so block must be non-null and must
// come from alloc_block or copy_block.
static DataBlockHeader *HeaderOf(void *block)
{
	DataBlockHeader *header = (DataBlockHeader *)((char *)block - sizeof(DataBlockHeader));
	DebugAssertAlt(header->signature == DB_SIG, ENG_FUNC, "pb->signature == DB_SIG");
	return header;
}

void *alloc_block(void *block, size_t size)
{
	// Rounds up to whole kilobytes: size 1 gives 1024, 1024 stays 1024, and 1025 gives 2048. Size
	// 0 gives 0, which the next line raises to 1024.
	size_t capacity = ((size + 1023) / 1024) * 1024;
	if (capacity == 0)
		capacity = 1024;
	if (block)
	{
		DataBlockHeader *header = HeaderOf(block);
		// A request that fits the present capacity keeps the same pointer and storage; only the
		// recorded length changes, so shrinking never gives memory back.
		if (header->capacity >= capacity)
		{
			header->length = (uint32_t)size;
			return block;
		}
		// realloc may move the block, so callers must use the returned pointer and drop the old
		// one. The signature moves with the copy. On failure realloc leaves the old block as it
		// was, and nullptr is returned.
		header = (DataBlockHeader *)realloc(header, sizeof(DataBlockHeader) + capacity);
		DebugAssertAlt(header != nullptr, ENG_FUNC, "pb");
		if (!header)
			return nullptr;
		header->capacity = (uint32_t)capacity;
		header->length = (uint32_t)size;
		return header + 1;
	}
	// New storage past the header is not initialised; only the three header fields are set.
	DataBlockHeader *header = (DataBlockHeader *)malloc(sizeof(DataBlockHeader) + capacity);
	DebugAssertAlt(header != nullptr, ENG_FUNC, "pb");
	if (!header)
		return nullptr;
	header->signature = DB_SIG;
	header->capacity = (uint32_t)capacity;
	header->length = (uint32_t)size;
	return header + 1;
}

// Null is ignored. Any other pointer must come from alloc_block or copy_block, because the header
// address is what is freed.
void free_block(void *block)
{
	if (block)
		free(HeaderOf(block));
}

// Copies the header and the whole capacity, not just the length, so the copy has the same capacity
// and length in its own storage. The caller frees it with free_block.
void *copy_block(void *block)
{
	if (!block)
		return nullptr;
	DataBlockHeader *header = HeaderOf(block);
	size_t total = sizeof(DataBlockHeader) + header->capacity;
	DataBlockHeader *copy = (DataBlockHeader *)malloc(total);
	DebugAssertAlt(copy != nullptr, ENG_FUNC, "pb");
	if (!copy)
		return nullptr;
	memcpy(copy, header, total);
	return copy + 1;
}

// Gives the length last asked for, not the capacity, so a block asked for with 10 bytes reports 10
// while holding 1024; null gives 0.
size_t get_blocklen(void *block)
{
	return block ? HeaderOf(block)->length : 0;
}

size_t get_buflen(void *block)
{
	return block ? HeaderOf(block)->capacity : 0;
}

// Always returns a new malloc'd string, an empty one for null text, whereas AtoA passes null
// through. The caller frees either with free.
char *copy_string(const char *text)
{
	return strdup(text ? text : "");
}

char *AtoA(const char *text)
{
	return text ? strdup(text) : nullptr;
}

// Output longer than 511 characters is cut to fit the 512-byte buffer. A null format gives an
// empty string. The result is malloc'd and freed by the caller.
char *vFormatPString(const char *format, va_list args)
{
	char buffer[512];
	buffer[0] = 0;
	if (format)
		vsnprintf(buffer, sizeof(buffer), format, args);
	return strdup(buffer);
}

char *FormatPString(const char *format, ...)
{
	va_list args;
	va_start(args, format);
	char *text = vFormatPString(format, args);
	va_end(args);
	return text;
}

void vLogError(const char *format, va_list args)
{
	char *text = vFormatPString(format, args);
	DebugErrorAlt("vLogError", "%s", text);
	free(text);
}

void LogError(const char *format, ...)
{
	va_list args;
	va_start(args, format);
	vLogError(format, args);
	va_end(args);
}

// Frees the previous copy before storing the new one. Null text stores an empty string.
void SetLastErrorString(const char *text)
{
	free(last_error_string);
	last_error_string = copy_string(text);
}

const char *GetLastErrorString()
{
	return last_error_string ? last_error_string : "";
}

// The code is ignored; it always returns a new empty string for the caller to free.
char *LookupSystemError(int)
{
	return copy_string("");
}

// A negative length means measuring text with strlen. Each byte is widened as unsigned, so 0xE9
// becomes 0x00E9 rather than a sign-extended unit. The block gets length+1 units, ending in a zero
// unit.
int linebuf_AtoU(const char *text, int length, uint16_t **block)
{
	if (length < 0)
		length = text ? (int)strlen(text) : 0;
	*block = (uint16_t *)alloc_block(*block, ((size_t)length + 1) * sizeof(uint16_t));
	for (int i = 0; i < length; i++)
		(*block)[i] = (uint16_t)(unsigned char)text[i];
	(*block)[length] = 0;
	return length;
}

int linebuf_UtoA(const uint16_t *text, int length, char **block, const char *unknown_char, char *data_lost)
{
	if (length < 0)
	{
		length = 0;
		if (text)
			while (text[length])
				length++;
	}
	*block = (char *)alloc_block(*block, (size_t)length + 1);
	// Only the first character of unknown_char is used; null or empty gives '?'.
	char unknown = (unknown_char && unknown_char[0]) ? unknown_char[0] : '?';
	for (int i = 0; i < length; i++)
	{
		// Units 0 to 255 keep their value: 0x0041 gives 'A'. 0x20AC becomes the unknown character
		// and sets *data_lost. *data_lost is only ever set, never cleared, so the caller zeroes it
		// first.
		if (text[i] <= 0xFF)
			(*block)[i] = (char)(unsigned char)text[i];
		else
		{
			(*block)[i] = unknown;
			if (data_lost)
				*data_lost = 1;
		}
	}
	(*block)[length] = 0;
	return length;
}

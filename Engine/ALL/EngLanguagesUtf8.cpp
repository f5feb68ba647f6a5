// UTF-8 lines of the language files to the engine's Latin-1 text.

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMemory.h"

#include <string.h>

// Entry i is the UTF-8 form of code point 128 + i for U+00A1 to U+00FF except U+00AD; the
// others hold placeholders that never match (a lead byte below 128).
static const unsigned char *Utf8Table()
{
	// Built on the first call. For example, U+00E9 is entry 105, stored as 0xC3 0xA9.
	static unsigned char table[128][2];
	static bool built = false;
	if (!built)
	{
		for (int i = 0; i < 128; i++)
		{
			int code = 128 + i;
			if (code < 0xA0)
				table[i][0] = '?', table[i][1] = 0;
			else if (code == 0xA0)
				table[i][0] = ' ', table[i][1] = 0;
			else if (code == 0xAD)
				table[i][0] = '-', table[i][1] = 0;
			else
			{
				table[i][0] = (unsigned char)(0xC0 | (code >> 6));
				table[i][1] = (unsigned char)(0x80 | (code & 0x3F));
			}
		}
		built = true;
	}
	return &table[0][0];
}

int GetExtendedAsciiCharNum(const ENG_CHAR *text, int *bytes)
{
	if (bytes)
		*bytes = 1;
	// Bytes below 128 report -1 with a length of 1, as does any byte not found in the table.
	if (text == NULL || (unsigned char)text[0] < 128)
		return -1;
	const unsigned char *table = Utf8Table();
	const unsigned char b0 = (unsigned char)text[0], b1 = (unsigned char)text[1];
	// Only two-byte sequences can match. A lead byte of a longer sequence matches nothing.
	for (int i = 0; i < 128; i++)
	{
		if (table[2 * i] == b0 && table[2 * i + 1] == b1)
		{
			if (bytes)
				*bytes = 2;
			return i;
		}
	}
	return -1;
}

ENG_CHAR *ConvertUtf8ToExtendedAscii(const ENG_CHAR *text, char *allocated)
{
	// Without an allocated flag, the text is returned unconverted.
	if (allocated == NULL)
		return (ENG_CHAR *)text;
	*allocated = 0;
	if (text == NULL)
		return NULL;

	size_t length = 0;
	int hits = 0;
	for (const ENG_CHAR *p = text; *p;)
	{
		// The first pass counts the output length. High bytes that match nothing take no space and
		// are dropped one at a time.
		if ((unsigned char)*p < 128)
		{
			length++;
			p++;
			continue;
		}
		int bytes = 1;
		if (GetExtendedAsciiCharNum(p, &bytes) >= 0)
		{
			hits++;
			length++;
		}
		p += bytes;
	}
	// With no match, the input comes back as it is, including any unmatched high bytes.
	if (hits == 0)
		return (ENG_CHAR *)text;

	ENG_CHAR *out = (ENG_CHAR *)EngMalloc(length + 1, "ConvertUtf8ToExtendedAscii", 0);
	if (out == NULL)
		return NULL;
	size_t o = 0;
	for (const ENG_CHAR *p = text; *p;)
	{
		if ((unsigned char)*p < 128)
		{
			out[o++] = *p++;
			continue;
		}
		int bytes = 1;
		int index = GetExtendedAsciiCharNum(p, &bytes);
		if (index >= 0)
			out[o++] = (ENG_CHAR)(128 + index);
		p += bytes;
	}
	out[o] = 0;
	*allocated = 1;
	return out;
}

// Colours (HSV, desaturation, hex), a stable insertion sort, and line and field walking
// through a text held in memory.
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngUtils.h"

void EngMiscRGB2HSV(float r, float g, float b, float *h, float *s, float *v)
{
	float max = r > g ? (r > b ? r : b) : (g > b ? g : b);
	float min = r < g ? (r < b ? r : b) : (g < b ? g : b);
	float d = max - min;
	if (v)
		*v = max;
	if (s)
		*s = max == 0 ? 0 : d / max;
	if (!h)
		return;
	if (d == 0)
	{
		*h = 0.5f; // grey
		return;
	}
	float hue;
	if (max == r)
		hue = (g - b) / d + (b > g ? 6 : 0);
	else if (max == g)
		hue = (b - r) / d + 2;
	else
		hue = (r - g) / d + 4;
	*h = hue / 6;
}

void EngMiscDesaturateColour(_ColourRGB *colour, float amount)
{
	if (!colour || amount < 0 || amount > 1)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	float m = colour->r;
	if (colour->g < m)
		m = colour->g;
	if (colour->b < m)
		m = colour->b;
	colour->r = (colour->r - m) * (1 - amount) + m;
	colour->g = (colour->g - m) * (1 - amount) + m;
	colour->b = (colour->b - m) * (1 - amount) + m;
}

_ColourRGB *EngMiscHexColourToRGB(EngUInt32 hex)
{
	static _ColourRGB colour;
	colour.r = (float)((hex >> 16) & 0xFF) / 255.0f;
	colour.g = (float)((hex >> 8) & 0xFF) / 255.0f;
	colour.b = (float)(hex & 0xFF) / 255.0f;
	return &colour;
}

void EngMiscInsertionSort(void *base, int count, size_t element_size, EngMiscCompareFunc compare)
{
	if (!base || count < 2 || element_size == 0 || !compare)
		return;
	unsigned char *items = (unsigned char *)base;
	unsigned char *held = (unsigned char *)EngMalloc(element_size, __func__, 0);
	if (!held)
		return;
	for (int i = 1; i < count; i++)
	{
		memcpy(held, items + (size_t)i * element_size, element_size);
		int j = i - 1;
		// Only strictly greater elements move up, which keeps equal ones in order.
		while (j >= 0 && compare(items + (size_t)j * element_size, held) > 0)
			j--;
		if (j + 1 != i)
		{
			memmove(items + (size_t)(j + 2) * element_size, items + (size_t)(j + 1) * element_size,
			        (size_t)(i - j - 1) * element_size);
			memcpy(items + (size_t)(j + 1) * element_size, held, element_size);
		}
	}
	EngFree(held, 1, __func__);
}

namespace
{
// Copies the piece at *pos up to the separator into the buffer (cut to size - 1 characters,
// always terminated) and moves *pos past it. The text itself is never written.
char NextPiece(const char *data, int *pos, char separator, char *buffer, int size)
{
	const char *start = data + *pos;
	if (!*start)
	{
		buffer[0] = 0;
		return 0;
	}
	const char *end = strchr(start, separator);
	if (!end || !separator)
	{
		// The last piece: what fits is copied, and the walk goes on from there.
		size_t length = strlen(start);
		size_t copied = length > (size_t)size - 1 ? (size_t)size - 1 : length;
		memcpy(buffer, start, copied);
		buffer[copied] = 0;
		// A one-byte buffer takes nothing: skip the piece so that the walk still ends.
		*pos += (int)(copied ? copied : length);
		return 1;
	}
	size_t length = (size_t)(end - start);
	size_t copied = length > (size_t)size - 1 ? (size_t)size - 1 : length;
	memcpy(buffer, start, copied);
	buffer[copied] = 0;
	*pos += (int)length + 1;
	return end[1] ? 1 : 2;
}
} // namespace

char EngMiscGetLineFromData(_EngMiscGetLineFromDataInfo *info, char *buffer, int size)
{
	if (!info || !info->data)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters");
		return 0;
	}
	if (!buffer || size <= 0)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "No line.");
		return 0;
	}
	return NextPiece(info->data, &info->pos, '\n', buffer, size);
}

char EngMiscGetFieldFromData(_EngMiscGetFieldFromDataInfo *info, char *buffer, int size)
{
	if (!info || !info->data)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid parameters");
		return 0;
	}
	if (!buffer || size <= 0)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "No field.");
		return 0;
	}
	return NextPiece(info->data, &info->pos, info->separator, buffer, size);
}

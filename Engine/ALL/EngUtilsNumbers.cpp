// Numbers in text, the version and time texts, byte orders, hexadecimal and URL encoding.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMath.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngUtils.h"

namespace
{
// atoi's reading (blanks, sign, digits up to the first other character), kept within int.
int ReadInt(const char *text)
{
	// strtol rather than atoi, so that overflowing text is clamped. For example, "99999999999"
	// becomes INT_MAX, either through these tests or through strtol's own saturation where long is
	// 32 bits.
	long value = strtol(text, nullptr, 10);
	if (value > INT_MAX)
		return INT_MAX;
	if (value < INT_MIN)
		return INT_MIN;
	return (int)value;
}

// The shared body of the ranged readers: 1 with the value in range, else 0 with it clamped.
template <typename T>
char ReadRanged(const char *text, T *out, int lowest, int highest, const char *no_out, const char *function)
{
	// Without an out pointer nothing is written. Empty text writes 0 even when 0 is outside the
	// range.
	if (!out)
	{
		DebugErrorAlt(function, "%s", no_out);
		return 0;
	}
	if (!text || !text[0])
	{
		DebugErrorAlt(function, "No string.");
		*out = 0;
		return 0;
	}
	// The bounds arrive as int, so an unsigned 16-bit highest of 65535 stays positive. For
	// example, "300" read as an unsigned char with range 0 to 255 stores 255 and returns 0.
	int value = ReadInt(text);
	if (value < lowest)
	{
		DebugErrorAlt(function, "Value too low (%d < %d)", value, lowest);
		*out = (T)lowest;
		return 0;
	}
	if (value > highest)
	{
		DebugErrorAlt(function, "Value too high (%d > %d)", value, highest);
		*out = (T)highest;
		return 0;
	}
	*out = (T)value;
	return 1;
}

// These characters pass through unencoded, and every other byte becomes "%" followed by two hex
// digits.
inline bool IsUnreserved(unsigned char c)
{
	return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
	       c == '_' || c == '~';
}

// The shared body of the byte-order swaps: reverses the value's bytes in place and returns the
// value as it was (0 without one).
template <typename T>
T SwapInPlace(T *value)
{
	// Swaps bytes pairwise from the ends: 0 with 3 and 1 with 2 for four bytes. For example,
	// 0x11223344 becomes 0x44332211 in place while 0x11223344 is returned.
	if (!value)
		return 0;
	T old = *value;
	unsigned char *b = (unsigned char *)value;
	for (size_t i = 0; i < sizeof(T) / 2; i++)
	{
		unsigned char t = b[i];
		b[i] = b[sizeof(T) - 1 - i];
		b[sizeof(T) - 1 - i] = t;
	}
	return old;
}
} // namespace

char EngMiscGetIntFromString(const char *text, int *int_out, int lowest, int highest)
{
	return ReadRanged(text, int_out, lowest, highest, "No int_out.", __PRETTY_FUNCTION__);
}

char EngMiscGetInt16FromString(const char *text, EngInt16 *out_val, EngInt16 lowest, EngInt16 highest)
{
	return ReadRanged(text, out_val, lowest, highest, "No out_val.", __PRETTY_FUNCTION__);
}

char EngMiscGetUInt16FromString(const char *text, EngUInt16 *out_val, EngUInt16 lowest, EngUInt16 highest)
{
	return ReadRanged(text, out_val, lowest, highest, "No out_val.", __PRETTY_FUNCTION__);
}

char EngMiscGetCharFromString(const char *text, char *out_val, char lowest, char highest)
{
	return ReadRanged(text, out_val, lowest, highest, "No out_val.", __PRETTY_FUNCTION__);
}

char EngMiscGetUCharFromString(const char *text, unsigned char *out_val, unsigned char lowest, unsigned char highest)
{
	return ReadRanged(text, out_val, lowest, highest, "No out_val.", __PRETTY_FUNCTION__);
}

const char *EngMiscGetStringFromInt32(EngInt32 value)
{
	// 16 bytes hold the longest value, "-2147483648", which is 11 characters plus the terminator.
	static char text[16];
	snprintf(text, sizeof(text), "%d", value);
	return text;
}

const char *EngMiscGetVersionAsString(float version)
{
	static char text[24];
	// The value is rounded to hundredths. 1.5 matches its rounding and gives "1.50". About 1.234
	// rounds to 1.23, leaving a thousandths part of 4, and gives "1.23.4".
	float rounded = (float)EngMathRound(version * 100.0f) / 100.0f;
	if (rounded == version)
		snprintf(text, sizeof(text), "%.2f", version);
	else
		snprintf(text, sizeof(text), "%.2f.%d", rounded, EngMathRound((version - rounded) * 1000.0f));
	return text;
}

void EngMiscGetTimeStringFromSeconds(int seconds, char with_seconds, char *buffer, int size)
{
	if (!buffer || size < 2)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "No out_string.");
		return;
	}
	// For example, 3725 seconds gives "1:02:05", or "1:02" without seconds. Hours are not wrapped
	// at 24.
	int hours = seconds / 3600, minutes = (seconds / 60) % 60, secs = seconds % 60;
	if (with_seconds)
		snprintf(buffer, (size_t)size, "%d:%02d:%02d", hours, minutes, secs);
	else
		snprintf(buffer, (size_t)size, "%d:%02d", hours, minutes);
}

EngUInt32 EngMiscConvertFourCharsToNumber(const unsigned char *four)
{
	if (!four)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	// The first byte goes high, so 'M','A','I','N' gives 0x4D41494E, the same as ENG_FOUR_CHAR_ID.
	return ((EngUInt32)four[0] << 24) | ((EngUInt32)four[1] << 16) | ((EngUInt32)four[2] << 8) | (EngUInt32)four[3];
}

char EngMiscConvertNumberToFourChars(EngUInt32 number, unsigned char *four)
{
	if (!four)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	four[0] = (unsigned char)(number >> 24);
	four[1] = (unsigned char)(number >> 16);
	four[2] = (unsigned char)(number >> 8);
	four[3] = (unsigned char)number;
	return 1;
}

unsigned int EngMiscSwapWords(unsigned int *value) { return SwapInPlace(value); }
int EngMiscSwapWords(int *value) { return SwapInPlace(value); }
float EngMiscSwapWords(float *value) { return SwapInPlace(value); }
EngUInt16 EngMiscSwapBytes(EngUInt16 *value) { return SwapInPlace(value); }
EngInt16 EngMiscSwapBytes(EngInt16 *value) { return SwapInPlace(value); }

char EngMiscSwapMemory(void *a, void *b, size_t size)
{
	if (!a || !b || size == 0)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	// The swap goes through a heap copy of a, so any size works without a fixed buffer.
	void *copy = EngMalloc(size, __func__, 0);
	if (!copy)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_OUT_OF_MEMORY);
		return 0;
	}
	memcpy(copy, a, size);
	memmove(a, b, size);
	memcpy(b, copy, size);
	EngFree(copy, 1, __func__);
	return 1;
}

// Negative n is folded into 0 to 15, so -1 gives 'f' and 17 gives '1'.
char EngMiscConvertNumberToHexCharacter(int n) { return "0123456789abcdef"[((n % 16) + 16) % 16]; }

// Upper-case letters are folded first, so 'F' and 'f' both give 15.
int EngMiscConvertHexCharacterToNumber(char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'A' && c <= 'Z')
		c = (char)(c - 'A' + 'a');
	return c - 'a' + 10;
}

char *EngMiscUrlEncodeString(const char *text)
{
	if (!text)
		return nullptr;
	size_t length = strlen(text);
	// The worst case is every byte becoming three characters, plus the terminator. For example, "a
	// b" becomes "a%20b", with lower-case hex digits.
	char *out = (char *)malloc(length * 3 + 1);
	if (!out)
		return nullptr;
	char *o = out;
	for (const unsigned char *p = (const unsigned char *)text; *p; p++)
	{
		if (IsUnreserved(*p))
			*o++ = (char)*p;
		else
		{
			*o++ = '%';
			*o++ = EngMiscConvertNumberToHexCharacter(*p >> 4);
			*o++ = EngMiscConvertNumberToHexCharacter(*p & 15);
		}
	}
	*o = 0;
	return out;
}

char *EngMiscUrlDecodeString(const char *text)
{
	if (!text)
		return nullptr;
	size_t length = strlen(text);
	// The output is never longer than the input, since "%XX" shrinks to one byte and "+" becomes a
	// space.
	char *out = (char *)malloc(length + 1);
	if (!out)
		return nullptr;
	char *o = out;
	for (size_t i = 0; i < length; i++)
	{
		char c = text[i];
		if (c == '+')
			*o++ = ' ';
		else if (c == '%')
		{
			// A "%" without two characters after it is dropped; what follows is copied.
			if (i + 2 < length)
			{
				*o++ = (char)(EngMiscConvertHexCharacterToNumber(text[i + 1]) * 16 +
				              EngMiscConvertHexCharacterToNumber(text[i + 2]));
				i += 2;
			}
		}
		else
			*o++ = c;
	}
	*o = 0;
	return out;
}

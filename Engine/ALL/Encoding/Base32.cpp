// Base32 packing of bytes into 5-bit values, most significant bits first.

#include "Engine/ALL/Encoding/Base32.h"

#include <stddef.h>
#include <string.h>

// Packs five bytes big-endian into a 40-bit value and takes `values` 5-bit pieces from the top.
// Piece i is bits 39-5i down to 35-5i, so piece 0 is the first byte's top five bits.
static void EncodeGroup(const unsigned char *in5, unsigned char *out8, int values)
{
	unsigned long long v = 0;
	for (int i = 0; i < 5; i++)
		v = (v << 8) | in5[i];
	for (int i = 0; i < values; i++)
		out8[i] = (unsigned char)((v >> (35 - 5 * i)) & 31);
}

// The output holds GetEncode32Length(count) values in the range 0 to 31, not characters. Map32
// turns them into an alphabet's characters afterwards, and no terminator is written.
bool Base32::Encode32(const unsigned char *input, int count, unsigned char *output)
{
	if (input == NULL || count < 1 || output == NULL)
		return false;
	int whole = count / 5;
	for (int g = 0; g < whole; g++)
		EncodeGroup(input + 5 * g, output + 8 * g, 8);
	int r = count % 5;
	if (r)
	{
		unsigned char last[5] = {0, 0, 0, 0, 0};
		memcpy(last, input + 5 * whole, (size_t)r);
		// A short tail is padded with zero bytes and gives only (8r+4)/5 values. For example, r=2
		// carries 16 bits, and (16+4)/5=4 values, the last of which holds one real bit and four
		// zero bits.
		EncodeGroup(last, output + 8 * whole, (8 * r + 4) / 5);
	}
	return true;
}

static bool DecodeGroup(const unsigned char *in8, unsigned char *out5, int bytes)
{
	unsigned long long v = 0;
	for (int i = 0; i < 8; i++)
	{
		// Any value above 31 fails the whole decode, so mapped characters must go through Unmap32
		// first.
		if (in8[i] > 31)
			return false;
		v = (v << 5) | in8[i];
	}
	for (int i = 0; i < bytes; i++)
		out5[i] = (unsigned char)((v >> (32 - 8 * i)) & 255);
	return true;
}

bool Base32::Decode32(const unsigned char *input, int count, unsigned char *output)
{
	if (input == NULL || count < 1 || output == NULL)
		return false;
	int whole = count / 8;
	for (int g = 0; g < whole; g++)
		if (!DecodeGroup(input + 8 * g, output + 5 * g, 5))
			return false;
	int r = count % 8;
	if (r)
	{
		unsigned char last[8] = {0, 0, 0, 0, 0, 0, 0, 0};
		memcpy(last, input + 8 * whole, (size_t)r);
		// A tail of r values yields 5r/8 whole bytes, and the leftover bits are dropped. For
		// example, r=4 carries 20 bits, which gives 2 bytes.
		if (!DecodeGroup(last, output + 5 * whole, (5 * r) / 8))
			return false;
	}
	return true;
}

bool Base32::Map32(unsigned char *buffer, int count, const unsigned char *alphabet)
{
	if (buffer == NULL || count < 1 || alphabet == NULL)
		return false;
	for (int i = 0; i < count; i++)
	{
		if (buffer[i] > 31)
			return false;
		buffer[i] = alphabet[buffer[i]];
	}
	return true;
}

bool Base32::Unmap32(unsigned char *buffer, int count, const unsigned char *alphabet)
{
	if (buffer == NULL || count < 1 || alphabet == NULL)
		return false;
	// The zero-filled table makes any byte outside the alphabet decode to 0, the same value as
	// alphabet[0], with no failure. If the alphabet repeats a character, the later index wins.
	unsigned char reverse[256];
	memset(reverse, 0, sizeof(reverse));
	for (int i = 0; i < 32; i++)
		reverse[alphabet[i]] = (unsigned char)i;
	for (int i = 0; i < count; i++)
		buffer[i] = reverse[buffer[i]];
	return true;
}

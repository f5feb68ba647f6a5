// Base64 encoding and decoding over the standard alphabet.

#include "Engine/ALL/Encoding/Base64.h"

#include <stddef.h>

// There are 65 characters: the 64 digits plus '=' at index 64, so the padding character also gets
// a reverse entry.
const char Base64::BASE64_TABLE[66] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
char Base64::BASE64_RTABLE[256];
// The only purpose of dummy is that its static initialiser calls create_map once.
char Base64::dummy = Base64::create_map();

char Base64::create_map()
{
	// Bytes outside the table keep 0, the value of 'A', so Decode turns stray characters into zero
	// bits without reporting them.
	for (int i = 0; i < 256; i++)
		BASE64_RTABLE[i] = 0;
	for (int i = 0; i < 65; i++)
		BASE64_RTABLE[(unsigned char)BASE64_TABLE[i]] = (char)i;
	return 1;
}

// One group of up to three bytes as four characters; a short last group is padded with '='.
static void EncodeGroup(const unsigned char *in3, int bytes, char *out4)
{
	// Missing bytes count as zero, so the partial digit holds only real bits. For example, the
	// single byte 0x4D gives 19 ('T'), then 16 ('Q'), then "==", which makes "TQ==".
	unsigned b0 = in3[0], b1 = bytes > 1 ? in3[1] : 0, b2 = bytes > 2 ? in3[2] : 0;
	out4[0] = Base64::BASE64_TABLE[b0 >> 2];
	out4[1] = Base64::BASE64_TABLE[((b0 & 3) << 4) | (b1 >> 4)];
	out4[2] = bytes > 1 ? Base64::BASE64_TABLE[((b1 & 15) << 2) | (b2 >> 6)] : '=';
	out4[3] = bytes > 2 ? Base64::BASE64_TABLE[b2 & 63] : '=';
}

void Base64::Encode(const unsigned char *input, int count, char *output)
{
	if (input == NULL || count < 1 || output == NULL)
		return;
	// Every three input bytes fill four characters. The output needs getEncodeLength(count) bytes
	// and receives no terminator.
	for (int i = 0; i < count; i += 3)
		EncodeGroup(input + i, count - i < 3 ? count - i : 3, output + 4 * (i / 3));
}

void Base64::Decode(const char *input, int count, unsigned char *output, int &decoded_count)
{
	// Only an empty input sets decoded_count on the early exits. The rejects below leave it as the
	// caller set it.
	if (count == 0)
	{
		decoded_count = 0;
		return;
	}
	if (input == NULL || output == NULL || count < 0 || count % 4 != 0)
		return;

	decoded_count = 0;
	for (int i = 0; i < count; i += 4)
	{
		unsigned a = (unsigned char)BASE64_RTABLE[(unsigned char)input[i]];
		unsigned b = (unsigned char)BASE64_RTABLE[(unsigned char)input[i + 1]];
		unsigned c = (unsigned char)BASE64_RTABLE[(unsigned char)input[i + 2]];
		unsigned d = (unsigned char)BASE64_RTABLE[(unsigned char)input[i + 3]];
		int bytes = 3;
		// For example, "TQ==" sets bytes to 1, so decoded_count grows by 1 rather than 3 and only
		// one byte is written.
		if (i + 4 == count)
		{
			// Padding counts only in the last group.
			if (input[i + 2] == '=')
				bytes = 1;
			else if (input[i + 3] == '=')
				bytes = 2;
		}
		// The first byte takes all six bits of a and the top two of b. The masks keep c and d to
		// their low bits even when they come from the pad entry 64.
		output[decoded_count] = (unsigned char)((a << 2) + ((b >> 4) & 3));
		if (bytes > 1)
			output[decoded_count + 1] = (unsigned char)((b << 4) | ((c >> 2) & 15));
		if (bytes > 2)
			output[decoded_count + 2] = (unsigned char)((c << 6) | d);
		decoded_count += bytes;
	}
}

void Base64::Decode(const char *input, int count, unsigned char *output)
{
	int decoded_count = 0;
	Decode(input, count, output, decoded_count);
}

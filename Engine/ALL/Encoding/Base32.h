// Bytes to 5-bit values and back, and the mapping of values through a caller's 32-character
// alphabet.
#ifndef ENG_BASE32_H
#define ENG_BASE32_H

class Base32
{
public:
	static int GetEncode32Length(int count) { return (int)((8LL * count + 4) / 5); }
	static int GetDecode32Length(int count) { return (int)((5LL * count) / 8); }

	static bool Encode32(const unsigned char *input, int count, unsigned char *output);
	static bool Decode32(const unsigned char *input, int count, unsigned char *output);
	static bool Map32(unsigned char *buffer, int count, const unsigned char *alphabet);
	static bool Unmap32(unsigned char *buffer, int count, const unsigned char *alphabet);
};

#endif

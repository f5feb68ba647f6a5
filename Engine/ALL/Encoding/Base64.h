// Standard Base64 (RFC 4648 alphabet and padding, no line breaks). The caller sizes the output
// with the length functions and provides it.
#ifndef ENG_BASE64_H
#define ENG_BASE64_H

class Base64
{
public:
	static const char BASE64_TABLE[66];
	static char BASE64_RTABLE[256];
	static char dummy;

	// Builds the reverse table; runs once before the program's main code.
	static char create_map();
	static Base64 *getInstance() { return new Base64(); }

	static int getEncodeLength(int count) { return 4 * ((count + 2) / 3); }
	static int getDecodeLength(int count) { return (int)((3LL * count) / 4); }
	static int getNumberOfPaddingChars(int count) { return count % 3 == 0 ? 0 : 3 - (count % 3); }

	void Encode(const unsigned char *input, int count, char *output);
	void Decode(const char *input, int count, unsigned char *output, int &decoded_count);
	void Decode(const char *input, int count, unsigned char *output);
};

#endif

// The packing chains: encrypt (Blowfish), compress (deflate at level 9, zlib wrapper), encode
// (Base64 with URL-safe characters), and their reverses.

#include "Engine/ALL/Compression/EngZlibPack.h"
#include "Engine/ALL/Compression/EngZlib.h"
#include "Engine/ALL/Encoding/Base32.h"
#include "Engine/ALL/Encoding/Base64.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngEncryption.h"
#include "Engine/ALL/EngMemory.h"

#include <ctype.h>
#include <string.h>

// No "0", "1", "I" or "O": they are easily mistaken when typed.
const char eng_zlib_base32_alphabet[33] = "KM3QW7ZXH4BCR9ANT2VJD5YFPU6GES8L";

// Both look like the "L" of the alphabet.
#define BASE32_LOOKALIKE_1 'I'
#define BASE32_LOOKALIKE_2 '1'
#define BASE32_LOOKALIKE_TARGET 'L'

// Rewrites in place the three Base64 characters that need escaping in URLs, '+' to '-', '/' to '.'
// and '=' to '_'; a NULL text is ignored.
void EngZlibConvertBase64CharsToUrlFriendlyChars(char *text)
{
	if (text == NULL)
		return;
	for (; *text; text++)
	{
		if (*text == '+')
			*text = '-';
		else if (*text == '/')
			*text = '.';
		else if (*text == '=')
			*text = '_';
	}
}

// Also converts any '-', '.' or '_' the text already held, so the mapping only round-trips on text
// produced by the forward conversion.
void EngZlibConvertUrlFriendlyCharsToBase64Chars(char *text)
{
	if (text == NULL)
		return;
	for (; *text; text++)
	{
		if (*text == '-')
			*text = '+';
		else if (*text == '.')
			*text = '/';
		else if (*text == '_')
			*text = '=';
	}
}

// Returns a new buffer holding only alphabet characters: input is upper-cased, 'I' and '1' become
// 'L', and anything else outside the alphabet, such as spaces, dashes or 'O', is dropped. For
// example "km3-q w" gives "KM3QW". The output is never longer than the input, so strlen + 1 bytes
// suffice.
char *EngZlibTrimBase32String(const char *text)
{
	if (text == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return NULL;
	}
	char *out = (char *)EngMalloc(strlen(text) + 1, "EngZlibTrimBase32String", 1);
	if (out == NULL)
		return NULL;
	size_t n = 0;
	for (const char *p = text; *p; p++)
	{
		char c = (char)toupper((unsigned char)*p);
		if (c == BASE32_LOOKALIKE_1 || c == BASE32_LOOKALIKE_2)
			c = BASE32_LOOKALIKE_TARGET;
		// strchr also matches the terminating zero, which the c != 0 test keeps out of the output.
		if (strchr(eng_zlib_base32_alphabet, c) != NULL && c != 0)
			out[n++] = c;
	}
	out[n] = 0;
	return out;
}

// A zero-filled copy of the data with a zero byte after it, enciphered in place.
static unsigned char *CopyAndCipher(const char *function, const char *key, const void *data, EngUInt32 size,
                                    char encrypt)
{
	unsigned char *copy = (unsigned char *)EngMalloc((size_t)size + 1, function, 1);
	if (copy == NULL)
		return NULL;
	memcpy(copy, data, size);
	// The cipher works on the copy, so the caller's data is left untouched; on failure the copy is
	// freed and NULL returned.
	char ok = encrypt ? EngEncryptionEncryptDataUsingBlowfishEncryption(key, copy, size)
	                  : EngEncryptionDecryptDataUsingBlowfishEncryption(key, copy, size);
	if (!ok)
	{
		DebugErrorAlt(function, encrypt ? "Could not encrpyt data." : "Could not decrpyt data.");
		EngFree(copy, 1, NULL);
		return NULL;
	}
	return copy;
}

// Deflates into a new zero-filled block of the given capacity (and a zero byte after it).
static unsigned char *Compress(const char *function, const void *data, EngUInt32 size, EngUInt32 capacity,
                               EngUInt32 *compressed_size)
{
	// The capacity is chosen by the caller; deflate fails, and this returns NULL, if the
	// compressed stream would not fit.
	unsigned char *out = (unsigned char *)EngMalloc((size_t)capacity + 1, function, 1);
	if (out == NULL)
		return NULL;
	EngUInt32 out_size = capacity;
	// Level -1 becomes 9 in EngZlibDeflateData, and gzip 0 selects the zlib wrapper that Inflate
	// below expects.
	if (!EngZlibDeflateData(data, size, out, &out_size, -1, 0))
	{
		DebugErrorAlt(function, "Could not delfate data.");
		EngFree(out, 1, NULL);
		return NULL;
	}
	out[out_size] = 0;
	*compressed_size = out_size;
	return out;
}

// Prefix, then the URL-safe Base64 text of the bytes, then a zero byte.
static char *EncodeWithPrefix(const char *function, const unsigned char *bytes, EngUInt32 count,
                              EngUInt32 prefix_length, const char *prefix)
{
	// The codec is deleted on every path out of this function.
	Base64 *codec = Base64::getInstance();
	if (codec == NULL)
	{
		DebugErrorAlt(function, "No base64.");
		return NULL;
	}
	EngUInt32 encoded_length = (EngUInt32)Base64::getEncodeLength((int)count);
	if (encoded_length == 0)
	{
		DebugErrorAlt(function, "No encoded data.");
		delete codec;
		return NULL;
	}
	char *out = (char *)EngMalloc((size_t)encoded_length + 1 + prefix_length, function, 1);
	if (out == NULL)
	{
		delete codec;
		return NULL;
	}
	// The encoder then writes straight after the first prefix_length bytes, so the prefix carries
	// no zero of its own.
	if (prefix_length)
		strncpy(out, prefix, prefix_length);
	codec->Encode(bytes, (int)count, out + prefix_length);
	out[prefix_length + encoded_length] = 0;
	delete codec;
	// Only the encoded part is converted, so a prefix containing '+', '/' or '=' keeps those
	// characters.
	EngZlibConvertBase64CharsToUrlFriendlyChars(out + prefix_length);
	return out;
}

// Decodes a URL-safe Base64 text of the given length. A length that is not a multiple of 4
// decodes to nothing and returns NULL without a message.
static unsigned char *Decode(const char *function, const char *text, EngUInt32 text_length, EngUInt32 *decoded_count)
{
	// Works on a copy because text is const and the URL-friendly characters must be turned back in
	// place before Base64 decoding.
	char *copy = (char *)EngMalloc((size_t)text_length + 1, function, 1);
	if (copy == NULL)
		return NULL;
	memcpy(copy, text, text_length);
	EngZlibConvertUrlFriendlyCharsToBase64Chars(copy);

	Base64 *codec = Base64::getInstance();
	if (codec == NULL)
	{
		DebugErrorAlt(function, "No base64.");
		EngFree(copy, 1, NULL);
		return NULL;
	}
	EngUInt32 capacity = (EngUInt32)Base64::getDecodeLength((int)text_length);
	if (capacity == 0)
	{
		DebugErrorAlt(function, "No decoded data.");
		delete codec;
		EngFree(copy, 1, NULL);
		return NULL;
	}
	unsigned char *out = (unsigned char *)EngMalloc((size_t)capacity + 1, function, 1);
	if (out == NULL)
	{
		delete codec;
		EngFree(copy, 1, NULL);
		return NULL;
	}
	int count = 0;
	codec->Decode(copy, (int)text_length, out, count);
	delete codec;
	EngFree(copy, 1, NULL);
	// A decode that produced no bytes counts as failure; the output buffer is released and no
	// message is logged.
	if (count <= 0)
	{
		EngFree(out, 1, NULL);
		return NULL;
	}
	// The zero after the decoded bytes lets text results be used as C strings, as
	// EngZlibDecodeStringFromBase64 does.
	out[count] = 0;
	*decoded_count = (EngUInt32)count;
	return out;
}

static unsigned char *Inflate(const char *function, const void *data, EngUInt32 size, EngUInt32 *inflated_size)
{
	unsigned char *out = (unsigned char *)EngZlibInflateData(data, size, inflated_size, 0);
	if (out == NULL)
		DebugErrorAlt(function, "Could not inflate data.");
	return out;
}

// The checks shared by the chains that start from a text.
static char TextIsUsable(const char *function, const char *text)
{
	// Also rejects a text whose first byte is above 127, so a string starting with a non-ASCII
	// byte fails with "No data."
	if (text == NULL || text[0] == 0 || (unsigned char)text[0] > 127)
	{
		DebugErrorAlt(function, "No data.");
		return 0;
	}
	return 1;
}

static char PrefixIsValid(const char *function, EngUInt32 prefix_length, const char *prefix)
{
	// Length and pointer must agree: both set, or length 0 with a NULL prefix.
	if ((prefix_length != 0 && prefix == NULL) || (prefix_length == 0 && prefix != NULL))
	{
		DebugStandardError(function, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	return 1;
}

static char KeyIsUsable(const char *function, const char *key)
{
	if (key == NULL)
	{
		DebugErrorAlt(function, "No cipher");
		return 0;
	}
	return 1;
}

static char DataIsUsable(const char *function, const void *data, EngUInt32 size)
{
	if (data == NULL || size == 0)
	{
		DebugErrorAlt(function, "No data.");
		return 0;
	}
	return 1;
}

// Deciphers the block in place and hands it back with its size; frees it when that fails.
static void *DecipherInPlace(const char *function, const char *key, unsigned char *data, EngUInt32 size,
                             EngUInt32 *size_out)
{
	// On failure the block the caller handed over is freed here, so callers must not free it
	// again; on success the same pointer comes back.
	if (!EngEncryptionDecryptDataUsingBlowfishEncryption(key, data, size))
	{
		DebugErrorAlt(function, "Could not decrpyt data.");
		EngFree(data, 1, NULL);
		return NULL;
	}
	if (size_out)
		*size_out = size;
	return data;
}

// The last two steps of the chains that end in the original data: inflate, then decipher.
static void *InflateAndDecipher(const char *function, const char *key, const void *data, EngUInt32 size,
                                EngUInt32 *size_out)
{
	// The inflated buffer is new, so the caller's data stays intact and remains the caller's to
	// free, while the result owns the deciphered bytes.
	EngUInt32 inflated_size = 0;
	unsigned char *inflated = Inflate(function, data, size, &inflated_size);
	if (inflated == NULL)
		return NULL;
	return DecipherInPlace(function, key, inflated, inflated_size, size_out);
}

// Encrypts first and compresses the ciphertext second; the decoding chains undo this as inflate
// then decrypt. The unnamed char parameter is not read, and the result is the prefix followed by
// URL-friendly Base64 text.
char *EngZlibEncryptCompressAndEncodeToBase64Data(const char *key, const void *data, EngUInt32 size, char,
                                                  EngUInt32 prefix_length, const char *prefix)
{
	if (!KeyIsUsable(ENG_FUNC, key) || !DataIsUsable(ENG_FUNC, data, size))
		return NULL;
	if (!PrefixIsValid(ENG_FUNC, prefix_length, prefix))
		return NULL;

	unsigned char *encrypted = CopyAndCipher(ENG_FUNC, key, data, size, 1);
	if (encrypted == NULL)
		return NULL;
	EngUInt32 compressed_size = 0;
	// Output capacity is twice the input size; a larger compressed result makes the call fail.
	unsigned char *compressed = Compress(ENG_FUNC, encrypted, size, 2 * size, &compressed_size);
	EngFree(encrypted, 1, NULL);
	if (compressed == NULL)
		return NULL;
	char *text = EncodeWithPrefix(ENG_FUNC, compressed, compressed_size, prefix_length, prefix);
	EngFree(compressed, 1, NULL);
	return text;
}

void *EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt(const char *key, const char *text, EngUInt32 *size_out)
{
	if (size_out)
		*size_out = 0;
	if (!KeyIsUsable(ENG_FUNC, key))
		return NULL;
	if (!TextIsUsable(ENG_FUNC, text))
		return NULL;

	EngUInt32 decoded_size = 0;
	unsigned char *decoded = Decode(ENG_FUNC, text, (EngUInt32)strlen(text), &decoded_size);
	if (decoded == NULL)
		return NULL;
	// decoded remains this function's to free, whatever InflateAndDecipher returns.
	void *data = InflateAndDecipher(ENG_FUNC, key, decoded, decoded_size, size_out);
	EngFree(decoded, 1, NULL);
	return data;
}

// Base32 counterpart of the chain above: the text is trimmed to the custom alphabet, mapped back
// to values and decoded, then inflated and deciphered.
void *EngZlibDecodeDataFromBase32UncompressItAndDecrpytIt(const char *key, const char *text, EngUInt32 *size_out)
{
	if (size_out)
		*size_out = 0;
	if (!KeyIsUsable(ENG_FUNC, key))
		return NULL;
	// Unlike TextIsUsable, bytes above 127 are allowed here, since trimming drops them.
	if (text == NULL || text[0] == 0)
	{
		DebugErrorAlt(ENG_FUNC, "No data.");
		return NULL;
	}
	char *trimmed = EngZlibTrimBase32String(text);
	if (trimmed == NULL)
		return NULL;
	int kept = (int)strlen(trimmed);
	int decoded_size = Base32::GetDecode32Length(kept);
	if (decoded_size == 0)
	{
		DebugErrorAlt(ENG_FUNC, "No decoded len.");
		EngFree(trimmed, 1, NULL);
		return NULL;
	}
	unsigned char *decoded = (unsigned char *)EngMalloc((size_t)decoded_size + 1, ENG_FUNC, 1);
	if (decoded == NULL)
	{
		EngFree(trimmed, 1, NULL);
		return NULL;
	}
	// values aliases trimmed, so Unmap32 and Decode32 both work on that buffer, which is freed
	// only after both return.
	unsigned char *values = (unsigned char *)trimmed;
	if (!Base32::Unmap32(values, kept, (const unsigned char *)eng_zlib_base32_alphabet) ||
	    !Base32::Decode32(values, kept, decoded))
	{
		EngFree(trimmed, 1, NULL);
		EngFree(decoded, 1, NULL);
		return NULL;
	}
	EngFree(trimmed, 1, NULL);
	decoded[decoded_size] = 0;

	void *data = InflateAndDecipher(ENG_FUNC, key, decoded, (EngUInt32)decoded_size, size_out);
	EngFree(decoded, 1, NULL);
	return data;
}

// The same chain without the compression step, so the Base64 text is of the ciphertext itself.
char *EngZlibEncryptAndEncodeToBase64Data(const char *key, const void *data, EngUInt32 size, EngUInt32 prefix_length,
                                          const char *prefix)
{
	if (!KeyIsUsable(ENG_FUNC, key) || !DataIsUsable(ENG_FUNC, data, size))
		return NULL;
	if (!PrefixIsValid(ENG_FUNC, prefix_length, prefix))
		return NULL;
	unsigned char *encrypted = CopyAndCipher(ENG_FUNC, key, data, size, 1);
	if (encrypted == NULL)
		return NULL;
	char *text = EncodeWithPrefix(ENG_FUNC, encrypted, size, prefix_length, prefix);
	EngFree(encrypted, 1, NULL);
	return text;
}

void *EngZlibDecodeDataFromBase64AndDecrpytIt(const char *key, const char *text, EngUInt32 *size_out)
{
	if (size_out)
		*size_out = 0;
	if (!KeyIsUsable(ENG_FUNC, key))
		return NULL;
	if (!TextIsUsable(ENG_FUNC, text))
		return NULL;
	EngUInt32 decoded_size = 0;
	unsigned char *decoded = Decode(ENG_FUNC, text, (EngUInt32)strlen(text), &decoded_size);
	if (decoded == NULL)
		return NULL;
	// decoded is handed over whole: on success it is the result, on failure DecipherInPlace frees
	// it.
	return DecipherInPlace(ENG_FUNC, key, decoded, decoded_size, size_out);
}

// Compresses without encryption, for EngZlibDecodeDataFromBase64AndUncompressIt to reverse; the
// unnamed char parameter is not read.
char *EngZlibCompressAndEncodeToBase64Data(const void *data, EngUInt32 size, char)
{
	if (!DataIsUsable(ENG_FUNC, data, size))
		return NULL;
	EngUInt32 compressed_size = 0;
	unsigned char *compressed = Compress(ENG_FUNC, data, size, 2 * size, &compressed_size);
	if (compressed == NULL)
		return NULL;
	char *text = EncodeWithPrefix(ENG_FUNC, compressed, compressed_size, 0, NULL);
	EngFree(compressed, 1, NULL);
	return text;
}

void *EngZlibDecodeDataFromBase64AndUncompressIt(const char *text, EngUInt32 text_length, EngUInt32 *size_out)
{
	if (size_out)
		*size_out = 0;
	if (!TextIsUsable(ENG_FUNC, text))
		return NULL;
	// text_length comes from the caller rather than strlen, so it is checked on its own;
	// TextIsUsable only looked at the first byte.
	if (text_length == 0)
	{
		DebugErrorAlt(ENG_FUNC, "No data.");
		return NULL;
	}
	EngUInt32 decoded_size = 0;
	unsigned char *decoded = Decode(ENG_FUNC, text, text_length, &decoded_size);
	if (decoded == NULL)
		return NULL;
	EngUInt32 inflated_size = 0;
	unsigned char *inflated = Inflate(ENG_FUNC, decoded, decoded_size, &inflated_size);
	EngFree(decoded, 1, NULL);
	if (inflated == NULL)
		return NULL;
	if (size_out)
		*size_out = inflated_size;
	return inflated;
}

char *EngZlibEncodeDataToBase64(const void *data, EngUInt32 size)
{
	if (!DataIsUsable(ENG_FUNC, data, size))
		return NULL;
	return EncodeWithPrefix(ENG_FUNC, (const unsigned char *)data, size, 0, NULL);
}

char *EngZlibGetBase64StringForData(const void *data, EngUInt32 size)
{
	return EngZlibEncodeDataToBase64(data, size);
}

void *EngZlibDecodeDataFromBase64(const char *text, EngUInt32 text_length, EngUInt32 *size_out)
{
	if (size_out)
		*size_out = 0;
	if (!TextIsUsable(ENG_FUNC, text))
		return NULL;
	if (text_length == 0)
	{
		DebugErrorAlt(ENG_FUNC, "No data.");
		return NULL;
	}
	EngUInt32 decoded_size = 0;
	unsigned char *decoded = Decode(ENG_FUNC, text, text_length, &decoded_size);
	if (decoded != NULL && size_out)
		*size_out = decoded_size;
	return decoded;
}

// Encodes strlen + 1 bytes, so the terminating zero travels inside the Base64 text;
// EngZlibGetBase64StringForString below leaves it out.
char *EngZlibEncodeStringToBase64(const char *string)
{
	if (string == NULL || string[0] == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return NULL;
	}
	return EngZlibEncodeDataToBase64(string, (EngUInt32)strlen(string) + 1);
}

char *EngZlibGetBase64StringForString(const char *string)
{
	// An empty string reaches EngZlibEncodeDataToBase64 with size 0 and is refused there with "No
	// data."
	if (string == NULL)
	{
		DebugErrorAlt(ENG_FUNC, "No string.");
		return NULL;
	}
	return EngZlibEncodeDataToBase64(string, (EngUInt32)strlen(string));
}

char *EngZlibDecodeStringFromBase64(const char *string)
{
	if (string == NULL || string[0] == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return NULL;
	}
	// Decode puts a zero after the decoded bytes, so the result is a C string whether or not the
	// encoded data held its own terminator.
	return (char *)EngZlibDecodeDataFromBase64(string, (EngUInt32)strlen(string), NULL);
}

// Binary counterpart of the first chain: encrypt then deflate, with the compressed size written to
// size_out; the unnamed char parameter is not read.
void *EngZlibEncryptAndCompressData(const char *key, const void *data, EngUInt32 size, EngUInt32 *size_out, char)
{
	if (!KeyIsUsable(ENG_FUNC, key) || !DataIsUsable(ENG_FUNC, data, size))
		return NULL;
	if (size_out == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return NULL;
	}
	unsigned char *encrypted = CopyAndCipher(ENG_FUNC, key, data, size, 1);
	if (encrypted == NULL)
		return NULL;
	EngUInt32 compressed_size = 0;
	unsigned char *compressed = Compress(ENG_FUNC, encrypted, size, 2 * size, &compressed_size);
	EngFree(encrypted, 1, NULL);
	if (compressed != NULL)
		*size_out = compressed_size;
	return compressed;
}

void *EngZlibCompressData(const void *data, EngUInt32 size, EngUInt32 *size_out, char)
{
	if (!DataIsUsable(ENG_FUNC, data, size))
		return NULL;
	if (size_out == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return NULL;
	}
	EngUInt32 compressed_size = 0;
	// The extra 100 bytes over twice the input leave room for the zlib header and trailer even
	// when the input is a single byte.
	unsigned char *compressed = Compress(ENG_FUNC, data, size, 2 * size + 100, &compressed_size);
	if (compressed != NULL)
		*size_out = compressed_size;
	return compressed;
}

void *EngZlibUncompressData(const void *data, EngUInt32 size, EngUInt32 *size_out)
{
	if (size_out)
		*size_out = 0;
	if (!DataIsUsable(ENG_FUNC, data, size))
		return NULL;
	EngUInt32 inflated_size = 0;
	unsigned char *inflated = Inflate(ENG_FUNC, data, size, &inflated_size);
	if (inflated != NULL && size_out)
		*size_out = inflated_size;
	return inflated;
}

// Reverses EngZlibEncryptAndCompressData; the caller keeps ownership of data.
void *EngZlibUncompressDataAndDecrpytIt(const char *key, const void *data, EngUInt32 size, EngUInt32 *size_out)
{
	if (size_out)
		*size_out = 0;
	if (!KeyIsUsable(ENG_FUNC, key) || !DataIsUsable(ENG_FUNC, data, size))
		return NULL;
	return InflateAndDecipher(ENG_FUNC, key, data, size, size_out);
}

// Validates key and data before making the ciphered copy; encrypt chooses the direction.
static void *CipherCopy(const char *function, const char *key, const void *data, EngUInt32 size, char encrypt)
{
	if (!KeyIsUsable(function, key) || !DataIsUsable(function, data, size))
		return NULL;
	return CopyAndCipher(function, key, data, size, encrypt);
}

void *EngZlibEncryptData(const char *key, const void *data, EngUInt32 size)
{
	return CipherCopy(ENG_FUNC, key, data, size, 1);
}

void *EngZlibDecryptData(const char *key, const void *data, EngUInt32 size)
{
	return CipherCopy(ENG_FUNC, key, data, size, 0);
}

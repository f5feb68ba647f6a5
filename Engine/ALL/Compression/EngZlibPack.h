// One-call packing of a byte buffer into a printable text that travels inside a URL or a form
// field (Blowfish, deflate, Base64 with URL-safe characters, an optional prefix), the partial
// chains, and their reverses. Every result is a new block with a zero byte after its data;
// the caller frees it with EngFree.
#ifndef ENG_ZLIB_PACK_H
#define ENG_ZLIB_PACK_H

#include "Engine/ALL/EngTypes.h"

// The engine's Base32 alphabet (32 characters, zero-terminated).
extern const char eng_zlib_base32_alphabet[33];

// The full chain and its reverses. The text given to the reverses is the part after any prefix.
char *EngZlibEncryptCompressAndEncodeToBase64Data(const char *key, const void *data, EngUInt32 size, char option,
                                                  EngUInt32 prefix_length, const char *prefix);
void *EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt(const char *key, const char *text, EngUInt32 *size_out);
void *EngZlibDecodeDataFromBase32UncompressItAndDecrpytIt(const char *key, const char *text, EngUInt32 *size_out);

// Partial chains.
char *EngZlibEncryptAndEncodeToBase64Data(const char *key, const void *data, EngUInt32 size, EngUInt32 prefix_length,
                                          const char *prefix);
void *EngZlibDecodeDataFromBase64AndDecrpytIt(const char *key, const char *text, EngUInt32 *size_out);
char *EngZlibCompressAndEncodeToBase64Data(const void *data, EngUInt32 size, char option);
void *EngZlibDecodeDataFromBase64AndUncompressIt(const char *text, EngUInt32 text_length, EngUInt32 *size_out);
char *EngZlibEncodeDataToBase64(const void *data, EngUInt32 size);
char *EngZlibGetBase64StringForData(const void *data, EngUInt32 size);
void *EngZlibDecodeDataFromBase64(const char *text, EngUInt32 text_length, EngUInt32 *size_out);
char *EngZlibEncodeStringToBase64(const char *string);
char *EngZlibGetBase64StringForString(const char *string);
char *EngZlibDecodeStringFromBase64(const char *string);
void *EngZlibEncryptAndCompressData(const char *key, const void *data, EngUInt32 size, EngUInt32 *size_out, char option);
void *EngZlibCompressData(const void *data, EngUInt32 size, EngUInt32 *size_out, char option);
void *EngZlibUncompressData(const void *data, EngUInt32 size, EngUInt32 *size_out);
void *EngZlibUncompressDataAndDecrpytIt(const char *key, const void *data, EngUInt32 size, EngUInt32 *size_out);
void *EngZlibEncryptData(const char *key, const void *data, EngUInt32 size);
void *EngZlibDecryptData(const char *key, const void *data, EngUInt32 size);

// Character routines: "+/=" and "-._" swapped in place up to the terminator.
void EngZlibConvertBase64CharsToUrlFriendlyChars(char *text);
void EngZlibConvertUrlFriendlyCharsToBase64Chars(char *text);
// A new string holding only the Base32 alphabet's characters of the text, as a person typed it.
char *EngZlibTrimBase32String(const char *text);

#endif

// Small independent helpers on 8-bit strings, file names, numbers in text, byte orders,
// URL encoding, colours and arrays. New strings come from EngMalloc (free with EngFree) unless
// said otherwise; static results are overwritten by the next call.
#ifndef ENG_UTILS_H
#define ENG_UTILS_H

#include "Engine/ALL/EngTypes.h"

// Strings
char *EngMiscStrIStr(const char *text, const char *word);
char *EngMiscMatchStringInString(const char *text, const char *word, char return_end);
int EngMiscGetFirstOccurenceOfCharacterInString(const char *text, char character);
char *EngMiscGetStringInBetweenStrings(const char *text, const char *start, const char *end);
char *EngMiscGetStringAfterReplacingStringInStringOnce(const char *text, const char *find, const char *replace,
                                                       char case_sensitive, char whole_word);
char EngMiscRemoveFirstOccurenceOfStringFromString(char *text, const char *remove, const char *add);
char EngMiscRemoveAnyCarriageReturnsFromEndOfString(char *text);
char EngMiscRemoveAnySpacesFromStartOrEndOfString(char *text);
void EngMiscMakeStringUpperCase(char *text);
char EngMiscIsCharAlphaNumeric(char c, char allow_space, char allow_dot, char allow_comma, char allow_dash);
char EngMiscIsStringAlphaNumeric(const char *text, char allow_space, char allow_dot, char allow_comma,
                                 char allow_dash);
const char *EngMiscGetStringFromInt32(EngInt32 value);
const char *EngMiscGetVersionAsString(float version);
char EngMiscIsFilenamePicture(const char *filename);
char EngMiscIsEmailAddressValid(const char *text, int longest);
char *EngMiscShowBinary(EngUInt32 value, int bit_count, char *buffer);
void EngMiscOutputLongString(const char *text, int width, char ends_only);

// File names and paths; "/" and "\" both separate folders.
const char *EngMiscGetFilenameInPathWithFilenameString(const char *path, int *separator_index, int *length,
                                                       char report);
const char *EngMiscGetExtensionFromFilename(const char *filename);
char *EngMiscGetBasenameFromFilename(const char *filename);
char *EngMiscGetRootFolderFromPath(const char *path, int *length, char *allocated);

// Numbers in text: atoi, then kept within [lowest, highest]; 1 when it was in range.
char EngMiscGetIntFromString(const char *text, int *int_out, int lowest, int highest);
char EngMiscGetInt16FromString(const char *text, EngInt16 *out_val, EngInt16 lowest, EngInt16 highest);
char EngMiscGetUInt16FromString(const char *text, EngUInt16 *out_val, EngUInt16 lowest, EngUInt16 highest);
char EngMiscGetCharFromString(const char *text, char *out_val, char lowest, char highest);
char EngMiscGetUCharFromString(const char *text, unsigned char *out_val, unsigned char lowest,
                               unsigned char highest);
void EngMiscGetTimeStringFromSeconds(int seconds, char with_seconds, char *buffer, int size);

// Byte order and codes
EngUInt32 EngMiscConvertFourCharsToNumber(const unsigned char *four);
char EngMiscConvertNumberToFourChars(EngUInt32 number, unsigned char *four);
unsigned int EngMiscSwapWords(unsigned int *value);
int EngMiscSwapWords(int *value);
float EngMiscSwapWords(float *value);
EngUInt16 EngMiscSwapBytes(EngUInt16 *value);
EngInt16 EngMiscSwapBytes(EngInt16 *value);
char EngMiscSwapMemory(void *a, void *b, size_t size);
char EngMiscConvertNumberToHexCharacter(int n);
int EngMiscConvertHexCharacterToNumber(char c);
// Both from the standard heap: free with free().
char *EngMiscUrlEncodeString(const char *text);
char *EngMiscUrlDecodeString(const char *text);

// Colours
void EngMiscRGB2HSV(float r, float g, float b, float *h, float *s, float *v);
void EngMiscDesaturateColour(_ColourRGB *colour, float amount);
_ColourRGB *EngMiscHexColourToRGB(EngUInt32 hex);

// Arrays and data walking
typedef int (*EngMiscCompareFunc)(const void *a, const void *b);
void EngMiscInsertionSort(void *base, int count, size_t element_size, EngMiscCompareFunc compare);

struct _EngMiscGetLineFromDataInfo
{
	char *data;
	int pos;
};

struct _EngMiscGetFieldFromDataInfo
{
	char *data;
	char separator;
	int pos;
};

// 1: more text follows; 2: the piece ended at a separator that is the last character; 0: end.
char EngMiscGetLineFromData(_EngMiscGetLineFromDataInfo *info, char *buffer, int size);
char EngMiscGetFieldFromData(_EngMiscGetFieldFromDataInfo *info, char *buffer, int size);

#endif

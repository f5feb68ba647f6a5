// Text, number and data utilities.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngUtils.h"
#include "LogCheck.h"

namespace
{
// Takes an EngMalloc'd string, returns it as a std::string ("<null>" for NULL) and frees it.
std::string Take(char *s)
{
	// Take suits results released with EngFree. TakeHeap below suits those released with free,
	// which the URL functions use here.
	if (!s)
		return "<null>";
	std::string copy(s);
	EngFree(s, 1, nullptr);
	return copy;
}

std::string TakeHeap(char *s)
{
	if (!s)
		return "<null>";
	std::string copy(s);
	free(s);
	return copy;
}
} // namespace

TEST(EngUtilsStrings, Searches)
{
	const char *text = "Hello World";
	// The match ignores case and returns a pointer into the original text. An empty needle gives
	// null.
	EXPECT_EQ(EngMiscStrIStr(text, "WORLD"), text + 6);
	EXPECT_EQ(EngMiscStrIStr(text, ""), nullptr);
	EXPECT_EQ(EngMiscStrIStr(text, "worlds"), nullptr);

	// Case-sensitive. A last argument of 0 returns the start of the match (text + 3). With 1, it
	// returns the character just after it (text + 5).
	EXPECT_EQ(EngMiscMatchStringInString(text, "lo", 0), text + 3);
	EXPECT_EQ(EngMiscMatchStringInString(text, "lo", 1), text + 5);
	EXPECT_EQ(EngMiscMatchStringInString("", "lo", 0), nullptr);
	EXPECT_EQ(EngMiscMatchStringInString(text, "LO", 0), nullptr);
	LogCheckClear();
	EXPECT_EQ(EngMiscMatchStringInString(text, "", 0), nullptr);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));

	// The position is a zero-based index, -1 when the character is absent, and -1 for an empty or
	// null string.
	EXPECT_EQ(EngMiscGetFirstOccurenceOfCharacterInString(text, 'o'), 4);
	EXPECT_EQ(EngMiscGetFirstOccurenceOfCharacterInString(text, 'z'), -1);
	EXPECT_EQ(EngMiscGetFirstOccurenceOfCharacterInString("", 'z'), -1);
	EXPECT_EQ(EngMiscGetFirstOccurenceOfCharacterInString(nullptr, 'z'), -1);
}

TEST(EngUtilsStrings, InBetweenAndReplace)
{
	// Each result is a new copy of the text between a start delimiter and the next end delimiter.
	// In "x<<a>>b>>", the first ">>" ends the result. "a]b[c" has no end after the start, so it
	// gives null.
	EXPECT_EQ(Take(EngMiscGetStringInBetweenStrings("x[ab]y", "[", "]")), "ab");
	EXPECT_EQ(Take(EngMiscGetStringInBetweenStrings("x[]y", "[", "]")), "");
	EXPECT_EQ(Take(EngMiscGetStringInBetweenStrings("x<<a>>b>>", "<<", ">>")), "a");
	EXPECT_EQ(Take(EngMiscGetStringInBetweenStrings("a[b]", "[", "]")), "b"); // an end delimiter at the end counts
	EXPECT_EQ(Take(EngMiscGetStringInBetweenStrings("a]b[c", "[", "]")), "<null>");
	EXPECT_EQ(Take(EngMiscGetStringInBetweenStrings("", "[", "]")), "<null>");
	LogCheckClear();
	EXPECT_EQ(Take(EngMiscGetStringInBetweenStrings("a[b]", "", "]")), "<null>");
	EXPECT_TRUE(LogCheckHas("Bad parameters."));

	// The fourth argument 1 matches case exactly; 0 ignores case, which is why "this app" matches
	// "This App" only in the second call. An empty replacement just removes the match.
	EXPECT_EQ(Take(EngMiscGetStringAfterReplacingStringInStringOnce("a-b-c", "-", "+", 1, 0)), "a+b-c");
	EXPECT_EQ(Take(EngMiscGetStringAfterReplacingStringInStringOnce("About This App", "this app", "Tarvo", 0, 0)),
	          "About Tarvo");
	EXPECT_EQ(Take(EngMiscGetStringAfterReplacingStringInStringOnce("About This App", "this app", "Tarvo", 1, 0)),
	          "<null>");
	EXPECT_EQ(Take(EngMiscGetStringAfterReplacingStringInStringOnce("abc", "b", "", 1, 0)), "ac");
	EXPECT_EQ(Take(EngMiscGetStringAfterReplacingStringInStringOnce("", "b", "x", 1, 0)), "<null>");
	LogCheckClear();
	EXPECT_EQ(Take(EngMiscGetStringAfterReplacingStringInStringOnce("abc", nullptr, "x", 1, 0)), "<null>");
	EXPECT_TRUE(LogCheckHas("Bad parameters."));
}

TEST(EngUtilsStrings, InPlaceEdits)
{
	char text[32] = "one two three";
	// Edits in place: the match is cut out and the replacement put in its place. A null
	// replacement only deletes.
	EXPECT_EQ(EngMiscRemoveFirstOccurenceOfStringFromString(text, "two", "2"), 1);
	EXPECT_STREQ(text, "one 2 three");
	EXPECT_EQ(EngMiscRemoveFirstOccurenceOfStringFromString(text, "2 ", nullptr), 1);
	EXPECT_STREQ(text, "one three");
	LogCheckClear();
	// A replacement longer than the removed text is skipped and logged. The removal still happens
	// and the call returns 1.
	EXPECT_EQ(EngMiscRemoveFirstOccurenceOfStringFromString(text, "one", "longer"), 1);
	EXPECT_STREQ(text, " three");
	EXPECT_TRUE(LogCheckHas("str_to_add too long."));
	EXPECT_EQ(EngMiscRemoveFirstOccurenceOfStringFromString(text, "zzz", nullptr), 0);

	char lines[16] = "text\r\n\n";
	// Strips any mix of trailing \r and \n. An empty string returns 0.
	EXPECT_EQ(EngMiscRemoveAnyCarriageReturnsFromEndOfString(lines), 1);
	EXPECT_STREQ(lines, "text");
	char empty[1] = "";
	EXPECT_EQ(EngMiscRemoveAnyCarriageReturnsFromEndOfString(empty), 0);

	char spaced[16] = "  ab c\t";
	// Trims spaces and tabs from both ends. An all-blank string ends up empty and still returns 1.
	EXPECT_EQ(EngMiscRemoveAnySpacesFromStartOrEndOfString(spaced), 1);
	EXPECT_STREQ(spaced, "ab c");
	char blanks[8] = " \t \t";
	EXPECT_EQ(EngMiscRemoveAnySpacesFromStartOrEndOfString(blanks), 1);
	EXPECT_STREQ(blanks, "");
	EXPECT_EQ(EngMiscRemoveAnySpacesFromStartOrEndOfString(nullptr), 0);

	char mixed[16] = "abc-\xE9z";
	// Only ASCII letters are raised. \xE9 and '-' are left as they are.
	EngMiscMakeStringUpperCase(mixed);
	EXPECT_STREQ(mixed, "ABC-\xE9Z");
}

TEST(EngUtilsStrings, CharacterClassesAndTexts)
{
	// The four flags admit space, '.', ',' and '-' in turn. A non-ASCII byte is refused even with
	// every flag set, and an empty string is not alphanumeric.
	EXPECT_EQ(EngMiscIsCharAlphaNumeric('a', 0, 0, 0, 0), 1);
	EXPECT_EQ(EngMiscIsCharAlphaNumeric('7', 0, 0, 0, 0), 1);
	EXPECT_EQ(EngMiscIsCharAlphaNumeric(' ', 0, 0, 0, 0), 0);
	EXPECT_EQ(EngMiscIsCharAlphaNumeric(' ', 1, 0, 0, 0), 1);
	EXPECT_EQ(EngMiscIsCharAlphaNumeric('.', 0, 1, 0, 0), 1);
	EXPECT_EQ(EngMiscIsCharAlphaNumeric(',', 0, 0, 1, 0), 1);
	EXPECT_EQ(EngMiscIsCharAlphaNumeric('-', 0, 0, 0, 1), 1);
	EXPECT_EQ(EngMiscIsCharAlphaNumeric('\xE9', 1, 1, 1, 1), 0);
	EXPECT_EQ(EngMiscIsStringAlphaNumeric("Main Menu", 1, 0, 0, 0), 1);
	EXPECT_EQ(EngMiscIsStringAlphaNumeric("Main Menu", 0, 0, 0, 0), 0);
	EXPECT_EQ(EngMiscIsStringAlphaNumeric("", 1, 1, 1, 1), 0);

	// Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
	EXPECT_STREQ(EngMiscGetStringFromInt32(-2147483647 - 1), "-2147483648");
	// Two decimal digits are shown, and a third becomes a separate part: 1.234 gives "1.23.4".
	// 1.4f is stored slightly below 1.4 but still gives "1.40".
	EXPECT_STREQ(EngMiscGetVersionAsString(1.5f), "1.50");
	EXPECT_STREQ(EngMiscGetVersionAsString(1.234f), "1.23.4");
	EXPECT_STREQ(EngMiscGetVersionAsString(1.4f), "1.40");

	struct
	{
		const char *name;
		char picture;
	} names[] = {{"a.jpg", 1}, {"a.JPEG", 1}, {"x.Tga", 1}, {"b.bmp", 1}, {".jpg", 0},
	             {"a.png", 0}, {"a.jp", 0},   {"jpg", 0},   {"a.b.tga", 1}};
	for (const auto &n : names)
		EXPECT_EQ(EngMiscIsFilenamePicture(n.name), n.picture) << n.name;

	struct
	{
		const char *address;
		int longest;
		char valid;
	} emails[] = {{"a@b.c", 0, 1}, {"a@bc", 0, 0},    {"@b.c", 0, 0},     {"a@b@c.d", 0, 0}, {"a @b.c", 0, 0},
	              {"a@b.c", 5, 0}, {"a@b.c", 6, 1},   {"a.b@c", 0, 0},    {"a@b.\xE9", 0, 0}, {"ab", 0, 0},
	              {"a@b.", 0, 1}};
	for (const auto &e : emails)
		EXPECT_EQ(EngMiscIsEmailAddressValid(e.address, e.longest), e.valid) << e.address;

	char binary[32];
	LogCheckClear();
	// The call returns the buffer it was given, and on this platform fills it with "Not
	// Supported".
	EXPECT_EQ(EngMiscShowBinary(5, 8, binary), binary);
	EXPECT_STREQ(binary, "Not Supported");
	EXPECT_TRUE(LogCheckHas("Not supported on unix systems yet"));
}

TEST(EngUtilsStrings, LongStringsGoToTheLogInPieces)
{
	LogCheckClear();
	// A null string logs "(nothing)" and an empty one "(empty)". A string that fits in one piece
	// is logged whole in brackets.
	EngMiscOutputLongString(nullptr, 4, 0);
	EngMiscOutputLongString("", 4, 0);
	EngMiscOutputLongString("abcd", 4, 0);
	EXPECT_TRUE(LogCheckHas("(nothing)"));
	EXPECT_TRUE(LogCheckHas("(empty)"));
	EXPECT_TRUE(LogCheckHas("[abcd]"));

	LogCheckClear();
	// Ten characters in pieces of 4 give 4 + 4 + 2, numbered 00 to 02. A last argument of 1 skips
	// the middle pieces and keeps the first and last.
	EngMiscOutputLongString("abcdefghij", 4, 0);
	EXPECT_TRUE(LogCheckHas("00: <abcd>"));
	EXPECT_TRUE(LogCheckHas("01: <efgh>"));
	EXPECT_TRUE(LogCheckHas("02: <ij>"));
	LogCheckClear();
	EngMiscOutputLongString("abcdefghij", 4, 1);
	EXPECT_TRUE(LogCheckHas("00: <abcd>"));
	EXPECT_FALSE(LogCheckHas("01: <efgh>"));
	EXPECT_TRUE(LogCheckHas("02: <ij>"));
	LogCheckClear();
	EngMiscOutputLongString("abc", 0, 0);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));
}

TEST(EngUtilsFiles, NamesInPaths)
{
	int separator = 0, length = 0;
	const char *path = "Drivers\\sub/Name.drv";
	// Both kinds of slash separate, and the last one wins. Separator 11 is the index of '/', and
	// 20 is the full path length.
	EXPECT_STREQ(EngMiscGetFilenameInPathWithFilenameString(path, &separator, &length, 1), "Name.drv");
	EXPECT_EQ(separator, 11);
	EXPECT_EQ(length, 20);
	EXPECT_STREQ(EngMiscGetFilenameInPathWithFilenameString("a\\b", nullptr, nullptr, 1), "b");
	EXPECT_STREQ(EngMiscGetFilenameInPathWithFilenameString("a/b/", nullptr, nullptr, 1), "b/");
	LogCheckClear();
	EXPECT_EQ(EngMiscGetFilenameInPathWithFilenameString("", nullptr, nullptr, 1), nullptr);
	EXPECT_TRUE(LogCheckHas("No path"));
	EXPECT_EQ(EngMiscGetFilenameInPathWithFilenameString("a", nullptr, nullptr, 1), nullptr);
	EXPECT_TRUE(LogCheckHas("Path too small"));
	EXPECT_EQ(EngMiscGetFilenameInPathWithFilenameString("name", nullptr, nullptr, 1), nullptr);
	EXPECT_TRUE(LogCheckHas("No path/filename found"));
	LogCheckClear();
	// A last argument of 0 silences the failure messages.
	EXPECT_EQ(EngMiscGetFilenameInPathWithFilenameString("name", nullptr, nullptr, 0), nullptr);
	EXPECT_EQ(LogCheckCount(), 0);

	// The extension is what follows the last dot. A leading dot alone or a trailing dot gives
	// null.
	EXPECT_STREQ(EngMiscGetExtensionFromFilename("a.tar.gz"), "gz");
	LogCheckClear();
	EXPECT_EQ(EngMiscGetExtensionFromFilename(".profile"), nullptr);
	EXPECT_TRUE(LogCheckHas("No extension in [.profile]."));
	EXPECT_EQ(EngMiscGetExtensionFromFilename("file."), nullptr);
	EXPECT_EQ(EngMiscGetExtensionFromFilename(""), nullptr);
	EXPECT_TRUE(LogCheckHas("No filename."));

	// Drops the last extension into a new string. A name without one gives null.
	EXPECT_EQ(Take(EngMiscGetBasenameFromFilename("a.tar.gz")), "a.tar");
	EXPECT_EQ(Take(EngMiscGetBasenameFromFilename("noext")), "<null>");

	char allocated = 9;
	int root_length = 0;
	// The root is everything before the last separator. It is newly allocated, and allocated is
	// set to 1. A path with no separator, or only a trailing one, is returned as is, with
	// allocated set to 0.
	EXPECT_EQ(Take(EngMiscGetRootFolderFromPath("Drivers/x.drv", &root_length, &allocated)), "Drivers");
	EXPECT_EQ(allocated, 1);
	EXPECT_EQ(root_length, 7);
	EXPECT_EQ(Take(EngMiscGetRootFolderFromPath("a/b\\c", &root_length, &allocated)), "a/b");
	const char *plain = "Drivers";
	EXPECT_EQ(EngMiscGetRootFolderFromPath(plain, &root_length, &allocated), plain);
	EXPECT_EQ(allocated, 0);
	EXPECT_EQ(root_length, 7);
	const char *trailing = "Drivers/";
	EXPECT_EQ(EngMiscGetRootFolderFromPath(trailing, nullptr, &allocated), trailing);
	LogCheckClear();
	// A leading slash fails as an internal error. The allocated pointer is required.
	EXPECT_EQ(EngMiscGetRootFolderFromPath("/abs", nullptr, &allocated), nullptr);
	EXPECT_TRUE(LogCheckHas("Internal error."));
	EXPECT_EQ(EngMiscGetRootFolderFromPath("a/b", nullptr, nullptr), nullptr);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));
}

TEST(EngUtilsNumbers, RangedReaders)
{
	int value = -1;
	LogCheckClear();
	// Reading stops at the first non-digit, so "42x" reads 42. Out-of-range values are clamped to
	// the limit and logged, and the call returns 0. Leading spaces are skipped.
	EXPECT_EQ(EngMiscGetIntFromString("42x", &value, 0, 40), 0);
	EXPECT_EQ(value, 40);
	EXPECT_TRUE(LogCheckHas("Value too high (42 > 40)"));
	EXPECT_EQ(EngMiscGetIntFromString("  -7", &value, -10, 10), 1);
	EXPECT_EQ(value, -7);
	EXPECT_EQ(EngMiscGetIntFromString("-70", &value, -10, 10), 0);
	EXPECT_EQ(value, -10);
	EXPECT_TRUE(LogCheckHas("Value too low (-70 < -10)"));
	EXPECT_EQ(EngMiscGetIntFromString("abc", &value, -10, 10), 1); // no digits read as 0
	EXPECT_EQ(value, 0);
	value = 5;
	// An empty string sets the output to 0 and returns 0.
	EXPECT_EQ(EngMiscGetIntFromString("", &value, 1, 10), 0);
	EXPECT_EQ(value, 0);
	EXPECT_TRUE(LogCheckHas("No string."));
	EXPECT_EQ(EngMiscGetIntFromString("3", nullptr, 1, 10), 0);
	EXPECT_TRUE(LogCheckHas("No int_out."));

	EngInt16 i16;
	EXPECT_EQ(EngMiscGetInt16FromString("-300", &i16, -1000, 1000), 1);
	EXPECT_EQ(i16, -300);
	EngUInt16 u16;
	// 70000 is clamped to 65535.
	EXPECT_EQ(EngMiscGetUInt16FromString("70000", &u16, 0, 65535), 0);
	EXPECT_EQ(u16, 65535);
	char c;
	EXPECT_EQ(EngMiscGetCharFromString("12", &c, 0, 100), 1);
	EXPECT_EQ(c, 12);
	unsigned char uc;
	EXPECT_EQ(EngMiscGetUCharFromString("200", &uc, 0, 255), 1);
	EXPECT_EQ(uc, 200);
	LogCheckClear();
	EXPECT_EQ(EngMiscGetUCharFromString("1", nullptr, 0, 255), 0);
	EXPECT_TRUE(LogCheckHas("No out_val."));

	char buffer[16];
	// 3725 s = 1 h 2 min 5 s. A flag of 1 adds the seconds; 0 stops at the minutes.
	EngMiscGetTimeStringFromSeconds(3725, 1, buffer, sizeof(buffer));
	EXPECT_STREQ(buffer, "1:02:05");
	EngMiscGetTimeStringFromSeconds(3725, 0, buffer, sizeof(buffer));
	EXPECT_STREQ(buffer, "1:02");
	LogCheckClear();
	// A one-byte buffer is refused.
	EngMiscGetTimeStringFromSeconds(5, 0, buffer, 1);
	EXPECT_TRUE(LogCheckHas("No out_string."));
}

TEST(EngUtilsNumbers, ByteOrdersAndHex)
{
	const unsigned char main_code[4] = {'M', 'A', 'I', 'N'};
	// The first character goes to the top byte: 'M' (0x4D) leads.
	EXPECT_EQ(EngMiscConvertFourCharsToNumber(main_code), 0x4D41494Eu);
	unsigned char out[4];
	EXPECT_EQ(EngMiscConvertNumberToFourChars(0x4D41494Eu, out), 1);
	EXPECT_EQ(memcmp(out, main_code, 4), 0);
	LogCheckClear();
	EXPECT_EQ(EngMiscConvertFourCharsToNumber(nullptr), 0u);
	EXPECT_EQ(EngMiscConvertNumberToFourChars(1, nullptr), 0);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));

	unsigned int u = 0x11223344u;
	// Returns the original value and reverses the four bytes in place. Two swaps restore a float
	// exactly.
	EXPECT_EQ(EngMiscSwapWords(&u), 0x11223344u);
	EXPECT_EQ(u, 0x44332211u);
	float f = 1.0f;
	EngMiscSwapWords(&f);
	EngMiscSwapWords(&f);
	EXPECT_EQ(f, 1.0f);
	EngUInt16 s = 0x1234;
	EXPECT_EQ(EngMiscSwapBytes(&s), 0x1234);
	EXPECT_EQ(s, 0x3412);
	EngInt16 si = 0x0102;
	EngMiscSwapBytes(&si);
	EXPECT_EQ(si, 0x0201);

	char a[4] = "abc", b[4] = "xyz";
	// Swaps n bytes between the buffers. A count of 0 returns 0.
	EXPECT_EQ(EngMiscSwapMemory(a, b, 3), 1);
	EXPECT_STREQ(a, "xyz");
	EXPECT_STREQ(b, "abc");
	EXPECT_EQ(EngMiscSwapMemory(a, b, 0), 0);

	EXPECT_EQ(EngMiscConvertNumberToHexCharacter(10), 'a');
	// These outputs agree with keeping only the low four bits: 31 & 15 = 15, and -1 also ends in
	// four set bits.
	EXPECT_EQ(EngMiscConvertNumberToHexCharacter(31), 'f');
	EXPECT_EQ(EngMiscConvertNumberToHexCharacter(-1), 'f');
	EXPECT_EQ(EngMiscConvertHexCharacterToNumber('7'), 7);
	// Hex letters are read in either case.
	EXPECT_EQ(EngMiscConvertHexCharacterToNumber('B'), 11);
	EXPECT_EQ(EngMiscConvertHexCharacterToNumber('f'), 15);
}

TEST(EngUtilsNumbers, UrlEncoding)
{
	// Unreserved characters pass through unchanged, and every other byte becomes % with two
	// lowercase hex digits.
	EXPECT_EQ(TakeHeap(EngMiscUrlEncodeString("a b/\xE9")), "a%20b%2f%e9");
	EXPECT_EQ(TakeHeap(EngMiscUrlEncodeString("AZaz09-._~")), "AZaz09-._~");
	// Decoding turns '+' into a space and accepts hex in either case. A trailing "%" is dropped,
	// and an incomplete "%4" drops the % and keeps the 4.
	EXPECT_EQ(TakeHeap(EngMiscUrlDecodeString("a+b%2Fc")), "a b/c");
	EXPECT_EQ(TakeHeap(EngMiscUrlDecodeString("%e9%41")), "\xE9" "A");
	EXPECT_EQ(TakeHeap(EngMiscUrlDecodeString("ab%")), "ab");
	EXPECT_EQ(TakeHeap(EngMiscUrlDecodeString("ab%4")), "ab4");
	EXPECT_EQ(TakeHeap(EngMiscUrlDecodeString(nullptr)), "<null>");
}

TEST(EngUtilsData, Colours)
{
	float h = -1, s = -1, v = -1;
	// Hue is a fraction of the circle, so green is 1/3 and blue 2/3. A gray colour gives hue 0.5
	// and saturation 0. Null outputs are skipped.
	EngMiscRGB2HSV(1, 0, 0, &h, &s, &v);
	EXPECT_FLOAT_EQ(h, 0);
	EXPECT_FLOAT_EQ(s, 1);
	EXPECT_FLOAT_EQ(v, 1);
	EngMiscRGB2HSV(0.5f, 0.5f, 0.5f, &h, &s, &v);
	EXPECT_FLOAT_EQ(h, 0.5f);
	EXPECT_FLOAT_EQ(s, 0);
	EXPECT_FLOAT_EQ(v, 0.5f);
	EngMiscRGB2HSV(0, 1, 0, &h, nullptr, nullptr);
	EXPECT_FLOAT_EQ(h, 1.0f / 3);
	EngMiscRGB2HSV(0, 0, 1, &h, nullptr, nullptr);
	EXPECT_FLOAT_EQ(h, 2.0f / 3);
	EngMiscRGB2HSV(1, 0, 0.5f, &h, nullptr, nullptr); // magenta side: plus 6
	EXPECT_FLOAT_EQ(h, (6 - 0.5f) / 6);
	// Black gives saturation 0.
	EngMiscRGB2HSV(0, 0, 0, &h, &s, &v);
	EXPECT_EQ(s, 0);

	_ColourRGB c = {1, 0.5f, 0};
	// Each component moves toward the smallest by the given fraction. For 0.5 on {1, 0.5, 0.2}: r
	// = 1 - 0.5 x 0.8 = 0.6, g = 0.5 - 0.5 x 0.3 = 0.35, and b stays 0.2.
	EngMiscDesaturateColour(&c, 1);
	EXPECT_FLOAT_EQ(c.r, 0);
	EXPECT_FLOAT_EQ(c.g, 0);
	c = {1, 0.5f, 0.2f};
	EngMiscDesaturateColour(&c, 0.5f);
	EXPECT_FLOAT_EQ(c.r, 0.6f);
	EXPECT_FLOAT_EQ(c.g, 0.35f);
	EXPECT_FLOAT_EQ(c.b, 0.2f);
	LogCheckClear();
	// A fraction above 1 is refused.
	EngMiscDesaturateColour(&c, 1.5f);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));

	// Each byte is divided by 255: 0xFF gives 1 and 0x80 gives 128/255.
	_ColourRGB *hex = EngMiscHexColourToRGB(0xFF8000);
	EXPECT_FLOAT_EQ(hex->r, 1);
	EXPECT_FLOAT_EQ(hex->g, 128.0f / 255);
	EXPECT_FLOAT_EQ(hex->b, 0);
}

namespace
{
struct Item
{
	int key;
	int order;
};

// Compares keys only. The order field records each item's input position so stability can be
// checked.
int CompareKeys(const void *a, const void *b) { return ((const Item *)a)->key - ((const Item *)b)->key; }
} // namespace

TEST(EngUtilsData, InsertionSortIsStable)
{
	Item items[] = {{3, 0}, {1, 1}, {3, 2}, {2, 3}, {1, 4}, {0, 5}};
	// Equal keys keep their input order: key 1 gives orders 1 then 4, and key 3 gives 0 then 2.
	EngMiscInsertionSort(items, 6, sizeof(Item), CompareKeys);
	const int keys[] = {0, 1, 1, 2, 3, 3}, orders[] = {5, 1, 4, 3, 0, 2};
	for (int i = 0; i < 6; i++)
	{
		EXPECT_EQ(items[i].key, keys[i]);
		EXPECT_EQ(items[i].order, orders[i]);
	}
	Item one = {9, 9};
	// A single item and a null array both leave the data alone.
	EngMiscInsertionSort(&one, 1, sizeof(Item), CompareKeys);
	EngMiscInsertionSort(nullptr, 5, sizeof(Item), CompareKeys);
	EXPECT_EQ(one.key, 9);
}

TEST(EngUtilsData, LinesAndFields)
{
	char text[] = "first\nsecond\nthird";
	// The info holds the text and a read position starting at 0. Each call copies the next line
	// without its newline.
	_EngMiscGetLineFromDataInfo lines = {text, 0};
	char buffer[16];
	EXPECT_EQ(EngMiscGetLineFromData(&lines, buffer, sizeof(buffer)), 1);
	EXPECT_STREQ(buffer, "first");
	EXPECT_EQ(EngMiscGetLineFromData(&lines, buffer, sizeof(buffer)), 1);
	EXPECT_STREQ(buffer, "second");
	EXPECT_EQ(EngMiscGetLineFromData(&lines, buffer, sizeof(buffer)), 1);
	EXPECT_STREQ(buffer, "third");
	// Past the last line, the call returns 0 and empties the buffer.
	EXPECT_EQ(EngMiscGetLineFromData(&lines, buffer, sizeof(buffer)), 0);
	EXPECT_STREQ(buffer, "");
	EXPECT_STREQ(text, "first\nsecond\nthird"); // the text is left as it was

	char ending[] = "a,b,";
	_EngMiscGetFieldFromDataInfo fields = {ending, ',', 0};
	// The first field returns 1 and "b", the field before the trailing separator, returns 2.
	// Nothing follows, so the third call returns 0.
	EXPECT_EQ(EngMiscGetFieldFromData(&fields, buffer, sizeof(buffer)), 1);
	EXPECT_STREQ(buffer, "a");
	EXPECT_EQ(EngMiscGetFieldFromData(&fields, buffer, sizeof(buffer)), 2);
	EXPECT_STREQ(buffer, "b");
	EXPECT_EQ(EngMiscGetFieldFromData(&fields, buffer, sizeof(buffer)), 0);

	// Pieces longer than the buffer: cut and terminated; the walk goes on.
	char longer[] = "abcdefgh,ij,klmnopq";
	_EngMiscGetFieldFromDataInfo cut = {longer, ',', 0};
	char small[4];
	std::vector<std::string> got;
	char result;
	int guard = 0;
	// A field ending at a separator is cut to three characters and its rest skipped, as with
	// "abc". The final field, with no separator after it, comes back in pieces: "klm", "nop", "q".
	// The guard caps the loop at 20 calls.
	while ((result = EngMiscGetFieldFromData(&cut, small, sizeof(small))) != 0 && guard++ < 20)
		got.push_back(small);
	const std::vector<std::string> expected = {"abc", "ij", "klm", "nop", "q"};
	EXPECT_EQ(got, expected);

	char one_byte[2];
	_EngMiscGetFieldFromDataInfo tiny = {longer, ',', 0};
	guard = 0;
	// A one-byte buffer only has room for the terminator. The walk must still end within 20 calls.
	while (EngMiscGetFieldFromData(&tiny, one_byte, 1) && guard < 20)
		guard++;
	EXPECT_LT(guard, 20);

	LogCheckClear();
	// A null info, a null buffer and a size of 0 are each refused with their own message.
	EXPECT_EQ(EngMiscGetLineFromData(nullptr, buffer, sizeof(buffer)), 0);
	EXPECT_TRUE(LogCheckHas("Invalid parameters"));
	EXPECT_EQ(EngMiscGetLineFromData(&lines, nullptr, 4), 0);
	EXPECT_TRUE(LogCheckHas("No line."));
	EXPECT_EQ(EngMiscGetFieldFromData(&fields, buffer, 0), 0);
	EXPECT_TRUE(LogCheckHas("No field."));
}

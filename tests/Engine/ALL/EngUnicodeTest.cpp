// Wide and 8-bit strings: the holder's two forms, the plain conversions and the case-blind compare.
#include <gtest/gtest.h>

#include <cwchar>

#include "Engine/ALL/EngUnicode.h"
#include "LogCheck.h"

TEST(EngUnicode, LatinOneTextGetsAWideForm)
{
	const char cafe[] = "Caf\xE9";
	// A second argument of 0 builds the wide form as well as the narrow one.
	EngUnicode u(cafe, 0);
	const wchar_t *wide = u.GetUnicodeString(0, 1);
	ASSERT_NE(wide, nullptr);
	EXPECT_EQ(wcslen(wide), 4u);
	EXPECT_EQ(wide[0], 67);
	EXPECT_EQ(wide[1], 97);
	EXPECT_EQ(wide[2], 102);
	EXPECT_EQ(wide[3], 233);
	// The narrow form is the very pointer passed in, not a copy. EXPECT_EQ compares the addresses.
	EXPECT_EQ(u.GetAsciiString(0, 1), cafe); // the source itself
	EXPECT_EQ(u.GetString(0, 1), cafe);
}

TEST(EngUnicode, NoConvertKeepsOnlyTheNarrowForm)
{
	EngUnicode u("abc", 1);
	EXPECT_STREQ(u.GetAsciiString(0, 1), "abc");
	// With a first argument of 1, a missing form comes back as null. With 0, it comes back as an
	// empty string, and a second argument of 1 logs the absence.
	EXPECT_EQ(u.GetUnicodeString(1, 0), nullptr);
	LogCheckClear();
	EXPECT_STREQ(u.GetUnicodeString(0, 1), L"");
	EXPECT_TRUE(LogCheckHas("No string"));
}

TEST(EngUnicode, EmptyTextHasNoForms)
{
	for (char no_convert : {0, 1})
	{
		EngUnicode u("", no_convert);
		LogCheckClear();
		EXPECT_STREQ(u.GetAsciiString(0, 1), "");
		EXPECT_TRUE(LogCheckHas("No string"));
		EXPECT_FALSE(LogCheckHas("(NCN)")); // the narrow-only flag stays clear
		EXPECT_EQ(u.GetAsciiString(1, 1), nullptr);
		LogCheckClear();
		// With both arguments 0, the absence gives an empty string and nothing is logged.
		EXPECT_STREQ(u.GetAsciiString(0, 0), "");
		EXPECT_EQ(LogCheckCount(), 0);
	}
}

TEST(EngUnicode, WideTextGetsAnEightBitForm)
{
	const wchar_t text[] = L"Gr\u00FC\u00DFe";
	EngUnicode u(text, 0);
	// ü and ß fit in eight bits, so the narrow form exists, and the wide form is the source
	// pointer itself.
	EXPECT_STREQ(u.GetAsciiString(0, 1), "Gr\xFC\xDF" "e");
	EXPECT_EQ(u.GetUnicodeString(0, 1), text);

	LogCheckClear();
	// The euro sign does not fit in eight bits. The conversion fails, the failure is logged and no
	// narrow form is kept.
	EngUnicode euro(L"5 \u20AC", 0);
	EXPECT_TRUE(LogCheckHas("Could not convert string to ascii"));
	EXPECT_EQ(euro.GetAsciiString(1, 0), nullptr);
	EXPECT_STREQ(euro.GetAsciiString(0, 0), "");

	LogCheckClear();
	// Setting the flag with wide text logs a complaint but still builds the narrow form.
	EngUnicode flagged(L"x", 1);
	EXPECT_TRUE(LogCheckHas("Should never be called with only flag set"));
	EXPECT_STREQ(flagged.GetAsciiString(0, 1), "x");
}

TEST(EngUnicode, PlainConversions)
{
	wchar_t wide[8];
	EXPECT_EQ(EngUnicodeConvertAnsiStrToUnicode("ab\xE9", wide, 8), 1);
	EXPECT_STREQ(wide, L"ab\u00E9");
	// Cut to the buffer, terminator in the last element.
	EXPECT_EQ(EngUnicodeConvertAnsiStrToUnicode("abcdef", wide, 4), 1);
	EXPECT_STREQ(wide, L"abc");
	// A null source, a null buffer and a size of 0 each return 0.
	EXPECT_EQ(EngUnicodeConvertAnsiStrToUnicode(nullptr, wide, 8), 0);
	EXPECT_EQ(EngUnicodeConvertAnsiStrToUnicode("a", nullptr, 8), 0);
	EXPECT_EQ(EngUnicodeConvertAnsiStrToUnicode("a", wide, 0), 0);

	char narrow[8];
	EXPECT_EQ(EngUnicodeConvertUnicodeStrToAnsi(L"x\u00FF", narrow, 8), 1);
	EXPECT_STREQ(narrow, "x\xFF");
	EXPECT_EQ(EngUnicodeConvertUnicodeStrToAnsi(L"abcdef", narrow, 3), 1);
	EXPECT_STREQ(narrow, "ab");
	// U+0100 is beyond one byte, so the conversion fails.
	EXPECT_EQ(EngUnicodeConvertUnicodeStrToAnsi(L"\u0100", narrow, 8), 0);
	EXPECT_EQ(EngUnicodeConvertUnicodeStrToAnsi(L"a", narrow, 0), 0);
}

TEST(EngUnicode, AnsiStrnicmp)
{
	// The result is -1, 0 or 1, and only the first n characters count.
	EXPECT_EQ(EngAnsiStrnicmp("ABC", "abd", 3), -1);
	EXPECT_EQ(EngAnsiStrnicmp("ABC", "abd", 2), 0);
	EXPECT_EQ(EngAnsiStrnicmp("ab", "AB", 10), 0);
	EXPECT_EQ(EngAnsiStrnicmp("abd", "ABC", 3), 1);
	// A string that ends first sorts first.
	EXPECT_EQ(EngAnsiStrnicmp("ab", "abc", 5), -1);
	EXPECT_EQ(EngAnsiStrnicmp("x", "y", 0), 0);
	// A null on either side gives -1.
	EXPECT_EQ(EngAnsiStrnicmp(nullptr, "y", 3), -1);
	EXPECT_EQ(EngAnsiStrnicmp("y", nullptr, 3), -1);
	// Bytes compare as signed: a Latin-1 letter sorts before ASCII.
	EXPECT_EQ(EngAnsiStrnicmp("\xE9", "a", 1), -1);
	// Only A to Z fold: "[" (after "Z") is not "{".
	EXPECT_NE(EngAnsiStrnicmp("[", "{", 1), 0);
}

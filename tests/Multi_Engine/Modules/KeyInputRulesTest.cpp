/*
 * Drives the key-input rules for text-edit fields one character at a time, as a keyboard would,
 * and checks what each kind of field keeps. The Type helper passes each key to KeyInputAcceptChar
 * with the text so far. For plain text only, it carries the shift state forward through
 * KeyInputShiftAfterChar, which capitalises after a blank or a dot. The other tests cover full
 * fields, shift after a delete, the on-screen key rows for each field kind, and the fade of the
 * key bubble.
 */
#include <gtest/gtest.h>

#include <string>

#include "Multi_Engine/Modules/KeyInputRules.h"

namespace
{
// Types the characters one after another as the keyboard would; returns what was kept.
std::string Type(_MWinButtonTextEditType type, const char* keys, int max_length = 32, char first_caps = 0)
{
	std::string text;
	char shift = first_caps;
	for (const char* k = keys; *k; k++)
	{
		char out = 0;
		// A refused key is skipped and shift is left unchanged. An accepted key arrives in out,
		// possibly changed: 'A' becomes 'a' when shift is off.
		if (!KeyInputAcceptChar(type, text.c_str(), (int)text.size(), max_length, shift, (unsigned char)*k, &out))
			continue;
		text += out;
		if (type == MWIN_TEXTEDIT_TYPE_TEXT)
			shift = KeyInputShiftAfterChar(shift, first_caps, out);
	}
	return text;
}
} // namespace

TEST(KeyInputRules, NumberTakesOneLeadingMinusAndOneDot)
{
	// A minus is taken only at the start and only one dot is taken, so "-1.5.-" loses its second
	// dot and its last minus. A letter is always refused.
	EXPECT_EQ("-1.5", Type(MWIN_TEXTEDIT_TYPE_NUMBER, "-1.5.-"));
	EXPECT_EQ("12", Type(MWIN_TEXTEDIT_TYPE_NUMBER, "1-2A"));
	EXPECT_EQ(".5", Type(MWIN_TEXTEDIT_TYPE_NUMBER, ".5-."));
}

TEST(KeyInputRules, IpAddressGroupsOfAtMostThreeDigits)
{
	EXPECT_EQ("192.168.1.20", Type(MWIN_TEXTEDIT_TYPE_IP_ADDRESS, "192.168.1.20"));
	// ".1924..1": the leading dot is refused, then 192 is taken and the 4 is refused as a fourth
	// digit. The first dot is taken, the second is refused, and the final 1 is taken, giving
	// "192.1".
	EXPECT_EQ("192.1", Type(MWIN_TEXTEDIT_TYPE_IP_ADDRESS, ".1924..1"));
	EXPECT_EQ("1.2", Type(MWIN_TEXTEDIT_TYPE_IP_ADDRESS, "1.-2"));
}

TEST(KeyInputRules, FirstLetterCapitalsAfterBlankOrDot)
{
	EXPECT_EQ("Hello World. Go", Type(MWIN_TEXTEDIT_TYPE_TEXT, "HELLO WORLD. GO", 32, 1));
	EXPECT_EQ("hello", Type(MWIN_TEXTEDIT_TYPE_TEXT, "HELLO", 32, 0));
	EXPECT_EQ("a@b.c", Type(MWIN_TEXTEDIT_TYPE_EMAIL, "A@B.C"));
}

TEST(KeyInputRules, FullTextRefusesCharacters)
{
	EXPECT_EQ("abc", Type(MWIN_TEXTEDIT_TYPE_TEXT, "ABCD", 3));
	char out = 0;
	// The text already holds max_length characters (2 of 2), so the key is refused.
	EXPECT_EQ(0, KeyInputAcceptChar(MWIN_TEXTEDIT_TYPE_NUMBER, "12", 2, 2, 0, '3', &out));
}

TEST(KeyInputRules, DeleteTurnsShiftBackOnAtTheStartOfASentence)
{
	EXPECT_EQ(1, KeyInputShiftAfterDelete(1, MWIN_TEXTEDIT_TYPE_TEXT, "", 0));
	EXPECT_EQ(1, KeyInputShiftAfterDelete(1, MWIN_TEXTEDIT_TYPE_TEXT, "Hi.", 3));
	EXPECT_EQ(0, KeyInputShiftAfterDelete(1, MWIN_TEXTEDIT_TYPE_TEXT, "Hi", 2));
	EXPECT_EQ(0, KeyInputShiftAfterDelete(1, MWIN_TEXTEDIT_TYPE_EMAIL, "", 0));
	EXPECT_EQ(0, KeyInputShiftAfterDelete(0, MWIN_TEXTEDIT_TYPE_TEXT, "", 0));
}

TEST(KeyInputRules, RowsPerKindOfText)
{
	const char* const* rows = nullptr;
	ASSERT_EQ(5, KeyInputGetRows(MWIN_TEXTEDIT_TYPE_TEXT, &rows));
	EXPECT_STREQ("-+'    &$%", rows[4]);
	ASSERT_EQ(5, KeyInputGetRows(MWIN_TEXTEDIT_TYPE_EMAIL, &rows));
	EXPECT_STREQ("ASDFGHJKL@", rows[2]);
	ASSERT_EQ(4, KeyInputGetRows(MWIN_TEXTEDIT_TYPE_IP_ADDRESS, &rows));
	EXPECT_STREQ(".0-", rows[3]);
	// A field kind without rows returns 0.
	EXPECT_EQ(0, KeyInputGetRows((_MWinButtonTextEditType)7, &rows));
}

TEST(KeyInputRules, BubbleFadesInHoldsAndIsGoneAfterHalfASecond)
{
	// The bubble is half faded in at 0.05 s, fully shown at 0.3 s, half faded out at 0.45 s, and
	// gone from 0.5 s on.
	EXPECT_FLOAT_EQ(0.0f, KeyInputBubbleAlpha(0));
	EXPECT_NEAR(0.5f, KeyInputBubbleAlpha(0.05), 1e-5);
	EXPECT_FLOAT_EQ(1.0f, KeyInputBubbleAlpha(0.3));
	EXPECT_NEAR(0.5f, KeyInputBubbleAlpha(0.45), 1e-5);
	EXPECT_FLOAT_EQ(0.0f, KeyInputBubbleAlpha(0.5));
	EXPECT_FLOAT_EQ(0.0f, KeyInputBubbleAlpha(2.0));
}

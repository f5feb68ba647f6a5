/*
 * Window-free rules for the on-screen keyboard: fixed key-row tables per edit type, a per-type
 * filter that decides whether a key press appends a character, the shift state after typing or
 * deleting, and the fade curve of the bubble over a pressed key. No state is kept between calls.
 * Callers pass the current text and its length each time, so the text need not be null-terminated.
 */
#include "Multi_Engine/Modules/KeyInputRules.h"

namespace
{
// Each string is one row of keys, left to right; the closing nullptr is not counted in the number
// KeyInputGetRows returns.
const char* const kTextRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL!", ",ZXCVBNM.?", "-+'    &$%", nullptr};
const char* const kEmailRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL@", "_ZXCVBNM,.", "!#$%&'+-=^", nullptr};
// Number and IP-address modes share this pad; in IP mode the '-' key is shown but
// KeyInputAcceptChar refuses it.
const char* const kPadRows[] = {"123", "456", "789", ".0-", nullptr};

char IsDigit(char c)
{
	return (c >= '0' && c <= '9') ? 1 : 0;
}

// Looks only at the first length characters, so it works on text that is not terminated.
char Contains(const char* text, int length, char c)
{
	for (int i = 0; i < length; i++)
		if (text[i] == c)
			return 1;
	return 0;
}
} // namespace

int KeyInputGetRows(_MWinButtonTextEditType type, const char* const** rows)
{
	const char* const* table = nullptr;
	int count = 0;
	// Any type not listed leaves table null and count 0.
	switch (type)
	{
	case MWIN_TEXTEDIT_TYPE_TEXT:
		table = kTextRows;
		count = 5;
		break;
	case MWIN_TEXTEDIT_TYPE_EMAIL:
		table = kEmailRows;
		count = 5;
		break;
	case MWIN_TEXTEDIT_TYPE_NUMBER:
	case MWIN_TEXTEDIT_TYPE_IP_ADDRESS:
		table = kPadRows;
		count = 4;
		break;
	default:
		break;
	}
	// rows may be null when only the count is wanted.
	if (rows)
		*rows = table;
	return count;
}

char KeyInputAcceptChar(_MWinButtonTextEditType type, const char* text, int length, int max_length, char shift,
                        int character, char* out)
{
	// Refuses when the text is full, and refuses any value outside 1..255 before it is narrowed to
	// char.
	if (length >= max_length || character <= 0 || character > 255)
		return 0;
	char c = (char)character;
	switch (type)
	{
	case MWIN_TEXTEDIT_TYPE_TEXT:
	case MWIN_TEXTEDIT_TYPE_EMAIL:
		// Key rows hold capitals; without shift they become lower case, e.g. 'Q' gives 'q'. Other
		// characters pass unchanged.
		if (c >= 'A' && c <= 'Z' && !shift)
			c = (char)(c - 'A' + 'a');
		break;
	case MWIN_TEXTEDIT_TYPE_NUMBER:
		if (!IsDigit(c) && c != '-' && c != '.')
			return 0;
		// A minus sign only as the first character: "-3" can be typed, "3-" cannot.
		if (c == '-' && length > 0)
			return 0;
		// At most one decimal point: after "1.5" another '.' is refused.
		if ((c == '-' || c == '.') && Contains(text, length, '.'))
			return 0;
		break;
	case MWIN_TEXTEDIT_TYPE_IP_ADDRESS:
		if (!IsDigit(c) && c != '.')
			return 0;
		// A dot needs a character before it that is not a dot: no leading dot, and "10." refuses a
		// second '.'.
		if (c == '.' && (length == 0 || text[length - 1] == '.'))
			return 0;
		// A fourth digit in a row is refused, so after "192" only '.' is accepted.
		if (IsDigit(c) && length >= 3 && IsDigit(text[length - 1]) && IsDigit(text[length - 2]) &&
		    IsDigit(text[length - 3]))
			return 0;
		break;
	default:
		return 0;
	}
	if (out)
		*out = c;
	return 1;
}

// With first_letter_caps, a '.' or space turns shift on for the next sentence. Any other character
// that is not a space turns it off. A space without first_letter_caps keeps the current state.
char KeyInputShiftAfterChar(char shift, char first_letter_caps, char appended)
{
	if (first_letter_caps && (appended == '.' || appended == ' '))
		return 1;
	if (appended != ' ')
		return 0;
	return shift;
}

char KeyInputShiftAfterDelete(char first_letter_caps, _MWinButtonTextEditType type, const char* text, int length)
{
	// Only plain text with first_letter_caps turns shift back on: deleting back to "Hi." or to
	// empty gives 1, and deleting back to "Hi" gives 0.
	if (!first_letter_caps || type != MWIN_TEXTEDIT_TYPE_TEXT)
		return 0;
	if (length == 0 || text[length - 1] == '.')
		return 1;
	return 0;
}

// Fades in over 0.1 s, stays opaque until 0.4 s, and fades out by 0.5 s; at 0.05 s and at 0.45 s
// the alpha is 0.5.
float KeyInputBubbleAlpha(double seconds)
{
	if (seconds < 0)
		return 0;
	if (seconds < 0.1)
		return (float)(seconds / 0.1);
	if (seconds < 0.4)
		return 1;
	if (seconds < 0.5)
		return (float)((0.5 - seconds) / 0.1);
	return 0;
}

// String searches, replacements, trimming, character classes and long-text logging.
#include <cstdio>
#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/EngUtils.h"

namespace
{
// Only the ASCII letters change case.
inline char Lower(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }
inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }
// Letters and digits are tested by ASCII range only, so no other byte ever counts as either.
inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies exactly length bytes, without stopping at a terminator, into a block of length + 1 bytes
// and terminates it. The tag goes to EngMalloc, and a failed allocation gives nullptr.
char *NewString(const char *from, size_t length, const char *tag)
{
	char *s = (char *)EngMalloc(length + 1, tag, 0);
	if (!s)
		return nullptr;
	memcpy(s, from, length);
	s[length] = 0;
	return s;
}
} // namespace

// Tries each start position in turn with ASCII case folding; the p[i] test stops a match that
// would run past the end of text. "Hello World" and "WORLD" give a pointer to the W at offset 6.
char *EngMiscStrIStr(const char *text, const char *word)
{
	if (!text || !word || !word[0])
		return nullptr;
	size_t word_length = strlen(word);
	for (const char *p = text; *p; p++)
	{
		size_t i = 0;
		while (i < word_length && p[i] && Lower(p[i]) == Lower(word[i]))
			i++;
		if (i == word_length)
			return const_cast<char *>(p);
	}
	return nullptr;
}

char *EngMiscMatchStringInString(const char *text, const char *word, char return_end)
{
	// A missing or empty word is reported as bad parameters, while a missing or empty text only
	// gives nullptr.
	if (!word || !word[0])
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return nullptr;
	}
	if (!text || !text[0])
		return nullptr;
	const char *found = strstr(text, word);
	if (!found)
		return nullptr;
	// With return_end the pointer is just past the match, so "key=value" and "=" give "value".
	return const_cast<char *>(return_end ? found + strlen(word) : found);
}

int EngMiscGetFirstOccurenceOfCharacterInString(const char *text, char character)
{
	if (!text || !text[0])
		return -1;
	const char *found = strchr(text, character);
	// For character 0, strchr finds the terminator, and the character test turns that into -1.
	// Otherwise the result is the offset, so "a,b" and ',' give 1.
	return (found && character) ? (int)(found - text) : -1;
}

char *EngMiscGetStringInBetweenStrings(const char *text, const char *start, const char *end)
{
	if (!start || !start[0] || !end || !end[0])
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return nullptr;
	}
	if (!text || !text[0])
		return nullptr;
	const char *from = strstr(text, start);
	if (!from)
		return nullptr;
	from += strlen(start);
	// An end delimiter that closes the text counts too.
	const char *to = strstr(from, end);
	if (!to)
		return nullptr;
	return NewString(from, (size_t)(to - from), __func__);
}

char *EngMiscGetStringAfterReplacingStringInStringOnce(const char *text, const char *find, const char *replace,
                                                       char case_sensitive, char whole_word)
{
	if (!text || !find || !find[0] || !replace)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return nullptr;
	}
	if (!text[0])
		return nullptr;
	const char *found = case_sensitive ? EngStrStr(text, find, whole_word) : EngStrIStr(text, find, whole_word);
	if (!found)
		return nullptr;
	// Only the first match is replaced, in a new buffer. "a cat" with "cat" and "dog" gives before
	// 2 and after 0, so a 6-byte block holds "a dog".
	size_t before = (size_t)(found - text), find_length = strlen(find), replace_length = strlen(replace);
	size_t after = strlen(found + find_length);
	char *result = (char *)EngMalloc(before + replace_length + after + 1, __func__, 0);
	if (!result)
		return nullptr;
	memcpy(result, text, before);
	memcpy(result + before, replace, replace_length);
	memcpy(result + before + replace_length, found + find_length, after + 1);
	return result;
}

// Works in place: the tail after the match moves left and add is written over the match.
// "abcXYZdef" with "XYZ" and "Q" gives "abcQdef". The string never grows, because an add longer
// than remove is reported and dropped.
char EngMiscRemoveFirstOccurenceOfStringFromString(char *text, const char *remove, const char *add)
{
	if (!text || !remove || !remove[0])
		return 0;
	char *found = strstr(text, remove);
	if (!found)
		return 0;
	size_t remove_length = strlen(remove);
	size_t add_length = add ? strlen(add) : 0;
	if (add_length > remove_length)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "str_to_add too long.");
		add_length = 0;
	}
	memmove(found + add_length, found + remove_length, strlen(found + remove_length) + 1);
	if (add_length)
		memcpy(found, add, add_length);
	return 1;
}

char EngMiscRemoveAnyCarriageReturnsFromEndOfString(char *text)
{
	if (!text || !text[0])
		return 0;
	size_t length = strlen(text);
	// Any run of trailing \r and \n goes. The result is 1 for every non-empty text, even when
	// nothing was removed.
	while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n'))
		text[--length] = 0;
	return 1;
}

char EngMiscRemoveAnySpacesFromStartOrEndOfString(char *text)
{
	if (!text || !text[0])
		return 0;
	size_t length = strlen(text);
	// Trailing blanks go first so that length is final before the leading ones are shifted out. An
	// all-blank text ends at length 0 with start 0, so nothing moves.
	while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t'))
		text[--length] = 0;
	size_t start = 0;
	while (text[start] == ' ' || text[start] == '\t')
		start++;
	if (start)
		memmove(text, text + start, length - start + 1);
	return 1;
}

void EngMiscMakeStringUpperCase(char *text)
{
	if (!text)
		return;
	for (; *text; text++)
		*text = Upper(*text);
}

char EngMiscIsCharAlphaNumeric(char c, char allow_space, char allow_dot, char allow_comma, char allow_dash)
{
	if (IsDigit(c) || IsLetter(c))
		return 1;
	if ((c == ' ' && allow_space) || (c == '.' && allow_dot) || (c == ',' && allow_comma) || (c == '-' && allow_dash))
		return 1;
	return 0;
}

char EngMiscIsStringAlphaNumeric(const char *text, char allow_space, char allow_dot, char allow_comma,
                                 char allow_dash)
{
	if (!text || !text[0])
		return 0;
	for (; *text; text++)
		if (!EngMiscIsCharAlphaNumeric(*text, allow_space, allow_dot, allow_comma, allow_dash))
			return 0;
	return 1;
}

char EngMiscIsFilenamePicture(const char *filename)
{
	if (!filename)
		return 0;
	size_t length = strlen(filename);
	if (length < 4)
		return 0;
	const char *dot = strrchr(filename, '.');
	// Names shorter than 4 characters, a leading dot as in ".jpg" and extensions under 3
	// characters are rejected. Only the name's characters are folded, because the list is lower
	// case, so "photo.JPEG" passes.
	if (!dot || dot == filename || strlen(dot + 1) < 3)
		return 0;
	static const char *const extensions[] = {"jpg", "jpeg", "tga", "bmp"};
	for (const char *extension : extensions)
	{
		const char *a = dot + 1, *b = extension;
		while (*a && *b && Lower(*a) == *b)
			a++, b++;
		if (!*a && !*b)
			return 1;
	}
	return 0;
}

char EngMiscIsEmailAddressValid(const char *text, int longest)
{
	if (!text || !text[0])
		return 0;
	int length = (int)strlen(text);
	if (length < 3 || (longest > 0 && length >= longest))
		return 0;
	int at_count = 0, at_index = -1;
	bool dot_after_at = false;
	for (int i = 0; i < length; i++)
	{
		if (text[i] < 33) // blanks, control characters and every byte of 128 or more
			return 0;
		if (text[i] == '@')
		{
			at_count++;
			at_index = i;
		}
		else if (text[i] == '.' && at_count > 0)
			dot_after_at = true;
	}
	if (at_count != 1 || !dot_after_at || at_index < 1 || at_index >= length - 1)
		return 0;
	return 1;
}

char *EngMiscShowBinary(EngUInt32 value, int bit_count, char *buffer)
{
	(void)value;
	(void)bit_count;
	DebugErrorAlt(__PRETTY_FUNCTION__, "Not supported on unix systems yet");
	if (buffer)
		strcpy(buffer, "Not Supported");
	return buffer;
}

void EngMiscOutputLongString(const char *text, int width, char ends_only)
{
	if (width < 1)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	if (!text)
	{
		DebugPlainText("(nothing)");
		return;
	}
	if (!text[0])
	{
		DebugPlainText("(empty)");
		return;
	}
	int length = (int)strlen(text);
	if (length <= width)
	{
		DebugPlainText("[%s]", text);
		return;
	}
	// Rounds up: 25 characters at width 10 give 3 pieces of 10, 10 and 5 characters. With
	// ends_only, only the first and last pieces are printed.
	int pieces = (length + width - 1) / width;
	for (int i = 0; i < pieces; i++)
	{
		if (ends_only && i != 0 && i != pieces - 1)
			continue;
		int piece_length = (i == pieces - 1) ? length - i * width : width;
		DebugPlainText("%02d: <%.*s>", i, piece_length, text + i * width);
	}
}

// Bounded copies, word searches, four-character codes and the owned character buffers.
#include "Engine/ALL/EngString.h"

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"

// Always returns dest, except for a null dest, which is reported and gives null. Size 0 writes
// nothing, and a null or empty src gives an empty string. A longer src is cut to dest_size - 1
// characters: "engine" with size 4 becomes "eng".
ENG_CHAR *EngSafeStrcpy(ENG_CHAR *dest, const ENG_CHAR *src, size_t dest_size)
{
	if (!dest)
	{
		DebugErrorAlt(ENG_FUNC, "No string");
		return nullptr;
	}
	if (dest_size == 0)
		return dest;
	if (!src || !src[0])
	{
		dest[0] = 0;
		return dest;
	}
	// strncpy fills the rest with zero bytes; the last byte is always the terminator.
	strncpy(dest, src, dest_size - 1);
	dest[dest_size - 1] = 0;
	return dest;
}

const char *EngReturnSafeString(const char *text)
{
	return text ? text : "(none)";
}

namespace
{
char LowerAscii(char c)
{
	return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

bool EndsWord(char c)
{
	return c == 0 || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Tries each start position in turn and returns the first match. Case folding covers only ASCII A
// to Z. A null text or an empty word is reported, while an empty text is simply not found.
const ENG_CHAR *FindWord(const ENG_CHAR *text, const ENG_CHAR *word, char whole_word, bool ignore_case,
                         const char *function)
{
	if (!text || !word || !word[0])
	{
		DebugErrorAlt(function, "Invalid parameters");
		return nullptr;
	}
	if (!text[0])
		return nullptr;
	size_t text_length = strlen(text);
	size_t word_length = strlen(word);
	if (word_length > text_length)
		return nullptr;
	for (size_t start = 0; start + word_length <= text_length; start++)
	{
		size_t i = 0;
		for (; i < word_length; i++)
		{
			char a = text[start + i], b = word[i];
			if (ignore_case ? LowerAscii(a) != LowerAscii(b) : a != b)
				break;
		}
		if (i < word_length)
			continue;
		// With whole_word, only the character after the match must be a space, tab, line break or
		// the end; the one before is not checked, so "car" matches inside "oscar x". A match that
		// fails this test does not stop the scan: "ab" in "abc ab" returns the second one.
		if (!whole_word || EndsWord(text[start + word_length]))
			return text + start;
	}
	return nullptr;
}
}

const ENG_CHAR *EngStrStr(const ENG_CHAR *text, const ENG_CHAR *word, char whole_word)
{
	return FindWord(text, word, whole_word, false, ENG_FUNC);
}

// The non-const overloads share the const search and cast its result back, since it points into
// the caller's own text.
ENG_CHAR *EngStrStr(ENG_CHAR *text, const ENG_CHAR *word, char whole_word)
{
	return (ENG_CHAR *)FindWord(text, word, whole_word, false, ENG_FUNC);
}

const ENG_CHAR *EngStrIStr(const ENG_CHAR *text, const ENG_CHAR *word, char whole_word)
{
	return FindWord(text, word, whole_word, true, ENG_FUNC);
}

ENG_CHAR *EngStrIStr(ENG_CHAR *text, const ENG_CHAR *word, char whole_word)
{
	return (ENG_CHAR *)FindWord(text, word, whole_word, true, ENG_FUNC);
}

const char *EngMainGetOrientationAsString(_EngOrientation orientation)
{
	// Only -1 to 3 have names; any other value is reported and gives "?".
	switch ((int)orientation)
	{
	case -1:
		return "Unset";
	case 0:
		return "Portrait";
	case 1:
		return "PortraitUpsideDown";
	case 2:
		return "LandscapeLeft";
	case 3:
		return "LandscapeRight";
	}
	DebugErrorAlt(ENG_FUNC, "Unexpected orientation %d.", (int)orientation);
	return "?";
}

namespace
{
char four_char_text[5] = {'X', 'X', 'X', 'X', 0};
}

// The highest byte comes first. The result is one static buffer that the next call overwrites, and
// a zero byte in the id ends the string early.
const char *EngGetFourCharIDAsString(unsigned int id)
{
	four_char_text[0] = (char)((id >> 24) & 0xFF);
	four_char_text[1] = (char)((id >> 16) & 0xFF);
	four_char_text[2] = (char)((id >> 8) & 0xFF);
	four_char_text[3] = (char)(id & 0xFF);
	four_char_text[4] = 0;
	return four_char_text;
}

unsigned int EngGetFourCharStringAsID(const char *text)
{
	if (!text)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	// The text must be exactly four characters long, or 0 is returned.
	if (strlen(text) != 4)
	{
		DebugErrorAlt(ENG_FUNC, "Bad 4-char string [%s]", text);
		return 0;
	}
	return ENG_FOUR_CHAR_ID(text[0], text[1], text[2], text[3]);
}

// ---- EngMemAnsiString ----

namespace
{
char mem_ansi_string_dummy = 0;
}

EngMemAnsiString::EngMemAnsiString(int max_length, const char *tag) : m_buffer(nullptr), m_capacity(0)
{
	Alloc(max_length, tag);
}

EngMemAnsiString::~EngMemAnsiString()
{
	Free();
}

// Any old buffer is freed first, so a failed Alloc leaves the object empty with capacity 0. The
// capacity includes the terminator: a max_length of 10 holds 9 characters.
void EngMemAnsiString::Alloc(int max_length, const char *tag)
{
	Free();
	if (max_length < 1)
	{
		if (tag)
			DebugErrorAlt(ENG_FUNC, "Invalid max length (%s)", tag);
		else
			DebugErrorAlt(ENG_FUNC, "Invalid max length");
		return;
	}
	m_buffer = (char *)EngMalloc((size_t)max_length, tag, 1);
	if (!m_buffer)
	{
		if (tag)
			DebugErrorAlt(ENG_FUNC, "No memory (%s)", tag);
		else
			DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
		return;
	}
	m_capacity = max_length;
}

void EngMemAnsiString::Free()
{
	if (m_buffer)
		EngFree(m_buffer, 1, nullptr);
	m_buffer = nullptr;
	m_capacity = 0;
}

char *EngMemAnsiString::Get()
{
	DebugAssertAlt(m_buffer != nullptr, ENG_FUNC, "No string");
	DebugAssertAlt(m_capacity >= 1, ENG_FUNC, "Bad max length");
	return m_buffer;
}

void EngMemAnsiString::Set(const char *text)
{
	if (!m_buffer || m_capacity < 1)
	{
		DebugErrorAlt(ENG_FUNC, "No string");
		return;
	}
	if (!text || !text[0])
	{
		m_buffer[0] = 0;
		return;
	}
	// Passing the capacity cuts longer text to capacity - 1 characters.
	EngSafeStrcpy(m_buffer, text, (size_t)m_capacity);
}

int EngMemAnsiString::Length()
{
	if (!m_buffer)
	{
		DebugErrorAlt(ENG_FUNC, "No string");
		return 0;
	}
	return (int)strlen(m_buffer);
}

void EngMemAnsiString::Clear()
{
	if (!m_buffer)
	{
		DebugErrorAlt(ENG_FUNC, "No string");
		return;
	}
	m_buffer[0] = 0;
}

// Returns 1 when written, 0 when there is no buffer or the index is outside the capacity, and -1
// when within_text is set and the index is at or past the terminator. Without within_text, any
// slot inside the capacity can be written, the terminator included.
char EngMemAnsiString::SetChar(int index, char c, char within_text)
{
	if (!m_buffer)
	{
		DebugErrorAlt(ENG_FUNC, "No string");
		return 0;
	}
	if (index < 0 || index >= m_capacity)
	{
		DebugErrorAlt(ENG_FUNC, "Bad char num %d (%d)", index, m_capacity);
		return 0;
	}
	if (within_text)
	{
		int length = (int)strlen(m_buffer);
		if (index >= length)
		{
			DebugErrorAlt(ENG_FUNC, "Char num not in string %d (%d)", index, length);
			return -1;
		}
	}
	m_buffer[index] = c;
	return 1;
}

// Uses the same checks as SetChar, but every failure gives -1.
char EngMemAnsiString::GetChar(int index, char within_text)
{
	if (!m_buffer)
	{
		DebugErrorAlt(ENG_FUNC, "No string");
		return -1;
	}
	if (index < 0 || index >= m_capacity)
	{
		DebugErrorAlt(ENG_FUNC, "Bad char num %d (%d)", index, m_capacity);
		return -1;
	}
	if (within_text)
	{
		int length = (int)strlen(m_buffer);
		if (index >= length)
		{
			DebugErrorAlt(ENG_FUNC, "Char num not in string %d (%d)", index, length);
			return -1;
		}
	}
	return m_buffer[index];
}

char &EngMemAnsiString::operator[](int index)
{
	if (!m_buffer)
	{
		DebugErrorAlt(ENG_FUNC, "No string");
		return mem_ansi_string_dummy;
	}
	if (index < 0 || index >= m_capacity)
	{
		DebugErrorAlt(ENG_FUNC, "Bad char num %d (%d)", index, m_capacity);
		return mem_ansi_string_dummy;
	}
	return m_buffer[index];
}

// ---- EngSimpleMemoryAnsiString / EngSimpleMemoryString ----

namespace
{
template <typename CharType>
CharType *SimpleGet(char allocated, CharType *buffer, char report_missing, const char *function)
{
	// The flag and the pointer must agree; a mismatch is reported as an internal error, but the
	// pointer is still returned.
	if ((allocated != 0) != (buffer != nullptr))
		DebugStandardError(function, DEBUG_STD_ERR_INTERNAL);
	if (!buffer && report_missing)
		DebugStandardError(function, DEBUG_STD_ERR_DOES_NOT_EXIST);
	return buffer;
}

template <typename CharType>
CharType *SimpleGetString(char allocated, CharType *buffer, char null_when_missing, char report_missing,
                          const char *function)
{
	// One static empty string serves all missing-buffer calls for each character type. It is
	// cleared every time because a caller may have written into it.
	static CharType empty[1] = {0};
	if ((allocated != 0) != (buffer != nullptr))
		DebugStandardError(function, DEBUG_STD_ERR_INTERNAL);
	if (buffer)
		return buffer;
	if (report_missing)
		DebugStandardError(function, DEBUG_STD_ERR_DOES_NOT_EXIST);
	if (null_when_missing)
		return nullptr;
	empty[0] = 0;
	return empty;
}
}

// The size must be at least 1. A failed allocation leaves m_allocated at 0, so Get returns null
// and GetString returns the empty fallback.
EngSimpleMemoryAnsiString::EngSimpleMemoryAnsiString(EngInt16 size) : m_allocated(0), m_buffer(nullptr)
{
	if (size < 1)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	m_buffer = (char *)EngMalloc((size_t)size, "EngSimpleMemoryAnsiString", 1);
	if (m_buffer)
		m_allocated = 1;
}

EngSimpleMemoryAnsiString::~EngSimpleMemoryAnsiString()
{
	if (m_allocated && m_buffer)
		EngFree(m_buffer, 1, nullptr);
}

char *EngSimpleMemoryAnsiString::Get(char report_missing)
{
	return SimpleGet(m_allocated, m_buffer, report_missing, ENG_FUNC);
}

char *EngSimpleMemoryAnsiString::GetString(char null_when_missing, char report_missing)
{
	return SimpleGetString(m_allocated, m_buffer, null_when_missing, report_missing, ENG_FUNC);
}

EngSimpleMemoryString::EngSimpleMemoryString(EngInt16 size) : m_allocated(0), m_buffer(nullptr)
{
	if (size < 1)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	// The size counts ENG_CHAR units and is scaled to bytes here.
	m_buffer = (ENG_CHAR *)EngMalloc((size_t)size * sizeof(ENG_CHAR), "EngSimpleMemoryString", 1);
	if (m_buffer)
		m_allocated = 1;
}

EngSimpleMemoryString::~EngSimpleMemoryString()
{
	if (m_allocated && m_buffer)
		EngFree(m_buffer, 1, nullptr);
}

ENG_CHAR *EngSimpleMemoryString::Get(char report_missing)
{
	return SimpleGet(m_allocated, m_buffer, report_missing, ENG_FUNC);
}

ENG_CHAR *EngSimpleMemoryString::GetString(char null_when_missing, char report_missing)
{
	return SimpleGetString(m_allocated, m_buffer, null_when_missing, report_missing, ENG_FUNC);
}

// Conversions between Latin-1 bytes and wide code points, done by hand so that they do not
// depend on the process's locale.
#include "Engine/ALL/EngUnicode.h"

#include <cstring>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"

namespace
{
// Both convert up to max_out - 1 characters and terminate. Every byte has its code point;
// a code point above 255 has no byte, and the wide-to-narrow direction fails on it.
void NarrowToWide(const char *in, wchar_t *out, size_t max_out)
{
	size_t i = 0;
	// Stops after max_out - 1 characters so that the terminator always fits. For example, "abcdef"
	// with max_out 4 gives "abc". The cast through unsigned char turns byte 0xE9 into 233 rather
	// than a negative value.
	for (; in[i] && i + 1 < max_out; i++)
		out[i] = (wchar_t)(unsigned char)in[i];
	out[i] = 0;
}

bool WideToNarrow(const wchar_t *in, char *out, size_t max_out)
{
	size_t i = 0;
	for (; in[i] && i + 1 < max_out; i++)
	{
		// wchar_t may be signed, so both ends are tested. On failure the output written so far is
		// terminated at position i.
		if (in[i] < 0 || in[i] > 255)
		{
			out[i] = 0;
			return false;
		}
		out[i] = (char)(unsigned char)in[i];
	}
	out[i] = 0;
	return true;
}
} // namespace

EngUnicode::EngUnicode(const char *text, char no_convert)
	: m_owns_wide(0), m_owns_narrow(0), m_wide_copy(nullptr), m_narrow_copy(nullptr), m_narrow_only(0),
	  m_wide_source(nullptr), m_narrow_source(text)
{
	// A null or empty text keeps no copy, and both getters then fall back to their allow_null and
	// report handling.
	if (!text || !text[0])
		return;
	// With no_convert only the narrow source is kept, so GetUnicodeString finds no wide text.
	if (no_convert)
	{
		m_narrow_only = 1;
		return;
	}
	size_t length = strlen(text);
	// length + 2 elements are allocated and the same limit is passed on, so the whole text and its
	// terminator always fit.
	m_wide_copy = (wchar_t *)EngMalloc((length + 2) * sizeof(wchar_t), __PRETTY_FUNCTION__, 0);
	if (!m_wide_copy)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "No memory (A2U)");
		return;
	}
	m_owns_wide = 1;
	NarrowToWide(text, m_wide_copy, length + 2);
}

EngUnicode::EngUnicode(const wchar_t *text, char flag)
	: m_owns_wide(0), m_owns_narrow(0), m_wide_copy(nullptr), m_narrow_copy(nullptr), m_narrow_only(0),
	  m_wide_source(text), m_narrow_source(nullptr)
{
	if (flag)
		DebugErrorAlt(__PRETTY_FUNCTION__, "Should never be called with only flag set");
	if (!text || !text[0])
		return;
	size_t length = wcslen(text);
	// 2 * length + 4 bytes are allocated, and 2 * length + 3 is passed on as the limit, which
	// leaves room for every character plus the terminator.
	m_narrow_copy = (char *)EngMalloc(2 * length + 4, __PRETTY_FUNCTION__, 0);
	if (!m_narrow_copy)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "No memory (U2A)");
		return;
	}
	m_owns_narrow = 1;
	// On a code point above 255 the partial copy is freed. GetAsciiString then gives null or ""
	// depending on its flags.
	if (!WideToNarrow(text, m_narrow_copy, 2 * length + 3))
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Could not convert string to ascii");
		EngFree(m_narrow_copy, 1, __PRETTY_FUNCTION__);
		m_narrow_copy = nullptr;
		m_owns_narrow = 0;
	}
}

EngUnicode::~EngUnicode()
{
	if (m_owns_wide && m_wide_copy)
		EngFree(m_wide_copy, 1, __PRETTY_FUNCTION__);
	if (m_owns_narrow && m_narrow_copy)
		EngFree(m_narrow_copy, 1, __PRETTY_FUNCTION__);
}

const char *EngUnicode::GetAsciiString(char allow_null, char report)
{
	const char *result;
	// A non-empty narrow source is returned directly. Only otherwise is the converted copy used.
	if (m_narrow_only)
		result = m_narrow_source;
	else if (m_narrow_source && m_narrow_source[0])
		result = m_narrow_source;
	else
		result = m_narrow_copy;
	if (result)
		return result;
	// With no text, allow_null returns null. Otherwise "" is returned, after an optional report.
	if (allow_null)
		return nullptr;
	if (report)
		DebugErrorAlt(__PRETTY_FUNCTION__, m_narrow_only ? "No string (NCN)" : "No string");
	return "";
}

const wchar_t *EngUnicode::GetUnicodeString(char allow_null, char report)
{
	// The wide getter follows the same order: a non-empty source first, then the converted copy.
	const wchar_t *result = (m_wide_source && m_wide_source[0]) ? m_wide_source : m_wide_copy;
	if (result)
		return result;
	if (allow_null)
		return nullptr;
	if (report)
		DebugErrorAlt(__PRETTY_FUNCTION__, "No string");
	return L"";
}

const ENG_CHAR *EngUnicode::GetString(char allow_null, char report) { return GetAsciiString(allow_null, report); }

char EngUnicodeConvertAnsiStrToUnicode(const char *text, wchar_t *buffer, int length)
{
	if (!text || !buffer || length <= 0)
		return 0;
	NarrowToWide(text, buffer, (size_t)length);
	buffer[length - 1] = 0;
	return 1;
}

char EngUnicodeConvertUnicodeStrToAnsi(const wchar_t *text, char *buffer, int length)
{
	if (!text || !buffer || length <= 0)
		return 0;
	// On failure the buffer still holds the converted prefix, terminated.
	if (!WideToNarrow(text, buffer, (size_t)length))
		return 0;
	buffer[length - 1] = 0;
	return 1;
}

int EngAnsiStrnicmp(const char *a, const char *b, int count)
{
	if (!a || !b)
		return -1;
	// Compares up to count bytes and stops early at a shared terminator. For example, "ABC"
	// against "abd" gives -1 at the third byte. A count of 0 gives 0.
	for (int i = 0; i < count; i++)
	{
		char ca = a[i], cb = b[i];
		if (ca >= 'A' && ca <= 'Z')
			ca = (char)(ca - 'A' + 'a');
		if (cb >= 'A' && cb <= 'Z')
			cb = (char)(cb - 'A' + 'a');
		if (ca < cb)
			return -1;
		if (ca > cb)
			return 1;
		if (ca == 0)
			break;
	}
	return 0;
}

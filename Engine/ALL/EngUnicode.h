// A short-lived holder of one text in the engine's 8-bit (Latin-1) form and the platform's
// wide form, for calls that want the other form; plus plain conversions and a case-blind compare.
#ifndef ENG_UNICODE_H
#define ENG_UNICODE_H

#include <wchar.h>

#include "Engine/ALL/EngTypes.h"

// Made on the stack around a call; the source texts must outlive it.
class EngUnicode
{
public:
	EngUnicode(const char *text, char no_convert);
	EngUnicode(const wchar_t *text, char flag);
	~EngUnicode();

	const char *GetAsciiString(char allow_null, char report);
	const wchar_t *GetUnicodeString(char allow_null, char report);
	const ENG_CHAR *GetString(char allow_null, char report);

private:
	EngUnicode(const EngUnicode &) = delete;
	EngUnicode &operator=(const EngUnicode &) = delete;

	char m_owns_wide;
	char m_owns_narrow;
	wchar_t *m_wide_copy;
	char *m_narrow_copy;
	char m_narrow_only;
	const wchar_t *m_wide_source;
	const char *m_narrow_source;
};

// Latin-1 bytes and wide code points 0 to 255 map one to one; anything above 255 fails.
// length counts elements (or bytes) including the terminator. 1 on success.
char EngUnicodeConvertAnsiStrToUnicode(const char *text, wchar_t *buffer, int length);
char EngUnicodeConvertUnicodeStrToAnsi(const wchar_t *text, char *buffer, int length);

// Folds only "A" to "Z"; bytes compare as signed values. -1, 0 or 1.
int EngAnsiStrnicmp(const char *a, const char *b, int count);

#endif

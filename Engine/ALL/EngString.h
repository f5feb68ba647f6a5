// Bounded string copy, substring search, four-character codes, orientation names and the small
// owned character-buffer classes.
#ifndef ENG_STRING_H
#define ENG_STRING_H

#include "Engine/ALL/EngTypes.h"

ENG_CHAR *EngSafeStrcpy(ENG_CHAR *dest, const ENG_CHAR *src, size_t dest_size);
const char *EngReturnSafeString(const char *text);

const ENG_CHAR *EngStrStr(const ENG_CHAR *text, const ENG_CHAR *word, char whole_word);
ENG_CHAR *EngStrStr(ENG_CHAR *text, const ENG_CHAR *word, char whole_word);
const ENG_CHAR *EngStrIStr(const ENG_CHAR *text, const ENG_CHAR *word, char whole_word);
ENG_CHAR *EngStrIStr(ENG_CHAR *text, const ENG_CHAR *word, char whole_word);

const char *EngMainGetOrientationAsString(_EngOrientation orientation);

// The text lives in one shared buffer that the next call overwrites.
const char *EngGetFourCharIDAsString(unsigned int id);
unsigned int EngGetFourCharStringAsID(const char *text);

// An owned character buffer of a capacity fixed when it is allocated.
class EngMemAnsiString
{
public:
	EngMemAnsiString(int max_length, const char *tag);
	~EngMemAnsiString();

	void Alloc(int max_length, const char *tag);
	void Free();
	char *Get();
	void Set(const char *text);
	int Length();
	void Clear();
	char SetChar(int index, char c, char within_text);
	char GetChar(int index, char within_text);
	char &operator[](int index);
	int GetCapacity() const { return m_capacity; }

private:
	EngMemAnsiString(const EngMemAnsiString &) = delete;
	EngMemAnsiString &operator=(const EngMemAnsiString &) = delete;

	char *m_buffer;
	int m_capacity;
};

// A zero-filled owned buffer of a size given at construction.
class EngSimpleMemoryAnsiString
{
public:
	explicit EngSimpleMemoryAnsiString(EngInt16 size);
	~EngSimpleMemoryAnsiString();

	char *Get(char report_missing);
	char *GetString(char null_when_missing, char report_missing);

private:
	EngSimpleMemoryAnsiString(const EngSimpleMemoryAnsiString &) = delete;
	EngSimpleMemoryAnsiString &operator=(const EngSimpleMemoryAnsiString &) = delete;

	char m_allocated;
	char *m_buffer;
};

class EngSimpleMemoryString
{
public:
	explicit EngSimpleMemoryString(EngInt16 size);
	~EngSimpleMemoryString();

	ENG_CHAR *Get(char report_missing);
	ENG_CHAR *GetString(char null_when_missing, char report_missing);

private:
	EngSimpleMemoryString(const EngSimpleMemoryString &) = delete;
	EngSimpleMemoryString &operator=(const EngSimpleMemoryString &) = delete;

	char m_allocated;
	ENG_CHAR *m_buffer;
};

#endif

// The language module's state, shared by its files (the texts, the list and the tools).
#ifndef ENG_LANGUAGES_INTERNAL_H
#define ENG_LANGUAGES_INTERNAL_H

#include "Engine/ALL/EngLanguages.h"

#include <vector>

// One language: names and flag code (owned strings).
struct EngLangInfoC
{
	char *name_english = nullptr;
	char *name_native = nullptr;
	char *name_english_ansi = nullptr;
	char *flag_code = nullptr;

	void SetNameInEnglish();
	void Free();
};

struct EngLangPathC
{
	char *path = nullptr;
};

struct EngLangSubTextC
{
	char *text = nullptr;
};

// A token and its sub-texts. The strings stay where they are while the table grows, so texts
// handed out remain valid until the table is freed.
struct EngLangTextC
{
	char *token = nullptr;
	std::vector<EngLangSubTextC> sub_texts;

	void Free();
};

struct EngLangModule
{
	std::vector<EngLangInfoC> languages;
	std::vector<EngLangPathC> paths;
	std::vector<EngLangTextC> tables[2]; // 0 the current language, 1 the English fall-back
	int selector = 0;
	eint current = -1;
	char not_english = 0;
	int setup_state = 0; // 0 none, 1 in set-up, 2 finished
};

EngLangModule &EngLang();
void EngLangFreeTable(int table);
// Adds a copy of an entry to the table; 0 when memory is short.
char EngLangAppendCopy(int table, const EngLangTextC &entry);
extern const ENG_CHAR eng_lang_empty[1];

#endif

// The list of languages, the texts paths, the current language and the module's set-up.

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngLanguagesInternal.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/TextFiles/EzTextFile.h"
#include "Engine/ALL/TextFiles/EzTextFileUtils.h"
#include "Multi_Engine/Misc/DirList.h"

#include <strings.h>
#include <string.h>

#include <algorithm>
#include <string>

// Keeps the engine's language module in one function-local static: the languages found as
// "<name>.txt" files in a texts directory, the registered texts directories, the current language
// index and a set-up state. EngLanguagesInit builds the list with English first, picks the current
// language, registers the directory and reads each file's native name and flag code. Extra texts
// paths can then be added while the state is 1, and EngLanguagesInitFinished moves the state to 2
// and parses the current language's texts. The getters answer an empty string for a bad index, and
// EngLanguagesExit frees tables, lists and paths and resets the state to 0.
const ENG_CHAR eng_lang_empty[1] = "";

// Created on the first call and shared by every function here, so all of them see the same lists
// and state.
EngLangModule &EngLang()
{
	static EngLangModule module;
	return module;
}

// A NULL text is copied as an empty string; the result is NULL only when EngMalloc fails.
static char *CopyText(const char *text, const char *tag)
{
	size_t length = strlen(text ? text : "");
	char *copy = (char *)EngMalloc(length + 1, tag, 0);
	if (copy)
		memcpy(copy, text ? text : "", length + 1);
	return copy;
}

void EngLangInfoC::SetNameInEnglish()
{
	// Conversion is off, so the 8-bit form is the English name itself.
	EngFree(name_english_ansi, 0, NULL);
	name_english_ansi = CopyText(name_english, "EngLangInfoC::SetNameInEnglish");
}

void EngLangInfoC::Free()
{
	// Each field is nulled after freeing, so a later Free or a getter going through Field meets
	// NULL rather than freed memory.
	for (char **s : {&name_english, &name_native, &name_english_ansi, &flag_code})
	{
		EngFree(*s, 0, NULL);
		*s = nullptr;
	}
}

static void FreeLanguageList()
{
	for (EngLangInfoC &info : EngLang().languages)
		info.Free();
	EngLang().languages.clear();
}

static void FreePaths()
{
	for (EngLangPathC &p : EngLang().paths)
		EngFree(p.path, 0, NULL);
	EngLang().paths.clear();
}

// The language counts as English only when both its English and native names are exactly
// "English"; with an index out of range not_english stays 0, so English is assumed. Returns 1 for
// English.
char EngLangCheckIfCurrentLangEnglish()
{
	EngLangModule &m = EngLang();
	m.not_english = 0;
	if (m.current >= 0 && m.current < (eint)m.languages.size())
	{
		const EngLangInfoC &info = m.languages[m.current];
		if (strcmp(info.name_english ? info.name_english : "", "English") != 0 ||
		    strcmp(info.name_native ? info.name_native : "", "English") != 0)
			m.not_english = 1;
	}
	return !m.not_english;
}

char EngLangIsCurrentLangEnglish()
{
	return !EngLang().not_english;
}

// Both tables go before the lists they were parsed for; then current becomes -1 and the state 0,
// so EngLanguagesInit can start over.
void EngLanguagesExit()
{
	EngLangFreeTable(1);
	EngLangFreeTable(0);
	FreeLanguageList();
	FreePaths();
	EngLangModule &m = EngLang();
	m.selector = 0;
	m.current = -1;
	m.not_english = 0;
	m.setup_state = 0;
}

// Rejects a missing or empty name, a directory that does not exist and one registered already; the
// stored copy belongs to paths and is freed by FreePaths.
static char RegisterTextsPath(const char *function, const char *dir)
{
	if (dir == NULL || dir[0] == 0 || !EngFileDirectoryExists(dir))
	{
		DebugErrorAlt(function, "Languages directory does not exists <%s>", dir ? dir : "(none)");
		return 0;
	}
	for (const EngLangPathC &p : EngLang().paths)
	{
		if (strcmp(p.path, dir) == 0)
		{
			DebugErrorAlt(function, "Path already present <%s>", dir);
			return 0;
		}
	}
	EngLangPathC path;
	path.path = CopyText(dir, "RegisterTextsPath");
	if (path.path == NULL)
		return 0;
	EngLang().paths.push_back(path);
	return 1;
}

// Trailing tabs, line ends and blanks are not part of a header value.
static void TrimRight(char *text)
{
	// For example "de \r\n" becomes "de".
	size_t n = strlen(text);
	while (n > 0 && (text[n - 1] == '\t' || text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == ' '))
		text[--n] = 0;
}

// The header pass: "Language=" and "FlagCountryCode=" from the first texts path's file.
static char ReadLanguageHeader(EngLangInfoC &info)
{
	EngLangModule &m = EngLang();
	if (m.paths.empty())
		return 0;
	// Only the first path is used, so the file is, for example, "CommonTexts/German.txt".
	std::string file_name = std::string(m.paths[0].path) + "/" + info.name_english + ".txt";
	TextFile file;
	if (file.Open(file_name.c_str(), TF_READ, 0, 0) != 0)
	{
		DebugErrorAlt(ENG_FUNC, "Could not open file <%s>", file_name.c_str());
		return 0;
	}
	char got_name = 0, got_flag = 0;
	char *line = NULL;
	char lost = 0;
	// Stops once both keys are found; a key met again is ignored by its got flag.
	while ((!got_name || !got_flag) && file.ReadLine(&lost, &line) == 0)
	{
		size_t length = strlen(line);
		// Empty, over-long, comment (";") and section ("[") lines are skipped.
		if (length == 0 || length > ENG_LANG_MAX_LINE_LENGTH || line[0] == ';' || line[0] == '[')
			continue;
		const char *equals = strchr(line, '=');
		// A line needs a non-empty key of at most ENG_LANG_MAX_TOKEN_LENGTH characters before its
		// first "=".
		if (equals == NULL || equals == line || equals - line > ENG_LANG_MAX_TOKEN_LENGTH)
			continue;
		std::string token(line, (size_t)(equals - line));
		const char *value = equals + 1;
		if (token == "Language" && !got_name)
		{
			char allocated = 0;
			char *converted = ConvertUtf8ToExtendedAscii(value, &allocated);
			char name[ENG_LANG_NAME_SIZE];
			EngSafeStrcpy(name, converted ? converted : value, sizeof(name));
			// The converted copy is freed only when the conversion says it allocated one.
			if (allocated)
				EngFree(converted, 1, NULL);
			TrimRight(name);
			EngFree(info.name_native, 0, NULL);
			info.name_native = CopyText(name, "ReadLanguageHeader");
			got_name = 1;
		}
		else if (token == "FlagCountryCode" && !got_flag)
		{
			// Room for two characters and a terminator only.
			char code[3];
			EngSafeStrcpy(code, value, sizeof(code));
			TrimRight(code);
			EngFree(info.flag_code, 0, NULL);
			info.flag_code = CopyText(code, "ReadLanguageHeader");
			got_flag = 1;
		}
	}
	free_block(line);
	file.Close();
	if (!got_name)
		DebugErrorAlt(ENG_FUNC, "Could not get language name.");
	if (!got_flag)
		DebugErrorAlt(ENG_FUNC, "No FlagCountryCode entry.");
	// The caller only logs a failure, so the language keeps an empty native name or flag code.
	return got_name && got_flag;
}

static char LanguageFileNameFilter(int, const ENG_CHAR *name, const ENG_CHAR *, void *)
{
	size_t length = strlen(name);
	// Names of 5 to 59 characters ending in ".txt", so at least one character comes before the
	// extension; "English.txt" has 11.
	return length >= 5 && length <= 59 && strcmp(name + length - 4, ".txt") == 0;
}

// The native name and flag code start empty and are filled by ReadLanguageHeader later; on any
// allocation failure nothing is added.
static char AppendLanguage(const char *english_name)
{
	EngLangInfoC info;
	info.name_english = CopyText(english_name, "EngLanguagesInit");
	info.name_native = CopyText("", "EngLanguagesInit");
	info.flag_code = CopyText("", "EngLanguagesInit");
	info.SetNameInEnglish();
	if (!info.name_english || !info.name_native || !info.flag_code || !info.name_english_ansi)
	{
		info.Free();
		return 0;
	}
	EngLang().languages.push_back(info);
	return 1;
}

char EngLanguagesInit(const char *texts_dir, const char *default_language, char english_only)
{
	EngLangModule &m = EngLang();
	// A second call logs an error and frees the earlier set-up before building again.
	if (m.setup_state != 0 || !m.languages.empty())
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_ALREADY_SETUP);
		EngLanguagesExit();
	}
	m.current = -1;
	// Without a default English is wanted; matching below ignores case.
	const char *wanted = default_language ? default_language : "English";

	// Without a directory the list is English alone, with English as its native name as well, and
	// no path is registered.
	if (texts_dir == NULL)
	{
		if (!AppendLanguage("English"))
		{
			EngLanguagesExit();
			return 0;
		}
		EngFree(m.languages[0].name_native, 0, NULL);
		m.languages[0].name_native = CopyText("English", ENG_FUNC);
		m.current = 0;
	}
	else
	{
		if (!EngFileDirectoryExists(texts_dir))
		{
			DebugErrorAlt(ENG_FUNC, "Languages directory does not exists <%s>", texts_dir);
			EngLanguagesExit();
			return 0;
		}
		DirList dir_list;
		if (!dir_list.OpenDir(texts_dir, LanguageFileNameFilter, NULL))
		{
			DebugErrorAlt(ENG_FUNC, "dir_list.OpenDir() failed");
			EngLanguagesExit();
			return 0;
		}
		if (!dir_list.PrepareToGetFilenamesInDir())
		{
			dir_list.CloseDir();
			EngLanguagesExit();
			return 0;
		}
		std::vector<std::string> names;
		for (const ENG_CHAR *name = dir_list.GetNextFilenameInDir(); name && name[0];
		     name = dir_list.GetNextFilenameInDir())
		{
			// With english_only just "English.txt" is kept, so the list holds at most English.
			if (english_only && strcmp(name, "English.txt") != 0)
				continue;
			// Drops the ".txt" the filter guarantees: "German.txt" becomes "German".
			names.push_back(std::string(name, strlen(name) - 4));
		}
		dir_list.CleanupAfterGettingFilenamesInDir();
		dir_list.CloseDir();

		// English first, as the fall-back is language 0, then the others by name.
		std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
			// German, English and Danish sort as English, Danish, German.
			if ((a == "English") != (b == "English"))
				return a == "English";
			return a < b;
		});
		for (const std::string &name : names)
		{
			if (!AppendLanguage(name.c_str()))
			{
				EngLanguagesExit();
				return 0;
			}
			// If several names match without case, the last one wins.
			if (strcasecmp(name.c_str(), wanted) == 0)
				m.current = (eint)m.languages.size() - 1;
		}
		if (m.languages.empty())
		{
			DebugErrorAlt(ENG_FUNC, "No language files found in directory <%s>", texts_dir);
			EngLanguagesExit();
			return 0;
		}
	}

	// Falls back to language 0, which is English whenever English.txt was found.
	if (m.current < 0)
	{
		if (default_language)
			DebugErrorAlt(ENG_FUNC, "Could not find default language <%s> - using language 0 <%s>", default_language,
			              m.languages[0].name_english);
		else
			DebugErrorAlt(ENG_FUNC, "Could not find default language - using language 0 <%s>",
			              m.languages[0].name_english);
		m.current = 0;
	}

	if (texts_dir != NULL)
	{
		// The texts directory becomes paths[0], which ReadLanguageHeader reads from, so it must be
		// registered before the header loop.
		if (!RegisterTextsPath(ENG_FUNC, texts_dir))
		{
			EngLanguagesExit();
			return 0;
		}
		// An unreadable header is only logged; Init still succeeds.
		for (EngLangInfoC &info : m.languages)
			if (!ReadLanguageHeader(info))
				DebugErrorAlt(ENG_FUNC, "Could not read the header of language <%s>", info.name_english);
	}
	EngLangCheckIfCurrentLangEnglish();
	// State 1 is what lets extra texts paths be added before InitFinished.
	m.setup_state = 1;
	return 1;
}

char EngLanguagesInitWithCommonTexts(const char *default_language, char english_only)
{
	return EngLanguagesInit("CommonTexts", default_language, english_only);
}

char EngLanguagesInitAddExtraTextsPath(const char *dir)
{
	// Paths may be added only between Init and InitFinished.
	if (EngLang().setup_state != 1)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	return RegisterTextsPath(ENG_FUNC, dir);
}

char EngLanguagesInitAddCommonTextsPath()
{
	return EngLanguagesInitAddExtraTextsPath("CommonTexts");
}

char EngLanguagesInitAddCardsTextsPath()
{
	return EngLanguagesInitAddExtraTextsPath("CardsTexts");
}

void EngLanguagesInitFinished()
{
	EngLangModule &m = EngLang();
	if (m.setup_state != 1)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return;
	}
	m.setup_state = 2;
	m.selector = 0;
	// Parses the current language with selector 0; any language but language 0 is also checked as
	// a translation.
	EngLangParseLanguage(m.current, 0);
	if (m.current >= 1)
		EngLangCheckTranslation();
}

char EngLanguagesIsSetup()
{
	// Goes by the language list only, so it is 1 after Init even before InitFinished.
	return !EngLang().languages.empty();
}

eint EngLanguagesGetNumberOfLanguages()
{
	return (eint)EngLang().languages.size();
}

eint EngLanguagesGetCurrentLanguageNumber()
{
	EngLangModule &m = EngLang();
	if (m.languages.empty())
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	// A current index out of range is logged, reset to 0 with not_english recomputed, and 0 is
	// returned.
	if (m.current < 0 || m.current >= (eint)m.languages.size())
	{
		DebugErrorAlt(ENG_FUNC, "Bad cur lang %d.", (int)m.current);
		m.current = 0;
		EngLangCheckIfCurrentLangEnglish();
		return 0;
	}
	return m.current;
}

static const EngLangInfoC *Language(eint language)
{
	EngLangModule &m = EngLang();
	// NULL for a bad index, which the getters turn into the empty string.
	if (language < 0 || language >= (eint)m.languages.size())
		return NULL;
	return &m.languages[language];
}

static const ENG_CHAR *Field(const char *value)
{
	return value ? value : eng_lang_empty;
}

const ENG_CHAR *EngLanguagesGetLanguageNameInEnglish(eint language)
{
	const EngLangInfoC *info = Language(language);
	return info ? Field(info->name_english) : eng_lang_empty;
}

const ENG_CHAR *EngLanguagesGetLanguageNameInEnglishAnsi(eint language)
{
	const EngLangInfoC *info = Language(language);
	return info ? Field(info->name_english_ansi) : eng_lang_empty;
}

const ENG_CHAR *EngLanguagesGetLanguageNameNative(eint language)
{
	const EngLangInfoC *info = Language(language);
	return info ? Field(info->name_native) : eng_lang_empty;
}

const ENG_CHAR *EngLanguagesGetLanguageCountryFlagCode(eint language)
{
	const EngLangInfoC *info = Language(language);
	return info ? Field(info->flag_code) : eng_lang_empty;
}

const ENG_CHAR *EngLanguagesGetCurrentLanguageNameInEnglish()
{
	return EngLanguagesGetLanguageNameInEnglish(EngLang().current);
}

const ENG_CHAR *EngLanguagesGetCurrentLanguageNameInEnglishAnsi()
{
	return EngLanguagesGetLanguageNameInEnglishAnsi(EngLang().current);
}

const ENG_CHAR *EngLanguagesGetCurrentLanguageNameNative()
{
	return EngLanguagesGetLanguageNameNative(EngLang().current);
}

const ENG_CHAR *EngLanguagesGetCurrentLanguageFlagCode()
{
	return EngLanguagesGetLanguageCountryFlagCode(EngLang().current);
}

static char MakeCurrent(eint language)
{
	EngLangModule &m = EngLang();
	// The current language itself is not reparsed. Otherwise table 0 is freed, not_english
	// recomputed and the new language parsed with selector 0, the caller's selector being restored
	// after; current stays changed even when parsing fails.
	if (language == m.current)
		return 1;
	EngLangFreeTable(0);
	m.current = language;
	EngLangCheckIfCurrentLangEnglish();
	int saved = m.selector;
	m.selector = 0;
	char ok = EngLangParseLanguage(language, 0);
	m.selector = saved;
	return ok;
}

char EngLanguagesSetCurrentLanguage(const char *name_in_english)
{
	EngLangModule &m = EngLang();
	// Matches the English name without case; a NULL name is reported as unknown.
	for (size_t i = 0; name_in_english && i < m.languages.size(); i++)
		if (strcasecmp(m.languages[i].name_english, name_in_english) == 0)
			return MakeCurrent((eint)i);
	DebugErrorAlt(ENG_FUNC, "Unknown language <%s>", name_in_english ? name_in_english : "(none)");
	return 0;
}

char EngLanguagesSetCurrentLanguage(eint language)
{
	if (language < 0 || language >= (eint)EngLang().languages.size())
	{
		DebugErrorAlt(ENG_FUNC, "Bad lang num %d.", (int)language);
		return 0;
	}
	return MakeCurrent(language);
}

// Returns 1 only when it wrote "English" into name, which needs room for ENG_LANG_NAME_SIZE bytes;
// a NULL name, a non-empty name with only_if_empty set, or a name already "English" give 0.
char EngLanguagesSetLangNameStringToEnglish(char *name, char only_if_empty, char note_if_empty)
{
	if (name == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	if (only_if_empty && name[0] != 0)
		return 0;
	if (note_if_empty && name[0] == 0)
		DebugNoteAlt(0, ENG_FUNC, "String empty.");
	if (strcmp(name, "English") == 0)
		return 0;
	EngSafeStrcpy(name, "English", ENG_LANG_NAME_SIZE);
	return 1;
}

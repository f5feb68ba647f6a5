// Loading a language's files into a text table, and the look-ups by token name and number with
// the English fall-back.

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngLanguagesInternal.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Engine/ALL/TextFiles/EzTextFile.h"
#include "Engine/ALL/TextFiles/EzTextFileUtils.h"

#include <strings.h>
#include <string.h>

#include <string>

void EngLangTextC::Free()
{
	EngFree(token, 0, NULL);
	token = nullptr;
	for (EngLangSubTextC &s : sub_texts)
		EngFree(s.text, 0, NULL);
	sub_texts.clear();
}

// Entries have no destructor and own their strings, so each entry is freed before the clear. Any
// text handed out from this table is invalid afterwards.
void EngLangFreeTable(int table)
{
	for (EngLangTextC &entry : EngLang().tables[table])
		entry.Free();
	EngLang().tables[table].clear();
}

// Copies exactly length bytes and adds the terminator, so a token can be cut out of a line at its
// '=' without changing the line. Returns NULL when allocation fails.
static char *CopyBytes(const char *text, size_t length)
{
	char *copy = (char *)EngMalloc(length + 1, "EngLangParseLanguageFile", 0);
	if (copy)
	{
		memcpy(copy, text, length);
		copy[length] = 0;
	}
	return copy;
}

// Makes a deep copy, so the new entry never shares strings with the source table. On a failed
// allocation the partial copy is freed and the table is left unchanged. Both entry.token and every
// sub-text must be non-NULL, because strlen is taken of each.
char EngLangAppendCopy(int table, const EngLangTextC &entry)
{
	EngLangTextC copy;
	copy.token = CopyBytes(entry.token, strlen(entry.token));
	if (copy.token == NULL)
		return 0;
	for (const EngLangSubTextC &s : entry.sub_texts)
	{
		EngLangSubTextC sub;
		sub.text = CopyBytes(s.text, strlen(s.text));
		if (sub.text == NULL)
		{
			copy.Free();
			return 0;
		}
		copy.sub_texts.push_back(sub);
	}
	// The table's entry takes over the copied strings. The local copy is not freed here, because
	// EngLangTextC has no destructor.
	EngLang().tables[table].push_back(copy);
	return 1;
}

// One sub-text: "\n" becomes a newline, then the first "##" a single "#".
static std::string SubText(const std::string &raw)
{
	std::string text;
	for (size_t i = 0; i < raw.size(); i++)
	{
		// Only a backslash directly followed by 'n' is turned into a newline. A lone backslash, or
		// one at the end, is kept as it stands.
		if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n')
		{
			text += '\n';
			i++;
		}
		else
			text += raw[i];
	}
	// The check runs after the newline pass. For example, "50## off" becomes "50# off", while any
	// later pair stays doubled.
	size_t pair = text.find("##");
	if (pair != std::string::npos)
		text.erase(pair, 1);
	return text;
}

// Splits at every "#" without a "#" directly before or after it.
static std::vector<std::string> SplitSubTexts(const std::string &text)
{
	std::vector<std::string> parts;
	size_t start = 0;
	for (size_t i = 0; i < text.size(); i++)
	{
		if (text[i] != '#')
			continue;
		// Every '#' in a run of two or more is kept as text. For example, "Yes#No##1#Maybe" splits
		// into "Yes", "No#1" and "Maybe".
		bool before = i > 0 && text[i - 1] == '#';
		bool after = i + 1 < text.size() && text[i + 1] == '#';
		if (!before && !after)
		{
			parts.push_back(SubText(text.substr(start, i - start)));
			start = i + 1;
		}
	}
	// The tail is always added. A value without '#' gives one sub-text, "Tok=" gives one empty
	// sub-text, and a trailing '#' adds an empty last one.
	parts.push_back(SubText(text.substr(start)));
	return parts;
}

// Adds one line to the selected table. 1 when the line was handled (accepted or ignored),
// 0 when memory ran out.
static char AddLine(const char *line)
{
	size_t length = strlen(line);
	// Lines that are blank, too long, comments (';') or section headers ('[') are skipped. They
	// still count as handled, so reading goes on.
	if (length == 0 || length > ENG_LANG_MAX_LINE_LENGTH || line[0] == ';' || line[0] == '[')
		return 1;
	const char *equals = strchr(line, '=');
	// A line is ignored when it has no '=', when '=' is its first character, or when its token is
	// longer than 63 characters. Only the first '=' splits, so in "A=b=c" the token is "A" and the
	// text is "b=c".
	if (equals == NULL || equals == line || equals - line > ENG_LANG_MAX_TOKEN_LENGTH)
		return 1;

	EngLangTextC entry;
	entry.token = CopyBytes(line, (size_t)(equals - line));
	if (entry.token == NULL)
	{
		DebugErrorAlt("EngLangParseLanguageFile", "No memory (1)");
		return 0;
	}
	for (const std::string &part : SplitSubTexts(equals + 1))
	{
		EngLangSubTextC sub;
		sub.text = CopyBytes(part.c_str(), part.size());
		if (sub.text == NULL)
		{
			DebugErrorAlt("EngLangParseLanguageFile", "No memory (3)");
			entry.Free();
			return 0;
		}
		entry.sub_texts.push_back(sub);
	}
	EngLangModule &m = EngLang();
	// Duplicates are appended too. FindToken returns the first match, so a later entry with the
	// same token is never found by name.
	m.tables[m.selector].push_back(entry);
	return 1;
}

// Reads one file into the selected table; -1 when it cannot be opened, 0 when memory ran out.
static int ParseLanguageFile(const std::string &file_name)
{
	TextFile file;
	if (file.Open(file_name.c_str(), TF_READ, 0, 0) != 0)
	{
		DebugErrorAlt("EngLangParseLanguageFile", "Could not open file <%s>", file_name.c_str());
		return -1;
	}
	EngLangModule &m = EngLang();
	char *line = NULL;
	char lost = 0;
	int result = 1;
	// Reading stops at the end of the file or at the first line that ran out of memory.
	while (result == 1 && file.ReadLine(&lost, &line) == 0)
	{
		if (line[0] == 0)
			continue;
		// Lines are converted to Latin-1 only when the current language is not English. English
		// files are taken as they are.
		if (m.not_english)
		{
			char allocated = 0;
			char *converted = ConvertUtf8ToExtendedAscii(line, &allocated);
			// With a non-NULL line, the conversion returns NULL only when its allocation failed,
			// so this counts as out of memory.
			if (converted == NULL)
				result = 0;
			else
			{
				result = AddLine(converted);
				// AddLine copies what it keeps, so the converted buffer can be freed right away.
				if (allocated)
					EngFree(converted, 1, NULL);
			}
		}
		else
			result = AddLine(line);
	}
	free_block(line);
	file.Close();
	return result;
}

char EngLangParseLanguage(eint language, char header_only)
{
	EngLangModule &m = EngLang();
	// Loading needs set-up to be finished (state 2) and at least one texts path.
	if (m.setup_state != 2 || m.paths.empty())
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	if (language < 0 || language >= (eint)m.languages.size())
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
		return 0;
	}
	// The selected table is emptied first. If a later file fails, the table stays partly filled or
	// empty.
	EngLangFreeTable(m.selector);
	const char *name = m.languages[language].name_english;
	// With header_only set, only the first path's file is read. Otherwise each path's
	// "<path>/<name>.txt" is read in order, so an earlier path wins a duplicate token.
	for (size_t i = 0; i < m.paths.size() && (!header_only || i == 0); i++)
	{
		const char *path = m.paths[i].path;
		if (path == NULL || path[0] == 0 || name == NULL || name[0] == 0)
			continue;
		int result = ParseLanguageFile(std::string(path) + "/" + name + ".txt");
		// A file that cannot be opened stops the load with 0 but keeps the entries already read.
		if (result < 0)
			return 0;
		if (result == 0)
		{
			// Running out of memory shuts down the whole module. The English fall-back in
			// EngLanguagesGetTokenNumForToken spots this by the list of languages being empty.
			EngLanguagesExit();
			return 0;
		}
	}
	return 1;
}

// A linear, case-sensitive search that returns the first match, or -1.
static eint FindToken(int table, const ENG_CHAR *token)
{
	const std::vector<EngLangTextC> &entries = EngLang().tables[table];
	for (size_t i = 0; i < entries.size(); i++)
		if (strcmp(entries[i].token, token) == 0)
			return (eint)i;
	return -1;
}

eint EngLanguagesGetTokenNumForToken(const ENG_CHAR *token, eint sub_text, char english_fallback)
{
	if (token == NULL || token[0] == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid token name");
		return -1;
	}
	EngLangModule &m = EngLang();
	eint found = FindToken(m.selector, token);
	if (found >= 0)
	{
		// A token that is found but has too few sub-texts is an error here. It does not fall back
		// to English, even if the English entry has more sub-texts.
		if (sub_text >= 0 && sub_text < (eint)m.tables[m.selector][found].sub_texts.size())
			return found;
		DebugErrorAlt(ENG_FUNC, "Invalid sub text num %d for token <%s>", (int)sub_text, token);
		return -1;
	}
	if (!english_fallback)
		return -1;
	// The fall-back runs only for a translation (language 1 or later) and only in a look-up on
	// table 0. The recursive call below sets the selector to 1, so a miss there stops at this
	// check instead of recursing again.
	if (!m.not_english || m.current < 1 || m.selector != 0)
	{
		DebugErrorAlt(ENG_FUNC, "Token not found [%s].", token);
		return -1;
	}

	DebugNoteAlt(0, ENG_FUNC, "Token <%s:%d> not translated", token, (int)sub_text);
	// The English table is loaded lazily, on the first token missing from the translation. The
	// selector and current language are switched for the load and restored afterwards.
	if (m.tables[1].empty())
	{
		DebugInfo("Loading english texts");
		eint saved = m.current;
		m.selector = 1;
		m.current = 0;
		EngLangParseLanguage(0, 0);
		if (EngLang().languages.empty())
			return -1; // the load ran out of memory and emptied the module
		m.current = saved;
		m.selector = 0;
	}
	if (m.tables[1].empty())
	{
		DebugErrorAlt(ENG_FUNC, "No english texts.");
		return -1;
	}
	// Looks the token up in the English table. Sub-text validity is checked there as well.
	m.selector = 1;
	eint english = EngLanguagesGetTokenNumForToken(token, sub_text, 1);
	m.selector = 0;
	if (english < 0)
	{
		DebugErrorAlt(ENG_FUNC, "Token not found [%s].", token);
		return -1;
	}
	// The English entry is copied to the end of table 0, so later look-ups find it directly. For
	// example, with 120 entries, a missing "Quit" becomes entry 120 and 120 is returned.
	if (!EngLangAppendCopy(0, m.tables[1][english]))
		return -1;
	return (eint)m.tables[0].size() - 1;
}

eint EngLanguagesGetTokenNumForToken(const ENG_CHAR *token, char english_fallback)
{
	return EngLanguagesGetTokenNumForToken(token, 0, english_fallback);
}

char EngLangTokenExists(const ENG_CHAR *token, eint sub_text)
{
	if (token == NULL || token[0] == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid token name");
		return 0;
	}
	EngLangModule &m = EngLang();
	// An empty list of languages means the module is not set up, or was emptied by a failed load.
	if (m.languages.empty())
		return 0;
	eint found = FindToken(m.selector, token);
	// There is no English fall-back here. A token that exists only in English reports 0, unless an
	// earlier look-up has already copied it into table 0.
	return found >= 0 && sub_text >= 0 && sub_text < (eint)m.tables[m.selector][found].sub_texts.size();
}

char EngLangTokenExists(const ENG_CHAR *token)
{
	return EngLangTokenExists(token, 0);
}

const ENG_CHAR *EngLanguagesGetString(const ENG_CHAR *token, eint sub_text)
{
	eint num = EngLanguagesGetTokenNumForToken(token, sub_text, 1);
	if (num < 0)
	{
		DebugErrorAlt(ENG_FUNC, "Token <%s:%d> not found", token ? token : "(none)", (int)sub_text);
		return eng_lang_empty;
	}
	// The fall-back has put the selector back to 0 and validated sub_text, so num is a valid
	// position in the selected table.
	return EngLang().tables[EngLang().selector][num].sub_texts[sub_text].text;
}

const ENG_CHAR *EngLanguagesGetString(const ENG_CHAR *token)
{
	return EngLanguagesGetString(token, 0);
}

const ENG_CHAR *EngLanguagesGetString(eint token_num, eint sub_text)
{
	EngLangModule &m = EngLang();
	const std::vector<EngLangTextC> &table = m.tables[m.selector];
	// Numbers are positions in the selected table. A reload rebuilds the table and drops copied
	// fall-back entries, so a number kept across a reload may point elsewhere.
	if (token_num < 0 || token_num >= (eint)table.size())
	{
		DebugErrorAlt(ENG_FUNC, "Token <%d> does not exist", (int)token_num);
		return eng_lang_empty;
	}
	const EngLangTextC &entry = table[token_num];
	if (sub_text < 0 || sub_text >= (eint)entry.sub_texts.size())
	{
		DebugErrorAlt(ENG_FUNC, "Sub text num <%d> does not exist in token <%s>", (int)sub_text, entry.token);
		return eng_lang_empty;
	}
	return entry.sub_texts[sub_text].text;
}

const ENG_CHAR *EngLanguagesGetString(eint token_num)
{
	return EngLanguagesGetString(token_num, 0);
}

const ENG_CHAR *EngLanguagesGetStringIfExists(const ENG_CHAR *token, const ENG_CHAR *fallback)
{
	if (token == NULL || token[0] == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid token name");
		return fallback;
	}
	EngLangModule &m = EngLang();
	// A missing token or sub-text returns the caller's fallback with no log and no English
	// look-up. Only the first sub-text is ever returned.
	if (m.languages.empty())
		return fallback;
	eint found = FindToken(m.selector, token);
	if (found < 0 || m.tables[m.selector][found].sub_texts.empty())
		return fallback;
	return m.tables[m.selector][found].sub_texts[0].text;
}

eint EngLanguagesGetTokenNumAndNumSubTextsForToken(const ENG_CHAR *token, eint *num_sub_texts)
{
	// The count is zeroed first, so it reads 0 on every failure path.
	if (num_sub_texts)
		*num_sub_texts = 0;
	if (token == NULL || token[0] == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid token");
		return -1;
	}
	EngLangModule &m = EngLang();
	eint found = FindToken(m.selector, token);
	if (found < 0)
	{
		DebugErrorAlt(ENG_FUNC, "Could not find token [%s]", token);
		return -1;
	}
	if (num_sub_texts)
		*num_sub_texts = (eint)m.tables[m.selector][found].sub_texts.size();
	return found;
}

eint EngLanguagesGetTokenNumThatMatchesText(const ENG_CHAR *text, char case_sensitive, char report_missing,
                                            eint start)
{
	if (text == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return -1;
	}
	EngLangModule &m = EngLang();
	const std::vector<EngLangTextC> &table = m.tables[m.selector];
	// Without case sensitivity, a second case-insensitive pass runs after a full exact pass, so an
	// exact match wins. For example, with "ok" at 2, "OK" at 5 and text "OK", the result is 5.
	for (int pass = 0; pass < (case_sensitive ? 1 : 2); pass++)
	{
		// A negative start is treated as 0. Only each entry's first sub-text is compared.
		for (size_t i = start < 0 ? 0 : (size_t)start; i < table.size(); i++)
		{
			if (table[i].sub_texts.empty())
				continue;
			const char *first = table[i].sub_texts[0].text;
			if (pass == 0 ? strcmp(first, text) == 0 : strcasecmp(first, text) == 0)
				return (eint)i;
		}
	}
	if (report_missing)
		DebugErrorAlt(ENG_FUNC, "Text not found [%s].", text);
	return -1;
}

eint EngLanguagesGetNumTokensForCurrentLanguage()
{
	EngLangModule &m = EngLang();
	return (eint)m.tables[m.selector].size();
}

static const EngLangTextC *EntryAt(eint index)
{
	EngLangModule &m = EngLang();
	// Returns NULL when no valid current language is set, even if the index is within the table.
	if (m.current < 0 || m.current >= (eint)m.languages.size())
		return NULL;
	const std::vector<EngLangTextC> &table = m.tables[m.selector];
	if (index < 0 || index >= (eint)table.size())
		return NULL;
	return &table[index];
}

const ENG_CHAR *EngLanguagesGetTokenAtPos(eint index)
{
	const EngLangTextC *entry = EntryAt(index);
	return entry ? entry->token : eng_lang_empty;
}

const ENG_CHAR *EngLanguagesGetTextAtPos(eint index)
{
	const EngLangTextC *entry = EntryAt(index);
	return entry && !entry->sub_texts.empty() ? entry->sub_texts[0].text : eng_lang_empty;
}

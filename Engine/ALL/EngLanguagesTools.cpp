// Tools on the language texts: filling the placeholders "%1" to "%3", appending a token to the
// English file, and the translation report in the log.

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngLanguagesInternal.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"

#include <strings.h>
#include <string.h>

#include <string>

// Copies the text, putting each argument in place of its placeholder's first appearance.
static void FillPlaceholders(const char *text, const char *arg1, const char *arg2, const char *arg3, char *out)
{
	// A placeholder whose argument is NULL, or one that has already been filled, is copied
	// literally, as is "%4". For example, "%1 of %2 (%1)" with "3" and "5" gives "3 of 5 (%1)".
	// The caller must size out.
	const char *args[3] = {arg1, arg2, arg3};
	char used[3] = {0, 0, 0};
	size_t o = 0;
	for (const char *p = text; *p; p++)
	{
		if (p[0] == '%' && p[1] >= '1' && p[1] <= '3')
		{
			int n = p[1] - '1';
			if (!used[n] && args[n] != NULL)
			{
				used[n] = 1;
				size_t length = strlen(args[n]);
				memcpy(out + o, args[n], length);
				o += length;
				// Skips the placeholder's digit, as the loop step skips the '%'.
				p++;
				continue;
			}
		}
		out[o++] = *p;
	}
	out[o] = 0;
}

// A NULL argument counts as length 0, so the one- and two-argument forms share the size checks.
static size_t Length(const char *text)
{
	return text ? strlen(text) : 0;
}

char EngLanguagesSetStringFromTokenWith2Args(const ENG_CHAR *token, const ENG_CHAR *arg1, const ENG_CHAR *arg2,
                                             ENG_CHAR *out, int size)
{
	if (token == NULL || arg1 == NULL || out == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	const char *text = EngLanguagesGetString(token);
	// An empty text means the token is missing or its text is empty. Both return 0 and leave out
	// untouched.
	if (text[0] == 0)
		return 0;
	// Each filled placeholder drops its two characters, so a text shorter than room always fits
	// with its terminator. For example, size 64 and a 10-character arg1 give room 54, so the text
	// may have up to 53 characters. Signed long keeps room negative when the arguments alone
	// exceed size.
	long room = (long)size - (long)Length(arg1) - (long)Length(arg2);
	if ((long)strlen(text) >= room)
	{
		DebugErrorAlt(ENG_FUNC, "Lengths not ok (%d > %d - %d - %d)", (int)strlen(text), size, (int)Length(arg1),
		              (int)Length(arg2));
		return 0;
	}
	FillPlaceholders(text, arg1, arg2, NULL, out);
	return 1;
}

char EngLanguagesSetStringFromTokenWithArg(const ENG_CHAR *token, const ENG_CHAR *arg1, ENG_CHAR *out, int size)
{
	return EngLanguagesSetStringFromTokenWith2Args(token, arg1, NULL, out, size);
}

char EngLanguagesSetStringFromTokenWith3Args(const ENG_CHAR *token, const ENG_CHAR *arg1, const ENG_CHAR *arg2,
                                             const ENG_CHAR *arg3, ENG_CHAR *out, int size)
{
	// Same checks as the two-argument form, but failures are not logged.
	if (token == NULL || arg1 == NULL || out == NULL)
		return 0;
	const char *text = EngLanguagesGetString(token);
	if (text[0] == 0)
		return 0;
	long room = (long)size - (long)Length(arg1) - (long)Length(arg2) - (long)Length(arg3);
	if ((long)strlen(text) >= room)
		return 0;
	FillPlaceholders(text, arg1, arg2, arg3, out);
	return 1;
}

ENG_CHAR *EngLanguagesAllocAndSetStringFromTokenWith3Args(const ENG_CHAR *token, const ENG_CHAR *arg1,
                                                          const ENG_CHAR *arg2, const ENG_CHAR *arg3)
{
	if (token == NULL || arg1 == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return NULL;
	}
	const char *text = EngLanguagesGetString(token);
	if (text[0] == 0)
		return NULL;
	// The buffer holds the text, every argument and the terminator. The caller owns the returned
	// buffer.
	size_t size = strlen(text) + Length(arg1) + Length(arg2) + Length(arg3) + 3;
	ENG_CHAR *out = (ENG_CHAR *)EngMalloc(size, "EngLanguagesAllocAndSetStringFromTokenWith3Args", 1);
	if (out == NULL)
		return NULL;
	FillPlaceholders(text, arg1, arg2, arg3, out);
	return out;
}

ENG_CHAR *EngLanguagesAllocAndSetStringFromTokenWithArg(const ENG_CHAR *token, const ENG_CHAR *arg1)
{
	return EngLanguagesAllocAndSetStringFromTokenWith3Args(token, arg1, NULL, NULL);
}

ENG_CHAR *EngLanguagesAllocAndSetStringFromTokenWith2Args(const ENG_CHAR *token, const ENG_CHAR *arg1,
                                                          const ENG_CHAR *arg2)
{
	return EngLanguagesAllocAndSetStringFromTokenWith3Args(token, arg1, arg2, NULL);
}

eint EngLanguagesAddTokenAndTextToAppTexts(const ENG_CHAR *token, const ENG_CHAR *text)
{
	if (token == NULL || token[0] == 0)
		return -1;
	EngLangModule &m = EngLang();
	eint existing = -1;
	// Only table 0 is searched. A token already there is returned without writing anything.
	for (size_t i = 0; i < m.tables[0].size(); i++)
		if (strcmp(m.tables[0][i].token, token) == 0)
		{
			existing = (eint)i;
			break;
		}
	if (existing >= 0)
		return existing;
	if (m.paths.empty())
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return -1;
	}
	// Appends to "<first path>/<name>.txt" for each language whose English name is "english",
	// ignoring case.
	for (const EngLangInfoC &info : m.languages)
	{
		if (strcasecmp(info.name_english, "english") != 0)
			continue;
		char path[1024];
		snprintf(path, sizeof(path), "%s/%s.txt", m.paths[0].path, info.name_english);
		EngFile file;
		if (!file.OpenForAppending(path, 0))
		{
			DebugErrorAlt(ENG_FUNC, "Could not open file <%s>", path);
			continue;
		}
		char line[ENG_LANG_MAX_LINE_LENGTH + 1];
		// snprintf cuts the line to the buffer, which is one byte longer than the longest line
		// AddLine accepts.
		if (text && text[0])
			snprintf(line, sizeof(line), "%s=%s\r\n", token, text);
		else
			snprintf(line, sizeof(line), "%s=\r\n", token);
		if (!file.Write(line, (EngUInt32)strlen(line)))
			DebugErrorAlt(ENG_FUNC, "Could not append to file");
		file.Close();
	}

	// Reload the current language so that the new token is in the table.
	eint current = m.current;
	// Any text handed out earlier from table 0 is invalid after this. Copied fall-back entries are
	// dropped too.
	EngLangFreeTable(0);
	int saved = m.selector;
	m.selector = 0;
	if (!EngLangParseLanguage(current, 0))
		DebugErrorAlt(ENG_FUNC, "Could not reload language <%s>", EngLanguagesGetLanguageNameInEnglish(current));
	m.selector = saved;
	// The position is found again because it depends on the file order. When the current language
	// is not English, the new line went only to the English file, so the token is found only if
	// the current file also has it.
	for (size_t i = 0; i < m.tables[0].size(); i++)
		if (strcmp(m.tables[0][i].token, token) == 0)
			return (eint)i;
	DebugErrorAlt(ENG_FUNC, "Error adding token");
	return -1;
}

ENG_CHAR *EngLangChangeNewLinesToSlashNsInString(const ENG_CHAR *text, char)
{
	if (text == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return NULL;
	}
	// Each newline becomes two characters, so twice the length plus the terminator covers the
	// worst case. '\r' is dropped, so "a\r\nb" becomes "a\nb" with a literal backslash-n, the form
	// SubText reads back.
	ENG_CHAR *out = (ENG_CHAR *)EngMalloc(2 * strlen(text) + 1, "EngLangChangeNewLinesToSlashNsInString", 1);
	if (out == NULL)
		return NULL;
	size_t o = 0;
	for (const ENG_CHAR *p = text; *p; p++)
	{
		if (*p == '\r')
			continue;
		if (*p == '\n')
		{
			out[o++] = '\\';
			out[o++] = 'n';
		}
		else
			out[o++] = *p;
	}
	out[o] = 0;
	return out;
}

static std::string Escaped(const char *text)
{
	// A NULL result, from a NULL text or a failed allocation, becomes "".
	ENG_CHAR *escaped = EngLangChangeNewLinesToSlashNsInString(text, 0);
	std::string s = escaped ? escaped : "";
	EngFree(escaped, 0, NULL);
	return s;
}

// A section of the report: its header before the first line, two empty lines after the last.
class ReportSection
{
public:
	explicit ReportSection(const char *header) : m_header(header) {}
	~ReportSection()
	{
		// Only a section that wrote a line gets the two blank lines, so an empty section prints
		// nothing at all.
		if (m_open)
		{
			DebugPlainText(" ");
			DebugPlainText(" ");
		}
	}
	void Line(const std::string &text)
	{
		if (!m_open)
		{
			DebugPlainText("%s", m_header);
			DebugPlainText(" ");
			m_open = true;
		}
		DebugPlainText("%s", text.c_str());
	}

private:
	const char *m_header;
	bool m_open = false;
};

static void ReportDuplicates(const std::vector<EngLangTextC> &table, const char *header)
{
	ReportSection section(header);
	// Each entry is compared with all earlier ones. A token that appears three times is therefore
	// listed three times: once at its second appearance and twice at its third.
	for (size_t i = 1; i < table.size(); i++)
	{
		const char *token = table[i].token;
		if (strcmp(token, "Language") == 0 || strcmp(token, "FlagCountryCode") == 0)
			continue;
		for (size_t j = 0; j < i; j++)
			if (strcmp(table[j].token, token) == 0)
				section.Line(token);
	}
}

// The English entry's sub-texts joined by "#", newlines written as "\n", within 510 characters.
static std::string JoinedText(const EngLangTextC &entry)
{
	std::string joined;
	for (size_t i = 0; i < entry.sub_texts.size(); i++)
	{
		std::string piece = (i ? "#" : "") + Escaped(entry.sub_texts[i].text);
		// A piece that would pass 510 characters is skipped, but later, shorter pieces may still
		// be added.
		if (joined.size() + piece.size() <= 510)
			joined += piece;
	}
	return joined;
}

void EngLangCheckTranslation()
{
	EngLangModule &m = EngLang();
	// The log's plain lines hold no empty text, so an empty line is written as one blank.
	DebugPlainText(" ");
	DebugPlainText("Checking translation...");
	DebugPlainText(" ");
	DebugPlainText(" ");
	eint saved = m.current;
	// The check needs a valid current language, since it switches away and back to it.
	if (saved < 0 || saved >= (eint)m.languages.size())
	{
		DebugErrorAlt(ENG_FUNC, "Bad cur lang value %d (%d)", (int)saved, (int)m.languages.size());
		return;
	}
	if (!m.not_english)
	{
		DebugNoteAlt(0, ENG_FUNC, "Current language is English.");
		ReportDuplicates(m.tables[0], "Duplicate texts in English file:");
		DebugPlainText("Check complete.");
		DebugPlainText(" ");
		return;
	}

	// The working list: the translation's tokens and non-empty sub-texts, copied, as the switch
	// to English below frees table 0.
	std::vector<std::string> owned_tokens;
	std::vector<std::vector<std::string>> owned_texts;
	for (const EngLangTextC &entry : m.tables[0])
	{
		owned_tokens.push_back(entry.token);
		owned_texts.emplace_back();
		for (const EngLangSubTextC &s : entry.sub_texts)
			if (s.text && s.text[0])
				owned_texts.back().push_back(s.text);
	}

	// Switching to language 0 reloads table 0. The check goes on only when that language is
	// English.
	EngLanguagesSetCurrentLanguage((eint)0);
	if (!EngLangIsCurrentLangEnglish())
	{
		DebugNoteAlt(0, ENG_FUNC, "Language 0 is not English.");
		EngLanguagesSetCurrentLanguage(saved);
		return;
	}
	const std::vector<EngLangTextC> &english = m.tables[0];
	auto find_working = [&](const char *token) -> int {
		for (size_t i = 0; i < owned_tokens.size(); i++)
			if (owned_tokens[i] == token)
				return (int)i;
		return -1;
	};

	{
		ReportSection section("Missing texts:");
		for (const EngLangTextC &entry : english)
		{
			if (entry.token == NULL || entry.token[0] == 0)
				continue;
			int w = find_working(entry.token);
			// A token counts as present only when its first sub-text is non-empty and does not
			// start with '^'. Otherwise the whole English entry is listed.
			if (w >= 0 && !owned_texts[w].empty() && owned_texts[w][0][0] != '^')
			{
				const std::vector<std::string> &texts = owned_texts[w];
				if (texts.size() == entry.sub_texts.size())
				{
					for (size_t i = 0; i < texts.size(); i++)
						if (texts[i].empty() || texts[i][0] == '^')
							section.Line("[" + std::string(entry.token) + ":" + std::to_string(i) +
							             "]=" + Escaped(entry.sub_texts[i].text));
				}
				else
				{
					// Lists the English sub-texts past the translated count. For example, 3
					// English sub-texts and 1 translated one give [Tok:1] and [Tok:2].
					for (size_t i = texts.size(); i < entry.sub_texts.size(); i++)
						section.Line("[" + std::string(entry.token) + ":" + std::to_string(i) +
						             "]=" + Escaped(entry.sub_texts[i].text));
				}
			}
			else
				section.Line(std::string(entry.token) + "=" + JoinedText(entry));
		}
	}
	{
		ReportSection section("Texts that don't exist:");
		for (size_t w = 0; w < owned_tokens.size(); w++)
		{
			const EngLangTextC *match = NULL;
			for (const EngLangTextC &entry : english)
				if (owned_tokens[w] == entry.token)
				{
					match = &entry;
					break;
				}
			const std::vector<std::string> &texts = owned_texts[w];
			// Lists tokens unknown to English, with their first text. Known tokens instead list
			// their sub-texts beyond the English count, without escaping.
			if (match == NULL)
				section.Line(owned_tokens[w] + "=" + (texts.empty() ? "" : Escaped(texts[0].c_str())));
			else
				for (size_t i = match->sub_texts.size(); i < texts.size(); i++)
					section.Line("[" + owned_tokens[w] + ":" + std::to_string(i) + "]=" + texts[i]);
		}
	}
	ReportDuplicates(english, "Duplicate texts in English file:");
	{
		ReportSection section("Duplicate texts in translated file:");
		for (size_t i = 1; i < owned_tokens.size(); i++)
		{
			if (owned_tokens[i] == "Language" || owned_tokens[i] == "FlagCountryCode")
				continue;
			for (size_t j = 0; j < i; j++)
				if (owned_tokens[j] == owned_tokens[i])
					section.Line(owned_tokens[i]);
		}
	}
	// Switching back reloads the translation, so the English table 0 the report used is freed
	// here.
	EngLanguagesSetCurrentLanguage(saved);
	DebugPlainText("Check complete.");
	DebugPlainText(" ");
}

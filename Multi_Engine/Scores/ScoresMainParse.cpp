// Reading the list lines of the server's reply into score records. The reply is outside input:
// every field is checked for its form and range, and texts are cut to their fields.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Multi_Engine/Scores/ScoresMain.h"

// Splits one reply line at blanks into ten fields and checks each field into a copy of the record.
// The copy is stored only when every field passes, so a bad line leaves the record as it was.
// ParseList walks the text line by line until a line starts with '*' or m_maximum records are
// kept, and keeps each line that parses and passes the filter.
#define SCORES_LINE_FIELDS 10

namespace
{
// Field text between begin and end (not terminated).
struct ScoresField
{
	const char *begin;
	size_t length;
};

// Reads a whole field as a decimal number within [low, high].
char ScoresReadNumber(const ScoresField &field, long long low, long long high, long long *value)
{
	char text[24];
	// At most 23 characters fit. Every accepted value is far shorter, so a longer field is refused
	// outright.
	if (field.length == 0 || field.length >= sizeof(text))
		return 0;
	memcpy(text, field.begin, field.length);
	text[field.length] = 0;
	// Only digits, with an optional leading '-', are allowed: "+5", " 5" and "5x" are rejected,
	// although strtoll alone would accept the first two.
	for (size_t i = 0; i < field.length; i++)
		if (!((text[i] >= '0' && text[i] <= '9') || (i == 0 && text[i] == '-')))
			return 0;
	errno = 0;
	char *end = nullptr;
	long long number = strtoll(text, &end, 10);
	// errno catches values beyond long long, and the bounds do the rest: "-1" fails for v1, whose
	// range starts at 0.
	if (errno != 0 || !end || *end != 0 || end == text || number < low || number > high)
		return 0;
	*value = number;
	return 1;
}

// Exactly count digits, with no sign. Used for the fixed-width parts of the date.
char ScoresReadDigits(const char *text, int count, int *value)
{
	int number = 0;
	for (int i = 0; i < count; i++)
	{
		if (text[i] < '0' || text[i] > '9')
			return 0;
		number = number * 10 + (text[i] - '0');
	}
	*value = number;
	return 1;
}
} // namespace

int ScoresMainParseListLine(const char *line, _ScoresScore *score)
{
	if (!line || !score)
		return 0;
	// A line ends at '\n' or at the end of the text, and fields never run past that point.
	const char *line_end = strchr(line, '\n');
	if (!line_end)
		line_end = line + strlen(line);

	ScoresField fields[SCORES_LINE_FIELDS];
	int count = 0;
	const char *start = line;
	while (count < SCORES_LINE_FIELDS && start <= line_end)
	{
		// Two blanks in a row give an empty field, which every later check rejects.
		const char *blank = (const char *)memchr(start, ' ', (size_t)(line_end - start));
		const char *end = blank ? blank : line_end;
		// The platform field may therefore contain blanks.
		if (count == SCORES_LINE_FIELDS - 1)
			end = line_end; // the platform field runs to the end of the line
		fields[count].begin = start;
		fields[count].length = (size_t)(end - start);
		count++;
		if (end == line_end)
			break;
		start = end + 1;
	}
	if (count < SCORES_LINE_FIELDS)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid line received: <%s>",
		              DebugEscaped(line, (size_t)(line_end - line > 200 ? 200 : line_end - line)).Get());
		// ParseList keeps only lines that return 1, so -1 and 0 both skip the line.
		return -1;
	}

	_ScoresScore parsed = *score;
	long long value = 0;
	if (!ScoresReadNumber(fields[0], 0, 2147483647LL, &value))
		return 0;
	parsed.v1 = (EngInt32)value;
	if (!ScoresReadNumber(fields[1], -2147483647LL - 1, 2147483647LL, &value))
		return 0;
	parsed.v2 = (EngInt32)value;
	if (!ScoresReadNumber(fields[2], 0, 4294967295LL, &value))
		return 0;
	parsed.v3 = (EngUInt32)value;
	if (!ScoresReadNumber(fields[3], 0, 4294967295LL, &value))
		return 0;
	parsed.v4 = (EngUInt32)value;
	// The driver id is a 16-bit field: a larger number cannot be this list's driver.
	if (!ScoresReadNumber(fields[4], 1, 65535, &value))
		return 0;
	parsed.uid = (EngUInt16)value;

	const ScoresField &name = fields[5];
	// The name must leave room for its terminator. Underscores stand for blanks: "Ann_Lee" becomes
	// "Ann Lee".
	if (name.length < 1 || name.length >= SCORES_NAME_SIZE)
		return 0;
	memset(parsed.name, 0, sizeof(parsed.name));
	for (size_t i = 0; i < name.length; i++)
	{
		char c = name.begin[i];
		if (c == 0)
			return 0;
		parsed.name[i] = c == '_' ? ' ' : c;
	}

	const ScoresField &cc = fields[6];
	if (cc.length < 2)
		return 0;
	// Only the first two characters are used: "GBR" is checked and stored as "GB".
	char code[SCORES_CC_SIZE] = {cc.begin[0], cc.begin[1], 0};
	if (!ScoresMainIsCountryCodeKnown(code))
		return 0;
	memcpy(parsed.cc, code, sizeof(code));

	const ScoresField &fb = fields[7];
	if (fb.length < 1 || fb.length >= SCORES_FB_SIZE || memchr(fb.begin, 0, fb.length))
		return 0;
	memset(parsed.fb, 0, sizeof(parsed.fb));
	memcpy(parsed.fb, fb.begin, fb.length);

	const ScoresField &date = fields[8];
	int year = 0, month = 0, day = 0;
	// Expects "YYYY-MM-DD". Only the length and the digit positions are checked, so "2024/05/09"
	// also passes.
	if (date.length != 10 || !ScoresReadDigits(date.begin, 4, &year) || !ScoresReadDigits(date.begin + 5, 2, &month) ||
	    !ScoresReadDigits(date.begin + 8, 2, &day))
		return 0;
	// The day is held to 1 to 31 whatever the month.
	if (year < 2000 || month < 1 || month > 12 || day < 1 || day > 31)
		return 0;
	memset(&parsed.date, 0, sizeof(parsed.date));
	parsed.date.year = (EngMiscYear)year;
	parsed.date.month = (EngMiscMonth)month;
	parsed.date.day = (EngUInt8)day;

	if (fields[9].length < 1)
		return 0;
	// Only the first character of the platform field is kept.
	parsed.plat = fields[9].begin[0];

	*score = parsed;
	return 1;
}

void ScoresMain::ParseList(const char *text)
{
	m_num_scores = 0;
	const char *line = text;
	// Parsing stops at the end of the text, at a line starting with '*', or when the list is full.
	// A last line without '\n' is not read.
	while (line && *line && *line != '*' && m_num_scores < m_maximum)
	{
		const char *line_end = strchr(line, '\n');
		if (!line_end)
			break;
		_ScoresScore *slot = &m_list[m_num_scores];
		// Starts from the slot's current record, so fields the line does not carry, such as the
		// flags, keep whatever that slot held.
		_ScoresScore parsed = *slot;
		// A skipped line does not advance m_num_scores, so the next line is tried in the same
		// slot.
		if (ScoresMainParseListLine(line, &parsed) == 1 && (!m_filter || m_filter(&parsed)))
		{
			*slot = parsed;
			m_num_scores++;
		}
		line = line_end + 1;
	}
}

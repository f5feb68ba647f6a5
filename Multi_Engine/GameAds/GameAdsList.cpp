// The product list: one product a line, fields split by '|' (see tools/gamedata/game_ads.py).
// Every field is copied with its buffer's size as the bound; a line that does not fit the table
// is skipped.
#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Multi_Engine/GameAds/GameAdsState.h"

namespace
{
// A product line must split into exactly this many fields: row number, kind name, title,
// capitalised title, three description lines, two picture names, two scales, page word and
// tell-a-friend code, in that order.
#define GAME_ADS_LIST_FIELDS 13
// Upper bound on the list file's size in bytes; GameAdsLoadList refuses a larger file and clears
// the table.
#define GAME_ADS_LIST_MAX_BYTES 65536

struct KindName
{
	const char* name;
	_GameAdsKind kind;
};
// Kind names are matched by exact, case-sensitive strcmp, so "iPhone" is not "iphone".
const KindName kind_names[] = {
	{ "desktop", GAME_ADS_KIND_DESKTOP }, { "iphone", GAME_ADS_KIND_IPHONE },
	{ "ipad", GAME_ADS_KIND_IPAD },       { "ios", GAME_ADS_KIND_IOS },
	{ "android", GAME_ADS_KIND_ANDROID }, { "blackberry", GAME_ADS_KIND_BLACKBERRY },
	{ "allinone", GAME_ADS_KIND_ALL_IN_ONE },
};

// Linear search of kind_names; any other name, including an empty field, gives GAME_ADS_KIND_NONE,
// which ReadLine treats as a bad line.
_GameAdsKind KindFromName(const char* name)
{
	for (const KindName& k : kind_names)
		if (strcmp(k.name, name) == 0) return k.kind;
	return GAME_ADS_KIND_NONE;
}

// Page names and codes go into web addresses: only letters, digits, '-' and '_'.
char IsSafeLinkWord(const char* word)
{
	// Fails at the first character outside the set; an empty word passes, so a caller that needs a
	// non-empty word checks that itself, as ReadLine does for the tell-a-friend code.
	for (const char* c = word; *c; c++)
		if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '-' ||
		      *c == '_'))
			return 0;
	return 1;
}

// Picture names are relative paths inside the resources folder.
char IsSafePictureName(const char* name)
{
	// Rejects a leading '/' and any ".." anywhere, so "a..b.png" is refused too; an empty name
	// passes.
	return name[0] != '/' && strstr(name, "..") == nullptr;
}

float ReadScale(const char* text)
{
	// atof gives 0 for text that is no number, so "", "abc", "0" and negatives all fall back to
	// 1.0, the default GameAdsClearList sets; "0.5" stays 0.5.
	float value = (float)atof(text);
	return value <= 0.0f ? 1.0f : value;
}

// Splits line (changed in place) at '|' into at most GAME_ADS_LIST_FIELDS fields.
int SplitFields(char* line, char* fields[GAME_ADS_LIST_FIELDS])
{
	// Each '|' or the final null ends a field and is overwritten with a null, so every field
	// pointer is its own string. "a||b" gives three fields, the middle one empty, and an empty
	// line gives one empty field.
	int count = 0;
	char* start = line;
	for (char* c = line;; c++)
	{
		if (*c != '|' && *c != 0) continue;
		char end = *c;
		// Checked before storing, so fields never gets a 14th entry; returning 14 lets ReadLine
		// tell "too many" apart from exactly 13.
		if (count == GAME_ADS_LIST_FIELDS) return count + 1;   // too many
		*c = 0;
		fields[count++] = start;
		start = c + 1;
		if (end == 0) return count;
	}
}

char ReadLine(char* line)
{
	char* fields[GAME_ADS_LIST_FIELDS];
	// A wrong field count rejects the line before anything in game_ads is touched.
	if (SplitFields(line, fields) != GAME_ADS_LIST_FIELDS) return 0;
	char* end = nullptr;
	// Base 10; end must reach the field's null, so "" and "3x" are rejected.
	long row = strtol(fields[0], &end, 10);
	// Range-check the long itself: 4294967296 cut to an int would pass as row 0.
	if (end == fields[0] || *end || row < 0 || row >= GAME_ADS_NUM_ADS) return 0;
	// Every check that can reject the line runs before the first write, so a rejected line leaves
	// its row as it was.
	_GameAdsKind kind = KindFromName(fields[1]);
	if (kind == GAME_ADS_KIND_NONE) return 0;
	if (!IsSafePictureName(fields[7]) || !IsSafePictureName(fields[8])) return 0;

	// row is in [0, GAME_ADS_NUM_ADS) here. A later valid line with the same row overwrites this
	// one, but fields it skips (a picture name or page that does not fit) keep the earlier values.
	_GameAdsTexts* texts = &game_ads.texts[row];
	_GameAdsFilenames* files = &game_ads.filenames[row];
	_GameAdsRowInfo* info = &game_ads.info[row];
	// Titles and descriptions are cut to fit; unlike picture names, a cut text is still shown.
	EngSafeStrcpy(texts->title, fields[2], sizeof(texts->title));
	EngSafeStrcpy(texts->title_caps, fields[3], sizeof(texts->title_caps));
	for (int i = 0; i < 3; i++) EngSafeStrcpy(texts->desc[i], fields[4 + i], sizeof(texts->desc[i]));
	// A cut picture name would name another file: such a row shows no picture.
	if (strlen(fields[7]) < sizeof(files->pic1)) EngSafeStrcpy(files->pic1, fields[7], sizeof(files->pic1));
	if (strlen(fields[8]) < sizeof(files->pic2)) EngSafeStrcpy(files->pic2, fields[8], sizeof(files->pic2));
	files->scale_w = ReadScale(fields[9]);
	files->scale_h = ReadScale(fields[10]);
	info->kind = kind;
	// A page word that is unsafe or too long is not copied, leaving the row's page as it was
	// (empty after a clear); GameAdsSetBufferString then reports no page for the ad.
	if (IsSafeLinkWord(fields[11]) && strlen(fields[11]) < sizeof(info->page))
		EngSafeStrcpy(info->page, fields[11], sizeof(info->page));
	const char* code = fields[12][0] && IsSafeLinkWord(fields[12]) ? fields[12] : "All";
	// A safe code too long for the buffer also falls back to "All" rather than being cut.
	EngSafeStrcpy(info->tell_a_friend, strlen(code) < sizeof(info->tell_a_friend) ? code : "All",
	              sizeof(info->tell_a_friend));
	return 1;
}
}  // namespace

// Zeroes all four row arrays, then sets each row's id to its index, its scales to 1.0 and its
// tell-a-friend code to "All". Clearing list_loaded makes the next GameAdsLoadList read the file
// again.
void GameAdsClearList()
{
	memset(game_ads.texts, 0, sizeof(game_ads.texts));
	memset(game_ads.filenames, 0, sizeof(game_ads.filenames));
	memset(game_ads.vars, 0, sizeof(game_ads.vars));
	memset(game_ads.info, 0, sizeof(game_ads.info));
	for (int row = 0; row < GAME_ADS_NUM_ADS; row++)
	{
		game_ads.texts[row].id = row;
		game_ads.filenames[row].id = row;
		game_ads.vars[row].id = row;
		game_ads.filenames[row].scale_w = 1.0f;
		game_ads.filenames[row].scale_h = 1.0f;
		EngSafeStrcpy(game_ads.info[row].tell_a_friend, "All", sizeof(game_ads.info[row].tell_a_friend));
	}
	game_ads.list_loaded = 0;
}

// Always starts from a cleared table, so rows missing from text stay empty; returns the number of
// accepted lines, 0 for null text.
int GameAdsParseList(const char* text)
{
	GameAdsClearList();
	if (!text) return 0;
	int rows = 0;
	char line[1024];
	const char* p = text;
	while (*p)
	{
		size_t length = strcspn(p, "\r\n");
		// Lines of 1024 characters or more are skipped without a message, as are lines starting
		// with '#'; the bound leaves room for the null.
		if (length < sizeof(line) && p[0] != '#' && length > 0)
		{
			memcpy(line, p, length);
			line[length] = 0;
			if (ReadLine(line)) rows++;
			else DebugErrorAlt(ENG_FUNC, "Bad product line: %.40s", line);
		}
		// Skipping every run of '\r' and '\n' handles LF, CRLF and blank lines alike.
		p += length;
		while (*p == '\r' || *p == '\n') p++;
	}
	// Set only when at least one row was accepted, so a list with no good line is read again on
	// the next GameAdsLoadList.
	game_ads.list_loaded = rows > 0;
	return rows;
}

// Returns 1 at once when a list is already loaded; otherwise reads the whole file into a temporary
// buffer, parses it and frees the buffer.
char GameAdsLoadList()
{
	if (game_ads.list_loaded) return 1;
	EngFile file;
	if (!file.OpenForReading(GAME_ADS_LIST_FILE, 0, 1))
	{
		DebugErrorAlt(ENG_FUNC, "No product list");
		GameAdsClearList();
		return 0;
	}
	long size = (long)file.GetSize();
	if (size <= 0 || size > GAME_ADS_LIST_MAX_BYTES)
	{
		DebugErrorAlt(ENG_FUNC, "Bad product list size");
		GameAdsClearList();
		return 0;
	}
	// One extra byte for the null that makes the file text a string.
	char* text = (char*)EngMalloc((size_t)size + 1, "GameAdsList", 1);
	// On allocation failure the table is left as it was.
	if (!text) return 0;
	char ok = file.Read(text, (EngUInt32)size, 1);
	// A failed read leaves an empty string, which GameAdsParseList turns into a cleared table and
	// 0 rows.
	text[ok ? size : 0] = 0;
	int rows = GameAdsParseList(text);
	EngFree(text, 0, "GameAdsList");
	return rows > 0;
}

// The player's country, read from the locale environment. setlocale is not called: it would
// change how the whole program formats and reads numbers.
#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Multi_Engine/Modules/Country.h"

namespace
{
// The longest country part of a locale name that is looked at.
const int country_part_max = 62;

const char* FirstSet(const char* lc_all, const char* lc_messages, const char* lang)
{
	if (lc_all && lc_all[0]) return lc_all;
	if (lc_messages && lc_messages[0]) return lc_messages;
	if (lang && lang[0]) return lang;
	return nullptr;
}
}  // namespace

void CountryCodeFromLocale(const char* lc_all, const char* lc_messages, const char* lang, char* code, int size)
{
	if (!code || size < 1) return;
	code[0] = 0;
	const char* locale = FirstSet(lc_all, lc_messages, lang);
	if (!locale || strcmp(locale, "C") == 0 || strcmp(locale, "POSIX") == 0) return;
	const char* country = strchr(locale, '_');
	if (!country) return;
	country++;
	size_t length = strlen(country);
	if (length < 1 || length > (size_t)country_part_max) return;
	int n = 0;
	while (n < size - 1 && country[n] >= 'A' && country[n] <= 'Z')
	{
		code[n] = country[n];
		n++;
	}
	code[n] = 0;
}

int CountryGetLocalCountryPos()
{
	char code[country_part_max + 1];
	CountryCodeFromLocale(getenv("LC_ALL"), getenv("LC_MESSAGES"), getenv("LANG"), code, sizeof(code));
	int row = code[0] ? CountryGetCountryNumFromCode(code, 1) : -1;
	if (row < 0 || row >= COUNTRY_NUM_COUNTRIES)
	{
		DebugInfoAlt(ENG_FUNC, "Could not get local country pos");
		return -1;
	}
	return row;
}

const char* CountryGetLocalCountryName() { return CountryGetCountryName(CountryGetLocalCountryPos()); }

const char* CountryGetLocalCountryCode() { return CountryGetCountryCode(CountryGetLocalCountryPos()); }

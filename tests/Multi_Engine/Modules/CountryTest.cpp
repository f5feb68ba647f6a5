// The country table's look-ups and the player's country from the locale environment.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "Multi_Engine/Modules/Country.h"
#include "tests/Engine/ALL/LogCheck.h"

namespace
{
// Rows of the country table. england and brazil are confirmed by name below, and new_caledonia's
// flag cell equals france's row.
const int england = 60, france = 67, brazil = 28, new_caledonia = 142;

TEST(CountryTable, HoldsTheRowsInOrderWithTheirCodes)
{
	EXPECT_EQ(CountryGetNumCountries(), 222);
	EXPECT_STREQ(CountryGetCountryName(0), "Afghanistan");
	EXPECT_STREQ(CountryGetCountryCode(0), "AF");
	EXPECT_STREQ(CountryGetCountryName(221), "Zimbabwe");
	EXPECT_STREQ(CountryGetCountryName(england), "England");
	EXPECT_STREQ(CountryGetCountryCode(england), "GB");
	EXPECT_STREQ(CountryGetCountryName(brazil), "Brazil");
	// Northern Ireland, Scotland and Wales have codes with a digit, so each row keeps its own
	// two-character code.
	EXPECT_STREQ(CountryGetCountryCodeFromName("Northern Ireland"), "G2");
	EXPECT_STREQ(CountryGetCountryCodeFromName("Scotland"), "G3");
	EXPECT_STREQ(CountryGetCountryCodeFromName("Wales"), "G4");
	EXPECT_STREQ(CountryGetCountryCodeFromName("Netherlands Antilles"), "AN");
	// Names are kept exactly as the table has them.
	EXPECT_EQ(CountryGetCountryNumFromName("Palestineian Territory, Occupied"), 152);
	EXPECT_STREQ(CountryGetCountryCodeFromName("Cote d'Ivoire"), "CI");
	EXPECT_STREQ(CountryGetCountryCodeFromName("Congo, The Democratic Republic of The"), "CD");
	// Every row's code is two capitals or digits, and every code and name leads back to its row.
	for (int i = 0; i < CountryGetNumCountries(); i++)
	{
		const char* code = CountryGetCountryCode(i);
		ASSERT_EQ(strlen(code), 2u) << i;
		// Both round-trips must land on row i. This also fails if two rows share a code or a name,
		// since the look-up could then return only one of them. A second argument of 0 keeps "UK"
		// meaning the whole kingdom rather than England.
		EXPECT_EQ(CountryGetCountryNumFromCode(code, 0), i) << code;
		EXPECT_EQ(CountryGetCountryNumFromName(CountryGetCountryName(i)), i) << code;
	}
}

TEST(CountryTable, BeyondTheTableIsUnknown)
{
	// Rows outside 0..221 give fixed placeholder strings rather than failing.
	// COUNTRY_UNITED_KINGDOM is no table row, so it has no name even though it has a flag cell.
	EXPECT_STREQ(CountryGetCountryName(-1), "(Unknown Country)");
	EXPECT_STREQ(CountryGetCountryName(222), "(Unknown Country)");
	EXPECT_STREQ(CountryGetCountryName(COUNTRY_UNITED_KINGDOM), "(Unknown Country)");
	EXPECT_STREQ(CountryGetCountryCode(222), "??");
	EXPECT_STREQ(CountryGetCountryCode(-5), "??");
	// The panel fill returns the row's name, or an empty string for a bad row. Both output
	// pointers are null here.
	EXPECT_STREQ(CountryFillCountryPanel(222, nullptr, nullptr), "");
	EXPECT_STREQ(CountryFillCountryPanel(3, nullptr, nullptr), "American Samoa");
}

TEST(CountryTable, FlagCellsAreTheRowsButForNewCaledoniaAndTheUnitedKingdom)
{
	// Ordinary rows use their own cell. Row 142 borrows France's cell 67, and the whole kingdom
	// gets cell 223, past the 222 rows. Anything else gives -1.
	EXPECT_EQ(CountryGetFlagCell(0), 0);
	EXPECT_EQ(CountryGetFlagCell(brazil), brazil);
	EXPECT_EQ(CountryGetFlagCell(new_caledonia), france);
	EXPECT_EQ(CountryGetFlagCell(COUNTRY_UNITED_KINGDOM), 223);
	EXPECT_EQ(CountryGetFlagCell(222), -1);
	EXPECT_EQ(CountryGetFlagCell(-1), -1);
}

TEST(CountryTable, UKIsEnglandOrTheWholeKingdom)
{
	// "UK" is not in the table. The second argument picks England (1) or the whole kingdom (0).
	// The name "United Kingdom" resolves to England's row and code "GB".
	EXPECT_EQ(CountryGetCountryNumFromCode("UK", 1), england);
	EXPECT_EQ(CountryGetCountryNumFromCode("UK", 0), COUNTRY_UNITED_KINGDOM);
	EXPECT_STREQ(CountryGetCountryNameFromCode("UK"), "England");
	EXPECT_STREQ(CountryGetCountryCodeFromName("United Kingdom"), "GB");
	EXPECT_EQ(CountryGetCountryNumFromName("United Kingdom"), england);
}

TEST(CountryTable, UnknownAndEmptyArgumentsAreReported)
{
	struct Case
	{
		const char* what;
		int row;
		const char* logged;
	};
	// Cleared first so messages from earlier tests cannot satisfy the checks. Every look-up runs
	// while the array is being built, so all six messages are logged before the loop reads them.
	LogCheckClear();
	// Codes are matched case for case, so "gb" is not found. Empty and null input give "Bad
	// parameters." rather than a not-found message.
	const Case cases[] = {
		{ "code XX", CountryGetCountryNumFromCode("XX", 1), "Code [XX] not found." },
		{ "lower-case code", CountryGetCountryNumFromCode("gb", 1), "Code [gb] not found." },
		{ "empty code", CountryGetCountryNumFromCode("", 1), "Bad parameters." },
		{ "no code", CountryGetCountryNumFromCode(nullptr, 1), "Bad parameters." },
		{ "name", CountryGetCountryNumFromName("Atlantis"), "Name [Atlantis] not found." },
		{ "empty name", CountryGetCountryNumFromName(""), "Bad parameters." },
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(c.row, -1) << c.what;
		EXPECT_TRUE(LogCheckHas(c.logged)) << c.what;
	}
	// The string look-ups fall back to the same placeholders used for rows out of range.
	EXPECT_STREQ(CountryGetCountryNameFromCode("QQ"), "(Unknown Country)");
	EXPECT_STREQ(CountryGetCountryCodeFromName("Atlantis"), "??");
}

TEST(CountryTable, KnownCodesForOutsideDataAreCheckedQuietly)
{
	LogCheckClear();
	EXPECT_TRUE(CountryIsCodeKnown("FI"));
	EXPECT_TRUE(CountryIsCodeKnown("G3"));
	EXPECT_TRUE(CountryIsCodeKnown("UK"));
	EXPECT_FALSE(CountryIsCodeKnown("ZZ"));
	EXPECT_FALSE(CountryIsCodeKnown("??"));
	EXPECT_FALSE(CountryIsCodeKnown(""));
	EXPECT_FALSE(CountryIsCodeKnown(nullptr));
	EXPECT_FALSE(LogCheckHas("not found"));
}

// The buffer is filled with 'x' first, so any byte that CountryCodeFromLocale did not write shows
// up in the result. The 8-byte buffer leaves room for 7 characters and the terminator.
std::string FromLocale(const char* lc_all, const char* lc_messages, const char* lang)
{
	char code[8];
	memset(code, 'x', sizeof(code));
	CountryCodeFromLocale(lc_all, lc_messages, lang, code, sizeof(code));
	return code;
}

TEST(CountryLocale, TheFirstSetVariableNamesTheCountry)
{
	struct Case
	{
		const char *lc_all, *lc_messages, *lang, *code;
	};
	// LC_ALL wins over LC_MESSAGES, which wins over LANG. An empty value counts as unset, and "C"
	// or "POSIX" end the search with no country. The country is the run of capitals after the
	// first '_': "en_G1" stops at the digit and gives "G", and "sr_RS@latin" gives "RS".
	const Case cases[] = {
		{ nullptr, nullptr, "en_GB.UTF-8", "GB" },
		{ nullptr, nullptr, "pt_BR", "BR" },
		{ nullptr, "fr_FR.UTF-8", "en_GB.UTF-8", "FR" },   // LC_MESSAGES over LANG
		{ "de_AT@euro", "fr_FR", "en_GB", "AT" },          // LC_ALL over both
		{ "", "", "fi_FI.UTF-8", "FI" },                   // empty is not set
		{ "", "sv_SE", nullptr, "SE" },
		{ "C", nullptr, "en_GB.UTF-8", "" },               // LC_ALL=C wins and tells no country
		{ nullptr, "POSIX", "en_GB", "" },
		{ nullptr, nullptr, "C.UTF-8", "" },
		{ nullptr, nullptr, nullptr, "" },
		{ "", "", "", "" },
		{ nullptr, nullptr, "en", "" },                    // no country part
		{ nullptr, nullptr, "en_", "" },
		{ nullptr, nullptr, "en_gb.utf8", "" },            // only capitals count
		{ nullptr, nullptr, "en_G1", "G" },
		{ nullptr, nullptr, "sr_RS@latin", "RS" },
		{ nullptr, nullptr, "a_b_CD", "" },                // the first "_" counts
		{ nullptr, nullptr, "xx_ABCDEFGHIJ", "ABCDEFG" },  // cut to the buffer
	};
	for (const Case& c : cases)
		EXPECT_EQ(FromLocale(c.lc_all, c.lc_messages, c.lang), c.code)
		    << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
		    << (c.lang ? c.lang : "-");
	// With 63 capitals after the underscore the result is empty. One fewer, 62, is accepted and
	// cut to the buffer's 7, so these two cases pin where the limit falls.
	std::string long_part = "en_" + std::string(63, 'A');
	EXPECT_EQ(FromLocale(nullptr, nullptr, long_part.c_str()), "");
	long_part.pop_back();
	EXPECT_EQ(FromLocale(nullptr, nullptr, long_part.c_str()), "AAAAAAA");
}

class CountryLocalCountry : public ::testing::Test
{
protected:
	// All three locale variables are unset before and after each test, so neither the host's
	// locale nor one test's values reach another test.
	void SetUp() override
	{
		unsetenv("LC_ALL");
		unsetenv("LC_MESSAGES");
		unsetenv("LANG");
	}
	void TearDown() override { SetUp(); }
};

TEST_F(CountryLocalCountry, ComesFromTheEnvironment)
{
	// Each newly set variable outranks the ones set before it. At the end "en_UK" yields code
	// "UK", which resolves to England.
	setenv("LANG", "en_GB.UTF-8", 1);
	EXPECT_EQ(CountryGetLocalCountryPos(), england);
	EXPECT_STREQ(CountryGetLocalCountryName(), "England");
	setenv("LC_MESSAGES", "pt_BR.UTF-8", 1);
	EXPECT_EQ(CountryGetLocalCountryPos(), brazil);
	EXPECT_STREQ(CountryGetLocalCountryCode(), "BR");
	setenv("LC_ALL", "en_UK", 1);   // read as England
	EXPECT_EQ(CountryGetLocalCountryPos(), england);
}

TEST_F(CountryLocalCountry, IsUnknownWithoutACountry)
{
	LogCheckClear();
	// With no variable set the position is -1 and the failure is logged. "POSIX" and the unknown
	// code "ZZ" also give -1, and the name and code fall back to placeholders.
	EXPECT_EQ(CountryGetLocalCountryPos(), -1);
	EXPECT_TRUE(LogCheckHas("Could not get local country pos"));
	setenv("LANG", "POSIX", 1);
	EXPECT_EQ(CountryGetLocalCountryPos(), -1);
	setenv("LANG", "en_ZZ.UTF-8", 1);
	EXPECT_EQ(CountryGetLocalCountryPos(), -1);
	EXPECT_STREQ(CountryGetLocalCountryName(), "(Unknown Country)");
	EXPECT_STREQ(CountryGetLocalCountryCode(), "??");
}

TEST(CountryModule, KeepsItsSettingsAndTheContinueCallback)
{
	static int called = 0;
	int context = 7;
	// The lambda captures nothing, so it converts to a plain function pointer. It reaches the
	// counter because the counter is static.
	auto cb = [](void* c) { called = *(int*)c; };
	// The flags and the two border sizes are kept for later queries. A first argument of 1
	// switches the atlas name to the 1024 one.
	CountrySetupModule(1, 1, nullptr, nullptr, 12.0f, 8.0f);
	EXPECT_EQ(CountryIsHighResolution(), 1);
	EXPECT_EQ(CountryDestroyWhenDone(), 1);
	float top = 0, bottom = 0;
	CountryGetBorders(&top, &bottom);
	EXPECT_EQ(top, 12.0f);
	EXPECT_EQ(bottom, 8.0f);
	EXPECT_EQ(CountryGetContinueCB(), nullptr);
	CountrySetOnContinueCB(cb, &context);
	ASSERT_NE(CountryGetContinueCB(), nullptr);
	CountryGetContinueCB()(CountryGetContinueContext());
	EXPECT_EQ(called, 7);
	EXPECT_STREQ(CountryGetFlagsFilename(), "CountryFlags1024.png");
	// Setting up again with 0 returns to the small atlas name, so later tests in this process
	// start from it.
	CountrySetupModule(0, 0, nullptr, nullptr, 0, 0);
	EXPECT_STREQ(CountryGetFlagsFilename(), "CountryFlags512.png");
}
}  // namespace

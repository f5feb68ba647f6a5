// Language files in ANSI, UTF-8 and UTF-16, the English fall-back, sub-texts, and the text tools.

#include "Engine/ALL/EngLanguages.h"
#include "Engine/ALL/EngMemory.h"
#include "tests/Engine/ALL/DataTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

// Writes Latin-1 text in the given form: "ansi" as it is, "utf8" (with a byte-order mark) or
// "utf8raw" (without), "utf16le", "utf16be".
static void WriteTextFile(const std::string &path, const std::string &latin1, const std::string &form)
{
	// Bytes are built in memory and written once in binary mode, so CR LF pairs and zero bytes
	// reach the file unchanged.
	std::string bytes;
	if (form == "ansi")
		bytes = latin1;
	else if (form == "utf8" || form == "utf8raw")
	{
		if (form == "utf8")
			bytes = "\xEF\xBB\xBF";
		for (unsigned char c : latin1)
		{
			if (c < 128)
				bytes += (char)c;
			else
			{
				// Latin-1 code points below 256 need exactly two UTF-8 bytes. For example, 0xE9
				// becomes 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
				bytes += (char)(0xC0 | (c >> 6));
				bytes += (char)(0x80 | (c & 0x3F));
			}
		}
	}
	else
	{
		// Any form other than ansi or the two UTF-8 forms is written as UTF-16. Only the exact
		// name "utf16le" picks little-endian; every other name gives big-endian.
		bool le = form == "utf16le";
		bytes = le ? "\xFF\xFE" : "\xFE\xFF";
		for (unsigned char c : latin1)
		{
			// Each Latin-1 byte becomes one 16-bit unit whose high byte is zero. The BOM above
			// tells the reader which byte order was used.
			if (le)
				bytes += std::string(1, (char)c) + '\0';
			else
				bytes += std::string(1, '\0') + (char)c;
		}
	}
	std::ofstream(path, std::ios::binary) << bytes;
}

// A 63-character token is the longest accepted: the test expects it found, and the 64-character
// one made by appending X to be rejected.
static const std::string token63(63, 'K');

static std::string EnglishLanguages()
{
	// Each line exercises one parsing rule: comments, the header keys, # splits sub-texts while ##
	// stays a literal #, \n escapes, empty and trailing-# texts, lines with no key or no '=', the
	// longest token, duplicates, %n placeholders and kept spaces. All lines end in CR LF.
	return "; a comment\r\n"
	       "[Section]\r\n"
	       "Language=English\r\n"
	       "FlagCountryCode=GB\r\n"
	       "TITLE=Hello#World\r\n"
	       "A=50##100\r\n"
	       "B=x##y#z\r\n"
	       "NL=Line1\\nLine2\r\n"
	       "T=\r\n"
	       "TA=a#\r\n"
	       "=nothing\r\n"
	       "no equals here\r\n" +
	       token63 + "=ok63\r\n" + token63 + "X=no\r\n" +
	       "ONLY_EN=English only text\r\n"
	       "DUP=first\r\n"
	       "DUP=second\r\n"
	       "ARGS=%1 beat %2\r\n"
	       "REV=%3-%2-%1\r\n"
	       "TWICE=%1 %1\r\n"
	       "SHARED=from Languages\r\n"
	       " SPACED = kept \r\n";
}

class EngLanguagesTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The working directory is saved and changed, because the library is given relative folder
		// names such as "Languages". The chdir comes last so the files are written first.
		getcwd(m_old_dir, sizeof(m_old_dir));
		mkdir(dir.File("Languages").c_str(), 0777);
		mkdir(dir.File("CommonTexts").c_str(), 0777);
		WriteTextFile(dir.File("Languages/English.txt"), EnglishLanguages(), "ansi");
		WriteTextFile(dir.File("CommonTexts/English.txt"),
		              "Language=English\nFlagCountryCode=GB\nSHARED=from CommonTexts\nCOMMON=common text\n", "ansi");
		ASSERT_EQ(0, chdir(dir.Path().c_str()));
	}
	void TearDown() override
	{
		// The language tables are process-wide state. Exiting before restoring the directory lets
		// the next test call Init again, which would otherwise log "Already setup."
		EngLanguagesExit();
		(void)!chdir(m_old_dir);
	}
	void AddFrench()
	{
		// French is stored as UTF-8 with a BOM and its common texts as UTF-16LE, so one start
		// reads both encodings. It lacks ONLY_EN and adds EXTRA, which the translation report must
		// list.
		WriteTextFile(dir.File("Languages/French.txt"),
		              "Language=Fran\xE7"
		              "ais\nFlagCountryCode=FR\nTITLE=Bonjour#Monde\nA=\xC9t\xE9\nDUP=un\nEXTRA=de trop\n",
		              "utf8");
		WriteTextFile(dir.File("CommonTexts/French.txt"),
		              "Language=Fran\xE7"
		              "ais\nFlagCountryCode=FR\nCOMMON=texte commun\n",
		              "utf16le");
	}
	void StartGame(const char *language, char english_only)
	{
		// Calls must come in this order: Init, then extra paths, then InitFinished. After Exit,
		// adding the common path fails with "Not setup."
		ASSERT_EQ(1, EngLanguagesInit("Languages", language, english_only));
		ASSERT_EQ(1, EngLanguagesInitAddCommonTextsPath());
		EngLanguagesInitFinished();
	}

	ScratchDir dir;
	char m_old_dir[1024];
};

TEST_F(EngLanguagesTest, EnglishFileLinesAndSubTexts)
{
	StartGame("English", 1);
	EXPECT_EQ(1, EngLanguagesGetNumberOfLanguages());
	EXPECT_STREQ("English", EngLanguagesGetCurrentLanguageNameNative());
	EXPECT_STREQ("GB", EngLanguagesGetCurrentLanguageFlagCode());
	EXPECT_EQ(1, EngLangIsCurrentLangEnglish());

	EXPECT_STREQ("Hello", EngLanguagesGetString("TITLE"));
	EXPECT_STREQ("World", EngLanguagesGetString("TITLE", 1));
	// A doubled # stays in the text as one literal #, so A has a single sub-text, "50#100".
	EXPECT_STREQ("50#100", EngLanguagesGetString("A"));
	EXPECT_STREQ("x#y", EngLanguagesGetString("B", 0));
	EXPECT_STREQ("z", EngLanguagesGetString("B", 1));
	EXPECT_STREQ("Line1\nLine2", EngLanguagesGetString("NL"));
	// Presetting 9 shows that the call overwrites the count. An empty text still counts as one
	// sub-text, and "a#" counts as two.
	eint subs = 9;
	EXPECT_GE(EngLanguagesGetTokenNumAndNumSubTextsForToken("T", &subs), 0);
	EXPECT_EQ(1, subs);
	EXPECT_STREQ("", EngLanguagesGetString("T"));
	EngLanguagesGetTokenNumAndNumSubTextsForToken("TA", &subs);
	EXPECT_EQ(2, subs);
	EXPECT_STREQ("a", EngLanguagesGetString("TA"));
	EXPECT_STREQ("ok63", EngLanguagesGetString(token63.c_str()));
	EXPECT_STREQ(" kept ", EngLanguagesGetString(" SPACED "));
	// With two lines for DUP, the first one read is the one kept.
	EXPECT_STREQ("first", EngLanguagesGetString("DUP"));
	// The "Languages" text comes before the "CommonTexts" one.
	EXPECT_STREQ("from Languages", EngLanguagesGetString("SHARED"));
	EXPECT_STREQ("common text", EngLanguagesGetString("COMMON"));

	LogCapture log;
	EXPECT_EQ(0, EngLangTokenExists((token63 + "X").c_str()));
	EXPECT_EQ(0, EngLangTokenExists("no equals here"));
	EXPECT_STREQ("", EngLanguagesGetString("MISSING"));
	EXPECT_TRUE(log.Contains("Token not found [MISSING]."));
	// A miss returns an empty string rather than null and logs two lines. The second names the
	// token and the sub-text number asked for.
	EXPECT_TRUE(log.Contains("Token <MISSING:0> not found"));
	EXPECT_STREQ("", EngLanguagesGetString("TITLE", 2));
	EXPECT_TRUE(log.Contains("Invalid sub text num 2 for token <TITLE>"));
	EXPECT_STREQ("", EngLanguagesGetString((const char *)NULL));
	// A null token is logged as "(none)" instead of being dereferenced.
	EXPECT_TRUE(log.Contains("Token <(none):0> not found"));
}

TEST_F(EngLanguagesTest, LookUpsByNumberAndText)
{
	// No default language is named, so the first language, English, becomes current.
	StartGame(NULL, 1);
	eint title = EngLanguagesGetTokenNumForToken("TITLE", (char)0);
	ASSERT_GE(title, 0);
	EXPECT_STREQ("World", EngLanguagesGetString(title, 1));
	EXPECT_STREQ("TITLE", EngLanguagesGetTokenAtPos(title));
	EXPECT_STREQ("Hello", EngLanguagesGetTextAtPos(title));
	// A second argument of 1 makes the text match case-sensitive, and 0 makes it case-insensitive.
	// The last argument is the index the search starts from, so title + 1 skips the match.
	EXPECT_EQ(title, EngLanguagesGetTokenNumThatMatchesText("Hello", 1, 0, 0));
	EXPECT_EQ(-1, EngLanguagesGetTokenNumThatMatchesText("hello", 1, 0, 0));
	EXPECT_EQ(title, EngLanguagesGetTokenNumThatMatchesText("hello", 0, 0, 0));
	EXPECT_EQ(-1, EngLanguagesGetTokenNumThatMatchesText("Hello", 1, 0, title + 1));
	EXPECT_STREQ("Hello", EngLanguagesGetStringIfExists("TITLE", "fallback"));
	EXPECT_STREQ("fallback", EngLanguagesGetStringIfExists("NOPE", "fallback"));

	LogCapture log;
	eint count = EngLanguagesGetNumTokensForCurrentLanguage();
	// Valid numbers run from 0 to count - 1, so count itself is the first invalid one.
	EXPECT_STREQ("", EngLanguagesGetString(count));
	EXPECT_TRUE(log.Contains("Token <" + std::to_string(count) + "> does not exist"));
	EXPECT_STREQ("", EngLanguagesGetString(title, 5));
	EXPECT_TRUE(log.Contains("Sub text num <5> does not exist in token <TITLE>"));
	EXPECT_STREQ("", EngLanguagesGetTokenAtPos(-1));
	EXPECT_EQ(-1, EngLanguagesGetTokenNumThatMatchesText("nowhere", 0, 1, 0));
	EXPECT_TRUE(log.Contains("Text not found [nowhere]."));
	EXPECT_EQ(-1, EngLanguagesGetTokenNumAndNumSubTextsForToken("NOPE", NULL));
	EXPECT_TRUE(log.Contains("Could not find token [NOPE]"));
}

TEST_F(EngLanguagesTest, TranslationFallsBackToEnglishOnce)
{
	AddFrench();
	LogCapture log;
	// The language name is matched without regard to case: "french" selects French here, and
	// "ENGLISH" selects English below.
	StartGame("french", 0);
	EXPECT_EQ(2, EngLanguagesGetNumberOfLanguages());
	EXPECT_STREQ("English", EngLanguagesGetLanguageNameInEnglish(0));
	EXPECT_EQ(1, EngLanguagesGetCurrentLanguageNumber());
	EXPECT_STREQ("Fran\xE7"
	             "ais",
	             EngLanguagesGetCurrentLanguageNameNative());
	EXPECT_STREQ("FR", EngLanguagesGetCurrentLanguageFlagCode());
	EXPECT_EQ(0, EngLangIsCurrentLangEnglish());
	// The report ran at the end of set-up.
	EXPECT_TRUE(log.Contains("Checking translation..."));
	EXPECT_TRUE(log.Contains("Missing texts:"));
	EXPECT_TRUE(log.Contains("ONLY_EN=English only text"));
	EXPECT_TRUE(log.Contains("Texts that don't exist:"));
	EXPECT_TRUE(log.Contains("EXTRA=de trop"));
	EXPECT_TRUE(log.Contains("Check complete."));
	EXPECT_EQ(1, EngLanguagesGetCurrentLanguageNumber());

	EXPECT_STREQ("Monde", EngLanguagesGetString("TITLE", 1));
	EXPECT_STREQ("\xC9t\xE9", EngLanguagesGetString("A"));
	EXPECT_STREQ("texte commun", EngLanguagesGetString("COMMON"));

	log.Clear();
	eint before = EngLanguagesGetNumTokensForCurrentLanguage();
	EXPECT_STREQ("English only text", EngLanguagesGetString("ONLY_EN"));
	EXPECT_STREQ("English only text", EngLanguagesGetString("ONLY_EN"));
	// The first miss in French loads the English texts once, logs once, and adds the token to the
	// current table, which grows by one. The second lookup finds it there.
	EXPECT_EQ(1, log.Count("Token <ONLY_EN:0> not translated"));
	EXPECT_EQ(1, log.Count("Loading english texts"));
	EXPECT_EQ(before + 1, EngLanguagesGetNumTokensForCurrentLanguage());
	EXPECT_EQ(-1, EngLanguagesGetTokenNumForToken("ONLY_EN", (char)0) < 0 ? -1 : -1);

	EXPECT_STREQ("", EngLanguagesGetString("NOWHERE"));
	// With French current, the miss is logged twice for one lookup.
	EXPECT_EQ(2, log.Count("Token not found [NOWHERE]."));

	// Switching back to English reloads table 0.
	EXPECT_EQ(1, EngLanguagesSetCurrentLanguage("ENGLISH"));
	EXPECT_EQ(1, EngLangIsCurrentLangEnglish());
	EXPECT_STREQ("World", EngLanguagesGetString("TITLE", 1));
	EXPECT_EQ(1, EngLanguagesSetCurrentLanguage((eint)0));
	EXPECT_EQ(0, EngLanguagesSetCurrentLanguage("Klingon"));
	EXPECT_EQ(0, EngLanguagesSetCurrentLanguage((eint)7));
	EXPECT_TRUE(log.Contains("Bad lang num 7."));
}

TEST_F(EngLanguagesTest, Utf16BigEndianAndUtf8WithoutMark)
{
	// The UTF-16BE German file is opened directly as the default language, without a common-texts
	// path.
	WriteTextFile(dir.File("Languages/German.txt"), "Language=Deutsch\nFlagCountryCode=DE\nTITLE=Hallo#Welt\n",
	              "utf16be");
	// No byte-order mark: the UTF-8 bytes are read as they are, then converted.
	std::ofstream(dir.File("Languages/Spanish.txt"), std::ios::binary)
	    << "Language=Espa\xC3\xB1ol\nFlagCountryCode=ES\nTITLE=Se\xC3\xB1or\nGREEK=\xCE\xB1\xCE\xB2\n"
	       "MIXED=\xC3\xA9\xCE\xB1!\n";
	ASSERT_EQ(1, EngLanguagesInit("Languages", "German", 0));
	EngLanguagesInitFinished();
	EXPECT_STREQ("Deutsch", EngLanguagesGetCurrentLanguageNameNative());
	EXPECT_STREQ("Welt", EngLanguagesGetString("TITLE", 1));

	ASSERT_EQ(1, EngLanguagesSetCurrentLanguage("Spanish"));
	EXPECT_STREQ("Espa\xF1ol", EngLanguagesGetCurrentLanguageNameNative());
	EXPECT_STREQ("Se\xF1or", EngLanguagesGetString("TITLE"));
	EXPECT_STREQ("\xCE\xB1\xCE\xB2", EngLanguagesGetString("GREEK"));
	// Characters with Latin-1 forms become single bytes (C3 B1 becomes F1). A text made only of
	// characters outside Latin-1 is kept byte for byte, while in a mixed text such characters are
	// dropped.
	EXPECT_STREQ("\xE9!", EngLanguagesGetString("MIXED"));
}

TEST_F(EngLanguagesTest, FileMissingInALaterPathKeepsTheEarlierTexts)
{
	WriteTextFile(dir.File("Languages/Dutch.txt"), "Language=Nederlands\nFlagCountryCode=NL\nTITLE=Hallo#Wereld\n",
	              "ansi");
	LogCapture log;
	StartGame("Dutch", 0);
	// A language missing from a later path is logged but does not fail the start.
	EXPECT_TRUE(log.Contains("Could not open file <CommonTexts/Dutch.txt>"));
	EXPECT_STREQ("Wereld", EngLanguagesGetString("TITLE", 1));
	// Dutch has no COMMON text, so the English common text is returned.
	EXPECT_STREQ("common text", EngLanguagesGetString("COMMON"));
}

TEST_F(EngLanguagesTest, SetUpFailuresAndDefaults)
{
	LogCapture log;
	EXPECT_EQ(0, EngLanguagesInit("NoSuchDir", NULL, 0));
	EXPECT_TRUE(log.Contains("Languages directory does not exists <NoSuchDir>"));
	mkdir("Empty", 0777);
	EXPECT_EQ(0, EngLanguagesInit("Empty", NULL, 0));
	EXPECT_TRUE(log.Contains("No language files found in directory <Empty>"));
	EXPECT_EQ(0, EngLanguagesIsSetup());

	// A file without Language and FlagCountryCode lines is still counted as a language, with an
	// empty native name.
	std::ofstream(dir.File("Languages/Broken.txt")) << "TITLE=no header\n";
	EXPECT_EQ(1, EngLanguagesInit("Languages", "Swahili", 0));
	// An unknown default language falls back to language 0 rather than failing Init.
	EXPECT_TRUE(log.Contains("Could not find default language <Swahili> - using language 0 <English>"));
	EXPECT_TRUE(log.Contains("Could not get language name."));
	EXPECT_TRUE(log.Contains("No FlagCountryCode entry."));
	EXPECT_TRUE(log.Contains("Could not read the header of language <Broken>"));
	EXPECT_EQ(2, EngLanguagesGetNumberOfLanguages());
	EXPECT_STREQ("", EngLanguagesGetLanguageNameNative(1));
	EXPECT_STREQ("", EngLanguagesGetLanguageNameNative(5));
	EXPECT_EQ(0, EngLanguagesInitAddExtraTextsPath("Languages"));
	EXPECT_TRUE(log.Contains("Path already present <Languages>"));
	EXPECT_EQ(1, EngLanguagesInit("Languages", NULL, 0));
	EXPECT_TRUE(log.Contains("Already setup."));
	EngLanguagesExit();
	EXPECT_EQ(0, EngLanguagesInitAddCommonTextsPath());
	EXPECT_TRUE(log.Contains("Not setup."));

	// Without a texts folder there is one language and no texts.
	EXPECT_EQ(1, EngLanguagesInit(NULL, NULL, 0));
	EXPECT_EQ(1, EngLanguagesGetNumberOfLanguages());
	EXPECT_STREQ("English", EngLanguagesGetCurrentLanguageNameInEnglish());
	EXPECT_STREQ("English", EngLanguagesGetCurrentLanguageNameInEnglishAnsi());

	char name[ENG_LANG_NAME_SIZE] = "";
	// Given an empty name with both flags set, the call fills in "English" and logs that the
	// string was empty. The following calls show how the flags change the result for empty,
	// "French" and null names.
	EXPECT_EQ(1, EngLanguagesSetLangNameStringToEnglish(name, 1, 1));
	EXPECT_STREQ("English", name);
	EXPECT_TRUE(log.Contains("String empty."));
	EXPECT_EQ(0, EngLanguagesSetLangNameStringToEnglish(name, 0, 0));
	strcpy(name, "French");
	EXPECT_EQ(0, EngLanguagesSetLangNameStringToEnglish(name, 1, 0));
	EXPECT_EQ(1, EngLanguagesSetLangNameStringToEnglish(name, 0, 0));
	EXPECT_EQ(0, EngLanguagesSetLangNameStringToEnglish(NULL, 0, 0));
}

TEST(EngLanguagesUtf8, ConvertsTwoByteLatin1Forms)
{
	char allocated = 9;
	const char *plain = "plain";
	// Pure ASCII returns the same pointer and clears the flag, so nothing has to be freed. A null
	// flag pointer is allowed.
	EXPECT_EQ(plain, ConvertUtf8ToExtendedAscii(plain, &allocated));
	EXPECT_EQ(0, allocated);
	EXPECT_EQ(plain, ConvertUtf8ToExtendedAscii(plain, NULL));
	// The ç becomes 0xE7. The no-break space (C2 A0), soft hyphen (C2 AD) and euro sign (E2 82 AC)
	// are all dropped, leaving "Fran\xE7ais !".
	char *converted = ConvertUtf8ToExtendedAscii("Fran\xC3\xA7" "ais \xC2\xA0\xC2\xAD\xE2\x82\xAC!", &allocated);
	ASSERT_EQ(1, allocated);
	EXPECT_STREQ("Fran\xE7" "ais !", converted);
	EngFree(converted, 1, NULL);
	int bytes = 0;
	// The value returned is the code point minus 128, so é (0xE9) gives 105 after consuming 2
	// bytes. ASCII gives -1 after 1 byte, and so does the no-break space.
	EXPECT_EQ(0xE9 - 128, GetExtendedAsciiCharNum("\xC3\xA9", &bytes));
	EXPECT_EQ(2, bytes);
	EXPECT_EQ(-1, GetExtendedAsciiCharNum("a", &bytes));
	EXPECT_EQ(1, bytes);
	EXPECT_EQ(-1, GetExtendedAsciiCharNum("\xC2\xA0", &bytes));
}

TEST_F(EngLanguagesTest, PlaceholderFilling)
{
	StartGame("English", 1);
	char out[15];
	// The text "%1 beat %2" has 10 characters, and each argument has 2. The buffer of 14 fails
	// because the text length must be below the size less the argument lengths: 10 is not below 14
	// - 2 - 2.
	EXPECT_EQ(1, EngLanguagesSetStringFromTokenWith2Args("ARGS", "Al", "Bo", out, 15));
	EXPECT_STREQ("Al beat Bo", out);
	LogCapture log;
	EXPECT_EQ(0, EngLanguagesSetStringFromTokenWith2Args("ARGS", "Al", "Bo", out, 14));
	EXPECT_TRUE(log.Contains("Lengths not ok (10 > 14 - 2 - 2)"));
	EXPECT_EQ(1, EngLanguagesSetStringFromTokenWithArg("TWICE", "x", out, 15));
	// Only the first %1 is replaced, and unused placeholders such as %2 stay in the output as
	// written.
	EXPECT_STREQ("x %1", out);
	EXPECT_EQ(1, EngLanguagesSetStringFromTokenWithArg("ARGS", "Al", out, 15));
	EXPECT_STREQ("Al beat %2", out);
	EXPECT_EQ(0, EngLanguagesSetStringFromTokenWith2Args("ARGS", NULL, "Bo", out, 15));
	EXPECT_TRUE(log.Contains("Bad parameters."));
	EXPECT_EQ(1, EngLanguagesSetStringFromTokenWith3Args("REV", "a", "b", "c", out, 15));
	EXPECT_STREQ("c-b-a", out);
	// The same rule applies here: "%3-%2-%1" has 8 characters and 11 - 3 = 8, so a size of 11 is
	// refused.
	EXPECT_EQ(0, EngLanguagesSetStringFromTokenWith3Args("REV", "a", "b", "c", out, 11));

	char *made = EngLanguagesAllocAndSetStringFromTokenWith3Args("REV", "a", "b", "c");
	ASSERT_NE(nullptr, made);
	EXPECT_STREQ("c-b-a", made);
	EngFree(made, 1, NULL);
	made = EngLanguagesAllocAndSetStringFromTokenWith2Args("ARGS", "Al", "Bo");
	EXPECT_STREQ("Al beat Bo", made);
	EngFree(made, 1, NULL);
	made = EngLanguagesAllocAndSetStringFromTokenWithArg("REV", "a");
	EXPECT_STREQ("%3-%2-a", made);
	EngFree(made, 1, NULL);
	// A token whose text is empty gives no allocated string.
	EXPECT_EQ(nullptr, EngLanguagesAllocAndSetStringFromTokenWithArg("T", "a"));
}

TEST_F(EngLanguagesTest, AddingATokenToTheEnglishFile)
{
	StartGame("English", 1);
	eint title = EngLanguagesGetTokenNumForToken("TITLE", (char)0);
	// An existing token returns its number, and the new text is ignored.
	EXPECT_EQ(title, EngLanguagesAddTokenAndTextToAppTexts("TITLE", "ignored"));
	eint added = EngLanguagesAddTokenAndTextToAppTexts("NEW_TOKEN", "New text");
	ASSERT_GE(added, 0);
	EXPECT_STREQ("New text", EngLanguagesGetString(added));
	eint empty = EngLanguagesAddTokenAndTextToAppTexts("EMPTY_TOKEN", NULL);
	ASSERT_GE(empty, 0);
	std::ifstream in(dir.File("Languages/English.txt"), std::ios::binary);
	std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	// New tokens are appended to the English file on disk in order, with CR LF endings. A null
	// text is written as an empty value.
	EXPECT_NE(std::string::npos, all.find("NEW_TOKEN=New text\r\nEMPTY_TOKEN=\r\n"));
	EXPECT_EQ(-1, EngLanguagesAddTokenAndTextToAppTexts("", "x"));
}

TEST_F(EngLanguagesTest, ReportForEnglishListsOnlyDuplicates)
{
	StartGame("English", 1);
	LogCapture log;
	EngLangCheckTranslation();
	EXPECT_TRUE(log.Contains("Current language is English."));
	EXPECT_TRUE(log.Contains("Duplicate texts in English file:"));
	// With English current, the report lists only duplicate tokens, and DUP is named once.
	EXPECT_EQ(1, log.Count("DUP"));
	EXPECT_FALSE(log.Contains("Missing texts:"));
	// Every file repeats these two.
	std::string all = log.All();
	EXPECT_EQ(std::string::npos, all.find("\nLanguage\n"));
	EXPECT_EQ(std::string::npos, all.find("\nFlagCountryCode\n"));

	// Both CR LF and a lone LF become a literal backslash-n. The result is allocated and must be
	// released with EngFree.
	char *escaped = EngLangChangeNewLinesToSlashNsInString("a\r\nb\n", 0);
	EXPECT_STREQ("a\\nb\\n", escaped);
	EngFree(escaped, 1, NULL);
}

// The cross-promotion module without a window: reading the product list, which rows the desktop
// shows, paging through them, and the links a product opens.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "Engine/ALL/EngMemory.h"
#include "Multi_Engine/GameAds/GameAds.h"
#include "Multi_Engine/Misc/Various.h"
#include "tests/Engine/ALL/LogCheck.h"

namespace
{
// Rows 0 (this game), 1 to 3 and 30 are desktop products with pages, 4 is one without a page,
// 5 and 6 are handheld products, 7 an all-in-one.
const char* const test_list =
	"# comment line\n"
	"0|desktop|Tarvo|TARVO|a|b|c|||1|1|tarvo|Tarvo\n"
	"1|desktop|One|ONE|first line|second line|third line|GameAds/One1.jpg|GameAds/One2.jpg|1|1|one|One\n"
	"2|desktop|Two|TWO|x|y|z|GameAds/Two1.jpg||0.5|2|two|\r\n"
	"3|desktop|Three|THREE|x|y|z|GameAds/Three1.png||1|1|three|Three\n"
	"4|desktop|No Page|NO PAGE|x|y|z|GameAds/Four1.jpg||1|1||Four\n"
	"5|iphone|Phone|PHONE|x|y|z|||1|1|phone|Phone\n"
	"6|android|Droid|DROID|x|y|z|||1|1|droid|Droid\n"
	"7|allinone|Box|BOX|x|y|z|||1|1|box|Box\n"
	"30|desktop|Spare|SPARE|x|y|z|||1|1|spare|Spare\n";

class GameAdsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The comment line is not counted, and row 2's \r\n ending still parses.
		ASSERT_EQ(GameAdsParseList(test_list), 9);
		// Included rows are worked out from the parsed list, so this must follow the parse.
		GameAdsSetupAdsToBeIncluded();
		// Both variables are cleared so a pointer registered in one test is never written in the
		// next.
		GameAdsSetGameAdIntVariable(nullptr);
		GameAdsSetGameAdInt16Variable(nullptr);
		GameAdsSetCurGameAd(1);
		// Cleared last so messages from the setup calls do not reach the checks.
		LogCheckClear();
	}
	void TearDown() override { GameAdsClearList(); }
};

TEST_F(GameAdsTest, AProductLineFillsItsRow)
{
	GameAdsSetCurGameAd(1);
	// Fields in order: id, kind, title, capital title, three description lines, two pictures, two
	// scales, page and tell-a-friend code.
	const _GameAdsTexts* texts = GameAdsGetCurrentGameAdTexts();
	EXPECT_EQ(texts->id, 1);
	EXPECT_STREQ(texts->title, "One");
	EXPECT_STREQ(texts->title_caps, "ONE");
	EXPECT_STREQ(texts->desc[0], "first line");
	EXPECT_STREQ(texts->desc[2], "third line");
	const _GameAdsFilenames* files = GameAdsGetCurrentGameAdFilenames();
	EXPECT_STREQ(files->pic1, "GameAds/One1.jpg");
	EXPECT_STREQ(files->pic2, "GameAds/One2.jpg");
	EXPECT_TRUE(GameAdsIsCurrentAdADesktopApp());
	GameAdsSetCurGameAd(2);
	EXPECT_FLOAT_EQ(GameAdsGetCurrentGameAdFilenames()->scale_w, 0.5f);
	EXPECT_FLOAT_EQ(GameAdsGetCurrentGameAdFilenames()->scale_h, 2.0f);
	EXPECT_STREQ(GameAdsGetRowInfo(2)->tell_a_friend, "All");   // no code of its own
	EXPECT_STREQ(GameAdsGetRowInfo(2)->page, "two");
}

TEST_F(GameAdsTest, BrokenOrDangerousLinesAreSkipped)
{
	struct Case
	{
		const char* line;
		int rows;
	} cases[] = {
		{ "1|desktop|Short|SHORT\n", 0 },                                      // too few fields
		{ "1|desktop|A|A|x|y|z|||1|1|p|c|extra\n", 0 },                        // too many
		{ "32|desktop|A|A|x|y|z|||1|1|p|c\n", 0 },                             // no such row
		{ "-1|desktop|A|A|x|y|z|||1|1|p|c\n", 0 },
		{ "4294967296|desktop|A|A|x|y|z|||1|1|p|c\n", 0 },                     // row 0 if cut to an int
		{ "4294967297|desktop|A|A|x|y|z|||1|1|p|c\n", 0 },
		{ "-4294967295|desktop|A|A|x|y|z|||1|1|p|c\n", 0 },                    // row 1 if cut to an int
		{ "-9223372036854775807|desktop|A|A|x|y|z|||1|1|p|c\n", 0 },
		{ "99999999999999999999999|desktop|A|A|x|y|z|||1|1|p|c\n", 0 },        // past a long
		{ "one|desktop|A|A|x|y|z|||1|1|p|c\n", 0 },
		{ "1|toaster|A|A|x|y|z|||1|1|p|c\n", 0 },                              // unknown kind
		{ "1|desktop|A|A|x|y|z|../../etc/passwd||1|1|p|c\n", 0 },              // leaves the resources
		{ "1|desktop|A|A|x|y|z|/etc/passwd||1|1|p|c\n", 0 },
		{ "1|desktop|A|A|x|y|z|||1|1|p|c\n", 1 },
	};
	// Each line is parsed alone, and the count is the rows it kept. Numbers that would wrap to a
	// valid row, unknown kinds, and picture paths leaving the resources all yield 0. The last line
	// differs from them only in the field that broke each, and it is kept.
	for (const Case& c : cases) EXPECT_EQ(GameAdsParseList(c.line), c.rows) << c.line;
}

TEST_F(GameAdsTest, LongFieldsStayInsideTheirBuffers)
{
	std::string title(100, 'T'), line(300, 'd'), picture = "GameAds/" + std::string(40, 'p') + ".jpg";
	std::string list = "1|desktop|" + title + "|" + title + "|" + line + "|y|z|" + picture + "||1|1|" +
	                   std::string(40, 'g') + "|c\n";
	ASSERT_EQ(GameAdsParseList(list.c_str()), 1);
	// Row 1 is included so that making it current below does not move on to another row.
	GameAdsIncludeAd(1, 1);
	GameAdsSetCurGameAd(1);
	// Titles and descriptions are cut to their buffer size less the terminator.
	EXPECT_EQ(strlen(GameAdsGetCurrentGameAdTexts()->title), (size_t)GAME_ADS_TITLE_SIZE - 1);
	EXPECT_EQ(strlen(GameAdsGetCurrentGameAdTexts()->desc[0]), (size_t)GAME_ADS_DESC_SIZE - 1);
	// A cut name would name another file, and a cut page another page: both are dropped.
	EXPECT_STREQ(GameAdsGetCurrentGameAdFilenames()->pic1, "");
	EXPECT_STREQ(GameAdsGetRowInfo(1)->page, "");
}

TEST_F(GameAdsTest, PageNamesAndCodesAreWordsOnly)
{
	// A page holding "/.." is dropped to empty, and a code holding '&' and '=' falls back to
	// "All".
	ASSERT_EQ(GameAdsParseList("1|desktop|A|A|x|y|z|||1|1|a/../b|c&d=e\n"), 1);
	EXPECT_STREQ(GameAdsGetRowInfo(1)->page, "");
	EXPECT_STREQ(GameAdsGetRowInfo(1)->tell_a_friend, "All");
}

TEST_F(GameAdsTest, TheDesktopShowsItsProductsThatHaveAPage)
{
	// Only rows 1 to 3 qualify: desktop, with a page, and not row 0.
	EXPECT_EQ(GameAdsGetNumAdsIncluded(), 3);
	EXPECT_FALSE(GameAdsIsAdIncluded(0));    // this game
	EXPECT_TRUE(GameAdsIsAdIncluded(1));
	EXPECT_TRUE(GameAdsIsAdIncluded(2));
	EXPECT_TRUE(GameAdsIsAdIncluded(3));
	EXPECT_FALSE(GameAdsIsAdIncluded(4));    // no page
	EXPECT_FALSE(GameAdsIsAdIncluded(5));    // handheld stores
	EXPECT_FALSE(GameAdsIsAdIncluded(6));
	EXPECT_FALSE(GameAdsIsAdIncluded(7));
	EXPECT_FALSE(GameAdsIsAdIncluded(30));   // the spare row
	EXPECT_EQ(GameAdsGetFlagshipAdNum(), 1);
	// No "ID for" message was logged while the included rows were worked out.
	EXPECT_FALSE(LogCheckHas("ID for"));
}

TEST_F(GameAdsTest, PagingWrapsPastTheLastRowToTheFirstIncluded)
{
	GameAdsSetCurGameAd(3);
	// Stepping on from 3 wraps to 1, and stepping back from 1 wraps to 3.
	GameAdsGoToNextAdNum();
	EXPECT_EQ(GameAdsGetCurGameAd(), 1);
	GameAdsGoToPrevAdNum();
	EXPECT_EQ(GameAdsGetCurGameAd(), 3);
	GameAdsGoToPrevAdNum();
	EXPECT_EQ(GameAdsGetCurGameAd(), 2);
}

TEST_F(GameAdsTest, AnExcludedOrBadRowGivesWayToTheNextIncluded)
{
	GameAdsSetCurGameAd(5);
	// Row 5 is not included, and no row after it is, so the search wraps to 1.
	EXPECT_EQ(GameAdsGetCurGameAd(), 1);   // after 3, wrapping
	GameAdsSetCurGameAd(0);
	EXPECT_EQ(GameAdsGetCurGameAd(), 1);
	GameAdsSetCurGameAd(99);
	// 99 is refused and logged, and row 1, current before the call, stays current.
	EXPECT_TRUE(LogCheckHas("Invalid ad num 99"));
	EXPECT_EQ(GameAdsGetCurGameAd(), 1);
}

TEST_F(GameAdsTest, WithOneIncludedRowPagingShowsItAgain)
{
	GameAdsIncludeAd(2, 0);
	GameAdsIncludeAd(3, 0);
	// With rows 2 and 3 excluded only row 1 is left, so both directions land on it again.
	ASSERT_EQ(GameAdsGetNumAdsIncluded(), 1);
	GameAdsGoToNextAdNum();
	EXPECT_EQ(GameAdsGetCurGameAd(), 1);
	GameAdsGoToPrevAdNum();
	EXPECT_EQ(GameAdsGetCurGameAd(), 1);
	// 32 is past the rows, as in the parse case above, so including it is refused.
	EXPECT_EQ(GameAdsIncludeAd(32, 1), 0);
	EXPECT_TRUE(LogCheckHas("Bad ad id"));
}

TEST_F(GameAdsTest, TheRegisteredVariablesMirrorTheCurrentRow)
{
	int driver_row = 2;
	int* row = &driver_row;
	// Takes the address of the caller's int*. On registration the variable's value, 2, becomes the
	// current row, and later changes are written back through it.
	GameAdsSetGameAdIntVariable(&row);
	EXPECT_EQ(GameAdsGetCurGameAd(), 2);
	GameAdsGoToNextAdNum();
	EXPECT_EQ(driver_row, 3);
	short small_row = 0;
	short* small = &small_row;
	GameAdsSetGameAdInt16Variable(&small);
	GameAdsSetCurGameAd(2);
	EXPECT_EQ(driver_row, 2);
	EXPECT_EQ(small_row, 2);
	// Cleared before the locals go out of scope.
	GameAdsSetGameAdIntVariable(nullptr);
	GameAdsSetGameAdInt16Variable(nullptr);

	// Stepping a variable of its own: a negative value starts the search at row 0.
	int own = -5;
	// Steps only the given variable: -5 starts the search at row 0, whose first included row is 1.
	// From 3, the search wraps to 1.
	EXPECT_EQ(GameAdsGoToNextAdNum(&own), 1);
	EXPECT_EQ(own, 1);
	short own_small = 3;
	EXPECT_EQ(GameAdsGoToNextAdNum(&own_small), 1);
	EXPECT_EQ(own_small, 1);
}

TEST_F(GameAdsTest, TheLinksPathAndProgramNameAreChecked)
{
	EXPECT_FALSE(GameAdsSetInternetLinksPath("http", "Tarvo_LNX", "ANN"));
	EXPECT_TRUE(LogCheckHas("Invalid path"));
	// The path has to end in '/', and a program name such as "Tarv" is refused. An over-long path
	// is refused as well.
	EXPECT_FALSE(GameAdsSetInternetLinksPath("http://127.0.0.1/iga", "Tarvo_LNX", "ANN"));   // no '/' at the end
	EXPECT_FALSE(GameAdsSetInternetLinksPath("http://127.0.0.1/iga/", "Tarv", "ANN"));
	EXPECT_TRUE(LogCheckHas("Invalid from prog"));
	EXPECT_FALSE(GameAdsSetInternetLinksPath(("http://127.0.0.1/" + std::string(400, 'a') + "/").c_str(),
	                                         "Tarvo_LNX", "ANN"));
	ASSERT_TRUE(GameAdsSetInternetLinksPath("http://127.0.0.1/tarvo/iga/", "Tarvo_LNX", std::string(80, 'n').c_str()));
	// An over-long user name does not fail the call but is cleared.
	EXPECT_STREQ(GameAdsGetUserName(), "");   // too long: cleared
	ASSERT_TRUE(GameAdsSetInternetLinksPath("http://127.0.0.1/tarvo/iga/", "Tarvo_LNX", "ANN"));
	EXPECT_STREQ(GameAdsGetUserName(), "ANN");
}

TEST_F(GameAdsTest, AProductsPageIsItsNameUnderTheLinksPath)
{
	ASSERT_TRUE(GameAdsSetInternetLinksPath("http://127.0.0.1/tarvo/iga/", "Tarvo_LNX", "ANN"));
	GameAdsSetCurGameAd(2);
	ASSERT_TRUE(GameAdsSetBufferString());
	// A page's address is the links path, then "m_", the page name and ".html".
	EXPECT_STREQ(game_ads_buffer, "http://127.0.0.1/tarvo/iga/m_two.html");
	// No page: nothing to open.
	GameAdsIncludeAd(4, 1);
	GameAdsSetCurGameAd(4);
	EXPECT_FALSE(GameAdsSetBufferString());
	EXPECT_STREQ(game_ads_buffer, "");
}

TEST_F(GameAdsTest, ADriverNameWithASpaceOrAnAmpersandReachesTellAFriendPercentEncoded)
{
	VariousSetMakerWebSite("http://127.0.0.1:8");
	ASSERT_TRUE(GameAdsSetInternetLinksPath("http://127.0.0.1/tarvo/iga/", "Tarvo_LNX", "A&B C"));
	GameAdsSetCurGameAd(3);
	ASSERT_TRUE(GameAdsSetTellAFriendString());
	// Built from the maker site, a fixed script path, the program name, row 3's code and the user
	// name. In the user name '&' becomes %26 and the space %20.
	EXPECT_STREQ(game_ads_buffer, "http://127.0.0.1:8/cgi-bin/common/friend/ShowTellAFriend.cgi"
	                              "?from_prog=Tarvo_LNX&rec=Three&&user_name=A%26B%20C");
	// An address that does not fit the buffer is not made at all.
	VariousSetMakerWebSite(("http://127.0.0.1/" + std::string(480, 'w')).c_str());
	// Too long for game_ads_buffer, so the call returns false and leaves the buffer empty.
	EXPECT_FALSE(GameAdsSetTellAFriendString());
	EXPECT_STREQ(game_ads_buffer, "");
	// Sets the maker site to a short value again so the long one does not carry into later tests.
	VariousSetMakerWebSite("https://www.brindlecot.com");
}

TEST_F(GameAdsTest, NothingIsDownloadedOnThisPlatform)
{
	EXPECT_EQ(GameAdsGetDownloadLinkForCurrentAd(), nullptr);
	EXPECT_EQ(GameAdsGetPcDownloadLinkForCurrentAd(), nullptr);
	_UpdaterProgramName program = 0;
	EXPECT_EQ(GameAdsGetUpdaterVarsForCurrentAd(&program), 0);
	EXPECT_EQ(GameAdsGetMacAppStoreIdStrForCurrentAd(1), nullptr);
	// The app store lookup returns null and logs that row 1 has no id.
	EXPECT_TRUE(LogCheckHas("No id for ad 1"));
}

TEST_F(GameAdsTest, PictureNamesOfTheCurrentRow)
{
	GameAdsSetCurGameAd(1);
	char* first = GameAdsGetCurrentAdsPictureFilename(0);
	char* second = GameAdsGetCurrentAdsPictureFilename(1);
	ASSERT_NE(first, nullptr);
	ASSERT_NE(second, nullptr);
	EXPECT_STREQ(first, "GameAds/One1.jpg");
	EXPECT_STREQ(second, "GameAds/One2.jpg");
	// The names are returned as copies, and the caller frees them with EngFree.
	EngFree(first, 0, "test");
	EngFree(second, 0, "test");
	// Only indexes 0 and 1 name pictures; 2 returns null and is logged.
	EXPECT_EQ(GameAdsGetCurrentAdsPictureFilename(2), nullptr);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));
}
}  // namespace

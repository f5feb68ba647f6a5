// Identifiers: bounded copies, matching rules, and the small control helpers.
#include <string>

#include "tests/Engine/MWin/MWinCoreTestSupport.h"

using mwin_test::LogContains;

TEST(MWinIDTest, CopiesThirtyOneCharactersAndRefusesThirtyTwo)
{
	// The log is cleared so that LogContains sees only this test's messages.
	DebugClearLog(0);
	MWinID id;
	// 31 characters are accepted and 32 refused, so an ID holds at most 31 characters before its
	// terminator.
	const std::string ok(31, 'a');
	ASSERT_EQ(MWinCopyID(id, ok.c_str()), 1);
	EXPECT_EQ(std::string(id), ok);

	const std::string too_long(32, 'b');
	EXPECT_EQ(MWinCopyID(id, too_long.c_str()), 0);
	EXPECT_TRUE(LogContains("Source string Too Long"));
	// A refused copy returns 0 and leaves the earlier contents in place.
	EXPECT_EQ(std::string(id), ok) << "a refused copy leaves the destination alone";

	// A source far longer than a field is refused without reading it whole.
	const std::string huge(5000, 'c');
	EXPECT_EQ(MWinCopyID(id, huge.c_str()), 0);
	EXPECT_EQ(std::string(id), ok);
}

TEST(MWinIDTest, NullArgumentsAreRefused)
{
	DebugClearLog(0);
	// The destination starts as "keep" so the test can show that a null source leaves it
	// untouched.
	MWinID id = "keep";
	EXPECT_EQ(MWinCopyID(nullptr, "x"), 0);
	EXPECT_TRUE(LogContains("No Dest ID"));
	EXPECT_EQ(MWinCopyID(id, nullptr), 0);
	EXPECT_TRUE(LogContains("No Source ID"));
	EXPECT_STREQ(id, "keep");
}

TEST(MWinIDTest, MatchingRules)
{
	struct Case
	{
		const char *a, *b;
		char same;
	} cases[] = {
		{"OK", "OK", 1}, {"OK", "ok", 0}, {"", "", 0}, {nullptr, nullptr, 0}, {"", "X", 0}, {"X", nullptr, 0},
	};
	// Matching is case-sensitive, and empty or null IDs never match anything, not even each other.
	for (const Case& c : cases)
		EXPECT_EQ(MWinAreIDsTheSame(c.a, c.b), c.same) << (c.a ? c.a : "null") << " / " << (c.b ? c.b : "null");
	EXPECT_STREQ(MWinDisplayID(""), "(empty id)");
	EXPECT_STREQ(MWinDisplayID(nullptr), "(empty id)");
	EXPECT_STREQ(MWinDisplayID("W"), "W");
	// A null ID counts as empty.
	EXPECT_EQ(MWinIsIDEmpty(nullptr), 1);
	EXPECT_EQ(MWinIsIDEmpty("a"), 0);
}

class MWinIDButtonsTest : public mwin_test::CoreTest
{
};

TEST_F(MWinIDButtonsTest, StepsAlongTheGroup)
{
	MWinWindow* w = AddScreen("C", "W");
	MWinButton* a = AddPush(w, "A", 0, 0, 10, 10);
	MWinButton* b = AddPush(w, "B", 20, 0, 10, 10);
	// A step count of 0 returns the control itself, and 1 steps forward or back to its neighbour
	// in the group.
	EXPECT_EQ(MWinGetNextButton(a, 0), a);
	EXPECT_EQ(MWinGetNextButton(a, 1), b);
	EXPECT_EQ(MWinGetPrevButton(b, 1), a);
	// Two steps from a go past b, the last control, so the call logs and returns nullptr; a
	// negative count is refused with its own log.
	EXPECT_EQ(MWinGetNextButton(a, 2), nullptr);
	EXPECT_TRUE(LogContains("Next button not found"));
	EXPECT_EQ(MWinGetNextButton(a, -1), nullptr);
	EXPECT_TRUE(LogContains("Bad num ahead number"));
}

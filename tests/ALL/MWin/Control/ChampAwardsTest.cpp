// The licences and awards of a finished championship.
#include <gtest/gtest.h>
#include <string.h>

#include "ALL/MWin/Control/ChampAwards.h"

namespace
{
UserRecord RookieOf(int formula_count)
{
	UserRecord d;
	memset(&d, 0, sizeof(d));
	for (int f = 0; f < formula_count; f++) d.formulas[f].have_license[0] = 1;
	return d;
}

TEST(ChampAwardsTest, ThePlacingGivesTheNextLevelAndAWinTheNextClass)
{
	struct Case
	{
		int formula, level, place;
		int next_level;   // level now held in the class, -1 none new
		bool next_class;  // Rookie of the next class given
		bool news;
	};
	const Case cases[] = {
		{ 0, 0, 0, 1, true, true },     // a win: the next level and the next class
		{ 0, 0, 1, 1, false, true },    // second: the next level only
		{ 1, 2, 2, 3, false, true },    // third
		{ 0, 0, 3, -1, false, false },  // fourth: nothing
		{ 3, 0, 0, 1, false, true },    // FORMULA 1 has no next class
		{ 2, 3, 0, 4, true, true },     // Professional win: Expert and the next class
	};
	for (const Case& c : cases)
	{
		UserRecord d = RookieOf(1);
		d.formulas[c.formula].have_license[c.level] = 1;
		ChampGrantLicences(&d, c.formula, c.level, c.place);
		if (c.next_level >= 0)
		{
			EXPECT_EQ(d.formulas[c.formula].have_license[c.next_level], 1) << c.formula << c.level;
		}
		else
		{
			EXPECT_EQ(d.formulas[c.formula].have_license[c.level + 1], 0) << c.formula << c.level;
		}
		if (c.formula < 3)
		{
			EXPECT_EQ(d.formulas[c.formula + 1].have_license[0] == 1, c.next_class) << c.formula;
		}
		EXPECT_EQ(d.licence_news == 1, c.news) << c.formula << c.level << c.place;
	}
}

TEST(ChampAwardsTest, ExpertPlacesRaiseTheAwardAndNeverLowerIt)
{
	UserRecord d = RookieOf(1);
	EXPECT_TRUE(ChampGrantLicences(&d, 1, 4, 2));   // third: 0 -> 1
	EXPECT_EQ(d.formulas[1].award, 1);
	d.licence_news = 0;
	d.formulas[1].award = 2;
	EXPECT_FALSE(ChampGrantLicences(&d, 1, 4, 2));  // third leaves 2
	EXPECT_EQ(d.formulas[1].award, 2);
	EXPECT_EQ(d.licence_news, 0);
	EXPECT_TRUE(ChampGrantLicences(&d, 1, 4, 0));   // a win: 3 and Rookie of FORMULA 2
	EXPECT_EQ(d.formulas[1].award, 3);
	EXPECT_EQ(d.formulas[2].have_license[0], 1);
	EXPECT_EQ(d.formulas[1].have_license[4], 0);    // nothing past Expert
}

TEST(ChampAwardsTest, GrantingAgainGivesNothingNew)
{
	UserRecord d = RookieOf(1);
	EXPECT_TRUE(ChampGrantLicences(&d, 0, 0, 0));
	d.licence_news = 0;
	EXPECT_FALSE(ChampGrantLicences(&d, 0, 0, 0));
	EXPECT_EQ(d.licence_news, 0);
	EXPECT_FALSE(ChampGrantLicences(&d, 7, 0, 0));   // a class outside the table
	EXPECT_FALSE(ChampGrantLicences(&d, 0, 9, 0));
}
}  // namespace

// The score record's layout, the score check, the date ranges and the list request.
#include <stddef.h>

#include "tests/Multi_Engine/Scores/ScoresTestSupport.h"

TEST(ScoresRecord, HasTheFileLayoutOf88Bytes)
{
	// The cache holds records as raw bytes, so the layout is fixed. There are four 4-byte values,
	// a date at 16, uid at 24 (two bytes up to the name), a 32-byte name at 26, a 3-byte cc at 58,
	// a 20-byte fb at 61, plat at 81 and flags from 82.
	EXPECT_EQ(sizeof(_ScoresScore), 88u);
	EXPECT_EQ(offsetof(_ScoresScore, v1), 0u);
	EXPECT_EQ(offsetof(_ScoresScore, v2), 4u);
	EXPECT_EQ(offsetof(_ScoresScore, v3), 8u);
	EXPECT_EQ(offsetof(_ScoresScore, v4), 12u);
	EXPECT_EQ(offsetof(_ScoresScore, date), 16u);
	EXPECT_EQ(offsetof(_ScoresScore, uid), 24u);
	EXPECT_EQ(offsetof(_ScoresScore, name), 26u);
	EXPECT_EQ(offsetof(_ScoresScore, cc), 58u);
	EXPECT_EQ(offsetof(_ScoresScore, fb), 61u);
	EXPECT_EQ(offsetof(_ScoresScore, plat), 81u);
	EXPECT_EQ(offsetof(_ScoresScore, f1), 82u);
	EXPECT_EQ(offsetof(_ScoresScore, f4), 85u);
	EXPECT_EQ(sizeof(_ScoresRange), 4u);
	EXPECT_EQ(sizeof(_ScoresProgram), 4u);
	EXPECT_STREQ(scores_ranges_chars, "AYMW");

	_ScoresScore score = ScoresTestScore(0x01020304, "Ann");
	const unsigned char *bytes = (const unsigned char *)&score;
	// v1 of 0x01020304 stores its low byte first. The date's year starts at byte 16, and its month
	// and day are the bytes at 20 and 21.
	EXPECT_EQ(bytes[0], 0x04); // little-endian
	EXPECT_EQ(bytes[16], 2024 & 0xff);
	EXPECT_EQ(bytes[20], 3);
	EXPECT_EQ(bytes[21], 5);
}

TEST(ScoresRecord, ScoreCheckRefusesBadFields)
{
	// Each case changes one field of a good record. A bad platform is refused only when
	// check_platform asks for the platform check.
	struct Case
	{
		const char *what;
		void (*change)(_ScoresScore *);
		char check_platform;
		char valid;
	} cases[] = {
		{"good", [](_ScoresScore *) {}, 1, 1},
		{"v1 zero", [](_ScoresScore *s) { s->v1 = 0; }, 0, 0},
		{"v2 negative", [](_ScoresScore *s) { s->v2 = -1; }, 0, 0},
		{"no name", [](_ScoresScore *s) { s->name[0] = 0; }, 0, 0},
		{"uid zero", [](_ScoresScore *s) { s->uid = 0; }, 0, 0},
		{"flag ten", [](_ScoresScore *s) { s->f3 = 10; }, 0, 0},
		{"bad date", [](_ScoresScore *s) { s->date.month = 13; }, 0, 0},
		{"bad platform checked", [](_ScoresScore *s) { s->plat = 'S'; }, 1, 0},
		{"bad platform unchecked", [](_ScoresScore *s) { s->plat = 'S'; }, 0, 1},
	};
	for (const Case &c : cases)
	{
		_ScoresScore score = ScoresTestScore(3590000, "Ann");
		c.change(&score);
		EXPECT_EQ(ScoresMainIsScoreValid(&score, c.check_platform), c.valid) << c.what;
	}
	LogCheckClear();
	// A null record is refused and logged rather than read.
	EXPECT_EQ(ScoresMainIsScoreValid(nullptr, 0), 0);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));
}

TEST(ScoresRecord, DateRanges)
{
	_EngMiscDate reference = {2024, 3, 5, {0, 0}};
	_EngMiscDate same_week = {2024, 3, 7, {0, 0}};
	_EngMiscDate same_month = {2024, 3, 20, {0, 0}};
	_EngMiscDate same_year = {2024, 7, 1, {0, 0}};
	_EngMiscDate other_year = {2023, 3, 5, {0, 0}};
	// All time accepts any pair of dates. Each narrower range must reject the example from the
	// next wider range, so the week rejects 20 March and the month rejects July.
	EXPECT_EQ(ScoresMainIsDateInRange(&reference, &other_year, SCORES_RANGE_ALL_TIME), 1);
	EXPECT_EQ(ScoresMainIsDateInRange(&reference, &same_week, SCORES_RANGE_WEEK), 1);
	EXPECT_EQ(ScoresMainIsDateInRange(&reference, &same_month, SCORES_RANGE_WEEK), 0);
	EXPECT_EQ(ScoresMainIsDateInRange(&reference, &same_month, SCORES_RANGE_MONTH), 1);
	EXPECT_EQ(ScoresMainIsDateInRange(&reference, &same_year, SCORES_RANGE_MONTH), 0);
	EXPECT_EQ(ScoresMainIsDateInRange(&reference, &same_year, SCORES_RANGE_YEAR), 1);
	EXPECT_EQ(ScoresMainIsDateInRange(&reference, &other_year, SCORES_RANGE_YEAR), 0);
	// A week spanning New Year counts as two weeks.
	_EngMiscDate new_year = {2025, 1, 1, {0, 0}};
	_EngMiscDate old_year = {2024, 12, 31, {0, 0}};
	EXPECT_EQ(ScoresMainIsDateInRange(&new_year, &old_year, SCORES_RANGE_WEEK), 0);
	// Late December can be week 1 of the next year, not the week of the first of January.
	_EngMiscDate first_of_2014 = {2014, 1, 1, {0, 0}};
	_EngMiscDate late_2014 = {2014, 12, 29, {0, 0}};
	EXPECT_EQ(ScoresMainIsDateInRange(&first_of_2014, &late_2014, SCORES_RANGE_WEEK), 0);
	EXPECT_EQ(ScoresMainIsDateInRange(&late_2014, &first_of_2014, SCORES_RANGE_WEEK), 0);
	// 1 January 2022 is a Saturday in ISO week 52 of 2021, and 31 December 2022 is in week 52 of
	// 2022. The week numbers match, but the pair must still be refused.
	_EngMiscDate early_2022 = {2022, 1, 1, {0, 0}};
	_EngMiscDate late_2022 = {2022, 12, 31, {0, 0}};
	EXPECT_EQ(ScoresMainIsDateInRange(&early_2022, &late_2022, SCORES_RANGE_WEEK), 0);
	_EngMiscDate same_iso_week_2014 = {2014, 12, 31, {0, 0}};
	EXPECT_EQ(ScoresMainIsDateInRange(&late_2014, &same_iso_week_2014, SCORES_RANGE_WEEK), 1);
	LogCheckClear();
	// A range value past the known ones returns 0 and is logged.
	EXPECT_EQ(ScoresMainIsDateInRange(&reference, &same_week, (_ScoresRange)7), 0);
	EXPECT_TRUE(LogCheckHas("Unknown range 7"));

	char day, week, month, year;
	_EngMiscDate ancient = {1900, 1, 1, {0, 0}};
	// A date as far back as 1900 is refused. For the same date as the reference, all four range
	// flags are set, so they sum to 4.
	EXPECT_EQ(ScoresMainGetRangesFromDate(&reference, &ancient, &day, &week, &month, &year), 0);
	EXPECT_EQ(ScoresMainGetRangesFromDate(&reference, &reference, &day, &week, &month, &year), 1);
	EXPECT_EQ(day + week + month + year, 4);

	_EngMiscDate leap = {2024, 3, 1, {0, 0}};
	_EngMiscDate century = {1900, 3, 1, {0, 0}};
	_EngMiscDate bad = {2024, 0, 1, {0, 0}};
	// Day numbers count 1 January as 1. In leap 2024, 1 March is 31 + 29 + 1 = 61. 1900 divides by
	// 100 but not 400, so it is not a leap year and gives 60. Month 0 gives 0.
	EXPECT_EQ(ScoresMainGetDatesYearDayNum(&leap), 61);
	EXPECT_EQ(ScoresMainGetDatesYearDayNum(&century), 60);
	EXPECT_EQ(ScoresMainGetDatesYearDayNum(&bad), 0);
	// 2024 begins on a Monday, so 5 March, day 65, is in week (65 - 1) / 7 + 1 = 10.
	EXPECT_EQ(ScoresMainGetDatesWeekNumber(&reference), 10);
}

TEST(ScoresRecord, SetupChecksItsParametersAndNamesTheCache)
{
	ScoresTestPrepareFolder();
	ScoresMain scores;
	LogCheckClear();
	// A maximum of 0, range 4 (one past the four letters of "AYMW") and a refresh period of 0 are
	// each refused. The object then stays not set up, and GetScoresList logs instead of answering.
	EXPECT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 0, 11001, SCORES_RANGE_ALL_TIME, nullptr, 1, 60), 0);
	EXPECT_TRUE(LogCheckHas("Parameter Error"));
	EXPECT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 100, 11001, (_ScoresRange)4, nullptr, 1, 60), 0);
	EXPECT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 100, 11001, SCORES_RANGE_ALL_TIME, nullptr, 1, 0), 0);
	EXPECT_EQ(scores.IsSetup(), 0);
	LogCheckClear();
	EXPECT_EQ(scores.GetScoresList(1), nullptr);
	EXPECT_TRUE(LogCheckHas("Not setup."));

	ASSERT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 100, 11001, SCORES_RANGE_MONTH, nullptr, 1, 60), 1);
	// The cache name joins the program number 40, the set and the range letter. Month is index 2
	// in "AYMW", which gives 'M'.
	std::string expected = std::string(PrefFolderGetSubFolder("Scores", 0)) + "/Scores_40_11001_M.sco";
	EXPECT_EQ(std::string(scores.GetCacheFileName()), expected);
	EXPECT_EQ(scores.GetNumScores(), 0);
	LogCheckClear();
	EXPECT_EQ(scores.GetScore(0), nullptr);
	// Even index 0 is refused and logged when the list is empty.
	EXPECT_TRUE(LogCheckHas("Bad num 0 (0)"));

	ScoresMain test;
	ASSERT_EQ(test.Setup(SCORES_PROGRAM_TEST, 100, 3, 1, SCORES_RANGE_ALL_TIME, nullptr, 0, 60), 1);
	// The test program gets one fixed cache name, with no set or range in it.
	EXPECT_NE(std::string(test.GetCacheFileName()).find("/ScoresMainTest.sco"), std::string::npos);
}

TEST(ScoresRecord, ListRequestCarriesTheQueryInOrder)
{
	ScoresTestPrepareFolder();
	ScoresMainSetServerAddress("http://127.0.0.1:8080/");
	ScoresMain scores;
	ASSERT_EQ(scores.Setup(SCORES_PROGRAM_TARVO, 140, 100, 11001, SCORES_RANGE_WEEK, nullptr, 1, 60), 1);
	char url[SCORES_URL_SIZE];
	ASSERT_EQ(scores.BuildListRequest(url, sizeof(url)), 1);
	// The script path is appended right after the address's own trailing slash. Range week gives
	// ra=3, the index of 'W' in "AYMW".
	EXPECT_STREQ(url, "http://127.0.0.1:8080/cgi-bin/common/scores/Scores.fcgi?zz=1&gv=140&pr=40&st=11001&ra=3&sp=1&ep=99");
	// A 20-byte buffer cannot hold the URL, so the build returns 0.
	EXPECT_EQ(scores.BuildListRequest(url, 20), 0);

	ScoresMainSetServerAddress("");
	LogCheckClear();
	// An empty server address makes Update refuse and log, and nothing is left running.
	EXPECT_EQ(scores.Update(), 0);
	EXPECT_TRUE(LogCheckHas("No scores server address set"));
	EXPECT_EQ(scores.IsUpdating(), 0);
}

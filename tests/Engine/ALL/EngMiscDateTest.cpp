// Dates and times: ISO weeks and weekdays against an independent calendar computation,
// day stepping with the Gregorian leap rule, keys, validity, parsing and texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "Engine/ALL/EngMiscDate.h"
#include "LogCheck.h"

namespace
{
// Builds a date with every other byte zeroed, so fields the tests do not set, and any padding, are
// predictable.
_EngMiscDate D(int year, int month, int day)
{
	_EngMiscDate d;
	memset(&d, 0, sizeof(d));
	d.year = (EngMiscYear)year;
	d.month = (EngMiscMonth)month;
	d.day = (EngUInt8)day;
	return d;
}

// Days since 1 January 1970 of a proleptic Gregorian date (pure arithmetic).
long long DaysFromCivil(long long y, int m, int d)
{
	// Counting the year from 1 March puts the leap day last: January and February move into the
	// previous year, and doy counts days from 1 March. Trace 1970-01-01: y becomes 1969, era 4,
	// yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 gives 0.
	y -= m <= 2;
	// Subtracting 399 before dividing makes the era round down for negative years, where C++
	// division would round toward zero.
	long long era = (y >= 0 ? y : y - 399) / 400;
	long long yoe = y - era * 400;
	long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
	long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
	return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil with the same March-based year; the year is bumped back up for January
// and February at the end. Example: 0 gives 1970-01-01.
void CivilFromDays(long long z, int *y, int *m, int *d)
{
	z += 719468;
	// The same rounding-down step as in DaysFromCivil, here for days before an era start.
	long long era = (z >= 0 ? z : z - 146096) / 146097;
	long long doe = z - era * 146097;
	long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
	long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
	long long mp = (5 * doy + 2) / 153;
	*d = (int)(doy - (153 * mp + 2) / 5 + 1);
	*m = (int)(mp < 10 ? mp + 3 : mp - 9);
	*y = (int)(yoe + era * 400 + (*m <= 2));
}

// days % 7 is negative for dates before 1970, so 11 rather than 4 is added to keep the sum
// non-negative. Day 0 gives 4 (Thursday); day -1 gives 10 % 7 = 3 (Wednesday).
int Weekday(long long days) { return (int)(((days % 7) + 11) % 7); } // 0 Sunday; 1970-01-01 was a Thursday

// ISO 8601: the week belongs to the year of its Thursday.
int IsoWeekByArithmetic(int y, int m, int d)
{
	long long days = DaysFromCivil(y, m, d);
	// Shifts to Monday 0 through Sunday 6, so subtracting it lands on the week's Monday and adding
	// 3 lands on its Thursday.
	int monday_based = (Weekday(days) + 6) % 7;
	long long thursday = days - monday_based + 3;
	int ty, tm, td;
	CivilFromDays(thursday, &ty, &tm, &td);
	// Example 2021-01-01, a Friday: monday_based is 4 and the Thursday is 2020-12-31. That is 365
	// days after 2020-01-01, so the week is 365 / 7 + 1 = 53.
	return (int)((thursday - DaysFromCivil(ty, 1, 1)) / 7 + 1);
}

// The ISO week's year is the year of its Thursday.
int IsoWeekYearByArithmetic(int y, int m, int d)
{
	// Finds the same Thursday as IsoWeekByArithmetic but keeps only its year, so 2024-12-31 gives
	// 2025.
	long long days = DaysFromCivil(y, m, d);
	int monday_based = (Weekday(days) + 6) % 7;
	int ty, tm, td;
	CivilFromDays(days - monday_based + 3, &ty, &tm, &td);
	return ty;
}
} // namespace

TEST(EngMiscDate, IsoWeeksOfTheNamedDays)
{
	// The cases sit at year edges where the ISO week belongs to the neighbouring year, such as
	// 2024-12-31 in week 1 and 2010-01-03 in week 53.
	struct
	{
		int y, m, d, week;
	} cases[] = {{2021, 1, 1, 53}, {2021, 1, 4, 1},  {2024, 12, 31, 1}, {2026, 1, 1, 1},
	             {2026, 1, 5, 2},  {2026, 12, 28, 53}, {2012, 12, 31, 1}, {2010, 1, 3, 53}};
	for (const auto &c : cases)
	{
		_EngMiscDate date = D(c.y, c.m, c.d);
		EXPECT_EQ(EngMiscGetWeekNumberForDateISO(&date), c.week) << c.y << "-" << c.m << "-" << c.d;
	}
	LogCheckClear();
	// A null date returns 0 and logs.
	EXPECT_EQ(EngMiscGetWeekNumberForDateISO(nullptr), 0);
	EXPECT_TRUE(LogCheckHas("No date."));
}

TEST(EngMiscDate, IsoWeeksAndWeekdaysOverTwoCenturies)
{
	int mismatches = 0;
	// Walks every day from 1901 to 2100 and compares week, week-year and weekday with the
	// arithmetic above. Counting goes on after a mismatch, but only the first nine are reported so
	// a systematic error does not flood the output.
	for (long long days = DaysFromCivil(1901, 1, 1); days <= DaysFromCivil(2100, 12, 31); days++)
	{
		int y, m, d;
		CivilFromDays(days, &y, &m, &d);
		_EngMiscDate date = D(y, m, d);
		int week = EngMiscGetWeekNumberForDateISO(&date);
		int week_year = EngMiscGetWeekYearForDateISO(&date);
		int weekday = EngMiscGetDayOfWeekNumberForDate(&date);
		if (week != IsoWeekByArithmetic(y, m, d) || week_year != IsoWeekYearByArithmetic(y, m, d) ||
		    weekday != Weekday(days))
		{
			if (++mismatches < 10)
				ADD_FAILURE() << y << "-" << m << "-" << d << ": week " << week_year << "-" << week << " weekday "
				              << weekday;
		}
	}
	EXPECT_EQ(mismatches, 0);
}

TEST(EngMiscDate, DaysInMonthAndDayOfYear)
{
	// 2000 is leap as a multiple of 400, 1900 and 2100 are not as multiples of 100, and 2024 is
	// leap by the four-year rule.
	EXPECT_EQ(EngMiscGetNumberOfDaysInMonth(2, 2000), 29);
	EXPECT_EQ(EngMiscGetNumberOfDaysInMonth(2, 2024), 29);
	EXPECT_EQ(EngMiscGetNumberOfDaysInMonth(2, 1900), 28);
	EXPECT_EQ(EngMiscGetNumberOfDaysInMonth(2, 2100), 28);
	EXPECT_EQ(EngMiscGetNumberOfDaysInMonth(4, 2100), 30);
	LogCheckClear();
	// A month outside 1 to 12 returns 0 and logs; a null date also returns 0.
	EXPECT_EQ(EngMiscGetNumberOfDaysInMonth(13, 2024), 0);
	EXPECT_TRUE(LogCheckHas("Invalid month 13"));
	EXPECT_EQ(EngMiscGetNumberOfDaysInMonth((const _EngMiscDate *)nullptr), 0);

	_EngMiscDate d = D(2024, 3, 1);
	// 31 days of January plus 29 of February in the leap year 2024, plus 1, gives 61.
	EXPECT_EQ(EngMiscGetDayOfYearForDate(&d), 61);
	d = D(2023, 12, 31);
	EXPECT_EQ(EngMiscGetDayOfYearForDate(&d), 365);
	d = D(2023, 0, 31);
	EXPECT_EQ(EngMiscGetDayOfYearForDate(&d), 0);
	EXPECT_TRUE(LogCheckHas("Invalid month 0."));

	LogCheckClear();
	// A null date gives -1, outside the weekday range 0 to 6.
	EXPECT_EQ(EngMiscGetDayOfWeekNumberForDate(nullptr), -1);
	EXPECT_TRUE(LogCheckHas("Internal error."));
}

TEST(EngMiscDate, PreviousDayFollowsTheGregorianLeapRule)
{
	// 2100, 1900 and 2200 are century years that are not leap, so 1 March steps back to 28
	// February; in 2000 and 2024 it steps back to 29.
	struct
	{
		int y, m, d, py, pm, pd;
	} cases[] = {{2100, 3, 1, 2100, 2, 28}, {1900, 3, 1, 1900, 2, 28}, {2200, 3, 1, 2200, 2, 28},
	             {2000, 3, 1, 2000, 2, 29}, {2024, 3, 1, 2024, 2, 29}, {2025, 1, 1, 2024, 12, 31},
	             {2024, 5, 1, 2024, 4, 30}, {2024, 8, 1, 2024, 7, 31}, {2024, 6, 15, 2024, 6, 14}};
	for (const auto &c : cases)
	{
		_EngMiscDate d = D(c.y, c.m, c.d);
		EngMiscGetPreviousDay(&d);
		EXPECT_EQ((int)d.year, c.py);
		EXPECT_EQ(d.month, c.pm);
		EXPECT_EQ(d.day, c.pd) << c.y << "-" << c.m << "-" << c.d;
	}

	// Every day from 2201 back to 1899 steps onto the calendar's previous day.
	_EngMiscDate d = D(2201, 1, 1);
	// The loop starts one day before d because d is stepped before each comparison. The ASSERT
	// stops at the first mismatch, since every later step would start from a wrong date.
	for (long long days = DaysFromCivil(2201, 1, 1) - 1; days >= DaysFromCivil(1899, 1, 1); days--)
	{
		EngMiscGetPreviousDay(&d);
		int y, m, dd;
		CivilFromDays(days, &y, &m, &dd);
		ASSERT_TRUE((int)d.year == y && d.month == m && d.day == dd) << y << "-" << m << "-" << dd;
	}

	LogCheckClear();
	// An invalid date is left as it is and logged with zero-padded month and day.
	d = D(2024, 13, 1);
	EngMiscGetPreviousDay(&d);
	EXPECT_EQ(d.month, 13);
	EXPECT_TRUE(LogCheckHas("Invalid date 2024:13:01"));
}

TEST(EngMiscDate, NextDayAndHours)
{
	_EngMiscDate d = D(2024, 12, 31);
	EngMiscGetNextDay(&d);
	EXPECT_TRUE(EngMiscDateAreDatesTheSame(d, D(2025, 1, 1)));
	d = D(2023, 2, 28);
	EngMiscGetNextDay(&d);
	EXPECT_TRUE(EngMiscDateAreDatesTheSame(d, D(2023, 3, 1)));
	d = D(2024, 2, 28);
	EngMiscGetNextDay(&d);
	EXPECT_TRUE(EngMiscDateAreDatesTheSame(d, D(2024, 2, 29)));
	LogCheckClear();
	// The forward step rejects day 32 the same way.
	d = D(2024, 1, 32);
	EngMiscGetNextDay(&d);
	EXPECT_EQ(d.day, 32);
	EXPECT_TRUE(LogCheckHas("Invalid date 2024:01:32"));

	_EngMiscDateAndTime t;
	memset(&t, 0, sizeof(t));
	t.date = D(2024, 12, 31);
	t.time.hour = 23;
	// Hour 23 wraps to 0 and carries into the next day, here across the year end, and the previous
	// hour undoes it.
	EngMiscGetNextHour(&t);
	EXPECT_TRUE(EngMiscDateAreDatesTheSame(t.date, D(2025, 1, 1)));
	EXPECT_EQ(t.time.hour, 0);
	EngMiscGetPreviousHour(&t);
	EXPECT_TRUE(EngMiscDateAreDatesTheSame(t.date, D(2024, 12, 31)));
	EXPECT_EQ(t.time.hour, 23);
	EngMiscGetPreviousHour(&t);
	EXPECT_EQ(t.time.hour, 22);
	EngMiscGetNextHour(&t);
	EXPECT_EQ(t.time.hour, 23);
}

TEST(EngMiscDate, ComparisonsAndKeys)
{
	_EngMiscDate a = D(2023, 12, 31), b = D(2024, 1, 1), c = D(2024, 2, 1), e = D(2024, 2, 3);
	EXPECT_TRUE(EngMiscDateIsDateEarlierThanDate(a, b));
	EXPECT_FALSE(EngMiscDateIsDateEarlierThanDate(b, a));
	EXPECT_TRUE(EngMiscDateIsDateEarlierThanDate(b, c));
	EXPECT_TRUE(EngMiscDateIsDateEarlierThanDate(c, e));
	EXPECT_FALSE(EngMiscDateIsDateEarlierThanDate(c, c));
	EXPECT_TRUE(EngMiscDateIsDateLaterThanDate(e, c));
	EXPECT_FALSE(EngMiscDateIsDateLaterThanDate(c, c));
	EXPECT_TRUE(EngMiscDateAreDatesTheSame(c, D(2024, 2, 1)));

	EXPECT_LT(EngMiscGetDaysFromDate(&a), EngMiscGetDaysFromDate(&b));
	// The key counts 366 days per year plus the day of the year: 2024-01-01 gives 2024 * 366 + 1.
	EXPECT_EQ(EngMiscGetDaysFromDate(&b), 2024u * 366u + 1u);

	_EngMiscDateAndTime late, early;
	memset(&late, 0, sizeof(late));
	memset(&early, 0, sizeof(early));
	late.date = D(2023, 12, 31);
	late.time.hour = 23;
	late.time.minute = 59;
	early.date = D(2024, 1, 1);
	// Every year counts 366 days: across a common year's end the difference is 1441.
	EXPECT_EQ(EngMiscGetMinutesFromDateAndTime(&early) - EngMiscGetMinutesFromDateAndTime(&late), 1441u);
	// 527040 is 366 * 1440 minutes. 2024-01-01 00:00 gives 2024 * 527040 + 1 * 1440, and
	// 2023-12-31 23:59 gives 2023 * 527040 + 365 * 1440 + 1439.
	EXPECT_EQ(EngMiscGetMinutesFromDateAndTime(&early), 2024u * 527040u + 1440u);

	LogCheckClear();
	EXPECT_EQ(EngMiscGetDaysFromDate(nullptr), 0u);
	EXPECT_EQ(EngMiscGetMinutesFromDateAndTime(nullptr), 0u);
	// A null destination logs "Bad parameters." and changes nothing.
	EngMiscCopyDate(nullptr, a);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));

	_EngMiscDate copy = D(1, 1, 1);
	EngMiscCopyDate(&copy, c);
	EXPECT_TRUE(EngMiscDateAreDatesTheSame(copy, c));
}

TEST(EngMiscDate, Validity)
{
	// Year 1899 is rejected, and 29 February is valid only in a leap year.
	_EngMiscDate ok = D(2024, 2, 29), bad_year = D(1899, 1, 1), bad_month = D(2024, 0, 1), bad_day = D(2023, 2, 29);
	EXPECT_EQ(EngMiscIsDateValid(&ok, 1), 1);
	LogCheckClear();
	// With a second argument of 0 the invalid year is reported only through the return value, and
	// nothing is logged.
	EXPECT_EQ(EngMiscIsDateValid(&bad_year, 0), 0);
	EXPECT_EQ(LogCheckCount(), 0);
	EXPECT_EQ(EngMiscIsDateValid(&bad_year, 1), 0);
	EXPECT_TRUE(LogCheckHas("Invalid year 1899."));
	EXPECT_EQ(EngMiscIsDateValid(&bad_month, 1), 0);
	EXPECT_TRUE(LogCheckHas("Invalid month 0."));
	EXPECT_EQ(EngMiscIsDateValid(&bad_day, 1), 0);
	// The message gives the day and, in brackets, the month's length.
	EXPECT_TRUE(LogCheckHas("Invalid day 29 (28)."));
	EXPECT_EQ(EngMiscIsDateValid(nullptr, 1), 0);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));
}

TEST(EngMiscDate, Parsing)
{
	_EngMiscDateAndTime t;
	memset(&t, 0, sizeof(t));
	// Single-digit fields need no leading zero.
	EXPECT_EQ(EngMiscSetDateAndTimeStructFromString("2024-2-30 10:05:07", &t), 1);
	EXPECT_EQ((int)t.date.year, 2024);
	EXPECT_EQ(t.date.month, 2);
	EXPECT_EQ(t.date.day, 30);
	EXPECT_EQ(t.time.hour, 10);
	EXPECT_EQ(t.time.minute, 5);
	EXPECT_EQ(t.time.second, 7);

	// Missing fields count as 0.
	EXPECT_EQ(EngMiscSetDateAndTimeStructFromString("2025-06-01", &t), 1);
	EXPECT_EQ(t.time.hour, 0);

	_EngMiscDateAndTime before = t;
	LogCheckClear();
	// Each rejected string returns 0 and leaves t byte for byte as before, which memcmp checks
	// against the copy.
	for (const char *bad : {"1899-01-01 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00", "2024-01-01 00:60:00"})
	{
		EXPECT_EQ(EngMiscSetDateAndTimeStructFromString(bad, &t), 0) << bad;
		EXPECT_EQ(memcmp(&before, &t, sizeof(t)), 0);
	}
	EXPECT_TRUE(LogCheckHas("Invalid date in string: 2024-13-01 00:00:00."));
	LogCheckClear();
	// An empty string counts as bad parameters.
	EXPECT_EQ(EngMiscSetDateAndTimeStructFromString("", &t), 0);
	EXPECT_TRUE(LogCheckHas("Bad parameters."));
}

TEST(EngMiscDate, Texts)
{
	// Months outside 1 to 12 give "?".
	EXPECT_STREQ(EngMiscGetMonthString(1), "January");
	EXPECT_STREQ(EngMiscGetMonthString(0), "?");
	EXPECT_STREQ(EngMiscGetMonthString(13), "?");
	EXPECT_STREQ(EngMiscGetMonthShortString(9), "Sep");
	EXPECT_STREQ(EngMiscGetMonthShortStringCaps(12), "DEC");
	EXPECT_STREQ(eng_misc_day_names[0], "Sunday");
	EXPECT_STREQ(eng_misc_day_names_short[6], "Sat");

	_EngMiscDate d = D(2024, 3, 7);
	// Day and month print without padding, and the year is padded to four digits: 812 becomes
	// "0812". A null date gives "00/00/00".
	EXPECT_STREQ(EngMiscGetDateAsString(&d), "7/3/2024");
	d = D(812, 11, 25);
	EXPECT_STREQ(EngMiscGetDateAsString(&d), "25/11/0812");
	EXPECT_STREQ(EngMiscGetDateAsString(nullptr), "00/00/00");
}

TEST(EngMiscDate, TodayAgreesWithTheCLibrary)
{
	// Read the clock on both sides of the C library's reading so a midnight cannot split them.
	for (int attempt = 0; attempt < 3; attempt++)
	{
		// If the two readings differ, the day changed during the attempt and it is retried. After
		// three such attempts the date checks are skipped.
		_EngMiscDate before, after;
		EngMiscGetTodaysDate(&before);
		time_t now = time(nullptr);
		struct tm local;
		localtime_r(&now, &local);
		int day_of_year = EngMiscGetTodaysDayOfYear();
		int weekday = EngMiscGetTodaysDayOfWeekNumber();
		EngMiscGetTodaysDate(&after);
		if (!EngMiscDateAreDatesTheSame(before, after))
			continue;
		// struct tm counts years from 1900, months from 0 and days of the year from 0, hence the
		// offsets.
		EXPECT_EQ((int)before.year, local.tm_year + 1900);
		EXPECT_EQ(before.month, local.tm_mon + 1);
		EXPECT_EQ(before.day, local.tm_mday);
		EXPECT_EQ(day_of_year, local.tm_yday + 1);
		EXPECT_EQ(weekday, local.tm_wday);
		EXPECT_EQ(EngMiscGetDayOfWeekNumberForDate(&before), weekday);
		EXPECT_STREQ(EngMiscGetTodaysDayOfWeek(), eng_misc_day_names[weekday]);
		EXPECT_EQ(EngMiscGetCurrentYear(), (int)before.year);
		EXPECT_EQ(EngMiscGetCurrentMonth(), before.month);
		EXPECT_EQ(EngMiscGetCurrentMonthDay(), before.day);
		EXPECT_EQ(EngMiscGetNumberOfDaysInThisMonth(), EngMiscGetNumberOfDaysInMonth(&before));

		char expected[64];
		snprintf(expected, sizeof(expected), "%d/%d/%04d", before.day, before.month, (int)before.year);
		EXPECT_STREQ(EngMiscGetCurrentDateAsString(), expected);
		break;
	}

	int hour = -1, minute = -1, second = -1;
	// Either output pointer may be null; each call fills only the ones it is given.
	EngMiscGetCurrentTime(&hour, &minute, nullptr);
	EngMiscGetCurrentTime(nullptr, nullptr, &second);
	EXPECT_TRUE(hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59);
	EngMiscGetCurrentTime((_EngMiscTime *)nullptr);
	EngMiscGetTodaysDate(nullptr);

	int h, m, s;
	const char *with = EngMiscGetCurrentTimeAsString(1);
	EXPECT_EQ(sscanf(with, "%d:%d:%d", &h, &m, &s), 3);
	const char *both = EngMiscGetCurrentDateAndTimeAsString(0);
	int dd, mm, yy;
	EXPECT_EQ(sscanf(both, "%d/%d/%d %d:%d", &dd, &mm, &yy, &h, &m), 5);
	// strchr finds the first colon, so a remaining length of 3 means only ":MM" follows the hour
	// when the argument is 0.
	EXPECT_EQ(strlen(strchr(both, ':')), 3u); // minutes without seconds
}

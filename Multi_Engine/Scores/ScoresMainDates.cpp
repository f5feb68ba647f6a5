// Score checks and the date ranges of the lists (all time, year, month, ISO week).
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMiscDate.h"
#include "Multi_Engine/Platform/Platform.h"
#include "Multi_Engine/Scores/ScoresMain.h"

// Checks a score record before it is sent, and sorts dates into the list ranges.
// ScoresMainGetRangesFromDate sets same-day, same-week, same-month and same-year flags for a date
// against a reference, and ScoresMainIsDateInRange returns the flag that matches one range. Weeks
// are ISO weeks, so the week test also compares the ISO week-year. A date's day number within its
// year is counted from a table of the days before each month.
char ScoresMainIsScoreValid(const _ScoresScore *score, char check_platform)
{
	if (!score)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	// v1 must be positive and v2 may be zero. uid 0 is refused, matching the parser, which accepts
	// only 1 to 65535.
	if (score->v1 <= 0 || score->v2 < 0 || score->name[0] == 0 || score->uid == 0)
	{
		DebugErrorAlt(ENG_FUNC, "IE_IS [%ld %ld %.31s %d]", (long)score->v1, (long)score->v2, score->name,
		              (int)score->uid);
		return 0;
	}
	if (score->f1 > 9 || score->f2 > 9 || score->f3 > 9 || score->f4 > 9)
	{
		DebugErrorAlt(ENG_FUNC, "IS_IF [%d %d %d %d]", score->f1, score->f2, score->f3, score->f4);
		return 0;
	}
	if (!EngMiscIsDateValid(&score->date, 1))
		return 0;
	if (check_platform && !PlatformIsPlatformValid(score->plat, 1))
		return 0;
	return 1;
}

char ScoresMainGetRangesFromDate(const _EngMiscDate *reference, const _EngMiscDate *date, char *same_day,
                                 char *same_week, char *same_month, char *same_year)
{
	// Null outputs are pointed at a local scratch array, so the body writes all four flags without
	// checking each one.
	char unused[4];
	same_day = same_day ? same_day : &unused[0];
	same_week = same_week ? same_week : &unused[1];
	same_month = same_month ? same_month : &unused[2];
	same_year = same_year ? same_year : &unused[3];
	*same_day = *same_week = *same_month = *same_year = 0;
	// A date before 1901, or a reference of 1900 or earlier, fails with every flag left at 0.
	if (!reference || !date || date->year < 1901 || reference->year <= 1900)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid dates");
		return 0;
	}
	// Different calendar years return 1 with no flag set. So 30 December 2024 and 1 January 2025,
	// both in ISO week 1 of 2025, never count as the same week.
	if (reference->year != date->year)
		return 1;
	*same_year = 1;
	if (reference->month == date->month)
	{
		*same_month = 1;
		// The day is compared only inside a matching month, so the same day number in another
		// month never sets same_day.
		if (reference->day == date->day)
			*same_day = 1;
	}
	// Late December can be week 1 of the next year: the week's own year must match too.
	if (ScoresMainGetDatesWeekNumber(reference) == ScoresMainGetDatesWeekNumber(date) &&
	    EngMiscGetWeekYearForDateISO(reference) == EngMiscGetWeekYearForDateISO(date))
		*same_week = 1;
	return 1;
}

char ScoresMainIsDateInRange(const _EngMiscDate *reference, const _EngMiscDate *date, _ScoresRange range)
{
	char same_day = 0, same_week = 0, same_month = 0, same_year = 0;
	switch (range)
	{
	case SCORES_RANGE_ALL_TIME:
		return 1;
	case SCORES_RANGE_YEAR:
	case SCORES_RANGE_MONTH:
	case SCORES_RANGE_WEEK:
		ScoresMainGetRangesFromDate(reference, date, &same_day, &same_week, &same_month, &same_year);
		// The result of the call is not checked. For invalid dates the flags stay 0, so the date
		// counts as out of range.
		return range == SCORES_RANGE_YEAR ? same_year : range == SCORES_RANGE_MONTH ? same_month : same_week;
	default:
		DebugErrorAlt(ENG_FUNC, "Unknown range %d", (int)range);
		return 0;
	}
}

int ScoresMainGetDatesWeekNumber(const _EngMiscDate *date)
{
	return date ? EngMiscGetWeekNumberForDateISO(date) : 0;
}

int ScoresMainGetDatesYearDayNum(const _EngMiscDate *date)
{
	static const int days_before_month[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
	if (!date)
	{
		DebugErrorAlt(ENG_FUNC, "No date.");
		return 0;
	}
	if (date->month < 1 || date->month > 12)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid month %d.", (int)date->month);
		return 0;
	}
	long year = (long)date->year;
	char leap = (year % 400 == 0) || (year % 4 == 0 && year % 100 != 0);
	// Example: 1 March 2000 gives 59 + 1 + 1 = 61, because 2000 is divisible by 400; in 1900 the
	// same day is 60. The day itself is not checked.
	return days_before_month[date->month - 1] + (leap && date->month > 2 ? 1 : 0) + date->day;
}

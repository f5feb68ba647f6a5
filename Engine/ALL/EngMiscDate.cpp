// Calendar arithmetic, comparisons, keys, parsing and the month and day names.
#include "Engine/ALL/EngMiscDate.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Engine/ALL/EngDebug.h"

const char *const eng_misc_month_names[13] = {"??",   "January", "February",  "March",   "April",    "May",     "June",
                                              "July", "August",  "September", "October", "November", "December"};
const char *const eng_misc_month_short_names[13] = {"??",  "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const eng_misc_month_short_names_caps[13] = {"??",  "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Ordered like tm_wday, 0 Sunday to 6 Saturday. EngMiscGetTodaysDayOfWeekNumber matches C-locale
// "%A" output against these texts, so their spelling must stay as it is.
const char *const eng_misc_day_names[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
const char *const eng_misc_day_names_short[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

namespace
{
const int kDaysPerMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Gregorian rule: 2000 and 2024 are leap years, 1900 and 2100 are not.
bool IsLeapYear(long long year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The date's calendar fields (weekday, day of the year) from the C library. The date is taken
// as a UTC midnight so that local clock changes (skipped days, shifted midnights) cannot move it.
char MakeCalendarDay(EngUInt32 year, int month, int day, struct tm *out)
{
	memset(out, 0, sizeof(*out));
	// Set after the memset, which would leave 0 (Sunday), so a caller that ignores the return
	// value still sees failure as an out-of-range weekday.
	out->tm_wday = -1;
	// A larger year would turn negative in the int cast below.
	if (year > (EngUInt32)INT_MAX)
		return 0;
	struct tm in;
	memset(&in, 0, sizeof(in));
	in.tm_year = (int)year - 1900;
	in.tm_mon = month - 1;
	in.tm_mday = day;
	// timegm normalises out-of-range fields, so day 32 of month 1 comes back as 1 February; the
	// result describes the normalised day.
	time_t t = timegm(&in);
	if (!gmtime_r(&t, out))
	{
		out->tm_wday = -1;
		return 0;
	}
	return 1;
}
} // namespace

int EngMiscGetNumberOfDaysInMonth(int month, int year)
{
	// An out-of-range month logs and gives 0, so EngMiscIsDateValid then rejects every day.
	if (month < 1 || month > 12)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid month %d", month);
		return 0;
	}
	if (month == 2 && IsLeapYear(year))
		return 29;
	return kDaysPerMonth[month - 1];
}

int EngMiscGetNumberOfDaysInMonth(const _EngMiscDate *date)
{
	if (!date)
		return 0;
	return EngMiscGetNumberOfDaysInMonth(date->month, (int)date->year);
}

int EngMiscGetDayOfYearForDate(const _EngMiscDate *date)
{
	if (!date)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "No date.");
		return 0;
	}
	if (date->month < 1 || date->month > 12)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid month %d.", date->month);
		return 0;
	}
	// Adds the stored day, unchecked, to the lengths of the earlier months, with leap years
	// counted: 1 March of a leap year gives 31 + 29 + 1 = 61.
	int days = date->day;
	for (int m = 1; m < date->month; m++)
		days += EngMiscGetNumberOfDaysInMonth(m, (int)date->year);
	return days;
}

int EngMiscGetDayOfWeekNumberForDate(const _EngMiscDate *date)
{
	if (!date)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_INTERNAL);
		return -1;
	}
	struct tm t;
	// The return value is not needed here: on failure tm_wday stays -1 and the check below catches
	// it.
	MakeCalendarDay(date->year, date->month, date->day, &t);
	if (t.tm_wday < 0 || t.tm_wday > 6)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Bad weekday %d.", t.tm_wday);
		return -1;
	}
	return t.tm_wday;
}

namespace
{
// The ISO week from the Monday-based "%W" week of the C library.
// Returns 0 when the date cannot be worked out.
int IsoWeek(const _EngMiscDate *date)
{
	struct tm t;
	if (!MakeCalendarDay(date->year, date->month, date->day, &t))
		return 0;
	char text[8];
	// %W counts Monday-based weeks from 00, and the days before the first Monday of the year are
	// week 00.
	if (strftime(text, sizeof(text), "%W", &t) == 0)
		return 0;
	int n = atoi(text);

	_EngMiscDate first = {date->year, 1, 1, {0, 0}};
	_EngMiscDate last = {date->year, 12, 31, {0, 0}};
	int w1 = EngMiscGetDayOfWeekNumberForDate(&first);
	int w31 = EngMiscGetDayOfWeekNumberForDate(&last);
	if (w1 < 0 || w31 < 0)
		return 0;

	// When 1 January is a Monday, %W already numbers its week 1, so k counts weeks from 0,
	// starting at the week that holds 1 January.
	int k = (w1 == 1) ? n - 1 : n;
	bool late = (w31 >= 1 && w31 <= 3);
	int week;
	// If 1 January falls on Monday to Thursday, its week is ISO week 1. With 1 January a
	// Wednesday, 3 January has n 0 and k 0, giving week 1, and Monday 6 January has n 1, giving
	// week 2. If 1 January falls on Friday to Sunday, %W week n and ISO week n both start on the
	// first Monday, so k stands.
	if (w1 >= 1 && w1 <= 4)
		week = k + 1;
	else if (n != 0)
		week = k;
	else
	{
		// Days before the first Monday, when 1 January is Friday to Sunday, belong to the last ISO
		// week of the previous year. 31 December always has a %W number of 52 or more, so the
		// recursion goes only one level deep. At year 1 it gives up rather than step to year 0.
		if (date->year <= 1)
			return 0;
		_EngMiscDate previous_end = {date->year - 1, 12, 31, {0, 0}};
		week = IsoWeek(&previous_end);
	}
	// When 31 December is Monday to Wednesday, a computed week 53 covers the year's closing days,
	// which belong to week 1 of the next year.
	if (week == 53 && late)
		week = 1;
	return week;
}
} // namespace

int EngMiscGetWeekNumberForDateISO(const _EngMiscDate *date)
{
	if (!date)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "No date.");
		return 0;
	}
	int week = IsoWeek(date);
	if (week < 1 || week > 53)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Could not get the week num.");
		return 0;
	}
	return week;
}

int EngMiscGetWeekYearForDateISO(const _EngMiscDate *date)
{
	// A null date gives week 0 here, so date is read only after this check.
	int week = EngMiscGetWeekNumberForDateISO(date);
	if (week == 0)
		return 0;
	if (week == 1 && date->month == 12)
		return date->year + 1;
	if (week >= 52 && date->month == 1)
		return date->year - 1;
	return date->year;
}

void EngMiscGetPreviousDay(_EngMiscDate *date)
{
	if (!date)
		return;
	if (date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid date %04d:%02d:%02d", (int)date->year, date->month, date->day);
		return;
	}
	if (date->day >= 2)
	{
		date->day--;
		return;
	}
	if (date->month == 1)
	{
		date->year--;
		date->month = 12;
		date->day = 31;
		return;
	}
	// Stepping back from day 1 lands on the last day of the previous month, so 1 March of a leap
	// year becomes 29 February.
	date->month--;
	// The Gregorian rule: 1900, 2100 and 2200 have no 29 February.
	date->day = (EngUInt8)EngMiscGetNumberOfDaysInMonth(date->month, (int)date->year);
}

void EngMiscGetNextDay(_EngMiscDate *date)
{
	if (!date)
		return;
	if (date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid date %04d:%02d:%02d", (int)date->year, date->month, date->day);
		return;
	}
	// Uses >= so that a day beyond the month's length, such as 31 in a 30-day month, also moves on
	// to day 1 of the next month.
	if (date->day >= EngMiscGetNumberOfDaysInMonth(date))
	{
		date->day = 1;
		if (date->month == 12)
		{
			date->month = 1;
			date->year++;
		}
		else
			date->month++;
		return;
	}
	date->day++;
}

void EngMiscGetPreviousHour(_EngMiscDateAndTime *date_and_time)
{
	if (!date_and_time)
		return;
	if (date_and_time->time.hour > 0)
	{
		date_and_time->time.hour--;
		return;
	}
	date_and_time->time.hour = 23;
	EngMiscGetPreviousDay(&date_and_time->date);
}

void EngMiscGetNextHour(_EngMiscDateAndTime *date_and_time)
{
	if (!date_and_time)
		return;
	if (date_and_time->time.hour >= 23)
	{
		date_and_time->time.hour = 0;
		EngMiscGetNextDay(&date_and_time->date);
		return;
	}
	date_and_time->time.hour++;
}

char EngMiscIsDateValid(const _EngMiscDate *date, char report)
{
	if (!date)
	{
		if (report)
			DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	if (date->year < 1900)
	{
		if (report)
			DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid year %d.", (int)date->year);
		return 0;
	}
	if (date->month < 1 || date->month > 12)
	{
		if (report)
			DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid month %d.", date->month);
		return 0;
	}
	int length = EngMiscGetNumberOfDaysInMonth(date);
	if (date->day < 1 || date->day > length)
	{
		if (report)
			DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid day %d (%d).", date->day, length);
		return 0;
	}
	return 1;
}

char EngMiscDateAreDatesTheSame(_EngMiscDate a, _EngMiscDate b)
{
	return (a.year == b.year && a.month == b.month && a.day == b.day) ? 1 : 0;
}

char EngMiscDateIsDateEarlierThanDate(_EngMiscDate a, _EngMiscDate b)
{
	if (a.year != b.year)
		return a.year < b.year ? 1 : 0;
	if (a.month != b.month)
		return a.month < b.month ? 1 : 0;
	return a.day < b.day ? 1 : 0;
}

// Swapping the arguments keeps the test strict: equal dates are neither earlier nor later.
char EngMiscDateIsDateLaterThanDate(_EngMiscDate a, _EngMiscDate b) { return EngMiscDateIsDateEarlierThanDate(b, a); }

EngUInt32 EngMiscGetDaysFromDate(const _EngMiscDate *date)
{
	if (!date)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	// Every year takes 366 slots, so 31 December of a non-leap year Y gives Y*366 + 365 and the
	// next day gives Y*366 + 367. The order holds, but the gap between them is 2.
	return date->year * 366u + (EngUInt32)EngMiscGetDayOfYearForDate(date);
}

EngUInt32 EngMiscGetMinutesFromDateAndTime(const _EngMiscDateAndTime *date_and_time)
{
	if (!date_and_time)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	// 527040 is 366 * 1440 minutes. The day of the year counts from 1, so midnight on 1 January
	// already adds 1440. The key stays within 32 bits through year 8148.
	return date_and_time->date.year * 527040u + (EngUInt32)EngMiscGetDayOfYearForDate(&date_and_time->date) * 1440u +
	       (EngUInt32)date_and_time->time.hour * 60u + date_and_time->time.minute;
}

void EngMiscCopyDate(_EngMiscDate *dst, _EngMiscDate src)
{
	if (!dst)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return;
	}
	// Copies the three fields one by one, so the padding of dst keeps whatever it held.
	dst->year = src.year;
	dst->month = src.month;
	dst->day = src.day;
}

namespace
{
const char *MonthFrom(const char *const table[13], int month) { return (month < 1 || month > 12) ? "?" : table[month]; }
} // namespace

const char *EngMiscGetMonthString(int month) { return MonthFrom(eng_misc_month_names, month); }
const char *EngMiscGetMonthShortString(int month) { return MonthFrom(eng_misc_month_short_names, month); }
const char *EngMiscGetMonthShortStringCaps(int month) { return MonthFrom(eng_misc_month_short_names_caps, month); }

char EngMiscSetDateAndTimeStructFromString(const char *text, _EngMiscDateAndTime *date_and_time)
{
	if (!text || !text[0] || !date_and_time)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
	// sscanf stops at the first text that does not match, and its count is not used. Fields it
	// never reached keep 0, so a text without the time part reads as midnight and one without a
	// year fails the 1900 check.
	sscanf(text, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
	// Every field must lie in its range before anything is written, so a refused text leaves
	// date_and_time as it was.
	if (second < 0 || second > 59 || minute < 0 || minute > 59 || hour < 0 || hour > 23 || day < 1 || day > 31 ||
	    year < 1900 || month < 1 || month > 12)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Invalid date in string: %s.", text);
		return 0;
	}
	memset(date_and_time, 0, sizeof(*date_and_time));
	date_and_time->date.year = (EngMiscYear)year;
	date_and_time->date.month = (EngMiscMonth)month;
	date_and_time->date.day = (EngUInt8)day;
	date_and_time->time.hour = hour;
	date_and_time->time.minute = (EngUInt8)minute;
	date_and_time->time.second = (EngUInt8)second;
	return 1;
}

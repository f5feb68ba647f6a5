// Today's local date and time, the weekday name, and the date texts.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <locale.h>
#include <sys/time.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMiscDate.h"

namespace
{
// The shared text buffer of the date texts.
char date_text[64];

// Now in the system's time zone, seconds truncated.
bool LocalNow(struct tm *out)
{
	// time() has whole-second resolution. localtime_r fills the caller's struct rather than a
	// shared one, and false means the conversion failed.
	time_t now = time(nullptr);
	return localtime_r(&now, out) != nullptr;
}
} // namespace

void EngMiscGetTodaysDate(_EngMiscDate *date)
{
	struct tm now;
	// On failure the function returns early and leaves every field of date as it was.
	if (!date || !LocalNow(&now))
		return;
	date->year = (EngMiscYear)(now.tm_year + 1900);
	date->month = (EngMiscMonth)(now.tm_mon + 1);
	date->day = (EngUInt8)now.tm_mday;
	// Dates are written to files byte for byte: the padding too is defined.
	date->pad[0] = date->pad[1] = 0;
}

void EngMiscGetCurrentTime(_EngMiscTime *time)
{
	struct tm now;
	if (!time || !LocalNow(&now))
		return;
	time->hour = now.tm_hour;
	time->minute = (EngUInt8)now.tm_min;
	// tm_sec can reach 60 in a leap second; clamping keeps seconds in the 0-59 range that the
	// parser accepts.
	time->second = (EngUInt8)(now.tm_sec > 59 ? 59 : now.tm_sec);
	time->pad[0] = time->pad[1] = 0;
}

void EngMiscGetCurrentTime(int *hour, int *minute, int *second)
{
	// Zeroed first so that a failed reading reports 0:00:00.
	_EngMiscTime t = {0, 0, 0, {0, 0}};
	EngMiscGetCurrentTime(&t);
	if (hour)
		*hour = t.hour;
	if (minute)
		*minute = t.minute;
	if (second)
		*second = t.second;
}

void EngMiscGetCurrentDateAndTime(_EngMiscDateAndTime *date_and_time)
{
	if (!date_and_time)
		return;
	// One reading for both halves, so that midnight cannot fall between them.
	struct tm now;
	if (!LocalNow(&now))
		return;
	date_and_time->date.year = (EngMiscYear)(now.tm_year + 1900);
	date_and_time->date.month = (EngMiscMonth)(now.tm_mon + 1);
	date_and_time->date.day = (EngUInt8)now.tm_mday;
	date_and_time->date.pad[0] = date_and_time->date.pad[1] = 0;
	date_and_time->time.hour = now.tm_hour;
	date_and_time->time.minute = (EngUInt8)now.tm_min;
	date_and_time->time.second = (EngUInt8)(now.tm_sec > 59 ? 59 : now.tm_sec);
	date_and_time->time.pad[0] = date_and_time->time.pad[1] = 0;
}

int EngMiscGetCurrentYear()
{
	// These getters read the clock anew on each call and return 0 when it cannot be read;
	// EngMiscGetTodaysDate gives year, month and day from one reading.
	_EngMiscDate d = {0, 0, 0, {0, 0}};
	EngMiscGetTodaysDate(&d);
	return (int)d.year;
}

int EngMiscGetCurrentMonth()
{
	_EngMiscDate d = {0, 0, 0, {0, 0}};
	EngMiscGetTodaysDate(&d);
	return d.month;
}

int EngMiscGetCurrentMonthDay()
{
	_EngMiscDate d = {0, 0, 0, {0, 0}};
	EngMiscGetTodaysDate(&d);
	return d.day;
}

int EngMiscGetTodaysDayOfYear()
{
	struct tm now;
	if (!LocalNow(&now))
		return 0;
	// tm_yday counts from 0; adding 1 matches the 1-based count of EngMiscGetDayOfYearForDate.
	return now.tm_yday + 1;
}

int EngMiscGetTodaysDayOfWeekNumber()
{
	struct tm now;
	char name[32] = "";
	// The full English day name, whatever the user's locale.
	locale_t english = newlocale(LC_TIME_MASK, "C", (locale_t)0);
	bool ok = english != (locale_t)0 && LocalNow(&now) && strftime_l(name, sizeof(name), "%A", &now, english) > 0;
	// The locale is freed in every case, before ok is checked.
	if (english != (locale_t)0)
		freelocale(english);
	if (!ok)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Could not convert string.");
		return -1;
	}
	// The index of the matching name is the weekday number, 0 for Sunday.
	for (int i = 0; i < 7; i++)
		if (strcmp(name, eng_misc_day_names[i]) == 0)
			return i;
	DebugErrorAlt(__PRETTY_FUNCTION__, "Unknown week day [%s]", name);
	return -1;
}

const char *EngMiscGetTodaysDayOfWeek()
{
	int day = EngMiscGetTodaysDayOfWeekNumber();
	if (day < 0 || day > 6)
	{
		DebugErrorAlt(__PRETTY_FUNCTION__, "Bad day of week number %d.", day);
		// Failure gives nullptr rather than a text, so callers must check for it.
		return nullptr;
	}
	return eng_misc_day_names[day];
}

int EngMiscGetNumberOfDaysInThisMonth()
{
	_EngMiscDate d = {0, 0, 0, {0, 0}};
	EngMiscGetTodaysDate(&d);
	// If the clock cannot be read, month stays 0, so the call logs an invalid month and gives 0.
	return EngMiscGetNumberOfDaysInMonth(&d);
}

const char *EngMiscGetCurrentDateAndTimeAsString(char with_seconds)
{
	_EngMiscDateAndTime now;
	// Zeroed so that a failed reading prints 0/0/0000 0:00.
	memset(&now, 0, sizeof(now));
	EngMiscGetCurrentDateAndTime(&now);
	// Day and month are unpadded, the year is padded to four digits, and minutes and seconds to
	// two: day 7 of month 5 at 9:05:03 prints as 7/5/, then the year, then 9:05:03.
	if (with_seconds)
		snprintf(date_text, sizeof(date_text), "%d/%d/%04d %d:%02d:%02d", now.date.day, now.date.month,
		         (int)now.date.year, now.time.hour, now.time.minute, now.time.second);
	else
		snprintf(date_text, sizeof(date_text), "%d/%d/%04d %d:%02d", now.date.day, now.date.month, (int)now.date.year,
		         now.time.hour, now.time.minute);
	return date_text;
}

const char *EngMiscGetCurrentDateAsString()
{
	_EngMiscDate today = {0, 0, 0, {0, 0}};
	EngMiscGetTodaysDate(&today);
	return EngMiscGetDateAsString(&today);
}

const char *EngMiscGetCurrentTimeAsString(char with_seconds)
{
	_EngMiscTime now = {0, 0, 0, {0, 0}};
	EngMiscGetCurrentTime(&now);
	if (with_seconds)
		snprintf(date_text, sizeof(date_text), "%d:%02d:%02d", now.hour, now.minute, now.second);
	else
		snprintf(date_text, sizeof(date_text), "%d:%02d", now.hour, now.minute);
	return date_text;
}

const char *EngMiscGetDateAsString(const _EngMiscDate *date)
{
	if (!date)
	{
		DebugStandardError(__PRETTY_FUNCTION__, DEBUG_STD_ERR_BAD_PARAMETERS);
		// A string literal rather than date_text, so later calls cannot overwrite it.
		return "00/00/00";
	}
	snprintf(date_text, sizeof(date_text), "%d/%d/%04d", date->day, date->month, (int)date->year);
	return date_text;
}

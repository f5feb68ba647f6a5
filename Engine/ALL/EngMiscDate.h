// The engine's calendar: today's date and time, day and week arithmetic, comparisons,
// sortable keys, parsing and date texts. The records themselves live in EngTypes.h.
#ifndef ENG_MISC_DATE_H
#define ENG_MISC_DATE_H

#include "Engine/ALL/EngTypes.h"

// Index 0 of the month tables is "??" and never returned.
extern const char *const eng_misc_month_names[13];
extern const char *const eng_misc_month_short_names[13];
extern const char *const eng_misc_month_short_names_caps[13];
// Indexed by weekday number, 0 Sunday to 6 Saturday.
extern const char *const eng_misc_day_names[7];
extern const char *const eng_misc_day_names_short[7];

// Current date and time, local time. A NULL out-pointer makes the call do nothing.
void EngMiscGetTodaysDate(_EngMiscDate *date);
void EngMiscGetCurrentTime(_EngMiscTime *time);
void EngMiscGetCurrentTime(int *hour, int *minute, int *second);
void EngMiscGetCurrentDateAndTime(_EngMiscDateAndTime *date_and_time);
int EngMiscGetCurrentYear();
int EngMiscGetCurrentMonth();
int EngMiscGetCurrentMonthDay();
int EngMiscGetTodaysDayOfYear();
int EngMiscGetTodaysDayOfWeekNumber();
const char *EngMiscGetTodaysDayOfWeek();
int EngMiscGetNumberOfDaysInThisMonth();

// Calendar arithmetic.
int EngMiscGetNumberOfDaysInMonth(int month, int year);
int EngMiscGetNumberOfDaysInMonth(const _EngMiscDate *date);
int EngMiscGetDayOfYearForDate(const _EngMiscDate *date);
int EngMiscGetDayOfWeekNumberForDate(const _EngMiscDate *date);
int EngMiscGetWeekNumberForDateISO(const _EngMiscDate *date);
// The year the ISO week belongs to: late December may be week 1 of the next year, early January
// the last week of the one before. 0 when the week cannot be had.
int EngMiscGetWeekYearForDateISO(const _EngMiscDate *date);
void EngMiscGetPreviousDay(_EngMiscDate *date);
void EngMiscGetNextDay(_EngMiscDate *date);
void EngMiscGetPreviousHour(_EngMiscDateAndTime *date_and_time);
void EngMiscGetNextHour(_EngMiscDateAndTime *date_and_time);
char EngMiscIsDateValid(const _EngMiscDate *date, char report);

// Comparisons and keys. The keys count every year as 366 days: they order correctly, and
// differences are true only within one year.
char EngMiscDateAreDatesTheSame(_EngMiscDate a, _EngMiscDate b);
char EngMiscDateIsDateEarlierThanDate(_EngMiscDate a, _EngMiscDate b);
char EngMiscDateIsDateLaterThanDate(_EngMiscDate a, _EngMiscDate b);
EngUInt32 EngMiscGetDaysFromDate(const _EngMiscDate *date);
EngUInt32 EngMiscGetMinutesFromDateAndTime(const _EngMiscDateAndTime *date_and_time);
void EngMiscCopyDate(_EngMiscDate *dst, _EngMiscDate src);

// Texts. The first four share one static buffer that the next call overwrites.
const char *EngMiscGetCurrentDateAndTimeAsString(char with_seconds);
const char *EngMiscGetCurrentDateAsString();
const char *EngMiscGetCurrentTimeAsString(char with_seconds);
const char *EngMiscGetDateAsString(const _EngMiscDate *date);
const char *EngMiscGetMonthString(int month);
const char *EngMiscGetMonthShortString(int month);
const char *EngMiscGetMonthShortStringCaps(int month);

// Reads "year-month-day hour:minute:second"; 1 when the fields are in range.
char EngMiscSetDateAndTimeStructFromString(const char *text, _EngMiscDateAndTime *date_and_time);

#endif

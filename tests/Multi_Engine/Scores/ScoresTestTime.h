// The local time as the scores cache file stores it, for the scores tests and the cache's fuzz
// target (which has no GoogleTest).
#ifndef SCORES_TEST_TIME_H
#define SCORES_TEST_TIME_H

#include <string.h>
#include <time.h>

#include "Engine/ALL/EngMiscDate.h"

// The local date and time some minutes ago, as the cache file stores it.
inline _EngMiscDateAndTime ScoresTestTimeMinutesAgo(int minutes)
{
	time_t when = time(nullptr) - (time_t)minutes * 60;
	struct tm local;
	localtime_r(&when, &local);
	_EngMiscDateAndTime out;
	memset(&out, 0, sizeof(out));
	out.date.year = (EngMiscYear)(local.tm_year + 1900);
	out.date.month = (EngMiscMonth)(local.tm_mon + 1);
	out.date.day = (EngUInt8)local.tm_mday;
	out.time.hour = local.tm_hour;
	out.time.minute = (EngUInt8)local.tm_min;
	out.time.second = (EngUInt8)local.tm_sec;
	return out;
}

#endif

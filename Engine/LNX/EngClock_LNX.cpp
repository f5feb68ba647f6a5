// The engine clock from the time of day: seconds counted from the whole second of the first
// reading, so the first reading lies between 0 and 1 s.
#include "Engine/LNX/EngClock_LNX.h"

#include <stdint.h>
#include <sys/time.h>

double eng_main_current_time = 0.0;

namespace
{
struct ClockReading
{
	int32_t seconds;
	long microseconds;
};

ClockReading ReadTimeOfDay()
{
	struct timeval now;
	gettimeofday(&now, nullptr);
	return ClockReading{(int32_t)now.tv_sec, (long)now.tv_usec};
}
}

double EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime()
{
	// The first reading in the process (from any thread) fixes the start.
	static const int32_t start_seconds = ReadTimeOfDay().seconds;
	ClockReading now = ReadTimeOfDay();
	// Subtracted as unsigned 32-bit numbers, so that the clock keeps counting when the seconds
	// wrap (January 2038) instead of overflowing.
	int32_t elapsed = (int32_t)((uint32_t)now.seconds - (uint32_t)start_seconds);
	return (double)elapsed + (double)now.microseconds / 1000000.0;
}

double EngMainUpdateCurrentTime()
{
	eng_main_current_time = EngMainGetCurrentTimeWithoutUpdatingGlobalCurrentTime();
	return eng_main_current_time;
}

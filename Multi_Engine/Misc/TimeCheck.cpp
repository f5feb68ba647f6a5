// The clock-drift check: waiting for its start, measuring both clocks, judging the difference.
#include "Multi_Engine/Misc/TimeCheck.h"

#include <math.h>
#include <time.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"

namespace
{
// States advance in this order; only TimeCheckSetup2 leaves DONE.
enum : char
{
	TIME_CHECK_OFF = 0,
	TIME_CHECK_WAITING = 1,
	TIME_CHECK_MEASURING = 2,
	TIME_CHECK_DONE = 3,
};

// Wall-clock seconds since the epoch; a change to the system time shows up as drift.
double RealSystemNow()
{
	timespec now;
	clock_gettime(CLOCK_REALTIME, &now);
	return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

char tc_state = TIME_CHECK_OFF;
double tc_span = 0;
double tc_engine_elapsed = 0, tc_system_elapsed = 0;
char tc_mismatch = 0;
double tc_start = 0, tc_system_start = 0;
TIME_CHECK_CLOCK_CB tc_engine_now = EngMainUpdateCurrentTime;
TIME_CHECK_CLOCK_CB tc_system_now = RealSystemNow;

// Engine 10 s against system 11.6 s gives a deviation of 1.6 s, 16 percent, so a mismatch. An
// engine span of zero or less counts as 100 percent and is flagged too.
void Measure(double now)
{
	tc_engine_elapsed = now - tc_start;
	tc_system_elapsed = tc_system_now() - tc_system_start;
	double deviation = fabs(tc_system_elapsed - tc_engine_elapsed);
	float percent = 100.0f;
	if (tc_engine_elapsed > 0)
		percent = 100.0f * (float)deviation / (float)tc_engine_elapsed;
	if (percent >= TIME_CHECK_MISMATCH_PERCENT)
	{
		DebugInfo("TIMECHECK>> SYSTEM: %f  DIFF: %f   => DISP: %f  PERC: %.0f", tc_system_elapsed, tc_engine_elapsed,
		          deviation, (double)percent);
		tc_mismatch = 1;
	}
	tc_state = TIME_CHECK_DONE;
}
} // namespace

void TimeCheckSetClocks(TIME_CHECK_CLOCK_CB engine_now, TIME_CHECK_CLOCK_CB system_now)
{
	tc_engine_now = engine_now ? engine_now : EngMainUpdateCurrentTime;
	tc_system_now = system_now ? system_now : RealSystemNow;
}

void TimeCheckSetup2(double span, double delay)
{
	if (span == 0)
	{
		tc_state = TIME_CHECK_OFF;
		return;
	}
	tc_span = span;
	// Clearing the old result makes TimeCheckIsSystemOk answer 1 again until this run ends.
	tc_engine_elapsed = tc_system_elapsed = 0;
	tc_mismatch = 0;
	// The start is fixed from a fresh engine reading; the state waits until Tick sees that time
	// reached.
	tc_start = tc_engine_now() + delay;
	tc_state = TIME_CHECK_WAITING;
}

void TimeCheckTick()
{
	// Tick reads the engine's global time, not tc_engine_now.
	double now = eng_main_current_time;
	if (tc_state == TIME_CHECK_WAITING)
	{
		if (now >= tc_start)
		{
			// The start moves to the first tick at or after the scheduled time, and the system
			// clock is sampled at that same tick, so both spans begin together.
			tc_start = now;
			tc_system_start = tc_system_now();
			tc_state = TIME_CHECK_MEASURING;
		}
	}
	else if (tc_state == TIME_CHECK_MEASURING && now > tc_start + tc_span)
		Measure(now);
}

void TimeCheckCancel()
{
	// A finished result is kept; only a pending or running check is dropped.
	if (tc_state == TIME_CHECK_WAITING || tc_state == TIME_CHECK_MEASURING)
		tc_state = TIME_CHECK_OFF;
}

char TimeCheckIsSystemOk()
{
	if (tc_state != TIME_CHECK_DONE)
		return 1;
	return tc_mismatch ? 0 : 1;
}

char TimeCheckIsActive() { return tc_state != TIME_CHECK_OFF ? 1 : 0; }

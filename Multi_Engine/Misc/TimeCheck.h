// Watches, over a span of seconds, whether the engine clock keeps pace with the system's
// wall clock; a mismatch of 15 percent or more is remembered (a sped-up or slowed-down game).
#ifndef TIME_CHECK_H
#define TIME_CHECK_H

#define TIME_CHECK_MISMATCH_PERCENT 15.0f

// A span of 0 turns the check off; otherwise it starts `delay` seconds from now.
void TimeCheckSetup2(double span, double delay);
// One step; call every frame after the engine clock was updated.
void TimeCheckTick();
void TimeCheckCancel();
// 1 until the check has finished, then 1 only when no mismatch was found.
char TimeCheckIsSystemOk();
// 1 in every state but off; a finished check counts as active.
char TimeCheckIsActive();

// The clocks the check reads: a fresh engine-clock reading and the system's absolute time in
// seconds. Null restores the real ones; tests drive both.
typedef double (*TIME_CHECK_CLOCK_CB)();
void TimeCheckSetClocks(TIME_CHECK_CLOCK_CB engine_now, TIME_CHECK_CLOCK_CB system_now);

#endif

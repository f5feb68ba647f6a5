// Value animators: oscillators, a bounce between limits, the scheduled random wanderer, the
// staged blend and the 0-to-1 traverser. Times come from the engine clock and frame steps from
// the seconds of the last frame.

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngFrameLink.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMiscValues.h"

#include <math.h>
#include <string.h>

// ENG_2PI is a full turn and ENG_HALF_PI a quarter turn; the oscillators wrap their phases in
// these units.
#define ENG_PI 3.1415927f
#define ENG_2PI 6.2831855f
#define ENG_HALF_PI (ENG_PI / 2.0f)

// cycled is optional for every animator; a null pointer just drops the wrap report.
static void SetCycled(char *cycled, char value)
{
	if (cycled)
		*cycled = value;
}

// Phase grows by twice speed per call and wraps only after two turns, 4π. The result is 0 at phase
// 0, because sin(3π/2) is -1 and (-1 + 1) / 2 = 0, and reaches 1 at phase π.
float EngMiscThrobEffect(float *phase, float speed, char *cycled)
{
	SetCycled(cycled, 0);
	if (phase == NULL)
		return 0.0f;
	float old = *phase;
	*phase += 2.0f * speed;
	// The wrap at 4π and the upward crossing of 2π each report a cycle, so with a positive speed
	// cycled fires once per 2π, matching the sine's period. Going below -π/2 lifts the phase by
	// 4π.
	if (*phase >= 2.0f * ENG_2PI)
	{
		*phase -= 2.0f * ENG_2PI;
		SetCycled(cycled, 1);
	}
	else if (*phase < -ENG_HALF_PI)
	{
		*phase += 2.0f * ENG_2PI;
		SetCycled(cycled, 1);
	}
	else if (*phase < old || (old < ENG_2PI && *phase >= ENG_2PI))
		SetCycled(cycled, 1);
	return (sinf(*phase + 3.0f * ENG_HALF_PI) + 1.0f) / 2.0f;
}

float EngMiscSineWaveEffect(float *phase, float speed, char *cycled)
{
	SetCycled(cycled, 0);
	if (phase == NULL)
		return 0.0f;
	*phase += 2.0f * speed;
	// Wraps every full turn; each wrap is reported as a cycle.
	if (*phase >= ENG_2PI)
	{
		*phase -= ENG_2PI;
		SetCycled(cycled, 1);
	}
	// 0 at phase 0, since 1 - (1 + 1) / 2 = 0, and 1 at phase π, since sin(3π/2) gives 1 - 0 = 1.
	return 1.0f - (sinf(*phase + ENG_HALF_PI) + 1.0f) / 2.0f;
}

float EngMiscHalfSineWaveEffect(float *phase, float speed, char *cycled)
{
	SetCycled(cycled, 0);
	if (phase == NULL)
		return 0.0f;
	*phase += 2.0f * speed;
	if (*phase >= ENG_PI)
	{
		*phase -= ENG_PI;
		SetCycled(cycled, 1);
	}
	// Climbs from 0 to 1 as phase goes from 0 to π. The wrap back by π then drops it near 0, so
	// each cycle is one rising half-wave.
	return (1.0f - cosf(*phase)) / 2.0f;
}

// The sign of direction picks the way to move. On the call that meets or passes a limit, the value
// is clamped, the sign flips and 1 is returned; a zero direction never moves.
char EngMiscBounceVariable(float *value, char *direction, float min, float max, float speed)
{
	if (value == NULL || direction == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	*value += *direction * speed;
	if (*direction > 0 && *value >= max)
	{
		*value = max;
		*direction = (char)-*direction;
		return 1;
	}
	if (*direction < 0 && *value <= min)
	{
		*value = min;
		*direction = (char)-*direction;
		return 1;
	}
	return 0;
}

// Stores the ranges and clears scheduling so the first tick picks a wait. The value is randomised
// only when random_start is set; otherwise the value already in var is kept and returned.
float EngMiscSetupChangeVarFloat(double wait_min, double wait_max, float min, float max, char random_sign,
                                 char angle_mode, float angle_step, float speed_min, float speed_max,
                                 char random_start, _EngMiscChangeVarFloat2 *var)
{
	if (var == NULL)
		return 0.0f;
	if (random_sign && angle_mode)
		DebugErrorAlt(ENG_FUNC, "Sign and angle specified");
	if (angle_step != 0.0f && !angle_mode)
		DebugErrorAlt(ENG_FUNC, "Parameter Error");
	var->wait_min = wait_min;
	var->wait_max = wait_max;
	var->min = min;
	var->max = max;
	var->random_sign = random_sign;
	var->angle_mode = angle_mode ? 1.0f : 0.0f;
	var->angle_step = angle_step;
	var->speed_min = speed_min;
	var->speed_max = speed_max;
	if (random_start)
		var->value = EngMiscRandRangeFloat(min, max, random_sign);
	var->next_change_time = 0.0;
	var->moving = 0;
	var->setup = 1;
	return var->value;
}

// A new target in angle mode: a random step from the current value, brought back by a quarter
// turn when it leaves the range, clamped; a far target first pulls the value a quarter turn.
static float AngleTarget(_EngMiscChangeVarFloat2 *var)
{
	// Example: value 1.2 with a step that comes out as +0.5 gives 1.7, which is past π/2 ≈ 1.571,
	// so it drops to about 0.129 before the range clamp.
	float target = var->value + EngMiscRandFloat(var->angle_step, var->random_sign);
	if (target < 0.0f)
		target += ENG_HALF_PI;
	if (target >= ENG_HALF_PI)
		target -= ENG_HALF_PI;
	EngMiscKeepInRangeFloat(&target, var->min, var->max);
	if (fabsf(target - var->value) > ENG_PI)
		var->value += target > var->value ? ENG_HALF_PI : -ENG_HALF_PI;
	return target;
}

// Each tick does one of three things: steps a moving value toward its target, schedules a wait,
// or, once the wait is over, picks a new target and speed. Movement ends on the tick the value
// reaches or passes the target.
void EngMiscChangeVarFloatTick(_EngMiscChangeVarFloat2 *var)
{
	if (var == NULL || !EngFrameDeviceExists())
		return;
	if (!var->setup)
	{
		DebugErrorAlt(ENG_FUNC, "Var not setup");
		return;
	}
	if (var->moving)
	{
		float step = var->speed * eng_main_frames_per_second;
		if (var->value < var->target)
		{
			var->value += step;
			if (var->value >= var->target)
				var->moving = 0;
		}
		else
		{
			var->value -= step;
			if (var->value <= var->target)
				var->moving = 0;
		}
		return;
	}
	if (var->next_change_time == 0.0)
	{
		// The wait is wait_min plus a random share of the span when wait_max is larger; at a clock
		// of 10.0 with wait_min 1.0, the change falls at 11.0 plus that share.
		double wait = var->wait_min;
		if (var->wait_min < var->wait_max)
			wait += EngMiscRandFloat((float)(var->wait_max - var->wait_min), 0);
		var->next_change_time = eng_main_current_time + wait;
	}
	if (eng_main_current_time >= var->next_change_time)
	{
		// Back to zero, so the next idle tick schedules a fresh wait.
		var->next_change_time = 0.0;
		// Angle mode with a zero step falls back to a plain random target in the range.
		if (var->angle_mode == 0.0f || var->angle_step == 0.0f)
			var->target = EngMiscRandRangeFloat(var->min, var->max, var->random_sign);
		else
			var->target = AngleTarget(var);
		var->speed = var->speed_min;
		if (var->speed_min < var->speed_max)
			var->speed += EngMiscRandFloat(var->speed_max - var->speed_min, 0);
		var->moving = 1;
	}
}

// Stage 0 makes the next update reload start_value, so the blend begins from scratch.
char EngMiscRestartBlendVar(_EngMiscBlendVar *var)
{
	if (var == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	var->stage = 0;
	return 1;
}

// Stages run: 0 load, 1 arm the delay, 2 wait, 3 rise to high, 4 hold high, 5 fall to low, 6 hold
// low. Stage 6 returns to 1, not 0, so later loops start from low_value instead of start_value.
// Returns 1 only on the tick a loop ends.
char EngMiscUpdateBlendVar(_EngMiscBlendVar *var)
{
	if (var == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	double now = eng_main_current_time;
	// time_scale speeds up every stage, since waits divide by it and rates multiply by it; 2
	// halves each wait and doubles each rate. Zero or negative counts as 1.
	float s = var->time_scale > 0.0f ? var->time_scale : 1.0f;
	float dt = eng_main_frames_per_second;
	switch (var->stage)
	{
	case 0:
		var->value = var->start_value;
		var->stage_end_time = now;
		var->stage = 1;
		break;
	case 1:
		var->stage_end_time = now + var->delay / s;
		var->stage = 2;
		break;
	case 2:
	case 4:
		// The test is strictly after the end time, so each wait lasts at least one tick past it.
		if (now > var->stage_end_time)
			var->stage++;
		break;
	case 3:
		var->value += var->rise_speed * s * dt;
		if (var->value >= var->high_value)
		{
			var->value = var->high_value;
			var->stage_end_time = now + var->hold_at_high / s;
			var->stage = 4;
		}
		break;
	case 5:
		var->value -= var->fall_speed * s * dt;
		if (var->value <= var->low_value)
		{
			var->value = var->low_value;
			var->stage_end_time = now + var->hold_at_low / s;
			var->stage = 6;
		}
		break;
	case 6:
		if (now > var->stage_end_time)
		{
			var->stage = 1;
			return 1;
		}
		break;
	// An unknown stage leaves the value unchanged.
	default: break;
	}
	return 0;
}

float EngMiscSetupTraverseVar(_EngMiscTraverseVar *var, EngMiscTraverseType type, float speed)
{
	if (var == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0.0f;
	}
	// Zeroing every field starts value and phase at 0; direction is then set to +1, and 0, the
	// starting value, is returned.
	memset(var, 0, sizeof(*var));
	var->type = type;
	var->speed = speed;
	var->direction = 1;
	return 0.0f;
}

float EngMiscTraverseVarTick(_EngMiscTraverseVar *var, char *cycled)
{
	if (var == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0.0f;
	}
	SetCycled(cycled, 0);
	float dt = eng_main_frames_per_second;
	switch (var->type)
	{
	case ENG_MISC_TRAVERSE_STILL: break;
	case ENG_MISC_TRAVERSE_RISE:
		var->value += var->speed * dt;
		if (var->value >= 1.0f)
		{
			var->value = 1.0f;
			SetCycled(cycled, 1);
		}
		break;
	// Ease-in rides the half-sine from 0 to 1. The wrap that would drop it back to 0 is caught and
	// held at 1, after which the value stays put and a cycle is reported on every tick.
	case ENG_MISC_TRAVERSE_EASE_IN:
		if (var->value < 1.0f)
		{
			char wrapped = 0;
			var->value = EngMiscHalfSineWaveEffect(&var->phase, var->speed * dt, &wrapped);
			if (wrapped)
				var->value = 1.0f;
		}
		if (var->value >= 1.0f)
		{
			var->value = 1.0f;
			SetCycled(cycled, 1);
		}
		break;
	case ENG_MISC_TRAVERSE_LOOP:
		// The overshoot is kept: from 0.98, a step of 0.05 gives 1.03, which becomes 0.03.
		var->value += var->speed * dt;
		if (var->value >= 1.0f)
		{
			var->value -= 1.0f;
			SetCycled(cycled, 1);
		}
		break;
	case ENG_MISC_TRAVERSE_HALF_SINE_LOOP:
		var->value = EngMiscHalfSineWaveEffect(&var->phase, var->speed * dt, cycled);
		break;
	case ENG_MISC_TRAVERSE_PING_PONG:
		// Direction flips on the tick the value reaches or passes either end.
		var->value += var->direction * var->speed * dt;
		if ((var->direction > 0 && var->value >= 1.0f) || (var->direction < 0 && var->value <= 0.0f))
		{
			var->direction = (char)-var->direction;
			SetCycled(cycled, 1);
		}
		break;
	case ENG_MISC_TRAVERSE_SINE_LOOP:
		var->value = EngMiscSineWaveEffect(&var->phase, var->speed * dt, cycled);
		break;
	// An unknown type is logged on each tick, and the value is returned unchanged.
	default: DebugErrorAlt(ENG_FUNC, "Unknown type: %d", (int)var->type); break;
	}
	return var->value;
}

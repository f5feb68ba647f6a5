// Random values, comparison and stepping, and the value animators on a hand-driven clock.

#include "Engine/ALL/EngFrameLink.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMiscValues.h"
#include "tests/Engine/ALL/DataTestSupport.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <math.h>

// Counts value as a multiple of step when value/step lies within 0.001 of a whole number, so float
// rounding does not fail the check; 0.03f / 0.01 gives about 3.0 and passes, while 0.0123f gives
// about 1.23 and fails.
static bool IsMultipleOf(float value, double step)
{
	double n = value / step;
	return fabs(n - round(n)) < 1e-3;
}

TEST(EngMiscRandom, FloatStepsFollowTheSize)
{
	// Fixed seed, so the 2000 draws are the same on every run.
	srand(1234);
	bool negative = false;
	for (int i = 0; i < 2000; i++)
	{
		// The test expects the step to grow with the size: at 0.005 results fall on whole
		// millionths, at 50 on hundredths and at 500 on whole numbers. With the second argument 0
		// the result stays non-negative even for a size of -50.
		float small = EngMiscRandFloat(0.005f, 0);
		EXPECT_GE(small, 0.0f);
		EXPECT_LT(small, 0.005f);
		EXPECT_TRUE(IsMultipleOf(small, 0.000001));
		float big = EngMiscRandFloat(-50.0f, 0);
		EXPECT_GE(big, 0.0f);
		EXPECT_LT(big, 50.0f);
		EXPECT_TRUE(IsMultipleOf(big, 0.01));
		float huge = EngMiscRandFloat(500.0f, 0);
		EXPECT_EQ(huge, floorf(huge));
		// With the second argument 1, at least one of 2000 draws at size 50 is expected below
		// zero.
		negative |= EngMiscRandFloat(50.0f, 1) < 0.0f;
	}
	EXPECT_TRUE(negative);
	// A size too small for a single millionth step, and a size of 0, both give exactly 0.
	EXPECT_EQ(0.0f, EngMiscRandFloat(0.0000001f, 0));
	EXPECT_EQ(0.0f, EngMiscRandFloat(0.0f, 1));
}

TEST(EngMiscRandom, RangesAndChances)
{
	// Fixed seed keeps the counts checked at the end repeatable.
	srand(99);
	// Equal bounds give the low bound, and so does a high bound below the low one (7, 2), rather
	// than any value between them; the float and unsigned forms behave the same.
	EXPECT_EQ(3, EngMiscRandRangeInt(3, 3, 0));
	EXPECT_EQ(7, EngMiscRandRangeInt(7, 2, 0));
	EXPECT_EQ(2.5f, EngMiscRandRangeFloat(2.5f, 1.0f, 0));
	EXPECT_EQ(5u, EngMiscRandRangeULong(5, 5));
	int chance_one = 0, one_in_four = 0, seen_top = 0;
	for (int i = 0; i < 4000; i++)
	{
		// The high bound is exclusive for the int, unsigned, float and double ranges; seen_top
		// checks that 9, the largest int below 10, still turns up.
		int v = EngMiscRandRangeInt(0, 10, 0);
		EXPECT_GE(v, 0);
		EXPECT_LT(v, 10);
		seen_top |= v == 9;
		EngUInt32 u = EngMiscRandRangeULong(10, 20);
		EXPECT_GE(u, 10u);
		EXPECT_LT(u, 20u);
		float f = EngMiscRandRangeFloat(1.0f, 2.0f, 0);
		EXPECT_GE(f, 1.0f);
		EXPECT_LT(f, 2.0f);
		double d = EngMiscRandRangeDouble(-1.0, 1.0, 0);
		EXPECT_GE(d, -1.0);
		EXPECT_LT(d, 1.0);
		// In each of the 4000 rounds EngMiscRandChance(0) gives 0 and EngMiscRand1InN(1) gives 1.
		EXPECT_EQ(0, EngMiscRandChance(0));
		EXPECT_EQ(1, EngMiscRand1InN(1));
		chance_one += EngMiscRandChance(1);
		one_in_four += EngMiscRand1InN(4);
		int sign = EngMiscRandSign();
		EXPECT_TRUE(sign == 1 || sign == -1);
	}
	EXPECT_TRUE(seen_top);
	// Over 4000 rounds, chance 1 is expected about half the time (2000 ± 250) and one in four
	// about 1000 ± 200 times.
	EXPECT_NEAR(2000, chance_one, 250);
	EXPECT_NEAR(1000, one_in_four, 200);
}

TEST(EngMiscRandom, IntRangesWiderThanIntMax)
{
	srand(7);
	for (int i = 0; i < 200; i++)
	{
		// The full int range holds more than INT_MAX values; with third argument 0 results stay
		// below INT_MAX, with 1 they stay within both bounds inclusive.
		int v = EngMiscRandRangeInt(INT_MIN, INT_MAX, 0);
		EXPECT_LT(v, INT_MAX);
		int w = EngMiscRandRangeInt(-2000000000, 2000000000, 1);
		EXPECT_GE(w, -2000000000);
		EXPECT_LE(w, 2000000000);
	}
}

TEST(EngMiscCompare, NearlyEqualAndStepping)
{
	// The test expects 1000 and 1000.5 to count as nearly equal but 0 and 0.0001 not, and the
	// quite-nearly form to accept 10 against 10.5 but not against 12.
	EXPECT_EQ(1, EngMiscFloatsAreNearlyEqual(1000.0f, 1000.5f));
	EXPECT_EQ(0, EngMiscFloatsAreNearlyEqual(0.0f, 0.0001f));
	EXPECT_EQ(1, EngMiscFloatsAreNearlyEqual(0.0f, 0.0f));
	EXPECT_EQ(1, EngMiscFloatsAreQuiteNearlyEqual(10.0f, 10.5f));
	EXPECT_EQ(0, EngMiscFloatsAreQuiteNearlyEqual(10.0f, 12.0f));

	float v = 5.0f;
	// Clamps in place, so 5 against the range 0..3 becomes 3; the test then calls it with a null
	// pointer and carries on.
	EngMiscKeepInRangeFloat(&v, 0.0f, 3.0f);
	EXPECT_EQ(3.0f, v);
	EngMiscKeepInRangeFloat(NULL, 0.0f, 3.0f);
	v = 0.0f;
	// Steps of 0.4 from 0 toward 1: 0.4 and 0.8 return 0, and the third step, which would pass 1,
	// lands on it exactly and returns 1 for arrival.
	EXPECT_EQ(0, EngMiscMoveFloatAtSpeed(&v, 1.0f, 0.4f));
	EXPECT_EQ(0, EngMiscMoveFloatAtSpeed(&v, 1.0f, 0.4f));
	EXPECT_EQ(1, EngMiscMoveFloatAtSpeed(&v, 1.0f, 0.4f));
	EXPECT_EQ(1.0f, v);
	// A null value gives 0 from the move form, while the change form on the next line gives 1 for
	// null.
	EXPECT_EQ(0, EngMiscMoveFloatAtSpeed(NULL, 1.0f, 0.4f));
	EXPECT_EQ(1, EngMiscChangeVariableAtSpeedToDesiredAmount(NULL, 1.0f, 0.4f));
	// From v = 1 toward 0, the arguments 0.5 and 0.25 leave 0.75, and the call returns 0 because 0
	// is not reached yet.
	EXPECT_EQ(0, EngMiscChangeVariableAtSpeedToDesiredAmount(&v, 0.0f, 0.5f, 0.25f));
	EXPECT_EQ(0.75f, v);

	_Vector3d p = {0, 0, 0}, target = {10, 5, 0};
	float fraction = 0;
	// Toward (10, 5, 0) at speed 2, one call leaves p at (2, 1, 0), a fifth of the way, and writes
	// 0.2 to fraction.
	EXPECT_EQ(0, EngMiscMoveVectorAtSpeed(&p, &target, 2.0f, &fraction));
	EXPECT_FLOAT_EQ(2.0f, p.x);
	EXPECT_FLOAT_EQ(1.0f, p.y);
	EXPECT_FLOAT_EQ(0.2f, fraction);
	p = {0, 0, 0};
	// Speed 20 reaches the target in one call: p takes the target's values exactly and the call
	// returns 1, with fraction passed as NULL.
	EXPECT_EQ(1, EngMiscMoveVectorAtSpeed(&p, &target, 20.0f, NULL));
	EXPECT_EQ(10.0f, p.x);
	EXPECT_EQ(5.0f, p.y);
	fraction = 42;
	// Already at the target, the call returns 1 and fraction keeps its preset 42.
	EXPECT_EQ(1, EngMiscMoveVectorAtSpeed(&p, &target, 1.0f, &fraction));
	EXPECT_EQ(42.0f, fraction);
	p = {0, 0, 0};
	// The second form reaches the target from the origin in one call with 9.5 and 0.1.
	EXPECT_EQ(1, EngMiscMoveVectorAtSpeed2(&p, &target, 9.5f, 0.1f));
	_Vector2d p2 = {0, 0}, t2 = {3, 4};
	// The 2D form moves (0,0) toward (3,4) to x 1.5 and returns 0; the 4D form moves w toward 8 at
	// speed 2 to 2, writing fraction 0.25.
	EXPECT_EQ(0, EngMiscMoveVectorAtSpeed2D(&p2, &t2, 2.0f));
	EXPECT_FLOAT_EQ(1.5f, p2.x);
	_Vector4d p4 = {0, 0, 0, 0}, t4 = {0, 0, 0, 8};
	EXPECT_EQ(0, EngMiscMoveVectorAtSpeed4D(&p4, &t4, 2.0f, &fraction));
	EXPECT_FLOAT_EQ(0.25f, fraction);
	EXPECT_EQ(2.0f, p4.w);
}

TEST(EngMiscCompare, PowersOfTwoAndSidesOfLines)
{
	struct
	{
		unsigned n, power;
	} cases[] = {{0, 2}, {1, 2}, {2, 4}, {5, 4}, {6, 8}, {12287, 8192}, {12288, 16384}, {16384, 16384}, {16385, 32768}};
	for (auto &c : cases)
		EXPECT_EQ(c.power, EngMiscGetClosestPowerOf2(c.n)) << c.n;

	_Vector2d a = {0, 0}, b = {10, 0}, left = {5, 5}, right = {5, -5}, on = {20, 0};
	// For the line from (0,0) to (10,0), a point above gives a negative result, a point below a
	// positive one, and a point on its extension exactly 0.
	EXPECT_LT(EngMiscGetSideOfLinePointIsOn2D(&a, &b, &left), 0.0f);
	EXPECT_GT(EngMiscGetSideOfLinePointIsOn2D(&a, &b, &right), 0.0f);
	EXPECT_EQ(0.0f, EngMiscGetSideOfLinePointIsOn2D(&a, &b, &on));
	_Vector2d behind = {5, 1}, beyond = {15, 1};
	// The Perp form is positive for (5,1), whose x lies within the segment, and negative for
	// (15,1), past its end b.
	EXPECT_GT(EngMiscGetSideOfLinePointIsOn2DPerp(&a, &b, &behind), 0.0f);
	EXPECT_LT(EngMiscGetSideOfLinePointIsOn2DPerp(&a, &b, &beyond), 0.0f);
	_Vector3d a3 = {0, 9, 0}, b3 = {10, 9, 0}, p3 = {5, 0, 5};
	// The XZ forms leave y out (9 on the line, 0 at the point) and use z in its place, so p3 at z
	// 5 falls on the same side as the 2D left point.
	EXPECT_LT(EngMiscGetSideOfLinePointIsOn2DXZ(&a3, &b3, &p3), 0.0f);
	EXPECT_GT(EngMiscGetSideOfLinePointIsOn2DPerpXZ(&a3, &b3, &p3), 0.0f);
}

TEST(EngMiscAnimators, Oscillators)
{
	const float pi = 3.1415927f;
	float phase = 0;
	// Preset to 9 so the test can see the first call write 0 while the cycle is unfinished.
	char cycled = 9;
	// Successive pi/4 steps give 0.5 and then 1.0, cycled is 1 by the fourth call, and a null
	// phase returns 0.
	EXPECT_NEAR(0.5f, EngMiscThrobEffect(&phase, pi / 4, &cycled), 1e-5);
	EXPECT_EQ(0, cycled);
	EXPECT_NEAR(1.0f, EngMiscThrobEffect(&phase, pi / 4, &cycled), 1e-5);
	EngMiscThrobEffect(&phase, pi / 4, &cycled);
	EngMiscThrobEffect(&phase, pi / 4, &cycled);
	EXPECT_EQ(1, cycled); // reached 2 pi
	EXPECT_EQ(0.0f, EngMiscThrobEffect(NULL, 1, &cycled));

	phase = 0;
	// The sine wave gives the same first two values, and after its fourth call phase has wrapped
	// back to 0.
	EXPECT_NEAR(0.5f, EngMiscSineWaveEffect(&phase, pi / 4, &cycled), 1e-5);
	EXPECT_NEAR(1.0f, EngMiscSineWaveEffect(&phase, pi / 4, &cycled), 1e-5);
	EngMiscSineWaveEffect(&phase, pi / 4, &cycled);
	EngMiscSineWaveEffect(&phase, pi / 4, &cycled);
	EXPECT_EQ(1, cycled);
	EXPECT_NEAR(0.0f, phase, 1e-5);

	phase = 0;
	// The half sine wave sets cycled on its second pi/4 call.
	EXPECT_NEAR(0.5f, EngMiscHalfSineWaveEffect(&phase, pi / 4, &cycled), 1e-5);
	EXPECT_EQ(0, cycled);
	EngMiscHalfSineWaveEffect(&phase, pi / 4, &cycled);
	EXPECT_EQ(1, cycled);

	float value = 0;
	char direction = 1;
	// Rising from 0 toward 1 in 0.6 steps: the first call reaches 0.6 and returns 0, and the
	// second is held at 1, returns 1 and turns direction to -1.
	EXPECT_EQ(0, EngMiscBounceVariable(&value, &direction, 0, 1, 0.6f));
	EXPECT_EQ(1, EngMiscBounceVariable(&value, &direction, 0, 1, 0.6f));
	EXPECT_EQ(1.0f, value);
	EXPECT_EQ(-1, direction);
	LogCapture log;
	// The capture gathers log text from here on, so the message from the null-value call can be
	// checked.
	EXPECT_EQ(0, EngMiscBounceVariable(NULL, &direction, 0, 1, 1));
	EXPECT_TRUE(log.Contains("Bad parameters."));
}

TEST(EngMiscAnimators, BlendCyclesOncePerRiseAndFall)
{
	// Zero-initialised, so stage and value start at 0 before the first update.
	_EngMiscBlendVar blend = {};
	blend.low_value = 0;
	blend.high_value = 1;
	blend.delay = 1.0;
	blend.rise_speed = 1;
	blend.fall_speed = 1;
	// Each frame is 0.25 s, the same step the loop adds to the clock, so 80 frames cover 20 s from
	// time 100.
	eng_main_frames_per_second = 0.25f;
	eng_main_current_time = 100.0;
	int cycles = 0;
	double first_cycle_time = 0;
	float highest = 0;
	for (int frame = 0; frame < 80; frame++)
	{
		if (EngMiscUpdateBlendVar(&blend))
		{
			cycles++;
			if (cycles == 1)
				first_cycle_time = eng_main_current_time;
		}
		if (blend.value > highest)
			highest = blend.value;
		eng_main_current_time += 0.25;
	}
	// Each cycle: the 1 s delay, 4 frames up, 4 down, plus the stage steps.
	EXPECT_EQ(1.0f, highest);
	// A cycle takes at least the 3 s of delay, rise and fall, so 20 s leaves room for more than 2
	// and fewer than 8 cycles.
	EXPECT_GT(cycles, 2);
	EXPECT_LT(cycles, 8);
	EXPECT_GT(first_cycle_time, 103.0);
	// Restart returns 1 and puts the blend back at stage 0.
	EXPECT_EQ(1, EngMiscRestartBlendVar(&blend));
	EXPECT_EQ(0, blend.stage);
	// An unknown stage such as 7 makes the update return 0 and keep the stage as it is; a null
	// blend also returns 0.
	blend.stage = 7;
	EXPECT_EQ(0, EngMiscUpdateBlendVar(&blend));
	EXPECT_EQ(7, blend.stage);
	EXPECT_EQ(0, EngMiscUpdateBlendVar(NULL));
}

TEST(EngMiscAnimators, TraverserKinds)
{
	// Only the frame step is set here; the traverser is ticked directly and the clock is not
	// advanced.
	eng_main_frames_per_second = 0.25f;
	_EngMiscTraverseVar var;
	char cycled = 0;
	// Rising over 1 s: three 0.25 s ticks reach 0.75, the fourth reaches 1 and sets cycled, and
	// later ticks hold 1 with cycled still 1.
	EngMiscSetupTraverseVar(&var, ENG_MISC_TRAVERSE_RISE, 1.0f);
	for (int i = 0; i < 3; i++)
		EngMiscTraverseVarTick(&var, &cycled);
	EXPECT_FLOAT_EQ(0.75f, var.value);
	EXPECT_EQ(0, cycled);
	EXPECT_EQ(1.0f, EngMiscTraverseVarTick(&var, &cycled));
	EXPECT_EQ(1, cycled);
	EXPECT_EQ(1.0f, EngMiscTraverseVarTick(&var, &cycled));
	EXPECT_EQ(1, cycled);

	// Looping over 1.5 s, three ticks leave the value wrapped to 0.125 with cycled set.
	EngMiscSetupTraverseVar(&var, ENG_MISC_TRAVERSE_LOOP, 1.5f);
	EngMiscTraverseVarTick(&var, &cycled);
	EngMiscTraverseVarTick(&var, &cycled);
	EngMiscTraverseVarTick(&var, &cycled);
	EXPECT_FLOAT_EQ(0.125f, var.value);
	EXPECT_EQ(1, cycled);

	// Ping-pong over 2 s turns at its end on the second tick, direction becoming -1, and the third
	// tick brings the value back to 0.5.
	EngMiscSetupTraverseVar(&var, ENG_MISC_TRAVERSE_PING_PONG, 2.0f);
	EngMiscTraverseVarTick(&var, &cycled);
	EngMiscTraverseVarTick(&var, &cycled);
	EXPECT_EQ(1, cycled);
	EXPECT_EQ(-1, var.direction);
	EngMiscTraverseVarTick(&var, &cycled);
	EXPECT_FLOAT_EQ(0.5f, var.value);

	// Capped at 20 frames, so a value that never reaches 1 ends the loop instead of hanging the
	// test.
	EngMiscSetupTraverseVar(&var, ENG_MISC_TRAVERSE_EASE_IN, 3.1415927f);
	int frames = 0;
	while (var.value < 1.0f && frames < 20)
	{
		EngMiscTraverseVarTick(&var, &cycled);
		frames++;
	}
	EXPECT_EQ(1.0f, var.value);
	EXPECT_EQ(1, cycled);

	// Still stays at 0, while the sine and half-sine loops are above 0 after one tick; a null
	// cycled pointer is accepted.
	EngMiscSetupTraverseVar(&var, ENG_MISC_TRAVERSE_STILL, 5.0f);
	EXPECT_EQ(0.0f, EngMiscTraverseVarTick(&var, NULL));
	EngMiscSetupTraverseVar(&var, ENG_MISC_TRAVERSE_SINE_LOOP, 1.0f);
	EXPECT_GT(EngMiscTraverseVarTick(&var, NULL), 0.0f);
	EngMiscSetupTraverseVar(&var, ENG_MISC_TRAVERSE_HALF_SINE_LOOP, 1.0f);
	EXPECT_GT(EngMiscTraverseVarTick(&var, NULL), 0.0f);

	LogCapture log;
	// A type outside the enum is logged with its number.
	var.type = (EngMiscTraverseType)42;
	EngMiscTraverseVarTick(&var, NULL);
	EXPECT_TRUE(log.Contains("Unknown type: 42"));
}

TEST(EngMiscAnimators, WandererMovesBetweenItsLimits)
{
	_EngMiscChangeVarFloat2 var = {};
	var.value = 0.5f;
	LogCapture log;
	// Asking for both sign and angle (the two 1s) is logged and the call returns the first value,
	// 0.5.
	EXPECT_EQ(0.5f, EngMiscSetupChangeVarFloat(0.5, 0.5, 0.0f, 1.0f, 1, 1, 0.0f, 1.0f, 1.0f, 0, &var));
	EXPECT_TRUE(log.Contains("Sign and angle specified"));
	// This setup logs a parameter error yet still places the value inside the limits 0 and 1 given
	// as its third and fourth arguments.
	EngMiscSetupChangeVarFloat(0.5, 1.0, 0.0f, 1.0f, 0, 0, 0.2f, 2.0f, 4.0f, 1, &var);
	EXPECT_TRUE(log.Contains("Parameter Error"));
	EXPECT_GE(var.value, 0.0f);
	EXPECT_LT(var.value, 1.0f);

	// Nothing happens without a render device.
	EngFrameLinkSet(NULL);
	// With no frame link the tick does nothing, so next_change_time stays at its zero start.
	eng_main_current_time = 10.0;
	EngMiscChangeVarFloatTick(&var);
	EXPECT_EQ(0.0, var.next_change_time);

	// A frame whose device exists.
	_EngFrameLink link = EngFrameLinkGet();
	// Copies the current frame link and swaps in a device check that always reports a device.
	link.device_exists = [] { return (char)1; };
	EngFrameLinkSet(&link);
	// Each frame is now 0.05 s; the first tick plans the next change 0.5 to 1 s after time 10.
	eng_main_frames_per_second = 0.05f;
	EngMiscChangeVarFloatTick(&var);
	EXPECT_GE(var.next_change_time, 10.5);
	EXPECT_LE(var.next_change_time, 11.0);
	int moves = 0;
	// 400 frames of 0.05 s run 20 s; the value may pass its limits 0 and 1 by at most 0.25, and
	// while moving its speed lies in 2..4 and its target in 0..1, the ranges passed to setup.
	for (int frame = 0; frame < 400; frame++)
	{
		eng_main_current_time += 0.05;
		EngMiscChangeVarFloatTick(&var);
		moves += var.moving;
		EXPECT_GE(var.value, -0.25f);
		EXPECT_LE(var.value, 1.25f);
		if (var.moving)
		{
			EXPECT_GE(var.speed, 2.0f);
			EXPECT_LT(var.speed, 4.0f);
			EXPECT_GE(var.target, 0.0f);
			EXPECT_LT(var.target, 1.0f);
		}
	}
	EXPECT_GT(moves, 0);

	// A zero-initialised var was never set up, so the tick logs instead of updating.
	_EngMiscChangeVarFloat2 unset = {};
	EngMiscChangeVarFloatTick(&unset);
	EXPECT_TRUE(log.Contains("Var not setup"));
	// Clears the frame link so later tests again see no device.
	EngFrameLinkSet(NULL);
}

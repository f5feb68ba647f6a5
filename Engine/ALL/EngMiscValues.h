// Random values in ranges (over the C library's rand(), seeded by the program at start),
// tolerant float comparison, stepping values and vectors toward targets, periodic timers,
// side-of-line tests, power-of-two rounding, and the value animators that drive fades, pulses
// and screen motion: oscillators, a bounce, a scheduled random wanderer, a staged blend and a
// 0-to-1 traverser. The animators keep their state in caller-owned records, ticked once a frame.
#ifndef ENG_MISC_VALUES_H
#define ENG_MISC_VALUES_H

#include "Engine/ALL/EngTypes.h"

struct _Vector4d
{
	float x, y, z, w;
};

// The scheduled random wanderer.
struct _EngMiscChangeVarFloat2
{
	char setup;
	double wait_min, wait_max; // seconds between changes
	float min, max;
	char random_sign;
	float angle_mode; // 0 or 1
	float angle_step;
	float speed_min, speed_max; // units per second
	float value;
	char moving;
	double next_change_time; // 0 while none is planned
	float speed;
	float target;
};
typedef _EngMiscChangeVarFloat2 EngMiscChangeVarFloat2;

// The staged blend; the owner fills the fields directly.
struct _EngMiscBlendVar
{
	float time_scale; // 0 or less means 1
	float start_value, low_value, high_value;
	float rise_speed, fall_speed; // units per second
	double delay, hold_at_high, hold_at_low; // seconds
	char stage; // 0 to 6
	double stage_end_time;
	float value;
};
typedef _EngMiscBlendVar EngMiscBlendVar;

enum _EngMiscTraverseType : EngInt32
{
	ENG_MISC_TRAVERSE_STILL = 1,
	ENG_MISC_TRAVERSE_RISE = 2,
	ENG_MISC_TRAVERSE_EASE_IN = 3,
	ENG_MISC_TRAVERSE_LOOP = 4,
	ENG_MISC_TRAVERSE_HALF_SINE_LOOP = 5,
	ENG_MISC_TRAVERSE_PING_PONG = 6,
	ENG_MISC_TRAVERSE_SINE_LOOP = 7,
};
typedef _EngMiscTraverseType EngMiscTraverseType;

// The 0-to-1 traverser.
struct _EngMiscTraverseVar
{
	_EngMiscTraverseType type;
	float speed;
	float phase; // radians, for the wave types
	char direction; // +1 or -1
	float value;
};
typedef _EngMiscTraverseVar EngMiscTraverseVar;

// Random numbers. random_sign negates the result half the time.
float EngMiscRandFloat(float max, char random_sign);
double EngMiscRandDouble(double max, char random_sign);
float EngMiscRandRangeFloat(float min, float max, char random_sign);
double EngMiscRandRangeDouble(double min, double max, char random_sign);
int EngMiscRandRangeInt(int min, int max, char random_sign);
EngUInt32 EngMiscRandRangeULong(EngUInt32 min, EngUInt32 max);
int EngMiscRandSign();
char EngMiscRandChance(int n);
char EngMiscRand1InN(int n);

// Comparison and stepping.
char EngMiscFloatsAreNearlyEqual(float a, float b);
char EngMiscFloatsAreQuiteNearlyEqual(float a, float b);
void EngMiscKeepInRangeFloat(float *value, float min, float max);
char EngMiscMoveFloatAtSpeed(float *value, float target, float step);
char EngMiscChangeVariableAtSpeedToDesiredAmount(float *value, float target, float step);
char EngMiscChangeVariableAtSpeedToDesiredAmount(float *value, float target, float step_up, float step_down);
char EngMiscMoveVectorAtSpeed(_Vector3d *position, const _Vector3d *target, float speed, float *fraction);
char EngMiscMoveVectorAtSpeed2(_Vector3d *position, const _Vector3d *target, float speed, float tolerance);
char EngMiscMoveVectorAtSpeed2D(_Vector2d *position, const _Vector2d *target, float speed);
char EngMiscMoveVectorAtSpeed4D(_Vector4d *position, const _Vector4d *target, float speed, float *fraction);
char EngMiscHasTimeRepeated(double *next_time, double interval);
unsigned int EngMiscGetClosestPowerOf2(unsigned int n);

// Side of a line through A and B on which P lies (the sign tells; zero is on the line).
float EngMiscGetSideOfLinePointIsOn2D(const _Vector2d *a, const _Vector2d *b, const _Vector2d *p);
float EngMiscGetSideOfLinePointIsOn2DXZ(const _Vector3d *a, const _Vector3d *b, const _Vector3d *p);
float EngMiscGetSideOfLinePointIsOn2DPerp(const _Vector2d *a, const _Vector2d *b, const _Vector2d *p);
float EngMiscGetSideOfLinePointIsOn2DPerpXZ(const _Vector3d *a, const _Vector3d *b, const _Vector3d *p);

// Oscillators over a caller's phase (radians); cycled (may be NULL) tells of a wrap.
float EngMiscThrobEffect(float *phase, float speed, char *cycled);
float EngMiscSineWaveEffect(float *phase, float speed, char *cycled);
float EngMiscHalfSineWaveEffect(float *phase, float speed, char *cycled);
char EngMiscBounceVariable(float *value, char *direction, float min, float max, float speed);

// Animators.
float EngMiscSetupChangeVarFloat(double wait_min, double wait_max, float min, float max, char random_sign,
                                 char angle_mode, float angle_step, float speed_min, float speed_max,
                                 char random_start, _EngMiscChangeVarFloat2 *var);
void EngMiscChangeVarFloatTick(_EngMiscChangeVarFloat2 *var);
char EngMiscRestartBlendVar(_EngMiscBlendVar *var);
char EngMiscUpdateBlendVar(_EngMiscBlendVar *var);
float EngMiscSetupTraverseVar(_EngMiscTraverseVar *var, EngMiscTraverseType type, float speed);
float EngMiscTraverseVarTick(_EngMiscTraverseVar *var, char *cycled);

// The engine's colours for good news and for errors (the toolkit's popups use them).
extern _ColourRGBA eng_good_colour;
extern _ColourRGBA eng_bad_colour;

#endif

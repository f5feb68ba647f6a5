// The engine's convenience draws on an MT19937 state, as a class and on one global generator.
#include "Engine/ALL/EngRandom.h"

#include <cmath>
#include <cstring>

#include "Engine/ALL/EngDebug.h"

rk_state eng_random_main;

namespace
{
// Seeds the global generator before the program's own code runs.
struct GlobalSeeder
{
	GlobalSeeder()
	{
		memset(&eng_random_main, 0, sizeof(eng_random_main));
		rk_randomseed(&eng_random_main);
	}
} global_seeder;

// The unsigned draw is reduced modulo 2147483646, which gives 0 to 2147483645 and never a negative
// value.
EngInt32 Signed(rk_state *s) { return (EngInt32)(rk_random(s) % 2147483646u); }

// A value below |max| with a resolution that follows the size of |max|.
float DrawFloat(rk_state *s, float max, char random_sign, const char *function)
{
	float m = fabsf(max);
	float scale, step;
	// For example, a max of 5.0 gives a scale of 1000 and a step of 0.001: product 5000, a draw of
	// 0 to 4999, and a value of 0 to 4.999. From 100 up, the step is 1, so a max of 250.7 yields
	// whole numbers from 0 to 249.
	if (m < 0.01f)
		scale = 1000000.0f, step = 0.000001f;
	else if (m < 0.1f)
		scale = 100000.0f, step = 0.00001f;
	else if (m < 1.0f)
		scale = 10000.0f, step = 0.0001f;
	else if (m < 10.0f)
		scale = 1000.0f, step = 0.001f;
	else if (m < 100.0f)
		scale = 100.0f, step = 0.01f;
	else
		scale = 1.0f, step = 1.0f;

	float product = m * scale;
	// NaN, or a max below one step (0.0000005 gives a product of 0.5), returns 0 without drawing.
	if (!(product >= 1.0f))
		return 0.0f;
	EngUInt32 n = product >= 4294967295.0f ? 0xFFFFFFFFu : (EngUInt32)product;

	float value = (float)(rk_random(s) % n) * step;
	if (!(value < m))
		DebugErrorAlt(function, "Function not working properly");
	// The sign flip costs a second draw only when random_sign is set; the value is negated when
	// the low bit is 0.
	if (random_sign && !(rk_random(s) & 1))
		value = -value;
	return value;
}

EngInt8 Sign(rk_state *s) { return (rk_random(s) & 1) ? 1 : -1; }

char Chance(rk_state *s, int n)
{
	if (n < 1)
		return 0;
	// For example, n=3 takes the draw modulo 4, giving 0 to 3, and fails only on 0, so it succeeds
	// 3 times in 4. In general the chance is n/(n+1), and n below 1 never succeeds.
	return (rk_random(s) % ((EngUInt32)n + 1u)) != 0 ? 1 : 0;
}

float RangeFloat(rk_state *s, float min, float max, char random_sign, const char *function)
{
	// The result lies in [min, max) with the resolution of the span max-min. With random_sign, the
	// whole sum, min included, may be negated.
	if (min < max)
	{
		float value = min + DrawFloat(s, max - min, 0, function);
		if (random_sign && (rk_random(s) & 1))
			value = -value;
		return value;
	}
	// An empty or inverted range returns min, or -min when the low bit of a draw is 0.
	if (random_sign && !(rk_random(s) & 1))
		return -min;
	return min;
}
} // namespace

EngRandom::EngRandom()
{
	memset(&m_state, 0, sizeof(m_state));
	rk_randomseed(&m_state);
}

EngRandom::EngRandom(EngUInt32 seed)
{
	memset(&m_state, 0, sizeof(m_state));
	rk_seed(seed, &m_state);
}

int EngRandom::Init() { return rk_randomseed(&m_state); }
void EngRandom::InitWithSeed(EngUInt32 seed) { rk_seed(seed, &m_state); }
EngUInt32 EngRandom::RandomUnsigned() { return rk_random(&m_state); }
EngInt32 EngRandom::RandomSigned() { return Signed(&m_state); }
// __PRETTY_FUNCTION__ makes DrawFloat's error name this public entry point rather than the helper.
float EngRandom::RandomFloat(float max, char random_sign) { return DrawFloat(&m_state, max, random_sign, __PRETTY_FUNCTION__); }
EngInt8 EngRandom::RandomSign() { return Sign(&m_state); }
char EngRandom::RandomChance(int n) { return Chance(&m_state, n); }
float EngRandom::RandomRangeFloat(float min, float max, char random_sign)
{
	return RangeFloat(&m_state, min, max, random_sign, __PRETTY_FUNCTION__);
}

int EngRandomInit() { return rk_randomseed(&eng_random_main); }
void EngRandomInitWithSeed(EngUInt32 seed) { rk_seed(seed, &eng_random_main); }
EngUInt32 EngRandomUnsigned() { return rk_random(&eng_random_main); }
EngInt32 EngRandomSigned() { return Signed(&eng_random_main); }
float EngRandomFloat(float max, char random_sign) { return DrawFloat(&eng_random_main, max, random_sign, __PRETTY_FUNCTION__); }
EngInt8 EngRandomSign() { return Sign(&eng_random_main); }
char EngRandomChance(int n) { return Chance(&eng_random_main, n); }
float EngRandomRangeFloat(float min, float max, char random_sign)
{
	return RangeFloat(&eng_random_main, min, max, random_sign, __PRETTY_FUNCTION__);
}

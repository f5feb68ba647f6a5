// The engine's own pseudo-random generator: MT19937 with its standard seeding and tempering,
// the rk_ core routines, a class with the engine's convenience draws and a global generator.
#ifndef ENG_RANDOM_H
#define ENG_RANDOM_H

#include <stddef.h>

#include "Engine/ALL/EngTypes.h"

#define RK_STATE_LEN 624

// One generator state; position 624 means the key is regenerated before the next draw.
struct rk_state
{
	EngUInt32 key[RK_STATE_LEN];
	EngInt32 pos;
	EngInt32 has_gauss;
	double gauss;
};

// Core routines; the state comes last.
void rk_seed(EngUInt32 seed, rk_state *state);
int rk_randomseed(rk_state *state); // 0: entropy device read, 1: fell back to the clock
EngUInt32 rk_random(rk_state *state);
EngUInt32 rk_long(rk_state *state);  // 31 bits
EngUInt32 rk_ulong(rk_state *state); // 32 bits
EngUInt32 rk_interval(EngUInt32 max, rk_state *state);
double rk_double(rk_state *state);
void rk_fill(void *buffer, size_t size, rk_state *state);
int rk_devfill(void *buffer, size_t size, int strong);
int rk_altfill(void *buffer, size_t size, int strong, rk_state *state);
double rk_gauss(rk_state *state);

class EngRandom
{
public:
	EngRandom();
	explicit EngRandom(EngUInt32 seed);

	int Init();
	void InitWithSeed(EngUInt32 seed);

	EngUInt32 RandomUnsigned();
	EngInt32 RandomSigned();
	float RandomFloat(float max, char random_sign);
	EngInt8 RandomSign();
	char RandomChance(int n);
	float RandomRangeFloat(float min, float max, char random_sign);

	rk_state *GetState() { return &m_state; }

private:
	rk_state m_state;
};

// The global generator, seeded from the system before main runs.
extern rk_state eng_random_main;

int EngRandomInit();
void EngRandomInitWithSeed(EngUInt32 seed);
EngUInt32 EngRandomUnsigned();
EngInt32 EngRandomSigned();
float EngRandomFloat(float max, char random_sign);
EngInt8 EngRandomSign();
char EngRandomChance(int n);
float EngRandomRangeFloat(float min, float max, char random_sign);

#endif

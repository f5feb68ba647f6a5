// The MT19937 core: seeding, drawing, bounded integers, doubles, fills and normal values.
#include "Engine/ALL/EngRandom.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/time.h>
#include <unistd.h>

namespace
{
const int kShift = 397;
const EngUInt32 kMatrixA = 0x9908B0DFu;
const EngUInt32 kUpperMask = 0x80000000u;
const EngUInt32 kLowerMask = 0x7FFFFFFFu;

// Thomas Wang's 32-bit integer hash, to spread the fallback seed's sources.
EngUInt32 Hash(EngUInt32 key)
{
	key += ~(key << 15);
	key ^= (key >> 10);
	key += (key << 3);
	key ^= (key >> 6);
	key += ~(key << 11);
	key ^= (key >> 16);
	return key;
}

// Rebuilds all 624 words in place, in three ranges so that index i + 397 wraps around. The first
// 227 words read ahead into words not yet rebuilt. The next 396 read key[i - 227], which this pass
// has already rebuilt. The last word pairs with key[0] and reads key[396]. Resetting pos makes the
// next draw read key[0].
void Regenerate(rk_state *state)
{
	EngUInt32 *key = state->key;
	int i;
	for (i = 0; i < RK_STATE_LEN - kShift; i++)
	{
		EngUInt32 y = (key[i] & kUpperMask) | (key[i + 1] & kLowerMask);
		key[i] = key[i + kShift] ^ (y >> 1) ^ ((y & 1) ? kMatrixA : 0);
	}
	for (; i < RK_STATE_LEN - 1; i++)
	{
		EngUInt32 y = (key[i] & kUpperMask) | (key[i + 1] & kLowerMask);
		key[i] = key[i + (kShift - RK_STATE_LEN)] ^ (y >> 1) ^ ((y & 1) ? kMatrixA : 0);
	}
	EngUInt32 y = (key[RK_STATE_LEN - 1] & kUpperMask) | (key[0] & kLowerMask);
	key[RK_STATE_LEN - 1] = key[kShift - 1] ^ (y >> 1) ^ ((y & 1) ? kMatrixA : 0);
	state->pos = 0;
}
} // namespace

void rk_seed(EngUInt32 seed, rk_state *state)
{
	state->key[0] = seed;
	for (EngUInt32 i = 1; i < RK_STATE_LEN; i++)
		state->key[i] = 1812433253u * (state->key[i - 1] ^ (state->key[i - 1] >> 30)) + i;
	// Setting pos to 624 forces Regenerate on the first rk_random. Clearing has_gauss drops any
	// normal value cached under the previous seed.
	state->pos = RK_STATE_LEN;
	state->has_gauss = 0;
	state->gauss = 0;
}

int rk_randomseed(rk_state *state)
{
	// Reads the non-blocking device into the whole key. Only a full read counts; a failed open or
	// a short read falls through to the clock seed below.
	if (rk_devfill(state->key, sizeof(state->key), 0) == 0)
	{
		// The top bit keeps the key from being all zero.
		state->key[0] |= 0x80000000u;
		state->pos = RK_STATE_LEN;
		state->has_gauss = 0;
		state->gauss = 0;
		return 0;
	}
	struct timeval tv;
	gettimeofday(&tv, nullptr);
	// The fallback hashes the process id, seconds, microseconds and processor clock separately,
	// XORs them, and passes the result through the ordinary seeding.
	rk_seed(Hash((EngUInt32)getpid()) ^ Hash((EngUInt32)tv.tv_sec) ^ Hash((EngUInt32)tv.tv_usec) ^
	            Hash((EngUInt32)clock()),
	        state);
	return 1;
}

EngUInt32 rk_random(rk_state *state)
{
	// Any pos outside 0..623, not only 624, triggers a rebuild before the word is read and
	// tempered.
	if (state->pos >= RK_STATE_LEN || state->pos < 0)
		Regenerate(state);
	EngUInt32 y = state->key[state->pos++];
	y ^= (y >> 11);
	y ^= (y << 7) & 0x9D2C5680u;
	y ^= (y << 15) & 0xEFC60000u;
	y ^= (y >> 18);
	return y;
}

EngUInt32 rk_long(rk_state *state) { return rk_random(state) >> 1; }

EngUInt32 rk_ulong(rk_state *state) { return rk_random(state); }

EngUInt32 rk_interval(EngUInt32 max, rk_state *state)
{
	if (max == 0)
		return 0;
	// Copies the highest set bit into every lower bit, giving the smallest all-ones mask covering
	// max, which is inclusive. Example: max 5 (101) gives mask 7; draws of 6 or 7 are rejected and
	// redrawn, so 0..5 stay equally likely, and on average fewer than half of all draws are
	// rejected.
	EngUInt32 mask = max;
	mask |= mask >> 1;
	mask |= mask >> 2;
	mask |= mask >> 4;
	mask |= mask >> 8;
	mask |= mask >> 16;
	EngUInt32 value;
	while ((value = (rk_random(state) & mask)) > max)
	{
	}
	return value;
}

double rk_double(rk_state *state)
{
	// a keeps 27 bits and b keeps 26, so a * 2^26 + b is a 53-bit integer. Dividing by 2^53 puts
	// the result in [0, 1), and it never reaches 1.
	EngUInt32 a = rk_random(state) >> 5;
	EngUInt32 b = rk_random(state) >> 6;
	return (a * 67108864.0 + b) / 9007199254740992.0;
}

void rk_fill(void *buffer, size_t size, rk_state *state)
{
	unsigned char *bytes = (unsigned char *)buffer;
	for (; size >= 4; size -= 4)
	{
		EngUInt32 r = rk_random(state);
		*bytes++ = r & 0xFF;
		*bytes++ = (r >> 8) & 0xFF;
		*bytes++ = (r >> 16) & 0xFF;
		*bytes++ = (r >> 24) & 0xFF;
	}
	// A tail of 1 to 3 bytes comes from one extra draw, lowest byte first; the unused high bits
	// are discarded.
	if (size == 0)
		return;
	EngUInt32 r = rk_random(state);
	for (; size; r >>= 8, size--)
		*bytes++ = (unsigned char)(r & 0xFF);
}

int rk_devfill(void *buffer, size_t size, int strong)
{
	FILE *f = fopen(strong ? "/dev/random" : "/dev/urandom", "rb");
	if (!f)
		return 1;
	size_t done = fread(buffer, 1, size, f);
	fclose(f);
	// 0 only when every requested byte was read; 1 for a failed open or a short read.
	return done == size ? 0 : 1;
}

int rk_altfill(void *buffer, size_t size, int strong, rk_state *state)
{
	// When the device fails, the buffer is filled from the generator instead, and the nonzero
	// result tells the caller which source was used.
	int result = rk_devfill(buffer, size, strong);
	if (result)
		rk_fill(buffer, size, state);
	return result;
}

double rk_gauss(rk_state *state)
{
	if (state->has_gauss)
	{
		state->has_gauss = 0;
		return state->gauss;
	}
	double x1, x2, r2;
	do
	{
		x1 = 2.0 * rk_double(state) - 1.0;
		x2 = 2.0 * rk_double(state) - 1.0;
		r2 = x1 * x1 + x2 * x2;
	} while (r2 >= 1.0 || r2 == 0.0);
	double f = sqrt(-2.0 * log(r2) / r2);
	state->gauss = f * x1;
	state->has_gauss = 1;
	return f * x2;
}

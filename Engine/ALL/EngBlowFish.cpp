// The Blowfish algorithm as published: 16 Feistel rounds over two 32-bit halves.

#include "Engine/ALL/EngBlowFish.h"

#include <string.h>

// The round function adds the S-box entries for x's top two bytes, XORs in the third, then adds
// the fourth. The additions wrap modulo 2^32.
static inline EngUInt32 BlowFishF(const BlowFishCtx *ctx, EngUInt32 x)
{
	EngUInt32 h = ctx->S[0][x >> 24] + ctx->S[1][(x >> 16) & 255];
	return (h ^ ctx->S[2][(x >> 8) & 255]) + ctx->S[3][x & 255];
}

// The 16 Feistel rounds with the P-array walked from `first` by `step`: forwards to encrypt,
// backwards to decrypt.
static void BlowFishRounds(const BlowFishCtx *ctx, EngUInt32 *left, EngUInt32 *right, int first, int step)
{
	EngUInt32 l = *left, r = *right, t;
	int i = first;
	// After 16 rounds i has moved 16 steps. Encryption ends at i=16 and whitens with P[16] and
	// P[17]. Decryption starts at 17, ends at i=1, and whitens with P[1] and P[0].
	for (int round = 0; round < 16; round++, i += step)
	{
		l ^= ctx->P[i];
		r ^= BlowFishF(ctx, l);
		t = l;
		l = r;
		r = t;
	}
	// Undo the last swap.
	t = l;
	l = r;
	r = t;
	r ^= ctx->P[i];
	l ^= ctx->P[i + step];
	*left = l;
	*right = r;
}

void BlowFishEncrypt(const BlowFishCtx *ctx, EngUInt32 *left, EngUInt32 *right)
{
	BlowFishRounds(ctx, left, right, 0, 1);
}

void BlowFishDecrypt(const BlowFishCtx *ctx, EngUInt32 *left, EngUInt32 *right)
{
	BlowFishRounds(ctx, left, right, 17, -1);
}

void BlowFishInit(BlowFishCtx *ctx, const unsigned char *key, EngInt32 key_length)
{
	memcpy(ctx->S, blowfish_init_s, sizeof(ctx->S));

	int k = 0;
	for (int i = 0; i < 18; i++)
	{
		EngUInt32 data = 0;
		for (int j = 0; j < 4; j++)
		{
			// Key bytes repeat big-endian across 18 words. A 5-byte key k0..k4 gives P[0]=k0k1k2k3
			// and P[1]=k4k0k1k2. An empty key XORs in zero.
			data = (data << 8) | (key_length > 0 ? key[k] : 0);
			if (key_length > 0 && ++k >= key_length)
				k = 0;
		}
		ctx->P[i] = blowfish_init_p[i] ^ data;
	}

	// l and r carry over through all 521 encryptions (9 for P, 512 for the S-boxes). Each one uses
	// entries that were just replaced, so the filling order is part of the schedule.
	EngUInt32 l = 0, r = 0;
	for (int i = 0; i < 18; i += 2)
	{
		BlowFishEncrypt(ctx, &l, &r);
		ctx->P[i] = l;
		ctx->P[i + 1] = r;
	}
	for (int box = 0; box < 4; box++)
	{
		for (int j = 0; j < 256; j += 2)
		{
			BlowFishEncrypt(ctx, &l, &r);
			ctx->S[box][j] = l;
			ctx->S[box][j + 1] = r;
		}
	}
}

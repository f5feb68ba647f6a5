// The published Blowfish block cipher: key schedule and one-block encryption and decryption.
#ifndef ENG_BLOWFISH_H
#define ENG_BLOWFISH_H

#include "Engine/ALL/EngTypes.h"

// The key schedule: the P-array, then four S-boxes. Built afresh for every call.
struct BlowFishCtx
{
	EngUInt32 P[18];
	EngUInt32 S[4][256];
};

extern const EngUInt32 blowfish_init_p[18];
extern const EngUInt32 blowfish_init_s[4][256];

void BlowFishInit(BlowFishCtx *ctx, const unsigned char *key, EngInt32 key_length);
void BlowFishEncrypt(const BlowFishCtx *ctx, EngUInt32 *left, EngUInt32 *right);
void BlowFishDecrypt(const BlowFishCtx *ctx, EngUInt32 *left, EngUInt32 *right);

#endif

// Blowfish in ECB mode over a buffer, each block two big-endian 32-bit halves.

#include "Engine/ALL/EngBlowFish.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngEncryption.h"

#include <string.h>

static inline EngUInt32 ReadBigEndian32(const unsigned char *p)
{
	return ((EngUInt32)p[0] << 24) | ((EngUInt32)p[1] << 16) | ((EngUInt32)p[2] << 8) | (EngUInt32)p[3];
}

static inline void WriteBigEndian32(unsigned char *p, EngUInt32 v)
{
	p[0] = (unsigned char)(v >> 24);
	p[1] = (unsigned char)(v >> 16);
	p[2] = (unsigned char)(v >> 8);
	p[3] = (unsigned char)v;
}

// Runs the cipher in place over each whole 8-byte block, reading and writing each half most
// significant byte first; bytes past the last whole block stay as they are, so a size of 20
// changes bytes 0 to 15 and leaves bytes 16 to 19. Returns 1, or logs under function and returns 0
// when data is null or shorter than 8 bytes, or the key is missing or under 8 characters.
static char BlowfishOverBuffer(const char *function, const char *key, void *data, EngUInt32 size, char encrypt)
{
	if (data == NULL || size < 8)
	{
		DebugErrorAlt(function, "Invalid data (must be at least 8 bytes long).");
		return 0;
	}
	size_t key_length = key ? strlen(key) : 0;
	if (key_length < 8)
	{
		DebugErrorAlt(function, "Invalid key.");
		return 0;
	}

	BlowFishCtx ctx;
	// The key is taken as a C string, so only the bytes before its first zero enter the schedule.
	BlowFishInit(&ctx, (const unsigned char *)key, (EngInt32)key_length);

	unsigned char *bytes = (unsigned char *)data;
	// o + 8 <= size stops before a partial block, so nothing past the end is read.
	for (EngUInt32 o = 0; o + 8 <= size; o += 8)
	{
		EngUInt32 l = ReadBigEndian32(bytes + o);
		EngUInt32 r = ReadBigEndian32(bytes + o + 4);
		if (encrypt)
			BlowFishEncrypt(&ctx, &l, &r);
		else
			BlowFishDecrypt(&ctx, &l, &r);
		WriteBigEndian32(bytes + o, l);
		WriteBigEndian32(bytes + o + 4, r);
	}
	// The key schedule is key material: do not leave it on the stack.
	memset(&ctx, 0, sizeof(ctx));
	return 1;
}

char EngEncryptionEncryptDataUsingBlowfishEncryption(const char *key, void *data, EngUInt32 size)
{
	return BlowfishOverBuffer(ENG_FUNC, key, data, size, 1);
}

char EngEncryptionDecryptDataUsingBlowfishEncryption(const char *key, void *data, EngUInt32 size)
{
	return BlowfishOverBuffer(ENG_FUNC, key, data, size, 0);
}

char EngEncryptionEncryptDataUsingBlowfishEncryptionNew(const char *key, void *data, EngUInt32 size)
{
	return BlowfishOverBuffer(ENG_FUNC, key, data, size, 1);
}

char EngEncryptionDecryptDataUsingBlowfishEncryptionNew(const char *key, void *data, EngUInt32 size)
{
	return BlowfishOverBuffer(ENG_FUNC, key, data, size, 0);
}

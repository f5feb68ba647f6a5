// Deflate and inflate over zlib, each one call over whole buffers.

#include "Engine/ALL/Compression/EngZlib.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"

#include <string.h>
#include <zlib.h>

// Inflate output grows in windows of this many bytes.
#define ENG_ZLIB_INFLATE_STEP 1024

// Deflate cannot do better than about 1032 output bytes per input byte (a 258-byte match in two
// bits), so no stream that a deflater produced inflates beyond this many bytes per input byte.
// The limit still bounds what a damaged or hostile stream can claim.
#define ENG_ZLIB_INFLATE_MAX_RATIO 1040

// Fails only when the runtime zlib version string does not begin with '1'; any other difference
// from ENG_ZLIB_EXPECTED_VERSION is logged as a warning and the check still passes.
static char CheckZlibVersion(const char *function, const char *mismatch_text)
{
	const char *version = zlibVersion();
	if (version == NULL || version[0] != '1')
	{
		DebugErrorAlt(function, mismatch_text, version ? version : "", ENG_ZLIB_EXPECTED_VERSION);
		return 0;
	}
	if (strcmp(version, ENG_ZLIB_EXPECTED_VERSION) != 0)
		DebugWarning(function, "warning: different zlib version (%s vs %s)", version, ENG_ZLIB_EXPECTED_VERSION);
	return 1;
}

char EngZlibDeflateData(const void *in, EngUInt32 in_size, void *out, EngUInt32 *out_size, EngInt32 level, char gzip)
{
	if (!CheckZlibVersion(ENG_FUNC, "incopatible zlib versions (%s vs %s)"))
		return 0;
	if (in == NULL || out == NULL || out_size == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	// Both negative levels and levels above 9 become 9, maximum compression.
	if (level < 0)
		level = 9;
	if (level > 9)
		level = 9;

	z_stream strm;
	memset(&strm, 0, sizeof(strm));
	// windowBits 31 is a 15-bit window plus 16, which makes zlib write the gzip wrapper; memory
	// level 8 and the default strategy match what deflateInit uses.
	int err = gzip ? deflateInit2(&strm, level, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) : deflateInit(&strm, level);
	if (err != Z_OK)
	{
		DebugErrorAlt(ENG_FUNC, "deflateInit() error %d", err);
		return 0;
	}

	EngUInt32 capacity = *out_size;
	strm.next_in = (Bytef *)in;
	strm.avail_in = in_size;
	strm.next_out = (Bytef *)out;
	strm.avail_out = capacity;

	// One Z_FINISH call has to finish the stream: Z_STREAM_END means everything fit, while Z_OK
	// means the output space ran out first.
	err = deflate(&strm, Z_FINISH);
	if (err != Z_STREAM_END)
	{
		if (err == Z_OK)
			DebugErrorAlt(ENG_FUNC, "out buffer not big enough");
		else
			DebugErrorAlt(ENG_FUNC, "deflate() error %d", err);
		deflateEnd(&strm);
		return 0;
	}
	if (strm.avail_in != 0)
	{
		DebugErrorAlt(ENG_FUNC, "deflate() internal error 1");
		deflateEnd(&strm);
		return 0;
	}
	uLong total = strm.total_out;
	err = deflateEnd(&strm);
	if (err != Z_OK)
	{
		DebugErrorAlt(ENG_FUNC, "deflateEnd() error: %d", err);
		return 0;
	}
	if (total > capacity)
	{
		DebugErrorAlt(ENG_FUNC, "deflate() internal error 2");
		return 0;
	}
	*out_size = (EngUInt32)total;
	return 1;
}

void *EngZlibInflateData(const void *in, EngUInt32 in_size, EngUInt32 *out_size, char gzip)
{
	if (out_size)
		*out_size = 0;
	if (!CheckZlibVersion(ENG_FUNC, "innormalatible zlib versions (%s vs %s)"))
		return NULL;
	if (in == NULL || in_size == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return NULL;
	}

	z_stream strm;
	memset(&strm, 0, sizeof(strm));
	strm.next_in = (Bytef *)in;
	strm.avail_in = in_size;
	int err = gzip ? inflateInit2(&strm, 31) : inflateInit(&strm);
	if (err != Z_OK)
	{
		DebugErrorAlt(ENG_FUNC, "inflateInit() error %d", err);
		return NULL;
	}

	// With 10 input bytes the limit is 10400, so the loop gives up after filling 11 windows, 11264
	// bytes.
	const unsigned long long limit = (unsigned long long)in_size * ENG_ZLIB_INFLATE_MAX_RATIO;
	unsigned char *buffer = NULL;
	size_t rounds = 0;
	for (;;)
	{
		rounds++;
		// Each round adds one window; the one byte beyond the windows is reserved for the zero
		// written after the data.
		size_t size = rounds * ENG_ZLIB_INFLATE_STEP + 1;
		unsigned char *grown = (unsigned char *)(buffer ? EngRealloc(buffer, size, "EngZlibInflateData")
		                                                : EngMalloc(size, "EngZlibInflateData", 0));
		if (grown == NULL)
		{
			EngFree(buffer, 0, NULL);
			inflateEnd(&strm);
			return NULL;
		}
		buffer = grown;
		// Another window is only requested once the previous one was filled, so this offset equals
		// the bytes inflated so far.
		strm.next_out = buffer + (rounds - 1) * ENG_ZLIB_INFLATE_STEP;
		strm.avail_out = ENG_ZLIB_INFLATE_STEP;

		err = inflate(&strm, Z_FINISH);
		// Only a full window with no error beyond lack of space means more output may follow;
		// every other result, Z_STREAM_END included, leaves the loop to be judged below.
		char out_of_space = strm.avail_out == 0 && (err == Z_OK || err == Z_BUF_ERROR);
		if (!out_of_space)
			break;
		if ((unsigned long long)rounds * ENG_ZLIB_INFLATE_STEP > limit)
		{
			DebugErrorAlt(ENG_FUNC, "buffer overrun");
			EngFree(buffer, 1, NULL);
			inflateEnd(&strm);
			return NULL;
		}
	}

	if (err != Z_STREAM_END)
	{
		if (err == Z_OK)
			DebugErrorAlt(ENG_FUNC, "out buffer not big enough");
		else
			DebugErrorAlt(ENG_FUNC, "inflate() error %d [%s]", err, strm.msg ? strm.msg : "");
		EngFree(buffer, 1, NULL);
		inflateEnd(&strm);
		return NULL;
	}
	// Input left over after the end of the stream counts as failure.
	if (strm.avail_in != 0)
	{
		DebugErrorAlt(ENG_FUNC, "inflate() internal error 1");
		EngFree(buffer, 1, NULL);
		inflateEnd(&strm);
		return NULL;
	}
	uLong total = strm.total_out;
	err = inflateEnd(&strm);
	if (err != Z_OK)
	{
		DebugErrorAlt(ENG_FUNC, "inflateEnd() error: %d", err);
		EngFree(buffer, 1, NULL);
		return NULL;
	}
	if (out_size)
		*out_size = (EngUInt32)total;
	// total is at most rounds times the window size, so this lands in the reserved byte.
	buffer[total] = 0;
	return buffer;
}

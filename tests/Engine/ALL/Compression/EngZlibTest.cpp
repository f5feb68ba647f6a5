// The deflate and inflate wrappers against the zlib library itself.

#include "Engine/ALL/Compression/EngZlib.h"
#include "Engine/ALL/EngMemory.h"
#include "tests/Engine/ALL/DataTestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

// Checks the engine's zlib wrappers against the linked zlib library. Deflate output must match
// compress2 byte for byte at each level, and both the zlib and gzip wrappers must round-trip.
// Too-small buffers, wrong wrappers, damaged streams and null arguments must fail with the logged
// texts; the failure tests create a LogCapture first so those lines can be searched. Buffers
// returned by the inflate wrapper are released with EngFree. SampleData cycles a 24-character text
// and raises each byte by (i / 97) % 3, so byte 100 is character 4 of the text plus 1, and the
// data repeats without one short period.
static std::vector<unsigned char> SampleData(size_t size)
{
	std::vector<unsigned char> data(size);
	for (size_t i = 0; i < size; i++)
		data[i] = (unsigned char)("Tarvo Tarvo racing line "[i % 24] + (i / 97) % 3);
	return data;
}

TEST(EngZlib, DeflateMatchesZlibAtEveryLevel)
{
	std::vector<unsigned char> data = SampleData(5000);
	for (int level = -1; level <= 9; level++)
	{
		uLongf expected_size = compressBound(data.size());
		std::vector<unsigned char> expected(expected_size);
		// zlib's own one-shot compress2 gives the reference bytes; a level of -1 is compared with
		// level 9, so the wrapper is expected to treat a negative level as 9 rather than as zlib's
		// default.
		ASSERT_EQ(Z_OK, compress2(expected.data(), &expected_size, data.data(), data.size(), level < 0 ? 9 : level));

		std::vector<unsigned char> out(10000);
		// On entry size holds the output capacity, 10000 here; after success it holds the
		// compressed length, which must equal compress2's.
		EngUInt32 size = (EngUInt32)out.size();
		ASSERT_EQ(1, EngZlibDeflateData(data.data(), (EngUInt32)data.size(), out.data(), &size, level, 0));
		ASSERT_EQ(expected_size, size) << "level " << level;
		EXPECT_EQ(0, memcmp(expected.data(), out.data(), size)) << "level " << level;
	}
}

TEST(EngZlib, RepeatedCharacterRoundTripsWithBothWrappers)
{
	std::vector<unsigned char> data(1000, 'x');
	for (char gzip = 0; gzip <= 1; gzip++)
	{
		unsigned char out[2000];
		EngUInt32 size = sizeof(out);
		ASSERT_EQ(1, EngZlibDeflateData(data.data(), 1000, out, &size, 9, gzip));
		EXPECT_LT(size, 100u);
		// The first byte tells the wrappers apart: zlib streams made with the default window start
		// with 0x78, gzip streams with the magic byte 0x1F.
		if (gzip)
			EXPECT_EQ(0x1F, out[0]);
		else
			EXPECT_EQ(0x78, out[0]);

		EngUInt32 inflated_size = 0;
		unsigned char *inflated = (unsigned char *)EngZlibInflateData(out, size, &inflated_size, gzip);
		ASSERT_NE(nullptr, inflated);
		EXPECT_EQ(1000u, inflated_size);
		EXPECT_EQ(0, memcmp(inflated, data.data(), 1000));
		// The returned buffer holds one extra zero byte past the reported length, so it also ends
		// like a C string.
		EXPECT_EQ(0, inflated[1000]);
		EngFree(inflated, 1, NULL);
	}
}

TEST(EngZlib, OutputThatDoesNotFitFailsAndKeepsTheCapacity)
{
	const unsigned char data[8] = {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7};
	uLongf needed = compressBound(8);
	std::vector<unsigned char> probe(needed);
	ASSERT_EQ(Z_OK, compress2(probe.data(), &needed, data, 8, 9));
	// zlib needs 17 bytes for these 8 distinct bytes at level 9, one more than the 16-byte buffer
	// used below.
	ASSERT_EQ(17u, needed);

	LogCapture log;
	unsigned char out[16];
	EngUInt32 size = 16;
	EXPECT_EQ(0, EngZlibDeflateData(data, 8, out, &size, 9, 0));
	EXPECT_TRUE(log.Contains("out buffer not big enough"));
	// On failure the size is left at the capacity passed in, not set to zero or to the needed
	// length.
	EXPECT_EQ(16u, size);
}

TEST(EngZlib, WrongWrapperAndDamagedStreamsFail)
{
	std::vector<unsigned char> data = SampleData(3000);
	unsigned char out[4000];
	EngUInt32 size = sizeof(out);
	ASSERT_EQ(1, EngZlibDeflateData(data.data(), 3000, out, &size, 9, 0));

	LogCapture log;
	EngUInt32 inflated_size = 77;
	// A zlib stream inflated as gzip fails, returns null and sets the size to 0, overwriting the
	// 77 set above.
	EXPECT_EQ(nullptr, EngZlibInflateData(out, size, &inflated_size, 1));
	EXPECT_EQ(0u, inflated_size);
	EXPECT_TRUE(log.Contains("inflate() error"));

	log.Clear();
	EXPECT_EQ(nullptr, EngZlibInflateData(out, size / 2, &inflated_size, 0));
	EXPECT_TRUE(log.Contains("inflate() error"));

	log.Clear();
	unsigned char with_tail[4100];
	memcpy(with_tail, out, size);
	memcpy(with_tail + size, "junk", 4);
	// A complete stream followed by four stray bytes is refused too, with a different log text
	// than a wrong wrapper or a cut stream.
	EXPECT_EQ(nullptr, EngZlibInflateData(with_tail, size + 4, &inflated_size, 0));
	EXPECT_TRUE(log.Contains("inflate() internal error 1"));
}

TEST(EngZlib, EverythingItDeflatesInflatesAgain)
{
	// Highly repetitive data deflates far beyond a hundredfold; it must still come back.
	for (size_t size : {5000u, 3000u, 200000u, 1024u, 1025u, 2048u})
	{
		std::vector<unsigned char> data(size, 0);
		// Zero-filled input packs far smaller than size + 100, so the output buffer never limits
		// deflate here.
		std::vector<unsigned char> out(size + 100);
		EngUInt32 packed = (EngUInt32)out.size();
		ASSERT_EQ(1, EngZlibDeflateData(data.data(), (EngUInt32)size, out.data(), &packed, 9, 0));
		EngUInt32 inflated_size = 0;
		unsigned char *inflated = (unsigned char *)EngZlibInflateData(out.data(), packed, &inflated_size, 0);
		ASSERT_NE(nullptr, inflated) << size;
		EXPECT_EQ(size, inflated_size);
		EXPECT_EQ(0, memcmp(inflated, data.data(), size));
		EngFree(inflated, 1, NULL);
	}
}

TEST(EngZlib, OtherLibraryVersionOfTheSameMajorWarnsOncePerCall)
{
	LogCapture log;
	std::vector<unsigned char> data = SampleData(100);
	unsigned char out[400];
	EngUInt32 size = sizeof(out);
	ASSERT_EQ(1, EngZlibDeflateData(data.data(), 100, out, &size, 9, 0));
	// Each deflate call logs the version warning exactly once when the linked library's version
	// text differs from ENG_ZLIB_EXPECTED_VERSION, and not at all when it matches.
	int expected = strcmp(zlibVersion(), ENG_ZLIB_EXPECTED_VERSION) == 0 ? 0 : 1;
	EXPECT_EQ(expected, log.Count("warning: different zlib version (" + std::string(zlibVersion()) + " vs 1.2.5)"));
}

TEST(EngZlib, BadArgumentsFail)
{
	LogCapture log;
	EngUInt32 size = 10;
	unsigned char out[10];
	EXPECT_EQ(0, EngZlibDeflateData(NULL, 4, out, &size, 9, 0));
	// A null source makes inflate return null and also zero the size pointed to; a null size
	// pointer fails as well.
	EXPECT_EQ(nullptr, EngZlibInflateData(NULL, 4, &size, 0));
	EXPECT_EQ(0u, size);
	EXPECT_EQ(nullptr, EngZlibInflateData(out, 0, NULL, 0));
}

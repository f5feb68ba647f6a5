// Base64 against the published examples and a standard codec; Base32 packing of 5-bit values.

#include "Engine/ALL/Encoding/Base32.h"
#include "Engine/ALL/Encoding/Base64.h"
#include "tests/Engine/ALL/DataTestSupport.h"

#include <gtest/gtest.h>

#include <stdio.h>

// The codec from getInstance is deleted here, and the output is pre-filled with '?' at the encoded
// length so any position Encode leaves unwritten shows up in the comparison.
static std::string Encode64(const std::string &bytes)
{
	Base64 *codec = Base64::getInstance();
	std::string out(Base64::getEncodeLength((int)bytes.size()), '?');
	codec->Encode((const unsigned char *)bytes.data(), (int)bytes.size(), &out[0]);
	delete codec;
	return out;
}

TEST(Base64, PublishedExamples)
{
	const char *cases[][2] = {{"f", "Zg=="},     {"fo", "Zm8="},     {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},
	                          {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"abc", "YWJj"}, {"ab", "YWI="},
	                          {"a", "YQ=="}};
	Base64 codec;
	for (auto &c : cases)
	{
		EXPECT_EQ(c[1], Encode64(c[0]));
		unsigned char out[16] = {0};
		int count = -1;
		// Decode reports the byte count through its last argument, taken by reference.
		codec.Decode(c[1], (int)strlen(c[1]), out, count);
		EXPECT_EQ((int)strlen(c[0]), count);
		EXPECT_EQ(0, memcmp(out, c[0], strlen(c[0])));
	}
	// Padding follows the byte count mod 3: 4 bytes leave 1 over and need 2 '=' signs, 5 leave 2
	// and need 1, 6 need none; 6 characters decode to 6 * 3 / 4 = 4 bytes, rounded down.
	EXPECT_EQ(2, Base64::getNumberOfPaddingChars(4));
	EXPECT_EQ(1, Base64::getNumberOfPaddingChars(5));
	EXPECT_EQ(0, Base64::getNumberOfPaddingChars(6));
	EXPECT_EQ(4, Base64::getDecodeLength(6));
}

TEST(Base64, EqualsPythonsStandardCodec)
{
	// The reference encoder is a Python script under the source tree, found through
	// TARVO_SOURCE_DIR or else two folders up from the working folder.
	std::string source = getenv("TARVO_SOURCE_DIR") ? getenv("TARVO_SOURCE_DIR") : "../..";
	for (int size : {1, 2, 3, 31, 256, 1000})
	{
		std::string bytes;
		// Input bytes differ per size: for size 3 they are 3, 134 and 9 (265 masked to 8 bits).
		for (int i = 0; i < size; i++)
			bytes += (char)((i * 131 + size) & 255);
		// The bytes reach the script as upper-case hex from ToHex, so no raw byte passes through
		// the shell.
		std::string command = "/usr/bin/python3 " + source + "/tests/Engine/ALL/Compression/pack_tool.py b64 " +
		                      ToHex(bytes.data(), bytes.size());
		FILE *pipe = popen(command.c_str(), "r");
		ASSERT_NE(nullptr, pipe);
		char line[4096] = {0};
		ASSERT_NE(nullptr, fgets(line, sizeof(line), pipe));
		pclose(pipe);
		// Only the first line is read; its newline, if any, is cut so it compares with Encode64's
		// result.
		line[strcspn(line, "\n")] = 0;
		EXPECT_EQ(std::string(line), Encode64(bytes)) << size;
	}
}

TEST(Base64, DecodingEdgeCases)
{
	Base64 codec;
	unsigned char out[8] = {9, 9, 9, 9, 9, 9, 9, 9};
	int count = 42;
	// Six characters are not a whole group of four, so Decode returns without touching the count
	// or the output.
	codec.Decode("YWJjYW", 6, out, count);
	EXPECT_EQ(42, count);
	EXPECT_EQ(9, out[0]);
	codec.Decode("", 0, out, count);
	EXPECT_EQ(0, count);
	// A character outside the alphabet counts as 0; "=" only counts at the end.
	codec.Decode("!!!!", 4, out, count);
	EXPECT_EQ(3, count);
	EXPECT_EQ(0, out[0]);
	// The inner "==" does not end decoding, so eight characters still give six bytes: 'a' first
	// and 'c' last from the second group.
	codec.Decode("YQ==YWJj", 8, out, count);
	EXPECT_EQ(6, count);
	EXPECT_EQ('a', out[0]);
	EXPECT_EQ('c', out[5]);
	EXPECT_EQ(1, Base64::dummy);
	// '=' maps to 64, one past the largest 6-bit value, which keeps it apart from every data
	// character.
	EXPECT_EQ(64, Base64::BASE64_RTABLE[(unsigned char)'=']);
}

TEST(Base32, LengthsAndValues)
{
	// Each 5 input bits make one value: 5 bytes (40 bits) give 8, 1 byte gives 2, 6 bytes (48
	// bits) give 10; decoding 8 values gives 5 bytes and 2 values give 1.
	EXPECT_EQ(8, Base32::GetEncode32Length(5));
	EXPECT_EQ(2, Base32::GetEncode32Length(1));
	EXPECT_EQ(10, Base32::GetEncode32Length(6));
	EXPECT_EQ(5, Base32::GetDecode32Length(8));
	EXPECT_EQ(1, Base32::GetDecode32Length(2));

	const unsigned char one = 0xFF;
	unsigned char values[2];
	ASSERT_TRUE(Base32::Encode32(&one, 1, values));
	// 0xFF splits into 11111 (31) and its last three bits 111 padded with two zero bits, 11100
	// (28); decoding drops those padding bits.
	EXPECT_EQ(31, values[0]);
	EXPECT_EQ(28, values[1]);
	unsigned char back = 0;
	ASSERT_TRUE(Base32::Decode32(values, 2, &back));
	EXPECT_EQ(0xFF, back);
}

TEST(Base32, RoundTripThroughAnAlphabet)
{
	const unsigned char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
	unsigned char data[23];
	for (int i = 0; i < 23; i++)
		data[i] = (unsigned char)(i * 29 + 3);
	// 23 bytes are 184 bits, so 37 values, and 37 values decode back to 23 bytes.
	int n = Base32::GetEncode32Length(23);
	std::vector<unsigned char> text(n);
	ASSERT_TRUE(Base32::Encode32(data, 23, text.data()));
	// Map32 replaces each value 0-31 in place with that alphabet character and Unmap32 reverses
	// it, so between them text holds only alphabet characters.
	ASSERT_TRUE(Base32::Map32(text.data(), n, alphabet));
	for (unsigned char c : text)
		EXPECT_NE(nullptr, strchr((const char *)alphabet, c));
	ASSERT_TRUE(Base32::Unmap32(text.data(), n, alphabet));
	unsigned char back[23];
	ASSERT_EQ(23, Base32::GetDecode32Length(n));
	ASSERT_TRUE(Base32::Decode32(text.data(), n, back));
	EXPECT_EQ(0, memcmp(back, data, 23));
}

TEST(Base32, RefusesBadInput)
{
	const unsigned char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
	unsigned char values[3] = {1, 32, 2};
	// Mapping stops with false at the out-of-range 32, but the value before it has already been
	// replaced with 'B'.
	EXPECT_FALSE(Base32::Map32(values, 3, alphabet));
	EXPECT_EQ('B', values[0]);
	EXPECT_FALSE(Base32::Map32(NULL, 3, alphabet));
	EXPECT_FALSE(Base32::Unmap32(values, 0, alphabet));
	unsigned char bad[8] = {0, 0, 0, 40, 0, 0, 0, 0}, out[5];
	// A value of 40 lies outside 0-31, so decoding refuses the group.
	EXPECT_FALSE(Base32::Decode32(bad, 8, out));
	EXPECT_FALSE(Base32::Encode32(NULL, 1, out));
	unsigned char stray[2] = {'?', 'A'};
	// A character missing from the alphabet is not an error for Unmap32: it becomes 0, the same as
	// a real 'A'.
	ASSERT_TRUE(Base32::Unmap32(stray, 2, alphabet));
	EXPECT_EQ(0, stray[0]);
	EXPECT_EQ(0, stray[1]);
}

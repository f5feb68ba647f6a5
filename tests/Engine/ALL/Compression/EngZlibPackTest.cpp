// The packing chains, checked against an independent implementation of the same steps
// (Python's zlib and base64, libtomcrypt's Blowfish).

#include "Engine/ALL/Compression/EngZlibPack.h"
#include "Engine/ALL/Encoding/Base32.h"
#include "Engine/ALL/EngMemory.h"
#include "tests/Engine/ALL/DataTestSupport.h"

#include <gtest/gtest.h>
#include <tomcrypt.h>
#include <zlib.h>

#include <ctype.h>

#include <stdio.h>

// The same key goes to the engine and to the libtomcrypt reference, so their enciphered bytes can
// be compared.
static const char *pack_key = "score packing key";

// Runs the helper script through the shell and returns its standard output without trailing
// newlines, or an empty string if the pipe can't be opened. The argument is wrapped in single
// quotes, so it must hold no quote itself; the hex and Base64 texts passed here don't. Without
// TARVO_SOURCE_DIR the script is looked for two folders above the working folder.
static std::string RunPackTool(const std::string &command, const std::string &arg)
{
	std::string source = getenv("TARVO_SOURCE_DIR") ? getenv("TARVO_SOURCE_DIR") : "../..";
	std::string line = "/usr/bin/python3 " + source + "/tests/Engine/ALL/Compression/pack_tool.py " + command + " '" +
	                   arg + "'";
	FILE *pipe = popen(line.c_str(), "r");
	if (pipe == NULL)
		return "";
	std::string out;
	char buffer[4096];
	while (fgets(buffer, sizeof(buffer), pipe))
		out += buffer;
	pclose(pipe);
	while (!out.empty() && out.back() == '\n')
		out.pop_back();
	return out;
}

// libtomcrypt's Blowfish over the whole 8-byte blocks; the tail stays.
static std::vector<unsigned char> ReferenceBlowfish(const std::vector<unsigned char> &in, const char *key, bool encrypt)
{
	// The output starts as a copy of the input, so a tail shorter than one block, such as the last
	// 5 of 77 bytes, comes back unchanged. A key that Blowfish rejects gives an empty vector.
	std::vector<unsigned char> out = in;
	symmetric_key skey;
	if (blowfish_setup((const unsigned char *)key, (int)strlen(key), 0, &skey) != CRYPT_OK)
		return {};
	for (size_t o = 0; o + 8 <= out.size(); o += 8)
	{
		if (encrypt)
			blowfish_ecb_encrypt(&in[o], &out[o], &skey);
		else
			blowfish_ecb_decrypt(&in[o], &out[o], &skey);
	}
	blowfish_done(&skey);
	return out;
}

static std::vector<unsigned char> Record(size_t size)
{
	// Repeats a short JSON record until size bytes are filled; subtracting one from sizeof leaves
	// out the terminating zero.
	std::vector<unsigned char> data(size);
	const char json[] = "{\n\t\"ac\" : \"Sub\",\n\t\"ver\" : 2\n}";
	for (size_t i = 0; i < size; i++)
		data[i] = (unsigned char)json[i % (sizeof(json) - 1)];
	return data;
}

TEST(EngZlibPack, PackedTextUnpacksWithAnIndependentImplementation)
{
	std::vector<unsigned char> data = Record(77);
	char *text = EngZlibEncryptCompressAndEncodeToBase64Data(pack_key, data.data(), 77, 0, 0, NULL);
	ASSERT_NE(nullptr, text);
	// Base64's '+', '/' and '=' must already have been swapped for URL-friendly characters.
	EXPECT_EQ(nullptr, strpbrk(text, "+/="));

	// The script undoes the Base64 and the deflate, and the reference then deciphers the 77 bytes:
	// 9 whole blocks and a 5-byte tail.
	std::string ciphertext_hex = RunPackTool("unpack", text);
	std::vector<unsigned char> ciphertext = FromHex(ciphertext_hex);
	ASSERT_EQ(77u, ciphertext.size());
	EXPECT_EQ(ToHex(data.data(), 77), ToHex(ReferenceBlowfish(ciphertext, pack_key, false).data(), 77));
	EngFree(text, 1, NULL);
}

TEST(EngZlibPack, UnpacksWhatAnIndependentImplementationPacked)
{
	std::vector<unsigned char> data = Record(100);
	// The other direction: 100 bytes are enciphered as 12 blocks plus a 4-byte tail, and the
	// script deflates them and writes the Base64.
	std::vector<unsigned char> ciphertext = ReferenceBlowfish(data, pack_key, true);
	std::string text = RunPackTool("pack", ToHex(ciphertext.data(), ciphertext.size()));
	ASSERT_FALSE(text.empty());

	EngUInt32 size = 0;
	unsigned char *back = (unsigned char *)EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt(pack_key, text.c_str(), &size);
	ASSERT_NE(nullptr, back);
	EXPECT_EQ(100u, size);
	EXPECT_EQ(0, memcmp(back, data.data(), 100));
	// A zero byte follows the 100 unpacked bytes, so the result can also be read as text.
	EXPECT_EQ(0, back[100]);
	EngFree(back, 1, NULL);
}

TEST(EngZlibPack, PrefixStandsUnchangedAndLengthFollowsTheDeflatedSize)
{
	std::vector<unsigned char> data = Record(64);
	EngUInt32 compressed_size = 0;
	// Enciphering and deflating as two separate steps gives the deflated size that the packed
	// text's length must follow.
	unsigned char *ciphered = (unsigned char *)EngZlibEncryptData(pack_key, data.data(), 64);
	ASSERT_NE(nullptr, ciphered);
	unsigned char *compressed = (unsigned char *)EngZlibCompressData(ciphered, 64, &compressed_size, 0);
	ASSERT_NE(nullptr, compressed);

	// A three-character prefix is passed with its length; it may hold '+' because it is copied
	// into the output as it stands.
	char *text = EngZlibEncryptCompressAndEncodeToBase64Data(pack_key, data.data(), 64, 'x', 3, "a+b");
	ASSERT_NE(nullptr, text);
	EXPECT_EQ(0, strncmp(text, "a+b", 3));
	// Padding stays in the text as URL-friendly characters, so it is 4 characters per 3 deflated
	// bytes, rounded up: 50 deflated bytes give 3 + 68 = 71.
	EXPECT_EQ(3 + 4 * ((compressed_size + 2) / 3), strlen(text));
	EXPECT_EQ(nullptr, strpbrk(text + 3, "+/="));

	EngUInt32 size = 0;
	// Unpacking starts past the prefix, since the prefix isn't Base64.
	unsigned char *back = (unsigned char *)EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt(pack_key, text + 3, &size);
	ASSERT_NE(nullptr, back);
	EXPECT_EQ(64u, size);
	EXPECT_EQ(0, memcmp(back, data.data(), 64));
	for (void *p : {(void *)back, (void *)text, (void *)compressed, (void *)ciphered})
		EngFree(p, 1, NULL);
}

TEST(EngZlibPack, RefusalsAndTheirMessages)
{
	LogCapture log;
	std::vector<unsigned char> data = Record(16);
	// A 7-byte record and a seven-character key both fail at the enciphering step.
	EXPECT_EQ(nullptr, EngZlibEncryptCompressAndEncodeToBase64Data(pack_key, data.data(), 7, 0, 0, NULL));
	EXPECT_EQ(nullptr, EngZlibEncryptCompressAndEncodeToBase64Data("seven77", data.data(), 16, 0, 0, NULL));
	EXPECT_EQ(2, log.Count("Could not encrpyt data."));
	EXPECT_EQ(nullptr, EngZlibEncryptCompressAndEncodeToBase64Data(NULL, data.data(), 16, 0, 0, NULL));
	EXPECT_TRUE(log.Contains("No cipher"));
	EXPECT_EQ(nullptr, EngZlibEncryptCompressAndEncodeToBase64Data(pack_key, NULL, 16, 0, 0, NULL));
	EXPECT_TRUE(log.Contains("No data."));
	// A prefix without its length, or a length without a prefix, is refused.
	EXPECT_EQ(nullptr, EngZlibEncryptCompressAndEncodeToBase64Data(pack_key, data.data(), 16, 0, 0, "pre"));
	EXPECT_EQ(nullptr, EngZlibEncryptCompressAndEncodeToBase64Data(pack_key, data.data(), 16, 0, 3, NULL));
	EXPECT_EQ(2, log.Count("Bad parameters."));

	// Eight enciphered bytes rarely deflate into sixteen.
	unsigned char *ciphered = (unsigned char *)EngZlibEncryptData(pack_key, data.data(), 8);
	ASSERT_NE(nullptr, ciphered);
	// The engine's deflated size for 8 bytes is estimated with zlib at level 9, so the refusal is
	// checked only when more than 16 bytes would be needed.
	uLongf needed = compressBound(8);
	std::vector<unsigned char> probe(needed);
	ASSERT_EQ(Z_OK, compress2(probe.data(), &needed, ciphered, 8, 9));
	EngFree(ciphered, 1, NULL);
	char *text = EngZlibEncryptCompressAndEncodeToBase64Data(pack_key, data.data(), 8, 0, 0, NULL);
	if (needed > 16)
	{
		EXPECT_EQ(nullptr, text);
		EXPECT_TRUE(log.Contains("Could not delfate data."));
	}
	EngFree(text, 0, NULL);
}

TEST(EngZlibPack, UnpackingEdgeCases)
{
	LogCapture log;
	EngUInt32 size = 5;
	// Any size the caller passed in is set to 0 on failure, and this text fails without writing a
	// log message.
	EXPECT_EQ(nullptr, EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt(pack_key, "abcdef", &size));
	EXPECT_EQ(0u, size);
	EXPECT_EQ(0u, log.Size());
	// A byte outside the Base64 characters and an empty string both count as no data.
	EXPECT_EQ(nullptr, EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt(pack_key, "\xE9xyz", &size));
	EXPECT_EQ(nullptr, EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt(pack_key, "", &size));
	EXPECT_EQ(2, log.Count("No data."));
	// This text decodes to bytes that zlib can't inflate.
	EXPECT_EQ(nullptr, EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt(pack_key, "AAAAAAAA", &size));
	EXPECT_TRUE(log.Contains("Could not inflate data."));

	// No integrity check: another valid key gives other bytes of the right size.
	std::vector<unsigned char> data = Record(40);
	char *text = EngZlibEncryptCompressAndEncodeToBase64Data(pack_key, data.data(), 40, 0, 0, NULL);
	ASSERT_NE(nullptr, text);
	// Nothing checks that the key is right: any key that sets up gives 40 bytes, just not the
	// packed ones.
	unsigned char *other = (unsigned char *)EngZlibDecodeDataFromBase64UncompressItAndDecrpytIt("another key", text, &size);
	ASSERT_NE(nullptr, other);
	EXPECT_EQ(40u, size);
	EXPECT_NE(0, memcmp(other, data.data(), 40));
	EngFree(other, 1, NULL);
	EngFree(text, 1, NULL);
}

TEST(EngZlibPack, PartialChainsRoundTrip)
{
	std::vector<unsigned char> data = Record(50);
	EngUInt32 size = 0;

	// Each partial chain must undo its own steps: cipher and Base64, deflate and Base64, Base64
	// alone, cipher and deflate, and deflate alone.
	char *a = EngZlibEncryptAndEncodeToBase64Data(pack_key, data.data(), 50, 0, NULL);
	unsigned char *a_back = (unsigned char *)EngZlibDecodeDataFromBase64AndDecrpytIt(pack_key, a, &size);
	ASSERT_NE(nullptr, a_back);
	EXPECT_EQ(50u, size);
	EXPECT_EQ(0, memcmp(a_back, data.data(), 50));

	char *b = EngZlibCompressAndEncodeToBase64Data(data.data(), 50, 0);
	// Without a cipher the script's unpacking gives back the plain bytes.
	EXPECT_EQ(ToHex(data.data(), 50), RunPackTool("unpack", b));
	unsigned char *b_back = (unsigned char *)EngZlibDecodeDataFromBase64AndUncompressIt(b, (EngUInt32)strlen(b), &size);
	ASSERT_NE(nullptr, b_back);
	EXPECT_EQ(50u, size);
	EXPECT_EQ(0, memcmp(b_back, data.data(), 50));

	char *c = EngZlibEncodeDataToBase64(data.data(), 50);
	// Both Base64 functions must give the same text for the same bytes.
	char *c2 = EngZlibGetBase64StringForData(data.data(), 50);
	EXPECT_STREQ(c, c2);
	unsigned char *c_back = (unsigned char *)EngZlibDecodeDataFromBase64(c, (EngUInt32)strlen(c), &size);
	ASSERT_NE(nullptr, c_back);
	EXPECT_EQ(50u, size);
	EXPECT_EQ(0, memcmp(c_back, data.data(), 50));

	EngUInt32 packed_size = 0;
	unsigned char *d = (unsigned char *)EngZlibEncryptAndCompressData(pack_key, data.data(), 50, &packed_size, 0);
	ASSERT_NE(nullptr, d);
	unsigned char *d_back = (unsigned char *)EngZlibUncompressDataAndDecrpytIt(pack_key, d, packed_size, &size);
	ASSERT_NE(nullptr, d_back);
	EXPECT_EQ(50u, size);
	EXPECT_EQ(0, memcmp(d_back, data.data(), 50));

	unsigned char *e = (unsigned char *)EngZlibCompressData(data.data(), 50, &packed_size, 0);
	unsigned char *e_back = (unsigned char *)EngZlibUncompressData(e, packed_size, &size);
	ASSERT_NE(nullptr, e_back);
	EXPECT_EQ(50u, size);
	EXPECT_EQ(0, memcmp(e_back, data.data(), 50));

	// Nine bytes: eight enciphered, the ninth as it was.
	unsigned char *f = (unsigned char *)EngZlibEncryptData(pack_key, data.data(), 9);
	ASSERT_NE(nullptr, f);
	EXPECT_EQ(data[8], f[8]);
	EXPECT_EQ(0, f[9]);
	EXPECT_EQ(ToHex(ReferenceBlowfish(std::vector<unsigned char>(data.begin(), data.begin() + 8), pack_key, true).data(), 8),
	          ToHex(f, 8));
	unsigned char *f_back = (unsigned char *)EngZlibDecryptData(pack_key, f, 9);
	EXPECT_EQ(0, memcmp(f_back, data.data(), 9));

	LogCapture log;
	// Calls that deflate are refused when no pointer for the output size is given.
	EXPECT_EQ(nullptr, EngZlibCompressData(data.data(), 50, NULL, 0));
	EXPECT_EQ(nullptr, EngZlibEncryptAndCompressData(pack_key, data.data(), 50, NULL, 0));
	EXPECT_EQ(2, log.Count("Bad parameters."));

	for (void *p : {(void *)a, (void *)a_back, (void *)b, (void *)b_back, (void *)c, (void *)c2, (void *)c_back,
	                (void *)d, (void *)d_back, (void *)e, (void *)e_back, (void *)f, (void *)f_back})
		EngFree(p, 1, NULL);
}

TEST(EngZlibPack, StringForms)
{
	// The terminating zero is encoded as well, so this text is longer than the one
	// GetBase64StringForString makes, and its padding shows as '_'.
	char *with_zero = EngZlibEncodeStringToBase64("abc");
	EXPECT_STREQ("YWJjAA__", with_zero);
	char *without = EngZlibGetBase64StringForString("abc");
	EXPECT_STREQ("YWJj", without);
	char *decoded = EngZlibDecodeStringFromBase64("YWJjAA__");
	EXPECT_STREQ("abc", decoded);

	LogCapture log;
	// An empty string is refused here as bad parameters, but by GetBase64StringForString below as
	// no data.
	EXPECT_EQ(nullptr, EngZlibEncodeStringToBase64(""));
	EXPECT_EQ(nullptr, EngZlibDecodeStringFromBase64(NULL));
	EXPECT_EQ(2, log.Count("Bad parameters."));
	EXPECT_EQ(nullptr, EngZlibGetBase64StringForString(NULL));
	EXPECT_TRUE(log.Contains("No string."));
	EXPECT_EQ(nullptr, EngZlibGetBase64StringForString(""));
	EXPECT_TRUE(log.Contains("No data."));
	for (void *p : {(void *)with_zero, (void *)without, (void *)decoded})
		EngFree(p, 1, NULL);
}

TEST(EngZlibPack, UrlFriendlyCharactersBothWays)
{
	// Every '-', '.' and '_' turns back into '+', '/' and '=', even those that were in the text at
	// the start, so "d-e.f_g" comes back as "d+e/f=g".
	char text[] = "a+b/c=d-e.f_g";
	EngZlibConvertBase64CharsToUrlFriendlyChars(text);
	EXPECT_STREQ("a-b.c_d-e.f_g", text);
	EngZlibConvertUrlFriendlyCharsToBase64Chars(text);
	EXPECT_STREQ("a+b/c=d+e/f=g", text);
	// A null text must be accepted without a crash.
	EngZlibConvertBase64CharsToUrlFriendlyChars(NULL);
}

TEST(EngZlibPack, Base32ChainTakesTextAsAPersonTypesIt)
{
	EXPECT_EQ(32u, strlen(eng_zlib_base32_alphabet));
	// strchr finds each character at its own index, which proves that the 32 characters are all
	// different.
	for (int i = 0; i < 32; i++)
		EXPECT_EQ(strchr(eng_zlib_base32_alphabet, eng_zlib_base32_alphabet[i]), eng_zlib_base32_alphabet + i);

	// Lower case is raised and separators and signs outside the alphabet are dropped, leaving the
	// expected six characters.
	char *trimmed = EngZlibTrimBase32String("ab-c d i1O0?");
	EXPECT_STREQ("ABCDLL", trimmed);
	EngFree(trimmed, 1, NULL);
	char *empty = EngZlibTrimBase32String("");
	EXPECT_STREQ("", empty);
	EngFree(empty, 1, NULL);

	// Pack with the partial chains, then spell the deflated bytes in the engine's Base32.
	std::vector<unsigned char> data = Record(30);
	EngUInt32 packed_size = 0;
	unsigned char *packed = (unsigned char *)EngZlibEncryptAndCompressData(pack_key, data.data(), 30, &packed_size, 0);
	ASSERT_NE(nullptr, packed);
	int n = Base32::GetEncode32Length((int)packed_size);
	std::vector<unsigned char> values(n);
	ASSERT_TRUE(Base32::Encode32(packed, (int)packed_size, values.data()));
	ASSERT_TRUE(Base32::Map32(values.data(), n, (const unsigned char *)eng_zlib_base32_alphabet));
	// The spelled text mixes upper and lower case, with a dash after every fourth character and a
	// space after every eighth, the way a person might type it, so decoding has to fold case and
	// skip the separators.
	std::string typed;
	for (int i = 0; i < n; i++)
	{
		char c = (char)values[i];
		typed += (i % 2) ? (char)tolower(c) : c;
		if (i % 4 == 3)
			typed += (i % 8 == 7) ? " " : "-";
	}
	EngUInt32 size = 0;
	unsigned char *back = (unsigned char *)EngZlibDecodeDataFromBase32UncompressItAndDecrpytIt(pack_key, typed.c_str(), &size);
	ASSERT_NE(nullptr, back);
	EXPECT_EQ(30u, size);
	EXPECT_EQ(0, memcmp(back, data.data(), 30));
	EngFree(back, 1, NULL);
	EngFree(packed, 1, NULL);

	LogCapture log;
	// A text with no alphabet characters decodes to no length at all.
	EXPECT_EQ(nullptr, EngZlibDecodeDataFromBase32UncompressItAndDecrpytIt(pack_key, "?", &size));
	EXPECT_TRUE(log.Contains("No decoded len."));
	EXPECT_EQ(nullptr, EngZlibTrimBase32String(NULL));
	EXPECT_TRUE(log.Contains("Bad parameters."));
}

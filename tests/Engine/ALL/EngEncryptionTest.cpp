// Blowfish and AES counter mode against published vectors and an independent implementation.

#include "Engine/ALL/EngBlowFish.h"
#include "Engine/ALL/EngEncryption.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"
#include "tests/Engine/ALL/DataTestSupport.h"

#include <gtest/gtest.h>
#include <tomcrypt.h>

#include <fstream>

// Packs four bytes most significant first, e.g. bytes 4E F9 97 45 give 0x4EF99745, which matches
// how the vectors write each block as hex.
static EngUInt32 BigEndian32(const unsigned char *p)
{
	return ((EngUInt32)p[0] << 24) | ((EngUInt32)p[1] << 16) | ((EngUInt32)p[2] << 8) | p[3];
}

// Key, plaintext and ciphertext are hex strings, each decoded by FromHex into 8 bytes.
struct BlowfishVector
{
	const char *key, *plain, *cipher;
};

// Published Blowfish test vectors (binary keys, big-endian blocks).
static const BlowfishVector blowfish_vectors[] = {
	{"0000000000000000", "0000000000000000", "4EF997456198DD78"},
	{"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
	{"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
	{"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
	{"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
	{"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
	{"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
};

TEST(BlowFish, PrimitivesMatchPublishedVectors)
{
	for (const BlowfishVector &v : blowfish_vectors)
	{
		std::vector<unsigned char> key = FromHex(v.key), plain = FromHex(v.plain), cipher = FromHex(v.cipher);
		BlowFishCtx ctx;
		// The key length is passed in bytes, here 8.
		BlowFishInit(&ctx, key.data(), (EngInt32)key.size());
		// The 8-byte block is split into left and right halves, each read big-endian, which is the
		// order the primitives take them in.
		EngUInt32 l = BigEndian32(plain.data()), r = BigEndian32(plain.data() + 4);
		BlowFishEncrypt(&ctx, &l, &r);
		EXPECT_EQ(l, BigEndian32(cipher.data())) << v.key;
		EXPECT_EQ(r, BigEndian32(cipher.data() + 4)) << v.key;
		// Decrypting in place must give back both original halves.
		BlowFishDecrypt(&ctx, &l, &r);
		EXPECT_EQ(l, BigEndian32(plain.data()));
		EXPECT_EQ(r, BigEndian32(plain.data() + 4));
	}
}

TEST(BlowFish, BufferFormMatchesPublishedTextKeyVectors)
{
	// Vectors published with the algorithm, whose keys are texts.
	unsigned char block[8];
	memcpy(block, "BLOWFISH", 8);
	// The buffer form takes a text key, encrypts the bytes in place and returns 1 on success.
	ASSERT_EQ(1, EngEncryptionEncryptDataUsingBlowfishEncryption("abcdefghijklmnopqrstuvwxyz", block, 8));
	EXPECT_EQ("324ED0FEF413A203", ToHex(block, 8));

	std::vector<unsigned char> galt = FromHex("FEDCBA9876543210");
	ASSERT_EQ(1, EngEncryptionEncryptDataUsingBlowfishEncryptionNew("Who is John Galt?", galt.data(), 8));
	EXPECT_EQ("CC91732B8022F684", ToHex(galt.data(), 8));
	// The "New" pair must invert itself: decrypting restores the original block.
	ASSERT_EQ(1, EngEncryptionDecryptDataUsingBlowfishEncryptionNew("Who is John Galt?", galt.data(), 8));
	EXPECT_EQ("FEDCBA9876543210", ToHex(galt.data(), 8));
}

TEST(BlowFish, BufferFormMatchesLibtomcrypt)
{
	// libtomcrypt's Blowfish reads blocks big-endian too; it takes keys of 8 to 56 bytes.
	const std::string keys[] = {"12345678", "a longer key of the game", std::string(56, 'k')};
	for (const std::string &key : keys)
	{
		unsigned char data[40];
		// i * 37 + 11 wraps modulo 256 in the byte cast, so the data is varied but fixed.
		for (int i = 0; i < 40; i++)
			data[i] = (unsigned char)(i * 37 + 11);
		unsigned char expected[40];
		symmetric_key skey;
		ASSERT_EQ(CRYPT_OK, blowfish_setup((const unsigned char *)key.data(), (int)key.size(), 0, &skey));
		// The reference encrypts each 8-byte block on its own, in ECB fashion, so the engine must
		// match block by block over all five blocks.
		for (int o = 0; o < 40; o += 8)
			ASSERT_EQ(CRYPT_OK, blowfish_ecb_encrypt(data + o, expected + o, &skey));
		blowfish_done(&skey);

		ASSERT_EQ(1, EngEncryptionEncryptDataUsingBlowfishEncryption(key.c_str(), data, 40));
		EXPECT_EQ(ToHex(expected, 40), ToHex(data, 40)) << key;
	}
}

TEST(BlowFish, RoundTripAndTailLeftAlone)
{
	unsigned char data[20], original[20];
	for (int i = 0; i < 20; i++)
		data[i] = original[i] = (unsigned char)i;
	// 20 bytes hold two whole blocks plus a 4-byte tail; the checks show the blocks change and the
	// tail does not.
	ASSERT_EQ(1, EngEncryptionEncryptDataUsingBlowfishEncryption("secret key", data, 20));
	EXPECT_NE(0, memcmp(data, original, 8));
	EXPECT_NE(0, memcmp(data + 8, original + 8, 8));
	EXPECT_EQ(0, memcmp(data + 16, original + 16, 4));
	ASSERT_EQ(1, EngEncryptionDecryptDataUsingBlowfishEncryption("secret key", data, 20));
	EXPECT_EQ(0, memcmp(data, original, 20));
}

TEST(BlowFish, RefusesShortDataAndShortKeysUnchanged)
{
	LogCapture log;
	unsigned char data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
	// 7 bytes is less than one block, so the call is refused.
	EXPECT_EQ(0, EngEncryptionEncryptDataUsingBlowfishEncryption("long enough key", data, 7));
	EXPECT_TRUE(log.Contains("Invalid data (must be at least 8 bytes long)."));
	// A 7-character key and a null key are both refused, which together give the two "Invalid
	// key." lines.
	EXPECT_EQ(0, EngEncryptionEncryptDataUsingBlowfishEncryption("seven77", data, 8));
	EXPECT_EQ(0, EngEncryptionEncryptDataUsingBlowfishEncryption(NULL, data, 8));
	EXPECT_EQ(2, log.Count("Invalid key."));
	EXPECT_EQ(0, EngEncryptionDecryptDataUsingBlowfishEncryption("long enough key", NULL, 8));
	const unsigned char expected[8] = {1, 2, 3, 4, 5, 6, 7, 8};
	// Every refused call left the data untouched.
	EXPECT_EQ(0, memcmp(data, expected, 8));
}

// Expects that no AES key has been set yet in this process; each of the three calls logs
// "Encryption not setup".
TEST(Aes, EveryOperationNeedsTheKeyFirst)
{
	LogCapture log;
	unsigned char data[32] = {0};
	EngUInt32 size = 99;
	EXPECT_EQ(NULL, EngEncryptionEncrypt(data, 4));
	EXPECT_EQ(0, EngEncryptionDecrypt(data, 4));
	EXPECT_EQ(NULL, EngEncryptionDecryptData(data, 32, &size));
	EXPECT_EQ(3, log.Count("Encryption not setup"));
}

TEST(Aes, PasswordMustHoldOneToSixteenCharacters)
{
	LogCapture log;
	EXPECT_EQ(0, EngEncryptionInit(NULL));
	EXPECT_EQ(0, EngEncryptionInit(""));
	// 17 characters is one too many; 16 is accepted below.
	EXPECT_EQ(0, EngEncryptionInit("12345678901234567"));
	EXPECT_EQ(3, log.Count("Invalid password"));
	EXPECT_EQ(1, EngEncryptionInit("1234567890123456"));
	EXPECT_EQ(1, EngEncryptionInit("x"));
}

// The key of the published counter-mode vectors, as a text of 16 characters.
static const std::string nist_key_hex = "2B7E151628AED2A6ABF7158809CF4F3C";

TEST(Aes, DecryptsThePublishedCounterModeVector)
{
	std::vector<unsigned char> key = FromHex(nist_key_hex);
	// The 16 key bytes contain no zero byte, so c_str() passes all 16 of them as the password,
	// which becomes the AES-128 key, as the keystream rebuild with aes_setup in a later test
	// shows.
	std::string password(key.begin(), key.end());
	ASSERT_EQ(1, EngEncryptionInit(password.c_str()));

	// The first block of the published AES-128 counter-mode vector: AES(initial counter) XOR plain.
	std::vector<unsigned char> buffer = FromHex("F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF874D6191B620E3261BEF6864990DB6CE");
	buffer.push_back(0);
	// The length 16 counts only the ciphertext; the leading 16-byte counter block is not included.
	ASSERT_EQ(1, EngEncryptionDecrypt(buffer.data(), 16));
	EXPECT_EQ("6BC1BEE22E409F96E93D7E117393172A", ToHex(buffer.data(), 16));
	// The plaintext is moved to the front of the buffer and followed by a zero byte at offset 16,
	// where the ciphertext used to start.
	EXPECT_EQ(0, buffer[16]);
}

TEST(Aes, CounterRunsLittleEndianFromTheStoredBlock)
{
	std::vector<unsigned char> key = FromHex(nist_key_hex);
	std::string password(key.begin(), key.end());
	ASSERT_EQ(1, EngEncryptionInit(password.c_str()));

	unsigned char payload[50];
	for (int i = 0; i < 50; i++)
		payload[i] = (unsigned char)(200 - i);
	// The result is the 16-byte counter block followed by 50 ciphertext bytes.
	unsigned char *encrypted = (unsigned char *)EngEncryptionEncrypt(payload, 50);
	ASSERT_NE(nullptr, encrypted);

	// Rebuild the keystream with plain AES blocks: counter = stored block, incremented from byte 0.
	symmetric_key skey;
	ASSERT_EQ(CRYPT_OK, aes_setup(key.data(), 16, 0, &skey));
	unsigned char counter[16];
	memcpy(counter, encrypted, 16);
	// The condition block * 16 < 50 gives blocks 0 to 3, and the inner bound stops block 3 after
	// bytes 48 and 49.
	for (int block = 0; block * 16 < 50; block++)
	{
		unsigned char stream[16];
		ASSERT_EQ(CRYPT_OK, aes_ecb_encrypt(counter, stream, &skey));
		for (int i = 0; i < 16 && block * 16 + i < 50; i++)
			EXPECT_EQ(payload[block * 16 + i] ^ stream[i], encrypted[16 + block * 16 + i]);
		// Increments byte 0 first and carries into the next byte only when one wraps to 0, e.g.
		// byte 0 at FF becomes 00 and byte 1 gains 1.
		for (int i = 0; i < 16 && ++counter[i] == 0; i++)
		{
		}
	}
	aes_done(&skey);
	EngFree(encrypted, 1, NULL);
}

TEST(Aes, EncryptGivesFreshCountersAndDecryptDataRestores)
{
	ASSERT_EQ(1, EngEncryptionInit("game password"));
	const char text[] = "the same record twice";
	unsigned char *a = (unsigned char *)EngEncryptionEncrypt(text, sizeof(text));
	unsigned char *b = (unsigned char *)EngEncryptionEncrypt(text, sizeof(text));
	ASSERT_NE(nullptr, a);
	ASSERT_NE(nullptr, b);
	// Two encryptions of the same text get different counter blocks and therefore different
	// ciphertexts.
	EXPECT_NE(0, memcmp(a, b, 16));
	EXPECT_NE(0, memcmp(a + 16, b + 16, sizeof(text)));

	EngUInt32 size = 0;
	// The length passed includes the 16-byte counter block; size receives only the plaintext
	// length.
	char *plain = (char *)EngEncryptionDecryptData(a, sizeof(text) + 16, &size);
	ASSERT_NE(nullptr, plain);
	EXPECT_EQ(sizeof(text), size);
	EXPECT_EQ(0, memcmp(plain, text, sizeof(text)));
	// The plaintext is zero-terminated one byte past size.
	EXPECT_EQ(0, plain[size]);

	LogCapture log;
	// 15 and 16 bytes are both refused, so at least one payload byte beyond the counter block is
	// required.
	EXPECT_EQ(NULL, EngEncryptionDecryptData(a, 15, NULL));
	EXPECT_EQ(NULL, EngEncryptionDecryptData(a, 16, NULL));
	EXPECT_EQ(2, log.Count("Invalid data"));
	EngFree(plain, 1, NULL);
	EngFree(a, 1, NULL);
	EngFree(b, 1, NULL);
}

TEST(Aes, CounterBlockDoesNotFollowTheCLibraryGenerator)
{
	// The same rand() seed before each call: counters drawn from rand() would repeat.
	ASSERT_EQ(1, EngEncryptionInit("game password"));
	const char text[] = "record";
	// Reseeding rand() identically before each call shows the counter block comes from elsewhere.
	srand(1234);
	unsigned char *a = (unsigned char *)EngEncryptionEncrypt(text, sizeof(text));
	srand(1234);
	unsigned char *b = (unsigned char *)EngEncryptionEncrypt(text, sizeof(text));
	ASSERT_NE(nullptr, a);
	ASSERT_NE(nullptr, b);
	EXPECT_NE(0, memcmp(a, b, 16));
	EngFree(a, 1, NULL);
	EngFree(b, 1, NULL);
}

TEST(Aes, FilesRoundTripAndWrongSizesAreRefused)
{
	ASSERT_EQ(1, EngEncryptionInit("file key"));
	ScratchDir dir;
	std::string path = dir.File("record.dat");
	unsigned char record[40];
	for (int i = 0; i < 40; i++)
		record[i] = (unsigned char)(i * 3);
	ASSERT_EQ(1, EngEncryptionEncryptAndWriteToFile(path.c_str(), record, 40));
	// A 40-byte record occupies 56 bytes: the 16-byte counter block plus 40.
	EXPECT_EQ(56u, EngFileGetFileSize(path.c_str(), 0));
	// The check compares the file size with the given size plus 16, so 40 passes and 41 fails.
	EXPECT_EQ(1, EngEncryptionCheckEncryptedFileSizeOk(path.c_str(), 40));
	EXPECT_EQ(0, EngEncryptionCheckEncryptedFileSizeOk(path.c_str(), 41));

	unsigned char back[40] = {0};
	ASSERT_EQ(1, EngEncryptionReadFromFileAndDecrypt(path.c_str(), back, 40));
	EXPECT_EQ(0, memcmp(back, record, 40));

	LogCapture log;
	unsigned char other[39];
	// An expected size of 39 does not match the file, so the read is refused and logged under the
	// EERFD tag.
	EXPECT_EQ(0, EngEncryptionReadFromFileAndDecrypt(path.c_str(), other, 39));
	EXPECT_TRUE(log.Contains("( EERFD )    Bad size in file <" + path + ">"));
	EXPECT_EQ(0, EngEncryptionReadFromFileAndDecrypt(NULL, other, 39));
	EXPECT_EQ(0, EngEncryptionReadFromFileAndDecrypt(path.c_str(), other, 0));

	// The open-file forms work at the file's current position.
	EngFile file;
	// A 4-byte header goes before the encrypted record, making the file 60 bytes.
	ASSERT_EQ(1, file.OpenForWriting(path.c_str(), 0));
	ASSERT_EQ(1, file.Write("HDR!", 4));
	ASSERT_EQ(1, EngEncryptionEncryptAndWriteToOpenFile(&file, record, 40));
	file.Close();
	ASSERT_EQ(1, file.OpenForReading(path.c_str(), 0, 1));
	EXPECT_EQ(0, EngEncryptionCheckOpenEncryptedFileSizeOk(&file, 40));
	// At position 0 the check passes with 44, which is the 4-byte header plus the 40-byte record,
	// since 44 + 16 = 60.
	EXPECT_EQ(1, EngEncryptionCheckOpenEncryptedFileSizeOk(&file, 44));
	char header[4];
	// Reading the header moves the position to the start of the record.
	ASSERT_EQ(1, file.Read(header, 4, 1));
	memset(back, 0, sizeof(back));
	ASSERT_EQ(1, EngEncryptionReadFromOpenFileAndDecrypt(&file, back, 40));
	EXPECT_EQ(0, memcmp(back, record, 40));
	file.Close();
	// A null file is refused with 0.
	EXPECT_EQ(0, EngEncryptionEncryptAndWriteToOpenFile(NULL, record, 40));
}

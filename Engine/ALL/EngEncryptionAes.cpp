// AES-128 in counter mode under one module-wide key, through libtomcrypt.

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngEncryption.h"
#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMemory.h"

#include <string.h>
#include <sys/random.h>
#include <tomcrypt.h>

// The password's bytes fill the front of this 16-byte AES key and the rest stay zero, so a
// five-character password gives five key bytes followed by eleven zeros.
static unsigned char eng_encryption_key[16];
// Only a successful EngEncryptionInit sets this flag, and every cipher entry point checks it
// first, so Init must run before any encryption or decryption.
static char eng_encryption_setup = 0;

char EngEncryptionInit(const char *password)
{
	// A null password counts as length 0, so it fails the range check below instead of reaching
	// strlen.
	size_t length = password ? strlen(password) : 0;
	// Accepts 1 to 16 characters, the most the 16-byte key holds; a 17-character password is
	// refused rather than cut short.
	if (length < 1 || length > 16)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid password");
		return 0;
	}
	// libtomcrypt returns -1 only on failure, so a later Init that registers AES again gets the
	// existing slot and goes on.
	if (register_cipher(&aes_desc) == -1)
	{
		DebugErrorAlt(ENG_FUNC, "Error registering cipher.");
		return 0;
	}
	// Clearing the key first means that when Init runs again with a shorter password, no bytes of
	// the older key are left behind.
	memset(eng_encryption_key, 0, sizeof(eng_encryption_key));
	memcpy(eng_encryption_key, password, length);
	eng_encryption_setup = 1;
	return 1;
}

// The initial counter block must never repeat under the same key, so it comes from the
// system's random source rather than the clock-seeded C generator.
static char DrawInitialCounter(const char *function, unsigned char *iv)
{
	size_t got = 0;
	// getrandom can return fewer bytes than asked for, so the loop keeps asking for the remainder;
	// a zero or negative result ends the draw with 0.
	while (got < ENG_ENCRYPTION_IV_SIZE)
	{
		ssize_t n = getrandom(iv + got, ENG_ENCRYPTION_IV_SIZE - got, 0);
		if (n <= 0)
		{
			DebugErrorAlt(function, "No random data for the counter block.");
			return 0;
		}
		got += (size_t)n;
	}
	return 1;
}

// Returns a new block of size + 16 bytes, counter first, which the caller frees with EngFree. A
// 100-byte input gives 116 bytes.
void *EngEncryptionEncrypt(const void *data, EngUInt32 size)
{
	if (!eng_encryption_setup)
	{
		DebugErrorAlt(ENG_FUNC, "Encryption not setup");
		return NULL;
	}
	if (data == NULL || size == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid data");
		return NULL;
	}
	unsigned char *buffer = (unsigned char *)EngMalloc((size_t)size + ENG_ENCRYPTION_IV_SIZE, ENG_FUNC, 0);
	if (buffer == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
		return NULL;
	}
	if (!DrawInitialCounter(ENG_FUNC, buffer))
	{
		EngFree(buffer, 1, NULL);
		return NULL;
	}

	symmetric_CTR ctr;
	// Passing 0 rounds selects AES's default count, and the counter block just drawn into the
	// output's first 16 bytes serves as the starting counter.
	int err = ctr_start(find_cipher("aes"), buffer, eng_encryption_key, 16, 0, CTR_COUNTER_LITTLE_ENDIAN, &ctr);
	if (err != CRYPT_OK)
	{
		DebugErrorAlt(ENG_FUNC, "ctr_start error: %s", error_to_string(err));
		EngFree(buffer, 1, NULL);
		return NULL;
	}
	// The ciphertext is written straight after the counter block, so no second copy is needed.
	err = ctr_encrypt((const unsigned char *)data, buffer + ENG_ENCRYPTION_IV_SIZE, size, &ctr);
	if (err != CRYPT_OK)
	{
		DebugErrorAlt(ENG_FUNC, "ctr_encrypt error: %s", error_to_string(err));
		ctr_done(&ctr);
		EngFree(buffer, 1, NULL);
		return NULL;
	}
	err = ctr_done(&ctr);
	if (err != CRYPT_OK)
	{
		DebugErrorAlt(ENG_FUNC, "ctr_done error: %s", error_to_string(err));
		EngFree(buffer, 1, NULL);
		return NULL;
	}
	return buffer;
}

// Works in place on size + 16 bytes laid out as EngEncryptionEncrypt produced them. On success the
// first size bytes hold the plaintext and byte size holds a 0.
char EngEncryptionDecrypt(void *buffer, EngUInt32 size)
{
	if (!eng_encryption_setup)
	{
		DebugErrorAlt(ENG_FUNC, "Encryption not setup");
		return 0;
	}
	if (buffer == NULL || size == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid data");
		return 0;
	}
	unsigned char *bytes = (unsigned char *)buffer;
	unsigned char iv[ENG_ENCRYPTION_IV_SIZE];
	// The counter block is copied out first because the memmove below writes the payload over it.
	memcpy(iv, bytes, sizeof(iv));

	symmetric_CTR ctr;
	int err = ctr_start(find_cipher("aes"), iv, eng_encryption_key, 16, 0, CTR_COUNTER_LITTLE_ENDIAN, &ctr);
	if (err != CRYPT_OK)
	{
		DebugErrorAlt(ENG_FUNC, "ctr_start error: %s", error_to_string(err));
		return 0;
	}
	err = ctr_setiv(iv, sizeof(iv), &ctr);
	if (err != CRYPT_OK)
	{
		DebugErrorAlt(ENG_FUNC, "ctr_setiv error: %s", error_to_string(err));
		ctr_done(&ctr);
		return 0;
	}
	// Move the payload down over the counter block, then decipher it in place.
	memmove(bytes, bytes + ENG_ENCRYPTION_IV_SIZE, size);
	err = ctr_decrypt(bytes, bytes, size, &ctr);
	if (err != CRYPT_OK)
	{
		DebugErrorAlt(ENG_FUNC, "ctr_decrypt error: %s", error_to_string(err));
		ctr_done(&ctr);
		return 0;
	}
	err = ctr_done(&ctr);
	if (err != CRYPT_OK)
	{
		DebugErrorAlt(ENG_FUNC, "ctr_done error: %s", error_to_string(err));
		return 0;
	}
	// Index size lies inside the buffer, because the payload has just moved down out of the last
	// 16 bytes.
	bytes[size] = 0;
	return 1;
}

// Leaves data untouched and returns a new plaintext copy, followed by a 0 byte, that the caller
// frees with EngFree; size_out receives the payload length.
void *EngEncryptionDecryptData(const void *data, EngUInt32 total_size, EngUInt32 *size_out)
{
	if (!eng_encryption_setup)
	{
		DebugErrorAlt(ENG_FUNC, "Encryption not setup");
		return NULL;
	}
	// A 16-byte input gives a payload of 0, which EngEncryptionDecrypt rejects, so the copy is
	// freed and NULL is returned.
	if (data == NULL || total_size < ENG_ENCRYPTION_IV_SIZE)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid data");
		return NULL;
	}
	unsigned char *copy = (unsigned char *)EngMalloc(total_size, ENG_FUNC, 0);
	if (copy == NULL)
		return NULL;
	memcpy(copy, data, total_size);
	EngUInt32 payload = total_size - ENG_ENCRYPTION_IV_SIZE;
	if (!EngEncryptionDecrypt(copy, payload))
	{
		EngFree(copy, 1, NULL);
		return NULL;
	}
	copy[payload] = 0;
	if (size_out)
		*size_out = payload;
	return copy;
}

char EngEncryptionEncryptAndWriteToFile(const ENG_CHAR *path, const void *data, EngUInt32 size)
{
	EngFile file;
	if (!file.OpenForWriting(path, 0))
		return 0;
	char ok = EngEncryptionEncryptAndWriteToOpenFile(&file, data, size);
	file.Close();
	return ok;
}

char EngEncryptionEncryptAndWriteToOpenFile(EngFile *file, const void *data, EngUInt32 size)
{
	if (file == NULL)
		return 0;
	void *encrypted = EngEncryptionEncrypt(data, size);
	if (encrypted == NULL)
		return 0;
	// Writes the counter block along with the ciphertext, size + 16 bytes in all, and frees the
	// temporary block whether or not the write succeeds.
	char ok = file->Write(encrypted, size + ENG_ENCRYPTION_IV_SIZE);
	EngFree(encrypted, 1, NULL);
	return ok;
}

// Reads size + 16 bytes from the file's current position and deciphers the payload.
static char ReadAndDecrypt(EngFile *file, void *output, EngUInt32 size)
{
	unsigned char *work = (unsigned char *)EngMalloc((size_t)size + ENG_ENCRYPTION_IV_SIZE + 1, ENG_FUNC, 1);
	if (work == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
		return 0;
	}
	char ok = file->Read(work, size + ENG_ENCRYPTION_IV_SIZE, 1);
	if (ok)
		ok = EngEncryptionDecrypt(work, size);
	// Only the plaintext is copied out, so output needs just size bytes and never the extra 16.
	if (ok)
		memcpy(output, work, size);
	EngFree(work, 1, NULL);
	return ok;
}

char EngEncryptionReadFromFileAndDecrypt(const ENG_CHAR *path, void *output, EngUInt32 size)
{
	if (path == NULL || path[0] == 0 || output == NULL || size == 0)
		return 0;
	// The file must be exactly size + 16 bytes long, for example 116 bytes for a 100-byte record;
	// any other length is refused before the file is opened.
	if (EngFileGetFileSize(path, 0) != size + ENG_ENCRYPTION_IV_SIZE)
	{
		DebugErrorAlt("EERFD", "Bad size in file <%s>", path);
		return 0;
	}
	EngFile file;
	if (!file.OpenForReading(path, 0, 1))
		return 0;
	char ok = ReadAndDecrypt(&file, output, size);
	file.Close();
	return ok;
}

// Unlike the path form, this does no size check and reads from the file's current position.
char EngEncryptionReadFromOpenFileAndDecrypt(EngFile *file, void *output, EngUInt32 size)
{
	if (file == NULL || output == NULL || size == 0)
		return 0;
	return ReadAndDecrypt(file, output, size);
}

// A file that cannot be opened counts as the wrong size.
char EngEncryptionCheckEncryptedFileSizeOk(const ENG_CHAR *path, EngUInt32 size)
{
	EngFile file;
	if (!file.OpenForReading(path, 0, 1))
		return 0;
	char ok = file.GetSize() == size + ENG_ENCRYPTION_IV_SIZE;
	file.Close();
	return ok;
}

char EngEncryptionCheckOpenEncryptedFileSizeOk(EngFile *file, EngUInt32 size)
{
	if (file == NULL)
		return 0;
	return file->GetSize() == size + ENG_ENCRYPTION_IV_SIZE;
}

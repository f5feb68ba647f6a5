// Two unrelated ciphers: Blowfish in ECB mode over a caller's buffer under a key text, and
// AES-128 in counter mode under one module-wide key, with the initial counter block stored in
// front of the ciphertext. Neither carries an integrity check.
#ifndef ENG_ENCRYPTION_H
#define ENG_ENCRYPTION_H

#include "Engine/ALL/EngTypes.h"

class EngFile;

// Blowfish over the whole 8-byte blocks of a buffer, in place; the last size mod 8 bytes stay.
char EngEncryptionEncryptDataUsingBlowfishEncryption(const char *key, void *data, EngUInt32 size);
char EngEncryptionDecryptDataUsingBlowfishEncryption(const char *key, void *data, EngUInt32 size);
char EngEncryptionEncryptDataUsingBlowfishEncryptionNew(const char *key, void *data, EngUInt32 size);
char EngEncryptionDecryptDataUsingBlowfishEncryptionNew(const char *key, void *data, EngUInt32 size);

// AES-128 counter mode. The encrypted form is 16 bytes of initial counter, then the ciphertext.
char EngEncryptionInit(const char *password);
void *EngEncryptionEncrypt(const void *data, EngUInt32 size);
char EngEncryptionDecrypt(void *buffer, EngUInt32 size);
void *EngEncryptionDecryptData(const void *data, EngUInt32 total_size, EngUInt32 *size_out);
char EngEncryptionEncryptAndWriteToFile(const ENG_CHAR *path, const void *data, EngUInt32 size);
char EngEncryptionEncryptAndWriteToOpenFile(EngFile *file, const void *data, EngUInt32 size);
char EngEncryptionReadFromFileAndDecrypt(const ENG_CHAR *path, void *output, EngUInt32 size);
char EngEncryptionReadFromOpenFileAndDecrypt(EngFile *file, void *output, EngUInt32 size);
char EngEncryptionCheckEncryptedFileSizeOk(const ENG_CHAR *path, EngUInt32 size);
char EngEncryptionCheckOpenEncryptedFileSizeOk(EngFile *file, EngUInt32 size);

#define ENG_ENCRYPTION_IV_SIZE 16

#endif

// Growable memory blocks with a small header, string copies, formatted strings and the module's
// last-error string, used by the text files.
#ifndef EZ_TEXT_FILE_UTILS_H
#define EZ_TEXT_FILE_UTILS_H

#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

// The four bytes "BDSG" at the start of every block's header.
#define DB_SIG 0x47534442u

// A block's header, directly before the bytes handed out.
struct DataBlockHeader
{
	uint32_t signature;
	uint32_t capacity; // a multiple of 1,024
	uint32_t length;   // the length last asked for
};

void *alloc_block(void *block, size_t size);
void free_block(void *block);
void *copy_block(void *block);
size_t get_blocklen(void *block);
size_t get_buflen(void *block);

char *copy_string(const char *text);
char *AtoA(const char *text);
char *FormatPString(const char *format, ...) __attribute__((format(printf, 1, 2)));
char *vFormatPString(const char *format, va_list args);
void LogError(const char *format, ...) __attribute__((format(printf, 1, 2)));
void vLogError(const char *format, va_list args);
void SetLastErrorString(const char *text);
const char *GetLastErrorString();
char *LookupSystemError(int code);

// 8-bit text to 16-bit units and back, into blocks (grown as needed); return the unit count.
// Units above 255 have no 8-bit form: they become the unknown character ('?' when none is
// given) and set *data_lost when that pointer is given.
int linebuf_AtoU(const char *text, int length, uint16_t **block);
int linebuf_UtoA(const uint16_t *text, int length, char **block, const char *unknown_char = nullptr,
                 char *data_lost = nullptr);

#endif

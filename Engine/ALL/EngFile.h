// The engine's file handle over the standard library's buffered streams, and the whole-file and
// path functions. Relative paths start from the working directory (the resources folder).
#ifndef ENG_FILE_H
#define ENG_FILE_H

#include <stdio.h>

#include "Engine/ALL/EngTypes.h"
#include "Engine/ALL/EngDebug.h"

class EngFile
{
public:
	EngFile();
	EngFile(const char *path, char for_writing, char text);
	~EngFile();

	char OpenForReading(const char *path, char text, char report_errors);
	char OpenForReadingIfExists(const char *path, char text);
	char OpenForWriting(const char *path, char text);
	char CreateForWriting(const char *path, char text);
	char OpenForAppending(const char *path, char text);
	void Close();

	char Read(void *buffer, EngUInt32 count, char report_nothing_read);
	EngUInt32 FRead(void *buffer, EngUInt32 count);
	char ReadLine(char *buffer, EngUInt32 size);
	char Write(const void *data, EngUInt32 count);
	EngUInt32 FWrite(const void *data, EngUInt32 count);
	char Printf(const char *format, ...) ENG_PRINTF_FORMAT(2, 3);

	char Rewind();
	char MoveToPosition(EngUInt32 offset);
	char MoveToPositionFromCurrentPosition(EngUInt32 offset);
	char MoveToEnd();
	EngUInt32 GetPosition();
	char IsAtEnd();
	EngUInt32 GetSize();

	char IsOpen() const { return m_is_open; }

private:
	EngFile(const EngFile &) = delete;
	EngFile &operator=(const EngFile &) = delete;

	char Open(const char *path, const char *mode, char for_reading, char text);
	char PrepareToWrite(const char *function, const char *path);

	char m_is_open;
	char m_is_for_reading;
	char m_is_text;
	FILE *m_stream;
};

// fopen that never waits: a named pipe or a device in a file's place (a player's data folder can
// hold anything) must not hang the game in its open or its reads. A regular file or a folder is
// then used as fopen's would be; anything else stays non-blocking, so it reads as empty.
FILE *EngFileOpenStream(const char *path, const char *mode);

char EngFileOpenReadAndClose(const char *path, char text, void *buffer, EngUInt32 size);
char EngFileOpenReadAndCloseIfExists(const char *path, char text, void *buffer, EngUInt32 size);
char EngFileOpenWriteAndClose(const char *path, char text, const void *data, EngUInt32 size);
// A new zero-filled block of file size + extra + 1 bytes; free it with EngFree.
void *EngFileReadFileContentsToMemory(const char *path, char text, EngUInt32 extra, EngUInt32 *size_out);
char EngFileWriteMemoryContentsToFile(const char *path, char text, const void *data, EngUInt32 size);

char EngFileExists(const char *path, char report_missing);
EngUInt32 EngFileGetFileSize(const char *path, char text);
EngUInt32 EngFileGetLastModifiedTime(const char *path);
char EngFileDelete(const char *path, char report_error);
char EngFileDeleteIfExists(const char *path, char report_error);
char EngFileCreateDirectory(const char *path, char report_errors);
char EngFileDirectoryExists(const char *path);
char EngFileDeleteDirectory(const char *path);
char EngFileCopyFile(const char *from, const char *to, char fail_if_target_exists);
char EngFileMoveFile(const char *from, const char *to);
char EngFileRenameDirectory(const char *from, const char *to);
char EngFileMoveToTrash(const char *path);
void EngFileReverseWordBitsForPlatform(void *data, EngUInt32 count);
void EngFileOutputLastError(char *caller, char *buffer, char unused1, EngUInt32 size, char unused2);

#endif

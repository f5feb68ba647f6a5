// The engine's file handle. Every failure is logged and answered with 0; a failed open leaves the
// object closed and usable.
#include "Engine/ALL/EngFile.h"

#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// Turns the fopen mode into open flags by its first letter ('r', 'w' or 'a'), with '+' for both
// directions and 'x' for exclusive creation. A null argument or any other first letter fails with
// EINVAL. The descriptor is opened close-on-exec and non-blocking, then wrapped by fdopen with the
// same mode.
FILE *EngFileOpenStream(const char *path, const char *mode)
{
	if (!path || !mode || !mode[0])
	{
		errno = EINVAL;
		return nullptr;
	}
	bool both = strchr(mode, '+') != nullptr;
	int flags = O_CLOEXEC | O_NONBLOCK;
	switch (mode[0])
	{
	case 'r': flags |= both ? O_RDWR : O_RDONLY; break;
	case 'w': flags |= (both ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC; break;
	case 'a': flags |= (both ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND; break;
	default: errno = EINVAL; return nullptr;
	}
	if (strchr(mode, 'x'))
		flags |= O_EXCL;
	// 0666 is narrowed by the process umask when the file is created.
	int fd = open(path, flags, 0666);
	if (fd < 0)
		return nullptr;
	struct stat info;
	// Blocking is restored only for a regular file or a folder; a pipe opened for reading this way
	// returns at once even with no writer, and its reads do not wait.
	if (fstat(fd, &info) == 0 && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)))
		fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
	FILE *stream = fdopen(fd, mode);
	if (!stream)
	{
		// close can change errno, so the fdopen error is saved and put back for the caller.
		int error = errno;
		close(fd);
		errno = error;
	}
	return stream;
}

EngFile::EngFile() : m_is_open(0), m_is_for_reading(0), m_is_text(0), m_stream(nullptr) {}

// Opens for reading report their errors. A failed open in either direction leaves the object
// closed, which IsOpen shows.
EngFile::EngFile(const char *path, char for_writing, char text)
	: m_is_open(0), m_is_for_reading(0), m_is_text(0), m_stream(nullptr)
{
	if (for_writing)
		OpenForWriting(path, text);
	else
		OpenForReading(path, text, 1);
}

EngFile::~EngFile()
{
	Close();
}

// The flags are set only here, and only after the stream opened, so a failed open keeps them as
// Close left them.
char EngFile::Open(const char *path, const char *mode, char for_reading, char text)
{
	m_stream = EngFileOpenStream(path, mode);
	if (!m_stream)
		return 0;
	m_is_open = 1;
	m_is_for_reading = for_reading;
	m_is_text = text;
	return 1;
}

char EngFile::OpenForReading(const char *path, char text, char report_errors)
{
	// Reopening a still-open handle is logged and the old stream is closed first, so it is never
	// leaked.
	if (m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File was already opened [%s]", path ? path : "");
		Close();
	}
	if (!path || !path[0])
	{
		if (report_errors)
			DebugErrorAlt(ENG_FUNC, "No filename specified");
		return 0;
	}
	if (!Open(path, text ? "rt" : "rb", 1, text))
	{
		if (report_errors)
			DebugErrorAlt(ENG_FUNC, "Could not open file <%s>", path);
		return 0;
	}
	return 1;
}

char EngFile::OpenForReadingIfExists(const char *path, char text)
{
	return OpenForReading(path, text, 0);
}

// The checks every writing open makes first, logged under the caller's name: a path is needed,
// and a file still open is closed.
char EngFile::PrepareToWrite(const char *function, const char *path)
{
	if (!path || !path[0])
	{
		DebugErrorAlt(function, "No filename specified");
		return 0;
	}
	if (m_stream)
	{
		DebugErrorAlt(function, "File was already opened [%s]", path);
		Close();
	}
	return 1;
}

char EngFile::OpenForWriting(const char *path, char text)
{
	if (!PrepareToWrite(ENG_FUNC, path))
		return 0;
	if (!Open(path, text ? "wt" : "wb", 0, text))
	{
		// Standard error only: the log file itself is opened through here.
		DebugErrorQuickAlt(ENG_FUNC, "Could not open or create file <%s>", path);
		return 0;
	}
	return 1;
}

char EngFile::CreateForWriting(const char *path, char text)
{
	if (!PrepareToWrite(ENG_FUNC, path))
		return 0;
	if (!Open(path, text ? "wt" : "wb", 0, text))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create file <%s>", path);
		return 0;
	}
	return 1;
}

char EngFile::OpenForAppending(const char *path, char text)
{
	if (!PrepareToWrite(ENG_FUNC, path))
		return 0;
	if (!Open(path, text ? "at" : "ab", 0, text))
	{
		DebugErrorAlt(ENG_FUNC, "Could not open or create file <%s>", path);
		return 0;
	}
	return 1;
}

void EngFile::Close()
{
	if (m_stream)
		fclose(m_stream);
	m_stream = nullptr;
	m_is_open = 0;
	m_is_for_reading = 0;
	m_is_text = 0;
}

// Demands all count bytes: a short read at end of file is an error, and only a read of none stays
// quiet when report_nothing_read is 0. With count 0, fread returns 0, which equals count, so it
// succeeds.
char EngFile::Read(void *buffer, EngUInt32 count, char report_nothing_read)
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open");
		return 0;
	}
	if (!m_is_for_reading)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open for reading");
		return 0;
	}
	if (!buffer)
	{
		DebugErrorAlt(ENG_FUNC, "Nowhere to read to");
		return 0;
	}
	size_t read = fread(buffer, 1, count, m_stream);
	if (read == count)
		return 1;
	if (read == 0)
	{
		if (report_nothing_read)
			DebugErrorAlt(ENG_FUNC, "Could not read from file");
		return 0;
	}
	DebugErrorAlt(ENG_FUNC, "Problem reading from file [ read %u not %u ]", (unsigned)read, (unsigned)count);
	return 0;
}

// Unlike Read, gives back the count actually read and never treats a short read as an error.
EngUInt32 EngFile::FRead(void *buffer, EngUInt32 count)
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open");
		return 0;
	}
	if (!m_is_for_reading)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open for reading");
		return 0;
	}
	if (!buffer)
	{
		DebugErrorAlt(ENG_FUNC, "Nowhere to read to");
		return 0;
	}
	return (EngUInt32)fread(buffer, 1, count, m_stream);
}

char EngFile::ReadLine(char *buffer, EngUInt32 size)
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open");
		return 0;
	}
	if (!m_is_for_reading)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open for reading");
		return 0;
	}
	// A size of 0 leaves no room even for the terminator, so it is refused.
	if (!buffer || size == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Nowhere to read to");
		return 0;
	}
	// fgets keeps the line feed and reads at most size - 1 characters.
	if (!fgets(buffer, (int)(size > 0x7FFFFFFFu ? 0x7FFFFFFFu : size), m_stream))
	{
		// On end of file or error the buffer is emptied, so callers never see stale text.
		buffer[0] = 0;
		return 0;
	}
	return 1;
}

char EngFile::Write(const void *data, EngUInt32 count)
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open");
		return 0;
	}
	if (m_is_for_reading)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open for writing");
		return 0;
	}
	if (!data)
	{
		DebugErrorAlt(ENG_FUNC, "Nowhere to write from");
		return 0;
	}
	// A count of 0 is reported as a failed write.
	size_t written = count ? fwrite(data, 1, count, m_stream) : 0;
	if (written == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Could not write to file");
		return 0;
	}
	// In text mode any non-zero count written is accepted as success.
	if (written == count || m_is_text)
		return 1;
	DebugErrorAlt(ENG_FUNC, "Only wrote %u of %u bytes to file", (unsigned)written, (unsigned)count);
	return 0;
}

EngUInt32 EngFile::FWrite(const void *data, EngUInt32 count)
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open");
		return 0;
	}
	if (m_is_for_reading)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open for writing");
		return 0;
	}
	if (!data)
	{
		DebugErrorAlt(ENG_FUNC, "Nowhere to write from");
		return 0;
	}
	return (EngUInt32)fwrite(data, 1, count, m_stream);
}

char EngFile::Printf(const char *format, ...)
{
	// One buffer per thread, so that files written on different threads do not share it.
	thread_local char buffer[2058];
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open");
		return 0;
	}
	if (m_is_for_reading)
	{
		DebugErrorAlt(ENG_FUNC, "File is not open for writing");
		return 0;
	}
	// An empty result, including one from a null format, writes nothing and succeeds.
	buffer[0] = 0;
	if (format)
	{
		va_list args;
		va_start(args, format);
		// Output longer than 2057 characters is cut to fit, with the zero terminator in the last
		// byte.
		vsnprintf(buffer, sizeof(buffer), format, args);
		va_end(args);
	}
	size_t length = strlen(buffer);
	if (length == 0)
		return 1;
	// Only a write of nothing is treated as failure; a partial write returns 1.
	if (fwrite(buffer, 1, length, m_stream) == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Could not write to file");
		return 0;
	}
	return 1;
}

char EngFile::Rewind()
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not opened");
		return 0;
	}
	if (fseek(m_stream, 0, SEEK_SET) != 0)
	{
		DebugErrorAlt(ENG_FUNC, "Error rewinding file");
		return 0;
	}
	return 1;
}

char EngFile::MoveToPosition(EngUInt32 offset)
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not opened");
		return 0;
	}
	if (fseek(m_stream, (long)offset, SEEK_SET) != 0)
	{
		DebugErrorAlt(ENG_FUNC, "Error moving to position %u in file", (unsigned)offset);
		return 0;
	}
	return 1;
}

char EngFile::MoveToPositionFromCurrentPosition(EngUInt32 offset)
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not opened");
		return 0;
	}
	// The offset is unsigned, so this only moves forward from the current position.
	if (fseek(m_stream, (long)offset, SEEK_CUR) != 0)
	{
		DebugErrorAlt(ENG_FUNC, "Error moving %u bytes on in file", (unsigned)offset);
		return 0;
	}
	return 1;
}

char EngFile::MoveToEnd()
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not opened");
		return 0;
	}
	if (fseek(m_stream, 0, SEEK_END) != 0)
	{
		DebugErrorAlt(ENG_FUNC, "Error moving to end of file");
		return 0;
	}
	return 1;
}

EngUInt32 EngFile::GetPosition()
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not opened");
		return 0;
	}
	long position = ftell(m_stream);
	// An ftell error is reported as position 0, which cannot be told from the start of the file.
	return position < 0 ? 0 : (EngUInt32)position;
}

char EngFile::IsAtEnd()
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not opened");
		return 0;
	}
	// The end flag is set only by a read that hit the end, so right after a seek to the end this
	// is still 0.
	return feof(m_stream) ? 1 : 0;
}

EngUInt32 EngFile::GetSize()
{
	if (!m_stream)
	{
		DebugErrorAlt(ENG_FUNC, "File is not opened");
		return 0;
	}
	// Measures the size by seeking to the end, reading the offset there and seeking back to the
	// saved position.
	long position = ftell(m_stream);
	if (position < 0 || fseek(m_stream, 0, SEEK_END) != 0)
	{
		DebugErrorAlt(ENG_FUNC, "Problem getting size");
		return 0;
	}
	long size = ftell(m_stream);
	if (size < 0 || fseek(m_stream, position, SEEK_SET) != 0)
	{
		DebugErrorAlt(ENG_FUNC, "Problem getting size");
		return 0;
	}
	return (EngUInt32)size;
}

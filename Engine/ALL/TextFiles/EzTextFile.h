// Line-oriented text files in ANSI, UTF-8, UTF-16LE and UTF-16BE. Reading detects the encoding
// from the byte-order mark and hands out 8-bit (Latin-1) lines; writing puts the mark first and
// turns every newline into CR LF.
#ifndef EZ_TEXT_FILE_H
#define EZ_TEXT_FILE_H

#include <stdarg.h>
#include <stdint.h>

#include "Engine/ALL/EngFile.h"

#define TF_READ 1
#define TF_WRITE 2
#define TF_APPEND 3

#define TF_ANSI 1
#define TF_UTF16LE 2
#define TF_UTF16BE 3
#define TF_UTF8 4
#define TF_RAW_NEWLINES 0x100

#define TF_DEFAULT_BUFFER_SIZE 4096

// Results: 0 success, -1 end of file, -2 file error.
class TextFileReader
{
public:
	TextFileReader(const char *filename, EngFile *file, int bufsize);
	virtual ~TextFileReader();

	// The base class is the reader of an empty file: every read ends the file.
	virtual int ReadChar();
	virtual int ReadLine(char **line, int reserved, const char *unknown_char, char *data_lost);

protected:
	int FillBuffer();
	// One line of units of type Unit into *out (a block), ending at LF, else CR.
	template <typename Unit> int TReadLine(Unit lf, Unit cr, Unit **out);
	template <typename Unit> int TReadChar(Unit cr);

	const char *m_filename;
	EngFile *m_file;
	int m_bufsize;
	unsigned char *m_buffer;
	int m_position;
	int m_count;
	char m_at_end;
	// A line ended at a CR that was the last byte read so far: an LF that follows belongs to it.
	char m_skip_lf;
};

class TextFile;

class ANSI_TextFileReader : public TextFileReader
{
public:
	ANSI_TextFileReader(const char *filename, EngFile *file, int bufsize, TextFile *owner);
	int ReadChar() override;
	int ReadLine(char **line, int reserved, const char *unknown_char, char *data_lost) override;

private:
	TextFile *m_owner;
};

class UTF8_TextFileReader : public TextFileReader
{
public:
	UTF8_TextFileReader(const char *filename, EngFile *file, int bufsize);
	~UTF8_TextFileReader() override;
	int ReadChar() override;
	int ReadLine(char **line, int reserved, const char *unknown_char, char *data_lost) override;

private:
	unsigned char *m_byte_line;
	uint16_t *m_unit_line;
};

class UTF16LE_TextFileReader : public TextFileReader
{
public:
	UTF16LE_TextFileReader(const char *filename, EngFile *file, int bufsize);
	~UTF16LE_TextFileReader() override;
	int ReadChar() override;
	int ReadLine(char **line, int reserved, const char *unknown_char, char *data_lost) override;

private:
	uint16_t *m_unit_line;
};

class UTF16BE_TextFileReader : public TextFileReader
{
public:
	UTF16BE_TextFileReader(const char *filename, EngFile *file, int bufsize);
	~UTF16BE_TextFileReader() override;
	int ReadChar() override;
	int ReadLine(char **line, int reserved, const char *unknown_char, char *data_lost) override;

private:
	uint16_t *m_unit_line;
};

class TextFileWriter
{
public:
	TextFileWriter(const char *filename, EngFile *file, int bufsize);
	virtual ~TextFileWriter();

	virtual int WriteChar(int c, int reserved, const char *unknown_char, char *data_lost);
	virtual int WriteString(const char *text, int length, int reserved, const char *unknown_char, char *data_lost);
	virtual int WriteBOM();
	int Flush();

protected:
	int WriteBytes(const void *bytes, int count);

	const char *m_filename;
	EngFile *m_file;
	int m_bufsize;
	unsigned char *m_buffer;
	int m_count;
};

class ANSI_TextFileWriter : public TextFileWriter
{
public:
	using TextFileWriter::TextFileWriter;
	int WriteChar(int c, int reserved, const char *unknown_char, char *data_lost) override;
	int WriteString(const char *text, int length, int reserved, const char *unknown_char, char *data_lost) override;
};

class UTF8_TextFileWriter : public TextFileWriter
{
public:
	using TextFileWriter::TextFileWriter;
	int WriteChar(int c, int reserved, const char *unknown_char, char *data_lost) override;
	int WriteString(const char *text, int length, int reserved, const char *unknown_char, char *data_lost) override;
	int WriteBOM() override;
};

class UTF16LE_TextFileWriter : public TextFileWriter
{
public:
	UTF16LE_TextFileWriter(const char *filename, EngFile *file, int bufsize);
	~UTF16LE_TextFileWriter() override;
	int WriteChar(int c, int reserved, const char *unknown_char, char *data_lost) override;
	int WriteString(const char *text, int length, int reserved, const char *unknown_char, char *data_lost) override;
	int WriteBOM() override;

protected:
	int WriteUnits(const uint16_t *units, int count, bool big_endian);
	uint16_t *m_units;
};

class UTF16BE_TextFileWriter : public UTF16LE_TextFileWriter
{
public:
	using UTF16LE_TextFileWriter::UTF16LE_TextFileWriter;
	int WriteChar(int c, int reserved, const char *unknown_char, char *data_lost) override;
	int WriteString(const char *text, int length, int reserved, const char *unknown_char, char *data_lost) override;
	int WriteBOM() override;
};

class TextFile
{
public:
	TextFile();
	~TextFile();

	int Open(const char *filename, int filemode, int encoding, int bufsize);
	int Close();

	// line: NULL or the block handed out by an earlier call; free it with free_block.
	int ReadLine(char *data_lost, char **line);
	int ReadChar();
	int WriteString(char *data_lost, const char *text);
	int WriteChar(char *data_lost, int c);
	int FormatString(char *data_lost, const char *format, ...) __attribute__((format(printf, 3, 4)));
	int vFormatString(char *data_lost, const char *format, va_list args);
	int Flush();
	int Rewind();
	void SetUnknownChar(const char *unknown_char);
	void SetAnsiPassThru(bool pass_through);

	int GetEncoding() const { return m_encoding; }
	int GetFileMode() const { return m_filemode; }

private:
	TextFile(const TextFile &) = delete;
	TextFile &operator=(const TextFile &) = delete;

	int CreateFileReader();
	int CreateFileWriter();
	int WritePendingBOM();

	char *m_filename;
	int m_filemode;
	int m_encoding;
	int m_encoding_argument;
	bool m_ansi_pass_through;
	int m_bufsize;
	EngFile m_file;
	TextFileReader *m_reader;
	TextFileWriter *m_writer;
	bool m_bom_pending;
	int m_reserved;
	char *m_unknown_char;
};

#endif

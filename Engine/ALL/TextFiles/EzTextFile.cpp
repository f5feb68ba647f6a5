// Text files with byte-order marks: buffered readers that cut lines at LF (else CR) and hand out
// Latin-1 lines, and writers that put the mark first and write CR LF line ends.
#include "Engine/ALL/TextFiles/EzTextFile.h"

#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/TextFiles/EzTextFileUtils.h"

namespace
{
// Any bufsize of zero or below falls back to TF_DEFAULT_BUFFER_SIZE, so passing 0 gives 4096-byte
// buffers.
int BufferSizeOrDefault(int bufsize)
{
	return bufsize > 0 ? bufsize : TF_DEFAULT_BUFFER_SIZE;
}

// Swaps the two bytes of a 16-bit unit, e.g. 0x0A00 becomes 0x000A; it is used both to match line
// ends and to turn big-endian units around.
uint16_t SwapUnit(uint16_t unit)
{
	return (uint16_t)((unit >> 8) | (unit << 8));
}

// A linear scan that returns a pointer to the first unit equal to unit, or null when none of the
// count units match.
template <typename Unit> const Unit *FindUnit(const Unit *start, size_t count, Unit unit)
{
	for (size_t i = 0; i < count; i++)
		if (start[i] == unit)
			return start + i;
	return nullptr;
}

// Byte units use memchr, which gives the same result as the generic scan.
template <> const unsigned char *FindUnit<unsigned char>(const unsigned char *start, size_t count, unsigned char unit)
{
	return (const unsigned char *)memchr(start, unit, count);
}

// Length in units of the block's current line (kept in the block's length field).
template <typename Unit> size_t LineLength(Unit *block)
{
	// The block always holds a terminating zero unit, hence the minus one: a 6-byte block of
	// uint16_t units holds a 2-unit line.
	return get_blocklen(block) / sizeof(Unit) - 1;
}

// Grows the block to hold the old line, count new units and a new terminator, then copies the
// units after the old line. A 3-unit line plus count 4 gives an 8-unit block.
template <typename Unit> void AppendUnits(Unit **block, const Unit *units, size_t count)
{
	size_t length = LineLength(*block);
	*block = (Unit *)alloc_block(*block, (length + count + 1) * sizeof(Unit));
	memcpy(*block + length, units, count * sizeof(Unit));
	(*block)[length + count] = 0;
}
}

// ---- Readers ----

TextFileReader::TextFileReader(const char *filename, EngFile *file, int bufsize)
	: m_filename(filename), m_file(file), m_bufsize(BufferSizeOrDefault(bufsize)), m_buffer(nullptr), m_position(0),
	  m_count(0), m_at_end(0), m_skip_lf(0)
{
}

TextFileReader::~TextFileReader()
{
	// m_buffer is only allocated by the first FillBuffer, so it may still be null here.
	free(m_buffer);
}

int TextFileReader::ReadChar()
{
	// CreateFileReader uses this base class for a file with no bytes, so end of file (-1) is its
	// only answer.
	return -1;
}

int TextFileReader::ReadLine(char **, int, const char *, char *)
{
	return -1;
}

// Returns 0 when unread bytes remain or a new buffer was read, -1 once the file is at its end (and
// on every later call), and -2 when a read gives nothing but the file is not at its end.
int TextFileReader::FillBuffer()
{
	// Bytes left over from the last fill are used first; the file is only read again once the
	// buffer is fully consumed.
	if (m_position < m_count)
		return 0;
	if (m_at_end)
		return -1;
	if (!m_buffer)
		m_buffer = (unsigned char *)malloc((size_t)m_bufsize);
	EngUInt32 read = m_file->FRead(m_buffer, (EngUInt32)m_bufsize);
	if (read == 0)
	{
		if (!m_file->IsAtEnd())
		{
			DebugErrorAlt("TextFile", "FileReadError (%s)", m_filename);
			return -2;
		}
		m_at_end = 1;
		return -1;
	}
	m_position = 0;
	m_count = (int)read;
	return 0;
}

// Each call starts a fresh empty line in *out, then appends buffer runs until a line end, so a
// line that spans fills is built from several runs. It returns -1 only when nothing was read
// before the end, so a last line without a line end still comes back with 0.
template <typename Unit> int TextFileReader::TReadLine(Unit lf, Unit cr, Unit **out)
{
	*out = (Unit *)alloc_block(*out, sizeof(Unit));
	(*out)[0] = 0;
	bool got_any = false;
	for (;;)
	{
		if (FillBuffer() < 0)
		{
			// A read error counts as the end of the file.
			if (!got_any)
				return -1;
			return 0;
		}
		const Unit *start = (const Unit *)(m_buffer + m_position);
		size_t count = (size_t)(m_count - m_position) / sizeof(Unit);
		// For 16-bit units, a single leftover byte rounds count down to 0; that byte is dropped
		// and the next fill is taken.
		if (count == 0)
		{
			m_position = m_count;
			continue;
		}
		if (m_skip_lf)
		{
			// CR LF split by a buffer filling ends one line, not two.
			m_skip_lf = 0;
			if (start[0] == lf)
			{
				m_position += (int)sizeof(Unit);
				continue;
			}
		}
		// LF is searched over the whole remaining buffer before CR is tried. With "a\rb\n" in the
		// buffer the line is "a\rb": a CR is only stripped when it sits directly before the LF.
		const Unit *end = FindUnit(start, count, lf);
		bool at_lf = end != nullptr;
		if (!end)
			end = FindUnit(start, count, cr);
		if (end)
		{
			size_t index = (size_t)(end - start);
			size_t take = index;
			// Example: with "ab\r\n", index is 3 and take is 2, so the line is "ab" and the
			// position moves past all 4 units.
			if (at_lf && index > 0 && start[index - 1] == cr)
				take--;
			AppendUnits(out, start, take);
			m_position += (int)((index + 1) * sizeof(Unit));
			// A line cut at a CR that is the last unit in the buffer may have its LF at the start
			// of the next fill. m_skip_lf makes that LF be dropped instead of ending an empty
			// line.
			if (!at_lf && index == count - 1)
				m_skip_lf = 1;
			return 0;
		}
		// With no line end in what is left, the whole rest joins the line and the loop fills the
		// buffer again.
		AppendUnits(out, start, count);
		m_position = m_count;
		got_any = true;
	}
}

// Returns the next unit in the order it sits in the buffer, skipping every cr unit, or
// FillBuffer's -1 or -2. Unlike TReadLine, a read error here is passed on as -2.
template <typename Unit> int TextFileReader::TReadChar(Unit cr)
{
	for (;;)
	{
		int result = FillBuffer();
		if (result < 0)
			return result;
		// Fewer bytes than one unit are left, so they are dropped.
		if ((size_t)(m_count - m_position) < sizeof(Unit))
		{
			m_position = m_count;
			continue;
		}
		Unit unit = *(const Unit *)(m_buffer + m_position);
		m_position += (int)sizeof(Unit);
		if (unit != cr)
			return (int)unit;
	}
}

ANSI_TextFileReader::ANSI_TextFileReader(const char *filename, EngFile *file, int bufsize, TextFile *owner)
	: TextFileReader(filename, file, bufsize), m_owner(owner)
{
}

int ANSI_TextFileReader::ReadChar()
{
	return TReadChar<unsigned char>('\r');
}

int ANSI_TextFileReader::ReadLine(char **line, int, const char *, char *)
{
	// The cast lets the byte reader build its line straight into the caller's block, so ANSI bytes
	// reach the caller unconverted.
	return TReadLine<unsigned char>('\n', '\r', (unsigned char **)line);
}

UTF8_TextFileReader::UTF8_TextFileReader(const char *filename, EngFile *file, int bufsize)
	: TextFileReader(filename, file, bufsize), m_byte_line(nullptr), m_unit_line(nullptr)
{
}

UTF8_TextFileReader::~UTF8_TextFileReader()
{
	free_block(m_byte_line);
	free_block(m_unit_line);
}

int UTF8_TextFileReader::ReadChar()
{
	return TReadChar<unsigned char>('\r');
}

int UTF8_TextFileReader::ReadLine(char **line, int, const char *unknown_char, char *data_lost)
{
	// The line's raw bytes are gathered first in m_byte_line, then decoded into UTF-16 units in
	// m_unit_line. Both blocks live as long as the reader and are reused for each line.
	int result = TReadLine<unsigned char>('\n', '\r', &m_byte_line);
	if (result < 0)
		return result;
	size_t length = LineLength(m_byte_line);
	// Each byte gives at most one unit, a four-byte sequence two.
	m_unit_line = (uint16_t *)alloc_block(m_unit_line, (length + 1) * sizeof(uint16_t));
	size_t units = 0;
	const unsigned char *bytes = m_byte_line;
	for (size_t i = 0; i < length;)
	{
		// The lead byte picks how many bytes follow: below 0x80 none, below 0xE0 one, below 0xF0
		// two, up to 0xF7 three. Any higher byte becomes U+FFFD on its own.
		unsigned char lead = bytes[i];
		uint32_t code_point;
		size_t following = 0;
		if (lead < 0x80)
			code_point = lead;
		else if (lead < 0xE0)
			following = 1;
		else if (lead < 0xF0)
			following = 2;
		else if (lead <= 0xF7)
			following = 3;
		else
			code_point = 0xFFFD;
		// A sequence that needs bytes past the end of the line puts one U+FFFD and ends decoding,
		// so those last bytes give no other units.
		if (following && i + following >= length)
		{
			// Cut short by the end of the line.
			m_unit_line[units++] = 0xFFFD;
			break;
		}
		// Example: C3 A9 gives ((0xC3 & 0x1F) << 6) | (0xA9 & 0x3F) = 0xC0 | 0x29 = 0xE9.
		if (following == 1)
			code_point = ((uint32_t)(lead & 0x1F) << 6) | (bytes[i + 1] & 0x3F);
		else if (following == 2)
			code_point = ((uint32_t)(lead & 0x0F) << 12) | ((uint32_t)(bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F);
		else if (following == 3)
			code_point = ((uint32_t)(lead & 0x07) << 18) | ((uint32_t)(bytes[i + 1] & 0x3F) << 12) |
			             ((uint32_t)(bytes[i + 2] & 0x3F) << 6) | (bytes[i + 3] & 0x3F);
		i += 1 + following;
		// Values above 0xFFFF become a surrogate pair, clamped first to 0x10FFFF. For 0x1F600,
		// subtracting 0x10000 gives 0xF600, so the units are 0xD800 + 0x3D = 0xD83D and 0xDC00 +
		// 0x200 = 0xDE00.
		if (code_point > 0xFFFF)
		{
			if (code_point > 0x10FFFF)
				code_point = 0x10FFFF;
			m_unit_line[units++] = (uint16_t)(0xD800 + ((code_point - 0x10000) >> 10));
			m_unit_line[units++] = (uint16_t)(0xDC00 + (code_point & 0x3FF));
		}
		else
			m_unit_line[units++] = (uint16_t)code_point;
	}
	m_unit_line[units] = 0;
	// linebuf_UtoA receives the units, the replacement text and the data_lost flag, and writes the
	// 8-bit line into *line.
	linebuf_UtoA(m_unit_line, (int)units, line, unknown_char, data_lost);
	return 0;
}

UTF16LE_TextFileReader::UTF16LE_TextFileReader(const char *filename, EngFile *file, int bufsize)
	: TextFileReader(filename, file, bufsize), m_unit_line(nullptr)
{
	// An even buffer size means a full buffer holds whole 16-bit units.
	DebugAssertAlt((m_bufsize & 1) == 0, ENG_FUNC, "(bufsize & 1) == 0");
}

UTF16LE_TextFileReader::~UTF16LE_TextFileReader()
{
	free_block(m_unit_line);
}

int UTF16LE_TextFileReader::ReadChar()
{
	return TReadChar<uint16_t>(0x000D);
}

int UTF16LE_TextFileReader::ReadLine(char **line, int, const char *unknown_char, char *data_lost)
{
	int result = TReadLine<uint16_t>(0x000A, 0x000D, &m_unit_line);
	if (result < 0)
		return result;
	linebuf_UtoA(m_unit_line, (int)LineLength(m_unit_line), line, unknown_char, data_lost);
	return 0;
}

UTF16BE_TextFileReader::UTF16BE_TextFileReader(const char *filename, EngFile *file, int bufsize)
	: TextFileReader(filename, file, bufsize), m_unit_line(nullptr)
{
	DebugAssertAlt((m_bufsize & 1) == 0, ENG_FUNC, "(bufsize & 1) == 0");
}

UTF16BE_TextFileReader::~UTF16BE_TextFileReader()
{
	free_block(m_unit_line);
}

int UTF16BE_TextFileReader::ReadChar()
{
	// A unit is skipped when it equals 0x0D00, the same CR form ReadLine looks for, and the unit
	// handed back is byte-swapped, e.g. 0x4100 becomes 0x0041.
	int unit = TReadChar<uint16_t>(0x0D00);
	return unit < 0 ? unit : (int)SwapUnit((uint16_t)unit);
}

int UTF16BE_TextFileReader::ReadLine(char **line, int, const char *unknown_char, char *data_lost)
{
	// The line ends are looked for in the file's byte order.
	int result = TReadLine<uint16_t>(0x0A00, 0x0D00, &m_unit_line);
	if (result < 0)
		return result;
	// The units are swapped only after the line has been cut, then converted.
	size_t length = LineLength(m_unit_line);
	for (size_t i = 0; i < length; i++)
		m_unit_line[i] = SwapUnit(m_unit_line[i]);
	linebuf_UtoA(m_unit_line, (int)length, line, unknown_char, data_lost);
	return 0;
}

// ---- Writers ----

TextFileWriter::TextFileWriter(const char *filename, EngFile *file, int bufsize)
	: m_filename(filename), m_file(file), m_bufsize(BufferSizeOrDefault(bufsize)),
	  m_buffer((unsigned char *)malloc((size_t)m_bufsize)), m_count(0)
{
}

TextFileWriter::~TextFileWriter()
{
	free(m_buffer);
}

// Only subclasses encode text; the base class asserts and reports a file error.
int TextFileWriter::WriteChar(int, int, const char *, char *)
{
	DebugAssertAlt(0, ENG_FUNC, "WriteChar is not overridden");
	return -2;
}

int TextFileWriter::WriteString(const char *, int, int, const char *, char *)
{
	DebugAssertAlt(0, ENG_FUNC, "WriteString is not overridden");
	return -2;
}

// The base class writes no mark, which is what the ANSI writer inherits.
int TextFileWriter::WriteBOM()
{
	return 0;
}

// Writes all buffered bytes in one call and empties the buffer only on success; returns 0 or -2.
int TextFileWriter::Flush()
{
	if (m_count == 0)
		return 0;
	if (!m_file->Write(m_buffer, (EngUInt32)m_count))
	{
		// The bytes stay; the next write that needs room tries again.
		DebugErrorAlt("TextFile", "FileWriteError (%s)", m_filename);
		return -2;
	}
	m_count = 0;
	return 0;
}

// Copies into the buffer in chunks, flushing whenever it is full. With bufsize 4096, 4000 bytes
// buffered and count 200, 96 bytes fill the buffer, it is flushed, and the other 104 start it
// again. A buffer left exactly full is flushed before returning.
int TextFileWriter::WriteBytes(const void *bytes, int count)
{
	const unsigned char *source = (const unsigned char *)bytes;
	while (count > 0)
	{
		if (m_count == m_bufsize)
		{
			int result = Flush();
			if (result < 0)
				return result;
		}
		int room = m_bufsize - m_count;
		int chunk = count < room ? count : room;
		memcpy(m_buffer + m_count, source, (size_t)chunk);
		m_count += chunk;
		source += chunk;
		count -= chunk;
	}
	if (m_count == m_bufsize)
		return Flush();
	return 0;
}

int ANSI_TextFileWriter::WriteChar(int c, int, const char *, char *)
{
	// Only the low byte of c is written.
	unsigned char byte = (unsigned char)(c & 0xFF);
	return WriteBytes(&byte, 1);
}

int ANSI_TextFileWriter::WriteString(const char *text, int length, int, const char *, char *)
{
	return WriteBytes(text, length);
}

// Encodes c as UTF-8 in 1 to 4 bytes chosen by range, e.g. 0xE9 gives C3 A9 and 0x20AC gives E2 82
// AC.
int UTF8_TextFileWriter::WriteChar(int c, int, const char *, char *)
{
	uint32_t code_point = (uint32_t)c;
	unsigned char bytes[4];
	int count;
	if (code_point < 0x80)
	{
		bytes[0] = (unsigned char)code_point;
		count = 1;
	}
	else if (code_point < 0x800)
	{
		bytes[0] = (unsigned char)(0xC0 | (code_point >> 6));
		bytes[1] = (unsigned char)(0x80 | (code_point & 0x3F));
		count = 2;
	}
	else if (code_point <= 0xFFFF)
	{
		bytes[0] = (unsigned char)(0xE0 | (code_point >> 12));
		bytes[1] = (unsigned char)(0x80 | ((code_point >> 6) & 0x3F));
		bytes[2] = (unsigned char)(0x80 | (code_point & 0x3F));
		count = 3;
	}
	else
	{
		// Bits above the 21st are masked off.
		bytes[0] = (unsigned char)(0xF0 | ((code_point >> 18) & 0x07));
		bytes[1] = (unsigned char)(0x80 | ((code_point >> 12) & 0x3F));
		bytes[2] = (unsigned char)(0x80 | ((code_point >> 6) & 0x3F));
		bytes[3] = (unsigned char)(0x80 | (code_point & 0x3F));
		count = 4;
	}
	return WriteBytes(bytes, count);
}

int UTF8_TextFileWriter::WriteString(const char *text, int length, int, const char *, char *)
{
	// Each byte is a Latin-1 character.
	unsigned char encoded[512];
	int used = 0;
	for (int i = 0; i < length; i++)
	{
		unsigned char byte = (unsigned char)text[i];
		if (byte < 0x80)
			encoded[used++] = byte;
		else
		{
			encoded[used++] = (unsigned char)(0xC0 | (byte >> 6));
			encoded[used++] = (unsigned char)(0x80 | (byte & 0x3F));
		}
		// The chunk is written once it reaches 510 bytes, which keeps room for the two bytes a
		// byte of 0x80 or more needs, e.g. 0xE9 becomes C3 A9.
		if (used >= (int)sizeof(encoded) - 2)
		{
			int result = WriteBytes(encoded, used);
			if (result < 0)
				return result;
			used = 0;
		}
	}
	// Only a non-empty tail is written.
	return used ? WriteBytes(encoded, used) : 0;
}

int UTF8_TextFileWriter::WriteBOM()
{
	static const unsigned char bom[3] = {0xEF, 0xBB, 0xBF};
	return WriteBytes(bom, 3);
}

UTF16LE_TextFileWriter::UTF16LE_TextFileWriter(const char *filename, EngFile *file, int bufsize)
	: TextFileWriter(filename, file, bufsize), m_units(nullptr)
{
}

UTF16LE_TextFileWriter::~UTF16LE_TextFileWriter()
{
	free_block(m_units);
}

// Writes each unit as two bytes, low byte first for little-endian and high byte first for
// big-endian, so 0x00E9 becomes E9 00 or 00 E9. Each pair goes through WriteBytes separately, and
// the first failure stops the loop.
int UTF16LE_TextFileWriter::WriteUnits(const uint16_t *units, int count, bool big_endian)
{
	for (int i = 0; i < count; i++)
	{
		unsigned char bytes[2];
		bytes[big_endian ? 1 : 0] = (unsigned char)(units[i] & 0xFF);
		bytes[big_endian ? 0 : 1] = (unsigned char)(units[i] >> 8);
		int result = WriteBytes(bytes, 2);
		if (result < 0)
			return result;
	}
	return 0;
}

int UTF16LE_TextFileWriter::WriteChar(int c, int, const char *, char *)
{
	// Only the low byte of c becomes the unit.
	uint16_t unit = (uint16_t)(c & 0xFF);
	return WriteUnits(&unit, 1, false);
}

int UTF16LE_TextFileWriter::WriteString(const char *text, int length, int, const char *, char *)
{
	// linebuf_AtoU fills the m_units block, which is reused across calls; its returned count says
	// how many units to write.
	int count = linebuf_AtoU(text, length, &m_units);
	return WriteUnits(m_units, count, false);
}

int UTF16LE_TextFileWriter::WriteBOM()
{
	static const unsigned char bom[2] = {0xFF, 0xFE};
	return WriteBytes(bom, 2);
}

int UTF16BE_TextFileWriter::WriteChar(int c, int, const char *, char *)
{
	uint16_t unit = (uint16_t)(c & 0xFF);
	return WriteUnits(&unit, 1, true);
}

int UTF16BE_TextFileWriter::WriteString(const char *text, int length, int, const char *, char *)
{
	int count = linebuf_AtoU(text, length, &m_units);
	return WriteUnits(m_units, count, true);
}

int UTF16BE_TextFileWriter::WriteBOM()
{
	static const unsigned char bom[2] = {0xFE, 0xFF};
	return WriteBytes(bom, 2);
}

// ---- TextFile ----

TextFile::TextFile()
	: m_filename(nullptr), m_filemode(0), m_encoding(0), m_encoding_argument(0), m_ansi_pass_through(false),
	  m_bufsize(0), m_reader(nullptr), m_writer(nullptr), m_bom_pending(false), m_reserved(0),
	  m_unknown_char(nullptr)
{
}

// Close flushes any buffered output before the object goes.
TextFile::~TextFile()
{
	Close();
	free(m_unknown_char);
}

// An already open file is closed first. The low byte of encoding picks the encoding, and the whole
// value, with flags such as TF_RAW_NEWLINES, is kept. Reading takes 0 or TF_ANSI because the mark
// decides, and writing with 0 uses ANSI. Returns 0 or -2.
int TextFile::Open(const char *filename, int filemode, int encoding, int bufsize)
{
	if (m_filemode)
		Close();
	int chosen = encoding & 0xFF;
	if (filemode == TF_READ)
		DebugAssertAlt(chosen == 0 || chosen == TF_ANSI, ENG_FUNC, "encoding == 0 || encoding == TF_ANSI");
	else if (chosen == 0)
		chosen = TF_ANSI;

	char opened = 0;
	bool has_content = false;
	if (filemode == TF_WRITE)
		opened = m_file.OpenForWriting(filename, 1);
	else if (filemode == TF_APPEND)
	{
		// Whether the file already has bytes is checked before opening it for appending, so a mark
		// is only written into a file that was missing or empty.
		has_content = filename && filename[0] && EngFileExists(filename, 0) && EngFileGetFileSize(filename, 1) > 0;
		opened = m_file.OpenForAppending(filename, 1);
	}
	else if (filemode == TF_READ)
		opened = m_file.OpenForReading(filename, 1, 1);
	if (!opened)
	{
		DebugErrorAlt("TextFile", "OpenFileError (%s)", filename ? filename : "");
		return -2;
	}

	// The name is kept until Close frees it; the reader or writer also holds this pointer.
	m_filename = AtoA(filename);
	m_filemode = filemode;
	m_encoding = chosen;
	m_encoding_argument = encoding;
	m_ansi_pass_through = false;
	m_bufsize = bufsize;

	if (filemode != TF_READ)
	{
		m_bom_pending = true;
		// Appending to a file with content continues at its end without a second mark.
		if (filemode == TF_APPEND && has_content)
		{
			m_file.MoveToEnd();
			m_bom_pending = false;
		}
		int result = CreateFileWriter();
		// A failed writer creation undoes the open.
		if (result < 0)
			Close();
		return result;
	}
	int result = CreateFileReader();
	if (result < 0)
		Close();
	return result;
}

int TextFile::CreateFileReader()
{
	// When ANSI is asked for, no mark is looked for, and any mark bytes stay in the text.
	if (m_encoding == TF_ANSI)
	{
		m_reader = new ANSI_TextFileReader(m_filename, &m_file, m_bufsize, this);
		return 0;
	}
	unsigned char bom[3] = {0, 0, 0};
	int have = 0;
	// One byte at a time: a file may end inside a mark.
	auto read_1_byte = [&]() -> int {
		if (m_file.FRead(&bom[have], 1) == 1)
		{
			have++;
			return 1;
		}
		if (m_file.IsAtEnd())
			return 0;
		DebugErrorAlt("TextFile", "FileReadError (1byte: %s)", m_filename);
		return -1;
	};
	int result = read_1_byte();
	if (result < 0)
		return -2;
	// No first byte means an empty file, served by the base reader.
	if (result == 0)
	{
		m_reader = new TextFileReader(m_filename, &m_file, m_bufsize);
		return 0;
	}
	// EF BB BF selects UTF-8, FE FF selects UTF-16BE and FF FE selects UTF-16LE. The reader then
	// starts just after the mark, and m_encoding records what was found.
	if (bom[0] == 0xEF)
	{
		if ((result = read_1_byte()) < 0)
			return -2;
		if (result && bom[1] == 0xBB)
		{
			if ((result = read_1_byte()) < 0)
				return -2;
			if (result && bom[2] == 0xBF)
			{
				m_encoding = TF_UTF8;
				m_reader = new UTF8_TextFileReader(m_filename, &m_file, m_bufsize);
				return 0;
			}
		}
	}
	else if (bom[0] == 0xFE || bom[0] == 0xFF)
	{
		if ((result = read_1_byte()) < 0)
			return -2;
		if (result && bom[0] == 0xFE && bom[1] == 0xFF)
		{
			m_encoding = TF_UTF16BE;
			m_reader = new UTF16BE_TextFileReader(m_filename, &m_file, m_bufsize);
			return 0;
		}
		if (result && bom[0] == 0xFF && bom[1] == 0xFE)
		{
			m_encoding = TF_UTF16LE;
			m_reader = new UTF16LE_TextFileReader(m_filename, &m_file, m_bufsize);
			return 0;
		}
	}
	// Any other start, including a mark cut short by the end of the file, rewinds to byte 0 and
	// reads the file as ANSI.
	if (!m_file.Rewind())
		return -2;
	m_encoding = TF_ANSI;
	m_reader = new ANSI_TextFileReader(m_filename, &m_file, m_bufsize, this);
	return 0;
}

int TextFile::CreateFileWriter()
{
	switch (m_encoding)
	{
	case TF_ANSI:
		m_writer = new ANSI_TextFileWriter(m_filename, &m_file, m_bufsize);
		return 0;
	case TF_UTF8:
		m_writer = new UTF8_TextFileWriter(m_filename, &m_file, m_bufsize);
		return 0;
	case TF_UTF16LE:
		m_writer = new UTF16LE_TextFileWriter(m_filename, &m_file, m_bufsize);
		return 0;
	case TF_UTF16BE:
		m_writer = new UTF16BE_TextFileWriter(m_filename, &m_file, m_bufsize);
		return 0;
	}
	DebugAssertAlt(0, ENG_FUNC, "unknown encoding %d", m_encoding);
	return -2;
}

int TextFile::Close()
{
	int result = 0;
	// The writer is flushed before the file closes so that buffered bytes reach it; that flush
	// result is what Close returns.
	if (m_writer)
		result = m_writer->Flush();
	m_file.Close();
	// Reader and writer are deleted before m_filename is freed, since both hold that pointer.
	delete m_reader;
	delete m_writer;
	m_reader = nullptr;
	m_writer = nullptr;
	free(m_filename);
	m_filename = nullptr;
	// Resetting the mode makes a later Open skip Close and makes Rewind do nothing.
	m_filemode = 0;
	m_bom_pending = false;
	return result;
}

int TextFile::ReadLine(char *data_lost, char **line)
{
	DebugAssertAlt(m_filemode == TF_READ, ENG_FUNC, "this->filemode == TF_READ");
	// data_lost is cleared first, so after a call it reports only on that call.
	if (data_lost)
		*data_lost = 0;
	if (!m_reader)
		return -1;
	return m_reader->ReadLine(line, m_reserved, m_unknown_char, data_lost);
}

int TextFile::ReadChar()
{
	DebugAssertAlt(m_filemode == TF_READ, ENG_FUNC, "this->filemode == TF_READ");
	return m_reader ? m_reader->ReadChar() : -1;
}

int TextFile::WritePendingBOM()
{
	if (!m_bom_pending)
		return 0;
	// The flag is cleared before writing, so the mark is tried only once, whether or not it
	// succeeds.
	m_bom_pending = false;
	return m_writer->WriteBOM();
}

int TextFile::WriteString(char *data_lost, const char *text)
{
	DebugAssertAlt(m_filemode > TF_READ, ENG_FUNC, "this->filemode > TF_READ");
	if (data_lost)
		*data_lost = 0;
	if (!m_writer)
		return -2;
	int result = WritePendingBOM();
	// A null text still writes the pending mark and nothing else.
	if (result < 0 || !text)
		return result;
	if (m_encoding_argument & TF_RAW_NEWLINES)
		return m_writer->WriteString(text, (int)strlen(text), m_reserved, m_unknown_char, data_lost);
	// Otherwise the text is cut at each LF, and every LF becomes CR LF passed through the encoder.
	// "a\n\nb" becomes "a", CR LF, CR LF, "b", with empty pieces skipped; in UTF-16 each CR LF is
	// four bytes.
	for (const char *start = text;;)
	{
		const char *newline = strchr(start, '\n');
		int length = newline ? (int)(newline - start) : (int)strlen(start);
		if (length && (result = m_writer->WriteString(start, length, m_reserved, m_unknown_char, data_lost)) < 0)
			return result;
		if (!newline)
			return 0;
		if ((result = m_writer->WriteString("\r\n", 2, m_reserved, m_unknown_char, data_lost)) < 0)
			return result;
		start = newline + 1;
	}
}

int TextFile::WriteChar(char *data_lost, int c)
{
	DebugAssertAlt(m_filemode > TF_READ, ENG_FUNC, "this->filemode > TF_READ");
	if (data_lost)
		*data_lost = 0;
	if (!m_writer)
		return -2;
	int result = WritePendingBOM();
	if (result < 0)
		return result;
	// A newline goes through WriteString so it gets the same CR LF handling, or stays a lone LF
	// under TF_RAW_NEWLINES.
	if (c == '\n')
		return WriteString(data_lost, "\n");
	return m_writer->WriteChar(c, m_reserved, m_unknown_char, data_lost);
}

int TextFile::vFormatString(char *data_lost, const char *format, va_list args)
{
	char *text = vFormatPString(format, args);
	int result = WriteString(data_lost, text);
	free(text);
	return result;
}

int TextFile::FormatString(char *data_lost, const char *format, ...)
{
	va_list args;
	va_start(args, format);
	int result = vFormatString(data_lost, format, args);
	va_end(args);
	return result;
}

int TextFile::Flush()
{
	// In reading mode, or when no writer exists, there is nothing to flush.
	return (m_filemode > TF_READ && m_writer) ? m_writer->Flush() : 0;
}

int TextFile::Rewind()
{
	// Rewinding a file that is not open counts as success.
	if (!m_filemode)
		return 0;
	if (!m_file.Rewind())
	{
		DebugErrorAlt("TextFile::Rewind", "Error rewinding file");
		return -2;
	}
	return 0;
}

void TextFile::SetUnknownChar(const char *unknown_char)
{
	// Frees the previous replacement text; the new one is passed to every later read and write.
	free(m_unknown_char);
	m_unknown_char = AtoA(unknown_char);
}

void TextFile::SetAnsiPassThru(bool pass_through)
{
	// Pass-through may only be set while reading, and only switched on for an ANSI file.
	DebugAssertAlt(m_filemode == TF_READ, ENG_FUNC, "this->filemode == TF_READ");
	if (pass_through)
		DebugAssertAlt(m_encoding == TF_ANSI, ENG_FUNC, "this->encoding == TF_ANSI");
	m_ansi_pass_through = pass_through;
}

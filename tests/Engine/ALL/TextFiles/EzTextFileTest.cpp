// Text files: encoding detection from the byte-order mark, line ends, the writers' bytes, and
// byte-for-byte round trips for every encoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ALL/TextFiles/EzTextFile.h"
#include "Engine/ALL/TextFiles/EzTextFileUtils.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

namespace
{
class TextFileTest : public ::testing::Test
{
protected:
	void SetUp() override { folder = MakeTempFolder(); }

	std::string PathOf(const char *name) { return folder + "/" + name; }

	// Every line of a file, read with the given buffer size.
	std::vector<std::string> ReadLines(const std::string &path, int bufsize, int *encoding = nullptr,
	                                   char *any_data_lost = nullptr)
	{
		std::vector<std::string> lines;
		TextFile file;
		EXPECT_EQ(file.Open(path.c_str(), TF_READ, 0, bufsize), 0);
		// The one block in line is handed back to every ReadLine call and freed once after the
		// loop with free_block.
		char *line = nullptr;
		char data_lost = 0;
		if (any_data_lost)
			*any_data_lost = 0;
		// ReadLine returns 0 while it yields a line; a line that lost characters sets data_lost,
		// which is ORed into any_data_lost.
		while (file.ReadLine(&data_lost, &line) == 0)
		{
			lines.push_back(line);
			if (any_data_lost && data_lost)
				*any_data_lost = 1;
		}
		if (encoding)
			*encoding = file.GetEncoding();
		free_block(line);
		file.Close();
		return lines;
	}

	void WriteLines(const std::string &path, int encoding, const std::vector<std::string> &lines, int bufsize = 0)
	{
		TextFile file;
		ASSERT_EQ(file.Open(path.c_str(), TF_WRITE, encoding, bufsize), 0);
		for (const std::string &line : lines)
			ASSERT_EQ(file.WriteString(nullptr, (line + "\n").c_str()), 0);
		ASSERT_EQ(file.Close(), 0);
	}

	std::string folder;
};

typedef std::vector<std::string> Lines;

TEST_F(TextFileTest, DetectsTheEncodingAndCutsLines)
{
	struct Case
	{
		const char *name;
		std::string bytes;
		int encoding;
		Lines lines;
	} cases[] = {
		{"utf8 bom", std::string("\xEF\xBB\xBF" "abc\r\nde"), TF_UTF8, {"abc", "de"}},
		{"lone CRs", "a\rb", TF_ANSI, {"a", "b"}},
		{"CR kept before an LF", "a\rb\n", TF_ANSI, {"a\rb"}},
		{"empty", "", 0, {}},
		{"cut mark", "\xEF\xBB", TF_ANSI, {"\xEF\xBB"}},
		{"utf8 latin-1", std::string("\xEF\xBB\xBF" "caf\xC3\xA9\n"), TF_UTF8, {"caf\xE9"}},
		{"utf16le", std::string("\xFF\xFE" "a\0\r\0\n\0\xE9\0", 10), TF_UTF16LE, {"a", "\xE9"}},
		{"utf16be", std::string("\xFE\xFF\0a\0\r\0\n\0b", 10), TF_UTF16BE, {"a", "b"}},
		{"empty lines", "\n\r\nx\n", TF_ANSI, {"", "", "x"}},
	};
	// Each case rewrites in.txt: without a mark the text reads as TF_ANSI, an empty file reports 0
	// and no lines, a lone CR ends a line only where the file has no LF, and UTF-8 or UTF-16 text
	// comes back as 8-bit Latin-1.
	for (const Case &c : cases)
	{
		std::string path = PathOf("in.txt");
		WriteWholeFile(path, c.bytes);
		// Starts at -1 so that the 0 expected for the empty file must come from GetEncoding.
		int encoding = -1;
		EXPECT_EQ(ReadLines(path, 0, &encoding), c.lines) << c.name;
		EXPECT_EQ(encoding, c.encoding) << c.name;
	}
}

TEST_F(TextFileTest, CharactersOutsideLatin1AreReplacedAndReported)
{
	std::string path = PathOf("emoji.txt");
	WriteWholeFile(path, "\xEF\xBB\xBF" "a\xF0\x9F\x98\x80" "b\n\xE2\x82");
	char lost = 0;
	// A surrogate pair has no 8-bit form; a sequence cut by the line's end becomes U+FFFD.
	EXPECT_EQ(ReadLines(path, 0, nullptr, &lost), (Lines{"a??b", "?"}));
	EXPECT_EQ(lost, 1);

	TextFile file;
	ASSERT_EQ(file.Open(path.c_str(), TF_READ, 0, 0), 0);
	// SetUnknownChar changes the replacement from ? to _, and the surrogate pair still gives two
	// of them.
	file.SetUnknownChar("_");
	char *line = nullptr;
	// ReadLine accepts nullptr for the data-lost flag.
	ASSERT_EQ(file.ReadLine(nullptr, &line), 0);
	EXPECT_STREQ(line, "a__b");
	free_block(line);
}

// A CR LF pair split by a buffer filling ends one line, not two.
TEST_F(TextFileTest, CrLfAcrossTheBufferBoundaryEndsOneLine)
{
	std::string ansi = PathOf("ansi.txt");
	WriteWholeFile(ansi, "abc\r\ndef\r\n\r\ng");
	// Buffer sizes 2 to 5 put the fill boundary at different points, including between CR and LF;
	// 4096 reads everything at once.
	for (int bufsize : {2, 3, 4, 5, 4096})
		EXPECT_EQ(ReadLines(ansi, bufsize), (Lines{"abc", "def", "", "g"})) << bufsize;

	std::string utf16 = PathOf("utf16.txt");
	WriteWholeFile(utf16, std::string("\xFF\xFE" "a\0\r\0\n\0b\0\r\0\n\0", 14));
	// Sizes of 2, 4 and 6 bytes split the stream of two-byte units across fills at different
	// points.
	for (int bufsize : {2, 4, 6})
		EXPECT_EQ(ReadLines(utf16, bufsize), (Lines{"a", "b"})) << bufsize;
}

TEST_F(TextFileTest, WritersPutTheMarkAndCrLf)
{
	struct Case
	{
		int encoding;
		std::string bytes;
	} cases[] = {
		{TF_UTF8, "\xEF\xBB\xBF" "x\r\ny"},
		{TF_UTF8 | TF_RAW_NEWLINES, "\xEF\xBB\xBF" "x\ny"},
		{TF_ANSI, "x\r\ny"},
		{0, "x\r\ny"},
		{TF_UTF16LE, std::string("\xFF\xFEx\0\r\0\n\0y\0", 10)},
		{TF_UTF16BE, std::string("\xFE\xFF\0x\0\r\0\n\0y", 10)},
	};
	// Encoding 0 writes as TF_ANSI does; each marked encoding begins with its mark, and "\n"
	// becomes CR LF except with TF_RAW_NEWLINES.
	for (const Case &c : cases)
	{
		std::string path = PathOf("out.txt");
		TextFile file;
		ASSERT_EQ(file.Open(path.c_str(), TF_WRITE, c.encoding, 0), 0);
		EXPECT_EQ(file.WriteChar(nullptr, 'x'), 0);
		EXPECT_EQ(file.WriteString(nullptr, "\ny"), 0);
		EXPECT_EQ(file.Close(), 0);
		EXPECT_EQ(ReadWholeFile(path), c.bytes) << c.encoding;
	}

	// Latin-1 characters become two UTF-8 bytes; a code point is encoded whole.
	std::string path = PathOf("latin.txt");
	TextFile file;
	ASSERT_EQ(file.Open(path.c_str(), TF_WRITE, TF_UTF8, 0), 0);
	// FormatString takes printf-style arguments, and the Latin-1 byte goes out as two UTF-8 bytes.
	file.FormatString(nullptr, "%s%d", "\xE9", 7);
	// WriteChar takes a code point above 255 and writes its three UTF-8 bytes.
	file.WriteChar(nullptr, 0x20AC);
	file.Close();
	EXPECT_EQ(ReadWholeFile(path), "\xEF\xBB\xBF\xC3\xA9" "7\xE2\x82\xAC");
}

TEST_F(TextFileTest, AppendingAddsNoSecondMark)
{
	std::string path = PathOf("log.txt");
	TextFile file;
	ASSERT_EQ(file.Open(path.c_str(), TF_APPEND, TF_UTF8, 0), 0);
	file.WriteString(nullptr, "one\n");
	file.Close();
	// Reopening an existing file in TF_APPEND adds text without a second mark.
	ASSERT_EQ(file.Open(path.c_str(), TF_APPEND, TF_UTF8, 0), 0);
	file.WriteString(nullptr, "two\n");
	file.Close();
	EXPECT_EQ(ReadWholeFile(path), "\xEF\xBB\xBF" "one\r\ntwo\r\n");

	// Opened and closed without writing: the file stays empty.
	std::string empty = PathOf("empty.txt");
	// Opening for writing and writing nothing leaves 0 bytes, with no mark either.
	ASSERT_EQ(file.Open(empty.c_str(), TF_WRITE, TF_UTF16LE, 0), 0);
	file.Close();
	EXPECT_EQ(ReadWholeFile(empty), "");
}

// Reading a file and writing its lines back in its own encoding gives the same bytes.
TEST_F(TextFileTest, EveryEncodingRoundTripsByteForByte)
{
	// A Latin-1 word, an empty line, high bytes and a 700-byte line far past the 16-byte write and
	// 64-byte read buffers, so lines cross many refills.
	Lines lines = {"Caf\xE9 au lait", "", "\xFF\xA0 tail", std::string(700, 'w')};
	for (int encoding : {TF_ANSI, TF_UTF8, TF_UTF16LE, TF_UTF16BE})
	{
		std::string first = PathOf("first.txt"), second = PathOf("second.txt");
		WriteLines(first, encoding, lines, 16);
		int detected = 0;
		Lines read = ReadLines(first, 64, &detected);
		EXPECT_EQ(read, lines) << encoding;
		// Detection from the written mark, or from its absence for TF_ANSI, gives back the
		// encoding that was written.
		EXPECT_EQ(detected, encoding);
		// Written again with the default buffer size, the bytes must match the copy written
		// through 16-byte buffers.
		WriteLines(second, encoding, read);
		EXPECT_EQ(ReadWholeFile(second), ReadWholeFile(first)) << encoding;
	}

	// A file made elsewhere comes back unchanged too.
	std::string outside = PathOf("outside.txt"), copy = PathOf("copy.txt");
	std::string bytes = "\xEF\xBB\xBF" "Gr\xC3\xBC\xC3\x9F" "e\r\n\r\nZ\xC3\xBCrich\r\n";
	WriteWholeFile(outside, bytes);
	// Read through a 5-byte buffer and written back as TF_UTF8: the mark, the CR LF ends and the
	// empty line all match.
	WriteLines(copy, TF_UTF8, ReadLines(outside, 5));
	EXPECT_EQ(ReadWholeFile(copy), bytes);
}

TEST_F(TextFileTest, ReadCharSkipsCarriageReturns)
{
	std::string path = PathOf("chars.txt");
	WriteWholeFile(path, std::string("\xFE\xFF\0a\0\r\0\n", 8));
	TextFile file;
	ASSERT_EQ(file.Open(path.c_str(), TF_READ, 0, 0), 0);
	// ReadChar drops the CR of the CR LF pair and returns -1 at the end.
	EXPECT_EQ(file.ReadChar(), 'a');
	EXPECT_EQ(file.ReadChar(), '\n');
	EXPECT_EQ(file.ReadChar(), -1);
	EXPECT_EQ(file.Rewind(), 0);
}

TEST_F(TextFileTest, OpenFailures)
{
	TextFile file;
	// A missing file opened for reading and a missing directory opened for writing both give -2.
	EXPECT_EQ(file.Open(PathOf("missing.txt").c_str(), TF_READ, 0, 0), -2);
	EXPECT_EQ(file.Open((folder + "/no/such/dir.txt").c_str(), TF_WRITE, TF_UTF8, 0), -2);
	// After a failed Open, Flush and Close still return 0.
	EXPECT_EQ(file.Flush(), 0);
	EXPECT_EQ(file.Close(), 0);
}

TEST(TextFileBlocks, GrowInKilobyteSteps)
{
	char *block = (char *)alloc_block(nullptr, 1);
	// Blocks grow in 1024-byte steps: a request for 1 gets a 1024-byte buffer, while get_blocklen
	// keeps 1.
	EXPECT_EQ(get_buflen(block), 1024u);
	EXPECT_EQ(get_blocklen(block), 1u);
	memcpy(block, "keep", 5);
	// 1025 needs two steps, 2048, and regrowing keeps the old contents.
	block = (char *)alloc_block(block, 1025);
	EXPECT_EQ(get_buflen(block), 2048u);
	EXPECT_STREQ(block, "keep");
	// copy_block copies the recorded length of 1025.
	char *copy = (char *)copy_block(block);
	EXPECT_EQ(get_blocklen(copy), 1025u);
	EXPECT_STREQ(copy, "keep");
	free_block(copy);
	free_block(block);
	// free_block and get_buflen accept nullptr.
	free_block(nullptr);
	EXPECT_EQ(get_buflen(nullptr), 0u);

	uint16_t *units = nullptr;
	// A length of -1 runs to the terminator, giving 2 units, with byte E9 kept as unit 0xE9.
	EXPECT_EQ(linebuf_AtoU("\xE9z", -1, &units), 2);
	EXPECT_EQ(units[0], 0xE9);
	char *text = nullptr;
	EXPECT_EQ(linebuf_UtoA(units, -1, &text), 2);
	EXPECT_STREQ(text, "\xE9z");
	free_block(units);
	free_block(text);

	// FormatPString's result is freed with free, not free_block.
	char *formatted = FormatPString("%d-%s", 4, "x");
	EXPECT_STREQ(formatted, "4-x");
	free(formatted);
	SetLastErrorString("bad");
	EXPECT_STREQ(GetLastErrorString(), "bad");
	// A null error string reads back as empty.
	SetLastErrorString(nullptr);
	EXPECT_STREQ(GetLastErrorString(), "");
}
}

namespace
{
// Reading from a file opened for writing is a programming error that stops the program.
TEST(TextFileMisuse, ReadingInAWriteModeStopsTheProgram)
{
	std::string path = MakeTempFolder() + "/w.txt";
	// EXPECT_EXIT runs the block in a child process, which must exit with code 255 and print the
	// failed condition.
	EXPECT_EXIT(
		{
			TextFile file;
			file.Open(path.c_str(), TF_WRITE, TF_ANSI, 0);
			char *line = nullptr;
			file.ReadLine(nullptr, &line);
		},
		::testing::ExitedWithCode(255), "this->filemode == TF_READ");

	// A file read as ANSI keeps a mark's bytes as text.
	WriteWholeFile(path, "\xEF\xBB\xBFx");
	TextFile file;
	// Passing TF_ANSI to Open skips mark detection, so the three mark bytes stay in the line.
	ASSERT_EQ(file.Open(path.c_str(), TF_READ, TF_ANSI, 0), 0);
	char *line = nullptr;
	ASSERT_EQ(file.ReadLine(nullptr, &line), 0);
	EXPECT_STREQ(line, "\xEF\xBB\xBFx");
	free_block(line);
}
}

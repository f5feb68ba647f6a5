// Memory and strings: tagged allocation failures, bounded copies, word searches, four-character
// codes and the owned character buffers.
#include <gtest/gtest.h>

#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace
{
// Each test starts from an empty log with standard error captured, so the foundation's error lines
// stay out of the test output. TearDown throws the captured text away.
class MemoryStringTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		DebugClearLog(0);
		CaptureStderr();
	}
	void TearDown() override { GetCapturedStderr(); }
};

TEST_F(MemoryStringTest, AllocationFailuresAreLoggedUnderTheCaller)
{
	// The caller tag "char Car::Setup(int)" is cut to its qualified name "Car::Setup" in the log,
	// and the function's own name moves into the message. With a null tag the function itself
	// becomes the caller and that prefix is dropped, as the next pair of lines shows.
	EXPECT_EQ(EngMalloc(0, "char Car::Setup(int)", 1), nullptr);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( Car::Setup )    EngMalloc: Zero size");
	EXPECT_EQ(EngMalloc(0, nullptr, 0), nullptr);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngMalloc )    Zero size");

	// A successful allocation comes back zero-filled, which the loop checks byte by byte.
	char *block = (char *)EngMalloc(16, "Setup", 1);
	ASSERT_NE(block, nullptr);
	for (int i = 0; i < 16; i++)
		EXPECT_EQ(block[i], 0);
	// A resize to 0 returns null but leaves block usable, so the same pointer is grown to 64 bytes
	// below.
	EXPECT_EQ(EngRealloc(block, 0, "Setup"), nullptr);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( Setup )    EngRealloc: Zero size");
	EXPECT_EQ(EngRealloc(nullptr, 4, nullptr), nullptr);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngRealloc )    No old memory pointer");
	block = (char *)EngRealloc(block, 64, "Setup");
	ASSERT_NE(block, nullptr);
	EngFree(block, 1, nullptr);

	// Freeing null with a second argument of 0 adds no log entry; with 1 it logs "Zero size".
	int before = DebugGetNumMessages();
	EngFree(nullptr, 0, "Setup");
	EXPECT_EQ(DebugGetNumMessages(), before);
	EngFree(nullptr, 1, "Setup");
	EXPECT_EQ(LastLogText(), " <ERROR>  ( Setup )    EngFree: Zero size");

	EngZeroMemory(nullptr, 4);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngZeroMemory )    Bad parameters.");
	char bytes[4] = {1, 2, 3, 4};
	EngCopyMemory(bytes, "ab", 2);
	EXPECT_EQ(bytes[1], 'b');
	EngCopyMemory(bytes, nullptr, 2);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngCopyMemory )    Bad parameters.");
}

TEST_F(MemoryStringTest, StringCopies)
{
	// With a second argument of 0 an empty source is copied into a fresh empty string. With 1 it
	// is refused as "Not valid.".
	char *copy = EngMallocStringFromString("", 0, "Test");
	ASSERT_NE(copy, nullptr);
	EXPECT_STREQ(copy, "");
	EngFree(copy, 1, nullptr);
	EXPECT_EQ(EngMallocStringFromString("", 1, "Test"), nullptr);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngMallocStringFromString )    Not valid.");
	EXPECT_EQ(EngMallocStringFromString(nullptr, 1, "Test"), nullptr);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngMallocStringFromString )    Does not exist.");

	char dest[4];
	memset(dest, 'z', sizeof(dest));
	// The copy keeps at most size minus one characters and terminates: "ABCDEF" into 4 bytes gives
	// "ABC". Empty or null sources give an empty string, size 0 writes nothing, and a null
	// destination returns null.
	EXPECT_EQ(EngSafeStrcpy(dest, "ABCDEF", sizeof(dest)), dest);
	EXPECT_STREQ(dest, "ABC");
	EngSafeStrcpy(dest, "", sizeof(dest));
	EXPECT_STREQ(dest, "");
	EngSafeStrcpy(dest, "A", sizeof(dest));
	EngSafeStrcpy(dest, nullptr, sizeof(dest));
	EXPECT_STREQ(dest, "");
	dest[0] = 'q';
	EXPECT_EQ(EngSafeStrcpy(dest, "ABC", 0), dest);
	EXPECT_EQ(dest[0], 'q');
	EXPECT_EQ(EngSafeStrcpy(nullptr, "A", 4), nullptr);
	EXPECT_STREQ(EngReturnSafeString(nullptr), "(none)");
}

TEST_F(MemoryStringTest, WordSearches)
{
	const char *cars = "Cars Car";
	// With the third argument 1 a match must not run into a following letter. In "Cars Car" the
	// first "Car" is followed by 's', so the search moves on to offset 5; with 0 the first
	// occurrence at offset 0 is taken.
	EXPECT_EQ(EngStrStr(cars, "Car", 1), cars + 5);
	EXPECT_EQ(EngStrStr(cars, "Car", 0), cars);
	const char *song = "song.MP3";
	// Only EngStrIStr ignores case; EngStrStr on the same text finds no "mp3".
	EXPECT_EQ(EngStrIStr(song, "mp3", 0), song + 5);
	EXPECT_EQ(EngStrStr(song, "mp3", 0), nullptr);
	EXPECT_EQ(EngStrStr("ab", "abc", 0), nullptr);
	EXPECT_EQ(EngStrStr("", "a", 0), nullptr);
	// The character before a match is not examined.
	const char *tail = "Supercar\tx";
	EXPECT_EQ(EngStrIStr(tail, "car", 1), tail + 5);
	EXPECT_EQ(EngStrStr((const char *)nullptr, "a", 0), nullptr);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngStrStr )    Invalid parameters");
	char editable[] = "one two";
	// The non-const overload returns a pointer into the caller's writable buffer.
	EXPECT_EQ(EngStrStr(editable, "two", 1), editable + 4);
}

TEST_F(MemoryStringTest, FourCharacterCodesAndOrientationNames)
{
	// The first character sits in the most significant byte, as "\xFF" "AAA" giving 0xFF414141
	// shows. A zero code reads back as an empty string.
	EXPECT_STREQ(EngGetFourCharIDAsString(0x4D41494E), "MAIN");
	EXPECT_STREQ(EngGetFourCharIDAsString(0), "");
	EXPECT_EQ(EngGetFourCharStringAsID("MAIN"), 0x4D41494Eu);
	EXPECT_EQ(EngGetFourCharStringAsID("\xFF" "AAA"), 0xFF414141u);
	// Only exactly four characters convert; three or five give 0.
	EXPECT_EQ(EngGetFourCharStringAsID("ABC"), 0u);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngGetFourCharStringAsID )    Bad 4-char string [ABC]");
	EXPECT_EQ(EngGetFourCharStringAsID("ABCDE"), 0u);
	EXPECT_EQ(EngGetFourCharStringAsID(nullptr), 0u);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngGetFourCharStringAsID )    Bad parameters.");

	const char *names[] = {"Unset", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"};
	// Orientation values -1 to 3 map in order onto the names, so names is indexed with i + 1; 4
	// falls outside the range and gives "?".
	for (int i = -1; i <= 3; i++)
		EXPECT_STREQ(EngMainGetOrientationAsString((_EngOrientation)i), names[i + 1]);
	EXPECT_STREQ(EngMainGetOrientationAsString((_EngOrientation)4), "?");
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngMainGetOrientationAsString )    Unexpected orientation 4.");

	_ColourRGBA colour;
	// Components are stored as given, not clamped: r stays 2.0.
	EngSetColourRGBA(&colour, 2.0f, 0.5f, -1.0f, 1.0f);
	EXPECT_EQ(colour.r, 2.0f);
	EngSetColourRGB(nullptr, 0, 0, 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngSetColourRGB )    Bad parameters.");
}

TEST_F(MemoryStringTest, OwnedBuffers)
{
	EngMemAnsiString text(8, "Test");
	// With a maximum length of 8 the buffer holds 7 characters plus the terminator, so the
	// 12-character text is cut to "twelve ".
	text.Set("twelve chars");
	EXPECT_STREQ(text.Get(), "twelve ");
	EXPECT_EQ(text.Length(), 7);
	// Index 8 lies outside the buffer and returns 0. Index 7 is inside it but past the text's
	// length and returns -1; index 0 succeeds with 1.
	EXPECT_EQ(text.SetChar(8, 'x', 0), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngMemAnsiString::SetChar )    Bad char num 8 (8)");
	EXPECT_EQ(text.SetChar(7, 'x', 1), -1);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngMemAnsiString::SetChar )    Char num not in string 7 (7)");
	EXPECT_EQ(text.SetChar(0, 'T', 1), 1);
	EXPECT_EQ(text.GetChar(0, 1), 'T');
	EXPECT_EQ(text.GetChar(-1, 0), -1);
	EXPECT_EQ(text[1], 'w');
	text[99] = 'q'; // goes to the shared spare char
	EXPECT_STREQ(text.Get(), "Twelve ");
	text.Clear();
	EXPECT_EQ(text.Length(), 0);

	// A maximum length of 0 allocates nothing. Length on that object logs "No string" and returns
	// 0.
	EngMemAnsiString none(0, "Tag");
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngMemAnsiString::Alloc )    Invalid max length (Tag)");
	EXPECT_EQ(none.Length(), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngMemAnsiString::Length )    No string");

	EngSimpleMemoryAnsiString ansi(10);
	ASSERT_NE(ansi.Get(1), nullptr);
	// A simple buffer of 10 is zeroed, so its last byte reads 0.
	EXPECT_EQ(ansi.Get(1)[9], 0);
	EngSimpleMemoryString missing(0);
	// A zero-sized buffer has no storage: Get gives null, GetString(0, 0) gives "" and
	// GetString(1, 1) gives null with a log entry.
	EXPECT_EQ(missing.Get(0), nullptr);
	EXPECT_STREQ(missing.GetString(0, 0), "");
	EXPECT_EQ(missing.GetString(1, 1), nullptr);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngSimpleMemoryString::GetString )    Does not exist.");
}
}

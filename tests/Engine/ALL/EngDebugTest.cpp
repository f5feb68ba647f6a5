// The debug log: line forms in the list, the file and standard error, limits, the list's
// rotation, the standard errors, and the exit paths.
#include <gtest/gtest.h>

#include <pthread.h>
#include <string.h>

#include <string>
#include <thread>
#include <vector>

#include "Engine/ALL/EngDebug.h"
#include "Engine/LNX/EngClock_LNX.h"
#include "tests/Engine/ALL/FoundationTestSupport.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace
{
// Each test starts from a fresh log file in a temporary folder, with the time prefix on and the
// clock at 0, so line texts are predictable.
class DebugLogTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		folder = MakeTempFolder();
		log_path = folder + "/LogFile.txt";
		// Reset output on standard error is captured and thrown away so it cannot show up in a
		// test's own capture.
		CaptureStderr();
		// Resetting starts a new run, so the file named next is recreated empty before the first
		// message.
		DebugResetLogFile(0);
		GetCapturedStderr();
		ASSERT_EQ(DebugSetLogFilename(log_path.c_str(), 1), 1);
		DebugAddTimeToLogs(1);
		eng_main_current_time = 0.0;
	}
	// A null name returns to the default file name, as the name-rules test checks.
	void TearDown() override { DebugSetLogFilename(nullptr, 0); }

	std::string folder;
	std::string log_path;
};

TEST_F(DebugLogTest, ErrorLineInListFileAndStandardError)
{
	eng_main_current_time = 12.34;
	CaptureStderr();
	// The full signature is cut to class and method, and the list entry carries the kind marker
	// but no time.
	DebugErrorAlt("char EngFile::Read(void *, EngUInt32, char)", "Problem reading from file [ read %u not %u ]", 3u,
	              16u);
	std::string err = GetCapturedStderr();

	ASSERT_EQ(DebugGetNumMessages(), 1);
	_DebugMsg *entry = DebugGetMessage(0);
	EXPECT_STREQ(entry->text, " <ERROR>  ( EngFile::Read )    Problem reading from file [ read 3 not 16 ]");
	EXPECT_EQ(entry->code, DEBUG_MSG_ERROR);
	EXPECT_DOUBLE_EQ(entry->time, 12.34);
	// The file line adds the time with one decimal, 12.34 printed as 12.3, while standard error
	// has the time but no kind marker.
	EXPECT_EQ(ReadWholeFile(log_path),
	          "12.3 |  <ERROR>  ( EngFile::Read )    Problem reading from file [ read 3 not 16 ]\n");
	EXPECT_EQ(err, "12.3 | ( EngFile::Read )    Problem reading from file [ read 3 not 16 ]\n");
}

// The time is printed from the clock converted to a 32-bit float: 0.15 s reads "0.2".
TEST_F(DebugLogTest, TimePrefixUsesSinglePrecision)
{
	eng_main_current_time = 0.15;
	CaptureStderr();
	DebugInfo("t");
	EXPECT_EQ(GetCapturedStderr(), "0.2 | t\n");
	// Switching the time off affects only later lines: the file keeps "0.2 | " on the first line
	// and none on the second.
	DebugAddTimeToLogs(0);
	CaptureStderr();
	DebugInfo("u");
	EXPECT_EQ(GetCapturedStderr(), "u\n");
	EXPECT_EQ(ReadWholeFile(log_path), "0.2 |  :  t\n :  u\n");
}

TEST_F(DebugLogTest, ExitOffTheMainThreadEndsOnlyThatThread)
{
	EXPECT_EQ(EngMainIsThisTheMainThread(), 1);
	CaptureStderr();
	pthread_t thread;
	// EngMainCallExit runs on a new thread; pthread_join returning and the checks that follow show
	// the process lived on.
	ASSERT_EQ(pthread_create(
				  &thread, nullptr,
				  [](void *) -> void * {
					  EngMainCallExit(3);
					  return nullptr;
				  },
				  nullptr),
	          0);
	pthread_join(thread, nullptr);
	GetCapturedStderr();
	EXPECT_TRUE(LogContains(" :  EngMainCallExit > Exiting."));
	EXPECT_EQ(LastLogText(), " <ERROR>  ( EngMainCallExit )    Exiting thread...");
}

TEST_F(DebugLogTest, InfoAndPlainLines)
{
	eng_main_current_time = 3.0;
	CaptureStderr();
	DebugInfo("TICK - fade=0 => STOP");
	// A plain line gets no kind marker and no time in the file or on standard error, unlike the
	// info line before it.
	DebugPlainText("EXITING DUE TO FOLLOWING ERROR:");
	std::string err = GetCapturedStderr();

	ASSERT_EQ(DebugGetNumMessages(), 2);
	EXPECT_STREQ(DebugGetMessage(0)->text, " :  TICK - fade=0 => STOP");
	EXPECT_STREQ(DebugGetMessage(1)->text, "EXITING DUE TO FOLLOWING ERROR:");
	EXPECT_EQ(DebugGetMessage(1)->code, DEBUG_MSG_PLAIN);
	EXPECT_EQ(ReadWholeFile(log_path), "3.0 |  :  TICK - fade=0 => STOP\nEXITING DUE TO FOLLOWING ERROR:\n");
	EXPECT_EQ(err, "3.0 | TICK - fade=0 => STOP\nEXITING DUE TO FOLLOWING ERROR:\n");
}

TEST_F(DebugLogTest, EveryKindHasItsPrefix)
{
	struct Case
	{
		_DebugMsgCode code;
		const char *entry;
	} cases[] = {
		{DEBUG_MSG_WARNING, "<WARNING> x"}, {DEBUG_MSG_ERROR, " <ERROR>  x"}, {DEBUG_MSG_INFO, " :  x"},
		{DEBUG_MSG_NOTE, " *  x"},          {DEBUG_MSG_PLAIN, "x"},
	};
	CaptureStderr();
	for (const Case &c : cases)
	{
		// The markers differ in width: the warning marker has no leading blank, while error, info
		// and note markers have one.
		DebugPrintf(c.code, "x");
		EXPECT_EQ(LastLogText(), c.entry) << c.code;
	}
	// A code of 7 or more is dropped.
	int before = DebugGetNumMessages();
	DebugPrintf((_DebugMsgCode)7, "dropped");
	DebugPrintf2((_DebugMsgCode)9, "void f()", "dropped");
	GetCapturedStderr();
	EXPECT_EQ(DebugGetNumMessages(), before);
}

TEST_F(DebugLogTest, CallLineForms)
{
	const char *function = "char SplashStart(int)";
	struct Case
	{
		std::string expected;
	};
	CaptureStderr();
	// Alt forms shorten the signature and join it with " > "; Warning and Printf2 keep the full
	// signature in parentheses.
	DebugInfoAlt(function, "v%d", 1);
	EXPECT_EQ(LastLogText(), " :  SplashStart > v1");
	DebugWarning(function, "w");
	EXPECT_EQ(LastLogText(), "<WARNING> ( char SplashStart(int) )    w");
	DebugPrintf2(DEBUG_MSG_INFO, function, "p");
	EXPECT_EQ(LastLogText(), " :  ( char SplashStart(int) )    p");
	// Note forms use " *  " and record the note type given, 2 here, on the entry.
	DebugNoteAlt(2, function, "n");
	EXPECT_EQ(LastLogText(), " *  SplashStart > n");
	EXPECT_EQ(DebugGetMessage(DebugGetNumMessages() - 1)->note_type, 2);
	// Game forms put the game name and a colon first; a null function drops the "SplashStart > "
	// part and a null game drops the name.
	DebugGameNote(2, "Game", function, "g");
	EXPECT_EQ(LastLogText(), " *  Game: SplashStart > g");
	DebugGameNote(2, "Game", nullptr, "g");
	EXPECT_EQ(LastLogText(), " *  Game: g");
	DebugGameNote(2, nullptr, nullptr, "g");
	EXPECT_EQ(LastLogText(), " *  g");
	// DebugGameInfo puts no blank after the colon, unlike the function form below it.
	DebugGameInfo("Game", "i");
	EXPECT_EQ(LastLogText(), " :  Game:i");
	DebugGameFuncInfo("Game", function, "i");
	EXPECT_EQ(LastLogText(), " :  Game: SplashStart > i");
	DebugGameError("Game", function, "e");
	EXPECT_EQ(LastLogText(), " <ERROR>  Game: SplashStart > e");
	DebugErrorSingle("single");
	EXPECT_EQ(LastLogText(), " <ERROR>  single");
	// A standard error code becomes its fixed text after the short name in parentheses.
	DebugStandardError(function, DEBUG_STD_ERR_NOT_SETUP);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( SplashStart )    Not setup.");
	// Objective-C method names become Class::method with only the first selector part: "+[Shell
	// run:with:]" gives Shell::run.
	DbgErrorForCocoa("|%s|Window does not exist.", "-[OsxAppDelegate createMainWindowAndDevice]");
	EXPECT_EQ(LastLogText(), " <ERROR>  OsxAppDelegate::createMainWindowAndDevice > Window does not exist.");
	DbgInfoForCocoa("|%s|Hi", "+[Shell run:with:]");
	EXPECT_EQ(LastLogText(), " :  Shell::run > Hi");
	// A C++ signature given to the Cocoa form is not converted; the bars and the name stay in the
	// text as written.
	DbgErrorForCocoa("|%s|No window.", "char SWin::CreateMainWindow_MAC(SWinCreateInfo *)");
	EXPECT_EQ(LastLogText(), " <ERROR>  |char SWin::CreateMainWindow_MAC(SWinCreateInfo *)|No window.");

	// Calls that log nothing for a missing game text.
	int before = DebugGetNumMessages();
	// Each of these three calls lacks the game or the function it needs.
	DebugGameInfo(nullptr, "none");
	DebugGameError(nullptr, function, "none");
	DebugGameFuncInfo("Game", nullptr, "none");
	GetCapturedStderr();
	EXPECT_EQ(DebugGetNumMessages(), before);
}

TEST_F(DebugLogTest, EmptyTextGivesOnlyAnEmptyStandardErrorLine)
{
	CaptureStderr();
	// Empty text adds no entry and no file line, yet standard error still gets a bare newline
	// without a time.
	DebugInfo("%s", "");
	std::string err = GetCapturedStderr();
	EXPECT_EQ(DebugGetNumMessages(), 0);
	EXPECT_EQ(err, "\n");
	EXPECT_EQ(ReadWholeFile(log_path), "");
}

TEST_F(DebugLogTest, TwoHundredthMessageKeepsTheNewestHundred)
{
	CaptureStderr();
	for (int i = 1; i <= 199; i++)
		DebugInfo("message %d", i);
	EXPECT_EQ(DebugGetNumMessages(), 199);
	DebugInfo("message %d", 200);
	GetCapturedStderr();
	// After the cut the list holds a plain marker and the newest 99 messages, 102 to 200, 100
	// entries in all; indexes below 0 or at the count give null.
	ASSERT_EQ(DebugGetNumMessages(), 100);
	EXPECT_STREQ(DebugGetMessage(0)->text, "--- LOGS REMOVED ---");
	EXPECT_EQ(DebugGetMessage(0)->code, DEBUG_MSG_PLAIN);
	EXPECT_STREQ(DebugGetMessage(1)->text, " :  message 102");
	EXPECT_STREQ(DebugGetMessage(99)->text, " :  message 200");
	EXPECT_EQ(DebugGetMessage(-1), nullptr);
	EXPECT_EQ(DebugGetMessage(100), nullptr);
}

TEST_F(DebugLogTest, LongLinesAreCutAtTheStatedLengths)
{
	// 482 characters are kept whole; at 483 the entry keeps 462 and appends " ... (TRUNCATED)",
	// 478 characters in all.
	std::string exact(482, 'a');
	std::string longer(483, 'b');
	CaptureStderr();
	DebugPlainText("%s", exact.c_str());
	EXPECT_EQ(LastLogText(), exact);
	DebugPlainText("%s", longer.c_str());
	std::string err = GetCapturedStderr();
	EXPECT_EQ(LastLogText(), std::string(462, 'b') + " ... (TRUNCATED)");
	// The whole line is printed once before the cut one.
	EXPECT_NE(err.find(longer + "\n" + std::string(462, 'b') + " ... (TRUNCATED)\n"), std::string::npos);

	// The caller's text itself is cut at 511 characters.
	CaptureStderr();
	DebugErrorQuickAlt("void f()", "%s", std::string(600, 'c').c_str());
	err = GetCapturedStderr();
	// Standard error shows no time here, and the kept text is exactly 511 characters after the
	// short name.
	EXPECT_EQ(err, "( f )    " + std::string(511, 'c') + "\n");
}

// Outside text goes to the log with every byte outside printable ASCII, and the backslash,
// written \xNN: the log file stays text, one line a message, and says which bytes came.
TEST_F(DebugLogTest, OutsideTextIsLoggedWithItsOddBytesEscaped)
{
	EXPECT_STREQ(DebugEscaped("Plain text, ~all {printable} 0-9!").Get(), "Plain text, ~all {printable} 0-9!");
	// Control bytes, DEL, bytes from 0x80 up and the backslash each become \xNN with upper-case
	// hex; a two-byte UTF-8 character becomes two escapes.
	EXPECT_STREQ(DebugEscaped("a\x1b[2J\x07\r\nb\x7f\x80\xff\xc3\xa9 c\\d\t").Get(),
	             "a\\x1B[2J\\x07\\x0D\\x0Ab\\x7F\\x80\\xFF\\xC3\\xA9 c\\x5Cd\\x09");
	std::string low, high;
	for (int c = 1; c < 128; c++)
		low += (char)c;
	for (int c = 128; c < 256; c++)
		high += (char)c;
	std::string escaped = DebugEscaped(low.c_str()).Get();
	// Of bytes 1 to 127, the 95 printable ones minus the backslash give 94 kept characters; the
	// other 33 (31 controls, DEL and the backslash) take four each.
	EXPECT_EQ(escaped.size(), 94u + 33u * 4u); // the printable ones but the backslash are kept
	for (char c : escaped + DebugEscaped(high.c_str()).Get())
		EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << (int)(unsigned char)c;
	EXPECT_EQ(strlen(DebugEscaped(high.c_str()).Get()), 128u * 4u);
	// Up to a 0 byte or the length given, whichever comes first; no text is an empty one.
	EXPECT_STREQ(DebugEscaped("abc\0def").Get(), "abc");
	EXPECT_STREQ(DebugEscaped("ab\x01" "def", 3).Get(), "ab\\x01");
	EXPECT_STREQ(DebugEscaped("abc", 0).Get(), "");
	EXPECT_STREQ(DebugEscaped(nullptr).Get(), "");
	// A long text is cut at a whole escape.
	std::string bytes(1000, '\xff');
	escaped = DebugEscaped(bytes.c_str()).Get();
	// 1000 escapes would need 4000 characters; the result stops at a whole escape, so its length
	// is a multiple of 4 and stays under DEBUG_MSG_TEXT_SIZE.
	EXPECT_EQ(escaped.size() % 4, 0u);
	EXPECT_GE(escaped.size(), 500u);
	EXPECT_LT(escaped.size(), (size_t)DEBUG_MSG_TEXT_SIZE);

	DebugErrorAlt("void f()", "Got <%s>", DebugEscaped("one\ntwo\xff").Get());
	EXPECT_NE(ReadWholeFile(log_path).find("Got <one\\x0Atwo\\xFF>\n"), std::string::npos);
}

TEST_F(DebugLogTest, ShortFunctionNames)
{
	struct Case
	{
		const char *signature;
		const char *short_name;
	} cases[] = {
		{"void DebugDoString(const ENG_CHAR *, DebugMsgCode, DebugNoteType)", "DebugDoString"},
		{"char EngMutex::Lock(double)", "EngMutex::Lock"},
		{"EngThread::~EngThread()", "EngThread::~EngThread"},
		{"char *EngStrStr(char *, const char *, char)", "*EngStrStr"},
		{"char SplashStart()", "SplashStart"},
		{"-[OsxAppDelegate createMainWindowAndDevice]", ""},
	};
	for (const Case &c : cases)
	{
		// The short name drops the return type and arguments but keeps the class, a leading '*'
		// and the destructor's '~'; an Objective-C name gives empty text.
		char *name = DebugGetShortFuncName(c.signature);
		EXPECT_STREQ(name, c.short_name) << c.signature;
		EXPECT_NE(name, c.signature);
		// When the result differs from the input it is a new allocation, freed here.
		free(name);
	}
	const char *plain = "MWinButton::MWinButton";
	// Text with no argument list, empty text and null come back as the very pointer passed, which
	// must not be freed.
	EXPECT_EQ(DebugGetShortFuncName(plain), plain);
	const char *empty = "";
	EXPECT_EQ(DebugGetShortFuncName(empty), empty);
	EXPECT_EQ(DebugGetShortFuncName(nullptr), nullptr);
}

TEST_F(DebugLogTest, StandardErrorTexts)
{
	struct Case
	{
		const char code[5];
		const char *text;
	} cases[] = {
		{"ALEX", "Already exists."},  {"ALSU", "Already setup."},    {"BAPA", "Bad parameters."},
		{"CACN", "Cannot call now."}, {"DNEX", "Does not exist."},   {"EXOC", "An exception occurred."},
		{"FILL", "Function not present."}, {"IER2", "Internal error 2."}, {"IERR", "Internal error."},
		{"LODF", "Load failed."},     {"NAVL", "Not available."},    {"NIMP", "Not implemented."},
		{"NLOD", "Not loaded."},      {"NOGM", "No game."},          {"NSTP", "Not setup."},
		{"NVAL", "Not valid."},       {"NVER", "Not verified."},     {"OMEM", "Out of memory."},
		{"OPFA", "Operation failed."}, {"STEX", "Still exists."},    {"UNKN", "(Unknown)"},
		{"UPDT", "Needs updating."},
	};
	for (const Case &c : cases)
	{
		// Each code is four characters packed by ENG_FOUR_CHAR_ID into the enum value.
		_DebugStandardErrorNumber number =
			(_DebugStandardErrorNumber)ENG_FOUR_CHAR_ID(c.code[0], c.code[1], c.code[2], c.code[3]);
		EXPECT_STREQ(DebugGetStringFromErrorNumber(number), c.text) << c.code;
	}
	EXPECT_EQ((EngUInt32)DEBUG_STD_ERR_BAD_PARAMETERS, 0x42415041u);
	// A number with no entry gives "?", not the "(Unknown)" text of the UNKN code.
	EXPECT_STREQ(DebugGetStringFromErrorNumber((_DebugStandardErrorNumber)0x12345678), "?");
}

TEST_F(DebugLogTest, DbgNoticeRepeatsAndChecksLogOnlyOnFailure)
{
	CaptureStderr();
	// A debug notice with type 2 adds ten entries, the last wrapped in "Dbg> ***" and "***"; the
	// first of them carries note type 3, while type 0 adds one entry.
	DebugDbgNotice(2, "void f()", "look");
	EXPECT_EQ(DebugGetNumMessages(), 10);
	EXPECT_EQ(LastLogText(), " *  f > Dbg> *** look ***");
	EXPECT_EQ(DebugGetMessage(0)->note_type, 3);
	DebugDbgNotice(0, "void f()", "once");
	EXPECT_EQ(DebugGetNumMessages(), 11);

	// DebugCheckOk returns its condition and logs only when it is 0; the Alt form shortens the
	// function name.
	EXPECT_EQ(DebugCheckOk(1, "void f(int)", "fine"), 1);
	EXPECT_EQ(DebugGetNumMessages(), 11);
	EXPECT_EQ(DebugCheckOk(0, "void f(int)", "bad %d", 7), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( void f(int) )    bad 7");
	EXPECT_EQ(DebugCheckOkAlt(0, "void f(int)", "bad"), 0);
	EXPECT_EQ(LastLogText(), " <ERROR>  ( f )    bad");
	GetCapturedStderr();
}

TEST_F(DebugLogTest, PeriodicMessagesLogOncePerInterval)
{
	double next = 0.0;
	eng_main_current_time = 5.0;
	CaptureStderr();
	// next starts at 0, below the clock's 5, so the message is logged and next becomes 5 + 2 = 7.
	EXPECT_EQ(DebugInfoPeriodically(&next, 2.0, "tick"), 1);
	EXPECT_DOUBLE_EQ(next, 7.0);
	eng_main_current_time = 6.0;
	EXPECT_EQ(DebugInfoPeriodically(&next, 2.0, "tick"), 0);
	// The note form shares the same next time and is held back too; a null next pointer never
	// logs.
	EXPECT_EQ(DebugNotePeriodically(2, &next, 2.0, "tick"), 0);
	EXPECT_EQ(DebugInfoPeriodically(nullptr, 2.0, "tick"), 0);
	eng_main_current_time = 7.0;
	// At exactly 7 the message is due: a clock equal to next counts as passed.
	EXPECT_EQ(DebugGameInfoPeriodically("G", &next, 1.0, "tick"), 1);
	GetCapturedStderr();
	EXPECT_EQ(DebugGetNumMessages(), 2);
	EXPECT_EQ(LastLogText(), " :  G:tick");
}

TEST_F(DebugLogTest, LogFileNameRulesAndRecreation)
{
	// An earlier run's file is deleted when the log is pointed at it before the first message.
	WriteWholeFile(log_path, "old run\n");
	CaptureStderr();
	DebugResetLogFile(0);
	// Named right after a reset and before any message, the file loses the earlier run's content.
	ASSERT_EQ(DebugSetLogFilename(log_path.c_str(), 1), 1);
	EXPECT_EQ(ReadWholeFile(log_path), "");
	DebugPlainText("first");
	DebugPlainText("second");
	EXPECT_EQ(ReadWholeFile(log_path), "first\nsecond\n");
	// Once written in this run, pointing at it again keeps it.
	ASSERT_EQ(DebugSetLogFilename(log_path.c_str(), 1), 1);
	EXPECT_EQ(ReadWholeFile(log_path), "first\nsecond\n");

	// A new run that appends to the existing file instead of recreating it.
	DebugResetLogFile(0);
	// After a reset, appending keeps the earlier lines instead of recreating the file.
	DebugAppendToExistingLogFile();
	DebugPlainText("third");
	EXPECT_EQ(ReadWholeFile(log_path), "first\nsecond\nthird\n");

	std::string too_long(256, 'n');
	// A 256-character name is refused, and afterwards the name reads as the default
	// "ErrorLog.txt", not the earlier path.
	EXPECT_EQ(DebugSetLogFilename(too_long.c_str(), 1), 0);
	EXPECT_STREQ(DebugGetLogFilename(), "ErrorLog.txt");
	EXPECT_TRUE(LogContains("Filename too long"));
	EXPECT_EQ(DebugSetLogFilename(nullptr, 0), 1);
	EXPECT_STREQ(DebugGetLogFilename(), "ErrorLog.txt");
	GetCapturedStderr();
}

TEST_F(DebugLogTest, MessageTextSlotAndExtraCallback)
{
	static std::vector<std::string> seen;
	seen.clear();
	// The extra callback gets the list form of each message, kind marker included, until it is
	// removed with null.
	DebugSetExtraMessageLogCallback([](char *text) { seen.push_back(text); });
	CaptureStderr();
	DebugInfo("one");
	DebugSetExtraMessageLogCallback(nullptr);
	DebugInfo("two");
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0], " :  one");

	// Rewriting a slot replaces its text, makes it plain and leaves the count unchanged.
	DebugSetMessageText(0, "volume %d", 5);
	EXPECT_STREQ(DebugGetMessage(0)->text, "volume 5");
	EXPECT_EQ(DebugGetMessage(0)->code, DEBUG_MSG_PLAIN);
	EXPECT_EQ(DebugGetNumMessages(), 2);
	// A slot at or past the count adds a one-blank line so that the slot becomes visible.
	DebugSetMessageText(2, "status");
	EXPECT_EQ(DebugGetNumMessages(), 3);
	GetCapturedStderr();
	DebugClearLog(0);
	EXPECT_EQ(DebugGetNumMessages(), 0);
}

TEST_F(DebugLogTest, MemoryUsageLines)
{
	CaptureStderr();
	// The base line names its label in parentheses, a usage line shows a percentage and both
	// labels as "(a - b)", and null labels give the shorter "[ Mem: " line.
	DebugSetCurrentMemoryAsBase("start");
	DebugDisplayMemoryUsage("a", "b");
	DebugDisplayMemoryUsage(nullptr, nullptr);
	GetCapturedStderr();
	ASSERT_EQ(DebugGetNumMessages(), 3);
	EXPECT_EQ(std::string(DebugGetMessage(0)->text).rfind(" :  [ Memory base: ", 0), 0u);
	EXPECT_NE(std::string(DebugGetMessage(0)->text).find(" ] (start)"), std::string::npos);
	EXPECT_NE(std::string(DebugGetMessage(1)->text).find("%)  ] (a - b)"), std::string::npos);
	EXPECT_EQ(std::string(DebugGetMessage(2)->text).rfind(" :  [ Mem: ", 0), 0u);
}

TEST_F(DebugLogTest, PopupKindShowsTheNativeAlert)
{
	CaptureStderr();
	// Without a program object the popup calls do nothing at all.
	DebugPopup(nullptr, "not shown");
	EXPECT_EQ(DebugGetNumMessages(), 0);
	int alerts = LastAlert().count;
	// The popup kind logs with its own marker and raises one warning alert titled "Warning" that
	// carries the text.
	DebugPrintf(DEBUG_MSG_POPUP, "Careful");
	GetCapturedStderr();
	EXPECT_EQ(LastLogText(), " <POPUP>  Careful");
	EXPECT_EQ(LastAlert().count, alerts + 1);
	EXPECT_EQ(LastAlert().type, ENG_MISC_POPUP_WARNING);
	EXPECT_EQ(LastAlert().title, "Warning");
	EXPECT_EQ(LastAlert().message, "Careful");
}

// Messages from other threads wait for the log instead of being dropped while a line is appended.
TEST_F(DebugLogTest, ConcurrentMessagesAllReachTheFile)
{
	// 4 threads of 40 lines each: all 160 lines must reach the file, in whatever order.
	const int kThreads = 4, kEach = 40;
	CaptureStderr();
	std::vector<std::thread> threads;
	for (int t = 0; t < kThreads; t++)
		threads.emplace_back([t]() {
			for (int i = 0; i < kEach; i++)
				DebugErrorAlt("void worker()", "thread %d line %d", t, i);
		});
	for (std::thread &thread : threads)
		thread.join();
	GetCapturedStderr();
	std::string file = ReadWholeFile(log_path);
	for (int t = 0; t < kThreads; t++)
		for (int i = 0; i < kEach; i++)
		{
			std::string line = " <ERROR>  ( worker )    thread " + std::to_string(t) + " line " + std::to_string(i) + "\n";
			EXPECT_NE(file.find(line), std::string::npos) << line;
		}
}

TEST(DebugExitTest, ExitKindEndsTheProgram)
{
	// The exit kind ends the process with code 255 after printing the text on standard error;
	// EXPECT_EXIT runs it in a child process.
	EXPECT_EXIT(DebugPrintf(DEBUG_MSG_EXIT, "fatal %d", 1), ::testing::ExitedWithCode(255), "fatal 1");
}

TEST(DebugExitTest, FailedAssertionEndsTheProgram)
{
	// A false assertion prints the plain exit line, then the error with the full signature in
	// parentheses, and exits with 255.
	EXPECT_EXIT(DebugAssert(0, "void Car::Setup()", "No game."), ::testing::ExitedWithCode(255),
	            "EXITING DUE TO FOLLOWING ERROR:.*\\( void Car::Setup\\(\\) \\)    No game\\.");
	// A true assertion returns normally.
	DebugAssert(1, "void f()", "holds");
}
}

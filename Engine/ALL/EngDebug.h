// The engine's one channel for messages: an in-memory list of the latest lines, the log file
// and standard error, plus assertions, standard error numbers and periodic messages.
#ifndef ENG_DEBUG_H
#define ENG_DEBUG_H

#include "Engine/ALL/EngTypes.h"

#if defined(__GNUC__)
#define ENG_PRINTF_FORMAT(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#else
#define ENG_PRINTF_FORMAT(fmt_index, first_arg)
#endif

// The caller's full signature, as the debug calls expect it.
#define ENG_FUNC __PRETTY_FUNCTION__

// A category kept with each note; the log does not interpret it.
typedef EngInt32 _DebugNoteType;
typedef _DebugNoteType DebugNoteType;

#define DEBUG_NOTE_TYPE_NONE 0
#define DEBUG_NOTE_TYPE_GAME 2
#define DEBUG_NOTE_TYPE_DBG_NOTICE 3

// Standard error numbers: four-character codes with fixed texts.
enum _DebugStandardErrorNumber : EngUInt32
{
	DEBUG_STD_ERR_ALREADY_EXISTS = ENG_FOUR_CHAR_ID('A', 'L', 'E', 'X'),
	DEBUG_STD_ERR_ALREADY_SETUP = ENG_FOUR_CHAR_ID('A', 'L', 'S', 'U'),
	DEBUG_STD_ERR_BAD_PARAMETERS = ENG_FOUR_CHAR_ID('B', 'A', 'P', 'A'),
	DEBUG_STD_ERR_CANNOT_CALL_NOW = ENG_FOUR_CHAR_ID('C', 'A', 'C', 'N'),
	DEBUG_STD_ERR_DOES_NOT_EXIST = ENG_FOUR_CHAR_ID('D', 'N', 'E', 'X'),
	DEBUG_STD_ERR_EXCEPTION = ENG_FOUR_CHAR_ID('E', 'X', 'O', 'C'),
	DEBUG_STD_ERR_FUNCTION_NOT_PRESENT = ENG_FOUR_CHAR_ID('F', 'I', 'L', 'L'),
	DEBUG_STD_ERR_INTERNAL_2 = ENG_FOUR_CHAR_ID('I', 'E', 'R', '2'),
	DEBUG_STD_ERR_INTERNAL = ENG_FOUR_CHAR_ID('I', 'E', 'R', 'R'),
	DEBUG_STD_ERR_LOAD_FAILED = ENG_FOUR_CHAR_ID('L', 'O', 'D', 'F'),
	DEBUG_STD_ERR_NOT_AVAILABLE = ENG_FOUR_CHAR_ID('N', 'A', 'V', 'L'),
	DEBUG_STD_ERR_NOT_IMPLEMENTED = ENG_FOUR_CHAR_ID('N', 'I', 'M', 'P'),
	DEBUG_STD_ERR_NOT_LOADED = ENG_FOUR_CHAR_ID('N', 'L', 'O', 'D'),
	DEBUG_STD_ERR_NO_GAME = ENG_FOUR_CHAR_ID('N', 'O', 'G', 'M'),
	DEBUG_STD_ERR_NOT_SETUP = ENG_FOUR_CHAR_ID('N', 'S', 'T', 'P'),
	DEBUG_STD_ERR_NOT_VALID = ENG_FOUR_CHAR_ID('N', 'V', 'A', 'L'),
	DEBUG_STD_ERR_NOT_VERIFIED = ENG_FOUR_CHAR_ID('N', 'V', 'E', 'R'),
	DEBUG_STD_ERR_OUT_OF_MEMORY = ENG_FOUR_CHAR_ID('O', 'M', 'E', 'M'),
	DEBUG_STD_ERR_OPERATION_FAILED = ENG_FOUR_CHAR_ID('O', 'P', 'F', 'A'),
	DEBUG_STD_ERR_STILL_EXISTS = ENG_FOUR_CHAR_ID('S', 'T', 'E', 'X'),
	DEBUG_STD_ERR_UNKNOWN = ENG_FOUR_CHAR_ID('U', 'N', 'K', 'N'),
	DEBUG_STD_ERR_NEEDS_UPDATING = ENG_FOUR_CHAR_ID('U', 'P', 'D', 'T'),
};
typedef _DebugStandardErrorNumber DebugStandardErrorNumber;

// Sizes of the log's fixed buffers.
#define DEBUG_MSG_TEXT_SIZE 544
#define DEBUG_MAX_MESSAGES 200
#define DEBUG_LOG_FILENAME_SIZE 256

// One entry of the in-memory list.
struct _DebugMsg
{
	ENG_CHAR text[DEBUG_MSG_TEXT_SIZE];
	_DebugMsgCode code;
	_DebugNoteType note_type;
	double time;
};
typedef _DebugMsg DebugMsg;

typedef void (*DEBUG_EXTRA_MESSAGE_LOG_CB)(char *text);

// Logging calls. "function" is the caller's full signature (ENG_FUNC).
void DebugPrintf(_DebugMsgCode code, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugPrintf2(_DebugMsgCode code, const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(3, 4);
void DebugInfo(const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(1, 2);
void DebugInfoAlt(const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugNote(_DebugNoteType note_type, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugNoteAlt(_DebugNoteType note_type, const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(3, 4);
void DebugGameNote(_DebugNoteType note_type, const char *game, const char *function, const ENG_CHAR *fmt, ...)
	ENG_PRINTF_FORMAT(4, 5);
void DebugGameInfo(const char *game, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugGameFuncInfo(const char *game, const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(3, 4);
void DebugDbgNotice(int count, const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(3, 4);
void DebugPlainText(const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(1, 2);
void DebugWarning(const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugErrorAlt(const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugError(const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugErrorSingle(const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(1, 2);
void DebugGameError(const char *game, const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(3, 4);
void DebugStandardError(const char *function, _DebugStandardErrorNumber number);
void DbgInfoForCocoa(const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(1, 2);
void DbgErrorForCocoa(const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(1, 2);
void DebugPopup(const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugExitPopup(const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugExitPopupAlt(const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);

// Checks and assertions. A failed assertion ends the program.
char DebugCheckOk(char condition, const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(3, 4);
char DebugCheckOkAlt(char condition, const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(3, 4);
void DebugAssert(char condition, const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(3, 4);
void DebugAssertAlt(char condition, const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(3, 4);

// Quick messages: standard error only.
void DebugInfoQuick(const char *name, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugInfoQuickAlt(const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugErrorQuickAlt(const char *function, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);

// Periodic messages: logged when the engine clock has reached *next; return 1 when logged.
char DebugInfoPeriodically(double *next, double interval, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(3, 4);
char DebugInfoQuickPeriodically(double *next, double interval, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(3, 4);
char DebugGameInfoPeriodically(const char *game, double *next, double interval, const ENG_CHAR *fmt, ...)
	ENG_PRINTF_FORMAT(4, 5);
char DebugNotePeriodically(_DebugNoteType note_type, double *next, double interval, const ENG_CHAR *fmt, ...)
	ENG_PRINTF_FORMAT(4, 5);
char DebugDisplayMemoryUsagePeriodically(double *next, double interval, const char *label1, const char *label2);

// Memory usage lines.
void DebugSetCurrentMemoryAsBase(const char *label);
void DebugDisplayMemoryUsage(const char *label1, const char *label2);

// The in-memory list.
int DebugGetNumMessages();
_DebugMsg *DebugGetMessage(int index);
void DebugSetMessageText(int index, const ENG_CHAR *fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void DebugClearLog(char unused);
void DebugSetExtraMessageLogCallback(DEBUG_EXTRA_MESSAGE_LOG_CB callback);

// The log file.
char DebugSetLogFilename(const char *name, char delete_old);
char *DebugGetLogFilename();
void DebugAppendToExistingLogFile();
void DebugResetLogFile(char unused);
void DebugAddTimeToLogs(char add_time);

// Outside text (a server's reply) as the log takes it: every byte outside printable ASCII
// (0x20..0x7E), and the backslash, is written \xNN, so the log stays plain text and says which
// bytes came. Reads at most max_length bytes, stopping at a 0 byte; a longer result is cut at a
// whole escape where a log line would cut it anyway. Use: DebugEscaped(reply).Get().
class DebugEscaped
{
public:
	explicit DebugEscaped(const char *text, size_t max_length = (size_t)-1);
	const char *Get() const { return m_text; }

private:
	char m_text[DEBUG_MSG_TEXT_SIZE];
};

// Names and strings. The short name is a new buffer (freed with free()) or the input itself.
char *DebugGetShortFuncName(const char *function);
const char *DebugGetStringFromErrorNumber(_DebugStandardErrorNumber number);

// The store step; the formatting calls end here.
void DebugDoString(const ENG_CHAR *text, _DebugMsgCode code, _DebugNoteType note_type);

// Program exit operations of the main module used by the exit paths.
void EngMainForceExitOfMainProgramNow(const char *title, const char *message);
void EngMainCallExit(int status);
char EngMainIsThisTheMainThread();

#endif

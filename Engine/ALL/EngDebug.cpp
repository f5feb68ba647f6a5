// The debug log: every message is kept in a list of the latest 200, appended to the log file
// and echoed to standard error. Three timed locks (front end, store, file; always in that order)
// keep the shared buffers consistent across threads.
#include "Engine/ALL/EngDebug.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngFrameLink.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngMutex.h"
#include "Engine/LNX/EngClock_LNX.h"

namespace
{
// Every EngMutex in this file is created with this value. A Lock call that fails makes the caller
// return without logging.
const double kLockTime = 5.0;
const int kFormatSize = 512;        // the caller's text, cut at 511
const int kLineSize = 512;          // function name and text
const int kMethodLineSize = 542;    // the method-name forms
const int kStoreSize = 542;
// This holds the "%.1f | " time prefix. Longer prints are cut to 34 characters.
const int kTimePrefixSize = 35;
const size_t kTruncateFrom = 483;   // lines this long or longer are cut
// A cut line keeps 462 characters plus the 16-character tail, 478 in all. That is below
// kTruncateFrom, so StoreLine never cuts it again.
const size_t kTruncatedKeep = 462;
const char kTruncatedTail[] = " ... (TRUNCATED)";
const char kDefaultLogName[] = "ErrorLog.txt";

// This table is indexed directly by the message code, so the code order must match it. Its seven
// entries are why codes of 7 or above are rejected before anything is formatted.
const char *const kPrefixes[7] = {"<WARNING>", " <ERROR> ", " <EXIT>  ", " <POPUP> ", " : ", " * ", ""};

// Entries fill from slot 0 up to debug_num_messages. RemoveOldestMessages halves the list as soon
// as the last slot is used.
_DebugMsg debug_messages[DEBUG_MAX_MESSAGES];
int debug_num_messages = 0;

// The front lock guards the format and line buffers. The store lock guards the store buffer, the
// time prefix and the message list.
char debug_format_buffer[kFormatSize];
char debug_line_buffer[kMethodLineSize];
char debug_store_buffer[kStoreSize];
char debug_time_prefix[kTimePrefixSize];
char debug_log_filename[DEBUG_LOG_FILENAME_SIZE] = "ErrorLog.txt";

// An exit message sets this flag. From then on, StoreMessage and StoreLine drop every message.
volatile char debug_exiting = 0;
// Set while this thread appends to the log file: the file layer's own reports made during the
// append are dropped instead of recursing. Other threads wait for the store lock instead.
thread_local char debug_writing_file = 0;
// While this is 0, the next append deletes any old log and opens it for writing. Once set, later
// appends open it for appending.
volatile char debug_file_opened_this_run = 0;
volatile char debug_add_time = 1;
// Zero means no base yet; DebugDisplayMemoryUsage then takes its first reading as the base.
float debug_memory_base = 0.0f;
DEBUG_EXTRA_MESSAGE_LOG_CB debug_extra_callback = nullptr;
// Each assert kind reports only its first failure in a run. Later failures of the same kind return
// at once.
volatile char debug_assert_failed = 0;
volatile char debug_assert_alt_failed = 0;

// Never destroyed: messages may still arrive while static objects are torn down.
EngMutex &FrontLock()
{
	// The lock is built on first use, so a log call made during another file's static
	// initialisation still finds it.
	static EngMutex *lock = new EngMutex(kLockTime);
	return *lock;
}

EngMutex &StoreLock()
{
	static EngMutex *lock = new EngMutex(kLockTime);
	return *lock;
}

EngMutex &FileLock()
{
	static EngMutex *lock = new EngMutex(kLockTime);
	return *lock;
}

// snprintf whose cuts are intended: the log's limits are part of its line forms.
int BoundedPrintf(char *out, size_t size, const char *format, ...) __attribute__((format(printf, 3, 4)));
// The return value is vsnprintf's full untruncated length, not what was written.
int BoundedPrintf(char *out, size_t size, const char *format, ...)
{
	va_list args;
	va_start(args, format);
	int length = vsnprintf(out, size, format, args);
	va_end(args);
	return length;
}

const char *SafeText(const char *text)
{
	return text ? text : "(null)";
}

// The caller's short function name, freed when it was allocated.
class ShortName
{
public:
	// DebugGetShortFuncName returns either its input or a malloc'd copy, and the destructor frees
	// only the copy. A null function gives null, which Get shows as "(null)".
	explicit ShortName(const char *function) : m_function(function), m_short(DebugGetShortFuncName(function)) {}
	~ShortName()
	{
		if (m_short && m_short != m_function)
			free(m_short);
	}
	const char *Get() const { return SafeText(m_short); }

private:
	ShortName(const ShortName &) = delete;
	ShortName &operator=(const ShortName &) = delete;
	const char *m_function;
	char *m_short;
};

void FormatIntoFormatBuffer(const char *fmt, va_list args)
{
	// A null format leaves an empty buffer rather than passing null to vsnprintf.
	if (!fmt)
	{
		debug_format_buffer[0] = 0;
		return;
	}
	vsnprintf(debug_format_buffer, kFormatSize, fmt, args);
}

void StoreLine(const char *line, _DebugMsgCode code, _DebugNoteType note_type, bool allow_time);

// Ends a formatting call: the line buffer is copied so the front-end lock can be released
// before the store step, which may show a popup or log again on this thread.
void ReleaseFrontAndStore(_DebugMsgCode code, _DebugNoteType note_type, bool allow_time = true)
{
	// This copy is thread_local, so two threads releasing the front lock at the same moment cannot
	// overwrite each other's line.
	thread_local char line_copy[kMethodLineSize];
	memcpy(line_copy, debug_line_buffer, sizeof(line_copy));
	// The terminator is forced in case a write filled the buffer to its end.
	line_copy[kMethodLineSize - 1] = 0;
	FrontLock().Unlock();
	StoreLine(line_copy, code, note_type, allow_time);
}

bool DroppingMessages()
{
	return debug_exiting || debug_writing_file;
}

void AppendLastMessageToFile(const char *time_prefix)
{
	// Set before the file is touched, so error calls from the file layer return early. It is
	// cleared on every path out.
	debug_writing_file = 1;
	// The caller has already counted the new entry, so index count-1 is the entry just stored.
	if (debug_num_messages > 0)
	{
		// The delete happens only before the first write of the run, so earlier runs' lines are
		// gone but this run's lines are kept.
		if (!debug_file_opened_this_run && EngFileExists(debug_log_filename, 0))
			EngFileDelete(debug_log_filename, 0);
		if (FileLock().Lock())
		{
			EngFile file;
			char opened = debug_file_opened_this_run ? file.OpenForAppending(debug_log_filename, 1)
			                                         : file.OpenForWriting(debug_log_filename, 1);
			if (opened)
			{
				debug_file_opened_this_run = 1;
				const char *text = debug_messages[debug_num_messages - 1].text;
				if (time_prefix[0])
					file.Printf("%s%s\n", time_prefix, text);
				else
					file.Printf("%s\n", text);
				file.Close();
			}
			FileLock().Unlock();
		}
	}
	debug_writing_file = 0;
}

void RemoveOldestMessages()
{
	// For example, with 200 slots, entries 100 to 199 move to 0 to 99. Slot 0 is then overwritten
	// by the marker, so 99 recent messages survive and the count becomes 100.
	const int keep = DEBUG_MAX_MESSAGES / 2;
	memmove(&debug_messages[0], &debug_messages[DEBUG_MAX_MESSAGES - keep], sizeof(_DebugMsg) * keep);
	debug_num_messages = keep;
	BoundedPrintf(debug_messages[0].text, DEBUG_MSG_TEXT_SIZE, "%s", "--- LOGS REMOVED ---");
	debug_messages[0].code = DEBUG_MSG_PLAIN;
}

void DoStoreLocked(const ENG_CHAR *text, _DebugMsgCode code, _DebugNoteType note_type, bool allow_time,
                   char *popup_text, size_t popup_size, bool *show_popup)
{
	BoundedPrintf(debug_store_buffer, kStoreSize, "%s", text);
	// The slot at the current count is always free, because the list is halved as soon as it
	// fills.
	_DebugMsg *entry = &debug_messages[debug_num_messages];
	entry->code = code;
	entry->note_type = note_type;
	entry->time = eng_main_current_time;
	// The time goes through float, then prints with one decimal. For example, 12.345 gives "12.3 |
	// ". With times off, or for plain text, the prefix is empty.
	if (debug_add_time && allow_time)
		BoundedPrintf(debug_time_prefix, kTimePrefixSize, "%.1f | ", (double)(float)entry->time);
	else
		debug_time_prefix[0] = 0;

	// An empty text is neither counted nor written to the file, only a blank line on standard
	// error. The slot's code and time are overwritten by the next message.
	if (debug_store_buffer[0])
	{
		// Other codes get their kPrefixes entry and a space. For example, " <ERROR> " plus the
		// text gives " <ERROR>  text". Standard error still shows the text without the prefix.
		if (code == DEBUG_MSG_PLAIN)
			BoundedPrintf(entry->text, DEBUG_MSG_TEXT_SIZE, "%s", debug_store_buffer);
		else
			BoundedPrintf(entry->text, DEBUG_MSG_TEXT_SIZE, "%s %s", kPrefixes[code], debug_store_buffer);
		// The callback gets the prefixed entry text, runs before the file append, and runs while
		// the store lock is held.
		if (debug_extra_callback)
			debug_extra_callback(entry->text);
		debug_num_messages++;
		AppendLastMessageToFile(debug_time_prefix);
		// The halving runs after the file append, which reads the newest entry by index.
		if (debug_num_messages >= DEBUG_MAX_MESSAGES)
			RemoveOldestMessages();
		fprintf(stderr, "%s%s\n", debug_time_prefix, debug_store_buffer);
	}
	else
		fprintf(stderr, "\n");

	// The popup text is copied out here so that it can be shown after the store lock is released.
	if (code == DEBUG_MSG_POPUP)
	{
		BoundedPrintf(popup_text, popup_size, "%s", debug_store_buffer);
		*show_popup = true;
	}
}

void StoreMessage(const ENG_CHAR *text, _DebugMsgCode code, _DebugNoteType note_type, bool allow_time)
{
	if (!text || DroppingMessages() || (EngUInt32)code >= 7)
		return;
	if (!StoreLock().Lock())
		return;
	// The check is repeated because another thread may have stored an exit message while this one
	// waited for the lock.
	if (DroppingMessages())
	{
		StoreLock().Unlock();
		return;
	}
	char popup_text[kStoreSize];
	bool show_popup = false;
	DoStoreLocked(text, code, note_type, allow_time, popup_text, sizeof(popup_text), &show_popup);

	if (code == DEBUG_MSG_EXIT)
	{
		// Final: every later message is dropped and the store lock is never released.
		debug_exiting = 1;
		const char *marker = strstr(debug_store_buffer, "<EXIT> ");
		// If the text contains "<EXIT> ", only what follows it is passed on; otherwise the whole
		// stored text is passed.
		const char *message = marker ? marker + 7 : debug_store_buffer;
		EngMainForceExitOfMainProgramNow("INTERNAL PROGRAM ERROR", message);
		EngMainCallExit(-1);
		return;
	}
	// The modal popup is shown after the lock is released, so that logging from the popup's
	// own code or from other threads is not held up while it waits for the user.
	StoreLock().Unlock();
	if (show_popup)
	{
		if (EngFrameWindowExists() && EngFrameLinkGet().window_turn_on_cursor)
			EngFrameLinkGet().window_turn_on_cursor();
		EngMiscShowPopupMessage(ENG_MISC_POPUP_WARNING, "Warning", popup_text);
	}
}

// The length check before the store: over-long lines go whole to standard error first.
void StoreLine(const char *line, _DebugMsgCode code, _DebugNoteType note_type, bool allow_time)
{
	if (!line || DroppingMessages())
		return;
	// Lines under 483 characters pass unchanged. For example, a 600-character line goes whole to
	// standard error here. It is then stored as its first 462 characters plus the tail, so
	// standard error sees it twice.
	if (strlen(line) < kTruncateFrom)
	{
		StoreMessage(line, code, note_type, allow_time);
		return;
	}
	fprintf(stderr, "%s\n", line);
	char cut[kTruncatedKeep + sizeof(kTruncatedTail)];
	memcpy(cut, line, kTruncatedKeep);
	memcpy(cut + kTruncatedKeep, kTruncatedTail, sizeof(kTruncatedTail));
	StoreMessage(cut, code, note_type, allow_time);
}

// The common body of the calls that log "( %s )    %s" or the text alone.
void LogWithName(_DebugMsgCode code, _DebugNoteType note_type, const char *line_format, const char *name,
                 const char *fmt, va_list args)
{
	if (!FrontLock().Lock())
		return;
	FormatIntoFormatBuffer(fmt, args);
	// The line format receives the name, then the formatted text, and the result is cut at
	// kLineSize.
	if (line_format)
		BoundedPrintf(debug_line_buffer, kLineSize, line_format, SafeText(name), debug_format_buffer);
	else
		BoundedPrintf(debug_line_buffer, kLineSize, "%s", debug_format_buffer);
	ReleaseFrontAndStore(code, note_type);
}

// This turns "|-[View draw:rect]|done" into "View::draw > done". The sign and brackets are
// dropped, the name splits at the blank, and the method is cut at its colon. "|[Tag]|msg" becomes
// "Tag > msg". Any other text is logged as is.
void LogMethodForm(_DebugMsgCode code, const char *fmt, va_list args)
{
	if (!FrontLock().Lock())
		return;
	FormatIntoFormatBuffer(fmt, args);
	const char *text = debug_format_buffer;
	bool built = false;
	if (text[0] == '|' && (text[1] == '+' || text[1] == '-' || text[1] == '['))
	{
		const char *start = text + 1;
		if (*start == '+' || *start == '-')
			start++;
		const char *bar = strchr(start, '|');
		if (bar)
		{
			// The name is shorter than the formatted text, which is at most 511 characters, so it
			// fits this buffer.
			char name[kFormatSize];
			size_t length = (size_t)(bar - start);
			memcpy(name, start, length);
			name[length] = 0;
			char *name_start = name;
			if (name_start[0] == '[')
			{
				name_start++;
				size_t name_length = strlen(name_start);
				if (name_length && name_start[name_length - 1] == ']')
					name_start[name_length - 1] = 0;
			}
			const char *message = bar + 1;
			// Without a blank there is no class and method pair, and the whole bracketed name is
			// used.
			char *blank = strchr(name_start, ' ');
			if (blank)
			{
				*blank = 0;
				char *method = blank + 1;
				char *colon = strchr(method, ':');
				if (colon)
					*colon = 0;
				BoundedPrintf(debug_line_buffer, kMethodLineSize, "%s::%s > %s", name_start, method, message);
			}
			else
				BoundedPrintf(debug_line_buffer, kMethodLineSize, "%s > %s", name_start, message);
			built = true;
		}
	}
	if (!built)
		BoundedPrintf(debug_line_buffer, kMethodLineSize, "%s", text);
	ReleaseFrontAndStore(code, DEBUG_NOTE_TYPE_NONE);
}

// Popup and exit calls: nothing without a running program.
void LogPopupForm(_DebugMsgCode code, const char *name, const char *fmt, va_list args)
{
	if (!EngFrameProgramIsRunning())
		return;
	if (!FrontLock().Lock())
		return;
	FormatIntoFormatBuffer(fmt, args);
	if (name && name[0])
		BoundedPrintf(debug_line_buffer, kLineSize, "( %s )     %s", name, debug_format_buffer);
	else
		BoundedPrintf(debug_line_buffer, kLineSize, "%s", debug_format_buffer);
	ReleaseFrontAndStore(code, DEBUG_NOTE_TYPE_NONE);
}

void AssertFailed(const char *name, const char *fmt, va_list args)
{
	// These three plain lines go out without time prefixes before the reason itself.
	DebugPlainText(" ");
	DebugPlainText("EXITING DUE TO FOLLOWING ERROR:");
	DebugPlainText(" ");
	char reason[kMethodLineSize];
	// If the front lock cannot be taken, the reason stays empty, but the program still exits.
	reason[0] = 0;
	if (FrontLock().Lock())
	{
		FormatIntoFormatBuffer(fmt, args);
		BoundedPrintf(debug_line_buffer, kLineSize, "( %s )    %s", SafeText(name), debug_format_buffer);
		// The reason repeats the logged line after a "Reason:" heading for the exit popup.
		BoundedPrintf(reason, sizeof(reason), "Reason:\n\n%s", debug_line_buffer);
		ReleaseFrontAndStore(DEBUG_MSG_ERROR, DEBUG_NOTE_TYPE_NONE);
	}
	EngMainForceExitOfMainProgramNow("INTERNAL PROGRAM ERROR", reason);
	EngMainCallExit(-1);
}

// Periodic messages share this test: 1 (and the next time moved on) when due.
bool IsDue(double *next, double interval)
{
	// A null pointer is never due. For example, with time 10, next 8 and interval 5, the message
	// is due and next becomes 15. Periods missed while the time jumped are not caught up.
	if (!next || eng_main_current_time < *next)
		return false;
	*next = eng_main_current_time + interval;
	return true;
}
}

// ---- Logging calls ----

void DebugDoString(const ENG_CHAR *text, _DebugMsgCode code, _DebugNoteType note_type)
{
	StoreMessage(text, code, note_type, true);
}

void DebugPrintf(_DebugMsgCode code, const ENG_CHAR *fmt, ...)
{
	// The cast makes negative codes fail the same range check as codes of 7 and above.
	if ((EngUInt32)code >= 7)
		return;
	va_list args;
	va_start(args, fmt);
	LogWithName(code, DEBUG_NOTE_TYPE_NONE, nullptr, nullptr, fmt, args);
	va_end(args);
}

void DebugPrintf2(_DebugMsgCode code, const char *function, const ENG_CHAR *fmt, ...)
{
	if ((EngUInt32)code >= 7)
		return;
	va_list args;
	va_start(args, fmt);
	LogWithName(code, DEBUG_NOTE_TYPE_NONE, "( %s )    %s", function, fmt, args);
	va_end(args);
}

void DebugInfo(const ENG_CHAR *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	LogWithName(DEBUG_MSG_INFO, DEBUG_NOTE_TYPE_NONE, nullptr, nullptr, fmt, args);
	va_end(args);
}

void DebugInfoAlt(const char *function, const ENG_CHAR *fmt, ...)
{
	// The short name lives until this function returns, which covers its use inside LogWithName.
	ShortName name(function);
	va_list args;
	va_start(args, fmt);
	LogWithName(DEBUG_MSG_INFO, DEBUG_NOTE_TYPE_NONE, "%s > %s", name.Get(), fmt, args);
	va_end(args);
}

void DebugNote(_DebugNoteType note_type, const ENG_CHAR *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	LogWithName(DEBUG_MSG_NOTE, note_type, nullptr, nullptr, fmt, args);
	va_end(args);
}

void DebugNoteAlt(_DebugNoteType note_type, const char *function, const ENG_CHAR *fmt, ...)
{
	ShortName name(function);
	va_list args;
	va_start(args, fmt);
	LogWithName(DEBUG_MSG_NOTE, note_type, "%s > %s", name.Get(), fmt, args);
	va_end(args);
}

void DebugGameNote(_DebugNoteType note_type, const char *game, const char *function, const ENG_CHAR *fmt, ...)
{
	ShortName name(function);
	if (!FrontLock().Lock())
		return;
	va_list args;
	va_start(args, fmt);
	FormatIntoFormatBuffer(fmt, args);
	va_end(args);
	// The line form depends on which of game and function are given. The short name appears only
	// when a function is given.
	if (game && function)
		BoundedPrintf(debug_line_buffer, kLineSize, "%s: %s > %s", game, name.Get(), debug_format_buffer);
	else if (function)
		BoundedPrintf(debug_line_buffer, kLineSize, "%s > %s", name.Get(), debug_format_buffer);
	else if (game)
		BoundedPrintf(debug_line_buffer, kLineSize, "%s: %s", game, debug_format_buffer);
	else
		BoundedPrintf(debug_line_buffer, kLineSize, "%s", debug_format_buffer);
	ReleaseFrontAndStore(DEBUG_MSG_NOTE, note_type);
}

void DebugGameInfo(const char *game, const ENG_CHAR *fmt, ...)
{
	// A game name of 510 characters or more drops the message silently.
	if (!game || strlen(game) >= 510)
		return;
	if (!FrontLock().Lock())
		return;
	va_list args;
	va_start(args, fmt);
	FormatIntoFormatBuffer(fmt, args);
	va_end(args);
	BoundedPrintf(debug_line_buffer, kLineSize, "%s:%s", game, debug_format_buffer);
	ReleaseFrontAndStore(DEBUG_MSG_INFO, DEBUG_NOTE_TYPE_NONE);
}

void DebugGameFuncInfo(const char *game, const char *function, const ENG_CHAR *fmt, ...)
{
	if (!game || !function)
		return;
	ShortName name(function);
	// The check runs on the short name, not the full signature. Together with ": " and " > ", the
	// line can then still fit the game and name within kLineSize.
	if (strlen(game) + strlen(name.Get()) >= 506)
		return;
	if (!FrontLock().Lock())
		return;
	va_list args;
	va_start(args, fmt);
	FormatIntoFormatBuffer(fmt, args);
	va_end(args);
	BoundedPrintf(debug_line_buffer, kLineSize, "%s: %s > %s", game, name.Get(), debug_format_buffer);
	ReleaseFrontAndStore(DEBUG_MSG_INFO, DEBUG_NOTE_TYPE_NONE);
}

void DebugDbgNotice(int count, const char *function, const ENG_CHAR *fmt, ...)
{
	ShortName name(function);
	if (!FrontLock().Lock())
		return;
	va_list args;
	va_start(args, fmt);
	FormatIntoFormatBuffer(fmt, args);
	va_end(args);
	BoundedPrintf(debug_line_buffer, kLineSize, "%s > Dbg> *** %s ***", name.Get(), debug_format_buffer);
	char line[kLineSize];
	// The line is copied, and the lock released, so the repeated stores below do not hold the
	// front lock.
	memcpy(line, debug_line_buffer, kLineSize);
	FrontLock().Unlock();
	// A positive count stores count*5 copies; for example, 2 gives 10 lines. Zero or a negative
	// count stores one.
	int times = count > 0 ? count * 5 : 1;
	for (int i = 0; i < times; i++)
		StoreLine(line, DEBUG_MSG_NOTE, DEBUG_NOTE_TYPE_DBG_NOTICE, true);
}

void DebugPlainText(const ENG_CHAR *fmt, ...)
{
	if (!FrontLock().Lock())
		return;
	va_list args;
	va_start(args, fmt);
	FormatIntoFormatBuffer(fmt, args);
	va_end(args);
	BoundedPrintf(debug_line_buffer, kLineSize, "%s", debug_format_buffer);
	// Written without the time prefix.
	ReleaseFrontAndStore(DEBUG_MSG_PLAIN, DEBUG_NOTE_TYPE_NONE, false);
}

void DebugWarning(const char *function, const ENG_CHAR *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	LogWithName(DEBUG_MSG_WARNING, DEBUG_NOTE_TYPE_NONE, "( %s )    %s", function, fmt, args);
	va_end(args);
}

void DebugErrorAlt(const char *function, const ENG_CHAR *fmt, ...)
{
	// While this thread is appending to the log file, error calls return at once instead of
	// logging about the file write.
	if (debug_writing_file)
		return;
	ShortName name(function);
	va_list args;
	va_start(args, fmt);
	LogWithName(DEBUG_MSG_ERROR, DEBUG_NOTE_TYPE_NONE, "( %s )    %s", name.Get(), fmt, args);
	va_end(args);
}

void DebugError(const char *function, const ENG_CHAR *fmt, ...)
{
	if (debug_writing_file)
		return;
	ShortName name(function);
	va_list args;
	va_start(args, fmt);
	LogWithName(DEBUG_MSG_ERROR, DEBUG_NOTE_TYPE_NONE, "( %s )    %s", name.Get(), fmt, args);
	va_end(args);
}

void DebugErrorSingle(const ENG_CHAR *fmt, ...)
{
	if (debug_writing_file)
		return;
	va_list args;
	va_start(args, fmt);
	LogWithName(DEBUG_MSG_ERROR, DEBUG_NOTE_TYPE_NONE, nullptr, nullptr, fmt, args);
	va_end(args);
}

void DebugGameError(const char *game, const char *function, const ENG_CHAR *fmt, ...)
{
	if (debug_writing_file || !game)
		return;
	ShortName name(function);
	if (!FrontLock().Lock())
		return;
	va_list args;
	va_start(args, fmt);
	FormatIntoFormatBuffer(fmt, args);
	va_end(args);
	BoundedPrintf(debug_line_buffer, kLineSize, "%s: %s > %s", game, name.Get(), debug_format_buffer);
	ReleaseFrontAndStore(DEBUG_MSG_ERROR, DEBUG_NOTE_TYPE_NONE);
}

void DebugStandardError(const char *function, _DebugStandardErrorNumber number)
{
	// The standard message text goes through "%s", so any '%' in it is printed literally.
	DebugError(function, "%s", DebugGetStringFromErrorNumber(number));
}

void DbgInfoForCocoa(const ENG_CHAR *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	LogMethodForm(DEBUG_MSG_INFO, fmt, args);
	va_end(args);
}

void DbgErrorForCocoa(const ENG_CHAR *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	LogMethodForm(DEBUG_MSG_ERROR, fmt, args);
	va_end(args);
}

void DebugPopup(const char *function, const ENG_CHAR *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	LogPopupForm(DEBUG_MSG_POPUP, function, fmt, args);
	va_end(args);
}

void DebugExitPopup(const char *function, const ENG_CHAR *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	LogPopupForm(DEBUG_MSG_EXIT, function, fmt, args);
	va_end(args);
}

void DebugExitPopupAlt(const char *function, const ENG_CHAR *fmt, ...)
{
	ShortName name(function);
	va_list args;
	va_start(args, fmt);
	// A null function passes null, so LogPopupForm writes the text without the "( name )" part,
	// just as for an empty name.
	LogPopupForm(DEBUG_MSG_EXIT, function ? name.Get() : nullptr, fmt, args);
	va_end(args);
}

// ---- Checks and assertions ----

char DebugCheckOk(char condition, const char *function, const ENG_CHAR *fmt, ...)
{
	if (condition)
		return 1;
	va_list args;
	va_start(args, fmt);
	// This logs the full function string, while DebugCheckOkAlt below logs its short name.
	LogWithName(DEBUG_MSG_ERROR, DEBUG_NOTE_TYPE_NONE, "( %s )    %s", function, fmt, args);
	va_end(args);
	return 0;
}

char DebugCheckOkAlt(char condition, const char *function, const ENG_CHAR *fmt, ...)
{
	if (condition)
		return 1;
	ShortName name(function);
	va_list args;
	va_start(args, fmt);
	LogWithName(DEBUG_MSG_ERROR, DEBUG_NOTE_TYPE_NONE, "( %s )    %s", name.Get(), fmt, args);
	va_end(args);
	return 0;
}

void DebugAssert(char condition, const char *function, const ENG_CHAR *fmt, ...)
{
	// Once any DebugAssert has failed, later ones return without logging, even while the program
	// is shutting down.
	if (condition || debug_assert_failed)
		return;
	debug_assert_failed = 1;
	va_list args;
	va_start(args, fmt);
	AssertFailed(function, fmt, args);
	va_end(args);
}

void DebugAssertAlt(char condition, const char *function, const ENG_CHAR *fmt, ...)
{
	if (condition || debug_assert_alt_failed)
		return;
	debug_assert_alt_failed = 1;
	ShortName name(function);
	va_list args;
	va_start(args, fmt);
	AssertFailed(name.Get(), fmt, args);
	va_end(args);
}

// ---- Outside text ----

DebugEscaped::DebugEscaped(const char *text, size_t max_length)
{
	static const char hex[] = "0123456789ABCDEF";
	size_t out = 0;
	for (size_t i = 0; text && i < max_length && text[i]; i++)
	{
		unsigned char c = (unsigned char)text[i];
		// Only printable ASCII other than backslash is copied as is. Everything else becomes \xHH;
		// for example, a newline gives "\x0A".
		char plain = c >= 0x20 && c <= 0x7E && c != '\\';
		// The loop stops before any character, or four-character escape, that would leave no room
		// for the terminator. max_length limits how many input bytes are read.
		if (out + (plain ? 1 : 4) >= sizeof(m_text))
			break;
		if (plain)
			m_text[out++] = (char)c;
		else
		{
			m_text[out++] = '\\';
			m_text[out++] = 'x';
			m_text[out++] = hex[c >> 4];
			m_text[out++] = hex[c & 15];
		}
	}
	m_text[out] = 0;
}

// ---- Quick messages ----

void DebugInfoQuick(const char *name, const ENG_CHAR *fmt, ...)
{
	// This goes to standard error only, not to the list or the file. Only kFormatSize bytes of the
	// larger buffer are written.
	char *buffer = (char *)EngMalloc(kMethodLineSize, "DebugInfoQuick", 1);
	if (!buffer)
		return;
	if (FrontLock().Lock())
	{
		va_list args;
		va_start(args, fmt);
		if (fmt)
			vsnprintf(buffer, kFormatSize, fmt, args);
		va_end(args);
		if (name)
			fprintf(stderr, "%s > %s\n", name, buffer);
		else
			fprintf(stderr, "%s\n", buffer);
		FrontLock().Unlock();
	}
	EngFree(buffer, 1, nullptr);
}

void DebugInfoQuickAlt(const char *function, const ENG_CHAR *fmt, ...)
{
	char *buffer = (char *)EngMalloc(kMethodLineSize, "DebugInfoQuickAlt", 1);
	if (!buffer)
		return;
	ShortName name(function);
	if (FrontLock().Lock())
	{
		va_list args;
		va_start(args, fmt);
		if (fmt)
			vsnprintf(buffer, kFormatSize, fmt, args);
		va_end(args);
		fprintf(stderr, "%s > %s\n", name.Get(), buffer);
		FrontLock().Unlock();
	}
	EngFree(buffer, 1, nullptr);
}

void DebugErrorQuickAlt(const char *function, const ENG_CHAR *fmt, ...)
{
	if (debug_writing_file)
		return;
	// There is no lock and no shared buffer here: the text is formatted on the stack and printed
	// straight to standard error.
	char buffer[kMethodLineSize];
	buffer[0] = 0;
	va_list args;
	va_start(args, fmt);
	if (fmt)
		vsnprintf(buffer, kFormatSize, fmt, args);
	va_end(args);
	ShortName name(function);
	fprintf(stderr, "( %s )    %s\n", name.Get(), buffer);
}

// ---- Periodic messages ----

char DebugInfoPeriodically(double *next, double interval, const ENG_CHAR *fmt, ...)
{
	if (!IsDue(next, interval))
		return 0;
	va_list args;
	va_start(args, fmt);
	LogWithName(DEBUG_MSG_INFO, DEBUG_NOTE_TYPE_NONE, nullptr, nullptr, fmt, args);
	va_end(args);
	return 1;
}

char DebugInfoQuickPeriodically(double *next, double interval, const ENG_CHAR *fmt, ...)
{
	if (!IsDue(next, interval))
		return 0;
	char buffer[kFormatSize];
	buffer[0] = 0;
	va_list args;
	va_start(args, fmt);
	if (fmt)
		vsnprintf(buffer, sizeof(buffer), fmt, args);
	va_end(args);
	// Only standard error receives this text; the list and the file never see it.
	fprintf(stderr, "%s\n", buffer);
	return 1;
}

char DebugGameInfoPeriodically(const char *game, double *next, double interval, const ENG_CHAR *fmt, ...)
{
	if (!game || strlen(game) >= 510)
		return 0;
	if (!IsDue(next, interval))
		return 0;
	// It still returns 1 because IsDue has already moved the next time on, even though nothing was
	// logged.
	if (!FrontLock().Lock())
		return 1;
	va_list args;
	va_start(args, fmt);
	FormatIntoFormatBuffer(fmt, args);
	va_end(args);
	BoundedPrintf(debug_line_buffer, kLineSize, "%s:%s", game, debug_format_buffer);
	ReleaseFrontAndStore(DEBUG_MSG_INFO, DEBUG_NOTE_TYPE_NONE);
	return 1;
}

char DebugNotePeriodically(_DebugNoteType note_type, double *next, double interval, const ENG_CHAR *fmt, ...)
{
	if (!IsDue(next, interval))
		return 0;
	va_list args;
	va_start(args, fmt);
	LogWithName(DEBUG_MSG_NOTE, note_type, nullptr, nullptr, fmt, args);
	va_end(args);
	return 1;
}

char DebugDisplayMemoryUsagePeriodically(double *next, double interval, const char *label1, const char *label2)
{
	if (!IsDue(next, interval))
		return 0;
	DebugDisplayMemoryUsage(label1, label2);
	return 1;
}

// ---- Memory usage ----

void DebugSetCurrentMemoryAsBase(const char *label)
{
	float megabytes = 0.0f;
	if (!EngMiscGetProgramsMemoryUsageMB(&megabytes))
		return;
	if (label)
		DebugInfo("[ Memory base: %.2f ] (%s)", (double)megabytes, label);
	// The base is set even when no label is given; only the message is skipped.
	debug_memory_base = megabytes;
}

void DebugDisplayMemoryUsage(const char *label1, const char *label2)
{
	float megabytes = 0.0f;
	if (!EngMiscGetProgramsMemoryUsageMB(&megabytes))
		return;
	// With no base yet, the first reading becomes the base and shows "+0.000%".
	if (debug_memory_base == 0.0f)
		debug_memory_base = megabytes;
	char change[12];
	// A non-positive base reads as 100%. For example, with base 200 and now 250, the percent is
	// 125 and the text is "+25.000%". With now 150 it is 75, and the text is "-25.000%".
	float percent = debug_memory_base > 0.0f ? megabytes * 100.0f / debug_memory_base : 100.0f;
	if (percent >= 100.0f)
		BoundedPrintf(change, sizeof(change), "+%.3f%%", (double)(percent - 100.0f));
	else
		BoundedPrintf(change, sizeof(change), "-%.3f%%", (double)(100.0f - percent));
	if (label1 && label2)
		DebugInfo("[ Mem: %.3f (%s)  ] (%s - %s)", (double)megabytes, change, label1, label2);
	else if (label1)
		DebugInfo("[ Mem: %.3f (%s) ] (%s)", (double)megabytes, change, label1);
	else
		DebugInfo("[ Mem: %.3f (%s) ]", (double)megabytes, change);
}

// ---- The in-memory list ----

int DebugGetNumMessages()
{
	// The count is read without the store lock.
	return debug_num_messages;
}

_DebugMsg *DebugGetMessage(int index)
{
	if (index < 0 || index >= debug_num_messages)
		return nullptr;
	// The pointer points into the live list. It is still returned by the halving and the store
	// calls that can overwrite that slot.
	return &debug_messages[index];
}

void DebugSetMessageText(int index, const ENG_CHAR *fmt, ...)
{
	// The caller keeps to the list's slots; anything else is ignored rather than written past it.
	if (index < 0 || index >= DEBUG_MAX_MESSAGES)
		return;
	if (!FrontLock().Lock())
		return;
	va_list args;
	va_start(args, fmt);
	FormatIntoFormatBuffer(fmt, args);
	va_end(args);
	// The locks nest front then store, the order the rest of the file keeps. The slot's text is
	// replaced even when the store lock cannot be taken.
	if (StoreLock().Lock())
	{
		debug_messages[index].code = DEBUG_MSG_PLAIN;
		BoundedPrintf(debug_messages[index].text, DEBUG_MSG_TEXT_SIZE, "%s", debug_format_buffer);
		StoreLock().Unlock();
	}
	FrontLock().Unlock();
	// For a slot past the stored count, a blank info message is logged. That appends at the end;
	// it does not fill the slot.
	if (debug_num_messages <= index)
		DebugInfo(" ");
}

void DebugClearLog(char)
{
	if (!StoreLock().Lock())
		return;
	// Only the count is reset; the log file and its opened flag stay as they are.
	debug_num_messages = 0;
	StoreLock().Unlock();
}

void DebugSetExtraMessageLogCallback(DEBUG_EXTRA_MESSAGE_LOG_CB callback)
{
	debug_extra_callback = callback;
}

// ---- The log file ----

char DebugSetLogFilename(const char *name, char delete_old)
{
	// An empty name restores "ErrorLog.txt". A name that is too long also restores it, but logs an
	// error and returns 0.
	if (!name || !name[0])
		BoundedPrintf(debug_log_filename, sizeof(debug_log_filename), "%s", kDefaultLogName);
	else if (strlen(name) >= DEBUG_LOG_FILENAME_SIZE)
	{
		BoundedPrintf(debug_log_filename, sizeof(debug_log_filename), "%s", kDefaultLogName);
		DebugErrorAlt(ENG_FUNC, "Filename too long");
		return 0;
	}
	else
		BoundedPrintf(debug_log_filename, sizeof(debug_log_filename), "%s", name);
	// The old file is deleted only before this run's first write, so a name change later in the
	// run never wipes what was already written.
	if (delete_old && !debug_file_opened_this_run && EngFileExists(debug_log_filename, 0))
		EngFileDelete(debug_log_filename, 0);
	return 1;
}

char *DebugGetLogFilename()
{
	return debug_log_filename;
}

void DebugAppendToExistingLogFile()
{
	// With the flag set, the next append opens the file for appending, and the old file is not
	// deleted.
	debug_file_opened_this_run = 1;
}

void DebugResetLogFile(char)
{
	// Each empty string takes the empty branch of DoStoreLocked, printing 50 blank lines to
	// standard error only. Clearing the flag afterwards makes the next message start a fresh file.
	for (int i = 0; i < 50; i++)
		DebugDoString("", DEBUG_MSG_PLAIN, DEBUG_NOTE_TYPE_NONE);
	if (StoreLock().Lock())
	{
		debug_num_messages = 0;
		debug_file_opened_this_run = 0;
		StoreLock().Unlock();
	}
}

void DebugAddTimeToLogs(char add_time)
{
	debug_add_time = add_time;
}

// ---- Names and strings ----

char *DebugGetShortFuncName(const char *function)
{
	// A space restarts the name, and name characters are collected until the first other
	// character. For example, "void Foo::Bar(int)" collects "void", resets at the space, collects
	// "Foo::Bar", and returns it at '('. An allocation failure returns the input.
	if (!function)
		return nullptr;
	if (!function[0])
		return (char *)function;
	char *out = (char *)malloc(strlen(function) + 1);
	if (!out)
		return (char *)function;
	size_t length = 0;
	for (const char *p = function; *p; p++)
	{
		char c = *p;
		if (c == ' ')
			length = 0;
		else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
		         c == ':' || c == '_' || c == '~')
			out[length++] = c;
		else
		{
			out[length] = 0;
			return out;
		}
	}
	// No cut: the signature was already a plain name.
	free(out);
	return (char *)function;
}

const char *DebugGetStringFromErrorNumber(_DebugStandardErrorNumber number)
{
	switch (number)
	{
	case DEBUG_STD_ERR_ALREADY_EXISTS:
		return "Already exists.";
	case DEBUG_STD_ERR_ALREADY_SETUP:
		return "Already setup.";
	case DEBUG_STD_ERR_BAD_PARAMETERS:
		return "Bad parameters.";
	case DEBUG_STD_ERR_CANNOT_CALL_NOW:
		return "Cannot call now.";
	case DEBUG_STD_ERR_DOES_NOT_EXIST:
		return "Does not exist.";
	case DEBUG_STD_ERR_EXCEPTION:
		return "An exception occurred.";
	case DEBUG_STD_ERR_FUNCTION_NOT_PRESENT:
		return "Function not present.";
	case DEBUG_STD_ERR_INTERNAL_2:
		return "Internal error 2.";
	case DEBUG_STD_ERR_INTERNAL:
		return "Internal error.";
	case DEBUG_STD_ERR_LOAD_FAILED:
		return "Load failed.";
	case DEBUG_STD_ERR_NOT_AVAILABLE:
		return "Not available.";
	case DEBUG_STD_ERR_NOT_IMPLEMENTED:
		return "Not implemented.";
	case DEBUG_STD_ERR_NOT_LOADED:
		return "Not loaded.";
	case DEBUG_STD_ERR_NO_GAME:
		return "No game.";
	case DEBUG_STD_ERR_NOT_SETUP:
		return "Not setup.";
	case DEBUG_STD_ERR_NOT_VALID:
		return "Not valid.";
	case DEBUG_STD_ERR_NOT_VERIFIED:
		return "Not verified.";
	case DEBUG_STD_ERR_OUT_OF_MEMORY:
		return "Out of memory.";
	case DEBUG_STD_ERR_OPERATION_FAILED:
		return "Operation failed.";
	case DEBUG_STD_ERR_STILL_EXISTS:
		return "Still exists.";
	case DEBUG_STD_ERR_UNKNOWN:
		return "(Unknown)";
	case DEBUG_STD_ERR_NEEDS_UPDATING:
		return "Needs updating.";
	}
	// Values not listed in the switch give "?".
	return "?";
}

// Downloading a score list: the list request on a ring of worker threads, and polling it.
#include <stdio.h>
#include <new>
#include <string.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngString.h"
#include "Multi_Engine/Scores/ScoresMain.h"

// Starts and finishes one list download. Update builds the request, puts a new EngInternetThread
// into slot m_current_worker of a ring of SCORES_NUM_WORKERS slots, and starts its read. The
// caller then polls IsUpdateFinished, which copies a finished reply into m_reply and hands it to
// HandleReply. HandleReply tells errors, messages, version notices and lists apart by their first
// three bytes, parses a list into m_list, and writes the cache. Each start and stop first passes
// through CancelReadingOfCurrentThreadAndGoOnToNextThread, which frees or moves past the slot's
// previous worker.
char ScoresMain::BuildListRequest(char *url, int size)
{
	const char *server = ScoresMainGetServerAddress();
	if (!url || size <= 0)
		return 0;
	if (!server[0])
	{
		DebugErrorAlt(ENG_FUNC, "No scores server address set");
		return 0;
	}
	// Example, with version 100, program 2, set 1, range 0 and positions 1 to 99:
	// ".../Scores.fcgi?zz=1&gv=100&pr=2&st=1&ra=0&sp=1&ep=99".
	int written = snprintf(url, (size_t)size, "%s/cgi-bin/common/scores/%s?zz=%d&gv=%u&pr=%d&st=%d&ra=%d&sp=%d&ep=%d",
	                       server, "Scores.fcgi", 1, (unsigned)m_game_version, (int)m_program, (int)m_set,
	                       (int)m_range, m_first_position, m_last_position);
	// A cut request is refused rather than sent with a missing query.
	if (written < 0 || written >= size)
	{
		DebugErrorAlt(ENG_FUNC, "Request too long");
		return 0;
	}
	return 1;
}

// A read that does not stop at once is left to end by itself in its slot; the slot is cleared
// when the ring comes round to it, so the main thread never waits for a hung read.
void ScoresMain::CancelReadingOfCurrentThreadAndGoOnToNextThread()
{
	EngInternetThread *current = m_workers[m_current_worker];
	if (!current)
		return;
	// A finished worker is deleted and the index stays, so the next worker is started in this same
	// slot.
	if (!current->IsThreadRunning())
	{
		delete current;
		m_workers[m_current_worker] = nullptr;
		return;
	}
	// With 20 slots, a hung read is left alone for 19 more advances before its slot is emptied
	// here.
	int next = (m_current_worker + 1) % SCORES_NUM_WORKERS;
	if (m_workers[next])
	{
		m_workers[next]->CancelReading();
		if (m_workers[next]->IsThreadRunning())
			m_workers[next]->Destroy();
		delete m_workers[next];
		m_workers[next] = nullptr;
	}
	// The current worker is only asked to stop. It stays in its slot, which the ring now leaves
	// behind.
	current->CancelReading();
	m_current_worker = next;
}

void ScoresMain::SetNextUpdateAfterRefresh()
{
	m_next_update_time = EngMainUpdateCurrentTime() + (double)m_refresh_minutes * 60.0;
}

char ScoresMain::Update()
{
	if (!m_setup || !m_url)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	if (m_updating)
		return 1;
	// Moves past any earlier worker before the new one is stored at m_current_worker.
	CancelReadingOfCurrentThreadAndGoOnToNextThread();
	m_reply_length = 0;
	// The reply buffer is kept between downloads, and StopUpdating frees it.
	if (!m_reply)
	{
		m_reply = (char *)EngMalloc(SCORES_REPLY_BUFFER_SIZE, "ScoresMainReply", 1);
		if (!m_reply)
			return 0;
	}
	if (!BuildListRequest(m_url, SCORES_URL_SIZE))
	{
		StopUpdating();
		return 0;
	}
	char name[ENG_INTERNET_NAME_SIZE];
	// Example: slot 3 gives the thread name "SCMT3".
	snprintf(name, sizeof(name), "SCMT%d", m_current_worker);
	EngInternetThread *worker = new (std::nothrow) EngInternetThread(name, 0);
	if (!worker)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_OUT_OF_MEMORY);
		StopUpdating();
		return 0;
	}
	// Stored before StartReading, so after a failed start the cancel step inside StopUpdating
	// finds the worker in its slot.
	m_workers[m_current_worker] = worker;
	if (!worker->StartReading(m_url, SCORES_REPLY_BUFFER_SIZE, m_timeout_s))
	{
		DebugErrorAlt(ENG_FUNC, "StartReading() failed");
		StopUpdating();
		return 0;
	}
	m_updating = 1;
	// The refresh period is first counted from the start of the download. A successful finish sets
	// it again.
	SetNextUpdateAfterRefresh();
	return 1;
}

int ScoresMain::IsUpdateFinished(EngInternetThreadReadResult *read_result, char *message)
{
	EngInternetThreadReadResult unused_result;
	if (!read_result)
		read_result = &unused_result;
	*read_result = ENG_INTERNET_READ_NONE;
	if (message)
		message[0] = 0;
	EngInternetThread *worker = m_workers[m_current_worker];
	// -1 when no download is pending, with read_result left as NONE.
	if (!m_list || !m_updating || !worker)
		return -1;

	EngInternetThreadReadResult status = worker->GetReadingStatus(0);
	if (status == ENG_INTERNET_READ_IN_PROGRESS)
	{
		*read_result = status;
		return 0;
	}
	// No read known to the worker: the download is stopped, and -2 tells this case apart from a
	// failure.
	if (status == ENG_INTERNET_READ_NONE)
	{
		StopUpdating();
		return -2;
	}
	if (status != ENG_INTERNET_READ_DONE)
	{
		DebugErrorAlt(ENG_FUNC, "Update failed [%d]", (int)status);
		*read_result = status;
		StopUpdating();
		return -1;
	}

	char cut = worker->WasDataCut();
	EngUInt32 length = 0;
	char *data = worker->GetDataReadFreeWhenDone(&length);
	const char *failure = nullptr;
	// The reply needs one spare byte for its terminator, so a length of 8192 or more, or a cut
	// read, counts as too much data.
	if (!data || length == 0)
		failure = "Update failed";
	else if (cut || length >= SCORES_REPLY_BUFFER_SIZE || !m_reply)
		failure = "Too much data read.";
	if (failure)
	{
		// An error is logged when data arrived; a missing reply is logged only as info.
		if (data)
			DebugErrorAlt(ENG_FUNC, "%s", failure);
		else
			DebugInfoAlt(ENG_FUNC, "%s", failure);
		EngFree(data, 0, "GetWorkerDataRead");
		*read_result = ENG_INTERNET_READ_ERROR;
		StopUpdating();
		return -1;
	}
	memcpy(m_reply, data, length);
	m_reply[length] = 0;
	m_reply_length = length;
	EngFree(data, 0, "GetWorkerDataRead");
	// The worker's slot is released before the reply is parsed.
	CancelReadingOfCurrentThreadAndGoOnToNextThread();
	m_updating = 0;
	SetNextUpdateAfterRefresh();
	return HandleReply(m_reply, m_reply_length, read_result, message);
}

int ScoresMain::HandleReply(const char *reply, EngUInt32 length, EngInternetThreadReadResult *read_result,
                            char *message)
{
	EngInternetThreadReadResult unused_result;
	if (!read_result)
		read_result = &unused_result;
	if (message)
		message[0] = 0;
	if (!m_setup || !m_list)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		*read_result = ENG_INTERNET_READ_ERROR;
		return -1;
	}
	// The reply is the server's text: only its first length bytes count, whatever they hold.
	if (!reply || length < 3 || strnlen(reply, length) < 3)
	{
		DebugErrorAlt(ENG_FUNC, "No data received");
		*read_result = ENG_INTERNET_READ_ERROR;
		return -1;
	}
	// Reply kinds by prefix: " X " error, " M " message, " V " version notice, "Y \n" list.
	if (reply[0] == ' ' && reply[1] == 'X' && reply[2] == ' ')
	{
		DebugErrorAlt(ENG_FUNC, "Error received: <%s>", DebugEscaped(reply, length).Get());
		*read_result = SCORES_READ_SERVER_ERROR;
		return -1;
	}
	if (reply[0] == ' ' && reply[1] == 'M' && reply[2] == ' ')
	{
		if (message)
			EngSafeStrcpy(message, reply + 3, SCORES_MESSAGE_SIZE);
		// A message returns -1 with read_result DONE. Callers tell it apart by the non-empty
		// message, as ScoresMainDoInternetTest does.
		DebugInfoAlt(ENG_FUNC, "Main scores message received: <%s>", DebugEscaped(reply + 3, length - 3).Get());
		*read_result = ENG_INTERNET_READ_DONE;
		return -1;
	}
	if (reply[0] == ' ' && reply[1] == 'V' && reply[2] == ' ')
	{
		int a = 0, b = 0, c = 0;
		// Example: " V 100 101 0" with game version 100 means out of date. " V 100 100 0", another
		// first number, or no numbers at all (a stays 0) is a server error.
		sscanf(reply + 3, "%d %d %d", &a, &b, &c);
		if (a == (int)m_game_version && a < b)
		{
			*read_result = SCORES_READ_OUT_OF_DATE;
			return -1;
		}
		DebugErrorAlt(ENG_FUNC, "Version problem: <%s>  <%d,%d> <%d> <%d>",
		              DebugEscaped(reply, length < 64 ? length : 64).Get(), a, (int)m_game_version, b, c);
		*read_result = SCORES_READ_SERVER_ERROR;
		return -1;
	}
	if (reply[0] == 'Y' && reply[1] == ' ' && reply[2] == '\n')
	{
		ParseList(reply + 3);
		// Test lists are neither upper-cased nor cached.
		if (m_program != SCORES_PROGRAM_TEST)
		{
			UpdateScoresIfNeeded();
			WriteCache();
		}
		*read_result = ENG_INTERNET_READ_DONE;
		return 1;
	}
	DebugErrorAlt(ENG_FUNC, "Invalid data received: <%s>", DebugEscaped(reply, length < 64 ? length : 64).Get());
	*read_result = SCORES_READ_SERVER_ERROR;
	return -1;
}

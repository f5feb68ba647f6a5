// HTTP GET for the engine's URL reads, over libcurl: the stepwise reader of a worker thread
// and the blocking read that polls the same steps every 0.1 s on the calling thread.

#include "Engine/LNX/EngInternet_LNX.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngString.h"

#include <stdio.h>
#include <string.h>

// Wait time handed to the blocking read's mutex; each stream's mutex gets the next one.
#define ENG_INTERNET_BLOCKING_LOCK_TIME 5.0
#define ENG_INTERNET_STREAM_LOCK_TIME 2.0
// Seconds a blocking read may take when the caller gives no timeout.
#define ENG_INTERNET_BLOCKING_DEFAULT_TIMEOUT 10
// Seconds slept between two steps of the blocking read.
#define ENG_INTERNET_POLL_STEP 0.1

// Always answers connected; nothing is checked.
char EngInternetIsConnected_LNX()
{
	return 1;
}

// The user-facing reason, with the caller's prefix when one is given.
static void SetErrorText(char *error_text, const char *error_prefix, const char *reason)
{
	// A null error_text skips the message; a long one is cut at ENG_INTERNET_ERROR_TEXT_SIZE.
	if (error_text == NULL)
		return;
	if (error_prefix && error_prefix[0])
		snprintf(error_text, ENG_INTERNET_ERROR_TEXT_SIZE, "%s - %s", error_prefix, reason);
	else
		snprintf(error_text, ENG_INTERNET_ERROR_TEXT_SIZE, "%s", reason);
}

// Serialises every use of the blocking read in the process.
static EngMutex eng_internet_blocking_mutex;

// Returns 1 with the body in buffer, 0 when the request cannot be made or times out, and -1 on a
// download error, with whatever arrived before it still returned. The last parameter is not used.
char EngInternetConnectAndReadURL_LNX(const char *url, char *buffer, EngUInt32 size, EngUInt32 *bytes_read,
                                      char *error_text, char *error_prefix, int timeout_s, char)
{
	eng_internet_blocking_mutex.SetupIfNeeded(ENG_INTERNET_BLOCKING_LOCK_TIME);
	if (bytes_read)
		*bytes_read = 0;
	if (url == NULL || url[0] == 0 || size == 0 || buffer == NULL)
	{
		DebugErrorAlt(ENG_FUNC, "Parameters Error");
		SetErrorText(error_text, error_prefix, "Parameters Error");
		return 0;
	}
	buffer[0] = 0;
	// A zero or negative timeout takes the default of 10 seconds.
	if (timeout_s <= 0)
		timeout_s = ENG_INTERNET_BLOCKING_DEFAULT_TIMEOUT;

	if (!eng_internet_blocking_mutex.Lock())
	{
		SetErrorText(error_text, error_prefix, "Internal Error EIM:01");
		return 0;
	}
	// The reply is gathered here, not in buffer, so a timed-out read leaves buffer empty.
	char *temp = (char *)EngMalloc((size_t)size + 1, ENG_FUNC, 1);
	if (temp == NULL)
	{
		eng_internet_blocking_mutex.Unlock();
		DebugErrorAlt(ENG_FUNC, "No memory");
		SetErrorText(error_text, error_prefix, "No memory");
		return 0;
	}
	EngHttpGet_LNX request;
	std::string reason;
	char started = request.Start(url, reason);
	// The lock covers only Start and each Step, never the sleep, so several blocking reads can
	// progress in turn.
	eng_internet_blocking_mutex.Unlock();
	if (!started)
	{
		DebugErrorAlt(ENG_FUNC, "Could not make the request: %s", reason.c_str());
		SetErrorText(error_text, error_prefix, "Internal Error EIM:02");
		EngFree(temp, 1, NULL);
		return 0;
	}

	// The deadline is absolute, so time spent inside steps counts too.
	double deadline = EngMainUpdateCurrentTime() + timeout_s;
	EngUInt32 count = 0;
	char result = 1;
	for (;;)
	{
		if (EngMainUpdateCurrentTime() >= deadline)
		{
			DebugErrorAlt(ENG_FUNC, "Timeout after %d seconds", timeout_s);
			SetErrorText(error_text, error_prefix, "Timeout occured");
			result = 0;
			break;
		}
		if (!eng_internet_blocking_mutex.Lock())
		{
			SetErrorText(error_text, error_prefix, "Download Problem");
			result = -1;
			break;
		}
		// A full buffer ends the read: a longer reply is returned cut.
		EngUInt32 room = size - 1 - count;
		EngUInt32 got = 0;
		// room keeps one byte for the terminator: a 10-byte buffer takes at most 9 bytes, and with
		// size 1 the read ends at once, empty and successful.
		EngInt32 step = room ? request.Step(temp + count, room, &got, reason) : 2;
		count += got;
		temp[count] = 0;
		eng_internet_blocking_mutex.Unlock();

		// 2 means complete; the loop sleeps only while the transfer is still running.
		if (step == 2)
			break;
		if (step < 0)
		{
			DebugErrorAlt(ENG_FUNC, "Download error: %s", DebugEscaped(reason.c_str()).Get());
			SetErrorText(error_text, error_prefix, "Download Problem");
			result = -1;
			break;
		}
		EngMiscSleepWithHang(ENG_INTERNET_POLL_STEP);
	}
	request.Stop();

	// Both success and a download error copy what arrived and report its length; a timeout copies
	// nothing.
	if (result != 0)
	{
		memcpy(buffer, temp, count);
		buffer[count] = 0;
		if (bytes_read)
			*bytes_read = count;
	}
	EngFree(temp, 1, NULL);
	return result;
}

// Each stream has its own mutex, with the shorter stream wait.
EngInternetThread_LNX::EngInternetThread_LNX(EngInternetThreadWorker *worker, const char *name)
    : m_worker(worker), m_request(NULL), m_opened(0), m_got_data(0), m_mutex(ENG_INTERNET_STREAM_LOCK_TIME)
{
	EngSafeStrcpy(m_name, name ? name : "", sizeof(m_name));
}

EngInternetThread_LNX::~EngInternetThread_LNX()
{
	Cleanup();
}

// The second parameter is not used. A stream takes one request at a time, so DoneReading must come
// before the next. A failed start deletes the request again, so the call can be retried.
char EngInternetThread_LNX::PrepareForReading(const char *url, int)
{
	if (m_worker == NULL)
	{
		DebugErrorAlt(ENG_FUNC, "No parent.");
		return 0;
	}
	if (url == NULL || url[0] == 0)
	{
		DebugErrorAlt(ENG_FUNC, "No URL");
		return 0;
	}
	if (!m_mutex.Lock())
		return 0;
	if (m_request != NULL)
	{
		m_mutex.Unlock();
		DebugErrorAlt(ENG_FUNC, "Streams are not NULL.");
		return 0;
	}
	m_request = new EngHttpGet_LNX();
	std::string reason;
	char ok = m_request->Start(url, reason);
	m_mutex.Unlock();
	if (!ok)
	{
		DebugErrorAlt(ENG_FUNC, "Could not make the request: %s", reason.c_str());
		Cleanup();
	}
	return ok;
}

EngInternetThreadReadResult EngInternetThread_LNX::ReadFromOpenStream(char *buffer, EngUInt32 size,
                                                                      EngUInt32 *bytes_read)
{
	if (!m_mutex.Lock())
		return ENG_INTERNET_READ_ERROR;
	EngInternetThreadReadResult result;
	if (m_request == NULL || !m_request->IsStarted())
	{
		DebugErrorAlt(ENG_FUNC, "Not setup properly");
		result = ENG_INTERNET_READ_ERROR;
	}
	else if (buffer == NULL || size == 0 || bytes_read == NULL)
	{
		DebugErrorAlt(ENG_FUNC, "Parameters error");
		result = ENG_INTERNET_READ_ERROR;
	}
	else
	{
		std::string reason;
		// Step's codes are passed through as the read result.
		result = m_request->Step(buffer, size, bytes_read, reason);
		// m_opened is set once the server has answered and stays set until cleanup.
		if (!m_opened && m_request->HasResponse())
			m_opened = 1;
		if (result == ENG_INTERNET_READ_ERROR)
		{
			// A failure before any data is logged as a level-2 note; a failure after data is
			// logged as an error.
			if (!m_got_data)
				DebugNoteAlt(2, ENG_FUNC, "EITM > Could not read any data. (%s)", DebugEscaped(reason.c_str()).Get());
			else
				DebugErrorAlt(ENG_FUNC, "Read error: %s", DebugEscaped(reason.c_str()).Get());
		}
		else if (*bytes_read > 0 || result == ENG_INTERNET_READ_DONE)
			m_got_data = 1;
	}
	m_mutex.Unlock();
	return result;
}

void EngInternetThread_LNX::Cleanup()
{
	// Deleting the request stops its transfer through the destructor. m_got_data is not reset.
	if (!m_mutex.Lock())
		return;
	delete m_request;
	m_request = NULL;
	m_opened = 0;
	m_mutex.Unlock();
}

void EngInternetThread_LNX::DoneReading()
{
	Cleanup();
}

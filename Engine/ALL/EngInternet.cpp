// Reading one URL on a worker thread into a bounded buffer while the owner polls for the result.

#include "Engine/ALL/EngInternet.h"
#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngString.h"
#include "Engine/LNX/EngInternet_LNX.h"

#include <string.h>

// The longest wait for the worker's mutex, in seconds.
#define ENG_INTERNET_WORKER_LOCK_TIME 5.0
#define ENG_INTERNET_TICK_SLEEP 0.1
// In seconds. Setup uses it when timeout_s is 0 or negative.
#define ENG_INTERNET_DEFAULT_TIMEOUT 15
// In seconds. These are the caps for WaitForReadingToComplete's wait for a result and
// WaitForThreadToExit's wait for the thread.
#define ENG_INTERNET_WAIT_FOR_READING 30.0
#define ENG_INTERNET_WAIT_FOR_WORKER 180.0

EngInternetThreadWorker::EngInternetThreadWorker(const char *name, char verbose)
    : EngThread(name, verbose ? 1 : 0, 0), m_reader(NULL), m_mutex(ENG_INTERNET_WORKER_LOCK_TIME),
      m_start_pending(0), m_exit_requested_by_owner(0), m_status(ENG_INTERNET_READ_NONE), m_url(NULL),
      m_buffer(NULL), m_bytes_read(0), m_max_bytes(0), m_deadline(0), m_timeout_s(0), m_cut(0),
      m_verbose(verbose), m_next_trace_time(0)
{
}

// The thread is ended before the reader is deleted, so a running tick cannot reach a deleted
// reader.
EngInternetThreadWorker::~EngInternetThreadWorker()
{
	// End the thread while this object is still whole: its callbacks are ours.
	EngThread::Destroy(1);
	delete m_reader;
	m_reader = NULL;
	ReleaseData();
}

void EngInternetThreadWorker::ReleaseData()
{
	EngFree(m_buffer, 0, NULL);
	EngFree(m_url, 0, NULL);
	m_buffer = NULL;
	m_url = NULL;
}

// The buffer is max_bytes + 1 so a terminator always fits. start_pending makes the first tick open
// the stream on the worker thread. The deadline is set here, so connecting counts against the
// timeout. If the thread cannot be created, the data is freed again and the status returns to
// NONE.
char EngInternetThreadWorker::Setup(const char *url, EngUInt32 max_bytes, int timeout_s)
{
	if (!m_mutex.Lock())
		return 0;
	m_max_bytes = max_bytes;
	m_timeout_s = timeout_s > 0 ? timeout_s : ENG_INTERNET_DEFAULT_TIMEOUT;
	m_deadline = EngMainUpdateCurrentTime() + m_timeout_s;
	ReleaseData();
	m_url = EngMallocStringFromString(url, 1, ENG_FUNC);
	if (m_url != NULL)
		m_buffer = (char *)EngMalloc((size_t)max_bytes + 1, ENG_FUNC, 1);
	if (m_url == NULL || m_buffer == NULL)
	{
		ReleaseData();
		m_mutex.Unlock();
		return 0;
	}
	m_bytes_read = 0;
	m_cut = 0;
	m_exit_requested_by_owner = 0;
	m_start_pending = 1;
	m_status = ENG_INTERNET_READ_IN_PROGRESS;
	m_mutex.Unlock();

	SetThreadTickSleepTime(ENG_INTERNET_TICK_SLEEP);
	if (!Create(NULL))
	{
		if (m_mutex.Lock())
		{
			ReleaseData();
			m_start_pending = 0;
			m_status = ENG_INTERNET_READ_NONE;
			m_mutex.Unlock();
		}
		return 0;
	}
	return 1;
}

// Creates the reader that TickCB and ReadDataChunk use. ExitCB deletes it.
char EngInternetThreadWorker::InitCB()
{
	if (m_verbose)
		DebugInfoQuick(NULL, "ETW> InitCB()");
	m_reader = new EngInternetThread_LNX(this, GetName());
	return 1;
}

// Returns 1 while the read should continue and 0 once it has ended, failed or been stopped by the
// owner. The first tick only opens the stream; later ticks read one chunk each.
char EngInternetThreadWorker::TickCB()
{
	if (m_verbose >= 2)
		DebugInfoQuick(NULL, "ETW> TickCB()");
	if (m_reader == NULL)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_NOT_SETUP);
		return 0;
	}
	if (!m_mutex.Lock())
		return 0;
	if (m_exit_requested_by_owner)
	{
		m_mutex.Unlock();
		if (m_verbose)
			DebugInfoQuick(NULL, "ETW> Exiting thread...");
		return 0;
	}
	if (m_start_pending)
	{
		if (m_verbose)
			DebugInfoQuick(NULL, "ETW> Starting reading...");
		m_start_pending = 0;
		if (!m_reader->PrepareForReading(m_url, m_timeout_s))
		{
			DebugErrorAlt(ENG_FUNC, "Could not prepare for reading.");
			m_status = ENG_INTERNET_READ_ERROR;
			m_mutex.Unlock();
			return 0;
		}
		m_status = ENG_INTERNET_READ_IN_PROGRESS;
		m_mutex.Unlock();
		if (m_verbose)
			DebugInfoQuick(NULL, "ETW> Started reading.");
		return 1;
	}
	if (m_status == ENG_INTERNET_READ_IN_PROGRESS)
	{
		if (EngMainUpdateCurrentTime() >= m_deadline)
		{
			m_status = ENG_INTERNET_READ_TIMEOUT;
			m_mutex.Unlock();
			if (m_verbose)
				DebugInfoQuick(NULL, "ETW> Timeout reading data (B)");
			return 0;
		}
		// The mutex is released during the read so the owner's status calls and Cancel are not
		// blocked. The buffer pointer is kept so the tick can tell afterwards whether the data was
		// replaced meanwhile.
		char *buffer = m_buffer;
		m_mutex.Unlock();

		if (m_verbose && EngMainUpdateCurrentTime() >= m_next_trace_time)
		{
			m_next_trace_time = EngMainUpdateCurrentTime() + 1.0;
			DebugInfoQuick(NULL, "ETW> Reading data chunk...");
		}
		EngInternetThreadReadResult result = ReadDataChunk();

		if (!m_mutex.Lock())
			return 0;
		if (m_buffer != buffer)
		{
			m_mutex.Unlock();
			DebugErrorAlt(ENG_FUNC, "Class modified.");
			return 0;
		}
		// The owner's cancel wins over a chunk that was read meanwhile.
		if (m_status == ENG_INTERNET_READ_IN_PROGRESS)
			m_status = result;
		// A DONE result also returns 1. The thread ends on a later tick through the exit flag or
		// the final branch.
		EngInternetThreadReadResult status = m_status;
		m_mutex.Unlock();
		if (status == ENG_INTERNET_READ_IN_PROGRESS || status == ENG_INTERNET_READ_DONE)
			return 1;
		if (m_verbose)
			DebugInfoQuick(NULL, "ETW> status is not in progress or done (%d) so returning 0.", (int)status);
		return 0;
	}
	EngInternetThreadReadResult status = m_status;
	m_mutex.Unlock();
	if (m_verbose)
		DebugInfoQuick(NULL, "ETW> status is %d so returning 0.", (int)status);
	return 0;
}

// Reads what has arrived into the free part of the buffer. The buffer takes up to max bytes, so
// that a reply of max bytes or more can be told from a shorter one; the owner gets max - 1.
EngInternetThreadReadResult EngInternetThreadWorker::ReadDataChunk()
{
	if (!m_mutex.Lock())
		return ENG_INTERNET_READ_ERROR;
	if (m_reader == NULL || m_buffer == NULL || m_url == NULL || m_url[0] == 0)
	{
		m_mutex.Unlock();
		DebugErrorAlt(ENG_FUNC, "Not setup properly");
		return ENG_INTERNET_READ_ERROR;
	}
	// room is what is left of max_bytes. With max_bytes 100 and 40 bytes already read, room is 60,
	// and the memset clears 61 bytes because of the extra terminator byte.
	char *buffer = m_buffer;
	EngUInt32 start = m_bytes_read;
	EngUInt32 room = m_max_bytes - m_bytes_read;
	memset(buffer + start, 0, room + 1);
	m_mutex.Unlock();

	EngUInt32 got = 0;
	EngInternetThreadReadResult result = m_reader->ReadFromOpenStream(buffer + start, room, &got);

	if (!m_mutex.Lock())
		return ENG_INTERNET_READ_ERROR;
	if (m_buffer == NULL || m_buffer != buffer)
	{
		m_mutex.Unlock();
		DebugErrorAlt(ENG_FUNC, m_buffer == NULL ? "No buffer anymore." : "Class gone.");
		return ENG_INTERNET_READ_ERROR;
	}
	// On a timeout the bytes of this chunk are cleared again. m_bytes_read is left unchanged, so
	// the chunk does not count.
	if (result == ENG_INTERNET_READ_IN_PROGRESS && EngMainUpdateCurrentTime() >= m_deadline)
	{
		memset(buffer + start, 0, room + 1);
		m_mutex.Unlock();
		return ENG_INTERNET_READ_TIMEOUT;
	}
	if (result != ENG_INTERNET_READ_IN_PROGRESS && result != ENG_INTERNET_READ_DONE)
	{
		m_mutex.Unlock();
		return result;
	}
	// Clamped so that a reader reporting more than room cannot push m_bytes_read past the buffer.
	if (got > room)
		got = room;
	m_bytes_read += got;
	buffer[m_bytes_read] = 0;
	if (m_verbose >= 2)
		DebugInfoQuick(NULL, "ETW>     Read [%d] [%lu]", (int)result, (unsigned long)m_bytes_read);
	// Example: with max_bytes 100, if 100 bytes arrive, m_bytes_read reaches 100, so the reply is
	// marked cut and trimmed to 99 bytes. A reply of exactly max_bytes bytes is therefore also
	// reported as cut.
	if (m_bytes_read >= m_max_bytes)
	{
		// The reply does not fit: keep max - 1 bytes and say that it was cut.
		m_cut = 1;
		m_bytes_read = m_max_bytes - 1;
		buffer[m_bytes_read] = 0;
		result = ENG_INTERNET_READ_DONE;
	}
	m_mutex.Unlock();
	return result;
}

void EngInternetThreadWorker::ExitCB(char)
{
	if (m_verbose)
		DebugInfoQuick(NULL, "ETW> Exiting...");
	delete m_reader;
	m_reader = NULL;
	if (!m_mutex.Lock())
		return;
	// A finished read keeps its data until the owner takes it, and a failed one keeps its
	// reason, so that an owner who polls late still learns how the read ended.
	if (m_status == ENG_INTERNET_READ_DONE)
	{
		EngFree(m_url, 0, NULL);
		m_url = NULL;
	}
	else
	{
		ReleaseData();
		if (m_status != ENG_INTERNET_READ_TIMEOUT && m_status != ENG_INTERNET_READ_ERROR)
			m_status = ENG_INTERNET_READ_NONE;
	}
	m_start_pending = 0;
	m_mutex.Unlock();
	if (m_verbose)
		DebugInfoQuick(NULL, "ETW> Exited.");
}

// Reports TIMEOUT once the deadline has passed, even before the worker has noticed. m_status
// itself is not changed.
EngInternetThreadReadResult EngInternetThreadWorker::GetWorkerReadingStatus()
{
	if (!m_mutex.Lock())
		return ENG_INTERNET_READ_ERROR;
	EngInternetThreadReadResult status = m_status;
	if (status == ENG_INTERNET_READ_IN_PROGRESS && EngMainUpdateCurrentTime() >= m_deadline)
	{
		if (m_verbose)
			DebugInfoQuick(NULL, "ETW> Timeout reading data");
		status = ENG_INTERNET_READ_TIMEOUT;
	}
	m_mutex.Unlock();
	return status;
}

// Returns a copy of at most max_bytes - 1 bytes plus a terminator, which the caller frees. With
// release_after, the buffer goes and the status returns to NONE, so a second call logs "Not
// reading data" and returns null.
char *EngInternetThreadWorker::GetWorkerDataRead(EngUInt32 *size_out, char release_after)
{
	if (size_out)
		*size_out = 0;
	if (!m_mutex.Lock())
		return NULL;
	char *copy = NULL;
	if (m_buffer == NULL)
		DebugErrorAlt(ENG_FUNC, "Not reading data");
	else if (m_status == ENG_INTERNET_READ_IN_PROGRESS)
		DebugErrorAlt(ENG_FUNC, "Reading has not finished");
	else if (m_status != ENG_INTERNET_READ_DONE)
		DebugErrorAlt(ENG_FUNC, "Reading did not complete ok");
	else
	{
		EngUInt32 count = m_bytes_read;
		if (m_max_bytes > 0 && count > m_max_bytes - 1)
			count = m_max_bytes - 1;
		copy = (char *)EngMalloc((size_t)count + 1, "GetWorkerDataRead", 0);
		if (copy != NULL)
		{
			memcpy(copy, m_buffer, count);
			copy[count] = 0;
			if (size_out)
				*size_out = count;
			if (release_after)
			{
				EngFree(m_buffer, 0, NULL);
				m_buffer = NULL;
				m_status = ENG_INTERNET_READ_NONE;
			}
		}
	}
	m_mutex.Unlock();
	return copy;
}

char EngInternetThreadWorker::WasWorkerDataCut()
{
	if (!m_mutex.Lock())
		return 0;
	char cut = m_cut;
	m_mutex.Unlock();
	return cut;
}

void EngInternetThreadWorker::RequestExit()
{
	if (!m_mutex.Lock())
		return;
	m_exit_requested_by_owner = 1;
	m_mutex.Unlock();
}

// A read in progress becomes CANCELLED, and TickCB keeps that over its chunk result. Finished data
// is freed. Either way the thread is asked to exit.
void EngInternetThreadWorker::Cancel()
{
	if (!m_mutex.Lock())
		return;
	if (m_status == ENG_INTERNET_READ_IN_PROGRESS)
		m_status = ENG_INTERNET_READ_CANCELLED;
	else if (m_status == ENG_INTERNET_READ_DONE)
	{
		EngFree(m_buffer, 0, NULL);
		m_buffer = NULL;
		m_status = ENG_INTERNET_READ_NONE;
	}
	m_exit_requested_by_owner = 1;
	m_mutex.Unlock();
}

EngInternetThread::EngInternetThread(const char *name, char verbose) : m_verbose(verbose), m_worker(NULL)
{
	EngSafeStrcpy(m_name, name ? name : "", sizeof(m_name));
	if (name == NULL)
		m_name[0] = 0;
}

EngInternetThread::~EngInternetThread()
{
	Destroy();
}

// Any earlier worker is destroyed first, so each EngInternetThread reads one URL at a time. An
// empty URL or a max_bytes of 0 is refused.
char EngInternetThread::StartReading(const char *url, EngUInt32 max_bytes, int timeout_s)
{
	if (m_verbose)
		DebugInfoQuick(NULL, "EIT> StartReading...");
	Destroy();
	if (url == NULL || url[0] == 0 || max_bytes == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Parameters Error");
		return 0;
	}
	m_worker = new EngInternetThreadWorker(m_name, m_verbose);
	if (!m_worker->Setup(url, max_bytes, timeout_s))
	{
		DebugErrorAlt(ENG_FUNC, "Setup failed.");
		delete m_worker;
		m_worker = NULL;
		return 0;
	}
	return 1;
}

// Sleeps wait_s only while the read is still in progress, so a finished result returns at once.
EngInternetThreadReadResult EngInternetThread::GetReadingStatus(double wait_s)
{
	if (m_worker == NULL)
	{
		DebugErrorAlt(ENG_FUNC, "No thread.");
		return ENG_INTERNET_READ_ERROR;
	}
	EngInternetThreadReadResult status = m_worker->GetWorkerReadingStatus();
	if (status == ENG_INTERNET_READ_IN_PROGRESS && wait_s > 0)
		EngMiscCallPlatformSleepFunc(wait_s);
	return status;
}

char *EngInternetThread::GetDataReadFreeWhenDone(EngUInt32 *size_out)
{
	if (size_out)
		*size_out = 0;
	if (m_worker == NULL)
	{
		DebugErrorAlt(ENG_FUNC, "No thread");
		return NULL;
	}
	return m_worker->GetWorkerDataRead(size_out, 1);
}

char EngInternetThread::WasDataCut()
{
	return m_worker ? m_worker->WasWorkerDataCut() : 0;
}

char EngInternetThread::CancelReading()
{
	if (m_verbose)
		DebugInfoQuick(NULL, "EIT> CancelReading().");
	if (m_worker)
		m_worker->Cancel();
	return 1;
}

char EngInternetThread::IsThreadRunning()
{
	return m_worker ? m_worker->IsRunning() : 0;
}

// Polls every 0.1 seconds for at most 30 seconds, then stops the thread. Anything other than DONE
// destroys the worker, including IN_PROGRESS after the 30 seconds. A DONE worker is kept so its
// data can still be taken.
EngInternetThreadReadResult EngInternetThread::WaitForReadingToComplete()
{
	if (m_worker == NULL)
	{
		DebugErrorAlt(ENG_FUNC, "No thread.");
		return ENG_INTERNET_READ_ERROR;
	}
	EngInternetThreadReadResult status = m_worker->GetWorkerReadingStatus();
	if (status != ENG_INTERNET_READ_IN_PROGRESS)
		return status;
	double start = EngMainUpdateCurrentTime();
	double next_trace = start;
	while (status == ENG_INTERNET_READ_IN_PROGRESS && EngMainUpdateCurrentTime() - start < ENG_INTERNET_WAIT_FOR_READING)
	{
		if (m_verbose && EngMainUpdateCurrentTime() >= next_trace)
		{
			next_trace += 1.0;
			DebugInfoQuick(NULL, "EIT>  Waiting for reading to complete...");
		}
		EngMiscCallPlatformSleepFunc(0.1);
		status = m_worker->GetWorkerReadingStatus();
	}
	WaitForThreadToExit();
	// A finished read stays with its data for the owner to take.
	if (status != ENG_INTERNET_READ_DONE)
	{
		m_worker->EngThread::Destroy(1);
		delete m_worker;
		m_worker = NULL;
	}
	return status;
}

// Sets the exit flag, then waits for the thread for up to 180 seconds. After that it only logs and
// returns, with the thread possibly still running.
void EngInternetThread::WaitForThreadToExit()
{
	if (m_worker == NULL)
		return;
	m_worker->RequestExit();
	double start = EngMainUpdateCurrentTime();
	double next_trace = start;
	while (m_worker->IsRunning())
	{
		double now = EngMainUpdateCurrentTime();
		if (now - start >= ENG_INTERNET_WAIT_FOR_WORKER)
		{
			DebugErrorAlt(ENG_FUNC, "Worker did not finish.");
			return;
		}
		if (m_verbose && now >= next_trace)
		{
			next_trace += 1.0;
			DebugInfoQuick(NULL, "EIT> Waiting for worker to finish [%.1f] ...", now);
		}
		EngMiscCallPlatformSleepFunc(0.1);
	}
}

// Stops the thread before deleting the worker, so no tick runs on a deleted object. Any data not
// yet taken is lost.
void EngInternetThread::Destroy()
{
	if (m_worker == NULL)
		return;
	if (m_verbose)
		DebugInfoQuick(NULL, "EIT> Destroy() ...");
	WaitForThreadToExit();
	m_worker->EngThread::Destroy(1);
	delete m_worker;
	m_worker = NULL;
	if (m_verbose)
		DebugInfoQuick(NULL, "EIT> Destroy() done.");
}

char EngInternetIsConnected()
{
	return EngInternetIsConnected_LNX();
}

char EngInternetConnectAndReadURL(const char *url, char *buffer, EngUInt32 size, EngUInt32 *bytes_read,
                                  char *error_text, char *error_prefix, int timeout_s, char verbose)
{
	return EngInternetConnectAndReadURL_LNX(url, buffer, size, bytes_read, error_text, error_prefix, timeout_s,
	                                        verbose);
}

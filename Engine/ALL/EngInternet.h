// Reading a URL over HTTP: on a worker thread into a bounded buffer while the main thread polls
// (EngInternetThread), or in one blocking call; and the URL text encoder and decoder.
#ifndef ENG_INTERNET_H
#define ENG_INTERNET_H

#include "Engine/ALL/EngMutex.h"
#include "Engine/ALL/EngThread.h"
#include "Engine/ALL/EngTypes.h"

typedef EngInt32 EngInternetThreadReadResult;
#define ENG_INTERNET_READ_NONE 0
#define ENG_INTERNET_READ_IN_PROGRESS 1
#define ENG_INTERNET_READ_DONE 2
#define ENG_INTERNET_READ_TIMEOUT -1
#define ENG_INTERNET_READ_ERROR -2
#define ENG_INTERNET_READ_CANCELLED -3

#define ENG_INTERNET_NAME_SIZE 16

class EngInternetThread_LNX;

// The worker: an EngThread that reads one URL, a chunk per tick.
class EngInternetThreadWorker : public EngThread
{
public:
	EngInternetThreadWorker(const char *name, char verbose);
	~EngInternetThreadWorker() override;

	char Setup(const char *url, EngUInt32 max_bytes, int timeout_s);

	char InitCB() override;
	char TickCB() override;
	void ExitCB(char destroying) override;

	EngInternetThreadReadResult GetWorkerReadingStatus();
	// A copy (EngMalloc, tag "GetWorkerDataRead") of the bytes read and a terminator, or NULL.
	char *GetWorkerDataRead(EngUInt32 *size_out, char release_after);
	char WasWorkerDataCut();
	void RequestExit();
	// The owner's cancel: an unfinished read becomes cancelled, a finished one drops its data.
	void Cancel();

private:
	EngInternetThreadReadResult ReadDataChunk();
	void ReleaseData();

	EngInternetThread_LNX *m_reader;
	EngMutex m_mutex;
	char m_start_pending;
	char m_exit_requested_by_owner;
	EngInternetThreadReadResult m_status;
	char *m_url;
	char *m_buffer;
	EngUInt32 m_bytes_read;
	EngUInt32 m_max_bytes;
	double m_deadline;
	int m_timeout_s;
	char m_cut; // the reply held max bytes or more and was cut
	char m_verbose;
	double m_next_trace_time;
};

class EngInternetThread
{
public:
	EngInternetThread(const char *name, char verbose);
	~EngInternetThread();

	char StartReading(const char *url, EngUInt32 max_bytes, int timeout_s);
	EngInternetThreadReadResult GetReadingStatus(double wait_s);
	// A new copy of the bytes read (free with EngFree) once the read is done; the read's own
	// data is released then.
	char *GetDataReadFreeWhenDone(EngUInt32 *size_out);
	// 1 when the finished read met a reply of max bytes or more: its data holds only the first
	// max bytes - 1.
	char WasDataCut();
	char CancelReading();
	char IsThreadRunning();
	EngInternetThreadReadResult WaitForReadingToComplete();
	void WaitForThreadToExit();
	void Destroy();

private:
	EngInternetThread(const EngInternetThread &) = delete;
	EngInternetThread &operator=(const EngInternetThread &) = delete;

	char m_name[ENG_INTERNET_NAME_SIZE];
	char m_verbose;
	EngInternetThreadWorker *m_worker;
};

// The blocking GET: 1 with the reply (at most size - 1 bytes and a terminator), 0 for bad
// parameters, a set-up failure or a time-out, -1 for a problem during the transfer.
char EngInternetIsConnected();
char EngInternetConnectAndReadURL(const char *url, char *buffer, EngUInt32 size, EngUInt32 *bytes_read,
                                  char *error_text, char *error_prefix, int timeout_s, char verbose);

// New buffers (malloc; the caller frees them with free).
char *EngInternetURLEncodeString(char *text);
char *EngInternetURLDecodeString(char *text);

#define ENG_INTERNET_ERROR_TEXT_SIZE 128

// The reply of a blocking read, for the scores client. Its buffers come from EngMalloc and are
// released by Free() or the destructor (do not free the fields yourself).
class EngInternet
{
public:
	EngInternet();
	~EngInternet();

	char ConnectAndReadURL(const char *url, const char *args, EngUInt32 max_bytes, char skip_leading_newlines,
	                       int timeout_s, char verbose);
	char *GetData();
	EngUInt32 GetReplySize() const { return m_reply_size; }
	const char *GetErrorText() const { return m_error_text; }
	void Free();

	char *m_data;
	char *m_error_text;
	EngUInt32 m_reply_size;
	char m_skip_leading_newlines;
};

#endif

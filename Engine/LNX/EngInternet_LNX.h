// The Linux side of the engine's URL reads: the blocking GET and the stepwise reader owned by a
// worker thread, both over libcurl.
#ifndef ENG_INTERNET_LNX_H
#define ENG_INTERNET_LNX_H

#include "Engine/ALL/EngInternet.h"
#include "Engine/ALL/EngMutex.h"
#include "Engine/LNX/EngHttpGet_LNX.h"

char EngInternetIsConnected_LNX();
char EngInternetConnectAndReadURL_LNX(const char *url, char *buffer, EngUInt32 size, EngUInt32 *bytes_read,
                                      char *error_text, char *error_prefix, int timeout_s, char verbose);

class EngInternetThread_LNX
{
public:
	EngInternetThread_LNX(EngInternetThreadWorker *worker, const char *name);
	~EngInternetThread_LNX();

	char PrepareForReading(const char *url, int timeout_s);
	// One non-blocking step: 1 in progress (with *bytes_read bytes, possibly 0), 2 the reply is
	// complete, -2 error.
	EngInternetThreadReadResult ReadFromOpenStream(char *buffer, EngUInt32 size, EngUInt32 *bytes_read);
	void Cleanup();
	void DoneReading();

private:
	EngInternetThread_LNX(const EngInternetThread_LNX &) = delete;
	EngInternetThread_LNX &operator=(const EngInternetThread_LNX &) = delete;

	EngInternetThreadWorker *m_worker;
	char m_name[ENG_INTERNET_NAME_SIZE];
	EngHttpGet_LNX *m_request;
	char m_opened;
	char m_got_data;
	EngMutex m_mutex;
};

#endif

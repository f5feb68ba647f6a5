// One HTTP GET through libcurl, driven in non-blocking steps: each step moves the transfer on
// and hands out whatever body bytes have arrived. Only http and https are allowed, also on
// redirects, and an https request stays on https; peer and host verification keep libcurl's
// defaults.
#ifndef ENG_HTTP_GET_LNX_H
#define ENG_HTTP_GET_LNX_H

#include "Engine/ALL/EngTypes.h"

#include <string>

typedef void CURL;
typedef void CURLM;

class EngHttpGet_LNX
{
public:
	EngHttpGet_LNX();
	~EngHttpGet_LNX();

	// Starts the request; 0 with a reason in error when it cannot be made.
	char Start(const char *url, std::string &error);
	// Moves the transfer on without blocking and copies at most size bytes of the body.
	// 1: in progress (count may be 0); 2: the body is complete and handed out; -2: failure,
	// with the reason in error.
	EngInt32 Step(char *buffer, EngUInt32 size, EngUInt32 *count, std::string &error);
	// 1 once the server has answered (connection made and the reply begun).
	char HasResponse();
	void Stop();
	char IsStarted() const { return m_multi != NULL; }

private:
	EngHttpGet_LNX(const EngHttpGet_LNX &) = delete;
	EngHttpGet_LNX &operator=(const EngHttpGet_LNX &) = delete;

	static size_t WriteCB(char *data, size_t size, size_t count, void *user);

	CURLM *m_multi;
	CURL *m_easy;
	std::string m_pending; // body bytes received but not yet handed out
	char m_paused;
	char m_done;
	int m_result; // libcurl's result once done
	char m_error_text[256];
};

// Reads the libcurl result code's text.
const char *EngHttpGetResultText_LNX(int code);

// Certificates to trust for https in place of the system's, for a server with an authority of its
// own (the tests' stand-in has one). NULL or "" goes back to the system's.
void EngHttpSetTrustedCertificates_LNX(const char *file);
// Restricts a handle to http and https, or with https_only to https alone, also on redirects,
// and applies the trusted certificates. 0 when the options cannot be set.
char EngHttpRestrictProtocols_LNX(CURL *handle, char https_only);

#endif

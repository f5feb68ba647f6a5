// The reply record of a blocking URL read, as the scores client uses it.

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngInternet.h"
#include "Engine/ALL/EngMemory.h"

#include <string.h>

// Holds the reply of one blocking URL read. ConnectAndReadURL first releases any earlier reply,
// joins the URL and its arguments with "?", and reads through EngInternetConnectAndReadURL into a
// buffer it allocates itself; on any failure it releases everything, so m_data and m_error_text
// are both NULL again. GetData then hands out the reply, optionally past one or two leading line
// feeds, and Free or the destructor releases the buffers.
EngInternet::EngInternet() : m_data(NULL), m_error_text(NULL), m_reply_size(0), m_skip_leading_newlines(0)
{
}

EngInternet::~EngInternet()
{
	Free();
}

void EngInternet::Free()
{
	EngFree(m_data, 0, NULL);
	EngFree(m_error_text, 0, NULL);
	m_data = NULL;
	m_error_text = NULL;
	m_reply_size = 0;
}

char EngInternet::ConnectAndReadURL(const char *url, const char *args, EngUInt32 max_bytes, char skip_leading_newlines,
                                    int timeout_s, char verbose)
{
	Free();
	m_error_text = (char *)EngMalloc(ENG_INTERNET_ERROR_TEXT_SIZE, "ConnectAndReadURL", 1);
	m_skip_leading_newlines = skip_leading_newlines;
	if (url == NULL || url[0] == 0 || max_bytes == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Invalid Parameters");
		Free();
		m_skip_leading_newlines = 0;
		return 0;
	}
	// The read is told only max_bytes, so at most max_bytes - 1 bytes and a terminator arrive.
	m_data = (char *)EngMalloc((size_t)max_bytes + 1, "ConnectAndReadURL", 1);
	// For url "a/b" and args "x=1": 3 + (3 + 1 for "?") + 1 terminator = 8 bytes.
	size_t full_length = strlen(url) + (args ? strlen(args) + 1 : 0) + 1;
	char *full_url = (char *)EngMalloc(full_length, "ConnectAndReadURL", 1);
	if (m_data == NULL || m_error_text == NULL || full_url == NULL)
	{
		EngFree(full_url, 0, NULL);
		Free();
		m_skip_leading_newlines = 0;
		return 0;
	}
	strcpy(full_url, url);
	if (args)
	{
		strcat(full_url, "?");
		strcat(full_url, args);
	}
	if (verbose)
		DebugInfo("URL: [%s]", full_url);

	EngUInt32 bytes_read = 0;
	char result = EngInternetConnectAndReadURL(full_url, m_data, max_bytes, &bytes_read, m_error_text, NULL, timeout_s,
	                                           verbose);
	EngFree(full_url, 1, NULL);
	if (result > 0)
	{
		m_reply_size = bytes_read;
		return 1;
	}
	// A 0 or a -1 result both end here.
	Free();
	m_skip_leading_newlines = 0;
	return 0;
}

char *EngInternet::GetData()
{
	if (m_data == NULL || m_reply_size == 0)
	{
		DebugErrorAlt(ENG_FUNC, "No Data");
		return NULL;
	}
	char *data = m_data;
	if (m_skip_leading_newlines)
	{
		// "\n\nabc" is returned from "abc" and "\nabc" skips one byte; the size test keeps data[1]
		// within the reply.
		if (m_reply_size >= 2 && data[0] == '\n' && data[1] == '\n')
			data += 2;
		else if (data[0] == '\n')
			data += 1;
	}
	return data;
}

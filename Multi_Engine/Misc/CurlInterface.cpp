// HTTP transfers over libcurl: replies to memory or to a file, with a lock and an exit request
// that another thread may use to stop a running transfer.
#include "Multi_Engine/Misc/CurlInterface.h"

#include <curl/curl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/ALL/EngMiscSystem.h"
#include "Engine/ALL/EngString.h"
#include "Engine/LNX/EngClock_LNX.h"
#include "Engine/LNX/EngHttpGet_LNX.h"

// Process-wide flag for curl_global_init, set by CurlInterface_InitCurl and cleared by
// CurlInterface_ExitCurl; it is read and written without any lock.
char ci_curl_setup = 0;

// Step value meaning every option was set and curl_easy_perform ran; only at this step are curl
// codes read as transfer outcomes.
#define CI_STEP_PERFORM 10
#define CI_WAIT_LIMIT_S 60.0
#define CI_WAIT_STEP_S 0.1

// A second call only logs and returns 1; curl_global_init runs once per setup.
char CurlInterface_InitCurl()
{
	if (ci_curl_setup)
	{
		DebugInfoAlt(ENG_FUNC, "Already setup.");
		return 1;
	}
	if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK)
	{
		DebugErrorAlt(ENG_FUNC, "curl_global_init() failed.");
		return 0;
	}
	ci_curl_setup = 1;
	return 1;
}

char CurlInterface_IsCurlInitialised()
{
	return ci_curl_setup;
}

// Every easy handle should be cleaned up before this, since curl_global_cleanup ends libcurl's
// global state.
void CurlInterface_ExitCurl()
{
	if (ci_curl_setup)
		curl_global_cleanup();
	ci_curl_setup = 0;
}

// Gives NULL before global setup or when curl_easy_init fails; the caller owns the handle and
// frees it with curl_easy_cleanup.
CURL *CurlInterface_CallCurlEasyInit()
{
	if (!ci_curl_setup)
	{
		DebugErrorAlt(ENG_FUNC, "Curl is not setup.");
		return NULL;
	}
	CURL *handle = curl_easy_init();
	if (!handle)
		DebugErrorAlt(ENG_FUNC, "curl_easy_init() failed.");
	return handle;
}

// Both protocol lists must be accepted or 0 is returned, with the handle possibly half configured.
char CurlInterface_RestrictProtocols(CURL *handle)
{
	if (!handle)
		return 0;
	// Addresses come from servers and replies: nothing but http and https, wherever they lead.
	if (curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK ||
	    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") != CURLE_OK)
	{
		DebugErrorAlt(ENG_FUNC, "Could not restrict the protocols.");
		return 0;
	}
	// Redirects are followed for at most 10 hops, each still bound by the redirect protocol list;
	// these return codes are not checked.
	curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
	curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
	// Time-outs must not raise signals in a threaded program.
	curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
	return 1;
}

// Applies the shared restrictions first, then EngHttpRestrictProtocols_LNX; 0 if either step
// fails.
char CurlInterface_RestrictToHttps(CURL *handle)
{
	if (!CurlInterface_RestrictProtocols(handle))
		return 0;
	if (!EngHttpRestrictProtocols_LNX(handle, 1))
	{
		DebugErrorAlt(ENG_FUNC, "Could not restrict the protocols.");
		return 0;
	}
	return 1;
}

// The lock is created first and the name, check byte and m_self are set under it. m_self is what
// TestSelf compares against, and m_check_byte is what the write callbacks require; a null or empty
// name becomes "CurlI".
CurlInterface::CurlInterface(const char *name, char verbose)
    : m_owns_setup(0), m_data(NULL), m_received(0), m_max(0), m_upload_size(0), m_uploaded(0),
      m_upload_progress(0), m_skip_line_feeds(0), m_file(NULL),
      m_performing(0), m_curl_e(NULL), m_verbose(verbose), m_self(NULL), m_lock(NULL), m_exiting(0),
      m_in_exit(0), m_check_byte(0)
{
	m_lock = new EngMutex(CURL_INTERFACE_LOCK_TIME);
	m_lock->Lock();
	EngSafeStrcpy(m_name, (name && name[0]) ? name : "CurlI", sizeof(m_name));
	m_check_byte = CURL_INTERFACE_CHECK_BYTE;
	m_self = this;
	m_lock->Unlock();
}

// ExitWithWait runs first so a running transfer is asked to stop and given up to 60 s before the
// lock is deleted; global cleanup happens only when this object did the setup in
// DoDownloadFromUrl.
CurlInterface::~CurlInterface()
{
	ExitWithWait();
	m_self = NULL;
	delete m_lock;
	m_lock = NULL;
	if (m_owns_setup && ci_curl_setup)
		CurlInterface_ExitCurl();
}

// 1 only while m_self still points at this object; otherwise the caller's text is logged and the
// caller backs out.
char CurlInterface::TestSelf(const char *function, const char *text)
{
	if (m_self == this)
		return 1;
	DebugErrorAlt(function, "%s", text);
	return 0;
}

// Size is url, '?', args and a null: a 10-character url with 3-character args needs 15 bytes, 14
// characters plus the null. With empty args no '?' is written and one byte stays unused. The
// caller frees the result with EngFree.
char *CurlInterface::MakeFullUrl(const char *url, const char *args)
{
	size_t length = strlen(url) + (args ? strlen(args) + 1 : 0) + 1;
	char *full = (char *)EngMalloc(length, ENG_FUNC, 0);
	if (!full)
		return NULL;
	snprintf(full, length, (args && args[0]) ? "%s?%s" : "%s", url, args ? args : "");
	if (m_verbose)
		fprintf(stderr, "Downloading from: <%s>\n", full);
	return full;
}

// Called with m_lock held. step records which option failed for the caller's error log: 2 the URL,
// 3 the total time-out, 4 the connect time-out, then 2 again if the protocol restriction fails,
// which returns 0 while code stays CURLE_OK. One time-out bounds both connecting and the whole
// transfer; IPv4 is chosen whatever happened before.
char CurlInterface::SetCommonOptions(const char *full_url, int timeout_s, int *step)
{
	CURLcode code = CURLE_OK;
	*step = 2;
	code = curl_easy_setopt(m_curl_e, CURLOPT_URL, full_url);
	if (code == CURLE_OK)
	{
		*step = 3;
		code = curl_easy_setopt(m_curl_e, CURLOPT_TIMEOUT, (long)timeout_s);
	}
	if (code == CURLE_OK)
	{
		*step = 4;
		code = curl_easy_setopt(m_curl_e, CURLOPT_CONNECTTIMEOUT, (long)timeout_s);
	}
	curl_easy_setopt(m_curl_e, CURLOPT_IPRESOLVE, (long)CURL_IPRESOLVE_V4);
	if (code == CURLE_OK)
	{
		*step = 2;
		if (!CurlInterface_RestrictProtocols(m_curl_e))
			return 0;
		// The progress callback is what lets another thread's Exit stop a transfer that is waiting
		// on the network rather than writing.
		curl_easy_setopt(m_curl_e, CURLOPT_NOPROGRESS, 0L);
		curl_easy_setopt(m_curl_e, CURLOPT_XFERINFOFUNCTION, &CurlInterface::ExitCheckCB_Static);
		curl_easy_setopt(m_curl_e, CURLOPT_XFERINFODATA, this);
	}
	return code == CURLE_OK;
}

// The flags change under the lock so an Exit from another thread sees the transfer running and
// only raises m_exiting. Returns the m_exiting value read after the transfer: 1 means a stop was
// asked for while it ran.
char CurlInterface::Perform(char *, int *curl_result)
{
	if (m_performing || m_exiting)
		DebugErrorAlt(ENG_FUNC, "m_doing_perform = %d,  m_exiting = %d", m_performing, m_exiting);
	m_lock->Lock();
	m_performing = 1;
	m_exiting = 0;
	m_lock->Unlock();
	*curl_result = curl_easy_perform(m_curl_e);
	m_lock->Lock();
	m_performing = 0;
	char exiting = m_exiting;
	m_lock->Unlock();
	return exiting;
}

char CurlInterface::DownloadFromUrl(const char *url, const char *args, EngUInt32 max_bytes, char skip_line_feeds,
                                    int timeout_s, char *aborted)
{
	return DoDownloadFromUrl(url, args, max_bytes, NULL, 0, skip_line_feeds, timeout_s, aborted);
}

char CurlInterface::DownloadFromUrlUsingPost(const char *url, const char *args, EngUInt32 max_bytes,
                                             const char *post_data, EngUInt32 post_length, char skip_line_feeds,
                                             int timeout_s, char *aborted)
{
	return DoDownloadFromUrl(url, args, max_bytes, post_data, post_length, skip_line_feeds, timeout_s, aborted);
}

// Sets up curl if needed, calls Exit to drop any earlier buffer and handle, allocates max_bytes +
// 1, builds the handle and URL, sets options under the lock and performs. A success keeps m_data
// for GetDownloadedData; every failure path ends in Exit, which frees it.
char CurlInterface::DoDownloadFromUrl(const char *url, const char *args, EngUInt32 max_bytes,
                                      const char *post_data, EngUInt32 post_length, char skip_line_feeds,
                                      int timeout_s, char *aborted)
{
	if (!ci_curl_setup)
	{
		if (!CurlInterface_InitCurl())
			return 0;
		// This object now shuts curl down again in its destructor.
		m_owns_setup = 1;
	}
	// Runs before the parameter check, so earlier data is dropped even when the new call is
	// refused.
	Exit();
	if (!url || !url[0] || max_bytes == 0)
	{
		DebugErrorAlt(ENG_FUNC, "Parameters error.");
		return 0;
	}
	if (aborted)
		*aborted = 0;
	// The extra byte holds the null WriteDataFunctionCB keeps after the data.
	m_data = (char *)EngMalloc((size_t)max_bytes + 1, ENG_FUNC, 1);
	if (!m_data)
		return 0;
	if (m_curl_e)
	{
		DebugErrorAlt(ENG_FUNC, "m_curl_e already exists.");
		Exit();
		return 0;
	}
	m_lock->Lock();
	m_curl_e = curl_easy_init();
	m_lock->Unlock();
	if (!m_curl_e)
	{
		DebugErrorAlt(ENG_FUNC, "curl_easy_init() failed");
		Exit();
		return 0;
	}
	char *full_url = MakeFullUrl(url, args);
	if (!full_url)
	{
		Exit();
		return 0;
	}
	// m_received needs no reset here; Exit has already zeroed it.
	m_max = max_bytes;
	m_skip_line_feeds = skip_line_feeds;

	int step = 0;
	m_lock->Lock();
	CURLcode code = curl_easy_setopt(m_curl_e, CURLOPT_WRITEDATA, this);
	if (code == CURLE_OK)
	{
		step = 1;
		code = curl_easy_setopt(m_curl_e, CURLOPT_WRITEFUNCTION, &CurlInterface::WriteDataFunctionCB_Static);
	}
	char options_ok = code == CURLE_OK && SetCommonOptions(full_url, timeout_s, &step);
	// A POST only with both data and a nonzero length, otherwise a GET. curl keeps the post_data
	// pointer, so it must stay valid until the transfer ends; Perform is synchronous, which covers
	// that.
	if (options_ok && post_data && post_length)
	{
		step = 6;
		code = curl_easy_setopt(m_curl_e, CURLOPT_POSTFIELDSIZE, (long)post_length);
		if (code == CURLE_OK)
		{
			step = 7;
			code = curl_easy_setopt(m_curl_e, CURLOPT_POSTFIELDS, post_data);
		}
		if (code == CURLE_OK)
		{
			step = 8;
			code = curl_easy_setopt(m_curl_e, CURLOPT_POST, 1L);
		}
		options_ok = code == CURLE_OK;
	}
	m_lock->Unlock();

	// When an option failed while code is still CURLE_OK, the result becomes
	// CURLE_UNSUPPORTED_PROTOCOL so the failure is reported.
	int result = (int)code;
	char exiting = 0;
	if (options_ok)
	{
		step = CI_STEP_PERFORM;
		exiting = Perform(aborted, &result);
	}
	else if (result == CURLE_OK)
		result = CURLE_UNSUPPORTED_PROTOCOL;

	// A stop asked for during the transfer: Perform has cleared m_performing, so Exit now frees
	// everything.
	if (exiting)
	{
		if (m_verbose)
			DebugInfoAlt(ENG_FUNC, "Done as exiting.");
		if (aborted)
			*aborted = 1;
		EngFree(full_url, 0, ENG_FUNC);
		Exit();
		return 0;
	}
	// The handle goes on every other path; the data stays for the caller.
	CleanupHandles();
	EngFree(full_url, 0, ENG_FUNC);
	if (result == CURLE_OK)
		return 1;
	// CURLE_ABORTED_BY_CALLBACK comes from ExitCheckCB_Static returning 1 once m_exiting is set.
	if (step == CI_STEP_PERFORM && result == CURLE_ABORTED_BY_CALLBACK)
	{
		if (aborted)
			*aborted = 1;
		Exit();
		return 0;
	}
	// A full buffer makes WriteDataFunctionCB take fewer bytes than offered, which curl reports as
	// a write error. When m_received is m_max - 1 the reply was only cut at the limit, so the cut
	// data counts as success; with max_bytes 100, 99 bytes are kept.
	if (step == CI_STEP_PERFORM && result == CURLE_WRITE_ERROR && m_received + 1 == m_max)
	{
		if (m_verbose)
			DebugInfoAlt(ENG_FUNC, "More data available to download is ignored.");
		return 1;
	}
	if (step == CI_STEP_PERFORM && result == CURLE_COULDNT_CONNECT)
		DebugErrorAlt(ENG_FUNC, "Could not connect.");
	else
		DebugErrorAlt(ENG_FUNC, "Problem ( from: %d  error: %d (%s) )", step, result,
		              curl_easy_strerror((CURLcode)result));
	Exit();
	return 0;
}

char CurlInterface::DownloadFromUrlToFile(const char *url, const char *args, EngUInt32, char text_mode,
                                          const char *path, int timeout_s, char *aborted)
{
	// Unlike DoDownloadFromUrl, curl must already be set up here.
	if (!ci_curl_setup)
	{
		DebugErrorAlt(ENG_FUNC, "Curl is not setup.");
		return 0;
	}
	Exit();
	if (aborted)
		*aborted = 0;
	if (!url || !url[0] || !path || !path[0])
	{
		DebugErrorAlt(ENG_FUNC, "Parameters error.");
		return 0;
	}
	if (m_curl_e)
	{
		DebugErrorAlt(ENG_FUNC, "m_curl_e already exists.");
		return 0;
	}
	m_lock->Lock();
	m_curl_e = curl_easy_init();
	m_lock->Unlock();
	if (!m_curl_e)
	{
		DebugErrorAlt(ENG_FUNC, "curl_easy_init() failed");
		return 0;
	}
	char *full_url = MakeFullUrl(url, args);
	if (!full_url)
	{
		CleanupHandles();
		return 0;
	}
	// Any existing file at path is deleted before the download starts.
	EngFileDeleteIfExists(path, 0);
	// m_file is owned here and deleted by Exit.
	m_file = new EngFile();
	if (!m_file->OpenForWriting(path, text_mode))
	{
		DebugErrorAlt(ENG_FUNC, "Could not create file for downloading <%s>", path);
		EngFree(full_url, 0, ENG_FUNC);
		Exit();
		return 0;
	}
	// Counts bytes written to the file.
	m_received = 0;

	int step = 0;
	m_lock->Lock();
	CURLcode code = curl_easy_setopt(m_curl_e, CURLOPT_WRITEDATA, this);
	if (code == CURLE_OK)
	{
		step = 1;
		code = curl_easy_setopt(m_curl_e, CURLOPT_WRITEFUNCTION, &CurlInterface::WriteFileFunctionCB_Static);
	}
	char options_ok = code == CURLE_OK && SetCommonOptions(full_url, timeout_s, &step);
	// A reply in memory is judged by its body, whatever the status; a file is kept only when the
	// server sent the file itself, never its error page.
	if (options_ok)
		curl_easy_setopt(m_curl_e, CURLOPT_FAILONERROR, 1L);
	m_lock->Unlock();

	int result = (int)code;
	char exiting = 0;
	if (options_ok)
	{
		step = CI_STEP_PERFORM;
		exiting = Perform(aborted, &result);
	}
	else if (result == CURLE_OK)
		result = CURLE_UNSUPPORTED_PROTOCOL;
	// The file is closed on every path, before it may be deleted below.
	m_file->Close();
	EngFree(full_url, 0, ENG_FUNC);

	char ok = 0;
	if (exiting)
	{
		if (m_verbose)
			DebugInfoAlt(ENG_FUNC, "Done as exiting.");
		if (aborted)
			*aborted = 1;
	}
	else if (result == CURLE_OK)
		ok = 1;
	else if (step == CI_STEP_PERFORM && result == CURLE_ABORTED_BY_CALLBACK)
	{
		if (aborted)
			*aborted = 1;
	}
	else if (step == CI_STEP_PERFORM && result == CURLE_COULDNT_CONNECT)
		DebugErrorAlt(ENG_FUNC, "Could not connect.");
	else
		DebugErrorAlt(ENG_FUNC, "Problem (from: %d  error: %d)", step, result);
	// On success m_file stays allocated, though closed, until the next Exit.
	if (!ok)
	{
		// A partly written file is no download.
		EngFileDeleteIfExists(path, 0);
		Exit();
		return 0;
	}
	CleanupHandles();
	return 1;
}

// Posts data as text/xml; success needs the server's reply to start with "Y " and a byte count
// equal to size. curl keeps the data pointer, so it must stay valid for the call.
char CurlInterface::UploadToUrl(const char *url, const char *data, EngUInt32 size, int server_timeout_s,
                                char *aborted)
{
	if (!url || !url[0] || !data || size == 0)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_BAD_PARAMETERS);
		return 0;
	}
	if (!ci_curl_setup)
	{
		DebugErrorAlt(ENG_FUNC, "Curl is not setup.");
		return 0;
	}
	Exit();
	if (aborted)
		*aborted = 0;
	if (m_curl_e)
	{
		DebugErrorAlt(ENG_FUNC, "m_curl_e already exists.");
		return 0;
	}
	// The lock is held across all the option setting and released on the early failure.
	m_lock->Lock();
	m_curl_e = curl_easy_init();
	if (!m_curl_e)
	{
		m_lock->Unlock();
		DebugErrorAlt(ENG_FUNC, "curl_easy_init() failed");
		return 0;
	}
	m_upload_size = size;
	m_uploaded = 0;
	m_upload_progress = 0;
	struct curl_slist *headers = curl_slist_append(NULL, "Content-Type: text/xml");
	int step = 0;
	CURLcode code = curl_easy_setopt(m_curl_e, CURLOPT_WRITEDATA, this);
	// Each (step = n) is nonzero and so always true; it only records which option is being set,
	// for the error log.
	if (code == CURLE_OK && (step = 1))
		code = curl_easy_setopt(m_curl_e, CURLOPT_WRITEFUNCTION, &CurlInterface::UploadWriteDataFunctionCB_Static);
	if (code == CURLE_OK && (step = 2))
	{
		code = curl_easy_setopt(m_curl_e, CURLOPT_URL, url);
		if (code == CURLE_OK && !CurlInterface_RestrictProtocols(m_curl_e))
			code = CURLE_UNSUPPORTED_PROTOCOL;
	}
	if (code == CURLE_OK && (step = 3))
		code = curl_easy_setopt(m_curl_e, CURLOPT_POSTFIELDSIZE, (long)size);
	if (code == CURLE_OK && (step = 4))
		code = curl_easy_setopt(m_curl_e, CURLOPT_POSTFIELDS, data);
	if (code == CURLE_OK && (step = 5))
		code = curl_easy_setopt(m_curl_e, CURLOPT_POST, 1L);
	if (code == CURLE_OK && (step = 6))
		code = curl_easy_setopt(m_curl_e, CURLOPT_XFERINFODATA, this);
	if (code == CURLE_OK && (step = 7))
		code = curl_easy_setopt(m_curl_e, CURLOPT_XFERINFOFUNCTION, &CurlInterface::UploadProgressCB_Static);
	if (code == CURLE_OK && (step = 8))
		code = curl_easy_setopt(m_curl_e, CURLOPT_NOPROGRESS, 0L);
	if (code == CURLE_OK && (step = 10))
	{
		// Over HTTP the server's silence is bounded by a stalled-transfer limit of that length.
		code = curl_easy_setopt(m_curl_e, CURLOPT_SERVER_RESPONSE_TIMEOUT, (long)server_timeout_s);
		curl_easy_setopt(m_curl_e, CURLOPT_LOW_SPEED_LIMIT, 1L);
		curl_easy_setopt(m_curl_e, CURLOPT_LOW_SPEED_TIME, (long)server_timeout_s);
	}
	if (code == CURLE_OK && (step = 11))
		code = curl_easy_setopt(m_curl_e, CURLOPT_CONNECTTIMEOUT, 120L);
	if (code == CURLE_OK && (step = 12))
		code = curl_easy_setopt(m_curl_e, CURLOPT_HTTPHEADER, headers);
	curl_easy_setopt(m_curl_e, CURLOPT_IPRESOLVE, (long)CURL_IPRESOLVE_V4);
	m_lock->Unlock();

	if (m_verbose)
		fprintf(stderr, "Sending %d bytes (%.2f Kb) (%.2f Mb).\n", (int)size, size / 1024.0, size / 1048576.0);
	int result = (int)code;
	char exiting = 0;
	// m_performing 2 marks an upload; IsBusy and Exit treat any nonzero value alike.
	if (code == CURLE_OK)
	{
		step = 100;
		m_lock->Lock();
		m_performing = 2;
		m_exiting = 0;
		m_lock->Unlock();
		result = curl_easy_perform(m_curl_e);
		m_lock->Lock();
		m_performing = 0;
		exiting = m_exiting;
		// Progress callbacks are switched off once the transfer ends.
		curl_easy_setopt(m_curl_e, CURLOPT_NOPROGRESS, 1L);
		m_lock->Unlock();
	}
	// The header list is freed only after curl_easy_perform, since curl keeps the list pointer
	// while transferring.
	curl_slist_free_all(headers);

	char ok = 0;
	if (exiting)
	{
		if (m_verbose)
			DebugInfoAlt(ENG_FUNC, "Done as exiting.");
		if (aborted)
			*aborted = 1;
	}
	else if (result == CURLE_ABORTED_BY_CALLBACK)
	{
		if (m_verbose)
			DebugInfoAlt(ENG_FUNC, "Upload aborted.");
		if (aborted)
			*aborted = 1;
	}
	else if (result == CURLE_WRITE_ERROR)
		DebugErrorAlt(ENG_FUNC, "Write error.");
	else if (result == CURLE_COULDNT_CONNECT)
		DebugErrorAlt(ENG_FUNC, "Could not connect.");
	else if (result != CURLE_OK)
		DebugErrorAlt(ENG_FUNC, "Problem (from: %d  error: %d)", step, result);
	else if (m_uploaded == 0)
		DebugErrorAlt(ENG_FUNC, "Nothing uploaded.");
	else if (m_uploaded != m_upload_size)
		DebugErrorAlt(ENG_FUNC, "Uploaded %u not %u.", m_uploaded, m_upload_size);
	else
	{
		ok = 1;
		if (m_verbose)
			DebugInfoAlt(ENG_FUNC, "CI_DUTF: Uploaded ok.");
	}
	if (!ok)
	{
		Exit();
		return 0;
	}
	CleanupHandles();
	return 1;
}

// Each call resets m_uploaded, so it holds the count from the latest reply chunk that starts with
// "Y ": "Y 1234" gives 1234, any other chunk gives 0. It always returns total, so the reply never
// causes a write error.
size_t CurlInterface::UploadWriteDataFunctionCB(char *data, size_t size, size_t count)
{
	size_t total = size * count;
	m_uploaded = 0;
	if (!data)
	{
		DebugErrorAlt(ENG_FUNC, "No buffer.");
		return total;
	}
	std::string reply(data, total);
	if (m_verbose)
		fprintf(stderr, "Data: [%s]\n", reply.c_str());
	if (reply.compare(0, 2, "Y ") == 0)
		m_uploaded = (EngUInt32)strtoul(reply.c_str() + 2, NULL, 10);
	else
		DebugErrorAlt(ENG_FUNC, "Problem: [%s].", DebugEscaped(reply.c_str()).Get());
	return total;
}

// Percentage sent, with m_upload_size when curl does not yet know the total: 512 of 2048 bytes
// gives 25.0. Returning 1 once m_exiting is set makes curl abort with CURLE_ABORTED_BY_CALLBACK.
int CurlInterface::UploadProgressCB(long long, long long, long long upload_total, long long upload_now)
{
	EngUInt32 to_send = upload_total > 0 ? (EngUInt32)upload_total : m_upload_size;
	if (to_send > 0)
		m_upload_progress = (float)((double)upload_now * 100.0 / (double)to_send);
	return m_exiting ? 1 : 0;
}

// user is the this set with CURLOPT_WRITEDATA; returning 0 for null makes curl stop with a write
// error.
size_t CurlInterface::UploadWriteDataFunctionCB_Static(char *data, size_t size, size_t count, void *user)
{
	if (!user)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
		return 0;
	}
	return ((CurlInterface *)user)->UploadWriteDataFunctionCB(data, size, count);
}

// user is the this set with CURLOPT_XFERINFODATA; 0 lets the transfer go on.
int CurlInterface::UploadProgressCB_Static(void *user, long long total, long long now, long long upload_total,
                                           long long upload_now)
{
	if (!user)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
		return 0;
	}
	return ((CurlInterface *)user)->UploadProgressCB(total, now, upload_total, upload_now);
}

// With skipping on, up to two leading '\n' are hidden: "\n\nabc" with 5 bytes received gives 2, so
// the data reads "abc" and its size 3. The m_received check keeps the second look inside the
// received bytes.
EngUInt32 CurlInterface::SkippedLineFeeds()
{
	if (!m_skip_line_feeds || !m_data || m_received == 0 || m_data[0] != '\n')
		return 0;
	return (m_received >= 2 && m_data[1] == '\n') ? 2 : 1;
}

// Points into m_data, which this object owns until the next Exit or download.
char *CurlInterface::GetDownloadedData()
{
	if (!m_data || m_received == 0)
	{
		DebugErrorAlt(ENG_FUNC, "No Data");
		return NULL;
	}
	return m_data + SkippedLineFeeds();
}

EngUInt32 CurlInterface::GetDownloadedDataSize()
{
	return m_received - SkippedLineFeeds();
}

char CurlInterface::IsBusy()
{
	return m_performing ? 1 : 0;
}

// While a transfer runs, only m_exiting is raised: the callbacks then end curl_easy_perform,
// Perform returns 1 and the transferring thread calls Exit again to free things. m_in_exit keeps a
// second caller out while freeing; at the end the buffer, file and handle are gone and the
// counters and flags are zero.
void CurlInterface::Exit()
{
	if (!ci_curl_setup)
		DebugErrorAlt(ENG_FUNC, "Curl is not setup.");
	if (!TestSelf(ENG_FUNC, "Already destroyed."))
		return;
	m_lock->Lock();
	if (m_performing)
	{
		// A running transfer still writes into the buffer: it stops at its next callback and
		// its own thread cleans up after it.
		m_exiting = 1;
		m_lock->Unlock();
		if (m_verbose)
			DebugInfoAlt(ENG_FUNC, "Will exit when finished performing.");
		return;
	}
	if (m_in_exit)
	{
		m_lock->Unlock();
		if (m_verbose)
			DebugInfoAlt(ENG_FUNC, "Already exiting.");
		return;
	}
	m_in_exit = 1;
	m_exiting = 1;
	m_lock->Unlock();
	if (m_verbose)
		DebugInfoAlt(ENG_FUNC, "[%s] Exiting1... [dp: %d ex: %d]", m_name, m_performing, m_exiting);
	CleanupHandles();
	// Checked again because the object may have been destroyed while the handle was being cleaned
	// up.
	if (!TestSelf(ENG_FUNC, "Destroyed while exiting."))
		return;
	EngFree(m_data, 0, ENG_FUNC);
	m_data = NULL;
	m_received = 0;
	m_max = 0;
	delete m_file;
	m_file = NULL;
	m_skip_line_feeds = 0;
	m_lock->Lock();
	m_performing = 0;
	m_exiting = 0;
	m_in_exit = 0;
	m_lock->Unlock();
	if (m_verbose)
		DebugInfoAlt(ENG_FUNC, "[%s] Exiting done.", m_name);
}

// Frees the easy handle unless a transfer is running; then it raises m_exiting instead, logging
// when it was not already set, and the handle stays.
void CurlInterface::CleanupHandles()
{
	m_lock->Lock();
	if (m_performing)
	{
		if (!m_exiting)
		{
			DebugErrorAlt(ENG_FUNC, "Exiting not on.");
			m_exiting = 1;
		}
		m_lock->Unlock();
		if (m_verbose)
			DebugInfoAlt(ENG_FUNC, "Will exit when finished performing.");
		return;
	}
	if (m_curl_e)
		curl_easy_cleanup(m_curl_e);
	m_curl_e = NULL;
	m_lock->Unlock();
}

// Without a transfer this is a plain Exit. Otherwise it raises m_exiting and polls every 0.1 s for
// up to 60 s, checking TestSelf each time; it returns 0 when the transfer is still running after
// that, leaving the state as it is.
char CurlInterface::ExitWithWait()
{
	if (!TestSelf(ENG_FUNC, "Already destroyed."))
		return 0;
	if (!m_performing)
	{
		Exit();
		return 1;
	}
	m_lock->Lock();
	m_exiting = 1;
	m_lock->Unlock();
	if (m_verbose)
		DebugInfoAlt(ENG_FUNC, "Waiting for perform to complete...");
	double until = EngMainUpdateCurrentTime() + CI_WAIT_LIMIT_S;
	int steps = 0;
	while (m_performing && EngMainUpdateCurrentTime() < until)
	{
		EngMiscSleepWithHang(CI_WAIT_STEP_S);
		if (!TestSelf(ENG_FUNC, "Destroyed while waiting."))
			return 0;
		if (m_verbose && (++steps % 7) == 0)
			DebugInfoAlt(ENG_FUNC, "  waiting...");
	}
	if (!TestSelf(ENG_FUNC, "Destroyed while waiting (2)."))
		return 0;
	if (!m_performing)
	{
		// The transfer's own thread has cleaned up; anything left goes now.
		Exit();
		return 1;
	}
	DebugErrorAlt(ENG_FUNC, "Perform did not complete.");
	return 0;
}

// Keeps at most m_max - 1 bytes and a null after them. With m_max 100, m_received 90 and 20 bytes
// offered, only 9 are copied and 9 returned; curl's write error then meets the m_received + 1 ==
// m_max test in DoDownloadFromUrl. Any later chunk gets 0 through "Nothing left to write".
size_t CurlInterface::WriteDataFunctionCB(char *data, size_t size, size_t count)
{
	if (!ci_curl_setup)
	{
		DebugErrorAlt(ENG_FUNC, "Curl is not setup.");
		return 0;
	}
	if (m_check_byte != CURL_INTERFACE_CHECK_BYTE)
	{
		DebugErrorAlt(ENG_FUNC, "Class not setup. [%d] ...", m_check_byte);
		DebugErrorAlt(ENG_FUNC, "                 [%s] .", m_name);
		return 0;
	}
	// Returning 0 ends the transfer; Perform then reports the exit request, which
	// DoDownloadFromUrl handles before the write error.
	if (m_exiting)
		return 0;
	size_t total = size * count;
	if (total == 0)
		return 0;
	if (!m_data)
	{
		DebugErrorAlt(ENG_FUNC, "No data");
		return 0;
	}
	if ((size_t)m_received + total >= (size_t)m_max - 1)
	{
		// The count can be cut only when each element is one byte.
		if (size != 1)
		{
			DebugErrorAlt(ENG_FUNC, "Expected a size of 1");
			return 0;
		}
		if (m_received + 1 >= m_max)
		{
			DebugErrorAlt(ENG_FUNC, "Nothing left to write");
			return 0;
		}
		count = (size_t)(m_max - 1 - m_received);
		total = count;
	}
	memcpy(m_data + m_received, data, total);
	m_received += (EngUInt32)total;
	m_data[m_received] = 0;
	return count;
}

// Returns the bytes actually written; a short write makes curl stop with a write error, and
// DownloadFromUrlToFile then deletes the file.
size_t CurlInterface::WriteFileFunctionCB(char *data, size_t size, size_t count)
{
	if (m_check_byte != CURL_INTERFACE_CHECK_BYTE || m_exiting)
		return 0;
	if (!m_file)
	{
		DebugErrorAlt(ENG_FUNC, "No fp.");
		return 0;
	}
	size_t total = size * count;
	if (total == 0)
		return 0;
	EngUInt32 written = m_file->FWrite(data, (EngUInt32)total);
	m_received += written;
	return written;
}

size_t CurlInterface::WriteDataFunctionCB_Static(char *data, size_t size, size_t count, void *user)
{
	if (!user)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
		return 0;
	}
	return ((CurlInterface *)user)->WriteDataFunctionCB(data, size, count);
}

size_t CurlInterface::WriteFileFunctionCB_Static(char *data, size_t size, size_t count, void *user)
{
	if (!user)
	{
		DebugStandardError(ENG_FUNC, DEBUG_STD_ERR_INTERNAL);
		return 0;
	}
	return ((CurlInterface *)user)->WriteFileFunctionCB(data, size, count);
}

// Progress callback set by SetCommonOptions: nonzero aborts the transfer. A null user lets it go
// on.
int CurlInterface::ExitCheckCB_Static(void *user, long long, long long, long long, long long)
{
	CurlInterface *self = (CurlInterface *)user;
	return (self && self->m_exiting) ? 1 : 0;
}

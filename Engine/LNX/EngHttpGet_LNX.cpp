// An HTTP GET over libcurl's multi interface, stepped by its owner.

#include "Engine/LNX/EngHttpGet_LNX.h"

#include <curl/curl.h>
#include <string.h>
#include <strings.h>

#include <mutex>

// Body bytes kept waiting for the owner before the transfer is paused.
#define ENG_HTTP_GET_MAX_PENDING 65536

// curl_global_init runs once per process, even when several threads start requests at the same
// time.
static void EngHttpGlobalInit()
{
	static std::once_flag once;
	std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

const char *EngHttpGetResultText_LNX(int code)
{
	return curl_easy_strerror((CURLcode)code);
}

// Guards the certificate path, which may be set and read from different threads.
static std::mutex trusted_lock;
static std::string trusted_certificates;

void EngHttpSetTrustedCertificates_LNX(const char *file)
{
	std::lock_guard<std::mutex> hold(trusted_lock);
	trusted_certificates = file ? file : "";
}

char EngHttpRestrictProtocols_LNX(CURL *handle, char https_only)
{
	if (!handle)
		return 0;
	// The same list governs the first request and every redirect. An empty path leaves libcurl's
	// own certificate store in place.
	const char *allowed = https_only ? "https" : "http,https";
	if (curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, allowed) != CURLE_OK ||
	    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, allowed) != CURLE_OK)
		return 0;
	std::lock_guard<std::mutex> hold(trusted_lock);
	if (!trusted_certificates.empty() &&
	    curl_easy_setopt(handle, CURLOPT_CAINFO, trusted_certificates.c_str()) != CURLE_OK)
		return 0;
	return 1;
}

EngHttpGet_LNX::EngHttpGet_LNX() : m_multi(NULL), m_easy(NULL), m_paused(0), m_done(0), m_result(0)
{
	m_error_text[0] = 0;
}

EngHttpGet_LNX::~EngHttpGet_LNX()
{
	Stop();
}

size_t EngHttpGet_LNX::WriteCB(char *data, size_t size, size_t count, void *user)
{
	EngHttpGet_LNX *self = (EngHttpGet_LNX *)user;
	// The limit is checked before appending, so pending may pass 65536 by one chunk. Returning the
	// pause code makes libcurl keep this chunk and offer it again after Step resumes the transfer.
	if (self->m_pending.size() >= ENG_HTTP_GET_MAX_PENDING)
	{
		self->m_paused = 1;
		return CURL_WRITEFUNC_PAUSE;
	}
	self->m_pending.append(data, size * count);
	return size * count;
}

char EngHttpGet_LNX::Start(const char *url, std::string &error)
{
	// Drops any earlier transfer, so one object runs one request at a time.
	Stop();
	EngHttpGlobalInit();
	m_easy = curl_easy_init();
	if (m_easy == NULL)
	{
		error = "curl_easy_init() failed";
		return 0;
	}
	m_error_text[0] = 0;
	CURLcode set = curl_easy_setopt(m_easy, CURLOPT_URL, url);
	// Once on https, a redirect must not drop the transfer to plain text.
	if (set == CURLE_OK && !EngHttpRestrictProtocols_LNX(m_easy, strncasecmp(url, "https://", 8) == 0))
		set = CURLE_UNSUPPORTED_PROTOCOL;
	if (set != CURLE_OK)
	{
		error = std::string("curl_easy_setopt() failed: ") + curl_easy_strerror(set);
		curl_easy_cleanup(m_easy);
		m_easy = NULL;
		return 0;
	}
	curl_easy_setopt(m_easy, CURLOPT_HTTPGET, 1L);
	curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
	curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, 10L);
	curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
	curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &EngHttpGet_LNX::WriteCB);
	curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
	// libcurl writes into this member for the handle's life, which ends in Stop at the latest.
	curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_error_text);

	m_multi = curl_multi_init();
	if (m_multi == NULL || curl_multi_add_handle(m_multi, m_easy) != CURLM_OK)
	{
		error = "curl_multi_init() failed";
		Stop();
		return 0;
	}
	// State is reset only once the transfer is fully set up.
	m_pending.clear();
	m_paused = 0;
	m_done = 0;
	m_result = 0;
	return 1;
}

EngInt32 EngHttpGet_LNX::Step(char *buffer, EngUInt32 size, EngUInt32 *count, std::string &error)
{
	*count = 0;
	if (m_multi == NULL)
	{
		error = "Not started";
		return -2;
	}
	// Resumes a paused transfer as soon as the owner has drained the queue below the limit.
	if (m_paused && m_pending.size() < ENG_HTTP_GET_MAX_PENDING)
	{
		m_paused = 0;
		curl_easy_pause(m_easy, CURLPAUSE_CONT);
	}
	if (!m_done)
	{
		int running = 0;
		CURLMcode mc = curl_multi_perform(m_multi, &running);
		if (mc != CURLM_OK)
		{
			error = std::string("curl_multi_perform() failed: ") + curl_multi_strerror(mc);
			return -2;
		}
		int left = 0;
		// All queued messages are read. A finished transfer records its result, and perform is not
		// called again.
		while (CURLMsg *msg = curl_multi_info_read(m_multi, &left))
		{
			if (msg->msg == CURLMSG_DONE)
			{
				m_done = 1;
				m_result = (int)msg->data.result;
			}
		}
	}

	// Bytes that arrived are handed out first, also when the transfer then failed.
	EngUInt32 n = (EngUInt32)(m_pending.size() < size ? m_pending.size() : size);
	if (n > 0)
	{
		memcpy(buffer, m_pending.data(), n);
		m_pending.erase(0, n);
		*count = n;
		return 1;
	}
	if (m_done && m_result != CURLE_OK)
	{
		error = m_error_text[0] ? m_error_text : curl_easy_strerror((CURLcode)m_result);
		return -2;
	}
	// Example: with 100 bytes pending and size 64, calls give 1 with 64 bytes, then 1 with 36,
	// then 2 once libcurl reports done.
	return (m_done && m_pending.empty()) ? 2 : 1;
}

char EngHttpGet_LNX::HasResponse()
{
	if (m_easy == NULL)
		return 0;
	long code = 0;
	curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
	// The response code stays 0 until a status line has arrived; received body bytes or a finished
	// transfer also count.
	return code != 0 || !m_pending.empty() || m_done;
}

void EngHttpGet_LNX::Stop()
{
	// The easy handle leaves the multi handle before either is freed. m_result and m_error_text
	// are left for Start to reset.
	if (m_multi && m_easy)
		curl_multi_remove_handle(m_multi, m_easy);
	if (m_easy)
		curl_easy_cleanup(m_easy);
	if (m_multi)
		curl_multi_cleanup(m_multi);
	m_easy = NULL;
	m_multi = NULL;
	m_pending.clear();
	m_paused = 0;
	m_done = 0;
}

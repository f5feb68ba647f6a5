// One HTTP transfer over libcurl's easy interface: a GET or POST whose reply is kept in memory up
// to a maximum size, or a GET written to a file. The transfer runs on the calling thread; another
// thread may ask it to stop (Exit / ExitWithWait) and the lock keeps the handle and the flags
// consistent between the two. Only http and https are spoken, also on redirects, and peers and
// host names are verified as libcurl does by default.
#ifndef CURL_INTERFACE_H
#define CURL_INTERFACE_H

#include "Engine/ALL/EngFile.h"
#include "Engine/ALL/EngMutex.h"
#include "Engine/ALL/EngTypes.h"

typedef void CURL;

#define CURL_INTERFACE_NAME_SIZE 12
#define CURL_INTERFACE_LOCK_TIME 2.0
#define CURL_INTERFACE_CHECK_BYTE 123

extern char ci_curl_setup;

char CurlInterface_InitCurl();
char CurlInterface_IsCurlInitialised();
void CurlInterface_ExitCurl();
CURL *CurlInterface_CallCurlEasyInit();
// Restricts a handle to http and https (also on redirects, which it follows); 0 when refused.
char CurlInterface_RestrictProtocols(CURL *handle);
// The same for https alone, wherever a redirect leads; 0 when refused.
char CurlInterface_RestrictToHttps(CURL *handle);

class CurlInterface
{
public:
	CurlInterface(const char *name, char verbose);
	~CurlInterface();

	char DownloadFromUrl(const char *url, const char *args, EngUInt32 max_bytes, char skip_line_feeds,
	                     int timeout_s, char *aborted);
	char DownloadFromUrlUsingPost(const char *url, const char *args, EngUInt32 max_bytes, const char *post_data,
	                              EngUInt32 post_length, char skip_line_feeds, int timeout_s, char *aborted);
	char DoDownloadFromUrl(const char *url, const char *args, EngUInt32 max_bytes, const char *post_data,
	                       EngUInt32 post_length, char skip_line_feeds, int timeout_s, char *aborted);
	char DownloadFromUrlToFile(const char *url, const char *args, EngUInt32 unused, char text_mode,
	                           const char *path, int timeout_s, char *aborted);

	// Posts a block as "text/xml"; 1 when the server's reply "Y <count>" confirms every byte.
	char UploadToUrl(const char *url, const char *data, EngUInt32 size, int server_timeout_s, char *aborted);
	float GetUploadProgress() const { return m_upload_progress; }

	char *GetDownloadedData();
	EngUInt32 GetDownloadedDataSize();
	char IsBusy();

	void Exit();
	char ExitWithWait();
	void CleanupHandles();

	size_t WriteDataFunctionCB(char *data, size_t size, size_t count);
	size_t WriteFileFunctionCB(char *data, size_t size, size_t count);
	size_t UploadWriteDataFunctionCB(char *data, size_t size, size_t count);
	int UploadProgressCB(long long total, long long now, long long upload_total, long long upload_now);
	static size_t UploadWriteDataFunctionCB_Static(char *data, size_t size, size_t count, void *user);
	static int UploadProgressCB_Static(void *user, long long total, long long now, long long upload_total,
	                                   long long upload_now);
	static size_t WriteDataFunctionCB_Static(char *data, size_t size, size_t count, void *user);
	static size_t WriteFileFunctionCB_Static(char *data, size_t size, size_t count, void *user);
	// Lets a stalled transfer notice an exit request.
	static int ExitCheckCB_Static(void *user, long long, long long, long long, long long);

private:
	CurlInterface(const CurlInterface &) = delete;
	CurlInterface &operator=(const CurlInterface &) = delete;

	char TestSelf(const char *function, const char *text);
	EngUInt32 SkippedLineFeeds();
	char Perform(char *aborted, int *curl_result);
	char SetCommonOptions(const char *full_url, int timeout_s, int *step);
	char *MakeFullUrl(const char *url, const char *args);

	char m_owns_setup;
	char *m_data;
	EngUInt32 m_received;
	EngUInt32 m_max;
	EngUInt32 m_upload_size;
	EngUInt32 m_uploaded;
	float m_upload_progress;
	char m_skip_line_feeds;
	EngFile *m_file;
	char m_performing;
	char m_name[CURL_INTERFACE_NAME_SIZE];
	CURL *m_curl_e;
	char m_verbose;
	CurlInterface *m_self;
	EngMutex *m_lock;
	char m_exiting;
	char m_in_exit; // an Exit is cleaning up
	char m_check_byte;
};

#endif

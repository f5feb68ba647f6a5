// The HTTP transfer wrapper against the stand-in server on 127.0.0.1: replies to memory and to a
// file, time-outs, closed ports, schemes other than http and https, and stopping from another
// thread.
#include "Multi_Engine/Misc/CurlInterface.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/Engine/ALL/FoundationTestSupport.h"
#include "tests/Multi_Engine/OnlineTestServer.h"

// One server serves the whole suite: it is made before the first test and deleted after the last,
// so every test builds its URLs from the same port.
class CurlInterfaceTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite() { server = new OnlineTestServer(); }
	static void TearDownTestSuite()
	{
		delete server;
		server = nullptr;
	}
	// Each test stops at once if the server has no port, because every URL below is built from it.
	void SetUp() override { ASSERT_GT(server->Port(), 0); }
	// True whenever stat succeeds on the path, whatever kind of entry it is; a missing entry gives
	// false.
	static bool FileExists(const std::string &path)
	{
		struct stat info;
		return stat(path.c_str(), &info) == 0;
	}
	static OnlineTestServer *server;
};
// Stays null until SetUpTestSuite runs.
OnlineTestServer *CurlInterfaceTest::server = nullptr;

TEST_F(CurlInterfaceTest, GetKeepsTheReplyInMemory)
{
	CurlInterface curl("Test", 0);
	// aborted starts at 9, so the check below shows that DownloadFromUrl itself stored 0 rather
	// than the variable keeping its start value.
	char aborted = 9;
	// Argument order as the tests use it: URL, query or NULL, buffer size, skip-leading-line-feeds
	// flag, time-out in seconds, optional abort flag; 1 means success.
	ASSERT_EQ(1, curl.DownloadFromUrl(server->Url("/hello").c_str(), NULL, 100, 0, 5, &aborted));
	EXPECT_EQ(0, aborted);
	EXPECT_STREQ("Hello, Tarvo!", curl.GetDownloadedData());
	// 13 is the length of "Hello, Tarvo!" without its terminator.
	EXPECT_EQ(13u, curl.GetDownloadedDataSize());
	EXPECT_FALSE(curl.IsBusy());
}

TEST_F(CurlInterfaceTest, ArgumentsFollowAQuestionMark)
{
	CurlInterface curl("Test", 0);
	// The query is added after a '?', so the server gets /bytes?n=25 and sends back 25 digits that
	// run 0 to 9 and start again.
	ASSERT_EQ(1, curl.DownloadFromUrl(server->Url("/bytes").c_str(), "n=25", 100, 0, 5, NULL));
	EXPECT_STREQ("0123456789012345678901234", curl.GetDownloadedData());
}

TEST_F(CurlInterfaceTest, ALongerReplyIsCutToTheBufferAndCountsAsSuccess)
{
	CurlInterface curl("Test", 0);
	// A buffer of 10 keeps 9 characters and a terminating zero, so 5000 bytes come back,
	// "012345678" is kept and the call still returns 1.
	ASSERT_EQ(1, curl.DownloadFromUrl(server->Url("/bytes").c_str(), "n=5000", 10, 0, 5, NULL));
	EXPECT_EQ(9u, curl.GetDownloadedDataSize());
	EXPECT_STREQ("012345678", curl.GetDownloadedData());
}

TEST_F(CurlInterfaceTest, LeadingLineFeedsAreSkippedWhenAsked)
{
	CurlInterface curl("Test", 0);
	// With the flag at 1 the two leading line feeds are dropped, which leaves "Y" of size 1; the
	// same wrapper called with 0 below keeps them, so the flag applies per call.
	ASSERT_EQ(1, curl.DownloadFromUrl(server->Url("/newlines").c_str(), NULL, 100, 1, 5, NULL));
	EXPECT_STREQ("Y", curl.GetDownloadedData());
	EXPECT_EQ(1u, curl.GetDownloadedDataSize());

	ASSERT_EQ(1, curl.DownloadFromUrl(server->Url("/newlines").c_str(), NULL, 100, 0, 5, NULL));
	EXPECT_STREQ("\n\nY", curl.GetDownloadedData());
}

TEST_F(CurlInterfaceTest, PostSendsTheData)
{
	CurlInterface curl("Test", 0);
	const char body[] = "score=1234&name=Ann";
	// sizeof(body) - 1 leaves out the terminator, so 19 bytes are posted and the server echoes
	// them after "posted:".
	ASSERT_EQ(1, curl.DownloadFromUrlUsingPost(server->Url("/post").c_str(), NULL, 200, body, sizeof(body) - 1, 0,
	                                           5, NULL));
	EXPECT_STREQ("posted:score=1234&name=Ann", curl.GetDownloadedData());
}

TEST_F(CurlInterfaceTest, RedirectsWithinHttpAreFollowed)
{
	CurlInterface curl("Test", 0);
	ASSERT_EQ(1, curl.DownloadFromUrl(server->Url("/redirect").c_str(), NULL, 100, 0, 5, NULL));
	EXPECT_STREQ("Hello, Tarvo!", curl.GetDownloadedData());
}

// A reply is the body the server sent, whatever its status: the caller reads the answer from it.
TEST_F(CurlInterfaceTest, AnErrorStatusStillGivesItsBody)
{
	CurlInterface curl("Test", 0);
	ASSERT_EQ(1, curl.DownloadFromUrl(server->Url("/missing").c_str(), NULL, 100, 0, 5, NULL));
	EXPECT_STREQ("Not here", curl.GetDownloadedData());
}

// Every failure leaves no data behind.
TEST_F(CurlInterfaceTest, FailuresLeaveNoData)
{
	// Each URL is paired with a label that is printed with any check that fails.
	struct Case
	{
		std::string url;
		const char *why;
	} cases[] = {
	    {"http://127.0.0.1:" + std::to_string(OnlineTestServer::ClosedPort()) + "/hello", "closed port"},
	    {"ftp://127.0.0.1/file", "ftp address"},
	    {"file:///etc/hostname", "local file"},
	    {server->Url("/redirect-ftp"), "redirect to ftp"},
	};
	// Each case gets a fresh wrapper, so data left by an earlier case cannot pass for this one;
	// every case must return 0, leave no data and log "No Data".
	for (const Case &c : cases)
	{
		CurlInterface curl("Test", 0);
		EXPECT_EQ(0, curl.DownloadFromUrl(c.url.c_str(), NULL, 100, 0, 5, NULL)) << c.why;
		EXPECT_EQ(nullptr, curl.GetDownloadedData()) << c.why;
		EXPECT_TRUE(LogContains("No Data")) << c.why;
	}
}

TEST_F(CurlInterfaceTest, AStalledReplyTimesOut)
{
	CurlInterface curl("Test", 0);
	auto start = std::chrono::steady_clock::now();
	// The time-out is 1 second against a reply that never finishes; the 10-second bound catches a
	// time-out that is not applied.
	EXPECT_EQ(0, curl.DownloadFromUrl(server->Url("/stall").c_str(), NULL, 100, 0, 1, NULL));
	EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
	EXPECT_EQ(nullptr, curl.GetDownloadedData());
}

TEST_F(CurlInterfaceTest, BadParametersAreRefused)
{
	CurlInterface curl("Test", 0);
	// An empty URL and a buffer size of 0 both return 0 and log "Parameters error.".
	EXPECT_EQ(0, curl.DownloadFromUrl("", NULL, 100, 0, 5, NULL));
	EXPECT_EQ(0, curl.DownloadFromUrl(server->Url("/hello").c_str(), NULL, 0, 0, 5, NULL));
	EXPECT_TRUE(LogContains("Parameters error."));
}

TEST_F(CurlInterfaceTest, TheWrapperThatSetTheLibraryUpCleansItUp)
{
	// The test starts with the library not set up, so the wrapper below sets it up on its first
	// download and must release it when it goes out of scope at the closing brace.
	CurlInterface_ExitCurl();
	ASSERT_FALSE(CurlInterface_IsCurlInitialised());
	{
		CurlInterface curl("Owner", 0);
		ASSERT_EQ(1, curl.DownloadFromUrl(server->Url("/hello").c_str(), NULL, 100, 0, 5, NULL));
		EXPECT_TRUE(CurlInterface_IsCurlInitialised());
	}
	EXPECT_FALSE(CurlInterface_IsCurlInitialised());
}

TEST_F(CurlInterfaceTest, DownloadsToAFile)
{
	// In this test the library is set up here and released at the end, so the wrapper neither sets
	// it up nor releases it.
	ASSERT_EQ(1, CurlInterface_InitCurl());
	std::string folder = MakeTempFolder();
	std::string path = folder + "/update.bin";
	{
		CurlInterface curl("File", 0);
		// The buffer size is 0 here, which the in-memory calls refuse, because the reply is
		// written to path.
		ASSERT_EQ(1, curl.DownloadFromUrlToFile(server->Url("/files/Tarvo.tar.gz").c_str(), NULL, 0, 0,
		                                        path.c_str(), 5, NULL));
	}
	EXPECT_EQ("update of Tarvo.tar.gz", ReadWholeFile(path));
	CurlInterface_ExitCurl();
}

TEST_F(CurlInterfaceTest, AFailedDownloadToAFileDeletesIt)
{
	ASSERT_EQ(1, CurlInterface_InitCurl());
	std::string folder = MakeTempFolder();
	// When writing to a file, both a time-out on /stall and the error status of /missing return 0
	// and leave no file at path, while in memory /missing returns 1.
	const char *urls[] = {"/stall", "/missing"};
	for (const char *url : urls)
	{
		std::string path = folder + "/part.bin";
		CurlInterface curl("File", 0);
		EXPECT_EQ(0, curl.DownloadFromUrlToFile(server->Url(url).c_str(), NULL, 0, 0, path.c_str(), 1, NULL)) << url;
		EXPECT_FALSE(FileExists(path)) << url;
	}
	CurlInterface_ExitCurl();
}

TEST_F(CurlInterfaceTest, AnotherThreadStopsARunningTransfer)
{
	CurlInterface curl("Slow", 0);
	char aborted = 0;
	char result = 9;
	// The transfer runs on its own thread with a 30-second time-out, so only Exit can end it
	// inside the 10-second bound checked below.
	std::thread transfer([&] { result = curl.DownloadFromUrl(server->Url("/slow").c_str(), NULL, 1000, 0, 30, &aborted); });
	auto start = std::chrono::steady_clock::now();
	// Polls every 10 ms for up to 5 seconds until the transfer reports busy, then waits 300 ms
	// more so Exit comes while data is flowing and not before the transfer starts.
	while (!curl.IsBusy() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	std::this_thread::sleep_for(std::chrono::milliseconds(300));
	// Exit is called from the test thread while DownloadFromUrl is running; that call then returns
	// 0 and sets aborted to 1.
	curl.Exit();
	// The join comes before the checks because result and aborted are written by the other thread.
	transfer.join();
	EXPECT_EQ(0, result);
	EXPECT_EQ(1, aborted);
	EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
	EXPECT_FALSE(curl.IsBusy());
	EXPECT_EQ(nullptr, curl.GetDownloadedData());
}

TEST_F(CurlInterfaceTest, AnUploadSucceedsWhenTheServerConfirmsEveryByte)
{
	ASSERT_EQ(1, CurlInterface_InitCurl());
	// The same 3000-byte block goes to each path; the server's reply decides whether the upload
	// succeeds.
	std::string block(3000, 'x');
	struct Case
	{
		const char *path;
		char ok;
		const char *log;
	} cases[] = {
	    {"/upload", 1, NULL},
	    {"/upload-short", 0, "Uploaded 1 not 3000."},
	    {"/upload-refused", 0, "Problem: [N full]."},
	    {"/upload-garbled", 0, "Problem: [ X bad\\x1B[2J\\x07\\x0Anext\\xFF\\xC3\\xA9 back\\x5Cslash]."},
	};
	for (const Case &c : cases)
	{
		CurlInterface curl("Upload", 0);
		EXPECT_EQ(c.ok, curl.UploadToUrl(server->Url(c.path).c_str(), block.data(), (EngUInt32)block.size(), 5, NULL))
		    << c.path;
		if (c.ok)
		{
			// Progress is checked only on success, where it reaches 100.
			EXPECT_FLOAT_EQ(100.0f, curl.GetUploadProgress());
		}
		// A failing case names the log line it expects; "Uploaded 1 not 3000." puts the count the
		// server confirmed beside the count sent.
		if (c.log)
		{
			EXPECT_TRUE(LogContains(c.log)) << c.path;
		}
	}
	CurlInterface curl("Upload", 0);
	// An ftp URL and null data both return 0.
	EXPECT_EQ(0, curl.UploadToUrl("ftp://127.0.0.1/upload", block.data(), 10, 5, NULL));
	EXPECT_EQ(0, curl.UploadToUrl(server->Url("/upload").c_str(), NULL, 10, 5, NULL));
	CurlInterface_ExitCurl();
}

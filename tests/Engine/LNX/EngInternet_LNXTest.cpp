// The blocking HTTP read and the reply record against a small HTTP server on 127.0.0.1.

#include "Engine/ALL/EngInternet.h"
#include "Engine/ALL/EngMemory.h"
#include "Engine/LNX/EngInternet_LNX.h"
#include "tests/Engine/ALL/DataTestSupport.h"
#include "tests/Engine/LNX/HttpTestServer.h"

#include <gtest/gtest.h>

#include <chrono>

// Each test gets its own HttpTestServer on 127.0.0.1. It is built before the test body and torn
// down after it, so server.Url only ever names that test's server.
class EngInternetBlockingTest : public ::testing::Test
{
protected:
	HttpTestServer server;
};

TEST_F(EngInternetBlockingTest, ReadsAReply)
{
	char buffer[64];
	char error[ENG_INTERNET_ERROR_TEXT_SIZE] = "";
	EngUInt32 count = 0;
	// In the StallTimesOut test, passing 1 instead of 5 here logs "Timeout after 1 seconds", so
	// this number is the timeout in seconds.
	EXPECT_EQ(1, EngInternetConnectAndReadURL(server.Url("/hello").c_str(), buffer, sizeof(buffer), &count, error,
	                                          NULL, 5, 0));
	// "Hello, Tarvo!" is 13 characters. The count leaves out the terminating zero, which is still
	// written into the buffer, as EXPECT_STREQ needs.
	EXPECT_EQ(13u, count);
	EXPECT_STREQ("Hello, Tarvo!", buffer);
	EXPECT_EQ(1, EngInternetIsConnected());

	// The status code is not examined: the body is the reply.
	EXPECT_EQ(1, EngInternetConnectAndReadURL(server.Url("/missing").c_str(), buffer, sizeof(buffer), &count, error,
	                                          NULL, 5, 0));
	EXPECT_STREQ("Not here", buffer);
}

TEST_F(EngInternetBlockingTest, LongReplyIsCutToTheBuffer)
{
	char buffer[16];
	EngUInt32 count = 0;
	EXPECT_EQ(1, EngInternetConnectAndReadURL_LNX(server.Url("/bytes?n=5000").c_str(), buffer, sizeof(buffer), &count,
	                                              NULL, NULL, 5, 0));
	// A 16-byte buffer keeps the first 15 bytes of the 5000-byte body plus a terminating zero. The
	// call still returns 1: a long reply is cut, not treated as a failure.
	EXPECT_EQ(15u, count);
	EXPECT_STREQ("012345678901234", buffer);
}

TEST_F(EngInternetBlockingTest, StallTimesOut)
{
	LogCapture log;
	char buffer[64];
	char error[ENG_INTERNET_ERROR_TEXT_SIZE] = "";
	// The count starts at 9 so that the later check for 0 proves a timeout resets it.
	EngUInt32 count = 9;
	auto start = std::chrono::steady_clock::now();
	EXPECT_EQ(0, EngInternetConnectAndReadURL(server.Url("/stall").c_str(), buffer, sizeof(buffer), &count, error,
	                                          (char *)"Scores", 1, 0));
	// The elapsed time of at least 0.9 s shows the call waited out most of the 1-second timeout on
	// the stalled server. "Scores" becomes the prefix of the error text.
	EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.9);
	EXPECT_STREQ("Scores - Timeout occured", error);
	EXPECT_TRUE(log.Contains("Timeout after 1 seconds"));
	EXPECT_EQ(0u, count);
}

TEST_F(EngInternetBlockingTest, ClosedPortAndBadParameters)
{
	LogCapture log;
	char buffer[64];
	char error[ENG_INTERNET_ERROR_TEXT_SIZE] = "";
	EngUInt32 count = 0;
	std::string url = "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/";
	// Results split three ways: 1 for a read, 0 for a timeout or bad parameters, and -1 when the
	// download itself fails. Here the failure is a refused connection to the port the server
	// reports as closed.
	EXPECT_EQ(-1, EngInternetConnectAndReadURL(url.c_str(), buffer, sizeof(buffer), &count, error, NULL, 5, 0));
	EXPECT_STREQ("Download Problem", error);
	// A redirect to an ftp address also ends in -1.
	EXPECT_EQ(-1, EngInternetConnectAndReadURL(server.Url("/redirect-ftp").c_str(), buffer, sizeof(buffer), &count,
	                                           error, NULL, 5, 0));

	EXPECT_EQ(0, EngInternetConnectAndReadURL(NULL, buffer, sizeof(buffer), &count, error, NULL, 5, 0));
	EXPECT_STREQ("Parameters Error", error);
	// A zero buffer size and a NULL buffer are both refused. The NULL-buffer call passes no error
	// buffer but still logs, which makes three "Parameters Error" lines in all.
	EXPECT_EQ(0, EngInternetConnectAndReadURL(url.c_str(), buffer, 0, &count, error, NULL, 5, 0));
	EXPECT_EQ(0, EngInternetConnectAndReadURL(url.c_str(), NULL, 10, &count, NULL, NULL, 5, 0));
	EXPECT_EQ(3, log.Count("Parameters Error"));
}

TEST_F(EngInternetBlockingTest, ReplyRecordJoinsArgumentsAndSkipsLeadingNewlines)
{
	EngInternet echo;
	// The /echo reply repeats the arguments handed in, so the record holds exactly the 9 bytes
	// "id=12&d=1".
	ASSERT_EQ(1, echo.ConnectAndReadURL(server.Url("/echo").c_str(), "id=12&d=1", 128, 0, 5, 0));
	EXPECT_STREQ("id=12&d=1", echo.GetData());
	EXPECT_EQ(9u, echo.GetReplySize());

	EngInternet reply;
	// The /newlines reply comes back as just "Y": the leading newlines are not kept in GetData.
	ASSERT_EQ(1, reply.ConnectAndReadURL(server.Url("/newlines").c_str(), NULL, 128, 1, 10, 0));
	EXPECT_STREQ("Y", reply.GetData());

	LogCapture log;
	EngInternet bad;
	EXPECT_EQ(0, bad.ConnectAndReadURL(NULL, NULL, 128, 1, 10, 0));
	EXPECT_TRUE(log.Contains("Invalid Parameters"));
	// When no read succeeded, GetData returns nullptr and logs "No Data" instead of handing out an
	// empty buffer.
	EXPECT_EQ(nullptr, bad.GetData());
	EXPECT_TRUE(log.Contains("No Data"));
	std::string url = "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/";
	EXPECT_EQ(0, bad.ConnectAndReadURL(url.c_str(), NULL, 128, 1, 10, 0));
	// A refused connection also leaves m_data at nullptr.
	EXPECT_EQ(nullptr, bad.m_data);
}

TEST_F(EngInternetBlockingTest, StepwiseReaderNeedsItsParent)
{
	LogCapture log;
	// Built with a NULL parent, the stepwise reader refuses both steps. PrepareForReading returns
	// 0 and logs "No parent.". A read on the stream that was never opened gives
	// ENG_INTERNET_READ_ERROR with "Not setup properly".
	EngInternetThread_LNX orphan(NULL, "orphan");
	EXPECT_EQ(0, orphan.PrepareForReading(server.Url("/hello").c_str(), 5));
	EXPECT_TRUE(log.Contains("No parent."));
	char buffer[8];
	EngUInt32 count = 0;
	EXPECT_EQ(ENG_INTERNET_READ_ERROR, orphan.ReadFromOpenStream(buffer, sizeof(buffer), &count));
	EXPECT_TRUE(log.Contains("Not setup properly"));
}

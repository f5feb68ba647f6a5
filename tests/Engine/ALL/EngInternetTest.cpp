// Reading URLs on a worker thread against a small HTTP server on 127.0.0.1, and the URL text
// encoder and decoder.

#include "Engine/ALL/EngInternet.h"
#include "Engine/ALL/EngMain.h"
#include "Engine/ALL/EngMemory.h"
#include "tests/Engine/ALL/DataTestSupport.h"
#include "tests/Engine/LNX/HttpTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// Polls the read as the game's main loop does, at most limit_s seconds.
static EngInternetThreadReadResult PollUntilFinished(EngInternetThread &reader, double limit_s)
{
	// Each poll uses a zero wait and is followed by a 20 ms sleep. The last status is returned
	// even if it is still IN_PROGRESS when limit_s runs out, so a hung read fails the caller's
	// check instead of blocking the test.
	auto start = std::chrono::steady_clock::now();
	EngInternetThreadReadResult status = reader.GetReadingStatus(0);
	while (status == ENG_INTERNET_READ_IN_PROGRESS &&
	       std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < limit_s)
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
		status = reader.GetReadingStatus(0);
	}
	return status;
}

static double Seconds(std::chrono::steady_clock::time_point since)
{
	// Uses steady_clock, which wall-clock changes do not move.
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

class EngInternetThreadTest : public ::testing::Test
{
protected:
	// Each test gets its own server instance, and each read uses that server's URL and port.
	HttpTestServer server;
};

TEST_F(EngInternetThreadTest, ReadsAReply)
{
	// A port of 0 or less would mean the server did not start listening.
	ASSERT_GT(server.Port(), 0);
	EngInternetThread reader("scores", 0);
	// The arguments are the URL, the largest reply size and a time-out in seconds; 1 means the
	// read was started.
	ASSERT_EQ(1, reader.StartReading(server.Url("/hello").c_str(), 8192, 5));
	EXPECT_EQ(ENG_INTERNET_READ_DONE, PollUntilFinished(reader, 10));
	EngUInt32 size = 0;
	char *data = reader.GetDataReadFreeWhenDone(&size);
	ASSERT_NE(nullptr, data);
	// The 13 reply bytes come with a terminating zero, which is why STREQ can compare the data.
	EXPECT_EQ(13u, size);
	EXPECT_STREQ("Hello, Tarvo!", data);
	EXPECT_EQ(0, reader.WasDataCut());
	EngFree(data, 1, NULL);
	// Taken: the read's own copy is gone.
	EXPECT_EQ(ENG_INTERNET_READ_NONE, reader.GetReadingStatus(0));
}

TEST_F(EngInternetThreadTest, FinishedReadKeepsItsDataUntilTaken)
{
	EngInternetThread reader("late", 0);
	ASSERT_EQ(1, reader.StartReading(server.Url("/hello").c_str(), 100, 5));
	ASSERT_EQ(ENG_INTERNET_READ_DONE, PollUntilFinished(reader, 10));
	// Well after the worker's next tick, and after the thread has ended.
	std::this_thread::sleep_for(std::chrono::milliseconds(400));
	// The worker thread has ended, yet the status stays DONE: the finished result outlives the
	// thread until it is taken.
	EXPECT_EQ(0, reader.IsThreadRunning());
	EXPECT_EQ(ENG_INTERNET_READ_DONE, reader.GetReadingStatus(0));
	EngUInt32 size = 0;
	char *data = reader.GetDataReadFreeWhenDone(&size);
	ASSERT_NE(nullptr, data);
	EXPECT_STREQ("Hello, Tarvo!", data);
	EngFree(data, 1, NULL);

	LogCapture log;
	// A second take finds nothing: it answers null, sets size to 0 and logs "Not reading data".
	EXPECT_EQ(nullptr, reader.GetDataReadFreeWhenDone(&size));
	EXPECT_EQ(0u, size);
	EXPECT_TRUE(log.Contains("Not reading data"));
}

TEST_F(EngInternetThreadTest, RepliesAtTheMaximumAreCutAndSaySo)
{
	struct
	{
		int reply, max;
		EngUInt32 delivered;
		char cut;
	} cases[] = {{100, 50, 49, 1}, {50, 50, 49, 1}, {49, 50, 49, 0}, {0, 50, 0, 0}, {5, 1, 0, 1}, {20000, 8192, 8191, 1}};
	for (auto &c : cases)
	{
		EngInternetThread reader("cut", 0);
		std::string url = server.Url("/bytes?n=" + std::to_string(c.reply));
		ASSERT_EQ(1, reader.StartReading(url.c_str(), (EngUInt32)c.max, 5));
		ASSERT_EQ(ENG_INTERNET_READ_DONE, PollUntilFinished(reader, 10)) << c.reply << "/" << c.max;
		// size starts at 99 so the test sees it overwritten, including with 0 for the empty reply.
		EngUInt32 size = 99;
		char *data = reader.GetDataReadFreeWhenDone(&size);
		ASSERT_NE(nullptr, data);
		EXPECT_EQ(c.delivered, size) << c.reply << "/" << c.max;
		// strlen equal to size shows that a zero follows the delivered bytes and that none occurs
		// inside them.
		EXPECT_EQ(c.delivered, strlen(data));
		EXPECT_EQ(c.cut, reader.WasDataCut()) << c.reply << "/" << c.max;
		EngFree(data, 1, NULL);
	}
}

TEST_F(EngInternetThreadTest, AStalledReplyTimesOut)
{
	EngInternetThread reader("stall", 0);
	auto start = std::chrono::steady_clock::now();
	ASSERT_EQ(1, reader.StartReading(server.Url("/stall").c_str(), 8192, 1));
	EXPECT_EQ(ENG_INTERNET_READ_TIMEOUT, PollUntilFinished(reader, 10));
	// With a 1-second time-out the read must not give up early; 0.9 leaves room for timer slack.
	EXPECT_GE(Seconds(start), 0.9);
	LogCapture log;
	EngUInt32 size = 5;
	EXPECT_EQ(nullptr, reader.GetDataReadFreeWhenDone(&size));
	EXPECT_EQ(0u, size);
	reader.Destroy();
	// Right after Destroy the thread is no longer reported as running.
	EXPECT_EQ(0, reader.IsThreadRunning());
}

TEST_F(EngInternetThreadTest, ZeroTimeOutMeansFifteenSeconds)
{
	EngInternetThread reader("default", 0);
	ASSERT_EQ(1, reader.StartReading(server.Url("/stall").c_str(), 8192, 0));
	std::this_thread::sleep_for(std::chrono::milliseconds(1300));
	// After 1.3 s a zero time-out is still in progress, past the 1-second time-out above, so 0
	// does not mean "give up at once".
	EXPECT_EQ(ENG_INTERNET_READ_IN_PROGRESS, reader.GetReadingStatus(0));
	EXPECT_EQ(1, reader.CancelReading());
}

TEST_F(EngInternetThreadTest, ClosedPortIsAnError)
{
	EngInternetThread reader("closed", 0);
	// The URL uses a port with nothing listening, so the connection is refused.
	std::string url = "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/hello";
	ASSERT_EQ(1, reader.StartReading(url.c_str(), 8192, 5));
	EXPECT_EQ(ENG_INTERNET_READ_ERROR, PollUntilFinished(reader, 10));
	LogCapture log;
	EngUInt32 size = 0;
	EXPECT_EQ(nullptr, reader.GetDataReadFreeWhenDone(&size));
}

TEST_F(EngInternetThreadTest, CancellingAWorker)
{
	EngInternetThread reader("cancel", 0);
	ASSERT_EQ(1, reader.StartReading(server.Url("/slow").c_str(), 8192, 30));
	std::this_thread::sleep_for(std::chrono::milliseconds(500));
	ASSERT_EQ(ENG_INTERNET_READ_IN_PROGRESS, reader.GetReadingStatus(0));
	EXPECT_EQ(1, reader.CancelReading());
	// Cancelling answers 1 and sets the status to CANCELLED at once. Once the worker has stopped
	// the status becomes NONE, which must happen within 2 s despite the 30-second time-out.
	EXPECT_EQ(ENG_INTERNET_READ_CANCELLED, reader.GetReadingStatus(0));
	auto start = std::chrono::steady_clock::now();
	while (reader.IsThreadRunning() && Seconds(start) < 5)
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
	EXPECT_EQ(0, reader.IsThreadRunning());
	EXPECT_EQ(ENG_INTERNET_READ_NONE, reader.GetReadingStatus(0));
	EXPECT_LT(Seconds(start), 2.0);
	// Without a worker, cancelling still answers 1.
	EngInternetThread idle("idle", 0);
	EXPECT_EQ(1, idle.CancelReading());
}

TEST_F(EngInternetThreadTest, DestroyingARunningWorkerStopsIt)
{
	auto start = std::chrono::steady_clock::now();
	{
		// The destructor runs at the closing brace while the worker is mid-read. The elapsed-time
		// check shows it stops the worker rather than waiting out the 30-second time-out.
		EngInternetThread reader("destroy", 0);
		ASSERT_EQ(1, reader.StartReading(server.Url("/slow").c_str(), 8192, 30));
		std::this_thread::sleep_for(std::chrono::milliseconds(300));
	}
	EXPECT_LT(Seconds(start), 3.0);
}

TEST_F(EngInternetThreadTest, WaitingAndPollingWithASleep)
{
	EngInternetThread reader("wait", 0);
	ASSERT_EQ(1, reader.StartReading(server.Url("/slow").c_str(), 8192, 30));
	auto start = std::chrono::steady_clock::now();
	EXPECT_EQ(ENG_INTERNET_READ_IN_PROGRESS, reader.GetReadingStatus(0.1));
	// A status query given 0.1 waits at least about that long before answering.
	EXPECT_GE(Seconds(start), 0.09);
	reader.CancelReading();

	// The same reader is started again after a cancel. WaitForReadingToComplete blocks until a
	// final status, and the hello body shows that the redirect was followed.
	ASSERT_EQ(1, reader.StartReading(server.Url("/redirect").c_str(), 8192, 5));
	EXPECT_EQ(ENG_INTERNET_READ_DONE, reader.WaitForReadingToComplete());
	EngUInt32 size = 0;
	char *data = reader.GetDataReadFreeWhenDone(&size);
	ASSERT_NE(nullptr, data);
	EXPECT_STREQ("Hello, Tarvo!", data);
	EngFree(data, 1, NULL);
}

TEST_F(EngInternetThreadTest, OnlyHttpAndHttpsAreFollowed)
{
	EngInternetThread reader("ftp", 0);
	// A redirect to ftp and a direct file: URL both end in ERROR.
	ASSERT_EQ(1, reader.StartReading(server.Url("/redirect-ftp").c_str(), 8192, 5));
	EXPECT_EQ(ENG_INTERNET_READ_ERROR, PollUntilFinished(reader, 10));
	ASSERT_EQ(1, reader.StartReading("file:///etc/hostname", 8192, 5));
	EXPECT_EQ(ENG_INTERNET_READ_ERROR, PollUntilFinished(reader, 10));
}

TEST(EngInternetThreadParameters, AreChecked)
{
	LogCapture log;
	EngInternetThread reader("a name longer than fifteen", 0);
	// A null URL, an empty URL and a zero maximum are each refused with 0 and one "Parameters
	// Error" message, three in all.
	EXPECT_EQ(0, reader.StartReading(NULL, 10, 5));
	EXPECT_EQ(0, reader.StartReading("", 10, 5));
	EXPECT_EQ(0, reader.StartReading("http://127.0.0.1/", 0, 5));
	EXPECT_EQ(3, log.Count("Parameters Error"));
	// With no thread ever started, both the status query and the wait answer ERROR, and each logs
	// "No thread."
	EXPECT_EQ(ENG_INTERNET_READ_ERROR, reader.GetReadingStatus(0));
	EXPECT_EQ(ENG_INTERNET_READ_ERROR, reader.WaitForReadingToComplete());
	EXPECT_EQ(2, log.Count("No thread."));
	EXPECT_EQ(nullptr, reader.GetDataReadFreeWhenDone(NULL));
	EXPECT_EQ(0, reader.IsThreadRunning());
}

TEST(EngInternetURLText, EncodesAndDecodes)
{
	char text[] = "a b&c\xE9~-._/";
	char *encoded = EngInternetURLEncodeString(text);
	ASSERT_NE(nullptr, encoded);
	// Space becomes "+", while "&", "/" and byte 0xE9 become escapes with lowercase hex; "~", "-",
	// "." and "_" stay as they are.
	EXPECT_STREQ("a+b%26c%e9~-._%2f", encoded);
	char *decoded = EngInternetURLDecodeString(encoded);
	EXPECT_STREQ(text, decoded);
	free(encoded);
	free(decoded);

	char upper[] = "%4A%4a+x%";
	decoded = EngInternetURLDecodeString(upper);
	// Upper and lower hex both decode, "+" becomes a space, and a lone "%" at the end is dropped.
	EXPECT_STREQ("JJ x", decoded);
	free(decoded);
	char cut[] = "ab%4";
	decoded = EngInternetURLDecodeString(cut);
	// A cut escape "%4" loses its percent sign and keeps the digit.
	EXPECT_STREQ("ab4", decoded);
	free(decoded);
	// Characters that are no hex digits still make one byte from their places after "a" (taken
	// modulo 256), with no shift of a negative value on the way: "%" counts -50, "x" 33, "-" -42.
	char not_hex[] = "%%x%zz%-0";
	decoded = EngInternetURLDecodeString(not_hex);
	ASSERT_EQ(3u, strlen(decoded));
	// Letters count as their place after "a" plus ten, as for a to f, so "x" is 33 and "z" is 35.
	// The three bytes are (-50*16+33)&255 = 1, (35*16+35)&255 = 83 and (-42*16+0)&255 = 96.
	EXPECT_EQ((char)(unsigned char)((-50 * 16 + 33) & 255), decoded[0]);
	EXPECT_EQ((char)(unsigned char)((35 * 16 + 35) & 255), decoded[1]);
	EXPECT_EQ((char)(unsigned char)((-42 * 16 + 0) & 255), decoded[2]);
	free(decoded);
	// Encoding a null string answers nullptr; non-null results above are released with free, not
	// EngFree.
	EXPECT_EQ(nullptr, EngInternetURLEncodeString(NULL));
}
